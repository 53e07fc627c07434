/*
 * Runs the root screen in its own scene against fake services and checks what a player or another
 * screen would notice: start-up, page switches, deep links, pop-to operations, onboarding
 * guidance, two rendered screens, and the banner component by itself. A root test sets the user
 * and the fakes first, calls Load(), then acts on Root and moves time on by hand. Results come
 * back through the Log of domain events, the call lists in the fakes, and the state of scene
 * objects. The service factory, the domain events and the start-up hooks are global, so each
 * fixture fills them in its constructor and must clear them again in its destructor. Parameterized
 * tests put their inputs and exact expected output in one table row.
 */
#include "features/root/ApplicationRootViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "core/games/PlayerDto.h"
#include "features/goals/GoalsViewModelVeo.h"
#include "features/root/ApplicationRootContentViewModel.h"
#include "features/root/RootTestSupport.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/analytics/BannerAdsAnalyticsEvent.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/notifications/DeepLinkEvents.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SceneDocking.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/StartupSeams.h"
#include "ui/transitions/ConcreteSegues.h"
#include "ui/transitions/TransitionCurves.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using testing::FakeBannerAds;
using testing::FakeOnboardingManager;
using testing::FakePallos;
using testing::FakeStorefronts;

// The log writes pages as numbers. The cases below show the mapping: 0 main lobby, 1 goals, 2
// lobbies, 3 friends, 4 store. Renumbering the enum changes the expected strings.
std::string Page(RootScreens page)
{
    return std::to_string(static_cast<int>(page));
}

// The root's scene as the game builds it, docked under the main canvas, with fakes for its collaborators. Load()
// brings the scene in; the test sets up the user and the fakes before.
class RootScreenTest : public ruvo::testing::EngineFixture {
protected:
    // The order matters: the application state is reset before its instance is created, types are
    // registered before any scene can use them, and the services are in place before a test can
    // load the root.
    RootScreenTest()
    {
        TandriApplication::ResetAfterShutdown();
        FrameworkTypes::Register(engine::TypeRegistry::Shared());
        scenes::GameScenes::RegisterTypes(engine::TypeRegistry::Shared());
        TandriApplication::Instance();
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
        CommonServiceFactory::Register<IStorefrontsManager>(Storefronts);
        CommonServiceFactory::Register<IBannerAdsManager>(Banner);
        // One fake stands behind both interfaces, so a flag a test sets on Pallos is seen through
        // either of them.
        CommonServiceFactory::Register<IPallosHints>(Pallos);
        CommonServiceFactory::Register<IPallosLobby>(Pallos);
        Users = std::make_shared<UserService>();
        CommonServiceFactory::Register<UserService>(Users);
        auto& singletons = World().CreateGameObject("Singletons");
        Stack = &singletons.AddComponent<RootViewStack>();
        // Only its login flag is read here: switched off, it does not start its own work against the services.
        Authentication = &singletons.AddComponent<AuthenticationManager>();
        Authentication->SetEnabled(false);
        TransitionCurves::RegisterDefaults(World().GetResources());
        OrvantaServices::IsInitialized = true;
        // No login screen is built; the hook only notes the time of each request, so a test can
        // check both how often and how late it came.
        ApplicationRootViewModelVeo::PresentLoginScreen
            = [this](ApplicationRootViewModelVeo&) { LoginShownAt.push_back(Clock().Monotonic()); };
        // The flag is read at each call, so a test may set it at any point before the root asks.
        shell::StartupSeams::IsLoginReadyToShow = [this] { return LoginReady; };
        // Page events are logged as new page, "<", previous page. Going from the main lobby to
        // goals gives "will 1<0" and then "changed 1<0".
        Listen<RootViewActivePageWillChangeEvent>([this](const RootViewActivePageWillChangeEvent& e) {
            Log.push_back("will " + Page(e.ActiveScreen) + "<" + Page(e.PrevScreen));
        });
        Listen<RootViewActivePageChangedEvent>([this](const RootViewActivePageChangedEvent& e) {
            Log.push_back("changed " + Page(e.ActiveScreen) + "<" + Page(e.PrevScreen));
        });
        Listen<RootViewPageEnteredEvent>(
            [this](const RootViewPageEnteredEvent& e) { Log.push_back("entered " + Page(e.ActiveScreen)); });
        // Screen, module, card, button and action are joined by spaces, so a log entry begins with
        // the screen the player was on and has the target page third.
        Listen<UXV5AnalyticsEvent>([this](const UXV5AnalyticsEvent& e) {
            Log.push_back("ux " + e.ScreenType + " " + e.ModuleName + " " + e.CardType + " " + e.ActionButton + " "
                + e.ActionType);
        });
        Listen<DeepLinkAnsweredEvent>([this](const DeepLinkAnsweredEvent& e) {
            Log.push_back(std::string("answered ") + (e.PopNewsFeedIfOnTop ? "pop" : "keep"));
        });
    }
    ~RootScreenTest() override
    {
        // Shut down first, while the services, hooks and handlers that the root's objects may
        // still reach are in place.
        ShutDown();
        for (auto& unregister : _unregister)
            unregister();
        // Both hooks are static and capture this fixture, so leaving them set would let a later
        // test call into a destroyed object.
        ApplicationRootViewModelVeo::PresentLoginScreen = nullptr;
        shell::StartupSeams::IsLoginReadyToShow = nullptr;
        OrvantaServices::IsInitialized = false;
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IStorefrontsManager>();
        CommonServiceFactory::Unregister<IBannerAdsManager>();
        CommonServiceFactory::Unregister<IPallosHints>();
        CommonServiceFactory::Unregister<IPallosLobby>();
        CommonServiceFactory::Unregister<UserService>();
        // Only some tests register a goals screen, and they do so with a pointer that does not own
        // it. Leaving it registered would hand the next test a dangling pointer.
        CommonServiceFactory::Unregister<IGoalsScreen>();
        TandriApplication::ResetAfterShutdown();
        DomainEvents::ShutDown();
    }

    // Registers a handler for the length of the test. The closure hides the event type, so
    // handlers of different events can share one list, and it keeps the registration needed to
    // remove the handler in the destructor.
    template<class T> void Listen(std::function<void(const T&)> handler)
    {
        auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
        _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
    }

