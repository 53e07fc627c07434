/*
 * Drives the rewarded-video path end to end: a show request to the ads manager, the headless SDK's
 * playback, the redemption over scripted HTTP, the grant in the inventory and the popup that
 * announces it. The fixture wires these parts through process-wide registries and static hooks, so
 * its teardown undoes what its setup and the single tests put there. Domain event listeners,
 * caller completions and the awards stub append to one journal, which lets a test assert the order
 * of effects across sources as well as their presence. The view model loader builds the popup once
 * and hands out the same object afterwards. Time moves only as the tests step frames, and the
 * pauses between shows and around popup transitions matter to the outcome.
 */
#include "features/ads/AdsManager.h"
#include "features/ads/VideoRewardPopupScene.h"
#include "features/ads/VideoRewardPopupViewmodel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/economy/Inventory.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "core/games/GameGetResponse.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/progression/RewardedAdsConfig.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/gacha/IGachaManager.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextSprites.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/account/UserService.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/RewardedAdsBonusService.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"
#include "services/economy/CommodityServiceRegistry.h"
#include "services/economy/InventoryService.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/settings/SettingsTestSupport.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/ShellTypes.h"
#include "ui/transitions/TransitionCurves.h"

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ads {
namespace {

using C = IncentivizedVideoContext;
using Ev = sdk::AdEvent;
using Type = sdk::AdType;
using testing::ScriptedHttp;
using GameCommodityService = CommodityService<VuroDurirozazOzo>;

// A route string serves both as the key a reply is scripted under and as the key requests are
// counted by, so it has to equal the path that the route catalogue really asks for.
constexpr const char* BonusRollsRoute = "offerwall/redeem/video-incentives/bonus-rolls";
constexpr const char* ScratchersRoute = "offerwall/redeem/video-incentives/scratchers/v2";
constexpr const char* MazeRoute = "offerwall/redeem/video-incentives/maze";
constexpr const char* TeamGoalRoute = "offerwall/watch/video-incentives/daily-team-goal";
constexpr const char* BonusRoute = "rewarded-ads/redeem/PvPEndOfGame";

std::shared_ptr<LineItemAdjustmentDto> Item(std::string key, std::int32_t quantity)
{
    auto item = std::make_shared<LineItemAdjustmentDto>();
    item->CommodityKey = std::move(key);
    item->Quantity = quantity;
    return item;
}

// Wraps the items in a successful, encoded inventory transaction. With an empty list the inner
// collection keeps its default value, which gives a reply that succeeds yet grants nothing; the
// end-of-game test relies on that being different from a refusal.
ScriptedHttp::Answer Granting(std::vector<std::shared_ptr<LineItemAdjustmentDto>> items)
{
    Response<InventoryTransactionResponse> reply;
    reply.Data = std::make_shared<InventoryTransactionResponse>();
    reply.Data->Adjustments = std::make_shared<InventoryAdjustmentDto>();
    if (!items.empty())
        reply.Data->Adjustments->Adjustments = std::move(items);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// A refusal is an encoded error body together with HTTP status 400. The tests expect it to surface
// as the "Sorry!" alert and a false outcome for the caller.
ScriptedHttp::Answer Refused()
{
    return ScriptedHttp::Protobuf(nettest::ErrorReply(1000, "Not today"), 400);
}

// Builds the popup's scene on the test's canvas when its view model is first asked for, as the scene loader does
// with the lazy scene.
class PopupSceneLoader final : public ui::IViewModelSceneLoader {
public:
    PopupSceneLoader(engine::World& world, engine::GameObject& canvas)
        : _world(world)
        , _canvas(canvas)
    { }
    // One entry per request, in order of arrival: the class name, plus a suffix when the style
    // lets input through, as in "VideoRewardPopupViewmodel without scrim".
    std::vector<std::string> Requested;
    // Stays null until the popup is first requested, so a test has to assert it before use. The
    // object is a component in the world and is not owned here.
    ui::VideoRewardPopupViewmodel* Popup = nullptr;
    void UnloadSceneForViewModel(ui::ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ui::ViewModel&) override { }

protected:
    // Answers synchronously: either onFailed or the handler has run by the time this returns. A
    // caller therefore gets its view model within the same frame as its request.
    void RequestViewModel(std::string viewModelClass, ViewModelHandler handler, LoadingStyle style,
        std::function<void()> onFailed) override
    {
        // Recorded before the class is checked, so an empty list proves that nothing was
        // requested, not merely that nothing was built.
        Requested.push_back(viewModelClass + (style == LoadingStyle::AllowInputNoScrim ? " without scrim" : ""));
        if (viewModelClass != "VideoRewardPopupViewmodel") {
            onFailed();
            return;
        }
        // Later requests reuse the first popup. Tests depend on this when they keep a pointer to
        // it, or to its root object, across several shows.
        if (!Popup) {
            auto& root
                = ui::scenes::AddRect(_world, _canvas, ui::VideoRewardPopupScene::SceneName, ui::scenes::Stretch());
            Popup = &ui::VideoRewardPopupScene::BuildContent(_world, root);
            // The loaded message goes out before the root is switched off, so the handler below
            // receives a popup that is loaded but still hidden.
            engine::BroadcastMessage(root, "OnLoaded");
            root.SetActive(false);
        }
        handler(*Popup);
    }

private:
    engine::World& _world;
    engine::GameObject& _canvas;
};

// Does nothing by itself; what counts is whether it is registered. Scratcher videos are redeemed
// only once a service of this type can be found.
struct Scratchers final : ui::IScratchersV2Manager {
    std::int32_t ScratchersCount() const override { return 0; }
    void PresentScratcherOrStore(bool, std::optional<std::int32_t>, bool) override { }
};

// The awards' vanity videos; each step of a redemption lands in the shared journal.
struct Awards final : IAwardsManager {
    explicit Awards(std::vector<std::string>& journal)
        : Journal(journal)
    { }
    void HandleNewCompletedAchievements(const std::vector<AchievementWithProgress>&,
        const std::optional<std::map<std::string, GameGetResponse::RewardList>>&, bool) override
    { }
    std::vector<AchievementWithProgress> VanityDazuRewardedVideo() const override { return Dice; }
    // Journals first and completes second, within the same call, so "record 12" always precedes
    // the line that the caller's completion writes.
    void RecordVanityItemIncentivizedVideo(
        const AchievementWithProgress& achievement, std::function<void(bool)> onDone) override
    {
        Journal.push_back("record " + std::to_string(achievement.Id));
        onDone(Recorded);
    }
    // Refers to the fixture's journal, which has to outlive this object.
    std::vector<std::string>& Journal;
    std::vector<AchievementWithProgress> Dice;
    bool Recorded = true;
};

AchievementWithProgress Achievement(int id, int progress, int quantity)
{
    AchievementWithProgress achievement;
    achievement.Id = id;
    achievement.MetricProgress = progress;
    achievement.MetricQuantity = quantity;
    return achievement;
}

// The ads manager on the singletons' object over a headless SDK whose rewarded videos are always at hand, a player
// past the waiting period, the real route catalogue over the scripted HTTP exchange, the inventory, and the reward
// popup's real scene on a screen drawn by the software back end.
class RewardedVideosTest : public nettest::GameSettingsFixture {
protected:
    // Order matters here: types are registered before scene objects are created, services before
    // the manager component exists, and the manager gets its SDK before the Initialized event is
    // raised. The two closing assertions stop a test from running on a manager that never started.
    void SetUp() override
    {
        GameSettingsFixture::SetUp();
        // Every frame is drawn: a tenth of a second per frame keeps the waits of seconds to a few frames each.
        FrameInterval = std::chrono::milliseconds(100);
        ui::TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        ui::FrameworkTypes::Register(registry);
        ui::BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        ui::scenes::GameScenes::RegisterTypes(registry);
        ui::TandriApplication::Instance();
        ui::TransitionCurves::RegisterDefaults(World().GetResources());
        ui::CommoditySpriteSheets::Install();
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0.1f, 0.12f, 0.3f, 1};
        auto& canvas = ui::scenes::AddScreenCanvas(World(), "PopupCanvas", 0);
        Loader = std::make_shared<PopupSceneLoader>(World(), canvas.GetGameObject());
        CommonServiceFactory::Register<ui::IViewModelSceneLoader>(Loader);
        DuriRazorevAvireveDezuzev::RegisterInstance();

        auto users = std::make_shared<UserService>();
        auto user = std::make_shared<DeviceUserDto>();
        user->FirstLoginDate = DateTime(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
        users->SetUser(user);
        CommonServiceFactory::Register<UserService>(users);
        // Coins and Maze.Shard are left out although tests grant them: the inventory still counts
        // commodities that have no definition here.
        LoadManifest(
            {{"BonusRoll", "BonusRolls"}, {"Scratcher.MegaScratcher", "ScratchersV2"}, {"Maze.Currency", "Maze"}});
        // The test keeps the same inventory object that the service works on, so Held reads
        // directly what a redemption has applied.
        Bag = std::make_shared<Inventory>();
        auto inventory = std::make_shared<InventoryService>(nullptr, true);
        inventory->SetInventory(Bag);
        CommonServiceFactory::Register<InventoryService>(inventory);

        // These listeners turn events into short lines in the order they are raised. An alert
        // without data gives "alert " with nothing after it, so it still shows up in a comparison.
        Listen<ui::PopupEvent>([this](const ui::PopupEvent& popup) {
            Journal.push_back("alert " + (popup.Data ? popup.Data->Title : std::string()));
        });
        Listen<ui::TactileFeedbackEvent>(
            [this](const ui::TactileFeedbackEvent& feedback) { Journal.push_back("feedback " + feedback.Message); });
        Listen<RewardedAdsBonusRewardedEvent>([this](const RewardedAdsBonusRewardedEvent& event) {
            std::string line = std::string("bonus ") + ToString(event.VideoContext);
            for (const auto& item : event.RewardedCommodities)
                line += " " + item.CommodityKey.value_or("") + "=" + std::to_string(item.Quantity);
            Journal.push_back(line);
        });
        // Only the Underway status reads as "busy"; whatever else the operation changes to is
        // written as "idle".
        Listen<ui::IndeterminateOperationChangedEvent>([this](const ui::IndeterminateOperationChangedEvent& event) {
            Journal.push_back(
                event.Operation->CurrentStatus == ui::IndeterminateOperation::Status::Underway ? "busy" : "idle");
        });

        // Both hooks are static and outlive this fixture, which is why TearDown sets them back to
        // null.
        AdsManager::IsPlayerReadyToPlay = [] { return true; };
        AdsManager::IsInventoryLoaded = [] { return true; };
        auto& singletons = World().CreateGameObject("Singletons");
        Stack = &singletons.AddComponent<ui::RootViewStack>();
        // The root screen at the bottom of the stack, under the popups.
        auto& home = ui::scenes::AddRect(World(), canvas.GetGameObject(), "Home", ui::scenes::Stretch());
        Stack->Push(&home.AddComponent<ui::ViewModel>(), false, false);
        Manager = &singletons.AddComponent<AdsManager>();
        // Set before the SDK is handed over, so that the load made during startup is filled
        // without a test having to raise Loaded.
        Sdk->FillsRewardedVideos = true;
        Manager->UseSdk(Sdk);
        // The config request has its answer ready before the first frame runs. The reply carries a
        // default-constructed config, so no test depends on a particular server setting.
        Http->Set("rewarded-ads/config",
            ScriptedHttp::Protobuf(
                nettest::Encode(Response<RewardedAdsConfigResponse>(std::make_shared<RewardedAdsConfigResponse>()))));
        AppConfig::IsOrvantaServicesInitialized = true;
        Frames(1);
        Sdk->Raise(Ev::Initialized, Type::NONE);
        // The caps are part of the tests' arithmetic. A maze cap of 1 makes a second maze video
        // refusable after a single show, while 5 leaves room for the scratcher and bonus roll
        // videos that a test watches in a row.
        LoadSettings({{"incentivized_video_maze_currency_max_cap", "1"}, {"incentivized_video_scratcher_max_cap", "5"},
            {"incentivized_video_free_bonus_roll_max_cap", "5"}});
        Frames(2);
        ASSERT_EQ(Manager->CurrentStartState(), AdsManager::StartState::Running);
        ASSERT_TRUE(Manager->IsIncentivizedLoaded()) << "the first load fills at once";
        // Drops whatever startup wrote, so a test can compare the whole journal instead of
        // searching it.
        Journal.clear();
    }
    // Takes things down from the outside in. The listeners go first because they capture this
    // fixture, then the manager is destroyed and a frame runs while its services are still
    // registered, and only then do hooks, services and shared tables go.
    void TearDown() override
    {
        for (auto& unsubscribe : _unsubscribe)
            unsubscribe();
        World().Destroy(&Manager->GetGameObject());
        Frames(1);
        AdsManager::IsPlayerReadyToPlay = nullptr;
        AdsManager::IsInventoryLoaded = nullptr;
        AppConfig::IsOrvantaServicesInitialized = false;
        // The scratchers and awards services are registered by single tests, yet they are removed
        // here in each case, so Unregister also runs for services that were not registered.
        for (auto unregister :
            {&CommonServiceFactory::Unregister<InventoryService>, &CommonServiceFactory::Unregister<UserService>,
                &CommonServiceFactory::Unregister<ui::IViewModelSceneLoader>,
                &CommonServiceFactory::Unregister<DuriRazorevAvireveDezuzev>,
                &CommonServiceFactory::Unregister<NetworkRequestFactory>,
                &CommonServiceFactory::Unregister<ui::IScratchersV2Manager>,
                &CommonServiceFactory::Unregister<IAwardsManager>,
                &CommonServiceFactory::Unregister<GameCommodityService>})
            unregister();
        CommodityServiceRegistry::ShutDownAll();
        BaseCommodityManifest::Clear();
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(ui::CommoditySpriteSheets::GlobalUISheetName);
        ui::TandriApplication::ResetAfterShutdown();
        GameSettingsFixture::TearDown();
    }

    // The event type is known only inside this template. Unsubscribing is therefore packed into a
    // closure without arguments, which TearDown can run for handlers of different event types
    // alike.
    template<class E> void Listen(std::function<void(const E&)> handler)
    {
        auto handle = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
        _unsubscribe.push_back([handle] { DomainEvents::UnregisterDomainEventHandler<E>(*handle); });
    }
    // A completion that writes its outcome into the journal under the caller's name.
    std::function<void(bool)> Caller(const std::string& name)
    {
        return [this, name](bool rewarded) { Journal.push_back(name + (rewarded ? " true" : " false")); };
    }
    // Shows a video for the context; the headless SDK plays it through to its reward, and the redemption's reply
    // (if any) arrives.
    void Watch(C context, const std::string& caller = "caller")
    {
        Manager->ShowIncentivizedAd(context, AdPlacement::TestHarnessPlacement(), Caller(caller));
        Frames(6);
    }
    // Counts recorded calls, so the result drops back to zero when a test clears the SDK's call
    // list.
    std::size_t ShowsOfTheSdk() const { return Sdk->CallsNamed("ShowRewarded").size(); }
    std::int32_t Held(const char* key) const { return Bag->GetQuantity(key); }
    // Builds a manifest from pairs of key and category and registers a new service around it. The
    // key is stored twice, in the commodity and as its index in the table, and the two have to
    // agree.
    static void LoadManifest(std::vector<std::pair<std::string, std::string>> definitions)
    {
        auto service = std::make_shared<GameCommodityService>();
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        for (const auto& [key, category] : definitions) {
            auto commodity = std::make_shared<VuroDurirozazOzo>();
            commodity->Key = key;
            commodity->CategoryKey = category;
            (*table)[key] = commodity;
        }
        service->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        CommonServiceFactory::Register<GameCommodityService>(service);
    }
    // Steps two frames so that the latest changes are drawn before the pixels are read. The name
    // "MazeCoins" becomes VideoRewardPopupMazeCoins.png in both directories. A failing ASSERT
    // leaves only this helper, not the test that called it.
    void ExpectScreen(const std::string& name)
    {
        StepFrames(2);
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path file = "VideoRewardPopup" + name + ".png";
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ADS_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_ADS_TESTDATA) / file, name);
    }

    // Declaration order is construction order: the screen size is in force before the UI system is
    // built, and the back end exists before the UI system takes it. Destruction runs in reverse.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    std::shared_ptr<sdk::HeadlessAdsManager> Sdk = std::make_shared<sdk::HeadlessAdsManager>();
    std::shared_ptr<PopupSceneLoader> Loader;
    std::shared_ptr<Inventory> Bag;
    // This pointer and the manager's below it point at components on the singletons' object and
    // own nothing. TearDown destroys that object through the world.
    ui::RootViewStack* Stack = nullptr;
    AdsManager* Manager = nullptr;
    std::vector<std::string> Journal;

private:
    std::vector<std::function<void()>> _unsubscribe;
};

TEST_F(RewardedVideosTest, LoadFailuresRetryWithADoublingWaitUpToItsCap)
{
    AdvanceTime(6); // the first routine wakes, finds the video loaded and ends
    // From here on loads are no longer filled by themselves, so the show below uses up the one
    // video loaded during setup and leaves the manager without a spare.
    Sdk->FillsRewardedVideos = false;
    Manager->ShowIncentivizedAd(C::TournamentEntry, AdPlacement::TestHarnessPlacement(), Caller("entry"));
    EXPECT_FALSE(Manager->IsIncentivizedLoaded()) << "the shown video is used up";
    Sdk->Raise(
        Ev::LoadFailed, Type::REWARDED, sdk::Placement::NonePlacement(), sdk::AdFailureReason::NO_FILL, "no fill");
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "AdsManager: IncentivizedLoadFailed with error: no fill"), 1U);
    const auto loads = [this] { return Sdk->CallsNamed("LoadRewarded"); };
    ASSERT_EQ(loads().back().Arguments.at(0), "ads_load_failed") << "the retry routine loads at once";
    // The time from one load to the next.
    const auto untilTheNextLoad = [&] {
        // Steps one frame at a time until another load call is recorded and returns the unscaled
        // seconds that took. The limit of 400 lies above the longest expected wait of 320, so a
        // missing retry ends in a failed comparison instead of an endless loop.
        const auto before = loads().size();
        const double start = World().GetTime().UnscaledTime();
        while (loads().size() == before && World().GetTime().UnscaledTime() - start < 400)
            StepFrames(1);
        return World().GetTime().UnscaledTime() - start;
    };
    // The wait starts at 5 and doubles six times, 5 * 64 = 320; the second 320 proves that it
    // stops growing there. Frames are a tenth of a second long, so a measured wait can miss its
    // exact value by a frame or two, which the tolerance of 0.25 allows.
    for (const double wait : {5, 10, 20, 40, 80, 160, 320, 320})
        EXPECT_NEAR(untilTheNextLoad(), wait, 0.25);
    Sdk->Raise(Ev::Loaded, Type::REWARDED);
    const auto loaded = loads().size();
    // 330 seconds is longer than the longest wait, so a retry still pending would have fired by
    // now.
    AdvanceTime(330);
    EXPECT_EQ(loads().size(), loaded) << "a loaded video ends the retries";
}

