/*
 * Drives a PreloaderViewModel through simulated frames and seconds and checks what it shows,
 * stores, raises and leaves behind. The fixture's event handlers put consent, tracking and finish
 * events into one journal, so a test can compare their order across event types. A test stores its
 * preferences and sets its seams first, then calls Create(), because several results are read
 * straight after creation, before a frame has run. It then steps frames or time and picks moments
 * just before and just after a limit. Static hooks and singletons are put back in TearDown, since
 * they would otherwise carry over from one test to the next.
 */
#include "ui/shell/Preloader.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/NativePlatformSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ShaderVariantCollection.h"
#include "services/account/AuthenticationManager.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/FtueV2Event.h"
#include "services/core/DomainEvents.h"
#include "services/device/DeviceQualityManager.h"
#include "testing/EngineFixture.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/LoadingSpinner.h"
#include "ui/shell/PostPreloadScheduler.h"
#include "ui/shell/ShellTestSupport.h"
#include "ui/shell/StartupSeams.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo::shell {
namespace {

// Holds the preloader's surroundings: recorded events and popups, a settable figure for free
// storage, and a recorder of property changes. The tests reach private members such as _topBG or
// _shaders through it to put in only the parts they need.
class PreloaderTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Events stay pending to be read: the collector never gives a device token.
        analytics::AnalyticsService::ResetInstance();
        _collector->DeviceTokenToGive.clear();
        analytics::AnalyticsService::Instance().Configure("app-key", analytics::AnalyticsBuildType::Debug, _collector);
        // The hook reads FreeMb when it is called, not now, so a test may change the figure at any
        // time before the preloader asks for it.
        PreloaderViewModel::DeviceMbFree = [this] { return FreeMb; };
        // The handlers are registered before any preloader exists, so events from its creation and
        // first frame are journalled too. Consent events are noted by their type and tracking
        // events by their step.
        _consent = DomainEvents::RegisterDomainEventHandler<GdprConsentEvent>(
            [this](const GdprConsentEvent& event) { Journal.push_back(event.AssignedType); });
        _ftue = DomainEvents::RegisterDomainEventHandler<FtueV2Event>(
            [this](const FtueV2Event& event) { Journal.push_back(event.Step); });
        _finished = DomainEvents::RegisterDomainEventHandler<PreloaderFinishedEvent>(
            [this](const PreloaderFinishedEvent&) { Journal.push_back("finished"); });
        // Popup events are kept whole, not as names, because tests look into Data and call its
        // OnDismiss as the player would.
        _popup = DomainEvents::RegisterDomainEventHandler<ui::PopupEvent>(
            [this](const ui::PopupEvent& event) { Popups.push_back(event); });
    }
    // The four handlers capture this fixture, so they are unregistered before it goes; one left
    // behind would write into a destroyed journal.
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<GdprConsentEvent>(*_consent);
        DomainEvents::UnregisterDomainEventHandler<FtueV2Event>(*_ftue);
        DomainEvents::UnregisterDomainEventHandler<PreloaderFinishedEvent>(*_finished);
        DomainEvents::UnregisterDomainEventHandler<ui::PopupEvent>(*_popup);
        // The base tear-down comes before the hooks below are cleared, so whatever it still runs
        // finds the same hooks as the test did.
        EngineFixture::TearDown();
        ui::TandriApplication::ResetAfterShutdown();
        // This hook also captures the fixture, and a test's Compiler captures that test's locals.
        // Both are static and must not outlive what they point to.
        PreloaderViewModel::DeviceMbFree = nullptr;
        uikit::ShaderVariantCollection::Compiler = nullptr;
        DeviceQualityManager::Reset();
        StartupSeams::Reset();
        analytics::AnalyticsService::ResetInstance();
    }

    // The preloader under its parent, as the start scene holds it; no scene loader: the scenes count as loaded.
    PreloaderViewModel& Create()
    {
        // Creating a preloader replaces Parent and Recorder, so a test that makes several destroys
        // the old parent before it calls this again.
        Parent = &World().CreateGameObject("PreloaderCanvas");
        auto& preloader = World().CreateGameObject("Preloader", Parent).AddComponent<PreloaderViewModel>();
        // Half a second is the length that the tween-out tests build on: they advance 0.6 s to be
        // past it.
        preloader._backgroundTweenSeconds = 0.5F;
        Recorder = std::make_unique<testing::ViewModelRecorder>(preloader);
        // The callback is attached after the component was added, so Fills holds only mask values
        // announced from here on.
        Recorder->OnPropertyChanged = [this](const std::string& name, const engine::Value& value) {
            if (name == "NormalizedScenesLoadedMaskFill")
                Fills.push_back(value.Get<float>());
        };
        return preloader;
    }

    // Marks the notice as both seen and accepted, which makes the preloader skip it. It has to run
    // before Create(), since ShowGDPR() is already settled when that returns.
    void ReturningPlayer()
    {
        Preferences().SetInt(PreloaderViewModel::GDPRSeenPrefsKey, 1);
        Preferences().SetInt(PreloaderViewModel::GDPRConsentPrefsKey, 1);
    }

    // Events in the order they were raised, with "finished" standing for PreloaderFinishedEvent.
    std::vector<std::string> Journal;
    // Values announced for the scenes-loaded mask, the newest last. Tests read back(), so at least
    // one change must have been announced.
    std::vector<float> Fills;
    std::unique_ptr<testing::ViewModelRecorder> Recorder;
    std::vector<ui::PopupEvent> Popups;
    // Free storage in megabytes as the preloader sees it. The default lies far above the 512 at
    // which the alert stops, so tests about other things get no popup.
    long long FreeMb = 4096;
    engine::GameObject* Parent = nullptr;