    // An empty user object is enough: the root looks at whether there is a user. May be called
    // before Load() or, to play a login that happens later, after it.
    void LogIn() { Users->SetUser(std::make_shared<DeviceUserDto>()); }

    // The main canvas with the root's placement, then the root's scene; the root is the bottom of the stack.
    void Load()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        auto& canvas = scenes::AddScreenCanvas(World(), "Main Canvas", 0);
        // The tag is the meeting point for docking: a scene whose LoadSource carries "Root" is
        // placed here. The awards and profile scenes further down use the same tag.
        scenes::AddRect(World(), canvas.GetGameObject(), "Root", scenes::Stretch())
            .AddComponent<shell::LoadDestination>()
            ._placementTag
            = "Root";
        scenes::GameScenes::Register(World());
        World().LoadScene(scenes::SceneNames::Root, engine::LoadSceneMode::Additive);
        // The frames let the additive scene load, dock and start before its root is looked up.
        StepFrames(3);
        Root = ApplicationRootViewModelVeo::Instance();
        // A fatal assertion works only in a function returning void, so the root is handed over
        // through the field and not as a result.
        ASSERT_NE(Root, nullptr);
        // Drops whatever start-up logged, so the expected logs hold only what the test itself
        // causes.
        Log.clear();
    }

    // Walks the root's containers and skips handles that are empty. Returns null when no container
    // serves the page; callers that dereference the result at once rely on the scene having one
    // for it.
    ApplicationRootContentViewModel* Container(RootScreens page) const
    {
        for (const auto& container : Root->ContentViewModels())
            if (container.Get() && container.Get()->RootScreen() == page)
                return container.Get();
        return nullptr;
    }
    // The root sets the edge when it switches pages, so the value tells the direction of the last
    // slide that involved this container. Both the container and its SlideSegue must exist.
    TransitionEdge EdgeOf(RootScreens page) const
    {
        return Container(page)->GetGameObject().GetComponent<SlideSegue>()->edge;
    }
    int SortingOrder() const { return Root->GetGameObject().GetComponent<uikit::Canvas>()->SortingOrder; }

    // The fakes are created by their initializers, before the constructor body registers them.
    // Tests then change the same objects through these fields.
    std::shared_ptr<FakeOnboardingManager> Onboarding = std::make_shared<FakeOnboardingManager>();
    std::shared_ptr<FakeStorefronts> Storefronts = std::make_shared<FakeStorefronts>();
    std::shared_ptr<FakeBannerAds> Banner = std::make_shared<FakeBannerAds>();
    std::shared_ptr<FakePallos> Pallos = std::make_shared<FakePallos>();
    std::shared_ptr<UserService> Users;
    RootViewStack* Stack = nullptr;
    AuthenticationManager* Authentication = nullptr;
    // Not owned, and null until Load() has run. Once a test destroys the root's object, this
    // pointer must not be used again.
    ApplicationRootViewModelVeo* Root = nullptr;
    bool LoginReady = false;
    std::vector<std::chrono::nanoseconds> LoginShownAt;
    std::vector<std::string> Log;

private:
    // One entry for each Listen() call, run by the destructor after the shutdown.
    std::vector<std::function<void()>> _unregister;
};

// --- Start-up

TEST_F(RootScreenTest, WithALoggedInUserTheLoginCompletesAtOnceAndNoLoginSceneIsLoaded)
{
    LogIn();
    Load();
    EXPECT_TRUE(Authentication->HasCompletedLogin);
    EXPECT_TRUE(LoginShownAt.empty());
    EXPECT_EQ(SortingOrder(), 0) << "the root stays in front";
    EXPECT_EQ(Stack->Current(), Root);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IMainMenuViewModel>(), Root);
    EXPECT_EQ(World().Find("NotLoggedInCurtain"), nullptr) << "the curtain goes once a user is logged in";
}

TEST_F(RootScreenTest, WithoutAUserTheRootSinksAndTheLoginShowsWhenReadyOrAfterFiveSeconds)
{
    // Taken before Load(), because the root's wait begins somewhere inside it. The measured span
    // can therefore only be longer than the wait itself, never shorter.
    const auto start = Clock().Monotonic();
    Load();
    EXPECT_FALSE(Authentication->HasCompletedLogin);
    EXPECT_EQ(SortingOrder(), ApplicationRootViewModelVeo::BehindBackgroundSortingOrder);
    // The few frames of Load() plus 4.8 seconds are still short of five; the 0.4 added below
    // brings the total past 5.2, so the login must appear between the two checks.
    AdvanceTime(4.8);
    EXPECT_TRUE(LoginShownAt.empty()) << "a login screen that is not ready is waited for";
    AdvanceTime(0.4);
    ASSERT_EQ(LoginShownAt.size(), 1u);
    EXPECT_GE(LoginShownAt[0] - start, std::chrono::seconds(5));
    // Two more seconds show that the request is made once and not repeated while there is still no
    // user.
    AdvanceTime(2);
    EXPECT_EQ(LoginShownAt.size(), 1u);

    // Fading in raises the root to order 1, not back to the 0 it has with a logged-in user. The
    // curtain stays, since it depends on the user and not on the sorting order.
    Root->FadeIn();
    EXPECT_EQ(SortingOrder(), 1) << "the login screen brings the root back";
    EXPECT_NE(World().Find("NotLoggedInCurtain"), nullptr);
    // The user arrives after start-up here, so the root has to notice the change by itself within
    // two frames.
    LogIn();
    StepFrames(2);
    EXPECT_EQ(World().Find("NotLoggedInCurtain"), nullptr) << "the curtain goes once a user is logged in";
}

TEST_F(RootScreenTest, ALoginScreenThatIsReadyIsShownWithoutWaiting)
{
    // Set before Load(), as the root may ask for the first time during the loading frames. The
    // limit of 200 milliseconds has to cover those three frames and the two after them.
    LoginReady = true;
    const auto start = Clock().Monotonic();
    Load();
    StepFrames(2);
    ASSERT_EQ(LoginShownAt.size(), 1u);
    EXPECT_LT(LoginShownAt[0] - start, std::chrono::milliseconds(200));
}

// --- Page switches

