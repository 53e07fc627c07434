#pragma once

// What a finished game earned, as the end-of-game screens show it: one reward card per source (earnings, rivalry,
// maze currency, summary ...) with up to three prize slots, the excess rewards and a toaster strip for special
// rewards; one prize on a card (its name by amount, its flight target, and a scratcher prize that opens the
// scratchers when tapped); the screen's small inventory counter; and the end-of-tier overlay's sound cue. The card
// data come from the end-game manager through the screen's list binding (SetData). Main thread.

#include "game/rewards/RewardCardData.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/TweenTargets.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
template<class T> class GenericHandler;
class InventoryService;
class IAwardsManager;
} // namespace ruvo

namespace ruvo::ui {

struct ScratcherObtainedEvent;

class EndOfGameRewardsCardViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Takes a boxed RewardCardData; anything else only reaches the base.
    void SetData(const engine::Value& data) override;

    const std::optional<RewardCardData>& CardData() const { return _cardData; }
    engine::Value FirstReward() const { return RewardAt(0); }
    engine::Value SecondReward() const { return RewardAt(1); }
    engine::Value ThirdReward() const { return RewardAt(2); }
    // The rewards from the fourth on; empty for fewer than four.
    engine::Value ExcessRewards() const;
    std::int32_t RewardsCount() const;
    engine::Value SpecialRewards() const;
    std::int32_t TotalToasters() const;
    std::string ToasterText() const;
    std::string ToasterCommodityKey() const;
    std::int32_t ToasterRewardQuantity() const;
    TweenTargetType ToasterTweenTargetType() const { return TweenTargetType::RewardShelf; }
    const TweenTargetAnimationData& ScratcherAnimationData() const { return _scratcherAnimationData; }
    bool ShowCardToaster() const { return _showCardToaster; }
    void SetShowCardToaster(bool show);
    void ShowToaster(std::int32_t index);
    void HideToaster() { SetShowCardToaster(false); }
    bool ShowSummaryBanner() const { return _cardData && _cardData->Source == RewardSource::Summary; }
    std::string CardTitle() const;
    std::string CardBody() const;
    std::string OperationSymbol() const { return ""; }
    engine::Color CardColor() const { return {1, 1, 1, 1}; }

private:
    engine::Value RewardAt(std::size_t index) const;
    const RewardCardData::SpecialRewardData* CurrentSpecialReward() const;

    std::optional<RewardCardData> _cardData;
    bool _showCardToaster = false;
    std::int32_t _currentToasterIndex = 0;
    TweenTargetAnimationData _scratcherAnimationData;
};

class EndOfGamePrizeViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Takes a boxed RewardData; anything else only reaches the base.
    void SetData(const engine::Value& data) override;

    const std::string& CommodityKey() const { return _commodityKey; }
    void SetCommodityKey(const std::string& key);
    const std::optional<TweenTargetAnimationData>& CommodityAnimationData() const { return _animationData; }
    std::string Amount() const { return _rewardData ? std::to_string(_rewardData->Amount) : ""; }
    std::int32_t CommodityAmount() const { return _rewardData ? static_cast<std::int32_t>(_rewardData->Amount) : 0; }
    // "3 Bonus Rolls": the singular name for an amount of 1, else the plural.
    std::string CommodityNameAndAmount() const;
    TweenTargetType TargetType() const { return _targetType; }
    engine::Color RewardColor() const { return _rewardColor; }
    void SetRewardColor(engine::Color color);
    bool IsTappable() const { return _isTappable; }
    // A tappable scratcher prize opens the scratchers once.
    void OnRewardTap();

    // Scene settings: the icon whose sprite flies, and the pulse played while the prize can be tapped.
    void SetCommodityIcon(uikit::Image* icon) { _commodityIcon = engine::Handle<uikit::Image>(icon); }
    void SetScaleAnimation(Sequenceable* animation) { _scaleAnimation = engine::Handle<Sequenceable>(animation); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshAnimationData();
    void SetTappable(bool tappable);
    std::shared_ptr<uikit::Sprite> IconSprite() const;

    std::optional<RewardData> _rewardData;
    std::string _commodityKey;
    TweenTargetType _targetType = TweenTargetType::RewardShelf;
    bool _isTappable = false;
    std::optional<TweenTargetAnimationData> _animationData;
    engine::Color _rewardColor {1, 1, 1, 1};
    engine::Handle<uikit::Image> _commodityIcon;
    engine::Handle<Sequenceable> _scaleAnimation;
    std::shared_ptr<GenericHandler<ScratcherObtainedEvent>> _onScratcherObtained;
};

class EndGameInventoryViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::int32_t BonusRolls() const;
    std::int32_t Diamonds() const;
    std::string Awards() const;
    bool HasAwards() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    InventoryService* _inventory = nullptr;
    IAwardsManager* _awards = nullptr;
};

class EndOfTierOverlayViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnRewardAppear() { RaiseTrigger("RewardSound"); }
};

namespace EndOfGameRewardCardTemplates {
// A reward card as the screens' lists clone it: title, body, three prize slots, the excess count and the toaster.
EndOfGameRewardsCardViewModel& BuildRewardCard(engine::World& world, engine::GameObject& parent);
void RegisterTypes(engine::TypeRegistry& registry);
} // namespace EndOfGameRewardCardTemplates

} // namespace ruvo::ui