TEST_F(RewardedVideosTest, EveryShowIsAnsweredOnceAndARefusalAnswersOnlyItsOwnCaller)
{
    // Arrange brings the manager into a state that refuses the show, and Context is what the
    // tapped caller then asks for.
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        C Context;
        bool ReachesTheSdk;
    };
    Sdk->FillsRewardedVideos = false;
    // The cases share one manager and run in order. The video loaded at the end of the second case
    // is not consumed by its refusal, so it is the one the third case uses up first.
    const std::vector<Case> cases {
        // The first video is on screen and has not reported back; the second tap comes 3 s later.
        {"inside 4 s",
            [this] {
                Sdk->Raise(Ev::Loaded, Type::REWARDED);
                Manager->ShowIncentivizedAd(C::TournamentEntry, AdPlacement::TestHarnessPlacement(), Caller("first"));
                AdvanceTime(3);
            },
            C::TournamentEntry, false},
        // The maze's cap is 1 and one maze video was shown.
        {"cap reached",
            [this] {
                Sdk->Raise(Ev::Loaded, Type::REWARDED);
                Manager->ShowIncentivizedAd(C::MazeCoin, AdPlacement::TestHarnessPlacement(), Caller("maze"));
                Sdk->Raise(Ev::ShowFailed, Type::REWARDED);
                // Another video is loaded after the failure, so the refusal that follows comes
                // from the cap and not from a lack of videos.
                Sdk->Raise(Ev::Loaded, Type::REWARDED);
            },
            C::MazeCoin, false},
        // The loaded video went to a show that failed; nothing has loaded since.
        {"no video",
            [this] {
                Manager->ShowIncentivizedAd(C::TournamentEntry, AdPlacement::TestHarnessPlacement(), Caller("used"));
                Sdk->Raise(Ev::ShowFailed, Type::REWARDED);
            },
            C::BonusRoll, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Arrange();
        // Cleared after arranging, while the first case's earlier caller is still waiting. If the
        // refusal answered that caller too, a second line would appear beside "tapped false".
        Journal.clear();
        const auto shows = ShowsOfTheSdk();
        Manager->ShowIncentivizedAd(c.Context, AdPlacement::TestHarnessPlacement(), Caller("tapped"));
        EXPECT_EQ(Journal, std::vector<std::string> {"tapped false"}) << "answered at once, and only this caller";
        EXPECT_EQ(ShowsOfTheSdk(), shows);
        // Whatever was on screen finishes; its own caller hears then.
        Sdk->Raise(Ev::ShowFailed, Type::REWARDED);
        EXPECT_FALSE(Manager->IsIncentivizedVideoShowing());
    }

    // Refused for want of a video: nothing is marked showing, so the next tap a second later shows one.
    Journal.clear();
    Sdk->Raise(Ev::Loaded, Type::REWARDED);
    AdvanceTime(1);
    Manager->ShowIncentivizedAd(C::TournamentEntry, AdPlacement::TestHarnessPlacement(), Caller("again"));
    EXPECT_TRUE(Manager->IsIncentivizedVideoShowing());
    // The reward answers the caller, and the failure raised after it must find nobody left to
    // answer. Without that rule the journal would also hold "again false".
    Sdk->Raise(Ev::Rewarded, Type::REWARDED);
    Sdk->Raise(Ev::ShowFailed, Type::REWARDED);
    EXPECT_EQ(Journal, std::vector<std::string> {"again true"}) << "a late failure does not answer twice";

    // The SDK not ready: the caller hears false at once, with the warning.
    AdsManager fresh;
    fresh.ShowIncentivizedAd(C::BonusRoll, AdPlacement::TestHarnessPlacement(), Caller("early"));
    EXPECT_EQ(Journal.back(), "early false");
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Trying to show an incentivized ad video, but Ads SDK isn't ready"), 1U);
}

