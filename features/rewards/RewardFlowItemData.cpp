/*
 * Builds reveal items from the different sources of rewards. The From overloads, the rivalry badge
 * and the reward-road card go through the Create that takes a reward, while the Create for a key
 * and quantity fills the item itself. Both set the key and quantity first, then derive the name
 * from them, and settle the icon last: it is either given or requested, and a requested one
 * arrives through a callback.
 */
#include "features/rewards/RewardFlowItemData.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/CommodityReward.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/progression/RewardModel.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/giftgrab/DailyGiftingRewardData.h"
#include "features/profile/RivalryBadge.h"
#include "ui/theming/StaticImages.h"

namespace ruvo::ui {

RewardFlowItemData::Ptr RewardFlowItemData::Create(
    const ICommodityReward* reward, std::shared_ptr<uikit::Sprite> sprite, RewardFlowItemType itemType)
{
    // The item must be owned by a shared_ptr before RequestIcon runs, because shared_from_this
    // throws on an object that has no owner.
    auto item = std::make_shared<RewardFlowItemData>();
    item->ItemType = itemType;
    // A given reward decides the contents whatever the item type. With no reward, any type but
    // RivalryBadge leaves the key unset and the quantity 0.
    if (reward) {
        item->Quantity = reward->GetQuantity();
        item->CommodityKey = reward->GetCommodityKey();
        item->Metadata = reward->GetMetadata();
    } else if (itemType == RewardFlowItemType::RivalryBadge) {
        item->Quantity = 1;
        item->CommodityKey = RivalryBadgeKey;
    }
    item->ResolveName();
    if (sprite)
        item->RewardSprite = std::move(sprite);
    else
        item->RequestIcon(false);
    return item;
}

RewardFlowItemData::Ptr RewardFlowItemData::Create(
    const std::string& commodityKey, std::int32_t quantity, bool useAltGachaDazuTexture)
{
    auto item = std::make_shared<RewardFlowItemData>();
    item->CommodityKey = commodityKey;
    item->Quantity = quantity;
    item->ResolveName();
    item->RequestIcon(useAltGachaDazuTexture);
    return item;
}

RewardFlowItemData::Ptr RewardFlowItemData::From(const RewardModel& reward)
{
    return Create(&reward, nullptr, RewardFlowItemType::Commodity);
}

RewardFlowItemData::Ptr RewardFlowItemData::From(const DailyGiftingRewardData& reward)
{
    return Create(&reward, nullptr, RewardFlowItemType::Commodity);
}

RewardFlowItemData::Ptr RewardFlowItemData::From(const ICommodityReward& reward)
{
    return Create(&reward, nullptr, RewardFlowItemType::Commodity);
}

RewardFlowItemData::Ptr RewardFlowItemData::From(const LineItemAdjustmentDto& lineItem)
{
    // A local wrapper is enough here: Create copies the key, quantity and metadata into the item
    // and keeps no pointer to the reward.
    CommodityReward reward(lineItem.CommodityKey, lineItem.Quantity);
    reward.Metadata = lineItem.Metadata;
    return Create(&reward, nullptr, RewardFlowItemType::Commodity);
}

RewardFlowItemData::Ptr RewardFlowItemData::FromRivalryBadge(const std::string& badge, std::int32_t level)
{
    const auto type = RivalryBadge::GetTypeByString(badge);
    auto sprite
        = CommonServiceFactory::GetService<StaticImages>().GetRivalBadge(static_cast<std::int32_t>(type), level);
    // The null reward selects the badge branch in Create, so the item gets RivalryBadgeKey and
    // quantity 1 whatever the level.
    return Create(nullptr, std::move(sprite), RewardFlowItemType::RivalryBadge);
}

RewardFlowItemData::Ptr RewardFlowItemData::RewardRoadRewardCardItem(
    std::shared_ptr<uikit::Sprite> sprite, std::int32_t rewardsEarned)
{
    CommodityReward card(RewardRoadRewardCardKey, rewardsEarned);
    return Create(&card, std::move(sprite), RewardFlowItemType::RewardRoadRewardCard);
}

void RewardFlowItemData::ResolveName()
{
    RewardName = CommodityStringHelper::GetCommodityName(CommodityKey, Quantity).value_or("");
}

void RewardFlowItemData::RequestIcon(bool useAltGachaDazuTexture)
{
    // CommodityKey and Quantity must be set by now, since both are part of the request.
    CommoditySpriteHelper::GetCommoditySprite(
        CommodityKey,
        [item = shared_from_this()](std::shared_ptr<uikit::Sprite> sprite) {
            // A sprite given meanwhile (the reveal's built-in bonus-roll picture) is kept.
            if (!item->RewardSprite)
                item->RewardSprite = std::move(sprite);
        },
        true, EventCurrencyIconSize::XL, Quantity, useAltGachaDazuTexture);
}

} // namespace ruvo::ui
