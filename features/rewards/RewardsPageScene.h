#pragma once

// The rewards tab built in code: the claimable area with its claim-all button and card lists, today's prize cards,
// the reward inventory row, the Gift Grab area with its countdown, and the rewards onboarding dialog, all bound to
// RewardsPageViewModel by the names it registers. A main scene docked under the root screen's Goals page.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class RewardsPageViewModel;

namespace RewardsPageScene {

constexpr const char* SceneName = "RewardsPage";
// The placement inside the Goals page where the scene docks.
constexpr const char* Placement = "RewardsPage";

void RegisterTypes(engine::TypeRegistry& registry);
// The page under the parent, stretched; with dock, it docks at its placement when its scene loads.
RewardsPageViewModel& BuildRewardsPage(engine::World& world, engine::GameObject& parent, bool dock);
// As a scene of its own: the page as the scene's root object.
void BuildScene(engine::World& world);

} // namespace RewardsPageScene

} // namespace ruvo::ui
