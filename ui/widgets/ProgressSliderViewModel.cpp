/*
 * Turns a progress record into the values a bar binds to and moves the displayed value towards its
 * target frame by frame. SetData copies the limits into display fields and starts Fill when the
 * record has a previous value. Fill does the waiting and checks that the slider still exists,
 * while FillStep does the arithmetic and calls the owners back. The bar's getters work from the
 * display fields, so a change to the displayed value has to be followed by an announcement.
 */
#include "ui/widgets/ProgressSliderViewModel.h"

#include "platform/engine/World.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

void ProgressSliderViewModel::Register(engine::TypeRegistry& registry)
{
    using P = ProgressSliderViewModel;
    // The bindings find properties by these names, and AnnounceBar raises three of them by the
    // same strings, so a rename has to be made in both places.
    registry.Define<P, ViewModel>("ProgressSliderViewModel")
        .Creatable()
        .Setting("_fillTimer", &P::_fillTimer)
        .Property("SliderAmount", &P::SliderAmount)
        .Property("IsFilled", &P::IsFilled)
        .Property("ProgressText", &P::ProgressText)
        .Property("MinAdjustedCurrentValue", &P::MinAdjustedCurrentValue)
        .Property("MinAdjustedMaxValue", &P::MinAdjustedMaxValue)
        .Property("RewardCount", &P::RewardCount)
        .Property("RewardCountText", &P::RewardCountText)
        .Property("RewardCommodity", &P::RewardCommodity)
        .Property("IsCommodityReward", &P::IsCommodityReward)
        .Property("IsPrizeClawReward", &P::IsPrizeClawReward)
        .Property("IsFamilyLevelUpReward", &P::IsFamilyLevelUpReward)
        .Property("BarColor", &P::BarColor)
        .Property("IsAnimating", &P::GetIsAnimating);
}

// Accepts a shared record as it is and copies a plain one. Anything else becomes a null record,
// which clears the reward but leaves the display fields at their last values.
void ProgressSliderViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    if (const auto* shared = data.TryGet<std::shared_ptr<ProgressSliderData>>())
        SetData(std::shared_ptr<const ProgressSliderData>(*shared));
    else if (const auto* record = data.TryGet<ProgressSliderData>())
        SetData(std::make_shared<const ProgressSliderData>(*record));
    else
        SetData(std::shared_ptr<const ProgressSliderData>());
}

void ProgressSliderViewModel::SetData(std::shared_ptr<const ProgressSliderData> data)
{
    IsAnimating = false;
    // A fill of earlier data does not run on into the new one.
    if (_lerpCoroutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_lerpCoroutine, "ProgressSlider.Fill");
    _lerpCoroutine = {};
    _sliderData = std::move(data);
    if (_sliderData) {
        _displayTargetValue = _sliderData->CurrentValue;
        _displayMaxValue = _sliderData->MaxValue;
        _displayMinValue = _sliderData->MinValue;
        if (_sliderData->PreviousValue) {
            _displayCurrentValue = *_sliderData->PreviousValue;
            _lerpCoroutine = TandriApplication::StartApplicationCoroutine(
                Fill(engine::Handle<engine::Component>(this)), "ProgressSlider.Fill");
        } else {
            _displayCurrentValue = _displayTargetValue;
        }
    }
    RaiseAllPropertiesChanged();
}

// Static and given a handle, so the routine never relies on the slider outliving a wait; the
// handle is resolved again after each one.
engine::Routine ProgressSliderViewModel::Fill(engine::Handle<engine::Component> slider)
{
    auto* self = dynamic_cast<ProgressSliderViewModel*>(slider.Get());
    if (!self)
        co_return;
    self->IsAnimating = true;
    const float startValue = self->_displayCurrentValue;
    float elapsed = 0;
    // Belongs to this one fill and is passed to each step by reference, so a new fill can report a
    // full bar again.
    bool notifiedFilled = false;
    while (true) {
        co_await engine::WaitForEndOfFrame {};
        self = dynamic_cast<ProgressSliderViewModel*>(slider.Get());
        if (!self || !self->FillStep(startValue, elapsed, notifiedFilled))
            co_return;
    }
}

