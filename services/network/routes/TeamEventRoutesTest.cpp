/*
 * Checks the requests that the team event routes build, without sending them. One test runs a
 * table of rows, each pairing a call with the method, path, priority, query, body type and reply
 * type it must give. The other looks inside the start body and at the console line of the
 * contribution route, which the table does not cover. A new route needs a row in the table, and a
 * test of its own if its body values or side effects matter.
 */
#include "core/clubs/DailyTeamGoalResponse.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/progression/Buffs.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;
// Lets the rows name the catalogue's nested list type, which is not in scope outside that class,
// as in ReplyOf<ListOf<UserBuffDto>>().
template<class T> using ListOf = Catalogue::ListOf<T>;

// Each call is a lambda, so the request is built only when its row is checked. The lambdas hold
// the catalogue by reference, which is why it is declared before the rows and outlives them. The
// empty braces passed last in each call are an empty callback.
TEST(TeamEventRoutes, EveryRouteBuildsItsRequest)
{
    // Being const, it also makes the test fail to compile if a route method loses its const.
    const Catalogue r;
    // The rows carry literal paths with the arguments filled in, so a changed route template shows
    // up as a mismatch. The contribution row uses an id with a space and a negative amount: "g 1"
    // and -2 must appear in the query pairs as exactly that text. Autoplay has a row for None, Win
    // and Lose, because the mode decides whether there is a query and what it says.
    const std::vector<RouteRow> rows = {
        {"GetDailyTeamGoal", [&] { return r.GetDailyTeamGoal({}); }, M::Get, "daily-team-goal", P::Alone, false, {}, {},
            {}, ReplyOf<DailyTeamGoalResponse>()},
        {"StartDailyTeamGoal", [&] { return r.StartDailyTeamGoal("g1", {}, {}); }, M::Post, "daily-team-goal/start",
            P::High, false, {}, {}, BodyOf<StartDailyTeamGoalRequest>(), ReplyOf<DailyTeamGoalResponse>()},
        {"DailyTeamGoalAddContribution", [&] { return r.DailyTeamGoalAddContribution(5, "g 1", -2, {}); }, M::Post,
            "daily-team-goal/debug/add-contribution", P::High, false,
            Pairs {{"userId", "5"}, {"challengeId", "g 1"}, {"quantity", "-2"}}, {}, {},
            ReplyOf<DailyTeamGoalResponse>()},
        {"GetLeaguePeriod", [&] { return r.GetLeaguePeriod({}); }, M::Get, "leagues", P::High, false, {}, {}, {},
            ReplyOf<LeaguePeriodResponse>()},
        {"GetUserLeagueInfo", [&] { return r.GetUserLeagueInfo({}); }, M::Get, "leagues/me", P::High, false, {}, {}, {},
            ReplyOf<PlayerLeagueInfoResponse>()},
        {"CompleteTournamentLeaguesFTUE", [&] { return r.CompleteTournamentLeaguesFTUE({}); }, M::Post,
            "leagues/me/onboarding-complete", P::High, false, {}, {}, {}, ReplyOf<PlayerLeagueInfoResponse>()},
        {"CompleteLeagueTransitionAnimation", [&] { return r.CompleteLeagueTransitionAnimation({}); }, M::Post,
            "leagues/me/animation-shown", P::High, false, {}, {}, {}, ReplyOf<PlayerLeagueInfoResponse>()},
        {"GetTournamentXInfo", [&] { return r.GetTournamentXInfo("t1", {}); }, M::Get, "me/tournaments-x/t1", P::High,
            false, {}, {}, {}, ReplyOf<TournamentXDto>()},
        {"GetTournamentXLeaderboard", [&] { return r.GetTournamentXLeaderboard("t1", {}); }, M::Get,
            "me/tournaments-x/t1/leaderboard", P::High, false, {}, {}, {}, ReplyOf<TournamentXLeaderboardResponse>()},
        {"GetTournamentsXHistory", [&] { return r.GetTournamentsXHistory({}); }, M::Get, "me/tournaments-x/history",
            P::High, false, {}, {}, {}, ReplyOf<TournamentXHistoryResponse>()},
        {"CompleteTournamentXEndAnimation", [&] { return r.CompleteTournamentXEndAnimation("t1", {}); }, M::Post,
            "me/tournaments-x/t1/animation-shown", P::High, false, {}, {}, {}, ReplyOf<PlayerLeagueInfoResponse>()},
        {"GetTournamentsX", [&] { return r.GetTournamentsX({}); }, M::Get, "me/tournaments-x", P::High, false, {}, {},
            {}, ReplyOf<TournamentXPlayerResponse>()},
        {"AutoComplete None", [&] { return r.AutoCompleteTournamentXByTournamentId("t1", GameAutoplayMode::None, {}); },
            M::Post, "me/tournaments-x/t1/autoplay", P::High, false, {}, {}, {}, ReplyOf<TournamentXGameResponse>()},
        {"AutoComplete Win", [&] { return r.AutoCompleteTournamentXByTournamentId("t1", GameAutoplayMode::Win, {}); },
            M::Post, "me/tournaments-x/t1/autoplay", P::High, false, Pairs {{"win", "true"}}, {}, {},
            ReplyOf<TournamentXGameResponse>()},
        {"AutoComplete Lose", [&] { return r.AutoCompleteTournamentXByTournamentId("t1", GameAutoplayMode::Lose, {}); },
            M::Post, "me/tournaments-x/t1/autoplay", P::High, false, Pairs {{"win", "false"}}, {}, {},
            ReplyOf<TournamentXGameResponse>()},
        {"GetActiveBuffs", [&] { return r.GetActiveBuffs({}); }, M::Get, "me/buffs/active", P::High, false, {}, {}, {},
            ReplyOf<ListOf<UserBuffDto>>()},
        {"VictoryRushGetEvent", [&] { return r.VictoryRushGetEvent({}); }, M::Get, "me/victory-rush", P::High, false,
            {}, {}, {}, ReplyOf<VictoryRushResponse>()},
        {"VictoryRushAcknowledgeFail", [&] { return r.VictoryRushAcknowledgeFail("v1", {}); }, M::Post,
            "me/victory-rush/acknowledge-fail/v1", P::High, false, {}, {}, {}, ReplyOf<VictoryRushResponse>()},
        {"VictoryRushDebugIncreaseProgress", [&] { return r.VictoryRushDebugIncreaseProgress("v1", {}); }, M::Post,
            "me/victory-rush/v1/debug/increase-progress", P::High, false, {}, {}, {}, ReplyOf<VictoryRushResponse>()},
        {"VictoryRushDebugResetProgress", [&] { return r.VictoryRushDebugResetProgress("v1", {}); }, M::Post,
            "me/victory-rush/v1/debug/reset-progress", P::High, false, {}, {}, {}, ReplyOf<VictoryRushResponse>()},
        {"VictoryRushDebugLoseGame", [&] { return r.VictoryRushDebugLoseGame("v1", {}); }, M::Post,
            "me/victory-rush/v1/debug/lose-game", P::High, false, {}, {}, {}, ReplyOf<VictoryRushResponse>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

// Covers what the table leaves out: the values in the start body, and the log line, which is a
// side effect of building the request.
TEST(TeamEventRoutes, TeamGoalBodyAndTheContributionLine)
{
    const Catalogue r;
    // The request stays in a variable because the body is read below through a plain pointer.
    const auto start = r.StartDailyTeamGoal("g1", {}, {});
    const auto* body = BodyAs<StartDailyTeamGoalRequest>(start);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->DailyTeamGoalId, "g1");
    // Separates a list that is present but empty from one that is absent; the next check would
    // dereference nothing if the list were missing, hence the ASSERT.
    ASSERT_TRUE(body->UserIds);
    EXPECT_TRUE(body->UserIds->empty());

    // Set up just before the call, so that its line is captured. The request itself is dropped:
    // building it is enough to log.
    testing::ConsoleCapture console;
    (void)r.DailyTeamGoalAddContribution(5, "g\"1", 3, {});
    // In the raw string the backslash is literal, so the id g"1 is expected as g\"1, the JSON
    // escape. The numbers 5 and 3 are expected in quotes, and the names in the order in which the
    // route sets them, not sorted. Exactly one such line may appear.
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Log, R"({"userId":"5","challengeId":"g\"1","quantity":"3"})"), 1u)
        << "the parameters as one JSON object, text escaped";
}

} // namespace
} // namespace ruvo
