/*
 * Drives the ads manager through a headless SDK that records the calls made to it and lets a test
 * raise ad events by hand. The fixture attaches the manager to a game object, and the static hooks
 * for login and inventory read fixture fields, so a test moves the start sequence along by setting
 * them and advancing frames. Most tests first call Running, which takes the manager to its running
 * state, and then check SDK calls, counters, refusal reasons and domain events. Since the hooks,
 * services and device info are global, what a test changes has to be undone before the next one.
 */
#include "features/ads/AdsManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/Inventory.h"
#include "features/ads/BannerAdViewModel.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"
#include "services/ads/AdPlacement.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryService.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "services/settings/SettingsTestSupport.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/SafeAreaHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ads {
namespace {

using R = AdPlacementSkipReasons;
using Ev = sdk::AdEvent;
using Type = sdk::AdType;

// The ads manager as start-up makes it, on the singletons' object, over a headless SDK; the game settings arrive
// through the real download, the login flow and the inventory are the test's to say.
class AdsManagerTest : public nettest::GameSettingsFixture {
protected:
    // The hooks and event handlers are installed before the manager exists, so its first frame
    // already sees them. The SDK is handed over before that frame runs, because the start routine
    // talks to it.
    void SetUp() override
    {
        GameSettingsFixture::SetUp();
        AdsManager::IsPlayerReadyToPlay = [this] { return Ready; };
        AdsManager::IsInventoryLoaded = [this] { return InventoryLoaded; };
        _availability = DomainEvents::RegisterDomainEventHandler<AdsAvailabilityChangedEvent>(
            std::function<void(const AdsAvailabilityChangedEvent&)>(
                [this](const AdsAvailabilityChangedEvent&) { ++AvailabilityChanges; }));
        _alerts = DomainEvents::RegisterDomainEventHandler<ui::AlertEvent>(std::function<void(const ui::AlertEvent&)>(
            [this](const ui::AlertEvent& alert) { Alerts.push_back(alert.Title); }));
        Manager = &World().CreateGameObject("Singletons").AddComponent<AdsManager>();
        Manager->UseSdk(Sdk);
        Frames(1);
    }
    // The manager is destroyed, and a frame run, before the hooks are cleared and the services
    // unregistered, so it does not lose them while still alive. The hooks capture this fixture and
    // would dangle if left set. The base teardown comes last because World is still needed above
    // it.
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<AdsAvailabilityChangedEvent>(*_availability);
        DomainEvents::UnregisterDomainEventHandler<ui::AlertEvent>(*_alerts);
        World().Destroy(&Manager->GetGameObject());
        Frames(1);
        AdsManager::IsPlayerReadyToPlay = nullptr;
        AdsManager::IsInventoryLoaded = nullptr;
        AppConfig::IsOrvantaServicesInitialized = false;
        CommonServiceFactory::Unregister<InventoryService>();
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        GameSettingsFixture::TearDown();
    }

