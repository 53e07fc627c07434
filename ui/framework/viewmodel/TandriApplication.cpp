/*
 * Creates or adopts the one host of a world, gives it its services, and implements the pointer
 * reader and the toaster that sit on the same object. Instance() and Awake() both record the host
 * in the world's HostState and call Init(), which collects the services. OnDestroy() sets the
 * destroyed flag; from then on Instance() returns stubs and the routine helpers refuse to start
 * anything, until ResetAfterShutdown() clears the state. Registered view models are culled at the
 * end of each frame by a routine that Start() launches.
 */
#include "ui/framework/viewmodel/TandriApplication.h"

#include "platform/engine/Asset.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/Activator.h"
#include "ui/framework/segues/SegueManager.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

namespace {

// The host of one world and whether it has been destroyed: the class-wide data of the host, kept per world (the
// application a world runs) so that two worlds side by side each have their own.
struct HostState {
    engine::Handle<engine::Component> Instance; // the TandriApplication
    bool Destroyed = false;
};

// Null when no world is current, so each caller checks the result before using it.
HostState* CurrentState()
{
    engine::World* world = engine::World::Current();
    return world ? &world->Context<HostState>() : nullptr;
}

// Joins the ownership the component already has; a new shared_ptr made from the raw pointer would
// count separately and delete the component a second time. The result is null when the component
// does not implement T.
template<class T> std::shared_ptr<T> Shared(engine::Component* component)
{
    if (!component)
        return nullptr;
    return std::dynamic_pointer_cast<T>(component->shared_from_this());
}

// Reusing what is there keeps a service that was placed on the object beforehand, and lets Init()
// run again without adding second copies.
template<class C> C& TakeOrAdd(engine::GameObject& object)
{
    if (C* existing = object.GetComponent<C>())
        return *existing;
    return object.AddComponent<C>();
}

} // namespace

// The cast relies on HostState::Instance being assigned only from a TandriApplication, as
// Instance() and Awake() do.
TandriApplication* TandriApplication::Live()
{
    HostState* state = CurrentState();
    return state ? static_cast<TandriApplication*>(state->Instance.Get()) : nullptr;
}

std::shared_ptr<ITandriApplication> TandriApplication::Instance()
{
    HostState* state = CurrentState();
    // Tested before the lookup, so that code still running during shutdown cannot bring a new host
    // to life.
    if (!state || state->Destroyed)
        return std::make_shared<StubTandriApplication>();
    TandriApplication* host = Live();
    if (!host) {
        engine::World& world = *engine::World::Current();
        host = world.FindObjectOfType<TandriApplication>(true);
        if (!host)
            host = &world.CreateGameObject("TandriApplication").AddComponent<TandriApplication>();
        // Awake() does these two steps as well. Doing them here makes an adopted host usable even
        // if its Awake() has not run yet; a repeated Init() finds the same components again.
        state->Instance = host;
        host->Init();
    }
    return Shared<TandriApplication>(host);
}

// Says nothing about whether the host's object is active in the hierarchy;
// StartOrRestartApplicationCoroutine() checks that separately.
bool TandriApplication::IsActive()
{
    HostState* state = CurrentState();
    return state && !state->Destroyed && Live() != nullptr;
}

// Forgets the record only: a host still in the world is not destroyed, and the next Instance()
// searches for one before creating its own.
void TandriApplication::ResetAfterShutdown()
{
    if (HostState* state = CurrentState())
        *state = {};
}

void TandriApplication::Awake()
{
    GetWorld().Context<HostState>().Instance = this;
    Init();
}

void TandriApplication::Init()
{
    engine::GameObject& object = GetGameObject();
    _activator = Shared<IActivator>(&TakeOrAdd<Activator>(object));
    _toaster = Shared<IToaster>(&TakeOrAdd<Toaster>(object));
    _segueManager = Shared<ISegueManager>(&TakeOrAdd<SegueManager>(object));
    _input = Shared<ITandriInput>(&TakeOrAdd<TandriInput>(object));
    // Only a root object is kept across scene loads; a host placed under a parent is left to the
    // lifetime of that parent.
    if (!object.Parent())
        GetWorld().DontDestroyOnLoad(object);
}