struct SwitchStep {
    RootScreens Page;
    // Seconds before the next step. The default of 1 outlasts the slide; a shorter wait places the
    // next tap inside it.
    double WaitAfter = 1;
};
struct PageSwitchCase {
    const char* Name;
    bool StoreFrontsReady;
    std::vector<SwitchStep> Steps;
    // The complete log in order, so an extra event fails the case just as a lacking one does.
    std::vector<std::string> Log;
    std::optional<TransitionEdge> StoreEdge; // the store container's slide edge afterwards
    int ListingRequests;
};

class PageSwitchTest : public RootScreenTest, public ::testing::WithParamInterface<PageSwitchCase> { };

TEST_P(PageSwitchTest, RaisesThePageEventsInOrderAndSlidesByContainerOrder)
{
    const auto& c = GetParam();
    Storefronts->Ready = c.StoreFrontsReady;
    LogIn();
    Load();
    for (const auto& step : c.Steps) {
        // Stands for a tap on the tab bar. A step may be refused by the root, so the loop does not
        // check the active page; the log tells which taps were taken.
        Root->SetActivePage(step.Page);
        AdvanceTime(step.WaitAfter);
    }
    EXPECT_EQ(Log, c.Log);
    // Without a value the edge is not checked, for cases in which the store takes no part.
    if (c.StoreEdge) {
        EXPECT_EQ(EdgeOf(RootScreens::Store), *c.StoreEdge);
    }
    EXPECT_EQ(Storefronts->ListingRequests, c.ListingRequests);
}

INSTANTIATE_TEST_SUITE_P(Root, PageSwitchTest,
    ::testing::Values(
        PageSwitchCase {"TheActivePageAgainRaisesNothing", true, {{RootScreens::MainLobby}}, {}, std::nullopt, 0},
        PageSwitchCase {"GoalsToStoreSlidesRight", true, {{RootScreens::Goals}, {RootScreens::Store}},
            {"ux main_lobby bottom_tab_bar goals_general nav_bar_button click", "will 1<0", "changed 1<0", "entered 1",
                "ux goals_general bottom_tab_bar store nav_bar_button click", "will 4<1", "changed 4<1", "entered 4"},
            TransitionEdge::Right, 0},
        PageSwitchCase {"StoreToMainLobbySlidesLeftAndAsksForTheListings", true,
            {{RootScreens::Store}, {RootScreens::MainLobby}},
            {"ux main_lobby bottom_tab_bar store nav_bar_button click", "will 4<0", "changed 4<0", "entered 4",
                "ux store bottom_tab_bar main_lobby nav_bar_button click", "will 0<4", "changed 0<4", "entered 0"},
            TransitionEdge::Left, 1},
        PageSwitchCase {"ASecondTapWithinTheSlideIsDroppedAndOneAfterItIsTaken", true,
            {{RootScreens::Pallos, 0.1}, {RootScreens::Lobbies, 0.5}, {RootScreens::Lobbies}},
            {"ux main_lobby bottom_tab_bar friend_list nav_bar_button click", "will 3<0", "changed 3<0", "entered 3",
                "ux pallo_list bottom_tab_bar events nav_bar_button click", "will 2<3", "changed 2<3", "entered 2"},
            std::nullopt, 0},
        PageSwitchCase {"EnteringTheStoreBeforeItsFrontsAreKnownAsksForThem", false, {{RootScreens::Store}},
            {"ux main_lobby bottom_tab_bar store nav_bar_button click", "will 4<0", "changed 4<0", "entered 4"},
            TransitionEdge::Right, 1}),
    [](const ::testing::TestParamInfo<PageSwitchCase>& info) { return std::string(info.param.Name); });

TEST_F(RootScreenTest, EachContainerShowsOnlyWhileItsPageIsActive)
{
    LogIn();
    Load();
    Root->SetActivePage(RootScreens::Goals);
    // The slide has to be over before the containers are checked, and the last expectation
    // confirms that it is.
    AdvanceTime(1);
    for (const auto page :
        {RootScreens::MainLobby, RootScreens::Goals, RootScreens::Lobbies, RootScreens::Pallos, RootScreens::Store})
        EXPECT_EQ(Container(page)->GetGameObject().ActiveSelf(), page == RootScreens::Goals) << Page(page);
    EXPECT_TRUE(Root->IsContentViewModelLoaded(RootScreens::Goals));
    EXPECT_FALSE(Root->IsTransitioningPage());
}

TEST_F(RootScreenTest, TheScreenTypeFollowsTheActivePageAndTheGoalsTab)
{
    // The function is static and must cope with having no root, both before Load() and after the
    // root is destroyed at the end of the test.
    EXPECT_EQ(ApplicationRootViewModelVeo::CurrentActiveScreenType(), "") << "no root";
    LogIn();
    Load();
    EXPECT_EQ(ApplicationRootViewModelVeo::CurrentActiveScreenType(), "main_lobby");
    Root->SetActivePage(RootScreens::Goals);
    // With the goals page active but no IGoalsScreen registered, the general tab is assumed.
    EXPECT_EQ(ApplicationRootViewModelVeo::CurrentActiveScreenType(), "goals_general") << "without a goals screen";
    auto& goals = World().CreateGameObject("Goals").AddComponent<GoalsViewModelVeo>();
    goals.SetActiveTab(GoalsViewModelVeo::Tabs::Achievements);
    // The pointer is built with an empty owner: it points at the component but never deletes it,
    // because the world owns it. Registering an owning pointer would destroy the component twice.
    CommonServiceFactory::Register<IGoalsScreen>(std::shared_ptr<IGoalsScreen>(std::shared_ptr<void>(), &goals));
    EXPECT_EQ(ApplicationRootViewModelVeo::CurrentActiveScreenType(), "goals_achievements");
    // From here on Root dangles, so the remaining checks use only the static function and the
    // factory. Both registrations of the root must be gone, the one under its class and the one
    // under the main menu interface.
    World().Destroy(&Root->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(ApplicationRootViewModelVeo::CurrentActiveScreenType(), "");
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IMainMenuViewModel>(), nullptr);
}

// --- Deep links

struct DeepLinkCase {
    const char* Name;
    const char* Uri;
    // No value means the link is not one of the root's: the page stays at the main lobby and no
    // answer is raised.
    std::optional<RootScreens> Opens;
};

class RootDeepLinkTest : public RootScreenTest, public ::testing::WithParamInterface<DeepLinkCase> { };

