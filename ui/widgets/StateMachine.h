#pragma once

// A small state machine of components: the states are State components on the machine's object and its active
// descendants, attached to the machine when it starts. Going to a state exits the current one (popped off the
// stack) and enters the next (pushed). Concrete machines say which events start and steer them. Main thread.
//
// EnrollInToggleGroup puts the toggle on its object into the toggle group found on the object or its nearest
// ancestor when it starts. AnimatorExtensions::HasParameter asks an animator's controller for a parameter name.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"

#include <string_view>
#include <vector>

namespace ruvo::ui {

class StateMachine;

class State : public engine::Component {
public:
    State* DefaultNextState() const { return _defaultNextState; }
    void SetDefaultNextState(State* next) { _defaultNextState = next; }
    bool ShouldSkipOnEnter = false;
    StateMachine* Owner() const { return _owner; }
    bool IsActiveState() const { return _active; }

    virtual void AttachToOwner(StateMachine& owner) { _owner = &owner; }
    virtual void DetachFromOwner() { _owner = nullptr; }
    virtual void OnEnter(State* /*previous*/) { }
    virtual void OnExit(State* /*next*/) { }

private:
    friend class StateMachine;
    State* _defaultNextState = nullptr;
    StateMachine* _owner = nullptr;
    bool _active = false;
};

class StateMachine : public engine::Component {
public:
    State* _initialState = nullptr;

    // Hooks up the additional events, then goes to the initial state.
    void StartInitialState();
    void GotoState(State* next);
    // The current state's default next state, when there is one.
    void GotoDefaultNextState();
    State* GetCurrentState() const { return _currentStates.empty() ? nullptr : _currentStates.back(); }

    void EnterState(State& next, State* previous);
    void ExitState(State& current, State* next);

protected:
    void Start() override;
    virtual void RegisterForStartEvent() = 0;
    virtual void RegisterForAdditionalEvents() = 0;
    virtual void UnregisterForAdditionalEvents() = 0;

private:
    std::vector<State*> _currentStates;
};

class EnrollInToggleGroup final : public engine::Component {
protected:
    void Start() override;
};

namespace AnimatorExtensions {

// True when the animator's controller has a parameter of exactly that name.
bool HasParameter(const engine::Animator& animator, std::string_view name);

} // namespace AnimatorExtensions

} // namespace ruvo::ui