private:
    // The registrations are kept because unregistering needs the same handler object that
    // registering returned.
    std::shared_ptr<GenericHandler<GdprConsentEvent>> _consent;
    std::shared_ptr<GenericHandler<FtueV2Event>> _ftue;
    std::shared_ptr<GenericHandler<PreloaderFinishedEvent>> _finished;
    std::shared_ptr<GenericHandler<ui::PopupEvent>> _popup;
    std::shared_ptr<sdk::HeadlessAnalyticsCollector> _collector = std::make_shared<sdk::HeadlessAnalyticsCollector>();
};

// Follows a first launch from the notice to the accepted consent. The three seconds and the tap
// are both needed, and analytics stay on hold until both have happened.
TEST_F(PreloaderTest, TheConsentNoticeStaysUntilThePlayerAcceptsAndAnalyticsWaitForIt)
{
    auto& preloader = Create();
    EXPECT_TRUE(preloader.ShowGDPR());
    EXPECT_TRUE(preloader.TipLabel().empty()); // a first launch gets no tip
    EXPECT_TRUE(analytics::AnalyticsService::Instance().IsAwaitingConsent());
    StepFrames(1);
    // "GDPRShown" is stored before anything else; consent is not.
    EXPECT_EQ(Preferences().GetInt(PreloaderViewModel::GDPRSeenPrefsKey), 1);
    EXPECT_FALSE(Preferences().HasKey(PreloaderViewModel::GDPRConsentPrefsKey));
    EXPECT_EQ(Journal, (std::vector<std::string> {"gdpr_consent_shown", "game_load_screen_start"}));

    // The mask follows 1 - t / 3 while the notice shows.
    AdvanceTime(1.5);
    // At 1.5 s the formula gives 1 - 1.5 / 3 = 0.5. The tolerance of 0.02 covers the frame already
    // stepped and the last frame's length.
    ASSERT_FALSE(Fills.empty());
    EXPECT_NEAR(Fills.back(), 0.5F, 0.02F);

    // The player taps before the 3 s are up: the notice still stays 3 s.
    preloader.AcceptConsent();
    // 1.5 + 1.3 = 2.8 s is still short of 3 s, and the 0.3 s further down brings it to 3.1 s. The
    // tap alone therefore changes nothing, not even the hold on analytics.
    AdvanceTime(1.3);
    EXPECT_FALSE(preloader.MainScenesLoaded());
    EXPECT_TRUE(analytics::AnalyticsService::Instance().IsAwaitingConsent());
    AdvanceTime(0.3);
    EXPECT_TRUE(preloader.MainScenesLoaded());
    EXPECT_EQ(Fills.back(), 0.0F);
    EXPECT_EQ(Preferences().GetInt(PreloaderViewModel::GDPRConsentPrefsKey), 1);
    EXPECT_FALSE(analytics::AnalyticsService::Instance().IsAwaitingConsent());
    // The journal is compared whole, so it also shows that the start step was not raised a second
    // time and that consent came last.
    EXPECT_EQ(
        Journal, (std::vector<std::string> {"gdpr_consent_shown", "game_load_screen_start", "gdpr_consent_given"}));
}

