/*
 * Finds the receiving end of each binding at run time through the shared type registry, keeps it
 * as a handle plus a pointer to the reflected member, and then forwards through that pair. The
 * property binding chooses its target before the first value and afterwards only writes to it. The
 * trigger binding searches when a trigger arrives and keeps the first method that fits. Targets
 * that cannot be used are reported to the console with the binding's scene path, not thrown.
 */
#include "ui/bindings/ForwardingBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"

#include <array>
#include <vector>

namespace ruvo::ui {

namespace {

// Looks up the object's run-time class, not the declared one; null when that class is not
// registered, which callers must check.
const engine::TypeInfo* ClassOf(const engine::Object& object)
{
    return engine::TypeRegistry::Shared().Find(typeid(object));
}

std::string Context(const engine::Component& binding)
{
    return " (" + HierarchyPath(&binding.GetGameObject()) + ")";
}

// The object's first component of exactly that class or (when both classes are registered) of a class derived from
// it.
engine::Component* ComponentOfType(const engine::GameObject& object, std::type_index type)
{
    // Null for an unregistered class; then only the exact comparison below can match.
    const engine::TypeInfo* wanted = engine::TypeRegistry::Shared().Find(type);
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed())
            continue;
        if (std::type_index(typeid(*component)) == type)
            return component.get();
        // Component order decides, not closeness: a derived component that stands before an exact
        // one is returned.
        if (const engine::TypeInfo* own = wanted ? ClassOf(*component) : nullptr; own && own->IsA(*wanted))
            return component.get();
    }
    return nullptr;
}

} // namespace

// ---- PropertyToPropertyBinding ----

std::optional<std::type_index> PropertyToPropertyBinding::BoundTargetType() const
{
    if (const engine::Component* target = _targetViewModel.Get())
        return std::type_index(typeid(*target));
    return std::nullopt;
}

void PropertyToPropertyBinding::OnPreFirstNotify(bool seekOnly)
{
    PropertyBinding::OnPreFirstNotify(seekOnly);
    // Cleared before the search: with an old choice still in place, a fitting component would be
    // reported as a duplicate instead of being chosen.
    _targetViewModel = nullptr;
    _targetProperty = nullptr;
    const ViewModel* bound = GetViewModel();
    const std::optional<engine::ValueType>& boundType = DataType();
    for (const auto& component : GetGameObject().Components()) {
        // The source itself may own a property called targetProperty; skipping it keeps the
        // binding from writing back into the view model it reads.
        if (component->IsDestroyed() || component.get() == bound)
            continue;
        const engine::TypeInfo* type = ClassOf(*component);
        const engine::PropertyInfo* property = type ? type->FindProperty(targetProperty) : nullptr;
        if (!property)
            continue;
        // An unknown bound type counts as a mismatch. This test precedes the setter test, so a
        // component that fails both is reported once, for its type.
        if (!boundType || property->Type.Name != boundType->Name) {
            engine::Console::LogError("Property with matching name '" + targetProperty + "' on '" + type->Name()
                + "' found but types do not match." + Context(*this));
            continue;
        }
        if (!property->CanWrite()) {
            engine::Console::LogError("Property with matching name '" + targetProperty + "' on '" + type->Name()
                + "' found but it has no public setter." + Context(*this));
            continue;
        }
        // The first fitting component wins; the loop runs on only to report the others. The chosen
        // one passed the registry lookup above, so its class name can be read here.
        if (const engine::Component* chosen = _targetViewModel.Get()) {
            engine::Console::LogError("Duplicate property with matching name '" + targetProperty + "' found on '"
                + type->Name() + "', we already bound to property of the same name on '" + ClassOf(*chosen)->Name()
                + "'." + Context(*this));
            continue;
        }
        _targetViewModel = component.get();
        _targetProperty = property;
    }
    // Comes on top of the errors above: a single sibling of the wrong type gives two messages.
    if (!_targetProperty)
        engine::Console::LogError("No eligible target property with name '" + targetProperty
            + "' found on any script on this object." + Context(*this));
}

void PropertyToPropertyBinding::ReceiveValue(const engine::Value& value)
{
    engine::Component* target = _targetViewModel.Get();
    // A cast across to the other base class. It gives null for an empty handle as well, so the
    // value is then dropped without a message.
    auto* reflectable = dynamic_cast<engine::Reflectable*>(target);
    if (reflectable && _targetProperty)
        _targetProperty->Set(*reflectable, value);
}

// ---- SendComponentTriggerBinding ----

bool SendComponentTriggerBinding::FindTarget(std::type_index type)
{
    // Inactive view models count too: the element's own first, then upward or depth first downward.
    const std::vector<ViewModel*> candidates
        = sendToParent ? GetComponentsInParent<ViewModel>(true) : GetComponentsInChildren<ViewModel>(true);
    for (ViewModel* candidate : candidates) {
        const engine::TypeInfo* viewModelClass = ClassOf(*candidate);
        if (!viewModelClass)
            continue;
        // The one parameter must name exactly the requested class; a method taking a base class of
        // it is passed over. Both fields are set together, and only on success.
        for (const engine::MethodInfo* method : viewModelClass->FindMethods(_methodName))
            if (method->Parameters.size() == 1 && method->Parameters[0].Name == type.name()) {
                _vmTarget = candidate;
                _overrideCallback = method;
                return true;
            }
    }
    return false;
}

void SendComponentTriggerBinding::OnTriggerRaised(const engine::Value& data)
{
    const std::type_index* type = data.TryGet<std::type_index>();
    if (!type)
        return;
    // A failed search is not remembered, so each later trigger tries again and a view model added
    // in the meantime can still be found.
    if (!(_vmTarget && _overrideCallback) && !FindTarget(*type)) {
        engine::Console::LogWarning("Binding is not under a ViewModel, so won't have any effect" + Context(*this));
        return;
    }
    // Looked up anew for each trigger, unlike the target method. A missing component is passed on
    // as none.
    engine::Component* component = ComponentOfType(GetGameObject(), *type);
    const std::array<engine::Value, 1> arguments {component ? engine::Value(component) : engine::Value()};
    // The method found first stays in use; a later trigger for another class cannot be handed to it.
    if (_overrideCallback->Parameters[0].Accepts(arguments[0]) == engine::Fit::No) {
        engine::Console::LogWarning("Binding's method <i>" + _methodName + "</i> does not take the component "
            + std::string(type->name()) + Context(*this));
        return;
    }
    _overrideCallback->Invoke(*_vmTarget, arguments);
}

} // namespace ruvo::ui
