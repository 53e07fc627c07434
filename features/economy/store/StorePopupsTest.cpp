/*
 * Checks the purchase popups, the bundle popup and the sale entry point by driving them from
 * outside. A fixture fills a small world with fake services and with listeners that append raised
 * events to vectors. The tests then build a screen, raise an event, push the screen or refresh it,
 * let time pass so that transitions end, and compare the view stack, the recorded events and the
 * bound texts. Fakes that hold their callbacks let a test choose the moment an answer arrives. The
 * last test draws the screens in software and compares them with stored pictures.
 */
#include "core/economy/Inventory.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/EconomyTestSupport.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/BundlePurchasePopup.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseResultPopups.h"
#include "features/economy/store/PurchaseResultScenes.h"
#include "features/economy/store/SaleEntryPoint.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/families/FamilyEvents.h"
#include "features/families/IFamilyBundleRewards.h"
#include "features/gacha/IGachaManager.h"
#include "features/giftgrab/IGiftGrabManager.h"
#include "features/rewards/IRewardFlowManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/economy/InventoryService.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/PopupManager.h"
#include "ui/theming/ITextureManager.h"
#include "ui/transitions/TransitionCurves.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace ruvo::ui {
namespace {

using economytest::Item;

// Costs 50 Diamonds and credits three items. The gift pool's key is the one FakeFamilies answers
// for, so the bundle popup can show the pool's gifts apart from the player's own two rows. Tests
// that compare prices or balances rely on the 50.
std::shared_ptr<StoreListing> Bundle(std::map<std::string, std::optional<std::string>> details = {})
{
    auto listing = std::make_shared<StoreListing>();
    listing->Name = "family.bundle";
    listing->IapSku = "family.bundle.sku";
    listing->Debit = economytest::Adjustment({Item("Diamonds", 50)});
    listing->Credit = economytest::Adjustment(
        {Item("BonusRoll", 100), Item("ClubGiftPool.Winter", 1), Item("TournamentTicket.Gold", 5)});
    // Without details the listing's DisplayDetails keeps its default instead of getting an empty
    // map, so a test can tell a listing with no details from one whose texts are blank.
    if (!details.empty())
        listing->DisplayDetails = std::move(details);
    return listing;
}

// The quantity is how many items one gift holds, and available is how many such gifts there are:
// Gift("Stars", 20, 4) reads as 20 Stars, "4x".
std::shared_ptr<GiftPoolItemDto> Gift(std::string key, std::int32_t quantity, std::int32_t available)
{
    auto gift = std::make_shared<GiftPoolItemDto>();
    gift->Gift = Item(std::move(key), quantity);
    gift->QuantityAvailable = available;
    return gift;
}

// The default SKU differs from the name FakeGiftGrab reports, so a credit is treated as an
// ordinary purchase unless the test passes "giftgrab.gold".
PurchaseCreditedEvent Credit(std::vector<std::shared_ptr<LineItemAdjustmentDto>> items, std::string sku = "rolls.5")
{
    PurchaseCreditedEvent credited;
    credited.StoreSkuId = std::move(sku);
    credited.Adjustments = economytest::Adjustment(std::move(items));
    return credited;
}

class FakeScratchers final : public IScratchersV2Manager {
public:
    std::int32_t ScratchersCount() const override { return 0; }
    void PresentScratcherOrStore(bool, std::optional<std::int32_t> type, bool) override { Presented.push_back(*type); }
    // Answers before the call returns, so a test must set Owned before it raises the purchase. The
    // count shows that the popup asked at all, even when nothing appears on the screen.
    void GetCurrentScratchers(std::function<void(std::optional<std::vector<std::string>>)> callback) override
    {
        ++Requests;
        callback(Owned);
    }
    // Unset stands for a failed request, which is also the default; an empty vector would instead
    // mean a successful answer with no scratchers.
    std::optional<std::vector<std::string>> Owned;
    int Requests = 0;
    std::vector<std::int32_t> Presented;
};

// Only the test of the gold gift grab registers this one; the others run with no gift grab
// service. The listing name must equal the SKU of that test's credited purchase.
class FakeGiftGrab final : public IGiftGrabManager {
public:
    bool IsStandardGiftGrabReadyToPlay() const override { return false; }
    std::optional<std::string> GiftGrabGoldListingName() const override { return "giftgrab.gold"; }
};

// Holds the completion callback instead of calling it, so that a test can look at the time between
// the start of the collection and its end.
class FakeRewardFlow final : public IRewardFlowManager {
public:
    void ShowRewardFlow(
        std::vector<RewardFlowItemData::Ptr> items, std::function<void()> onComplete, ItemRewardedTheme) override
    {
        // Keys describes the latest flow only. The order is kept as handed over, because a test
        // checks that the items arrive reversed.
        Keys.clear();
        for (const auto& item : items)
            Keys.push_back(item->CommodityKey.value_or(""));
        Complete = std::move(onComplete);
    }
    // Drops its callback, so a flow started through this form never completes and leaves Keys and
    // Complete as they were.
    void ShowRewardFlow(std::vector<std::string>, std::function<void()>, ItemRewardedTheme, bool) override { }
    std::vector<std::string> Keys;
    std::function<void()> Complete;
};

class FakeFamilies final : public IFamiliesManager {
public:
    std::shared_ptr<ClubGiftPoolDto> GetClubGiftPoolDto(const std::string& key) const override
    {
        // Other keys get no pool. The known one offers 3 and 4 gifts, and their sum is the 7 that
        // the bundle popup's banner must name.
        if (key != "ClubGiftPool.Winter")
            return nullptr;
        auto pool = std::make_shared<ClubGiftPoolDto>();
        pool->CommodityKey = key;
        pool->GiftPool = std::vector {Gift("BonusRoll", 10, 3), Gift("Stars", 20, 4)};
        return pool;
    }
};

// Answers each request when the test says so, and counts what was given back.
class FakeTextures final : public ITextureManager {
public:
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        // Nothing is answered here: the callback waits in Pending until AnswerAll, which lets a
        // test change or end the sale while its picture is still on the way.
        Requested.push_back(url);
        Pending.push_back(std::move(onLoaded));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>& sprite, const void*) override
    {
        // A null sprite is not counted, so Released tells how many real pictures were given back
        // and not how often the method was called.
        if (sprite)
            ++Released;
    }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }
    void AnswerAll(const std::shared_ptr<uikit::Sprite>& sprite)
    {
        // The list is moved out before the callbacks run. A callback that asks for another picture
        // then adds to the emptied Pending, where it waits for the next AnswerAll, and does not
        // change the vector being walked.
        auto pending = std::move(Pending);
        for (auto& answer : pending)
            answer(sprite);
    }
    std::vector<std::string> Requested;
    std::vector<std::function<void(std::shared_ptr<uikit::Sprite>)>> Pending;
    int Released = 0;
};

