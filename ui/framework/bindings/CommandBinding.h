#pragma once

// Calls a named, registered method of a view model when its visual element fires (a tap, a click, a drag). The
// view model is the nearest one at or above the binding whose class has the method (or, routing down, the first one
// below the nearest); the look-up happens once at start, or at every firing for a dynamic binding. Concrete input
// bindings call Invoke from their input handlers. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>
#include <string>

namespace ruvo::ui {

class CommandBinding : public engine::Component, public engine::Reflectable, public IBinding {
public:
    // Settings.
    std::string methodName;
    std::string bindingTag; // the argument when the firing element gives none
    bool routeCommandDown = false; // search the view models below the nearest one instead of those above
    bool dynamicBinding = false; // search again at every firing
    std::string raiseTrigger; // raised on the found view model before the method is called
    bool optional = false; // no warning when no view model or method is found

    static void Register(engine::TypeRegistry& registry);

    ViewModel* Bind(bool seekOnly) override;
    // The firing: raises the trigger, calls the method, then the OnAction callbacks. Failures of the method reach
    // the caller.
    void Invoke(const engine::Value& customArg = {});
    // The same with exactly this argument (none included), without choosing one.
    void InvokeWithArgument(const engine::Value& argument);

    ViewModel* GetViewModel() const { return _viewModel.Get(); }
    void SetViewModel(ViewModel* viewModel) { _viewModel = viewModel; }
    const engine::MethodInfo* Method() const { return _methodInfo; }
    // The type of the method's single parameter, or none when it takes another number.
    std::optional<engine::ValueType> ArgumentType() const;
    const std::string& ActionName() const { return _actionName; }

    engine::CallbackList<>::Token RegisterOnAction(std::function<void()> callback)
    {
        return _onAction.Subscribe(std::move(callback));
    }
    void UnRegisterOnAction(engine::CallbackList<>::Token token) { _onAction.Unsubscribe(token); }

protected:
    void Start() override;

private:
    void Fire(const engine::Value& customArg, bool exact);
    void BindDownward(bool seekOnly);
    void BindUpward(bool seekOnly);
    engine::Value ArgumentFor(const engine::Value& customArg, bool& callWithout) const;
    std::string Context() const;

    engine::Handle<ViewModel> _viewModel;
    const engine::MethodInfo* _methodInfo = nullptr;
    std::string _actionName;
    engine::CallbackList<> _onAction;
};

} // namespace ruvo::ui