    // Logged in, the settings downloaded, the inventory loaded: the maintenance loop runs.
    void Running(const nettest::SettingsTable& settings = {})
    {
        // The order follows the start states: login lets the manager call Init, the Initialized
        // event answers it, then come the settings and finally the inventory. The frame after
        // login gives the routine time to reach the SDK before the event is raised.
        AppConfig::IsOrvantaServicesInitialized = true;
        Ready = true;
        Frames(1);
        Sdk->Raise(Ev::Initialized, Type::NONE);
        LoadSettings(settings);
        InventoryLoaded = true;
        Frames(2);
        // A failed ASSERT leaves only this helper, not the calling test, which then carries on
        // with a manager that is not running. Look at this failure first when several are
        // reported.
        ASSERT_EQ(Manager->CurrentStartState(), AdsManager::StartState::Running);
    }
    // Raises the event instead of calling the manager, so the tests also cover its subscription to
    // played turns.
    void Turn(GameType type)
    {
        PlayedTurnEvent turn;
        turn.GameType = type;
        DomainEvents::Raise(turn);
    }
    // Registers an inventory service holding the given quantity of NoAds. Before this call the
    // fixture itself has registered none, and TearDown removes it again.
    void HoldNoAds(int quantity)
    {
        auto inventory = std::make_shared<Inventory>();
        inventory->Create("NoAds")->Quantity = quantity;
        auto service = std::make_shared<InventoryService>(nullptr, true);
        service->SetInventory(inventory);
        CommonServiceFactory::Register<InventoryService>(service);
    }
    // Gives the device client version 6.0.0, above the 5.0.0 set for the feature, and then
    // switches the feature on. Both the device info and the feature service are global and are
    // reset in TearDown.
    static void TurnBannerFeatureOn()
    {
        auto device = std::make_shared<DeviceInfo>();
        device->ClientVersion = {6, 0, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{AdsManager::BannerAdsFeature, {5, 0, 0}}});
        FeatureService::Instance().SetFeature(AdsManager::BannerAdsFeature);
    }

    // Shared with the manager through UseSdk, so a test can read the recorded calls and raise
    // events on the same object the manager uses.
    std::shared_ptr<sdk::HeadlessAdsManager> Sdk = std::make_shared<sdk::HeadlessAdsManager>();
    // Not owned: the component belongs to its game object in World, and TearDown destroys it.
    AdsManager* Manager = nullptr;
    bool Ready = false;
    bool InventoryLoaded = false;
    // Counts since SetUp, including changes during start-up, so tests compare against a value
    // taken just before the step they check.
    int AvailabilityChanges = 0;
    std::vector<std::string> Alerts;

private:
    // Kept so that TearDown can unregister the handlers, whose lambdas capture this fixture.
    std::shared_ptr<GenericHandler<AdsAvailabilityChangedEvent>> _availability;
    std::shared_ptr<GenericHandler<ui::AlertEvent>> _alerts;
};

TEST_F(AdsManagerTest, WithoutALoginTheSdkNeverStartsAndEveryRequestOnlyWarns)
{
    // The services are initialised but Ready stays false, so login alone holds the start routine
    // back, even after 30 seconds.
    AppConfig::IsOrvantaServicesInitialized = true;
    AdvanceTime(30);
    EXPECT_EQ(Manager->CurrentStartState(), AdsManager::StartState::WaitingForLogin);
    EXPECT_TRUE(Sdk->Calls.empty()) << "no Init before the player is ready to play";
    // Before any settings are parsed, each context up to ContextCount has the default cap of 3.
    for (int context = 0; context < IncentivizedVideoCounts::ContextCount; ++context)
        EXPECT_EQ(Manager->IncentivizedAdCap(static_cast<IncentivizedVideoContext>(context)), 3);

    int completions = 0;
    Manager->ShowIncentivizedAd(IncentivizedVideoContext::BonusRoll, AdPlacement::TestHarnessPlacement(),
        [&completions](bool) { ++completions; });
    Manager->LoadIncentivizedVideo(AdPlacement::TestHarnessPlacement());
    Manager->LoadOfferwall(AdPlacement::OfferwallPlacement("main"));
    std::string reason;
    EXPECT_FALSE(Manager->ShouldShowInterstitialAd(InterstitialAdContext::Pvp, 0, reason));
    EXPECT_EQ(reason, R::AdsSDKInitializationIncomplete);
    // The availability query gives a different reason from the interstitial one above, although
    // the SDK is not ready in either case.
    EXPECT_FALSE(Manager->IsIncentivizedAdAvailable(IncentivizedVideoContext::BonusRoll, reason));
    EXPECT_EQ(reason, R::InIncentivizedVideoMutePeriod) << "nobody is ready to play";
    EXPECT_TRUE(Sdk->Calls.empty());
    EXPECT_EQ(completions, 1) << "a show while the SDK is not ready is answered (false) at once";
    EXPECT_FALSE(Manager->WasOfferwallLoadAttempted());
    // Each of the four refused requests was made once, so its warning must appear exactly once.
    // Another call to any of them earlier in the test would break these counts.
    for (const char* warning : {"Trying to show an incentivized ad video, but Ads SDK isn't ready",
             "Trying to load incentivized videos, but Ads SDK isn't ready",
             "Trying to load an offerwall, but Ads SDK isn't ready",
             "Seeing if the game can show an interstitial, but Ads SDK isn't ready"})
        EXPECT_EQ(Logs->Count(LogLevel::Warn, warning), 1U) << warning;
}

