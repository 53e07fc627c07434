#pragma once

// The reflected types of a turn's animations: the submit flights, the opponent's replay, the section-bonus and
// bonus-roll sequencers with their adapters, and the board's bonus box, bonus-roll counter, gameplay popups and swap
// snapshot. Registered once per registry.

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void RegisterTurnAnimationTypes(engine::TypeRegistry& registry);

} // namespace ruvo::ui
