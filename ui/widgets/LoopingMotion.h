#pragma once

// Components that keep an element moving to draw the eye: a bob up and down (Bounce, on the framework host so that
// it outlives the element's deactivation, and SimpleBounceTween), a colour pulse (Pulsate) and a scale pulse
// (PulseTrigger), spinners (Rotor, SimpleRotor, a clock-hand step with a discrete angle), a scale in from nothing
// and out again (ScaleUpDown, over the TweenScale on its object), a marker that slides along a reference's area to
// a fraction of it (LerpObjectAlongAxis) and a decoration that hops to random places inside borders of the main
// camera's view (PositionRandomizer). The rest are own routines: they end when the object is deactivated. Time is
// the frame's game time. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/bindings/EnableBindings.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/TweenAnimatable.h"

#include <optional>

namespace ruvo::uikit {
class Camera;
}

namespace ruvo::ui {

class Bounce : public engine::Component, public engine::Reflectable {
public:
    bool _runWithoutTrigger = false;
    float _amplitude = 10;
    float _period = 0.5f;

    // Starts bouncing, or queues the bounce while the object is inactive; a second call while bouncing does nothing.
    void Run();
    // Ends it and puts the element back where it was before the bounce began.
    void Stop();
    bool IsBouncing() const { return _isBouncing; }
    bool IsQueued() const { return _shouldQueueBounceAnimation; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopBounce(); }

private:
    void StopBounce();
    void StartRoutine();
    engine::Routine BounceRoutine(engine::Handle<Bounce> self);

    bool _isBouncing = false;
    std::optional<uikit::Vector3> _origPos;
    engine::Coroutine _bounce;
    bool _shouldQueueBounceAnimation = false;
};

class BounceTriggerBinding final : public TriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

class StopBounceTriggerBinding final : public TriggerBinding {
protected:
    void OnTriggerRaised(const engine::Value& data) override;
};

class SimpleBounceTween final : public engine::Component, public engine::Reflectable {
public:
    enum class Tweens { LINEAR = 0, EASE_IN = 1, CURVE = 2 };

    float _time = 0.5f;
    float _travelDistance = 10;
    engine::AnimationCurve _animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    Tweens tweenType = Tweens::LINEAR;

    float NormalizedDeltaTime() const;
    float Linear(float t) const;
    float EaseIn(float t) const;
    float Curve(float t) const;
    void Bounce();

protected:
    void Awake() override;
    void Update() override;

private:
    float GameTime() const;
    float _startYPosn = 0;
    float _endYPosn = 0;
    float _startTime = 0;
};

class Pulsate final : public engine::Component, public engine::Reflectable {
public:
    uikit::Color _min {1, 1, 1, 1};
    uikit::Color _max {1, 1, 1, 1};
    float _duration = 1;

protected:
    void OnEnable() override;

private:
    engine::Routine Pulse();
};

class PulseTrigger final : public TriggerBinding {
public:
    engine::AnimationCurve _animationCurve;
    uikit::Vector3 _scaleMax {1, 1, 1};
    uikit::Vector3 _scaleMin {1, 1, 1};
    float _pulsePerSecond = 1;

    PulseTrigger();
    void StartPulsing();
    void StopPulsing();
    void HandleNewState(bool state) { state ? StartPulsing() : StopPulsing(); }
    bool IsPulsing() const { return _pulse.IsRunning(); }

protected:
    void Awake() override;
    void OnDisable() override { StopPulsing(); }
    void OnDestroy() override { StopPulsing(); }
    void OnTriggerRaised(const engine::Value& data) override;

private:
    engine::Routine PulseRoutine();
    engine::Handle<uikit::RectTransform> _rectTransform;
    uikit::Vector3 _initialScale {1, 1, 1};
    engine::Coroutine _pulse;
};

class Rotor final : public engine::Component, public engine::Reflectable {
public:
    uikit::Vector3 _localDegreesPerSecond {0, 0, 0};
    bool _stopOnDisable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Spin();
    engine::Coroutine _routine;
};

class RotorEnableBinding final : public EnableBinding<Rotor> { };

class SimpleRotor final : public engine::Component, public engine::Reflectable {
public:
    float _degreesPerSecond = 0;
    float _discreteAngle = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Spin();
    engine::Coroutine _routine;
};

class IntComparisonSimpleRotorEnableBinding final : public IntComparisonEnableBinding<SimpleRotor> { };

class ScaleUpDown final : public engine::Component, public engine::Reflectable {
public:
    void ScaleDown();
    void ScaleUp();
    void SetScaleToZero();
    ui::TweenScale* TweenScale() const { return _tweenScale.Get(); }

protected:
    void Awake() override;

private:
    void ScaleTo(uikit::Vector3 target);
    engine::Handle<ui::TweenScale> _tweenScale;
    uikit::Vector3 _originalScale {1, 1, 1};
};

class LerpObjectAlongAxis final : public TweenAnimatable {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    engine::Handle<uikit::RectTransform> _targetObject;
    engine::Handle<uikit::RectTransform> _referenceObject;
    Axis _movementAxis = Axis::Horizontal;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void MoveToNormalizedPosition(float normalizedPosition);
    void LerpToNormalizedPosition(float normalizedPosition);
    void CalculateLimits();

protected:
    void Start() override;
    engine::Routine AnimationCoroutine() override;
    void OnInterrupted() override;

private:
    uikit::Vector3 PointAt(float normalizedPosition) const;
    uikit::Vector2 _minPosition {0, 0};
    uikit::Vector2 _maxPosition {0, 0};
    uikit::Vector2 _destination {0, 0};
};

class PositionRandomizer final : public engine::Component, public engine::Reflectable {
public:
    float _moveDelay = 1;
    int _safeHorizontalLeftBorder = 0;
    int _safeHorizontalRightBorder = 100;
    int _safeVerticalBottomBorder = 0;
    int _safeVerticalTopBorder = 100;

    // A viewport point (fractions of the view across and up, and the distance from the camera) inside the borders.
    uikit::Vector3 GetRandomViewportCoordinate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RandomizePositionWithinCameraFrustrum();
    engine::Coroutine _routine;
    float _zDistanceFromCamera = 0;
};

struct LoopingMotionTypes {
    static void Register(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
