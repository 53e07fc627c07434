#pragma once

// The phone store's in-app purchase platform as the game's purchase manager sees it: a configuration of consumable
// product ids, one initialization answered on a listener (a store controller and an extension provider, or the
// reason it failed), the controller's product collection, starting a purchase, a processing callback per payment
// (answered complete, or pending until the game confirms the purchase), the confirmation, and a failure callback.
// A device build supplies an IInAppPurchasing; when purchasing is switched off the SDK hands out
// DisabledInAppPurchasing, and the headless host and tests use HeadlessInAppPurchasing, a store of its own that
// keeps its open transactions in a file, so that a restart delivers them again. Main thread.

#include "platform/sdk/NativePlatformSdk.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo::sdk {

enum class ProductType { Consumable = 0 };

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// What the processing callback answers: the store may finish the transaction, or keeps it open and delivers it
// again after a later initialization until the game confirms it.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// The enumerator's name ("UserCancelled", "AppNotKnown").
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string LocalizedPriceString;
};

// One product as the store describes it now; the store updates it as purchases are paid and confirmed.
struct Product {
    // A product may lack a definition.
    std::optional<ProductDefinition> Definition;
    bool AvailableToPurchase = false;
    std::optional<ProductMetadata> Metadata;
    bool HasReceipt = false;
    // The store's receipt of the open transaction: a JSON object; the Google Play form has a member "Payload" whose
    // text is a JSON object with the members "json" (the purchase data) and "signature".
    std::string Receipt;
};

class ProductCollection {
public:
    // Every product, in the store's order.
    std::vector<std::shared_ptr<Product>> All;
    // The product with that definition id, or none.
    std::shared_ptr<Product> WithID(const std::string& id) const;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // None while the store has no product collection.
    virtual const ProductCollection* Products() const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    // Finishes the open transaction of the product.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The store-specific extensions; the game uses none of them.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(
        std::shared_ptr<IStoreController> controller, std::shared_ptr<IExtensionProvider> extensions)
        = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A successful payment of the product.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchasedProduct) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class ConfigurationBuilder {
public:
    void AddProduct(std::string id, ProductType type) { _products.push_back({std::move(id), type}); }
    const std::vector<ProductDefinition>& Products() const { return _products; }

private:
    std::vector<ProductDefinition> _products;
};

class IInAppPurchasing {
public:
    virtual ~IInAppPurchasing() = default;
    // Answers once on the listener, which the store holds weakly: a listener gone by then hears nothing.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& configuration) = 0;
};

// Purchasing switched off: every initialization fails at once with PurchasingUnavailable.
class DisabledInAppPurchasing final : public IInAppPurchasing {
public:
    void Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder&) override
    {
        if (auto held = listener.lock())
            held->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
};

// A store without a vendor behind it. Every configured product exists and is available unless listed in
// UnavailableProducts; it has metadata only with a price text in LocalizedPrices. A purchase is paid with a receipt
// of the Google Play form made here, unless the product's next scripted outcome says otherwise; a paid transaction
// stays open, in the transactions file, until the game confirms it or answers its processing complete, and every
// initialization delivers the open ones again (a product with an open transaction holds its receipt). The answers
// reach the listener through the post function (inline without one), as a store answers later. Records each
// operation: "Initialize" with the product ids, "InitiatePurchase" and "ConfirmPendingPurchase" with the id.
//
// The stand-in signs with no key: a receipt's signature is the Base64 SHA-256 of its purchase data, so that a
// server can tell purchase data that was altered. Receipts and transaction ids are made from a secure random source.
class HeadlessInAppPurchasing final : public IInAppPurchasing {
public:
    using Post = std::function<void(std::function<void()>)>;

    // What one purchase does: paid (with the given receipt, or one made here), failed with a reason, or held until
    // ReleaseHeldPayment.
    struct Outcome {
        std::optional<PurchaseFailureReason> Failure;
        std::optional<std::string> Receipt;
        bool Held = false;

        static Outcome Paid() { return {}; }
        static Outcome PaidWithReceipt(std::string receipt) { return {std::nullopt, std::move(receipt), false}; }
        static Outcome Failed(PurchaseFailureReason reason) { return {reason, std::nullopt, false}; }
        static Outcome HeldPayment() { return {std::nullopt, std::nullopt, true}; }
    };

    struct OpenTransaction {
        std::string ProductId;
        std::string TransactionId;
        std::string Receipt;
        bool operator==(const OpenTransaction&) const = default;
    };

    static constexpr std::uint64_t MaxTransactionsFileBytes = 1 << 20;

    explicit HeadlessInAppPurchasing(std::filesystem::path transactionsFile, Post post = {});
    ~HeadlessInAppPurchasing() override;
    HeadlessInAppPurchasing(const HeadlessInAppPurchasing&) = delete;
    HeadlessInAppPurchasing& operator=(const HeadlessInAppPurchasing&) = delete;

    std::map<std::string, std::string> LocalizedPrices;
    std::set<std::string> UnavailableProducts;
    // Products listed here are in the collection without a definition.
    std::set<std::string> ProductsWithoutDefinition;
    // Set: the next initialization fails with it.
    std::optional<InitializationFailureReason> InitializationFailure;
    // Set: the next initialization waits for AnswerInitialization.
    bool HoldsInitialization = false;
    // The next outcomes of each product's purchases, used up in order.
    std::map<std::string, std::deque<Outcome>> Scripted;
    std::vector<RecordedCall> Calls;

    void Initialize(std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& configuration) override;
    // Delivers a held initialization answer (and then the open transactions); nothing without one.
    void AnswerInitialization();
    // Pays a held purchase of the product; false when none is held.
    bool ReleaseHeldPayment(const std::string& productId);
    // Delivers the product's open transaction to the listener again, as the store does after a restart.
    bool DeliverAgain(const std::string& productId);

    // The open transactions (read from the file once the store has been initialized).
    std::vector<OpenTransaction> OpenTransactions() const;
    // The calls of that name, in order.
    std::vector<RecordedCall> CallsNamed(const std::string& name) const;

    // A Google Play receipt for a product, with its purchase data and the stand-in's signature of it.
    static std::string MakeReceipt(const std::string& productId, const std::string& transactionId);
    // The stand-in's signature of purchase data.
    static std::string Sign(const std::string& purchaseData);

private:
    class Controller;

    void Answer(std::function<void()> answer);
    void DeliverInitialization();
    void Deliver(const std::string& productId);
    void Purchase(const Product& product);
    void Confirm(const Product& product);
    void Finish(const std::string& productId);
    void Pay(const std::string& productId, std::optional<std::string> receipt);
    void LoadTransactions();
    void SaveTransactions() const;
    std::shared_ptr<Product> ProductOf(const std::string& productId) const;

    std::filesystem::path _transactionsFile;
    Post _post;
    std::weak_ptr<IStoreListener> _listener;
    std::shared_ptr<Controller> _controller;
    std::shared_ptr<IExtensionProvider> _extensions;
    ProductCollection _products;
    std::vector<OpenTransaction> _open;
    std::set<std::string> _held;
    bool _initializationHeld = false;
    // The file is read at the first initialization, as a store reads its records when it starts.
    bool _loaded = false;
    // Answers posted for later hold this, so that none runs once the store is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::sdk
