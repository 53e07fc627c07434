/*
 * Drives an element's scale, angle or width from coroutines that apply one value, wait for the
 * next frame and go on until the run ends. Each Awake calls the base and then takes a handle to
 * the transform, which is looked up again on every use, so an element that has lost it is skipped.
 * The timed runs ask NextTimeStep for their progress; the distance run works its progress out from
 * positions instead. Every routine here ends with Complete, while an interrupt only puts the end
 * value in place.
 */
#include "ui/widgets/ScaleTweens.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/RandomRange.h"
#include "ui/widgets/TransformExtensions.h"

#include <cmath>

namespace ruvo::ui {

namespace {

float Length(engine::Vector3 a, engine::Vector3 b)
{
    const float x = a.X - b.X, y = a.Y - b.Y, z = a.Z - b.Z;
    return std::sqrt(x * x + y * y + z * z);
}

// Two scales count as equal when they differ by less than this in length.
constexpr float ScaleEpsilon = 0.00001f;

} // namespace

// --- TweenScale ---

void TweenScale::Awake()
{
    TweenAnimatable::Awake();
    _transform = uikit::Transform::Of(GetGameObject());
    _initialScale = CurrentScale();
}

// Without a transform this gives the unit scale, so callers need no null check.
engine::Vector3 TweenScale::CurrentScale() const
{
    const auto* transform = _transform.Get();
    return transform ? transform->LocalScale() : engine::Vector3 {1, 1, 1};
}

void TweenScale::ApplyScale(engine::Vector3 scale)
{
    if (auto* transform = _transform.Get())
        transform->SetLocalScale(scale);
}

// The blend is not clamped, so a curve may overshoot: a curve value of 1.2 between 1 and 2 gives
// 2.2. Used directly, 0.4 gives 0.4 on all three axes.
engine::Vector3 TweenScale::ScaleAt(float f, engine::Vector3 start, engine::Vector3 end) const
{
    if (_useCurveValueDirectly)
        return {f, f, f};
    return engine::LerpUnclamped(start, end, f);
}

void TweenScale::ReverseTween()
{
    // Set before the start, because StartTween can run the routine up to its first wait, and the
    // routine picks its curve and ends there.
    _reverse = true;
    StartTween();
}

// Returns to the scale noted in Awake, which may differ from InitialValue, and clears the
// direction so that the next start runs forwards.
void TweenScale::ResetTweenAndScale()
{
    TweenAnimatable::ResetTween();
    ApplyScale(_initialScale);
    _reverse = false;
}

engine::Routine TweenScale::AnimationCoroutine()
{
    if (_useCurrentAsInitial)
        InitialValue = CurrentScale();
    // Curve and ends are copied once per run, so changing the fields midway affects only the next
    // run. A reverse run from 2 to 1 whose curve gives 0.9 applies 1.1.
    const engine::AnimationCurve curve = _reverse ? _reverseAnimationCurve : AnimationCurve;
    const engine::Vector3 start = _reverse ? FinalValue : InitialValue;
    const engine::Vector3 end = _reverse ? InitialValue : FinalValue;
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        ApplyScale(ScaleAt(curve.Evaluate(u), start, end));
        co_await engine::WaitForNextFrame {};
    }
    // When this is off, the last applied curve value stays, even if the curve does not end on 1.
    if (SetFinalValue)
        ApplyScale(end);
    Complete();
    _reverse = false;
}

void TweenScale::OnInterrupted()
{
    // Reads the direction before clearing it: an interrupted reverse run ends on InitialValue.
    ApplyScale(_reverse ? InitialValue : FinalValue);
    _reverse = false;
}

// --- TweenScaleByDistance ---

float TweenScaleByDistance::DistanceToDestination(const uikit::Transform& tracked) const
{
    return Length(TransformExtensions::LocalPosition(tracked), {Destination.X, Destination.Y, 0});
}

engine::Routine TweenScaleByDistance::AnimationCoroutine()
{
    if (_useCurrentAsInitial)
        InitialValue = CurrentScale();
    auto* own = uikit::RectTransform::Of(GetGameObject());
    if (_useWorldCoordinates) {
        // Into the tracked element's parent space; of the tracked element itself when this object has no parent.
        const uikit::Transform* tracked = _objectTrackPosition ? _objectTrackPosition.Get() : own;
        if (tracked) {
            const engine::Vector3 world {Destination.X, Destination.Y, 0};
            const uikit::Transform* parent = GetGameObject().Parent() ? tracked->ParentTransform() : nullptr;
            const engine::Vector3 local
                = parent ? parent->InverseTransformPoint(world) : tracked->InverseTransformPoint(world);
            Destination = {local.X, local.Y};
        }
    }
    if (!_objectTrackPosition)
        _objectTrackPosition = own;
    const engine::AnimationCurve curve = _reverse ? _reverseAnimationCurve : AnimationCurve;
    const engine::Vector3 start = _reverse ? FinalValue : InitialValue;
    const engine::Vector3 end = _reverse ? InitialValue : FinalValue;
    ApplyScale(start);
    const auto* tracked = _objectTrackPosition.Get();
    // Measured once, as the whole way. With 100 at the start and 50 left, progress is 0.5; moving
    // away to 150 makes it -0.5.
    const float reference = tracked ? DistanceToDestination(*tracked) : 0;
    while (Length(CurrentScale(), FinalValue) >= ScaleEpsilon) {
        // Looked up again after each wait, since the tracked element may be gone by then; the
        // distance is then 0 and the run counts as arrived.
        tracked = _objectTrackPosition.Get();
        const float distance = tracked ? DistanceToDestination(*tracked) : 0;
        // Without a way to travel there is no share of it: the element counts as arrived.
        const float progress = reference > 0 ? 1 - distance / reference : 1;
        ApplyScale(ScaleAt(curve.Evaluate(progress), start, end));
        co_await engine::WaitForNextFrame {};
    }
    if (SetFinalValue)
        ApplyScale(end);
    Complete();
    _reverse = false;
}

// --- TweenRandomRotation ---

void TweenRandomRotation::Awake()
{
    TweenAnimatable::Awake();
    _transform = uikit::Transform::Of(GetGameObject());
    // Drawn once, so later runs end on the same angle. The bounds must be set before the tween
    // wakes.
    FinalValue = RandomRange(MinimumRotation, MaximumRotation);
}

void TweenRandomRotation::ApplyAngle(float degrees)
{
    if (auto* transform = _transform.Get())
        transform->SetLocalEulerAngles({0, 0, degrees});
}

engine::Routine TweenRandomRotation::AnimationCoroutine()
{
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        ApplyAngle(engine::LerpUnclamped(InitialValue, FinalValue, AnimationCurve.Evaluate(u)));
        co_await engine::WaitForNextFrame {};
    }
    // Applied whatever the curve ends on, so the angle is exact.
    ApplyAngle(FinalValue);
    Complete();
}

void TweenRandomRotation::OnInterrupted()
{
    ApplyAngle(FinalValue);
}

// --- TweenRectTransformWidth ---

void TweenRectTransformWidth::Awake()
{
    TweenAnimatable::Awake();
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
}

void TweenRectTransformWidth::ApplyValue(float width)
{
    // Only the width is replaced: 200 applied to a size of 100 by 40 gives 200 by 40.
    if (auto* rect = _rectTransform.Get())
        rect->SetSizeDelta({width, rect->SizeDelta().Y});
}

} // namespace ruvo::ui
