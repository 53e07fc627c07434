// Daily team goal, league, timed tournament, buff and Victory Rush routes of the game's catalogue
// (the team goal's and Victory Rush's debug routes among them).
#include "core/clubs/DailyTeamGoalResponse.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/progression/Buffs.h"
#include "platform/engine/Console.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <nlohmann/json.hpp>

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

} // namespace

Catalogue::RouteRequest Catalogue::GetDailyTeamGoal(Callback<DailyTeamGoalResponse> callback) const
{
    // Asks for the Alone priority, where a route that calls no Priority gets High, as
    // GetLeaguePeriod does.
    return RouteBuilder(Method::Get, "daily-team-goal")
        .Priority(Priority::Alone)
        .Typed<DailyTeamGoalResponse>(std::move(callback));
}

// Sends the goal id and the members in the request body, with no query. The id may be none and is
// handed on as given. An empty userIds still sets the list, so the body holds a present but empty
// list, not an absent one.
Catalogue::RouteRequest Catalogue::StartDailyTeamGoal(std::optional<std::string> dailyTeamGoalId,
    std::vector<std::int32_t> userIds, Callback<DailyTeamGoalResponse> callback) const
{
    // Held by shared pointer because the body outlives this call: the returned request still
    // carries it.
    auto body = std::make_shared<StartDailyTeamGoalRequest>();
    body->DailyTeamGoalId = std::move(dailyTeamGoalId);
    body->UserIds = std::move(userIds);
    return RouteBuilder(Method::Post, "daily-team-goal/start")
        .Body(std::move(body))
        .Typed<DailyTeamGoalResponse>(std::move(callback));
}

