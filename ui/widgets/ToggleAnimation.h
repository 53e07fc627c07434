#pragma once

// An element that sinks when pressed and rises when released: ToggleAnimation moves its local position between the
// rest position (captured at the first toggle) and the rest position plus _localPositionOffset along a curve in a
// short run timed by the smoothed frame time. Every toggle restarts from an end position. A press may announce itself
// (ToggleAnimationStartedEvent) and every run's end (ToggleAnimationEndedEvent) on the domain-event bus; the trigger
// binding toggles it from a view-model trigger and SetTriggerOnToggleAnimationStartedEvent turns a started event into
// a state-machine trigger elsewhere on the screen. (The driver from touches and the interactable state is
// ToggleAnimationAutoHandler, in ui/bindings beside the interactive binding.) Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/TriggerBinding.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

struct ToggleAnimationStartedEvent {
    std::string Id;
    bool Pressed = false;
};

struct ToggleAnimationEndedEvent {
    std::string Id;
    bool Pressed = false;
};

class ToggleAnimation : public engine::Component, public engine::Reflectable {
public:
    // Empty: no started (or ended) event.
    std::string _animationStartEventId;
    std::string _animationEndEventId;
    float _duration = 0.1f;
    engine::Vector3 _localPositionOffset {0, -5, 0};
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A completed press is followed at once by a release.
    bool _playUpAfterDown = false;
    // Puts the element back where this component last placed it in every late update, so that a state machine
    // animating the element cannot move it away.
    bool _overrideEngineAnimation = false;
    engine::Handle<uikit::Transform> _rectTransform;

    // To the pressed (true) or released state; raiseStartEvent allows the started event of a press. Toggling to the
    // state it is in does nothing.
    void Toggle(bool pressed, bool raiseStartEvent);
    // Flips the state, with the started event.
    void Toggle() { Toggle(!_pressed, true); }
    // Stops a run and puts the element at its rest position (when known).
    void Reset();
    bool IsAnimating() const { return _runCoroutine.IsRunning(); }
    bool IsPressed() const { return _pressed; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Routine Run();
    engine::Vector3 PositionAt(float step) const;
    void Apply(engine::Vector3 position);

    engine::Coroutine _runCoroutine;
    std::optional<engine::Vector3> _startingPosition;
    std::optional<engine::Vector3> _position;
    bool _pressed = false;
};

// A trigger toggles the animation: a boolean presses (true) or releases (false), anything else flips it.
class ToggleAnimationTriggerBinding : public TriggerBinding {
protected:
    void Awake() override;
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Handle<ToggleAnimation> _toggleAnimation;
};

// Sets _triggerToSet on the state machine of its object when a ToggleAnimationStartedEvent with its id arrives (while
// the state machine is active and enabled).
class SetTriggerOnToggleAnimationStartedEvent : public engine::Component, public engine::Reflectable {
public:
    std::string _idOfEvent;
    std::string _triggerToSet;

    void SetTriggerOnEventWithId(const ToggleAnimationStartedEvent& started);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Animator> _animator;
    std::shared_ptr<GenericHandler<ToggleAnimationStartedEvent>> _toggleAnimationStartedEvent;
};

} // namespace ruvo::ui