TEST_F(AdsManagerTest, TheStartRoutineRunsInOrderAndTheLoopRetriesAnOfferwallThatNeverLoaded)
{
    AppConfig::IsOrvantaServicesInitialized = true;
    Ready = true;
    Frames(1);
    // An ASSERT, because the lines below index the first two calls and would read past the end of
    // a shorter list.
    ASSERT_GE(Sdk->Calls.size(), 2U);
    EXPECT_EQ(Sdk->Calls[0].Name, "Init");
    EXPECT_EQ(Sdk->Calls[0].Arguments.back(), "") << "no configuration name";
    EXPECT_EQ(Sdk->Calls[1].Name, "SetUserId");
    EXPECT_EQ(Manager->CurrentStartState(), AdsManager::StartState::WaitingForSettings);
    EXPECT_FALSE(Manager->IsAdsSdkReady());
    EXPECT_NE(Manager->RewardedAdsBonusServiceInstance(), nullptr) << "created once the SDK is started";

    // The event alone makes the SDK ready, without a frame; the first rewarded load needs the
    // frame that follows.
    Sdk->Raise(Ev::Initialized, Type::NONE);
    EXPECT_TRUE(Manager->IsAdsSdkReady());
    Frames(1);
    EXPECT_EQ(Sdk->CallsNamed("LoadRewarded").at(0).Arguments.at(0), "ads_init") << "loading starts at once";

    // The settings arrive while the inventory is still missing. The scratcher cap therefore stays
    // at the default 3 and becomes 2 only after InventoryLoaded is set.
    LoadSettings({{"incentivized_video_scratcher_max_cap", "2"}, {"incentivized_video_global_max_cap", "30"}});
    EXPECT_EQ(Manager->CurrentStartState(), AdsManager::StartState::WaitingForInventory);
    EXPECT_EQ(Manager->IncentivizedAdCap(IncentivizedVideoContext::Scratcher), 3) << "not parsed before the inventory";
    InventoryLoaded = true;
    Frames(2);
    EXPECT_EQ(Manager->CurrentStartState(), AdsManager::StartState::Running);
    EXPECT_EQ(Manager->IncentivizedAdCap(IncentivizedVideoContext::Scratcher), 2);
    EXPECT_EQ(Manager->IncentivizedAdCap(IncentivizedVideoContext::Global), 30);
    // This context has no setting in the table above, so parsing takes its cap from the default 3
    // down to 0.
    EXPECT_EQ(Manager->IncentivizedAdCap(IncentivizedVideoContext::TournamentEntry), 0);
    EXPECT_EQ(Manager->IncentivizedAdCap(IncentivizedVideoContext::EndOfGameBonusRewardPvP), 0);

    // A load was attempted and none ever arrived: every ten seconds the loop asks again.
    AdvanceTime(10);
    EXPECT_TRUE(Sdk->CallsNamed("LoadOfferWall").empty()) << "nothing was attempted yet";
    Manager->LoadOfferwall(AdPlacement::OfferwallPlacement("main"));
    // Two separate steps of ten seconds give two retries. With the explicit load that makes three
    // calls, and the second one carries the retry placement.
    AdvanceTime(10);
    AdvanceTime(10);
    auto loads = Sdk->CallsNamed("LoadOfferWall");
    ASSERT_EQ(loads.size(), 3U);
    EXPECT_EQ(loads[1].Arguments.at(0), "ads_load_failed");
    Sdk->Raise(Ev::Loaded, Type::OFFERWALL);
    EXPECT_TRUE(Manager->IsOfferwallAvailable());
    // Thirty seconds would be room for three more retries, so a count still at 3 shows that the
    // loop has stopped asking.
    AdvanceTime(30);
    EXPECT_EQ(Sdk->CallsNamed("LoadOfferWall").size(), 3U) << "once one has loaded, the loop leaves it alone";
}

