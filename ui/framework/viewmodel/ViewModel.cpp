/*
 * Implements the view model component: it announces property changes to listeners, fires triggers
 * and messages through the object tree, keeps named states and reads properties from view models
 * above it. Listeners are stored by property name with a version number, which is how an
 * announcement notices that its list was changed under it. Calls by name go through the type
 * registry, so they reach only what Register and its counterparts in derived types have defined.
 * Start joins the event bus and, if needed, the activator; the destruction methods undo this, and
 * some of them overlap, so leaving twice has to be harmless.
 */
#include "ui/framework/viewmodel/ViewModel.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <typeinfo>

namespace ruvo::ui {

ViewModel::ViewModel()
{
    // Sets aside room for 64 names. More are allowed, but growth moves the entries, so a pointer
    // from FindEntry must not be kept across a registration.
    _properties.reserve(64);
    _propertyIndex.reserve(64);
    OnSegueCompleteEvent.Subscribe([](ViewModel*) {});
}

ViewModel::~ViewModel()
{
    // A view model destroyed without its destruction step (its world shut down first) still leaves the bus.
    for (const auto& handler : _versionHandlers)
        DomainEvents::UnregisterDomainEventHandler<VersionUpdatedEvent>(*handler);
    if (_localizationHandler)
        DomainEvents::UnregisterDomainEventHandler<LocalizationsUpdatedEvent>(*_localizationHandler);
}

// The strings are what callers look up. After renaming one, RaiseMessageToChildViewModels would
// skip the method without a word, while CheckThemedSetting would throw for a setting.
void ViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<ViewModel, engine::Reflectable>("ViewModel")
        .Creatable()
        .Method("SetData", &ViewModel::SetData)
        .Method("RefreshContent", &ViewModel::RefreshContent)
        .Property("IsOccluded", &ViewModel::IsOccluded, &ViewModel::SetIsOccluded)
        .Setting("managedActivation", &ViewModel::managedActivation)
        .Setting("activateStates", &ViewModel::activateStates)
        .Setting("segueOnEnable", &ViewModel::segueOnEnable)
        .Setting("stayActiveWhenOut", &ViewModel::stayActiveWhenOut)
        .Setting("subscribeToParentTransitions", &ViewModel::subscribeToParentTransitions)
        .Setting("subscribeToParentSegueComplete", &ViewModel::subscribeToParentSegueComplete)
        .Setting("unloadSceneWhenOut", &ViewModel::unloadSceneWhenOut)
        .Setting("unloadResourcesWhenOut", &ViewModel::unloadResourcesWhenOut)
        .Setting("dirtyCanvasGroupOnSegueComplete", &ViewModel::dirtyCanvasGroupOnSegueComplete)
        .Setting("resetAnimatorsWhenHidden", &ViewModel::resetAnimatorsWhenHidden)
        .Setting("disableChildrenClipMasksWhenHidden", &ViewModel::disableChildrenClipMasksWhenHidden)
        .Setting("findCullAgainstMask", &ViewModel::findCullAgainstMask)
        .Setting("subscribeToParentCulling", &ViewModel::subscribeToParentCulling)
        .Setting("manuallyCullWhenParentNotVisible", &ViewModel::manuallyCullWhenParentNotVisible)
        .Setting("clampToScreenEdges", &ViewModel::clampToScreenEdges);
}

// typeid(*this) gives the most derived type, so a subclass reports its own name. An unregistered
// type falls back to the compiler's name, which may not be readable.
std::string ViewModel::TypeName() const
{
    if (const auto* type = engine::TypeRegistry::Shared().Find(typeid(*this)))
        return type->Name();
    return typeid(*this).name();
}

// --- Property notification ---

ViewModel::PropertyEntry* ViewModel::FindEntry(std::string_view name)
{
    auto it = _propertyIndex.find(std::string(name));
    return it == _propertyIndex.end() ? nullptr : &_properties[it->second];
}

const ViewModel::PropertyEntry* ViewModel::FindEntry(std::string_view name) const
{
    auto it = _propertyIndex.find(std::string(name));
    return it == _propertyIndex.end() ? nullptr : &_properties[it->second];
}

