/*
 * Runs a tween as a driving routine that starts the animation routine and waits for it. StartTween
 * completes at once when the component is inactive, and otherwise hands RunAnimationCoroutine to
 * StartDriving; RunInFlight then starts the animation and clears _isRunning when it has ended.
 * TweenFloatValue supplies such an animation, moving a float from InitialValue to DestinationValue
 * with one NextTimeStep per frame.
 */
#include "ui/widgets/TweenAnimatable.h"

#include "platform/engine/World.h"

#include <utility>

namespace ruvo::ui {

void TweenAnimatable::StartTween()
{
    if (!CompleteIfInactive())
        StartDriving(RunAnimationCoroutine());
}

bool TweenAnimatable::CompleteIfInactive()
{
    if (!IsDestroyed() && IsActiveAndEnabled())
        return false;
    _isRunning = false;
    Complete();
    return true;
}

void TweenAnimatable::StartDriving(engine::Routine driving)
{
    // Both flags are set before the start, because the routine can clear _isRunning before its
    // first wait.
    _isRunning = true;
    _isComplete = false;
    _tweenCoroutine = StartCoroutine(std::move(driving));
}

engine::Routine TweenAnimatable::RunAnimationCoroutine()
{
    if (AnimationInFlight()) {
        // The run in flight carries on with the current settings and completes for this start too.
        _isRunning = false;
        co_return;
    }
    // Made before it is awaited: GCC 12 destroys the temporaries of a co_await twice when it does not suspend.
    engine::Routine run = RunInFlight(AnimationCoroutine());
    co_await std::move(run);
}

engine::Routine TweenAnimatable::RunInFlight(engine::Routine animation)
{
    _animCoroutine = StartCoroutine(std::move(animation));
    if (_animCoroutine.IsRunning())
        co_await _animCoroutine;
    else
        co_await engine::WaitForNextFrame {}; // a run that ended inside its start is seen in the next frame
    _animCoroutine = {};
    _isRunning = false;
}

void TweenAnimatable::StopRoutines()
{
    StopCoroutine(_tweenCoroutine);
    StopCoroutine(_animCoroutine);
    _tweenCoroutine = {};
    _animCoroutine = {};
}

void TweenAnimatable::Interrupt()
{
    _isRunning = false;
    StopCoroutine(_tweenCoroutine);
    OnInterrupted();
}

void TweenAnimatable::ResetTween()
{
    _isRunning = false;
    _isComplete = false;
    StopRoutines();
}

void TweenAnimatable::SetIsComplete(bool complete)
{
    if (complete == _isComplete)
        return;
    // Stored before the callback, so a callback that sets true again meets the check above and is
    // not called twice.
    _isComplete = complete;
    if (complete && OnFinishCallback)
        OnFinishCallback();
}

bool TweenAnimatable::NextTimeStep(double& t, float& u) const
{
    // The check comes before the step, so u can pass 1: with Duration 0.1 and frames of 0.04 s it
    // is 0.4, 0.8, then 1.2. A Duration of 0 returns false before the division.
    if (t >= Duration)
        return false;
    t += GetWorld().GetTime().DeltaTime();
    u = static_cast<float>(t / Duration);
    return true;
}

void TweenAnimatable::OnDestroy()
{
    ResetTween();
    engine::Component::OnDestroy();
}

// --- TweenFloatValue ---

void TweenFloatValue::ResetTween()
{
    // Routines are stopped first, so that no later step overwrites the initial value.
    TweenAnimatable::ResetTween();
    ApplyValue(InitialValue);
}

engine::Routine TweenFloatValue::AnimationCoroutine()
{
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        ApplyValue(engine::LerpUnclamped(InitialValue, DestinationValue, AnimationCurve.Evaluate(u)));
        co_await engine::WaitForNextFrame {};
    }
    // The last step can land off the destination, so the exact value is set here.
    ApplyValue(DestinationValue);
    Complete();
}

void TweenFloatValue::OnInterrupted()
{
    ApplyValue(DestinationValue);
    Complete();
}

} // namespace ruvo::ui
