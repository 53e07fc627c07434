/*
 * Turns bound data into a line item, asks for that commodity's sprite and publishes the icon,
 * amount and scale to the view. SetData comes first and starts the sprite request. The answer
 * arrives through SetReward, which also makes the amount text appear.
 */
#include "features/rewards/RewardItemSpriteViewModel.h"

#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "services/economy/CommodityDefinitions.h"

namespace ruvo::ui {

void RewardItemSpriteViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = RewardItemSpriteViewModel;
    // These names are the strings that RaisePropertyChanged is given below, so a rename has to be
    // made in both places.
    registry.Define<VM, ViewModel>("RewardItemSpriteViewModel")
        .Creatable()
        .Property("Reward", &VM::Reward)
        .Property("RewardAmount", &VM::RewardAmount)
        .Property("Scaler", &VM::Scaler);
}

void RewardItemSpriteViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    _rewardDto = nullptr;
    if (const auto* key = data.TryGet<std::string>()) {
        _rewardDto = std::make_shared<LineItemAdjustmentDto>();
        _rewardDto->CommodityKey = *key;
        _rewardDto->Quantity = 1;
    } else if (const auto* item = data.TryGet<std::shared_ptr<LineItemAdjustmentDto>>()) {
        _rewardDto = *item;
    }
    if (_rewardDto) {
        // The sprite callback resolves this handle on arrival, so a cell that no longer resolves
        // is skipped.
        const engine::Handle<RewardItemSpriteViewModel> self(this);
        CommoditySpriteHelper::GetCommoditySprite(
            _rewardDto->CommodityKey,
            [self](std::shared_ptr<uikit::Sprite> sprite) {
                if (auto* cell = self.Get())
                    cell->SetReward(std::move(sprite));
            },
            false, EventCurrencyIconSize::XL, 0, false);
        if (CommodityDefinitions::IsEmblemCore(_rewardDto->CommodityKey) && _scaler != _emblemScale) {
            _scaler = _emblemScale;
            RaisePropertyChanged("Scaler", engine::Value(_scaler));
        }
    }
    RaiseAllPropertiesChanged();
}

void RewardItemSpriteViewModel::SetReward(std::shared_ptr<uikit::Sprite> sprite)
{
    // The amount depends on the sprite too, so both properties are raised together, and neither
    // when the sprite is unchanged.
    if (_reward == sprite)
        return;
    _reward = std::move(sprite);
    RaisePropertyChanged("Reward", Reward());
    RaisePropertyChanged("RewardAmount", engine::Value(RewardAmount()));
}

// Empty until both a sprite and a line item exist; a bare commodity key then gives "1".
std::string RewardItemSpriteViewModel::RewardAmount() const
{
    return _reward && _rewardDto ? std::to_string(std::int32_t(_rewardDto->Quantity)) : std::string();
}

} // namespace ruvo::ui
