#pragma once

// The domain events raised and heard around the reward reveal: the item views hear which item to show and when it
// leaves, the card-and-cosmetic flow hears that a single-item popup closed, features report a dismissed reveal to the
// analytics, and the prize calendar hears when to prompt.

#include "features/rewards/RewardFlowItemData.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

// The reveal shows this item next (the item view takes it and plays its entry).
struct ShowRewardItemEvent {
    RewardFlowItemData::Ptr Data;
};

// A tap was accepted: the item on screen plays its exit.
struct ShowNextRewardItemEvent { };

// A single-item reward popup closed; the running card-and-cosmetic flow keeps OnRewardClaimed and shows its next
// screen.
struct RewardFlowPopupClosedEvent {
    RewardFlowPopupClosedEvent(bool hasClosed, std::function<void()> onRewardClaimed)
        : HasClosed(hasClosed)
        , OnRewardClaimed(std::move(onRewardClaimed))
    { }
    bool HasClosed;
    std::function<void()> OnRewardClaimed;
};

// A reveal was dismissed, reported by the feature that asked for it (analytics: "reward_flow_dismissed").
struct RewardFlowDismissedEvent {
    struct Context {
        static constexpr const char* Unknown = "unknown";
        static constexpr const char* RivalryRankUp = "rivalry_rank_up";
        static constexpr const char* StorePurchaseComplete = "store_purchase_complete";
    };
    explicit RewardFlowDismissedEvent(std::string triggerContext, std::string storeSkuId = {})
        : TriggerContext(std::move(triggerContext))
        , StoreSkuId(std::move(storeSkuId))
    { }
    std::string TriggerContext;
    std::string StoreSkuId;
};

// A screen that a reward inventory item can open has finished its incoming transition (the store screens raise it).
struct RewardItemTransitionCompleteEvent { };

// Asks the prize calendar to show the daily calendar.
struct RewardCalendarPromptEvent { };

// The dice world lobby's stage reveal has completed: the curtains open again.
struct CurtainsRemoveEvent { };

} // namespace ruvo::ui