// A screen that hosts a sale entry point and forwards its properties, as the family lobby does.
class SaleHostViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry)
    {
        using VM = SaleHostViewModel;
        // The registry is shared by the whole process while SetUp runs for each test, so from the
        // second test on the type is already there and must not be defined again.
        if (registry.Find(typeid(VM)))
            return;
        registry.Define<VM, ViewModel>("SaleHostViewModel")
            .Property("IsSaleActive", &VM::IsSaleActive)
            .Property("StoreSaleEntrySprite", &VM::Sprite)
            .Property("StoreSaleIsTimed", &VM::IsTimed)
            .Property("StoreSaleTimeRemaining", &VM::TimeRemaining)
            .Property("ParticleAnimation", &VM::Particles)
            .Property("EnableStoreSaleEntryPointTag", &VM::TagShown)
            .Property("StoreSaleEntryPointTagText", &VM::TagText)
            .Method("OnSaleClick", &VM::OnSaleClick);
    }
    // Not owned, and set only after the component has been added. Until then the getters must cope
    // with null, and they answer as if no sale were on: false, 0, no sprite or an empty text.
    SaleEntryPoint* Entry = nullptr;
    bool IsSaleActive() const { return Entry && Entry->IsSaleActive(); }
    engine::Value Sprite() const { return engine::Value::Boxed(Entry ? Entry->StoreSaleEntrySprite() : nullptr); }
    bool IsTimed() const { return Entry && Entry->StoreSaleIsTimed(); }
    std::string TimeRemaining() const { return Entry ? Entry->StoreSaleTimeRemaining() : ""; }
    std::int32_t Particles() const { return Entry ? Entry->ParticleAnimation() : 0; }
    bool TagShown() const { return Entry && Entry->EnableStoreSaleEntryPointTag(); }
    std::string TagText() const { return Entry ? Entry->StoreSaleEntryPointTagText() : ""; }
    void OnSaleClick()
    {
        if (Entry)
            Entry->OnSaleClick();
    }
};

