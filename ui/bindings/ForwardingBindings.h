#pragma once

// Two reflective bindings that connect scene components which know nothing of each other:
// - PropertyToPropertyBinding copies a view-model property into the registered property of the same value type
//   named targetProperty on another component of its own object, so that a plain widget or effect can be fed from a
//   view model without a binding class of its own.
// - SendComponentTriggerBinding answers a trigger whose data is a component type (ComponentTypeValue<T>()) by
//   handing its own object's component of that type to a view model's method of exactly that parameter type, so
//   that a view model can ask for a scene component (the scroll view it sits in).
// Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace ruvo::ui {

// The trigger data that names a component class.
template<class T> engine::Value ComponentTypeValue()
{
    return engine::Value::Boxed(std::type_index(typeid(T)));
}

class PropertyToPropertyBinding : public PropertyBinding {
public:
    std::string targetProperty; // the property to write on a sibling component

    // The class of the chosen component, when one was chosen.
    std::optional<std::type_index> BoundTargetType() const;
    engine::Component* TargetComponent() const { return _targetViewModel.Get(); }

    void ReceiveValue(const engine::Value& value) override;

protected:
    // Chooses the target before the first value arrives: the first sibling component (the bound view model
    // skipped) whose class registers a settable property of that name and of the bound property's type.
    void OnPreFirstNotify(bool seekOnly) override;

private:
    engine::Handle<engine::Component> _targetViewModel;
    const engine::PropertyInfo* _targetProperty = nullptr;
};

class SendComponentTriggerBinding : public TriggerBinding {
public:
    std::string _methodName; // the view-model method to call
    bool sendToParent = true; // True = sendToParent. False = sendToChild

    ViewModel* Target() const { return _vmTarget.Get(); }

protected:
    void OnTriggerRaised(const engine::Value& data) override;

private:
    bool FindTarget(std::type_index type);

    const engine::MethodInfo* _overrideCallback = nullptr;
    engine::Handle<ViewModel> _vmTarget;
};

} // namespace ruvo::ui
