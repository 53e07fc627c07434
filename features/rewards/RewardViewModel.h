#pragma once

// RewardViewModel: the generic reward cell, bound to one commodity reward (ICommodityReward): its icon, its quantity or
// a cosmetic's name, and a loading state while a Ruvo Master card's icon is fetched. It fills itself once the
// commodity manifest is there (at once, or on every CommoditiesUpdatedEvent from then on). The base of the end-of-game
// reward cell and of the prize cells of many features. Main thread; icon answers that arrive after the cell is gone
// are dropped.

#include "core/economy/ICommodityReward.h"
#include "platform/engine/Value.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::ui {

struct CommoditiesUpdatedEvent;

class RewardViewModel : public ViewModel {
public:
    static constexpr float EmblemCoreRewardScaler = 1.5F;

    static void Register(engine::TypeRegistry& registry);
    // The reward of a boxed reward pointer (ICommodityReward or one of the reward records), or none.
    static std::shared_ptr<ICommodityReward> RewardOf(const engine::Value& data);

    // Binds the data when it is a reward (another kind leaves the bound reward as it was).
    void SetData(const engine::Value& data) override;

    virtual const std::shared_ptr<uikit::Sprite>& RewardSprite() const { return _rewardSprite; }
    virtual void SetRewardSprite(std::shared_ptr<uikit::Sprite> sprite);
    virtual bool IsLoadingREZ() const { return _isLoadingCard; }
    virtual void SetIsLoadingREZ(bool loading);
    virtual std::int32_t RewardQuantity() const { return _rewardQuantity; }
    virtual void SetRewardQuantity(std::int32_t quantity);
    virtual bool ShowRewardQuantity() const { return _showRewardQuantity; }
    virtual void SetShowRewardQuantity(bool show);
    virtual std::string RewardQuantityOrName() const { return _rewardQuantityOrName; }
    virtual void SetRewardQuantityOrName(std::string text);
    // Previews a gameboard reward in its overlay; nothing for any other reward.
    virtual void OnClick();

    float DazuMasterScale() const { return _dazuMasterScale; }
    // Announced on every assignment, with RewardScale.
    void SetDazuMasterScale(float scale);
    float RewardScale() const;
    const std::shared_ptr<ICommodityReward>& CommodityReward() const { return _commodityReward; }

protected:
    void OnDestroy() override;
    // Fills every property from the bound reward (the argument is not consulted).
    void InitializeRewardData(const ICommodityReward* reward);
    engine::Value RewardSpriteValue() const { return engine::Value::Boxed(RewardSprite()); }

    std::shared_ptr<ICommodityReward> _commodityReward;

private:
    std::shared_ptr<uikit::Sprite> _rewardSprite;
    std::int32_t _rewardQuantity = 0;
    bool _showRewardQuantity = false;
    bool _isLoadingCard = false;
    std::string _rewardQuantityOrName;
    float _dazuMasterScale = 1;
    std::shared_ptr<GenericHandler<CommoditiesUpdatedEvent>> _manifestHandler;
};

} // namespace ruvo::ui
