#pragma once

// ProgressSliderViewModel: a progress bar with a reward at its end. It shows "current/maximum", fills from a previous
// value to the current one over _fillTimer seconds, tells its owners when the bar becomes full (OnProgressFilled,
// once per fill) and when the fill ends (OnLerpCompleted), and exposes the reward for the reward icon.
// ProgressSliderData is the record the owning screen passes through SetData.
//
// The fill runs on the framework host, one step at the end of every frame, and holds the slider by handle: it ends
// with the slider. A fill time of 0 (or less) jumps to the target in the first step. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

enum class FgMilestoneRewardType { Commodity = 1, PrizeClawUnlock = 2, LevelUp = 3 };

struct ProgressSliderData {
    ProgressSliderData() = default;
    ProgressSliderData(float maxValue, float currentValue, std::optional<float> previousValue, float minValue,
        std::string rewardCommodity, std::int32_t rewardCount, FgMilestoneRewardType rewardType,
        std::optional<engine::Color> barColor)
        : MaxValue(maxValue)
        , MinValue(minValue)
        , CurrentValue(currentValue)
        , PreviousValue(previousValue)
        , RewardCommodity(std::move(rewardCommodity))
        , RewardCount(rewardCount)
        , RewardType(rewardType)
        , BarColor(barColor)
    { }

    float MaxValue = 0;
    float MinValue = 0;
    float CurrentValue = 0;
    // When set, the bar animates from it.
    std::optional<float> PreviousValue;
    std::string RewardCommodity;
    std::int32_t RewardCount = 0;
    FgMilestoneRewardType RewardType = FgMilestoneRewardType::Commodity;
    std::optional<engine::Color> BarColor;
    // Carried for the owner; the slider does not call it.
    std::function<void()> OnProgressBarFilled;
};

class ProgressSliderViewModel : public ViewModel {
public:
    static constexpr engine::Color DefaultBarColor {0.412f, 0.875f, 0.02f, 1};

    static void Register(engine::TypeRegistry& registry);

    // Owners subscribe and unsubscribe with the token.
    engine::CallbackList<> OnProgressFilled;
    engine::CallbackList<> OnLerpCompleted;

    // Seconds of one fill.
    float _fillTimer = 3;
    bool IsAnimating = false;

    // Takes a ProgressSliderData (boxed, or a boxed shared pointer to one); none forgets the record.
    void SetData(const engine::Value& data) override;
    void SetData(std::shared_ptr<const ProgressSliderData> data);
    // Stops a running fill, shows the target and announces the bar.
    void EndCoroutine();

    float SliderAmount() const;
    bool IsFilled() const;
    virtual std::string ProgressText() const;
    float MinAdjustedCurrentValue() const;
    float MinAdjustedMaxValue() const;
    virtual std::int32_t RewardCount() const;
    virtual std::string RewardCountText() const;
    std::string RewardCommodity() const;
    bool IsCommodityReward() const;
    bool IsPrizeClawReward() const;
    bool IsFamilyLevelUpReward() const;
    engine::Color BarColor() const;
    bool GetIsAnimating() const { return IsAnimating; }

    bool IsFillRunning() const { return _lerpCoroutine.IsRunning(); }
    float DisplayedValue() const { return _displayCurrentValue; }

protected:
    void OnDestroy() override;

private:
    static engine::Routine Fill(engine::Handle<engine::Component> slider);
    // One step of the fill: false once it has ended.
    bool FillStep(float startValue, float& elapsed, bool& notifiedFilled);
    void AnnounceBar();
    bool FractionIsFull() const;

    std::shared_ptr<const ProgressSliderData> _sliderData;
    engine::Coroutine _lerpCoroutine;
    float _displayCurrentValue = 0;
    float _displayTargetValue = 0;
    float _displayMaxValue = 0;
    float _displayMinValue = 0;
};

} // namespace ruvo::ui
