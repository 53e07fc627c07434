#pragma once

// Showing and hiding objects from view-model values and named states: ActiveBinding (directly, after a delay or
// through the target's view model and its segue), StatesActiveBinding (the nearest view model's own states) and
// ActiveBindingsResetter (makes the active bindings below it read their values again).

#include "platform/engine/Animator.h"
#include "platform/engine/Asset.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/MeshEffects.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/PendingChange.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {

// The active bindings' truthiness: none is false, a boolean is itself, a text is true when not empty, a sequence
// when it has an element, and every other value (the number 0 too) is true.
bool IsTruthy(const engine::Value& value);

// Shows or hides its target: _target when set, else the parent of its object with _targetParent, else its own
// object. Each new state acts once (repeats are ignored); a delayed change runs on the framework host, so it
// survives the binding's deactivation, and is dropped when the value changes back before it is due.
class ActiveBinding : public PropertyBinding {
public:
    bool _inverse = false;
    float _activateDelaySeconds = 0;
    float _deactivateDelaySeconds = 0;
    bool _useSegues = false;
    bool _onlySegueOut = false;
    bool _onlySegueIn = false;
    bool _resetAnimationOnActivate = false;
    engine::Handle<engine::GameObject> _target;
    bool _targetParent = false;
    bool _forceState = false;

    static void Register(engine::TypeRegistry& registry);

    // The value as a state (the truthiness rule, reversed by _inverse). Comparison bindings override it.
    virtual bool ConvertValue(const engine::Value& value);

    bool UseSegues() const { return _useSegues; }
    void EnableSegues() { _useSegues = true; }
    void DisableSegues() { _useSegues = false; }
    void SetTarget(engine::GameObject* target) { _target = target; }

    void UnBind() override;
    void ReceiveValue(const engine::Value& value) override;

    // Whether a delayed change is waiting.
    bool HasPendingChange() const { return _activationChangeCoroutine.IsRunning(); }
    engine::GameObject& TargetObject() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void DoActiveUpdate(bool newState);
    void ChangeActivation(bool newState);
    void SetActivationChangeCoroutine(engine::Coroutine routine);
    static engine::Routine DelayedChange(engine::Handle<ActiveBinding> binding, double delay, bool newState);

    engine::Handle<ViewModel> _targetViewModel;
    std::optional<bool> _previousValue;
    std::int64_t _transitionedInFrame = -1;
    engine::Handle<engine::Animator> _animator;
    engine::Coroutine _activationChangeCoroutine;
};

// Switches the shadow and outline effects on its own object from a boolean (true only for the boolean true), with
// the delays and segues of ActiveBinding; whenever it switches them, their use-graphic-alpha flag becomes
// _useGraphicAlpha. A delayed change is dropped when the value changes back before it is due.
class ActiveBindingUIEffect : public PropertyBinding {
public:
    bool _inverse = false;
    float _activateDelaySeconds = 0;
    float _deactivateDelaySeconds = 0;
    bool _useSegues = false;
    bool _onlySegueOut = false;
    bool _onlySegueIn = false;
    std::vector<engine::Handle<uikit::Shadow>> _UiComponents; // filled at start
    bool _useGraphicAlpha = true;

    static void Register(engine::TypeRegistry& registry);

    virtual bool ConvertValue(const engine::Value& value);
    bool UseSegues() const { return _useSegues; }
    void EnableSegues() { _useSegues = true; }
    void DisableSegues() { _useSegues = false; }
    void ReceiveValue(const engine::Value& value) override;
    bool HasPendingChange() const { return _pending.IsPending(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ChangeActivation(bool newState);
    void SwitchEffects(bool on);

    engine::Handle<ViewModel> _targetViewModel;
    PendingChange _pending {"ActiveBindingUIEffect delayed change"};
};

// Marks an object whose activation follows named states (no behaviour of its own).
class StateActivation : public engine::Component, public engine::Reflectable { };

// Keeps its object active exactly while one of activeOnStates is active on the nearest view model itself (states of
// view models above it do not count). It listens to the state changes of every active view model above it.
class StatesActiveBinding : public engine::Component, public engine::Reflectable {
public:
    std::vector<std::string> activeOnStates;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(ViewModel* changed, const std::string& state, bool isActive);

    std::vector<std::pair<engine::Handle<ViewModel>, engine::CallbackList<ViewModel*, std::string, bool>::Token>>
        _viewModels;
    engine::Handle<ViewModel> _viewModel;
};

// Keeps its own object active exactly while the navigation stack's newest change names the set view model as the new
// view. Without a view model set it does nothing. The handler stays registered while the object is inactive, so
// the object comes back when its view does.
class TopOfStackActiveBinding : public ViewModelBinding {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _rootViewChangedEventHandler;
};

// When enabled, makes every ActiveBinding below it (inactive ones too) search its view model again, read the
// current value and subscribe again; unchanged values cause no switching.
class ActiveBindingsResetter : public engine::Component, public engine::Reflectable {
protected:
    void OnEnable() override;
};

struct ActiveBindingInfo {
    ActiveBindingInfo(std::string path, bool activeState, std::string rootName)
        : Path(std::move(path))
        , ActiveState(activeState)
        , RootName(std::move(rootName))
    { }
    std::string Path;
    bool ActiveState;
    std::string RootName;
};

// A stored record of active bindings' states (a data asset).
class ActiveBindingSnapshot final : public engine::Asset {
public:
    explicit ActiveBindingSnapshot(std::string name)
        : Asset(std::move(name))
    { }
    std::string_view TypeName() const override { return "ActiveBindingSnapshot"; }
    std::vector<ActiveBindingInfo> ActiveBindingInfos;
};

} // namespace ruvo::ui
