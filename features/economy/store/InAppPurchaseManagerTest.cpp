/*
 * Drives a real InAppPurchaseManager from the purchase call to the server's answer, with a
 * headless phone store, scripted HTTP answers and recorded domain events around it. The fixture
 * imitates the life of a process: Launch builds the store and the managers, Initialize brings the
 * store's controller, Buy runs one purchase, and Stop removes the objects but leaves the data
 * folder. A second Launch therefore finds the pending records and open transactions of the run
 * before, while the event lists and the request log keep counting across runs. Store and server
 * answers arrive only as frames are run, so each helper runs enough of them before a test looks at
 * the outcome. Outcomes and answers must be scripted before the purchase that is to meet them.
 */
#include "features/economy/store/InAppPurchaseManager.h"

#include "core/common/errors/Errors.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/EconomyTestSupport.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/economy/store/TransactionPopups.h"
#include "features/store/StoreScreenKinds.h"
#include "services/analytics/AnalyticsService.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/economy/InventoryService.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <thread>

namespace ruvo::ui {
namespace {

using economytest::Item;
using sdk::HeadlessInAppPurchasing;
using sdk::PurchaseFailureReason;
using testing::ScriptedHttp;

// The route serves both to script the server's answer and to count or find the requests that were
// posted.
constexpr const char* PurchaseRoute = "store/purchase";
constexpr const char* InventoryRoute = "inventory/me/inventory";

// The price is the USD quantity in cents, so 499 stands for $4.99. With no price the listing gets
// no debit at all, which is how a test obtains a listing without any price text.
std::shared_ptr<StoreListingSkuDto> Sku(std::string name, std::optional<std::string> productId,
    std::optional<std::int32_t> price, std::map<std::string, std::optional<std::string>> details = {})
{
    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = std::move(name);
    listing->IapSku = std::move(productId);
    if (price)
        listing->Debit = economytest::Adjustment({Item("USD", *price)});
    // Five rolls, the same as the adjustment in the Credited answer. The listing's own credit
    // matters only when the server answers without a transaction.
    listing->Credit = economytest::Adjustment({Item("BonusRoll", 5)});
    if (!details.empty())
        listing->DisplayDetails = std::move(details);
    return listing;
}

// Puts all listings into one storefront. Its name, "Main Store", is what the purchase events
// report as the storefront name, while the map key "BonusRollStore" is the text Buy passes as its
// default context.
StorefrontsManager::Mappings Catalogue(std::vector<std::shared_ptr<StoreListingSkuDto>> listings)
{
    auto mapping = std::make_shared<StoreFrontMappingDto>();
    mapping->StoreFront = std::make_shared<StoreFrontDto>();
    mapping->StoreFront->Name = "Main Store";
    mapping->StoreFront->Listings.emplace();
    for (auto& listing : listings) {
        auto entry = std::make_shared<StoreFrontStoreListingDto>();
        // The name has to be copied before the next line, which moves the listing away and leaves
        // the loop's pointer null.
        entry->Name = listing->Name;
        entry->StoreListing = std::move(listing);
        mapping->StoreFront->Listings->push_back(std::move(entry));
    }
    return {{"BonusRollStore", mapping}};
}

// The server credits the listing: five more bonus rolls, and the inventory it made.
ScriptedHttp::Answer Credited(std::int32_t owned = 5)
{
    // The answer carries two separate facts: the adjustment of five rolls and the inventory's
    // resulting total, given by owned. OwnedRolls reads the total, so a test can see that the
    // server's inventory was taken over.
    Response<PurchaseResponse> reply;
    reply.Data = std::make_shared<PurchaseResponse>();
    reply.Data->TransactionResponse = std::make_shared<InventoryTransactionResponse>();
    reply.Data->TransactionResponse->Inventory = std::make_shared<InventoryResponse>();
    auto item = std::make_shared<UserInventoryLineItemDto>();
    item->Count = owned;
    reply.Data->TransactionResponse->Inventory->OwnedItems["BonusRoll"] = item;
    reply.Data->TransactionResponse->Adjustments = economytest::Adjustment({Item("BonusRoll", 5)});
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

ScriptedHttp::Answer Refused(const ErrorPtr& error)
{
    return ScriptedHttp::Protobuf(nettest::ErrorReply(error->ErrorCode, error->Message.value_or("")));
}

// The purchase data and signature inside a stand-in receipt.
std::pair<std::string, std::string> ReceiptTexts(const std::string& receipt)
{
    // The receipt nests JSON three deep: the outer object's Payload is a string holding another
    // object, whose json and signature members are strings again. A receipt of any other shape
    // throws here and fails the calling test.
    const auto payload = nlohmann::json::parse(nlohmann::json::parse(receipt).at("Payload").get<std::string>());
    return {payload.at("json").get<std::string>(), payload.at("signature").get<std::string>()};
}

class InAppPurchaseManagerTest : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // The pending records go through local storage, which scrambles its bytes, so the mask is
        // installed before storage is initialized.
        DeploymentSettings scrambling = DeploymentSettings::Current();
        scrambling.ScrambleMask = 0x5C; // a throwaway test mask
        DeploymentSettings::Install(scrambling);
        // Posted counts requests by their route, so each request has to go out by itself instead
        // of inside a batch. The switch is static, and TearDown sets it back for the tests of
        // other fixtures.
        NetworkService::AllowNetworkRequestBatching = false;
        OrvantaServices::IsFilePersistenceEnabled = true;
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<nettest::RoutineHost>());
        analytics::AnalyticsService::ResetInstance();
        Inventory = std::make_shared<InventoryService>(nullptr, true);
        CommonServiceFactory::Register<InventoryService>(Inventory);
        // Purchases are credited unless a test replaces this answer before it buys.
        Http->Set(PurchaseRoute, Credited());
        // The listeners belong to the fixture and not to a launch, so they hear events raised
        // while the manager starts and go on recording after a Stop. That is what lets a test
        // claim that a payment was reported once over several runs.
        Listen<PurchaseCreditedEvent>(Credits);
        Listen<PurchaseAttemptedEvent>(Attempts);
        Listen<PurchaseFailedEvent>(Failures);
        Listen<PopupEvent>(Popups);
        Listen<AlertEvent>(Alerts);
        Listen<IndeterminateOperationChangedEvent>(Operations);
        Frames(1);
    }
    void TearDown() override
    {
        // Stop has already destroyed the object and cleared the pointer when a test ended between
        // two runs.
        if (Singletons)
            World().Destroy(Singletons);
        Frames(1);
        // File writes must end before local storage is shut down below.
        Settle();
        // The handlers hold references to the fixture's vectors, so they have to be unregistered
        // before the fixture goes.
        for (auto& unlisten : _unlisten)
            unlisten();
        CommonServiceFactory::Unregister<sdk::IInAppPurchasing>();
        CommonServiceFactory::Unregister<InventoryService>();
        // The flag is static; the log test switches it on, and it would otherwise stay on for
        // later tests.
        InAppPurchaseManager::_logPurchasing = false;
        LocalStorage::ShutDown({});
        NetworkService::AllowNetworkRequestBatching = true;
        analytics::AnalyticsService::ResetInstance();
        NetworkServiceFixture::TearDown();
    }