// Puts its arguments in the query of a POST without a body. Nothing here checks the range of
// quantity, so a negative amount passes through: -2 becomes the text "-2".
Catalogue::RouteRequest Catalogue::DailyTeamGoalAddContribution(
    std::int32_t userId, std::string goalId, std::int32_t quantity, Callback<DailyTeamGoalResponse> callback) const
{
    StringMap parameters;
    parameters["userId"] = RouteText(userId);
    // The goal id travels under the key challengeId, unlike the argument's name; renaming the key
    // to match would change the request.
    parameters["challengeId"] = goalId;
    parameters["quantity"] = RouteText(quantity);
    // The parameters name a player, a goal and an amount: nothing secret.
    nlohmann::ordered_json logged = nlohmann::ordered_json::object();
    // An ordered_json keeps the order of insertion, so the logged line follows the map's own
    // order: userId, challengeId, quantity. The plain json type would sort the names. Values are
    // already text, so 5 is logged as "5" in quotes.
    for (const auto& [name, value] : parameters)
        logged[name] = value;
    // An indent of -1 keeps the object on one line. The replace handler puts a replacement
    // character where goalId holds invalid UTF-8; the default strict handler would throw here and
    // no request would be built. The line is written when the request is built, whether or not it
    // is ever sent.
    engine::Console::Log(logged.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Comes after the logging because the map is moved into the builder here and must not be read
    // afterwards.
    return RouteBuilder(Method::Post, "daily-team-goal/debug/add-contribution")
        .QueryTable(std::move(parameters))
        .Typed<DailyTeamGoalResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetLeaguePeriod(Callback<LeaguePeriodResponse> callback) const
{
    return RouteBuilder(Method::Get, "leagues").Typed<LeaguePeriodResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetUserLeagueInfo(Callback<PlayerLeagueInfoResponse> callback) const
{
    return RouteBuilder(Method::Get, "leagues/me").Typed<PlayerLeagueInfoResponse>(std::move(callback));
}

// Needs no arguments besides the callback, since "me" in the path stands for the player. The reply
// has the same type as that of GetUserLeagueInfo, so a caller can handle both alike.
Catalogue::RouteRequest Catalogue::CompleteTournamentLeaguesFTUE(Callback<PlayerLeagueInfoResponse> callback) const
{
    return RouteBuilder(Method::Post, "leagues/me/onboarding-complete")
        .Typed<PlayerLeagueInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::CompleteLeagueTransitionAnimation(Callback<PlayerLeagueInfoResponse> callback) const
{
    return RouteBuilder(Method::Post, "leagues/me/animation-shown")
        .Typed<PlayerLeagueInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetTournamentXInfo(
    std::string_view tournamentId, Callback<TournamentXDto> callback) const
{
    // Arg puts the id into {0} as it stands, without percent-encoding, so "t1" gives
    // me/tournaments-x/t1. An id with a slash or a space would change the path.
    return RouteBuilder(Method::Get, "me/tournaments-x/{0}")
        .Arg(tournamentId)
        .Typed<TournamentXDto>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetTournamentXLeaderboard(
    std::string_view tournamentId, Callback<TournamentXLeaderboardResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/tournaments-x/{0}/leaderboard")
        .Arg(tournamentId)
        .Typed<TournamentXLeaderboardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetTournamentsXHistory(Callback<TournamentXHistoryResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/tournaments-x/history").Typed<TournamentXHistoryResponse>(std::move(callback));
}

// Although the path names a tournament, the typed reply is the player's league info, as for the
// league animation route, and not a tournament type.
Catalogue::RouteRequest Catalogue::CompleteTournamentXEndAnimation(
    std::string_view tournamentId, Callback<PlayerLeagueInfoResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/tournaments-x/{0}/animation-shown")
        .Arg(tournamentId)
        .Typed<PlayerLeagueInfoResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetTournamentsX(Callback<TournamentXPlayerResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/tournaments-x").Typed<TournamentXPlayerResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::AutoCompleteTournamentXByTournamentId(
    std::string_view tournamentId, GameAutoplayMode autoPlayMode, Callback<TournamentXGameResponse> callback) const
{
    // The mode becomes the query through GetAutoPlayModeParams, shared with the tower route
    // DmsAutoPlay: Win gives win=true, Lose gives win=false, and None adds no query at all. A
    // change to that mapping alters both routes.
    return RouteBuilder(Method::Post, "me/tournaments-x/{0}/autoplay")
        .Arg(tournamentId)
        .QueryTable(GetAutoPlayModeParams(autoPlayMode))
        .Typed<TournamentXGameResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetActiveBuffs(Callback<ListOf<UserBuffDto>> callback) const
{
    return RouteBuilder(Method::Get, "me/buffs/active").Typed<ListOf<UserBuffDto>>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::VictoryRushGetEvent(Callback<VictoryRushResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/victory-rush").Typed<VictoryRushResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::VictoryRushAcknowledgeFail(
    std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const
{
    // The id is the last segment here, after the action, while the debug routes below put it
    // before theirs: me/victory-rush/acknowledge-fail/v1 against
    // me/victory-rush/v1/debug/lose-game.
    return RouteBuilder(Method::Post, "me/victory-rush/acknowledge-fail/{0}")
        .Arg(victoryRushId)
        .Typed<VictoryRushResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::VictoryRushDebugIncreaseProgress(
    std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const
{
    // Only the id is sent, with no amount, so the caller can't choose the size of the step.
    return RouteBuilder(Method::Post, "me/victory-rush/{0}/debug/increase-progress")
        .Arg(victoryRushId)
        .Typed<VictoryRushResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::VictoryRushDebugResetProgress(
    std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const
{
    return RouteBuilder(Method::Post, "me/victory-rush/{0}/debug/reset-progress")
        .Arg(victoryRushId)
        .Typed<VictoryRushResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::VictoryRushDebugLoseGame(
    std::string_view victoryRushId, Callback<VictoryRushResponse> callback) const
{
    // Replies with the same type as VictoryRushGetEvent, so the callback can take the event from
    // this answer without a second request.
    return RouteBuilder(Method::Post, "me/victory-rush/{0}/debug/lose-game")
        .Arg(victoryRushId)
        .Typed<VictoryRushResponse>(std::move(callback));
}

} // namespace ruvo