// Shared ground for the popup tests. The raw pointers refer to objects that live in the world, so
// they are valid only between SetUp and TearDown.
class StorePopupsTest : public economytest::EconomyFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the lines below already create objects in its world. The
        // types are registered before any screen is built from them.
        EconomyFixture::SetUp();
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<nettest::RoutineHost>());
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        PurchaseResultScenes::RegisterTypes(registry);
        SaleHostViewModel::Register(registry);
        // Drops the application an earlier test may have left and then creates a new one, so that
        // no state passes from test to test.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        TransitionCurves::RegisterDefaults(World().GetResources());
        CommoditySpriteSheets::Install();
        // The commodities the tests can name. "NoSuchThing" is missing on purpose: a test credits
        // it to see the warning and to see it left out of the text.
        Load({{"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"}, {"Stars", "Achievements", "Star", "Stars"},
            {"Diamonds", "Currency", "Diamond", "Diamonds"},
            {"TournamentTicket.Gold", "TournamentXTickets", "Gold Ticket", "Gold Tickets"},
            {"ClubGiftPool.Winter", "ClubGiftPool", "Winter Bundle", "Winter Bundles"},
            {"Scratcher.REZ-Scratcher", "ScratchersV2", "Card Scratcher", "Card Scratchers"},
            {"Scratcher.Mystery", "ScratchersV2", "Mystery Scratcher", "Mystery Scratchers"}});
        // The fakes go in under their interface types before a test builds its popup, so the
        // popup's lookups find them. The fixture keeps its own pointers to the same objects for
        // setting answers and reading counts.
        CommonServiceFactory::Register<IScratchersV2Manager>(Scratchers);
        CommonServiceFactory::Register<IRewardFlowManager>(Flow);
        CommonServiceFactory::Register<IFamiliesManager>(Families);
        CommonServiceFactory::Register<ITextureManager>(Textures);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Sky;
        auto& navigation = World().CreateGameObject("Navigation");
        Stack = &navigation.AddComponent<RootViewStack>();
        navigation.AddComponent<TestViews>().TestMainMenu
            = engine::Handle<engine::Component>(&World().CreateGameObject("MainMenu").AddComponent<ViewModel>());
        Singletons = &World().CreateGameObject("Singletons");
        Timer = &Singletons->AddComponent<CentralTimer>();
        Storefronts = &Singletons->AddComponent<StorefrontsManagerVeo>();
        Purchases = &Singletons->AddComponent<InAppPurchaseManager>();
        Canvas = &scenes::AddScreenCanvas(World(), "PopupsCanvas", 0).GetGameObject();
        // Listening begins before the frames are stepped, so events raised while the new
        // components start are recorded too. A test that counts popups therefore clears the vector
        // just before the step it is about.
        Listen<PurchaseThanksPromptTransitionEvent>(Transitions);
        Listen<ModalActiveEvent>(Modals);
        Listen<PopupEvent>(Popups);
        Listen<AlertEvent>(Alerts);
        Listen<RewardFlowDismissedEvent>(FlowsDismissed);
        Listen<PurchaseFailedEvent>(Failures);
        StepFrames(2);
    }
    void TearDown() override
    {
        // The handlers write into this fixture's vectors by reference, so they must be gone before
        // the fixture is destroyed; otherwise a later test's event would write into freed memory.
        for (auto& unlisten : _unlisten)
            unlisten();
        CommonServiceFactory::Unregister<IScratchersV2Manager>();
        CommonServiceFactory::Unregister<IRewardFlowManager>();
        CommonServiceFactory::Unregister<IFamiliesManager>();
        CommonServiceFactory::Unregister<ITextureManager>();
        // Only one test registers this service, but it is removed here for all of them, so it does
        // not stay behind when that test ends early.
        CommonServiceFactory::Unregister<IGiftGrabManager>();
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        // The storage was set up with a host object of the world, so it is shut down before the
        // base fixture's own teardown runs.
        LocalStorage::ShutDown({});
        EconomyFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // Records each event of type T in the given vector. The vector is captured by reference and
    // must outlive the registration, so it has to be a member and not a local of a test.
    template<class T> void Listen(std::vector<T>& into)
    {
        auto handle = DomainEvents::RegisterDomainEventHandler<T>([&into](const T& event) { into.push_back(event); });
        // The handle's type differs with T. Wrapping the removal in a plain function lets one list
        // hold the removals for all event types, and TearDown runs them without knowing T.
        _unlisten.push_back([handle] { DomainEvents::UnregisterDomainEventHandler<T>(*handle); });
    }

    // The two frames let the new popup start and hide itself; a purchase raised before that could
    // find it not yet ready. The world owns the popup, so the reference ends with the world.
    PurchaseThanksViewModel& Thanks()
    {
        auto& thanks = PurchaseResultScenes::BuildThanksPopup(World(), *Canvas);
        StepFrames(2);
        return thanks;
    }
    // The time that passes lets the popup's transition finish, so callers can check the top of the
    // stack straight away.
    void Raise(const PurchaseCreditedEvent& credited)
    {
        DomainEvents::Raise(credited);
        AdvanceTime(1.5);
    }
    // A key without a sprite gives "?", so a missing icon shows up as a readable difference in the
    // compared text.
    static std::string Tag(const std::string& key) { return CommodityStringHelper::GetSprite(key).value_or("?"); }

    void StartDrawing() { Ui.emplace(World(), Backend); }
    // Draws only for the shot: drawing every frame is slow under the sanitizers.
    void ExpectScreen(const std::string& name)
    {
        // The UI system exists only from here to the reset below. The two frames give it something
        // drawn before the screen is read back.
        StartDrawing();
        StepFrames(2);
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path file = name + ".png";
        // Both paths end in the same file name: the first is in the folder for screenshots, the
        // second in the test data that holds the expected picture.
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ECONOMY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ECONOMY_TESTDATA) / file, name);
        Ui.reset();
    }

    std::shared_ptr<FakeScratchers> Scratchers = std::make_shared<FakeScratchers>();
    std::shared_ptr<FakeRewardFlow> Flow = std::make_shared<FakeRewardFlow>();
    std::shared_ptr<FakeFamilies> Families = std::make_shared<FakeFamilies>();
    std::shared_ptr<FakeTextures> Textures = std::make_shared<FakeTextures>();
    RootViewStack* Stack = nullptr;
    engine::GameObject* Singletons = nullptr;
    engine::GameObject* Canvas = nullptr;
    CentralTimer* Timer = nullptr;
    StorefrontsManager* Storefronts = nullptr;
    InAppPurchaseManager* Purchases = nullptr;
    std::vector<PurchaseThanksPromptTransitionEvent> Transitions;
    std::vector<ModalActiveEvent> Modals;
    std::vector<PopupEvent> Popups;
    std::vector<AlertEvent> Alerts;
    std::vector<RewardFlowDismissedEvent> FlowsDismissed;
    std::vector<PurchaseFailedEvent> Failures;
    // The pictures are compared at this size, 375 by 667, so changing it means new reference
    // pictures.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, {}, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Declared after Backend, so it is destroyed first and the renderer outlives the UI that draws
    // with it.
    std::optional<uikit::UiSystem> Ui;

private:
    std::vector<std::function<void()>> _unlisten;
};

// ---- the thanks popup

