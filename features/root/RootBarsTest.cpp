/*
 * Drives the root's tab bar, main header and sub-menu header in a test world and checks what their
 * view models report, with a few cases compared as rendered pictures. The fixture registers fakes
 * in the service factory, sets the server clock to a fixed day and follows the fake clock from
 * there, so countdowns depend only on the frames a test steps. A test usually fills the fakes and
 * cached preferences first, then calls Load, which brings up the root scene and finds the bars
 * through their services. After that it calls view model methods or raises domain events, advances
 * time and reads the properties or the values they announced.
 */
#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/games/DataTransferObjectShims.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/gacha/IGachaManager.h"
#include "features/goals/DailyTeamGoal.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/root/HeaderViewModelVeo.h"
#include "features/root/RootBarsScene.h"
#include "features/root/RootTestSupport.h"
#include "features/root/SubMenuHeaderViewModel.h"
#include "features/root/TabBarViewModel.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/core/BackgroundWork.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/MazeEvents.h"
#include "ui/shell/SceneDocking.h"
#include "ui/transitions/TransitionCurves.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using testing::FakeOnboardingManager;
using testing::FakePallos;
using testing::FakeStorefronts;

// --- Fakes of the managers the bars read

class FakeAwards final : public IAwardsManager {
public:
    int Ready = 0;
    void HandleNewCompletedAchievements(const std::vector<AchievementWithProgress>&,
        const std::optional<std::map<std::string, GameGetResponse::RewardList>>&, bool) override
    { }
    std::int32_t CountReadyForCompletion() const override { return Ready; }
};

// Answers zero when asked without tickets, so a badge that left tickets out of its question would
// read 0 where the table below expects 123.
class FakeTournaments final : public ITournamentsXManager {
public:
    int Free = 0;
    std::int32_t GetFreeEntriesCount(bool includeTickets) const override { return includeTickets ? Free : 0; }
};

class FakeTeamGoal final : public IDailyTeamGoalManager {
public:
    bool Shown = false;
    bool HaveShownToday() const override { return Shown; }
};

class FakeScratchers final : public IScratchersV2Manager {
public:
    int Count = 0;
    std::int32_t ScratchersCount() const override { return Count; }
    void PresentScratcherOrStore(bool, std::optional<std::int32_t>, bool) override { }
};

// A storefront without an entry in Mappings answers null, which is how a test says it has no sale.
// The mapping is handed out by shared pointer, so a test can move an EndDate in place and the
// header sees it the next time it asks.
class FakeSaleStorefronts final : public IStorefrontsManager {
public:
    std::map<std::string, std::shared_ptr<StoreFrontMappingDto>> Mappings;
    void RequestUpdateStoreListingsListings() override { }
    bool AreStorefrontMappingsReady() const override { return true; }
    bool IsUpdatingStoreListings() const override { return false; }
    void ShowMainStorefront(const std::string&) override { }
    std::shared_ptr<const StoreFrontMappingDto> GetStorefrontMapping(const std::string& name) const override
    {
        const auto it = Mappings.find(name);
        return it == Mappings.end() ? nullptr : it->second;
    }
};

// The server clock counts the real time since start-up that the background worker's component publishes each
// frame; this does the same from the fake clock.
class RealtimeFollower final : public engine::Component {
protected:
    void Update() override { BackgroundWork::SetRealtimeSinceStartup(GetWorld().GetTime().RealtimeSinceStartup()); }
};

// End dates must come from the server clock, which the fixture sets to a fixed day. Dates taken
// from the machine's clock would have no relation to the countdowns under test.
DateTime Now()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// The end is fixed when this is called, so time advanced afterwards shortens the countdown: a
// mapping made with 3.5 has 2.5 seconds left after AdvanceTime(1).
std::shared_ptr<StoreFrontMappingDto> EndingIn(double seconds)
{
    auto mapping = std::make_shared<StoreFrontMappingDto>();
    mapping->EndDate = Now() + TimeSpan::FromSeconds(seconds);
    return mapping;
}

