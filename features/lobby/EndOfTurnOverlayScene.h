#pragma once

// The end-of-turn overlay's scene, built in code: the dark scrim, the slide-in panel (its animator moves between
// "Hidden" and "Shown" on the triggers "In" and "PreIn"), the game cards container with its horizontal strip of
// turn cards (a collection bound to "StripGames") and the new-game card, and the home and friends buttons. The
// panel shows while "ShouldShowEoto" holds. Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class EndOfTurnOverlayViewModelVeo;

struct EndOfTurnOverlayScene {
    // The overlay's view model and its cards' (once per registry).
    static void RegisterTypes(engine::TypeRegistry& registry);
    // The overlay on the given parent (it fills it).
    static EndOfTurnOverlayViewModelVeo& Build(engine::World& world, engine::GameObject& parent);
};

} // namespace ruvo::ui
