#pragma once

// What the home screens use of the reward inbox: the welcome pack, whose arrival starts the rewards guidance, and
// the count of rewards waiting, which the tab bar shows. Found
// in the service locator; until the inbox is built nothing is registered. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
};

} // namespace ruvo::ui
