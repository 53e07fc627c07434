#pragma once

// The reward reveal screen built in code: the backing, the banner, the item view with its animator (the clips' events
// drive the reveal through the animation event relay), the texts of the item kinds, the burst effects and the tap
// that continues. Loaded on demand as the lazy scene "RewardFlow" (view model RewardFlowViewModel).

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <memory>

namespace ruvo::ui {

class RewardFlowViewModel;

namespace RewardFlowScene {

constexpr const char* SceneName = "RewardFlow";
// Clip lengths and the times of their events: taps count from "CanClickNext" (plus the screen's own 0.5 s).
constexpr float EnterSeconds = 0.6F;
constexpr float ExitSeconds = 0.35F;

void RegisterTypes(engine::TypeRegistry& registry);
// The item view's state machine: Hidden, Enter, EnterVanity and Exit, by the triggers of the same names.
std::shared_ptr<const engine::AnimatorController> ItemController();
// The screen under the parent (stretched, hidden until a reveal pushes it).
RewardFlowViewModel& BuildRewardFlowScreen(engine::World& world, engine::GameObject& parent);

} // namespace RewardFlowScene

} // namespace ruvo::ui