TEST_P(RootDeepLinkTest, OpensThePageOfAGameLinkWhateverTheCaseOfItsPath)
{
    const auto& c = GetParam();
    LogIn();
    Load();
    // The handler runs within Raise, so the page and the answer can be read without stepping a
    // frame.
    DomainEvents::Raise(DeepLinkRequestedEvent {c.Uri});
    EXPECT_EQ(Root->ActivePage(), c.Opens.value_or(RootScreens::MainLobby));
    // The answer must be the last entry, after the page events of the switch. An ignored link
    // leaves the log empty, which the first condition covers before back() is called.
    const bool answered = !Log.empty() && Log.back() == "answered pop";
    EXPECT_EQ(answered, c.Opens.has_value());
}

// The path is compared without regard to case, while the scheme, the host "game" and a known path
// are all required. The last three cases each break one of these.
INSTANTIATE_TEST_SUITE_P(Root, RootDeepLinkTest,
    ::testing::Values(DeepLinkCase {"Rewards", "ruvo://game/rewards/open", RootScreens::Goals},
        DeepLinkCase {"RewardsInCapitals", "ruvo://game/REWARDS/OPEN", RootScreens::Goals},
        DeepLinkCase {"EventLobby", "ruvo://game/eventlobby/Open", RootScreens::Lobbies},
        DeepLinkCase {"Pallos", "ruvo://game/pallos/open", RootScreens::Pallos},
        DeepLinkCase {"OtherHost", "ruvo://app/rewards/open", std::nullopt},
        DeepLinkCase {"OtherPath", "ruvo://game/settings/open", std::nullopt},
        DeepLinkCase {"NotALink", "rewards/open", std::nullopt}),
    [](const ::testing::TestParamInfo<DeepLinkCase>& info) { return std::string(info.param.Name); });

// --- Pop-to operations

class PushedScreen final : public ViewModel { };

TEST_F(RootScreenTest, PopToOperationsComeBackToTheRootAndAHandlerWaitsForTheNextSegueIn)
{
    LogIn();
    Load();
    auto& object = World().CreateGameObject("Pushed");
    object.AddComponent<uikit::RectTransform>();
    object.SetActive(false);
    auto& pushed = object.AddComponent<PushedScreen>();
    Stack->PushWithoutTransition(&pushed, true);
    AdvanceTime(1);
    ASSERT_EQ(Stack->Current(), &pushed);
    // Called with another screen on top, so it has to do two things: bring the stack back to the
    // root and switch the root's page.
    Root->PopToGoals();
    AdvanceTime(1);
    EXPECT_EQ(Stack->Current(), Root);
    EXPECT_EQ(Root->ActivePage(), RootScreens::Goals);

    int handled = 0;
    Root->PopToMainLobby([&handled] { ++handled; });
    EXPECT_EQ(Root->ActivePage(), RootScreens::MainLobby);
    EXPECT_EQ(handled, 0) << "the root was already on top: the handler waits for its next segue in";
    // The first completed segue runs the waiting handler and the second must not run it again, so
    // the count ends at 1 and not 2.
    Root->HandleSegueComplete();
    Root->HandleSegueComplete();
    EXPECT_EQ(handled, 1);
}

TEST_F(RootScreenTest, PopToStoreWithDelaySlidesInLateThenOpensTheStoreFront)
{
    LogIn();
    Load();
    auto* slide = Container(RootScreens::Store)->GetGameObject().GetComponent<SlideSegue>();
    // Remembered because the delay is only lent to this one slide; the last line checks that the
    // original value is back.
    const float before = slide->segueInDelay;
    Root->StartCoroutine(Root->PopToStoreWithDelay(0.5f, "BonusRollStore"));
    StepFrames(1);
    EXPECT_EQ(Root->ActivePage(), RootScreens::Store);
    EXPECT_FLOAT_EQ(slide->segueInDelay, 0.5f);
    // After one frame the page is already the store and the delay is set, but the store front must
    // not open yet. It opens once the 0.5 seconds are over, within the 0.6 that follow.
    EXPECT_TRUE(Storefronts->Shown.empty());
    AdvanceTime(0.6);
    EXPECT_EQ(Storefronts->Shown, std::vector<std::string> {"BonusRollStore"});
    EXPECT_FLOAT_EQ(slide->segueInDelay, before);
}

// These classes live in an unnamed namespace, so code outside can recognize them only by name.
// Renaming one breaks its match with the root or with the lazy-load entries further down.
class AwardsMenuViewModelVeo final : public ViewModel { };
class NewGameOverlayViewModel final : public ViewModel { };

TEST_F(RootScreenTest, TheTaskListWaitsWhileTheNewGameOverlayIsOnTheStack)
{
    LogIn();
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    Onboarding->Intro = TaskListIntroductionOnboardingStep::TaskListReminder;
    Load();
    // Checked as true first, so that the false after the push can only come from the overlay. The
    // state of the onboarding fake stays the same in between.
    EXPECT_TRUE(Root->ShouldShowTaskListOnboarding());
    auto& object = World().CreateGameObject("NewGame");
    object.AddComponent<uikit::RectTransform>();
    object.SetActive(false);
    Stack->PushWithoutTransition(&object.AddComponent<NewGameOverlayViewModel>(), true);
    EXPECT_FALSE(Root->ShouldShowTaskListOnboarding());
}
class PlayerProfileViewModel final : public ViewModel { };

