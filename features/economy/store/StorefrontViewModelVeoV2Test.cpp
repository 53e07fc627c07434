/*
 * Exercises the tabbed main store and its popup in a built scene, from the active-tabs setting
 * through tab building and panel set-up to the refresh events, and on to leaving, shortfall
 * messages and dismissal. A typical test loads settings where it needs particular tabs, launches a
 * small catalogue, builds a screen, and then lets frames or time pass so that its routines can
 * run. The fixture supplies the world, the view stack and the recorded Refreshes and TabChanges.
 * Those records also collect what a screen raises during its own start-up, so tests clear them
 * just before the step they measure.
 */
#include "features/economy/store/StorefrontViewModelVeoV2.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreTabContentViewModel.h"
#include "features/economy/store/StoreTabbedTestSupport.h"
#include "features/economy/store/StorefrontPopupViewModelVeoV2.h"
#include "features/scenes/SceneParts.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "platform/engine/Instantiate.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace tabbedtest;

// A list that was never built gives the same empty result as a list without tabs, so a comparison
// fails cleanly instead of reading an unset optional.
std::vector<std::string> Ids(const std::optional<std::vector<std::shared_ptr<StoreTabData>>>& tabs)
{
    std::vector<std::string> ids;
    if (tabs)
        for (const auto& tab : *tabs)
            ids.push_back(tab->Id);
    return ids;
}

// Adds builders for the two screens and for the messages and credits they react to. Settings and
// catalogue have to be in place before a builder runs, because the screen's start-up already reads
// them.
class TabbedStoreTest : public TabbedStoreFixture {
protected:
    StorefrontViewModelVeoV2& MainStore()
    {
        auto& root = scenes::AddRect(World(), *Canvas, "TabbedStore", scenes::Stretch());
        auto& screen = StoreTabbedScenes::BuildTabbedStorefront(World(), root, true);
        Frames(1);
        screen.OnLoaded();
        return screen;
    }
    // The popup is only built and loaded here, not shown. Tests call Under() first so that a view
    // lies beneath it on the stack, then show it themselves.
    StorefrontPopupViewModelVeoV2& Popup()
    {
        auto& root = scenes::AddRect(World(), *Canvas, "TabbedPopup", scenes::Stretch());
        auto& popup = StoreTabbedScenes::BuildTabbedStorefrontPopup(World(), root);
        Frames(1);
        popup.OnLoaded();
        return popup;
    }
    // With no quantity, the message says that BonusRoll is lacking but not by how much. The key
    // matters: credits are compared with it to decide whether the shortfall shrinks or the message
    // goes.
    static std::shared_ptr<InsufficientInventoryMessage> Lacking(std::optional<std::int32_t> quantity)
    {
        auto message = std::make_shared<InsufficientInventoryMessage>();
        message->quantity = quantity;
        message->commodityKey = "BonusRoll";
        message->actionText = "play this game";
        return message;
    }
    // Raises the credited event directly, without a purchase, so tests using it need no started
    // purchasing.
    static void Credit(const std::string& key, std::int32_t quantity)
    {
        PurchaseCreditedEvent credited;
        credited.StoreSkuId = "bought";
        credited.Adjustments = economytest::Adjustment({Item(key, quantity)});
        DomainEvents::Raise(credited);
    }
    // Refreshes of the main store and of popups land in one record. Splitting them by kind lets a
    // test show that one kind leaves the other's panels alone.
    std::vector<StoreListingsRefreshEvent> RefreshesOf(bool popup) const
    {
        std::vector<StoreListingsRefreshEvent> of;
        for (const auto& refresh : Refreshes)
            if (refresh.IsPopup == popup)
                of.push_back(refresh);
        return of;
    }
};

// ---- tab population

