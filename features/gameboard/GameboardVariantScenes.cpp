/*
 * Loads the extra scenes of a board variant one after another, keyed by load scene name, and tells
 * whether they are ready. LoadNext starts one scene, whose success callback counts it and calls
 * LoadNext for the following one.
 */
#include "features/gameboard/GameboardVariantScenes.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/gameboard/Gameboard.h"
#include "game/model/GameData.h"

namespace ruvo::ui {

void GameboardVariantScenes::Add(const std::string& loadScene, Variant variant)
{
    // Adding a name again replaces its entry, progress included.
    _variants[loadScene] = State {std::move(variant)};
}

void GameboardVariantScenes::LoadScenes(const std::string& loadScene)
{
    auto found = _variants.find(loadScene);
    // A failed load can be resumed: if the second of three scenes fails, Loaded stays at 1, so a
    // later call starts at the second and does not reload the first.
    if (found == _variants.end() || found->second.Loading)
        return;
    LoadNext(loadScene);
}

void GameboardVariantScenes::LoadNext(const std::string& loadScene)
{
    auto& state = _variants[loadScene];
    if (state.Loaded >= state.Scenes.Scenes.size()) {
        state.Loading = false;
        return;
    }
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader) {
        state.Loading = false;
        LogManager::Instance().GetLogger("GameboardVariantScenes")->Warn("No scene loader for " + loadScene);
        return;
    }
    // Set before the loader runs, as it might call back at once; set afterwards, it could
    // overwrite the false of a finished chain.
    state.Loading = true;
    // The callbacks can outlive this object; the weak pointer makes a late one do nothing.
    std::weak_ptr<GameboardVariantScenes*> self = _self;
    auto loaded = [self, loadScene] {
        if (auto alive = self.lock()) {
            ++(*alive)->_variants[loadScene].Loaded;
            (*alive)->LoadNext(loadScene);
        }
    };
    auto failed = [self, loadScene] {
        if (auto alive = self.lock()) {
            (*alive)->_variants[loadScene].Loading = false;
            LogManager::Instance()
                .GetLogger("GameboardVariantScenes")
                ->Warn("A scene of " + loadScene + " did not load");
        }
    };
    state.Scenes.Scenes[state.Loaded](*loader, std::move(loaded), std::move(failed));
}

bool GameboardVariantScenes::AreScenesReady(const std::string& loadScene) const
{
    const auto found = _variants.find(loadScene);
    // A name with no variant has nothing to wait for, so it counts as ready.
    if (found == _variants.end())
        return true;
    const auto& state = found->second;
    return state.Loaded >= state.Scenes.Scenes.size() && (!state.Scenes.IsReady || state.Scenes.IsReady());
}

void GameboardVariantScenes::InitializeScoreSheetViewModel(Gameboard& gameboard)
{
    const auto& data = gameboard.GameData();
    const auto scene = data ? data->LoadScene() : std::nullopt;
    // Without data, a scene name or a matching variant, the call does nothing.
    const auto found = scene ? _variants.find(*scene) : _variants.end();
    if (found != _variants.end() && found->second.Scenes.InitializeScoreSheet)
        found->second.Scenes.InitializeScoreSheet(gameboard);
}

} // namespace ruvo::ui