TEST_F(RewardedVideosTest, ABonusRollVideoOpensThePopupWithItsGrantAddsItAndAFailedReplySaysSo)
{
    // The bonus rolls come second in the reply on purpose: the popup has to pick its quantity by
    // commodity and show 2, not take the first item's 5.
    Http->Set(BonusRollsRoute, Granting({Item("Coins", 5), Item("BonusRoll", 2)}));
    Watch(C::BonusRoll);
    EXPECT_EQ(Http->CountFor(BonusRollsRoute), 1U);
    EXPECT_EQ(Journal, std::vector<std::string> {"caller true"}) << "the outcome of the redemption";
    ASSERT_NE(Loader->Popup, nullptr);
    EXPECT_EQ(Stack->Current(), Loader->Popup);
    EXPECT_EQ(Loader->Popup->Quantity(), 2);
    EXPECT_EQ(Loader->Popup->Commodity(), "BonusRoll");
    EXPECT_EQ(Loader->Popup->NextVideoQuantity(), 1);
    EXPECT_EQ(Held("BonusRoll"), 2);
    EXPECT_EQ(Held("Coins"), 5) << "every line item is applied";

    Journal.clear();
    Http->Set(BonusRollsRoute, Refused());
    // Five seconds keep this show clear of the short interval after an earlier one in which a new
    // tap is refused. The other tests pause between their videos for the same reason.
    AdvanceTime(5);
    Watch(C::BonusRoll);
    EXPECT_EQ(Journal, (std::vector<std::string> {"alert Sorry!", "caller false"}));
    // The refused redemption adds nothing, so the 2 from the first grant remain.
    EXPECT_EQ(Held("BonusRoll"), 2);
}

