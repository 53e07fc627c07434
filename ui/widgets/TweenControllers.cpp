/*
 * Moves a UI element between two markers and switches a colour tween between two colours.
 * AnimationCoroutine hands the element to AnimateInstance, which reads markers and curves afresh
 * at each step and writes the transform, and then reports completion; interrupt and reset write
 * the transform directly. The creation scale and the two colours are copied once in Awake, and
 * later calls work from those copies.
 */
#include "ui/widgets/TweenControllers.h"

#include "platform/engine/GameObject.h"
#include "ui/widgets/TransformExtensions.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

// Half turns in degrees.
constexpr float DegreesPerHalfTurn = 57.29578f * 3.1415927f;

engine::Vector2 SizeOf(const uikit::RectTransform& rect)
{
    const auto area = rect.GetRect();
    return {area.Width, area.Height};
}

void SetSize(uikit::RectTransform& rect, engine::Vector2 size)
{
    rect.SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Horizontal, size.X);
    rect.SetSizeWithCurrentAnchors(uikit::RectTransform::Axis::Vertical, size.Y);
}

engine::Vector3 Times(engine::Vector3 v, float f)
{
    return {v.X * f, v.Y * f, v.Z * f};
}

} // namespace

// --- TweenTransform ---

void TweenTransform::Awake()
{
    TweenAnimatable::Awake();
    _rectTransform = uikit::RectTransform::Of(GetGameObject());
    if (const auto* rect = _rectTransform.Get())
        _initialScale = rect->LocalScale();
}

engine::Routine TweenTransform::AnimationCoroutine()
{
    SetIsComplete(false);
    // Made before it is awaited: GCC 12 destroys the temporaries of a co_await twice when it does not suspend.
    engine::Routine move = AnimateInstance(_rectTransform);
    co_await std::move(move);
    SetIsComplete(true);
}

engine::Routine TweenTransform::AnimateInstance(engine::Handle<uikit::RectTransform> instance)
{
    double t = 0;
    float u = 0;
    // The markers are tested before the time and at every step, so a run that loses one stops
    // there and goes on to the landing below.
    while (Start && End && NextTimeStep(t, u)) {
        auto* rect = instance.Get();
        if (!rect)
            co_return;
        const auto& from = *Start;
        const auto& to = *End;
        if (TweenRectSize) {
            SetSize(*rect, engine::Lerp(SizeOf(from), SizeOf(to), SizeCurve.Evaluate(u)));
            rect->SetAnchoredPosition(
                engine::Lerp(from.AnchoredPosition(), to.AnchoredPosition(), SpeedCurve.Evaluate(u)));
        } else {
            // The axis curves are sampled at the eased value, not at the time: at u = 0.75, with a
            // linear SpeedCurve and an XCurve rising to 3, fx is 2.25, or 1 when clamped.
            const float s = SpeedCurve.Evaluate(u);
            float fx = XCurve.Evaluate(s), fy = YCurve.Evaluate(s);
            if (ShouldClampLerp) {
                fx = std::clamp(fx, 0.0f, 1.0f);
                fy = std::clamp(fy, 0.0f, 1.0f);
            }
            const engine::Vector3 a = from.Position(), b = to.Position();
            TransformExtensions::SetWorldPosition(
                *rect, {engine::LerpUnclamped(a.X, b.X, fx), engine::LerpUnclamped(a.Y, b.Y, fy), 0});
            rect->SetLocalEulerAngles({RotationCurveX.Evaluate(u) * DegreesPerHalfTurn,
                RotationCurveY.Evaluate(u) * DegreesPerHalfTurn, RotationCurve.Evaluate(u) * DegreesPerHalfTurn});
            // Multiplies the creation scale, not the current one, so the steps do not compound.
            rect->SetLocalScale(Times(_initialScale, ScaleCurve.Evaluate(u)));
        }
        co_await engine::WaitForNextFrame {};
    }
    // Rotation and scale keep the values of the last step.
    if (auto* rect = instance.Get(); rect && End) {
        // Needed after a full run too: the last u may lie beyond 1, and the path mode has kept the
        // element at depth 0 and its size unchanged until here.
        TransformExtensions::SetWorldPosition(*rect, End->Position());
        SetSize(*rect, SizeOf(*End));
    }
}

void TweenTransform::OnInterrupted()
{
    if (auto* rect = _rectTransform.Get()) {
        if (End)
            TransformExtensions::SetWorldPosition(*rect, End->Position());
        rect->SetLocalScale(Times(_initialScale, ScaleCurve.Evaluate(1)));
    }
    // The run in flight goes on, but its own completion then finds the flag set and does not call
    // back a second time.
    Complete();
}

void TweenTransform::ResetTween()
{
    // Comes first, so that no later step of a run overwrites the values put back below.
    TweenAnimatable::ResetTween();
    auto* rect = _rectTransform.Get();
    if (!rect)
        return;
    if (Start) {
        TransformExtensions::SetWorldPosition(*rect, Start->Position());
        SetSize(*rect, SizeOf(*Start));
    }
    rect->SetLocalScale(_initialScale);
}

// --- TweenColorController ---

void TweenColorController::Awake()
{
    engine::Component::Awake();
    _tweenColor = GetComponent<TweenColor>();
    if (const auto* tween = _tweenColor.Get()) {
        // Copied because TweenBetween overwrites the tween's own two values.
        _originalColor = tween->InitialValue;
        _finalColor = tween->FinalValue;
    }
}

void TweenColorController::TweenBetween(const uikit::Color& from, const uikit::Color& to)
{
    auto* tween = _tweenColor.Get();
    if (!tween)
        return;
    // Must come before the new colours are written, since the interrupt snaps to the FinalValue it
    // finds. An idle tween is left out because an interrupt would make its colour jump as well.
    if (tween->IsRunning())
        tween->Interrupt();
    tween->InitialValue = from;
    tween->FinalValue = to;
    // With a run still in flight this starts no second one; that run reads the swapped colours
    // from its next step on.
    tween->StartTween();
}

void TweenColorController::TweenToFinal()
{
    TweenBetween(_originalColor, _finalColor);
}

void TweenColorController::TweenToInitial()
{
    TweenBetween(_finalColor, _originalColor);
}

} // namespace ruvo::ui
