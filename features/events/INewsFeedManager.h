#pragma once

// What the main lobby asks of the news feed: a refresh when one is due. The news-feed manager registers itself in
// the service locator under this interface; until it exists the lobby does without. Main thread.

namespace ruvo::ui {

class INewsFeedManager {
public:
    virtual ~INewsFeedManager() = default;
    // After the first refresh: refreshes the news once the next refresh time has passed and schedules the next.
    virtual void TryRefreshPeriodically() = 0;
};

} // namespace ruvo::ui