TEST_F(RootScreenTest, PopToMainLobbyThenAchievementsPushesTheAwardsWithTheProfileBehindThem)
{
    LogIn();
    Load();
    // The lambda takes the name by value because it runs later, when the scene is loaded and the
    // loop variable is gone. The copied pointer stays valid since it refers to a string literal.
    for (const char* name : {"Awards", "Profile"})
        World().RegisterScene(name, [name](engine::World& world, engine::Scene) {
            auto& root = world.CreateGameObject(name);
            root.AddComponent<uikit::RectTransform>();
            // Converted to a string so that the text is compared and not the two pointers.
            if (std::string(name) == "Awards")
                root.AddComponent<AwardsMenuViewModelVeo>();
            else
                root.AddComponent<PlayerProfileViewModel>();
            root.AddComponent<shell::LoadSource>()._placementTag = "Root";
        });
    // Builds an entry that ties a scene to the view model it provides, so the scene is loaded when
    // that view model is first asked for.
    const auto lazy = [](const char* scene, const char* viewModel) {
        auto entry = std::make_shared<shell::SceneLoadingOptions>();
        entry->sceneName = scene;
        entry->loadImportance = 10;
        entry->lazyLoadViewModels = {viewModel};
        return entry;
    };
    {
        // The loader reads its list when it wakes.
        engine::ActivationBatch batch(World());
        // The component is added inside the batch, so it wakes only at the closing brace, with the
        // list already filled.
        auto& loader = World().CreateGameObject("SceneLoader").AddComponent<shell::SceneLoader>();
        loader.scenesToLoad = {lazy("Awards", "AwardsMenuViewModelVeo"), lazy("Profile", "PlayerProfileViewModel")};
    }
    StepFrames(1);

    // Starting from the store makes the switch to the main lobby visible; from the lobby itself
    // that check would pass without any work done.
    Root->SetActivePage(RootScreens::Store);
    AdvanceTime(1);
    Root->StartCoroutine(Root->PopToMainLobbyThenAchievements());
    // Long enough for the page switch, the two lazy scene loads and the transitions, which the
    // coroutine goes through in turn.
    AdvanceTime(3);
    EXPECT_EQ(Root->ActivePage(), RootScreens::MainLobby);
    auto* awards = dynamic_cast<AwardsMenuViewModelVeo*>(Stack->Current());
    ASSERT_NE(awards, nullptr);
    Stack->Pop();
    AdvanceTime(1);
    auto* profile = dynamic_cast<PlayerProfileViewModel*>(Stack->Current());
    ASSERT_NE(profile, nullptr) << "backing out of the awards lands on the player's profile";
    // The profile has to receive a player along with the push, or it would not know whom to show.
    EXPECT_NE(profile->PreviousData().TryGet<std::shared_ptr<PlayerDto>>(), nullptr);
}

// --- Onboarding guidance

struct GuidanceCase {
    const char* Name;
    // Applied to the fakes before Load(), so the root starts up in this state and does not reach
    // it by an announcement.
    std::function<void(FakeOnboardingManager&, FakePallos&)> State;
    RootScreens Page;
    // The exact set of properties that are true. One that is not listed must be false, so a case
    // also guards against guidance showing up at the wrong time.
    std::set<std::string> Shown;
};

class RootGuidanceTest : public RootScreenTest, public ::testing::WithParamInterface<GuidanceCase> { };

TEST_P(RootGuidanceTest, ThePropertiesFollowTheOnboardingState)
{
    const auto& c = GetParam();
    LogIn();
    // Switches the new-game task off by default, so cases about other phases do not see its
    // dialogs. State runs afterwards and may set another step.
    Onboarding->NewGame = TaskListNewGameOnboardingStep::OnboardingCompleted;
    c.State(*Onboarding, *Pallos);
    Load();
    Root->SetActivePage(c.Page);
    std::set<std::string> shown;
    // Going through the root's own table means that a property added there is checked in all the
    // cases at once. The getters are member function pointers, hence the call syntax.
    for (const auto& property : ApplicationRootViewModelVeo::GuidancePropertyTable())
        if ((Root->*property.Getter)())
            shown.insert(std::string(property.Name));
    EXPECT_EQ(shown, c.Shown);
}

using Core = CoreLoopOnboardingStep;
// Each case sets only the fields that matter to it and leaves the rest at the defaults of the
// fakes. The page counts as much as the state, because some hints belong to one tab only.
INSTANTIATE_TEST_SUITE_P(Root, RootGuidanceTest,
    ::testing::Values(GuidanceCase {"NothingWhileTheCoreLoopRunsItsBotGame",
                          [](FakeOnboardingManager& m, FakePallos&) { m.Core = Core::OnboardingBotPlayingGame; },
                          RootScreens::MainLobby, {}},
        GuidanceCase {"TheFriendsDialogWhileWaitingForAFriend",
            [](FakeOnboardingManager& m, FakePallos&) { m.Core = Core::OnboardingBotWaitForPalloTurn; },
            RootScreens::MainLobby, {"ShouldShowPallosOnboardingDialog"}},
        GuidanceCase {"TheTaskListIntroductionOnceTheCoreLoopIsDone",
            [](FakeOnboardingManager& m, FakePallos&) {
                m.Core = Core::OnboardingCompleted;
                m.Intro = TaskListIntroductionOnboardingStep::TaskListIntro;
            },
            RootScreens::MainLobby,
            {"ShouldShowTaskListOnboarding", "ShouldShowTaskListOnboardingDialog", "ShowTaskListOnboardingPointer"}},
        GuidanceCase {"NoTaskListWhileAnotherPhaseRuns",
            [](FakeOnboardingManager& m, FakePallos&) {
                m.Core = Core::OnboardingCompleted;
                m.Intro = TaskListIntroductionOnboardingStep::TaskListIntro;
                // The only difference from the case before; this flag alone must empty the set.
                m.AnyInProgress = true;
            },
            RootScreens::MainLobby, {}},
        GuidanceCase {"TheHomeTabEntryAwayFromTheMainLobby",
            [](FakeOnboardingManager& m, FakePallos&) {
                m.Core = Core::OnboardingCompleted;
                // The step belongs to the main lobby while the player is on the goals page, so the
                // hint leads to the home tab instead of showing the new-game dialog.
                m.NewGame = TaskListNewGameOnboardingStep::MainLobby;
            },
            RootScreens::Goals, {"ShouldShowTaskListHomeTabEntryOnboardingDialog", "ShowTaskListNewGameDimmer"}},
        GuidanceCase {"TheNewGameDialogAtTheMatchMeButton",
            [](FakeOnboardingManager& m, FakePallos&) {
                m.Core = Core::OnboardingCompleted;
                m.NewGame = TaskListNewGameOnboardingStep::MatchMeButton;
            },
            RootScreens::MainLobby, {"ShouldShowTaskListNewGameOnboardingDialog", "ShowTaskListNewGameDimmer"}},
        GuidanceCase {"TheRewardsTabPointerOfDailyGifting",
            [](FakeOnboardingManager& m, FakePallos&) {
                m.Core = Core::OnboardingCompleted;
                m.DailyGifting = DailyGiftingOnboardingStep::EnterRewardsTab;
            },
            RootScreens::MainLobby, {"ShowDGOnboardingRewardsTabPointer"}},
        GuidanceCase {"TheMessagesPromptOnTheFriendsPage",
            [](FakeOnboardingManager& m, FakePallos&) {
                m.Core = Core::OnboardingCompleted;
                m.PallosMessages = PallosMessagesOnboardingStep::InitialDialogue;
            },
            RootScreens::Pallos, {"ShowOnboardingPallosMessagesPrompt"}},
        GuidanceCase {"NoMessagesPromptWhileTheFriendsScreenHidesItsHints",
            [](FakeOnboardingManager& m, FakePallos& p) {
                m.Core = Core::OnboardingCompleted;
                p.Hide = true;
            },
            RootScreens::Pallos, {}}),
    [](const ::testing::TestParamInfo<GuidanceCase>& info) { return std::string(info.param.Name); });

