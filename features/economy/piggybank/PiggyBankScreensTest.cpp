/*
 * Checks the piggy bank's texts and view models in a small running interface with a canvas, a view
 * stack, a one-second timer and a software renderer. Open starts the manager with a given piggy
 * bank and can add a store with one product; PushPopUp then has the manager open the popup, which
 * the scene loader builds. The tests act on the view models directly and read back their
 * properties, their triggers, the view stack and the requests sent. Three of them also compare the
 * drawn screen with a reference image.
 */
#include "features/economy/piggybank/PiggyBankViewModels.h"

#include "core/economy/StoreResponseDto.h"
#include "features/economy/EconomyTestSupport.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/piggybank/PiggyBankScenes.h"
#include "features/economy/piggybank/PiggyBankTestSupport.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/giftgrab/DailyGiftingScreenKind.h"
#include "features/scenes/GameScenes.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextSprites.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/core/LocalStorage.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/CentralTimer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ruvo::ui {
namespace {

using namespace piggybanktest;

const nettest::SettingsTable AllOn {{"piggy_bank_sale_icon_toggle", "true"},
    {"piggy_bank_br_wallet_icon_toggle", "true"}, {"piggy_bank_dropdown_icon_toggle", "true"},
    {"piggy_bank_popup_get_more_toggle", "true"}, {"piggy_bank_popup_auto_toggle", "true"}};

// An empty screen that carries the daily gifting interface. On top of the view stack it is enough
// to keep the drop-down from opening.
class DailyGiftingScreen final : public ViewModel, public IDailyGiftingScreen { };

// What a view model raised: its triggers, and its announced booleans as "name=true".
class Raised final : public IViewModelListener {
public:
    std::vector<std::string> Triggers;
    std::vector<std::string> Properties;
    void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
    void OnRaiseTrigger(const std::string& tag, const engine::Value&) override { Triggers.push_back(tag); }
    void OnRaisePropertyChanged(std::optional<std::string_view> name, const engine::Value& value) override
    {
        // An announcement without a name, or with a value that is not a boolean, is left out, so
        // changes of text do not appear in the lists the tests compare.
        if (name && value.Is<bool>())
            Properties.push_back(std::string(*name) + "=" + (value.Get<bool>() ? "true" : "false"));
    }
};

class PiggyBankScreensTest : public PiggyBankFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the steps below use its world, and the types are
        // registered before the first objects are created.
        PiggyBankFixture::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        CommoditySpriteSheets::Install();
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0.1f, 0.12f, 0.3f, 1};
        Timer = &World().CreateGameObject("Timer").AddComponent<CentralTimer>();
        Stack = &World().CreateGameObject("Stack").AddComponent<RootViewStack>();
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        // The loader is given the canvas to build the scenes on, so it can only be made after the
        // canvas. It is registered before any manager starts, since the drop-down is loaded as
        // soon as the settings are read.
        Loader = std::make_shared<PiggyBankSceneLoader>(World(), Canvas);
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
        Lobby = &World().CreateGameObject("Lobby").AddComponent<ViewModel>();
        // The lobby lies at the bottom of the stack, so a popup that is dismissed leaves another
        // view as the current one.
        Stack->Push(Lobby, false, false);
        _feedback = DomainEvents::RegisterDomainEventHandler<TactileFeedbackEvent>(
            [this](const TactileFeedbackEvent& event) { Feedback.push_back(event.Message); });
        StepFrames(1);
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before anything is taken down. The
        // store objects are then destroyed, and a frame is run, while the purchasing service is
        // still registered. The base fixture comes later because its world is needed until then.
        DomainEvents::UnregisterDomainEventHandler<TactileFeedbackEvent>(*_feedback);
        if (Singletons)
            World().Destroy(Singletons);
        Frames(1);
        CommonServiceFactory::Unregister<sdk::IInAppPurchasing>();
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        PiggyBankFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // The manager started with this piggy bank (and the store with the cash-out listing when asked).
    TestPiggyBankManager& Open(const PiggyBankResponse& piggy, bool withListing = false)
    {
        auto& manager = Started(AllOn, piggy);
        if (withListing) {
            // The store's answers are posted to the main thread and not given inside the call, so
            // a test has to step frames after a purchase before it looks at the result.
            Store = std::make_shared<sdk::HeadlessInAppPurchasing>(
                World().GetApplication().PersistentDataPath() / "StoreTransactions.json",
                [this](std::function<void()> answer) { World().MainThread().Post(std::move(answer)); });
            // The product id has to be the same in the price table, the scripted outcome, the
            // listing and the Initialize call below, or the popup would find no listing or no
            // price.
            Store->LocalizedPrices = {{"piggy.cashout", "$2.99"}};
            // The held payment leaves the purchase without a credit. The popup therefore keeps
            // waiting until the test raises the credit event itself.
            Store->Scripted["piggy.cashout"].push_back(sdk::HeadlessInAppPurchasing::Outcome::HeldPayment());
            CommonServiceFactory::Register<sdk::IInAppPurchasing>(Store);
            Singletons = &World().CreateGameObject("Store");
            auto& storefronts = Singletons->AddComponent<StorefrontsManagerVeo>();
            Purchases = &Singletons->AddComponent<InAppPurchaseManager>();
            Frames(2);
            auto listing = std::make_shared<StoreListingSkuDto>(
                economytest::Listing("piggy.cashout", "USD", 299, {economytest::Item("BonusRoll", 20)}));
            // The listing is wrapped the way the catalogue delivers it: the mapping holds a
            // storefront, the storefront holds entries, and the entry holds the listing under the
            // same name.
            auto mapping = std::make_shared<StoreFrontMappingDto>();
            mapping->StoreFront = std::make_shared<StoreFrontDto>();
            mapping->StoreFront->Name = "Piggy";
            auto entry = std::make_shared<StoreFrontStoreListingDto>();
            entry->Name = listing->Name;
            entry->StoreListing = listing;
            mapping->StoreFront->Listings = std::vector<std::shared_ptr<StoreFrontStoreListingDto>> {entry};
            storefronts.UpdateStoreListings({{StorefrontsManager::GetPiggyBankStoreName(), mapping}});
            // Kept through the catalogue's own refreshes.
            storefronts.OverrideListingsForStorefront(StorefrontsManager::GetPiggyBankStoreName(), {listing});
            Purchases->Initialize({"piggy.cashout"});
            Frames(6);
        }
        return manager;
    }
    PiggyBankIapPopUpViewModel& PushPopUp(std::function<void(bool)> dismissed = {})
    {
        // The manager is looked up as the registered service and used without a null check, so
        // Open must have been called first.
        auto* manager = dynamic_cast<PiggyBankManager*>(CommonServiceFactory::GetServiceIfExists<IPiggyBankManager>());
        manager->ShowGetMorePopUp(std::move(dismissed));
        Frames(4);
        // The added second lets the opening run to its end, so the caller gets a popup that is
        // fully on the stack.
        AdvanceTime(1);
        Frames(2);
        EXPECT_NE(Loader->PopUp, nullptr);
        return *Loader->PopUp;
    }
    void Shot(const std::string& name)
    {
        // Moves game time by one second so that running animations settle before the picture is
        // read. A test that measures time afterwards has to count this second in.
        AdvanceTime(1);
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ::ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_ECONOMY_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_ECONOMY_TESTDATA) + "/" + name + ".png", name);
    }

    // These three members are initialized in this order, before SetUp runs: the screen size first,
    // then the backend, then the UI system that is given the backend. The size of 375 by 667 also
    // decides the size of the pictures compared with the references.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    std::shared_ptr<PiggyBankSceneLoader> Loader;
    std::shared_ptr<sdk::HeadlessInAppPurchasing> Store;
    engine::GameObject* Singletons = nullptr;
    engine::GameObject* Canvas = nullptr;
    InAppPurchaseManager* Purchases = nullptr;
    RootViewStack* Stack = nullptr;
    CentralTimer* Timer = nullptr;
    ViewModel* Lobby = nullptr;
    std::vector<std::string> Feedback;