TEST_F(StorePopupsTest, TheThanksTextAddsUpItemsPerIconAndLeavesOutWhatHasNoIcon)
{
    auto& thanks = Thanks();
    EXPECT_FALSE(thanks.GetGameObject().ActiveSelf()) << "hidden until a purchase is credited";

    // The two BonusRoll entries become one line, 5 + 10 = 15, at the place of the first one. 1500
    // gets a thousands separator. The unknown key and the quantity of 0 leave no line.
    Raise(Credit({Item("BonusRoll", 5), Item("Stars", 1500), Item("BonusRoll", 10), Item("NoSuchThing", 3),
        Item("Diamonds", 0)}));
    EXPECT_EQ(Stack->GetViewModelOnTop(), &thanks);
    EXPECT_EQ(thanks.ItemsAddedText(),
        "15 <size=-10>" + Tag("BonusRoll") + "</size>\n1,500 <size=-10>" + Tag("Stars") + "</size>");
    EXPECT_GE(Logs->Count(LogLevel::Warn, "Commodity not found for [NoSuchThing]"), 1U);
    ASSERT_EQ(Transitions.size(), 1U);
    EXPECT_EQ(Transitions[0].Type, PurchaseThanksPromptTransitionEvent::TransitionType::Open);
    ASSERT_EQ(Modals.size(), 1U);
    EXPECT_TRUE(Modals[0].IsActive);

    thanks.Dismiss();
    thanks.Dismiss();
    AdvanceTime(1.5);
    EXPECT_NE(Stack->GetViewModelOnTop(), &thanks);
    ASSERT_EQ(Transitions.size(), 2U) << "a second dismissal does nothing";
    EXPECT_EQ(Transitions[1].Type, PurchaseThanksPromptTransitionEvent::TransitionType::Dismiss);
    EXPECT_FALSE(Modals.back().IsActive);

    // A quantity of 0 alone still shows the popup, with no text; "NoAds" alone shows an empty reward list.
    Raise(Credit({Item("Diamonds", 0)}));
    EXPECT_EQ(Stack->GetViewModelOnTop(), &thanks) << Stack->ViewsInStackToString();
    EXPECT_EQ(thanks.ItemsAddedText(), std::nullopt);
    thanks.Dismiss();
    AdvanceTime(1.5);
    Raise(Credit({Item("NoAds", 1)}));
    EXPECT_TRUE(thanks.Rewards().empty());
    EXPECT_EQ(Stack->GetViewModelOnTop(), &thanks);
}

TEST_F(StorePopupsTest, TheGoldGiftGrabShowsNoThanksButStillAsksWhetherACardScratcherCanBeOpened)
{
    CommonServiceFactory::Register<IGiftGrabManager>(std::make_shared<FakeGiftGrab>());
    auto& thanks = Thanks();
    // The second scratcher is listed without the "Scratcher." prefix that the credited key
    // carries, and must still count as the owned card scratcher.
    Scratchers->Owned = std::vector<std::string> {"Scratcher.CommonScratcher", "REZ-Scratcher"};
    Raise(Credit({Item("Scratcher.REZ-Scratcher", 1)}, "giftgrab.gold"));
    EXPECT_EQ(Scratchers->Requests, 1);
    EXPECT_TRUE(thanks.IsREZScratcher());
    EXPECT_TRUE(thanks.IsREZRedeemable());
    EXPECT_TRUE(Transitions.empty());
    EXPECT_NE(Stack->GetViewModelOnTop(), &thanks);

    // A failed scratcher request leaves the scratcher not openable; an empty list of items shows nothing.
    Scratchers->Owned = std::nullopt;
    Raise(Credit({Item("Scratcher.REZ-Scratcher", 2)}, "giftgrab.gold"));
    EXPECT_FALSE(thanks.IsREZRedeemable());
    // This credit has the ordinary SKU, so it is the empty list, and not the gold gift grab, that
    // keeps the popup away here.
    Raise(Credit({}));
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "PurchaseCreditedEvent had no adjustments to show"), 1U);
    EXPECT_TRUE(Transitions.empty());
}

TEST_F(StorePopupsTest, TheSecondFormShowsAPurchaseCreditedMeanwhileOnlyAfterThePopupAndItsCollectionHaveEnded)
{
    // The cast is to a reference, so it throws and fails the test if the scene builder returns
    // another form of the popup.
    auto& thanks = dynamic_cast<PurchaseThanksViewModelV2&>(Thanks());
    Raise(Credit({Item("BonusRoll", 5), Item("Stars", 2)}, "first"));
    EXPECT_EQ(thanks.GetPurchaseCreditedEvent()->StoreSkuId, "first");
    Raise(Credit({Item("Diamonds", 7)}, "second"));
    EXPECT_EQ(thanks.GetPurchaseCreditedEvent()->StoreSkuId, "first") << "waits while the popup is up";

    // Collecting closes the popup without ending the purchase: the second credit has to wait
    // through two stages, first the open popup and then the reward flow.
    thanks.Redeem();
    AdvanceTime(1.5);
    EXPECT_TRUE(thanks.IsRedeeming());
    EXPECT_EQ(Flow->Keys, (std::vector<std::string> {"Stars", "BonusRoll"})) << "the reveal shows them reversed";
    EXPECT_EQ(Transitions.size(), 1U) << "collecting raises no dismissal";
    EXPECT_EQ(thanks.GetPurchaseCreditedEvent()->StoreSkuId, "first") << "waits while the items are collected";

    ASSERT_TRUE(Flow->Complete);
    // Plays the player finishing the reveal. The dismissal event must still carry the first
    // purchase's SKU, although the second purchase takes over the popup within the same stretch of
    // time.
    Flow->Complete();
    AdvanceTime(1.5);
    ASSERT_EQ(FlowsDismissed.size(), 1U);
    EXPECT_EQ(FlowsDismissed[0].TriggerContext, "store_purchase_complete");
    EXPECT_EQ(FlowsDismissed[0].StoreSkuId, "first");
    EXPECT_EQ(thanks.GetPurchaseCreditedEvent()->StoreSkuId, "second");
    EXPECT_EQ(Stack->GetViewModelOnTop(), &thanks);
}

