/*
 * Gives the header's board, experience and statistics records their wire definitions under the
 * declared numbers. The generic boards are registered instance by instance, here for DazuUserInfo;
 * another profile type would need its own declarations and definitions.
 */
#include "core/social/Leaderboards.h"

namespace ruvo {

RUVO_WIRE_DEFINE(716, DazuUserInfo);
RUVO_WIRE_DEFINE(1323, LeaderboardEntry<DazuUserInfo>);
RUVO_WIRE_DEFINE(721, SimpleLeaderboardResponse<DazuUserInfo>);
RUVO_WIRE_DEFINE(722, Response<SimpleLeaderboardResponse<DazuUserInfo>>);
RUVO_WIRE_DEFINE(717, LeaderboardResponse<DazuUserInfo>);
RUVO_WIRE_DEFINE(718, Response<LeaderboardResponse<DazuUserInfo>>);
RUVO_WIRE_DEFINE(719, PallosLeaderboardResponse<DazuUserInfo>);
RUVO_WIRE_DEFINE(720, Response<PallosLeaderboardResponse<DazuUserInfo>>);
// These entries are types apart from LeaderboardEntry, with keys of their own, because they write
// their numbers even when zero.
RUVO_WIRE_DEFINE(287, LeaderboardUserInfoEntry);
RUVO_WIRE_DEFINE(648, LeaderboardDazuUserInfoEntry);
RUVO_WIRE_DEFINE(288, LeaderboardUserInfoResponse);
RUVO_WIRE_DEFINE(289, Response<LeaderboardUserInfoResponse>);
RUVO_WIRE_DEFINE(282, PallosLeaderboardUserInfoResponse);
RUVO_WIRE_DEFINE(283, Response<PallosLeaderboardUserInfoResponse>);
RUVO_WIRE_DEFINE(649, SimpleDazuUserInfoLeaderboardResponse);
RUVO_WIRE_DEFINE(650, Response<SimpleDazuUserInfoLeaderboardResponse>);
RUVO_WIRE_DEFINE(646, PallosLeaderboardDazuUserInfoResponse);
RUVO_WIRE_DEFINE(647, Response<PallosLeaderboardDazuUserInfoResponse>);
RUVO_WIRE_DEFINE(315, XpResponse);
RUVO_WIRE_DEFINE(316, Response<XpResponse>);
RUVO_WIRE_DEFINE(310, StatsResponse);
// This is the pair type of the map in UsersStatsResponse, from user id to statistics, and it has
// its own key.
RUVO_WIRE_DEFINE(1288, KeyValuePair<std::int32_t, std::shared_ptr<StatsResponse>>);
RUVO_WIRE_DEFINE(312, UsersStatsResponse);
RUVO_WIRE_DEFINE(313, Response<UsersStatsResponse>);

} // namespace ruvo
