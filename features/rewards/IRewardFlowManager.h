#pragma once

// The full-screen reward reveal as the end-of-game screens ask for it: a list of reveal items (granted commodities
// or rivalry badges) or a list of commodity keys is shown, and the completion runs when the reveal closes. The
// reward flow's manager implements it; the host binds it at start-up. Main thread.

#include "core/economy/LineItemAdjustmentDto.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

// One thing the reveal shows: a commodity of a granted line item, or a rivalry badge at a level.
struct RewardFlowItemData {
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    std::optional<std::map<std::string, std::string>> Metadata;
    std::optional<std::string> RivalryBadgeKey;
    std::int32_t RivalryBadgeLevel = 0;

    static RewardFlowItemData FromLineItem(const LineItemAdjustmentDto& item);
    static RewardFlowItemData FromRivalryBadge(std::string badgeKey, std::int32_t level);
};

// Raised when a reveal of a named context has been dismissed.
struct RewardFlowDismissedEvent {
    struct Context {
        static constexpr const char* RivalryRankUp = "rivalry_rank_up";
    };
    std::string DismissedContext;
};

class IRewardFlowManager {
public:
    enum class Theme { Default = 0 };
    virtual ~IRewardFlowManager() = default;
    virtual void ShowRewardFlow(std::vector<RewardFlowItemData> items, std::function<void()> onComplete, Theme theme)
        = 0;
    virtual void ShowRewardFlow(
        std::vector<std::string> commodityKeys, std::function<void()> onComplete, Theme theme, bool gachaFlow)
        = 0;
};

inline RewardFlowItemData RewardFlowItemData::FromLineItem(const LineItemAdjustmentDto& item)
{
    RewardFlowItemData data;
    data.CommodityKey = item.CommodityKey;
    data.Quantity = item.Quantity;
    data.Metadata = item.Metadata;
    return data;
}

inline RewardFlowItemData RewardFlowItemData::FromRivalryBadge(std::string badgeKey, std::int32_t level)
{
    RewardFlowItemData item;
    item.RivalryBadgeKey = std::move(badgeKey);
    item.RivalryBadgeLevel = level;
    return item;
}

} // namespace ruvo::ui