TEST_F(PreloaderTest, WithoutTheTapNoConsentIsRecordedAndTheNoticeShowsAgainNextLaunch)
{
    auto& preloader = Create();
    // Twenty seconds is far beyond the notice's three, so only the lack of a tap can be holding
    // the preloader back.
    AdvanceTime(20);
    EXPECT_FALSE(preloader.MainScenesLoaded());
    EXPECT_EQ(Journal, (std::vector<std::string> {"gdpr_consent_shown", "game_load_screen_start"}));
    // Destroying the parent takes the preloader with it and ends the first launch, while the
    // stored preferences stay. The second preloader thus finds the notice seen but not accepted,
    // and has to show it again.
    World().Destroy(Parent);
    StepFrames(1);

    auto& again = Create();
    EXPECT_TRUE(again.ShowGDPR());
    EXPECT_TRUE(analytics::AnalyticsService::Instance().IsAwaitingConsent());
}

TEST_F(PreloaderTest, AReturningPlayerWaitsForTheLobbyAtMostTenSecondsAndWhilePaused)
{
    ReturningPlayer();
    // The tip is stored before creation because the label is checked before any frame has run.
    Preferences().SetString(PreloaderViewModel::NextTipPlayerPrefsKey, "Hold the dice you like");
    auto& preloader = Create();
    EXPECT_FALSE(preloader.ShowGDPR());
    EXPECT_EQ(preloader.TipLabel(), "Hold the dice you like");
    EXPECT_FALSE(analytics::AnalyticsService::Instance().IsAwaitingConsent());
    // With no notice to wait for, one frame is enough for the scenes to count as loaded.
    StepFrames(1);
    EXPECT_TRUE(preloader.MainScenesLoaded());

    // Neither the lobby nor the login screen: it proceeds after 10 s.
    AdvanceTime(9.9);
    EXPECT_FALSE(preloader.IsFinished());
    // The pause begins just before the 10 s limit and lasts 30 s, so the limit passes while
    // paused. Once it is lifted three frames are enough, which shows that the pause holds back the
    // finish without restarting the wait.
    preloader.PauseDisplay = true;
    AdvanceTime(30);
    EXPECT_FALSE(preloader.IsFinished());
    preloader.PauseDisplay = false;
    StepFrames(3);
    EXPECT_TRUE(preloader.IsFinished());
    EXPECT_EQ(Journal, (std::vector<std::string> {"game_load_screen_start", "game_load_screen_end"}));
    // The pending events are searched by name, since others may be queued beside this one and
    // their order does not matter here.
    bool tracked = false;
    for (const auto& event : analytics::AnalyticsService::Instance().PendingEvents())
        tracked = tracked || event.Name == "startup_complete";
    EXPECT_TRUE(tracked);
    // The wait ran out, so it is logged, and once only.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "Preloader waited"), 1U);
    EXPECT_TRUE(Popups.empty());
}

