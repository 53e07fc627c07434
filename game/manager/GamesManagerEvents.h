#pragma once

// Events of the games manager that other parts raise or hear. Plain records on DomainEvents.

#include <cstdint>
#include <functional>

namespace ruvo {

// Raised after each server synchronisation of the games list has been refreshed.
struct GamesListUpdatedEvent {
    std::int32_t NumPvPTheirTurnGames = 0;
    std::int32_t NumPvPYourTurnGames = 0;
    std::int32_t NumTournamentYourTurnGames = 0;
};

// The games manager created a head-to-head game (on each of its creation paths). Carries nothing.
struct PvPGameStartedEvent { };

// Asks the games manager to synchronise the games list with the server (the refresh components and the
// lobby's game cells raise it); the callback runs when the synchronisation has ended.
struct UpdateGamesEvent {
    std::function<void()> callBack;
};

} // namespace ruvo
