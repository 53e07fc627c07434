#include "ui/widgets/TweenAnimatable.h"

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::ui {

void TweenAnimatable::StartTween()
{
    if (_running)
        StopCoroutine(_routine);
    _running = false;
    if (!IsActiveAndEnabled()) {
        Finish();
        return;
    }
    _running = true;
    _routine = StartCoroutine(Play());
}

engine::Routine TweenAnimatable::Play()
{
    double elapsed = 0;
    Apply(0);
    while (elapsed < Duration) {
        co_await engine::WaitForNextFrame {};
        elapsed += GetWorld().GetTime().DeltaTime();
        Apply(Duration > 0 ? static_cast<float>(std::min(elapsed / Duration, 1.0)) : 1.0f);
    }
    Apply(1);
    _running = false;
    Finish();
}

void TweenAnimatable::OnDisable()
{
    engine::Component::OnDisable();
    // Its routine stops with the object: the tween is over.
    _running = false;
}

void TweenAnimatable::Finish()
{
    if (OnFinished)
        OnFinished();
}

void TweenScale::Apply(float t)
{
    if (auto* transform = uikit::Transform::Of(GetGameObject()))
        transform->SetLocalScale(engine::Lerp(InitialValue, FinalValue, t));
}

void TweenCanvasGroupAlphaInterpolated::Apply(float t)
{
    if (auto* group = GetComponent<uikit::CanvasGroup>())
        group->Alpha = AlphaAt(t);
}

} // namespace ruvo::ui
