/*
 * Switches the prompt's animator to a requested state, by way of a listed transition state when
 * the caller wants one. SetState starts a timed coroutine that later clears the transition flag,
 * and OnDestroy stops it.
 */
#include "features/presentation/RollPlayAnimationViewModel.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>

namespace ruvo::ui {

void RollPlayAnimationViewModel::SetState(const std::string& state, bool useTransition)
{
    auto* animator = _rollPlayPopupAnimator.Get();
    if (!animator)
        return;
    // The name needs the old state, so it is built before _currentState is overwritten at the end.
    const std::string transition = _currentState + "To" + state;
    const bool hasTransition
        = std::find(_possibleStates.begin(), _possibleStates.end(), transition) != _possibleStates.end();
    if (hasTransition && useTransition && _currentState != state) {
        animator->Play(transition);
        _inTransition = true;
        // A second transition within the half second restarts the wait, so the earlier timer
        // cannot clear the flag too soon.
        TandriApplication::StartOrRestartApplicationCoroutine(
            _transitionRoutine, EndTransition(), "RollPlayAnimationViewModel transition");
    } else if (!_inTransition || _currentState != state) {
        animator->Play(state);
    }
    _currentState = state;
}

engine::Routine RollPlayAnimationViewModel::EndTransition()
{
    // The wait runs outside this object, so the handle is checked again afterwards.
    const engine::Handle<RollPlayAnimationViewModel> self(this);
    co_await engine::WaitForSeconds {TransitionSeconds};
    if (auto* prompt = self.Get())
        prompt->_inTransition = false;
}

void RollPlayAnimationViewModel::OnDestroy()
{
    TandriApplication::StopApplicationCoroutine(_transitionRoutine, "RollPlayAnimationViewModel transition");
    ViewModel::OnDestroy();
}

void TriggerReanimateOnEnable::OnEnable()
{
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(triggerName);
}

} // namespace ruvo::ui
