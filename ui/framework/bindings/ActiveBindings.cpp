/*
 * Turns bound values, named states and navigation changes into active objects, enabled effects and
 * segue calls. In ActiveBinding a received value becomes a boolean, DoActiveUpdate drops repeats
 * and starts or cancels a delay, and ChangeActivation applies the result. The effect binding takes
 * a similar path but hands its delays to PendingChange. The state and stack bindings subscribe in
 * Start and withdraw in OnDestroy, so they still react while their objects are inactive. Callbacks
 * that may run later hold a handle and check it before touching the binding.
 */
#include "ui/framework/bindings/ActiveBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/Comparison.h"
#include "ui/framework/bindings/ViewModelPresentation.h"
#include "ui/framework/viewmodel/TandriApplication.h"

namespace ruvo::ui {

namespace {
// Plays the base layer's current state again from its beginning (nothing without a controller).
void RestartCurrentState(engine::Animator& animator)
{
    const std::string state = animator.GetCurrentAnimatorStateInfo(0).Name;
    if (!state.empty())
        animator.Play(state, 0, 0.0f);
}
} // namespace

bool IsTruthy(const engine::Value& value)
{
    switch (value.GetKind()) {
    case engine::Value::Kind::None:
        return false;
    case engine::Value::Kind::Bool:
        return value.Get<bool>();
    case engine::Value::Kind::Text:
        return !value.Get<std::string>().empty();
    case engine::Value::Kind::Sequence:
        return !value.AsSequence()->empty();
    default:
        return true;
    }
}

void ActiveBinding::Register(engine::TypeRegistry& registry)
{
    DefineSwitchingBinding<ActiveBinding>(registry, "ActiveBinding")
        .Setting("_resetAnimationOnActivate", &ActiveBinding::_resetAnimationOnActivate)
        .Setting("_target", &ActiveBinding::_target)
        .Setting("_targetParent", &ActiveBinding::_targetParent)
        .Setting("_forceState", &ActiveBinding::_forceState);
}

bool ActiveBinding::ConvertValue(const engine::Value& value)
{
    // The comparison reverses the result when _inverse is set, so a missing value, which is false,
    // then shows the target.
    return IsTruthy(value) != _inverse;
}

// Resolved anew at every change, so a later SetTarget takes effect with the next one. With
// _targetParent on an object that has no parent, the binding's own object is the target.
engine::GameObject& ActiveBinding::TargetObject() const
{
    if (engine::GameObject* target = _target.Get())
        return *target;
    if (_targetParent)
        if (engine::GameObject* parent = GetGameObject().Parent())
            return *parent;
    return GetGameObject();
}

void ActiveBinding::Start()
{
    // The base start can deliver the first value while _targetViewModel and _animator are still
    // empty. That value therefore switches the object directly, unless ChangeActivation finds a
    // view model of its own to use, and it leaves the animator alone.
    PropertyBinding::Start();
    if (_target && _targetParent)
        engine::Console::LogWarning(
            "Both _target and _targetParent should not enabled in ActiveBinding for object named: " + Name()
            + ". _target will take priority");
    engine::GameObject& holder = _target ? *_target : GetGameObject();
    if (_useSegues)
        _targetViewModel = holder.GetComponent<ViewModel>();
    if (_resetAnimationOnActivate)
        _animator = holder.GetComponent<engine::Animator>();
}

void ActiveBinding::OnEnable()
{
    // Does nothing until Start has found the animator. Afterwards the animator stays disabled
    // until ChangeActivation enables it for an active state.
    if (_animator && _resetAnimationOnActivate)
        _animator->SetEnabled(false);
}

void ActiveBinding::OnDestroy()
{
    // The delay runs on the application rather than on this component, so it does not end with the
    // binding by itself and has to be stopped here.
    if (_activationChangeCoroutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_activationChangeCoroutine, "ActiveBinding delayed change");
    _activationChangeCoroutine = {};
    PropertyBinding::OnDestroy();
}

void ActiveBinding::UnBind()
{
    PropertyBinding::UnBind();
    // With no remembered value, the next one goes on to ChangeActivation even if it equals the
    // last. The comparison with ActiveSelf there keeps the object from being switched again for
    // nothing.
    _previousValue.reset();
}

void ActiveBinding::ReceiveValue(const engine::Value& value)
{
    DoActiveUpdate(ConvertValue(value));
}

// Keeps at most one delayed change waiting: the old one is stopped before the new one is stored.
// An empty coroutine just cancels.
void ActiveBinding::SetActivationChangeCoroutine(engine::Coroutine routine)
{
    if (_activationChangeCoroutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_activationChangeCoroutine, "ActiveBinding delayed change");
    _activationChangeCoroutine = std::move(routine);
}

// Static and given a handle, because the binding may be destroyed during the wait.
engine::Routine ActiveBinding::DelayedChange(engine::Handle<ActiveBinding> binding, double delay, bool newState)
{
    co_await engine::WaitForSeconds {delay};
    if (ActiveBinding* alive = binding.Get()) {
        // Cleared before the change is applied, so a value that arrives during the switch does not
        // try to stop the coroutine it is running in.
        alive->_activationChangeCoroutine = {};
        alive->ChangeActivation(newState);
    }
}

// _previousValue is the state last asked for, not the one applied. With an activation delay of 1
// second, a true at 0 starts the wait and is remembered; a false at 0.5 differs from it, has no
// delay of its own, cancels the wait and applies false, which the object already has.
void ActiveBinding::DoActiveUpdate(bool newState)
{
    if (_forceState) {
        _previousValue = newState;
        // The flag compared is that of the binding's own object, also when _target names another
        // one to switch.
        if (newState == GetGameObject().ActiveSelf()) {
            // Already in that state: a delayed change towards the other state is no longer wanted.
            SetActivationChangeCoroutine({});
            return;
        }
    } else if (_previousValue) {
        const bool previous = *_previousValue;
        _previousValue = newState;
        if (newState == previous)
            return;
    } else {
        _previousValue = newState;
    }
    const float delay = newState ? _activateDelaySeconds : _deactivateDelaySeconds;
    if (delay > 0) {
        SetActivationChangeCoroutine(TandriApplication::StartApplicationCoroutine(
            DelayedChange(engine::Handle<ActiveBinding>(this), delay, newState), "ActiveBinding delayed change"));
        return;
    }
    // An immediate change must also drop one still waiting, which would otherwise turn the object
    // back when it came due.
    SetActivationChangeCoroutine({});
    ChangeActivation(newState);
}

void ActiveBinding::ChangeActivation(bool newState)
{
    engine::GameObject& target = TargetObject();
    if (_useSegues) {
        // Serves a first value that arrives before Start has looked for the view model, and a
        // target that has none. The binding's own view model is taken only if it stays active when
        // out.
        if (!_targetViewModel)
            if (auto* own = GetComponent<ViewModel>(); own && own->stayActiveWhenOut)
                _targetViewModel = own;
        if (ViewModel* viewModel = _targetViewModel.Get()) {
            IViewModelPresentation& presentation = Presentation();
            if (newState) {
                if (_onlySegueOut) {
                    target.SetActive(true);
                } else {
                    presentation.Transition(*viewModel, nullptr, false);
                    // Remembered so that a change back within the same frame can be told from a
                    // later one.
                    _transitionedInFrame = GetWorld().GetTime().FrameCount();
                }
                if (_animator && _resetAnimationOnActivate) {
                    _animator->SetEnabled(true);
                    RestartCurrentState(*_animator);
                }
                return;
            }
            if (_animator && _resetAnimationOnActivate)
                _animator->SetEnabled(false);
            // In and out within one frame cancels the segue before asking for the way out. If the
            // way in was asked for in frame 120, an out in frame 120 gives in, cancel, out, while
            // one in frame 121 gives in, out. The initial -1 means that no segue in was asked for
            // yet.
            if (_transitionedInFrame == GetWorld().GetTime().FrameCount())
                presentation.CancelSegue(*viewModel);
            if (_onlySegueIn)
                target.SetActive(false);
            else
                presentation.TransitionOut(*viewModel, false);
            return;
        }
    }
    // Only the object is spared a repeated switch. The animator below is set either way, so a true
    // for an object already active still restarts its state.
    if (target.ActiveSelf() != newState)
        target.SetActive(newState);
    if (_animator && _resetAnimationOnActivate) {
        _animator->SetEnabled(newState);
        if (newState)
            RestartCurrentState(*_animator);
    }
}

// --- ActiveBindingUIEffect ---

void ActiveBindingUIEffect::Register(engine::TypeRegistry& registry)
{
    DefineSwitchingBinding<ActiveBindingUIEffect>(registry, "ActiveBindingUIEffect")
        .Setting("_useGraphicAlpha", &ActiveBindingUIEffect::_useGraphicAlpha);
}

bool ActiveBindingUIEffect::ConvertValue(const engine::Value& value)
{
    // Stricter than IsTruthy: a text such as yes counts as false here, and so as true with
    // _inverse.
    return IsBooleanTrue(value) != _inverse;
}

void ActiveBindingUIEffect::Start()
{
    // The effects are collected before the base start, which can deliver the first value and needs
    // the list filled. The view model is looked up after it, so that first value switches the
    // effects directly even with _useSegues.
    _UiComponents.clear();
    for (uikit::Shadow* effect : GetComponents<uikit::Shadow>()) // outlines are shadows too
        _UiComponents.emplace_back(effect);
    PropertyBinding::Start();
    if (_useSegues)
        _targetViewModel = GetComponent<ViewModel>();
}

void ActiveBindingUIEffect::OnDestroy()
{
    _pending.Stop();
    PropertyBinding::OnDestroy();
}

void ActiveBindingUIEffect::ReceiveValue(const engine::Value& value)
{
    _pending.Switch(ConvertValue(value), _activateDelaySeconds, _deactivateDelaySeconds,
        [self = engine::Handle<ActiveBindingUIEffect>(this)](bool state) {
            if (ActiveBindingUIEffect* alive = self.Get())
                alive->ChangeActivation(state);
        });
}

void ActiveBindingUIEffect::SwitchEffects(bool on)
{
    for (const auto& handle : _UiComponents)
        if (uikit::Shadow* effect = handle.Get()) {
            effect->SetEnabled(on);
            effect->UseGraphicAlpha = _useGraphicAlpha;
        }
}

void ActiveBindingUIEffect::ChangeActivation(bool newState)
{
    if (ViewModel* viewModel = _useSegues ? _targetViewModel.Get() : nullptr) {
        if (newState) {
            if (_onlySegueOut)
                SwitchEffects(true);
            else
                Presentation().Transition(*viewModel, nullptr, false);
        } else {
            if (_onlySegueIn)
                SwitchEffects(false);
            else
                Presentation().TransitionOut(*viewModel, false);
        }
        return;
    }
    // The first effect's flag speaks for the group, since SwitchEffects sets them together. When
    // it already matches, the graphic alpha flags are left untouched as well.
    uikit::Shadow* first = _UiComponents.empty() ? nullptr : _UiComponents.front().Get();
    if (first && first->Enabled() != newState)
        SwitchEffects(newState);
}

// --- StatesActiveBinding ---

void StatesActiveBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<StatesActiveBinding, engine::Reflectable>("StatesActiveBinding")
        .Creatable()
        .Setting("activeOnStates", &StatesActiveBinding::activeOnStates);
}

