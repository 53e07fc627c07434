#pragma once

// The classic score sheet's upper-bonus box built in code, with its animation: "BonusSection" (the view model and its
// SectionBonusSequencer), the gauge "Gauge" with its "Fill" (the device player's fill ratio), the sum "Score"
// ("sum/required"), the "+35" badge shown once the bonus is reached, the opponent's sum "OpponentScore" (shown with
// an opponent) and the information button "Info". The animation's steps sit under "Sequence": the gauge fill
// ("GaugeFill") and the counting text ("BonusText") run together in "FillAndText". Main thread.

#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class BonusSectionViewModel;

BonusSectionViewModel& BuildBonusSection(
    engine::World& world, engine::GameObject& parent, const scenes::RectSpec& spec);

} // namespace ruvo::ui