TEST_F(RootScreenTest, WithoutAnOnboardingManagerEveryGuidancePropertyIsFalse)
{
    // Removed before Load(), so the root starts without the manager and each getter has to handle
    // its absence.
    CommonServiceFactory::Unregister<IOnboardingManager>();
    LogIn();
    Load();
    for (const auto& property : ApplicationRootViewModelVeo::GuidancePropertyTable())
        EXPECT_FALSE((Root->*property.Getter)()) << property.Name;
    Root->SetActivePage(RootScreens::Store);
    AdvanceTime(1);
    // The count is read straight after the switch, without letting the slide run: the request is
    // made as part of leaving the store.
    Root->SetActivePage(RootScreens::Goals);
    EXPECT_EQ(Storefronts->ListingRequests, 1) << "the store-listing rule does not need the manager";
}

TEST_F(RootScreenTest, TheFriendsHintsFollowWhetherAnyTaskListDialogIsUpNotTheLastPropertyRead)
{
    LogIn();
    Onboarding->Core = Core::OnboardingCompleted;
    Onboarding->NewGame = TaskListNewGameOnboardingStep::NewGameButton;
    Load();
    std::vector<PallosV2FTUEOrderCanvasEvent::Position> positions;
    // Registered after Load(), so only the positions sent by the announcements below are
    // collected.
    Listen<PallosV2FTUEOrderCanvasEvent>(
        [&positions](const PallosV2FTUEOrderCanvasEvent& e) { positions.push_back(e.CanvasPosition); });

    // Reading a dialog property changes nothing.
    EXPECT_FALSE(Root->ShouldShowTaskListCollectionOnboardingDialog());
    EXPECT_TRUE(Pallos->HideWrites.empty());

    // The collection task moves on while the new-game dialog is up: the collection dialog's false must not bring
    // the friends hints back.
    Onboarding->Collection = TaskListCollectionOnboardingStep::CollectionsLobby;
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListCollection);
    ASSERT_FALSE(Pallos->HideWrites.empty());
    EXPECT_TRUE(Pallos->HideWrites.back());
    EXPECT_EQ(positions.back(), PallosV2FTUEOrderCanvasEvent::Position::OtherOnboardings);
    // The count so far, against which the writes of the second announcement are measured.
    const auto writes = Pallos->HideWrites.size();

    // The new-game task ends: no dialog is up, and the hints come back once per re-announcement.
    Onboarding->NewGame = TaskListNewGameOnboardingStep::OnboardingCompleted;
    // The introduction is put at its opened step as well, since the end of the new-game task
    // advances it from there; the last line checks for that call.
    Onboarding->Intro = TaskListIntroductionOnboardingStep::TaskListOpened;
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListNewGame);
    EXPECT_FALSE(Pallos->HideWrites.back());
    EXPECT_EQ(positions.back(), PallosV2FTUEOrderCanvasEvent::Position::Default);
    // Both of the root's subscriptions re-announce task-list properties: one write each, not one per property.
    EXPECT_EQ(Pallos->HideWrites.size(), writes + 2);
    EXPECT_EQ(Onboarding->Calls.back(), "6") << "the closing rule advances the task-list introduction";
}

TEST_F(RootScreenTest, TheNewGameTaskAtTheMatchMeButtonUpdatesDialogsButNotTheDimmerOrTheIntroduction)
{
    LogIn();
    Onboarding->Core = Core::OnboardingCompleted;
    // The same introduction step as in the test before, where the end of the new-game task
    // advances it. Here only the new-game step differs, so that step is what must hold the advance
    // back.
    Onboarding->Intro = TaskListIntroductionOnboardingStep::TaskListOpened;
    Load();
    Onboarding->NewGame = TaskListNewGameOnboardingStep::MatchMeButton;
    // Compared by count and not with an empty list, because loading may already have made calls to
    // the manager.
    const auto callsBefore = Onboarding->Calls.size();
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListNewGame);
    EXPECT_EQ(Root->_onboardingTaskListNewGameDialog.Get()->Step(), 3);
    EXPECT_EQ(Onboarding->Calls.size(), callsBefore) << "no advance of the introduction";
    EXPECT_TRUE(World().Find("TaskListNewGameDialog")->ActiveSelf()) << "the new-game dialog's binding heard of it";
}

TEST_F(RootScreenTest, TheCoreLoopWaitingForAFriendWithoutAFriendsDialogLeavesTheTurnsDialogAlone)
{
    LogIn();
    Load();
    // The waiting step belongs to the friends dialog. With that dialog gone the root has to skip
    // the step and not pass it on to the turns dialog, whose step must stay at 0.
    Root->_onboardingPallosDialog = nullptr;
    auto* turns = Root->_onboardingTurnsModuleDialog.Get();
    ASSERT_NE(turns, nullptr);
    Onboarding->Core = Core::OnboardingBotWaitForPalloTurn;
    Onboarding->AnnounceNextStep(OnboardingPhase::CoreLoop);
    EXPECT_EQ(turns->Step(), 0);
    // The counter-check: a step that does belong to the turns dialog moves it to 1, so the 0 above
    // is not merely a dialog that never reacts.
    Onboarding->Core = Core::OnboardingBotIntroWelcome;
    Onboarding->AnnounceNextStep(OnboardingPhase::CoreLoop);
    EXPECT_EQ(turns->Step(), 1);
}

