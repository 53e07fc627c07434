/*
 * Defines the creatable dynamic type after its base type, and only when the registry lacks it, so
 * repeated calls add nothing.
 */
#include "features/gameboard/GameActionsDynamicViewModel.h"

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void GameActionsDynamicViewModel::Register(engine::TypeRegistry& registry)
{
    GameActionsViewModelBase::Register(registry);
    if (!registry.Find(typeid(GameActionsDynamicViewModel)))
        registry.Define<GameActionsDynamicViewModel, GameActionsViewModelBase>("GameActionsDynamicViewModel")
            .Creatable();
}

} // namespace ruvo::ui
