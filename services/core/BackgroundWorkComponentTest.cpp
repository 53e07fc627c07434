/*
 * Drives the worker through a fixture world, where StepFrames supplies the start, the updates and
 * the delayed destroy that BackgroundWorkTest has to call by hand or leave out. A second test
 * writes through the preference wrapper and reads back both through it and from the fixture's raw
 * preferences.
 */
#include "services/core/BackgroundWorkComponent.h"

#include "platform/engine/Handle.h"
#include "services/core/OrvantaServices.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace ruvo {

using BackgroundWorkComponentTest = testing::EngineFixture;

TEST_F(BackgroundWorkComponentTest, CompletesInALaterFrameAndCopiesTheEngineClock)
{
    BackgroundWork::SetUseThread(true);
    auto& host = World().CreateGameObject("ServicesHost");
    auto& component = host.AddComponent<BackgroundWorkComponent>();
    engine::Handle<BackgroundWorkComponent> handle(component);
    StepFrames(1); // the engine starts the component

    auto& work = component.Work();
    std::vector<std::int64_t> completedInFrame;
    work.ScheduleBackgroundWork([] {}, [&] { completedInFrame.push_back(World().GetTime().FrameCount()); });
    const auto scheduledIn = World().GetTime().FrameCount();
    // Waits without stepping a frame. The job count drops once the work has finished, although its
    // completion is still queued, so the single step below is what runs it, with a higher frame
    // count than scheduledIn.
    while (work.HasWorkRemaining()) {
        std::this_thread::yield();
    }
    StepFrames(1);
    ASSERT_EQ(completedInFrame.size(), 1U);
    EXPECT_GT(completedInFrame[0], scheduledIn);
    EXPECT_NEAR(BackgroundWork::RealtimeSinceStartup(), World().GetTime().RealtimeSinceStartup(), 1e-9);

    // Shut-down stops the worker and the component goes a frame later.
    bool done = false;
    work.ShutDown([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(handle);
    StepFrames(2);
    EXPECT_FALSE(handle);
}

TEST_F(BackgroundWorkComponentTest, PlayerPrefsKeepUnsignedValuesAsDecimalText)
{
    // 4294967295 is the largest 32-bit unsigned value and does not fit a signed 32-bit integer.
    OrvantaPlayerPrefs::SetUInt("Counter", 4294967295U);
    EXPECT_EQ(Preferences().GetString("Counter"), "4294967295");
    EXPECT_EQ(OrvantaPlayerPrefs::GetUInt("Counter", 7), 4294967295U);
    OrvantaPlayerPrefs::SetString("Counter", "abc");
    // Text that is no number gives the caller's default, just as a missing key does.
    EXPECT_EQ(OrvantaPlayerPrefs::GetUInt("Counter", 7), 7U);
    EXPECT_EQ(OrvantaPlayerPrefs::GetUInt("Missing", 9), 9U);
    EXPECT_EQ(OrvantaApplication::Version(), World().GetApplication().Version());
}

} // namespace ruvo
