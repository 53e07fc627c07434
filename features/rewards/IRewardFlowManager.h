#pragma once

// The full-screen reward reveal as screens outside the rewards area ask for it: a list of reveal items or of
// commodity keys is shown, and the completion runs when the reveal closes. `RewardFlowManager` implements it and is
// in the locator under it while it lives. Main thread.

#include "features/collections/IREZCollectionManager.h"
#include "features/rewards/ItemRewardedTheme.h"
#include "features/rewards/RewardFlowItemData.h"

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IRewardFlowManager {
public:
    virtual ~IRewardFlowManager() = default;
    // The items in the reveal's default order.
    virtual void ShowRewardFlow(
        std::vector<RewardFlowItemData::Ptr> items, std::function<void()> onComplete, ItemRewardedTheme theme)
        = 0;
    // One commodity item of quantity 1 per key, in list order.
    virtual void ShowRewardFlow(std::vector<std::string> commodityKeys, std::function<void()> onComplete,
        ItemRewardedTheme theme, bool useGachaFlow)
        = 0;
    // The items in the caller's order with the card replacements known beforehand, cards and cosmetics first (the
    // rewards tab's claim-all). A reveal without its own form shows the items without replacements.
    virtual void ShowRewardFlowInOrder(std::vector<RewardFlowItemData::Ptr> items,
        std::vector<RezReplacementReward> /*rezReplacementRewards*/, std::function<void()> onComplete)
    {
        ShowRewardFlow(std::move(items), std::move(onComplete), ItemRewardedTheme::Default);
    }
};

} // namespace ruvo::ui
