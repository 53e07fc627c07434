#include "core/social/DazuPvPStatisticsDocument.h"
#include "core/social/Leaderboards.h"
#include "services/network/LoggedInUser.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using L = LeaderboardLoadBehavior;

class User final : public ILoggedInUser {
public:
    std::optional<std::int32_t> LoggedInUserId() const override { return 42; }
};

class LeaderboardRoutes : public ::testing::Test {
protected:
    void SetUp() override { CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<User>()); }
    void TearDown() override { CommonServiceFactory::Unregister<ILoggedInUser>(); }

    DuriRazorevAvireveDezuzev Routes;
};

TEST_F(LeaderboardRoutes, EveryRouteBuildsItsRequest)
{
    const auto& r = Routes;
    using Simple = SimpleLeaderboardResponse<DazuUserInfo>;
    using Season = LeaderboardResponse<DazuUserInfo>;
    const std::vector<RouteRow> rows = {
        {"GetAwardsLeaderboardEntries", [&] { return r.GetAwardsLeaderboardEntries(L::TopAndAroundMe, 0, 50, {}); },
            M::Get, "xp/leaderboard", P::Alone, false,
            Pairs {{"initialLoad", "TopAndAroundMe"}, {"start", "0"}, {"pageSize", "50"}}, {}, {},
            ReplyOf<LeaderboardUserInfoResponse>()},
        {"GetAwardsNearbyLeaderboardEntries", [&] { return r.GetAwardsNearbyLeaderboardEntries(L::Top, 7, 10, {}); },
            M::Get, "xp/leaderboard", P::Alone, false,
            Pairs {{"initialLoad", "Top"}, {"aroundUser", "7"}, {"pageSize", "10"}}, {}, {},
            ReplyOf<LeaderboardUserInfoResponse>()},
        {"GetAwardsPallosLeaderboardEntries", [&] { return r.GetAwardsPallosLeaderboardEntries(L::None, {}); }, M::Get,
            "xp/pallos/leaderboard", P::Alone, false, Pairs {{"initialLoad", "None"}, {"userId", "42"}}, {}, {},
            ReplyOf<PallosLeaderboardUserInfoResponse>()},
        {"GetLeaderboardEntries", [&] { return r.GetLeaderboardEntries("lb", L::TopAndAroundMe, 5, 20, {}); }, M::Get,
            "leaderboard/global", P::Alone, false,
            Pairs {{"leaderboardId", "lb"}, {"start", "5"}, {"pageSize", "20"}, {"initialLoad", "TopAndAroundMe"}}, {},
            {}, ReplyOf<LeaderboardUserInfoResponse>()},
        {"GetLeaderboardEntries (Top)", [&] { return r.GetLeaderboardEntries("lb", 5, 20, {}); }, M::Get,
            "leaderboard/global", P::Alone, false,
            Pairs {{"leaderboardId", "lb"}, {"start", "5"}, {"pageSize", "20"}, {"initialLoad", "Top"}}, {}, {},
            ReplyOf<LeaderboardUserInfoResponse>()},
        {"GetPallosLeaderboardEntries (Top)", [&] { return r.GetPallosLeaderboardEntries("lb", 1, 9, {}); }, M::Get,
            "leaderboard/pallos", P::Alone, false,
            Pairs {{"leaderboardId", "lb"}, {"start", "1"}, {"end", "9"}, {"initialLoad", "Top"}, {"userId", "42"}}, {},
            {}, ReplyOf<PallosLeaderboardUserInfoResponse>()},
        {"GetNearbyLeaderboardEntries", [&] { return r.GetNearbyLeaderboardEntries("lb", 3, 20, {}); }, M::Get,
            "leaderboard/global", P::Alone, false,
            Pairs {{"leaderboardId", "lb"}, {"aroundUser", "3"}, {"pageSize", "20"}}, {}, {},
            ReplyOf<LeaderboardUserInfoResponse>()},
        {"GetCommunityEventLeaderboardEntries", [&] { return r.GetCommunityEventLeaderboardEntries("ev", 0, 25, {}); },
            M::Get, "community-events/ev/leaderboard", P::Alone, false, Pairs {{"start", "0"}, {"pageSize", "25"}}, {},
            {}, ReplyOf<SimpleDazuUserInfoLeaderboardResponse>()},
        {"GetCommunityEventNearbyLeaderboardEntries",
            [&] { return r.GetCommunityEventNearbyLeaderboardEntries("ev", 4, 25, {}); }, M::Get,
            "community-events/ev/leaderboard", P::Alone, false, Pairs {{"aroundUser", "4"}, {"pageSize", "25"}}, {}, {},
            ReplyOf<SimpleDazuUserInfoLeaderboardResponse>()},
        {"GetCommunityEventPallosLeaderboardEntries",
            [&] { return r.GetCommunityEventPallosLeaderboardEntries("ev", {}); }, M::Get,
            "community-events/ev/pallos/leaderboard", P::Alone, false, Pairs {}, {}, {},
            ReplyOf<PallosLeaderboardDazuUserInfoResponse>()},
        {"GetFastPlayLeaderboardEntries", [&] { return r.GetFastPlayLeaderboardEntries("room", 0, 10, {}); }, M::Get,
            "sit-and-go/rooms/room/leaderboard", P::Alone, false, Pairs {{"start", "0"}, {"pageSize", "10"}}, {}, {},
            ReplyOf<SimpleDazuUserInfoLeaderboardResponse>()},
        {"GetFastPlayNearbyLeaderboardEntries",
            [&] { return r.GetFastPlayNearbyLeaderboardEntries("room", 2, 10, {}); }, M::Get,
            "sit-and-go/rooms/room/leaderboard", P::Alone, false, Pairs {{"aroundUser", "2"}, {"pageSize", "10"}}, {},
            {}, ReplyOf<SimpleDazuUserInfoLeaderboardResponse>()},
        {"HideStandings", [&] { return r.HideStandings("room", {}); }, M::Post, "sit-and-go/rooms/room/hide", P::High,
            false, {}, {}, {}, NoReply()},
        {"GetRankedPlayLeaderboardEntries", [&] { return r.GetRankedPlayLeaderboardEntries("s1", 0, 10, {}); }, M::Get,
            "ranked-play/leaderboard", P::Alone, false, Pairs {{"seasonKey", "s1"}, {"start", "0"}, {"pageSize", "10"}},
            {}, {}, ReplyOf<Simple>()},
        {"GetPallosRankedPlayLeaderboardEntries", [&] { return r.GetPallosRankedPlayLeaderboardEntries("s1", {}); },
            M::Get, "ranked-play/pallos/leaderboard", P::Alone, false, Pairs {{"seasonKey", "s1"}}, {}, {},
            ReplyOf<Simple>()},
        {"GetNearbyRankedPlayLeaderboardEntries",
            [&] { return r.GetNearbyRankedPlayLeaderboardEntries("s1", 8, 10, {}); }, M::Get, "ranked-play/leaderboard",
            P::Alone, false, Pairs {{"seasonKey", "s1"}, {"aroundUser", "8"}, {"pageSize", "10"}}, {}, {},
            ReplyOf<Simple>()},
        {"GetTournamentSeasonLeaderboardEntries",
            [&] { return r.GetTournamentSeasonLeaderboardEntries("s1", 0, 10, {}); }, M::Get,
            "tournaments/seasons/s1/leaderboard", P::Alone, false,
            Pairs {{"seasonKey", "s1"}, {"start", "0"}, {"pageSize", "10"}}, {}, {}, ReplyOf<Season>()},
        {"GetPallosTournamentSeasonLeaderboardEntries",
            [&] { return r.GetPallosTournamentSeasonLeaderboardEntries("s1", {}); }, M::Get,
            "tournaments/seasons/s1/pallos/leaderboard", P::Alone, false, Pairs {{"seasonKey", "s1"}, {"userId", "42"}},
            {}, {}, ReplyOf<Season>()},
        {"GetNearbyTournamentSeasonLeaderboardEntries",
            [&] { return r.GetNearbyTournamentSeasonLeaderboardEntries("s1", 8, 10, {}); }, M::Get,
            "tournaments/seasons/s1/leaderboard", P::Alone, false,
            Pairs {{"seasonKey", "s1"}, {"aroundUser", "8"}, {"pageSize", "10"}}, {}, {}, ReplyOf<Season>()},
        {"GetDMSLeaderboardEntries without start or user",
            [&] { return r.GetDMSLeaderboardEntries("s1", std::nullopt, std::nullopt, 10, {}); }, M::Get,
            "dms/seasons/s1/leaderboard", P::Alone, false,
            Pairs {{"seasonKey", "s1"}, {"start", ""}, {"aroundUser", ""}, {"pageSize", "10"}}, {}, {},
            ReplyOf<Season>()},
        {"GetDMSLeaderboardEntries", [&] { return r.GetDMSLeaderboardEntries("s1", 3, 4, 10, {}); }, M::Get,
            "dms/seasons/s1/leaderboard", P::Alone, false,
            Pairs {{"seasonKey", "s1"}, {"start", "3"}, {"aroundUser", "4"}, {"pageSize", "10"}}, {}, {},
            ReplyOf<Season>()},
        {"GetDMSPalloLeaderboardEntries", [&] { return r.GetDMSPalloLeaderboardEntries("s1", {}); }, M::Get,
            "dms/seasons/s1/pallos/leaderboard", P::Alone, false, Pairs {{"seasonKey", "s1"}}, {}, {},
            ReplyOf<PallosLeaderboardResponse<DazuUserInfo>>()},
        {"GetStatsForUser", [&] { return r.GetStatsForUser(12345678901, {}); }, M::Get, "stats", P::Alone, false,
            Pairs {{"userIds", "12345678901"}}, {}, {}, ReplyOf<UsersStatsResponse>()},
        {"GetPvPStatsForUsers", [&] { return r.GetPvPStatsForUsers(1, 2, {}); }, M::Get, "stats/pvp", P::Alone, false,
            Pairs {{"userId", "1"}, {"opponentId", "2"}}, {}, {}, ReplyOf<DazuPvPStatisticsDocument>()},
        {"GetXPForUser", [&] { return r.GetXPForUser(5, true, {}); }, M::Get, "xp", P::Alone, false,
            Pairs {{"ids", "5"}, {"includeLevels", "True"}}, {}, {}, ReplyOf<XpResponse>()},
        {"GetXPForUser without levels", [&] { return r.GetXPForUser(5, false, {}); }, M::Get, "xp", P::Alone, false,
            Pairs {{"ids", "5"}, {"includeLevels", "False"}}, {}, {}, ReplyOf<XpResponse>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

TEST_F(LeaderboardRoutes, FriendsViewsNeedALoggedInUser)
{
    CommonServiceFactory::Unregister<ILoggedInUser>();
    EXPECT_FALSE(Routes.GetAwardsPallosLeaderboardEntries(L::Top, {})->SerializeRequest());
    EXPECT_FALSE(Routes.GetPallosLeaderboardEntries("lb", 0, 1, {})->SerializeRequest());
    EXPECT_FALSE(Routes.GetPallosTournamentSeasonLeaderboardEntries("s1", {})->SerializeRequest());
    EXPECT_TRUE(Routes.GetDMSPalloLeaderboardEntries("s1", {})->SerializeRequest()) << "sends no user id";
}

} // namespace
} // namespace ruvo
