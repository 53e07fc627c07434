#pragma once

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/RectTransform.h"
#include "services/core/IDomainEventHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ruvo {
struct VersionUpdatedEvent;
struct LocalizationsUpdatedEvent;
} // namespace ruvo

namespace ruvo::uikit {
class CanvasGroup;
} // namespace ruvo::uikit

namespace ruvo::ui {

class ViewModel;
class Segue;

// A property change callback: (value provided, new value). Without a provided value the callback reads the current
// value itself. Callbacks are shared pointers so that the one that registered a callback can withdraw exactly it.
using PropertyChangedCallback = std::function<void(bool valueProvided, const engine::Value& newValue)>;
using PropertyChangedListener = std::shared_ptr<const PropertyChangedCallback>;
inline PropertyChangedListener MakePropertyChangedListener(PropertyChangedCallback callback)
{
    return std::make_shared<const PropertyChangedCallback>(std::move(callback));
}

// Observes everything a view model raises (before any binding hears of it). A property name of none is a refresh of
// every property.
class IViewModelListener {
public:
    virtual ~IViewModelListener() = default;
    virtual void OnRaiseMessageToChildViewModels(const std::string& methodName, const engine::Value& data) = 0;
    virtual void OnRaiseTrigger(const std::string& bindingTag, const engine::Value& data) = 0;
    virtual void OnRaisePropertyChanged(std::optional<std::string_view> propertyName, const engine::Value& newValue)
        = 0;
};

// What the parent-value look-up remembers per property name: the view model that has the property and the property;
// both empty when no view model above has it with the asked type, so that a miss is not searched again.
struct ParentPropertyValueProvider {
    engine::Handle<engine::Component> Host; // a ViewModel
    ViewModel* HostViewModel() const;
    const engine::PropertyInfo* PropInfo = nullptr;
};

// Raised for a failure of a view model's own rules (a callback list changed while it is announced, a theming write
// that cannot be done); it reaches the caller of the operation.
class ViewModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The base of every screen, popup, list cell and widget controller: an engine component whose members bindings
// reach by name (registered with the engine's reflection, TypeRegistry::Shared()). It announces property changes by
// name to the bindings below it, fires named triggers at trigger bindings, sends messages by name to the view models
// below, keeps named states, and holds the data handed over by navigation, a collection or a data binding.
//
// Above means on the same object or an ancestor, below on the same object or a descendant. Main thread only.
class ViewModel : public engine::Component, public engine::Reflectable {
public:
    ViewModel();
    ~ViewModel() override;

    // Settings, stored in a screen's scene data (registered by name in Register).
    bool managedActivation = false;
    std::vector<std::string> activateStates;
    bool segueOnEnable = false;
    std::vector<engine::Handle<engine::GameObject>> activateOnlyAfter;
    bool stayActiveWhenOut = false;
    bool subscribeToParentTransitions = false;
    bool subscribeToParentSegueComplete = false;
    bool unloadSceneWhenOut = false;
    bool unloadResourcesWhenOut = true;
    std::vector<engine::Handle<engine::GameObject>> sceneMembersToDestroy;
    bool dirtyCanvasGroupOnSegueComplete = false;
    bool resetAnimatorsWhenHidden = true;
    bool disableChildrenClipMasksWhenHidden = true;

    // Run-time state that navigation and visibility read and write.
    ViewModel* NextViewModel() const;
    void SetNextViewModel(ViewModel* viewModel);
    ViewModel* PreviousViewModel() const;
    void SetPreviousViewModel(ViewModel* viewModel);
    bool IsVisibilityAnimated = false;
    bool DisableVisibilityChangedOptimisations = false;

    // Callback lists (subscription order; a token leaves).
    engine::CallbackList<ViewModel*, std::string, bool> OnStateActivationChanged;
    engine::CallbackList<> WillTransitionIn;
    engine::CallbackList<> WillTransitionOut;
    engine::CallbackList<bool> OnVisibilityChanged;
    engine::CallbackList<ViewModel*> OnSegueCompleteEvent; // holds one do-nothing callback, so it is never empty
    engine::CallbackList<> OnContentVisibleSubscribedActions;
    engine::CallbackList<> OnContentHiddenSubscribedActions;

