/*
 * Carries a real-money purchase from the phone's store to the player's inventory. Initialize
 * registers the products once the catalogue has loaded, Purchase writes a pending record and
 * starts the payment, ProcessPurchase posts the paid receipt to the server, and
 * HandlePurchaseAnswer credits the result. The pending records tie these steps together: they are
 * keyed by listing name, are written before the payment starts, and lead a product id back to its
 * listing when the store calls. ProcessPurchase answers Pending on every path, so the store's
 * transaction stays open until the server has credited the purchase or called it a duplicate.
 */
#include "features/economy/store/InAppPurchaseManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/StringFormat.h"
#include "core/common/errors/Errors.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreListingSkuDto.h"
#include "features/economy/inventory/InventoryManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/economy/store/TransactionPopups.h"
#include "features/store/StoreScreenKinds.h"
#include "platform/engine/JsonLimits.h"
#include "services/analytics/AnalyticsService.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("InAppPurchaseManager");
}

// Falls back to the English text when the localization has no string for the key, so an alert is
// not left without words.
std::string Text(const std::string& key, const std::string& english, const std::string& comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

std::string NameOf(const StoreListingSkuDto& listing)
{
    return listing.Name.value_or("");
}

std::string SkuOf(const StoreListingSkuDto& listing)
{
    return listing.IapSku.value_or("");
}

// Null when the adjustment, its list or the list's content is missing. The first entry itself may
// also be null, so callers test the result.
std::shared_ptr<LineItemAdjustmentDto> FirstLineItem(const std::shared_ptr<InventoryAdjustmentDto>& adjustment)
{
    if (!adjustment || !adjustment->Adjustments || adjustment->Adjustments->empty())
        return nullptr;
    return adjustment->Adjustments->front();
}

// Changes only the letters A to Z, whatever the locale: "Coins_TEST" becomes "coins_test", and
// bytes outside ASCII pass through untouched.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// A receipt is a JSON text of the phone's store; deeper nesting than its form has is refused before parsing.
constexpr int ReceiptNestingLimit = 8;

} // namespace

// The platform holds its listener weakly; this one forwards to the manager while the manager lives.
class InAppPurchaseManager::Listener final : public sdk::IStoreListener {
public:
    explicit Listener(InAppPurchaseManager& manager)
        : _manager(manager)
    { }
    void OnInitialized(
        std::shared_ptr<sdk::IStoreController> controller, std::shared_ptr<sdk::IExtensionProvider> extensions) override
    {
        _manager.OnInitialized(std::move(controller), std::move(extensions));
    }
    void OnInitializeFailed(sdk::InitializationFailureReason reason) override { _manager.OnInitializeFailed(reason); }
    sdk::PurchaseProcessingResult ProcessPurchase(const sdk::Product& purchasedProduct) override
    {
        return _manager.ProcessPurchase(purchasedProduct);
    }
    void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason) override
    {
        _manager.OnPurchaseFailed(product, reason);
    }

private:
    // A plain reference, valid because the manager holds the listener and lets go of it in
    // OnDestroy.
    InAppPurchaseManager& _manager;
};

// The listener receives the manager while it is still being constructed, which works because the
// listener's constructor just stores the reference and calls nothing on it.
InAppPurchaseManager::InAppPurchaseManager()
    : _pendingPurchasesInfo(std::make_shared<PendingPurchasesInfo>())
    , _listener(std::make_shared<Listener>(*this))
{ }

InAppPurchaseManager::~InAppPurchaseManager()
{
    *_alive = false;
}

// ---- lifecycle

void InAppPurchaseManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<InAppPurchaseManager>(
        std::shared_ptr<InAppPurchaseManager>(std::shared_ptr<void>(), this));
}

// Waits without a time limit. Until the wait ends, Storefronts() gives null and InitializeRoutine
// stays suspended, so no product is registered before then.
void InAppPurchaseManager::Start()
{
    // The catalogue manager is a singleton of the same start-up; it is waited for, whichever wakes first.
    shell::ServiceUtility::WaitForService<StorefrontsManager>(
        [this, alive = std::weak_ptr<bool>(_alive)](StorefrontsManager&) {
            // The weak pointer lapses with the manager, so a wait that ends after its destruction
            // does not touch freed memory.
            if (!alive.expired())
                _storefrontsManager = true;
        },
        std::numeric_limits<double>::infinity());
}