TEST_F(AdsManagerTest, ChangedServerCountsAreTakenWhenNewSettingsArrive)
{
    Running({{"incentivized_video_daily_free_bonus_roll", "1"}});
    // The server's count of 1 is also taken over as the local count, although no video was shown
    // on this client.
    EXPECT_EQ(Manager->VideoCounts().ServerUsed(IncentivizedVideoContext::BonusRoll), 1);
    EXPECT_EQ(Manager->VideoCounts().LocalUsed(IncentivizedVideoContext::BonusRoll), 1);
    const int before = AvailabilityChanges;

    // The scripted reply is replaced with one that repeats the bonus roll count and adds 2 for
    // maze coins. Only the maze coin count differs, and the whole download must raise a single
    // availability event.
    Http->Set("config",
        ruvo::testing::ScriptedHttp::Protobuf(nettest::SettingsReply(
            {{"incentivized_video_daily_free_bonus_roll", "1"}, {"incentivized_video_daily_maze_currency", "2"}})));
    Settings->DownloadSettings();
    Frames(10);
    EXPECT_EQ(Manager->VideoCounts().LocalUsed(IncentivizedVideoContext::MazeCoin), 2);
    EXPECT_EQ(Manager->VideoCounts().LocalUsed(IncentivizedVideoContext::BonusRoll), 1);
    EXPECT_EQ(AvailabilityChanges, before + 1);
    // The same reply is downloaded again, so comparing counts, rather than the mere arrival of
    // settings, must decide whether the event is raised.
    Settings->DownloadSettings();
    Frames(10);
    EXPECT_EQ(AvailabilityChanges, before + 1) << "the same counts again change nothing";
}

TEST_F(AdsManagerTest, TheContextOfAKindOfGameComesFromItsEventTypeFirst)
{
    struct Case {
        GameType Game;
        GameEventType Event;
        InterstitialAdContext Expected;
    };
    // The table mixes both sources. PvPWagering without an event gives Wagering, but with
    // VictoryRush the event wins. Bingo has a tournament event that decides, while Tournament and
    // Survivor end up at Pvp.
    for (const auto& c : std::vector<Case> {
             {GameType::PvP, GameEventType::None, InterstitialAdContext::Pvp},
             {GameType::PvPWagering, GameEventType::None, InterstitialAdContext::Wagering},
             {GameType::PvPRanked, GameEventType::None, InterstitialAdContext::RankedPlay},
             {GameType::DMS, GameEventType::None, InterstitialAdContext::Dms},
             {GameType::TreeClimb, GameEventType::None, InterstitialAdContext::TreeClimb},
             {GameType::FamilyFeast, GameEventType::None, InterstitialAdContext::Feast},
             {GameType::FamilyFeast, GameEventType::FamilyFeast, InterstitialAdContext::Feast},
             {GameType::Tournament, GameEventType::None, InterstitialAdContext::Pvp},
             {GameType::Bingo, GameEventType::TournamentsX, InterstitialAdContext::TournamentX},
             {GameType::PvPWagering, GameEventType::VictoryRush, InterstitialAdContext::VictoryRush},
             {GameType::Puzzles, GameEventType::ZaveVirerLobby, InterstitialAdContext::ZaveVirer},
             {GameType::Puzzles, GameEventType::ZaveVirerPtr, InterstitialAdContext::ZaveVirer},
             {GameType::Stars, GameEventType::FamilyGames, InterstitialAdContext::GameNight},
             {GameType::Survivor, GameEventType::Survivor, InterstitialAdContext::Pvp},
         })
        EXPECT_EQ(AdsManager::GetInterstitialAdContextFromGameType(c.Game, c.Event), c.Expected)
            << static_cast<int>(c.Game) << " / " << static_cast<int>(c.Event);

    // The same game is changed step by step, so the tree climb key is still set when IsRanked is
    // added. That is what makes the last check one of precedence.
    Game game;
    EXPECT_EQ(AdsManager::GetInterstitialAdContextFromGame(game), InterstitialAdContext::Pvp);
    game.TreeClimbKey = "climb";
    EXPECT_EQ(AdsManager::GetInterstitialAdContextFromGame(game), InterstitialAdContext::TreeClimb);
    game.IsRanked = true;
    EXPECT_EQ(AdsManager::GetInterstitialAdContextFromGame(game), InterstitialAdContext::RankedPlay)
        << "ranked comes before tree climb";
}