TEST_F(PreloaderTest, TheLobbysFirstContentEndsTheWaitAndDeactivationRaisesTheFinishOnce)
{
    ReturningPlayer();
    bool lobbyReady = false;
    StartupSeams::IsMainLobbyContentReady = [&] { return lobbyReady; };
    // An empty optional means that the onboarding manager has not answered yet, which is different
    // from an answer of false.
    std::optional<bool> coreLoopDone;
    StartupSeams::HasCompletedCoreLoopOnboarding = [&] { return coreLoopDone; };
    ui::TandriApplication::ResetAfterShutdown();
    ui::TandriApplication::Instance(); // the framework host
    auto& preloader = Create();
    // The handle turns false when the component is destroyed. The plain reference must not be used
    // after that point.
    engine::Handle<PreloaderViewModel> handle(&preloader);
    // Two seconds is well under the 10 s limit, so the finish below can only come from the lobby
    // becoming ready.
    AdvanceTime(2);
    EXPECT_FALSE(preloader.IsFinished());
    lobbyReady = true;
    StepFrames(3);
    EXPECT_TRUE(preloader.IsFinished());
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PreloaderViewModel>(), &preloader);

    // The login screen drives the tween-out; the background halves leave and the preloader transitions out.
    preloader.TweenOutBackground();
    // 0.6 s outlasts the 0.5 s tween set in Create(), after which the preloader deactivates
    // itself.
    AdvanceTime(0.6);
    EXPECT_FALSE(preloader.GetGameObject().ActiveSelf());
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "finished"), 1);
    // The service entry goes when the preloader is deactivated, although the object itself lives
    // on until the onboarding is complete.
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PreloaderViewModel>(), nullptr);
    StepFrames(2);
    EXPECT_FALSE(Parent->ActiveSelf());
    // The parent stays, deactivated, until the onboarding manager answers; complete, it is destroyed.
    StepFrames(2);
    EXPECT_TRUE(handle);
    coreLoopDone = true;
    StepFrames(2);
    EXPECT_FALSE(handle);
    // Destruction comes after deactivation and must not raise the finish again, so the count is
    // taken a second time.
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "finished"), 1);
    // A frame after that the unload of unused resources is scheduled: a routine on the framework host that takes a
    // frame and 0.1 s.
    const auto running = World().RunningCoroutineCount();
    // 0.2 s covers one frame and the 0.1 s. The count before must then be one higher than the
    // count after, so exactly one routine has ended.
    AdvanceTime(0.2);
    EXPECT_EQ(World().RunningCoroutineCount() + 1, running);
}

// The view model's own start-up and clean-up run too: started, it announces every property again when the language
// changes; destroyed, it leaves no handler behind for the next change to reach.
TEST_F(PreloaderTest, ALanguageChangeReachesItOnlyWhileItLives)
{
    ReturningPlayer();
    Create();
    int announced = 0;
    // The counter is attached before the first frame. A total of 1 after the raise thus also shows
    // that starting up did not announce all properties by itself.
    Recorder->OnAllPropertiesChanged = [&] { ++announced; };
    StepFrames(1);
    DomainEvents::Raise(LocalizationsUpdatedEvent {});
    EXPECT_EQ(announced, 1);
    World().Destroy(Parent);
    StepFrames(1);
    DomainEvents::Raise(LocalizationsUpdatedEvent {});
    EXPECT_EQ(announced, 1);
}

TEST_F(PreloaderTest, TheTermsOpenOnceUntilTheApplicationRegainsFocus)
{
    // The headless platform records calls by name and arguments instead of opening anything, and
    // it is registered before the preloader exists.
    auto native = std::make_shared<sdk::HeadlessNativePlatformSdk>();
    CommonServiceFactory::Register<sdk::INativePlatformSdk>(native);
    auto& preloader = Create();
    StepFrames(1);
    preloader.ShowTermsOfServiceInGame();
    // The second call comes with no focus change in between and must be ignored, as a double tap
    // would be.
    preloader.ShowTermsOfServiceInGame();
    EXPECT_EQ(native->CallsNamed("ShowSupportArticle").size(), 1U);
    // Losing and then regaining focus is what a player coming back from the article causes. Only
    // after that does a further call open it again.
    World().GetApplication().NotifyFocus(false);
    World().GetApplication().NotifyFocus(true);
    StepFrames(1);
    preloader.ShowTermsOfServiceInGame();
    EXPECT_EQ(native->CallsNamed("ShowSupportArticle"),
        (std::vector<sdk::RecordedCall> {{"ShowSupportArticle", {"3375"}}, {"ShowSupportArticle", {"3375"}}}));
    World().Destroy(World().Find("PellidorPlatform"));
    StepFrames(1);
    // The registration is made by this test alone, so it is undone here and does not reach the
    // next one.
    CommonServiceFactory::Unregister<sdk::INativePlatformSdk>();
}

