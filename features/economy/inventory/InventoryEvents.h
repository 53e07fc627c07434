#pragma once

// The small economy events and records exchanged around the inventory: the commodity manifest was fetched again
// (CommoditiesUpdatedEvent), a screen asks the reward lists to reload (RefreshInventoryEvent), a balance shown in a
// header changed (CurrencyBalanceChangedEvent), and what the store popup says the player lacks
// (InsufficientInventoryMessage). Also the events of other features after which the inventory manager fetches the
// inventory again: a gacha pull granted rewards (GachaRewardEvent), a reward flow unlocked rewards
// (RewardUnlockEvent, whose callback runs once the refreshed vanity items are in).

#include "features/economy/store/StoreMessage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

struct CommoditiesUpdatedEvent { };

struct RefreshInventoryEvent { };

struct CurrencyBalanceChangedEvent {
    std::int32_t CoinsBalance = 0;
};

struct InsufficientInventoryMessage : StoreMessage {
    // How many are lacking.
    std::optional<std::int32_t> quantity;
    std::optional<std::string> commodityKey;
};

struct GachaRewardEvent {
    std::vector<std::string> CommodityKeys;
};

struct RewardUnlockEvent {
    bool ShouldUpdateVanityItems = true;
    std::function<void()> inventoryUpdatedCallback;
};

} // namespace ruvo::ui