void TandriApplication::Start()
{
    StartCoroutine(EndOfFrameCulling());
}

void TandriApplication::OnDestroy()
{
    HostState& state = GetWorld().Context<HostState>();
    // A host other than the recorded one can go without shutting the services down. An empty
    // handle counts as this host, so the flag is set even when the handle no longer resolves.
    if (state.Instance.Get() == this || !state.Instance)
        state.Destroyed = true;
}

// Has no exit of its own and so runs as long as the host does. It waits before the first pass, so
// no pass runs in the middle of a frame.
engine::Routine TandriApplication::EndOfFrameCulling()
{
    while (true) {
        co_await engine::WaitForEndOfFrame {};
        RunCullingPass();
    }
}

// Like the other service getters, returns null until Init() has run.
std::shared_ptr<IActivator> TandriApplication::GetActivator()
{
    return _activator;
}
std::shared_ptr<IToaster> TandriApplication::GetToaster()
{
    return _toaster;
}
std::shared_ptr<ISegueManager> TandriApplication::GetSegueManager()
{
    return _segueManager;
}
std::shared_ptr<ITandriInput> TandriApplication::GetInput()
{
    return _input;
}

// Duplicates are not filtered: a view model added twice is listed twice and needs two removals,
// since RemoveCullingViewModel() erases one entry per call.
void TandriApplication::AddCullingViewModel(ViewModel* viewModel)
{
    _culling.emplace_back(viewModel);
}

void TandriApplication::RemoveCullingViewModel(ViewModel* viewModel)
{
    auto it = std::find_if(_culling.begin(), _culling.end(),
        [viewModel](const engine::Handle<engine::Component>& entry) { return entry.Get() == viewModel; });
    if (it != _culling.end())
        _culling.erase(it);
}

void TandriApplication::RunCullingPass()
{
    ++_cullingPasses;
    // Works on a snapshot, because Cull() may lead to view models being registered or removed,
    // which would invalidate iterators into _culling. The handles let a view model destroyed
    // earlier in the pass read as null and be skipped.
    const std::vector<ViewModel*> listed = CullingViewModels();
    std::vector<engine::Handle<engine::Component>> handles(listed.begin(), listed.end());
    for (const auto& handle : handles)
        if (auto* viewModel = static_cast<ViewModel*>(handle.Get()))
            if (viewModel->UpdateIsCulled())
                viewModel->Cull();
    // Needs the flags that the first loop refreshed for the whole list. If A has just become
    // visible and B has just been culled, B is handled in the first loop and A here, even when A
    // is registered first.
    for (const auto& handle : handles)
        if (auto* viewModel = static_cast<ViewModel*>(handle.Get()))
            if (!viewModel->IsCulled())
                viewModel->Cull();
}

// Destroyed view models are left out of the result, but their entries stay in _culling until
// removed.
std::vector<ViewModel*> TandriApplication::CullingViewModels() const
{
    std::vector<ViewModel*> alive;
    for (const auto& entry : _culling)
        if (auto* viewModel = static_cast<ViewModel*>(entry.Get()))
            alive.push_back(viewModel);
    return alive;
}

// Without a live host the routine is discarded unstarted and the returned handle is empty.
engine::Coroutine TandriApplication::StartApplicationCoroutine(engine::Routine routine, std::string_view name)
{
    TandriApplication* host = IsActive() ? Live() : nullptr;
    if (!host) {
        engine::Console::LogWarning("Unable to start the application routine " + std::string(name)
            + ": the TandriApplication instance is null");
        return {};
    }
    return host->StartCoroutine(std::move(routine));
}

void TandriApplication::StopApplicationCoroutine(const engine::Coroutine& routine, std::string_view name)
{
    // A routine that has ended (or ended with its host when the application shut down) has nothing to stop.
    if (!routine.IsRunning())
        return;
    TandriApplication* host = IsActive() ? Live() : nullptr;
    if (!host) {
        engine::Console::LogWarning(
            "Unable to stop the application routine " + std::string(name) + ": the TandriApplication instance is null");
        return;
    }
    host->StopCoroutine(routine);
}

