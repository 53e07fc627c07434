/*
 * Routes a tap on a buy button to the purchase flow that fits the listing, testing in a fixed
 * order: family bundle, free, in-game currency, then real money for whatever is left. The free and
 * in-game routes share the pending flag and a start and completion pair, which by default put up a
 * busy popup and release it. The other two routes leave the flag alone.
 */
#include "features/economy/store/StoreCellPurchase.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/store/StoreScreenKinds.h"
#include "platform/engine/Messages.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StoreCellPurchase");
}

bool IsPopupStoreOnTop(const RootViewStack* stack)
{
    // Also false when the stack has no view model on top, since dynamic_cast of a null pointer
    // gives null.
    return stack && dynamic_cast<IPopupStorefront*>(stack->GetViewModelOnTop()) != nullptr;
}

} // namespace

StoreCellPurchase::StoreCellPurchase() = default;

StoreCellPurchase::~StoreCellPurchase()
{
    *_alive = false;
}

void StoreCellPurchase::BuyListing(engine::GameObject& cell, const std::shared_ptr<StoreListing>& listing,
    Routes routes, Handlers handlers, std::function<void()> onRealMoneyError)
{
    if (!listing)
        return;
    auto* manager = StorefrontsManager::Instance();
    const bool inPopupStore = IsPopupStoreOnTop(CommonServiceFactory::GetServiceIfExists<RootViewStack>());
    const std::optional<std::string> lastContext = manager ? manager->GetContext() : std::nullopt;
    const std::string context = lastContext.value_or(StorefrontsManager::GetMainStoreFrontName());
    // The popup state and context are read before this message, so nothing an ancestor does in
    // answer can change them. It goes up even while a purchase is pending.
    engine::SendMessageUpwards(cell, ClickBuyListingMessage);
    if (_pendingPurchaseDialog)
        return;

    if (routes.FamilyBundle && listing->IsFamilyListing) {
        if (manager)
            manager->OpenBundlePurchasePopup(listing, inPopupStore);
        else
            Log()->Warn("No storefronts manager: the family bundle " + listing->Name.value_or("") + " is not opened");
        return;
    }

    // With Routes.Free off, a free listing is not treated as one and falls through to the later
    // tests.
    const bool free = routes.Free && StorefrontsManager::IsFreePurchase(listing.get());
    if (free || StorefrontsManager::IsInGameCurrencyPurchase(listing.get())) {
        if (!manager) {
            Log()->Warn("No storefronts manager: the listing " + listing->Name.value_or("") + " is not bought");
            return;
        }
        std::weak_ptr<bool> alive = _alive;
        auto begin = [this, alive, onBegin = std::move(handlers.OnBegin)] {
            if (alive.expired())
                return;
            // A cell's own OnBegin replaces the default start, so the busy popup is then the
            // cell's business. OnCompletion below is different: it runs in addition to the default
            // completion and before it.
            if (onBegin)
                onBegin();
            else
                HandleCommodityPurchaseBegin();
        };
        const bool reopenPopupStore = inPopupStore && routes.ReopenPopupStore;
        auto complete
            = [this, alive, onCompletion = std::move(handlers.OnCompletion), reopenPopupStore, context](bool success) {
                  if (alive.expired())
                      return;
                  if (onCompletion)
                      onCompletion(success);
                  HandleCommodityPurchaseCompletion(success, reopenPopupStore, context);
              };
        // Set before the manager is called: if the purchase completes within that call, the
        // completion clears the flag, and setting it afterwards would leave the button dead.
        _pendingPurchaseDialog = !free || routes.FreeMarksPending;
        // These routes always name the main storefront: the in-game purchase's record is the main store's.
        const auto main = StorefrontsManager::GetMainStoreFrontName();
        const bool handedOver = free
            ? manager->BuyFree(listing, main, std::move(begin), std::move(complete))
            : manager->BuyWithInGameCommodity(listing, main, std::move(begin), std::move(complete));
        // A refusal that will report nothing (the manager has shown its failure) must not leave the button dead.
        if (!handedOver)
            _pendingPurchaseDialog = false;
        return;
    }

    if (auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>())
        purchases->Purchase(listing, context, listing->StoreType.value_or(""), std::move(onRealMoneyError));
    else
        Log()->Warn("No real-money purchase manager: the listing " + listing->Name.value_or("") + " is not bought");
}

void StoreCellPurchase::HandleCommodityPurchaseBegin()
{
    const std::string english = "Completing your purchase...";
    _ioPopup = std::make_shared<IndeterminateOperationPopup>(
        LocalizationManager::GetString("Purchasing", english, std::string("The loading box while a user buys an item"))
            .value_or(english));
}

void StoreCellPurchase::HandleCommodityPurchaseCompletion(
    bool success, bool wasInPopupStore, const std::string& contextToShow)
{
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // Reopens only if the purchase began in the popup store and failed, and neither an isolated
    // view nor a popup store is on top now; a popup store that is still open gets no second one
    // over it.
    if (wasInPopupStore && !success && !(stack && stack->IsIsolatedViewOnTop()) && !IsPopupStoreOnTop(stack))
        StorefrontsManager::ShowStorefrontPopup(contextToShow, false, sdk::Placement::NonePlacement(), nullptr);
    _pendingPurchaseDialog = false;
    // Emptied before the release, so a second completion finds nothing to release; there is also
    // none when the default start never ran.
    if (auto popup = std::exchange(_ioPopup, nullptr))
        popup->ReleaseReservation();
}

} // namespace ruvo::ui