void StatesActiveBinding::Start()
{
    _viewModel = GetComponentInParent<ViewModel>(false);
    if (!_viewModel) {
        engine::Console::LogWarning("StatesActiveBinding can't find a parent ViewModel to bind to, so will do nothing");
        return;
    }
    engine::Handle<StatesActiveBinding> self(this);
    for (ViewModel* viewModel : GetComponentsInParent<ViewModel>(false)) {
        auto token = viewModel->OnStateActivationChanged.Subscribe(
            [self](ViewModel* changed, std::string state, bool isActive) {
                if (StatesActiveBinding* binding = self.Get())
                    binding->Refresh(changed, state, isActive);
            });
        _viewModels.emplace_back(viewModel, token);
    }
    // The first evaluation names no changing view model, so the states are all read from the
    // nearest one. It may switch the object off at once; the subscriptions made above are what can
    // bring it back.
    Refresh(nullptr, {}, false);
}

// A state change is told before it takes effect, so the changing state of the nearest view model is taken from the
// notice rather than read back.
void StatesActiveBinding::Refresh(ViewModel* changed, const std::string& state, bool isActive)
{
    ViewModel* nearest = _viewModel.Get();
    if (!nearest)
        return;
    bool active = false;
    for (const std::string& name : activeOnStates) {
        // If the nearest view model announces Selected as true, its stored flag is still false, so
        // the notice decides. The same notice from a view model further up leaves the nearest
        // one's stored flag in charge.
        const bool on = changed == nearest && name == state ? isActive : nearest->IsStateActive(name, false);
        if (on) {
            active = true;
            break;
        }
    }
    if (GetGameObject().ActiveSelf() != active)
        GetGameObject().SetActive(active);
}

