#pragma once

// The events of the dice presentation: the dice trays, the opponent's replay, the score count-up and the pre-game
// intro report their moments through them (the animation reports themselves are ui/widgets/AnimationEvents.h, the
// ones the gameboard controller hears game/gameboard/GameboardEvents.h). Read-only records built with their
// arguments; a record deriving from SharedGameboardEvent is one shared instance. Main thread only.

#include "core/games/RollCategory.h"
#include "game/gameboard/GameboardEvents.h"

#include <memory>
#include <optional>

namespace ruvo {
class Gameboard;
} // namespace ruvo

namespace ruvo::ui {

// The avatar animations of the pre-game intro (its enumerators come with the intro's avatar animation).
enum class AnimationType : int;

struct OpponentDazuAnimationEndedEvent {
    explicit OpponentDazuAnimationEndedEvent(bool isTutorial)
        : IsTutorial(isTutorial)
    { }
    bool IsTutorial;
};

struct OpponentDieMovedtoScoreboardEvent {
    OpponentDieMovedtoScoreboardEvent(ruvo::RollCategory rollCategory, int rollCellId)
        : RollCategory(rollCategory)
        , RollCellId(rollCellId)
    { }
    ruvo::RollCategory RollCategory;
    int RollCellId;
};

struct OpponentRollWillTransitionOutEvent {
    OpponentRollWillTransitionOutEvent(std::optional<ruvo::RollCategory> rollCategory, std::optional<int> cellId)
        : RollCategory(rollCategory)
        , CellId(cellId)
    { }
    std::optional<ruvo::RollCategory> RollCategory;
    std::optional<int> CellId;
};

struct OpponentScoreCountUpFinishedEvent : SharedGameboardEvent<OpponentScoreCountUpFinishedEvent> { };

struct PregameAndTutorialSlidesCompletedEvent {
    explicit PregameAndTutorialSlidesCompletedEvent(bool isDWTutorialLevel)
        : IsDWTutorialLevel(isDWTutorialLevel)
    { }
    bool IsDWTutorialLevel;
};

struct PregameAnimationCompletedEvent {
    PregameAnimationCompletedEvent(bool isActive, std::shared_ptr<ruvo::Gameboard> gameboard)
        : IsActive(isActive)
        , Gameboard(std::move(gameboard))
    { }
    bool IsActive;
    std::shared_ptr<ruvo::Gameboard> Gameboard;
};

struct PregameAnimationTransitionChangeEvent {
    explicit PregameAnimationTransitionChangeEvent(bool isTransitioning)
        : IsTransitioning(isTransitioning)
    { }
    bool IsTransitioning;
};

struct PreGameAvatarAnimationEvent : DazuEvent {
    explicit PreGameAvatarAnimationEvent(AnimationType animType)
        : AnimType(animType)
    { }
    AnimationType AnimType;
};

struct PreGameOverlayEvent {
    explicit PreGameOverlayEvent(bool isIn)
        : IsIn(isIn)
    { }
    bool IsIn;
};

} // namespace ruvo::ui
