#pragma once

// InAppPurchaseManager sells store listings for real money. It registers the listings' platform product ids with the
// phone store's purchase platform (sdk::IInAppPurchasing), hands a purchase to the platform, reads the receipt that
// the platform delivers after payment, posts it to the game server (POST "store/purchase") and, on the server's
// answer, raises PurchaseCreditedEvent, takes over the inventory of the answer and confirms the platform's
// transaction. It also gives the price text of a listing.
//
// A payment can be interrupted between the store and the server's answer: the platform keeps the transaction open
// and delivers it again after the next initialization, and the record of each purchase under way, kept in
// "PendingPurchasesInfo-v2.dat" in the application data folder (through local storage, which scrambles the bytes),
// maps the product back to its listing, context and store type, so that the receipt is posted again, quietly, and
// the payment is reported once. A missing file leaves the empty set; a damaged one is logged by local storage and
// reads as the empty set.
//
// Guarantees: a platform transaction is confirmed only after the server credited it or said it was credited before;
// at most one purchase per listing and per product id is under way; receipts and their signatures never reach a log
// line or a text form.
//
// A component of the long-lived singletons object, in the service locator from Awake. Main thread: the platform's
// callbacks, the start-up and time-out routines and the server's answers all run there.

#include "core/wire/DateTime.h"
#include "core/wire/KeyValuePair.h"
#include "core/wire/Record.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/InAppPurchasing.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
struct PurchaseRequest;
struct PurchaseResponse;
struct StoreListingSkuDto;
template<class T> class Response;
} // namespace ruvo

namespace ruvo::ui {

class StorefrontsManager;
struct IndeterminateOperation;

class InAppPurchaseManager : public engine::Component {
public:
    static constexpr const char* PendingPurchasesFileName = "PendingPurchasesInfo-v2.dat";
    static constexpr double InitializationTimeoutSeconds = 20;

    // Switches on the informational purchase logs (record additions and removals, receipts received); nothing in the
    // game sets it. Whatever it says, a receipt's texts are never logged.
    static inline bool _logPurchasing = false;

    // One purchase under way.
    struct PurchaseInfo {
        PurchaseInfo() = default;
        PurchaseInfo(std::optional<std::string> context, std::optional<std::string> storeType,
            std::optional<std::string> storefrontName)
            : Context(std::move(context))
            , StoreType(std::move(storeType))
            , StorefrontName(std::move(storefrontName))
        { }

        std::optional<std::string> Context;
        std::optional<std::string> StoreType;
        std::optional<std::string> StorefrontName;
        // Set once the successful payment has been reported.
        bool TrackedPaymentEvent = false;

        static constexpr auto WireFields()
        {
            using namespace wire;
            return Fields(Field(1, &PurchaseInfo::Context), Field(2, &PurchaseInfo::StoreType),
                Field(3, &PurchaseInfo::StorefrontName), Field(4, &PurchaseInfo::TrackedPaymentEvent));
        }
    };

    // The file's content: the records by listing name.
    struct PendingPurchasesInfo {
        using Map = std::map<std::string, std::shared_ptr<PurchaseInfo>>;
        std::optional<Map> PurchasesInfo = Map {};

        static constexpr auto WireFields()
        {
            return wire::Fields(wire::Field(1, &PendingPurchasesInfo::PurchasesInfo));
        }
    };

    // The store's purchase data and its signature, read from a Google Play receipt.
    struct GoogleReceipt {
        std::string Json;
        std::string Signature;
    };

    InAppPurchaseManager();
    ~InAppPurchaseManager() override;

    // ---- initialization

    // Starts the initialization routine: once the catalogue has listings, the pending records are loaded and every
    // product id that does not contain "test" (in any letter case) is registered as a consumable.
    void Initialize(const std::vector<std::string>& productIds);
    // Initialization has finished, either way: purchasing is disabled or a controller is held.
    bool IsInitialized() const { return _isPurchasingDisabled || _controller != nullptr; }
    bool IsPurchasingDisabled() const { return _isPurchasingDisabled; }

    // ---- prices and purchases

    // The platform's price text of the listing's product; without one the first debit quantity in dollars
    // ("$4.99" for 499). None before initialization, without a listing or product id, or without a debit line item.
    std::optional<std::string> GetLocalizedPrice(const StoreListingSkuDto* listing) const;
    // Starts a real-money purchase; onError runs when it is refused before it reaches the platform.
    void Purchase(const std::shared_ptr<StoreListingSkuDto>& listing, const std::string& context,
        const std::string& storeType, std::function<void()> onError = {});
    void ReattemptPurchase(const std::shared_ptr<StoreListingSkuDto>& listing,
        const std::optional<std::string>& context, const std::optional<std::string>& storeType);
    // Consumable purchases have nothing to restore: does nothing and never calls back.
    void RestorePurchases(std::function<void(bool)> onComplete);
    // The failed-transaction popup (the current store generation always), then the full-screen store is closed.
    void ShowFailedAlert(const std::shared_ptr<StoreListingSkuDto>& listing,
        const std::shared_ptr<PurchaseInfo>& record, sdk::PurchaseFailureReason reason);
    void RaisePurchaseFailedEvent(const std::shared_ptr<StoreListingSkuDto>& listing);

