/*
 * Raises the domain events by hand in a test world and checks what the prompts raise, store and
 * format in answer. The fixture listens for ConnectivityViewChangedEvent and TactileFeedbackEvent
 * and collects them, so tests can compare both content and count. Two clocks are moved by hand:
 * BackgroundWork's realtime for the length of an outage, and the engine's time for the quiet
 * interval between messages. StepFrames gives a component the frame in which its Start runs.
 */
#include "ui/shell/ConnectivityPrompts.h"

#include "core/common/CommonServiceFactory.h"
#include "services/account/AuthenticationManager.h"
#include "services/core/BackgroundWork.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/ServerDateTime.h"
#include "services/network/SlowNetworkStatusChangedEvent.h"
#include "testing/EngineFixture.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/shell/ShellTestSupport.h"
#include "ui/shell/StartupSeams.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo::shell {
namespace {

class ConnectivityPromptsTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // From 0, a later setting of 5.0 moves the server time on by 5 s, which is how the length
        // of an outage is tested.
        BackgroundWork::SetRealtimeSinceStartup(0);
        ServerClock::Reset(ServerClock::DeviceUtcNow());
        _shown = DomainEvents::RegisterDomainEventHandler<ConnectivityViewChangedEvent>(
            [this](const ConnectivityViewChangedEvent& event) { Shown.push_back(event); });
        StartupSeams::ViewsInStack = [] { return std::string("MainLobby"); };
        _feedback = DomainEvents::RegisterDomainEventHandler<ui::TactileFeedbackEvent>(
            [this](const ui::TactileFeedbackEvent& request) {
                Feedback.push_back(request.Message);
                FeedbackRate = request.IdleTime();
            });
    }
    void TearDown() override
    {
        // Both lambdas capture the fixture, so they must be unregistered before it is destroyed.
        DomainEvents::UnregisterDomainEventHandler<ConnectivityViewChangedEvent>(*_shown);
        DomainEvents::UnregisterDomainEventHandler<ui::TactileFeedbackEvent>(*_feedback);
        EngineFixture::TearDown();
        StartupSeams::Reset();
        BackgroundWork::SetRealtimeSinceStartup(0);
        // The threshold is static and SlowNetworkFeedbackManager::Start overwrites it, so the
        // earlier value is put back for other tests.
        OrvantaServices::SlowNetworkWarningThresholdSeconds = _threshold;
    }

    static ConnectivityChangedEvent Offline(std::string reason, std::string route)
    {
        ConnectivityChangedEvent event;
        event.IsOnline = false;
        event.OfflineReason = std::move(reason);
        // The route becomes the request's MethodName, which the indicator reports as Request.
        event.NetworkRequest = std::make_shared<NetworkRequest<>>(std::move(route));
        return event;
    }

    static SlowNetworkStatusChangedEvent Slow()
    {
        SlowNetworkStatusChangedEvent event;
        event.IsNetworkSlow = true;
        event.OfflineReason = "NoResponseWithinThresholdSeconds";
        return event;
    }

    std::vector<ConnectivityViewChangedEvent> Shown;
    std::vector<std::string> Feedback;
    float FeedbackRate = 0; // the playback rate of the bubble: 1 / the display time

private:
    std::shared_ptr<GenericHandler<ConnectivityViewChangedEvent>> _shown;
    std::shared_ptr<GenericHandler<ui::TactileFeedbackEvent>> _feedback;
    // Read while the fixture is constructed, before a test can add the component that changes it.
    float _threshold = OrvantaServices::SlowNetworkWarningThresholdSeconds;
};

TEST_F(ConnectivityPromptsTest, ALostConnectionRaisesTheIndicatorOnceAndReportsHowLongItShowed)
{
    auto& indicator = World().CreateGameObject("Connectivity").AddComponent<ConnectivityViewModel>();
    std::vector<std::string> triggers;
    testing::ViewModelRecorder recorder(indicator);
    recorder.OnTrigger = [&](const std::string& tag) { triggers.push_back(tag); };
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ConnectivityViewModel>(), &indicator);

    DomainEvents::Raise(Offline("Timeout", "games/turn"));
    // The second, equal event must add neither a trigger nor a report.
    DomainEvents::Raise(Offline("Timeout", "games/turn"));
    EXPECT_FALSE(indicator.IsOnline());
    EXPECT_EQ(triggers, std::vector<std::string> {"ConnectivityLost"});
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_TRUE(Shown[0].Shown);
    EXPECT_EQ(Shown[0].Type, ConnectivityViewChangedEvent::ViewType::OnlineStatus);
    EXPECT_EQ(Shown[0].Reason, "Timeout");
    EXPECT_EQ(Shown[0].Request, "games/turn");
    EXPECT_EQ(Shown[0].Context, "MainLobby");
    EXPECT_EQ(Shown[0].ShownMilliseconds, 0);

    // Back online 5 s later, the event carrying no reason: the reason given when going offline is reported.
    BackgroundWork::SetRealtimeSinceStartup(5.0);
    // A default event counts as online and has neither reason nor request.
    DomainEvents::Raise(ConnectivityChangedEvent {});
    EXPECT_TRUE(indicator.IsOnline());
    EXPECT_EQ(triggers, (std::vector<std::string> {"ConnectivityLost", "ConnectivityRegained"}));
    ASSERT_EQ(Shown.size(), 2U);
    EXPECT_FALSE(Shown[1].Shown);
    EXPECT_NEAR(Shown[1].ShownMilliseconds, 5000, 1);
    EXPECT_EQ(Shown[1].Reason, "Timeout");
    // Unlike the reason, the request does not fall back to the earlier event.
    EXPECT_EQ(Shown[1].Request, "");
}