void InAppPurchaseManager::OnDestroy()
{
    *_alive = false;
    // The platform may still answer: its weak hold on the listener lapses with it.
    _listener.reset();
    // Unregisters only itself: if another manager has taken the slot in the meantime, its
    // registration must survive this one's end.
    if (CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>() == this)
        CommonServiceFactory::Unregister<InAppPurchaseManager>();
}

// Null until the wait in Start has ended, and again if the service is gone later. The pointer is
// looked up on each call instead of being stored, so callers must test it and should not keep it.
StorefrontsManager* InAppPurchaseManager::Storefronts() const
{
    return _storefrontsManager ? CommonServiceFactory::GetServiceIfExists<StorefrontsManager>() : nullptr;
}

// ---- initialization

void InAppPurchaseManager::Initialize(const std::vector<std::string>& productIds)
{
    _initializeRoutine = StartCoroutine(InitializeRoutine(productIds));
}

// Takes the ids by value because the coroutine outlives the call: its frame needs its own copy
// across the wait, where a reference to the caller's vector could dangle.
engine::Routine InAppPurchaseManager::InitializeRoutine(std::vector<std::string> productIds)
{
    // An existing manager is not enough; its listings must have arrived too. OnInitialized and
    // ProcessPurchase resolve product ids through them, and with an empty catalogue a delivered
    // payment would find no listing.
    const auto catalogueReady = [this] {
        const auto* storefronts = Storefronts();
        return storefronts && !storefronts->ListingsAreEmpty();
    };
    co_await engine::WaitUntil(catalogueReady);
    // The records must be in place before the platform starts, since the store's answer is checked
    // against them and may bring a payment left open by an earlier run.
    InitPendingPurchasesInfo();
    sdk::ConfigurationBuilder configuration;
    // Leaves out ids that contain "test" anywhere, in any letter case: "Coins_TEST" is skipped and
    // "gems_100" is registered.
    for (const auto& id : productIds)
        if (Lower(id).find("test") == std::string::npos)
            configuration.AddProduct(id, sdk::ProductType::Consumable);
    if (auto* platform = CommonServiceFactory::GetSeam<sdk::IInAppPurchasing>())
        platform->Initialize(_listener, configuration);
    // Started even when there is no purchasing platform. In that case nothing ever sets the
    // controller, and the time-out is what turns purchasing off.
    StartCoroutine(InitializationTimeoutRoutine());
}

engine::Routine InAppPurchaseManager::InitializationTimeoutRoutine()
{
    co_await engine::WaitForSeconds {InitializationTimeoutSeconds};
    // Acts only if the store has answered neither way: a success has set the controller, and a
    // failure has already disabled purchasing.
    if (!_isPurchasingDisabled && !_controller) {
        Log()->Warn("Purchasing initialization timed out");
        _isPurchasingDisabled = true;
    }
}

void InAppPurchaseManager::OnInitialized(
    std::shared_ptr<sdk::IStoreController> controller, std::shared_ptr<sdk::IExtensionProvider> extensions)
{
    _controller = std::move(controller);
    _extensions = std::move(extensions);
    // A late success, after a failure or the time-out, enables purchasing after all.
    _isPurchasingDisabled = false;
    const auto* products = _controller ? _controller->Products() : nullptr;
    if (!products)
        return;
    for (const auto& product : products->All) {
        if (!product)
            continue;
        const auto id = GetIapSku(*product);
        // Prices are kept by product id for GetLocalizedPrice. A later initialization overwrites
        // the earlier string, so the newest price is shown.
        if (product->Metadata)
            _localizedPrices.insert_or_assign(id, product->Metadata->LocalizedPriceString);
        // A record without a receipt has no payment behind it that the store could still deliver.
        // If it stayed, Purchase would go on refusing this product as already in progress.
        const auto pending = GetPendingListing(id);
        if (pending && !product->HasReceipt) {
            Log()->Warn(
                "The store doesn't have a pending purchase for the cached pending listing. Removing it from the "
                "cache. Sku = ["
                + id + "]");
            RemovePendingPurchasesInfo(NameOf(*pending));
        }
    }
}

void InAppPurchaseManager::OnInitializeFailed(sdk::InitializationFailureReason reason)
{
    Log()->Warn(std::string("Purchasing initialization failed: ") + sdk::ToString(reason));
    _isPurchasingDisabled = true;
}