private:
    std::shared_ptr<GenericHandler<TactileFeedbackEvent>> _feedback;
};

TEST(PiggyBankTextsTest, TheFirstLineFollowsTheFillRatio)
{
    struct Case {
        std::optional<double> Ratio;
        float Spend;
        std::int32_t Add;
        std::string Text;
    };
    // For 0.5, 0.25, 1.0 and 0.4 the number to spend is one divided by the ratio, with one roll
    // added: 1 / 0.4 is 2.5. The ratios 0.33 and 0.66 are read as one and two thirds, so 3 spent
    // add 1 or 2. For 0.375 the expected pair is 2 and 1, not the quotient of about 2.67. A ratio
    // of zero and a missing one give the same text.
    const std::vector<Case> cases {
        {0.5, 2, 1, "Spend 2 Bonus Rolls to add 1 to your Piggy Bank."},
        {0.25, 4, 1, "Spend 4 Bonus Rolls to add 1 to your Piggy Bank."},
        {1.0, 1, 1, "Spend 1 Bonus Rolls to add 1 to your Piggy Bank."},
        {0.33, 3, 1, "Spend 3 Bonus Rolls to add 1 to your Piggy Bank."},
        {0.66, 3, 2, "Spend 3 Bonus Rolls to add 2 to your Piggy Bank."},
        {0.4, 2.5F, 1, "Spend 2.5 Bonus Rolls to add 1 to your Piggy Bank."},
        {0.375, 2, 1, "Spend 2 Bonus Rolls to add 1 to your Piggy Bank."},
        {0.0, 0, 0, "Spend 0 Bonus Rolls to add 0 to your Piggy Bank."},
        {std::nullopt, 0, 0, "Spend 0 Bonus Rolls to add 0 to your Piggy Bank."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ratio ? std::to_string(*c.Ratio) : "none");
        const auto [spend, add] = PiggyBankTexts::Line1Numbers(c.Ratio);
        EXPECT_FLOAT_EQ(spend, c.Spend);
        EXPECT_EQ(add, c.Add);
        EXPECT_EQ(PiggyBankTexts::Line1(c.Ratio), c.Text);
    }
}