void ViewModel::AddOnPropertyChangedListener(const PropertyChangedListener& listener, std::string_view propertyName)
{
    PropertyEntry* entry = FindEntry(propertyName);
    if (!entry) {
        // The index is taken before the push, so size() is exactly the slot the new entry will
        // get: 0 for the first name, 1 for the second.
        _propertyIndex.emplace(std::string(propertyName), _properties.size());
        _properties.push_back({std::string(propertyName), {}, 0});
        // Lets AnnounceAll notice that the list it is walking has grown.
        ++_namesVersion;
        entry = &_properties.back();
    }
    // There is no check for duplicates: a listener added twice is called twice and has to be
    // removed twice.
    entry->Callbacks.push_back(listener);
    ++entry->Version;
}

void ViewModel::RemoveOnPropertyChangedListener(const PropertyChangedListener& listener, std::string_view propertyName)
{
    PropertyEntry* entry = FindEntry(propertyName);
    if (!entry) {
        engine::Console::LogWarning("A property listener for the property: " + std::string(propertyName)
            + ", attempted to unregister without first registering.");
        return;
    }
    // Compares the listener handles themselves, so the caller must pass the one it added. A
    // listener that is not in a known property's list is ignored, and the version then stays as it
    // was.
    auto it = std::find(entry->Callbacks.begin(), entry->Callbacks.end(), listener);
    if (it != entry->Callbacks.end()) {
        entry->Callbacks.erase(it);
        ++entry->Version;
    }
}

// Adding the same listener again has no effect. Only its address is kept, so it must call
// RemoveListener before it goes away.
void ViewModel::AddListener(IViewModelListener& listener)
{
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end())
        _listeners.push_back(&listener);
}

void ViewModel::RemoveListener(IViewModelListener& listener)
{
    std::erase(_listeners, &listener);
}

std::vector<std::string> ViewModel::RegisteredPropertyNames() const
{
    std::vector<std::string> names;
    names.reserve(_properties.size());
    for (const auto& entry : _properties)
        names.push_back(entry.Name);
    return names;
}

std::size_t ViewModel::PropertyListenerCount(std::string_view propertyName) const
{
    const PropertyEntry* entry = FindEntry(propertyName);
    return entry ? entry->Callbacks.size() : 0;
}

void ViewModel::RaisePropertyChanged(std::optional<std::string_view> propertyName, const engine::Value& newValue)
{
    // Walks a copy of the list, so a listener may add or remove listeners during the call. One
    // removed during the walk is still called in this round and must therefore stay alive.
    for (IViewModelListener* listener : std::vector<IViewModelListener*>(_listeners))
        listener->OnRaisePropertyChanged(propertyName, newValue);
    // No name means that all properties are announced, with the same value handed to each
    // callback.
    if (!propertyName) {
        AnnounceAll(newValue, [](const std::string&) { return true; });
        return;
    }
    auto it = _propertyIndex.find(std::string(*propertyName));
    if (it == _propertyIndex.end())
        return;
    const std::size_t index = it->second;
    const std::uint64_t version = _properties[index].Version;
    // Reads the entry again through its index on each turn, because a callback may register
    // another name and move the vector. Holding a reference to the entry would break here.
    for (std::size_t i = 0; i < _properties[index].Callbacks.size(); ++i) {
        const PropertyChangedListener callback = _properties[index].Callbacks[i]; // kept alive while it runs
        (*callback)(true, newValue);
        // Checked after the callback has run. With listeners A and B, if A removes itself then A
        // has been called, B is not, and the exception reaches the code that raised the change.
        if (_properties[index].Version != version)
            throw ViewModelError(
                "the listeners of property " + std::string(*propertyName) + " changed while it was announced");
    }
}

// Passes false as the callbacks' first argument, where the announcement of one named property
// passes true. It is stricter as well: registering any new name during the walk throws, even one
// unrelated to the property being announced.
void ViewModel::AnnounceAll(const engine::Value& value, const std::function<bool(const std::string&)>& included)
{
    const std::uint64_t namesVersion = _namesVersion;
    for (std::size_t index = 0; index < _properties.size(); ++index) {
        if (!included(_properties[index].Name))
            continue;
        const std::uint64_t version = _properties[index].Version;
        for (std::size_t i = 0; i < _properties[index].Callbacks.size(); ++i) {
            const PropertyChangedListener callback = _properties[index].Callbacks[i];
            (*callback)(false, value);
            // Tested before the entry's own version, so a callback that registers a new name gets
            // the message about names.
            if (_namesVersion != namesVersion)
                throw ViewModelError("a property name was registered while every property was announced");
            if (_properties[index].Version != version)
                throw ViewModelError(
                    "the listeners of property " + _properties[index].Name + " changed while it was announced");
        }
    }
}