    template<class T> void Listen(std::vector<T>& into)
    {
        // The handler copies each event into the caller's vector, which must outlive the
        // registration. The matching removal is stored as a plain function, so TearDown can undo
        // registrations of different event types in one loop.
        auto handle = DomainEvents::RegisterDomainEventHandler<T>([&into](const T& event) { into.push_back(event); });
        _unlisten.push_back([handle] { DomainEvents::UnregisterDomainEventHandler<T>(*handle); });
    }

    void Settle()
    {
        // Each round waits until no write is running and then runs a frame. A frame can start
        // another write, so one round would not be enough; the fixed number of rounds keeps the
        // wait bounded.
        for (int i = 0; i < 5; ++i) {
            while (LocalStorage::IsWriting())
                std::this_thread::yield();
            Frames(1);
        }
    }

    std::filesystem::path TransactionsFile() const
    {
        // The file lies in the persistent data folder, so it outlives the store object and a store
        // built later on the same path reads the same transactions. The cast is there because
        // World is called from a const method.
        return const_cast<InAppPurchaseManagerTest*>(this)->World().GetApplication().PersistentDataPath()
            / "StoreTransactions.json";
    }

    // The process starts: the phone store, the catalogue manager and the purchase manager on the singletons' object.
    void Launch(std::vector<std::shared_ptr<StoreListingSkuDto>> listings = DefaultListings())
    {
        // The second argument makes the store post its answers to the main thread, so callbacks
        // come in a later frame and not inside the manager's own call. Without it the store
        // answers at once, as the test of the store on its own shows.
        Store = std::make_shared<HeadlessInAppPurchasing>(
            TransactionsFile(), [this](std::function<void()> answer) { World().MainThread().Post(std::move(answer)); });
        // Only rolls.5 gets a price text from the store; the other products show what happens
        // without one.
        Store->LocalizedPrices = {{"rolls.5", "4,99 €"}};
        // The store is in the service locator before the manager is created, so the manager can
        // find it there.
        CommonServiceFactory::Register<sdk::IInAppPurchasing>(Store);
        Singletons = &World().CreateGameObject("Singletons");
        Storefronts = &Singletons->AddComponent<StorefrontsManagerVeo>();
        Manager = &Singletons->AddComponent<InAppPurchaseManager>();
        Frames(2);
        // An empty list leaves the catalogue without listings, which holds the manager's
        // initialization back until a test supplies some.
        if (!listings.empty())
            Storefronts->UpdateStoreListings(Catalogue(std::move(listings)));
    }
    // The catalogue hands over its product ids and the store answers.
    void Initialize(std::vector<std::string> productIds = {"rolls.5", "rolls.20", "rolls.99"})
    {
        Manager->Initialize(productIds);
        // The frames cover more than the store's answer: after a restart they also carry the
        // delivery of an open payment, its post and the server's reply, so tests can check the
        // credit right after this call.
        Frames(6);
    }
    // The process stops: the managers and the store go, the data folder stays.
    void Stop()
    {
        // The scripted HTTP, the inventory service and the listeners stay in place; only what
        // would die with the process is removed.
        World().Destroy(Singletons);
        Singletons = nullptr;
        Manager = nullptr;
        Storefronts = nullptr;
        // Waits for the pending records to reach the disk, since the next Launch is to read them,
        // and some tests delete the file after this call.
        Settle();
        CommonServiceFactory::Unregister<sdk::IInAppPurchasing>();
        // The fixture's reference goes too, so the transactions can pass to the next launch only
        // through the file.
        Store.reset();
    }

    static std::vector<std::shared_ptr<StoreListingSkuDto>> DefaultListings()
    {
        // Two listings share the product rolls.5, which allows a test of the rule of one purchase
        // per product id. The rolls.99 listing has no debit and so no price to fall back on.
        return {Sku("rolls.5.listing", "rolls.5", 499), Sku("rolls.20.listing", "rolls.20", 1999),
            Sku("rolls.5.sale", "rolls.5", 299), Sku("rolls.99.listing", "rolls.99", std::nullopt)};
    }

    // Buys the catalogue's listing from the main store; true when onError ran.
    bool Buy(const std::string& listingName, std::string context = "BonusRollStore", std::string storeType = "main")
    {
        // True means the purchase was refused before it reached the store. A failure at the store
        // or a refusal by the server still gives false, and so does a purchase that is dropped
        // without onError.
        bool erred = false;
        Manager->Purchase(Storefronts->GetListingById(listingName), context, storeType, [&] { erred = true; });
        Frames(4);
        return erred;
    }

    std::size_t Posted() const { return Http->CountFor(PurchaseRoute); }
    PurchaseRequest LastPosted() const
    {
        // Searches from the newest request backwards, because other requests, such as an inventory
        // fetch, can follow the purchase post. With no purchase post at all the test fails and an
        // empty request is returned.
        for (auto sent = Http->Requests().rbegin(); sent != Http->Requests().rend(); ++sent)
            if (sent->Route == PurchaseRoute)
                return ClientProtobufSerializer(std::make_shared<Serializers>())
                    .Deserialize<PurchaseRequest>(*sent->Request.Body)
                    .Value();
        ADD_FAILURE() << "nothing was posted";
        return {};
    }
    std::size_t FailedPopups() const
    {
        return std::count_if(Popups.begin(), Popups.end(),
            [](const PopupEvent& popup) { return popup.Type == PopupType::TransactionFailedPopup; });
    }
    const TransactionFailedPopupDto& LastFailedPopup() const
    {
        // Needs a popup on record, and the newest one must be the failed-transaction popup: the
        // cast to a reference throws for any other data. Tests check FailedPopups first.
        return dynamic_cast<const TransactionFailedPopupDto&>(*Popups.back().Data);
    }
    bool Pending(const std::string& listingName) const { return Manager->FindPendingPurchase(listingName) != nullptr; }
    bool Underway() const
    {
        // The event holds the operation itself, so this reads its status as it is now and not as
        // it was when the event was raised.
        return !Operations.empty()
            && Operations.back().Operation->CurrentStatus == IndeterminateOperation::Status::Underway;
    }
    std::int32_t OwnedRolls() const
    {
        // Before any inventory has arrived the count reads as zero.
        return Inventory->Inventory() ? Inventory->Inventory()->GetQuantity("BonusRoll") : 0;
    }

