#pragma once

// What the home screens use of Daily Gifting: the check, on entering a root page, whether its guidance should start
// (and starting it), and whether and when the next game can be played. Found in the service locator; until Daily
// Gifting is built nothing is registered. Main thread.

#include "core/wire/TimeSpan.h"

#include <cstdint>

#include "ui/framework/viewmodel/NavigationEvents.h"

namespace ruvo::ui {

class IDailyGiftingManager {
public:
    virtual ~IDailyGiftingManager() = default;
    // Starts the Daily Gifting guidance when it is due for the page being entered; answers whether it started.
    virtual bool CheckIfShouldStartOnboardingAndStart(RootScreens page) = 0;
    // The feature "DailyGifting" and its game-config switch are on.
    virtual bool IsDailyGiftingEnabled() const { return false; }
    // What the rewards tab's Gift Grab area reads: a game can be played now, and the time until the next one can
    // (zero when it can be played or the refresh time has passed).
    virtual bool IsReadyToPlay() const { return false; }
    virtual TimeSpan GetTimeLeftToPlay() const { return {}; }
    // Opens the daily gift game (DailyGiftingSource: ClaimableReward 1, Lobby 6, ...).
    virtual void LoadAndShowScene(std::int32_t source) = 0;
    // The player's level reaches the feature's minimum, its settings are loaded and it is enabled.
    virtual bool CanLocalUserAccessFeature() const { return IsDailyGiftingEnabled(); }
};

} // namespace ruvo::ui
