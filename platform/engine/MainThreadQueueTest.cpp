/*
 * Exercises the queue through a world's frame loop: StepFrames drains what the tests post. The
 * cases cover order and thread of execution, posting during drains, a throwing action, and an
 * action that posts another.
 */
#include "platform/engine/MainThreadQueue.h"

#include "testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ruvo::engine {
namespace {

using ::testing::ElementsAre;

class MainThreadQueueTest : public testing::EngineFixture { };

TEST_F(MainThreadQueueTest, RunsActionsPostedFromAnotherThreadOnTheMainThreadInOrder)
{
    constexpr int Count = 1000;
    // Needs no lock: the actions that write it run while the main thread steps frames, and the
    // producer only captures a reference.
    std::vector<int> seen;
    std::atomic<bool> offMainThread = false;
    std::thread producer([&] {
        for (int i = 0; i < Count; ++i)
            World().MainThread().Post([&, i] {
                if (!World().IsMainThread())
                    offMainThread = true;
                seen.push_back(i);
            });
    });
    producer.join();
    // All posts are done by now, yet nothing has run: posting alone must not execute an action.
    EXPECT_TRUE(seen.empty());
    StepFrames(1);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i)
        EXPECT_EQ(seen[i], i);
    EXPECT_FALSE(offMainThread);
}

TEST_F(MainThreadQueueTest, KeepsRunningWhilePostedToConcurrently)
{
    std::atomic<int> posted = 0;
    int ran = 0;
    std::atomic<bool> stop = false;
    std::thread producer([&] {
        while (!stop) {
            World().MainThread().Post([&] { ++ran; });
            // Raised after the post, so the total is exact only once the producer has been joined.
            ++posted;
        }
    });
    while (posted < 500)
        StepFrames(1);
    stop = true;
    producer.join();
    // Picks up actions posted after the last drain in the loop; without this frame the two counts
    // could differ.
    StepFrames(1);
    EXPECT_EQ(ran, posted.load());
}

TEST_F(MainThreadQueueTest, AThrowingActionIsLoggedAndTheOthersRunInTheSameFrame)
{
    std::vector<int> order;
    World().MainThread().Post([&] { order.push_back(1); });
    World().MainThread().Post([] { throw std::runtime_error("bad action"); });
    World().MainThread().Post([&] { order.push_back(3); });
    StepFrames(1);
    // The 3 shows that the exception from the second action did not end the batch.
    EXPECT_THAT(order, ElementsAre(1, 3));
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Exception executing work on main thread: bad action"), 1u);
}

TEST_F(MainThreadQueueTest, ActionsPostedDuringADrainRunInTheNextFrame)
{
    std::vector<std::int64_t> frames;
    World().MainThread().Post([&] {
        frames.push_back(World().GetTime().FrameCount());
        World().MainThread().Post([&] { frames.push_back(World().GetTime().FrameCount()); });
    });
    StepFrames(2);
    // The outer action runs in frame 1 and the inner one in frame 2; running both in one drain
    // would give 1, 1.
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

} // namespace
} // namespace ruvo::engine