    std::shared_ptr<InventoryService> Inventory;
    std::shared_ptr<HeadlessInAppPurchasing> Store;
    engine::GameObject* Singletons = nullptr;
    // Storefronts and Manager are components owned by the Singletons object, so both pointers are
    // valid only between Launch and Stop.
    StorefrontsManager* Storefronts = nullptr;
    InAppPurchaseManager* Manager = nullptr;
    std::vector<PurchaseCreditedEvent> Credits;
    std::vector<PurchaseAttemptedEvent> Attempts;
    std::vector<PurchaseFailedEvent> Failures;
    std::vector<PopupEvent> Popups;
    std::vector<AlertEvent> Alerts;
    std::vector<IndeterminateOperationChangedEvent> Operations;

private:
    std::vector<std::function<void()>> _unlisten;
};

TEST_F(InAppPurchaseManagerTest, InitializesOnceTheCatalogueHasListingsWithEveryProductIdButTestOnes)
{
    Launch({});
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>(), Manager);
    // The filter looks for "test" anywhere and in any letter case. "contest" is dropped as well,
    // because it ends in those four letters, and only rolls.5 and rolls.20 are left to register.
    Manager->Initialize({"rolls.5", "Test.rolls", "rolls.TEST", "rolls.20", "contest"});
    Frames(5);
    EXPECT_TRUE(Store->CallsNamed("Initialize").empty()) << "the catalogue has no listings yet";
    EXPECT_FALSE(Manager->IsInitialized());

    // The manager asked for initialization earlier and is still waiting; the arrival of listings
    // alone lets it go on, without a second Initialize call.
    Storefronts->UpdateStoreListings(Catalogue(DefaultListings()));
    Frames(3);
    ASSERT_EQ(Store->CallsNamed("Initialize").size(), 1U);
    EXPECT_EQ(Store->CallsNamed("Initialize")[0].Arguments, (std::vector<std::string> {"rolls.5", "rolls.20"}));
    EXPECT_TRUE(Manager->IsInitialized());
    EXPECT_FALSE(Manager->IsPurchasingDisabled());
    // Only the products with metadata give a price text.
    EXPECT_EQ(Manager->LocalizedPrices(), (std::map<std::string, std::string> {{"rolls.5", "4,99 €"}}));
}

TEST_F(InAppPurchaseManagerTest, ATimeOutOrAFailureDisablesPurchasingAndALateSuccessEnablesIt)
{
    Launch();
    // Has to be set between Launch, which creates the store, and Initialize, which would otherwise
    // be answered within its frames.
    Store->HoldsInitialization = true;
    Initialize();
    // The limit is 20 seconds: after 19.5 the manager still waits, and one more second takes it to
    // 20.5 and past the limit.
    AdvanceTime(19.5);
    EXPECT_FALSE(Manager->IsInitialized());
    AdvanceTime(1);
    // Initialized means that the attempt has ended either way, so it is true here although no
    // controller has arrived.
    EXPECT_TRUE(Manager->IsInitialized());
    EXPECT_TRUE(Manager->IsPurchasingDisabled());
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Purchasing initialization timed out"), 1U);

    // While disabled a purchase is refused with the disabled alert.
    EXPECT_TRUE(Buy("rolls.20.listing"));
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_TRUE(Alerts[0].IsError);
    EXPECT_EQ(Alerts[0].Title, "Sorry!");
    EXPECT_EQ(Alerts[0].Message,
        "Purchasing is not enabled on your device right now. Please login with an account that allows purchasing and "
        "try again.");
    EXPECT_TRUE(Store->CallsNamed("InitiatePurchase").empty());
    EXPECT_FALSE(Pending("rolls.20.listing"));

    // The held answer comes after the time-out. The controller it brings lifts the disabled state,
    // and the next purchase reaches the store.
    Store->AnswerInitialization();
    Frames(2);
    EXPECT_FALSE(Manager->IsPurchasingDisabled());
    EXPECT_FALSE(Buy("rolls.20.listing"));
    EXPECT_EQ(Store->CallsNamed("InitiatePurchase").size(), 1U);

    // A reported failure disables it too.
    Manager->OnInitializeFailed(sdk::InitializationFailureReason::AppNotKnown);
    // Purchasing is now disabled even though the manager was given a controller earlier, so
    // holding one does not by itself mean that purchases are possible.
    EXPECT_TRUE(Manager->IsPurchasingDisabled());
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Purchasing initialization failed: AppNotKnown"), 1U);
}

TEST_F(InAppPurchaseManagerTest, PriceTextsComeFromTheStoreElseFromTheDebitInDollars)
{
    Launch();
    // This listing is neither in the catalogue nor registered with the store; its price has to
    // come from the listing alone.
    const auto wide = Sku("wide", "rolls.wide", 123456);
    EXPECT_EQ(Manager->GetLocalizedPrice(Storefronts->GetListingById("rolls.5.listing").get()), std::nullopt)
        << "before initialization";
    Initialize();
    struct Case {
        std::shared_ptr<StoreListingSkuDto> Listing;
        std::optional<std::string> Expected;
    };
    // The store's text wins for rolls.5 although the listing has a debit of 499. Without a store
    // text 1999 becomes $19.99, and 123456 becomes $1,234.56 with a thousands separator. No debit,
    // no product id or no listing gives none.
    const std::vector<Case> cases {
        {Storefronts->GetListingById("rolls.5.listing"), "4,99 €"},
        {Storefronts->GetListingById("rolls.20.listing"), "$19.99"},
        {wide, "$1,234.56"},
        {Storefronts->GetListingById("rolls.99.listing"), std::nullopt},
        {Sku("no product", std::nullopt, 499), std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& one : cases)
        EXPECT_EQ(Manager->GetLocalizedPrice(one.Listing.get()), one.Expected)
            << (one.Listing ? one.Listing->Name.value_or("") : "none");
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "Displaying USD for price [rolls.20.listing] because 3rd party store hasn't provided localized "
                  "price for item [rolls.20]"),
        1U);
}

