/*
 * Loads the configured scenes additively, either in passes at start-up and after feature changes,
 * or on request for one view model. Each entry's SceneLoadingStatus ties the paths together: it
 * decides whether a request is answered at once, joins a running load, initialises again or starts
 * loading. While a requested scene loads, its content reports its view model through
 * HandleViewModelLoaded, which is accepted in the Loading state alone; WaitForInitialization then
 * runs the recorded operations and Announce hands the instance to the caller. Leaving the view
 * model puts the entry back a step, or unloads it on low-memory devices.
 */
#include "ui/shell/SceneLoader.h"

#include "core/common/ClientVersion.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"

#include <algorithm>

namespace ruvo::shell {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("SceneLoader");
}

// The two states in which the content is present, whether or not its operations have run.
bool IsLoaded(SceneLoadingStatus status)
{
    return status == SceneLoadingStatus::LoadedAndNotInitialized || status == SceneLoadingStatus::LoadedAndInitialized;
}

std::shared_ptr<ui::IndeterminateOperation> StartBusy(SceneLoader::LoadingStyle style)
{
    // No operation is made for this style, and EndBusy accepts the null, so callers need no case
    // of their own.
    if (style == SceneLoader::LoadingStyle::AllowInputNoScrim)
        return nullptr;
    auto operation = std::make_shared<ui::IndeterminateOperation>();
    operation->Text = LocalizationManager::GetString(
        "PleaseWait", "Please Wait...", "An indeterminate progress message that is shown while doing background work")
                          .value_or("Please Wait...");
    operation->HideVisuals = style == SceneLoader::LoadingStyle::BlockInputNoScrim;
    DomainEvents::Raise(ui::IndeterminateOperationChangedEvent {operation});
    return operation;
}

void EndBusy(const std::shared_ptr<ui::IndeterminateOperation>& operation)
{
    if (!operation)
        return;
    // The same object is raised again, now complete, so a listener can match it to the one it was
    // shown at the start.
    operation->CurrentStatus = ui::IndeterminateOperation::Status::Complete;
    DomainEvents::Raise(ui::IndeterminateOperationChangedEvent {operation});
}

bool InNavigationStack(const ui::ViewModel& viewModel)
{
    // The replaceable check goes first; without it the root stack decides, and having no stack
    // counts as not being in it.
    if (SceneLoader::IsViewInStack)
        return SceneLoader::IsViewInStack(viewModel);
    auto* stack = CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
    return stack && stack->IsViewInStack(&viewModel);
}

} // namespace

int SceneLoadingOptions::GetAssetCount()
{
    // Summed once and kept: bundles of 2 and 3 assets give 5. Zero doubles as "not counted yet",
    // so an empty result is summed again on the next call.
    if (_assetBundleCount == 0)
        for (const auto& bundle : assetBundlesToPreload)
            _assetBundleCount += static_cast<int>(bundle.AssetNames.size());
    return _assetBundleCount;
}

void SceneLoader::Awake()
{
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<SceneLoader>(std::shared_ptr<SceneLoader>(this, [](SceneLoader*) {}));
    // The same object goes in under the interface as well, so code that knows just
    // IViewModelSceneLoader finds it.
    CommonServiceFactory::Register<ui::IViewModelSceneLoader>(
        std::shared_ptr<ui::IViewModelSceneLoader>(this, [](ui::IViewModelSceneLoader*) {}));
    sceneOptionsByViewModel.clear();
    for (const auto& entry : scenesToLoad)
        for (const auto& name : entry->lazyLoadViewModels)
            sceneOptionsByViewModel[name] = entry; // a name listed twice: the later entry
}

void SceneLoader::Start()
{
    StartCoroutine(StartRoutine());
}

void SceneLoader::OnDestroy()
{
    if (_onFeaturesUpdated)
        DomainEvents::UnregisterDomainEventHandler<FeaturesUpdatedEvent>(*_onFeaturesUpdated);
    _onFeaturesUpdated.reset();
    // The slots are cleared only while they still point here; another loader may have registered
    // since.
    if (CommonServiceFactory::GetServiceIfExists<SceneLoader>() == this)
        CommonServiceFactory::Unregister<SceneLoader>();
    if (CommonServiceFactory::GetServiceIfExists<ui::IViewModelSceneLoader>() == this)
        CommonServiceFactory::Unregister<ui::IViewModelSceneLoader>();
}