TEST_F(TabbedStoreTest, TabsComeFromTheActiveTabsThatHaveDisplayDetails)
{
    // The catalogue below covers three states of display details: filled in, present but empty
    // (the tab gets "Tab Name Not Set"), and absent (the tab is skipped).
    const Details named {{"TabName", "Rolls"}, {"TabImage", "https://cdn.test/rolls.png"}};
    struct Case {
        const char* Name;
        std::optional<std::string> Setting;
        std::vector<std::string> Ids;
        std::vector<std::string> Names;
        bool Condensed;
        bool FirstSelected;
        std::size_t Contents;
    };
    const std::vector<Case> cases = {
        {"no setting: the main storefront", std::nullopt, {"BonusRollStore"}, {"Rolls"}, false, false, 1},
        {"not a list of texts: the main storefront", R"({"tabs": 3})", {"BonusRollStore"}, {"Rolls"}, false, false, 1},
        {"tabs without mapping or display details are skipped",
            R"(["BonusRollStore", "Missing", "Plain", "ScratchersStore"])", {"BonusRollStore", "ScratchersStore"},
            {"Rolls", "Tab Name Not Set"}, true, false, 2},
        {"three tabs are drawn in full", R"(["BonusRollStore", "ScratchersStore", "Gameboard"])",
            {"BonusRollStore", "ScratchersStore", "Gameboard"}, {"Rolls", "Tab Name Not Set", "Boards"}, false, false,
            3},
        {"none qualifies: the single main store", R"(["Missing", "Plain"])", {"BonusRollStore"}, {"Main Store"}, false,
            true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        nettest::SettingsTable table;
        // An unset setting is left out of the table altogether, which is a different case from a
        // value that cannot be read as a list.
        if (c.Setting)
            table["active-store-tabs"] = *c.Setting;
        LoadSettings(table);
        Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)}, named)},
            {"ScratchersStore", Tab("Scratchers", {}, Details {})}, {"Plain", Tab("Plain", {}, std::nullopt)},
            {"Gameboard", Tab("Boards", {}, Details {{"TabName", "Boards"}})}});
        auto& screen = MainStore();
        // Called directly so that both lists can be checked at once, without waiting for the
        // start-up routine.
        screen.PopulateTabs();
        EXPECT_EQ(Ids(screen.Tabs()), c.Ids);
        std::vector<std::string> names;
        for (const auto& tab : *screen.Tabs())
            names.push_back(tab->Name);
        EXPECT_EQ(names, c.Names);
        EXPECT_EQ(screen.UseCondensedTabs(), c.Condensed);
        EXPECT_EQ(screen.Tabs()->front()->UseCondensed, c.Condensed);
        EXPECT_EQ(screen.Tabs()->front()->Selected, c.FirstSelected);
        EXPECT_FALSE(screen.Tabs()->front()->IsPopup);
        EXPECT_EQ(screen.TabContents()->size(), c.Contents);
        if (c.Ids.front() == "BonusRollStore" && c.Names.front() == "Rolls") {
            EXPECT_EQ(screen.Tabs()->front()->ImageUrl, "https://cdn.test/rolls.png");
        }
        // All cases share one fixture world, so the screen, the singletons and the settings must
        // go before the next case makes its own. The pointers are nulled so that nothing later
        // reaches a destroyed object.
        World().Destroy(&screen.GetGameObject());
        World().Destroy(Singletons);
        Singletons = nullptr;
        World().Destroy(&Settings->GetGameObject());
        Settings = nullptr;
        Frames(2);
    }
}

TEST_F(TabbedStoreTest, EachFurtherTabsRefreshWaitsOneStepLonger)
{
    LoadSettings({{"active-store-tabs", R"(["BonusRollStore", "ScratchersStore", "Gameboard"])"}});
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}, {"ScratchersStore", Tab("Scratchers", {})},
        {"Gameboard", Tab("Boards", {})}});
    auto& screen = MainStore();
    screen.PopulateTabs();
    // Lets the store's own start-up run, then drops what it recorded, so that the counts below
    // belong to the explicit call alone.
    Frames(3);
    Refreshes.clear();
    TabChanges.clear();
    screen.StartPopulateListings(std::nullopt, true);
    // One frame is enough although the delays run to seconds: the refresh events are raised
    // together, and each carries its delay for the panel to wait out.
    Frames(1);
    const auto refreshes = RefreshesOf(false);
    ASSERT_EQ(refreshes.size(), 3U);
    const std::vector<std::string> tabs {"BonusRollStore", "ScratchersStore", "Gameboard"};
    // Tab i waits (i + 1) steps of 1.3 seconds: 1.3, 2.6 and 3.9. The first tab's event carries a
    // delay too.
    const std::vector<double> delays {1.3, 2.6, 3.9};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(refreshes[i].TabToRefreshId, tabs[i]);
        EXPECT_EQ(refreshes[i].SelectedTabId, "BonusRollStore") << "no storefront asked: the first active tab";
        // Compared with a tolerance because the step is a float, and 1.3F is not exactly the
        // double 1.3.
        EXPECT_NEAR(refreshes[i].SecondsToWaitBeforeRefreshing, delays[i], 1e-5);
    }
    ASSERT_EQ(TabChanges.size(), 1U);
    EXPECT_EQ(TabChanges[0].TabId, "BonusRollStore");
    EXPECT_EQ(screen.Storefront(), "BonusRollStore") << "the main store follows its tab change";
}

