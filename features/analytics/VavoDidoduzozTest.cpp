#include "features/analytics/VavoDidoduzoz.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "features/analytics/AnalyticsTestSupport.h"
#include "features/messaging/ClientInAppMessagingService.h"
#include "features/tutorial/TutorialEvents.h"
#include "platform/engine/Preferences.h"
#include "services/analytics/FtueEvent.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/LoginFlowEvent.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using testing::SentEvent;
using Value = engine::Value;

class VavoDidoduzozTest : public testing::AnalyticsFixture {
protected:
    // A messaging service that is up: a placement it is handed while onboarding runs is logged as skipped, which
    // shows that it got the placement.
    void MessagingUp()
    {
        auto& messaging = World().CreateGameObject("Messaging").AddComponent<ClientInAppMessagingService>();
        messaging.SetIsInitialized(true);
        Onboarding->AnyInProgress = true;
    }
    std::size_t PlacementsTriggered(const std::string& name) const
    {
        return Logs.Count(LogLevel::Info, "Skipping In-App Message placement [" + name + "]");
    }
    std::size_t PlacementWarnings(const std::string& name) const
    {
        return Logs.Count(LogLevel::Warn, "Tried to trigger a placement [" + name + "], but ClientInAppMessageService");
    }
};

// Keys and values are paired in order, a repeated key keeps its last value, and what the platform receives is the
// same; a non-marketing event writes no user data and triggers no placement.
TEST_F(VavoDidoduzozTest, TrackEventPairsKeysAndValuesAndTheLastRepeatWins)
{
    auto& service = StartService(false);
    MessagingUp();
    service.TrackEvent("texture_cache_failure", false, {"url", "https://cdn.test/a.png", "error", 404, "url", "b"});
    service.TrackEvent("sale_temp_click", false);

    EXPECT_EQ(TakeSent(),
        (std::vector<SentEvent> {
            {"texture_cache_failure", false, "url='b', error=404"}, {"sale_temp_click", false, ""}}));
    EXPECT_EQ(Platform("texture_cache_failure"), std::vector<std::string> {"error=404, url='b'"});
    EXPECT_EQ(Platform("sale_temp_click"), std::vector<std::string> {""});
    EXPECT_TRUE(UserDataService::Instance().GetUserData("texture_cache_failure_url").IsNone());
    EXPECT_EQ(PlacementsTriggered("texture_cache_failure") + PlacementWarnings("texture_cache_failure"), 0U);
}

// A marketing event stores each parameter as user data "<event>_<parameter>" and triggers the placement named after
// it; without parameters it only triggers. With the messaging service missing the placement is not retried: a
// warning says so, and the event and its user data went out all the same.
TEST_F(VavoDidoduzozTest, MarketingEventsWriteUserDataAndTriggerTheirPlacement)
{
    auto& service = StartService(false);
    service.TrackEvent("purchase_credited", true, {"context", "store", "price_in_cents", 499});
    EXPECT_EQ(PlacementWarnings("purchase_credited"), 1U);
    EXPECT_EQ(UserDataService::Instance().GetUserData("purchase_credited_context").Get<std::string>(), "store");

    CompleteCoreLoop();
    MessagingUp();
    service.TrackEvent("purchase_credited", true, {"context", "popup", "price_in_cents", 999});
    service.TrackEvent("league_promote", true);

    EXPECT_EQ(PlacementsTriggered("purchase_credited"), 1U);
    EXPECT_EQ(PlacementsTriggered("league_promote"), 1U);
    EXPECT_EQ(UserDataService::Instance().GetUserData("purchase_credited_context").Get<std::string>(), "popup");
    EXPECT_EQ(UserDataService::Instance().GetUserData("purchase_credited_price_in_cents").Get<std::int32_t>(), 999);
    EXPECT_EQ(Platform("purchase_credited").size(), 2U);
    EXPECT_EQ(TakeSent().back(), (SentEvent {"league_promote", true, ""}));
}

