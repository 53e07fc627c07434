/*
 * Drives one coroutine per toggle and joins it to the event bus. Toggle clears the last run
 * through Reset, records the new state, captures the rest position once and starts Run, which
 * turns the time left into a place with PositionAt and writes it with Apply. _position holds the
 * last place chosen, and LateUpdate writes it again when the override is on. The trigger binding
 * calls Toggle on its own object, and the last component turns a started event into an animator
 * trigger.
 */
#include "ui/widgets/ToggleAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

// --- ToggleAnimation ---

void ToggleAnimation::Awake()
{
    engine::Component::Awake();
    if (!_rectTransform)
        _rectTransform = uikit::Transform::Of(GetGameObject());
    if (const auto* element = _rectTransform.Get())
        _position = TransformExtensions::LocalPosition(*element);
}

void ToggleAnimation::OnDisable()
{
    Reset();
    // Reset leaves _pressed as it is, so it is cleared here; otherwise a press after enabling
    // again would count as no change and be ignored.
    _pressed = false;
    engine::Component::OnDisable();
}

void ToggleAnimation::LateUpdate()
{
    engine::Component::LateUpdate();
    if (_overrideEngineAnimation && _position)
        Apply(*_position);
}

void ToggleAnimation::Apply(engine::Vector3 position)
{
    if (auto* element = _rectTransform.Get())
        TransformExtensions::SetLocalPosition(*element, position);
}

engine::Vector3 ToggleAnimation::PositionAt(float step) const
{
    // step is the share of time left, 1 at the start and 0 at the end, so the curve is read at the
    // share elapsed. With a linear curve, rest Y 20, offset -5 and step 0.75, a press gives factor
    // 0.25 and Y 18.75, a release factor 0.75 and Y 16.25. The clamp keeps an overshooting curve
    // between the two ends.
    const float c = std::clamp(_animationCurve.Evaluate(1 - step), 0.0f, 1.0f);
    const float factor = _pressed ? c : 1 - c;
    const engine::Vector3 rest = _startingPosition.value_or(engine::Vector3 {});
    return {rest.X + _localPositionOffset.X * factor, rest.Y + _localPositionOffset.Y * factor,
        rest.Z + _localPositionOffset.Z * factor};
}

void ToggleAnimation::Reset()
{
    if (_runCoroutine.IsRunning())
        StopCoroutine(_runCoroutine);
    _runCoroutine = {};
    if (_startingPosition) {
        Apply(*_startingPosition);
        _position = _startingPosition;
    }
}

void ToggleAnimation::Toggle(bool pressed, bool raiseStartEvent)
{
    if (pressed == _pressed)
        return;
    Reset();
    _pressed = pressed;
    // Captured only once: later toggles reuse it, so a place reached in mid-run is not taken for
    // the rest position.
    if (!_startingPosition)
        if (const auto* element = _rectTransform.Get())
            _startingPosition = TransformExtensions::LocalPosition(*element);
    if (!pressed) {
        // A release starts from the fully pressed position, whatever stage a press had reached.
        _position = PositionAt(1);
        Apply(*_position);
    } else if (raiseStartEvent && !_animationStartEventId.empty()) {
        DomainEvents::Raise(ToggleAnimationStartedEvent {_animationStartEventId, true});
    }
    // An inactive element has no run (its routine could not be stepped); the next toggle or reset starts from an end.
    if (GetGameObject().ActiveInHierarchy())
        _runCoroutine = StartCoroutine(Run());
}

engine::Routine ToggleAnimation::Run()
{
    double remaining = _duration;
    // The wait keeps the frame in which the toggle came from counting as a step.
    if (remaining > 0)
        co_await engine::WaitForNextFrame {};
    while (remaining > 0) {
        remaining -= GetWorld().GetTime().SmoothDeltaTime();
        if (remaining <= 0)
            break;
        _position = PositionAt(static_cast<float>(remaining / _duration));
        Apply(*_position);
        co_await engine::WaitForNextFrame {};
    }
    _position = PositionAt(0);
    Apply(*_position);
    // Cleared before the event and the follow-up release: both can lead to Toggle, whose Reset
    // would otherwise stop the routine that is still executing here.
    _runCoroutine = {};
    if (!_animationEndEventId.empty())
        DomainEvents::Raise(ToggleAnimationEndedEvent {_animationEndEventId, _pressed});
    if (_playUpAfterDown && _pressed)
        Toggle(false, true);
}

// --- ToggleAnimationTriggerBinding ---

void ToggleAnimationTriggerBinding::Awake()
{
    TriggerBinding::Awake();
    _toggleAnimation = GetComponent<ToggleAnimation>();
}

void ToggleAnimationTriggerBinding::OnTriggerRaised(const engine::Value& data)
{
    auto* toggle = _toggleAnimation.Get();
    if (!toggle || !GetGameObject().ActiveInHierarchy())
        return;
    if (const bool* pressed = data.TryGet<bool>())
        toggle->Toggle(*pressed, true);
    else
        toggle->Toggle();
}

// --- SetTriggerOnToggleAnimationStartedEvent ---

void SetTriggerOnToggleAnimationStartedEvent::Awake()
{
    engine::Component::Awake();
    _animator = GetComponent<engine::Animator>();
    // The lambda holds a handle and not a bare pointer, so it can check that the component still
    // exists when an event arrives.
    engine::Handle<SetTriggerOnToggleAnimationStartedEvent> self(this);
    _toggleAnimationStartedEvent = DomainEvents::RegisterDomainEventHandler<ToggleAnimationStartedEvent>(
        [self](const ToggleAnimationStartedEvent& started) {
            if (auto* component = self.Get())
                component->SetTriggerOnEventWithId(started);
        });
}

void SetTriggerOnToggleAnimationStartedEvent::OnDestroy()
{
    if (auto handler = std::exchange(_toggleAnimationStartedEvent, nullptr))
        DomainEvents::UnregisterDomainEventHandler<ToggleAnimationStartedEvent>(*handler);
    engine::Component::OnDestroy();
}

void SetTriggerOnToggleAnimationStartedEvent::SetTriggerOnEventWithId(const ToggleAnimationStartedEvent& started)
{
    auto* animator = _animator.Get();
    if (animator && animator->IsActiveAndEnabled() && started.Id == _idOfEvent)
        animator->SetTrigger(_triggerToSet);
}

} // namespace ruvo::ui
