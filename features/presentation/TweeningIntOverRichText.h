#pragma once

// A number text that counts towards a target: the text element on the same object shows the current value as plain
// digits (invariant culture, no grouping); StartTween counts from the shown value to the target over the run's
// duration (game time), shaped by the curve, each step rounded to the nearest integer with halves to the even
// neighbour. The duration is Duration, or with a variable duration the distance over UnitsPerSecond in whole seconds
// (a distance below one second's worth shows the target at once). A value set with CurrentValue shows at once. A count
// that is started again while it runs carries on towards the new target. Main thread.

#include "platform/engine/AnimationCurve.h"
#include "ui/widgets/TweenAnimatable.h"

#include <cstdint>

namespace ruvo::uikit {
class Text;
} // namespace ruvo::uikit

namespace ruvo::ui {

class TweeningIntOverRichText : public TweenAnimatable {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool _hasVariableDuration = false;
    std::int32_t UnitsPerSecond = 0;

    bool HasVariableDuration() const { return _hasVariableDuration; }
    std::int32_t TargetValue() const { return _targetValue; }
    void SetTargetValue(std::int32_t target) { _targetValue = target; }
    std::int32_t CurrentValue() const { return _currentValue; }
    void SetCurrentValue(std::int32_t value);
    bool IsCounting() const { return AnimationInFlight(); }
    // Stops a count and shows its target.
    void ResetCount();

    void ResetTween() override;
    // Seconds of the next run.
    virtual double ComputeAnimationDuration() const;

protected:
    void Awake() override;
    engine::Routine AnimationCoroutine() override;
    void OnInterrupted() override;

private:
    void Show();

    uikit::Text* _targetComponent = nullptr;
    std::int32_t _targetValue = 0;
    std::int32_t _currentValue = 0;
};

// The same count whose variable duration never exceeds _maxDuration seconds.
class TweeningIntOverRichTextDurationCapped final : public TweeningIntOverRichText {
public:
    std::int32_t _maxDuration = 0;

    void SetVariableDuration(bool variable) { _hasVariableDuration = variable; }
    double ComputeAnimationDuration() const override;
};

} // namespace ruvo::ui