// Goes straight to the property callbacks with an empty value. Listeners added with AddListener
// are not told, unlike with RaisePropertyChanged without a name.
void ViewModel::RaiseAllPropertiesChangedExcept(std::string_view excludedProperty)
{
    AnnounceAll({}, [excludedProperty](const std::string& name) { return name != excludedProperty; });
}

void ViewModel::RaiseAllPropertiesChangedExcept(const std::unordered_set<std::string>& excludedProperties)
{
    AnnounceAll({}, [&excludedProperties](const std::string& name) { return !excludedProperties.contains(name); });
}

void ViewModel::SetIsOccluded(bool occluded)
{
    // Stored before it is announced, so a callback that reads IsOccluded sees the new value. It is
    // announced even when the value did not change.
    _occluded = occluded;
    RaisePropertyChanged("IsOccluded", occluded);
}

// --- Triggers and messages ---

void ViewModel::RaiseTrigger(const std::string& bindingTag, const engine::Value& data)
{
    // The copy keeps the loop valid if a listener adds or removes itself while it is being called.
    for (IViewModelListener* listener : std::vector<IViewModelListener*>(_listeners))
        listener->OnRaiseTrigger(bindingTag, data);
    // Several bindings may share a tag, and each one found fires. A tag without a binding is not
    // an error.
    for (TriggerBinding* binding : GetComponentsInChildren<TriggerBinding>(true))
        if (binding->bindingTag == bindingTag)
            binding->Fire(data);
}

void ViewModel::RaiseTriggerUpwards(const std::string& bindingTag, const engine::Value& data)
{
    // Listeners get the same call as from RaiseTrigger, so they cannot tell which direction the
    // trigger took.
    for (IViewModelListener* listener : std::vector<IViewModelListener*>(_listeners))
        listener->OnRaiseTrigger(bindingTag, data);
    for (TriggerBinding* binding : GetComponentsInParent<TriggerBinding>(true))
        if (binding->bindingTag == bindingTag)
            binding->Fire(data);
}

// Resets only the bindings; listeners are not informed.
void ViewModel::RaiseResetTrigger(const std::string& bindingTag)
{
    for (TriggerBinding* binding : GetComponentsInChildren<TriggerBinding>(true))
        if (binding->bindingTag == bindingTag)
            binding->ResetTrigger();
}

void ViewModel::RaiseTriggerDelayed(const std::string& bindingTag, double delay, const engine::Value& data)
{
    StartCoroutine(DelayedTrigger(bindingTag, delay, data));
}

// Takes its arguments by value because the routine outlives the call that started it. References
// to the caller's string or data could dangle once the delay is over.
engine::Routine ViewModel::DelayedTrigger(std::string bindingTag, double delay, engine::Value data)
{
    co_await engine::WaitForSeconds {delay};
    RaiseTrigger(bindingTag, data);
}

void ViewModel::RaiseMessageToChildViewModels(const std::string& methodName, const engine::Value& data)
{
    for (IViewModelListener* listener : std::vector<IViewModelListener*>(_listeners))
        listener->OnRaiseMessageToChildViewModels(methodName, data);
    // Without data the method is resolved for an empty argument list, with data for exactly one
    // argument. Overloads of the same name are told apart this way.
    std::vector<engine::Value> arguments;
    if (!data.IsNone())
        arguments.push_back(data);
    const auto& registry = engine::TypeRegistry::Shared();
    for (ViewModel* viewModel : GetComponentsInChildren<ViewModel>(true)) {
        const engine::TypeInfo* type = registry.Find(typeid(*viewModel));
        // View models of unregistered types, or without a method of this name, are passed over, so
        // a message may go to a mixed tree.
        if (!type || type->FindMethods(methodName).empty())
            continue;
        type->ResolveMethod(methodName, arguments).Invoke(*viewModel, arguments);
    }
}

// --- Named states ---

void ViewModel::SetStateActive(const std::string& stateName, bool isActive, bool notifyParents)
{
    // Asking for the state it already has ends here: no event is raised, and the view models above
    // are not told either.
    const bool present = _activeStates.contains(stateName);
    if (isActive == present)
        return;
    // Raised before the set changes, so a subscriber that calls IsStateActive still sees the old
    // answer. HandleStateActiveChanged runs afterwards and sees the new one.
    OnStateActivationChanged.Invoke(this, stateName, isActive);
    if (isActive)
        _activeStates.insert(stateName);
    else
        _activeStates.erase(stateName);
    HandleStateActiveChanged(stateName, isActive);
    if (!notifyParents)
        return;
    // The loop already reaches all levels, so each one is told not to pass the change on. For A
    // above B above C, a change on C calls B and A once each.
    for (ViewModel* above : GetComponentsInParent<ViewModel>(false))
        if (above != this)
            above->SetStateActive(stateName, isActive, false);
}

