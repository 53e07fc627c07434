/*
 * Drives the popup store and the main store over a headless ads SDK, and judges them by the view
 * stack, the raised events and the SDK's call log. Each test launches the catalogue first; those
 * about ads then call Ads before building a screen. Frames and AdvanceTime let time pass by hand,
 * and closing the popup takes effect only once its transition has ended. Event vectors and SDK
 * counts run on through a test, so later expectations are totals.
 */
#include "features/economy/store/StorefrontPopupViewModelVeoV3.h"

#include "features/ads/AdsTestSupport.h"
#include "features/economy/store/PurchaseResultPopups.h"
#include "features/economy/store/StoreCellTestSupport.h"
#include "features/survivor/SurvivorGameScreenKind.h"
#include "services/ads/AdsEvents.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/popups/PopupManager.h"
#include "ui/theming/ColorUtils.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace storetest;

// Has no behaviour: its ISurvivorGameScreen base is what the test needs, since a pushed screen of
// that type hides the popup's video button.
class SurvivorBoard final : public ViewModel, public ISurvivorGameScreen { };

// Collects the events the tests assert on. The fixture object is new for each test, so the vectors
// and the SDK log start empty.
class StorePopupAndEarnTest : public StoreCellFixture {
protected:
    void SetUp() override
    {
        StoreCellFixture::SetUp();
        Listen(Finished);
        Listen(Taps);
        Listen(Toasts);
    }
    void TearDown() override
    {
        // Removed before the base teardown so that no later test finds this test's manager, and
        // done for all tests, with or without a call to Ads.
        CommonServiceFactory::Unregister<ads::AdsManager>();
        StoreCellFixture::TearDown();
    }

    static StorefrontsManager::Mappings Catalogue()
    {
        // The keys are what tests pass to Show; the titles are not. Three of the fronts have a
        // kind of video to offer and Gameboard has none, which gives the earn test its negative
        // case.
        return {{"BonusRollStore", Front("Main Store", {Rolls("r10", 199, 10)})},
            {"ScratchersStore",
                Front("Scratchers", {Sku("common", "DiamondDazu", 20, {Item("Scratcher.CommonScratcher", 1)})})},
            {"MazeCurrencyStore", Front("Maze", {Sku("coins", "DiamondDazu", 20, {Item("Maze.Currency", 10)})})},
            {"Gameboard", Front("Boards", {Rolls("board", 99, 1)})}};
    }
    StorefrontPopupViewModelVeoV3& Popup()
    {
        auto& root = scenes::AddRect(World(), *Canvas, "StorefrontPopup", scenes::Stretch());
        auto& popup = StoreScreenScene::BuildStorefrontPopup(World(), root);
        Frames(1);
        // No loader runs for this hand-built scene, so the loaded step is called here, after one
        // frame.
        popup.OnLoaded();
        return popup;
    }
    StorefrontViewModelVeoV3& MainStore()
    {
        auto& root = scenes::AddRect(World(), *Canvas, "Storefront", scenes::Stretch());
        auto& screen = StoreScreenScene::BuildStorefront(World(), root, true);
        Frames(1);
        screen.OnLoaded();
        return screen;
    }
    // The game's ads manager over the headless SDK, started and ready.
    ads::testing::ScriptedAvailabilityAdsManager& Ads(bool videoAvailable)
    {
        auto& adverts = ads::testing::AddAdsManager(World(), Sdk);
        // Set before the frames and the ready signal, so the manager starts with the wanted
        // availability.
        adverts.VideoAvailable = videoAvailable;
        Frames(2);
        ads::testing::SdkReady(*Sdk);
        Frames(1);
        return adverts;
    }
    std::size_t SdkCalls(const std::string& name) const { return Sdk->CallsNamed(name).size(); }
    static std::shared_ptr<StorefrontPopupDto> Payload(std::string context, bool adButton)
    {
        auto payload = std::make_shared<StorefrontPopupDto>();
        payload->StoreFrontType = "StorefrontPopupViewModelVeoV3";
        payload->Context = std::move(context);
        payload->ShowIncentivizedAdButton = adButton;
        return payload;
    }

    std::shared_ptr<sdk::HeadlessAdsManager> Sdk = std::make_shared<sdk::HeadlessAdsManager>();
    std::vector<StorefrontFinishedWatchingIncentivizedVideo> Finished;
    std::vector<UXV5AnalyticsEvent> Taps;
    std::vector<TactileFeedbackEvent> Toasts;
};

