#pragma once

#include "game/model/GameData.h"

#include <memory>

namespace ruvo::ui {

// The scripted tutorial game has ended.
struct TutorialGameOverEvent {
    std::shared_ptr<ruvo::GameData> Game;
};

} // namespace ruvo::ui
