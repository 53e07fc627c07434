/*
 * Resolves a method name to a view model and a registered method, then calls that method when the
 * element fires. Start does the look-up through Bind; a dynamic binding leaves it to Fire, which
 * repeats it each time. BindUpward and BindDownward leave their result in _viewModel and
 * _methodInfo, which Fire, ArgumentFor and ArgumentType read later. ArgumentFor picks the single
 * argument from the caller's value, the tag or a component, in that order of preference.
 */
#include "ui/framework/bindings/CommandBinding.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/ValueConversion.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "services/device/PerformanceReporter.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <typeinfo>

namespace ruvo::ui {

namespace {

// Looks the method up by the object's run-time class, so a derived view model is searched as what
// it really is. Null when that class is not registered or has no method of this name.
const engine::MethodInfo* FindMethod(const ViewModel& viewModel, const std::string& name)
{
    const engine::TypeInfo* type = engine::TypeRegistry::Shared().Find(typeid(viewModel));
    if (!type)
        return nullptr;
    const auto methods = type->FindMethods(name);
    return methods.empty() ? nullptr : methods.front(); // the class's own overload first
}

} // namespace

void CommandBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<CommandBinding, engine::Reflectable>("CommandBinding")
        .Setting("methodName", &CommandBinding::methodName)
        .Setting("bindingTag", &CommandBinding::bindingTag)
        .Setting("routeCommandDown", &CommandBinding::routeCommandDown)
        .Setting("dynamicBinding", &CommandBinding::dynamicBinding)
        .Setting("raiseTrigger", &CommandBinding::raiseTrigger)
        .Setting("optional", &CommandBinding::optional);
}

std::string CommandBinding::Context() const
{
    return " (" + HierarchyPath(&GetGameObject()) + ", " + BindingClassName(*this) + ")";
}

void CommandBinding::Start()
{
    // An empty name is accepted on an optional binding, which still needs Bind to find a view
    // model for its trigger.
    if (methodName.empty() && !optional) {
        engine::Console::LogWarning("CommandBinding has no method name set, so will be ignored" + Context());
        return;
    }
    if (!dynamicBinding)
        Bind(false);
}

ViewModel* CommandBinding::Bind(bool seekOnly)
{
    // Cleared first so that a failed search cannot leave the method of an earlier one behind.
    // _viewModel is not cleared here, so one set through SetViewModel survives a downward search
    // that finds nothing.
    _methodInfo = nullptr;
    if (routeCommandDown)
        BindDownward(seekOnly);
    else
        BindUpward(seekOnly);
    // BindUpward leaves a view model set even when none has the method. A seek must report that as
    // a failure, so it returns null.
    if (seekOnly && !_methodInfo)
        _viewModel = nullptr;
    if (_viewModel && _methodInfo)
        _actionName = _viewModel->TypeName() + "." + _methodInfo->Name;
    return _viewModel.Get();
}

void CommandBinding::BindDownward(bool seekOnly)
{
    const bool quiet = seekOnly || optional;
    ViewModel* nearest = GetComponentInParent<ViewModel>(true);
    if (!nearest) {
        if (!quiet)
            engine::Console::LogWarning("Binding is not under a ViewModel, so won't have any effect" + Context());
        return;
    }
    for (ViewModel* below : nearest->GetComponentsInChildren<ViewModel>(true)) {
        // The search below starts at the nearest view model's own object and so returns it too;
        // routing down must pass over it.
        if (below == nearest)
            continue;
        if (const engine::MethodInfo* method = FindMethod(*below, methodName)) {
            _viewModel = below;
            _methodInfo = method;
            return;
        }
    }
    // Stays silent when _viewModel is already set from before, since the trigger can still be
    // raised on it.
    if (!_viewModel && !quiet)
        engine::Console::LogWarning("Binding couldn't find a ViewModel with a method <i>" + methodName
            + "</i> while searching downward, so won't have any effect" + Context());
}