TEST_F(PreloaderTest, FreeStorageBelowTheThresholdRaisesTheAlert)
{
    // The limit is strict: 512 MB raises nothing and 511 does. A negative figure raises nothing
    // either, although it is below 512.
    struct Case {
        long long FreeMb;
        bool Alert;
    };
    for (const Case& c : {Case {512, false}, Case {511, true}, Case {-1, false}}) {
        SCOPED_TRACE(c.FreeMb);
        // All cases share one fixture, so the popups of the round before are dropped first.
        Popups.clear();
        FreeMb = c.FreeMb;
        ReturningPlayer();
        auto& preloader = Create();
        // Eleven seconds outlasts the 10 s wait for the lobby. The preloader finishes in all three
        // cases, so the alert does not stop it.
        AdvanceTime(11);
        EXPECT_TRUE(preloader.IsFinished());
        // An assertion, not an expectation: Popups[0] may be read only when the size is right.
        ASSERT_EQ(Popups.size(), c.Alert ? 1U : 0U);
        if (c.Alert) {
            EXPECT_EQ(Popups[0].Type, ui::PopupType::Alert);
            EXPECT_TRUE(Popups[0].Data->IsError);
        }
        World().Destroy(Parent);
        StepFrames(1);
    }
}

TEST_F(PreloaderTest, TheScreenHiderGoesWhenTheResolutionChangeCompletesAndTheSubscriptionGoesWithThePreloader)
{
    uikit::ScopedScreen screen(uikit::ScreenFacts {1080, 2340, 420, {}, {0, 0, 1080, 2340}});
    // The order counts: the slow-device flag, then the reset, then the manager, and only then the
    // preloader, which shows its hider as soon as it is created.
    Preferences().SetInt(DeviceQualityManager::kSlowDeviceKey, 1);
    DeviceQualityManager::Reset();
    auto& manager = World().CreateGameObject("Singletons").AddComponent<ScreenManager>();
    ReturningPlayer();
    auto& preloader = Create();
    EXPECT_TRUE(preloader.ShowScreenHider());
    StepFrames(1);
    // The first frame subscribes once, and the hider still shows because the resolution change has
    // not completed yet.
    EXPECT_EQ(manager.OnScreenResolutionChanged.Count(), 1U);
    EXPECT_TRUE(preloader.ShowScreenHider());
    StepFrames(6);
    ASSERT_TRUE(manager.IsResolutionSet());
    EXPECT_FALSE(preloader.ShowScreenHider());

    World().Destroy(Parent);
    StepFrames(1);
    // The manager outlives the preloader, so a subscription left here would call into a destroyed
    // object at the next change.
    EXPECT_TRUE(manager.OnScreenResolutionChanged.Empty());
}

TEST_F(PreloaderTest, TheShadersAreWarmedOnceOneFrameBeforeTheFinish)
{
    ReturningPlayer();
    StartupSeams::IsMainLobbyContentReady = [] { return true; };
    // One entry for each warm-up, holding whether the preloader had finished by then. Its size is
    // therefore also the number of warm-ups.
    std::vector<bool> finishedAtWarmUp;
    // A pointer is needed because the callback is written before the preloader exists. It is set
    // before the first frame, when the collection to warm is given too.
    PreloaderViewModel* preloader = nullptr;
    uikit::ShaderVariantCollection::Compiler = [&](const std::vector<uikit::ShaderVariantCollection::Variant>& v) {
        EXPECT_EQ(v.size(), 1U);
        finishedAtWarmUp.push_back(preloader->IsFinished());
    };
    preloader = &Create();
    preloader->_shaders = std::make_shared<uikit::ShaderVariantCollection>();
    preloader->_shaders->Variants.push_back({"UI/Dice", {"SHINY"}});
    // Stops in the very frame that warms the shaders, so that the single frame after it can be
    // checked for the finish. Ten frames bound the loop if no warm-up happens.
    for (int frame = 0; frame < 10 && finishedAtWarmUp.empty(); ++frame)
        StepFrames(1);
    ASSERT_EQ(finishedAtWarmUp, std::vector<bool> {false});
    EXPECT_TRUE(preloader->_shaders->IsWarmedUp());
    StepFrames(1);
    EXPECT_TRUE(preloader->IsFinished());
    // Further frames must not warm the collection again.
    StepFrames(3);
    EXPECT_EQ(finishedAtWarmUp.size(), 1U);
}

