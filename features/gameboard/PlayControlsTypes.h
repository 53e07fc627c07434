#pragma once

// Registers the classes of the gameboard's play controls and score counts (the play button and its layout, the turn
// marker, the submit tool, the game actions, the counting texts, the cell's points and its count-up) for the scenes
// that name them. Classes already registered are left as they are.

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void RegisterPlayControlsTypes(engine::TypeRegistry& registry);

} // namespace ruvo::ui