bool SceneLoader::ShouldLoadScene(const SceneLoadingOptions& entry) const
{
    const auto& gate = entry.featureGateIdentifier;
    // This gate is answered by the client version instead of the feature service. Having no device
    // information counts as an old client.
    if (gate == DynamicGameboardGate) {
        auto device = DeviceInfo::Instance();
        const bool recent = device && device->ClientVersion >= ClientVersion(5, 6, 0);
        // Equal values mean rejection. A client at 5.6.0 or later passes a normal gate (true
        // against false) and fails an inverse one (true against true); an older client does the
        // opposite.
        if (recent == entry.inverseFeatureGate)
            return false;
    } else if (!gate.empty() && FeatureService::Instance().HasFeature(gate) == entry.inverseFeatureGate) {
        return false;
    }
    if (entry.loadForScreenSize != SceneScreenSize::Any) {
        auto* screen = ScreenManager::Instance();
        // Without a screen manager the screen counts as small, so entries for large screens are
        // left out.
        const bool large = screen && screen->IsLargeScreen();
        if (large != (entry.loadForScreenSize == SceneScreenSize::LargeScreensOnly))
            return false;
    }
    // Scenes listed for view models are loaded on request and do not belong to the start-up
    // passes.
    if (!entry.lazyLoadViewModels.empty())
        return false;
    for (const auto& filter : _sceneLoadFilters)
        if (!filter(entry))
            return false;
    return true;
}

// Evaluated afresh on each call, so a later pass picks up changed features. The result is a
// separate list of shared entries: the caller can suspend while walking it, and status changes
// still reach the originals.
std::vector<SceneLoader::Entry> SceneLoader::ScenesToLoad() const
{
    std::vector<Entry> passing;
    for (const auto& entry : scenesToLoad)
        if (ShouldLoadScene(*entry))
            passing.push_back(entry);
    return passing;
}

int SceneLoader::LoadedSceneCount() const
{
    // A scene still running its operations is not counted, nor is one whose view model has been
    // left.
    return static_cast<int>(std::count_if(scenesToLoad.begin(), scenesToLoad.end(),
        [](const Entry& e) { return e->SceneLoadingStatus == SceneLoadingStatus::LoadedAndInitialized; }));
}

SceneLoader::Entry SceneLoader::FindOptionsForViewModel(const std::string& viewModelClass) const
{
    auto it = sceneOptionsByViewModel.find(viewModelClass);
    return it == sceneOptionsByViewModel.end() ? nullptr : it->second;
}

bool SceneLoader::IsSceneLoaded(const std::string& viewModelClass) const
{
    // Looks at the live instance rather than the status, so it holds from the moment the view
    // model is reported, before its initialisation has ended.
    auto it = loadedInstances.find(viewModelClass);
    return it != loadedInstances.end() && it->second;
}

bool SceneLoader::IsUsingFabs(const std::string& viewModelClass) const
{
    auto entry = FindOptionsForViewModel(viewModelClass);
    return entry && entry->preLoadAssetBundle;
}

void SceneLoader::AddFilter(std::function<bool(const SceneLoadingOptions&)> filter)
{
    if (filter)
        _sceneLoadFilters.push_back(std::move(filter));
}

void SceneLoader::SortSceneLoadList()
{
    // Lower importance values load first. The sort is stable, so entries of equal importance keep
    // their configured order.
    std::stable_sort(scenesToLoad.begin(), scenesToLoad.end(),
        [](const Entry& a, const Entry& b) { return a->loadImportance < b->loadImportance; });
}

void SceneLoader::SortSceneLoadListAlphabetically()
{
    std::stable_sort(scenesToLoad.begin(), scenesToLoad.end(),
        [](const Entry& a, const Entry& b) { return a->sceneName < b->sceneName; });
}

void SceneLoader::LoadSceneImmediate(const std::string& sceneName)
{
    // Goes straight to the world: no entry status changes and nobody is told when the content is
    // ready.
    GetWorld().LoadScene(sceneName, engine::LoadSceneMode::Additive);
}

void SceneLoader::LoadSceneAfterFeatureRefreshed(std::function<void()> action)
{
    StartCoroutine(AfterFeatureRefreshRoutine(std::move(action)));
}

