// The catalogue manager's purchases that cost no real money: listings priced in an in-game commodity and free
// listings, bought by the game server ("store/internal/purchase") after the player confirmed; and the opening of the
// family bundles' popup.

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryManager.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/root/HeaderViewModel.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "features/store/StoreScreenKinds.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/CommodityService.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

#include <memory>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StorefrontsManager");
}

// The English text serves twice: as the default handed to the lookup and as the result when the
// lookup gives nothing, so a caption does not depend on a translation being there.
std::string Text(const std::string& key, const std::string& english, const std::string& comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// Walks from the listing to its first debit and gives null as soon as a link is missing. Only the
// front adjustment is looked at, so a price made of several is judged by that one. The entry may
// itself be null, which is why the callers test the result.
std::shared_ptr<LineItemAdjustmentDto> FirstDebit(const StoreListingSkuDto* listing)
{
    if (!listing || !listing->Debit || !listing->Debit->Adjustments || listing->Debit->Adjustments->empty())
        return nullptr;
    return listing->Debit->Adjustments->front();
}

// Borrows the failure alert of the real-money purchase manager, with the reason Unknown, instead
// of having one of its own. Without that manager the player sees nothing and only the log tells of
// the failure.
void ShowFailure()
{
    if (auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>())
        purchases->ShowFailedAlert(nullptr, nullptr, sdk::PurchaseFailureReason::Unknown);
    else
        Log()->Warn("No real-money purchase manager: the purchase failure is not shown");
}

// The confirmation of both kinds of purchase: {0} what is bought, {1} what it costs.
void Confirm(const std::string& itemText, const std::string& costText, std::function<void()> onAccept,
    std::function<void()> onDecline)
{
    AlertEvent alert;
    alert.Title = Text("BuyWithInGameCommodityTitle", "Confirm Your Purchase",
        "The title of the confirmation for purchasing with in-game commodity");
    const std::string english = "Do you want to purchase {0} for {1}?";
    alert.Message = LocalizationManager::GetFormattedString("BuyWithInGameCommoditMessage", english,
        "The message of the confirmation for purchasing with in-game commodity", itemText, costText)
                        .value_or(english);
    alert.ActionLabel = Text("Yes", "Yes", "Used on confirm dialogs to accept");
    alert.DeclineLabel = Text("No", "No", "Used on confirm dialogs to decline");
    alert.IsConfirm = true;
    alert.OnAccept = std::move(onAccept);
    alert.OnDismiss = std::move(onDecline);
    DomainEvents::Raise(alert);
}

// Runs the handler at most once, whatever calls it.
std::function<void(bool)> Once(std::function<void(bool)> handler)
{
    // The handler sits behind a shared pointer because copying a std::function copies its target:
    // the accept, decline and reply callbacks each hold a copy of the wrapper and must still spend
    // one and the same handler.
    auto held = std::make_shared<std::function<void(bool)>>(std::move(handler));
    return [held](bool success) {
        // The exchange empties the holder before the handler runs, so a handler that leads back to
        // the wrapper finds nothing more to run. An empty handler is skipped by the same test.
        if (auto run = std::exchange(*held, nullptr))
            run(success);
    };
}

} // namespace

// A listing is free when its first debit exists and asks for 0. One without a debit answers false,
// since its price is not known to be nothing.
bool StorefrontsManager::IsFreePurchase(const StoreListingSkuDto* listing)
{
    const auto debit = FirstDebit(listing);
    return debit && debit->Quantity.Value() == 0;
}

// Looks the first debit's commodity up in the manifest; without the service or the manifest the
// answer is false. The quantity plays no part, so a debit of 0 of an in-game commodity answers
// true both here and in IsFreePurchase, and a caller that must tell the two apart has to ask for
// both.
bool StorefrontsManager::IsInGameCurrencyPurchase(const StoreListingSkuDto* listing)
{
    const auto debit = FirstDebit(listing);
    if (!debit)
        return false;
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    const auto manifest = service ? service->CommodityManifest() : nullptr;
    if (!manifest)
        return false;
    // A cost commodity the manifest does not know is not taken for an in-game one: it goes to the real-money path,
    // whose store refuses a product it does not sell.
    const auto commodity = manifest->GetCommodity(debit->CommodityKey.value_or(""));
    return commodity && !commodity->IsExternal;
}