bool ViewModel::IsStateActive(const std::string& stateName, bool includeParents) const
{
    if (_activeStates.contains(stateName))
        return true;
    if (!includeParents)
        return false;
    // Asks each view model above for its own states only, since this loop already visits the rest
    // of the chain.
    for (ViewModel* above : GetComponentsInParent<ViewModel>(false))
        if (above != this && above->IsStateActive(stateName, false))
            return true;
    return false;
}

bool ViewModel::IsAnyStateActive(const std::vector<std::string>* matches, bool includingParents) const
{
    // A null list matches nothing, and neither does an empty one.
    if (!matches)
        return false;
    return std::any_of(matches->begin(), matches->end(),
        [&](const std::string& name) { return IsStateActive(name, includingParents); });
}

// --- Values of enclosing view models ---

engine::Value ViewModel::ReadParentProperty(const std::string& propertyName, const std::string& type, bool& found)
{
    // The search up the tree is done once per property name. A miss is cached as well, as an entry
    // without PropInfo, so a property that appears above later on is not picked up.
    auto it = _parentValues.find(propertyName);
    if (it == _parentValues.end()) {
        ParentPropertyValueProvider entry;
        const auto& registry = engine::TypeRegistry::Shared();
        for (ViewModel* above : GetComponentsInParent<ViewModel>(false)) {
            const engine::TypeInfo* info = registry.Find(typeid(*above));
            const engine::PropertyInfo* property = info ? info->FindProperty(propertyName) : nullptr;
            // Both name and type must agree. A view model with a property of the same name but
            // another type is passed over, and the search goes on.
            if (property && property->Type.Name == type) {
                entry = {engine::Handle<engine::Component>(above), property};
                break;
            }
        }
        it = _parentValues.emplace(propertyName, entry).first;
    }
    const ParentPropertyValueProvider& entry = it->second;
    // found is only ever set to true, on success, so the caller has to start it at false.
    if (!entry.PropInfo)
        return {};
    try {
        // The cache can outlive the view model it points to, so the handle is checked on each
        // read. A destroyed host or a throwing getter ends in a logged error and an empty value,
        // not in an exception for the caller.
        ViewModel* host = entry.HostViewModel();
        if (!host)
            throw std::runtime_error("the view model holding " + propertyName + " has been destroyed");
        engine::Value value = entry.PropInfo->Get(*host);
        found = true;
        return value;
    } catch (const std::exception& error) {
        engine::Console::LogError(std::string("Failed to get parent ViewModel property: ") + error.what());
        return {};
    }
}

// --- Version updates ---

void ViewModel::RegisterVersionChangeHandler(std::function<void(const VersionUpdatedEvent&)> handler)
{
    // Every handle is kept and withdrawn at destruction: a handler left on the bus would outlive this view model.
    _versionHandlers.push_back(DomainEvents::RegisterDomainEventHandler<VersionUpdatedEvent>(std::move(handler)));
}

// --- Tactile feedback ---

void ViewModel::ShowTactileFeedback(const std::string& message, bool generateTimeAutomatically)
{
    TactileFeedbackEvent event;
    event.Message = message;
    event.GenerateTimeAutomatically = generateTimeAutomatically;
    DomainEvents::Raise(event);
}

// Pass a float, as in 2.0f. A double or an int converts equally well to the bool of the other
// overload, which makes the call ambiguous.
void ViewModel::ShowTactileFeedback(const std::string& message, float idleTime)
{
    TactileFeedbackEvent event;
    event.Message = message;
    event.SetIdleTime(idleTime);
    DomainEvents::Raise(event);
}

// The base answers no for any item, so a template that does not override this is never judged
// suitable.
bool ViewModel::IsViableViewmodel(const engine::Value& /*data*/)
{
    engine::Console::LogWarning("A ViewModel that is one of several item templates of a collection must say which "
                                "items it suits by overriding IsViableViewmodel: "
        + TypeName() + " on " + Name());
    return false;
}

// --- Lifecycle ---

