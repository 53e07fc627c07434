/*
 * Adds a classic or a tutorial cell view model to the spawner's own object and passes on the
 * scene's score targets.
 */
#include "features/gameboard/GameboardCellViewModelSpawner.h"

#include "features/gameboard/GameBoardCellTutorialViewModel.h"
#include "features/gameboard/GameboardCellViewModel_New.h"
#include "platform/engine/GameObject.h"

namespace ruvo::ui {

void GameboardCellViewModelSpawner::Register(engine::TypeRegistry& registry)
{
    using S = GameboardCellViewModelSpawner;
    registry.Define<S, engine::Reflectable>("GameboardCellViewModelSpawner").Creatable();
}

GameboardCellViewModel_New& GameboardCellViewModelSpawner::SpawnCellVM()
{
    auto& cell = GetGameObject().AddComponent<GameboardCellViewModel_New>();
    // Setting this after AddComponent is early enough, because the view model reads it only when
    // an opponent's flight starts.
    cell.SetOpponentScoreTargetTransform(_opponentScoreTargetTransform);
    return cell;
}

GameBoardCellTutorialViewModel& GameboardCellViewModelSpawner::SpawnTutorialCellVM()
{
    auto& cell = GetGameObject().AddComponent<GameBoardCellTutorialViewModel>();
    // The tutorial cell gets its input target here, while the classic cell receives one through
    // SetDevicePlayerScoreLocation.
    cell.SetInputScoreTargetTransform(_inputScoreTargetTransform);
    cell.SetOpponentScoreTargetTransform(_opponentScoreTargetTransform);
    return cell;
}

} // namespace ruvo::ui