// ---- the failed and cancelled purchase popups

TEST_F(StorePopupsTest, TheFailedPopupRetriesOnlyOnceItHasClosedCloseReportsTheFailureOnceAndTheCancelledOneOnlyCloses)
{
    PurchaseResultScenes::RegisterPopups();
    // Added only for this test, so that a raised PopupEvent really opens a popup. The tests that
    // merely count popup events do without it.
    Singletons->AddComponent<PopupManager>();
    StepFrames(1);
    auto& failed = PurchaseResultScenes::BuildTransactionFailedPopup(World(), *Canvas);
    // Starts hidden, so that its appearance on the stack can only come from the event raised
    // below.
    failed.GetGameObject().SetActive(false);
    // Purchasing is off: a purchase started again shows its refusal, which the test can see.
    Purchases->OnInitializeFailed(sdk::InitializationFailureReason::PurchasingUnavailable);
    // The shared pointer is built on an empty owner: it points at the popup but never deletes it,
    // since the world owns it. It does not keep the popup alive either, so the test unregisters it
    // before the world goes.
    CommonServiceFactory::Register<TransactionFailedPopupViewModel>(
        std::shared_ptr<TransactionFailedPopupViewModel>(std::shared_ptr<void>(), &failed));
    auto payload = std::make_shared<TransactionFailedPopupDto>();
    payload->ListingPurchaseToReattempt = Bundle();
    payload->ContextToReattempt = "BonusRollStore";
    payload->StoreTypeToReattempt = "main";
    DomainEvents::Raise(PopupEvent {PopupType::TransactionFailedPopup, payload});
    AdvanceTime(1.5);
    ASSERT_EQ(Stack->GetViewModelOnTop(), &failed);
    EXPECT_EQ(failed.Data(), payload);
    EXPECT_NE(failed.HelpMessage().find("<link=\"id_1\">Contact Support</link>"), std::string::npos);

    failed.RetryTransaction();
    EXPECT_TRUE(Alerts.empty()) << "not before the popup has left the screen";
    AdvanceTime(1.5);
    ASSERT_EQ(Alerts.size(), 1U);
    EXPECT_EQ(Alerts[0].Title, "Sorry!");

    Alerts.clear();
    DomainEvents::Raise(PopupEvent {PopupType::TransactionFailedPopup, payload});
    AdvanceTime(1.5);
    failed.Close();
    failed.Close();
    AdvanceTime(1.5);
    // Failures is not cleared after the retry above, so a count of 1 shows two things: the second
    // Close adds nothing, and the retry did not report a failure.
    EXPECT_EQ(Failures.size(), 1U);
    EXPECT_EQ(Failures[0].Listing, payload->ListingPurchaseToReattempt);
    EXPECT_TRUE(Alerts.empty()) << "nothing is bought again";
    CommonServiceFactory::Unregister<TransactionFailedPopupViewModel>();

    // The cancelled purchase's popup only closes.
    auto& cancelled = PurchaseResultScenes::BuildTransactionCancelledPopup(World(), *Canvas);
    cancelled.GetGameObject().SetActive(false);
    CommonServiceFactory::Register<TransactionCancelledPopupViewModel>(
        std::shared_ptr<TransactionCancelledPopupViewModel>(std::shared_ptr<void>(), &cancelled));
    DomainEvents::Raise(
        PopupEvent {PopupType::TransactionCancelledPopup, std::make_shared<TransactionCancelledPopupDto>()});
    AdvanceTime(1.5);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &cancelled);
    cancelled.Close();
    AdvanceTime(1.5);
    EXPECT_NE(Stack->GetViewModelOnTop(), &cancelled);
    EXPECT_TRUE(Failures.size() == 1U && Alerts.empty());
    CommonServiceFactory::Unregister<TransactionCancelledPopupViewModel>();
}

// ---- the bundle popup