TEST_F(RewardedVideosTest, AScratcherShowsAsUnknownAndAMazeReplyWithoutCoinsOpensNoPopup)
{
    Watch(C::Scratcher);
    EXPECT_EQ(Http->CountFor(ScratchersRoute), 0U) << "without the scratchers service nothing is redeemed";
    EXPECT_EQ(Journal, std::vector<std::string> {"caller false"});

    CommonServiceFactory::Register<ui::IScratchersV2Manager>(std::make_shared<Scratchers>());
    Http->Set(ScratchersRoute, Granting({Item("Scratcher.MegaScratcher", 1)}));
    AdvanceTime(5);
    Watch(C::Scratcher);
    ASSERT_NE(Loader->Popup, nullptr);
    // The popup gets a display name for the scratcher, while the inventory below is credited under
    // the key the server sent.
    EXPECT_EQ(Loader->Popup->Commodity(), "UnknownScratcher");
    EXPECT_EQ(Loader->Popup->Quantity(), 1);
    EXPECT_EQ(Held("Scratcher.MegaScratcher"), 1);
    // The second before Dismiss lets the opening transition finish, since a dismissal during a
    // transition is ignored. The second after it lets the popup hide before the next video.
    AdvanceTime(1);
    Loader->Popup->Dismiss();
    AdvanceTime(1);

    // Forgets the scratcher's request, so the check below concerns the maze video alone.
    Loader->Requested.clear();
    // Maze.Shard is not the maze currency the popup announces, so the grant is applied to the
    // inventory without a popup being asked for.
    Http->Set(MazeRoute, Granting({Item("Maze.Shard", 3)}));
    AdvanceTime(5);
    Watch(C::MazeCoin);
    EXPECT_TRUE(Loader->Requested.empty()) << "no maze coins: nothing to celebrate";
    EXPECT_EQ(Held("Maze.Shard"), 3);
}

