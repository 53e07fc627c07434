/*
 * Holds the frame loops of the alpha and colour tweens and the writes to their targets. Each loop
 * asks the base for the next progress, samples the curve, writes through a virtual setter and
 * waits a frame; after the last step it settles the end value and only then completes.
 */
#include "ui/widgets/ColorTweens.h"

#include "platform/engine/Console.h"

namespace ruvo::ui {

void TweenAlphaAnimatable::ResetTween()
{
    TweenAnimatable::ResetTween();
    ResetAlpha();
}

engine::Routine TweenAlphaAnimatableInterpolated::AnimationCoroutine()
{
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        SetAlpha(engine::LerpUnclamped(InitialValue, FinalValue, AnimationCurve.Evaluate(u)));
        co_await engine::WaitForNextFrame {};
    }
    // The curve need not end at 1: from 0 to 1 with a last key of 0.8, the samples alone would
    // leave the alpha at 0.8.
    SetAlpha(FinalValue);
    Complete();
}

void TweenAlphaAnimatableCurveValues::Start()
{
    TweenAlphaAnimatable::Start();
    const auto& keys = AnimationCurve.Keys();
    _initialValue = keys.empty() ? 0 : keys.front().Value;
    _finalValue = keys.empty() ? 0 : keys.back().Value;
}

engine::Routine TweenAlphaAnimatableCurveValues::AnimationCoroutine()
{
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        SetAlpha(AnimationCurve.Evaluate(u));
        co_await engine::WaitForNextFrame {};
    }
    // Both ends were stored in Start, so a curve assigned later shapes the run but not where it
    // ends.
    SetAlpha(_resetAnimationOnceFinished ? _initialValue : _finalValue);
    Complete();
}

engine::Routine TweenColor::AnimationCoroutine()
{
    double t = 0;
    float u = 0;
    while (NextTimeStep(t, u)) {
        ApplyColor(engine::LerpUnclamped(InitialValue, FinalValue, AnimationCurve.Evaluate(u)));
        co_await engine::WaitForNextFrame {};
    }
    if (SetFinalValue)
        ApplyColor(FinalValue);
    Complete();
}

void TweenColorGraphic::Awake()
{
    TweenColor::Awake();
    _graphic = GetComponent<uikit::Graphic>();
}

void TweenColorGraphic::ApplyColor(const uikit::Color& color)
{
    if (auto* graphic = _graphic.Get())
        graphic->SetColor(color);
}

void TweenColorShader::Awake()
{
    TweenColor::Awake();
    _renderer = GetComponent<uikit::Graphic>();
    if (!_renderer)
        engine::Console::LogWarning("Binding has no Renderer component to operate on - will be ignored");
}

void TweenColorShader::ApplyColor(const uikit::Color& color)
{
    auto* graphic = _renderer.Get();
    if (!graphic)
        return;
    // Copies again when the graphic has been given another material since the last write;
    // otherwise the same copy serves every step.
    if (!_material || graphic->GetMaterial() != _material) {
        _material = std::make_shared<uikit::Material>(*graphic->GetMaterial());
        graphic->SetMaterial(_material);
    }
    _material->SetColor(_colorPropertyName, color);
    // The colour changes inside the same material object, so the graphic has to be told.
    graphic->SetMaterialDirty();
}

void TweenImageFillAmount::Awake()
{
    TweenAnimatable::Awake();
    _fillImage = GetComponent<uikit::Image>();
}

void TweenImageFillAmount::ApplyValue(float amount)
{
    if (auto* image = _fillImage.Get())
        image->SetFillAmount(amount);
}

} // namespace ruvo::ui