TEST_F(InAppPurchaseManagerTest, APaidPurchaseIsPostedCreditedTakesTheServersInventoryAndIsConfirmed)
{
    Launch();
    Initialize();
    // Calls the manager directly because Buy would run frames, and the state between the start of
    // the purchase and the store's answer would be gone.
    Manager->Purchase(Storefronts->GetListingById("rolls.20.listing"), "BonusRollStore", "main");
    // Initiated: the record is saved, the busy indicator shows and the store has the purchase.
    EXPECT_TRUE(Pending("rolls.20.listing"));
    EXPECT_TRUE(Underway());
    EXPECT_EQ(Operations.back().Operation->Text, "Please Wait...");
    ASSERT_EQ(Store->CallsNamed("InitiatePurchase").size(), 1U);
    // Read before any frame runs, so the newest event is still the one for the start of the
    // purchase.
    const auto initiated = analytics::AnalyticsService::Instance().PendingEvents();
    ASSERT_FALSE(initiated.empty());
    EXPECT_EQ(initiated.back().Name, "purchase_initiated");
    EXPECT_EQ(initiated.back().Parameters->at("store_sku").Get<std::string>(), "rolls.20");
    EXPECT_EQ(initiated.back().Parameters->at("storefront_name").Get<std::string>(), "Main Store");
    EXPECT_EQ(initiated.back().Parameters->at("store_layout").Get<std::string>(), "list_v1");
    EXPECT_EQ(initiated.back().Parameters->at("context").Get<std::string>(), "BonusRollStore");
    EXPECT_EQ(initiated.back().Parameters->at("store_type").Get<std::string>(), "main");

    // These frames carry the payment, the post and the server's answer.
    Frames(4);
    // Paid: reported once; the receipt's purchase data and signature went to the server.
    ASSERT_EQ(Attempts.size(), 1U);
    EXPECT_TRUE(Attempts[0].Success);
    EXPECT_EQ(Attempts[0].Error, "");
    EXPECT_EQ(Attempts[0].StorefrontName, "Main Store");
    ASSERT_EQ(Posted(), 1U);
    const auto posted = LastPosted();
    EXPECT_EQ(posted.StoreListingName, "rolls.20.listing");
    ASSERT_TRUE(posted.StoreReceiptData && posted.StoreReceiptSignature);
    // Signing the posted data again gives the posted signature only if the purchase data came
    // through the nested JSON of the receipt unchanged. Parsing it and writing it out anew could
    // alter the text and break the match.
    EXPECT_EQ(*posted.StoreReceiptSignature, HeadlessInAppPurchasing::Sign(*posted.StoreReceiptData));
    EXPECT_NE(posted.StoreReceiptData->find("\"productId\":\"rolls.20\""), std::string::npos);
    EXPECT_FALSE(posted.IsDebug);

    // Credited: the event, the server's inventory, the confirmation, the record gone; nothing shown.
    ASSERT_EQ(Credits.size(), 1U);
    const auto& credited = Credits[0];
    EXPECT_EQ(credited.PriceInCents, 199900);
    EXPECT_EQ(credited.StoreSkuId, "rolls.20.listing");
    EXPECT_EQ(credited.ProductId, "rolls.20");
    EXPECT_EQ(credited.StorefrontName, "Main Store");
    EXPECT_EQ(credited.Context, "BonusRollStore");
    EXPECT_EQ(credited.StoreType, "main");
    // The list is present but empty, which differs from an absent one.
    ASSERT_TRUE(credited.SystemCommodities);
    EXPECT_TRUE(credited.SystemCommodities->empty());
    ASSERT_TRUE(credited.Adjustments && credited.Adjustments->Adjustments);
    EXPECT_EQ(credited.Adjustments->Adjustments->at(0)->Quantity.Value(), 5);
    EXPECT_EQ(OwnedRolls(), 5);
    // Confirming closes the store's transaction. Without it the payment would be delivered again
    // at the next start.
    EXPECT_EQ(Store->CallsNamed("ConfirmPendingPurchase").size(), 1U);
    EXPECT_TRUE(Store->OpenTransactions().empty());
    EXPECT_FALSE(Pending("rolls.20.listing"));
    EXPECT_FALSE(Underway());
    EXPECT_TRUE(Popups.empty());
    EXPECT_TRUE(Alerts.empty());
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Purchase awarded for listing [Name: rolls.20.listing, Sku: rolls.20]"), 1U);
}

