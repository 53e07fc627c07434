#include "services/core/WaitUntilWithTimeout.h"

#include "testing/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo {

namespace {

struct Frames {
    std::shared_ptr<testing::FakeClock> Clock = std::make_shared<testing::FakeClock>();
    engine::GameTime Time {Clock};
    Frames() { Time.BeginFrame(); }
    void Advance(double seconds)
    {
        Clock->AdvanceSeconds(seconds);
        Time.BeginFrame();
    }
};

} // namespace

TEST(WaitUntilWithTimeout, EndsWhenThePredicateHoldsOrAtTheUnscaledDeadline)
{
    Frames frames;
    WaitUntilWithTimeout already([] { return true; }, 0.0F, frames.Time);
    EXPECT_FALSE(already.KeepWaiting());

    bool ready = false;
    WaitUntilWithTimeout never([&] { return ready; }, 2.0F, frames.Time);
    frames.Time.SetTimeScale(0); // a frozen game does not freeze the wait
    EXPECT_TRUE(never.KeepWaiting());
    frames.Advance(1.999);
    EXPECT_TRUE(never.KeepWaiting());
    frames.Advance(0.001);
    EXPECT_FALSE(never.KeepWaiting());

    WaitUntilWithTimeout satisfied([&] { return ready; }, 5.0F, frames.Time);
    EXPECT_TRUE(satisfied.KeepWaiting());
    ready = true;
    EXPECT_FALSE(satisfied.KeepWaiting());
}

TEST(WaitWhileWithTimeout, EndsWhenThePredicateStopsOrAtTheDeadline)
{
    Frames frames;
    bool busy = true;
    WaitWhileWithTimeout wait([&] { return busy; }, 1.0F, frames.Time);
    EXPECT_TRUE(wait.KeepWaiting());
    busy = false;
    EXPECT_FALSE(wait.KeepWaiting());

    busy = true;
    WaitWhileWithTimeout timed([&] { return busy; }, 1.0F, frames.Time);
    frames.Advance(1.0);
    EXPECT_FALSE(timed.KeepWaiting());
}

TEST(ManualEventYieldInstruction, WaitsUntilGo)
{
    ManualEventYieldInstruction wait;
    EXPECT_TRUE(wait.KeepWaiting());
    wait.Go();
    EXPECT_FALSE(wait.KeepWaiting());
}

} // namespace ruvo
