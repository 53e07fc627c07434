/*
 * Resolves the property and command bindings of a tree against registered class information and
 * gathers what fails as a list, so one pass shows all the problems it finds. InstallBindingCheck
 * connects this to a world: its scene and template events lead to CheckBindings, whose result goes
 * to ReportBindingProblems, which throws or logs depending on the build. Both searches walk
 * candidate view models in order and let the first one that publishes the name decide. The state
 * kept per world stops double subscription and repeated template checks.
 */
#include "ui/framework/bindings/BindingCheck.h"

#include "core/common/ValueConversion.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Console.h"
#include "platform/engine/Reflection.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>
#include <set>
#include <typeinfo>

namespace ruvo::ui {

namespace {

// Looks up the object's own class rather than ViewModel, because typeid on a reference to a
// polymorphic object gives its dynamic type. Returns null for a class that was not registered;
// both callers treat that as publishing nothing and move on to the next view model.
const engine::TypeInfo* ClassOf(const ViewModel& viewModel)
{
    return engine::TypeRegistry::Shared().Find(typeid(viewModel));
}

std::string Names(const std::vector<std::string>& names)
{
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

BindingProblem Problem(const engine::Component& binding, std::string member, std::string reason)
{
    return {HierarchyPath(&binding.GetGameObject()), BindingClassName(binding), std::move(member), std::move(reason)};
}

// The view models a binding on this object meets, nearest first, in the order its search takes them.
std::vector<ViewModel*> ViewModelsAbove(const engine::GameObject& object)
{
    std::vector<ViewModel*> found;
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        for (ViewModel* viewModel : at->GetComponents<ViewModel>())
            found.push_back(viewModel);
    return found;
}

// What a property binding of this name binds to on the view model's class: the property, or (a tag comes at run
// time) the tagged getter "Get" + name (value); its type, or none when the class publishes neither.
std::optional<engine::ValueType> BoundType(const ViewModel& viewModel, const std::string& name)
{
    // A property wins over a getter of the same name. For "Slot" without such a property, the
    // getter must be a GetSlot with exactly one parameter of type Value; overloads of another
    // shape are passed over.
    const engine::TypeInfo* type = ClassOf(viewModel);
    if (!type)
        return std::nullopt;
    if (const engine::PropertyInfo* property = type->FindProperty(name))
        return property->Type;
    for (const engine::MethodInfo* getter : type->FindMethods("Get" + name))
        if (getter->Parameters.size() == 1 && getter->Parameters[0].Name == "Value")
            return getter->Result;
    return std::nullopt;
}

// Adds at most one problem per binding. The first candidate that publishes the name ends the
// search even when its type does not fit, so a fitting member further up does not hide a wrong
// type nearer by.
void CheckProperty(const PropertyBinding& binding, std::vector<BindingProblem>& problems)
{
    const std::string& name = binding.propertyName;
    if (name.empty() || binding.optional)
        return;
    // A view model the scene set is the one it binds to; otherwise the nearest that publishes the member.
    std::vector<ViewModel*> candidates;
    // A view model given here is the only candidate: if it lacks the member, the parents are not
    // searched.
    if (ViewModel* given = binding.GetViewModel())
        candidates.push_back(given);
    else
        candidates = ViewModelsAbove(binding.GetGameObject());
    std::vector<std::string> met;
    for (ViewModel* viewModel : candidates) {
        // Noted before the lookup, so the missing-member message can list each view model that was
        // tried.
        met.push_back(viewModel->TypeName());
        if (const auto type = BoundType(*viewModel, name)) {
            if (!binding.AcceptsType(*type))
                problems.push_back(Problem(binding, name,
                    "wrong type: " + viewModel->TypeName() + "." + name + " is a " + type->Name
                        + ", which this binding cannot take"));
            return;
        }
    }
    problems.push_back(Problem(binding, name,
        met.empty()
            ? "missing member: there is no view model at or above it"
            : "missing member: no view model at or above it publishes " + name + " (view models: " + Names(met) + ")"));
}

// Overloads that differ in their parameters (an override registered again in a derived class is the same one).
std::size_t DistinctOverloads(const std::vector<const engine::MethodInfo*>& methods)
{
    // A set of parameter type lists drops repeats: Select() and Select(Int32) give {} and {Int32},
    // so 2, while Select(Int32) registered twice gives 1. Result types play no part.
    std::set<std::vector<std::string>> signatures;
    for (const engine::MethodInfo* method : methods) {
        std::vector<std::string> parameters;
        for (const auto& parameter : method->Parameters)
            parameters.push_back(parameter.Name);
        signatures.insert(std::move(parameters));
    }
    return signatures.size();
}

void CheckCommand(const CommandBinding& binding, std::vector<BindingProblem>& problems)
{
    const std::string& name = binding.methodName;
    if (name.empty() || binding.optional)
        return;
    // The search of CommandBinding::Bind: upward, or the view models below the nearest one.
    std::vector<ViewModel*> candidates;
    if (binding.routeCommandDown) {
        // The nearest view model only marks where to start and is skipped itself. Without one the
        // list stays empty, which ends in the "no view model to call" message.
        if (ViewModel* nearest = binding.GetComponentInParent<ViewModel>(true))
            for (ViewModel* below : nearest->GetComponentsInChildren<ViewModel>(true))
                if (below != nearest)
                    candidates.push_back(below);
    } else {
        candidates = ViewModelsAbove(binding.GetGameObject());
    }
    std::vector<std::string> met;
    for (ViewModel* viewModel : candidates) {
        met.push_back(viewModel->TypeName());
        const engine::TypeInfo* type = ClassOf(*viewModel);
        // An unregistered class gives an empty list and so is skipped like one that lacks the
        // method.
        const auto methods = type ? type->FindMethods(name) : std::vector<const engine::MethodInfo*> {};
        if (methods.empty())
            continue;
        const std::string member = viewModel->TypeName() + "." + name;
        // Has to come before methods.front() is used: only when the signatures are all alike does
        // the first entry speak for the rest.
        if (DistinctOverloads(methods) > 1) {
            problems.push_back(Problem(binding, name,
                "ambiguous overload: " + member + " has " + std::to_string(DistinctOverloads(methods))
                    + " overloads, and a command binding calls one by name"));
            return;
        }
        const engine::MethodInfo& method = *methods.front();
        if (method.Parameters.size() > 1) {
            problems.push_back(Problem(binding, name,
                "wrong type: " + member + " takes " + std::to_string(method.Parameters.size())
                    + " parameters; a command passes at most one"));
            return;
        }
        // A tag is converted to a basic parameter type when the command fires.
        if (!binding.bindingTag.empty() && method.Parameters.size() == 1 && method.Parameters[0].Name != "Value")
            if (const auto kind = BasicKindOf(method.Parameters[0])) {
                // A trial run of the conversion, with its result thrown away; only whether it
                // throws matters. For an Int32 parameter the tag "3" passes and "three" is
                // reported here, before anyone fires the command.
                try {
                    ConvertValue(engine::Value(binding.bindingTag), *kind);
                } catch (const std::exception&) {
                    problems.push_back(Problem(binding, name,
                        "wrong type: the tag \"" + binding.bindingTag + "\" is not a " + method.Parameters[0].Name
                            + " for " + member));
                }
            }
        return;
    }
    problems.push_back(Problem(binding, name,
        met.empty()
            ? "missing member: there is no view model to call"
            : "missing member: no view model publishes a method " + name + " (view models: " + Names(met) + ")"));
}

// The check's state in one world: its subscriptions and the templates already checked.
struct BindingCheckState {
    // Set by the first InstallBindingCheck on the world.
    bool Installed = false;
    // Instance ids of templates whose first copy has been through the check.
    std::set<std::int64_t> CheckedTemplates;
};

} // namespace

// Property problems come before command problems, whatever their order in the tree. The searches
// may climb past root, so a template's copy must already be under its parent when this runs.
std::vector<BindingProblem> CheckBindings(const engine::GameObject& root)
{
    std::vector<BindingProblem> problems;
    for (PropertyBinding* binding : root.GetComponentsInChildren<PropertyBinding>(true))
        CheckProperty(*binding, problems);
    for (CommandBinding* binding : root.GetComponentsInChildren<CommandBinding>(true))
        CheckCommand(*binding, problems);
    return problems;
}

std::string DescribeBindingProblems(const std::vector<BindingProblem>& problems)
{
    std::string text;
    for (const BindingProblem& problem : problems)
        text += problem.Binding + " on " + problem.Path + " (" + problem.Member + "): " + problem.Reason + "\n";
    return text;
}

void ReportBindingProblems(std::string_view what, const std::vector<BindingProblem>& problems)
{
    // An empty list is the normal outcome and must return here, or developer builds would throw on
    // each load that has no problems.
    if (problems.empty())
        return;
#if RUVO_DEVELOPER
    throw BindingCheckError(
        std::string(what) + " has bindings that do not resolve:\n" + DescribeBindingProblems(problems));
#else
    for (const BindingProblem& problem : problems)
        engine::Console::LogError(std::string(what) + ": " + problem.Binding + " on " + problem.Path + " ("
            + problem.Member + "): " + problem.Reason);
#endif
}

void InstallBindingCheck(engine::World& world)
{
    BindingCheckState& state = world.Context<BindingCheckState>();
    // A second subscription would check each scene twice and, where problems are logged, log them
    // twice.
    if (state.Installed)
        return;
    state.Installed = true;
    world.SceneLoaded().Subscribe([](engine::Scene scene) {
        // Collected over all root objects before reporting, so that one exception names every
        // problem of the scene instead of those of the first bad root.
        std::vector<BindingProblem> problems;
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            auto found = CheckBindings(*root);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        ReportBindingProblems("Scene '" + scene.Name() + "'", problems);
    });
    // Every copy of a template has the same bindings: the first one is checked, where it was placed.
    world.TemplateInstantiated().Subscribe([&world](const engine::TemplateAsset& asset, engine::GameObject& copy) {
        // The insert both asks and records: second is false when the id is already there. The id
        // goes in before the check runs, so later copies are skipped whatever the first one's
        // result was.
        if (!world.Context<BindingCheckState>().CheckedTemplates.insert(asset.InstanceId()).second)
            return;
        ReportBindingProblems("Template '" + asset.Name() + "'", CheckBindings(copy));
    });
}

} // namespace ruvo::ui
