#pragma once

// Tweens that fade, tint and fill. The alpha family comes in two kinds: interpolated (the curve is a progress factor
// between InitialValue and FinalValue) and curve values (the curve's value is the alpha itself; its first and last
// keys are the start and end alphas, read when the tween first starts). Each kind has one concrete class per target:
// a text's vertex colour, a canvas group, a graphic's or an image's colour alpha. The colour family moves red, green,
// blue and alpha between two colours by one curve sample (a graphic's colour, or a named colour of its material);
// TweenImageFillAmount fills an image. Timing, completion, interrupt and reset are TweenAnimatable's; values are read
// from the fields at every step, so a change during a run takes effect on the next step. Curves default to a straight
// line from 0 to 1. Main thread only.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "ui/widgets/TweenAnimatable.h"

#include <memory>
#include <string>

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

// The curve's value is the alpha. A run ends on the end alpha, or on the start alpha with
// _resetAnimationOnceFinished.
class TweenAlphaAnimatableCurveValues : public TweenAlphaAnimatable {
public:
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool _resetAnimationOnceFinished = false;

    float InitialValue() const { return _initialValue; }
    float FinalValue() const { return _finalValue; }

protected:
    // Takes the start and end alphas from the curve's first and last keys (0 for a curve without keys).
    void Start() override;
    engine::Routine AnimationCoroutine() override;
    void OnInterrupted() override { SetAlpha(_finalValue); }
    void ResetAlpha() override { SetAlpha(_initialValue); }

private:
    float _initialValue = 0;
    float _finalValue = 0;
};

namespace detail {

// The alpha channel of a colour, red, green and blue unchanged.
template<class G> void WriteColorAlpha(G& graphic, float alpha)
{
    uikit::Color color = graphic.GetColor();
    color.A = alpha;
    graphic.SetColor(color);
}
inline void WriteGroupAlpha(uikit::CanvasGroup& group, float alpha)
{
    group.Alpha = alpha;
}

// An alpha tween of Family that writes to the Target component on its object, found when the tween is created.
template<class Family, class Target, void (*Write)(Target&, float)> class AlphaTweenOn : public Family {
protected:
    void Awake() override
    {
        Family::Awake();
        _target = this->template GetComponent<Target>();
    }
    void SetAlpha(float alpha) override
    {
        if (auto* target = _target.Get())
            Write(*target, alpha);
    }

private:
    engine::Handle<Target> _target;
};

} // namespace detail

// The alpha of the rich-text label on its object (the text's whole vertex colour).
class TweenAlphaVertexColorInterpolated final
    : public detail::AlphaTweenOn<TweenAlphaAnimatableInterpolated, uikit::Text, detail::WriteColorAlpha<uikit::Text>> {
};
class TweenAlphaVertexColorCurveValues final
    : public detail::AlphaTweenOn<TweenAlphaAnimatableCurveValues, uikit::Text, detail::WriteColorAlpha<uikit::Text>> {
};
// The alpha of the canvas group on its object, fading a whole panel.
class TweenCanvasGroupAlphaInterpolated final
    : public detail::AlphaTweenOn<TweenAlphaAnimatableInterpolated, uikit::CanvasGroup, detail::WriteGroupAlpha> { };
class TweenCanvasGroupAlphaCurveValues final
    : public detail::AlphaTweenOn<TweenAlphaAnimatableCurveValues, uikit::CanvasGroup, detail::WriteGroupAlpha> { };
// The alpha channel of the graphic's colour on its object.
class TweenGraphicAlphaInterpolated final : public detail::AlphaTweenOn<TweenAlphaAnimatableInterpolated,
                                                uikit::Graphic, detail::WriteColorAlpha<uikit::Graphic>> { };
class TweenGraphicAlphaCurveValues final : public detail::AlphaTweenOn<TweenAlphaAnimatableCurveValues, uikit::Graphic,
                                               detail::WriteColorAlpha<uikit::Graphic>> { };
// The alpha channel of the image's colour on its object.
class TweenImageAlphaInterpolated final : public detail::AlphaTweenOn<TweenAlphaAnimatableInterpolated, uikit::Image,
                                              detail::WriteColorAlpha<uikit::Image>> { };
class TweenImageAlphaCurveValues final : public detail::AlphaTweenOn<TweenAlphaAnimatableCurveValues, uikit::Image,
                                             detail::WriteColorAlpha<uikit::Image>> { };

// Colour from InitialValue to FinalValue; where it goes is the concrete class's (ApplyColor).
class TweenColor : public TweenAnimatable {
public:
    // The end colour is applied exactly when a run ends.
    bool SetFinalValue = true;
    // The material colour that TweenColorShader writes.
    std::string _colorPropertyName;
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

// The colour named _colorPropertyName of the material of the graphic on its object. The first write gives the
// graphic a material of its own (a copy), so that a material other graphics share is never changed. Without a
// graphic it warns when created and applies nothing; its runs still time out and complete.
class TweenColorShader : public TweenColor {
protected:
    void Awake() override;
    void ApplyColor(const uikit::Color& color) override;

private:
    engine::Handle<uikit::Graphic> _renderer;
    std::shared_ptr<uikit::Material> _material;
};

// The fill amount of the image on its object, from InitialValue to DestinationValue (0 to 1).
class TweenImageFillAmount : public TweenFloatValue {
protected:
    void Awake() override;
    void ApplyValue(float value) override;

private:
    engine::Handle<uikit::Image> _fillImage;
};

// What view models hand the binding of a canvas-group fade. A description without a start alpha starts from 0.
struct TweenAlphaData {
    float InitialValue = 1;
    float FinalValue = 1;
    float Duration = 0; // seconds; 0 is at once

    TweenAlphaData() = default;
    explicit TweenAlphaData(float finalValue, float duration = 0)
        : InitialValue(0)
        , FinalValue(finalValue)
        , Duration(duration)
    { }
    TweenAlphaData(float initialValue, float finalValue, float duration)
        : InitialValue(initialValue)
        , FinalValue(finalValue)
        , Duration(duration)
    { }
    friend bool operator==(const TweenAlphaData&, const TweenAlphaData&) = default;
};

// What view models hand the binding of a graphic colour tween. A description without a start colour starts from
// transparent black.
struct TweenColorGraphicData {
    uikit::Color InitialColor {0, 0, 0, 0};
    uikit::Color TargetColor {0, 0, 0, 0};
    float Duration = 0;

    TweenColorGraphicData() = default;
    explicit TweenColorGraphicData(uikit::Color targetColor, float duration = 0)
        : TargetColor(targetColor)
        , Duration(duration)
    { }
    TweenColorGraphicData(uikit::Color initialColor, uikit::Color targetColor, float duration)
        : InitialColor(initialColor)
        , TargetColor(targetColor)
        , Duration(duration)
    { }
    friend bool operator==(const TweenColorGraphicData&, const TweenColorGraphicData&) = default;
};

} // namespace ruvo::ui
