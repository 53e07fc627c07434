#pragma once

// Leaderboard pages and friends boards as the leaderboard and statistics routes receive them, the
// game's richer profile, and the players' experience and statistics.

#include "core/common/messages/Response.h"
#include "core/common/messages/users/UserBehaviorDto.h"
#include "core/common/messages/users/UserInfo.h"
#include "core/competitive/PlayerEntry.h"
#include "core/social/LeaderboardEntry.h"
#include "core/social/LeaderboardLoadBehavior.h"
#include "core/social/SimpleLeaderboardResponse.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The game's profile: a UserInfo with the game's additions (its own fields 101 to 105 and 201 are
// not carried yet).
class DazuUserInfo : public UserInfo {
public:
    static constexpr auto WireFields() { return UserInfo::WireFields(); }
};
RUVO_WIRE_DECLARE(716, DazuUserInfo);
RUVO_WIRE_DECLARE(1323, LeaderboardEntry<DazuUserInfo>);
RUVO_WIRE_DECLARE(721, SimpleLeaderboardResponse<DazuUserInfo>);
RUVO_WIRE_DECLARE(722, Response<SimpleLeaderboardResponse<DazuUserInfo>>);

// A page with the size of the whole board.
template<class T> struct LeaderboardResponse {
    std::optional<std::vector<std::shared_ptr<LeaderboardEntry<T>>>> Leaderboard;
    std::int64_t TotalEntries = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &LeaderboardResponse::Leaderboard), Field(2, &LeaderboardResponse::TotalEntries));
    }
};
RUVO_WIRE_DECLARE(717, LeaderboardResponse<DazuUserInfo>);
RUVO_WIRE_DECLARE(718, Response<LeaderboardResponse<DazuUserInfo>>);

// The friends board: the friends' entries, players that could be invited, and messages.
template<class T> struct PallosLeaderboardResponse {
    std::optional<std::vector<std::shared_ptr<LeaderboardEntry<T>>>> Leaderboard;
    std::optional<std::vector<std::shared_ptr<PlayerEntry>>> InviteList;
    std::optional<std::vector<std::string>> Messages;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PallosLeaderboardResponse::Leaderboard),
            Field(2, &PallosLeaderboardResponse::InviteList), Field(3, &PallosLeaderboardResponse::Messages));
    }
};
RUVO_WIRE_DECLARE(719, PallosLeaderboardResponse<DazuUserInfo>);
RUVO_WIRE_DECLARE(720, Response<PallosLeaderboardResponse<DazuUserInfo>>);

// An entry whose numbers are always written, generic in its player (a plain UserInfo or the game's
// profile).
template<class P> struct AlwaysWrittenLeaderboardEntry {
    std::int32_t UserId = 0;
    std::int64_t Rank = 0;
    std::optional<std::int64_t> DisplayRank;
    std::int64_t Score = 0;
    std::shared_ptr<P> Player;

    static constexpr auto BaseFields()
    {
        using namespace wire;
        using E = AlwaysWrittenLeaderboardEntry;
        return Fields(Field(1, &E::UserId), Field(2, &E::Rank), Field(3, &E::DisplayRank), Field(4, &E::Score),
            Field(5, &E::Player));
    }
};

struct LeaderboardUserInfoEntry : AlwaysWrittenLeaderboardEntry<UserInfo> {
    std::int64_t Index = 0;

    static constexpr auto WireFields()
    {
        return wire::Fields(BaseFields(), wire::Field(6, &LeaderboardUserInfoEntry::Index));
    }
};
RUVO_WIRE_DECLARE(287, LeaderboardUserInfoEntry);

struct LeaderboardDazuUserInfoEntry : AlwaysWrittenLeaderboardEntry<DazuUserInfo> {
    static constexpr auto WireFields() { return BaseFields(); }
};
RUVO_WIRE_DECLARE(648, LeaderboardDazuUserInfoEntry);