TEST_F(InAppPurchaseManagerTest, PurchasesThatCannotStartAreRefusedBeforeTheStore)
{
    Launch();
    // Set before Initialize, so the product is already unavailable when the store answers.
    Store->UnavailableProducts.insert("rolls.99");
    Initialize();
    // A held payment neither completes nor fails, so the purchase stays under way and its record
    // stays in place for the refusals below. A purchase with no scripted outcome is simply paid.
    Store->Scripted["rolls.20"].push_back(HeadlessInAppPurchasing::Outcome::HeldPayment());
    EXPECT_FALSE(Buy("rolls.20.listing"));
    ASSERT_TRUE(Pending("rolls.20.listing"));

    // The same listing again, or another listing of a product already under way: refused, the record kept.
    Store->Scripted["rolls.5"].push_back(HeadlessInAppPurchasing::Outcome::HeldPayment());
    EXPECT_FALSE(Buy("rolls.5.listing"));
    struct Case {
        std::string Listing;
        std::string Logged;
    };
    // The first is the same listing again. The second is a different listing whose product,
    // rolls.5, is already being bought. The third has a product the store does not offer. Each
    // text names its listing, so each is expected to be logged once.
    const std::vector<Case> refused {
        {"rolls.20.listing", "A purchase using the same listing [Name: rolls.20.listing, Sku: rolls.20] is already"},
        {"rolls.5.sale", "A purchase using the same listing [Name: rolls.5.sale, Sku: rolls.5] is already"},
        {"rolls.99.listing", "Can't purchase the listing [Name: rolls.99.listing, Sku: rolls.99] , either is not"},
    };
    for (const auto& one : refused) {
        Popups.clear();
        EXPECT_TRUE(Buy(one.Listing)) << one.Listing;
        ASSERT_EQ(FailedPopups(), 1U) << one.Listing;
        // The popup gets no listing to try again, since a new attempt would meet the same refusal.
        EXPECT_EQ(LastFailedPopup().ListingPurchaseToReattempt, nullptr);
        EXPECT_EQ(LastFailedPopup().PurchaseFailureReason, PurchaseFailureReason::Unknown);
        EXPECT_EQ(Logs->Count(LogLevel::Error, one.Logged), 1U) << one.Listing;
    }
    EXPECT_TRUE(Pending("rolls.20.listing"));
    EXPECT_TRUE(Pending("rolls.5.listing"));
    EXPECT_FALSE(Pending("rolls.5.sale"));
    // Only the two held purchases reached the store; none of the refused ones did.
    EXPECT_EQ(Store->CallsNamed("InitiatePurchase").size(), 2U);

    // Without the platform's objects nothing at all happens, not even onError.
    Stop();
    // No Initialize follows, so the manager neither holds a controller nor counts as disabled.
    // This case ends silently, unlike the disabled state, which shows an alert and runs onError.
    // The new store also starts with an empty call list.
    Launch();
    Popups.clear();
    EXPECT_FALSE(Buy("rolls.20.listing"));
    EXPECT_TRUE(Popups.empty());
    EXPECT_TRUE(Store->CallsNamed("InitiatePurchase").empty());
}

TEST_F(InAppPurchaseManagerTest, AFailureAtTheStoreIsReportedShownPerReasonAndDropsTheRecord)
{
    Launch();
    Initialize();
    struct Case {
        PurchaseFailureReason Reason;
        std::string Error;
        bool FailedPopup;
        bool CancelAlert;
    };
    // The reason decides what the player sees: a cancel gets an alert, a duplicate transaction
    // nothing, and the other two the failed-transaction popup. All four are reported as failed
    // attempts, with the reason's name in lower case as the error text.
    const std::vector<Case> cases {
        {PurchaseFailureReason::UserCancelled, "usercancelled", false, true},
        {PurchaseFailureReason::DuplicateTransaction, "duplicatetransaction", false, false},
        {PurchaseFailureReason::PaymentDeclined, "paymentdeclined", true, false},
        {PurchaseFailureReason::Unknown, "unknown", true, false},
    };
    for (const auto& one : cases) {
        Attempts.clear();
        Popups.clear();
        Alerts.clear();
        Failures.clear();
        // One outcome is queued for each pass, and the purchase on the next line uses it up.
        Store->Scripted["rolls.20"].push_back(HeadlessInAppPurchasing::Outcome::Failed(one.Reason));
        EXPECT_FALSE(Buy("rolls.20.listing", "piggy_bank", "legacy")) << one.Error;
        ASSERT_EQ(Attempts.size(), 1U) << one.Error;
        EXPECT_FALSE(Attempts[0].Success);
        EXPECT_EQ(Attempts[0].Error, one.Error);
        EXPECT_EQ(Attempts[0].Context, "piggy_bank");
        EXPECT_EQ(Attempts[0].GameSku, "rolls.20.listing");
        EXPECT_EQ(FailedPopups(), one.FailedPopup ? 1U : 0U) << one.Error;
        if (one.FailedPopup) {
            EXPECT_EQ(LastFailedPopup().PurchaseFailureReason, one.Reason);
            // The popup carries listing, context and store type together, because
            // ReattemptPurchase does nothing useful unless it has all three.
            EXPECT_EQ(LastFailedPopup().ListingPurchaseToReattempt->Name, "rolls.20.listing");
            EXPECT_EQ(LastFailedPopup().ContextToReattempt, "piggy_bank");
            EXPECT_EQ(LastFailedPopup().StoreTypeToReattempt, "legacy");
        }
        ASSERT_EQ(Alerts.size(), one.CancelAlert ? 1U : 0U) << one.Error;
        if (one.CancelAlert) {
            EXPECT_EQ(Alerts[0].Title, "Purchase Cancelled");
            EXPECT_EQ(Alerts[0].Message, "Purchase was cancelled.");
            EXPECT_FALSE(Alerts[0].IsError);
            ASSERT_EQ(Failures.size(), 1U);
            EXPECT_EQ(Failures[0].Listing->Name, "rolls.20.listing");
        }
        // The next pass depends on this as well: with the record still there, buying the same
        // listing again would be refused before it reached the store.
        EXPECT_FALSE(Pending("rolls.20.listing")) << one.Error;
        EXPECT_FALSE(Underway());
    }
    // An unknown reason is logged as an error with its own wording, while a known one is a warning
    // that names the reason.
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Purchase failed: Unknown reason"), 1U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Purchase failed: PaymentDeclined"), 1U);
    EXPECT_EQ(Posted(), 0U);

    // A failure of a product without a record: reported without listing, context or store type; nothing removed.
    Attempts.clear();
    Popups.clear();
    // The callback is called directly with a product for which no purchase was started, so no
    // pending record leads back to a listing.
    sdk::Product stray;
    stray.Definition = sdk::ProductDefinition {"rolls.5"};
    Manager->OnPurchaseFailed(stray, PurchaseFailureReason::PaymentDeclined);
    ASSERT_EQ(Attempts.size(), 1U);
    // Context, store type and listing name come from the pending record, so without one they are
    // absent and the popup offers nothing to try again.
    EXPECT_EQ(Attempts[0].GameSku, std::nullopt);
    EXPECT_EQ(Attempts[0].Context, std::nullopt);
    ASSERT_EQ(FailedPopups(), 1U);
    EXPECT_EQ(LastFailedPopup().ListingPurchaseToReattempt, nullptr);
}

