/*
 * Plays an in-app purchase store inside the process, with outcomes a test can script in advance.
 * Initialize builds the products from the game's configuration and puts the receipts of open
 * transactions back on them; the listener then gets a controller whose calls lead back into the
 * store. A purchase ends as a failure, a held payment or an open transaction, and an open one is
 * offered to the listener until it returns Complete or the game confirms it. The list of open
 * transactions is saved when one is added or removed, so unfinished purchases can come back after
 * a restart. Answers to the listener go through Answer, which may postpone them, so later steps
 * look products up again by id.
 */
#include "platform/sdk/InAppPurchasing.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/HexDigit.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/Console.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/SafeFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <unistd.h>

namespace ruvo::sdk {

const char* ToString(InitializationFailureReason reason)
{
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    // Reached by a value outside the enumerators, such as a cast integer; the cases above return
    // directly.
    return "PurchasingUnavailable";
}

const char* ToString(PurchaseFailureReason reason)
{
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

// Returns the first match in list order. Products without a definition are passed over, so an id
// listed in ProductsWithoutDefinition cannot be found here, gets no receipt and fails to sell as
// ProductUnavailable.
std::shared_ptr<Product> ProductCollection::WithID(const std::string& id) const
{
    for (const auto& product : All)
        if (product && product->Definition && product->Definition->Id == id)
            return product;
    return nullptr;
}

// The controller hands the game's calls back to the store. The game may hold it longer than the store lives (a reply
// arriving while the host shuts down): then it has no products and does nothing.
class HeadlessInAppPurchasing::Controller final : public IStoreController {
public:
    // Holds the store by plain reference, which dangles once the store is gone. Each method must
    // therefore test _alive before it touches _store.
    Controller(HeadlessInAppPurchasing& store, std::weak_ptr<bool> alive)
        : _store(store)
        , _alive(std::move(alive))
    { }
    const ProductCollection* Products() const override { return _alive.expired() ? nullptr : &_store._products; }
    void InitiatePurchase(const Product& product) override
    {
        if (!_alive.expired())
            _store.Purchase(product);
    }
    void ConfirmPendingPurchase(const Product& product) override
    {
        if (!_alive.expired())
            _store.Confirm(product);
    }

private:
    HeadlessInAppPurchasing& _store;
    std::weak_ptr<bool> _alive;
};

namespace {

// Each byte becomes two hex digits: 8 bytes give 16 characters.
std::string RandomHex(std::size_t bytes)
{
    std::vector<std::uint8_t> buffer(bytes);
    crypto::FillSecureRandom(buffer);
    return crypto::LowerHex(buffer);
}

// A product without a definition yields an empty id, which is still recorded in Calls and then
// looked up like another id.
std::string ProductIdOf(const Product& product)
{
    return product.Definition ? product.Definition->Id : std::string();
}

} // namespace

HeadlessInAppPurchasing::HeadlessInAppPurchasing(std::filesystem::path transactionsFile, Post post)
    : _transactionsFile(std::move(transactionsFile))
    , _post(std::move(post))
    , _extensions(std::make_shared<IExtensionProvider>())
{
    _controller = std::make_shared<Controller>(*this, _alive);
}

HeadlessInAppPurchasing::~HeadlessInAppPurchasing()
{
    *_alive = false;
}

// Without a post function the answer runs at once, so the listener can be called before the game's
// own call into the store has returned. Callers therefore finish their state changes before they
// call Answer.
void HeadlessInAppPurchasing::Answer(std::function<void()> answer)
{
    if (!_post) {
        answer();
        return;
    }
    // The answers capture the store's raw this pointer. The weak token travels with them, so an
    // answer still queued when the store is destroyed is dropped instead of run.
    _post([alive = std::weak_ptr<bool>(_alive), answer = std::move(answer)] {
        if (!alive.expired())
            answer();
    });
}

void HeadlessInAppPurchasing::Initialize(
    std::weak_ptr<IStoreListener> listener, const ConfigurationBuilder& configuration)
{
    RecordedCall call {"Initialize", {}};
    // The file is read on the first initialization only. After that the list in memory leads, and
    // reading again would lose transactions whose save had failed.
    if (!_loaded) {
        _loaded = true;
        LoadTransactions();
    }
    _listener = std::move(listener);
    // New Product objects replace the old ones. A product the game kept from an earlier
    // initialization no longer changes with the store.
    _products.All.clear();
    for (const auto& definition : configuration.Products()) {
        call.Arguments.push_back(definition.Id);
        auto product = std::make_shared<Product>();
        if (!ProductsWithoutDefinition.contains(definition.Id))
            product->Definition = definition;
        product->AvailableToPurchase = !UnavailableProducts.contains(definition.Id);
        if (const auto price = LocalizedPrices.find(definition.Id); price != LocalizedPrices.end())
            product->Metadata = ProductMetadata {price->second};
        _products.All.push_back(std::move(product));
    }
    Calls.push_back(std::move(call));
    // A transaction whose product is not configured this time stays in the list and in the file,
    // and can be delivered after a later initialization that includes the product.
    for (const auto& open : _open) {
        if (auto product = ProductOf(open.ProductId)) {
            product->HasReceipt = true;
            product->Receipt = open.Receipt;
        }
    }
    if (HoldsInitialization) {
        _initializationHeld = true;
        return;
    }
    Answer([this] { DeliverInitialization(); });
}

void HeadlessInAppPurchasing::AnswerInitialization()
{
    // Only a held initialization can be answered, and only once: a second call finds the flag
    // cleared and does nothing.
    if (!_initializationHeld)
        return;
    _initializationHeld = false;
    Answer([this] { DeliverInitialization(); });
}

// The failure setting is read at delivery, not in Initialize, so a test can still change it while
// the initialization is held or queued.
void HeadlessInAppPurchasing::DeliverInitialization()
{
    auto listener = _listener.lock();
    if (!listener)
        return;
    if (InitializationFailure) {
        listener->OnInitializeFailed(*InitializationFailure);
        return;
    }
    listener->OnInitialized(_controller, _extensions);
    // Open transactions come again after every initialization, oldest first.
    std::vector<std::string> open;
    // The ids are copied first because delivering can finish a transaction and erase it from
    // _open, which would break a loop running over that list.
    for (const auto& transaction : _open)
        open.push_back(transaction.ProductId);
    for (const auto& productId : open)
        Deliver(productId);
}

// State may have changed since the delivery was queued. If the transaction was confirmed
// meanwhile, the receipt is gone and nothing is delivered. A result other than Complete leaves the
// transaction open until Confirm.
void HeadlessInAppPurchasing::Deliver(const std::string& productId)
{
    auto listener = _listener.lock();
    auto product = ProductOf(productId);
    if (!listener || !product || !product->HasReceipt)
        return;
    if (listener->ProcessPurchase(*product) == PurchaseProcessingResult::Complete)
        Finish(productId);
}

// True means that a delivery was handed to Answer, not that the listener has processed the
// purchase.
bool HeadlessInAppPurchasing::DeliverAgain(const std::string& productId)
{
    const auto product = ProductOf(productId);
    if (!product || !product->HasReceipt)
        return false;
    Answer([this, productId] { Deliver(productId); });
    return true;
}

void HeadlessInAppPurchasing::Purchase(const Product& product)
{
    const auto productId = ProductIdOf(product);
    Calls.push_back({"InitiatePurchase", {productId}});
    Outcome outcome;
    // Scripted outcomes are used up front first, one per attempt, even when the store then refuses
    // the purchase for a reason of its own.
    if (auto scripted = Scripted.find(productId); scripted != Scripted.end() && !scripted->second.empty()) {
        outcome = std::move(scripted->second.front());
        scripted->second.pop_front();
    }
    auto held = ProductOf(productId);
    std::optional<PurchaseFailureReason> failure = outcome.Failure;
    // A scripted failure outranks the store's own checks. This test also makes the next one sound:
    // with no failure set, held is known not to be null.
    if (!failure && (!held || !held->AvailableToPurchase))
        failure = PurchaseFailureReason::ProductUnavailable;
    // A consumable stays owned until its transaction is finished: the store refuses to sell it again meanwhile.
    if (!failure && held->HasReceipt)
        failure = PurchaseFailureReason::ExistingPurchasePending;
    if (failure) {
        Answer([this, productId, reason = *failure] {
            auto listener = _listener.lock();
            if (!listener)
                return;
            // Looked up when the answer runs, since an initialization in between may have replaced
            // the product. For an unknown id the listener gets an empty Product, as it takes a
            // reference.
            auto failed = ProductOf(productId);
            Product unknown;
            listener->OnPurchaseFailed(failed ? *failed : unknown, reason);
        });
        return;
    }
    // A held payment tells the listener nothing and opens no transaction. Only the product id is
    // kept, in memory, so ReleaseHeldPayment pays with a newly made receipt.
    if (outcome.Held) {
        _held.insert(productId);
        return;
    }
    Pay(productId, std::move(outcome.Receipt));
}

bool HeadlessInAppPurchasing::ReleaseHeldPayment(const std::string& productId)
{
    if (!_held.erase(productId))
        return false;
    Pay(productId, std::nullopt);
    return true;
}

// The order matters: the product gets its receipt, the transaction is listed and saved, and only
// then is delivery requested. Deliver needs the receipt, and a process that stops before the
// listener answers finds the saved purchase again at its next start.
void HeadlessInAppPurchasing::Pay(const std::string& productId, std::optional<std::string> receipt)
{
    const std::string transactionId = "GPA.dev-" + RandomHex(8);
    // A scripted receipt is taken as it is, so its text need not mention the transaction id made
    // here.
    OpenTransaction transaction {productId, transactionId, receipt ? *receipt : MakeReceipt(productId, transactionId)};
    if (auto product = ProductOf(productId)) {
        product->HasReceipt = true;
        product->Receipt = transaction.Receipt;
    }
    _open.push_back(std::move(transaction));
    SaveTransactions();
    Answer([this, productId] { Deliver(productId); });
}

void HeadlessInAppPurchasing::Confirm(const Product& product)
{
    const auto productId = ProductIdOf(product);
    Calls.push_back({"ConfirmPendingPurchase", {productId}});
    Finish(productId);
}

// Closes all open transactions of the product together and clears its receipt, which lets Purchase
// sell it again. Both Complete from the listener and a confirmation by the game end here, so a
// second call for the same product must be harmless.
void HeadlessInAppPurchasing::Finish(const std::string& productId)
{
    const auto before = _open.size();
    std::erase_if(_open, [&](const OpenTransaction& open) { return open.ProductId == productId; });
    if (auto product = ProductOf(productId)) {
        product->HasReceipt = false;
        product->Receipt.clear();
    }
    // The file is rewritten only if something was removed; confirming an id with no open
    // transaction leaves it untouched.
    if (_open.size() != before)
        SaveTransactions();
}

std::vector<HeadlessInAppPurchasing::OpenTransaction> HeadlessInAppPurchasing::OpenTransactions() const
{
    return _open;
}

std::vector<RecordedCall> HeadlessInAppPurchasing::CallsNamed(const std::string& name) const
{
    std::vector<RecordedCall> found;
    for (const auto& call : Calls)
        if (call.Name == name)
            found.push_back(call);
    return found;
}

std::shared_ptr<Product> HeadlessInAppPurchasing::ProductOf(const std::string& productId) const
{
    return _products.WithID(productId);
}

// The result depends on the data alone: the same purchase data gives the same signature.
std::string HeadlessInAppPurchasing::Sign(const std::string& purchaseData)
{
    const auto digest = crypto::Sha256(purchaseData);
    return crypto::Base64Encode(digest);
}

// The receipt is JSON in three layers, the inner two embedded as strings: the purchase data sits
// in the payload's "json", and the payload in the receipt's "Payload". A reader has to parse three
// times to reach productId.
std::string HeadlessInAppPurchasing::MakeReceipt(const std::string& productId, const std::string& transactionId)
{
    const auto now
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
    const std::string data = nlohmann::json {{"orderId", transactionId}, {"productId", productId},
        {"purchaseTime", now}, {"purchaseState", 0},
        {"purchaseToken",
            RandomHex(16)}}.dump();
    // The signature covers the exact text stored under "json". Serializing the data again after
    // signing could change the bytes and break the match.
    const std::string payload = nlohmann::json {{"json", data}, {"signature", Sign(data)}}.dump();
    return nlohmann::json {{"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload}}.dump();
}

// The file is the store's own: an unreadable one is reported and read as no open transactions, as a store whose
// records were lost would behave.
void HeadlessInAppPurchasing::LoadTransactions()
{
    _open.clear();
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = engine::SafeFile::ReadRegularFile(_transactionsFile, MaxTransactionsFileBytes);
    } catch (const std::exception& error) {
        engine::Console::LogWarning("The store's transactions cannot be read: " + std::string(error.what()));
        return;
    }
    if (!bytes)
        return;
    const std::string text(bytes->begin(), bytes->end());
    // Depth is checked before the parser sees the text. The form written by SaveTransactions nests
    // three levels: the object, its array and an entry. Receipts are strings, so the JSON inside
    // them adds no level.
    if (!engine::JsonNestingWithin(text, 4)) {
        engine::Console::LogWarning("The store's transactions file is not in its form; it is ignored");
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which fails is_object below.
    // The contains test must come before the lookup, because reading a missing key of a const
    // object is undefined.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("transactions") || !json["transactions"].is_array()) {
        engine::Console::LogWarning("The store's transactions file is not in its form; it is ignored");
        return;
    }
    for (const auto& entry : json["transactions"]) {
        // A malformed entry is skipped and the others are kept. The next save writes only the list
        // in memory, so skipped entries then leave the file.
        if (!entry.is_object())
            continue;
        const auto productId = entry.find("productId");
        const auto transactionId = entry.find("transactionId");
        const auto receipt = entry.find("receipt");
        if (productId == entry.end() || transactionId == entry.end() || receipt == entry.end()
            || !productId->is_string() || !transactionId->is_string() || !receipt->is_string())
            continue;
        _open.push_back(
            {productId->get<std::string>(), transactionId->get<std::string>(), receipt->get<std::string>()});
    }
}

// Writes the whole list to a temporary file and renames it over the old one, so a failure before
// the rename leaves the previous file in place. A failed write is only logged; the transactions
// stay in memory and go out with the next save.
void HeadlessInAppPurchasing::SaveTransactions() const
{
    nlohmann::json transactions = nlohmann::json::array();
    for (const auto& open : _open)
        transactions.push_back(
            {{"productId", open.ProductId}, {"transactionId", open.TransactionId}, {"receipt", open.Receipt}});
    const std::string text = nlohmann::json {{"transactions", transactions}}.dump();
    std::error_code ignored;
    // An error here is not examined: if the directory is still missing, creating the temporary
    // file fails and is logged below.
    if (_transactionsFile.has_parent_path())
        std::filesystem::create_directories(_transactionsFile.parent_path(), ignored);
    const auto temporary = engine::SafeFile::TemporaryPathFor(_transactionsFile);
    int fd = -1;
    try {
        fd = engine::SafeFile::CreateExclusive(temporary);
        engine::SafeFile::WriteAll(fd, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, temporary);
        // The descriptor is given up before closing, so that the handler does not close it a
        // second time when close itself reports an error.
        const int closing = fd;
        fd = -1;
        // Some write errors surface only at close. Throwing here skips the rename and keeps the
        // old file.
        if (::close(closing) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot close " + temporary.string());
        std::filesystem::rename(temporary, _transactionsFile);
    } catch (const std::exception& error) {
        if (fd >= 0)
            ::close(fd);
        std::filesystem::remove(temporary, ignored);
        engine::Console::LogWarning("The store's transactions cannot be written: " + std::string(error.what()));
    }
}

} // namespace ruvo::sdk