TEST_F(ConnectivityPromptsTest, ASlowNetworkShowsThePoorConnectionMessageAtMostEveryFifteenSeconds)
{
    World().CreateGameObject("Singletons").AddComponent<SlowNetworkFeedbackManager>();
    // Start runs in this frame: it sets the threshold and the time from which the quiet interval
    // counts.
    StepFrames(1);
    EXPECT_EQ(OrvantaServices::SlowNetworkWarningThresholdSeconds, 10.0F);
    bool lobbyReady = true;
    // Captured by reference, so the test can switch the lobby's state later on.
    StartupSeams::IsMainLobbyContentReady = [&] { return lobbyReady; };

    // In the first 15 s nothing shows.
    AdvanceTime(14);
    DomainEvents::Raise(Slow());
    EXPECT_TRUE(Feedback.empty());

    AdvanceTime(2); // 16 s after start
    DomainEvents::Raise(Slow());
    ASSERT_EQ(Feedback.size(), 1U);
    EXPECT_EQ(Feedback[0], "Poor Internet connection. Please check your Internet connection.");
    EXPECT_FLOAT_EQ(FeedbackRate, 1 / 3.0F); // shown for 3 s
    ASSERT_EQ(Shown.size(), 1U);
    EXPECT_EQ(Shown[0].Type, ConnectivityViewChangedEvent::ViewType::SlowNetwork);
    EXPECT_EQ(Shown[0].ShownMilliseconds, 3);
    EXPECT_EQ(Shown[0].Reason, "NoResponseWithinThresholdSeconds");
    EXPECT_EQ(Shown[0].Context, "MainLobby");
    // The refused event at 14 s returned before the log line, so one entry is expected.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Log, "SlowNetworkStatusChangedEvent raised"), 1U);

    AdvanceTime(10); // 10 s after the message: too soon
    DomainEvents::Raise(Slow());
    EXPECT_EQ(Feedback.size(), 1U);
    AdvanceTime(6); // 16 s after it
    // A default event reports no slow network. It is dropped although 16 s have passed, and it
    // must not restart the interval, so the slow event after it shows at once.
    SlowNetworkStatusChangedEvent allClear;
    DomainEvents::Raise(allClear);
    EXPECT_EQ(Feedback.size(), 1U);
    DomainEvents::Raise(Slow());
    EXPECT_EQ(Feedback.size(), 2U);

    // Before the lobby has shown its first content nothing shows, and the quiet time does not restart.
    AdvanceTime(16);
    lobbyReady = false;
    DomainEvents::Raise(Slow());
    EXPECT_EQ(Feedback.size(), 2U);
    lobbyReady = true;
    // Raised at the same moment as the refused event; it shows because only a displayed message
    // moves the start of the interval.
    DomainEvents::Raise(Slow());
    EXPECT_EQ(Feedback.size(), 3U);
    EXPECT_EQ(Shown.size(), 3U);
}

TEST_F(ConnectivityPromptsTest, TheUpdatePromptOpensOnlyForAnUpdateWithMessageAndAddress)
{
    auto& prompt = World().CreateGameObject("UpdateApp").AddComponent<UpdateAppViewModel>();
    // Start subscribes in this frame and then hides the object.
    StepFrames(1);
    EXPECT_FALSE(prompt.GetGameObject().ActiveSelf());

    auto update = std::make_shared<ClientUpdate>();
    update->UpdateUrl = "https://example.invalid/app";
    // The message is still missing, so the prompt stays hidden and keeps no data, which the empty
    // Message() confirms.
    DomainEvents::Raise(AppUpdateDesiredEvent {update});
    EXPECT_FALSE(prompt.GetGameObject().ActiveSelf());
    EXPECT_FALSE(prompt.Message());

    update->UpdateMessage = "A new version is out";
    update->UpdateTitle = "Update";
    update->IsRequired = true;
    // The same object, now complete, is raised again and accepted; the earlier refusal has no
    // lasting effect.
    DomainEvents::Raise(AppUpdateDesiredEvent {update});
    EXPECT_TRUE(prompt.GetGameObject().ActiveSelf());
    EXPECT_EQ(prompt.Title(), "Update");
    EXPECT_TRUE(prompt.IsRequired());
    prompt.UpdateApp();
    EXPECT_EQ(World().GetApplication().LastOpenedUrl(), "https://example.invalid/app");
    // A required update can still be dismissed.
    prompt.Dismiss();
    EXPECT_FALSE(prompt.GetGameObject().ActiveSelf());
}

TEST_F(ConnectivityPromptsTest, TheFrameRateOverlayCountsOverEachSecond)
{
    auto& overlay = World().CreateGameObject("FPS").AddComponent<FPSViewModel>();
    // Start marks the overlay as started and hides it; without this frame the activation below
    // would not begin measuring.
    StepFrames(1);
    EXPECT_FALSE(overlay.GetGameObject().ActiveSelf());
    // Exactly three times the divisor 1048576, hence "Mem: 3".
    FPSViewModel::AllocatedMemoryBytes = [] { return std::size_t {3} * 1048576; };
    overlay.GetGameObject().SetActive(true);
    std::vector<std::string> texts;
    testing::ViewModelRecorder recorder(overlay);
    recorder.OnPropertyChanged
        = [&](const std::string&, const engine::Value& value) { texts.push_back(value.Get<std::string>()); };
    // Enough frames to pass the one-second mark once, so one text is announced.
    StepFrames(61);
    // The function is static and would otherwise stay set for later tests.
    FPSViewModel::AllocatedMemoryBytes = nullptr;
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0], "FPS: 61\nMem: 3");
}

} // namespace
} // namespace ruvo::shell