// A product without a definition gives an empty id. CatalogueListingFor refuses that id, and
// GetPendingListing does not match it to a listing that has no sku.
std::string InAppPurchaseManager::GetIapSku(const sdk::Product& product)
{
    return product.Definition ? product.Definition->Id : std::string();
}

// The records hold listing names, not product ids, so each name is resolved in the catalogue and
// its sku compared. Fallback listings are included, so that a record can still be resolved through
// them. The first match wins, which is unambiguous as long as Purchase admits one pending purchase
// per product id.
std::shared_ptr<StoreListingSkuDto> InAppPurchaseManager::GetPendingListing(const std::string& productId) const
{
    const auto* storefronts = Storefronts();
    if (!storefronts)
        return nullptr;
    std::vector<std::string> names;
    for (const auto& [name, record] : *_pendingPurchasesInfo->PurchasesInfo)
        names.push_back(name);
    for (const auto& name : names) {
        auto listing = storefronts->GetListingIncludingFallbacksById(name);
        // IapSku is optional, and an optional without a value differs from any string, even an
        // empty one.
        if (listing && listing->IapSku == productId)
            return listing;
    }
    return nullptr;
}

// The way to a listing when no pending record names the product. It asks the catalogue directly
// and so knows nothing of the context or store type the purchase began with.
std::shared_ptr<StoreListingSkuDto> InAppPurchaseManager::CatalogueListingFor(const std::string& productId) const
{
    const auto* storefronts = Storefronts();
    return storefronts && !productId.empty() ? storefronts->GetListingByIapSku(productId) : nullptr;
}

// ---- prices

std::optional<std::string> InAppPurchaseManager::GetLocalizedPrice(const StoreListingSkuDto* listing) const
{
    // A listing without a sku is not sold through the phone's store, so there is no store price to
    // show.
    if (!listing || !IsInitialized() || !listing->IapSku)
        return std::nullopt;
    // The store's own string wins because it already carries the buyer's currency and format; the
    // listing's debit is used only when the store gave none.
    if (const auto found = _localizedPrices.find(*listing->IapSku); found != _localizedPrices.end())
        return found->second;
    Log()->Warn("Displaying USD for price [" + NameOf(*listing)
        + "] because 3rd party store hasn't provided localized price for item [" + *listing->IapSku + "]");
    const auto debit = FirstLineItem(listing->Debit);
    if (!debit)
        return std::nullopt;
    // Dividing by a double keeps the fraction: a quantity of 499 becomes 4.99. The dollar sign is
    // fixed in the format, while the digits follow the current culture.
    const double dollars = static_cast<double>(debit->Quantity.Value()) / 100.0;
    const FormatArg args[] = {FormatArg(dollars)};
    return TryFormat("${0:n2}", args, LocalizationManager::CurrentCulture()).Text;
}

// ---- purchases

