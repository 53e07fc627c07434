#pragma once

// The head-to-head end-of-game screen's scene, built in code: the headline, the two players with their pictures,
// scores and defending-champion trophies, the reward page with its carousel (a collection of reward cells bound to
// "FirstFiveRewards"), the rivalry page, the tree-climb reward flyer and the rematch-or-continue and close
// buttons. The screen hides until a game over pushes it. Main thread.

#include "platform/engine/World.h"

namespace ruvo::ui {

class PVPGameConsequenceViewModelVeo;

struct EndOfGameScene {
    static constexpr const char* SceneName = "PVPGameConsequenceVeo";

    // The screen's content on the given root (a full-screen rectangle); the view model sits on the root.
    static PVPGameConsequenceViewModelVeo& BuildContent(engine::World& world, engine::GameObject& root);
};

} // namespace ruvo::ui
