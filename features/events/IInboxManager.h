#pragma once

// What the home screens use of the reward inbox: the welcome pack, whose arrival starts the rewards guidance, the
// count of rewards waiting, which the tab bar shows, and the rewards tab's claim-all: the entries, the shared
// claiming flag, the batch claim and the refresh after it. Found in the service locator; until the inbox is built
// nothing is registered. Main thread.

#include "core/progression/GrantedRewardDto.h"
#include "features/events/InboxItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IInboxManager {
public:
    virtual ~IInboxManager() = default;
    // The welcome-pack inbox item's id, or none.
    virtual std::optional<std::string> GetWelcomePack() const = 0;
    // The reward items in the inbox (the rewards tab counts them); announced as "InboxContents".
    virtual std::int32_t NumberOfRewards() const { return 0; }
    // Fetches the inbox unless a fetch runs.
    virtual void RefreshMessages(bool /*forceRefresh*/) { }
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }

    using GrantedRewards = std::vector<std::shared_ptr<GrantedRewardDto>>;
    // The reward inbox entries, in the order the server sent them.
    virtual std::vector<InboxItem> RewardItems() const { return {}; }
    // Shared with the rewards tab: a claim-all runs; false at start.
    virtual bool IsClaimingAllRewards() const { return _isClaimingAllRewards; }
    virtual void SetIsClaimingAllRewards(bool claiming) { _isClaimingAllRewards = claiming; }
    // Claims the entries of these ids at once; the callback gets the granted rewards, or none when the claim failed.
    virtual void ClaimAllAwards(
        const std::vector<std::string>& /*rewardIds*/, std::function<void(std::optional<GrantedRewards>)> callback)
    {
        if (callback)
            callback(std::nullopt);
    }
    // Refreshes the inbox after the delay and the inventory, then the awards, vanity items and event rewards.
    virtual void UpdateMessagesAndInventory(double /*delaySeconds*/) { }

private:
    bool _isClaimingAllRewards = false;
};

} // namespace ruvo::ui
