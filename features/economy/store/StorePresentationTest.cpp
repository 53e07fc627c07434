/*
 * Drives the store's presentation layer end to end against a scripted HTTP backend, and checks it
 * by what it raises and requests. The fixture registers an inventory service and a fake scene
 * loader, adds the storefronts manager to a game object, and copies the domain events it listens
 * for into vectors. Tests then show storefronts, raise deep links or start purchases, run frames
 * or advance the clock, and compare those vectors, the request counts and the log. Purchases in
 * most tests need the commodity manifest loaded first, and deep links that name a listing need the
 * catalogue.
 */
#include "core/common/errors/Errors.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/EconomyTestSupport.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreMessage.h"
#include "features/economy/store/StoreScreenScene.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/economy/store/TransactionPopups.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/economy/InventoryService.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/SceneDocking.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using economytest::Item;
using testing::ScriptedHttp;

// The same constant scripts the reply and counts the posts, so a test's expected count and its
// canned answer refer to one route.
constexpr const char* InternalPurchaseRoute = "store/internal/purchase";
constexpr const char* InventoryRoute = "inventory/me/inventory";

// Builds a listing with at most one debit line. An empty key together with a negative cost leaves
// Debit unset; a cost of 0 with a key still makes a debit line, which is how the free listings
// here are written.
std::shared_ptr<StoreListingSkuDto> Sku(std::string name, std::string costKey, std::int32_t cost,
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> credit, std::optional<std::int32_t> limit = std::nullopt)
{
    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = std::move(name);
    // Reads the name back from the listing because the parameter was moved from on the line above.
    // "rolls.5" gives the SKU "rolls.5.sku".
    listing->IapSku = *listing->Name + ".sku";
    if (!costKey.empty() || cost >= 0)
        listing->Debit = economytest::Adjustment({Item(std::move(costKey), cost)});
    listing->Credit = economytest::Adjustment(std::move(credit));
    listing->PurchaseLimitPerCustomer = limit;
    return listing;
}

// Wraps listings in the nested shape the manager takes. The name given here is the one reported as
// StorefrontName, not the context key that requests use; Catalogue supplies that key.
std::shared_ptr<StoreFrontMappingDto> Front(std::string name, std::vector<std::shared_ptr<StoreListingSkuDto>> listings)
{
    auto mapping = std::make_shared<StoreFrontMappingDto>();
    mapping->StoreFront = std::make_shared<StoreFrontDto>();
    mapping->StoreFront->Name = std::move(name);
    mapping->StoreFront->Listings.emplace();
    for (auto& listing : listings) {
        auto entry = std::make_shared<StoreFrontStoreListingDto>();
        // Must come before the move below, which leaves the listing pointer null.
        entry->Name = listing->Name;
        entry->StoreListing = std::move(listing);
        mapping->StoreFront->Listings->push_back(std::move(entry));
    }
    return mapping;
}