// One page of a board; TotalEntries counts the whole board.
struct LeaderboardUserInfoResponse {
    std::optional<std::vector<std::shared_ptr<LeaderboardUserInfoEntry>>> Leaderboard;
    std::int64_t TotalEntries = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &LeaderboardUserInfoResponse::Leaderboard), Field(2, &LeaderboardUserInfoResponse::TotalEntries));
    }
};
RUVO_WIRE_DECLARE(288, LeaderboardUserInfoResponse);
RUVO_WIRE_DECLARE(289, Response<LeaderboardUserInfoResponse>);

struct PallosLeaderboardUserInfoResponse {
    std::optional<std::vector<std::shared_ptr<LeaderboardUserInfoEntry>>> Leaderboard;
    std::optional<std::vector<std::shared_ptr<PlayerEntry>>> InviteList;
    std::optional<std::vector<std::string>> Messages;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PallosLeaderboardUserInfoResponse;
        return Fields(Field(1, &R::Leaderboard), Field(2, &R::InviteList), Field(3, &R::Messages));
    }
};
RUVO_WIRE_DECLARE(282, PallosLeaderboardUserInfoResponse);
RUVO_WIRE_DECLARE(283, Response<PallosLeaderboardUserInfoResponse>);

// A page of game entries without a total count.
struct SimpleDazuUserInfoLeaderboardResponse {
    std::optional<std::vector<std::shared_ptr<LeaderboardDazuUserInfoEntry>>> Leaderboard;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &SimpleDazuUserInfoLeaderboardResponse::Leaderboard));
    }
};
RUVO_WIRE_DECLARE(649, SimpleDazuUserInfoLeaderboardResponse);
RUVO_WIRE_DECLARE(650, Response<SimpleDazuUserInfoLeaderboardResponse>);

struct PallosLeaderboardDazuUserInfoResponse {
    std::optional<std::vector<std::shared_ptr<LeaderboardDazuUserInfoEntry>>> Leaderboard;
    std::optional<std::vector<std::shared_ptr<PlayerEntry>>> InviteList;
    std::optional<std::vector<std::string>> Messages;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PallosLeaderboardDazuUserInfoResponse;
        return Fields(Field(1, &R::Leaderboard), Field(2, &R::InviteList), Field(3, &R::Messages));
    }
};
RUVO_WIRE_DECLARE(646, PallosLeaderboardDazuUserInfoResponse);
RUVO_WIRE_DECLARE(647, Response<PallosLeaderboardDazuUserInfoResponse>);

// Experience and level by user id.
struct XpResponse {
    std::optional<std::map<std::int32_t, std::int32_t>> XpByUser;
    std::optional<std::map<std::int32_t, std::int32_t>> LevelByUser;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &XpResponse::XpByUser), Field(2, &XpResponse::LevelByUser));
    }
};
RUVO_WIRE_DECLARE(315, XpResponse);
RUVO_WIRE_DECLARE(316, Response<XpResponse>);

// One player's statistics: the behaviour tags and every statistic as text under its name.
struct StatsResponse {
    std::optional<std::vector<std::shared_ptr<UserBehaviorDto>>> Behaviors;
    std::optional<std::map<std::string, std::string>> StatsStrings;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &StatsResponse::Behaviors), Field(2, &StatsResponse::StatsStrings));
    }
};
RUVO_WIRE_DECLARE(310, StatsResponse);
RUVO_WIRE_DECLARE(1288, KeyValuePair<std::int32_t, std::shared_ptr<StatsResponse>>);

// The statistics of the users asked for, keyed by user id.
struct UsersStatsResponse {
    std::optional<std::map<std::int32_t, std::shared_ptr<StatsResponse>>> StatsResponsesPerUser;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &UsersStatsResponse::StatsResponsesPerUser));
    }
};
RUVO_WIRE_DECLARE(312, UsersStatsResponse);
RUVO_WIRE_DECLARE(313, Response<UsersStatsResponse>);

} // namespace ruvo