void InAppPurchaseManager::Purchase(const std::shared_ptr<StoreListingSkuDto>& listing, const std::string& context,
    const std::string& storeType, std::function<void()> onError)
{
    if (!listing)
        return;
    const auto name = NameOf(*listing);
    const auto sku = SkuOf(*listing);
    // Checked before anything is recorded or shown as under way, so there is nothing to undo here.
    // The flag is not final: a late OnInitialized clears it, and the next attempt goes through.
    if (_isPurchasingDisabled) {
        AlertEvent alert;
        alert.IsError = true;
        alert.Title = Text("PurchasingDisabledAlertTitle", "Sorry!",
            "The title of an alert box when purchasing could not be initialized on the device");
        alert.Message = Text("PurchaseDisabledAlertMessage",
            "Purchasing is not enabled on your device right now. Please login with an account that allows purchasing "
            "and try again.",
            "The body of an alert box when purchasing could not be initialized on the device");
        DomainEvents::Raise(alert);
        // The callback is optional, and calling an empty std::function would throw.
        if (onError)
            onError();
        PopStorefrontIfNecessary();
        return;
    }
    // One purchase per product id as well as per listing: a payment maps back to its listing by product id, so a
    // second listing of the same product under way could be credited in the first one's place.
    if (FindPendingPurchase(name) || (listing->IapSku && GetPendingListing(sku))) {
        Log()->Error("A purchase using the same listing [Name: " + name + ", Sku: " + sku
            + "] is already in progress. Aborting the new purchase to avoid a soft lock. This message is harmless "
              "unless the user gets stuck in this situation");
        // With no listing or record passed, the failure popup has nothing to reattempt, so it
        // cannot send the player back into the same refused purchase.
        ShowFailedAlert(nullptr, nullptr, sdk::PurchaseFailureReason::Unknown);
        if (onError)
            onError();
        return;
    }
    auto* storefronts = Storefronts();
    const auto* products = _controller ? _controller->Products() : nullptr;
    if (!products || !_extensions || !storefronts)
        return;
    // A listing without a sku gets no product and ends in the same refusal as one the store
    // doesn't know or doesn't sell at the moment.
    const auto product = listing->IapSku ? products->WithID(sku) : nullptr;
    if (!product || !product->AvailableToPurchase) {
        Log()->Error("Can't purchase the listing [Name: " + name + ", Sku: " + sku
            + "] , either is not found or is not available for purchase.");
        ShowFailedAlert(nullptr, nullptr, sdk::PurchaseFailureReason::Unknown);
        if (onError)
            onError();
        return;
    }
    // Resolved now and saved in the record, so that Credit can report the storefront the purchase
    // began in, even when the payment completes in a later run.
    const auto storefrontName = storefronts->GetStorefrontNameByContext(context);
    analytics::AnalyticsService::Instance().TrackEvent(analytics::AnalyticsEventType::Game, "purchase_initiated",
        analytics::AnalyticsEventPriority::Medium,
        {{"context", context}, {"store_sku", sku}, {"store_layout", StorefrontsManager::StoreDesign},
            {"storefront_name", storefrontName}, {"store_type", storeType}});
    // The order matters. The store may answer as soon as InitiatePurchase is called, and its
    // callbacks need the record to find the listing, the flag to tell this purchase from an old
    // one, and the progress message in place so that they can end it.
    BeginOperation();
    AddPendingPurchasesInfo(name, context, storeType, storefrontName);
    _isInitiatingPurchase = true;
    _controller->InitiatePurchase(*product);
}

// Needs the listing, context and store type of the failed purchase, then takes the full path
// through Purchase. The pending check applies again: if the earlier record was kept because its
// payment is still open, the new attempt is refused.
void InAppPurchaseManager::ReattemptPurchase(const std::shared_ptr<StoreListingSkuDto>& listing,
    const std::optional<std::string>& context, const std::optional<std::string>& storeType)
{
    if (!listing || !context || !storeType) {
        Log()->Warn("There is no valid purchase to reattempt - A debug only issue.");
        return;
    }
    Purchase(listing, *context, *storeType);
}

void InAppPurchaseManager::RestorePurchases(std::function<void(bool)>)
{
    // Every product is consumable: there is nothing to restore, and nothing is reported.
}