// The root's scene as the game builds it, with the bars, fakes for the managers they read and a user who is ready
// to play.
class RootBarsTest : public ruvo::testing::EngineFixture {
protected:
    // Puts shared state back to a known start before building anything, since the factory, the
    // clock and the type registry are static and outlive a single test. The tournaments,
    // scratchers and inventory services are left out on purpose of the default set-up: a test that
    // needs one registers it before Load.
    RootBarsTest()
    {
        TandriApplication::ResetAfterShutdown();
        FrameworkTypes::Register(engine::TypeRegistry::Shared());
        scenes::GameScenes::RegisterTypes(engine::TypeRegistry::Shared());
        TandriApplication::Instance();
        // The server clock counts from the published realtime, so that value returns to zero
        // before the clock is set; a value left by an earlier test would otherwise carry into this
        // one.
        BackgroundWork::SetRealtimeSinceStartup(0);
        ServerClock::Reset(DateTime::UnixEpoch() + TimeSpan::FromDays(19700));
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
        CommonServiceFactory::Register<IStorefrontsManager>(Storefronts);
        CommonServiceFactory::Register<IPallosHints>(Pallos);
        CommonServiceFactory::Register<IPallosLobby>(Pallos);
        CommonServiceFactory::Register<IAwardsManager>(Awards);
        CommonServiceFactory::Register<IDailyTeamGoalManager>(TeamGoal);
        Users = std::make_shared<UserService>();
        Users->SetUser(std::make_shared<DeviceUserDto>());
        CommonServiceFactory::Register<UserService>(Users);
        auto& singletons = World().CreateGameObject("Singletons");
        Stack = &singletons.AddComponent<RootViewStack>();
        singletons.AddComponent<CentralTimer>();
        singletons.AddComponent<RealtimeFollower>();
        Authentication = &singletons.AddComponent<AuthenticationManager>();
        Authentication->SetEnabled(false);
        TransitionCurves::RegisterDefaults(World().GetResources());
        OrvantaServices::IsInitialized = true;
        Listen<DeepLinkAnsweredEvent>([this](const DeepLinkAnsweredEvent&) { ++Answers; });
        // Keeps the busy indication as an ordered list of words. Any status other than Underway is
        // written down as "complete", so the list tells start from end but not how an operation
        // ended.
        Listen<IndeterminateOperationChangedEvent>([this](const IndeterminateOperationChangedEvent& e) {
            Busy.push_back(
                e.Operation->CurrentStatus == IndeterminateOperation::Status::Underway ? "underway" : "complete");
        });
    }
    // Shuts the world down while the services are still registered, so components that look one up
    // as they go still find it. Handlers and services go next, and the event system itself comes
    // last because unregistering a handler still needs it.
    ~RootBarsTest() override
    {
        ShutDown();
        for (auto& unregister : _unregister)
            unregister();
        // This hook is static, and the settings tests store lambdas in it that capture their local
        // variables by reference. Left in place, it would be called by a later test with variables
        // that no longer exist.
        HeaderViewModel::PushSettingsScreen = nullptr;
        OrvantaServices::IsInitialized = false;
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IStorefrontsManager>();
        CommonServiceFactory::Unregister<IPallosHints>();
        CommonServiceFactory::Unregister<IPallosLobby>();
        CommonServiceFactory::Unregister<IAwardsManager>();
        CommonServiceFactory::Unregister<IDailyTeamGoalManager>();
        // Some services in this list are registered only by certain tests, and one test removes
        // IPallosLobby itself, so Unregister is also called here for types that have no
        // registration.
        CommonServiceFactory::Unregister<ITournamentsXManager>();
        CommonServiceFactory::Unregister<IScratchersV2Manager>();
        CommonServiceFactory::Unregister<InventoryService>();
        CommonServiceFactory::Unregister<UserService>();
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        TandriApplication::ResetAfterShutdown();
        DomainEvents::ShutDown();
    }

    // Registers a handler for the length of the test. The closure put into _unregister remembers
    // the event type T, which lets the destructor undo handlers of different event types from one
    // plain list.
    template<class T> void Listen(std::function<void(const T&)> handler)
    {
        auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
        _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
    }

    // Gives the device client version 6.0.0 and the feature version 5.0.0, so the client is newer
    // than the version the feature names. Call it before Load when the bars should come up with
    // the feature on; the destructor removes both the device and the feature service.
    static void TurnOn(const char* feature)
    {
        auto device = std::make_shared<DeviceInfo>();
        device->ClientVersion = {6, 0, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{feature, {5, 0, 0}}});
        FeatureService::Instance().SetFeature(feature);
    }

    // Builds what the root scene needs around it, loads it and collects the bars. The camera, the
    // canvas and the destination tagged "Root" exist before LoadScene, so the scene has a place to
    // dock. The bars are looked up only after three frames, once they have had time to start and
    // register. Whatever the bars should read on start-up has to be set before this call.
    void Load()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        auto& canvas = scenes::AddScreenCanvas(World(), "Main Canvas", 0);
        Canvas = &canvas.GetGameObject();
        scenes::AddRect(World(), canvas.GetGameObject(), "Root", scenes::Stretch())
            .AddComponent<shell::LoadDestination>()
            ._placementTag
            = "Root";
        scenes::GameScenes::Register(World());
        World().LoadScene(scenes::SceneNames::Root, engine::LoadSceneMode::Additive);
        StepFrames(3);
        Root = ApplicationRootViewModelVeo::Instance();
        ASSERT_NE(Root, nullptr);
        Bar = CommonServiceFactory::GetServiceIfExists<TabBarViewModel>();
        ASSERT_NE(Bar, nullptr);
        // The header registers under its base type, so the cast also checks that the one
        // registered is the main menu's variant and not a plain HeaderViewModel.
        Header = dynamic_cast<HeaderViewModelVeo*>(CommonServiceFactory::GetServiceIfExists<HeaderViewModel>());
        ASSERT_NE(Header, nullptr);
    }

    // Every value a bound property announced, in order.
    template<class VM> std::vector<engine::Value>& Record(VM& model, const std::string& name)
    {
        // The caller and the listener both keep a reference to this list. A deque leaves
        // references to its elements valid when another is appended, so a test can record a second
        // property without breaking the first; a vector could move the lists.
        auto& values = _recorded.emplace_back();
        auto listener = MakePropertyChangedListener([&values](bool provided, const engine::Value& value) {
            if (provided)
                values.push_back(value);
        });
        _listeners.push_back(listener);
        model.AddOnPropertyChangedListener(listener, name);
        return values;
    }

    std::shared_ptr<FakeOnboardingManager> Onboarding = std::make_shared<FakeOnboardingManager>();
    std::shared_ptr<FakeSaleStorefronts> Storefronts = std::make_shared<FakeSaleStorefronts>();
    std::shared_ptr<FakePallos> Pallos = std::make_shared<FakePallos>();
    std::shared_ptr<FakeAwards> Awards = std::make_shared<FakeAwards>();
    std::shared_ptr<FakeTeamGoal> TeamGoal = std::make_shared<FakeTeamGoal>();
    std::shared_ptr<UserService> Users;
    // The pointers from here to Header do not own their objects, which belong to the world. Stack
    // and Authentication are set by the constructor; Canvas, Root, Bar and Header stay null until
    // Load.
    RootViewStack* Stack = nullptr;
    AuthenticationManager* Authentication = nullptr;
    engine::GameObject* Canvas = nullptr;
    ApplicationRootViewModelVeo* Root = nullptr;
    TabBarViewModel* Bar = nullptr;
    HeaderViewModelVeo* Header = nullptr;
    int Answers = 0;
    std::vector<std::string> Busy;