TEST_F(RootScreenTest, LeavingAPageForTheFriendsPageStartsOrAdvancesTheirGuidance)
{
    LogIn();
    Load();
    Root->SetActivePage(RootScreens::Pallos);
    AdvanceTime(1);
    // The first visit found the guidance not begun. Now that it stands at its first dialogue, the
    // second visit has to advance it and not start it again.
    Onboarding->PallosMessages = PallosMessagesOnboardingStep::InitialDialogue;
    Root->SetActivePage(RootScreens::MainLobby);
    AdvanceTime(1);
    Root->SetActivePage(RootScreens::Pallos);
    // The fake records "start 11" for starting phase 11 and a bare "11" for advancing it. The
    // switch back to the main lobby in between adds no entry.
    EXPECT_EQ(Onboarding->Calls, (std::vector<std::string> {"start 11", "11"}));
}

TEST_F(RootScreenTest, TheEndOfTheCoreLoopHandsOverToTheTaskListOnceThePlayerIsBackHome)
{
    LogIn();
    Load();
    auto& object = World().CreateGameObject("Pushed");
    object.AddComponent<uikit::RectTransform>();
    object.SetActive(false);
    // An isolated view over the root: the root stays active underneath.
    Stack->Push(&object.AddComponent<PushedScreen>(), true, true);
    AdvanceTime(1);
    Onboarding->TimedOut = true;
    // The end of another phase must not trigger the handover. If it did, the final list would hold
    // more than the single call.
    DomainEvents::Raise(OnboardingCompletedEvent {OnboardingPhase::Leagues});
    DomainEvents::Raise(OnboardingCompletedEvent {OnboardingPhase::CoreLoop});
    StepFrames(2);
    EXPECT_TRUE(Onboarding->Calls.empty()) << "another screen is on top";
    // Popping makes the root the top screen again, and only then is the remembered handover
    // carried out. "6=7" is the fake's record of phase 6 being set directly to step 7.
    Stack->Pop();
    AdvanceTime(1);
    EXPECT_EQ(Onboarding->Calls, std::vector<std::string> {"6=7"}) << "a timed-out task list goes to its reminder";
}

TEST_F(RootScreenTest, OpeningDailyGiftingWaitsForTheGoalsScreensTargetsThenLiftsOneAFrameLater)
{
    LogIn();
    Load();
    auto* dialog = Root->_onboardingDailyGiftingDialog.Get();
    ASSERT_NE(dialog, nullptr);
    Onboarding->DailyGifting = DailyGiftingOnboardingStep::OpenDailyGifting;
    Onboarding->AnnounceNextStep(OnboardingPhase::DailyGifting);
    // The announcement is already in, but without a goals screen there is nothing to point at, so
    // the root keeps waiting and the dialog stays at step 0.
    StepFrames(3);
    EXPECT_EQ(dialog->Step(), 0) << "no goals screen yet";

    auto& goals = World().CreateGameObject("Goals").AddComponent<GoalsViewModelVeo>();
    // Targets are children of the goals object and are told apart by phase and step. Two are made
    // so the test can see that only the one for step 2 is lifted.
    for (int step : {1, 2}) {
        auto& target = World().CreateGameObject("Target" + std::to_string(step), &goals.GetGameObject());
        auto& highlight = target.AddComponent<OnboardingStepHighlight>();
        highlight.Phase = OnboardingPhase::DailyGifting;
        highlight.StepInt = step;
    }
    // Registered last, so the root finds the screen with its targets already in place.
    CommonServiceFactory::Register<IGoalsScreen>(std::shared_ptr<IGoalsScreen>(std::shared_ptr<void>(), &goals));
    auto* openTarget = World().Find("Target2")->GetComponent<OnboardingStepHighlight>();
    // One frame moves the dialog, the next lifts the target. Checking between the two pins down
    // that order.
    StepFrames(1);
    EXPECT_EQ(dialog->Step(), 1) << "the dialog moves on once the targets are there";
    EXPECT_FALSE(openTarget->IsHighlighted());
    StepFrames(1);
    EXPECT_TRUE(openTarget->IsHighlighted());
    EXPECT_FALSE(World().Find("Target1")->GetComponent<OnboardingStepHighlight>()->IsHighlighted());
}

TEST_F(RootScreenTest, TheTaskListIntroductionPlaysItsIdleInStepWithTheFriendsDialog)
{
    LogIn();
    Onboarding->Core = Core::OnboardingCompleted;
    Load();
    auto controller = std::make_shared<engine::AnimatorController>("Mascot");
    engine::AnimatorControllerLayer layer;
    layer.Name = "Base";
    engine::AnimatorState wave;
    wave.Name = "Wave";
    engine::AnimatorState idle;
    idle.Name = "Idle";
    layer.States = {wave, idle};
    controller->Layers = {layer};
    // Both mascots share one controller, so they have the same states and their normalized times
    // can be compared.
    const auto addMascot = [&](engine::GameObject& dialog) -> engine::Animator& {
        auto& animator = World().CreateGameObject("Mascot", &dialog).AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(controller);
        return animator;
    };
    auto& intro = addMascot(Root->_onboardingTaskListIntroDialog.Get()->GetGameObject());
    auto& friendsObject = World().CreateGameObject("FriendsDialog", &Root->GetGameObject());
    friendsObject.AddComponent<uikit::RectTransform>();
    // Replaces the root's handle with a dialog made here, so the test controls the animator that
    // the introduction is to follow.
    Root->_onboardingPallosDialog
        = engine::Handle<OnboardingDialogViewModel>(&friendsObject.AddComponent<OnboardingDialogViewModel>());
    auto& friends = addMascot(friendsObject);
    friends.Play("Idle");
    // Gives the friends mascot a head start. An introduction that merely started its idle from the
    // beginning would lag behind by this much.
    AdvanceTime(0.4);

    Onboarding->Intro = TaskListIntroductionOnboardingStep::TaskListIntro;
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListIntroduction);
    StepFrames(2);
    const auto introState = intro.GetCurrentAnimatorStateInfo(0);
    const auto friendsState = friends.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(introState.Name, "Idle");
    // Without this bound the comparison below would also hold if both animations stood at zero.
    EXPECT_GT(friendsState.NormalizedTime, 0.3f);
    EXPECT_NEAR(introState.NormalizedTime, friendsState.NormalizedTime, 0.05f);
    EXPECT_EQ(Root->_onboardingTaskListIntroDialog.Get()->Step(), 1);
}

