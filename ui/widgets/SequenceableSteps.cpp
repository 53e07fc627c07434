/*
 * Adapts clips, animators, tweens, a counting text and reward cells to the step interface. Most
 * steps start their effect and then poll it once a frame until it is over; the animator step
 * instead waits for a domain event, so its routine ends long before its completion may come. Skip
 * pushes the effect towards its end and leaves the completion to whatever is already watching it,
 * be it a running Animate or the event handler. The card step needs its Reset before Animate or
 * Skip, because Reset gathers the cells they work on.
 */
#include "ui/widgets/SequenceableSteps.h"

#include "platform/engine/Console.h"
#include "services/core/DomainEvents.h"

#include <utility>

namespace ruvo::ui {

// --- SequenceableAnimation ---

void SequenceableAnimation::Awake()
{
    Sequenceable::Awake();
    _animation = GetComponent<engine::Animation>();
    _animationName = _clip ? std::string(_clip->Name()) : std::string();
    // The clip is played by name: the animation component must know it.
    if (auto* animation = _animation.Get(); animation && _clip && !(*animation)[_animationName])
        animation->AddClip(_clip, _animationName);
}

// Completes right after the start without _waitTillComplete, otherwise in the first frame in which
// the clip no longer plays. If the step or its animation component is destroyed meanwhile, the
// loop ends without a completion.
engine::Routine SequenceableAnimation::Animate()
{
    engine::Handle<SequenceableAnimation> self(this);
    auto* animation = _animation.Get();
    if (!animation)
        co_return;
    animation->Play(_animationName);
    if (!_waitTillComplete) {
        DispatchCompletion();
        co_return;
    }
    while (self && _animation && _animation->IsPlaying(_animationName))
        co_await engine::WaitForNextFrame {};
    if (self && _animation)
        DispatchCompletion();
}

// Starts the clip if necessary, because its time is then set on the playing state. Sends no
// completion: a running Animate does so once the clip has stopped.
void SequenceableAnimation::Skip()
{
    auto* animation = _animation.Get();
    if (!animation)
        return;
    if (!animation->IsPlaying(_animationName))
        animation->Play(_animationName);
    if (auto* state = (*animation)[_animationName])
        state->Time = state->Length();
}

void SequenceableAnimation::Reset()
{
    auto* animation = _animation.Get();
    if (!animation)
        return;
    if (animation->IsPlaying())
        animation->Stop();
    // The pose is applied by playing the clip, moving its time, sampling it and stopping it again,
    // all within this call. The time is a share of the length: _resetNormalizedTime 0.25 on a clip
    // of 2 seconds sets Time to 0.5. Sample has to come before Stop, while the clip still counts
    // as playing.
    animation->Play(_animationName);
    if (auto* state = (*animation)[_animationName])
        state->Time = _resetNormalizedTime * state->Length();
    animation->Sample();
    animation->Stop(_animationName);
}

void SequenceableAnimation::ResetIfRunning()
{
    if (auto* animation = _animation.Get(); animation && animation->IsPlaying(_animationName))
        Reset();
}

// --- SequenceableAnimator ---

void SequenceableAnimator::Awake()
{
    Sequenceable::Awake();
    _animator = GetComponent<engine::Animator>();
    engine::Handle<SequenceableAnimator> self(this);
    // The event is not tied to one object, so the handler picks out its own game object's events,
    // and those only while a run is marked as going on. It holds a handle rather than this, in
    // case an event arrives once the step is gone.
    _animationEndEventHandler
        = DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>([self](const AnimationEndedEvent& ended) {
              auto* step = self.Get();
              if (!step || !step->_isAnimating || ended.SourceObject.Get() != &step->GetGameObject())
                  return;
              step->DispatchCompletion();
              step->_isAnimating = false;
          });
}

void SequenceableAnimator::OnDestroy()
{
    if (auto handler = std::exchange(_animationEndEventHandler, nullptr))
        DomainEvents::UnregisterDomainEventHandler<AnimationEndedEvent>(*handler);
    Sequenceable::OnDestroy();
}

// An animator that is inactive or disabled counts as missing: it would not play the state, and the
// end event that completes the step would not come.
engine::Animator* SequenceableAnimator::Usable() const
{
    auto* animator = _animator.Get();
    return animator && animator->IsActiveAndEnabled() ? animator : nullptr;
}

// The routine lasts one frame whatever the length of the state; the completion comes from the
// handler registered in Awake. Without a usable animator no event can be expected, so the step
// completes here.
engine::Routine SequenceableAnimator::Animate()
{
    if (auto* animator = Usable()) {
        // A reset held the state machine still; the run gives it its speed back.
        if (_speedBeforeReset)
            animator->SetSpeed(*std::exchange(_speedBeforeReset, std::nullopt));
        _isAnimating = true;
        animator->Play(StateName, 0, 0.0f);
    } else {
        DispatchCompletion();
        _isAnimating = false;
    }
    co_await engine::WaitForNextFrame {};
}

void SequenceableAnimator::Skip()
{
    if (auto* animator = Usable()) {
        // Enters the state at its end (normalized time 1). The mark set next lets the end event
        // complete the step even if Animate never ran.
        animator->Play(StateName, 0, 1.0f);
        _isAnimating = true;
    }
}

void SequenceableAnimator::Reset()
{
    auto* animator = Usable();
    if (!animator)
        return;
    // Looks for the first layer that has the state; -1 means that none has it, and then only the
    // speed is changed.
    int layer = -1;
    for (int i = 0; i < animator->LayerCount() && layer < 0; ++i)
        if (animator->HasState(i, StateName))
            layer = i;
    if (layer >= 0 && !animator->GetCurrentAnimatorStateInfo(layer).IsName(StateName))
        animator->Play(StateName, layer, 0.0f);
    // Saved only once: with a speed of 1.5, a second Reset would read the 0 set by the first, and
    // Animate would later restore 0 instead of 1.5.
    if (!_speedBeforeReset)
        _speedBeforeReset = animator->Speed();
    animator->SetSpeed(0);
    _isAnimating = true;
}

// --- SequenceableTween ---

engine::Routine SequenceableTween::Animate()
{
    engine::Handle<SequenceableTween> self(this);
    if (auto* tween = _tween.Get())
        tween->StartTween();
    else
        engine::Console::LogWarning("SequenceableTween on " + Name() + " has no tween: it completes at once");
    // A missing or destroyed tween ends the loop as well, so the step still completes and a
    // sequence waiting for it goes on.
    while (self && _tween && !_tween->IsComplete())
        co_await engine::WaitForNextFrame {};
    if (self)
        DispatchCompletion();
}

void SequenceableTween::Skip()
{
    if (auto* tween = _tween.Get())
        tween->Interrupt();
}

void SequenceableTween::Reset()
{
    if (auto* tween = _tween.Get())
        tween->ResetTween();
}

// --- SequenceableMultiTween ---

engine::Routine SequenceableMultiTween::Animate()
{
    engine::Handle<SequenceableMultiTween> self(this);
    // A copy, because _tweens may change while the routine waits between frames.
    const auto tweens = _tweens;
    for (const auto& handle : tweens) {
        if (auto* tween = handle.Get())
            tween->StartTween();
        // One at a time, each tween is waited for before the next starts; in parallel this loop is
        // passed over and all start in the same step. Tweens of 0.2 and 0.3 seconds thus take
        // about 0.5 in turn and 0.3 together.
        while (!_executeInParallel && handle && !handle->IsComplete()) {
            co_await engine::WaitForNextFrame {};
            if (!self)
                co_return;
        }
    }
    // Destroyed tweens count as complete, so they cannot hold up the step.
    auto allComplete = [&tweens] {
        for (const auto& handle : tweens)
            if (handle && !handle->IsComplete())
                return false;
        return true;
    };
    while (self && !allComplete())
        co_await engine::WaitForNextFrame {};
    if (self)
        DispatchCompletion();
}

void SequenceableMultiTween::Skip()
{
    for (const auto& handle : std::vector(_tweens))
        if (auto* tween = handle.Get())
            tween->Interrupt();
}

void SequenceableMultiTween::Reset()
{
    for (const auto& handle : std::vector(_tweens))
        if (auto* tween = handle.Get())
            tween->ResetTween();
}

// --- SequenceableBonusText ---

void SequenceableBonusText::Show(std::int32_t points)
{
    auto* text = _text.Get();
    if (!text)
        return;
    if (FormatBonusScore) {
        text->SetText(FormatBonusScore(points, MaxPoints));
        return;
    }
    engine::Console::LogWarning("No bonus score formatting is bound; the bonus text shows the plain score");
    // The plain form for 3 points with MaxPoints 5 is "3/5".
    text->SetText(std::to_string(points) + "/" + std::to_string(MaxPoints));
}

// Counts up one point per wait, spreading _duration evenly. From 2 to 5 in 0.6 seconds there are 3
// steps of 0.2, showing 3, 4 and 5; the start value itself is shown by Reset, not here. If
// FinalPoints is not above StartPoints, the loop and its division are passed over and the step
// completes at once with the text unchanged.
engine::Routine SequenceableBonusText::Animate()
{
    engine::Handle<SequenceableBonusText> self(this);
    const std::int32_t start = StartPoints, steps = FinalPoints - StartPoints;
    for (std::int32_t k = 1; k <= steps; ++k) {
        co_await engine::WaitForSeconds {static_cast<double>(_duration) / steps};
        if (!self)
            co_return;
        Show(start + k);
    }
    DispatchCompletion();
}

void SequenceableBonusText::Skip()
{
    Show(FinalPoints);
}

void SequenceableBonusText::Reset()
{
    Show(StartPoints);
}

// --- SequenceCardAnim ---

namespace {

// The scale tweens of the object and of its descendants that are active themselves, depth first.
void CollectCells(engine::GameObject& object, std::vector<engine::Handle<TweenScale>>& cells)
{
    for (auto* cell : object.GetComponents<TweenScale>())
        cells.emplace_back(cell);
    // An inactive child shuts out its whole branch, including descendants that are active
    // themselves.
    for (auto* child : std::vector(object.Children()))
        if (child->ActiveSelf())
            CollectCells(*child, cells);
}

} // namespace

void SequenceCardAnim::Reset()
{
    _cellsToAnimate.clear();
    engine::GameObject* layout = nullptr;
    // The first active layout in this order wins, even if several are active.
    for (const auto* candidate : {&_oneRewardLayout, &_twoRewardLayout, &_threeRewardLayout})
        if (auto* object = candidate->Get(); object && object->ActiveSelf()) {
            layout = object;
            break;
        }
    if (!layout) {
        engine::Console::LogWarning("SequenceCardAnim on " + Name() + " has no active reward layout: no cells to pop");
        return;
    }
    // Gathered before the loop below hides the cells, since CollectCells passes over inactive
    // children.
    CollectCells(*layout, _cellsToAnimate);
    for (const auto& cell : _cellsToAnimate)
        if (auto* tween = cell.Get()) {
            tween->ResetTween();
            tween->GetGameObject().SetActive(false);
        }
}

engine::Routine SequenceCardAnim::Animate()
{
    engine::Handle<SequenceCardAnim> self(this);
    // A copy, as a Reset during a wait clears the member list. The cells pop one after another; a
    // destroyed one is passed over, and an empty list completes at once.
    const auto cells = _cellsToAnimate;
    for (const auto& cell : cells) {
        if (auto* tween = cell.Get()) {
            tween->GetGameObject().SetActive(true);
            tween->StartTween();
        }
        while (cell && !cell->IsComplete()) {
            co_await engine::WaitForNextFrame {};
            if (!self)
                co_return;
        }
    }
    if (self)
        DispatchCompletion();
}

void SequenceCardAnim::Skip()
{
    for (const auto& cell : std::vector(_cellsToAnimate))
        if (auto* tween = cell.Get()) {
            // Shown first, because Reset had hidden the cells that Animate has not reached yet.
            tween->GetGameObject().SetActive(true);
            tween->Interrupt();
        }
}

} // namespace ruvo::ui