TEST_F(StorePopupsTest, TheBundlePopupShowsItsBadgeItsRowsAndTheFamilysGifts)
{
    auto& popup = PurchaseResultScenes::BuildBundlePurchasePopup(World(), *Canvas);
    StepFrames(1);
    // The listing credits three items but the player's rows are two, because the gift pool is
    // shown as the family's gifts. The divider separates rows, so the last row has none.
    popup.SetData(engine::Value::Boxed(Bundle({{"BannerText", "50% MORE"}})));
    EXPECT_EQ(popup.PopupBannerText(), "Be a Hero!");
    EXPECT_EQ(popup.PopupDescriptionText(), "Purchase this bundle to buy gifts for your Family");
    EXPECT_EQ(popup.BadgeText(), "50% MORE");
    EXPECT_EQ(popup.BadgeImage(), popup.DefaultBadgeImage);
    EXPECT_TRUE(popup.ShowBadge());
    const auto rows = popup.YourCommodities();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2U);
    EXPECT_EQ((*rows)[0]->LineItemDto->CommodityKey, "BonusRoll");
    EXPECT_TRUE((*rows)[0]->ShouldShowDivider);
    EXPECT_EQ((*rows)[1]->LineItemDto->CommodityKey, "TournamentTicket.Gold");
    EXPECT_FALSE((*rows)[1]->ShouldShowDivider);
    ASSERT_EQ(popup.FamilyCommodities()->size(), 2U);
    EXPECT_NE(popup.FamilyGiftsBannerText().find("<b>7</b>"), std::string::npos) << popup.FamilyGiftsBannerText();
    EXPECT_EQ(popup.OriginalPrice(), "");

    // Header texts of the listing, a picture of its own, and a sale priced as before.
    auto sale = Bundle({{"FamilyBundlePopupHeader", "Winter Heroes"}, {"FamilyBundlePopupDescription", ""},
        {"BannerText", ""}, {"BannerImage", "https://cdn.test.invalid/badge.png"}});
    // The original listing costs the same 50 Diamonds as the sale, so there is no former price to
    // show. The blank description in the details falls back to the standard text, while the given
    // header replaces its own.
    sale->OriginalListing = std::make_shared<StoreListingSkuDto>(*Bundle());
    popup.SetData(engine::Value::Boxed(sale));
    EXPECT_EQ(popup.PopupBannerText(), "Winter Heroes");
    EXPECT_EQ(popup.PopupDescriptionText(), "Purchase this bundle to buy gifts for your Family");
    EXPECT_EQ(popup.BadgeText(), "");
    EXPECT_FALSE(popup.ShowBadge()) << "until the picture arrives";
    EXPECT_EQ(Textures->Requested, std::vector<std::string> {"https://cdn.test.invalid/badge.png"});
    Textures->AnswerAll(scenes::GradientSprite(scenes::Palette::Gold, scenes::Palette::Alert, "Badge"));
    EXPECT_TRUE(popup.ShowBadge());
    EXPECT_EQ(popup.OriginalPrice(), "");

    // Without badge text or picture there is no badge; a payload of another kind changes nothing.
    popup.SetData(engine::Value::Boxed(Bundle()));
    // Changing to a listing without a badge also gives the earlier picture back, which is why one
    // release is counted below.
    EXPECT_FALSE(popup.ShowBadge());
    EXPECT_EQ(Textures->Released, 1);
    popup.SetData(engine::Value(std::string("not a listing")));
    EXPECT_EQ(popup.Listing()->Name, "family.bundle");

    // Used without a view or a world object: the row works out its texts from the data alone.
    BundlePurchasePopupFamilyCommodityViewModel row;
    row.SetData(engine::Value::Boxed(Gift("Stars", 20, 4)));
    EXPECT_EQ(
        row.QuantityAndCommodityString(), "20 " + CommodityStringHelper::GetCommodityName("Stars", 20).value_or(""));
    EXPECT_EQ(row.GiftQuantityString(), "4x");
}

TEST_F(StorePopupsTest, AnInGamePurchaseFromTheBundlePopupBlocksASecondOneUntilItCompletes)
{
    auto& popup = PurchaseResultScenes::BuildBundlePurchasePopup(World(), *Canvas);
    StepFrames(2);
    auto owned = std::make_shared<ruvo::Inventory>();
    // 80 Diamonds cover the price of 50 once but not twice, so the first purchase gets as far as
    // its confirmation.
    owned->Create("Diamonds")->Quantity = 80;
    auto inventory = std::make_shared<InventoryService>(nullptr, true);
    CommonServiceFactory::Register<InventoryService>(inventory);
    inventory->UpdateInventory(owned, std::nullopt, true);
    const auto listing = Bundle();
    popup.SetData(engine::Value::Boxed(listing));
    Stack->Push(&popup, true, true);
    AdvanceTime(1.5);
    ASSERT_EQ(Stack->GetViewModelOnTop(), &popup) << Stack->ViewsInStackToString();
    ASSERT_FALSE(popup.IsTransitioning());

    popup.BuyBundle();
    AdvanceTime(1.5);
    ASSERT_EQ(Alerts.size(), 1U) << "the confirmation";
    EXPECT_TRUE(popup.IsPurchasePending());
    // The popup is filled and pushed again, so the second attempt starts from an open popup with a
    // valid listing. The alert count staying at 1 then shows the effect of the pending purchase.
    popup.SetData(engine::Value::Boxed(listing));
    Stack->Push(&popup, true, true);
    AdvanceTime(1.5);
    popup.BuyBundle();
    EXPECT_EQ(Alerts.size(), 1U) << "a pending purchase holds the next one back";

    // Dismissing the confirmation ends the attempt and must clear the pending state, or the player
    // could not buy again.
    Alerts[0].OnDismiss();
    EXPECT_FALSE(popup.IsPurchasePending());
    CommonServiceFactory::Unregister<InventoryService>();
}

TEST_F(StorePopupsTest, LeavingTheFamilyClosesTheBundlePopupReopensThePopupStoreAndTellsThePlayer)
{
    auto& popup = PurchaseResultScenes::BuildBundlePurchasePopup(World(), *Canvas);
    StepFrames(2);
    // Sets the storefront that the popup store is expected to reopen with later. Popup events
    // raised up to the clear below are thrown away, so the final count of 2 covers only what
    // leaving the family causes.
    StorefrontsManager::ShowStorefrontPopup("FamilyBundlePopUpStore", false, sdk::Placement::NonePlacement(), nullptr);
    auto listing = Bundle();
    listing->StoreType = "popup";
    popup.SetData(engine::Value::Boxed(listing));
    Stack->Push(&popup, true, true);
    AdvanceTime(1.5);
    Popups.clear();
    World().GetPreferences().SetInt(BundlePurchasePopupViewModel::KickedPreferenceKey, 1);

    // An update that carries a family id means the player is still a member; the one without an
    // id, below, is what counts as leaving.
    DomainEvents::Raise(MyFamilyUpdatedEvent {std::string("club-1")});
    EXPECT_TRUE(Popups.empty()) << "still in a family";
    DomainEvents::Raise(MyFamilyUpdatedEvent {});
    AdvanceTime(1.5);
    EXPECT_NE(Stack->GetViewModelOnTop(), &popup);
    // The default passed here is 1, so a deleted key would fail the check: the popup has to have
    // written 0.
    EXPECT_EQ(World().GetPreferences().GetInt(BundlePurchasePopupViewModel::KickedPreferenceKey, 1), 0);
    ASSERT_EQ(Popups.size(), 2U);
    EXPECT_EQ(Popups[0].Type, PopupType::StoreFront);
    EXPECT_EQ(dynamic_cast<const StorefrontPopupDto&>(*Popups[0].Data).Context, "FamilyBundlePopUpStore");
    EXPECT_EQ(Popups[1].Type, PopupType::Alert);
    EXPECT_EQ(Popups[1].Data->Title, "YOU WERE KICKED");
    EXPECT_EQ(Popups[1].Data->Message,
        "It looks like you were kicked from your previous Family. Join another or create your own!");
}

