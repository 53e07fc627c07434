/*
 * Opens the game-over and rematch screens through the scene loader and clears the view stack.
 * Loader and stack are looked up on each call and may be absent. A load answers through a
 * callback: onReady gets the finished screen, while a missing loader or a failed load only logs a
 * warning, so callers cannot count on onReady being called.
 */
#include "features/endofgame/EndOfGameScreens.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/endofgame/PVPGameConsequenceViewModelVeoV2.h"
#include "features/lobby/RematchListViewModel.h"
#include "game/manager/GamesManagerVeo.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/navigation/RootViewStack.h"

#include <utility>

namespace ruvo::ui {
namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("EndOfGameScreens");
}

} // namespace

void EndOfGameScreens::LoadGameOverScreen(
    const std::string& viewModelName, std::function<void(IGameOverScreen&)> onReady)
{
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the game result is not shown");
        return;
    }
    // Only this exact name selects the second screen; any other, even an unknown one, falls
    // through to the first.
    if (viewModelName == GamesManagerVeo::ResultScreenV2ViewModel) {
        loader->LoadSceneForViewModel<PVPGameConsequenceViewModelVeoV2>(
            [onReady = std::move(onReady)](PVPGameConsequenceViewModelVeoV2& screen) {
                // Calling an empty std::function throws, so a caller may pass none when it only
                // wants the screen opened.
                if (onReady)
                    onReady(screen);
            },
            IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
            [] { Log()->Warn("The second end-of-game screen could not be loaded"); });
        return;
    }
    loader->LoadSceneForViewModel<PVPGameConsequenceViewModelVeo>(
        [onReady = std::move(onReady)](PVPGameConsequenceViewModelVeo& screen) {
            if (onReady)
                onReady(screen);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [] { Log()->Warn("The end-of-game screen could not be loaded"); });
}

void EndOfGameScreens::LoadRematchListScreen(std::function<void(IRematchListScreen&)> onReady)
{
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        Log()->Warn("No scene loader: the rematch list is not shown");
        return;
    }
    // Takes no name, since there is one rematch list; the callback follows the same rules as for
    // the game-over screens.
    loader->LoadSceneForViewModel<RematchListViewModel>(
        [onReady = std::move(onReady)](RematchListViewModel& screen) {
            if (onReady)
                onReady(screen);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
        [] { Log()->Warn("The rematch list could not be loaded"); });
}

void EndOfGameScreens::RemoveAllUnspecifiedViews()
{
    // Without a stack there are no views to remove, so the call quietly does nothing.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->RemoveAllViews(true, false);
}

} // namespace ruvo::ui