TEST_F(RewardedVideosTest, VanityTeamGoalAndTournamentVideosRedeemWhereTheyBelong)
{
    auto awards = std::make_shared<Awards>(Journal);
    // One video adds one step: achievement 12 goes from 4 to 5 of 5 and is completed, while 11
    // goes from 2 to 3 of 5 and is not. Only the first brings the progress message.
    awards->Dice = {Achievement(11, 2, 5), Achievement(12, 4, 5)};
    CommonServiceFactory::Register<IAwardsManager>(awards);

    // The video that completes the achievement says so before the record is asked for; the id is used once.
    Manager->ShowIncentivizedAd(C::VanityDazu, AdPlacement::TestHarnessPlacement(), 12, Caller("vanity"));
    Frames(2);
    EXPECT_EQ(Journal,
        (std::vector<std::string> {"feedback Your progress will be updated shortly!", "record 12", "vanity true"}));
    EXPECT_EQ(Manager->StoredAchievementId(), -1);
    Journal.clear();
    AdvanceTime(5);
    Manager->ShowIncentivizedAd(C::VanityDazu, AdPlacement::TestHarnessPlacement(), 11, Caller("vanity"));
    Frames(2);
    EXPECT_EQ(Journal, (std::vector<std::string> {"record 11", "vanity true"})) << "2 of 5 completes nothing";

    // The team goal blocks the screen until its reply; without the goal's manager the contribution still counts.
    Journal.clear();
    Http->Set(TeamGoalRoute,
        ScriptedHttp::Protobuf(
            nettest::Encode(Response<DailyTeamGoalResponse>(std::make_shared<DailyTeamGoalResponse>()))));
    AdvanceTime(5);
    Watch(C::DailyTeamGoal);
    EXPECT_EQ(Journal, (std::vector<std::string> {"busy", "idle", "caller true"}));

    // A tournament entry is the caller's to redeem: nothing is sent.
    Journal.clear();
    // Compares the total number of requests rather than one route's count, so a request to any
    // address would be noticed.
    const auto sent = Http->Requests().size();
    AdvanceTime(5);
    Watch(C::TournamentEntry);
    EXPECT_EQ(Http->Requests().size(), sent);
    EXPECT_EQ(Journal, std::vector<std::string> {"caller true"});
}

