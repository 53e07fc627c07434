#pragma once

// The store's popups and the sale entry point built in code, with the objects and bound names their view models use.
//
// - The thanks popup ("PurchaseThanksPopup", a main scene: it must listen from start-up): "Card" with "Title", the
//   added items "ItemsAdded" ("ItemsAddedText", rich text with inline icons), the dice-master-card line "RezLine"
//   (shown while "IsREZScratcher"), "Collect" ("Redeem") and "Close" ("Dismiss"); the trigger "DelayedOnEnable".
// - The failed and cancelled purchase popups (lazy scene "TransactionPopups", popup types 17 and 18): the failed one
//   with "Title", "HelpMessage" (its link "id_1" calls "ShowTransactionHelpLink"), "Retry" ("RetryTransaction") and
//   "Close" ("Close"); the cancelled one with "Title", "Message" and "Close" ("Close").
// - The bundle popup (lazy scene "BundlePurchasePopup"): "Banner" ("PopupBannerText"), "Description", the badge
//   "Badge" (shown while "ShowBadge": "BadgeImage", "BadgeText"), "Price" ("LocalizedPrice"), "OriginalPrice", the
//   list "YourCommodities/Rows" of BundlePurchasePopupCommodityViewModel rows ("Name", "Divider"), the family
//   header "FamilyGiftsBanner" ("FamilyGiftsBannerText", a tap: "FamilyGiftToast"), the list "FamilyCommodities/Rows"
//   of BundlePurchasePopupFamilyCommodityViewModel rows ("Name", "Count"), "Buy" ("BuyBundle") and "Close"
//   ("DismissAndReturn").
// - The sale entry point: a button "SaleEntryPoint" (its tap: "OnSaleClick") with "Icon" ("StoreSaleEntrySprite"),
//   "Tag" (shown while "EnableStoreSaleEntryPointTag", its text "StoreSaleEntryPointTagText"), "Countdown" (shown
//   while "StoreSaleIsTimed", its text "StoreSaleTimeRemaining") and "Particles" (one child per effect, shown while
//   "ParticleAnimation" is its number), shown while the host's active property is true. The names are bound on the
//   nearest view model above: the host, which forwards the entry point's properties.
//
// Main thread.

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::shell {
struct SceneLoadingOptions;
}

namespace ruvo::ui {

class BundlePurchasePopupViewModel;
class PurchaseThanksViewModelV2;
class SaleEntryPoint;
class TransactionCancelledPopupViewModel;
class TransactionFailedPopupViewModel;

struct PurchaseResultScenes {
    static constexpr const char* ThanksSceneName = "PurchaseThanksPopup";
    static constexpr const char* TransactionSceneName = "TransactionPopups";
    static constexpr const char* BundleSceneName = "BundlePurchasePopup";
    static constexpr int ParticleEffectCount = 2;

    static PurchaseThanksViewModelV2& BuildThanksPopup(engine::World& world, engine::GameObject& parent);
    static TransactionFailedPopupViewModel& BuildTransactionFailedPopup(
        engine::World& world, engine::GameObject& parent);
    static TransactionCancelledPopupViewModel& BuildTransactionCancelledPopup(
        engine::World& world, engine::GameObject& parent);
    static BundlePurchasePopupViewModel& BuildBundlePurchasePopup(engine::World& world, engine::GameObject& parent);
    static SaleEntryPoint& BuildSaleEntryPoint(
        engine::World& world, engine::GameObject& parent, const std::string& activeProperty = "IsSaleActive");

    // The view-model and binding types of these scenes.
    static void RegisterTypes(engine::TypeRegistry& registry);
    // The popup manager shows types 17 and 18 from the transaction scene.
    static void RegisterPopups();
};

} // namespace ruvo::ui