// ---- the popup store

TEST_F(StorePopupAndEarnTest, ShowingPushesThePopupOnceAndDismissWaitsForTheTransition)
{
    Launch(Catalogue());
    auto& under = Under();
    auto& popup = Popup();
    popup.Show("BonusRollStore");
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup);
    const auto entries = Stack->Count();
    popup.Show("ScratchersStore");
    EXPECT_EQ(Stack->Count(), entries) << "already the current view: not pushed again";
    EXPECT_EQ(popup.Storefront(), "ScratchersStore");
    EXPECT_EQ(popup.ScrollIndicatorBottomPosition().Y, 10.0F);
    EXPECT_TRUE(popup.IsCurrentView());

    // Tried only while a transition runs: at rest, this Dismiss would really close the popup and
    // spoil the next steps.
    if (popup.IsTransitioning()) {
        popup.Dismiss();
        EXPECT_EQ(Stack->GetViewModelOnTop(), &popup) << "ignored while transitioning";
    }
    // Enough time for the transition to end, as Dismiss would otherwise be ignored and the screen
    // below would not return to the top.
    AdvanceTime(2);
    popup.Dismiss();
    Frames(2);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &under);
}

TEST_F(StorePopupAndEarnTest, TheStoreFrontRequestShowsThePopupOnlyOverTheViewItWasAskedOver)
{
    Launch(Catalogue());
    auto& manager = World().CreateGameObject("Popups").AddComponent<PopupManager>();
    Frames(1);
    auto& popup = Popup();
    popup.GetGameObject().SetActive(false);
    // Keyed by the StoreFrontType that Payload sets, so the request resolves to this popup.
    Loader->Views["StorefrontPopupViewModelVeoV3"] = &popup;
    StorefrontPopupPresenter presenter;

    // Loaded while the lobby is still under the popups: shown with its payload's storefront.
    Under();
    // Holds the load's answer until AnswerDeferred, which leaves room to change the stack between
    // request and callback.
    Loader->Defer = true;
    presenter.Present(manager, PopupEvent {PopupType::StoreFront, Payload("ScratchersStore", false)});
    Loader->AnswerDeferred();
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup);
    EXPECT_EQ(popup.Storefront(), "ScratchersStore");
    // The test sets no payload itself, so this one came through the presenter's SetData.
    ASSERT_NE(popup.PopupPayload(), nullptr);
    EXPECT_TRUE(popup.IsPopup());
    AdvanceTime(2);
    popup.Dismiss();
    AdvanceTime(2);

    // The player went to another screen while the store loaded: nothing is shown.
    Loader->Defer = true;
    presenter.Present(manager, PopupEvent {PopupType::StoreFront, Payload("BonusRollStore", false)});
    auto& elsewhere = World().CreateGameObject("Elsewhere").AddComponent<ViewModel>();
    // Pushed after the request and before the answer, so the view found by the callback differs
    // from the one remembered.
    Stack->Push(&elsewhere, false, false);
    Frames(2);
    Loader->AnswerDeferred();
    EXPECT_EQ(Stack->GetViewModelOnTop(), &elsewhere);
    // Still the first request's storefront: the callback returned before Show.
    EXPECT_EQ(popup.Storefront(), "ScratchersStore");
}

TEST_F(StorePopupAndEarnTest, ThePurchaseThanksPromptClosesThePopupOnTop)
{
    Launch(Catalogue());
    auto& under = Under();
    auto& popup = Popup();
    popup.Show("BonusRollStore");
    AdvanceTime(2);
    // The Dismiss transition must leave the popup open; it comes first because Open closes it.
    DomainEvents::Raise(
        PurchaseThanksPromptTransitionEvent(nullptr, PurchaseThanksPromptTransitionEvent::TransitionType::Dismiss));
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup);
    DomainEvents::Raise(
        PurchaseThanksPromptTransitionEvent(nullptr, PurchaseThanksPromptTransitionEvent::TransitionType::Open));
    Frames(2);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &under);
}