// The marketing flag follows the onboarding manager: false while it is missing or the core loop runs.
TEST_F(VavoDidoduzozTest, TheMarketingFlagIsTrueOnlyOnceTheCoreLoopIsComplete)
{
    EXPECT_FALSE(VavoDidoduzoz::IsLeanplumTrackingEnabled());
    CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
    EXPECT_FALSE(VavoDidoduzoz::IsLeanplumTrackingEnabled());
    CompleteCoreLoop();
    EXPECT_TRUE(VavoDidoduzoz::IsLeanplumTrackingEnabled());
}

// The deep-link manager finds the service as its messenger tracker, which sends the open without parameters.
TEST_F(VavoDidoduzozTest, AnOpenFromTheMessengerIsTrackedThroughTheDeepLinksTracker)
{
    auto& service = StartService(false);
    auto* tracker = CommonServiceFactory::GetServiceIfExists<IMessengerAppOpenTracker>();
    ASSERT_EQ(tracker, &service);
    tracker->TrackAppOpenFromImessage();
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent> {{"app_open_from_imessage", false, ""}}));
}

// The first launch that gets through the preloader counts 1 (kept at once) and sends "app_active", not as marketing
// while onboarding is incomplete.
TEST_F(VavoDidoduzozTest, TheFinishedPreloaderCountsTheLaunchAndSendsAppActive)
{
    auto& service = StartService(false);
    service.TrackAppActive();
    EXPECT_TRUE(TakeSent().empty()) << "not before the preloader has finished";

    DomainEvents::Raise(shell::PreloaderFinishedEvent {});
    EXPECT_TRUE(service.IsApplicationActive());
    EXPECT_EQ(VavoDidoduzoz::NumAppSuccessfulLaunches(), 1);
    EXPECT_EQ(Preferences().GetInt(VavoDidoduzoz::AppSuccessfulLaunchesKey), 1);
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent> {{"app_active", false, ""}}));
}

// The absence is measured on the engine's monotonic clock: just under 90 s sends nothing, 90 s sends the app open and
// then "app_active"; a device clock moved forward by hours does not count, and a resume without a pause sends nothing.
TEST_F(VavoDidoduzozTest, AResumeAfterNinetySecondsOnTheEngineClockSendsTheAppOpenAndAppActive)
{
    StartService(false);
    DomainEvents::Raise(shell::PreloaderFinishedEvent {});
    TakeSent();
    auto& application = World().GetApplication();
    // The pause and the resume each arrive with a frame, which moves the clock by one frame interval.
    const auto absence = [&](std::chrono::nanoseconds away, std::chrono::hours deviceClockJump) {
        application.NotifyPause(true);
        StepFrames(1);
        Clock().Advance(away - FrameInterval);
        Clock().SetUtcNow(Clock().UtcNow() + deviceClockJump);
        application.NotifyPause(false);
        StepFrames(1);
    };

    application.NotifyPause(false);
    StepFrames(1);
    EXPECT_TRUE(TakeSent().empty()) << "no pause came first";
    absence(VavoDidoduzoz::ResumeThreshold - std::chrono::nanoseconds(1), std::chrono::hours(0));
    absence(std::chrono::seconds(10), std::chrono::hours(5));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(Platform("sys.app_open").empty());

    absence(VavoDidoduzoz::ResumeThreshold, std::chrono::hours(0));
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent> {{"app_active", false, ""}}));
    EXPECT_EQ(Platform("sys.app_open").size(), 1U);
}