// A successful purchase reply. With a transaction it carries an inventory of 40 Diamonds, a number
// no test sets as a starting balance, so finding 40 afterwards shows that the reply was applied.
// Without one, TransactionResponse stays null and the client has to get the inventory some other
// way.
ScriptedHttp::Answer Credited(bool withTransaction = true)
{
    Response<PurchaseResponse> reply;
    reply.Data = std::make_shared<PurchaseResponse>();
    if (withTransaction) {
        reply.Data->TransactionResponse = std::make_shared<InventoryTransactionResponse>();
        reply.Data->TransactionResponse->Inventory = std::make_shared<InventoryResponse>();
        auto item = std::make_shared<UserInventoryLineItemDto>();
        item->Count = 40;
        reply.Data->TransactionResponse->Inventory->OwnedItems["Diamonds"] = item;
    }
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// Turns a known error into the reply the server would send for it, keeping its code; an error with
// no message is sent with an empty one.
ScriptedHttp::Answer Refused(const ErrorPtr& error)
{
    return ScriptedHttp::Protobuf(nettest::ErrorReply(error->ErrorCode, error->Message.value_or("")));
}

// A store screen's stand-in: records what it was asked to show.
class FakeStoreScreen final : public ViewModel, public IStorefrontScreen {
public:
    // Goes through the two-argument form with a null message, so Shown and Messages grow together
    // and the same index in both describes one request.
    void Show(const std::string& storefront) override { Show(storefront, nullptr); }
    void Show(const std::string& storefront, std::shared_ptr<StoreMessage> message) override
    {
        Shown.push_back(storefront);
        Messages.push_back(std::move(message));
    }
    std::vector<std::string> Shown;
    std::vector<std::shared_ptr<StoreMessage>> Messages;
};

// Answers every request with the one view model, and remembers the class names asked for.
class FakeSceneLoader final : public IViewModelSceneLoader {
public:
    // Not owned. While it is null, a request ends in onFailed instead of the handler.
    ViewModel* Answer = nullptr;
    std::vector<std::string> Asked;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    void RequestViewModel(
        std::string viewModelClass, ViewModelHandler handler, LoadingStyle, std::function<void()> onFailed) override
    {
        // Recorded before the answer, so failed requests are listed too. The handler or onFailed
        // then runs inside this call, with no frame in between.
        Asked.push_back(viewModelClass);
        if (Answer)
            handler(*Answer);
        else if (onFailed)
            onFailed();
    }
};

// Holds the world that the store tests share: services, fakes, the manager under test and one
// recording vector per event type. The vectors accumulate over a whole test unless it clears them,
// so expected sizes count from SetUp or from the last clear.
class StorePresentationTest : public economytest::EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<nettest::RoutineHost>());
        // A process-wide switch, turned back on in TearDown. With batching off, each purchase goes
        // to its own route, which the per-route request counts rely on.
        NetworkService::AllowNetworkRequestBatching = false;
        // Both services are registered before any store component is added below, so a lookup made
        // as those components start already finds them.
        Inventory = std::make_shared<InventoryService>(nullptr, true);
        CommonServiceFactory::Register<InventoryService>(Inventory);
        Loader = std::make_shared<FakeSceneLoader>();
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
        // A static hook that captures this fixture, so TearDown has to clear it before the fixture
        // goes away. It reads StorePageReady at each call, which lets a test flip the flag midway.
        StorefrontsManager::IsStorePageReady = [this] { return StorePageReady; };
        // Listening starts before the components exist, so events raised while they start up are
        // recorded as well.
        Listen<StoreShownEvent>(Shown);
        Listen<StorefrontContextChangedEvent>(ContextChanges);
        Listen<DeepLinkAnsweredEvent>(Answered);
        Listen<AlertEvent>(Alerts);
        Listen<PopupEvent>(Popups);
        Listen<PurchaseCreditedEvent>(Credits);
        Listen<IndeterminateOperationChangedEvent>(Operations);
        // The default answer is a credited purchase; tests that need a refusal or a reply without
        // an inventory replace it.
        Http->Set(InternalPurchaseRoute, Credited());
        Singletons = &World().CreateGameObject("Singletons");
        Screen = &Singletons->AddComponent<FakeStoreScreen>();
        Manager = &Singletons->AddComponent<StorefrontsManagerVeo>();
        Singletons->AddComponent<InAppPurchaseManager>();
        // Gives the new components time to start before the test body touches them.
        Frames(2);
    }
    void TearDown() override
    {
        // The components go first, and a frame runs, while the listeners and services are still in
        // place; whatever they do on their way out can still reach them. Unregistering the
        // services first would pull them from under live components.
        World().Destroy(Singletons);
        Frames(1);
        for (auto& unlisten : _unlisten)
            unlisten();
        StorefrontsManager::IsStorePageReady = nullptr;
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        CommonServiceFactory::Unregister<InventoryService>();
        // SetUp does not register this one. It enters the locator through RootScreen, so it is
        // dropped here to keep one test's root from being found by the next.
        CommonServiceFactory::Unregister<ApplicationRootViewModelVeo>();
        NetworkService::AllowNetworkRequestBatching = true;
        LocalStorage::ShutDown({});
        EconomyFixture::TearDown();
    }

    // Copies each event of type T into the given vector. The handler holds a reference to that
    // vector, so it must outlive the registration; the matching removal is queued in _unlisten and
    // run by TearDown while the members still exist.
    template<class T> void Listen(std::vector<T>& into)
    {
        auto handle = DomainEvents::RegisterDomainEventHandler<T>([&into](const T& event) { into.push_back(event); });
        _unlisten.push_back([handle] { DomainEvents::UnregisterDomainEventHandler<T>(*handle); });
    }

    // The commodities the purchases name, and a manager that has taken the manifest.
    void LoadManifest()
    {
        // USD is the one entry with the trailing true, and the classification test expects dollars
        // not to count as in-game currency. The third column is the text that purchase messages
        // show, such as "Bonus Rolls".
        Load({{"Diamonds", "Currency", "Diamond"}, {"BonusRoll", "BonusRolls", "Bonus Rolls"},
            {"Stars", "Stars", "Stars"}, {"USD", "Money", "Dollar", std::nullopt, true},
            {"Scratcher.REZ-Scratcher", "ScratchersV2", "Card Scratcher"}});
        Frames(2);
    }
    void Own(std::int32_t diamonds)
    {
        // Qualified because the fixture's own Inventory member hides the type name inside this
        // class.
        auto owned = std::make_shared<ruvo::Inventory>();
        owned->Create("Diamonds")->Quantity = diamonds;
        // Older than any reply, so that the purchase's inventory replaces it.
        Inventory->UpdateInventory(owned, ServerClock::ApproximateServerTime().UtcNow() - TimeSpan::FromHours(1), true);
    }
    // Optional for a test. Without it there is no root screen, and a main page request changes no
    // storefront context; one deep link test depends on that.
    void RootScreen()
    {
        Root = &Singletons->AddComponent<ApplicationRootViewModelVeo>();
        Frames(1);
        // What its scene's arrival does: the root is in the locator from then on.
        Root->OnLoaded();
        Frames(1);
    }
    void Catalogue()
    {
        // The map keys are the contexts that links and show requests use, while "Main Store" and
        // "Offers" are the names inside the mappings. Any other context, such as "NoSuchStore",
        // has no mapping and takes the timeout path.
        Manager->UpdateStoreListings({{"BonusRollStore", Front("Main Store", {Gems(), Rolls()})},
            {"DirectSaleOffers", Front("Offers", {Sku("free.gift", "Diamonds", 0, {Item("Stars", 3)}), Limited()})}});
    }
    static std::shared_ptr<StoreListingSkuDto> Gems()
    {
        // Costs 25 Diamonds, the threshold around which the purchase table picks its balances of
        // 24 and 25.
        return Sku("rolls.for.gems", "Diamonds", 25, {Item("BonusRoll", 10), Item("Stars", 2)});
    }
    static std::shared_ptr<StoreListingSkuDto> Rolls() { return Sku("rolls.5", "USD", 499, {Item("BonusRoll", 5)}); }
    static std::shared_ptr<StoreListingSkuDto> Limited()
    {
        // The only listing with a limit: one purchase per customer.
        return Sku("rolls.once", "USD", 199, {Item("BonusRoll", 2)}, 1);
    }
    // The frames are part of the helper because links are handled over frames, not only inside
    // Raise. A link that is still waiting after them stays pending and can be answered by later
    // frames.
    void Link(const std::string& uri)
    {
        DomainEvents::Raise(DeepLinkRequestedEvent {uri});
        Frames(2);
    }

    // Buys and records what the handlers heard ("start", "true", "false").
    void Buy(const std::shared_ptr<StoreListingSkuDto>& listing, bool free = false)
    {
        // Both handlers append to one list, so a test can check their order and that completion
        // came exactly once.
        auto start = [this] { Heard.push_back("start"); };
        auto done = [this](bool success) { Heard.push_back(success ? "true" : "false"); };
        if (free)
            Manager->BuyFree(listing, "BonusRollStore", start, done);
        else
            Manager->BuyWithInGameCommodity(listing, "BonusRollStore", start, done);
    }
    // Accepts the newest alert and runs enough frames for the request and its reply. A failed
    // assertion here leaves only this helper, not the calling test.
    void Accept()
    {
        ASSERT_FALSE(Alerts.empty());
        // Copied out before the call: accepting can raise another alert, and the push into Alerts
        // may move the storage that holds the running callback.
        auto accept = Alerts.back().OnAccept;
        ASSERT_TRUE(accept);
        accept();
        Frames(4);
    }
    // Closes the newest alert as a user would by declining; an alert without a dismiss handler is
    // left as it is.
    void DismissLastAlert()
    {
        ASSERT_FALSE(Alerts.empty());
        if (auto dismiss = Alerts.back().OnDismiss)
            dismiss();
    }
    std::size_t FailedPopups() const
    {
        return std::count_if(Popups.begin(), Popups.end(),
            [](const PopupEvent& popup) { return popup.Type == PopupType::TransactionFailedPopup; });
    }

    std::shared_ptr<InventoryService> Inventory;
    std::shared_ptr<FakeSceneLoader> Loader;
    // This and the three pointers below are not owned. The world holds the objects, and they
    // dangle once TearDown destroys Singletons.
    engine::GameObject* Singletons = nullptr;
    FakeStoreScreen* Screen = nullptr;
    StorefrontsManager* Manager = nullptr;
    // Null until RootScreen is called.
    ApplicationRootViewModelVeo* Root = nullptr;
    bool StorePageReady = true;
    std::vector<std::string> Heard;
    std::vector<StoreShownEvent> Shown;
    std::vector<StorefrontContextChangedEvent> ContextChanges;
    std::vector<DeepLinkAnsweredEvent> Answered;
    std::vector<AlertEvent> Alerts;
    std::vector<PopupEvent> Popups;
    std::vector<PurchaseCreditedEvent> Credits;
    std::vector<IndeterminateOperationChangedEvent> Operations;