// Joins the names of the credited commodities for the confirmation: credits named Rolls and Coins
// give "Rolls + Coins". The credited quantities are not read. Null entries and commodities the
// manifest does not know are skipped, and when nothing remains the result is empty and a warning
// is logged.
std::string StorefrontsManager::GetItemText(
    const StoreListingSkuDto* listing, const std::shared_ptr<CommodityManifest<VuroDurirozazOzo>>& manifest)
{
    std::string text;
    if (listing && listing->Credit && listing->Credit->Adjustments && manifest) {
        for (const auto& item : *listing->Credit->Adjustments) {
            if (!item)
                continue;
            const auto key = item->CommodityKey.value_or("");
            const auto commodity = manifest->GetCommodity(key);
            if (!commodity)
                continue;
            // The separator depends on the text so far and not on the position, so a skipped first
            // entry leaves no stray plus sign in front.
            if (!text.empty())
                text += " + ";
            if (commodity->CategoryKey == CommodityDefinitions::ScratchersV2CategoryKey)
                text += CommodityStringHelper::GetScratcherV2NameByKey(key, 1);
            else
                text += commodity->Name.value_or("");
        }
    }
    if (!text.empty())
        return text;
    if (listing)
        Log()->Warn("Credit commodities in listing " + listing->Name.value_or("") + " are not configured correctly.");
    else
        Log()->Warn("Store listing is missing.");
    return {};
}

// The result tells whether the request was taken, not whether anything was bought. False means
// that neither handler will be called; after true the outcome comes through the completion
// handler, at once when the balance is too low, otherwise after the dialog and the server's reply.
bool StorefrontsManager::BuyWithInGameCommodity(const std::shared_ptr<StoreListingSkuDto>& listing,
    const std::string& context, std::function<void()> purchaseStartHandler,
    std::function<void(bool)> purchaseCompletionHandler)
{
    const auto debit = FirstDebit(listing.get());
    const auto costKey = debit ? debit->CommodityKey.value_or("") : std::string();
    const auto cost = debit ? debit->Quantity.Value() : 0;
    if (!_commodityManifest || !listing) {
        ShowFailure();
        return false;
    }
    auto completion = Once(std::move(purchaseCompletionHandler));
    const auto* inventoryService = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = inventoryService ? inventoryService->Inventory() : nullptr;
    // A player without a loaded inventory counts as holding 0, so a listing with a price leads to
    // the store and not to the confirmation.
    const auto held = inventory ? inventory->GetQuantity(costKey) : 0;
    if (!costKey.empty() && held < cost) {
        // The store is opened for the shortfall: with a cost of 50 and 30 held it is asked for 20.
        // The request counts as handled, hence the completion with false but the result true.
        ShowStorefrontWithMessage(cost - held, costKey,
            Text("InsufficientCommodityWithInGameCommodity", "purchase this item",
                "Shown as the action text when the user doesn't have enough inventory to purchase"),
            context);
        completion(false);
        return true;
    }
    // The dialog can be answered after the manager is gone. The weak pointer is captured beside
    // this, and the accept callback must test it before it touches the manager.
    std::weak_ptr<bool> alive = _alive;
    Confirm(
        GetItemText(listing.get(), _commodityManifest),
        CommodityStringHelper::GetCommodityQuantityAndSprite(cost, costKey),
        [this, alive, listing, costKey, start = std::move(purchaseStartHandler), completion] {
            if (alive.expired()) {
                completion(false);
                return;
            }
            // The start handler waits for the player's yes, so a declined dialog reports only a
            // failed completion and no start.
            if (start)
                start();
            PurchaseInternal(listing, costKey, false, completion);
        },
        [completion] { completion(false); });
    return true;
}

