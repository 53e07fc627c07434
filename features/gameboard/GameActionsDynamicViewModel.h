#pragma once

// The game actions of the dynamic gameboard screen (GameActionsViewModelBase, its dynamic form).

#include "features/gameboard/GameActionsViewModelBase.h"

namespace ruvo::ui {

class GameActionsDynamicViewModel final : public GameActionsViewModelBase {
public:
    static void Register(engine::TypeRegistry& registry);

    GameActionsDynamicViewModel()
        : GameActionsViewModelBase(Form::Dynamic)
    { }
};

} // namespace ruvo::ui
