/*
 * Puts the splash over a loading gameboard by passing the request to the splash screen manager,
 * and keeps the load going when no splash can be shown. The request's completion callback is the
 * thread through it: it travels inside the splash data, or is called here when the manager is
 * absent or the wait for the splash view times out. Removing the splash also raises the event that
 * lets the board follow theme changes again.
 */
#include "ui/shell/GameboardSplash.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameboardServiceBase.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/GameData.h"
#include "platform/engine/Console.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/shell/SplashScreens.h"
#include "ui/theming/ThemeEvents.h"

#include <memory>
#include <utility>

namespace ruvo::shell {

bool GameboardSplash::FakeGameboardDownload() const
{
    const auto* manager = CommonServiceFactory::GetServiceIfExists<SplashScreenManager>();
    return manager && manager->FakeGameboardDownload;
}

void GameboardSplash::ShowSplash(GameboardSplashRequest request, bool isPush)
{
    auto complete = std::move(request.OnDownloadAndTransitionComplete);
    // Read before GameData is moved into the splash data below. The id only serves the log lines,
    // so absent data or an absent id simply gives empty text.
    const std::string gameId = request.GameData ? request.GameData->GameId().value_or("") : std::string();
    if (!CommonServiceFactory::ServiceExists<SplashScreenManager>()) {
        engine::Console::LogWarning(
            "There is no splash screen manager: the gameboard of game " + gameId + " loads without its splash");
        // Here the callback runs before ShowSplash returns, so a caller must be ready for
        // completion within its own call.
        if (complete)
            complete();
        return;
    }
    auto data = std::make_shared<VanityGameboardSplashScreenData>();
    data->GameData = std::move(request.GameData);
    data->GameEventData = std::move(request.EventData);
    data->FakeDownload = request.FakeDownload;
    data->OnDownloadAndTransitionComplete = complete;
    // The splash view lives in a scene of its own, which may still be loading.
    ServiceUtility::WaitForService<SplashScreensViewModel>(
        [data, isPush](SplashScreensViewModel&) {
            // Looked up again because the manager may have gone during the wait; the callback is
            // then called directly so that the load still completes.
            if (auto* manager = CommonServiceFactory::GetServiceIfExists<SplashScreenManager>())
                manager->ShowSplash(data, isPush);
            else if (data->OnDownloadAndTransitionComplete)
                data->OnDownloadAndTransitionComplete();
        },
        GameboardServiceBase::WaitTimeoutSeconds,
        [complete, gameId] {
            // After a timeout the splash data is never handed over, so this branch calls its own
            // copy of the callback.
            engine::Console::LogWarning(
                "The splash view never appeared: the gameboard of game " + gameId + " loads without its splash");
            if (complete)
                complete();
        });
}

void GameboardSplash::RemoveSplashImmediately()
{
    if (auto* manager = CommonServiceFactory::GetServiceIfExists<SplashScreenManager>())
        manager->RemoveSplashImmediately();
    // The splash forced its theme on everything but the board; the board follows the theme again.
    FilterGameboardOnThemeChange(FilterViewModelOnThemeChangeEvent::RemoveFilter);
}

// Raises nothing when there is no gameboard service or its screen is not a ui::ViewModel. With
// AddFilter, a listener such as LetterBoxTinter puts the board on its ignore list; RemoveFilter
// takes it off.
void FilterGameboardOnThemeChange(int filterType)
{
    if (auto* gameboards = CommonServiceFactory::GetServiceIfExists<IGameboardService>())
        if (auto* board = dynamic_cast<ui::ViewModel*>(gameboards->GameboardViewModel())) {
            FilterViewModelOnThemeChangeEvent filter;
            filter.Type = filterType;
            filter.ViewModel = board;
            DomainEvents::Raise(filter);
        }
}

} // namespace ruvo::shell