private:
    std::vector<std::function<void()>> _unlisten;
};

// ---- show requests

TEST_F(StorePresentationTest, TheStoreShownEventWaitsForTheMappingOrThreeSecondsOfTheServerClock)
{
    // Requested while no catalogue is loaded, so the popup event and the context change come at
    // once but the shown event has to wait.
    StorefrontsManager::ShowStorefrontPopup("BonusRollStore", true, sdk::Placement::NonePlacement(), nullptr);
    ASSERT_EQ(Popups.size(), 1U);
    const auto& popup = dynamic_cast<const StorefrontPopupDto&>(*Popups[0].Data);
    EXPECT_EQ(Popups[0].Type, PopupType::StoreFront);
    EXPECT_EQ(popup.StoreFrontType, "StorefrontPopupViewModelVeoV3");
    EXPECT_EQ(popup.Context, "BonusRollStore");
    EXPECT_TRUE(popup.ShowIncentivizedAdButton);
    EXPECT_EQ(Manager->GetContext(), "BonusRollStore");

    // One second is inside the three-second wait, so the missing event can only mean that the
    // manager is still waiting for a mapping.
    AdvanceTime(1);
    EXPECT_TRUE(Shown.empty()) << "the catalogue is still loading";
    Catalogue();
    Frames(2);
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_EQ(Shown[0].Storefront, "BonusRollStore");
    EXPECT_EQ(Shown[0].StorefrontName, "Main Store");
    EXPECT_EQ(Shown[0].StoreType, StoreShownEvent::StoreTypeEnum::Popup);

    // The catalogue is loaded now but has no such context. 2.9 seconds falls short of the limit
    // and a further 0.3 makes 3.2, which passes it; the event then goes out with "fail_loaded" in
    // place of a name.
    Manager->ShowStorefrontPopup("NoSuchStore");
    AdvanceTime(2.9);
    EXPECT_EQ(Shown.size(), 1U);
    AdvanceTime(0.3);
    ASSERT_EQ(Shown.size(), 2U);
    EXPECT_EQ(Shown[1].Storefront, "NoSuchStore");
    EXPECT_EQ(Shown[1].StorefrontName, "fail_loaded");
}

