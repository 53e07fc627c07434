/*
 * Moves loaded scene content to its tagged place, switches docked rectangles with the screen
 * layout, and delays the first raise of chosen events. Destinations enter a static tag map in
 * Awake and a source looks its tag up during its own Awake, so the destination has to be awake
 * first for the content to dock on arrival. The source then hides and reports its content, and a
 * frame later unloads the scene it left empty. Separately, the event hook starts a routine that
 * asks the scene loader for the screens and raises the event once each request has ended.
 */
#include "ui/shell/SceneDocking.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Messages.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/SceneObjectGates.h"

namespace ruvo::shell {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("SceneDocking");
}

} // namespace

// --- LoadDestination

std::map<std::string, engine::Handle<LoadDestination>>& LoadDestination::ActiveOnLoadParents()
{
    // Built on first use, so it exists whenever the first destination wakes. It holds handles, not
    // pointers, so an entry can be tested for a destination that has gone.
    static std::map<std::string, engine::Handle<LoadDestination>> parents;
    return parents;
}

LoadDestination* LoadDestination::GetParent(const std::string& placementTag)
{
    auto& parents = ActiveOnLoadParents();
    auto it = parents.find(placementTag);
    return it == parents.end() ? nullptr : it->second.Get();
}

void LoadDestination::Awake()
{
    // With two destinations for one tag the later one to wake wins. The tag is the key, so it must
    // not change while the component lives, or OnDestroy looks under the wrong name.
    ActiveOnLoadParents()[_placementTag] = engine::Handle<LoadDestination>(this);
}

void LoadDestination::OnDestroy()
{
    auto& parents = ActiveOnLoadParents();
    // Erases the entry when it is dead or its own. If A and then B register the same tag,
    // destroying A leaves B's entry in place.
    if (auto it = parents.find(_placementTag); it != parents.end() && (!it->second || it->second.Get() == this))
        parents.erase(it);
}

// --- LoadSource

bool LoadSource::Dock()
{
    if (_placementTag.empty())
        return false;
    auto* destination = LoadDestination::GetParent(_placementTag);
    if (!destination) {
        Log()->Warn("No destination [" + _placementTag + "] for the content of scene [" + _sceneName + "]");
        return false;
    }
    // Marks the scene as one to unload; content that stays undocked leaves this empty, and
    // UnloadEmptiedScene then does nothing.
    _preDockedSceneName = _sceneName;
    auto& root = GetGameObject();
    root.SetParent(&destination->GetGameObject());
    engine::BroadcastMessage(root, "OnDocked");
    return true;
}

void LoadSource::Awake()
{
    auto& root = GetGameObject();
    // Read before Dock, because moving the root under a destination takes it out of the scene it
    // arrived in.
    _sceneName = root.GetScene().Name();
    PrefabPrunerUtility::StripParticleSystemsForCrippledDevices(root);
    engine::BroadcastMessage(root, "OnLoaded");
    const bool docked = Dock();
    if (docked) {
        if (auto* destroy = destroyOnLoadComplete.Get())
            GetWorld().Destroy(destroy);
        destroyOnLoadComplete = nullptr;
    } else if (!_useSceneCamera) {
        // Undocked content without its own camera is drawn by the main one. The camera the canvas
        // used before is destroyed with its whole object, unless it is the main camera itself.
        if (auto* canvas = root.GetComponentInParent<uikit::Canvas>(true)) {
            auto* main = CameraManager::MainCamera(GetWorld());
            auto* previous = canvas->WorldCamera.Get();
            canvas->RenderMode = uikit::CanvasRenderMode::ScreenSpaceCamera;
            canvas->WorldCamera = engine::Handle<uikit::Camera>(main);
            canvas->PlaneDistance = UndockedPlaneDistance;
            if (previous && previous != main)
                GetWorld().Destroy(&previous->GetGameObject());
        }
    }
    if (!_prewarm && !_stayVisibleOnLoad)
        root.SetActive(false);
    ReportViewModels(true);
    if (!_prewarm) {
        // Start never comes to a root that stays hidden: the emptied scene goes a frame after it arrived.
        engine::Handle<LoadSource> self(this);
        // Run by the world, since the root may already be hidden. The handle is a parameter rather
        // than a capture: a coroutine keeps its parameters, while the captures would die with the
        // temporary lambda.
        GetWorld().StartCoroutine([](engine::Handle<LoadSource> source) -> engine::Routine {
            co_await engine::WaitForNextFrame {};
            if (auto* live = source.Get())
                live->UnloadEmptiedScene();
        }(self));
    }
}

void LoadSource::Start()
{
    if (_prewarm)
        StartCoroutine(PrewarmRoutine());
}

void LoadSource::ReportViewModels(bool includeInactive)
{
    auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>();
    if (!loader)
        return;
    auto& root = GetGameObject();
    // Operations come from the whole tree, view models from the root object alone, so each view
    // model on the root is reported with the same list.
    const auto operations = root.GetComponentsInChildren<ISceneInitializationOperation>(includeInactive);
    for (auto* viewModel : root.GetComponents<ui::ViewModel>())
        loader->HandleViewModelLoaded(*viewModel, operations);
}

engine::Routine LoadSource::PrewarmRoutine()
{
    // The content stays active for one frame so that it is warmed up, then goes out of sight.
    co_await engine::WaitForNextFrame {};
    if (!_stayVisibleOnLoad)
        GetGameObject().SetActive(false);
    ReportViewModels(false);
    UnloadEmptiedScene();
}