    // Registers the class (its SetData, settings and the message and property names of the base) with a registry.
    static void Register(engine::TypeRegistry& registry);

    // --- Virtual operations ---
    virtual bool IsCulled() const { return _culled; }
    virtual void SetIsCulled(bool culled) { _culled = culled; }
    virtual bool IsModal() const { return false; }
    virtual std::string ViewTitle() const { return Name(); }
    // Subclasses override, apply the data and call the base, which keeps it as the previous data.
    virtual void SetData(const engine::Value& data) { _previousData = data; }
    // One step: every property binding below, on active objects, commits its pending change.
    virtual engine::Routine CommitChanges();
    virtual void OnRegisteredCommandHandlers() { }
    virtual void OnUnregisteredCommandHandlers() { }
    virtual void OnWillDestroy();
    virtual void RefreshContent() { SetData(_previousData); }
    virtual void HandleSegueInBegin() { }
    virtual void HandleSegueOutBegin() { }
    virtual void HandleSegueInComplete() { }
    virtual void HandleSegueOutComplete() { }
    virtual void OnStartShow() { }
    virtual void OnFinishhow() { }
    virtual void OnStartHide() { }
    virtual void OnFinishHide() { }
    virtual void HandleParentSegueComplete() { }
    virtual bool IsOccluded() const { return _occluded; }
    // Stores the flag and announces "IsOccluded" with it, also when it did not change.
    virtual void SetIsOccluded(bool occluded);
    virtual bool ShouldBeActive() const { return true; }
    virtual void HandleStateActiveChanged(const std::string& /*stateChanged*/, bool /*isActive*/) { }
    // Ask for a short on-screen message (TactileFeedbackEvent on the event bus).
    virtual void ShowTactileFeedback(const std::string& message, bool generateTimeAutomatically);
    virtual void ShowTactileFeedback(const std::string& message, float idleTime);
    virtual bool IsNavigationLocked() const { return _navigationLocked; }
    virtual void SetIsNavigationLocked(bool locked) { _navigationLocked = locked; }
    virtual bool HandlesDebugCommandsWhileInactive() const { return false; }
    virtual void OnParentWillTransitionIn() { }
    virtual void OnParentWillTransitionOut() { }
    virtual bool SplashScreenRemovalCondition() const { return true; }
    // Whether this template suits an item of a collection with several item templates; the base warns and refuses.
    virtual bool IsViableViewmodel(const engine::Value& data);

    const engine::Value& PreviousData() const { return _previousData; }
    // Set by every destruction path (also OnWillDestroy, before the object goes).
    bool IsMarkedDestroyed() const { return _destroyed; }

    // --- Property notification ---
    // Appends the callback to the list of the name (the same callback twice runs twice).
    void AddOnPropertyChangedListener(const PropertyChangedListener& listener, std::string_view propertyName);
    // Removes the first registration of exactly this callback under the name; warns for a name never registered.
    void RemoveOnPropertyChangedListener(const PropertyChangedListener& listener, std::string_view propertyName);
    void AddListener(IViewModelListener& listener);
    void RemoveListener(IViewModelListener& listener);
    // Announces a change: listeners first, then the callbacks of the name with (true, value). No name: every
    // callback of every name, in the order the names were first registered, with (false, value).
    void RaisePropertyChanged(std::optional<std::string_view> propertyName, const engine::Value& newValue = {});
    void RaiseAllPropertiesChanged() { RaisePropertyChanged(std::nullopt); }
    // Every registered name but the excluded ones re-reads (false, none); listeners are not told.
    void RaiseAllPropertiesChangedExcept(std::string_view excludedProperty);
    void RaiseAllPropertiesChangedExcept(const std::unordered_set<std::string>& excludedProperties);
    // The names with a callback list, in the order they were first registered (a list may be empty).
    std::vector<std::string> RegisteredPropertyNames() const;
    std::size_t PropertyListenerCount(std::string_view propertyName) const;