TEST_F(StorePresentationTest, TheMainPageShowsTheScratchersStoreForAnyScratchersContextAndReportsTheAskedOne)
{
    Catalogue();
    RootScreen();
    Manager->ShowMainStorefront("ScratchersHalloween");
    Frames(2);
    ASSERT_EQ(ContextChanges.size(), 1U);
    EXPECT_EQ(ContextChanges[0].Context, "ScratchersStore");
    EXPECT_FALSE(ContextChanges[0].FromDeeplink);
    EXPECT_EQ(Root->ActivePage(), RootScreens::Store);
    EXPECT_EQ(Manager->GetContext(), "ScratchersStore");
    // Neither scratchers context is in the catalogue, so the shown event arrives only after the
    // three-second wait. It carries the context that was asked for, while the page and GetContext
    // use "ScratchersStore".
    AdvanceTime(3.2);
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_EQ(Shown[0].Storefront, "ScratchersHalloween");
}

TEST_F(StorePresentationTest, ShowRequestsWithAMessageLoadThePopupStoreAndShowTheMessageThere)
{
    // With an answer set, the loader calls back inside each request, so both messages reach the
    // screen without running a frame.
    Loader->Answer = Screen;
    Manager->ShowStorefrontWithMessage(7, "Diamonds", "purchase this item", "DiamondStore");
    StorefrontsManager::ShowStorefrontWithCustomTitleAndMessage("", "No more ads", "BannerAdsPopUpStore");
    EXPECT_EQ(
        Loader->Asked, (std::vector<std::string> {"StorefrontPopupViewModelVeoV3", "StorefrontPopupViewModelVeoV3"}));
    ASSERT_EQ(Screen->Shown, (std::vector<std::string> {"DiamondStore", "BannerAdsPopUpStore"}));
    // The cast checks the message's concrete type as well; another kind of message gives null and
    // stops the test before its fields are read.
    const auto* shortage = dynamic_cast<const InsufficientInventoryMessage*>(Screen->Messages[0].get());
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(shortage->quantity, 7);
    EXPECT_EQ(shortage->commodityKey, "Diamonds");
    EXPECT_EQ(shortage->actionText, "purchase this item");
    const auto* titled = dynamic_cast<const CustomDescriptionAndTitleMessage*>(Screen->Messages[1].get());
    ASSERT_NE(titled, nullptr);
    // The title comes from the call's second argument, not its first.
    EXPECT_EQ(titled->title, "No more ads");
    EXPECT_EQ(titled->actionText, "");
    EXPECT_EQ(Manager->GetContext(), "BannerAdsPopUpStore");

    // Cleared so that the list below holds main store requests only.
    Loader->Asked.clear();
    bool loaded = false;
    // Two calls are made before the page exists and one request is expected in the end. The second
    // also shows that a null callback is accepted.
    Manager->LoadStoreScene([&loaded] { loaded = true; });
    Manager->LoadStoreScene(nullptr);
    AdvanceTime(0.1);
    EXPECT_TRUE(Loader->Asked.empty()) << "the main store docks into the root's Store page, which is not there yet";
    // A destination registers its tag when it wakes, so the tag is set on an inactive object first.
    auto& page = World().CreateGameObject("StorePage");
    page.SetActive(false);
    page.AddComponent<shell::LoadDestination>()._placementTag = StoreScreenScene::StorePagePlacement;
    page.SetActive(true);
    // Once the destination is awake, the pending load goes ahead without another call to
    // LoadStoreScene.
    AdvanceTime(0.1);
    EXPECT_EQ(Loader->Asked, std::vector<std::string> {"StorefrontViewModelVeoV3"}) << "once per process";
    EXPECT_TRUE(loaded);
}

