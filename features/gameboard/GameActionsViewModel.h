#pragma once

// The game actions of the classic gameboard screen (GameActionsViewModelBase, its classic form). The classic screen
// places it beside its play button, set in _playerActionsViewModel.

#include "features/gameboard/GameActionsViewModelBase.h"

namespace ruvo::ui {

class GameActionsViewModel final : public GameActionsViewModelBase {
public:
    static void Register(engine::TypeRegistry& registry);

    GameActionsViewModel()
        : GameActionsViewModelBase(Form::Classic)
    { }
};

} // namespace ruvo::ui
