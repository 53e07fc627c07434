#pragma once

// The screens' side of loading a board variant's scenes (IGameboardVariantScenes): each variant names, by its
// load-scene key, the scenes that come in beside the dynamic board's screen, when they are ready and how its
// score-sheet view model takes a board. The scenes of a variant load through the scene loader one after another
// (loading style AllowInputNoScrim), each once; a scene that fails to load leaves the variant not ready, so the
// gameboard service gives up on it after its time-out and tries again with the next board. A key without a variant
// is ready at once. Main thread only.

#include "game/gameboard/IGameboardVariantScenes.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class GameboardVariantScenes final : public IGameboardVariantScenes {
public:
    // Asks the loader for one scene's view model: loaded once it is there, failed when it cannot be loaded.
    using SceneRequest = std::function<void(
        IViewModelSceneLoader& loader, std::function<void()> loaded, std::function<void()> failed)>;
    struct Variant {
        std::vector<SceneRequest> Scenes;
        // Beyond its scenes having loaded (none: ready once they have).
        std::function<bool()> IsReady;
        std::function<void(Gameboard&)> InitializeScoreSheet;
    };

    // The scene of the view model of class T; onViewModel (when given) receives it.
    template<class T> static SceneRequest SceneOf(std::function<void(T&)> onViewModel = {})
    {
        return
            [onViewModel](IViewModelSceneLoader& loader, std::function<void()> loaded, std::function<void()> failed) {
                loader.LoadSceneForViewModel<T>(
                    [onViewModel, loaded](T& viewModel) {
                        if (onViewModel)
                            onViewModel(viewModel);
                        loaded();
                    },
                    IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim, std::move(failed));
            };
    }

    void Add(const std::string& loadScene, Variant variant);

    void LoadScenes(const std::string& loadScene) override;
    bool AreScenesReady(const std::string& loadScene) const override;
    void InitializeScoreSheetViewModel(Gameboard& gameboard) override;

private:
    struct State {
        Variant Scenes;
        std::size_t Loaded = 0;
        bool Loading = false;
    };
    void LoadNext(const std::string& loadScene);

    std::map<std::string, State> _variants;
    // Replies of the loader that come after this object has gone do nothing.
    std::shared_ptr<GameboardVariantScenes*> _self = std::make_shared<GameboardVariantScenes*>(this);
};

} // namespace ruvo::ui
