#pragma once

// What the home screens use of Daily Gifting: the check, on entering a root page, whether its guidance should start
// (and starting it). Found in the service locator; until Daily Gifting is built nothing is registered. Main thread.

#include "ui/framework/viewmodel/NavigationEvents.h"

namespace ruvo::ui {

class IDailyGiftingManager {
public:
    virtual ~IDailyGiftingManager() = default;
    // Starts the Daily Gifting guidance when it is due for the page being entered; answers whether it started.
    virtual bool CheckIfShouldStartOnboardingAndStart(RootScreens page) = 0;
    // The feature "DailyGifting" and its game-config switch are on.
    virtual bool IsDailyGiftingEnabled() const { return false; }
};

} // namespace ruvo::ui
