#pragma once

// Small helpers around the bindings: waiting until every property binding below an object has bound, caching the
// bindings below an object, pressing a click binding from automation, and a plain pool of reusable objects.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <optional>
#include <stack>
#include <string_view>
#include <vector>

namespace ruvo::ui {

class PropertyBinding;
class CommandBinding;

// Tells when every active property binding below its object has bound; warns after 20 frames without.
class BindingsCompleteChecker : public engine::Component {
public:
    bool IsReady() const { return _isReady; }
    void SetIsReady(bool ready) { _isReady = ready; }
    void StartChecking();
    // The bindings still awaited.
    std::size_t Awaited() const { return _propertyBindingList.size(); }

private:
    engine::Routine Check();
    bool _isReady = false;
    std::vector<engine::Handle<engine::Component>> _propertyBindingList;
};

// The property and command bindings below its object, inactive ones included, collected on first access and kept.
class BindingsCollector : public engine::Component {
public:
    const std::vector<PropertyBinding*>& PropertyBindings();
    const std::vector<CommandBinding*>& CommandBindings();

private:
    std::optional<std::vector<PropertyBinding*>> _propertyBindings;
    std::optional<std::vector<CommandBinding*>> _commandBindings;
};

// Presses the click binding of an object as a tap would (for the automation harness).
struct BindingAutomation {
    // The active object with that name, or that path of names ("Canvas/Panel/OkButton").
    static void Click(std::string_view path);
    static void Click(engine::GameObject* object);
};

// Free instances of T, the last returned handed out first; nothing is reset and there is no limit.
template<class T> class Pool {
public:
    std::unique_ptr<T> Get()
    {
        if (_instances.empty())
            return std::make_unique<T>();
        auto instance = std::move(_instances.top());
        _instances.pop();
        return instance;
    }
    void Return(std::unique_ptr<T> instance)
    {
        if (instance)
            _instances.push(std::move(instance));
    }
    std::size_t FreeCount() const { return _instances.size(); }

private:
    std::stack<std::unique_ptr<T>> _instances;
};

} // namespace ruvo::ui