TEST_F(TabbedStoreTest, TheMainStoreWithASkippedTabStillFills)
{
    // "Plain" has no display details, so the store makes two panels for three active tabs and must not wait for a
    // third. The store's own start-up makes the tabs.
    LoadSettings({{"active-store-tabs", R"(["BonusRollStore", "Plain", "ScratchersStore"])"}});
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}, {"Plain", Tab("Plain", {}, std::nullopt)},
        {"ScratchersStore", Tab("Scratchers", {Rolls("s1", 199, 1)})}});
    InitializePurchasing({"r5", "s1"});
    auto& screen = MainStore();
    // A popup's panel set up meanwhile counts for the popup only.
    DomainEvents::Raise(StoreTabContentSetupEvent {true, "BonusRollStore"});
    screen.HandleTransitionIn();
    Frames(4);
    ASSERT_TRUE(screen.TabContents());
    EXPECT_EQ(screen.TabContents()->size(), 2U);
    EXPECT_FALSE(screen.IsWaitingForTabContents()) << "both panels made were counted, well before the time-out";
    ASSERT_FALSE(RefreshesOf(false).empty());

    auto* contents = screen.GetGameObject().Find("StoreTabContents");
    // Panels follow the order of the tabs made. "Plain" left none, so child 0 is the main
    // storefront and child 1 is already the scratchers.
    ASSERT_EQ(contents->ChildCount(), 2U);
    auto& main = *contents->Children()[0]->GetComponent<StoreTabContentViewModel>();
    EXPECT_EQ(Names(main.CurrentListings()), std::vector<std::string> {"r5"}) << "the selected tab fills at once";
    EXPECT_TRUE(main.IsOnCurrentTab());
    // Longer than any delay three active names can produce (3 x 1.3 = 3.9 seconds), so the second
    // panel must have filled by now.
    AdvanceTime(4);
    auto& scratchers = *contents->Children()[1]->GetComponent<StoreTabContentViewModel>();
    EXPECT_EQ(Names(scratchers.CurrentListings()), std::vector<std::string> {"s1"}) << "after its delay";
    EXPECT_FALSE(scratchers.IsOnCurrentTab());
}

TEST_F(TabbedStoreTest, TheWaitForPanelsEndsAfterASecond)
{
    LoadSettings({{"active-store-tabs", R"(["BonusRollStore"])"}});
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    auto& screen = MainStore();
    // The panels' template is gone, so no panel ever announces itself.
    World().Destroy(screen.GetGameObject().Find("Templates/StoreTabContent"));
    // A frame passes so that the template is gone before the population starts.
    Frames(1);
    screen.StartPopulateListings(std::nullopt, false);
    Frames(1);
    ASSERT_TRUE(screen.IsWaitingForTabContents());
    // The tabs are built while the wait is running. Without panels nothing is counted, so only the
    // time-out can end the wait.
    screen.PopulateTabs();
    Refreshes.clear();
    // 0.8 seconds is still within the limit of 1, and the further 0.4 brings the total to 1.2,
    // past it. The two steps check that the wait ends neither early nor late.
    AdvanceTime(0.8);
    EXPECT_TRUE(screen.IsWaitingForTabContents());
    EXPECT_TRUE(RefreshesOf(false).empty());
    AdvanceTime(0.4);
    EXPECT_FALSE(screen.IsWaitingForTabContents());
    EXPECT_EQ(RefreshesOf(false).size(), 1U) << "the store fills what it has";
}