TEST_F(StorePopupAndEarnTest, ThePopupsVideoButtonsFollowThePayloadAndTheirEndsAreAnnounced)
{
    Launch(Catalogue());
    Ads(true);
    Under();
    auto& popup = Popup();
    // SetData alone is enough to drive the buttons; the popup has not been shown yet.
    popup.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Payload("BonusRollStore", true))));
    EXPECT_TRUE(popup.ShowIncentivizedAdButton());
    EXPECT_FALSE(popup.ShowIncentivizedMazeCoinsAdButton());
    popup.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Payload("BonusRollStore", false))));
    EXPECT_FALSE(popup.ShowIncentivizedAdButton()) << "the payload did not allow it";

    // Never during a survivor game.
    auto& board = World().CreateGameObject("Survivor").AddComponent<SurvivorBoard>();
    Stack->Push(&board, false, false);
    Frames(2);
    // The same payload made the button visible above, so the board on the stack is the one thing
    // that differs.
    popup.SetData(engine::Value::Boxed(std::shared_ptr<PopupDtoBase>(Payload("BonusRollStore", true))));
    EXPECT_FALSE(popup.ShowIncentivizedAdButton());
    Stack->PopV2(&board);
    Frames(2);

    // The maze-coin button without a loaded video only shows the toast.
    popup.WatchIncentivizedMazeCoinsAd();
    ASSERT_EQ(Toasts.size(), 1U);
    EXPECT_EQ(Toasts[0].Message, "No videos available right now");
    // The early return comes before the ads manager is asked, so there is no end to announce.
    EXPECT_TRUE(Finished.empty());

    // A video that cannot be shown ends at once as failed: the popup stays, the end is announced.
    popup.Show("BonusRollStore");
    AdvanceTime(2);
    auto& adverts = *CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
    // This button does not check for a loaded video, so the request goes to the manager and the
    // failure comes back through the callback.
    static_cast<ads::testing::ScriptedAvailabilityAdsManager&>(adverts).VideoAvailable = false;
    popup.WatchIncentivizedBonusRollsAd();
    Frames(2);
    ASSERT_EQ(Finished.size(), 1U);
    EXPECT_FALSE(Finished[0].Success);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &popup);
}

// ---- the earn buttons

TEST_F(StorePopupAndEarnTest, EarnPropertiesFollowTheStorefrontTheVideosAndTheConnection)
{
    Launch(Catalogue());
    Ads(true);
    auto& store = MainStore();
    // Earn buttons and videos are independent: ScratchersStore has both, MazeCurrencyStore has a
    // video without earn buttons.
    struct Case {
        const char* Storefront;
        bool HasEarnButtons;
        bool BonusRollVideo;
        bool ScratcherVideo;
        bool MazeVideo;
    };
    for (const auto& c :
        {Case {"BonusRollStore", true, true, false, false}, Case {"ScratchersStore", true, false, true, false},
            Case {"MazeCurrencyStore", false, false, false, true}, Case {"Gameboard", false, false, false, false}}) {
        store.Show(c.Storefront);
        EXPECT_EQ(store.StoreHasEarnButtons(), c.HasEarnButtons) << c.Storefront;
        EXPECT_EQ(store.IsBonusRollIncentivizedVideoAvailable(), c.BonusRollVideo) << c.Storefront;
        EXPECT_EQ(store.ShowScratcherVideoButton(), c.ScratcherVideo) << c.Storefront;
        EXPECT_EQ(store.IsMazeIncentivizedVideoAvailable(), c.MazeVideo) << c.Storefront;
        EXPECT_EQ(store.ShowBonusRollOrMazeVideoButton(), c.BonusRollVideo || c.MazeVideo) << c.Storefront;
        EXPECT_FALSE(store.IsOfferwallAvailable()) << "no offerwall loaded";
        // One available video is enough. ScratchersStore gives false, true, false, so any is true
        // and the indicator sits at 120; Gameboard gives three times false and 10.
        const bool any = c.BonusRollVideo || c.ScratcherVideo || c.MazeVideo;
        EXPECT_EQ(store.IsAnyEarningAvailable(), any) << c.Storefront;
        EXPECT_EQ(store.ScrollIndicatorBottomPosition().Y, any ? 120.0F : 10.0F) << c.Storefront;
    }
    // The loop ended on Gameboard, which has no earn buttons, hence the fully transparent colour.
    EXPECT_EQ(store.WatchVideoButtonColor(), (engine::Color {0, 0, 0, 0})) << "no earn buttons on other storefronts";
    store.Show("BonusRollStore");
    EXPECT_EQ(store.WatchVideoButtonColor(), ColorUtils::HexToColor(std::string_view("c22dff")));
    EXPECT_EQ(store.IncentivizedVideoButtonText(), "Watch an Ad");

    ConnectivityChangedEvent offline;
    // The manager's videos stay available; only the connection changes, so the drop to 10 comes
    // from being offline.
    offline.IsOnline = false;
    DomainEvents::Raise(offline);
    EXPECT_FALSE(store.IsBonusRollIncentivizedVideoAvailable());
    EXPECT_FALSE(store.IsAnyEarningAvailable());
    EXPECT_EQ(store.ScrollIndicatorBottomPosition().Y, 10.0F);
    // A default-constructed event counts as online.
    DomainEvents::Raise(ConnectivityChangedEvent {});
    EXPECT_TRUE(store.IsAnyEarningAvailable());
}

