/*
 * Counts a number in a text element from its current value to a target, one step per frame. The
 * coroutine takes its length from ComputeAnimationDuration, which the capped variant overrides,
 * and writes through SetCurrentValue, so value and text change together. A finished and an
 * interrupted count both land exactly on the target and then call Complete.
 */
#include "features/presentation/TweeningIntOverRichText.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ruvo::ui {

void TweeningIntOverRichText::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(TweeningIntOverRichText)))
        return;
    // The tween base comes with the widgets.
    WidgetTypes::Register(registry);
    // Creatable so that copies of score texts (the end-of-game avatar flight copies the scores bar) can be made.
    registry.Define<TweeningIntOverRichText, TweenAnimatable>("TweeningIntOverRichText")
        .Creatable()
        .Setting("_animationCurve", &TweeningIntOverRichText::_animationCurve)
        .Setting("_hasVariableDuration", &TweeningIntOverRichText::_hasVariableDuration)
        .Setting("UnitsPerSecond", &TweeningIntOverRichText::UnitsPerSecond)
        .Property("TargetValue", &TweeningIntOverRichText::TargetValue, &TweeningIntOverRichText::SetTargetValue)
        .Property("CurrentValue", &TweeningIntOverRichText::CurrentValue, &TweeningIntOverRichText::SetCurrentValue);
    registry
        .Define<TweeningIntOverRichTextDurationCapped, TweeningIntOverRichText>("TweeningIntOverRichTextDurationCapped")
        .Setting("_maxDuration", &TweeningIntOverRichTextDurationCapped::_maxDuration);
}

// With no text on the object the pointer stays null and Show does nothing, while the value still
// counts.
void TweeningIntOverRichText::Awake()
{
    _targetComponent = GetGameObject().GetComponent<uikit::Text>();
    Show();
}

void TweeningIntOverRichText::SetCurrentValue(std::int32_t value)
{
    _currentValue = value;
    Show();
}

void TweeningIntOverRichText::ResetCount()
{
    ResetTween();
    SetCurrentValue(_targetValue);
}

void TweeningIntOverRichText::ResetTween()
{
    TweenAnimatable::ResetTween();
    Show();
}

double TweeningIntOverRichText::ComputeAnimationDuration() const
{
    // The zero check also guards the division below.
    if (!_hasVariableDuration || UnitsPerSecond == 0)
        return Duration;
    // Whole seconds: the quotient is truncated, so a short distance shows its target at once.
    const auto distance = std::llabs(static_cast<long long>(_targetValue) - _currentValue);
    // With whole units, 250 at 100 per second gives 2 s, and 90 gives 0, so the loop in
    // AnimationCoroutine is skipped.
    return static_cast<double>(distance / UnitsPerSecond);
}

double TweeningIntOverRichTextDurationCapped::ComputeAnimationDuration() const
{
    const double duration = TweeningIntOverRichText::ComputeAnimationDuration();
    // The cap applies only to a computed duration; a fixed Duration passes through even when it is
    // longer than _maxDuration.
    if (!_hasVariableDuration || UnitsPerSecond == 0)
        return duration;
    return std::min(duration, static_cast<double>(_maxDuration));
}

engine::Routine TweeningIntOverRichText::AnimationCoroutine()
{
    // Start and duration are fixed here, but the target is read again each frame, so changing it
    // during a count bends the count towards the new value.
    const double start = _currentValue;
    const double duration = ComputeAnimationDuration();
    double elapsed = 0;
    while (duration > elapsed) {
        elapsed += GetWorld().GetTime().DeltaTime();
        const double progress = _animationCurve.Evaluate(static_cast<float>(elapsed / duration));
        // The default rounding mode rounds halves to the even neighbour; a curve above 1 overshoots on purpose.
        SetCurrentValue(static_cast<std::int32_t>(std::nearbyint(start + (_targetValue - start) * progress)));
        co_await engine::WaitForNextFrame {};
    }
    // The last frame may overshoot the duration and the curve need not end at 1, so the exact
    // target is set here.
    SetCurrentValue(_targetValue);
    Complete();
}

void TweeningIntOverRichText::OnInterrupted()
{
    SetCurrentValue(_targetValue);
    Complete();
}

void TweeningIntOverRichText::Show()
{
    if (_targetComponent)
        _targetComponent->SetText(std::to_string(_currentValue));
}

} // namespace ruvo::ui