TEST_F(InAppPurchaseManagerTest, ServerRefusalsKeepThePaymentOpenUnlessItWasCreditedBefore)
{
    Launch();
    Initialize();
    // Already processed: confirmed and dropped, with the failure presentation.
    Http->Set(PurchaseRoute, Refused(Errors::Store::DuplicatePurchaseTransaction()));
    Buy("rolls.20.listing");
    EXPECT_EQ(Store->CallsNamed("ConfirmPendingPurchase").size(), 1U);
    EXPECT_TRUE(Store->OpenTransactions().empty());
    EXPECT_FALSE(Pending("rolls.20.listing"));
    EXPECT_EQ(FailedPopups(), 1U);
    EXPECT_TRUE(Credits.empty());
    // A payment the server has already processed is logged as a warning; the other refusal further
    // down is logged as an error.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Error in purchasing: "), 1U);

    // Any other refusal: the record and the open transaction stay, for a delivery after a later start.
    Http->Set(PurchaseRoute, Refused(Errors::Store::PurchaseLimitExceeded()));
    Buy("rolls.5.listing");
    // The count is still the one from the duplicate above: this refusal must not confirm, because
    // the player has paid and has not been credited.
    EXPECT_EQ(Store->CallsNamed("ConfirmPendingPurchase").size(), 1U);
    ASSERT_EQ(Store->OpenTransactions().size(), 1U);
    EXPECT_EQ(Store->OpenTransactions()[0].ProductId, "rolls.5");
    EXPECT_TRUE(Pending("rolls.5.listing"));
    EXPECT_EQ(FailedPopups(), 2U);
    EXPECT_EQ(LastFailedPopup().ListingPurchaseToReattempt->Name, "rolls.5.listing");
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Error in purchasing: "), 1U);
    EXPECT_FALSE(Underway());
}

TEST_F(InAppPurchaseManagerTest, AnOpenPaymentIsPostedAgainQuietlyAfterARestartAndReportedOnce)
{
    Launch();
    Initialize();
    // A server error leaves the payment open, which gives the next run something to deliver.
    Http->Set(PurchaseRoute, Refused(Errors::General::InternalServerError()));
    Buy("rolls.20.listing");
    ASSERT_EQ(Attempts.size(), 1U);
    ASSERT_EQ(Store->OpenTransactions().size(), 1U);
    Stop();

    // The next run: the store delivers the open payment after initialization; a refusal now shows nothing.
    Popups.clear();
    Launch();
    Initialize();
    // One post from the run that paid and one from the delivery after the restart; the request log
    // is not cleared between runs.
    EXPECT_EQ(Posted(), 2U);
    EXPECT_TRUE(Pending("rolls.20.listing"));
    EXPECT_TRUE(Popups.empty()) << "a payment of an earlier run fails quietly";
    EXPECT_EQ(Attempts.size(), 1U) << "the payment was reported in the run that paid it";
    Stop();

    // And the run after: credited, confirmed, the record gone, still reported once.
    Http->Set(PurchaseRoute, Credited());
    Launch();
    Initialize();
    EXPECT_EQ(Posted(), 3U);
    ASSERT_EQ(Credits.size(), 1U);
    // The product the store delivers again does not know where it was bought. The context comes
    // from the record saved two runs earlier, which also remembers that the payment was reported,
    // so the number of attempts stays at one.
    EXPECT_EQ(Credits[0].Context, "BonusRollStore");
    EXPECT_EQ(OwnedRolls(), 5);
    EXPECT_TRUE(Store->OpenTransactions().empty());
    EXPECT_FALSE(Pending("rolls.20.listing"));
    EXPECT_EQ(Attempts.size(), 1U);
    EXPECT_TRUE(Popups.empty());
}

TEST_F(InAppPurchaseManagerTest, ARecordWithoutAnOpenPaymentIsStaleAndPaymentsWithoutRecordsAreStillPosted)
{
    Launch();
    Initialize();
    // Writes a record with no purchase behind it, so the store will have no open transaction for
    // rolls.5 after the restart.
    Manager->AddPendingPurchasesInfo("rolls.5.listing", "BonusRollStore", "main", "Main Store");
    Http->Set(PurchaseRoute, Refused(Errors::General::InternalServerError()));
    Buy("rolls.20.listing");
    Stop();

    // Stale: rolls.5 has no open payment; rolls.20's stays. Then its record is lost as well (a damaged file).
    Launch();
    Initialize();
    // Only the record without an open payment is dropped. The other product is delivered and
    // refused once more, so its record has to stay.
    EXPECT_FALSE(Pending("rolls.5.listing"));
    EXPECT_TRUE(Pending("rolls.20.listing"));
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "The store doesn't have a pending purchase for the cached pending listing. Removing it from the "
                  "cache. Sku = [rolls.5]"),
        1U);
    Stop();
    // Deleted after Stop has waited for the writes, since a late save would bring the file back.
    // An absent file reads as the empty set, so the open payment is left without a record.
    std::filesystem::remove(InAppPurchaseManager::PendingPurchasesInfoPath());

    // The payment is posted for the catalogue's listing of its product, credited and confirmed.
    Http->Set(PurchaseRoute, Credited());
    Launch();
    Initialize();
    // With the record gone the listing is looked up in the catalogue by product id. Only one
    // listing there sells rolls.20, so the result is not in doubt; rolls.5 would match two.
    EXPECT_EQ(LastPosted().StoreListingName, "rolls.20.listing");
    ASSERT_EQ(Credits.size(), 1U);
    // Storefront name and context were held only in the lost record, so the credit goes through
    // without them.
    EXPECT_EQ(Credits[0].StorefrontName, "");
    EXPECT_EQ(Credits[0].Context, std::nullopt);
    EXPECT_EQ(Credits[0].PriceInCents, 199900);
    EXPECT_TRUE(Store->OpenTransactions().empty());
    EXPECT_EQ(
        Logs->Count(LogLevel::Error, "Could not retrieve context and storeType for purchasing [rolls.20.listing]"), 1U);
}

TEST_F(InAppPurchaseManagerTest, AReceiptOfAnotherFormStaysPendingAndIsShownAsAFailure)
{
    Launch();
    Initialize();
    struct Case {
        std::string Listing;
        std::string ProductId;
        std::string Receipt;
    };
    // The first payload is not JSON, the second receipt is not JSON at all, and the third has
    // purchase data but no signature. Each is given to a different product, because the payment
    // before it stays open and its product cannot be bought again.
    const std::vector<Case> cases {
        {"rolls.20.listing", "rolls.20", R"({"Store":"AppleAppStore","Payload":"MIIT..."})"},
        {"rolls.5.listing", "rolls.5", "not json at all"},
        {"rolls.99.listing", "rolls.99", R"({"Payload":"{\"json\":\"{}\"}"})"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& one = cases[i];
        Popups.clear();
        Store->Scripted[one.ProductId].push_back(HeadlessInAppPurchasing::Outcome::PaidWithReceipt(one.Receipt));
        Buy(one.Listing);
        EXPECT_EQ(Posted(), 0U) << one.Receipt;
        EXPECT_EQ(FailedPopups(), 1U) << one.Receipt;
        EXPECT_TRUE(Pending(one.Listing)) << one.Receipt;
        // No transaction is confirmed, so they add up: one after the first case, two after the
        // second, three after the third.
        EXPECT_EQ(Store->OpenTransactions().size(), i + 1) << one.Receipt;
        EXPECT_FALSE(Underway());
    }
    EXPECT_EQ(Logs->Count(LogLevel::Error,
                  "The receipt of the purchase [Name: rolls.5.listing, Sku: rolls.5] is not in the form the server "
                  "reads; the purchase stays pending"),
        1U);
}