// ---- store deep links

struct LinkCase {
    const char* Uri;
    // The storefront the main page opens; empty: none.
    const char* Opens;
    // Whether exactly one answered event is expected; false means none at all.
    bool Answered;
};

TEST_F(StorePresentationTest, StoreDeepLinksOpenTheirStorefrontsAndAnswerTheLink)
{
    Catalogue();
    RootScreen();
    // The rows also cover parsing: both schemes work, "OPEN" matches regardless of case, and
    // "Maze%20Store" is decoded to "Maze Store". The three storeListing rows all end in
    // BonusRollStore, the first because that store sells rolls.5 and the other two as the
    // fallback.
    const LinkCase cases[] = {
        {"veo://store/open", "BonusRollStore", true},
        {"zolt://store/OPEN/Scratchers", "ScratchersStore", true},
        {"veo://store/open/storeContext?ContextName=Maze%20Store", "Maze Store", true},
        {"veo://store/open/storeContext", "BonusRollStore", true},
        {"veo://store/open/storeListing?storelistingname=rolls.5", "BonusRollStore", true},
        {"veo://store/open/storeListing?storelistingname=gone", "BonusRollStore", true},
        {"veo://store/open/storeListing", "BonusRollStore", true},
        {"veo://app/open", "", false},
        {"veo://store/elsewhere", "", false},
        // No maze runs: nothing opens, and the link is let go.
        {"veo://store/open/mazeCoin", "", true},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so the sizes below belong to one link and a late event from an
        // earlier row would show up as a surplus.
        ContextChanges.clear();
        Answered.clear();
        Link(c.Uri);
        if (*c.Opens) {
            ASSERT_EQ(ContextChanges.size(), 1U) << c.Uri;
            EXPECT_EQ(ContextChanges[0].Context, c.Opens) << c.Uri;
            EXPECT_TRUE(ContextChanges[0].FromDeeplink) << c.Uri;
        } else {
            EXPECT_TRUE(ContextChanges.empty()) << c.Uri;
        }
        ASSERT_EQ(Answered.size(), c.Answered ? 1U : 0U) << c.Uri;
        if (c.Answered) {
            EXPECT_EQ(Answered[0].EventRequested.Uri, c.Uri);
        }
    }
    // The fallback rows open the same store as the successful one, so only the log tells them
    // apart. Each message is expected once over the whole table.
    EXPECT_EQ(
        Logs->Count(LogLevel::Error, "Failed to open store listing \"gone\" from deeplink - loading default store"),
        1U);
    EXPECT_EQ(Logs->Count(LogLevel::Error,
                  "Unable to find \"storelistingname\" in query parameters from deeplink - loading default store"),
        1U);
}