    // --- Triggers and messages ---
    // Fires the trigger bindings below (inactive ones included, nested view models not stopping the search) whose
    // tag equals bindingTag exactly.
    void RaiseTrigger(const std::string& bindingTag, const engine::Value& data = {});
    // The same for the trigger bindings above.
    void RaiseTriggerUpwards(const std::string& bindingTag, const engine::Value& data = {});
    void RaiseResetTrigger(const std::string& bindingTag);
    // Raises the trigger after delay seconds of game time, unless the object is deactivated or destroyed first.
    void RaiseTriggerDelayed(const std::string& bindingTag, double delay, const engine::Value& data = {});
    // Calls the registered public operation of that name on every view model below (this one and inactive ones
    // included) whose class has it, with data as the one argument (none: without arguments).
    void RaiseMessageToChildViewModels(const std::string& methodName, const engine::Value& data = {});

    // --- Named states ---
    void SetStateActive(const std::string& stateName, bool isActive, bool notifyParents);
    bool IsStateActive(const std::string& stateName, bool includeParents) const;
    bool IsAnyStateActive(const std::vector<std::string>* matches, bool includingParents) const;

    // --- Command handlers ---
    void RegisterCommandHandlers() { OnRegisteredCommandHandlers(); }
    void UnregisterCommandHandlers() { OnUnregisteredCommandHandlers(); }

    // --- Values of enclosing view models ---
    // The registered property of exactly type T named propertyName on the nearest view model above (on active
    // objects, this one included), or defaultVal. Hits and misses are remembered per name.
    template<class T> T GetParentViewModelValue(const std::string& propertyName, T defaultVal);

    // --- Version updates ---
    // Subscribes the handler to VersionUpdatedEvent for the view model's life.
    void RegisterVersionChangeHandler(std::function<void(const VersionUpdatedEvent&)> handler);

    // --- Destruction ---
    // Sets the destroyed flag, leaves the framework's activator and destroys this component.
    void Destroy();
    // OnWillDestroy, leaves the activator and destroys the whole object.
    void DestroySceneObject();

    // The registered name of the view model's class, or its compiler name when it is not registered.
    std::string TypeName() const;

    // --- Visibility (ViewModelVisibility.cpp) ---
    // Hidden keeps the object active: the group turns transparent and stops taking input, animators pause.
    bool IsVisible() const { return _visible; }
    void SetIsVisible(bool visible);
    bool IsBehind3d() const { return _behind3d; }
    void SetIsBehind3d(bool behind);
    void HandleAnimatorsAndRaycastTargets();
    // The nearest view model above (this one included, on active objects) that is not visible, or none.
    ViewModel* InvisibleParent() const;
    bool AnyParentsInvisible() const { return InvisibleParent() != nullptr; }
    bool IsVisibleInHierarchy() const { return _visible && !AnyParentsInvisible(); }

    // --- Culling against a mask (ViewModelVisibility.cpp) ---
    engine::Handle<uikit::RectTransform> cullAgainst;
    bool findCullAgainstMask = false;
    bool subscribeToParentCulling = false;
    bool manuallyCullWhenParentNotVisible = false;
    // Content taken from a pool shared by name while the view model is not culled (none: hooks only).
    engine::Handle<engine::GameObject> visiblePooledContentPrefab;
    engine::Handle<engine::GameObject> visiblePooledContentPrefabSlowDevice;
    std::string visiblePoolName;
    bool neverRecyclePooledContent = false;
    bool setReturnedPoolItemsAsInactive = false;
    engine::GameObject* CurrentVisibleContent() const { return _content.Get(); }
    bool CullChanged() const { return _cullChanged; }
    void SetCullChanged(bool changed) { _cullChanged = changed; }
    // One step of the host's culling pass: the new state (false and nothing done without a mask).
    bool UpdateIsCulled();
    void RedetermineCullState();
    // Runs the content hooks for a changed state.
    void Cull();
    virtual void OnContentVisible() { OnContentVisibleSubscribedActions.Invoke(); }
    virtual void OnContentHidden() { OnContentHiddenSubscribedActions.Invoke(); }
    virtual void OnParentContentVisible() { SetIsCulled(false); }
    virtual void OnParentContentHidden() { SetIsCulled(true); }
    void RegisterCullingSubscriber(ViewModel* subscriber);
    void UnregisterCullingSubscriber(ViewModel* subscriber);
    void SubscribeToParentsCulling();
    void UnsubscribeToParentsCulling();
    void RegisterCullingToParentVisiblity();
    void UnregisterCullingToParentVisiblity();
    void ManuallySetCullingState(bool isVisible) { _manuallyCulled = !isVisible; }