TEST_F(PiggyBankScreensTest, ThePopupsLinesAndBuyButtonFollowTheBalanceAgainstTheMinimum)
{
    struct Case {
        std::int32_t Balance;
        std::string Line2;
        bool BuyEnabled;
        bool Empty;
    };
    // The minimum is 10 and the capacity 50. At 0 the piggy bank counts as empty and has its own
    // text, 7 is below the minimum and keeps the button locked, and 12 unlocks it. There is no
    // store in this test, so the button follows the balance and not the presence of a price.
    const std::vector<Case> cases {
        {0, "Fill your Piggy Bank by spending Bonus Rolls anywhere in the game!", false, true},
        {7, "Your Piggy Bank unlocks for purchase when you fill it with at least 10 Bonus Rolls!", false, false},
        {12, "Buy now to open it and get 12 Bonus Rolls!", true, false},
    };
    auto& manager = Open(Piggy(0, 50));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Balance);
        Http->Set(PiggyRoute, Reply(Piggy(c.Balance, 50)));
        manager.GetPiggyBank(PiggyBankManager::ResponseCallback {}, false, false);
        Frames(4);
        // This popup is a local object that was never put into a scene. It can still answer
        // because it reads the piggy bank the manager has just fetched.
        PiggyBankIapPopUpViewModel popup;
        EXPECT_EQ(popup.Line2NotFullPiggyBankPopUp(), c.Line2);
        EXPECT_EQ(popup.ShouldEnableBuyButton(), c.BuyEnabled);
        EXPECT_EQ(popup.CanBuyPiggyBank(), c.BuyEnabled);
        EXPECT_EQ(popup.IsEmpty(), c.Empty);
        EXPECT_EQ(popup.PiggyBankProgress(), std::to_string(c.Balance) + "/50");
        EXPECT_EQ(popup.LocalizedPrice(), "") << "no listing";
    }
}

