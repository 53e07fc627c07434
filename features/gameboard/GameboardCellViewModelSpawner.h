#pragma once

// Sits on a score cell's object of the classic and the tutorial boards and adds that cell's view model to its own
// object when the board sets its cells up, handing it the score targets the scene set here. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

class GameboardCellViewModel_New;
class GameBoardCellTutorialViewModel;

class GameboardCellViewModelSpawner final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene settings: where the device player's dice fly in the tutorial, and where the opponent's dice fly.
    engine::Handle<uikit::RectTransform> _inputScoreTargetTransform;
    engine::Handle<uikit::RectTransform> _opponentScoreTargetTransform;

    GameboardCellViewModel_New& SpawnCellVM();
    // The scripted first game's cell, with where the device player's and the opponent's dice fly.
    GameBoardCellTutorialViewModel& SpawnTutorialCellVM();
};

} // namespace ruvo::ui
