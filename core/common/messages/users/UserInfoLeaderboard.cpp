/*
 * Defines the wire support of the profile leaderboard: its entry, its list and the response.
 */
#include "core/common/messages/users/UserInfoLeaderboard.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1285, LeaderboardEntry<UserInfo>);
RUVO_WIRE_DEFINE(223, SimpleLeaderboardResponse<UserInfo>);
RUVO_WIRE_DEFINE(224, Response<SimpleLeaderboardResponse<UserInfo>>);

} // namespace ruvo
