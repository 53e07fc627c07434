#pragma once

// EventGamesNetworkRequestFactory: the one place that turns an event game's address (its event type
// and event id) and an action into a server request. Ordinary event types go to
// "game-events/{type}/{id}/game..."; tournament games (TournamentsX) have routes of their own under
// "me/tournaments-x/{id}", travel scrambled and answer with the tournament reply, which the factory
// converts so that every caller passes and receives the same records (GameEventStartRequest,
// GameEventResponse). Every request is High priority and is returned unqueued.
//
// Stateless; main thread (the converted callbacks run where the request queue completes, the main
// thread).

#include "core/common/messages/Response.h"
#include "core/live_events/GameEventType.h"
#include "services/network/NetworkRequestFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ruvo {

struct GameEventResponse;
struct GameEventStartRequest;
struct PlayTurnRequestV2;
struct TournamentXGameResponse;
struct TournamentXStartGameRequest;
struct TrackIndicesRequest;

class EventGamesNetworkRequestFactory : public NetworkRequestFactory {
public:
    using EventCallback = std::function<void(const Response<GameEventResponse>&)>;

    static RouteRequest GetEventGame(GameEventType eventType, const std::string& eventId, EventCallback callback);
    static RouteRequest StartEventGame(GameEventType eventType, const std::string& eventId,
        std::shared_ptr<GameEventStartRequest> request, EventCallback callback);
    static RouteRequest PlayEventGameTurn(GameEventType eventType, const std::string& eventId,
        std::shared_ptr<PlayTurnRequestV2> request, EventCallback callback);
    static RouteRequest EventGameDoOver(
        GameEventType eventType, const std::string& eventId, std::int32_t bonusRollsSpent, EventCallback callback);
    // No tournament form: a tournament game is forfeited through the ordinary route.
    static RouteRequest ForfeitEventGame(GameEventType eventType, const std::string& eventId, EventCallback callback);
    static RouteRequest TrackIndicesForEventGame(GameEventType eventType, const std::string& eventId,
        std::shared_ptr<TrackIndicesRequest> request, UntypedCallback callback);
    static RouteRequest EndEventGame(GameEventType eventType, const std::string& eventId, EventCallback callback);
    static RouteRequest StarsRespin(GameEventType eventType, const std::string& eventId, EventCallback callback);
    static RouteRequest StarsNudge(
        GameEventType eventType, const std::string& eventId, std::int32_t column, EventCallback callback);
    static RouteRequest StarsBuyTurns(GameEventType eventType, const std::string& eventId, EventCallback callback);
    static RouteRequest SolitaireDraw(
        GameEventType eventType, const std::string& eventId, std::int32_t replacingGameCellId, EventCallback callback);

    // Fertilizes one empty cell of a harvest board; the reply carries the game with the raised multiplier.
    static RouteRequest UseFertilize(
        GameEventType eventType, const std::string& eventId, std::int32_t gameCellId, EventCallback callback);
    // The tournament start body made from the event start request (its tournament part gives the
    // start context).
    static std::shared_ptr<TournamentXStartGameRequest> GetTournamentXStartGameRequest(
        const GameEventStartRequest& request);
    static std::shared_ptr<GameEventResponse> CreateGameEventResponse(const TournamentXGameResponse& response);
    // A callback for the tournament reply that hands the caller the converted event reply (error,
    // success flag and trace carried over, data converted when present).
    static Callback<TournamentXGameResponse> WrapGameEventResponse(EventCallback refactoredCallback);
};

} // namespace ruvo