TEST_F(TabbedStoreTest, ALeaveIsReportedOnlyWithoutACreditedPurchase)
{
    // No settings are loaded, so the main storefront is the only active tab.
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    std::vector<LeftStoreWithoutPurchasingEvent> left;
    Listen(left);
    auto& screen = MainStore();
    screen.HandleTransitionIn();
    // Credited between the transitions, so the visit counts as one with a purchase and the leave
    // stays silent.
    Credit("BonusRoll", 5);
    screen.HandleTransitionOut();
    EXPECT_TRUE(left.empty());

    screen.HandleTransitionIn();
    EXPECT_FALSE(screen.HasCompletedToPurchase()) << "entering again resets the flag";
    screen.HandleTransitionOut();
    // The second call finds the shown flag already cleared by the first and returns before raising
    // anything.
    screen.HandleTransitionOut();
    ASSERT_EQ(left.size(), 1U) << "once per leave";
    // Context is the storefront's key, while StorefrontName is the name the catalogue gives for
    // that key, here "Main".
    EXPECT_EQ(left[0].Context, "BonusRollStore");
    EXPECT_EQ(left[0].StorefrontName, "Main");
    EXPECT_EQ(left[0].StoreType, "main");
}

TEST_F(TabbedStoreTest, AContextChangeToTheShownStorefrontOnlyRaisesTheTabChange)
{
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}, {"ScratchersStore", Tab("Scratchers", {})}});
    auto& screen = MainStore();
    screen.PopulateTabs();
    // Drops the changes raised while the tabs were built, so that the single event expected below
    // comes from the context change.
    TabChanges.clear();
    DomainEvents::Raise(StorefrontContextChangedEvent {"BonusRollStore", false});
    ASSERT_EQ(TabChanges.size(), 1U);
    EXPECT_EQ(TabChanges[0].TabId, "BonusRollStore");
    EXPECT_FALSE(TabChanges[0].IsPopup);

    // A different storefront this time. The screen switches at once, although this test never
    // initializes purchasing.
    DomainEvents::Raise(StorefrontContextChangedEvent {"ScratchersStore", false});
    Frames(2);
    EXPECT_EQ(OpenOperations(), 0U) << "purchasing has not started, and nothing blocks input meanwhile";
    EXPECT_EQ(screen.Storefront(), "ScratchersStore");
    EXPECT_TRUE(screen.IsOnScratchers());
    Refreshes.clear();
    screen.HandleTransitionIn();
    Frames(1);
    ASSERT_FALSE(RefreshesOf(false).empty());
    // Without a remembered tab the selection would fall back to the first active tab,
    // BonusRollStore, so this value shows that the request survived until the transition.
    EXPECT_EQ(RefreshesOf(false)[0].SelectedTabId, "ScratchersStore") << "the asked tab is applied at the transition";
}

// ---- the popup

TEST_F(TabbedStoreTest, ThePopupFinishesItsShowWhenItsPanelsAreSetUp)
{
    LoadSettings({{"active-store-tabs", R"(["BonusRollStore", "ScratchersStore"])"}});
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}, {"ScratchersStore", Tab("Scratchers", {})}});
    Under();
    auto& popup = Popup();
    popup.ShowWithDismissCallback("BonusRollStore", nullptr, nullptr);
    // Checked before a frame runs: the popup goes onto the stack at once, and only the filling
    // waits for its panels.
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup);
    Frames(4);
    EXPECT_FALSE(popup.IsWaitingForTabs());
    // One set-up per active tab. Reaching this count ends the wait, and the population is then
    // started once.
    EXPECT_EQ(popup.NumberOfTabsSetUp(), 2);
    EXPECT_EQ(popup.ListingPopulationsStarted(), 1);
    EXPECT_FALSE(popup.ShowNoStoreFrontText());
    ASSERT_FALSE(RefreshesOf(true).empty());
    EXPECT_TRUE(RefreshesOf(false).empty()) << "a popup refreshes only its own panels";

    // The time-out after the finish does nothing.
    AdvanceTime(1.5);
    EXPECT_EQ(popup.ListingPopulationsStarted(), 1);

    // The same storefront with the same catalogue: no new population; another storefront or version: one more.
    popup.Show("BonusRollStore");
    // The count staying at 1 shows that a repeated show with nothing changed does not refill the
    // panels.
    Frames(2);
    EXPECT_EQ(popup.ListingPopulationsStarted(), 1);
    popup.Show("ScratchersStore");
    Frames(2);
    EXPECT_EQ(popup.ListingPopulationsStarted(), 2);
    // Only the catalogue version changes here. The storefront stays the same, so the further
    // population is due to the version alone.
    Storefronts->SetCurrentStoreVersion("v9");
    popup.Show("ScratchersStore");
    Frames(2);
    EXPECT_EQ(popup.ListingPopulationsStarted(), 3);

    // A storefront without a tab shows the popup's text.
    popup.Show("Gameboard");
    Frames(2);
    // "Gameboard" is neither in the active tabs nor in this catalogue, so the popup has no panel
    // to select.
    EXPECT_TRUE(popup.ShowNoStoreFrontText());
}

