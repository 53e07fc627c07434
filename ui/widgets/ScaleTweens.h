#pragma once

// Tweens that change an element's shape rather than its place: its scale between two 3D scales along a curve (with a
// reverse run on a second curve), its scale by how far another element still has to travel, its turn about the screen
// axis to a random angle, and its width. Timing, completion, interrupt and reset are TweenAnimatable's. Curves
// default to a straight line from 0 to 1, so a tween added by code moves evenly. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/TweenAnimatable.h"

namespace ruvo::ui {

class TweenScale : public TweenAnimatable {
public:
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _reverseAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The end value is applied exactly when a run ends.
    bool SetFinalValue = true;
    // The curve's value is the scale itself (all three axes); the start and end values are not used during a run.
    bool _useCurveValueDirectly = false;
    // Each run first takes the element's current scale as InitialValue.
    bool _useCurrentAsInitial = false;
    engine::Vector3 InitialValue {0, 0, 0};
    engine::Vector3 FinalValue {1, 1, 1};

    // A run from FinalValue back to InitialValue on the reverse curve.
    void ReverseTween();
    // The base reset, then the scale the element had when the tween was created.
    void ResetTweenAndScale();
    bool IsReversing() const { return _reverse; }

protected:
    void Awake() override;
    engine::Routine AnimationCoroutine() override;
    // The end of the current direction, without completing: the run completes when its routine ends.
    void OnInterrupted() override;

    void ApplyScale(engine::Vector3 scale);
    engine::Vector3 CurrentScale() const;
    // The scale at curve value f of a run from start to end.
    engine::Vector3 ScaleAt(float f, engine::Vector3 start, engine::Vector3 end) const;

    engine::Handle<uikit::Transform> _transform;
    engine::Vector3 _initialScale {1, 1, 1};
    bool _reverse = false;
};

// A scale driven by distance: the curve is sampled at the share of the way a tracked element (its own element unless
// one is set) has travelled towards Destination, so it reaches its end scale on arrival. Duration plays no part. A
// tracked element that starts at the destination takes progress 1.
class TweenScaleByDistance : public TweenScale {
public:
    engine::Vector2 Destination {0, 0};
    // Destination is in world space and is turned into the tracked element's parent space when a run starts.
    bool _useWorldCoordinates = false;
    engine::Handle<uikit::RectTransform> _objectTrackPosition;
    // Kept for callers; a run does not use it.
    engine::Vector2 StartPosition {0, 0};

protected:
    engine::Routine AnimationCoroutine() override;

private:
    float DistanceToDestination(const uikit::Transform& tracked) const;
};

// Turns the element about the screen axis from InitialValue to FinalValue degrees; FinalValue is drawn between the
// minimum and the maximum (both included) when the tween is created.
class TweenRandomRotation : public TweenAnimatable {
public:
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float MinimumRotation = 0;
    float MaximumRotation = 0;
    float FinalValue = 0;
    float InitialValue = 0;

protected:
    void Awake() override;
    engine::Routine AnimationCoroutine() override;
    // Turns to FinalValue without completing.
    void OnInterrupted() override;

private:
    void ApplyAngle(float degrees);
    engine::Handle<uikit::Transform> _transform;
};

// The width of the element's size (relative to its anchors; the height is left alone).
class TweenRectTransformWidth : public TweenFloatValue {
protected:
    void Awake() override;
    void ApplyValue(float value) override;

private:
    engine::Handle<uikit::RectTransform> _rectTransform;
};

} // namespace ruvo::ui
