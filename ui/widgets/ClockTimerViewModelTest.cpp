/*
 * Checks the countdown clock at chosen server times and under a running central timer. Tests of
 * the getters move the server clock by hand with At and need no ticks. The test of hidden clocks
 * calls StartTicking instead, which adds the timer and a component that moves the server clock
 * along with the frames. Times are given as offsets from one fixed epoch, to which the constructor
 * resets the server clock.
 */
#include "ui/widgets/ClockTimerViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "services/core/BackgroundWork.h"
#include "services/network/ServerDateTime.h"
#include "testing/EngineFixture.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/ClockTimerData.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo::ui {
namespace {

const DateTime Epoch(2026, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc);

// Keeps the server clock's real-time base in step with the fake clock, so the server time advances with the frames.
class ServerClockDriver final : public engine::Component {
protected:
    // Overwrites the real time on every update, so a value set with At would not last once ticking
    // has started.
    void Update() override { BackgroundWork::SetRealtimeSinceStartup(GetWorld().GetTime().RealtimeSinceStartup()); }
};

class ClockTimerViewModelTest : public testing::EngineFixture {
protected:
    ClockTimerViewModelTest()
    {
        FrameInterval = std::chrono::milliseconds(250);
        // With the real time at 0 when the server clock is reset, At(50) means 50 s past the
        // epoch.
        BackgroundWork::SetRealtimeSinceStartup(0);
        ServerClock::Reset(Epoch);
    }
    ~ClockTimerViewModelTest() override
    {
        // The locator entry and the real-time base are reached through static calls and outlast
        // the fixture, so both are put back for the next test.
        CommonServiceFactory::Unregister<CentralTimer>();
        BackgroundWork::SetRealtimeSinceStartup(0);
    }

    // The server clock this many seconds after the epoch.
    static void At(double seconds) { BackgroundWork::SetRealtimeSinceStartup(seconds); }

    ClockTimerViewModel& MakeClock() { return World().CreateGameObject("Clock").AddComponent<ClockTimerViewModel>(); }