private:
    std::vector<std::function<void()>> _unregister;
    // Declared before _listeners so that it is destroyed after them: the listeners write into
    // these lists by reference.
    std::deque<std::vector<engine::Value>> _recorded;
    std::vector<PropertyChangedListener> _listeners;
};

// --- Tab bar badges

struct BadgeCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits only, as GoogleTest requires.
    const char* Name;
    // From here to GoalShownToday the fields are what the fakes are told; the rest are the
    // expected answers of the bar. The texts are compared even for a hidden badge, so a row has to
    // state them in both cases.
    int Awards;
    int FreeTournaments;
    bool TournamentsX;
    bool CoreLoopDone;
    bool EventsBadge;
    bool GoalShownToday;
    bool RewardsShown;
    const char* RewardsText;
    bool LobbiesShown;
    const char* LobbiesText;
    bool TeamGoalShown;
};

class TabBarBadgeTest : public RootBarsTest, public ::testing::WithParamInterface<BadgeCase> { };

TEST_P(TabBarBadgeTest, ShowsTheCountsOfTheManagers)
{
    const auto& c = GetParam();
    Awards->Ready = c.Awards;
    auto tournaments = std::make_shared<FakeTournaments>();
    tournaments->Free = c.FreeTournaments;
    // Registered in each row, with TournamentsX on or off. The row with 5 free entries and the
    // feature off expects "1", which shows that the feature decides the source of the count, not
    // the presence of the manager.
    CommonServiceFactory::Register<ITournamentsXManager>(tournaments);
    if (c.TournamentsX)
        TurnOn("TournamentsX");
    // One flag of the table sets two answers of the onboarding fake, the core loop's step and the
    // unlocking of the event lobby, so the rows never mix a finished loop with a locked lobby.
    Onboarding->Core
        = c.CoreLoopDone ? CoreLoopOnboardingStep::OnboardingCompleted : CoreLoopOnboardingStep::NotStarted;
    Onboarding->EventLobbyUnlockDone = c.CoreLoopDone;
    Onboarding->EventsBadge = c.EventsBadge;
    TeamGoal->Shown = c.GoalShownToday;
    Load();
    EXPECT_EQ(Bar->ShouldShowRewardsBadge(), c.RewardsShown);
    EXPECT_EQ(Bar->RewardsBadgeText(), c.RewardsText);
    EXPECT_EQ(Bar->ShouldShowLobbiesBadge(), c.LobbiesShown);
    EXPECT_EQ(Bar->LobbiesBadgeText(), c.LobbiesText);
    EXPECT_EQ(Bar->ShouldShowDailyTeamGoalBadge(), c.TeamGoalShown);
}

