/*
 * Runs one coroutine that waits, fires the tagged bindings and then drives alpha from a curve,
 * over a list of graphics recorded once. Start fills that list and plays; OnEnable replays only
 * once the list exists. Both go through PlayFade, which stops the running coroutine before it
 * starts another, so two plays do not overlap. Colours are written through handles, and a graphic
 * whose handle no longer resolves is skipped.
 */
#include "ui/widgets/WaitAndFadeChildren.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/framework/bindings/TriggerBinding.h"

namespace ruvo::ui {

void WaitAndFadeChildren::OnEnable()
{
    engine::Component::OnEnable();
    if (_variablesCached)
        PlayFade();
}

void WaitAndFadeChildren::Start()
{
    engine::Component::Start();
    if (_variablesCached)
        return;
    CacheVariables();
    PlayFade();
}

void WaitAndFadeChildren::CacheVariables()
{
    CacheOriginalColors();
    _variablesCached = true;
}

void WaitAndFadeChildren::CacheOriginalColors()
{
    _graphics.clear();
    for (uikit::Graphic* graphic : GetComponentsInChildren<uikit::Graphic>(true))
        _graphics.push_back({graphic, graphic->GetColor()});
}

void WaitAndFadeChildren::Reset()
{
    StopAllCoroutines();
    RestoreOriginalColors();
}

void WaitAndFadeChildren::RestoreOriginalColors()
{
    for (const Recorded& recorded : _graphics)
        if (auto* graphic = recorded.Graphic.Get())
            graphic->SetColor(recorded.Color);
}

void WaitAndFadeChildren::PlayFade()
{
    SkipWait = false;
    // Stopping comes before restoring, so that no earlier fade is left to write its alpha over the
    // restored colours.
    StopAllCoroutines();
    RestoreOriginalColors();
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(WaitAndFade());
}

engine::Routine WaitAndFadeChildren::WaitAndFade()
{
    double remaining = _waitTime;
    while (remaining > 0) {
        if (SkipWait) {
            SkipWait = false;
            break;
        }
        remaining -= GetWorld().GetTime().DeltaTime();
        co_await engine::WaitForNextFrame {};
    }
    // Without a tag no binding is meant: untagged trigger bindings below answer no trigger of their own.
    if (!_fadeoutBindingTag.empty())
        for (TriggerBinding* binding : GetComponentsInChildren<TriggerBinding>(true))
            if (binding->bindingTag == _fadeoutBindingTag)
                binding->Fire({});
    double elapsed = 0;
    while (elapsed < _fadeDuration) {
        const float alpha = _fadeCurve.Evaluate(static_cast<float>(elapsed / _fadeDuration));
        // The recorded alpha decides, not the current one: with the default linear curve a graphic
        // recorded at 0.5 keeps that alpha until the curve has come down to 0.5, halfway through
        // _fadeDuration, and follows it from there.
        for (const Recorded& recorded : _graphics)
            if (auto* graphic = recorded.Graphic.Get(); graphic && recorded.Color.A >= alpha) {
                uikit::Color color = graphic->GetColor();
                color.A = alpha;
                graphic->SetColor(color);
            }
        co_await engine::WaitForNextFrame {};
        elapsed += GetWorld().GetTime().DeltaTime();
    }
}

} // namespace ruvo::ui