void ViewModel::Start()
{
    if (HandlesDebugCommandsWhileInactive())
        OnRegisteredCommandHandlers();
    // Instance() creates the host if there is none yet, so it is read only by view models that
    // need the activator.
    if (managedActivation || !activateStates.empty())
        TandriApplication::Instance()->GetActivator()->RegisterViewModel(this);
    // The handler holds a bare this, so it must be off the bus before the object dies. A
    // localization update announces each property again, which lets bound texts be read anew.
    _localizationHandler = DomainEvents::RegisterDomainEventHandler<LocalizationsUpdatedEvent>(
        std::function<void(const LocalizationsUpdatedEvent&)>(
            [this](const LocalizationsUpdatedEvent&) { RaiseAllPropertiesChanged(); }));
    StartVisibilityAndNavigation();
}

void ViewModel::OnDestroy()
{
    for (const auto& handler : _versionHandlers)
        DomainEvents::UnregisterDomainEventHandler<VersionUpdatedEvent>(*handler);
    // Clearing the list, and resetting the localization handler below, keeps the destructor from
    // unregistering the same handlers a second time.
    _versionHandlers.clear();
    if (_localizationHandler) {
        DomainEvents::UnregisterDomainEventHandler<LocalizationsUpdatedEvent>(*_localizationHandler);
        _localizationHandler.reset();
    }
    _destroyed = true;
    // Runs even if Destroy has already left the activator, because destruction may also begin
    // elsewhere, for instance with the whole game object.
    LeaveHostServices(true, true);
    EndVisibilityAndNavigation();
}

// Leaves only the culling list. The activator is left by DestroySceneObject right after this call,
// or by OnDestroy.
void ViewModel::OnWillDestroy()
{
    _destroyed = true;
    LeaveHostServices(false, true);
    if (TandriApplication::IsActive())
        TandriApplication::Instance()->RemoveCullingViewModel(this);
}

// Leaves the activator at once, so it does not go on handling a view model whose destruction is
// pending. The culling list is left later, in OnDestroy. Only this component is destroyed, not its
// game object.
void ViewModel::Destroy()
{
    _destroyed = true;
    LeaveHostServices(true, false);
    GetWorld().Destroy(this);
}

// Unlike Destroy, this takes the whole game object with it, and it leaves both the culling list
// and the activator beforehand.
void ViewModel::DestroySceneObject()
{
    OnWillDestroy();
    LeaveHostServices(true, false);
    GetWorld().Destroy(&GetGameObject());
}

// One destruction can come through here several times, for example from Destroy and then from
// OnDestroy. Unregistering a view model that is no longer listed must therefore do no harm.
void ViewModel::LeaveHostServices(bool activator, bool cullingList)
{
    // This has to come before Instance(), which could otherwise create a host just to leave it.
    if (!TandriApplication::IsActive())
        return; // at shutdown the host and its lists are gone or going
    auto host = TandriApplication::Instance();
    if (activator)
        if (auto service = host->GetActivator())
            service->UnregisterViewModel(this);
    if (cullingList)
        host->RemoveCullingViewModel(this);
}

namespace detail {

void ThrowNullThemedAssignment(const ViewModel& vm)
{
    throw ViewModelError("ERROR: The assignment parameter is null when assigning a variable from a Prefab Themer from "
                         "the View Model "
        + vm.TypeName());
}

// Throws when the setting cannot be assigned by name. A view model type missing from the registry
// is reported like a missing variable, so check its registration too when that message appears.
void CheckThemedSetting(const ViewModel& vm, std::string_view variableStringName)
{
    const engine::TypeInfo* type = engine::TypeRegistry::Shared().Find(typeid(vm));
    const engine::SettingInfo* setting = type ? type->FindSetting(variableStringName) : nullptr;
    if (!setting)
        throw ViewModelError("ERROR: The variable " + std::string(variableStringName)
            + " could not be found on the View Model " + vm.TypeName());
    // A setting that exists but carries the NeverStored mark is refused as well, with a message of
    // its own.
    if (setting->Marks.Find<NeverStored>())
        throw ViewModelError("ERROR: The variable " + std::string(variableStringName)
            + " is not serialized on the View Model " + vm.TypeName());
}

} // namespace detail

engine::Routine ViewModel::CommitChanges()
{
    for (PropertyBinding* binding : GetComponentsInChildren<PropertyBinding>(false))
        binding->CommitChanges();
    // Makes this function a coroutine although it waits for nothing: once it runs, all bindings
    // are committed in one go.
    co_return;
}

} // namespace ruvo::ui