// Follows the same steps as BuyWithInGameCommodity, with the same meaning of the result, but has
// no balance to check: the dialog comes at once and shows the word for free where the cost would
// stand.
bool StorefrontsManager::BuyFree(const std::shared_ptr<StoreListingSkuDto>& listing, const std::string& /*context*/,
    std::function<void()> purchaseStartHandler, std::function<void(bool)> purchaseCompletionHandler)
{
    if (!_commodityManifest || !listing) {
        ShowFailure();
        return false;
    }
    auto completion = Once(std::move(purchaseCompletionHandler));
    std::weak_ptr<bool> alive = _alive;
    Confirm(
        GetItemText(listing.get(), _commodityManifest),
        Text("Free", "Free", "Shown after text on buttons when an action can be taken without cost"),
        [this, alive, listing, start = std::move(purchaseStartHandler), completion] {
            if (alive.expired()) {
                completion(false);
                return;
            }
            if (start)
                start();
            // The cost key can stay empty because PurchaseInternal reads it only for the popup
            // about insufficient funds, which it skips when isFree is set.
            PurchaseInternal(listing, {}, true, completion);
        },
        [completion] { completion(false); });
    return true;
}

// Sends the listing's name to the server and does the rest in the reply handler, which holds the
// listing and the completion until then. On success it works through the located services and the
// event alone, so a credited purchase is still recorded and reported when the manager has gone in
// the meantime; only the insufficient-funds popup needs the manager.
void StorefrontsManager::PurchaseInternal(const std::shared_ptr<StoreListingSkuDto>& listing, std::string costKey,
    bool isFree, std::function<void(bool)> purchaseCompletionHandler)
{
    // Taken before the request leaves, not when the reply arrives, and passed on with the
    // inventory from the reply, so that inventory is dated by its request.
    const DateTime requestTime = ServerClock::ApproximateServerTime().UtcNow();
    std::weak_ptr<bool> alive = _alive;
    auto handle = [this, alive, listing, costKey = std::move(costKey), isFree, requestTime,
                      completion = std::move(purchaseCompletionHandler)](const Response<PurchaseResponse>& reply) {
        if (reply.Error) {
            Log()->Error(reply.Error->Message.value_or(""));
            const auto code = reply.Error->ErrorCode;
            // The server has the last word on the balance: the check before the dialog used the
            // inventory held here, which may differ from the server's. A free purchase with this
            // code falls through to the general failure alert.
            if (!isFree && code == Errors::Economy::InsufficientFunds()->ErrorCode) {
                if (!alive.expired())
                    ShowInsufficientCurrencyPopup(costKey);
                // Closes a full-screen storefront only when it is the topmost view; another view
                // on top stays. A null top view makes the cast null as well, so an empty result
                // needs no test of its own.
                auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
                if (stack && dynamic_cast<IFullScreenStorefront*>(stack->GetViewModelOnTop()))
                    stack->Pop();
            } else if (code == Errors::Store::PurchaseLimitExceeded()->ErrorCode) {
                AlertEvent alert;
                alert.Title = isFree ? Text("PurchaseLimitExceededBuyFreeTitle", "Sorry!",
                                  "The title of an alert box when you have reached purchase limit.")
                                     : Text("PurchaseLimitExceededWithInGameCommodityTitle", "Sorry!",
                                         "The title of an alert box when you have reached purchase limit.");
                alert.Message = isFree ? Text("PurchaseLimitExceededBuyFreeMessage",
                                    "You have purchased this item the maximum number of times.",
                                    "The body of an alert box when you have reached purchase limit.")
                                       : Text("PurchaseLimitExceededWithInGameCommodityMessage",
                                           "You have purchased this item the maximum number of times.",
                                           "The body of an alert box when you have reached purchase limit.");
                // The caller hears the failure once, now; the dismissal has nothing more to tell.
                alert.OnDismiss = [completion] { completion(false); };
                DomainEvents::Raise(alert);
            } else {
                ShowFailure();
            }
            completion(false);
            return;
        }
        const auto transaction = reply.Data ? reply.Data->TransactionResponse : nullptr;
        // An inventory in the reply is applied directly, which spares a second request; the other
        // two branches fetch one, through the manager if it exists and otherwise through the
        // service.
        if (transaction && transaction->Inventory) {
            if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>())
                inventory->UpdateInventory(InventoryService::FromResponse(*transaction->Inventory), requestTime, false);
        } else if (auto* manager = CommonServiceFactory::GetServiceIfExists<InventoryManager>()) {
            // Credited without the inventory it made: a fresh one is fetched rather than the old one kept.
            manager->UpdateUserInventory(false, nullptr);
        } else if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>()) {
            NetworkService::QueueNetworkRequest(
                inventory->UpdateInventory(nullptr, NetworkRequestPriority::High, false));
        }
        if (auto* header = CommonServiceFactory::GetServiceIfExists<HeaderViewModel>())
            header->RefreshHeaderInventory();
        // The event is raised before completion(true), so its listeners are told of the purchase
        // before the caller is. StoreSkuId carries the listing's name, the key under which
        // purchases are counted against a limit, and the price is 0 cents because no real money
        // was paid.
        PurchaseCreditedEvent credited;
        credited.Adjustments = listing->Credit;
        // Both generations of the store that report these fields are the running one's.
        credited.StoreSkuId = listing->Name;
        credited.ProductId = listing->IapSku;
        credited.StorefrontName = std::string();
        credited.PriceInCents = 0;
        DomainEvents::Raise(credited);
        completion(true);
    };
    NetworkService::QueueNetworkRequest(CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>().PurchaseInternal(
        listing->Name.value_or(""), std::move(handle)));
}