// Called by the store for a payment just made and also for one still open from an earlier run. It
// finds the listing, reports the attempt once, unpacks the receipt and hands it to AwardPurchase.
// Each early exit ends the progress message and answers Pending, so the store keeps the payment
// for another delivery.
sdk::PurchaseProcessingResult InAppPurchaseManager::ProcessPurchase(const sdk::Product& purchasedProduct)
{
    // Read and cleared at once, so a single delivery counts as the purchase the player is waiting
    // for. Other deliveries are handled quietly, without a failure alert about something the
    // player did not just do.
    const bool startedInThisRun = _isInitiatingPurchase;
    _isInitiatingPurchase = false;
    const auto id = GetIapSku(purchasedProduct);
    if (!Storefronts()) {
        Log()->Error("Was unable to find product identifier [" + id + "] for purchase. StorefrontsManager is null");
        EndOperation();
        return sdk::PurchaseProcessingResult::Pending;
    }
    auto listing = GetPendingListing(id);
    if (!listing) {
        // The records were lost (a damaged or missing file): the payment is taken, so the receipt still goes to the
        // server for the catalogue's listing of the product instead of the transaction being finished uncredited.
        listing = CatalogueListingFor(id);
        if (!listing) {
            Log()->Error("Was unable to find product identifier [" + id + "] for purchase");
            EndOperation();
            return sdk::PurchaseProcessingResult::Pending;
        }
        Log()->Warn("No pending purchase names the product [" + id + "]; posting its receipt for the listing ["
            + NameOf(*listing) + "]");
    }
    const auto name = NameOf(*listing);
    auto record = FindPendingPurchase(name);
    if (!record)
        Log()->Error("Could not retrieve context and storeType for purchasing [" + name + "]");
    // A payment can be delivered several times before it is credited. The mark is saved with the
    // record, so a delivery after a restart does not report the same payment again.
    if (record && !record->TrackedPaymentEvent) {
        RaisePurchaseAttemptedEvent(listing, record, true, "");
        record->TrackedPaymentEvent = true;
        SavePendingPurchasesInfo();
    }
    // The store's receipt wraps the two texts the server needs, the purchase data and its
    // signature.
    const auto receipt = DeserializeGoogleReceipt(purchasedProduct.Receipt);
    if (!receipt) {
        // The server needs both texts; the transaction stays open and the record kept, for a later delivery.
        Log()->Error("The receipt of the purchase [Name: " + name + ", Sku: " + id
            + "] is not in the form the server reads; the purchase stays pending");
        EndOperation();
        if (startedInThisRun)
            ShowFailedAlert(listing, record, sdk::PurchaseFailureReason::Unknown);
        return sdk::PurchaseProcessingResult::Pending;
    }
    // Logs the listing name but not the receipt itself.
    if (_logPurchasing)
        Log()->Info("Received a receipt for [" + name + "]");
    auto request = std::make_shared<PurchaseRequest>();
    request->StoreListingName = name;
    request->StoreReceiptData = receipt->Json;
    request->StoreReceiptSignature = receipt->Signature;
    // The receipt is posted only for a listing that carries exactly the paid product id; otherwise
    // the server would be asked to credit one item for the payment of another.
    if (listing->IapSku == id && purchasedProduct.Definition) {
        AwardPurchase(listing, record, std::move(request), id, !startedInThisRun);
        return sdk::PurchaseProcessingResult::Pending;
    }
    Log()->Error("The sku of the listing being purchased [" + SkuOf(*listing)
        + "] doesn't match the sku of the purchased product  [" + id + "]");
    EndOperation();
    return sdk::PurchaseProcessingResult::Pending;
}

// Unwraps two layers of JSON. The outer object's "Payload" is a string that is itself a JSON text,
// holding the strings "json" and "signature". For example, a payload of
// {"json":"A","signature":"B"} gives Json A and Signature B. Any missing or differently typed part
// gives none. The inner "json" stays an unparsed string, because a signature covers the exact text
// and writing it out anew could change it.
std::optional<InAppPurchaseManager::GoogleReceipt> InAppPurchaseManager::DeserializeGoogleReceipt(
    const std::string& receipt)
{
    // The parse failure's own message is left out of the log: it may quote the receipt.
    const auto parse = [](const std::string& text) -> std::optional<nlohmann::json> {
        if (!engine::JsonNestingWithin(text, ReceiptNestingLimit)) {
            Log()->Error("Failed to interpret purchase response from Google Play:too deeply nested");
            return std::nullopt;
        }
        // The last argument turns exceptions off, so bad input comes back as a discarded value
        // that must be tested before use.
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            Log()->Error("Failed to interpret purchase response from Google Play:not a JSON text");
            return std::nullopt;
        }
        return json;
    };
    const auto outer = parse(receipt);
    if (!outer || !outer->is_object())
        return std::nullopt;
    const auto payload = outer->find("Payload");
    // The type is tested first because get<std::string> throws on a value that is not a string.
    if (payload == outer->end() || !payload->is_string())
        return std::nullopt;
    const auto inner = parse(payload->get<std::string>());
    if (!inner || !inner->is_object())
        return std::nullopt;
    const auto json = inner->find("json");
    const auto signature = inner->find("signature");
    if (json == inner->end() || signature == inner->end() || !json->is_string() || !signature->is_string())
        return std::nullopt;
    return GoogleReceipt {json->get<std::string>(), signature->get<std::string>()};
}

// Posts the receipt and leaves the outcome to HandlePurchaseAnswer. The listing and record are
// captured as shared pointers, so they stay valid until the answer even if the record has been
// removed from the pending ones by then.
void InAppPurchaseManager::AwardPurchase(const std::shared_ptr<StoreListingSkuDto>& listing,
    const std::shared_ptr<PurchaseInfo>& record, std::shared_ptr<PurchaseRequest> request, const std::string& productId,
    bool quiet)
{
    // Taken before the request goes out. Credit passes it along with the inventory, which is
    // thereby dated by the moment of asking and not by the arrival of a slow answer.
    const DateTime requestTime = ServerClock::DeviceUtcNow();
    auto handler = [this, alive = std::weak_ptr<bool>(_alive), listing, record, productId, requestTime, quiet](
                       const Response<PurchaseResponse>& response) {
        // An answer that arrives after the manager's destruction is dropped. Nothing has been
        // confirmed at that point, so the store still holds the payment.
        if (!alive.expired())
            HandlePurchaseAnswer(response, listing, record, productId, requestTime, quiet);
    };
    NetworkService::QueueNetworkRequest(
        CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>().Purchase(std::move(request), std::move(handler)));
}

