#pragma once

// SceneLoader: owns the list of the game's scenes, which are added to the start scene, never swapped for it.
// When it starts it loads the main scenes by importance: those below the importance threshold (every one on a
// slow device) at once, one by one, then, once the scripted first game's board is ready (or not needed), the rest
// in the background; after every features update it loads the scenes whose feature has just turned on (a scene
// whose feature turns off stays). Scenes that hold one screen ("lazy" scenes) load only when code asks for their
// view model (LoadSceneForViewModel), are initialised again when it is asked for again, and are unloaded on
// request or, on low-memory devices, when the view model leaves the navigation stack.
//
// A scene's content arrives through its root's LoadSource, which docks it and reports its view models here
// (HandleViewModelLoaded). Entries of equal importance keep their authored order.
//
// Every request ends: a view model that no entry lists, a scene that cannot be loaded or does not hold the
// view model is logged and reported to the request's failure action (when given); the handler then never runs.
//
// One per process, registered in the service locator while it lives. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEventType.h"
#include "ui/framework/bindings/SceneInitializationOperation.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
struct FeaturesUpdatedEvent;
} // namespace ruvo

namespace ruvo::shell {

enum class SceneScreenSize { Any = 0, LargeScreensOnly = 1, SmallScreensOnly = 2 };
enum class SceneLoadingStatus { NotLoaded = 0, Loading = 1, LoadedAndNotInitialized = 2, LoadedAndInitialized = 3 };

using ISceneInitializationOperation = ui::ISceneInitializationOperation;

// One scene of the list (authored with the scenes).
struct SceneLoadingOptions {
    struct AssetBundleStructure {
        std::string AssetBundleName;
        std::vector<std::string> AssetNames;
    };

    std::string sceneName;
    int loadImportance = 0;
    // A feature that must be on; empty: no gate. "DynamicGameboard" is the client version 5.6.0 or later.
    std::string featureGateIdentifier;
    SceneScreenSize loadForScreenSize = SceneScreenSize::Any;
    bool canBake = true; // an authoring flag, not read here
    bool inverseFeatureGate = false;
    // Not empty: the scene is lazy and loads only for these view models (class names).
    std::vector<std::string> lazyLoadViewModels;
    shell::SceneLoadingStatus SceneLoadingStatus = shell::SceneLoadingStatus::NotLoaded;
    bool waitForInitialization = false;
    float waitForInitializationTimeout = 1.0f;
    bool unloadOnOutForLowEnd = false;
    bool preLoadAssetBundle = false;
    std::vector<AssetBundleStructure> assetBundlesToPreload;

    // The asset names over all preload entries (cached while not 0).
    int GetAssetCount();

private:
    int _assetBundleCount = 0;
};

// LoadingStyle, ViewModelHandler, ViewModelName and the typed LoadSceneForViewModel are the framework's
// (ui::IViewModelSceneLoader).
class SceneLoader final : public engine::Component, public ui::IViewModelSceneLoader {
public:
    using Entry = std::shared_ptr<SceneLoadingOptions>;

    static constexpr const char* DynamicGameboardGate = "DynamicGameboard";
    static constexpr const char* TutorialBoardViewModel = "TutorialNewGameboardViewModelVeo";

    // Test mode: the start routine stops after sorting, and the request by class name loads nothing.
    static inline bool IsRunningTests = false;
    // Whether the player has finished the scripted first game (the tutorial's manager answers; none: not).
    static inline std::function<bool()> HasFinishedTutorial;
    // Whether a view model is in the navigation stack. Unset, the registered RootViewStack answers (none: never);
    // a test sets it to answer instead.
    static inline std::function<bool(const ui::ViewModel&)> IsViewInStack;
    // Called once when the background pass begins.
    static inline std::vector<std::function<void()>> OnMainScenesLoaded;

    int _asyncImportanceThreshold = 2;
    std::vector<Entry> scenesToLoad;

    bool MainScenesLoaded = false;
    bool AllScenesLoaded = false;
    bool HasLoadedInitialAsyncScenes = false;
    bool DelayHandleFeaturesChangedSceneLoad = false;