engine::Routine SceneLoader::AfterFeatureRefreshRoutine(std::function<void()> action)
{
    const auto refreshed = [] {
        auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
        return features && features->HasRefreshed();
    };
    // The wait for the features is bounded; after the timeout the action still runs. The wait on
    // the delay flag below has no such limit.
    if (!refreshed()) {
        engine::WaitUntil wait(refreshed, ServiceUtility::DefaultTimeoutSeconds);
        if (!co_await wait)
            Log()->Warn("The features have not refreshed; loading on the features known so far");
    }
    if (DelayHandleFeaturesChangedSceneLoad)
        co_await engine::WaitWhile([this] { return DelayHandleFeaturesChangedSceneLoad; });
    if (action)
        action();
}

// --- main scenes

engine::Routine SceneLoader::StartRoutine()
{
    // Sorted before the passes begin, because ScenesToLoad keeps the list's order.
    SortSceneLoadList();
    co_await engine::WaitForNextFrame {};
    if (IsRunningTests)
        co_return;
    auto& world = GetWorld();
    // Set before the choice below, so that each branch has to release the wait, either directly or
    // through its callbacks.
    _waitForTutorial = true;
    world.SetBackgroundLoadingPriority(engine::ThreadPriority::High);
    auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    // An unset HasFinishedTutorial counts as unfinished, as does a player who is not logged in.
    if (users && users->IsLoggedIn() && HasFinishedTutorial && HasFinishedTutorial()) {
        _waitForTutorial = false;
    } else if (!FindOptionsForViewModel(TutorialBoardViewModel)) {
        // Waiting for a board that no scene holds would hold the main scenes back for ever. Only a screen would
        // show the tutorial board, so without a display this is news, not a warning.
        const std::string message
            = std::string("No scene holds ") + TutorialBoardViewModel + "; the main scenes do not wait for it";
        if (world.GetApplication().HasDisplay())
            Log()->Warn(message);
        else
            Log()->Info(message);
        _waitForTutorial = false;
    } else {
        // Success and failure both clear the flag; without the failure callback a broken tutorial
        // scene would hold the main scenes for good.
        LoadSceneForViewModel(
            TutorialBoardViewModel, [this](ui::ViewModel&) { _waitForTutorial = false; },
            LoadingStyle::AllowInputNoScrim, [this] { _waitForTutorial = false; });
    }

    const bool slow = DeviceQualityManager::IsSlowDevice();
    for (const auto& entry : ScenesToLoad()) {
        // Were the threshold 50, an entry of importance 10 would load here and one of 50 would
        // wait for the asynchronous pass. A slow device takes them all in this pass.
        if (entry->loadImportance >= _asyncImportanceThreshold && !slow)
            continue;
        // A scene that cannot be loaded (logged by the world) stays NotLoaded and is not counted.
        if (!world.LoadScene(entry->sceneName, engine::LoadSceneMode::Additive).IsValid())
            continue;
        co_await WaitForInitialization(entry);
    }

    HasLoadedInitialAsyncScenes = true;
    if (_waitForTutorial)
        co_await engine::WaitWhile([this] { return _waitForTutorial; });
    co_await engine::WaitForNextFrame {};

    world.SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
    // Walks a copy, so a listener may add or remove listeners while it runs. MainScenesLoaded is
    // set afterwards, so it is not yet set by this routine when they are called.
    for (const auto& listener : std::vector(OnMainScenesLoaded))
        if (listener)
            listener();
    MainScenesLoaded = true;

    // Picks up what the first pass skipped or could not load; entries already loaded are passed
    // over by their status.
    for (const auto& entry : ScenesToLoad()) {
        const auto status = entry->SceneLoadingStatus;
        if (status != SceneLoadingStatus::NotLoaded && status != SceneLoadingStatus::Loading)
            continue;
        // Marked initialised only once its content is there, so the loaded count never runs ahead.
        auto load = world.LoadSceneAsync(entry->sceneName, engine::LoadSceneMode::Additive);
        if (!load)
            continue;
        co_await load;
        co_await WaitForInitialization(entry);
    }

    // One full pass runs before the subscription, so features that changed during start-up are
    // covered without the handler.
    co_await FeaturesChangedRoutine();
    engine::Handle<SceneLoader> self(this);
    _onFeaturesUpdated = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatedEvent>([self](const auto&) {
        // The event can come after this object was destroyed or while it is inactive; neither
        // state can run the routine.
        if (auto* live = self.Get(); live && live->GetGameObject().ActiveInHierarchy())
            live->StartCoroutine(live->FeaturesChangedRoutine());
    });
}