TEST_F(StorePresentationTest, AStoreLinkWaitsForTheStorePageAndAMainPageRequestWithoutARootStillAnswersIt)
{
    Catalogue();
    // Holds the link back although the catalogue is loaded; the page being ready is a separate
    // condition.
    StorePageReady = false;
    Link("veo://store/open");
    EXPECT_TRUE(Answered.empty());
    StorePageReady = true;
    // The link is not raised again: the one already pending is picked up within these frames.
    Frames(2);
    ASSERT_EQ(Answered.size(), 1U) << "answered even though no root screen is there to show the store";
    EXPECT_TRUE(Answered[0].PopNewsFeedIfOnTop);
    EXPECT_TRUE(ContextChanges.empty());
}

TEST_F(StorePresentationTest, APurchaseLinkBuysFreeListingsBehindTheBusyIndicatorAndStopsAtTheRealMoneyLimit)
{
    LoadManifest();
    Catalogue();
    // Stands for an earlier purchase. It uses up the single one that rolls.once allows, and the
    // fixture records it too, so it is Credits[0] further down.
    PurchaseCreditedEvent bought;
    bought.StoreSkuId = "rolls.once";
    DomainEvents::Raise(bought);

    Link("veo://store/purchase?storelistingname=rolls.once");
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts[0].Title, "Sorry!");
    EXPECT_EQ(Alerts[0].Message, "You have purchased this item the maximum number of times.");
    // A link that ends at the limit still counts as answered.
    EXPECT_EQ(Answered.size(), 1U);

    // An unknown listing raises no alert, so the count stays at one.
    Link("veo://store/purchase?storelistingname=nothing.like.it");
    EXPECT_EQ(Alerts.size(), 1U);

    Link("veo://store/purchase?storelistingname=free.gift");
    ASSERT_EQ(Alerts.size(), 2U);
    EXPECT_EQ(Alerts[1].Message, "Do you want to purchase Stars for Free?");
    Accept();
    EXPECT_EQ(Http->CountFor(InternalPurchaseRoute), 1U);
    // Two changes for one purchase: the busy indicator appears with its text, and the last change
    // shows it complete.
    ASSERT_EQ(Operations.size(), 2U);
    EXPECT_EQ(Operations[0].Operation->Text, "Completing your purchase...");
    EXPECT_EQ(Operations.back().Operation->CurrentStatus, IndeterminateOperation::Status::Complete);
    // One raised by hand above and one from the free gift, which is why the gift is at index 1.
    ASSERT_EQ(Credits.size(), 2U);
    EXPECT_EQ(Credits[1].StoreSkuId, "free.gift");
}

// ---- in-game and free purchases