void TandriApplication::StartOrRestartApplicationCoroutine(
    engine::Coroutine& existing, engine::Routine routine, std::string_view name)
{
    TandriApplication* host = IsActive() ? Live() : nullptr;
    if (!host) {
        engine::Console::LogWarning("Unable to start or restart the application routine " + std::string(name)
            + ": the TandriApplication instance is null");
        return;
    }
    if (existing.IsRunning())
        host->StopCoroutine(existing);
    // Cleared before the activity check, so that an inactive host leaves the caller with an empty
    // handle and not one to the stopped routine. Without a live host the function has already
    // returned and the handle is untouched.
    existing = {};
    if (host->GetGameObject().ActiveInHierarchy())
        existing = host->StartCoroutine(std::move(routine));
}

namespace {

// Takes both functions by value, so the routine keeps its own copies while suspended. An empty
// action is allowed, but an empty predicate would throw when called.
engine::Routine DeferUntil(std::function<void()> action, std::function<bool()> predicate)
{
    while (!predicate())
        co_await engine::WaitForNextFrame {};
    if (action)
        action();
}

engine::Routine DeferSeconds(std::function<void()> action, double seconds)
{
    co_await engine::WaitForSeconds {seconds};
    if (action)
        action();
}

engine::Routine UnloadThenCall(std::function<void()> handler)
{
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitForSeconds {0.1};
    if (handler)
        handler();
}

} // namespace

engine::Coroutine TandriApplication::Defer(std::function<void()> action, std::function<bool()> predicate)
{
    // When the predicate already holds, the action runs inside this call and needs no host. An
    // empty handle therefore means either that the action is done or that no host was there to
    // wait on.
    if (predicate()) {
        if (action)
            action();
        return {};
    }
    return StartApplicationCoroutine(DeferUntil(std::move(action), std::move(predicate)), "Defer");
}

// Even a wait of 0 seconds goes through a host routine, so without a live host the action does not
// run.
engine::Coroutine TandriApplication::Defer(std::function<void()> action, double secondsToWait)
{
    return StartApplicationCoroutine(DeferSeconds(std::move(action), secondsToWait), "Defer");
}

// Unloads nothing itself and only delays the handler, which is not called when no host is live.
engine::Coroutine TandriApplication::ScheduleUnloadResources(std::function<void()> handler)
{
    return StartApplicationCoroutine(UnloadThenCall(std::move(handler)), "ScheduleUnloadResources");
}

void TandriApplication::DestroyEngineObject(engine::Object* object)
{
    if (engine::World* world = engine::World::Current(); world && object)
        world->Destroy(object);
}

// --- Pointer input ---

TandriInput::PointerSnapshot TandriInput::Read() const
{
    // A set Source replaces the whole snapshot; nothing from the event system is mixed in.
    if (Source)
        return Source();
    PointerSnapshot now;
    const uikit::EventSystem* events = uikit::EventSystem::Of(GetWorld());
    if (!events)
        return now;
    now.HasMouse = events->HasMouse();
    now.MouseButtonHeld = events->IsMouseButtonHeld();
    if (const uikit::PointerEventData* mouse = events->GetPointerData(-1))
        now.MousePosition = mouse->Position;
    now.Touches = events->TouchPositions();
    return now;
}

// Remembers the touch every frame, so that PointerPos() can still give the last position after the
// finger is lifted, even if nobody asked while it was down.
void TandriInput::Update()
{
    const PointerSnapshot now = Read();
    if (now.Touches.size() == 1)
        _lastTouch = now.Touches.front();
}

bool TandriInput::IsPointerDown() const
{
    const PointerSnapshot now = Read();
    // With a mouse present, touches are ignored. Without one, two fingers count as not pressed.
    return now.HasMouse ? now.MouseButtonHeld : now.Touches.size() == 1;
}