engine::Routine SceneLoader::FeaturesChangedRoutine()
{
    co_await engine::WaitForNextFrame {};
    // Keeps two passes from loading the same entry side by side, and lets
    // DelayHandleFeaturesChangedSceneLoad hold a pass back from outside.
    const auto busy = [this] { return _isHandlingFeaturesChange || DelayHandleFeaturesChangedSceneLoad; };
    if (busy())
        co_await engine::WaitWhile(busy);
    _isHandlingFeaturesChange = true;
    auto& world = GetWorld();
    // Remembered so that the pass can load at low priority and then give back whatever was set
    // before it.
    const auto priority = world.BackgroundLoadingPriority();
    world.SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
    for (const auto& entry : ScenesToLoad()) {
        const auto status = entry->SceneLoadingStatus;
        if (status != SceneLoadingStatus::NotLoaded && status != SceneLoadingStatus::Loading)
            continue;
        auto load = world.LoadSceneAsync(entry->sceneName, engine::LoadSceneMode::Additive);
        if (!load)
            continue;
        co_await load;
        co_await WaitForInitialization(entry);
    }
    world.SetBackgroundLoadingPriority(priority);
    _isHandlingFeaturesChange = false;
    AllScenesLoaded = true;
}

engine::Routine SceneLoader::WaitForInitialization(Entry entry)
{
    // Moving off Loading closes the window in which HandleViewModelLoaded accepts reports, so the
    // content must have arrived by now.
    entry->SceneLoadingStatus = SceneLoadingStatus::LoadedAndNotInitialized;
    // A scene with no recorded operations falls through and is marked initialised at once.
    if (auto scene = _initializationOperations.find(entry->sceneName); scene != _initializationOperations.end()) {
        for (auto& [viewModel, operations] : scene->second)
            for (auto& operation : operations)
                if (auto* op = operation.Get())
                    op->Initialize();
        // Waits while an operation asks for it, up to the entry's timeout. The entry counts as
        // initialised afterwards even if an operation is still busy.
        if (entry->waitForInitialization && AnyOperationWaits(entry->sceneName)) {
            engine::WaitWhile wait([this, name = entry->sceneName] { return AnyOperationWaits(name); },
                entry->waitForInitializationTimeout);
            co_await wait;
        }
    }
    entry->SceneLoadingStatus = SceneLoadingStatus::LoadedAndInitialized;
}

bool SceneLoader::AnyOperationWaits(const std::string& sceneName) const
{
    auto scene = _initializationOperations.find(sceneName);
    if (scene == _initializationOperations.end())
        return false;
    for (const auto& [viewModel, operations] : scene->second)
        for (const auto& operation : operations)
            if (auto* op = operation.Get(); op && op->ShouldWait())
                return true;
    return false;
}

// --- lazy scenes

void SceneLoader::LoadSceneForViewModel(
    const std::string& viewModelClass, ViewModelHandler handler, LoadingStyle style, std::function<void()> onFailed)
{
    // Ends the request through the failure callback, so callers that count answers, such as the
    // first-raise hold, do not wait for ever.
    if (IsRunningTests) {
        // Nothing is loaded in test mode; the request still ends.
        if (onFailed)
            onFailed();
        return;
    }
    RequestViewModel(viewModelClass, std::move(handler), style, std::move(onFailed));
}