// The spinner's scale runs first; its alpha starts a fifth of the way in and takes the remaining four fifths.
TEST_F(PreloaderTest, TheSpinnerFadesInAndOutAfterItsScaleAndTheReturningPlayersTweenOutWaitsForIt)
{
    ReturningPlayer();
    auto& authentication = World().CreateGameObject("Authentication").AddComponent<AuthenticationManager>();
    // The login is complete from the start, so the preloader can tween out by itself once it has
    // finished.
    authentication.HasCompletedLogin = true;
    bool lobbyReady = false;
    StartupSeams::IsMainLobbyContentReady = [&] { return lobbyReady; };
    auto& preloader = Create();
    auto& spinnerObject = World().CreateGameObject("Spinner", &preloader.GetGameObject());
    spinnerObject.AddComponent<uikit::RectTransform>();
    auto& group = spinnerObject.AddComponent<uikit::CanvasGroup>();
    spinnerObject.AddComponent<ui::TweenScale>().Duration = 0.5F;
    spinnerObject.AddComponent<ui::TweenCanvasGroupAlphaInterpolated>();
    auto& spinner = spinnerObject.AddComponent<SplashScreenV2LoadingSpinnerViewModel>();
    preloader._loadingSpinner = &spinner;
    auto& scale = *spinnerObject.GetComponent<ui::TweenScale>();

    group.Alpha = 0;
    preloader.TweenInLoadingSpinner();
    // A fifth of 0.5 s is 0.1 s. At 0.05 s only the scale has moved; at 0.15 s the alpha has
    // begun; at 0.65 s both are done.
    AdvanceTime(0.05);
    EXPECT_GT(uikit::Transform::Of(spinnerObject)->LocalScale().X, 0.0F);
    EXPECT_EQ(group.Alpha, 0.0F); // the alpha waits a fifth of the scale's 0.5 s
    AdvanceTime(0.1);
    EXPECT_GT(group.Alpha, 0.0F);
    AdvanceTime(0.5);
    EXPECT_FLOAT_EQ(group.Alpha, 1.0F);
    EXPECT_FLOAT_EQ(uikit::Transform::Of(spinnerObject)->LocalScale().X, 1.0F);
    EXPECT_FALSE(scale.IsRunning());

    // A logged-in returning player: the spinner fades out before the background halves move.
    auto& top = World().CreateGameObject("Top", &preloader.GetGameObject()).AddComponent<uikit::RectTransform>();
    // The background half is 200 high and ends 250 away, further than its own height.
    top.SetSizeDelta({100, 200});
    preloader._topBG = &top;
    lobbyReady = true;
    // Stops at the frame of the finish, so the times below count from the start of the tween-out.
    for (int frame = 0; frame < 10 && !preloader.IsFinished(); ++frame)
        StepFrames(1);
    ASSERT_TRUE(preloader.IsFinished());
    // The fade runs from 0.1 s to 0.5 s, so at 0.3 s it is part way and the background has not
    // moved. At 0.55 s it is over, and another 0.6 s covers the background's 0.5 s.
    AdvanceTime(0.3);
    EXPECT_LT(group.Alpha, 1.0F);
    EXPECT_GT(group.Alpha, 0.0F);
    EXPECT_EQ(top.AnchoredPosition().Y, 0.0F);
    AdvanceTime(0.25);
    EXPECT_EQ(group.Alpha, 0.0F);
    AdvanceTime(0.6);
    EXPECT_EQ(top.AnchoredPosition().Y, 250.0F);
    EXPECT_FALSE(preloader.GetGameObject().ActiveSelf());
}