// --- The screen as drawn

class RootScreenshotTest : public RootScreenTest {
protected:
    // The name picks the image in both directories and labels the failure. The screen is checked
    // to exist before it is dereferenced.
    void ExpectScreen(const std::string& name)
    {
        auto screen = Backend->ReadScreen();
        ASSERT_TRUE(screen.has_value());
        ruvo::testing::ExpectMatchesReference(*screen, std::filesystem::path(RUVO_ROOT_SCREENSHOTS) / (name + ".png"),
            std::filesystem::path(RUVO_ROOT_TESTDATA) / (name + ".png"), name);
    }

    // The design's own size, drawn at one pixel per unit; few frames, as each one is rasterized.
    RootScreenshotTest() { FrameInterval = std::chrono::milliseconds(250); }

    // The order of these members matters: the UI system is built from the backend and so comes
    // after it. They are destroyed in reverse, before the base fixture shuts the world down.
    uikit::ScopedScreen Screen {{750, 1334, 320, uikit::ScreenOrientation::Portrait, {0, 0, 750, 1334}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(RootScreenshotTest, TheRootShowsItsActivePageBetweenHeaderAndTabBarWithTheBannerSpace)
{
    // Allowed before loading, so that the banner space is part of both pictures.
    Banner->Allowed = true;
    LogIn();
    Load();
    Root->TryShowBanner();
    StepFrames(2);
    ExpectScreen("RootMainLobby");
    Root->SetActivePage(RootScreens::Store);
    // At 250 milliseconds a frame this is about four drawn frames, enough for the slide to end
    // before the picture is taken.
    AdvanceTime(1);
    ExpectScreen("RootStore");
}

// --- Banner support

class BannerSupportTest : public ruvo::testing::EngineFixture {
protected:
    // The banner component is tested without the root, so only the ads manager and the analytics
    // handler are set up.
    BannerSupportTest()
    {
        CommonServiceFactory::Register<IBannerAdsManager>(Banner);
        _analytics = DomainEvents::RegisterDomainEventHandler<BannerAdsAnalyticsEvent>(
            std::function<void(const BannerAdsAnalyticsEvent&)>([this](const BannerAdsAnalyticsEvent& e) {
                // Each report becomes "on" or "off", followed by " fire" when the event is marked
                // as worth sending.
                Reports.push_back(std::string(e.IsBannerActive ? "on" : "off") + (e.ShouldFireEvent ? " fire" : ""));
            }));
    }
    ~BannerSupportTest() override
    {
        ShutDown();
        // The handler captures this fixture, so it has to go before the fixture does.
        DomainEvents::UnregisterDomainEventHandler<BannerAdsAnalyticsEvent>(*_analytics);
        CommonServiceFactory::Unregister<IBannerAdsManager>();
        DomainEvents::ShutDown();
    }
    // Makes a new screen object at each call, so a test that needs the same one again keeps the
    // reference. The frame lets the component start before it is used.
    ViewModelBannerSupport& Screen()
    {
        auto& object = World().CreateGameObject("Screen");
        object.AddComponent<uikit::RectTransform>();
        auto& screen = object.AddComponent<ViewModelBannerSupport>();
        StepFrames(1);
        return screen;
    }
    // Returns -1 when nothing was ever stored, which sets a fresh device apart from a stored
    // "off", which is 0.
    int StoredVisibility() { return Preferences().GetInt(ViewModelBannerSupport::kBannerAdsVisibilityLastValue, -1); }

    std::shared_ptr<FakeBannerAds> Banner = std::make_shared<FakeBannerAds>();
    std::vector<std::string> Reports;

private:
    std::shared_ptr<GenericHandler<BannerAdsAnalyticsEvent>> _analytics;
};

TEST_F(BannerSupportTest, TheFirstCheckOnADeviceAndEachChangeAreWorthSending)
{
    Banner->Allowed = true;
    auto& screen = Screen();
    screen.TryShowBanner();
    EXPECT_TRUE(screen.IsBannerActive());
    EXPECT_EQ(StoredVisibility(), 1);
    screen.TryShowBanner();
    Banner->Allowed = false;
    screen.TryShowBanner();
    EXPECT_FALSE(screen.IsBannerActive());
    // Three checks give three reports. The first differs from the empty store and fires, the
    // second repeats "on" and does not, and the third changes to "off" and fires again.
    EXPECT_EQ(Reports, (std::vector<std::string> {"on fire", "on", "off fire"}));
    EXPECT_EQ(StoredVisibility(), 0);
    EXPECT_EQ(Banner->Calls, (std::vector<std::string> {"showing", "show", "showing", "show"}));
}

TEST_F(BannerSupportTest, ALaterRunReportsOnlyAChangeFromTheStoredVisibility)
{
    // Stored before the screen exists, as if an earlier run had left the banner visible. The first
    // "on" matches it and so does not fire.
    Preferences().SetInt(ViewModelBannerSupport::kBannerAdsVisibilityLastValue, 1);
    Banner->Allowed = true;
    auto& screen = Screen();
    screen.TryShowBanner();
    Banner->Allowed = false;
    screen.TryShowBanner();
    EXPECT_EQ(Reports, (std::vector<std::string> {"on", "off fire"}));
}

TEST_F(BannerSupportTest, WithDebugValuesNothingIsReportedOrStored)
{
    Banner->Allowed = true;
    Banner->DebugValues = true;
    Screen().TryShowBanner();
    EXPECT_TRUE(Reports.empty());
    // Still the default, so the check left the preferences untouched and a later run without debug
    // values counts as the first.
    EXPECT_EQ(StoredVisibility(), -1);
}

TEST_F(BannerSupportTest, TheReservedHeightFollowsTheBannerContainer)
{
    auto& screen = Screen();
    EXPECT_FLOAT_EQ(screen.BannerAdLayout().PreferredHeight, 100);
    Banner->Height = 150;
    // The component takes the new height from the manager on this event, within Raise, so the
    // layout can be read without stepping a frame.
    DomainEvents::Raise(BannerLayoutChangedEvent {});
    EXPECT_FLOAT_EQ(screen.BannerAdLayout().PreferredHeight, 150);
    EXPECT_TRUE(screen.BannerAdLayout().ShouldUsePreferredValue);
}

} // namespace
} // namespace ruvo::ui
