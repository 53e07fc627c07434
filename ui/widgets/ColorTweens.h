#pragma once

// Tweens that fade and tint: the alpha family (a start and an end alpha, the curve a progress factor between them)
// and the colour family (red, green, blue and alpha between two colours by one curve sample). Timing, completion,
// interrupt and reset are TweenAnimatable's; values are read from the fields at every step, so a change during a run
// takes effect on the next step. Curves default to a straight line from 0 to 1. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/widgets/TweenAnimatable.h"

namespace ruvo::ui {

// An alpha tween: where the alpha goes and what the start alpha is are the concrete class's.
class TweenAlphaAnimatable : public TweenAnimatable {
public:
    // The base reset, then the start alpha.
    void ResetTween() override;

protected:
    virtual void SetAlpha(float alpha) = 0;
    virtual void ResetAlpha() = 0;
};

// The curve is a progress factor from InitialValue to FinalValue.
class TweenAlphaAnimatableInterpolated : public TweenAlphaAnimatable {
public:
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float InitialValue = 0;
    float FinalValue = 1;

protected:
    engine::Routine AnimationCoroutine() override;
    // Writes FinalValue without completing: the run completes when its routine ends.
    void OnInterrupted() override { SetAlpha(FinalValue); }
    void ResetAlpha() override { SetAlpha(InitialValue); }
};

// The alpha of the canvas group on its object, fading a whole panel.
class TweenCanvasGroupAlphaInterpolated : public TweenAlphaAnimatableInterpolated {
protected:
    void Awake() override;
    void SetAlpha(float alpha) override;

private:
    engine::Handle<uikit::CanvasGroup> _canvasGroup;
};

// Colour from InitialValue to FinalValue; where it goes is the concrete class's (ApplyColor).
class TweenColor : public TweenAnimatable {
public:
    // The end colour is applied exactly when a run ends.
    bool SetFinalValue = true;
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    uikit::Color InitialValue = uikit::Colors::White;
    uikit::Color FinalValue = uikit::Colors::White;

protected:
    virtual void ApplyColor(const uikit::Color& /*color*/) { }
    engine::Routine AnimationCoroutine() override;
    // Applies FinalValue (whatever SetFinalValue says) without completing.
    void OnInterrupted() override { ApplyColor(FinalValue); }
};

// The colour of the graphic on its object.
class TweenColorGraphic : public TweenColor {
protected:
    void Awake() override;
    void ApplyColor(const uikit::Color& color) override;

private:
    engine::Handle<uikit::Graphic> _graphic;
};

// Tween descriptions that view models publish (boxed) for the tween bindings.
struct TweenAlphaData {
    float InitialValue = 1;
    float FinalValue = 1;
    float Duration = 0; // seconds; 0 is at once
    friend bool operator==(const TweenAlphaData&, const TweenAlphaData&) = default;
};
struct TweenColorGraphicData {
    uikit::Color InitialColor {0, 0, 0, 0};
    uikit::Color TargetColor {0, 0, 0, 0};
    float Duration = 0;
    friend bool operator==(const TweenColorGraphicData&, const TweenColorGraphicData&) = default;
};

} // namespace ruvo::ui