    // --- Positioning over a world object (ViewModelVisibility.cpp) ---
    engine::Handle<engine::GameObject> positionOverObject;
    engine::Handle<engine::Component> positionOverCamera; // a uikit::Camera; none: the main camera
    engine::Vector2 positionOverCanvasOffset {0, 0};
    engine::Vector3 positionOverWorldOffset {0, 0, 0};
    bool clampToScreenEdges = false;
    // Places the view over positionOverObject (hidden while it is behind the camera, unless clamped) and keeps it
    // inside the canvas with clampToScreenEdges. Run by the start step; a view that follows a moving object calls
    // it again.
    void UpdatePosition();

    // --- Navigation calls and segue hooks (ViewModelNavigation.cpp) ---
    // No segue: the own segue component, else a temporary default segue. Waits while a dependent is active.
    virtual void Transition(Segue* segue, bool reverseEdge);
    void TransitionTo(Segue* segue, ViewModel* to, bool reverseEdge);
    void TransitionTo(ViewModel* to, bool reverseEdge);
    void TransitionTo(Segue* segue, engine::GameObject* target, bool reverseEdge);
    virtual void TransitionOut(bool reverseEdge);
    void TransitionOut(Segue* segue, bool reverseEdge);
    void TransitionToNext(Segue* segue = nullptr);
    void TransitionToPrevious(Segue* segue = nullptr);
    static ViewModel* EnsureViewController(engine::GameObject* object);
    void ShowWithoutTransition();
    void HideWithoutTransition();
    void BringToFront();

    bool IsTransitioning() const { return _inSegue; }
    bool IsTransitioningIn() const { return _inSegue && IsActiveAndOnTopOfViewStack(); }
    bool IsTransitioningOut() const { return _inSegue && !IsActiveAndOnTopOfViewStack(); }
    bool IsTransitioningInHierarchy() const;
    // Real time (seconds since start) at which the running segue began; read by the segue manager's time-out.
    double TransitioningSince() const { return _segueBeganAt; }
    bool AreAnyDependentsActive() const;
    const std::vector<ViewModel*>& SiblingViewModels();
    bool IsOnTopOfViewStack() const;
    bool IsActiveAndOnTopOfViewStack() const;

    virtual void OnWillTransitionIn();
    virtual void OnWillTransitionOut();
    virtual void HandleSegueBegin();
    virtual void HandleSegueComplete();
    void OnParentStartShow();
    void OnParentFinishShow();
    void OnParentStartHide();
    void OnParentFinishHide();

protected:
    void Start() override;
    void OnDestroy() override;

    // Leaves the framework host's services (the activator, the culling list) when the host is alive.
    void LeaveHostServices(bool activator, bool cullingList);
    void OnEnable() override;
    // Mask offsets that widen the culling rectangle (a cell that pre-loads before it scrolls in).
    engine::Vector2 maskMinOffset {0, 0};
    engine::Vector2 maskMaxOffset {0, 0};
    // The visibility and culling part of the start and destruction steps.
    void StartVisibilityAndNavigation();
    void EndVisibilityAndNavigation();

private:
    struct PropertyEntry {
        std::string Name;
        std::vector<PropertyChangedListener> Callbacks;
        std::uint64_t Version = 0;
    };
    PropertyEntry* FindEntry(std::string_view name);
    const PropertyEntry* FindEntry(std::string_view name) const;
    void AnnounceAll(const engine::Value& value, const std::function<bool(const std::string&)>& included);
    engine::Routine DelayedTrigger(std::string bindingTag, double delay, engine::Value data);
    const ParentPropertyValueProvider& FindParentProperty(const std::string& propertyName, const std::string& type);
    engine::Value ReadParentProperty(const std::string& propertyName, const std::string& type, bool& found);