TEST_F(StorePresentationTest, ListingsAreFreeInGameOrRealMoneyByTheirFirstDebitAndTheManifest)
{
    // The empty key and -1 make Sku leave Debit unset; the next line then gives it an adjustment
    // with no lines. That covers a debit that exists but has no first line to classify.
    auto noDebit = Sku("none", "", -1, {Item("Stars", 1)});
    noDebit->Debit = economytest::Adjustment({});
    // The same listing gives true after LoadManifest, so a missing manifest means "not in-game"
    // rather than an error.
    EXPECT_FALSE(StorefrontsManager::IsInGameCurrencyPurchase(Gems().get())) << "no manifest yet";
    LoadManifest();
    EXPECT_TRUE(StorefrontsManager::IsFreePurchase(Sku("free", "Diamonds", 0, {}).get()));
    EXPECT_TRUE(StorefrontsManager::IsInGameCurrencyPurchase(Gems().get()));
    EXPECT_FALSE(StorefrontsManager::IsFreePurchase(Gems().get()));
    EXPECT_FALSE(StorefrontsManager::IsInGameCurrencyPurchase(Rolls().get())) << "dollars are external";
    // A key missing from the manifest is not taken for in-game currency, even with a positive
    // price.
    EXPECT_FALSE(StorefrontsManager::IsInGameCurrencyPurchase(Sku("odd", "Unknown", 5, {}).get()));
    EXPECT_FALSE(StorefrontsManager::IsFreePurchase(noDebit.get()));
    EXPECT_FALSE(StorefrontsManager::IsInGameCurrencyPurchase(noDebit.get()));
    EXPECT_FALSE(StorefrontsManager::IsFreePurchase(nullptr));

    const auto& manifest = Manager->GetCommodityManifest();
    EXPECT_EQ(StorefrontsManager::GetItemText(Gems().get(), manifest), "Bonus Rolls + Stars");
    // The unknown credit is skipped without leaving a separator behind. The scratcher's name is
    // expected in its form for a quantity of 1 although the listing credits 3.
    EXPECT_EQ(
        StorefrontsManager::GetItemText(
            Sku("cards", "Diamonds", 5, {Item("Unknown", 1), Item("Scratcher.REZ-Scratcher", 3)}).get(), manifest),
        CommodityStringHelper::GetScratcherV2NameByKey("Scratcher.REZ-Scratcher", 1));
    // With every credit unknown the text is empty, and a warning naming the listing is logged.
    EXPECT_EQ(StorefrontsManager::GetItemText(Sku("empty", "Diamonds", 5, {Item("Unknown", 1)}).get(), manifest), "");
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Credit commodities in listing empty are not configured correctly."), 1U);
}

// One row of the purchase table: the setup first, then what must be observed after the purchase
// has run its course.
struct PurchaseCase {
    const char* Name;
    // Nothing unloads a manifest between rows, so a row with false has to come before the first
    // row with true.
    bool Manifest;
    std::int32_t Owned;
    bool Accept;
    // Empty means the server credits the purchase; otherwise it refuses with this error.
    std::optional<ErrorPtr> Error;
    std::vector<std::string> Heard;
    std::size_t Posts;
    std::size_t FailedPopups;
    std::size_t Credits;
};