TEST_F(PiggyBankScreensTest, ThePopupShowsTheFreshStateAndItsDismissalTellsTheGetMoreButtonNothingWasBought)
{
    FrameInterval = std::chrono::milliseconds(100);
    Open(Piggy(12, 50));
    std::vector<bool> dismissed;
    auto& popup = PushPopUp([&](bool purchased) { dismissed.push_back(purchased); });
    EXPECT_EQ(Stack->Current(), &popup);
    EXPECT_TRUE(Timer->OnOneSecondTick.IsSubscribed(&popup));
    EXPECT_EQ(popup.PiggyBankTimer(), "23h 59m");
    Shot("PiggyBankPopUp");
    // Nothing was bought, so the callback must receive false, and exactly once. The time added
    // afterwards lets the popup leave the stack, and the last check shows that its callbacks are
    // cleared with it.
    popup.OnDismiss();
    AdvanceTime(1);
    Frames(2);
    EXPECT_EQ(dismissed, std::vector<bool>({false}));
    EXPECT_NE(Stack->Current(), &popup);
    EXPECT_FALSE(Timer->OnOneSecondTick.IsSubscribed(&popup)) << "a hidden popup leaves the tick";
    EXPECT_EQ(popup.OnDismissCallback.Count(), 0U);
}

TEST_F(PiggyBankScreensTest, BuyingWaitsForTheCreditOfItsOwnProductAndThenDismissesAsBought)
{
    FrameInterval = std::chrono::milliseconds(100);
    Open(Piggy(12, 50), true);
    std::vector<bool> dismissed;
    auto& popup = PushPopUp([&](bool purchased) { dismissed.push_back(purchased); });
    ASSERT_TRUE(popup.HasListing());
    EXPECT_EQ(popup.LocalizedPrice(), "$2.99");
    popup.OnClickBuyPiggyBank();
    Frames(4);
    ASSERT_TRUE(popup.IsWaitingForCredit());
    PurchaseCreditedEvent other;
    other.ProductId = "rolls.5";
    DomainEvents::Raise(other);
    EXPECT_TRUE(popup.IsWaitingForCredit()) << "another product's credit is ignored";
    EXPECT_TRUE(dismissed.empty());
    // The count is taken after the foreign credit and just before the matching one, so the one
    // extra request belongs to the matching credit. The test never calls OnDismiss: the popup
    // closes itself and reports true.
    const auto fetches = Http->CountFor(PiggyRoute);
    PurchaseCreditedEvent mine;
    mine.ProductId = "piggy.cashout";
    DomainEvents::Raise(mine);
    Frames(4);
    EXPECT_FALSE(popup.IsWaitingForCredit());
    EXPECT_EQ(dismissed, std::vector<bool>({true}));
    EXPECT_EQ(Http->CountFor(PiggyRoute), fetches + 1) << "every screen learns the broken piggy bank";
}

TEST_F(PiggyBankScreensTest, OnceTheEndPassesTheCountdownEmptiesTheTimerTurnsOffAndBuyingIsRefused)
{
    FrameInterval = std::chrono::milliseconds(100);
    // The last argument is the time left in hours. Half an hour is 1800 seconds, so setting the
    // clock to 1801 puts it one second past the end.
    Open(Piggy(12, 50, 10, 0.5));
    Raised raised;
    auto& popup = PushPopUp();
    // The listener is added once the popup is open, so the list holds just what the tick
    // announces. It is removed again because the popup outlives this local object.
    popup.AddListener(raised);
    ServerClock::Reset(Start() + TimeSpan::FromSeconds(1801));
    popup.Tick();
    popup.RemoveListener(raised);
    EXPECT_EQ(popup.PiggyBankTimer(), "");
    EXPECT_EQ(raised.Properties, std::vector<std::string>({"EnablePiggyBankTimer=false"}));
    popup.OnClickBuyPiggyBank();
    EXPECT_EQ(Feedback, std::vector<std::string>({"The Piggy Bank is no longer available!"}));
}