    using IViewModelSceneLoader::LoadSceneForViewModel;
    // The same by class name; in test mode it loads nothing and the request fails at once, silently.
    void LoadSceneForViewModel(const std::string& viewModelClass, ViewModelHandler handler,
        LoadingStyle style = LoadingStyle::AllowInputNoScrim, std::function<void()> onFailed = {});
    void UnloadSceneForViewModel(
        ui::ViewModel& viewModel, bool forceUnloadResources, std::function<void()> handler) override;
    // LoadSource reports each view model of a freshly loaded scene with the operations below it.
    void HandleViewModelLoaded(ui::ViewModel& viewModel, std::vector<ISceneInitializationOperation*> operations);
    // The framework calls it when a view model's segue has completed: one that left the navigation stack is
    // uninitialised, and on a low-memory device its scene may be unloaded.
    void OnViewModelSegueComplete(ui::ViewModel& viewModel) override;

    Entry FindOptionsForViewModel(const std::string& viewModelClass) const;
    bool IsSceneLoaded(const std::string& viewModelClass) const;
    bool IsUsingFabs(const std::string& viewModelClass) const;
    void AddFilter(std::function<bool(const SceneLoadingOptions&)> filter);
    bool ShouldLoadScene(const SceneLoadingOptions& entry) const;

    const std::vector<Entry>& RawScenesToLoad() const { return scenesToLoad; }
    // The entries that pass the load test now, in list order.
    std::vector<Entry> ScenesToLoad() const;
    int ScenesToLoadCount() const { return static_cast<int>(ScenesToLoad().size()); }
    int LoadedSceneCount() const;

    void LoadSceneImmediate(const std::string& sceneName);
    // Once the feature service has refreshed (or a time-out passed) and feature-driven loading is not held back.
    void LoadSceneAfterFeatureRefreshed(std::function<void()> action);

    // By importance, then by name; both keep the order of equal entries.
    void SortSceneLoadList();
    void SortSceneLoadListAlphabetically();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Operation {
        engine::Handle<engine::Component> Owner;
        ISceneInitializationOperation* Op = nullptr;
        ISceneInitializationOperation* Get() const { return Owner ? Op : nullptr; }
    };
    using Operations = std::vector<Operation>;

    void RequestViewModel(std::string viewModelClass, ViewModelHandler handler, LoadingStyle style,
        std::function<void()> onFailed) override;
    void RegisterInitializeOperations(
        const Entry& entry, const std::string& viewModelClass, const std::vector<ISceneInitializationOperation*>& ops);
    void Announce(const Entry& entry, const std::string& viewModelClass, const ViewModelHandler& handler,
        const std::function<void()>& onFailed);
    bool AnyOperationWaits(const std::string& sceneName) const;

    engine::Routine StartRoutine();
    engine::Routine FeaturesChangedRoutine();
    engine::Routine WaitForInitialization(Entry entry);
    engine::Routine LoadRoutine(Entry entry, std::string viewModelClass, ViewModelHandler handler, LoadingStyle style,
        std::function<void()> onFailed);
    engine::Routine WaitRoutine(
        Entry entry, std::string viewModelClass, ViewModelHandler handler, std::function<void()> onFailed);
    engine::Routine InitialiseRoutine(
        Entry entry, std::string viewModelClass, ViewModelHandler handler, std::function<void()> onFailed);
    engine::Routine AfterFeatureRefreshRoutine(std::function<void()> action);

    std::map<std::string, Entry> sceneOptionsByViewModel;
    std::map<std::string, engine::Handle<ui::ViewModel>> loadedInstances;
    std::map<std::string, std::map<std::string, Operations>> _initializationOperations;
    bool _isHandlingFeaturesChange = false;
    bool _waitForTutorial = false;
    std::vector<std::function<bool(const SceneLoadingOptions&)>> _sceneLoadFilters;
    std::shared_ptr<GenericHandler<FeaturesUpdatedEvent>> _onFeaturesUpdated;
};

} // namespace ruvo::shell