bool ProgressSliderViewModel::FillStep(float startValue, float& elapsed, bool& notifiedFilled)
{
    // Also taken on the first step when the previous value is at or above the target: the bar
    // jumps to the target and OnProgressFilled is not called. After a normal fill, completion
    // comes one step after the target was first shown.
    if (_displayCurrentValue >= _displayTargetValue) {
        IsAnimating = false;
        // The routine ends as this step returns; EndCoroutine's jump and announcement without stopping it here.
        _lerpCoroutine = {};
        _displayCurrentValue = _displayTargetValue;
        OnLerpCompleted.Invoke();
        AnnounceBar();
        return false;
    }
    const auto frameTime = static_cast<float>(GetWorld().GetTime().DeltaTime());
    // The upper bound is kept at 0 or more because std::clamp requires its low bound not to exceed
    // its high one.
    elapsed = std::clamp(elapsed + frameTime, 0.0f, std::max(_fillTimer, 0.0f));
    // No fill time: the first step reaches the target.
    const float t = _fillTimer > 0 ? elapsed / _fillTimer : 1.0f;
    // Interpolates from the fixed start, not from the last value: from 10 to 20 in 3 s, 1.5 s
    // elapsed gives 15.
    _displayCurrentValue = startValue + (_displayTargetValue - startValue) * t;
    AnnounceBar();
    if (!notifiedFilled && IsFilled()) {
        notifiedFilled = true;
        OnProgressFilled.Invoke();
    }
    return true;
}

// Does nothing when no fill is running, and invokes neither callback when it cuts one short.
void ProgressSliderViewModel::EndCoroutine()
{
    if (!_lerpCoroutine.IsRunning())
        return;
    TandriApplication::StopApplicationCoroutine(_lerpCoroutine, "ProgressSlider.Fill");
    _lerpCoroutine = {};
    _displayCurrentValue = _displayTargetValue;
    AnnounceBar();
}

// Raises just the properties that depend on the displayed value; the others change with the
// record, and SetData raises them all.
void ProgressSliderViewModel::AnnounceBar()
{
    RaisePropertyChanged("SliderAmount", SliderAmount());
    RaisePropertyChanged("ProgressText", ProgressText());
    RaisePropertyChanged("IsFilled", IsFilled());
}

void ProgressSliderViewModel::OnDestroy()
{
    if (_lerpCoroutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_lerpCoroutine, "ProgressSlider.Fill");
    _lerpCoroutine = {};
    ViewModel::OnDestroy();
}

// With limits 100 and 300, a displayed 150 gives 0.25. An empty or reversed range gives 0, which
// also avoids dividing by zero. The result is not capped, so a value above the maximum exceeds 1.
float ProgressSliderViewModel::SliderAmount() const
{
    const float range = _displayMaxValue - _displayMinValue;
    if (_displayTargetValue <= _displayMinValue || range <= 0)
        return 0;
    return (_displayCurrentValue - _displayMinValue) / range;
}

bool ProgressSliderViewModel::FractionIsFull() const
{
    return SliderAmount() >= 1;
}

// Judged by the displayed value, so it stays false during a fill until the bar itself gets there.
bool ProgressSliderViewModel::IsFilled() const
{
    const float range = _displayMaxValue - _displayMinValue;
    return _displayTargetValue > _displayMinValue && range > 0 && FractionIsFull();
}

std::string ProgressSliderViewModel::ProgressText() const
{
    // Fractions are cut off, so 7.9 of 10 reads "7/10" and a number appears only once it is
    // reached.
    return std::to_string(static_cast<long long>(std::trunc(_displayCurrentValue))) + "/"
        + std::to_string(static_cast<long long>(std::trunc(_displayMaxValue)));
}

// Uses the target, so it does not move with the fill: a target of 150 above a minimum of 100 gives
// 50 from the start.
float ProgressSliderViewModel::MinAdjustedCurrentValue() const
{
    return _displayTargetValue - _displayMinValue;
}

float ProgressSliderViewModel::MinAdjustedMaxValue() const
{
    return _displayMaxValue - _displayMinValue;
}

std::int32_t ProgressSliderViewModel::RewardCount() const
{
    return _sliderData ? _sliderData->RewardCount : 0;
}

std::string ProgressSliderViewModel::RewardCountText() const
{
    return std::to_string(RewardCount());
}

std::string ProgressSliderViewModel::RewardCommodity() const
{
    return _sliderData ? _sliderData->RewardCommodity : std::string();
}

bool ProgressSliderViewModel::IsCommodityReward() const
{
    return _sliderData && _sliderData->RewardType == FgMilestoneRewardType::Commodity;
}

bool ProgressSliderViewModel::IsPrizeClawReward() const
{
    return _sliderData && _sliderData->RewardType == FgMilestoneRewardType::PrizeClawUnlock;
}

bool ProgressSliderViewModel::IsFamilyLevelUpReward() const
{
    return _sliderData && _sliderData->RewardType == FgMilestoneRewardType::LevelUp;
}

engine::Color ProgressSliderViewModel::BarColor() const
{
    return _sliderData && _sliderData->BarColor ? *_sliderData->BarColor : DefaultBarColor;
}

} // namespace ruvo::ui
