#pragma once

// The base of every tween: one run animates one value of the tween's own element from a start to an end over
// Duration seconds of game time, shaped by an animation curve sampled over normalised time. The base owns the
// timing, the running and complete flags, the finish callback and the two routines of a run: the driving routine
// (one per StartTween) and the animation routine that a subclass makes (AnimationCoroutine). At most one animation
// routine is in flight: a start that finds one in flight starts none, and the run in flight completes on its own.
// A run completes at most once per start (IsComplete turns true, then OnFinishCallback runs, inside the step that
// completes it). A start on an inactive or disabled tween completes at once without moving anything. The routines
// belong to the component: when its object is deactivated the value stays where it is and the run does not
// complete. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace ruvo::ui {

class TweenAnimatable : public engine::Component, public engine::Reflectable {
public:
    // Seconds of game time of one run.
    float Duration = 2.0f;
    // Called by every completion; the tween never clears it.
    std::function<void()> OnFinishCallback;

    // From a successful start until the driving routine has seen the run end (or until Interrupt or ResetTween).
    bool IsRunning() const { return _isRunning; }
    bool IsComplete() const { return _isComplete; }

    virtual void StartTween();
    // Stops the driving routine and snaps the value (OnInterrupted); a run in flight goes on to its end.
    void Interrupt();
    // Stops both routines and clears both flags without a callback; subclasses then put their start value back.
    virtual void ResetTween();

protected:
    // Writing true runs the completion step (once: true again does nothing); writing false only clears the flag.
    void SetIsComplete(bool complete);
    void Complete() { SetIsComplete(true); }

    // The animation routine of one run.
    virtual engine::Routine AnimationCoroutine() = 0;
    virtual void OnInterrupted() = 0;

    // One step of the time loop of a run, for a loop of the form
    //     double t = 0; float u = 0;
    //     while (NextTimeStep(t, u)) { apply the value at u; co_await engine::WaitForNextFrame {}; }
    //     apply the end value; Complete();
    // While t is below Duration it adds the frame's delta of game time to t, sets u = t / Duration and answers true.
    // The test comes before the increment, so the first u is one frame's delta over Duration (applied inside the
    // start), the last may lie beyond 1, and with Duration 0 or below there is no step at all.
    bool NextTimeStep(double& t, float& u) const;

    // A start on a destroyed, inactive or disabled tween: not running, and complete at once. True when so.
    bool CompleteIfInactive();
    // Begins a run: running, not complete, and the driving routine started (its first step runs at once).
    void StartDriving(engine::Routine driving);
    // Starts the animation routine, records it as the one in flight, waits for its end (a run that ended inside
    // its start is seen one frame later) and then clears IsRunning.
    engine::Routine RunInFlight(engine::Routine animation);
    bool AnimationInFlight() const { return _animCoroutine.IsRunning(); }
    // Stops the driving routine and the animation routine in flight, leaving the flags.
    void StopRoutines();

    void OnDestroy() override;

private:
    engine::Routine RunAnimationCoroutine();

    bool _isRunning = false;
    bool _isComplete = false;
    engine::Coroutine _tweenCoroutine;
    engine::Coroutine _animCoroutine;
};

// A tween of one number from InitialValue to DestinationValue by the curve, unclamped; where the number goes is the
// concrete class's (ApplyValue). A run ends exactly on DestinationValue; an interrupt sets it and completes at once;
// a reset goes back to InitialValue.
class TweenFloatValue : public TweenAnimatable {
public:
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float InitialValue = 0;
    float DestinationValue = 0;

    void ResetTween() override;

protected:
    virtual void ApplyValue(float value) = 0;
    engine::Routine AnimationCoroutine() override;
    void OnInterrupted() override;
};

} // namespace ruvo::ui
