#pragma once

// EOGRewardViewModelVeo: the reward cell of the current end-of-game screens and of the single-item reward popup. On
// top of the generic reward cell: large ticket icons, an experience boost read from the reward's metadata (the
// reward's own key holds the quantity before the boost, "TimedConsumables.XPBoost.1" what it added; a value that is
// not an integer gives no boost), second-generation scratchers that wiggle 2.5 s after binding and open when tapped
// (until one is redeemed), display-only rewards (FalseCommodityReward) and the rewarded-ads bonus. The host reveals
// it with PlayAnimator (animator trigger "EoG", bool "Boost"; a cell without an animator fades its "Contents" child
// in), after hiding its contents (HideContents, which also switches "Contents" off). Main thread.

#include "features/rewards/RewardViewModel.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
struct LineItemAdjustmentDto;
} // namespace ruvo

namespace ruvo::ads {
class RewardedAdsCommodityReward;
} // namespace ruvo::ads

namespace ruvo::ui {

class FalseCommodityReward;

struct BoostData {
    std::int32_t QuantityWithoutBoost = 0;
    std::int32_t QuantityBoosted = 0;
    std::shared_ptr<uikit::Sprite> BoostRewardImage;
};

class EOGRewardViewModelVeo : public RewardViewModel {
public:
    static constexpr const char* XPBoostKey = "TimedConsumables.XPBoost.1";
    static constexpr double WiggleDelaySeconds = 2.5;
    static constexpr const char* ContentsName = "Contents";
    static constexpr double AppearSeconds = 0.25;

    static void Register(engine::TypeRegistry& registry);
    // Whether timed consumables (the experience boost) are on.
    static bool IsConsumablesActive();

    // Takes any reward record, a decimal reward, a High Rollers reward record, a FalseCommodityReward or a rewarded-ads
    // bonus (each a boxed shared pointer).
    void SetData(const engine::Value& data) override;
    void OnClick() override;
    virtual void InitRewardImage();
    virtual void OnREZRewardSpriteLoaded(std::shared_ptr<uikit::Sprite> sprite);
    virtual bool AllowLargeCommoditySprites() const { return true; }

    // Called by the host when it reveals the cell.
    void PlayAnimator();
    bool HideContents() const { return _hideContents; }
    void SetHideContents(bool hide);
    // A rewarded-ads prize box was claimed: the bonus shows the first granted item and is no longer claimable.
    void UpdateRewardUIWithClaimedPrizeBoxReward(const std::vector<std::shared_ptr<LineItemAdjustmentDto>>& items);
    void UpdateRewardUIWithClaimedPrizeBoxReward(const std::vector<LineItemAdjustmentDto>& items);
    void OnClickRewardedAdsButton();
    bool IsClaimed = false;

    engine::Value RewardImage() const;
    std::string RewardText() const { return DisplayText(Quantity()); }
    std::string BoostRewardText() const { return DisplayText(QuantityWithBoost()); }
    engine::Value BoostRewardImage() const { return engine::Value::Boxed(_boostData.BoostRewardImage); }
    bool IsBoostedReward() const { return _boostData.QuantityBoosted > 0; }
    const BoostData& Boost() const { return _boostData; }
    std::int32_t Quantity() const;
    std::int32_t QuantityWithBoost() const;
    std::int32_t QuantityBoosted() const { return std::max(_boostData.QuantityBoosted, 0); }
    std::string RewardName() const;
    bool IsVanityItem() const;
    bool IsREZItem() const;
    bool IsScratcher() const;
    bool CanOpenScratcher() const;
    bool IsMazeCommodity() const;
    engine::Value MazeBackground() const { return engine::Value::Boxed(_mazeBackground); }
    bool IsRewardedAds() const { return _isRewardedAds; }
    uikit::Color CtaButtonColor() const;
    bool IsRewardedAdsIncentiveClaimable() const;
    bool IsRewardPrizeBox() const;
    bool ShouldShowQuantity() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    // The plain reward cell's behaviour, for derived cells.
    void OnEnableBase() { ViewModel::OnEnable(); }
    void BaseOnClick() { RewardViewModel::OnClick(); }
    // Registers the scratcher-redeemed handlers once, for a scratcher that can be opened (with the wiggle routine
    // when asked and the cell is active).
    void HookScratchers(bool startWiggle);
    // The hide-contents flag without its notification (the caller announces it with the other properties).
    void SetHideContentsFlag(bool hide) { _hideContents = hide; }

private:
    void BoostStep(const engine::Value& data, const std::string& key);
    void StartWiggle();
    engine::Routine Wiggle();
    engine::GameObject* Contents() const;
    engine::Routine FadeIn();
    // On the framework host: it outlives the cell's deactivation, and ends when the cell is gone.
    static engine::Routine LoadMazeBackground(engine::Handle<EOGRewardViewModelVeo> self);
    std::string DisplayText(std::int32_t quantity) const;
    ads::RewardedAdsCommodityReward* RewardedAdsReward() const;

    std::shared_ptr<FalseCommodityReward> _falseCommodityReward;
    bool _isRewardedAds = false;
    bool _scratcherHandlersRegistered = false;
    bool _wiggleStarted = false;
    bool _hideContents = false;
    std::shared_ptr<uikit::Sprite> _rewardImage;
    std::shared_ptr<uikit::Sprite> _mazeBackground;
    bool _mazeBackgroundLoading = false;
    BoostData _boostData;
    std::uint64_t _scratcherToken = 0;
    engine::Coroutine _appear;
};

} // namespace ruvo::ui
