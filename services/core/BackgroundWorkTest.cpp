/*
 * Exercises the worker without an engine world: the test thread plays the main thread, calling
 * Start, then Update or Drain as frame steps, then ShutDown. Work records what it did in locals
 * captured by reference, and the tests compare these once the work or its completion is known to
 * have ended. Two tests switch the thread off, which makes a job run inside the scheduling call.
 * The thread switch, the observers, the clock copy and the service registration belong to the
 * process rather than to one worker, so tests that change the switch, observers or registration
 * undo it.
 */
#include "services/core/BackgroundWork.h"

#include "platform/engine/Console.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ruvo {

namespace {

using namespace std::chrono_literals;

// Runs frame steps until the condition holds; the limit only ends a broken test, it is not a timing check.
template<class Condition> bool StepUntil(BackgroundWork& work, Condition condition)
{
    // The condition is tested before each step, so one that already holds runs no frame.
    auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        work.Update();
        std::this_thread::yield();
    }
    return true;
}

// Threading is a static switch shared by all workers, so it is set before and put back after each
// test. TearDown also runs when an ASSERT ends a test early, so a test that turned the thread off
// cannot change the next one.
class BackgroundWorkTest : public ::testing::Test {
protected:
    void SetUp() override { BackgroundWork::SetUseThread(true); }
    void TearDown() override { BackgroundWork::SetUseThread(true); }
};

} // namespace