TEST_F(StorePresentationTest, InGamePurchasesConfirmPostAndCompleteOnceWhateverTheOutcome)
{
    // The price is 25, so 24 is short and 25 is just enough. "start" is heard only once the user
    // has accepted; a short balance or a declined confirmation reports "false" alone. Without a
    // manifest neither handler runs and the failed popup appears. Insufficient funds and the
    // purchase limit complete with "false" but no failed popup, unlike other refusals.
    const PurchaseCase cases[] = {
        {"no manifest", false, 100, true, std::nullopt, {}, 0, 1, 0},
        {"short balance", true, 24, true, std::nullopt, {"false"}, 0, 0, 0},
        {"exact balance, declined", true, 25, false, std::nullopt, {"false"}, 0, 0, 0},
        {"insufficient funds", true, 25, true, Errors::Economy::InsufficientFunds(), {"start", "false"}, 1, 0, 0},
        {"limit", true, 25, true, Errors::Store::PurchaseLimitExceeded(), {"start", "false"}, 1, 0, 0},
        {"other error", true, 25, true, Errors::Store::StoreListingNotFound(), {"start", "false"}, 1, 1, 0},
        {"credited", true, 25, true, std::nullopt, {"start", "true"}, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Manifest)
            LoadManifest();
        Own(c.Owned);
        Heard.clear();
        Alerts.clear();
        Popups.clear();
        Credits.clear();
        Loader->Asked.clear();
        // The request counter runs over the whole test, so each row compares against its value at
        // the start.
        const auto posted = Http->CountFor(InternalPurchaseRoute);
        Http->Set(InternalPurchaseRoute, c.Error ? Refused(*c.Error) : Credited());
        Buy(Gems());
        // Rows that stop before the confirmation raise no such alert, and their Accept value then
        // has no effect.
        if (!Alerts.empty() && Alerts.back().IsConfirm) {
            EXPECT_EQ(Alerts.back().Title, "Confirm Your Purchase");
            EXPECT_EQ(Alerts.back().ActionLabel, "Yes");
            EXPECT_EQ(Alerts.back().DeclineLabel, "No");
            if (c.Accept)
                Accept();
            else
                DismissLastAlert();
        }
        // Every alert the outcome raised is closed: the completion has nothing more to say.
        for (auto& alert : Alerts)
            if (!alert.IsConfirm && alert.OnDismiss)
                alert.OnDismiss();
        // Compared after the outcome's alerts have been closed as well, so a second completion
        // triggered by closing one would fail here.
        EXPECT_EQ(Heard, c.Heard);
        EXPECT_EQ(Http->CountFor(InternalPurchaseRoute) - posted, c.Posts);
        EXPECT_EQ(FailedPopups(), c.FailedPopups);
        EXPECT_EQ(Credits.size(), c.Credits);
        // A short balance sends the user to the popup store. No Answer is set in this test, so
        // that load fails, and completion is still reported once.
        if (std::string(c.Name) == "short balance") {
            EXPECT_EQ(Loader->Asked, std::vector<std::string> {"StorefrontPopupViewModelVeoV3"});
        } else if (std::string(c.Name) == "insufficient funds") {
            ASSERT_EQ(Alerts.size(), 2U);
            EXPECT_EQ(Alerts[1].Title, "Sorry!");
            // rfind from position 0 is a starts-with check; the rest of the message is left open.
            EXPECT_EQ(Alerts[1].Message.rfind("You do not have enough ", 0), 0U) << Alerts[1].Message;
        } else if (std::string(c.Name) == "credited") {
            // 40 is the reply's balance, not 25 less the price, so the server's inventory replaced
            // the local one.
            EXPECT_EQ(Inventory->Inventory()->GetQuantity("Diamonds"), 40);
            EXPECT_EQ(Credits[0].StoreSkuId, "rolls.for.gems");
            EXPECT_EQ(Credits[0].ProductId, "rolls.for.gems.sku");
            EXPECT_EQ(Credits[0].StorefrontName, "");
            EXPECT_EQ(Credits[0].PriceInCents, 0);
            ASSERT_NE(Credits[0].Adjustments, nullptr);
            // The two lines are what the listing credits, 10 BonusRoll and 2 Stars; the Diamonds
            // paid are not among them.
            EXPECT_EQ(Credits[0].Adjustments->Adjustments->size(), 2U);
            EXPECT_EQ(Alerts[0].Message,
                "Do you want to purchase Bonus Rolls + Stars for "
                    + CommodityStringHelper::GetCommodityQuantityAndSprite(25, std::string("Diamonds")) + "?");
        }
    }
    // Only one row is refused this way, and its error is logged once over the whole table.
    EXPECT_EQ(Logs->Count(LogLevel::Error, Errors::Economy::InsufficientFunds()->Message.value_or("")), 1U);
}

TEST_F(StorePresentationTest, AFreePurchaseCreditedWithoutAnInventoryFetchesAFreshOne)
{
    LoadManifest();
    // The purchase succeeds, but its reply has no inventory to apply.
    Http->Set(InternalPurchaseRoute, Credited(false));
    Buy(Sku("free.gift", "Diamonds", 0, {Item("Stars", 3)}), true);
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts[0].Message, "Do you want to purchase Stars for Free?");
    Accept();
    // Extra frames for the follow-up inventory request, which can start only after the purchase
    // reply has arrived.
    Frames(4);
    EXPECT_EQ(Heard, (std::vector<std::string> {"start", "true"}));
    ASSERT_EQ(Credits.size(), 1U);
    EXPECT_EQ(Credits[0].PriceInCents, 0);
    EXPECT_EQ(Credits[0].StorefrontName, "");
    // Exactly one fetch, made because the reply left the balance unknown.
    EXPECT_EQ(Http->CountFor(InventoryRoute), 1U);
}

} // namespace
} // namespace ruvo::ui