    // Ticking clocks: the central timer and the driver of the server clock.
    void StartTicking()
    {
        // Call this before MakeClock: a clock looks for the timer when it is enabled, and one made
        // earlier would stay unsubscribed until its next enabling.
        auto& singletons = World().CreateGameObject("Singletons");
        singletons.AddComponent<ServerClockDriver>();
        singletons.AddComponent<CentralTimer>();
        // One frame lets the timer start its routine, so the waits are measured from here.
        StepFrames(1);
    }
};

TEST_F(ClockTimerViewModelTest, TheFaceLosesAQuarterAtHalfAndThreeQuartersAndWarnsFromHalfOn)
{
    auto& clock = MakeClock();
    // A length of 100 s lets the case times be read as percentages of the event.
    clock.Initialise(Epoch, Epoch.AddSeconds(100));
    struct Case {
        double At;
        float Fill;
        bool Warning;
        bool Started;
        bool Ended;
    };
    // Half, three quarters and the end are each tried just before and exactly on the mark. At 49.9
    // the ratio is 0.499 and the fill 0.75; at 50 it is 0.5, no longer below the threshold, and
    // the fill is 0.5.
    const Case cases[] = {
        {-10, 1, false, false, false},
        {10, 0.75f, false, true, false},
        {49.9, 0.75f, false, true, false},
        {50, 0.5f, true, true, false},
        {74.9, 0.5f, true, true, false},
        {75, 0.25f, true, true, false},
        {99.9, 0.25f, true, true, false},
        {100, 1, true, true, true},
        {150, 1, true, true, true},
    };
    for (const auto& c : cases) {
        At(c.At);
        EXPECT_FLOAT_EQ(clock.ClockFill(), c.Fill) << "at " << c.At;
        EXPECT_EQ(clock.ShouldDisplayWarningColor(), c.Warning) << "at " << c.At;
        EXPECT_EQ(clock.EventHasStarted(), c.Started) << "at " << c.At;
        EXPECT_EQ(clock.EventHasEnded(), c.Ended) << "at " << c.At;
    }
    At(-10);
    EXPECT_EQ(clock.TimeInEventRatio(), 0);
    EXPECT_EQ(clock.ClockText().rfind("Starting ", 0), 0u) << clock.ClockText();
    At(25);
    EXPECT_DOUBLE_EQ(clock.TimeInEventRatio(), 0.25);
    // 75 s are left here. Only the digit is checked, so the wording of the unit may change.
    EXPECT_NE(clock.ClockText().find("1"), std::string::npos) << clock.ClockText();
    At(100);
    EXPECT_EQ(clock.ClockText(), "Time's up!");
}

TEST_F(ClockTimerViewModelTest, AnEventWithoutLengthReadsRatioOneOnceStarted)
{
    auto& clock = MakeClock();
    clock.Initialise(Epoch.AddSeconds(10), Epoch.AddSeconds(10));
    At(5);
    // The check for a start still ahead comes before the one for no length, so the ratio is 0 and
    // not yet 1.
    EXPECT_EQ(clock.TimeInEventRatio(), 0);
    At(10);
    EXPECT_EQ(clock.TimeInEventRatio(), 1) << "not a division by zero";
    EXPECT_TRUE(clock.ShouldDisplayWarningColor());
    // Having ended decides the fill; the ratio of 1 alone would give a quarter.
    EXPECT_FLOAT_EQ(clock.ClockFill(), 1);
}

TEST_F(ClockTimerViewModelTest, AClockWithoutDataHasStartedAndEnded)
{
    auto& clock = MakeClock();
    // The time-based getters do not look at this flag, so the clock gives answers without data as
    // well.
    EXPECT_FALSE(clock.Initialized());
    EXPECT_TRUE(clock.EventHasStarted());
    EXPECT_TRUE(clock.EventHasEnded());
    EXPECT_EQ(clock.ClockText(), "Time's up!");
}

TEST_F(ClockTimerViewModelTest, AHiddenClockRunsItsActionOnlyWhenShownAgainUnlessItNeedsAccurateTime)
{
    StartTicking();
    int plain = 0, accurate = 0;
    auto& hidden = MakeClock();
    hidden.InitialiseWithTimeoutAction(
        Epoch, Epoch.AddSeconds(3), [&] { ++plain; }, false);
    auto& exact = MakeClock();
    // Boxed as a shared pointer, so this clock also covers the second form that SetData accepts.
    exact.SetData(engine::Value::Boxed(std::make_shared<ClockTimerData>(
        Epoch, Epoch.AddSeconds(3), [&] { ++accurate; }, true)));
    EXPECT_TRUE(hidden.IsSubscribedToCentralTimer());
    EXPECT_TRUE(exact.IsSubscribedToCentralTimer());
    hidden.GetGameObject().SetActive(false);
    exact.GetGameObject().SetActive(false);

    AdvanceTime(2);
    EXPECT_EQ(plain + accurate, 0) << "not before the end";
    // This reaches about 4.5 s, past the end at 3 s, with at least one tick in between for the
    // accurate action.
    AdvanceTime(2.5);
    EXPECT_EQ(accurate, 1) << "the accurate action runs at the first tick after the end while hidden";
    EXPECT_EQ(plain, 0) << "the other waits until its clock is shown";

    // Enabling runs OnEnable again, which finds the clock already subscribed and adds no second
    // handler.
    hidden.GetGameObject().SetActive(true);
    exact.GetGameObject().SetActive(true);
    EXPECT_TRUE(hidden.IsSubscribedToCentralTimer()) << "disabling does not unsubscribe";
    // One second brings one tick, the first to find the clock visible after its end, so the
    // pending action runs.
    AdvanceTime(1);
    EXPECT_EQ(plain, 1);
    AdvanceTime(3);
    EXPECT_EQ(plain, 1) << "each action runs once";
    EXPECT_EQ(accurate, 1);
}

TEST_F(ClockTimerViewModelTest, UpdatedTimesTakeEffectWhenTheDataIsPassedAgain)
{
    auto& clock = MakeClock();
    auto data = std::make_shared<ClockTimerData>(Epoch, Epoch.AddSeconds(10), nullptr, false);
    clock.SetData(engine::Value::Boxed(data));
    // Past the first end at 10 s, but only halfway to the later one at 40 s.
    At(20);
    EXPECT_TRUE(clock.EventHasEnded());
    data->UpdateTimer(Epoch, Epoch.AddSeconds(40));
    EXPECT_TRUE(clock.EventHasEnded()) << "the clock holds its own copy of the times";
    clock.SetData(engine::Value::Boxed(data));
    EXPECT_FALSE(clock.EventHasEnded());
    // 20 of 40 s is a ratio of exactly 0.5, where the fill has just dropped from 0.75.
    EXPECT_FLOAT_EQ(clock.ClockFill(), 0.5f) << "half of the longer event";
}

} // namespace
} // namespace ruvo::ui