void SceneLoader::RequestViewModel(
    std::string viewModelClass, ViewModelHandler handler, LoadingStyle style, std::function<void()> onFailed)
{
    auto entry = FindOptionsForViewModel(viewModelClass);
    if (!entry) {
        const std::string message
            = "No scene found for ViewModel [" + viewModelClass + "] - check the inspector setup of SceneLoader";
        // Without a display nobody misses the screen: that is news, not an error.
        if (GetWorld().GetApplication().HasDisplay())
            Log()->Error(message);
        else
            Log()->Info(message);
        if (onFailed)
            onFailed();
        return;
    }
    switch (entry->SceneLoadingStatus) {
    case SceneLoadingStatus::LoadedAndInitialized:
        // Already there: the handler runs inside this call, before the request returns.
        Announce(entry, viewModelClass, handler, onFailed);
        break;
    case SceneLoadingStatus::LoadedAndNotInitialized:
        // The content is present but was left, or is still initialising; its operations are run
        // before the handler.
        StartCoroutine(InitialiseRoutine(entry, std::move(viewModelClass), std::move(handler), std::move(onFailed)));
        break;
    case SceneLoadingStatus::Loading:
        // Joins the load already under way. The loading style is not passed on, so the joining
        // request shows no busy indicator of its own.
        StartCoroutine(WaitRoutine(entry, std::move(viewModelClass), std::move(handler), std::move(onFailed)));
        break;
    case SceneLoadingStatus::NotLoaded:
        // Set before the routine starts: a second request then joins instead of loading the scene
        // twice, and the arriving view model's report is accepted.
        entry->SceneLoadingStatus = SceneLoadingStatus::Loading;
        StartCoroutine(LoadRoutine(entry, std::move(viewModelClass), std::move(handler), style, std::move(onFailed)));
        break;
    }
}

engine::Routine SceneLoader::LoadRoutine(Entry entry, std::string viewModelClass, ViewModelHandler handler,
    LoadingStyle style, std::function<void()> onFailed)
{
    auto busy = StartBusy(style);
    auto load = GetWorld().LoadSceneAsync(entry->sceneName, engine::LoadSceneMode::Additive);
    if (!load) {
        // Releases the requests that joined this load, which fail with it, and lets a later
        // request try again.
        entry->SceneLoadingStatus = SceneLoadingStatus::NotLoaded;
        EndBusy(busy);
        Log()->Error("Scene [" + entry->sceneName + "] for [" + viewModelClass + "] cannot be loaded");
        if (onFailed)
            onFailed();
        co_return;
    }
    // The content reports itself while this load runs, so the instance is recorded before the
    // status moves on.
    co_await load;
    co_await WaitForInitialization(entry);
    // The busy state ends before the handler runs, so the screen it opens is not shown under the
    // scrim.
    EndBusy(busy);
    Announce(entry, viewModelClass, handler, onFailed);
}

engine::Routine SceneLoader::WaitRoutine(
    Entry entry, std::string viewModelClass, ViewModelHandler handler, std::function<void()> onFailed)
{
    // A load that fails puts the entry back to NotLoaded: the joined request fails with it.
    engine::WaitUntil wait([entry] {
        // Loading and LoadedAndNotInitialized both keep the request waiting, so it is not answered
        // before the operations have run.
        return entry->SceneLoadingStatus == SceneLoadingStatus::LoadedAndInitialized
            || entry->SceneLoadingStatus == SceneLoadingStatus::NotLoaded;
    });
    co_await wait;
    if (entry->SceneLoadingStatus == SceneLoadingStatus::NotLoaded) {
        if (onFailed)
            onFailed();
        co_return;
    }
    Announce(entry, viewModelClass, handler, onFailed);
}

engine::Routine SceneLoader::InitialiseRoutine(
    Entry entry, std::string viewModelClass, ViewModelHandler handler, std::function<void()> onFailed)
{
    if (auto found = loadedInstances.find(viewModelClass); found != loadedInstances.end() && found->second) {
        // A copy of the handle, because the map may change during the wait and leave the iterator
        // invalid.
        engine::Handle<ui::ViewModel> instance = found->second;
        if (!instance->Enabled()) {
            // Also ends when the instance is destroyed, which would otherwise leave the request
            // waiting for ever.
            engine::WaitUntil enabled([instance] { return !instance || instance->Enabled(); });
            co_await enabled;
        }
        // The operations are collected anew, inactive children included, since the content may
        // have changed since its first report.
        if (auto* live = instance.Get())
            RegisterInitializeOperations(entry, viewModelClass,
                live->GetGameObject().GetComponentsInChildren<ISceneInitializationOperation>(true));
    }
    co_await WaitForInitialization(entry);
    Announce(entry, viewModelClass, handler, onFailed);
}

