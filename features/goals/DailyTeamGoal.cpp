/*
 * Defines the overlays' types in the reflection registry by name, each creatable; only the tooltip
 * adds a callable method, Dismiss.
 */
#include "features/goals/DailyTeamGoal.h"

#include "core/common/CommonServiceFactory.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

void DailyTeamGoalChallengeViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<DailyTeamGoalChallengeViewModel, ViewModel>("DailyTeamGoalChallengeViewModel").Creatable();
}

void DailyTeamGoalOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<DailyTeamGoalOverlayViewModel, ViewModel>("DailyTeamGoalOverlayViewModel").Creatable();
}

void GameConsumablesOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<GameConsumablesOverlayViewModel, ViewModel>("GameConsumablesOverlayViewModel")
        .Creatable()
        .Method("Dismiss", &GameConsumablesOverlayViewModel::Dismiss);
}

void GameConsumablesOverlayViewModel::Dismiss()
{
    // Without a navigation stack nothing happens. Pop takes whatever is on top, not this overlay
    // by identity, so call it only while the tooltip is topmost.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
}

} // namespace ruvo::ui