void CommandBinding::BindUpward(bool seekOnly)
{
    const bool quiet = seekOnly || optional;
    const auto above = GetComponentsInParent<ViewModel>(true);
    for (ViewModel* candidate : above) {
        // Assigned before the method is checked, so when no candidate matches, the last one
        // visited stays bound and can still receive the trigger.
        _viewModel = candidate;
        if (!methodName.empty())
            if ((_methodInfo = FindMethod(*candidate, methodName)))
                return;
    }
    if (above.empty()) {
        if (!quiet)
            engine::Console::LogWarning("Binding is not under a ViewModel, so won't have any effect" + Context());
        return;
    }
    // The list was not empty, so the loop has set _viewModel and its type name can be read here.
    if (!methodName.empty() && !quiet)
        engine::Console::LogError("Binding did not find a method <i>" + methodName + "</i> to bind to on <i>"
            + _viewModel->TypeName() + "</i>" + Context());
}

std::optional<engine::ValueType> CommandBinding::ArgumentType() const
{
    if (!_methodInfo || _methodInfo->Parameters.size() != 1)
        return std::nullopt;
    return _methodInfo->Parameters[0];
}

// Needs a bound _methodInfo. Sets callWithout when the method is to be called with an empty
// argument list, which differs from passing one argument that holds none.
engine::Value CommandBinding::ArgumentFor(const engine::Value& customArg, bool& callWithout) const
{
    callWithout = false;
    if (!customArg.IsNone())
        return customArg;
    const bool oneParameter = _methodInfo->Parameters.size() == 1;
    if (bindingTag.empty()) {
        if (!oneParameter) {
            callWithout = true;
            return {};
        }
        // The component of the parameter's class on the binding's own object, if there is one.
        const engine::ValueType& parameter = _methodInfo->Parameters[0];
        for (const auto& component : GetGameObject().Components()) {
            engine::Value candidate(component.get());
            if (!component->IsDestroyed() && parameter.Accepts(candidate) != engine::Fit::No)
                return candidate;
        }
        // No component fits, so the method is still called, with a none value as its argument.
        return {};
    }
    // The tag is text, so a parameter of a basic kind needs it converted: "3" reaches an integer
    // parameter as the number 3. Parameters of the universal type, or of no basic kind, get the
    // text itself.
    if (oneParameter && _methodInfo->Parameters[0].Name != "Value")
        if (const auto kind = BasicKindOf(_methodInfo->Parameters[0]))
            return ConvertValue(engine::Value(bindingTag), *kind);
    return engine::Value(bindingTag);
}

void CommandBinding::Invoke(const engine::Value& customArg)
{
    Fire(customArg, false);
}

void CommandBinding::InvokeWithArgument(const engine::Value& argument)
{
    Fire(argument, true);
}

void CommandBinding::Fire(const engine::Value& customArg, bool exact)
{
    if (dynamicBinding)
        Bind(false);
    ViewModel* viewModel = _viewModel.Get();
    if (viewModel && !raiseTrigger.empty())
        viewModel->RaiseTrigger(raiseTrigger);
    if (viewModel && _methodInfo) {
        if (!_actionName.empty())
            if (auto* reporter = CommonServiceFactory::GetServiceIfExists<PerformanceReporter>())
                reporter->MarkActionStart(_actionName);
        bool callWithout = false;
        // With exact set, a none value is passed on as the argument instead of leading to the tag
        // or a component.
        const engine::Value argument = exact ? customArg : ArgumentFor(customArg, callWithout);
        if (callWithout) {
            _methodInfo->Invoke(*viewModel, {});
        } else {
            const engine::Value arguments[] {argument};
            _methodInfo->Invoke(*viewModel, arguments);
        }
    }
    // Runs even when no view model or method was found. An exception from the method leaves before
    // this point, so the callbacks are then skipped.
    _onAction.Invoke();
}

} // namespace ruvo::ui