// Before the player is ready only the handlers of Awake and of Start's first step hear their events; once ready, the
// profile gets its identity and the rest of the catalogue is live (an event raised before is not sent later).
TEST_F(VavoDidoduzozTest, HandlersGoLiveInTheirStages)
{
    auto user = std::make_shared<DeviceUserDto>();
    user->Id = 42;
    user->Name = "ruvo42";
    Users->SetUser(user);
    StartService(false);

    DomainEvents::Raise(analytics::LoginFlowEvent {"guest", "pressed_button", 0, true});
    DomainEvents::Raise(TutorialCompletedEvent {true});
    FtueEvent step;
    step.Step = 2;
    step.FtueType = "Tutorial";
    DomainEvents::Raise(step);
    EXPECT_EQ(TakeSent(),
        (std::vector<SentEvent> {
            {"login_flow", false, "login_type='guest', action='pressed_button', initial_login=true, error_code=0"}}));
    EXPECT_EQ(Platform("sys.fte_flow").size(), 1U) << "the flow step goes to the platform's own tracking";
    EXPECT_TRUE(Platform("sys.user_id").empty());

    Ready = true;
    StepFrames(1);
    EXPECT_EQ(Platform("sys.user_id"), std::vector<std::string> {"value='42'"});
    EXPECT_EQ(Platform("sys.store"), std::vector<std::string> {"value='google'"});
    EXPECT_EQ(Platform("shorthand_app_name"), std::vector<std::string> {"value='DareRoro'"});
    EXPECT_EQ(PellidorPlatform::Instance().ProfileUserName(), "ruvo42");
    EXPECT_TRUE(TakeSent().empty()) << "the tutorial's end raised before is not sent";
    DomainEvents::Raise(TutorialCompletedEvent {false});
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent> {{"fte_complete", false, "skipped=false"}}));
}

// The de-duplication rule of onboarding-flow steps, and the second-version handler that applies it: it sends while
// the core loop runs, records what it sent (unless asked not to), and stops once the core loop is complete.
TEST_F(VavoDidoduzozTest, OnboardingStepsAreSentOncePerInstallation)
{
    struct Case {
        int Last;
        int LastSub;
        int Step;
        int SubStep;
        bool Sent;
    };
    const Case cases[] = {
        {3, -1, 3, -1, false},
        {3, -1, 4, -1, true},
        {3, -1, 3, 0, true},
        {4, 2, 4, 3, true},
        {4, 2, 4, 2, false},
        {4, 2, 5, 0, false},
        {4, 2, 5, -1, true},
        {4, 2, 3, 5, false},
    };
    for (const auto& c : cases) {
        VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsStepIndex(c.Last);
        VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsSubStepIndex(c.LastSub);
        EXPECT_EQ(VavoDidoduzoz::ShouldTriggerOnboardingAnalytics(c.Step, c.SubStep), c.Sent)
            << "after (" << c.Last << ", " << c.LastSub << "): (" << c.Step << ", " << c.SubStep << ")";
    }

    StartService(false);
    CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
    VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsStepIndex(0);
    VavoDidoduzoz::SetLastTriggeredOnboardingAnalyticsSubStepIndex(0);
    FtueV2Event step {"core_onboarding", "login_orvanta", std::nullopt, true};
    step.StepIndex = 3;
    DomainEvents::Raise(step);
    DomainEvents::Raise(step);
    step.StepIndex = 4;
    step.SubStepIndex = 2;
    step.RecordInCache = false;
    DomainEvents::Raise(step);
    EXPECT_EQ(Platform("sys.fte_flow"),
        (std::vector<std::string> {
            "duration=0d, fte_complete=false, fte_id=1, fte_name='core_onboarding', skipped=false, step='3', "
            "step_name='login_orvanta'",
            "duration=0d, fte_complete=false, fte_id=1, fte_name='core_onboarding', skipped=false, step='4', "
            "step_name='login_orvanta', sub_step=2"}));
    EXPECT_EQ(VavoDidoduzoz::LastTriggeredOnboardingAnalyticsStepIndex(), 3);
    EXPECT_EQ(VavoDidoduzoz::LastTriggeredOnboardingAnalyticsSubStepIndex(), -1);

    CompleteCoreLoop();
    step.StepIndex = 9;
    DomainEvents::Raise(step);
    DomainEvents::Raise(FtueEvent {});
    EXPECT_EQ(Platform("sys.fte_flow").size(), 3U) << "only the first version is still sent";
}

} // namespace
} // namespace ruvo::ui
