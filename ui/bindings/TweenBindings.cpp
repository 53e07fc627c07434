/*
 * Feeds values and triggers from the view model into widgets on the same element. The tween
 * bindings fetch their component in Start, before the base Start, so the handle is set for values
 * arriving from then on; ReceiveValue then copies the description into the widget and starts it.
 * The two trigger bindings act when raised: one sets a flag on the staged fade, the other plays a
 * sound by name.
 */
#include "ui/bindings/TweenBindings.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Audio.h"
#include "services/app/AppConfig.h"
#include "ui/widgets/AudioManager.h"

namespace ruvo::ui {

void TweenBinding::Start()
{
    _target = GetComponent<TweenTarget>();
    // A missing target is only reported: the base Start still runs, and ReceiveValue drops each
    // value at its null check.
    if (!_target)
        engine::Console::LogWarning(
            "Binding has no TweenTarget component to operate on - will be ignored " + HierarchyPath(&GetGameObject()));
    PropertyBinding::Start();
}

void TweenBinding::ReceiveValue(const engine::Value& value)
{
    const auto* data = value.TryGet<TweenTargetData>();
    auto* target = _target.Get();
    if (!data || !target)
        return;
    // Both fields are written before Reinitialise, which registers the target under the type and
    // identifier it finds there.
    target->Type = data->TweenTargetType;
    target->DynamicIdentifier = data->DynamicIdentifier;
    target->Reinitialise();
}

void TweenAlphaBinding::Start()
{
    _tween = GetComponent<TweenCanvasGroupAlphaInterpolated>();
    PropertyBinding::Start();
}

void TweenAlphaBinding::ReceiveValue(const engine::Value& value)
{
    const auto* data = value.TryGet<TweenAlphaData>();
    auto* tween = _tween.Get();
    if (!data || !tween)
        return;
    tween->InitialValue = data->InitialValue;
    tween->FinalValue = data->FinalValue;
    tween->Duration = data->Duration;
    tween->StartTween();
}

void TweenColorGraphicBinding::Start()
{
    _tween = GetComponent<TweenColorGraphic>();
    PropertyBinding::Start();
}

void TweenColorGraphicBinding::ReceiveValue(const engine::Value& value)
{
    const auto* data = value.TryGet<TweenColorGraphicData>();
    auto* tween = _tween.Get();
    if (!data || !tween)
        return;
    tween->InitialValue = data->InitialColor;
    tween->FinalValue = data->TargetColor;
    tween->Duration = data->Duration;
    tween->StartTween();
}

void TweenPositionBinding::Start()
{
    _tween = GetComponent<TweenPosition>();
    PropertyBinding::Start();
}

void TweenPositionBinding::ReceiveValue(const engine::Value& value)
{
    const auto* data = value.TryGet<TweenPositionData>();
    auto* tween = _tween.Get();
    if (!data || !tween)
        return;
    // No start value is passed: the tween sets out from where the element is. From x = 10 to 50, a
    // quarter of the way is 20.
    tween->Destination = data->Destination;
    tween->Duration = data->Duration;
    tween->StartTween();
}

void SkipWaitAndFadeTriggerBinding::Awake()
{
    TriggerBinding::Awake();
    _waitAndFade = GetComponent<WaitAndFadeChildren>();
}

void SkipWaitAndFadeTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    if (auto* waitAndFade = _waitAndFade.Get())
        waitAndFade->SkipWait = true;
}

void AudioTriggerBinding::OnTriggerRaised(const engine::Value& /*data*/)
{
    // This comes before the name lookup, so with sound off no name is taken from the source and no
    // warning is logged.
    if (!AppConfig::IsAudioEnabled() || !IsActiveAndEnabled())
        return;
    if (_clipName.empty())
        if (const auto* source = GetComponent<media::AudioSource>(); source && source->Clip) {
            // Storing the name makes later triggers skip this branch, so the warning appears once
            // per binding.
            _clipName = source->Clip->Name();
            engine::Console::LogWarning(
                "AudioTriggerBinding taking clip name from AudioSource but should be cleaned up");
        }
    if (_clipName.empty()) {
        engine::Console::LogWarning(
            "AudioTriggerBinding has no clip name specified so no sound will play even though it was triggered");
        return;
    }
    // Without an audio manager the trigger passes silently.
    if (auto* audio = CommonServiceFactory::GetServiceIfExists<AudioManager>())
        audio->Play(_clipName);
}

} // namespace ruvo::ui