// ---- the sale entry point

class SaleEntryPointTest : public StorePopupsTest {
protected:
    // Builds the entry inside a host and hands it counting callbacks. They only count and tell the
    // host nothing, so a test that draws must announce the host's properties itself.
    SaleEntryPoint& Entry(std::function<std::shared_ptr<StoreSaleEntryDto>()> source,
        std::optional<std::string> actionText = std::nullopt, std::optional<std::string> titleText = std::nullopt)
    {
        auto& host = scenes::AddRect(World(), *Canvas, "Host", scenes::Stretch()).AddComponent<SaleHostViewModel>();
        auto& entry = PurchaseResultScenes::BuildSaleEntryPoint(World(), host.GetGameObject());
        host.Entry = &entry;
        Host = &host;
        StepFrames(1);
        entry.Init(
            std::move(source), [this] { ++AllAnnounced; }, [this] { ++SpriteAnnounced; }, [this] { ++TimeAnnounced; },
            [this] { ++TagAnnounced; }, std::move(actionText), std::move(titleText));
        return entry;
    }
    // No end date makes an untimed sale, and empty details leave the listing without display
    // details, hence without a tag text.
    static std::shared_ptr<StoreSaleEntryDto> Sale(std::optional<DateTime> end, std::int32_t particles = 1,
        std::map<std::string, std::optional<std::string>> details = {{"BannerText", "SALE"}})
    {
        auto mapping = std::make_shared<StoreFrontMappingDto>();
        mapping->EndDate = end;
        auto listing = std::make_shared<StoreListingSkuDto>();
        if (!details.empty())
            listing->DisplayDetails = std::move(details);
        return std::make_shared<StoreSaleEntryDto>(std::move(mapping), "HolidaySale", std::move(listing),
            "https://cdn.test.invalid/sale.png", particles, true);
    }
    // Uses the server clock, as the expected countdown texts do, so the device's own time does not
    // matter. Fractions work: In(0.0005) is 1.8 seconds ahead.
    static DateTime In(double hours)
    {
        return ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromHours(hours);
    }
    SaleHostViewModel* Host = nullptr;
    int AllAnnounced = 0;
    int SpriteAnnounced = 0;
    int TimeAnnounced = 0;
    int TagAnnounced = 0;
};

TEST_F(SaleEntryPointTest, TheCountdownHasTwoUnitsUnderTwoDaysOneAboveAndAnEndedSaleRefreshesOnTheNextTick)
{
    std::shared_ptr<StoreSaleEntryDto> current = Sale(In(29));
    int asked = 0;
    // The source captures current by reference, so assigning a new sale, or null, changes what the
    // entry gets the next time it asks.
    auto& entry = Entry([&] {
        ++asked;
        return current;
    });
    // 29 hours are 1 day and 5 hours, under two days, so the text has two units and therefore a
    // space. The later sale of 77 hours, 3 days and 5 hours, shows one unit.
    entry.UpdateSaleEntry();
    EXPECT_TRUE(entry.IsAttachedToTick());
    EXPECT_EQ(entry.StoreSaleTimeRemaining(),
        TimeSpanExtensions::FriendlyText(
            *current->Storefront->EndDate - ServerClock::ApproximateServerTime().UtcNow(), 2));
    EXPECT_NE(entry.StoreSaleTimeRemaining().find(' '), std::string::npos) << entry.StoreSaleTimeRemaining();

    current = Sale(In(3 * 24 + 5));
    entry.UpdateSaleEntry();
    EXPECT_EQ(entry.StoreSaleTimeRemaining(),
        TimeSpanExtensions::FriendlyText(
            *current->Storefront->EndDate - ServerClock::ApproximateServerTime().UtcNow(), 1));

    current = Sale(In(0.0005));
    entry.UpdateSaleEntry();
    const int before = asked;
    // The sale ends after 1.8 seconds, so 2.2 seconds reach past its end and give the one-second
    // tick a chance to notice. Only then does the count of questions rise.
    AdvanceTime(2.2);
    EXPECT_GE(TimeAnnounced, 1);
    EXPECT_GT(asked, before) << "the run-out sale is refreshed";
    // The source gives no sale from now on, so the next tick's refresh ends the sale and the entry
    // must leave the timer.
    current = nullptr;
    AdvanceTime(1.1);
    EXPECT_FALSE(entry.IsSaleActive());
    EXPECT_FALSE(entry.IsAttachedToTick());
    EXPECT_FALSE(Timer->OnOneSecondTick.IsSubscribed(&entry));
    EXPECT_EQ(entry.StoreSaleTimeRemaining(), "");

    // Destroyed while a timed sale shows: it leaves the tick.
    current = Sale(In(5));
    entry.UpdateSaleEntry();
    EXPECT_TRUE(Timer->OnOneSecondTick.IsSubscribed(&entry));
    World().Destroy(&entry.GetGameObject());
    StepFrames(1);
    EXPECT_EQ(Timer->OnOneSecondTick.Count(), 0U);
}