// Ends the progress message first, on success and failure alike. A success goes to Credit; of the
// errors, only a duplicate transaction closes the payment.
void InAppPurchaseManager::HandlePurchaseAnswer(const Response<PurchaseResponse>& response,
    const std::shared_ptr<StoreListingSkuDto>& listing, std::shared_ptr<PurchaseInfo> record,
    const std::string& productId, DateTime requestTime, bool quiet)
{
    EndOperation();
    const auto name = NameOf(*listing);
    if (!response.Error) {
        Credit(listing, response.Data.get(), productId, requestTime);
        return;
    }
    const auto message = response.Error->Message.value_or("");
    // A duplicate means the server already knows this payment, so posting it again would gain
    // nothing. Confirming it and dropping the record stops further deliveries and frees the
    // product for a new purchase.
    if (response.Error->ErrorCode == Errors::Store::DuplicatePurchaseTransaction()->ErrorCode) {
        ConfirmPendingPurchase(productId);
        RemovePendingPurchasesInfo(name);
        Log()->Warn("Error in purchasing: " + message + ". Completing the purchase. ");
    } else {
        // The record and the open transaction stay: the payment is delivered and posted again after a later start.
        Log()->Error("Error in purchasing: " + message);
    }
    // Quiet is set for payments that were not started in this run, so a failed retry at start-up
    // reaches the log but not the screen.
    if (!quiet)
        ShowFailedAlert(listing, record, sdk::PurchaseFailureReason::Unknown);
}

// Announces the purchase, brings the inventory up to date and only then closes the transaction.
// The answer may be null or incomplete; the listing's own data fills the gaps.
void InAppPurchaseManager::Credit(const std::shared_ptr<StoreListingSkuDto>& listing, const PurchaseResponse* answer,
    const std::string& productId, DateTime requestTime)
{
    const auto name = NameOf(*listing);
    const auto debit = FirstLineItem(listing->Debit);
    PurchaseCreditedEvent credited;
    credited.PriceInCents = debit ? debit->Quantity.Value() * 100 : 0;
    credited.StoreSkuId = name;
    credited.ProductId = listing->IapSku;
    // Must be read before the record is removed at the end. Without a record, as when the listing
    // came from the catalogue alone, the context and store type stay unset.
    if (const auto record = FindPendingPurchase(name)) {
        credited.StorefrontName = record->StorefrontName;
        credited.Context = record->Context;
        credited.StoreType = record->StoreType;
    } else {
        credited.StorefrontName = std::string();
    }
    credited.SystemCommodities.emplace();
    // For a family bundle the first family gift pool item is passed along separately; the loop
    // stops there, so the list holds one item at most. Other listings leave it empty but present.
    if (StorefrontsManager::IsListingFamilyBundle(listing.get()) && listing->Credit && listing->Credit->Adjustments) {
        for (const auto& item : *listing->Credit->Adjustments) {
            if (item && CommodityDefinitions::IsFamilyGiftPool(item->CommodityKey)) {
                credited.SystemCommodities->push_back(item);
                break;
            }
        }
    }
    const auto transaction = answer ? answer->TransactionResponse : nullptr;
    if (transaction && transaction->Adjustments) {
        credited.Adjustments = transaction->Adjustments;
        const auto items = transaction->Adjustments->Adjustments ? transaction->Adjustments->Adjustments->size() : 0;
        Log()->Info("Credited with " + std::to_string(items));
    } else {
        Log()->Warn("Purchase had no inventory adjustments");
        // Without adjustments from the server, the event shows what the listing promises to give.
        credited.Adjustments = listing->Credit;
    }
    DomainEvents::Raise(credited);
    // Three ways to a current inventory, in order of preference: apply the one the server sent,
    // let the inventory manager fetch one, or queue the fetch through the service when there is no
    // manager.
    if (transaction && transaction->Inventory) {
        if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>())
            inventory->UpdateInventory(InventoryService::FromResponse(*transaction->Inventory), requestTime, false);
    } else if (auto* manager = CommonServiceFactory::GetServiceIfExists<InventoryManager>()) {
        // The server credited the purchase without sending the inventory it made: a fresh one is fetched.
        manager->UpdateUserInventory(false, nullptr);
    } else if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>()) {
        NetworkService::QueueNetworkRequest(inventory->UpdateInventory(nullptr, NetworkRequestPriority::High, false));
    }
    // Confirming comes after the event and the inventory update: if the app stops earlier, the
    // transaction is still open and the payment is delivered again. The record goes last; one left
    // behind after a confirmation is cleared by OnInitialized once the product has no receipt.
    ConfirmPendingPurchase(productId);
    RemovePendingPurchasesInfo(name);
    Log()->Info("Purchase awarded for listing [Name: " + name + ", Sku: " + SkuOf(*listing) + "]");
}