TEST_F(PiggyBankScreensTest, TheDropDownCountsUpAfterASpendButNotOverTheGameboardsKindOfScreens)
{
    FrameInterval = std::chrono::milliseconds(100);
    auto& manager = Open(Piggy(4, 20));
    Frames(2);
    auto* dropDown = Loader->DropDown;
    ASSERT_NE(dropDown, nullptr) << "loaded when the settings are read";
    EXPECT_TRUE(dropDown->GetGameObject().ActiveSelf());
    Frames(3);
    EXPECT_EQ(dropDown->PiggyBankCounter(), 4);
    Raised raised;
    dropDown->AddListener(raised);
    const auto& triggers = raised.Triggers;

    // Over the daily gifting screen nothing drops down and the counter stays.
    auto& gifting = World().CreateGameObject("Gifting").AddComponent<DailyGiftingScreen>();
    Stack->Push(&gifting, false, false);
    AdvanceTime(1);
    Frames(2);
    Http->Set(PiggyRoute, Reply(Piggy(5, 20)));
    // The event is invoked directly with the animate flag set, so the gifting screen is the one
    // thing that can hold the drop-down back. The 2.5 seconds that follow are longer than the
    // two-second delay before a count, so a count that was merely late would show up here.
    manager.OnSpentBonusRoll.Invoke(std::make_shared<PiggyBankResponse>(Piggy(5, 20)), true);
    AdvanceTime(2.5);
    Frames(2);
    EXPECT_TRUE(triggers.empty());
    EXPECT_EQ(dropDown->PiggyBankCounter(), 4);

    Stack->Pop();
    AdvanceTime(1);
    Frames(2);
    Http->Set(PiggyRoute, Reply(Piggy(6, 20)));
    // The new balance is fetched into the cache first, and that cached reply is then handed to the
    // event. The counter goes from 4 straight to 6, as the 5 that came during the gifting screen
    // was never shown.
    manager.GetPiggyBank(PiggyBankManager::ResponseCallback {}, false, false);
    Frames(4);
    manager.OnSpentBonusRoll.Invoke(PiggyBankManager::GetPiggyBankCache(), true);
    EXPECT_EQ(triggers, std::vector<std::string>({"PiggyBankDropDownNotFull"}));
    EXPECT_EQ(dropDown->PiggyBankCounter(), 4) << "the count starts two seconds later";
    AdvanceTime(2.1);
    Frames(2);
    EXPECT_EQ(dropDown->PiggyBankCounter(), 6);
    dropDown->RemoveListener(raised);
    Shot("PiggyBankDropDown");
}

TEST_F(PiggyBankScreensTest, TheLobbyEntryShowsFullAndTheCountdownAndOpensThePopup)
{
    FrameInterval = std::chrono::milliseconds(100);
    Open(Piggy(20, 20));
    auto& lobbyRoot = scenes::AddRect(World(), *Canvas, "LobbyCorner", scenes::Stretch());
    scenes::AddPanel(World(), lobbyRoot, "LobbyBackground", scenes::Stretch(), scenes::Palette::Deep);
    // The tile is built straight onto the canvas, without the lobby around it. At 20 of 20 the
    // word "Full" takes the place of the count.
    auto& entry = PiggyBankScenes::BuildSaleEntry(World(), lobbyRoot);
    Frames(3);
    entry.Refresh();
    EXPECT_EQ(entry.PiggyBankBRCount(), "Full");
    EXPECT_TRUE(entry.EnablePiggyBankSaleEntryPoint());
    EXPECT_TRUE(entry.IsSubscribedToCentralTimer());
    EXPECT_EQ(entry.PiggyBankTimeRemaining(), "23h 59m");
    Shot("PiggyBankLobbyEntry");
    // Calls the method that the tile's TapBinding names, so this follows the same path as a tap
    // from that point on.
    entry.TappedOnSalePiggyBankEntry();
    Frames(4);
    EXPECT_EQ(Loader->Requested.back(), "PiggyBankIapPopUpViewModel without scrim");
}

} // namespace
} // namespace ruvo::ui
