#pragma once

// The prize calendar popup and the incentive overlay, built in code.
//
// "RewardCalendarPopup": a dim layer and the content ("Content", shown while "ShowPopup"), which holds the day's
// picture ("Interstitial", an image bound to "Interstitial"), the collect button ("CollectNow", "Collect Now") and
// the close button ("Dismiss"); the content fades in on the trigger "PopupEntry" (its animator's trigger of that
// name). The deep link "InterstitialDeeplink" is offered to the scene and opened by nothing.
//
// "IncentiveOverlay": a card with three reward slots ("Reward1" to "Reward3", each shown while "HaveRewardN"), each
// with the commodity's icon ("Icon", bound to "RewardCommodityKeyN"), its quantity ("Quantity", bound to
// "RewardCommodityQuantityN") and a cosmetic ribbon ("Vanity", shown while "IsRewardCommodityNVanityItem"), and the
// button ("GotIt", its label bound to "ActionButtonText") that runs "Dismiss".

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class IncentiveOverlayViewModel;
class RewardCalendarPopupViewModel;

struct RewardCalendarScenes {
    static constexpr const char* PopupSceneName = "RewardCalendarPopup";
    static constexpr const char* IncentiveOverlaySceneName = "IncentiveOverlay";

    // The view models sit on root, which the caller builds hidden and shows once docked.
    static RewardCalendarPopupViewModel& BuildPopup(engine::World& world, engine::GameObject& root);
    static IncentiveOverlayViewModel& BuildIncentiveOverlay(engine::World& world, engine::GameObject& root);
    static void RegisterTypes(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
