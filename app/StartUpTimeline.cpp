/*
 * Polls the service locator once a frame and compares what it finds with a list of named moments.
 * Update builds an array of current states and logs each one that is true for the first time,
 * marking it in _seen. The names, the states and _seen are matched by index alone, so they must
 * keep the same length and order.
 */
#include "app/StartUpTimeline.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/lobby/MainLobbyViewModel.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/content/AssetBundleManager.h"
#include "ui/shell/Preloader.h"
#include "ui/shell/SceneLoader.h"

#include <cmath>
#include <functional>

namespace ruvo::app {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StartUp");
}

// Null while no preloader is registered, which is normal both before it appears and after it has
// gone.
shell::PreloaderViewModel* Preloader()
{
    return CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>();
}

ui::MainLobbyViewModel* Lobby()
{
    return CommonServiceFactory::GetServiceIfExists<ui::MainLobbyViewModel>();
}

} // namespace

const std::vector<std::string>& StartUpTimeline::Moments()
{
    // _seen takes its size from this list. A new name needs a check at the same index in Update,
    // or the loop reads past the end of that array.
    static const std::vector<std::string> moments {"main scenes loaded", "preloader past the scenes and the notice",
        "login completed", "cached summaries loaded", "downloadable content ready", "lobby registered",
        "lobby content ready", "preloader finished", "lobby on screen", "preloader gone"};
    return moments;
}

void StartUpTimeline::Update()
{
    const auto log = Log();
    if (!log->IsEnabled(LogLevel::Debug))
        return;
    auto* preloader = Preloader();
    // Remembered because the preloader later leaves the locator, and the last three checks still
    // need to know that it finished.
    if (preloader && preloader->IsFinished())
        _preloaderWasFinished = true;
    const auto* lobby = Lobby();
    const auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    // Null also when the registered manager is of another class; the content moment is then not
    // reported.
    const auto* bundles
        = dynamic_cast<const AssetBundleManager*>(CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>());
    const auto* authentication = AuthenticationManager::Instance();
    // In the order of Moments().
    const auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
    const bool now[] = {
        loader && loader->MainScenesLoaded,
        preloader && preloader->MainScenesLoaded(),
        authentication && authentication->HasCompletedLogin,
        games && games->HasLoadedCachedSummaries(),
        bundles && bundles->IsDlcContentReady(),
        lobby != nullptr,
        lobby && lobby->IsInitialContentReadyToShow(),
        _preloaderWasFinished,
        _preloaderWasFinished && lobby && lobby->GetGameObject().ActiveInHierarchy(),
        // The finished preloader leaves the locator when its object is switched off.
        _preloaderWasFinished && !preloader,
    };
    const auto& time = GetWorld().GetTime();
    bool all = true;
    for (std::size_t i = 0; i < _seen.size(); ++i) {
        // A moment counts once seen, even if its condition turns false again.
        if (!_seen[i] && now[i]) {
            _seen[i] = true;
            // Seconds to whole milliseconds: 2.3456 s is logged as 2346 ms.
            const auto ms = static_cast<long long>(std::llround(time.RealtimeSinceStartup() * 1000.0));
            log->Debug("start-up: " + Moments()[i] + " at frame " + std::to_string(time.FrameCount()) + ", "
                + std::to_string(ms) + " ms of the world's real time");
        }
        all = all && _seen[i];
    }
    if (all)
        SetEnabled(false);
}

} // namespace ruvo::app
