#pragma once

// What the tab bar uses of Gift Grab: whether the standard gift grab can be played now (the rewards tab counts it
// while Daily Gifting is on). Found in the service locator; until Gift Grab is built nothing is registered. Main
// thread.

#include <optional>
#include <string>

namespace ruvo::ui {

class IGiftGrabManager {
public:
    virtual ~IGiftGrabManager() = default;
    // The player may use the feature and the standard gift grab can be played now.
    virtual bool IsStandardGiftGrabReadyToPlay() const = 0;
    // The name of the store listing that buys the gold tier; none while no such listing is held.
    virtual std::optional<std::string> GiftGrabGoldListingName() const { return std::nullopt; }
};

// A daily gifting game was completed.
struct DailyGiftingCompleteEvent { };

} // namespace ruvo::ui
