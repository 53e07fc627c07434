#pragma once

// What the gameboard needs of the store fronts: the names of the gameboard's and the main bonus-roll store front, and
// opening a store front's popup, which is a StoreFront popup request (PopupEvent) carrying the store front, whether it
// shows the rewarded-video button and the video's placement. The store screens show it. Main thread.

#include "platform/sdk/Ads.h"
#include "ui/framework/popups/PopupEvents.h"

#include <functional>
#include <string>

namespace ruvo::ui {

struct StorefrontPopupDto : PopupDtoBase {
    std::string Context;
    bool ShowIncentivizedAdButton = false;
    sdk::Placement AdPlacement;
};

// A rewarded video started from a store front has ended.
struct StorefrontFinishedWatchingIncentivizedVideo {
    bool Success = false;
};

class StorefrontsManager {
public:
    static std::string GetGameboardStoreFrontName() { return "Gameboard"; }
    static std::string GetMainStoreFrontName() { return "BonusRollStore"; }

    static void ShowStorefrontPopup(const std::string& context, bool showIncentivizedAdButton,
        const sdk::Placement& adPlacement, std::function<void()> onDismiss);
    // The store front's popup with a title and an action text of the caller's (the payload's Title and Message).
    static void ShowStorefrontWithCustomTitleAndMessage(
        const std::string& actionText, const std::string& titleText, const std::string& context);

    // Whether the player still sees ads: never in this game.
    static bool PlayerHasAds() { return false; }
};

} // namespace ruvo::ui