TEST_F(SaleEntryPointTest, ParticlesTagAndClickFollowTheEntryAndALateIconIsGivenBack)
{
    std::shared_ptr<StoreSaleEntryDto> current = Sale(std::nullopt, 3);
    auto& entry = Entry([&] { return current; }, std::nullopt, "Your Family Store");
    entry.UpdateSaleEntry();
    EXPECT_FALSE(entry.IsAttachedToTick()) << "no end date: no countdown";
    EXPECT_EQ(entry.ParticleAnimation(), 0) << "only two effects in the view";
    // Changed on the sale entry itself without another refresh: the property reads the current
    // value each time. Only 1 and 2 pass through; 3 and -1 both become 0.
    current->ParticleEffect = 2;
    EXPECT_EQ(entry.ParticleAnimation(), 2);
    current->ParticleEffect = -1;
    EXPECT_EQ(entry.ParticleAnimation(), 0);
    EXPECT_TRUE(entry.EnableStoreSaleEntryPointTag());
    EXPECT_EQ(entry.StoreSaleEntryPointTagText(), "SALE");

    // A listing without a banner text turns the tag off on the entry itself, for good.
    current = Sale(std::nullopt, 1, {});
    entry.UpdateSaleEntry();
    EXPECT_FALSE(current->ShowTag);
    current->StoreListing->DisplayDetails = std::map<std::string, std::optional<std::string>> {{"BannerText", "NOW"}};
    EXPECT_FALSE(entry.EnableStoreSaleEntryPointTag());

    // A title alone is enough for the titled popup store.
    entry.OnSaleClick();
    EXPECT_EQ(Storefronts->GetContext(), "HolidaySale");

    // The icon arrives after the sale ended: given back, not shown.
    ASSERT_FALSE(Textures->Pending.empty());
    const int spriteAnnouncements = SpriteAnnounced;
    current = nullptr;
    // The sale ends while its icon requests are still waiting. The late sprite must be released,
    // because no sale is left that would show it.
    entry.UpdateSaleEntry();
    Textures->AnswerAll(scenes::GradientSprite(scenes::Palette::Gold, scenes::Palette::Alert, "Icon"));
    EXPECT_EQ(entry.StoreSaleEntrySprite(), nullptr);
    EXPECT_GE(Textures->Released, 1);
    EXPECT_GT(SpriteAnnounced, spriteAnnouncements);
}

TEST_F(SaleEntryPointTest, WithoutTextsTheSaleOpensThePlainPopupStore)
{
    auto current = Sale(std::nullopt);
    auto& entry = Entry([&] { return current; });
    entry.UpdateSaleEntry();
    // Drops what was raised during setup and refresh, so the one event counted below comes from
    // the click.
    Popups.clear();
    entry.OnSaleClick();
    ASSERT_EQ(Popups.size(), 1U);
    EXPECT_EQ(dynamic_cast<const StorefrontPopupDto&>(*Popups[0].Data).Context, "HolidaySale");
    EXPECT_FALSE(dynamic_cast<const StorefrontPopupDto&>(*Popups[0].Data).ShowIncentivizedAdButton);
}

// ---- what the player sees

TEST_F(SaleEntryPointTest, ThePopupsAndTheSaleEntryPointAsDrawn)
{
    auto& thanks = Thanks();
    Raise(Credit({Item("BonusRoll", 5), Item("Stars", 1500), Item("BonusRoll", 10)}));
    ExpectScreen("PurchaseThanksPopup");
    // Each popup is closed and given time to leave before the next is built, so that no picture
    // contains remains of the one before.
    thanks.Dismiss();
    AdvanceTime(1.5);

    auto& failed = PurchaseResultScenes::BuildTransactionFailedPopup(World(), *Canvas);
    auto payload = std::make_shared<TransactionFailedPopupDto>();
    failed.SetData(engine::Value::Boxed(std::static_pointer_cast<PopupDtoBase>(payload)));
    Stack->Push(&failed, true, true);
    AdvanceTime(1.5);
    ExpectScreen("TransactionFailedPopup");
    failed.PopScreen();
    AdvanceTime(1.5);

    auto& bundle = PurchaseResultScenes::BuildBundlePurchasePopup(World(), *Canvas);
    StepFrames(1);
    bundle.SetData(engine::Value::Boxed(Bundle({{"BannerText", "BEST"}})));
    Stack->Push(&bundle, true, true);
    AdvanceTime(1.5);
    ExpectScreen("BundlePurchasePopup");
    bundle.Dismiss();
    AdvanceTime(1.5);

    auto current = Sale(In(29), 1);
    auto& entry = Entry([&] { return current; });
    entry.UpdateSaleEntry();
    Textures->AnswerAll(CommoditySpriteSheets::ImageSprite("XP_Reward", 64));
    entry.RaiseStoreSaleEntryProperties();
    // The entry announces its own properties, but the view is bound to the host's forwarded ones.
    // Without this call the host's bindings could keep the values from before the sale and the
    // icon arrived.
    Host->RaiseAllPropertiesChanged();
    ExpectScreen("SaleEntryPoint");
}

} // namespace
} // namespace ruvo::ui
