#pragma once

// What the rewards tab uses of the vanity items to trade in gameboards the player owns more than once: whether the
// items have loaded, the unlocked gameboards with their copies, whether a replacement can be chosen, the cache of
// the gameboards owned before a claim, the consolation trade-in and the overlay where a replacement is picked.
// Found in the service locator; until the trade-ins are built nothing is registered and no duplicate is offered.
// Main thread.

#include "core/economy/VanityItems.h"

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IVanityGameboardTradeIns {
public:
    virtual ~IVanityGameboardTradeIns() = default;
    // False while all items are being updated.
    virtual bool HasFinishedLoadingItems() const = 0;
    // The player's unlocked gameboards, sorted, each with the copies owned.
    virtual std::vector<VanityItem> GetUnlockedVanityGameboards() const = 0;
    // A collectable gameboard the player has not unlocked exists whose trade-in value is at most this one's.
    virtual bool HasReplacementForDuplicatedVG(const std::string& commodityKey) const = 0;
    // Remembers the keys of the unlocked gameboards before a claim.
    virtual void SaveVanityGameboardCacheBeforeRedeem() = 0;
    // Trades one copy in for its consolation reward and reveals it; onRewardFlowComplete runs when the reveal ends
    // (not at all when the trade-in request fails).
    virtual void GetConsolationPrize(
        const std::string& commodityKey, bool useTransition, std::function<void()> onRewardFlowComplete)
        = 0;
    // Pushes the overlay where the player picks a replacement for the duplicate; it ends with a
    // RewardFlowPopupClosedEvent whose HasClosed is set.
    virtual void PushDuplicatedOverlay(const std::string& commodityKey, bool useTransition) = 0;
};

} // namespace ruvo::ui