TEST_F(TabbedStoreTest, ThePopupsShowTimesOutWhenPanelsAreMissed)
{
    LoadSettings({{"active-store-tabs", R"(["BonusRollStore"])"}});
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    Under();
    auto& popup = Popup();
    // With the panel template gone no panel can report itself, which leaves the time-out as the
    // only way for the show to finish.
    World().Destroy(popup.GetGameObject().Find("Contents/Templates/StoreTabContent"));
    Frames(1);
    popup.Show("BonusRollStore");
    Frames(2);
    EXPECT_TRUE(popup.IsWaitingForTabs());
    EXPECT_EQ(popup.ListingPopulationsStarted(), 0);
    // 1.2 seconds passes the one-second limit. The population starts even though no panel was
    // counted.
    AdvanceTime(1.2);
    EXPECT_FALSE(popup.IsWaitingForTabs());
    EXPECT_EQ(popup.ListingPopulationsStarted(), 1) << "the time-out finished the show";
}

TEST_F(TabbedStoreTest, CreditedPurchasesLowerTheShortfallOnDisplay)
{
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    Under();
    auto& popup = Popup();
    popup.ShowWithDismissCallback("BonusRollStore", Lacking(3), nullptr);
    Frames(4);
    // The show has to be finished first, so that the next check proves its completion did not
    // clear the message.
    ASSERT_FALSE(popup.IsWaitingForTabs());
    ASSERT_TRUE(popup.ShouldShowAdditionalInfo()) << "the message stays through the show's completion";
    // The space after the number is part of the match, so that a text with 30 in place of 3 would
    // not pass.
    EXPECT_NE(popup.AdditionalInfo().find("an additional 3 "), std::string::npos) << popup.AdditionalInfo();

    // The shortfall falls from 3 to 3 - 2 = 1. The credit of 1 further down brings it to 0, and
    // the message is removed rather than shown with a zero.
    Credit("BonusRoll", 2);
    ASSERT_TRUE(popup.ShouldShowAdditionalInfo());
    EXPECT_NE(popup.AdditionalInfo().find("an additional 1 "), std::string::npos) << popup.AdditionalInfo();
    // The view model's text is already right above. The frame lets the binding carry it to the
    // label in the scene.
    Frames(1);
    const auto* text = popup.GetGameObject().Find("Contents/AdditionalInfo/Text")->GetComponent<uikit::Text>();
    EXPECT_NE(text->GetText().find("an additional 1 "), std::string::npos) << text->GetText();

    Credit("BonusRoll", 1);
    EXPECT_FALSE(popup.ShouldShowAdditionalInfo());
    EXPECT_EQ(popup.AdditionalInfo(), "");
}

