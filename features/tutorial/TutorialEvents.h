#pragma once

// The domain events of the scripted first game, raised on the domain-event bus on the main thread.

#include "core/games/RollCategory.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ruvo {
struct GameDto;
}

namespace ruvo::ui {

enum class TutorialVersion : std::int32_t { FirstTutorialVeo = 0, CatbotVeo = 1 };

// The tutorial menu picked a turn: the board restarts the script there.
struct TutorialChangeTurnEventVeo {
    int TurnIndex = 0;
};

// A scripted turn ended (after the next turn's first step, or after the game-over events).
struct TutorialNextTurnEvent { };

// The scripted game ended; the game carries the settled result.
struct TutorialGameOverEvent {
    std::shared_ptr<GameDto> Game;
};

// The scripted game reached its end (or was skipped).
struct TutorialCompletedEvent {
    bool Skipped = false;
};

// The board of a tutorial has finished one of its segues; IsActive tells whether it is still up.
struct TutorialSegueCompletedEvent {
    bool IsActive = true;
    TutorialVersion Version = TutorialVersion::FirstTutorialVeo;
};

// The board is about to come in.
struct OnTutorialWillTransitionInEvent {
    bool WillAnimateOpponentRoll = false;
    bool WillAnimateDevicePlayerRoll = false;
};

// The opponent's roll is to animate, into that category's cell when one is given.
struct BeginOpponentRollAnimationTutorialEvent {
    std::optional<RollCategory> Category;
};

} // namespace ruvo::ui
