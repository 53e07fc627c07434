#pragma once

// The opponent's dice tray built in code, hidden except during a replay: the banner that names the opponent's last
// move ("Banner" with its "Text"), five dice drawn from the opponent skin's atlas ("Dice", "Slot0" ... "Slot4", each
// with its "Die"), and each slot's flight into the opponent's score cell (die 0 reports the landing). The copies that
// fly are made from the hidden "DieModel". Main thread.

#include "features/scenes/SceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class OpponentDazuRollsViewModel;

OpponentDazuRollsViewModel& BuildOpponentDazuTray(
    engine::World& world, engine::GameObject& parent, const scenes::RectSpec& spec);

} // namespace ruvo::ui