TEST_F(AdsManagerTest, ThePvpCounterCountsPermittedTurnsAndAFinishedInterstitialResetsIt)
{
    Running({{"pvp_turns_for_interstitial", "3"}});
    std::string reason;
    // An interstitial counts as loaded for the whole test, so the refusals below come from the
    // switch, the turn count or the player's NoAds.
    Sdk->Loaded.insert(Type::INTERSTITIAL);
    Turn(GameType::PvP);
    EXPECT_EQ(Manager->PvpAdsGlobalCount(), 0) << "interstitials are off: nothing is counted";
    EXPECT_FALSE(Manager->ShouldShowInterstitialAd(InterstitialAdContext::Pvp, 0, reason));
    // With interstitials switched off the refusal leaves the reason empty, unlike the later
    // refusals, which name one.
    EXPECT_EQ(reason, "");
    int completed = 0;
    Manager->ShowInterstitial(AdPlacement::PlayedTurnPlacement(InterstitialAdContext::Pvp, 1), [&] { ++completed; });
    EXPECT_EQ(completed, 1) << "with the switch off the caller goes on at once";
    EXPECT_TRUE(Sdk->CallsNamed("ShowInterstitial").empty());

    Manager->SetSwitches({.ShouldShowInterstitialAds = true});
    // Three turns but a count of 2: PvP and PvPWagering are counted and Bingo is not. The setting
    // asks for 3, so the next check refuses, and one more PvP turn reaches the limit.
    Turn(GameType::PvP);
    Turn(GameType::Bingo);
    Turn(GameType::PvPWagering);
    EXPECT_EQ(Manager->PvpAdsGlobalCount(), 2);
    EXPECT_FALSE(Manager->ShouldShowInterstitialAd(InterstitialAdContext::Pvp, 5, reason));
    EXPECT_EQ(reason, R::PvpTurnCountNotReached);
    Turn(GameType::PvP);
    // Asked for Wagering although the last turn was PvP: the two contexts share one counter.
    EXPECT_TRUE(Manager->ShouldShowInterstitialAd(InterstitialAdContext::Wagering, 5, reason));

    Manager->ShowInterstitial(AdPlacement::PlayedTurnPlacement(InterstitialAdContext::Pvp, 6), [&] { ++completed; });
    EXPECT_EQ(Sdk->CallsNamed("ShowInterstitial").size(), 1U);
    // Two closing events arrive for one show. The callback must run for the first only, taking
    // completed from 1 to 2, and the counter must be back at 0.
    Sdk->Raise(Ev::Dismissed, Type::INTERSTITIAL);
    Sdk->Raise(Ev::ShowFailed, Type::INTERSTITIAL);
    EXPECT_EQ(completed, 2) << "completed once";
    EXPECT_EQ(Manager->PvpAdsGlobalCount(), 0);

    // The switch is still on, so owning NoAds is what now refuses the ad and keeps the next turn
    // from being counted.
    HoldNoAds(1);
    EXPECT_FALSE(Manager->ShouldShowInterstitialAd(InterstitialAdContext::Pvp, 0, reason));
    EXPECT_EQ(reason, R::HasRemoveAds);
    Turn(GameType::PvP);
    EXPECT_EQ(Manager->PvpAdsGlobalCount(), 0) << "not permitted: not counted";
}