// Names the missing commodity by its sprite. Once the alert is dismissed the main store's popup
// opens, provided that the manager still exists and the popup store is in use.
void StorefrontsManager::ShowInsufficientCurrencyPopup(const std::string& costCommodityKey)
{
    AlertEvent alert;
    alert.Title = Text("InsufficientInventoryWithInGameCommodityTitle", "Sorry!",
        "The title of an alert box when you cannot afford the item.");
    const std::string english = "You do not have enough {0} to make this purchase.";
    alert.Message = LocalizationManager::GetFormattedString("InsufficientInventoryWithInGameCommodityMessage", english,
        "The body of an alert box when you cannot afford the dice.",
        CommodityStringHelper::GetSprite(costCommodityKey).value_or(""))
                        .value_or(english);
    std::weak_ptr<bool> alive = _alive;
    alert.OnDismiss = [this, alive] {
        if (!alive.expired() && IsUsingPopupStore())
            ShowStorefrontPopup(GetMainStoreFrontName(), false, sdk::Placement::NonePlacement(), nullptr);
    };
    DomainEvents::Raise(alert);
}

// Closes a popup storefront lying on top before it loads the bundle's popup, so that the new view
// does not end up above the old store. A popup storefront further down the stack is left there.
void StorefrontsManager::OpenBundlePurchasePopup(const std::shared_ptr<StoreListing>& listing, bool isPopupStore)
{
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    if (stack && dynamic_cast<IPopupStorefront*>(stack->GetViewModelOnTop()))
        stack->PopV2(stack->GetViewModelOnTop());
    auto* loader = CommonServiceFactory::GetServiceIfExists<IViewModelSceneLoader>();
    if (!loader || !listing) {
        Log()->Warn("No scene loader: the bundle popup is not opened");
        return;
    }
    loader->LoadSceneForViewModelNamed(
        BundlePopupViewModelClass,
        [listing, isPopupStore](ViewModel& popup) {
            // Here StoreSkuId holds the IapSku and GameSku the listing's name, whereas
            // PurchaseCreditedEvent has the name in StoreSkuId. Code that matches the two events
            // has to cross the fields over.
            FamilyBundleDetailEvent detail;
            detail.StoreSkuId = listing->IapSku.value_or("");
            detail.StoreType = isPopupStore ? "popup" : "main";
            detail.GameSku = listing->Name.value_or("");
            DomainEvents::Raise(detail);
            // The listing is set before the push, so the view already has its data when it comes
            // onto the stack.
            popup.SetData(engine::Value::Boxed(listing));
            if (auto* views = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
                views->Push(&popup, true, true);
        },
        IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim);
}

} // namespace ruvo::ui