TEST_F(InAppPurchaseManagerTest, ASuccessWithoutATransactionCreditsTheListingFetchesTheInventoryAndConfirms)
{
    Launch();
    Initialize();
    // The reply reports no error but has no data in it, so it holds neither adjustments nor an
    // inventory.
    Http->Set(PurchaseRoute, ScriptedHttp::Protobuf(nettest::Encode(Response<PurchaseResponse>())));
    Buy("rolls.20.listing");
    // The inventory fetch starts only after the server's answer, so it needs more frames than Buy
    // runs.
    Frames(2);
    ASSERT_EQ(Credits.size(), 1U);
    ASSERT_TRUE(Credits[0].Adjustments);
    // With nothing from the server to report, the event carries the credit promised by the
    // listing.
    EXPECT_EQ(Credits[0].Adjustments, Storefronts->GetListingById("rolls.20.listing")->Credit);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Purchase had no inventory adjustments"), 1U);
    // The answer brought no inventory to take over, so it is fetched from the server, and just
    // once.
    EXPECT_EQ(Http->CountFor(InventoryRoute), 1U);
    EXPECT_TRUE(Store->OpenTransactions().empty());
    EXPECT_FALSE(Pending("rolls.20.listing"));
}

TEST_F(InAppPurchaseManagerTest, NoLogLineCarriesAReceiptOrItsSignature)
{
    // Switched on so that the informational lines about records and receipts are written too;
    // without them the search below would cover fewer lines.
    InAppPurchaseManager::_logPurchasing = true;
    Launch();
    Initialize();
    Buy("rolls.20.listing");
    Http->Set(PurchaseRoute, Refused(Errors::General::InternalServerError()));
    // This purchase is refused on purpose. Its transaction stays open, so the receipt can be read
    // from the store, whereas the credited one before it has been confirmed and closed.
    Buy("rolls.5.listing");
    const auto paid = Store->OpenTransactions();
    ASSERT_EQ(paid.size(), 1U);
    // A receipt that cannot be parsed brings in the error line about its form, which must not
    // quote the text either. It is bought after the open transactions were copied, so the list
    // above holds a single one.
    Store->Scripted["rolls.99"].push_back(HeadlessInAppPurchasing::Outcome::PaidWithReceipt(R"({"Payload":"{"})"));
    Buy("rolls.99.listing");
    const auto [data, signature] = ReceiptTexts(paid[0].Receipt);
    // The broken receipt is never posted, so the last request is still the refused one, whose
    // receipt was taken apart above.
    const auto posted = LastPosted();
    // Without any log lines the loop would pass without having checked anything.
    ASSERT_FALSE(Logs->Entries().empty());
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Received a receipt for [rolls.20.listing]"), 1U);
    for (const auto& [level, line] : Logs->Entries()) {
        EXPECT_EQ(line.find(signature), std::string::npos) << line;
        EXPECT_EQ(line.find(*posted.StoreReceiptSignature), std::string::npos) << line;
        // A field name from Google Play's purchase data. Looking for the name finds the data even
        // if only a part of it was logged, and the next check does the same for the outer receipt.
        EXPECT_EQ(line.find("purchaseToken"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"Payload"), std::string::npos) << line;
    }
    EXPECT_EQ(posted.ToString().find(signature), std::string::npos);
}

// Runs without the fixture because the parser is static and needs neither a manager nor a store.
TEST(InAppPurchaseManagerReceipts, OnlyTheGooglePlayFormGivesItsTwoTexts)
{
    const auto made = InAppPurchaseManager::DeserializeGoogleReceipt(
        R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"1\\\"}\",\"signature\":\"c2ln\"}"})");
    ASSERT_TRUE(made);
    // Both layers of escaping are gone: the text is the exact string that was signed, with the
    // inner object left unparsed.
    EXPECT_EQ(made->Json, R"({"orderId":"1"})");
    EXPECT_EQ(made->Signature, "c2ln");
    // Covers empty text, a receipt that is not an object, a Payload that is absent or not a
    // string, a payload that is an array or is cut short, and a member that is absent or of the
    // wrong type. Each must give none and must not throw.
    for (const std::string other : {"", "[]", "{}", R"({"Payload":1})", R"({"Payload":"{\"json\":\"x\"}"})",
             R"({"Payload":"{\"signature\":\"x\"}"})", R"({"Payload":"[1]"})", R"({"Payload":"{"})",
             R"({"Payload":"{\"json\":1,\"signature\":\"x\"}"})"})
        EXPECT_FALSE(InAppPurchaseManager::DeserializeGoogleReceipt(other)) << other;
}

TEST_F(InAppPurchaseManagerTest, ReattemptingNeedsAllThreePartsAndRestoringReportsNothing)
{
    Launch();
    Initialize();
    // Nothing reaches the store from this call, which is why the count after the complete
    // reattempt below is one and not two.
    Manager->ReattemptPurchase(Storefronts->GetListingById("rolls.20.listing"), std::nullopt, "main");
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "There is no valid purchase to reattempt - A debug only issue."), 1U);
    Manager->ReattemptPurchase(Storefronts->GetListingById("rolls.20.listing"), "BonusRollStore", "main");
    Frames(4);
    EXPECT_EQ(Store->CallsNamed("InitiatePurchase").size(), 1U);
    EXPECT_EQ(Credits.size(), 1U);
    bool called = false;
    Manager->RestorePurchases([&](bool) { called = true; });
    // Gives a delayed callback the chance to show up before the flag is checked.
    Frames(2);
    EXPECT_FALSE(called);
}