// The rows pair up around one changed condition. Rewards stop at 99 for 150 awards, while 123
// tournaments stay "123". With the core loop unfinished the events badge hides but keeps its text.
// The team goal badge needs two things at once: the events badge hidden and the goal not yet shown
// today; the last three rows break one of them, none, and the other.
INSTANTIATE_TEST_SUITE_P(Root, TabBarBadgeTest,
    ::testing::Values(
        // name, awards, tournaments, TournamentsX, core loop done, events badge, goal shown: rewards, events, team goal
        BadgeCase {"RewardsCappedAt99", 150, 0, false, false, false, true, true, "99", false, "", false},
        BadgeCase {"NothingToClaimHidesTheRewardsBadge", 0, 0, false, false, false, true, false, "0", false, "", false},
        BadgeCase {"EventsUncappedWithTournamentsX", 0, 123, true, true, false, true, false, "0", true, "123", false},
        BadgeCase {"EventsWaitForTheCoreLoop", 0, 123, true, false, false, true, false, "0", false, "123", false},
        BadgeCase {
            "WithoutTournamentsXTheOnboardingAsks", 0, 5, false, true, true, false, false, "0", true, "1", false},
        BadgeCase {"TheTeamGoalBadgeWhileTheEventsBadgeIsHidden", 0, 5, false, true, false, false, false, "0", false,
            "", true},
        BadgeCase {"NoTeamGoalBadgeOnceShownToday", 0, 0, false, true, false, true, false, "0", false, "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RootBarsTest, TheRewardsTotalAddsScratchersAndTheBadgeFollowsItsManagers)
{
    Awards->Ready = 2;
    auto scratchers = std::make_shared<FakeScratchers>();
    scratchers->Count = 3;
    CommonServiceFactory::Register<IScratchersV2Manager>(scratchers);
    Load();
    EXPECT_EQ(Bar->RewardsTotal(), 5);
    // Nothing is raised and no frame is stepped after this change, so the property has to ask the
    // onboarding manager when it is read. A cached answer would still say true.
    Onboarding->RewardsBadge = false;
    EXPECT_FALSE(Bar->ShouldShowRewardsBadge());
}

// --- Tabs and the blocker

TEST_F(RootBarsTest, ASwitchRaisesTheBlockerUntilTheSlideEndsAndADroppedSwitchLowersItAtOnce)
{
    Load();
    // Recorded next to the direct reads because the blocker in the scene follows announcements,
    // not the getter.
    auto& blocked = Record(*Bar, "BlockInteraction");
    Bar->ShowGoals();
    EXPECT_TRUE(Bar->BlockInteraction());
    EXPECT_EQ(Root->ActivePage(), RootScreens::Goals);
    // A switch while the slide runs is dropped by the root: the blocker does not wait for a slide that never comes.
    Bar->ShowLobbies();
    EXPECT_EQ(Root->ActivePage(), RootScreens::Goals);
    EXPECT_FALSE(Bar->BlockInteraction());
    // No time has passed since ShowGoals, so its slide is still running and this switch is dropped
    // as well. The same call after the pause below goes through.
    Bar->ShowMainLobby();
    EXPECT_FALSE(Bar->BlockInteraction());
    AdvanceTime(1);
    EXPECT_FALSE(Bar->BlockInteraction());
    Bar->ShowMainLobby();
    EXPECT_TRUE(Bar->BlockInteraction());
    AdvanceTime(1);
    EXPECT_FALSE(Bar->BlockInteraction());
    EXPECT_EQ(Root->ActivePage(), RootScreens::MainLobby);
    // The four are true for Goals, false for the dropped switch to the lobbies, true for the main
    // lobby and false when that slide ends. Further dropped switches may announce false again,
    // hence a lower bound instead of an exact count.
    EXPECT_GE(blocked.size(), 4u);
}

TEST_F(RootBarsTest, TheBlockerComesDownAfterTheTimeOutWhenNoSlideReportsItsEnd)
{
    Load();
    Bar->ShowGoals();
    // Cleared after the slide has begun, so its end is reported to nobody and only the time-out
    // can lower the blocker. The checks sit half a second before and half a second after
    // BlockerTimeoutSeconds.
    Root->PageSegueFinishedCallback = nullptr;
    AdvanceTime(TabBarViewModel::BlockerTimeoutSeconds - 0.5);
    EXPECT_TRUE(Bar->BlockInteraction());
    AdvanceTime(1);
    EXPECT_FALSE(Bar->BlockInteraction());
}

TEST_F(RootBarsTest, TheFriendsTabAlwaysOpensTheListThroughTheBusyIndicationEvenWhenActive)
{
    Load();
    Bar->ShowPallos();
    AdvanceTime(1);
    EXPECT_EQ(Pallos->ListsOpened, 1);
    // Drops the pair recorded by the first opening, so the list below belongs to the second press
    // alone. That press finds the tab already active: no slide follows, so the blocker must stay
    // down, yet the list opens again.
    Busy.clear();
    Bar->ShowPallos();
    EXPECT_FALSE(Bar->BlockInteraction());
    StepFrames(2);
    EXPECT_EQ(Pallos->ListsOpened, 2);
    EXPECT_EQ(Busy, (std::vector<std::string> {"underway", "complete"}));
}

TEST_F(RootBarsTest, AFriendsScreenThatNeverArrivesStillEndsTheBusyIndication)
{
    // Removed before Load, so the bar has no friends lobby to wait for. Its wait then has to give
    // up by itself within WaitLimitSeconds, or the busy indication would stay up for good.
    CommonServiceFactory::Unregister<IPallosLobby>();
    Load();
    Bar->ShowPallos();
    AdvanceTime(TabBarViewModel::WaitLimitSeconds + 1);
    EXPECT_EQ(Busy, (std::vector<std::string> {"underway", "complete"}));
}

// --- Tooltips and the flash

TEST_F(RootBarsTest, TwoTeamGoalCompletionsShowOneAfterTheOtherOnceThePlayerLeavesGoals)
{
    Load();
    Bar->ShowGoals();
    AdvanceTime(1);
    auto goal = std::make_shared<DailyTeamGoalResponse>();
    // Three completions: the first carries only a challenge, the second only the whole goal, the
    // third neither. The empty one has nothing to show and is not queued, which leaves two
    // pending.
    DomainEvents::Raise(DailyTeamGoalChallengeCompletedEvent {engine::Value(std::string("challenge")), nullptr});
    DomainEvents::Raise(DailyTeamGoalChallengeCompletedEvent {engine::Value(), goal});
    DomainEvents::Raise(DailyTeamGoalChallengeCompletedEvent {});
    EXPECT_EQ(Bar->PendingTooltips(), 2u);
    auto& challenge = Bar->_dailyTeamGoalChallengeViewModel.Get()->GetGameObject();
    auto& whole = Bar->_dailyTeamGoalViewModel.Get()->GetGameObject();
    EXPECT_FALSE(challenge.ActiveSelf());
    Bar->ShowLobbies();
    StepFrames(3);
    EXPECT_TRUE(challenge.ActiveSelf());
    EXPECT_FALSE(whole.ActiveSelf());
    EXPECT_EQ(Bar->_dailyTeamGoalChallengeViewModel.Get()->PreviousData().TryGet<std::string>() != nullptr, true);
    // Half a second past TooltipSeconds the first tooltip has not fully made way, so the second
    // must still wait. Two more seconds are enough for the change, and the two are never seen
    // together at the checks.
    AdvanceTime(TabBarViewModel::TooltipSeconds + 0.5);
    EXPECT_FALSE(whole.ActiveSelf());
    AdvanceTime(2);
    EXPECT_FALSE(challenge.ActiveSelf());
    EXPECT_TRUE(whole.ActiveSelf());
    EXPECT_EQ(Bar->_dailyTeamGoalViewModel.Get()->Goal(), goal);
    // The second tooltip is on screen at this point, so the count covers those still waiting and
    // not the one being shown.
    EXPECT_EQ(Bar->PendingTooltips(), 0u);
}

// A wait that finishes without giving up a single frame, the shortest that FlashTabBar can be
// handed.
engine::Routine EndsAtOnce()
{
    co_return;
}

TEST_F(RootBarsTest, AFlashWhoseWaitEndsAtOncePushesAndRemovesTheBarAndRestoresItsPlace)
{
    Load();
    auto* rect = Bar->GetGameObject().GetComponent<uikit::RectTransform>();
    // A copy taken before the flash, because the flash moves the bar along Z by FlashDepth and has
    // to bring it back to exactly this place.
    const auto before = rect->LocalPosition();
    bool pushed = false;
    Listen<RootViewChangedEvent>([&](const RootViewChangedEvent& change) {
        if (change.NewView == Bar)
            pushed = true;
    });
    const auto flash = TandriApplication::StartApplicationCoroutine(Bar->FlashTabBar(EndsAtOnce()), "flash");
    // No frame has been stepped since the coroutine was started, so the push and the move in depth
    // must happen in its first stretch, before it first suspends.
    EXPECT_TRUE(pushed);
    EXPECT_FLOAT_EQ(rect->LocalPosition().Z, before.Z - TabBarViewModel::FlashDepth);
    AdvanceTime(TabBarViewModel::WaitLimitSeconds + 1);
    EXPECT_FALSE(flash.IsRunning());
    EXPECT_TRUE(Bar->FinishedFlashPop());
    EXPECT_NE(Stack->Current(), Bar);
    EXPECT_FLOAT_EQ(rect->LocalPosition().Z, before.Z);
}

// --- Header: amounts, sale, settings link

TEST_F(RootBarsTest, TheHeaderShowsTheCachedAmountsUntilItsFirstInventoryUpdateThenCachesTheNewOnes)
{
    Preferences().SetInt(HeaderViewModel::CachedBonusRollsKey, 7);
    Preferences().SetInt(HeaderViewModel::CachedDiamondsKey, 3);
    // The inventory stays in memory: this test is about the header, not the inventory's files.
    OrvantaServices::IsFilePersistenceEnabled = false;
    auto inventoryService = std::make_shared<InventoryService>(nullptr, true);
    auto inventory = std::make_shared<Inventory>();
    auto rolls = inventory->Create(HeaderViewModel::BonusRollCommodityKey);
    rolls->Quantity = 40;
    (*inventory->InventoryItems)[HeaderViewModel::BonusRollCommodityKey] = rolls;
    inventoryService->SetInventory(inventory);
    CommonServiceFactory::Register<InventoryService>(inventoryService);
    Load();
    // The inventory already holds 40 rolls here, but no update has been raised, so the header
    // still shows the 7 and 3 saved in the preferences.
    EXPECT_EQ(Header->BonusRolls(), 7);
    EXPECT_EQ(Header->Diamonds(), 3);
    // The item in the event is empty, so the new amounts must come from the inventory service: 40
    // rolls, and 0 diamonds because the inventory has no such item. The zero replaces the cached 3
    // as well.
    DomainEvents::Raise(InventoryItemUpdatedEvent {std::make_shared<InventoryItem>(), 0, false});
    EXPECT_EQ(Header->BonusRolls(), 40);
    EXPECT_EQ(Header->Diamonds(), 0);
    EXPECT_EQ(Preferences().GetInt(HeaderViewModel::CachedBonusRollsKey), 40);
    EXPECT_EQ(Preferences().GetInt(HeaderViewModel::CachedDiamondsKey), 0);
    // A static switch that this fixture's destructor does not restore, so it is turned back on
    // here for the tests that follow.
    OrvantaServices::IsFilePersistenceEnabled = true;
}

// First the ends are 7200 and 600 seconds away and the countdown takes 600; then both are 7200
// away. No time is stepped between making the ends and reading the text, so the expected text can
// be built from the whole number of seconds.
TEST_F(RootBarsTest, TheCountdownCountsToTheEarlierEndAndTheBonusRollEndOnATie)
{
    Load();
    Storefronts->Mappings[IStorefrontsManager::MainStoreFrontName] = EndingIn(7200);
    Storefronts->Mappings[IStorefrontsManager::MazeStoreFrontName] = EndingIn(600);
    Header->UpdateSaleProperties();
    EXPECT_TRUE(Header->ShowSaleBanner());
    EXPECT_EQ(
        Header->SaleTimeRemaining(), TimeSpanExtensions::FriendlyText(TimeSpan::FromSeconds(600), 2, false, true));
    Storefronts->Mappings[IStorefrontsManager::MazeStoreFrontName]->EndDate
        = Storefronts->Mappings[IStorefrontsManager::MainStoreFrontName]->EndDate;
    Header->UpdateSaleProperties();
    EXPECT_EQ(
        Header->SaleTimeRemaining(), TimeSpanExtensions::FriendlyText(TimeSpan::FromSeconds(7200), 2, false, true));
}

TEST_F(RootBarsTest, TheMainHeaderCountsDownEverySecondAndHidesTheBannerAtTheTickAfterTheEnd)
{
    Load();
    auto& texts = Record(*Header, "SaleTimeRemaining");
    // The half second keeps the checks away from the edge of a tick. About 3.5 seconds left reads
    // "3s", one second later 2.5 reads "2s", and after three more the end has passed by half a
    // second.
    Storefronts->Mappings[IStorefrontsManager::MainStoreFrontName] = EndingIn(3.5);
    Header->UpdateSaleProperties();
    StepFrames(2);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(*texts.back().TryGet<std::string>(), "3s");
    AdvanceTime(1);
    EXPECT_EQ(*texts.back().TryGet<std::string>(), "2s");
    AdvanceTime(3);
    EXPECT_EQ(*texts.back().TryGet<std::string>(), "");
    EXPECT_FALSE(Header->ShowSaleBanner());
    // Once the sale is over the header must stop announcing, so two further seconds may not add a
    // single value.
    const auto count = texts.size();
    AdvanceTime(2);
    EXPECT_EQ(texts.size(), count);
}

TEST_F(RootBarsTest, DuringTheCoreLoopTheBannerStaysHiddenAndTheGetMoreLabelShows)
{
    Load();
    Onboarding->AnyInProgress = true;
    Storefronts->Mappings[IStorefrontsManager::MainStoreFrontName] = EndingIn(600);
    Header->UpdateSaleProperties();
    // A running sale and a visible banner are separate answers: onboarding in progress hides the
    // banner and empties its text but leaves the sale itself running.
    EXPECT_TRUE(Header->IsSaleRunning());
    EXPECT_FALSE(Header->ShowSaleBanner());
    EXPECT_EQ(Header->BonusRollsMainHeaderLabel(), "Get More");
    EXPECT_EQ(*Header->SaleBannerText().TryGet<std::string>(), "");
}

TEST_F(RootBarsTest, TheBaseHeaderRotatesTheOfferAndSixCountdownTicksTheFirstOneFading)
{
    Load();
    auto& object = World().CreateGameObject("SecondHeader");
    object.AddComponent<uikit::RectTransform>();
    object.SetParent(Canvas);
    auto& header = object.AddComponent<HeaderViewModel>();
    // Set before the first frame is stepped, so the header already counts as a main menu one when
    // it starts.
    header._isOnMainMenu = true;
    StepFrames(1);
    // A second live header must not take over the service registration, or others would reach the
    // wrong one.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<HeaderViewModel>(), Header);
    auto& banner = Record(header, "SaleBannerText");
    Storefronts->Mappings[IStorefrontsManager::MainStoreFrontName] = EndingIn(3600);
    header.UpdateSaleProperties();
    // The offer is still up at 5.5 seconds. The first countdown tick falls before 6.5 and fades
    // in; the second falls before 7.5 and does not fade. Six ticks end before 11.5, so at 12.5 the
    // offer is back. The type tells the two apart: the offer arrives as a string, the countdown as
    // a FadeTextOptional.
    AdvanceTime(5.5);
    ASSERT_FALSE(banner.empty());
    EXPECT_EQ(*banner.back().TryGet<std::string>(), "SPECIAL OFFER");
    AdvanceTime(1);
    const auto* first = banner.back().TryGet<FadeTextOptional>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->FadeText);
    AdvanceTime(1);
    const auto* second = banner.back().TryGet<FadeTextOptional>();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->FadeText);
    EXPECT_EQ(second->NewText, header.SaleTimeRemaining());
    AdvanceTime(5);
    EXPECT_EQ(*banner.back().TryGet<std::string>(), "SPECIAL OFFER");
}

TEST_F(RootBarsTest, TheSettingsLinkPushesOneScreenAndIsAnsweredOnceWithTwoLiveHeaders)
{
    int pushes = 0;
    std::vector<bool> allowBack;
    HeaderViewModel::PushSettingsScreen = [&](bool back, std::function<void()> pushed) {
        ++pushes;
        allowBack.push_back(back);
        pushed();
    };
    Load();
    auto& object = World().CreateGameObject("FeatureHeader");
    object.AddComponent<uikit::RectTransform>();
    object.SetParent(Canvas);
    object.AddComponent<HeaderViewModel>();
    StepFrames(2);
    DomainEvents::Raise(DeepLinkRequestedEvent {"ruvo://app/Settings/Open"});
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(Answers, 1);
    EXPECT_EQ(allowBack, std::vector<bool> {false});
    DomainEvents::Raise(DeepLinkRequestedEvent {"ruvo://app/help/open"});
    EXPECT_EQ(pushes, 1);
}

TEST_F(RootBarsTest, TheMenuHasItsThreeEntriesAndTheSettingsCommandNeedsALoggedInUser)
{
    int pushes = 0;
    // Only counts the pushes and never calls the callback, so the menu has to close on the command
    // itself and not when the screen arrives.
    HeaderViewModel::PushSettingsScreen = [&](bool, std::function<void()>) { ++pushes; };
    Load();
    ASSERT_EQ(Header->MenuItems().size(), 3u);
    EXPECT_EQ(Header->MenuItems()[1].TitleText, "Settings");
    EXPECT_EQ(Header->MenuItems()[1].DeepLink, "zolt://app/settings/open");
    Header->ShowOverflowMenu();
    EXPECT_TRUE(Header->IsOverflowMenuVisible());
    Header->ShowSettings();
    EXPECT_FALSE(Header->IsOverflowMenuVisible());
    EXPECT_EQ(pushes, 1);
    Users->SetUser(nullptr);
    Header->ShowSettings();
    EXPECT_EQ(pushes, 1);
}

// --- Sub-menu header

class SubMenuHeaderTest : public RootBarsTest {
protected:
    // Long countdowns: coarse frames, the tick still once a second.
    SubMenuHeaderTest() { FrameInterval = std::chrono::milliseconds(500); }
    // Adds the sub-menu header straight under the canvas, next to the loaded root, and steps two
    // frames so that it has started before a test hands it a gacha or raises an event.
    SubMenuHeaderViewModel& Build()
    {
        Load();
        auto& header = scenes::BuildSubMenuHeader(World(), *Canvas);
        StepFrames(2);
        return *header.GetComponent<SubMenuHeaderViewModel>();
    }
    // A warning of 0 seconds means the gacha brings none of its own, and the header then uses
    // 3600. As with EndingIn, the end is fixed at the moment of the call.
    static std::shared_ptr<GachaDto> GachaEndingIn(double seconds, int warningSeconds = 0)
    {
        auto gacha = std::make_shared<GachaDto>();
        gacha->CountdownToDate = Now() + TimeSpan::FromSeconds(seconds);
        gacha->CountdownWarningSeconds = warningSeconds;
        return gacha;
    }
};

TEST_F(SubMenuHeaderTest, AGachaWithoutItsOwnWarningGetsTheHourLongWarningPhase)
{
    auto& header = Build();
    header.RefreshHeaderInventory(GachaEndingIn(1800));
    EXPECT_EQ(header.CountdownWarningSeconds(), 3600);
    EXPECT_TRUE(header.TimerContainerColor());

    header.RefreshHeaderInventory(GachaEndingIn(7200));
    EXPECT_FALSE(header.TimerContainerColor());
    // Of 7200 seconds 3610 remain here, ten more than the warning phase. Twelve seconds later 3598
    // remain and the colour must have changed by the tick alone, without another refresh.
    AdvanceTime(3600 - 10);
    EXPECT_FALSE(header.TimerContainerColor());
    AdvanceTime(12);
    EXPECT_TRUE(header.TimerContainerColor());
}

TEST_F(SubMenuHeaderTest, AnEndedCountdownStopsTheTickAndANewGachaStartsItAgain)
{
    auto& header = Build();
    auto& timer = Record(header, "Timer");
    header.RefreshHeaderInventory(GachaEndingIn(1.5, 10));
    EXPECT_EQ(header.CountdownWarningSeconds(), 10);
    EXPECT_TRUE(header.IsTicking());
    AdvanceTime(3);
    EXPECT_FALSE(header.IsTicking());
    const auto count = timer.size();
    AdvanceTime(3);
    EXPECT_EQ(timer.size(), count);
    header.RefreshHeaderInventory(GachaEndingIn(600));
    EXPECT_TRUE(header.IsTicking());
    AdvanceTime(2);
    // The refresh itself may announce one value, so more than one above the old count proves that
    // the tick runs again.
    EXPECT_GT(timer.size(), count + 1);
}

// A gain is added to the amount, 20 and 5 making 25, whereas a balance replaces it, so 8 is the
// result and not 33. The link at the end is not one of this header's own; it still closes the menu
// because the player is about to be taken elsewhere.
TEST_F(SubMenuHeaderTest, MazeCoinsAddGainsAndABalanceSetsTheAmountAndAnyLinkClosesTheMenu)
{
    auto& header = Build();
    DomainEvents::Raise(CurrencyBalanceChangedEvent {20});
    DomainEvents::Raise(MazeCurrencyObtainedEvent {5});
    EXPECT_EQ(header.MazeCoins(), 25);
    DomainEvents::Raise(CurrencyBalanceChangedEvent {8});
    EXPECT_EQ(header.MazeCoins(), 8);
    header.ShowOverflowMenu();
    DomainEvents::Raise(DeepLinkRequestedEvent {"ruvo://game/newGame/open"});
    EXPECT_FALSE(header.IsOverflowMenuVisible());
}

// --- The bars as drawn

class RootBarsScreenshotTest : public RootBarsTest {
protected:
    RootBarsScreenshotTest() { FrameInterval = std::chrono::milliseconds(250); }
    // Reads back the last drawn screen and compares it with the picture of the same name. The
    // frames have to be stepped before this call, since it draws nothing itself.
    void ExpectScreen(const std::string& name)
    {
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ROOT_SCREENSHOTS) / (name + ".png"),
            std::filesystem::path(RUVO_ROOT_TESTDATA) / (name + ".png"), name);
    }

    // The order of these three members matters: the screen's size is set before the backend and
    // the UI system are made. They exist before the test body calls Load, so the bars are laid out
    // for 750 by 1334 from their first frame.
    uikit::ScopedScreen Screen {{750, 1334, 320, uikit::ScreenOrientation::Portrait, {0, 0, 750, 1334}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(RootBarsScreenshotTest, TheMainHeaderDuringASaleAndTheTabBarWithBadges)
{
    // No inventory service is registered in this test, so the header draws these cached amounts,
    // 42 and 7. The 150 awards below appear as "99".
    Preferences().SetInt(HeaderViewModel::CachedBonusRollsKey, 42);
    Preferences().SetInt(HeaderViewModel::CachedDiamondsKey, 7);
    Awards->Ready = 150;
    Onboarding->EventsBadge = true;
    Load();
    Storefronts->Mappings[IStorefrontsManager::MainStoreFrontName] = EndingIn(2 * 3600 + 5 * 60);
    Header->UpdateSaleProperties();
    Bar->RefreshAllNotificationPips();
    StepFrames(5);
    EXPECT_TRUE(Header->ShowSaleBanner());
    EXPECT_TRUE(Header->GetGameObject().Find("SaleBanner")->ActiveSelf());
    ExpectScreen("RootBarsSale");
}

TEST_F(RootBarsScreenshotTest, TheMainHeaderShowsThePlayersAvatarWithItsFrameAndLevel)
{
    Load();
    auto* widget = Header->GetGameObject().GetComponentInChildren<AvatarViewModelVeo>(true);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->AvatarPrefab, nullptr) << "the header's widget is built with the avatar template";
    // The player the header gives its widget once the user is ready to play.
    widget->SetPlayer(std::make_shared<PlayerDtoClientPlayerData>(
        DataTransferObjectShims::DeviceUserInfoToPlayerDto(Users->User().get(), 23)));
    StepFrames(3);
    ASSERT_NE(widget->InstantiatedAvatar(), nullptr);
    ExpectScreen("RootHeaderAvatar");
}

TEST_F(RootBarsScreenshotTest, TheSubMenuHeaderInItsWarningPhase)
{
    Load();
    auto& page = scenes::AddPanel(World(), *Canvas, "FeatureScreen", scenes::Stretch(), scenes::Palette::Night);
    // A pushed screen draws over the root, which sorts on a canvas of its own.
    auto& layer = page.GetGameObject().AddComponent<uikit::Canvas>();
    layer.OverrideSorting = true;
    layer.SortingOrder = 5;
    auto& header = scenes::BuildSubMenuHeader(World(), page.GetGameObject());
    StepFrames(2);
    auto gacha = std::make_shared<GachaDto>();
    gacha->CountdownToDate = Now() + TimeSpan::FromSeconds(25 * 60);
    header.GetComponent<SubMenuHeaderViewModel>()->RefreshHeaderInventory(gacha);
    StepFrames(3);
    ExpectScreen("SubMenuHeaderWarning");
}

} // namespace
} // namespace ruvo::ui