// Closes the store's transaction. Does nothing when the store is not initialized or doesn't know
// the id, in which case the payment stays open.
void InAppPurchaseManager::ConfirmPendingPurchase(const std::string& productId)
{
    const auto* products = _controller ? _controller->Products() : nullptr;
    if (const auto product = products ? products->WithID(productId) : nullptr)
        _controller->ConfirmPendingPurchase(*product);
}

// The store's report that no payment was completed. The listing and record are looked up first,
// because the alert and the event need them and the record is removed at the end. Both may be null
// when no record names the product; the event is still raised, with empty context and store type.
void InAppPurchaseManager::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason)
{
    _isInitiatingPurchase = false;
    const auto listing = GetPendingListing(GetIapSku(product));
    const auto record = listing ? FindPendingPurchase(NameOf(*listing)) : nullptr;
    const std::string reasonName = sdk::ToString(reason);
    if (reason == sdk::PurchaseFailureReason::Unknown)
        Log()->Error("Purchase failed: Unknown reason");
    else
        Log()->Warn("Purchase failed: " + reasonName);
    RaisePurchaseAttemptedEvent(listing, record, false, Lower(reasonName));
    EndOperation();
    // A cancellation is the player's own choice and gets its own wording. A duplicate transaction
    // shows nothing, and every other reason gets the failure alert.
    if (reason == sdk::PurchaseFailureReason::UserCancelled)
        ShowCancelledAlert(listing);
    else if (reason != sdk::PurchaseFailureReason::DuplicateTransaction)
        ShowFailedAlert(listing, record, reason);
    // Without this the product would count as still in progress, and Purchase would refuse the
    // next attempt.
    if (listing)
        RemovePendingPurchasesInfo(NameOf(*listing));
}

// ---- presentation

void InAppPurchaseManager::ShowFailedAlert(const std::shared_ptr<StoreListingSkuDto>& listing,
    const std::shared_ptr<PurchaseInfo>& record, sdk::PurchaseFailureReason reason)
{
    // Without a storefronts manager the popup is used, as with the V3 store. It carries the
    // listing, context and store type, the three values ReattemptPurchase takes; a missing record
    // leaves the last two empty.
    const auto* storefronts = Storefronts();
    if (!storefronts || storefronts->IsStoreV3Enabled()) {
        auto popup = std::make_shared<TransactionFailedPopupDto>();
        popup->PurchaseFailureReason = reason;
        popup->ListingPurchaseToReattempt = listing;
        popup->ContextToReattempt = record ? record->Context.value_or("") : std::string();
        popup->StoreTypeToReattempt = record ? record->StoreType.value_or("") : std::string();
        DomainEvents::Raise(PopupEvent {PopupType::TransactionFailedPopup, std::move(popup)});
    } else {
        RaisePurchaseFailedEvent(listing);
        AlertEvent alert;
        alert.IsError = true;
        alert.Title
            = Text("PurchaseFailedAlertTitle", "Sorry!", "The title of an alert box when purchasing had errors");
        alert.Message = Text("PurchaseFailedAlertMessage",
            "We are unable to complete your purchase right now. Please try again soon.",
            "The body of an alert box when purchasing had errors");
        // The callback captures nothing, so it may run after the manager is gone. The same holds
        // for the cancellation alert.
        alert.OnDismiss = [] { ReopenStore(); };
        DomainEvents::Raise(alert);
    }
    PopStorefrontIfNecessary();
}

