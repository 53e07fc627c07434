#pragma once

// What the main lobby and its header ask of the news feed: a refresh when one is due, and the count of unread inbox
// items, announced as "InboxContents", "InboxItems" or "UnreadInboxItems". The news-feed manager registers itself in
// the service locator under this interface; until it exists the lobby does without and the header shows no inbox
// notifications. Main thread.

#include <cstdint>
#include <functional>
#include <string>

namespace ruvo::ui {

class INewsFeedManager {
public:
    virtual ~INewsFeedManager() = default;
    // After the first refresh: refreshes the news once the next refresh time has passed and schedules the next.
    virtual void TryRefreshPeriodically() { }
    virtual std::int32_t UnreadInboxItems() const { return 0; }
    virtual std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> /*handler*/) { return 0; }
    virtual void UnsubscribePropertyChanged(std::uint64_t /*token*/) { }
};

} // namespace ruvo::ui
