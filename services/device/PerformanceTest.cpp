/*
 * Tests the throttler's rules first as plain calls on single frames, then inside a running world,
 * and after that the reporter's action windows. The world tests replace touch input and device
 * quality with small settable objects found through the service locator. Time moves in frames of a
 * chosen length, so the expected rates and deadlines can be worked out by hand. Services are
 * registered process-wide, so the fixtures remove them again at the end.
 */
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "platform/sdk/PlatformSdk.h"
#include "services/analytics/AnalyticsService.h"
#include "services/device/PerformanceReporter.h"
#include "services/device/PerformanceThrottler.h"
#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo {
namespace {

// Each row builds a throttler in a given state, runs one Step and checks the mode, the returned
// rate and the time left. No world or locator is needed, because Step takes all its input as an
// argument.
TEST(PerformanceThrottler, FrameRulesAsATable)
{
    struct Row {
        const char* Why;
        double HighTimeBefore; // remaining high time going into the frame
        bool WasHigh;
        double SinceStart;
        int Touches;
        bool Onboarding;
        bool PoorBattery;
        bool High; // mode after the frame
        // An empty value means the frame leaves the target rate alone, which differs from setting
        // the same rate again.
        std::optional<int> NewRate; // target frame rate set this frame
        double HighTimeAfter;
    };
    const double frame = 0.1;
    // The frame length comes off after the mode is chosen. With 0.05 s left the frame still runs
    // high and ends at -0.05; the next row starts from there and goes low. A touch with 12 s left
    // keeps the 12 and ends at 11.9, while one at -5 rises to 10 and ends at 9.9. The startup
    // limit is exclusive: 59.9 s is high and 60 s is not.
    const std::vector<Row> rows = {
        {"first minute", 0, false, 0, 0, false, false, true, 60, -0.1},
        {"first minute, already high", 0, true, 59.9, 0, false, false, true, std::nullopt, -0.1},
        {"after the first minute, idle", -5, true, 60, 0, false, false, false, 30, -5.1},
        {"touch restores 60 at once", -5, false, 600, 1, false, false, true, 60, 9.9},
        {"touch keeps at least 10 s", 12, true, 600, 2, false, false, true, std::nullopt, 11.9},
        {"remaining time keeps it high", 0.05, true, 600, 0, false, false, true, std::nullopt, -0.05},
        {"remaining time spent: low", -0.05, true, 600, 0, false, false, false, 30, -0.15},
        {"core-loop onboarding keeps it high", -1, false, 600, 0, true, false, true, 60, -1.1},
        {"poor battery: mode changes, rate is left", -1, true, 600, 0, false, true, false, std::nullopt, -1.1},
        {"poor battery, touch", -1, false, 600, 1, false, true, true, std::nullopt, 9.9},
    };
    for (const auto& row : rows) {
        PerformanceThrottler throttler(row.HighTimeBefore, row.WasHigh);
        const auto rate = throttler.Step({.SecondsSinceStart = row.SinceStart,
            .FrameDuration = frame,
            .Touches = row.Touches,
            .CoreLoopOnboarding = row.Onboarding,
            .PoorBatteryDevice = row.PoorBattery});
        EXPECT_EQ(throttler.IsHighPerformance(), row.High) << row.Why;
        EXPECT_EQ(rate, row.NewRate) << row.Why;
        // The remaining time is the result of a floating-point subtraction, so it is compared with
        // a tolerance.
        EXPECT_NEAR(throttler.HighPerformanceTimeRemaining(), row.HighTimeAfter, 1e-9) << row.Why;
    }
}

// Requests do not add up and a shorter one does not cut a longer one: 8 then 5 stays at 8, and 9
// raises it to 9.
TEST(PerformanceThrottler, RequestHighPerformanceKeepsTheLongerTime)
{
    PerformanceThrottler throttler;
    throttler.RequestHighPerformance(8);
    throttler.RequestHighPerformance(5);
    EXPECT_EQ(throttler.HighPerformanceTimeRemaining(), 8);
    throttler.RequestHighPerformance(9);
    EXPECT_EQ(throttler.HighPerformanceTimeRemaining(), 9);
}

// Stands in for the pointer input; a test changes Count between frames to press or lift a finger.
struct Touches final : ITouchInput {
    int Count = 0;
    int TouchCount() const override { return Count; }
};
struct Quality final : IDeviceQuality {
    bool PoorBattery = false;
    bool IsPoorBatteryDevice() const override { return PoorBattery; }
};

class ThrottlerInTheFrameLoop : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ITouchInput>(TouchInput);
        CommonServiceFactory::Register<IDeviceQuality>(DeviceQuality);
        // 45 is neither of the throttler's own rates, so a target that was never touched can be
        // told from one that was set.
        World().GetApplication().SetTargetFrameRate(45);
        FrameInterval = std::chrono::milliseconds(100);
    }
    void TearDown() override
    {
        // The locator's throttler entry does not own the component, so it must not be left behind
        // once the world is gone.
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<ITouchInput>();
        CommonServiceFactory::Unregister<IDeviceQuality>();
        CommonServiceFactory::Unregister<PerformanceThrottler>();
    }
    int Target() { return World().GetApplication().TargetFrameRate(); }
    std::shared_ptr<Touches> TouchInput = std::make_shared<Touches>();
    std::shared_ptr<Quality> DeviceQuality = std::make_shared<Quality>();
};

