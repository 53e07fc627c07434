/*
 * Three components keep visibility in step through callbacks and per-frame checks. The group
 * reacts to its children's notifications at once and starts a coroutine, held to one at a time by
 * _ensuring, that repairs the state a frame later. The follower collects view models and particle
 * systems in Start, subscribes to each view model, and unsubscribes in OnDestroy. OccludeChildren
 * compares numbers in LateUpdate, so its setters take effect at the next late update.
 */
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

namespace {

ViewModel* ChildViewModel(const engine::GameObject& child)
{
    return child.GetComponent<ViewModel>();
}

} // namespace

void ViewModelVisibilityGroup::HandleChildViewModelVisible(ViewModel* visibleChild, bool isVisible)
{
    if (isVisible) {
        // Walks a copy of the child list, since SetIsVisible runs callbacks that may change the
        // original during the loop.
        for (engine::GameObject* child : std::vector(GetGameObject().Children()))
            if (ViewModel* viewModel = ChildViewModel(*child); viewModel && viewModel != visibleChild)
                viewModel->SetIsVisible(false);
        _previousVisibleChild = visibleChild;
    }
    ScheduleCheck();
}

// A child that arrives visible takes over from its siblings as if it had just been shown; a null
// object or one without a view model leads only to the check.
void ViewModelVisibilityGroup::HandleChildAdded(engine::GameObject* object)
{
    if (ViewModel* viewModel = object ? ChildViewModel(*object) : nullptr; viewModel && viewModel->IsVisible())
        HandleChildViewModelVisible(viewModel, true);
    ScheduleCheck();
}

void ViewModelVisibilityGroup::ScheduleCheck()
{
    if (_ensuring || !GetGameObject().ActiveInHierarchy())
        return;
    _ensuring = true;
    StartCoroutine(CheckNextFrame());
}

engine::Routine ViewModelVisibilityGroup::CheckNextFrame()
{
    // A swap may hide the old page before it shows the new one; the wait lets both happen, where
    // an immediate check would bring the old page back.
    co_await engine::WaitForNextFrame {};
    EnsureOneVisible();
}

void ViewModelVisibilityGroup::EnsureOneVisible()
{
    // Cleared before any SetIsVisible below, because showing a child asks for a new check, which
    // this flag would otherwise block.
    _ensuring = false;
    const auto children = GetGameObject().Children();
    for (engine::GameObject* child : children)
        if (ViewModel* viewModel = ChildViewModel(*child);
            viewModel && viewModel->IsVisible() && child->ActiveInHierarchy())
            return;
    auto* previous = static_cast<ViewModel*>(_previousVisibleChild.Get());
    // A page that moved to another parent or became inactive is passed over for the first active
    // child in child order.
    if (previous && previous->GetGameObject().Parent() == &GetGameObject()
        && previous->GetGameObject().ActiveInHierarchy()) {
        previous->SetIsVisible(true);
        return;
    }
    for (engine::GameObject* child : children)
        if (ViewModel* viewModel = ChildViewModel(*child); viewModel && child->ActiveInHierarchy()) {
            viewModel->SetIsVisible(true);
            return;
        }
}

// --- ViewModelVisibility ---

