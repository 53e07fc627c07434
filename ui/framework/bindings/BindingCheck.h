#pragma once

// The load-time check of bindings. Bindings find their members by name when they start, and a name that no view
// model publishes only logs a warning then, so a screen that binds to nothing looks fine until someone notices.
// This resolves every property and command binding of a loaded tree (a scene, or a template's copy) against the
// view model it will find when it binds (the nearest one at or above it, in the tree and in the parents the tree
// was placed under), before any of them runs, and reports:
// - a missing member: no view model at or above publishes the property (or the tagged accessors), or the method;
// - a wrong type: the member's type is one the binding cannot take (PropertyBinding::AcceptsType), a command whose
//   tag does not convert to the method's parameter, or a method that takes more than the one argument a command
//   passes;
// - an ambiguous overload: the method name has overloads with different parameters, between which the binding
//   would choose by registration order.
// Optional bindings and bindings without a name are left out (they are meant not to bind). Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {

struct BindingProblem {
    std::string Path; // the binding's object, "->Root->Panel->Label"
    std::string Binding; // its class
    std::string Member; // the member it names
    std::string Reason;
};

// Every problem of the bindings at and below root (inactive parts included).
std::vector<BindingProblem> CheckBindings(const engine::GameObject& root);
// One line per problem.
std::string DescribeBindingProblems(const std::vector<BindingProblem>& problems);

class BindingCheckError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The consequence of problems found in what was loaded (a scene or a template, named by what): in developer
// builds, and so in every test, a BindingCheckError that fails the load; in release builds an error on the
// console per problem, and the screen runs with the bindings that do bind.
void ReportBindingProblems(std::string_view what, const std::vector<BindingProblem>& problems);

// Checks every scene the world loads (World::SceneLoaded) and the first copy of every template it instantiates
// (World::TemplateInstantiated), and reports as above. The host installs it once on its world; more calls add
// nothing.
void InstallBindingCheck(engine::World& world);

} // namespace ruvo::ui
