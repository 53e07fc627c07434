/*
 * Moves a machine through its states one transition at a time. Start() attaches the states before
 * it registers for the start event; StartInitialState() then registers the remaining events and
 * enters the first state through GotoState(), which later moves use as well.
 */
#include "ui/widgets/StateMachine.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace ruvo::ui {

void StateMachine::Start()
{
    for (State* state : GetGameObject().GetComponentsInChildren<State>())
        state->AttachToOwner(*this);
    RegisterForStartEvent();
}

void StateMachine::StartInitialState()
{
    RegisterForAdditionalEvents();
    GotoState(_initialState);
}

void StateMachine::GotoState(State* next)
{
    State* previous = nullptr;
    // The old state leaves the stack before OnExit runs, so code in OnExit no longer gets it from
    // GetCurrentState().
    if (!_currentStates.empty()) {
        previous = _currentStates.back();
        _currentStates.pop_back();
        ExitState(*previous, next);
    }
    if (next)
        EnterState(*next, previous);
}

void StateMachine::GotoDefaultNextState()
{
    // Without a default the machine stays where it is; GotoState(nullptr) would exit the current
    // state and enter none.
    if (State* current = GetCurrentState(); current && current->DefaultNextState())
        GotoState(current->DefaultNextState());
}

void StateMachine::EnterState(State& next, State* previous)
{
    next._active = true;
    next.OnEnter(previous);
    _currentStates.push_back(&next);
}

void StateMachine::ExitState(State& current, State* next)
{
    current.OnExit(next);
    current._active = false;
}

void EnrollInToggleGroup::Start()
{
    auto* toggle = GetGameObject().GetComponent<uikit::Toggle>();
    if (!toggle)
        return;
    // The walk begins at the toggle's own object, so a group there wins over one on an ancestor.
    for (engine::GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (auto* group = object->GetComponent<uikit::ToggleGroup>()) {
            toggle->SetGroup(group);
            return;
        }
}

bool AnimatorExtensions::HasParameter(const engine::Animator& animator, std::string_view name)
{
    const auto& controller = animator.RuntimeAnimatorController();
    if (!controller)
        return false;
    return std::any_of(controller->Parameters.begin(), controller->Parameters.end(),
        [name](const engine::AnimatorControllerParameter& parameter) { return parameter.Name == name; });
}

} // namespace ruvo::ui