TEST_F(AdsManagerTest, TheOfferwallShowsOnlyWhenLoadedAndThanksThePlayerWhenItEnds)
{
    Running();
    int completed = 0;
    Manager->ShowOfferwall(AdPlacement::OfferwallPlacement("main"), [&] { ++completed; });
    EXPECT_EQ(completed, 1) << "nothing loaded: the caller hears at once";
    EXPECT_TRUE(Sdk->CallsNamed("ShowOfferWall").empty());

    Sdk->Raise(Ev::Loaded, Type::OFFERWALL);
    // Taken after the Loaded event, so the expected increase of 1 belongs to the show alone.
    const int before = AvailabilityChanges;
    Manager->ShowOfferwall(AdPlacement::OfferwallPlacement("main"), [&] { ++completed; });
    EXPECT_EQ(Sdk->CallsNamed("ShowOfferWall").at(0).Arguments.at(0), "store_main");
    // The offerwall stops being available as soon as it is shown, before the SDK reports anything.
    EXPECT_FALSE(Manager->IsOfferwallAvailable());
    EXPECT_EQ(AvailabilityChanges, before + 1);
    // The Shown event, not the dismissal, triggers the load of the next offerwall.
    Sdk->Raise(Ev::Shown, Type::OFFERWALL);
    EXPECT_EQ(Sdk->CallsNamed("LoadOfferWall").back().Arguments.at(0), "ads_show_finished");
    Sdk->Raise(Ev::Dismissed, Type::OFFERWALL);
    Sdk->Raise(Ev::ShowFailed, Type::OFFERWALL);
    // One completion came from the refused show and one from the real one. The ShowFailed after
    // the dismissal adds neither a completion nor a second thank-you alert.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Alerts, std::vector<std::string> {"Thanks!"});
}

TEST_F(AdsManagerTest, TheBannerForbiddenPeriodIsOneFlagAndNeedsTheBannerFeature)
{
    Running({{AdsManager::BannerAdsEnabledKey, "true"}});
    int changes = 0;
    // The handler captures a local variable by reference, so it must be unregistered before the
    // test body ends.
    auto handle = DomainEvents::RegisterDomainEventHandler<BannerForbiddenPeriodChangedEvent>(
        std::function<void(const BannerForbiddenPeriodChangedEvent&)>(
            [&](const BannerForbiddenPeriodChangedEvent&) { ++changes; }));
    DomainEvents::Raise(ui::ShowPopupEvent {});
    EXPECT_FALSE(Manager->IsBannerForbiddenPeriod()) << "the feature \"BannerAds\" is off";

    TurnBannerFeatureOn();
    ASSERT_TRUE(AdsManager::IsBannerAdsFeatureActive());
    // Two popups are shown but a single hide ends the period, which a nesting counter would not
    // allow.
    DomainEvents::Raise(ui::ShowPopupEvent {});
    DomainEvents::Raise(ui::ShowPopupEvent {});
    EXPECT_TRUE(Manager->IsBannerForbiddenPeriod());
    DomainEvents::Raise(ui::HidePopupEvent {});
    EXPECT_FALSE(Manager->IsBannerForbiddenPeriod()) << "the first hide ends it";
    DomainEvents::Raise(ui::InAppMessageTransitionEvent {ui::InAppMessageTransitionEvent::State::OnWillShow});
    EXPECT_TRUE(Manager->IsBannerForbiddenPeriod());
    Sdk->Raise(Ev::Dismissed, Type::REWARDED);
    EXPECT_FALSE(Manager->IsBannerForbiddenPeriod()) << "any end ends it";
    // The four changes are the first popup, its hide, the in-app message and the dismissed video.
    // The second popup changes nothing because the flag is already set, and the popup raised while
    // the feature was off is not counted.
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(Manager->ShouldShowBannerAds()) << "the player has no ads";
    DomainEvents::UnregisterDomainEventHandler<BannerForbiddenPeriodChangedEvent>(*handle);
}