TEST_F(RewardedVideosTest, TheEndOfGameBonusRaisesItsEventAndTellsAnEmptyGrantFromAFailure)
{
    struct Case {
        const char* Name;
        ScriptedHttp::Answer Reply;
        std::vector<std::string> Expected;
        std::int32_t BonusRolls;
    };
    // The rows run against one inventory, so BonusRolls is a running total: the first grant brings
    // it to 3, and the empty and refused replies leave it there. An empty grant and a refusal both
    // answer false but raise different alerts.
    const std::vector<Case> cases {
        {"granted", Granting({Item("BonusRoll", 3)}),
            {"busy", "feedback Thank you for watching!", "bonus EndOfGameBonusRewardPvP BonusRoll=3", "idle",
                "caller true"},
            3},
        {"already claimed", Granting({}), {"busy", "alert OOPS!", "idle", "caller false"}, 3},
        {"refused", Refused(), {"busy", "alert Sorry!", "idle", "caller false"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Http->Set(BonusRoute, c.Reply);
        Journal.clear();
        AdvanceTime(5);
        Watch(C::EndOfGameBonusRewardPvP);
        EXPECT_EQ(Journal, c.Expected);
        EXPECT_EQ(Held("BonusRoll"), c.BonusRolls);
    }
    // The bonus is requested once per row; neither an empty grant nor a refusal makes the manager
    // ask again.
    EXPECT_EQ(Http->CountFor(BonusRoute), 3U);
}

// ---- the popup

TEST_F(RewardedVideosTest, ThePopupsValuesFollowTheKindOfItsCommodity)
{
    struct Case {
        const char* Commodity;
        bool BonusRoll, Scratcher, Maze, VideoAvailable, NoCommodityVideoAvailable;
        const char* WatchMore;
        bool Pictured;
    };
    // The rows separate three outcomes: bonus rolls and scratchers offer a video through the
    // commodity button, maze coins through the one without a commodity, and Coins through neither.
    // The last row also covers a commodity that has no inline picture.
    for (const auto& c : std::vector<Case> {
             {"BonusRoll", true, false, false, true, false, "Watch more videos to earn more free Bonus Rolls", true},
             {"UnknownScratcher", false, true, false, true, false, "Watch more videos to earn more free Scratchers",
                 true},
             {"Maze.Currency", false, false, true, false, true, "Watch more videos to earn more free Maze Coins", true},
             {"Coins", false, false, false, false, false, "Watch more videos to earn more free Coins", false},
         }) {
        SCOPED_TRACE(c.Commodity);
        ui::VideoRewardPopupViewmodel::Show(3, c.Commodity, 1);
        // Two seconds let the popup finish opening; until then a dismissal would be ignored.
        AdvanceTime(2);
        auto* popup = Loader->Popup;
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(Stack->Current(), popup);
        EXPECT_EQ(popup->IsCommodityBonusRoll(), c.BonusRoll);
        EXPECT_EQ(popup->IsCommodityScratcher(), c.Scratcher);
        EXPECT_EQ(popup->IsCommodityMazeCoins(), c.Maze);
        EXPECT_EQ(popup->IsCommodity(), c.BonusRoll || c.Scratcher);
        EXPECT_EQ(popup->IsVideoAvailable(), c.VideoAvailable);
        EXPECT_EQ(popup->IsVideoNoCommodityAvailable(), c.NoCommodityVideoAvailable);
        EXPECT_EQ(popup->WatchMoreText(), c.WatchMore);
        // The quantity, then the commodity's inline picture at once (a commodity without one has none).
        EXPECT_EQ(popup->RewardText().rfind(c.Pictured ? "3<" : "3", 0), 0U) << popup->RewardText();
        EXPECT_EQ(popup->ButtonTextNoCommodity(), "Watch Video for 1 Free");
        // rfind with start position 0 can match only at the beginning, so a result of 0 means
        // "starts with". The markup after the opening bracket is left unchecked.
        EXPECT_EQ(popup->ButtonText().rfind(c.Pictured ? "Watch Video for 1 Free <" : "Watch Video for 1 Free", 0), 0U)
            << popup->ButtonText();
        // An opportunity is reported once when a video is on offer, through whichever button, and
        // not at all for Coins.
        EXPECT_EQ(Sdk->CallsNamed("ShowRewardedOpportunityReached").size(),
            c.VideoAvailable || c.NoCommodityVideoAvailable ? 1U : 0U);
        popup->Dismiss();
        AdvanceTime(2);
        EXPECT_EQ(popup->Quantity(), 1) << "dismissing resets";
        EXPECT_EQ(popup->Commodity(), "BonusRoll");
        // The opportunity of an offered video went unused.
        EXPECT_EQ(Sdk->CallsNamed("ShowRewardedOpportunityExpired").size(),
            c.VideoAvailable || c.NoCommodityVideoAvailable ? 1U : 0U);
        // The counts above are expected to be 0 or 1 for each row, so the calls of this round must
        // not carry over into the next.
        Sdk->Calls.clear();
    }
    EXPECT_TRUE(Sdk->CallsNamed("SkipShowRewardedOpportunity").empty()) << "an unknown kind reports nothing";
}

TEST_F(RewardedVideosTest, WatchingFromThePopupStartsTheVideoOnceItHasHiddenAndItsRewardOpensItAgain)
{
    Http->Set(BonusRollsRoute, Granting({Item("BonusRoll", 4)}));
    ui::VideoRewardPopupViewmodel::Show(5, "BonusRoll", 2);
    AdvanceTime(2);
    auto* popup = Loader->Popup;
    ASSERT_NE(popup, nullptr);
    // Built independently from the context and the screen, then compared with what the popup
    // reported and with the placement it holds as pending.
    const auto placement = AdPlacement::IncentivizedVideoRewardPlacement(C::BonusRoll, AdPlacementScreens::RewardPopup);
    ASSERT_EQ(Sdk->CallsNamed("ShowRewardedOpportunityReached").size(), 1U);
    EXPECT_EQ(
        Sdk->CallsNamed("ShowRewardedOpportunityReached")[0].Arguments, sdk::HeadlessAdsManager::Describe(placement));
    EXPECT_EQ(popup->ButtonText().rfind("Watch Video for 2 Free <", 0), 0U) << "the next video's quantity as given";
    EXPECT_EQ(popup->PendingOpportunity(), placement);

    popup->Dismiss();
    AdvanceTime(2);
    EXPECT_EQ(Sdk->CallsNamed("ShowRewardedOpportunityExpired").size(), 1U) << "hidden unused";
    ui::VideoRewardPopupViewmodel::Show(5, "BonusRoll", 2);
    // A single frame leaves the popup in the middle of opening, the state in which the next
    // Dismiss must have no effect.
    StepFrames(1);
    ASSERT_TRUE(popup->IsTransitioning());
    popup->Dismiss();
    AdvanceTime(2);
    EXPECT_EQ(Stack->Current(), popup) << "dismissing during the popup's own transition does nothing";
    EXPECT_EQ(popup->Quantity(), 5);

    // Watching hides the popup first and starts the video once it is gone. It uses up the pending
    // opportunity, so the expired count stays at the 1 left by the earlier dismissal.
    popup->WatchVideo();
    EXPECT_EQ(ShowsOfTheSdk(), 0U) << "not before the popup has hidden";
    AdvanceTime(2);
    Frames(4);
    ASSERT_EQ(ShowsOfTheSdk(), 1U);
    EXPECT_EQ(Sdk->CallsNamed("ShowRewarded")[0].Arguments.at(0), placement.Primary);
    EXPECT_EQ(Sdk->CallsNamed("ShowRewardedOpportunityExpired").size(), 1U) << "only the dismissed one expired";
    AdvanceTime(2);
    EXPECT_EQ(Stack->Current(), popup) << "the reward opened it again";
    // The popup shows the 4 just granted, not 5 + 4 = 9. Opening it by hand with 5 credited
    // nothing, so the inventory holds 4 as well.
    EXPECT_EQ(popup->Quantity(), 4) << "the new grant, not the held amount";
    // The 2 passed by hand earlier does not persist; a popup opened by a redemption offers 1 for
    // the next video.
    EXPECT_EQ(popup->NextVideoQuantity(), 1);
    EXPECT_EQ(Held("BonusRoll"), 4);

    // No video at hand: the watch button says so and the popup stays.
    Sdk->FillsRewardedVideos = false;
    // This show takes the last loaded video and nothing refills it, so the popup's own button
    // finds none.
    Manager->ShowIncentivizedAd(C::BonusRoll, AdPlacement::TestHarnessPlacement(), Caller("other"));
    Journal.clear();
    popup->WatchVideo();
    EXPECT_EQ(Journal, std::vector<std::string> {"feedback No videos available right now"});
    EXPECT_EQ(Stack->Current(), popup);
}

TEST_F(RewardedVideosTest, ThePopupShowsBonusRollsAndMazeCoins)
{
    FrameInterval = std::chrono::nanoseconds(16'666'667); // the references show the popup's sixtieth-second frames
    ui::VideoRewardPopupViewmodel::Show(2, "BonusRoll", 1);
    AdvanceTime(2);
    ASSERT_NE(Loader->Popup, nullptr);
    // The root stays valid for the second half because the loader keeps reusing the same popup
    // object.
    auto& root = Loader->Popup->GetGameObject();
    ASSERT_NE(root.Find("Card/WatchButton"), nullptr);
    EXPECT_TRUE(root.Find("Card/WatchButton")->ActiveSelf());
    EXPECT_FALSE(root.Find("Card/WatchButtonNoCommodity")->ActiveSelf());
    ExpectScreen("BonusRolls");
    Loader->Popup->Dismiss();
    AdvanceTime(2);

    // The maze currency swaps the two watch buttons, so exactly one of them is active in either
    // screenshot.
    ui::VideoRewardPopupViewmodel::Show(25, "Maze.Currency", 1);
    AdvanceTime(2);
    EXPECT_FALSE(root.Find("Card/WatchButton")->ActiveSelf());
    EXPECT_TRUE(root.Find("Card/WatchButtonNoCommodity")->ActiveSelf());
    ExpectScreen("MazeCoins");
}

} // namespace
} // namespace ruvo::ads
