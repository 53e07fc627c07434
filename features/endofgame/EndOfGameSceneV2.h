#pragma once

// The second end-of-game screen's scene, built in code: the two player blades (coloured by the mode's head-to-head
// settings, with their patterns, pictures, names, counting scores or outcome texts and the winner's banner), the
// player's glow and the win particles, the reward row (cells bound to "FirstFiveRewards"), the rivalry tray with its
// track, the tree-climb reward flyer, the rematch-or-continue and close buttons, and the scripted animation that
// calls the screen's cues in order. The screen hides until a game over pushes it. Main thread.

#include "platform/engine/Animator.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <memory>

namespace ruvo::ui {

class PVPGameConsequenceViewModelVeoV2;

struct EndOfGameSceneV2 {
    static constexpr const char* SceneName = "PVPGameConsequenceVeoV2";

    // The screen's animation: intro, the score count-up, the outcome (banners, particles, rewards, advert bonus),
    // then for a rivalry game the tray (track fill, rank-up, rivalry rewards) and the end.
    static std::shared_ptr<const engine::AnimatorController> AnimatorController();

    // The screen's content on the given root (a full-screen rectangle); the view model sits on the root.
    static PVPGameConsequenceViewModelVeoV2& BuildContent(engine::World& world, engine::GameObject& root);
    static void RegisterTypes(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