engine::Vector2 TandriInput::PointerPos() const
{
    const PointerSnapshot now = Read();
    if (now.HasMouse)
        return now.MousePosition;
    // Refreshed here too, since a caller may ask before this frame's Update(). With no touch or
    // several, the last single touch is returned, or (0, 0) if there has been none.
    if (now.Touches.size() == 1)
        _lastTouch = now.Touches.front();
    return _lastTouch;
}

// --- Toasts ---

void Toaster::ShowToast(const std::string& text)
{
    engine::World& world = GetWorld();
    // The canvas found is kept for later toasts and searched for again only when the handle is
    // empty.
    if (!ToastCanvas)
        ToastCanvas = world.FindObjectOfType<uikit::Canvas>();
    uikit::Canvas* canvas = ToastCanvas.Get();
    auto toastTemplate = world.GetResources().Load<engine::TemplateAsset>(TemplateResource);
    if (!canvas || !toastTemplate) {
        engine::Console::LogWarning(std::string("A toast needs a canvas and the ") + TemplateResource + " template");
        return;
    }
    engine::GameObject& toast = toastTemplate->Instantiate(world, &canvas->GetGameObject());
    auto* canvasRect = canvas->GetComponent<uikit::RectTransform>();
    if (auto* rect = toast.GetComponent<uikit::RectTransform>(); rect && canvasRect) {
        // Stack upwards from 30 units above the canvas's bottom, 4 units apart (canvas units are its world units on
        // an overlay canvas); only the height is set through the world position, the anchored x becomes 0.
        const uikit::Rect local = rect->GetRect();
        const float bottom = canvasRect->Position().Y + canvasRect->GetRect().Y;
        // Subtracting local.Y turns the wanted bottom edge into a pivot position. With bottom 0,
        // height 40 and local.Y -20, the first toast gets y = 30 + 20 = 50 and its lower edge at
        // 30; the second gets 44 + 30 + 20 = 94 and its edge at 74, 4 above the first one's top.
        const float y = bottom + (local.Height + 4) * static_cast<float>(_activeToasts) + 30 - local.Y;
        const auto anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({0, anchored.Y + (y - rect->Position().Y)});
    }
    if (auto* viewModel = toast.GetComponent<ViewModel>()) {
        const auto& registry = engine::TypeRegistry::Shared();
        // Looks up the runtime type, so any registered view model with a writable Text property
        // can serve as a toast. The text is set before the transition begins; without such a
        // property the toast keeps the template's content.
        const engine::TypeInfo* type = registry.Find(typeid(*viewModel));
        const engine::PropertyInfo* property = type ? type->FindProperty("Text") : nullptr;
        if (property && property->CanWrite())
            property->Set(*viewModel, text);
        viewModel->Transition(nullptr, false); // its own segue, else the default one
    }
    StartCoroutine(Expire(engine::Handle<engine::GameObject>(&toast)));
    // Raised only after the position was computed, so the first toast uses slot 0. Expire() lowers
    // it again once its wait is over.
    ++_activeToasts;
}

engine::Routine Toaster::Expire(engine::Handle<engine::GameObject> toast)
{
    // Read before the wait, to compare with the scene that is active five seconds later.
    const int scene = GetWorld().GetActiveScene().BuildIndex();
    co_await engine::WaitForSeconds {5};
    // A toast of a scene that has gone went with it; only the count is left to correct.
    if (GetWorld().GetActiveScene().BuildIndex() == scene && toast) {
        engine::Handle<ViewModel> viewModel(toast->GetComponent<ViewModel>());
        if (viewModel) {
            viewModel->TransitionOut(false);
            // The request reaches the segue manager first: the segue is seen running from the next frame on.
            do
                co_await engine::WaitForNextFrame {};
            while (viewModel && viewModel->IsTransitioning());
        }
        // Resolved again, because the object may have been destroyed while its segue was running.
        if (engine::GameObject* object = toast.Get())
            GetWorld().Destroy(object);
    }
    // Reached whether or not the toast still exists, so that each ShowToast() that raised the
    // count is matched by one decrement.
    --_activeToasts;
}

} // namespace ruvo::ui