// The stand-in store on its own: a paid purchase stays open across a restart until it is confirmed, the same product
// cannot be bought again meanwhile, and a damaged transactions file reads as no open payments.
TEST_F(InAppPurchaseManagerTest, TheStandInStoreKeepsOpenPaymentsAcrossARestartUntilConfirmed)
{
    class Recorder final : public sdk::IStoreListener {
    public:
        std::shared_ptr<sdk::IStoreController> Controller;
        std::vector<std::string> Receipts;
        std::vector<PurchaseFailureReason> Failures;
        void OnInitialized(
            std::shared_ptr<sdk::IStoreController> controller, std::shared_ptr<sdk::IExtensionProvider>) override
        {
            Controller = std::move(controller);
        }
        void OnInitializeFailed(sdk::InitializationFailureReason) override { }
        sdk::PurchaseProcessingResult ProcessPurchase(const sdk::Product& product) override
        {
            Receipts.push_back(product.Receipt);
            // Pending tells the store that the purchase is not finished yet, so the transaction
            // stays open until ConfirmPendingPurchase is called for it.
            return sdk::PurchaseProcessingResult::Pending;
        }
        void OnPurchaseFailed(const sdk::Product&, PurchaseFailureReason reason) override
        {
            Failures.push_back(reason);
        }
    };
    sdk::ConfigurationBuilder configuration;
    configuration.AddProduct("rolls.5", sdk::ProductType::Consumable);
    auto listener = std::make_shared<Recorder>();
    {
        // Built without a way to post answers, so the calls below are answered before they return
        // and no frames are needed. The block ends the store's life, which plays the part of the
        // process ending.
        HeadlessInAppPurchasing store(TransactionsFile());
        store.Initialize(listener, configuration);
        ASSERT_TRUE(listener->Controller);
        const auto product = listener->Controller->Products()->WithID("rolls.5");
        listener->Controller->InitiatePurchase(*product);
        ASSERT_EQ(listener->Receipts.size(), 1U);
        EXPECT_TRUE(product->HasReceipt);
        EXPECT_TRUE(InAppPurchaseManager::DeserializeGoogleReceipt(listener->Receipts[0]));
        // The first payment is still open, so the same product is refused with a failure and no
        // second receipt is delivered.
        listener->Controller->InitiatePurchase(*product);
        EXPECT_EQ(
            listener->Failures, std::vector<PurchaseFailureReason> {PurchaseFailureReason::ExistingPurchasePending});
    }
    // A fresh recorder for each run, so that receipts and failures of the run before are not
    // counted again.
    listener = std::make_shared<Recorder>();
    {
        HeadlessInAppPurchasing store(TransactionsFile());
        store.Initialize(listener, configuration);
        // The open payment arrives during Initialize, with no purchase having been started in this
        // run.
        ASSERT_EQ(listener->Receipts.size(), 1U) << "delivered again after the restart";
        listener->Controller->ConfirmPendingPurchase(*listener->Controller->Products()->WithID("rolls.5"));
        EXPECT_TRUE(store.OpenTransactions().empty());
    }
    listener = std::make_shared<Recorder>();
    {
        HeadlessInAppPurchasing store(TransactionsFile());
        store.Initialize(listener, configuration);
        EXPECT_TRUE(listener->Receipts.empty()) << "a confirmed payment is not delivered again";
    }
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before the next store opens the file.
    std::ofstream(TransactionsFile(), std::ios::trunc) << "{\"transactions\": [";
    listener = std::make_shared<Recorder>();
    HeadlessInAppPurchasing store(TransactionsFile());
    store.Initialize(listener, configuration);
    // Damaged transactions do not make initialization fail; the store simply starts with nothing
    // open.
    EXPECT_TRUE(listener->Controller);
    EXPECT_TRUE(listener->Receipts.empty());
    EXPECT_TRUE(store.OpenTransactions().empty());
}

// Views with no content of their own. The interface each one implements is how the manager can
// tell which kind of store is on top.
class FullScreenStore final : public ViewModel, public IFullScreenStorefront { };
class PopupStore final : public ViewModel, public IPopupStorefront { };

TEST_F(InAppPurchaseManagerTest, AFailureClosesTheFullScreenStoreAndAnAlertsDismissalReopensThePopupStore)
{
    Launch();
    Initialize();
    auto& stack = World().CreateGameObject("Navigation").AddComponent<RootViewStack>();
    auto& bottom = World().CreateGameObject("Bottom").AddComponent<PopupStore>();
    auto& store = World().CreateGameObject("Store").AddComponent<FullScreenStore>();
    // Lets the new components start before they are pushed.
    Frames(1);
    stack.Push(&bottom, false, false);
    stack.Push(&store, false, true);
    // Time has to pass before the pushed view counts as the current one.
    AdvanceTime(1);
    ASSERT_EQ(stack.Current(), &store);
    Store->Scripted["rolls.20"].push_back(
        HeadlessInAppPurchasing::Outcome::Failed(PurchaseFailureReason::PaymentDeclined));
    Buy("rolls.20.listing");
    AdvanceTime(1);
    EXPECT_EQ(stack.Current(), &bottom) << "the full-screen store is closed after a failure";

    // Over the popup store a cancel shows its alert, and dismissing it opens the main storefront as a popup again.
    Store->Scripted["rolls.20"].push_back(
        HeadlessInAppPurchasing::Outcome::Failed(PurchaseFailureReason::UserCancelled));
    Buy("rolls.20.listing");
    // Only a full-screen store is closed after a failure; the popup store stays where it is.
    EXPECT_EQ(stack.Current(), &bottom);
    // The declined payment above raised a popup and no alert, so the only alert is the one for the
    // cancel.
    ASSERT_EQ(Alerts.size(), 1U);
    // Drops the popup of the declined payment, so that the one checked next can only come from the
    // dismissal.
    Popups.clear();
    // Runs what the alert's dismissal would run. The storefront is requested within this call, so
    // no frame is needed before the check.
    Alerts[0].OnDismiss();
    ASSERT_EQ(Popups.size(), 1U);
    EXPECT_EQ(Popups[0].Type, PopupType::StoreFront);
    const auto* reopened = dynamic_cast<const StorefrontPopupDto*>(Popups[0].Data.get());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Context, "BonusRollStore");
    EXPECT_FALSE(reopened->ShowIncentivizedAdButton);
}

} // namespace
} // namespace ruvo::ui
