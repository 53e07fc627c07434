#pragma once

// The roll/play prompt of the scripted first game's board: named animator states ("RollFull", "RollPlay",
// "PlayFull") and, where the scene's animator has one, a transition state between two of them named
// <from>To<to> (RollFullToRollPlay). A transition state counts as running for 0.5 s; meanwhile a request for the
// current state does not restart anything. The 0.5 s reset runs on the framework's persistent host and is stopped
// when the prompt goes. Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>
#include <vector>

namespace ruvo::ui {

class RollPlayAnimationViewModel : public ViewModel {
public:
    static constexpr double TransitionSeconds = 0.5;

    // Scene settings.
    engine::Handle<engine::Animator> _rollPlayPopupAnimator;
    std::vector<std::string> _possibleStates;
    std::string _defaultState = "RollFull";

    void SetState(const std::string& state, bool useTransition);
    const std::string& CurrentState() const { return _currentState; }
    bool InTransition() const { return _inTransition; }
    // The current state becomes the default state; the animator is not touched.
    void ResetAnimState() { _currentState = _defaultState; }

protected:
    void OnDestroy() override;

private:
    engine::Routine EndTransition();

    std::string _currentState = "RollFull";
    bool _inTransition = false;
    engine::Coroutine _transitionRoutine;
};

// Sets a named trigger on the animator of its object each time the object is enabled.
class TriggerReanimateOnEnable : public engine::Component {
public:
    std::string triggerName;

protected:
    void OnEnable() override;
};

} // namespace ruvo::ui
