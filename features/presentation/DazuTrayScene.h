#pragma once

// The device player's dice tray built in code: five slots in a row, each with its die (the face drawn from the
// bound atlas, the pose, the per-die trigger, the animator of the roll and held looks, the roll adapter, the tap that
// holds it, the flight of the played roll into the chosen cell), the held die's outline in the vanity die's gradient
// and its check mark in the vanity die's colour. The dice show while ShowDazu holds. Object names:
// "DevicePlayerDazuTray", "Templates" (inactive, the die model the flights copy), "Dice", "Slot0" ... "Slot4", each
// with "Outline", "Die", "Checkmark" and the effects anchor "FxAnchor". Main thread.

#include "features/scenes/SceneParts.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <memory>

namespace ruvo::ui {

class DevicePlayerDazuRollsViewModel;

// The die's animator: "DeSelect" (default) and "Select" on layer 0, and "Roll", entered on "RollIn" or "FirstRollIn",
// whose clip starts the face's turn and reports its end, and whose exit lets the face change.
std::shared_ptr<const engine::AnimatorController> DazuRollerController();

DevicePlayerDazuRollsViewModel& BuildDevicePlayerDazuTray(
    engine::World& world, engine::GameObject& parent, const scenes::RectSpec& spec);

} // namespace ruvo::ui