TEST_F(AdsManagerTest, TheWatcherRunsWhileABannerScreenIsShownAndThePlacementFollowsTheScreen)
{
    Running();
    auto& first = World().CreateGameObject("First").AddComponent<ui::BannerAdViewModel>();
    auto& second = World().CreateGameObject("Second").AddComponent<ui::BannerAdViewModel>();
    Manager->ShowingSceneSupportingBanner(first);
    Manager->ShowingSceneSupportingBanner(second);
    // The second screen is reported twice but hidden once further down, and the watcher must stop
    // then. Reports of the same screen therefore must not add up.
    Manager->ShowingSceneSupportingBanner(second);
    EXPECT_TRUE(Manager->IsBannerWatcherRunning());
    Manager->HidingSceneSupportingBanner(first);
    EXPECT_TRUE(Manager->IsBannerWatcherRunning()) << "one is still shown";
    EXPECT_EQ(Manager->GetPlacement().Primary, "none") << "not the root screen";

    int visibility = 0;
    auto handle = DomainEvents::RegisterDomainEventHandler<BannerAdVisibilityChangedEvent>(
        std::function<void(const BannerAdVisibilityChangedEvent&)>(
            [&](const BannerAdVisibilityChangedEvent&) { ++visibility; }));
    // The watcher compares the SDK's banner state over frames, so each change needs frames to be
    // noticed. One switch on and one off give the two events expected.
    Sdk->BannerShowing = true;
    Frames(2);
    Sdk->BannerShowing = false;
    Frames(2);
    EXPECT_EQ(visibility, 2);
    Manager->HidingSceneSupportingBanner(second);
    EXPECT_FALSE(Manager->IsBannerWatcherRunning());
    // The state changes again with no banner screen left. The count staying at 2 shows that nobody
    // is watching any more.
    Sdk->BannerShowing = true;
    Frames(2);
    EXPECT_EQ(visibility, 2) << "stopped";
    DomainEvents::UnregisterDomainEventHandler<BannerAdVisibilityChangedEvent>(*handle);
}

TEST_F(AdsManagerTest, TheBannersRoomIsReservedFromTheSdksSizesOnceItHasABanner)
{
    // The sizes are known before the manager runs, yet the container height stays 0 until
    // HasBanner is set, so sizes alone reserve no room.
    Sdk->BannerHeight = 90;
    Sdk->BannerWidth = 728;
    Sdk->PixelsPerDp = 3;
    Running();
    EXPECT_EQ(Manager->BannerAdContainerHeight(), 0) << "the SDK has no banner component yet";
    int layouts = 0;
    auto handle = DomainEvents::RegisterDomainEventHandler<ui::BannerLayoutChangedEvent>(
        std::function<void(const ui::BannerLayoutChangedEvent&)>(
            [&](const ui::BannerLayoutChangedEvent&) { ++layouts; }));
    Sdk->HasBanner = true;
    shell::SafeAreaHelper::HasNotchInformation = true;
    // Several frames pass with unchanged sizes, and the layout event must still be raised just
    // once.
    Frames(3);
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(Manager->BannerVerticalPadding(), 12);
    // The expected margin comes from the same BannerLayout function, using the current screen
    // width, so the test does not depend on one screen size.
    EXPECT_EQ(Manager->BannerLeftMargin(), BannerLayout::LeftMargin(0, AdsManager::CurrentScreenWidth(), 728));
    Manager->PositionAd();
    // The headless SDK records arguments as text, which is why the margins are converted to
    // strings before comparing.
    const auto layout = Sdk->CallsNamed("SetBannerLayout").back().Arguments;
    EXPECT_EQ(layout.at(0), "none");
    EXPECT_EQ(layout.at(1), std::to_string(Manager->BannerLeftMargin()));
    EXPECT_EQ(layout.at(2), std::to_string(Manager->BannerTopMargin()));
    // This flag is static and the fixture's TearDown does not reset it, so the test puts it back
    // itself.
    shell::SafeAreaHelper::HasNotchInformation = false;
    DomainEvents::UnregisterDomainEventHandler<ui::BannerLayoutChangedEvent>(*handle);
}

} // namespace
} // namespace ruvo::ads