TEST_F(StorePopupAndEarnTest, EnteringTheMainStoreReportsItsOpportunitiesAsReachedOrSkipped)
{
    Launch(Catalogue());
    auto& adverts = Ads(true);
    auto& store = MainStore();
    store.Show("BonusRollStore");
    // Called by hand, since MainStore only builds the screen and nothing here pushes it.
    store.HandleTransitionIn();
    EXPECT_EQ(SdkCalls("ShowRewardedOpportunityReached"), 1U);
    ASSERT_TRUE(store.PendingShowIncentivizedAdPlacement());
    EXPECT_EQ(store.PendingShowIncentivizedAdPlacement()->Primary, "store.BonusRoll");
    EXPECT_EQ(SdkCalls("SkipShowOfferWallOpportunity"), 1U) << "no offerwall loaded";
    EXPECT_FALSE(store.PendingShowOfferwallPlacement());

    // Leaving expires the pending one; without a video the next entry is a skip with the manager's reason.
    store.HandleTransitionOut();
    EXPECT_EQ(SdkCalls("ShowRewardedOpportunityExpired"), 1U);
    adverts.VideoAvailable = false;
    store.Show("BonusRollStore");
    store.HandleTransitionIn();
    // Still the one from the first entry: counts are totals, so the second entry added none.
    EXPECT_EQ(SdkCalls("ShowRewardedOpportunityReached"), 1U);
    const auto skipped = Sdk->CallsNamed("SkipShowRewardedOpportunity");
    ASSERT_EQ(skipped.size(), 1U);
    EXPECT_FALSE(store.PendingShowIncentivizedAdPlacement());
}

TEST_F(StorePopupAndEarnTest, EveryTapOnAnEarnButtonIsReportedAndAnAwaitedAdStartsNothingMore)
{
    Launch(Catalogue());
    Ads(true);
    auto& store = MainStore();
    store.Show("BonusRollStore");
    // No offerwall is loaded: its tap waits for an end that does not come.
    store.VisitOfferwall();
    EXPECT_TRUE(store.IsWaitingForAdToEnd());
    // The offerwall's awaited mark blocks the video but not the report: the tap is still counted
    // below.
    store.WatchVideo();
    EXPECT_TRUE(Finished.empty()) << "no video was started while an ad is awaited";
    EXPECT_EQ(SdkCalls("ShowRewarded"), 0U);
    ASSERT_EQ(Taps.size(), 2U);
    EXPECT_EQ(Taps[0].CardType, "earn_free_button");
    EXPECT_EQ(Taps[1].CardType, "watch_ad_button");
    for (const auto& tap : Taps) {
        EXPECT_EQ(tap.ScreenType, "store");
        EXPECT_EQ(tap.ModuleName, "store");
        EXPECT_EQ(tap.ActionType, "click");
    }
    // The next update clears the awaited mark; a video that cannot be shown then ends at once as failed.
    DomainEvents::Raise(ads::AdsAvailabilityChangedEvent {});
    // With the mark still set, the next WatchVideo would start nothing and Finished would stay
    // empty.
    EXPECT_FALSE(store.IsWaitingForAdToEnd());
    static_cast<ads::testing::ScriptedAvailabilityAdsManager&>(
        *CommonServiceFactory::GetServiceIfExists<ads::AdsManager>())
        .VideoAvailable
        = false;
    store.WatchVideo();
    Frames(2);
    ASSERT_EQ(Finished.size(), 1U);
    EXPECT_FALSE(Finished[0].Success);
    EXPECT_FALSE(store.IsWaitingForAdToEnd());
    // Two taps from the awaited part plus this one; a video that fails still counts as a tap.
    EXPECT_EQ(Taps.size(), 3U);
}

} // namespace
} // namespace ruvo::ui