void StatesActiveBinding::OnDestroy()
{
    for (auto& [viewModel, token] : _viewModels)
        if (ViewModel* alive = viewModel.Get())
            alive->OnStateActivationChanged.Unsubscribe(token);
    _viewModels.clear();
}

// --- ActiveBindingsResetter ---

// --- TopOfStackActiveBinding ---

void TopOfStackActiveBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<TopOfStackActiveBinding, ViewModelBinding>("TopOfStackActiveBinding").Creatable();
}

void TopOfStackActiveBinding::Start()
{
    // No search of its own: it follows only the view model it was given.
    if (!BoundViewModel())
        return;
    engine::Handle<TopOfStackActiveBinding> self(this);
    _rootViewChangedEventHandler = DomainEvents::RegisterDomainEventHandler<RootViewChangedEvent>(
        std::function<void(const RootViewChangedEvent&)>([self](const RootViewChangedEvent& event) {
            if (TopOfStackActiveBinding* binding = self.Get()) {
                ViewModel* followed = binding->BoundViewModel();
                // The null check matters when an event carries no new view: two nulls would
                // compare equal and activate the object.
                binding->GetGameObject().SetActive(followed && event.NewView == followed);
            }
        }));
}

void TopOfStackActiveBinding::OnDestroy()
{
    // Start registers no handler when no view model was set, so there may be nothing to withdraw.
    if (_rootViewChangedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<RootViewChangedEvent>(*_rootViewChangedEventHandler);
    _rootViewChangedEventHandler.reset();
}

void ActiveBindingsResetter::OnEnable()
{
    for (ActiveBinding* binding : GetComponentsInChildren<ActiveBinding>(true)) {
        // The view model has to be cleared first, so that Bind searches for one again instead of
        // staying with the old one.
        binding->SetViewModel(nullptr);
        binding->Bind(false);
    }
}

} // namespace ruvo::ui
