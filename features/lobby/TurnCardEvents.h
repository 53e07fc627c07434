#pragma once

// The domain events of the turn cards, raised on the bus and handled synchronously on the main thread.

#include "core/games/GameMode.h"

namespace ruvo::ui {

// The sort order of the turn cards changed.
struct TurnCardOrderEvent { };

// The list of that event mode is to be read again.
struct TurnCardUpdateEvent {
    ruvo::GameMode GameMode = ruvo::GameMode::Unknown;
};

// A card nudged its opponent successfully: a wagering nudge, or a regular one.
struct NudgeTurnCardEvent {
    bool IsWageringGame = false;
};

// A pass-and-play game created from the new-game overlay was opened.
struct LocalPassAndPlayGameStartedEvent { };

} // namespace ruvo::ui
