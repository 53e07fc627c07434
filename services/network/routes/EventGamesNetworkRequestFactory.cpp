/*
 * Turns each event-game action into a route, a body and a reply type. Most public methods hand
 * Build two path suffixes, and Build picks the tournament or the ordinary route from the event
 * type. Forfeiting and index tracking go around Build, the first because it uses the ordinary
 * route for every event type, the second because its reply is untyped. On the tournament branch
 * the caller's callback is wrapped by WrapGameEventResponse, so the reply passes through
 * CreateGameEventResponse before the caller sees it. Nothing is kept between calls.
 */
#include "services/network/routes/EventGamesNetworkRequestFactory.h"

#include "core/competitive/LeaguesAndTournaments.h"
#include "core/games/DoOverRequest.h"
#include "core/games/HarvestFertilizerRequest.h"
#include "core/games/PlayTurnRequestV2.h"
#include "core/games/SolitaireDrawRequest.h"
#include "core/games/StarsNudgeRequest.h"
#include "core/games/TrackIndicesRequest.h"
#include "core/live_events/GameEventResponse.h"
#include "core/live_events/GameEventStartRequest.h"
#include "core/wire/WireEnum.h"
#include "services/network/RouteBuilder.h"

namespace ruvo {

namespace {

using Factory = EventGamesNetworkRequestFactory;
using Method = HttpMethod;

// The URL segment of an event type; none for the types that never pass through these routes, which
// the builder then refuses (an empty segment).
std::string Segment(GameEventType eventType)
{
    if (eventType == GameEventType::None || eventType == GameEventType::FamilyFeast)
        return {};
    // The wire name doubles as the path segment, so renaming it changes the URL: VictoryRush gives
    // "game-events/VictoryRush/e1/game".
    return std::string(wire::EnumTraitsOf<GameEventType>.NameOf(eventType));
}

// The action is appended straight after "/game", so it must be empty or begin with a slash:
// "/turn" for FamilyGames and "e1" gives "game-events/FamilyGames/e1/game/turn".
RouteBuilder OrdinaryRoute(Method method, GameEventType eventType, const std::string& eventId, const char* action)
{
    RouteBuilder builder(method, std::string("game-events/{0}/{1}/game") + action);
    // The arguments fill {0} and {1} in call order, so the type has to come before the id.
    builder.Arg(Segment(eventType)).Arg(eventId);
    return builder;
}

// An operation with a tournament form: the tournament route, scrambled or not as the route needs, and
// the reply converted; otherwise the ordinary route, never scrambled.
Factory::RouteRequest Build(Method method, GameEventType eventType, const std::string& eventId, const char* action,
    const char* tournamentAction, bool tournamentScrambled, RequestBody body, Factory::EventCallback callback)
{
    if (eventType == GameEventType::TournamentsX) {
        // Unlike the ordinary template, this one has no "/game" of its own; a tournament suffix
        // must carry it where the route has it.
        RouteBuilder builder(method, std::string("me/tournaments-x/{0}") + tournamentAction);
        return builder.Arg(eventId)
            .Body(std::move(body))
            .Obfuscated(tournamentScrambled)
            .Typed<TournamentXGameResponse>(Factory::WrapGameEventResponse(std::move(callback)));
    }
    // The tournament suffix and the scrambling flag play no part from here on, and the callback
    // goes in unwrapped because the reply already has the caller's type.
    return OrdinaryRoute(method, eventType, eventId, action)
        .Body(std::move(body))
        .Typed<GameEventResponse>(std::move(callback));
}

} // namespace

Factory::RouteRequest Factory::GetEventGame(GameEventType eventType, const std::string& eventId, EventCallback callback)
{
    // The empty action leaves the ordinary path ending in "/game".
    return Build(Method::Get, eventType, eventId, "", "/game", true, nullptr, std::move(callback));
}

Factory::RouteRequest Factory::StartEventGame(GameEventType eventType, const std::string& eventId,
    std::shared_ptr<GameEventStartRequest> request, EventCallback callback)
{
    // A tournament start swaps the body for the tournament form. The conversion dereferences the
    // request, so a null one skips it and goes on to Build as it is.
    RequestBody body = request;
    if (eventType == GameEventType::TournamentsX && request)
        body = GetTournamentXStartGameRequest(*request);
    // The tournament suffix is "/game", not "/start": starting and fetching a tournament game
    // share one path and differ only in POST against GET.
    return Build(Method::Post, eventType, eventId, "/start", "/game", true, std::move(body), std::move(callback));
}

Factory::RouteRequest Factory::PlayEventGameTurn(GameEventType eventType, const std::string& eventId,
    std::shared_ptr<PlayTurnRequestV2> request, EventCallback callback)
{
    // Both forms send the same turn body, so no conversion is needed as it is for a start.
    return Build(Method::Post, eventType, eventId, "/turn", "/turn", true, std::move(request), std::move(callback));
}

Factory::RouteRequest Factory::EventGameDoOver(
    GameEventType eventType, const std::string& eventId, std::int32_t bonusRollsSpent, EventCallback callback)
{
    auto body = std::make_shared<DoOverRequest>();
    body->BonusRollsSpent = bonusRollsSpent;
    return Build(Method::Post, eventType, eventId, "/do-over", "/do-over", true, std::move(body), std::move(callback));
}

Factory::RouteRequest Factory::ForfeitEventGame(
    GameEventType eventType, const std::string& eventId, EventCallback callback)
{
    // TournamentsX has a segment like any ordinary type, so its forfeit goes to
    // "game-events/TournamentsX/t1/game/forfeit" and the reply needs no conversion.
    return OrdinaryRoute(Method::Post, eventType, eventId, "/forfeit").Typed<GameEventResponse>(std::move(callback));
}

Factory::RouteRequest Factory::TrackIndicesForEventGame(GameEventType eventType, const std::string& eventId,
    std::shared_ptr<TrackIndicesRequest> request, UntypedCallback callback)
{
    // The tournament path keeps "/game" before the action here, unlike the turn or do-over routes,
    // and scrambling is not requested. Untyped replies leave nothing to convert, hence no wrapper.
    if (eventType == GameEventType::TournamentsX) {
        return RouteBuilder(Method::Post, "me/tournaments-x/{0}/game/track-indices")
            .Arg(eventId)
            .Body(std::move(request))
            .Untyped(std::move(callback));
    }
    return OrdinaryRoute(Method::Post, eventType, eventId, "/track-indices")
        .Body(std::move(request))
        .Untyped(std::move(callback));
}

Factory::RouteRequest Factory::EndEventGame(GameEventType eventType, const std::string& eventId, EventCallback callback)
{
    // The one call that passes false to Build, so ending a tournament game is sent unscrambled.
    return Build(Method::Post, eventType, eventId, "/end-game", "/end-game", false, nullptr, std::move(callback));
}

Factory::RouteRequest Factory::StarsRespin(GameEventType eventType, const std::string& eventId, EventCallback callback)
{
    return Build(
        Method::Post, eventType, eventId, "/stars/respin", "/stars/respin", true, nullptr, std::move(callback));
}

Factory::RouteRequest Factory::StarsNudge(
    GameEventType eventType, const std::string& eventId, std::int32_t column, EventCallback callback)
{
    // The column travels in the body; the path is the same for every column.
    return Build(Method::Post, eventType, eventId, "/stars/nudge", "/stars/nudge", true,
        std::make_shared<StarsNudgeRequest>(column), std::move(callback));
}

Factory::RouteRequest Factory::StarsBuyTurns(
    GameEventType eventType, const std::string& eventId, EventCallback callback)
{
    return Build(
        Method::Post, eventType, eventId, "/stars/buy-turns", "/stars/buy-turns", true, nullptr, std::move(callback));
}

Factory::RouteRequest Factory::SolitaireDraw(
    GameEventType eventType, const std::string& eventId, std::int32_t replacingGameCellId, EventCallback callback)
{
    return Build(Method::Post, eventType, eventId, "/solitaire/draw", "/solitaire/draw", true,
        std::make_shared<SolitaireDrawRequest>(replacingGameCellId), std::move(callback));
}

Factory::RouteRequest Factory::UseFertilize(
    GameEventType eventType, const std::string& eventId, std::int32_t gameCellId, EventCallback callback)
{
    return Build(Method::Post, eventType, eventId, "/harvest/fertilize", "/harvest/fertilize", true,
        std::make_shared<HarvestFertilizerRequest>(gameCellId), std::move(callback));
}

// Fills a new record and leaves the event request untouched, so the caller may go on using it.
std::shared_ptr<TournamentXStartGameRequest> Factory::GetTournamentXStartGameRequest(
    const GameEventStartRequest& request)
{
    auto start = std::make_shared<TournamentXStartGameRequest>();
    start->ExpectedEntryCost = request.ExpectedEntryCost;
    start->ExpectedEntryCommodityKey = request.ExpectedEntryCommodityKey;
    // A start request made without its tournament part starts from an unknown place rather than failing.
    if (request.TournamentXRequest)
        start->StartContext = request.TournamentXRequest->StartContext;
    return start;
}

// The game is carried over by pointer, so both replies refer to the same game object.
std::shared_ptr<GameEventResponse> Factory::CreateGameEventResponse(const TournamentXGameResponse& response)
{
    auto converted = std::make_shared<GameEventResponse>();
    converted->Game = response.Game;
    converted->EventId = response.TournamentId;
    converted->EventHasEnded = response.TournamentHasEnded;
    // The tournament reply is converted only for this type, so the type is set here as a constant.
    converted->EventType = GameEventType::TournamentsX;
    return converted;
}

Factory::Callback<TournamentXGameResponse> Factory::WrapGameEventResponse(EventCallback refactoredCallback)
{
    // The lambda owns the callback by move, since it runs after this function has returned.
    return [callback = std::move(refactoredCallback)](const Response<TournamentXGameResponse>& reply) {
        // Calling an empty std::function throws, so a caller that wants no reply is handled here.
        if (!callback)
            return;
        Response<GameEventResponse> converted;
        converted.Error = reply.Error;
        converted.IsSuccess = reply.IsSuccess;
        converted.Trace = reply.Trace;
        // A reply without data, such as a failure, leaves the converted data null while its error
        // and flags still reach the caller.
        if (reply.Data)
            converted.Data = CreateGameEventResponse(*reply.Data);
        callback(converted);
    };
}

} // namespace ruvo
