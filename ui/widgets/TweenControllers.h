#pragma once

// Two components that complete the tween set. TweenTransform carries a UI element from one marker element to another
// (Start, End) while turning and scaling it along curves of its own, or, with TweenRectSize, morphs its anchored
// position and size from one marker's to the other's; the markers are read at every step, so moving markers are
// followed. TweenColorController turns the colour tween on its object into a two-state switch. Timing, completion,
// interrupt and reset are TweenAnimatable's. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/TweenAnimatable.h"

namespace ruvo::ui {

class TweenTransform : public TweenAnimatable {
public:
    engine::Handle<uikit::RectTransform> Start;
    engine::Handle<uikit::RectTransform> End;
    // Progress over normalised time; drives the position.
    engine::AnimationCurve SpeedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Per-axis progress, sampled at the speed curve's value.
    engine::AnimationCurve XCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve YCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Turns about the screen normal, the horizontal and the vertical axis, in half turns (1 is 180 degrees).
    engine::AnimationCurve RotationCurve = engine::AnimationCurve::Constant(0, 1, 0);
    engine::AnimationCurve RotationCurveX = engine::AnimationCurve::Constant(0, 1, 0);
    engine::AnimationCurve RotationCurveY = engine::AnimationCurve::Constant(0, 1, 0);
    // A multiplier of the element's scale when the tween was created.
    engine::AnimationCurve ScaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
    // Progress of the size in the size mode.
    engine::AnimationCurve SizeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Holds the per-axis position factors to 0 to 1.
    bool ShouldClampLerp = false;
    // The size mode: anchored position and size between the markers'; rotation and scale are left alone.
    bool TweenRectSize = false;

    // The base reset, then the element at Start's place and size (when Start exists) and at its creation scale.
    void ResetTween() override;
    // Moves a rect transform between the markers; ends at End's place and size.
    engine::Routine AnimateInstance(engine::Handle<uikit::RectTransform> instance);

protected:
    void Awake() override;
    engine::Routine AnimationCoroutine() override;
    // At End's place (when End exists) and at the scale curve's end, then complete.
    void OnInterrupted() override;

private:
    engine::Handle<uikit::RectTransform> _rectTransform;
    engine::Vector3 _initialScale {1, 1, 1};
};

// A colour tween as a switch: to the final colour and back to the starting one (both taken from the tween when the
// controller is created). A switch in mid-run interrupts the run (its colour jumps to the end) and swaps the colours;
// the run in flight then carries on with them and arrives when it would have ended.
class TweenColorController : public engine::Component, public engine::Reflectable {
public:
    void TweenToFinal();
    void TweenToInitial();

protected:
    void Awake() override;

private:
    void TweenBetween(const uikit::Color& from, const uikit::Color& to);
    engine::Handle<TweenColor> _tweenColor;
    uikit::Color _originalColor = uikit::Colors::White;
    uikit::Color _finalColor = uikit::Colors::White;
};

} // namespace ruvo::ui
