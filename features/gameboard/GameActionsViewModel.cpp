/*
 * Defines the creatable classic type after its base type, skipping it when the registry already
 * holds it.
 */
#include "features/gameboard/GameActionsViewModel.h"

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

void GameActionsViewModel::Register(engine::TypeRegistry& registry)
{
    GameActionsViewModelBase::Register(registry);
    if (!registry.Find(typeid(GameActionsViewModel)))
        registry.Define<GameActionsViewModel, GameActionsViewModelBase>("GameActionsViewModel").Creatable();
}

} // namespace ruvo::ui