void SceneLoader::Announce(const Entry& entry, const std::string& viewModelClass, const ViewModelHandler& handler,
    const std::function<void()>& onFailed)
{
    auto found = loadedInstances.find(viewModelClass);
    // A destroyed instance is treated like a missing one: the request fails instead of handing out
    // a dead view model.
    if (found == loadedInstances.end() || !found->second) {
        Log()->Error("Scene [" + entry->sceneName + "] was loaded but didn't contain [" + viewModelClass
            + "] as promised - check the SceneLoader config in the inspector");
        if (onFailed)
            onFailed();
        return;
    }
    if (handler)
        handler(*found->second);
}

void SceneLoader::HandleViewModelLoaded(
    ui::ViewModel& viewModel, std::vector<ISceneInitializationOperation*> operations)
{
    const auto name = ViewModelName(viewModel);
    auto entry = FindOptionsForViewModel(name);
    // Ignores view models without an entry and reports outside a requested load, so those do not
    // replace the recorded instance.
    if (!entry || entry->SceneLoadingStatus != SceneLoadingStatus::Loading)
        return;
    loadedInstances[name] = engine::Handle<ui::ViewModel>(&viewModel);
    RegisterInitializeOperations(entry, name, operations);
}

void SceneLoader::RegisterInitializeOperations(
    const Entry& entry, const std::string& viewModelClass, const std::vector<ISceneInitializationOperation*>& ops)
{
    // Entries that do not wait for initialisation record nothing, so their operations are not run
    // from here.
    if (!entry->waitForInitialization)
        return;
    Operations recorded;
    // Just operations that are engine components are kept, because the handle is what later tells
    // whether the operation still exists.
    for (auto* op : ops)
        if (auto* component = dynamic_cast<engine::Component*>(op))
            recorded.push_back({engine::Handle<engine::Component>(component), op});
    auto& scene = _initializationOperations[entry->sceneName];
    // One record per scene: view models on the same root arrive with the same operations, and
    // keeping them under two names would initialise them twice.
    scene.clear();
    scene[viewModelClass] = std::move(recorded);
}

void SceneLoader::OnViewModelSegueComplete(ui::ViewModel& viewModel)
{
    // A view model that is merely covered by another is still in the stack and keeps its state.
    if (InNavigationStack(viewModel))
        return;
    const auto name = ViewModelName(viewModel);
    auto entry = FindOptionsForViewModel(name);
    if (!entry || entry->SceneLoadingStatus == SceneLoadingStatus::NotLoaded)
        return;
    // The next request then goes through InitialiseRoutine, which runs the operations again before
    // its handler.
    entry->SceneLoadingStatus = SceneLoadingStatus::LoadedAndNotInitialized;
    if (auto scene = _initializationOperations.find(entry->sceneName); scene != _initializationOperations.end())
        if (auto ops = scene->second.find(name); ops != scene->second.end())
            for (auto& operation : ops->second)
                if (auto* op = operation.Get())
                    op->Uninitialize();
    // Unloading needs all three: the object is hidden, the device is short of memory and the entry
    // allows it. Elsewhere the content stays for a quick return.
    if (!viewModel.GetGameObject().ActiveInHierarchy() && DeviceQualityManager::IsLowMemoryDevice()
        && entry->unloadOnOutForLowEnd)
        UnloadSceneForViewModel(viewModel, true, {});
}

void SceneLoader::UnloadSceneForViewModel(
    ui::ViewModel& viewModel, bool forceUnloadResources, std::function<void()> handler)
{
    const auto name = ViewModelName(viewModel);
    auto entry = FindOptionsForViewModel(name);
    // Precondition: the scene has finished loading. Otherwise nothing is unloaded and the handler
    // is not called.
    if (!entry || !IsLoaded(entry->SceneLoadingStatus))
        return;
    // The instance and the status are cleared together, so the next request loads the scene from
    // the start instead of finding an object about to be destroyed.
    loadedInstances.erase(name);
    entry->SceneLoadingStatus = SceneLoadingStatus::NotLoaded;
    auto& world = GetWorld();
    world.Destroy(&viewModel.GetGameObject());
    // Assets are released with their last holder; what is left is to tell the caller in a later frame.
    if (forceUnloadResources && handler)
        world.StartCoroutine([](std::function<void()> done) -> engine::Routine {
            // The callback is a parameter of the coroutine, so it survives the wait after the
            // lambda itself is gone.
            co_await engine::WaitForNextFrame {};
            done();
        }(std::move(handler)));
}

} // namespace ruvo::shell
