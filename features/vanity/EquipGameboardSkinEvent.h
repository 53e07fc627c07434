#pragma once

#include "features/gameboard/GameboardSkinData.h"

#include <memory>

namespace ruvo::ui {

// Asks the open gameboard screen to show a skin (none: the screen's fallback).
struct EquipGameboardSkinEvent {
    std::shared_ptr<GameboardSkinData> EquipSkinData;
};

} // namespace ruvo::ui
