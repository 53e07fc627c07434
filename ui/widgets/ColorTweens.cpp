#include "ui/widgets/ColorTweens.h"

#include "platform/engine/GameObject.h"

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
    SetAlpha(FinalValue);
    Complete();
}

void TweenCanvasGroupAlphaInterpolated::Awake()
{
    TweenAlphaAnimatableInterpolated::Awake();
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
}

void TweenCanvasGroupAlphaInterpolated::SetAlpha(float alpha)
{
    if (auto* group = _canvasGroup.Get())
        group->Alpha = alpha;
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

} // namespace ruvo::ui