// A player logged in at start has the login completed by the root screen once the services are up, which can be
// after the preloader's wait for the lobby ran out: the loading screen leaves then (also when the low-storage alert
// was dismissed before it), unless a login screen was presented meanwhile, which takes the tween-out over.
TEST_F(PreloaderTest, AReturningPlayersLoadingScreenLeavesWhenTheLoginCompletesAfterTheWait)
{
    // LoginPresented and LowStorage choose what happens between the end of the wait and the login;
    // Leaves is the expected end.
    struct Case {
        const char* Name;
        bool LoginPresented;
        bool LowStorage;
        bool Leaves;
    };
    for (const Case& c :
        {Case {"login completed late", false, false, true}, Case {"a login screen presented first", true, false, false},
            Case {"low storage dismissed before the login", false, true, true}}) {
        SCOPED_TRACE(c.Name);
        Popups.clear();
        FreeMb = c.LowStorage ? 100 : 4096;
        ReturningPlayer();
        auto& authentication = World().CreateGameObject("Authentication").AddComponent<AuthenticationManager>();
        auto& preloader = Create();
        auto& top = World().CreateGameObject("Top", &preloader.GetGameObject()).AddComponent<uikit::RectTransform>();
        top.SetSizeDelta({100, 200});
        preloader._topBG = &top;
        // The login is still open when the wait of 10 s runs out, so the preloader is finished but
        // remains on screen.
        AdvanceTime(11);
        ASSERT_TRUE(preloader.IsFinished());
        if (c.LowStorage) {
            ASSERT_EQ(Popups.size(), 1U);
            // Calls the alert's callback by hand, as its dismissal would, while the login is still
            // incomplete.
            Popups[0].Data->OnDismiss();
        }
        // Runs the routine that belongs to a presented login screen. From then on the completed
        // login must not move the background.
        if (c.LoginPresented)
            preloader.StartCoroutine(preloader.TweenOutTipForNewOrReturningUser());
        AdvanceTime(2);
        EXPECT_TRUE(preloader.GetGameObject().ActiveSelf()) << "nothing leaves before the login completes";

        authentication.HasCompletedLogin = true;
        AdvanceTime(2);
        EXPECT_EQ(top.AnchoredPosition().Y, c.Leaves ? 250.0F : 0.0F);
        EXPECT_EQ(preloader.GetGameObject().ActiveSelf(), !c.Leaves);
        World().Destroy(Parent);
        // The authentication object is not under Parent and goes separately. Otherwise its
        // completed login would carry over into the next case.
        World().Destroy(&authentication.GetGameObject());
        StepFrames(1);
    }
}

TEST_F(PreloaderTest, PresentingTheLoginFadesTheTipRevealsTheMaskAndFadesTheSpinner)
{
    ReturningPlayer();
    auto& preloader = Create();
    auto& tipObject = World().CreateGameObject("Tip", &preloader.GetGameObject());
    auto& tipGroup = tipObject.AddComponent<uikit::CanvasGroup>();
    auto& tip = tipObject.AddComponent<ui::TweenCanvasGroupAlphaInterpolated>();
    // Running from 1 to 0 makes this tween a fade-out of the tip, over 0.2 s.
    tip.InitialValue = 1;
    tip.FinalValue = 0;
    tip.Duration = 0.2F;
    preloader._tipAlphaTween = &tip;
    auto& spinnerObject = World().CreateGameObject("Spinner", &preloader.GetGameObject());
    auto& spinnerGroup = spinnerObject.AddComponent<uikit::CanvasGroup>();
    spinnerObject.AddComponent<ui::TweenScale>().Duration = 0.5F;
    spinnerObject.AddComponent<ui::TweenCanvasGroupAlphaInterpolated>();
    preloader._loadingSpinner = &spinnerObject.AddComponent<SplashScreenV2LoadingSpinnerViewModel>();

    preloader.StartCoroutine(preloader.TweenOutTipForNewOrReturningUser());
    // Checked with no frame in between: the routine reveals the mask at once, before it waits for
    // any fade.
    EXPECT_EQ(preloader.NormalizedScenesLoadedMaskFill(), 0.0F);
    EXPECT_EQ(Fills.back(), 0.0F);
    // 0.7 s is longer than the tip's 0.2 s and the spinner's 0.5 s, so both fades must have ended.
    AdvanceTime(0.7);
    EXPECT_EQ(tipGroup.Alpha, 0.0F);
    EXPECT_EQ(spinnerGroup.Alpha, 0.0F);
}

} // namespace
} // namespace ruvo::shell