// Unlike a failure, this turns on the V2 store, and a missing storefronts manager leads to the
// plain alert. Nothing is handed over for a reattempt.
void InAppPurchaseManager::ShowCancelledAlert(const std::shared_ptr<StoreListingSkuDto>& listing)
{
    RaisePurchaseFailedEvent(listing);
    const auto* storefronts = Storefronts();
    if (storefronts && storefronts->IsStoreV2Enabled()) {
        DomainEvents::Raise(
            PopupEvent {PopupType::TransactionCancelledPopup, std::make_shared<TransactionCancelledPopupDto>()});
    } else {
        AlertEvent alert;
        alert.Title = Text("PurchaseCancelledAlertTitle", "Purchase Cancelled",
            "The title of an alert box when purchase is cancelled by user");
        alert.Message = Text("PurchaseCancelledAlertMessage", "Purchase was cancelled.",
            "The body of an alert box when purchase is cancelled by user");
        alert.OnDismiss = [] { ReopenStore(); };
        DomainEvents::Raise(alert);
    }
    PopStorefrontIfNecessary();
}

// Static, so it asks the service locator directly instead of going through Storefronts(). It
// reopens the store only where the store is itself a popup.
void InAppPurchaseManager::ReopenStore()
{
    const auto* storefronts = CommonServiceFactory::GetServiceIfExists<StorefrontsManager>();
    if (storefronts && storefronts->IsUsingPopupStore())
        StorefrontsManager::ShowStorefrontPopup(
            StorefrontsManager::GetMainStoreFrontName(), false, sdk::Placement::NonePlacement(), nullptr);
}

// With the V2 store enabled the view stack is left alone. Otherwise the top view is removed only
// if it is a full-screen storefront, so a purchase begun elsewhere doesn't close an unrelated
// screen.
void InAppPurchaseManager::PopStorefrontIfNecessary()
{
    const auto* storefronts = Storefronts();
    if (storefronts && storefronts->IsStoreV2Enabled())
        return;
    auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    if (stack && dynamic_cast<IFullScreenStorefront*>(stack->GetViewModelOnTop()))
        stack->Pop();
}

void InAppPurchaseManager::RaisePurchaseFailedEvent(const std::shared_ptr<StoreListingSkuDto>& listing)
{
    DomainEvents::Raise(PurchaseFailedEvent {listing});
}

// Success here means that the store took the payment: ProcessPurchase raises it before the server
// has answered, and PurchaseCreditedEvent follows separately. The storefront name is worked out
// anew from the context, not taken from the record.
void InAppPurchaseManager::RaisePurchaseAttemptedEvent(const std::shared_ptr<StoreListingSkuDto>& listing,
    const std::shared_ptr<PurchaseInfo>& record, bool success, const std::string& errorText)
{
    const auto context = record ? record->Context.value_or("") : std::string();
    const auto storeType = record ? record->StoreType.value_or("") : std::string();
    const auto* storefronts = CommonServiceFactory::GetServiceIfExists<StorefrontsManager>();
    PurchaseAttemptedEvent attempted(listing, context, storeType);
    attempted.Success = success;
    attempted.Error = errorText;
    attempted.StorefrontName = storefronts ? storefronts->GetStorefrontNameByContext(context) : std::string();
    DomainEvents::Raise(attempted);
}

// Ends an earlier operation first, so at most one progress message is under way and none is left
// without an owner to complete it.
void InAppPurchaseManager::BeginOperation()
{
    EndOperation();
    _purchaseOperation = std::make_shared<IndeterminateOperation>();
    _purchaseOperation->Text = Text(
        "PleaseWait", "Please Wait...", "An indeterminate progress message that is shown while doing background work");
    _purchaseOperation->CurrentStatus = IndeterminateOperation::Status::Underway;
    DomainEvents::Raise(IndeterminateOperationChangedEvent {_purchaseOperation});
}

// May be called at any time, since it does nothing when no operation is under way; quiet
// deliveries at start-up rely on that. Listeners get the same object that BeginOperation
// announced, so the status must be set to Complete before the event is raised.
void InAppPurchaseManager::EndOperation()
{
    if (!_purchaseOperation)
        return;
    _purchaseOperation->CurrentStatus = IndeterminateOperation::Status::Complete;
    DomainEvents::Raise(IndeterminateOperationChangedEvent {_purchaseOperation});
    _purchaseOperation.reset();
}

} // namespace ruvo::ui