TEST_F(ThrottlerInTheFrameLoop, DropsTo30TenSecondsAfterTheLastTouch)
{
    auto& throttler = World().CreateGameObject("Singletons").AddComponent<PerformanceThrottler>();
    StepFrames(1);
    EXPECT_EQ(Target(), 60);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PerformanceThrottler>(), &throttler);
    // This passes the 60 s startup period with no touch, so nothing keeps the mode high.
    AdvanceTime(61);
    EXPECT_EQ(Target(), 30);

    TouchInput->Count = 1;
    StepFrames(1);
    EXPECT_EQ(Target(), 60); // the same frame
    TouchInput->Count = 0;
    // The touch frame leaves 9.9 s and another 9.8 s leaves about 0.1 s, so the mode is still
    // high. The next 0.3 s is three frames, enough to use up the rest and run a low frame even
    // with rounding.
    AdvanceTime(9.8);
    EXPECT_EQ(Target(), 60);
    AdvanceTime(0.3);
    EXPECT_EQ(Target(), 30);
}

// The mode goes high at startup, low after a minute and high again on the touch, yet none of these
// changes reaches the application's target rate.
TEST_F(ThrottlerInTheFrameLoop, APoorBatteryDeviceKeepsItsFrameRate)
{
    DeviceQuality->PoorBattery = true;
    World().CreateGameObject("Singletons").AddComponent<PerformanceThrottler>();
    StepFrames(1);
    AdvanceTime(61);
    TouchInput->Count = 1;
    StepFrames(1);
    EXPECT_EQ(Target(), 45);
}

class ReporterTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        DeploymentSettings::InstallPlatformSdkConfig(
            std::string(R"({"appKey": ")") + ruvo::testing::TestSecrets::AnalyticsAppKey + R"("})");
        // Dropping the instance after the configuration is installed makes the test begin with a
        // new analytics service and no events from an earlier one.
        analytics::AnalyticsService::ResetInstance();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<PerformanceReporter>();
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
        analytics::AnalyticsService::ResetInstance();
        DeploymentSettings::InstallPlatformSdkConfig(std::nullopt);
    }
    // Picks out the window events by name, so other pending analytics events do not affect the
    // count.
    std::vector<analytics::Event> Windows() const
    {
        std::vector<analytics::Event> found;
        for (const auto& event : analytics::AnalyticsService::Instance().PendingEvents())
            if (event.Name == "action_window")
                found.push_back(event);
        return found;
    }
};

TEST_F(ReporterTest, TwoActionsSendOneWindowWithTheFirstActionsRange)
{
    FrameInterval = std::chrono::milliseconds(20); // 50 frames a second
    auto& reporter = World().CreateGameObject("Singletons").AddComponent<PerformanceReporter>();
    StepFrames(1);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<PerformanceReporter>(), &reporter);
    AdvanceTime(2);
    EXPECT_EQ(reporter.LastSecondAverageFps(), 0); // no action yet: no sample

    reporter.MarkActionStart("open_store");
    AdvanceTime(1.5);
    FrameInterval = std::chrono::milliseconds(50); // 20 frames a second
    AdvanceTime(2.5);
    // Starting the second action is what closes and sends the first. The second stays open, so
    // exactly one event is expected.
    reporter.MarkActionStart("play_turn");

    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 1U);
    const auto& parameters = *windows[0].Parameters;
    EXPECT_EQ(parameters.at("action"), engine::Value(std::string("open_store")));
    const float low = parameters.at("min_fps").Get<float>();
    const float high = parameters.at("max_fps").Get<float>();
    // The rate comes out as the number of intervals in the window, so 20 frames a second reads as
    // 19 or 20 and 50 reads as 49 or 50, depending on whether a frame exactly one second old is
    // still held. The tolerance of 1 covers both.
    EXPECT_NEAR(low, 19, 1.0);
    EXPECT_NEAR(high, 49, 1.0);
    EXPECT_NEAR(reporter.LastSecondAverageFps(), 19, 1.0);
    EXPECT_EQ(reporter.CurrentActionName(), "play_turn");
    // The window holds one second of frames: about 20 at 20 frames a second.
    EXPECT_LE(reporter.WindowSize(), 22U);
}

TEST(PerformanceReporter, AWindowOfZeroDurationsGivesNoSample)
{
    PerformanceReporter reporter;
    reporter.RecordFrame(0, 0);
    reporter.RecordFrame(0, 0);
    EXPECT_EQ(reporter.LastSecondAverageFps(), 0);
}

} // namespace
} // namespace ruvo