    engine::Handle<engine::Component> _next; // view models (a handle of the class itself needs it complete)
    engine::Handle<engine::Component> _previous;
    std::vector<PropertyEntry> _properties;
    std::unordered_map<std::string, std::size_t> _propertyIndex;
    std::uint64_t _namesVersion = 0;
    std::vector<IViewModelListener*> _listeners;
    std::unordered_set<std::string> _activeStates;
    engine::Value _previousData;
    bool _destroyed = false;
    bool _culled = false;
    bool _occluded = false;
    bool _navigationLocked = false;
    std::unordered_map<std::string, ParentPropertyValueProvider> _parentValues;
    std::vector<std::shared_ptr<GenericHandler<VersionUpdatedEvent>>> _versionHandlers;
    std::shared_ptr<GenericHandler<LocalizationsUpdatedEvent>> _localizationHandler;

    void ApplyVisibility();
    void SubscribeToParents();
    void UnsubscribeFromParents();
    engine::Routine TransitionWhenDependentsInactive(engine::Handle<engine::Component> segue, bool reverseEdge);
    void FanOut(void (ViewModel::*hook)());
    uikit::CanvasGroup* Group();
    bool _visible = true;
    bool _behind3d = false;
    bool _cullChanged = false;
    bool _manuallyCulled = false;
    engine::Handle<engine::GameObject> _content;
    bool _contentReturned = false;
    bool _inSegue = false;
    double _segueBeganAt = 0;
    bool _started = false;
    engine::Handle<engine::Component> _group; // a CanvasGroup
    std::vector<engine::Handle<engine::Component>> _pausedAnimators;
    std::vector<engine::Handle<engine::Component>> _pausedRaycastTargets; // Graphics
    struct CullingSubscriber {
        engine::Handle<engine::Component> Subscriber;
        std::uint64_t Hidden;
        std::uint64_t Visible;
    };
    std::vector<CullingSubscriber> _cullingSubscribers;
    engine::Handle<engine::Component> _cullingParent;
    engine::Handle<engine::Component> _visibilityParent;
    std::uint64_t _visibilityParentToken;
    std::optional<std::vector<ViewModel*>> _siblings;
    std::vector<engine::Handle<engine::Component>> _siblingHandles;
    struct ParentSubscription {
        engine::Handle<engine::Component> Parent;
        std::uint64_t In;
        std::uint64_t Out;
        std::uint64_t Complete;
    };
    std::vector<ParentSubscription> _parentSubscriptions;
};

inline ViewModel* ParentPropertyValueProvider::HostViewModel() const
{
    return static_cast<ViewModel*>(Host.Get());
}

// Marks a registered setting that is reachable by name but not stored in scene data; theming may not replace it.
struct NeverStored { };

namespace detail {
// Throws ViewModelError unless the view model's class has a stored setting of that name.
void CheckThemedSetting(const ViewModel& vm, std::string_view variableStringName);
[[noreturn]] void ThrowNullThemedAssignment(const ViewModel& vm);
} // namespace detail

// Lets a theming component replace one of a view model's stored settings, named variableStringName, held by the
// caller in variableReference. Answers true, or throws ViewModelError for a missing assignment, a name the class
// does not have, or a setting that is not stored.
template<class R>
bool AssignVariableFromPrefabThemer(
    const ViewModel& vm, std::string_view variableStringName, R& variableReference, const R& assignment)
{
    if constexpr (requires { static_cast<bool>(assignment); }) {
        if (!static_cast<bool>(assignment))
            detail::ThrowNullThemedAssignment(vm);
    }
    detail::CheckThemedSetting(vm, variableStringName);
    variableReference = assignment;
    return true;
}

inline ViewModel* ViewModel::NextViewModel() const
{
    return static_cast<ViewModel*>(_next.Get());
}
inline void ViewModel::SetNextViewModel(ViewModel* viewModel)
{
    _next = viewModel;
}
inline ViewModel* ViewModel::PreviousViewModel() const
{
    return static_cast<ViewModel*>(_previous.Get());
}
inline void ViewModel::SetPreviousViewModel(ViewModel* viewModel)
{
    _previous = viewModel;
}

template<class T> T ViewModel::GetParentViewModelValue(const std::string& propertyName, T defaultVal)
{
    bool found = false;
    engine::Value value = ReadParentProperty(propertyName, engine::ValueType::Of<T>().Name, found);
    if (!found)
        return defaultVal;
    if constexpr (std::is_same_v<T, engine::Value>) {
        return value;
    } else {
        if (const T* typed = value.TryGet<T>())
            return *typed;
        return defaultVal;
    }
}

} // namespace ruvo::ui
