#pragma once

// What the main lobby's header uses of the news feed: the count of unread inbox items, announced as
// "InboxContents", "InboxItems" or "UnreadInboxItems". Found in the service locator; until the news feed is built
// nothing is registered and the header shows no inbox notifications. Main thread.

#include <cstdint>
#include <functional>
#include <string>

namespace ruvo::ui {

class INewsFeedManager {
public:
    virtual ~INewsFeedManager() = default;
    virtual std::int32_t UnreadInboxItems() const = 0;
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
};

} // namespace ruvo::ui
