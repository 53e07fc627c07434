#pragma once

// RewardFlowItemData: one item of the full-screen reward reveal, resolved to a display name and an icon when it is
// built. Items are shared (std::shared_ptr) between the feature that built them, the flow manager and the reveal
// screen; the icon request holds the item, so the icon arrives into it even after the list that held it is gone.
// The name is resolved once: a merged item keeps the name of its first quantity. Main thread.

#include "core/economy/ICommodityReward.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
struct LineItemAdjustmentDto;
struct RewardModel;
} // namespace ruvo

namespace ruvo::ui {

struct DailyGiftingRewardData;

enum class RewardFlowItemType : std::int32_t { Commodity = 0, RivalryBadge = 1, RewardRoadRewardCard = 2 };

class RewardFlowItemData final : public ICommodityReward, public std::enable_shared_from_this<RewardFlowItemData> {
public:
    using Ptr = std::shared_ptr<RewardFlowItemData>;
    static constexpr const char* RivalryBadgeKey = "RivalryBadge";
    static constexpr const char* RewardRoadRewardCardKey = "RewardRoadMapRewardCard";

    // The general form: key, quantity and metadata of the reward (none: a rivalry badge of 1, or nothing), the name
    // for them, and the given sprite or an icon request.
    static Ptr Create(
        const ICommodityReward* reward, std::shared_ptr<uikit::Sprite> sprite, RewardFlowItemType itemType);
    // A commodity of that quantity (1 for the key alone).
    static Ptr Create(const std::string& commodityKey, std::int32_t quantity = 1, bool useAltGachaDazuTexture = false);
    static Ptr From(const RewardModel& reward);
    static Ptr From(const LineItemAdjustmentDto& lineItem);
    static Ptr From(const DailyGiftingRewardData& reward);
    static Ptr From(const ICommodityReward& reward);
    // The badge's built-in sprite for its type (an unknown text: type 0, logged) and level; no icon request.
    static Ptr FromRivalryBadge(const std::string& badge, std::int32_t level);
    // The card that closes the family reward road: its sprite, and the rewards earned as its quantity.
    static Ptr RewardRoadRewardCardItem(std::shared_ptr<uikit::Sprite> sprite, std::int32_t rewardsEarned);

    std::optional<std::map<std::string, std::string>> Metadata;
    std::shared_ptr<uikit::Sprite> RewardSprite;
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    RewardFlowItemType ItemType = RewardFlowItemType::Commodity;
    std::string RewardName;

    const std::optional<std::string>& GetCommodityKey() const override { return CommodityKey; }
    std::int32_t GetQuantity() const override { return Quantity; }
    void SetQuantity(std::int32_t quantity) override { Quantity = quantity; }
    const std::optional<std::map<std::string, std::string>>& GetMetadata() const override { return Metadata; }

    RewardFlowItemData() = default;

private:
    void ResolveName();
    void RequestIcon(bool useAltGachaDazuTexture);
};

} // namespace ruvo::ui
