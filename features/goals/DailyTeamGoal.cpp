#include "features/goals/DailyTeamGoal.h"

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
    registry.Define<GameConsumablesOverlayViewModel, ViewModel>("GameConsumablesOverlayViewModel").Creatable();
}

} // namespace ruvo::ui