TEST_F(TabbedStoreTest, OtherCreditsClearAShortfallAndAMessageWithoutQuantityStays)
{
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    Under();
    auto& popup = Popup();
    popup.ShowWithDismissCallback("BonusRollStore", Lacking(std::nullopt), nullptr);
    Frames(4);
    // There is no number to lower, so even a credit of the missing commodity leaves the message as
    // it was.
    Credit("BonusRoll", 5);
    ASSERT_TRUE(popup.ShouldShowAdditionalInfo());
    EXPECT_FALSE(dynamic_cast<const InsufficientInventoryMessage&>(*popup.Message()).quantity.has_value());

    Credit("DiamondDazu", 5);
    EXPECT_FALSE(popup.ShouldShowAdditionalInfo()) << "something else than the missing commodity";
}

TEST_F(TabbedStoreTest, EveryDismissCallbackRunsOnceWhenThePopupIsDisabled)
{
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    auto& lobby = Under();
    auto& popup = Popup();
    int first = 0;
    int second = 0;
    popup.ShowWithDismissCallback("BonusRollStore", nullptr, [&first] { ++first; });
    Frames(2);
    // Showing the open popup again adds its callback to the waiting ones instead of replacing the
    // first, hence the two pending below.
    popup.ShowWithDismissCallback("BonusRollStore", nullptr, [&second] { ++second; });
    Frames(2);
    EXPECT_EQ(popup.PendingDismissCallbacks(), 2U);
    EXPECT_EQ(first + second, 0);

    popup.Dismiss();
    FrameInterval = std::chrono::milliseconds(250);
    // Time for the dismissal to finish. The callbacks are tied to the popup being disabled at its
    // end, not to the call of Dismiss.
    AdvanceTime(2);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &lobby);
    EXPECT_FALSE(popup.IsActiveAndEnabled());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(popup.PendingDismissCallbacks(), 0U);

    // Disabling the popup a second time would run any callback still held, so the unchanged count
    // shows that the list was emptied.
    popup.GetGameObject().SetActive(true);
    popup.GetGameObject().SetActive(false);
    EXPECT_EQ(first, 1) << "forgotten after they ran";
}

TEST_F(TabbedStoreTest, ADismissUnderAnotherViewDoesNothing)
{
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    Under();
    auto& popup = Popup();
    popup.Show("BonusRollStore");
    Frames(2);
    auto& alert = World().CreateGameObject("Alert").AddComponent<ViewModel>();
    // The alert now covers the popup, so the popup is no longer the top view when it is asked to
    // dismiss itself.
    Stack->Push(&alert, true, false);
    Frames(2);
    popup.Dismiss();
    Frames(2);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &alert);
}

// ---- the catalogue's show requests

TEST_F(TabbedStoreTest, TheManagerOpensTheTabbedPopupWithTheCallerCallback)
{
    Launch({{"BonusRollStore", Tab("Main", {Rolls("r5", 499, 5)})}});
    Under();
    auto& popup = Popup();
    // The test loader hands out this ready-made popup when the manager asks for the class by name,
    // so the request reaches a screen the test can inspect.
    Loader->Views[StorefrontsManager::TabbedPopupStoreViewModelClass] = &popup;
    int dismissed = 0;
    Storefronts->ShowTabbedStorefrontPopup("BonusRollStore", [&dismissed] { ++dismissed; });
    EXPECT_EQ(Loader->Asked, std::vector<std::string> {"StorefrontPopupViewModelVeoV2"});
    EXPECT_EQ(Storefronts->GetContext(), std::optional<std::string>("BonusRollStore"));
    // Checked without running a frame: the manager has passed the caller's callback on and the
    // popup is on the stack as soon as the request returns.
    EXPECT_EQ(popup.PendingDismissCallbacks(), 1U);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup);

    // A second request while the popup is open, this time with a message. The popup must still
    // take the message over.
    Storefronts->ShowTabbedStorefrontWithMessage(Lacking(4), "BonusRollStore");
    Frames(4);
    EXPECT_TRUE(popup.ShouldShowAdditionalInfo());

    EXPECT_FALSE(Storefronts->IsStoreV2Enabled()) << "the generation is not picked as the game stands";
    EXPECT_EQ(Storefronts->TabbedMainStoreContext("BonusRollStore"), "BonusRollStore");
    // A name that is not an active tab falls back to the main storefront instead of being passed
    // through.
    EXPECT_EQ(Storefronts->TabbedMainStoreContext("NotATab"), "BonusRollStore");
}

} // namespace
} // namespace ruvo::ui
