#pragma once

// Change notification by property name for long-lived components and plain objects, set-if-changed helpers for the
// text and input widgets, and the component that reports on the event bus when its object is disabled.

#include "platform/engine/Component.h"
#include "platform/engine/Value.h"
#include "services/core/PropertyNotifyingComponent.h"
#include "ui/framework/viewmodel/CallbackList.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ruvo::ui {

class IPropertyNotifier {
public:
    virtual ~IPropertyNotifier() = default;
    virtual void RaisePropertyChanged(const std::string& propertyName) = 0;
};

// The base of managers and other long-lived components (services/core).
using ruvo::PropertyNotifyingComponent;

class PropertyNotifier : public IPropertyNotifier {
public:
    CallbackList<const std::string&> OnPropertyChanged;
    void RaisePropertyChanged(const std::string& propertyName) override { OnPropertyChanged.Invoke(propertyName); }
};

// Each operation stores the new value in current and answers true when it differs, else leaves current and answers
// false.
namespace SetPropertyUtility {

// Compares the four components as floating-point numbers: a NaN component is a change every time.
bool SetColor(engine::Color& current, const engine::Color& newValue);

template<class T> bool SetStruct(T& current, const T& newValue)
{
    if (current == newValue)
        return false;
    current = newValue;
    return true;
}

// None to none is no change, none to a value is one; otherwise the values are compared by their equality (the
// pointers' identity for a type without one).
template<class T> bool SetClass(std::shared_ptr<T>& current, const std::shared_ptr<T>& newValue)
{
    if (!current && !newValue)
        return false;
    if (current && newValue) {
        bool same = current == newValue;
        if constexpr (std::equality_comparable<T>)
            same = same || *current == *newValue;
        if (same)
            return false;
    }
    current = newValue;
    return true;
}
template<class T> bool SetClass(std::optional<T>& current, const std::optional<T>& newValue)
{
    if (current == newValue)
        return false;
    current = newValue;
    return true;
}

} // namespace SetPropertyUtility

struct ObjectDisabledEvent {
    std::string Name;
};

// Raises an ObjectDisabledEvent named EventName each time it stops running: its object deactivated, the component
// switched off, or the object destroyed.
class ObjectDisabledNotifier : public engine::Component {
public:
    std::string EventName;

protected:
    void OnDisable() override;
};

} // namespace ruvo::ui