void LoadSource::UnloadEmptiedScene()
{
    if (_preDockedSceneName.empty())
        return;
    auto& world = GetWorld();
    // Looked up again by name, as the scene may have gone meanwhile. A scene that still has other
    // roots stays loaded.
    auto scene = world.GetSceneByName(_preDockedSceneName);
    if (scene.IsLoaded() && scene.RootCount() == 0)
        world.UnloadSceneAsync(scene);
}

// --- Dock

void Dock::Start()
{
    _rectTransform = engine::Handle<uikit::RectTransform>(uikit::RectTransform::Of(GetGameObject()));
    // The anchors set up on the rectangle serve as the portrait ones, so they must be read before
    // a layout event can overwrite them.
    if (auto* rect = _rectTransform.Get()) {
        _anchorMinPortrait = rect->AnchorMin();
        _anchorMaxPortrait = rect->AnchorMax();
    }
    engine::Handle<class Dock> self(this);
    _onLayout = DomainEvents::RegisterDomainEventHandler<ScreenLayoutChangedEvent>([self](const auto& layout) {
        if (auto* live = self.Get())
            live->Layout(layout.IsLandscape);
    });
}

void Dock::OnDestroy()
{
    if (_onLayout)
        DomainEvents::UnregisterDomainEventHandler<ScreenLayoutChangedEvent>(*_onLayout);
    _onLayout.reset();
}

void Dock::Layout(bool isLandscape)
{
    // The state begins as portrait, so a first portrait event changes nothing and the rectangle
    // keeps its own size delta.
    if (isLandscape == _isLandscape)
        return;
    if (auto* rect = _rectTransform.Get()) {
        rect->SetAnchorMin(isLandscape ? _anchorMinLandscape : _anchorMinPortrait);
        rect->SetAnchorMax(isLandscape ? _anchorMaxLandscape : _anchorMaxPortrait);
        rect->SetSizeDelta({0, 0});
    }
    _isLandscape = isLandscape;
}

// --- DomainEventSceneLoader

void DomainEventSceneLoader::AddDefaultHolds()
{
    // The other gameplay events that this screen shows join the list where they are declared.
    const std::vector<std::string> popups {"GameplayPopupsViewModel"};
    HoldFirstRaiseUntilLoaded<FirstQuintaraRolledEvent>(popups);
    HoldFirstRaiseUntilLoaded<ExtraQuintaraRolledEvent>(popups);
    HoldFirstRaiseUntilLoaded<FreshStartEvent>(popups);
}

void DomainEventSceneLoader::Awake()
{
    AddDefaultHolds();
}

void DomainEventSceneLoader::Start()
{
    engine::Handle<DomainEventSceneLoader> self(this);
    DomainEvents::SetOnFirstRaise([self](const DomainEventType& type, std::function<void()> reRaise) {
        auto* live = self.Get();
        // With this component gone the hook answers true, which lets the event go out at once.
        return !live || live->HandleFirstRaise(type, std::move(reRaise));
    });
    _installed = true;
}

void DomainEventSceneLoader::OnDestroy()
{
    // An instance that never reached Start must not clear a hook it did not install.
    if (_installed)
        DomainEvents::SetOnFirstRaise(nullptr);
    _installed = false;
}

bool DomainEventSceneLoader::HandleFirstRaise(const DomainEventType& eventClass, std::function<void()> reRaise)
{
    auto it = _domainEventScenes.find(eventClass.Type);
    if (it == _domainEventScenes.end())
        return true;
    StartCoroutine(LoadThenRaise(eventClass.SimpleName(), it->second, std::move(reRaise)));
    return false;
}

engine::Routine DomainEventSceneLoader::LoadThenRaise(
    std::string eventName, std::vector<std::string> classes, std::function<void()> reRaise)
{
    auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>();
    // Shared with the callbacks, which may still be called after this routine's frame is gone.
    auto delivered = std::make_shared<std::size_t>(0);
    auto failed = std::make_shared<std::vector<std::string>>();
    if (loader) {
        for (const auto& name : classes)
            loader->LoadSceneForViewModel(
                name, [delivered](ui::ViewModel&) { ++*delivered; }, SceneLoader::LoadingStyle::AllowInputNoScrim,
                [failed, name] { failed->push_back(name); });
    } else {
        *failed = classes;
    }
    // Each request counts whether it was delivered or failed: with two classes, one of each gives
    // 1 + 1 >= 2. An empty list is done at once, and without a loader every class counts as
    // failed.
    const auto done = [delivered, failed, count = classes.size()] { return *delivered + failed->size() >= count; };
    if (!done()) {
        engine::WaitUntil wait(done);
        co_await wait;
    }
    if (!failed->empty()) {
        std::string names;
        for (const auto& name : *failed)
            names += (names.empty() ? "" : ", ") + name;
        // A host without a display shows no screen at all: going on without them is what it does.
        const std::string text = "The first " + eventName + " was held for the screens of [" + names
            + "], which cannot be delivered; it is raised without them";
        if (GetWorld().GetApplication().HasDisplay())
            Log()->Error(text);
        else
            Log()->Info("No display: " + text);
    }
    reRaise();
}

} // namespace ruvo::shell