TEST_F(BackgroundWorkTest, CompletionsRunOnMainThreadInOrderInALaterFrameEvenWhenWorkFails)
{
    testing::ConsoleCapture console;
    BackgroundWork work;
    work.Start();
    const auto mainThread = std::this_thread::get_id();

    std::vector<int> worked; // written only by the worker thread
    std::vector<int> completed; // written only by the main thread
    // Sized up front, so the worker sets existing elements and never grows it. The main thread
    // reads it only after all ten completions have run.
    std::vector<bool> onWorker(10, false);
    bool completionsOnMain = true;
    for (int i = 0; i < 10; ++i) {
        work.ScheduleBackgroundWork(
            [&, i] {
                onWorker[static_cast<std::size_t>(i)] = work.IsWorkerThread() && !work.IsMainThread();
                worked.push_back(i);
                // Job 4 throws after recording itself, so worked still holds all ten numbers.
                // Finding 4 in completed as well shows that a failed work keeps its completion and
                // its place in the order.
                if (i == 4) {
                    throw std::runtime_error("disk full");
                }
            },
            [&, i] {
                completionsOnMain = completionsOnMain && std::this_thread::get_id() == mainThread;
                completed.push_back(i);
            });
    }
    // Whatever the worker has done by now, no completion runs before a frame step.
    EXPECT_TRUE(completed.empty());
    ASSERT_TRUE(StepUntil(work, [&] { return completed.size() == 10; }));

    const std::vector<int> inOrder {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(worked, inOrder);
    EXPECT_EQ(completed, inOrder);
    EXPECT_TRUE(completionsOnMain);
    EXPECT_EQ(onWorker, std::vector<bool>(10, true));
    EXPECT_FALSE(work.HasWorkRemaining());

    bool logged = false;
    for (const auto& entry : console.Entries()) {
        // Only the start and the end of the message are compared, because the text between them
        // describes the job and is not fixed here. Other console entries are ignored.
        if (entry.Severity == engine::ConsoleSeverity::Error
            && entry.Message.starts_with("Exception running background job: disk full\n for job ")
            && entry.Message.ends_with("shouldn't be done in production builds")) {
            logged = true;
        }
    }
    EXPECT_TRUE(logged);
    work.ShutDown();
}

TEST_F(BackgroundWorkTest, MainThreadActionsFromTheWorkerRunInOneFrameDespiteAFailure)
{
    testing::ConsoleCapture console;
    BackgroundWork work;
    work.Start();
    std::vector<int> ran;
    work.ScheduleBackgroundWork([&] {
        work.ExecuteInMainThread([&] { ran.push_back(1); });
        // The failing action sits between two good ones: 3 in the result shows that the rest of
        // the batch still runs after an exception.
        work.ExecuteInMainThread([&] { throw std::runtime_error("bad"); });
        work.ExecuteInMainThread([&] { ran.push_back(3); });
    });
    // Wait, without frame steps, until the worker has queued all three; then one frame step runs them.
    while (work.HasWorkRemaining()) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(ran.empty());
    work.Update();
    EXPECT_EQ(ran, (std::vector<int> {1, 3}));
    auto entries = console.Entries();
    // ASSERT rather than EXPECT, since the next line reads the first entry.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].Message, "Exception executing work on main thread: bad");

    // On the main thread the action runs at once.
    bool now = false;
    work.ExecuteInMainThread([&] { now = true; });
    EXPECT_TRUE(now);
    work.ShutDown();
}

TEST_F(BackgroundWorkTest, DrainRunsFramesUntilEverythingHasCompleted)
{
    BackgroundWork work;
    work.Start();
    int drained = 0;
    // With nothing queued, Drain still calls its callback, exactly once.
    work.Drain([&] { ++drained; });
    EXPECT_EQ(drained, 1);

    std::vector<int> completed;
    for (int i = 0; i < 3; ++i) {
        work.ScheduleBackgroundWork([] {}, [&, i] { completed.push_back(i); });
    }
    work.Drain([&] {
        ++drained;
        // Checked inside the callback, to prove that it comes after the last completion and not
        // merely after the last work.
        EXPECT_EQ(completed.size(), 3U);
    });
    EXPECT_EQ(drained, 2);
    EXPECT_EQ(completed, (std::vector<int> {0, 1, 2}));
    work.ShutDown();
}

TEST_F(BackgroundWorkTest, WithoutAThreadWorkRunsInsideTheCall)
{
    // Comes before Start, which would otherwise launch the worker thread.
    BackgroundWork::SetUseThread(false);
    BackgroundWork work;
    work.Start();
    std::vector<std::string> calls;
    work.ScheduleBackgroundWork([&] { calls.push_back("work"); }, [&] { calls.push_back("done"); });
    EXPECT_EQ(calls, (std::vector<std::string> {"work", "done"}));
    EXPECT_TRUE(work.IsMainThread());
    EXPECT_FALSE(work.IsWorkerThread());

    // A failing work reaches the caller and its completion does not run.
    calls.clear();
    // Here the exception leaves ScheduleBackgroundWork itself. On the worker thread the same
    // failure is logged instead and the completion still runs.
    EXPECT_THROW(work.ScheduleBackgroundWork([] { throw std::runtime_error("x"); }, [&] { calls.push_back("done"); }),
        std::runtime_error);
    EXPECT_TRUE(calls.empty());
    work.ShutDown();
}

TEST_F(BackgroundWorkTest, ShutDownRunsQueuedJobsAndSecondCallOnlyCompletes)
{
    BackgroundWork work;
    work.Start();
    // Atomic because the worker thread increments it while the test thread owns and reads it.
    std::atomic<int> worked {0};
    for (int i = 0; i < 5; ++i) {
        work.ScheduleBackgroundWork([&] { ++worked; });
    }
    int completions = 0;
    work.ShutDown([&] { ++completions; });
    // No frame step has run: ShutDown itself waits for the worker to empty its queue, well within
    // the default five seconds for jobs this small.
    EXPECT_EQ(worked.load(), 5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(work.HasWorkRemaining());

    // The worker has already ended, so this call has nothing to wait for, yet its callback must
    // run: completions goes from 1 to 2.
    work.ShutDown([&] { ++completions; });
    EXPECT_EQ(completions, 2);

    // Shut down before it was ever started (the frame that made it never reached its start): the jobs
    // handed to it still run.
    BackgroundWork unstarted;
    unstarted.ScheduleBackgroundWork([&] { ++worked; });
    unstarted.ShutDown([&] { ++completions; });
    // Compared only after ShutDown, by which time the sixth job must have run: 5 from the first
    // worker plus 1.
    EXPECT_EQ(worked.load(), 6);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(unstarted.HasWorkRemaining());
}

TEST_F(BackgroundWorkTest, ShutDownGivesUpWaitingButTheDestructorJoinsAfterTheJobEnds)
{
    std::promise<void> release;
    // A shared future because std::function needs a callable that can be copied, and a plain
    // future can only be moved. It is declared outside the block, like the flags, so that it
    // outlives the worker.
    auto released = release.get_future().share();
    std::atomic<bool> jobEnded {false};
    std::atomic<bool> jobStarted {false};
    bool completed = false;
    {
        // The short wait makes ShutDown give up after 20 ms instead of five seconds.
        BackgroundWork work(20ms);
        work.Start();
        work.ScheduleBackgroundWork([&, released] {
            jobStarted = true;
            released.wait();
            jobEnded = true;
        });
        // Makes sure that the job is already running and blocked when ShutDown is called.
        while (!jobStarted) {
            std::this_thread::yield();
        }
        work.ShutDown([&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_FALSE(jobEnded.load());
        // Must come before the block ends: the destructor joins the thread, and with the job still
        // waiting for the promise that join would never return.
        release.set_value();
    }
    // True only because the destructor waited for the job, which sets the flag as its last step.
    EXPECT_TRUE(jobEnded.load());
}

TEST_F(BackgroundWorkTest, ObserversSeeEachWorkItemOnItsThread)
{
    BackgroundWork work;
    work.Start();
    // The observers are called on both the worker and the main thread, so the list they share
    // needs a lock.
    std::mutex lock;
    std::vector<std::string> seen;
    {
        // The subscriptions live in this inner block and detach at its end, before the list and
        // the lock they refer to go away.
        auto begin = BackgroundWork::OnWorkBegin([&](const BackgroundWork::Action&, bool onWorker) {
            std::lock_guard guard(lock);
            seen.push_back(onWorker ? "begin-worker" : "begin-main");
        });
        auto end = BackgroundWork::OnWorkEnd([&](const BackgroundWork::Action&, bool onWorker) {
            std::lock_guard guard(lock);
            seen.push_back(onWorker ? "end-worker" : "end-main");
        });
        bool done = false;
        work.ScheduleBackgroundWork([] {}, [&] { done = true; });
        // The completion sets done in the middle of a frame step, and the condition is tested
        // again only after that step returns, so the closing end-main entry is already recorded.
        ASSERT_TRUE(StepUntil(work, [&] { return done; }));
    }
    // Runs after both observers have detached, so it must add nothing. The four entries are one
    // begin and end pair for the work and one for its completion.
    work.ScheduleBackgroundWork([] {});
    work.Drain();
    std::lock_guard guard(lock);
    EXPECT_EQ(seen, (std::vector<std::string> {"begin-worker", "end-worker", "begin-main", "end-main"}));
    work.ShutDown();
}

TEST_F(BackgroundWorkTest, FrameStepCopiesTheRealTimeClock)
{
    // Overrides the clock seam, so the test decides what time a frame step reads.
    struct ClockedWork final : BackgroundWork {
        double Now = 0;
        double ReadRealtimeSinceStartup() const override { return Now; }
    } work;
    work.Start();
    work.Now = 12.5;
    work.Update();
    EXPECT_DOUBLE_EQ(BackgroundWork::RealtimeSinceStartup(), 12.5);
    work.Now = 13.0;
    // The source has moved on to 13.0, but without another Update the shared copy keeps the 12.5
    // of the last frame.
    EXPECT_DOUBLE_EQ(BackgroundWork::RealtimeSinceStartup(), 12.5);
    work.ShutDown();
}

} // namespace ruvo

#include "core/common/CommonServiceFactory.h"

namespace ruvo {

TEST_F(BackgroundWorkTest, PauseReachesTheRealtimeChannelOnlyWhenOneIsRegistered)
{
    struct Channel final : IRealtimeChannelPauseHandling {
        std::vector<std::string> Calls;
        void HandleApplicationPaused() override { Calls.push_back("paused"); }
        void HandleApplicationUnpaused() override { Calls.push_back("unpaused"); }
    };
    // No thread and no Start are needed, as pause handling is called directly on the test thread.
    BackgroundWork::SetUseThread(false);
    BackgroundWork work;
    work.OnApplicationPause(true); // no channel: nothing happens, and nothing is remembered
    auto channel = std::make_shared<Channel>();
    CommonServiceFactory::Register<IRealtimeChannelPauseHandling>(channel);
    work.OnApplicationPause(false);
    work.OnApplicationPause(true);
    work.OnApplicationPause(false);
    work.OnApplicationPause(false);
    CommonServiceFactory::Unregister<IRealtimeChannelPauseHandling>();
    // Traced call by call after registration: the first resume adds nothing, since no pause has
    // reached a channel yet; the pause adds "paused"; each of the two resumes after it adds
    // "unpaused".
    EXPECT_EQ(channel->Calls, (std::vector<std::string> {"paused", "unpaused", "unpaused"}));
}

} // namespace ruvo
