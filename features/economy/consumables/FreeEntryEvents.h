#pragma once

// How feature managers tell the lobby widgets about free entries: the number of free entries of a game mode changed,
// or a game that used the player's free entry started. Plain domain events. Main thread.

#include "core/games/GameMode.h"

#include <cstdint>

namespace ruvo::ui {

struct FreeEntryUpdatedEvent {
    FreeEntryUpdatedEvent() = default;
    FreeEntryUpdatedEvent(ruvo::GameMode gameMode, std::int32_t freeEntries)
        : GameMode(gameMode)
        , FreeEntries(freeEntries)
    { }
    ruvo::GameMode GameMode = ruvo::GameMode::Unknown;
    std::int32_t FreeEntries = 0;
};

struct FreeEntryGameStartedEvent { };

} // namespace ruvo::ui