void ViewModelVisibility::Start()
{
    _started = true;
    for (ViewModel* viewModel : GetComponentsInParent<ViewModel>(false))
        _viewModels.emplace_back(viewModel);
    for (auto* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        _systems.emplace_back(system);
    // The callbacks sit in the view models' lists and may be called after this component is gone,
    // so they hold a handle and look it up on each call.
    engine::Handle<engine::Component> self(this);
    for (const auto& handle : _viewModels) {
        auto* viewModel = static_cast<ViewModel*>(handle.Get());
        Subscription subscription;
        subscription.ViewModel = viewModel;
        // The new value is ignored: the other view models above have a say too, so the state is
        // worked out from all of them.
        subscription.Visibility = viewModel->OnVisibilityChanged.Subscribe([self](bool) {
            if (auto* me = static_cast<ViewModelVisibility*>(self.Get()))
                me->DetermineInitialVisibilityState();
        });
        subscription.In = viewModel->WillTransitionIn.Subscribe([self] {
            if (auto* me = static_cast<ViewModelVisibility*>(self.Get()))
                me->WillTransitionIn.Invoke();
        });
        subscription.Out = viewModel->WillTransitionOut.Subscribe([self] {
            if (auto* me = static_cast<ViewModelVisibility*>(self.Get()))
                me->WillTransitionOut.Invoke();
        });
        _subscriptions.push_back(subscription);
    }
    if (_disableVisualOnTransitions) {
        WillTransitionOut.Subscribe([this] { DisableVisuals(); });
        WillTransitionIn.Subscribe([this] { EnableVisuals(); });
    }
    DetermineInitialVisibilityState();
}

void ViewModelVisibility::OnEnable()
{
    if (_started)
        DetermineInitialVisibilityState();
}

void ViewModelVisibility::OnDestroy()
{
    for (const auto& subscription : _subscriptions)
        if (auto* viewModel = static_cast<ViewModel*>(subscription.ViewModel.Get())) {
            viewModel->OnVisibilityChanged.Unsubscribe(subscription.Visibility);
            viewModel->WillTransitionIn.Unsubscribe(subscription.In);
            viewModel->WillTransitionOut.Unsubscribe(subscription.Out);
        }
    _subscriptions.clear();
}

void ViewModelVisibility::DetermineInitialVisibilityState()
{
    bool visible = true;
    // A view model that no longer exists does not count as hidden; with none left the result is
    // visible.
    for (const auto& handle : _viewModels)
        if (auto* viewModel = static_cast<ViewModel*>(handle.Get()); viewModel && !viewModel->IsVisible())
            visible = false;
    SetIsVisible(visible);
}

void ViewModelVisibility::SetIsVisible(bool visible)
{
    // Also protects _recorded: a second hide would record the states the first one had just
    // switched off.
    if (visible == _visible)
        return;
    _visible = visible;
    if (_disableVisualOnTransitions)
        return;
    if (!visible) {
        _recorded.clear();
        for (const auto& handle : _systems)
            if (auto* system = static_cast<engine::ParticleSystem*>(handle.Get())) {
                // A system with renderer on and emission off is stored as true, false and gets
                // exactly that back when shown.
                _recorded.push_back({handle, system->Renderer.Enabled, system->Emission.Enabled});
                system->Renderer.Enabled = false;
                system->Emission.Enabled = false;
            }
        return;
    }
    for (const auto& record : _recorded)
        if (auto* system = static_cast<engine::ParticleSystem*>(record.System.Get())) {
            system->Renderer.Enabled = record.Renderer;
            system->Emission.Enabled = record.Emission;
        }
}

// Records nothing, so a system whose emission was off before a transition out has it on after the
// next transition in.
void ViewModelVisibility::SetAll(bool on)
{
    for (const auto& handle : _systems)
        if (auto* system = static_cast<engine::ParticleSystem*>(handle.Get())) {
            system->Renderer.Enabled = on;
            system->Emission.Enabled = on;
        }
}

// --- OccludeChildren ---

void OccludeChildren::LateUpdate()
{
    const std::size_t count = GetGameObject().ChildCount();
    // A reorder that keeps all three numbers goes unnoticed until SetDirty; the animating count
    // matters here only as a trigger.
    if (count == _lastChildCount && _numTopmostActive == _lastTopmost && _animatingCount == _lastAnimating)
        return;
    _lastChildCount = count;
    _lastTopmost = _numTopmostActive;
    _lastAnimating = _animatingCount;
    int i = 0;
    const auto children = GetGameObject().Children();
    // Goes from the last child, the topmost, downwards: with three children and one topmost, i is
    // 0, 1, 2 and the last child alone stays uncovered. Children without a view model still use up
    // an index.
    for (auto it = children.rbegin(); it != children.rend(); ++it, ++i)
        if (ViewModel* viewModel = ChildViewModel(**it))
            viewModel->SetIsOccluded(i >= _numTopmostActive);
}

void OccludeChildren::SetNumTopMostActive(int numActive)
{
    StopAnyActiveDeferredSetCoroutine(numActive);
    _numTopmostActive = numActive;
}

void OccludeChildren::SetNumTopMostActiveEndOfFrame(int numActive)
{
    StopAnyActiveDeferredSetCoroutine(numActive);
    _deferred = StartCoroutine(DeferredSet(true, 0));
}

void OccludeChildren::SetNumTopMostActiveDelayed(int numActive, double delayTime)
{
    StopAnyActiveDeferredSetCoroutine(numActive);
    _deferred = StartCoroutine(DeferredSet(false, delayTime));
}

// Besides stopping the wait it stores the number that DeferredSet reads when its own wait ends;
// _numTopmostActive stays as it is.
void OccludeChildren::StopAnyActiveDeferredSetCoroutine(int numActive)
{
    StopCoroutine(_deferred);
    _deferred = {};
    _deferredCount = numActive;
}

engine::Routine OccludeChildren::DeferredSet(bool endOfFrame, double delayTime)
{
    if (endOfFrame)
        co_await engine::WaitForEndOfFrame {};
    else
        co_await engine::WaitForSeconds {delayTime};
    _numTopmostActive = _deferredCount;
}

} // namespace ruvo::ui
