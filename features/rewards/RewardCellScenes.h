#pragma once

// The reward cells and the single-item reward popup built in code: the end-of-game reward cell (icon, quantity, the
// boosted banner and total, its animator with the trigger "EoG" and the bool "Boost") and the popup that shows one
// reward through such a cell.

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <memory>

namespace ruvo::ui {

class EOGRewardViewModelVeo;
class ItemRewardedViewModel;

namespace RewardCellScenes {

std::shared_ptr<const engine::AnimatorController> EOGCellController();
EOGRewardViewModelVeo& BuildEOGRewardCell(engine::World& world, engine::GameObject& parent, float x = 0, float y = 0);
// Hidden until it is pushed.
ItemRewardedViewModel& BuildItemRewardedPopup(engine::World& world, engine::GameObject& parent);

} // namespace RewardCellScenes

} // namespace ruvo::ui