    // ---- the platform's callbacks

    void OnInitialized(
        std::shared_ptr<sdk::IStoreController> controller, std::shared_ptr<sdk::IExtensionProvider> extensions);
    void OnInitializeFailed(sdk::InitializationFailureReason reason);
    sdk::PurchaseProcessingResult ProcessPurchase(const sdk::Product& purchasedProduct);
    void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason);

    // ---- helpers

    // The product's definition id; empty without a definition.
    static std::string GetIapSku(const sdk::Product& product);
    // None for any shape but the Google Play one, or text that does not parse.
    static std::optional<GoogleReceipt> DeserializeGoogleReceipt(const std::string& receipt);
    // The first pending record's listing (fallbacks included) whose product id is this one, in the records' order.
    std::shared_ptr<StoreListingSkuDto> GetPendingListing(const std::string& productId) const;
    const std::map<std::string, std::string>& LocalizedPrices() const { return _localizedPrices; }

    // ---- the pending records

    static std::string PendingPurchasesInfoPath();
    // Reads the file now when it exists; a read that gives nothing leaves an empty set.
    void InitPendingPurchasesInfo();
    // Adds a record and saves; a second record under the same name is refused with an error log.
    void AddPendingPurchasesInfo(const std::string& listingName, std::optional<std::string> context,
        std::optional<std::string> storeType, std::optional<std::string> storefrontName);
    // Removes the record (a missing one is fine) and saves.
    void RemovePendingPurchasesInfo(const std::string& listingName);
    void SavePendingPurchasesInfo();
    const PendingPurchasesInfo& PendingPurchases() const { return *_pendingPurchasesInfo; }
    // The record under the name, or none.
    std::shared_ptr<PurchaseInfo> FindPendingPurchase(const std::string& listingName) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    class Listener;

    engine::Routine InitializeRoutine(std::vector<std::string> productIds);
    engine::Routine InitializationTimeoutRoutine();
    StorefrontsManager* Storefronts() const;
    void AwardPurchase(const std::shared_ptr<StoreListingSkuDto>& listing, const std::shared_ptr<PurchaseInfo>& record,
        std::shared_ptr<PurchaseRequest> request, const std::string& productId, bool quiet);
    void HandlePurchaseAnswer(const Response<PurchaseResponse>& response,
        const std::shared_ptr<StoreListingSkuDto>& listing, std::shared_ptr<PurchaseInfo> record,
        const std::string& productId, DateTime requestTime, bool quiet);
    void Credit(const std::shared_ptr<StoreListingSkuDto>& listing, const PurchaseResponse* answer,
        const std::string& productId, DateTime requestTime);
    void ConfirmPendingPurchase(const std::string& productId);
    void ShowCancelledAlert(const std::shared_ptr<StoreListingSkuDto>& listing);
    // Opens the main storefront again as a popup when the popup store is on top.
    static void ReopenStore();
    void PopStorefrontIfNecessary();
    void RaisePurchaseAttemptedEvent(const std::shared_ptr<StoreListingSkuDto>& listing,
        const std::shared_ptr<PurchaseInfo>& record, bool success, const std::string& errorText);
    void BeginOperation();
    void EndOperation();
    // The catalogue's listing of a product id when no pending record names one (its records were lost).
    std::shared_ptr<StoreListingSkuDto> CatalogueListingFor(const std::string& productId) const;

    std::shared_ptr<sdk::IStoreController> _controller;
    std::shared_ptr<sdk::IExtensionProvider> _extensions;
    bool _isPurchasingDisabled = false;
    std::shared_ptr<IndeterminateOperation> _purchaseOperation;
    bool _isInitiatingPurchase = false;
    std::shared_ptr<PendingPurchasesInfo> _pendingPurchasesInfo;
    std::map<std::string, std::string> _localizedPrices;
    // Set once the catalogue manager exists; it is asked of the locator at each use, as it may go first.
    bool _storefrontsManager = false;
    std::shared_ptr<Listener> _listener;
    engine::Coroutine _initializeRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

RUVO_WIRE_DECLARE(599, InAppPurchaseManager::PurchaseInfo);
RUVO_WIRE_DECLARE(600, InAppPurchaseManager::PendingPurchasesInfo);
RUVO_WIRE_DECLARE(1316, KeyValuePair<std::string, std::shared_ptr<InAppPurchaseManager::PurchaseInfo>>);

} // namespace ruvo::ui
