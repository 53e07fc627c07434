/*
 * Plays a view change through the views' own animators. Begin passes the segue's time and time-out
 * to its animations, and each animation's Run then waits for an active target, fires the trigger
 * and polls IsAnimationComplete once a frame. OnSegueComplete, also reached by disabling the
 * segue, only sets that flag, so the routines end on their next resume and not inside the call.
 */
#include "ui/transitions/AnimatorSegue.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <string>

namespace ruvo::ui {

void AnimatorAnimation::DisableGraphics()
{
    _origGraphicsEnabled.clear();
    auto* target = Target.Get();
    if (!target)
        return;
    // Only graphics active at this moment are found: an inactive view hides nothing.
    for (uikit::Graphic* graphic : target->GetComponentsInChildren<uikit::Graphic>(false)) {
        // The earlier state is kept because a graphic that was already off must stay off when the
        // others return.
        _origGraphicsEnabled.emplace_back(graphic, graphic->Enabled());
        graphic->SetEnabled(false);
    }
}

void AnimatorAnimation::RestoreGraphics()
{
    for (auto& [graphic, enabled] : _origGraphicsEnabled)
        if (enabled)
            if (auto* alive = graphic.Get())
                alive->SetEnabled(true);
    _origGraphicsEnabled.clear();
}

engine::Routine AnimatorAnimation::Run()
{
    // The component can go away while the routine is suspended, so after each wait it is looked up
    // again through this handle.
    engine::Handle<engine::Component> self(this);
    auto alive = [self]() -> AnimatorAnimation* {
        auto* me = static_cast<AnimatorAnimation*>(self.Get());
        return me && !me->IsDestroyed ? me : nullptr;
    };
    // Ends the animation when it has been released (the segue reset or ended it); true when the routine must stop.
    auto released = [self]() {
        // IsFinished is tested so that an animation already ended is not ended twice.
        auto* me = static_cast<AnimatorAnimation*>(self.Get());
        if (me && me->IsDestroyed && !me->IsFinished)
            me->End();
        return !me || me->IsDestroyed;
    };
    // This comes before the first wait; otherwise a view that is already active would show at its
    // final look before its trigger fires.
    if (Direction == AnimationDirection::In)
        DisableGraphics();
    while (true) {
        if (released())
            co_return;
        // alive() cannot be null here, because released() has just returned false and nothing was
        // awaited in between.
        auto* target = alive()->Target.Get();
        // A missing target also leaves the loop, and then ends in the null-animator branch below.
        if (!target || target->GetGameObject().ActiveSelf())
            break;
        co_await engine::WaitForNextFrame {};
    }
    AnimatorAnimation* me = alive();
    auto* target = me->Target.Get();
    engine::Animator* animator = target ? target->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Console::LogWarning(
            "Animator is null for Target: " + (target ? target->GetGameObject().Name() : std::string("null")));
        me->RestoreGraphics();
        me->End();
        co_return;
    }
    engine::Handle<engine::Animator> animatorHandle(animator);
    while (true) {
        if (released())
            co_return;
        auto* a = animatorHandle.Get();
        if (!a) {
            alive()->End();
            co_return;
        }
        if (a->IsActiveAndEnabled())
            break;
        co_await engine::WaitForNextFrame {};
    }
    me = alive();
    animatorHandle->SetTrigger(me->Direction == AnimationDirection::Out ? "Out" : "In");
    co_await engine::WaitForNextFrame {};
    if (released())
        co_return;
    me = alive();
    if (me->Direction == AnimationDirection::In)
        me->RestoreGraphics();
    // A segue time of 0.5 s gives speed 2; zero or less falls back to normal speed. The speed is
    // not put back afterwards.
    if (auto* a = animatorHandle.Get())
        a->SetSpeed(me->SegueTime > 0 ? 1 / me->SegueTime : 1);
    double waited = 0;
    while (true) {
        if (released())
            co_return;
        me = alive();
        // Completion is tested before the time-out, so a call that arrives in the last frame ends
        // the run without a warning.
        if (me->IsAnimationComplete) {
            me->End();
            co_return;
        }
        if (waited >= me->SegueTime + me->completionTimeoutSeconds) {
            engine::Console::LogWarning("Animator segue of " + me->GetGameObject().Name()
                + " got no completion call within " + std::to_string(me->SegueTime + me->completionTimeoutSeconds)
                + " s; ending it");
            me->End();
            co_return;
        }
        waited += me->GetWorld().GetTime().DeltaTime();
        co_await engine::WaitForNextFrame {};
    }
}

void AnimationSegue::Begin()
{
    RegisterConcreteAnimations();
    RegisterFromAnimationType(AnimationType::Of<AnimatorAnimation>("AnimatorAnimation"));
    RegisterToAnimationType(AnimationType::Of<AnimatorAnimation>("AnimatorAnimation"));
    Segue::Begin();
    // This follows the base Begin, so it covers the animations the segue holds by then. Clearing
    // the flag makes each wait for a new completion call.
    for (TandriAnimation* animation : AllAnimations())
        if (auto* animator = dynamic_cast<AnimatorAnimation*>(animation)) {
            animator->SegueTime = segueTime;
            animator->IsAnimationComplete = false;
            animator->completionTimeoutSeconds = completionTimeoutSeconds;
        }
}

void AnimationSegue::OnSegueComplete()
{
    for (TandriAnimation* animation : AllAnimations())
        if (auto* animator = dynamic_cast<AnimatorAnimation*>(animation))
            animator->IsAnimationComplete = true;
}

void AnimationSegue::OnDisable()
{
    Segue::OnDisable();
    // Without this, routines still waiting would hold the change until their time-out.
    if (IsRunning())
        OnSegueComplete();
}

} // namespace ruvo::ui
