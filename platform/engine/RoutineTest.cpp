/*
 * Runs small coroutine lambdas on a component and steps the world by hand to pin down when
 * routines resume, what ends them and who may stop them. Starting a routine runs it up to its
 * first unfinished wait; after that, StepFrames and AdvanceTime drive the frames in which it goes
 * on. Order is checked through a journal that the component's updates and the routines both write
 * to, while wait objects that count their questions tell polling from signalling. The routines
 * hold references to locals of the test, so those locals must outlive the frames being stepped.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/World.h"
#include "testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::engine {
namespace {

using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

// Journals both of its updates, which brackets the routines phase: an entry a routine makes after
// WaitForNextFrame lands between "Update" and "LateUpdate" of the same frame.
class Host : public Component {
public:
    explicit Host(Journal& journal)
        : _journal(journal)
    { }

protected:
    void Update() override { _journal.push_back("Update"); }
    void LateUpdate() override { _journal.push_back("LateUpdate"); }

private:
    Journal& _journal;
};

// Notes its end when the routine's frame is destroyed, however the routine ended.
struct Sentinel {
    Journal& Log;
    std::string Name;
    ~Sentinel() { Log.push_back(Name + " released"); }
};

class RoutineTest : public testing::EngineFixture {
protected:
    // The order of these three members matters: hostObject must be bound before host adds a
    // component to it, and that component keeps a reference to journal.
    Journal journal;
    GameObject& hostObject = World().CreateGameObject("Host");
    Host& host = hostObject.AddComponent<Host>(journal);
};

TEST_F(RoutineTest, RunsTheFirstStepAtOnceAndTheNextInTheRoutinesPhase)
{
    // The journal comes in as a parameter because parameters live in the coroutine's frame. A
    // capture would stay in the lambda object, which would then have to outlive every suspension.
    auto routine = [](Journal& log) -> Routine {
        log.push_back("step 1");
        co_await WaitForNextFrame {};
        log.push_back("step 2");
        co_await WaitForNextFrame {};
        log.push_back("step 3");
    };
    Coroutine handle = host.StartCoroutine(routine(journal));
    EXPECT_THAT(journal, ElementsAre("step 1"));
    EXPECT_TRUE(handle.IsRunning());
    // Two waits take two frames: the first resumes into step 2, the second into step 3, after
    // which the body ends and the handle stops running.
    StepFrames(2);
    EXPECT_THAT(journal, ElementsAre("step 1", "Update", "step 2", "LateUpdate", "Update", "step 3", "LateUpdate"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(World().RunningCoroutineCount(), 0u);
}

struct TimedWaitCase {
    const char* Name;
    double TimeScale;
    bool Unscaled;
    bool ResumedAfterTwoSeconds;
};

class TimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedWaitCase> { };

TEST_P(TimedWaitTest, ResumesAfterItsKindOfTime)
{
    const auto& param = GetParam();
    World().GetTime().SetTimeScale(param.TimeScale);
    bool resumed = false;
    auto routine = [](bool unscaled, bool& done) -> Routine {
        if (unscaled)
            co_await WaitForSecondsRealtime {1.5};
        else
            co_await WaitForSeconds {1.5};
        done = true;
    };
    host.StartCoroutine(routine(param.Unscaled, resumed));
    // 1.4 is short of 1.5 at each scale in the table, so no case may have resumed yet; the further
    // 0.6 brings the total to 2.0.
    AdvanceTime(1.4);
    EXPECT_FALSE(resumed);
    AdvanceTime(0.6);
    EXPECT_EQ(resumed, param.ResumedAfterTwoSeconds);
}

// GoogleTest builds the test names from the Name field, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scales, TimedWaitTest,
    ::testing::Values(TimedWaitCase {"ScaledAtScaleOne", 1.0, false, true},
        TimedWaitCase {"UnscaledAtScaleOne", 1.0, true, true}, TimedWaitCase {"ScaledAtScaleZero", 0.0, false, false},
        TimedWaitCase {"UnscaledAtScaleZero", 0.0, true, true}, TimedWaitCase {"ScaledAtHalfScale", 0.5, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RoutineTest, ScaledWaitsResumeWhenTheScaleReturns)
{
    World().GetTime().SetTimeScale(0);
    bool resumed = false;
    auto routine = [](bool& done) -> Routine {
        co_await WaitForSeconds {0.5};
        done = true;
    };
    host.StartCoroutine(routine(resumed));
    // Three seconds at scale 0 add nothing to the wait. Once the scale is 1 again the full 0.5 is
    // still to go, and 0.55 covers it.
    AdvanceTime(3);
    EXPECT_FALSE(resumed);
    World().GetTime().SetTimeScale(1);
    AdvanceTime(0.55);
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, ConditionWaitsReportWhetherTheConditionOrTheTimeOutEndedThem)
{
    bool flag = false;
    std::vector<std::string> results;
    auto routine = [](bool& condition, std::vector<std::string>& out) -> Routine {
        // The result of the co_await is true when the condition ended the wait and false when the
        // time-out did. Without a time-out argument this wait lasts until flag is set, however
        // many frames pass.
        bool met = co_await WaitUntil([&] { return condition; });
        out.push_back(met ? "until: met" : "until: timed out");
        // The condition stays true from here on, so only the time-out of one second can end this
        // wait. It runs from the frame that ended the first wait: 0.9 seconds is too little, 1.1
        // is enough.
        met = co_await WaitWhile([&] { return condition; }, 1.0);
        out.push_back(met ? "while: met" : "while: timed out");
        // With a time-out of zero the condition still gets its say first: true counts as met, and
        // only a false condition is reported as timed out.
        met = co_await WaitUntil([] { return true; }, 0.0);
        out.push_back(met ? "already true: met" : "already true: timed out");
        met = co_await WaitUntil([] { return false; }, 0.0);
        out.push_back(met ? "never: met" : "never: timed out");
    };
    host.StartCoroutine(routine(flag, results));
    StepFrames(3);
    EXPECT_TRUE(results.empty());
    flag = true;
    StepFrames(1);
    EXPECT_THAT(results, ElementsAre("until: met"));
    AdvanceTime(0.9);
    EXPECT_EQ(results.size(), 1u);
    AdvanceTime(0.2);
    // The last two waits were over when awaited, so they cost no frame.
    EXPECT_THAT(results, ElementsAre("until: met", "while: timed out", "already true: met", "never: timed out"));
}

TEST_F(RoutineTest, AsksACustomWaitObjectOnceWhenAwaitedAndThenOncePerFrame)
{
    // Starts with Left at 2 and is asked three times: on being awaited (2, keep waiting), in frame
    // 1 (1, keep waiting) and in frame 2 (0, done). The third frame asks nothing, because the
    // routine has already resumed.
    struct Countdown : WaitObject {
        int Left;
        int Asked = 0;
        explicit Countdown(int left)
            : Left(left)
        { }
        bool KeepWaiting() override
        {
            ++Asked;
            // Compares the value from before the decrement, so a start value of n gives n answers
            // of "keep waiting".
            return Left-- > 0;
        }
    };
    Countdown wait(2);
    // Starts at -1 so that a routine that did not resume cannot be mistaken for one that resumed
    // in a real frame.
    std::int64_t resumedInFrame = -1;
    // The type needs its engine:: prefix here, since inside a test the plain name World finds the
    // fixture's accessor.
    auto routine = [](Countdown& w, engine::World& world, std::int64_t& frame) -> Routine {
        co_await w;
        frame = world.GetTime().FrameCount();
    };
    host.StartCoroutine(routine(wait, World(), resumedInFrame));
    EXPECT_EQ(wait.Asked, 1);
    StepFrames(3);
    EXPECT_EQ(wait.Asked, 3);
    EXPECT_EQ(resumedInFrame, 2);
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParentAndPassFailuresUp)
{
    auto child = [](Journal& log, bool fail) -> Routine {
        log.push_back("child start");
        co_await WaitForNextFrame {};
        if (fail)
            throw std::runtime_error("child failed");
        log.push_back("child end");
    };
    // The copy of child sits in the lambda object, not in the coroutine's frame, and is used again
    // after a suspension. The variable parent must therefore live until the routine has ended.
    auto parent = [child](Journal& log) -> Routine {
        log.push_back("parent start");
        // Awaiting a routine starts it in the same step, so "child start" is in the journal before
        // any frame has run.
        co_await child(log, false);
        log.push_back("parent after child");
        try {
            // The child throws in its second step, a frame after this line was reached. The
            // exception comes out of this co_await, inside the try block, rather than ending the
            // parent.
            co_await child(log, true);
        } catch (const std::exception& e) {
            log.push_back(std::string("parent caught: ") + e.what());
        }
    };
    host.StartCoroutine(parent(journal));
    EXPECT_THAT(journal, ElementsAre("parent start", "child start"));
    journal.clear();
    // In frame 1 the first child ends, the parent goes on in that same step and starts the second
    // child, which waits. In frame 2 that child fails and the parent catches it.
    StepFrames(2);
    EXPECT_THAT(journal,
        ElementsAre("Update", "child end", "parent after child", "child start", "LateUpdate", "Update",
            "parent caught: child failed", "LateUpdate"));
}

TEST_F(RoutineTest, ManyChildrenThatEndAtOnceRunInOneStep)
{
    auto instant = [](int& count) -> Routine {
        ++count;
        // With no co_await in the body, co_return is what makes this lambda a coroutine.
        co_return;
    };
    auto parent = [instant](int& count) -> Routine {
        // No child suspends, so the whole loop runs inside StartCoroutine and count is complete
        // without a single frame. If each finished child left a call on the stack, the depth would
        // grow with the loop, up to 100000 levels.
        for (int i = 0; i < 100000; ++i)
            co_await instant(count);
    };
    int count = 0;
    host.StartCoroutine(parent(count));
    EXPECT_EQ(count, 100000);
}

TEST_F(RoutineTest, AnExceptionLeavingARoutineIsLoggedAndEndsOnlyThatRoutine)
{
    auto failing = []() -> Routine {
        co_await WaitForNextFrame {};
        throw std::runtime_error("boom");
    };
    auto healthy = [](int& ticks) -> Routine {
        while (true) {
            ++ticks;
            co_await WaitForNextFrame {};
        }
    };
    int ticks = 0;
    Coroutine failed = host.StartCoroutine(failing());
    host.StartCoroutine(healthy(ticks));
    StepFrames(3);
    EXPECT_FALSE(failed.IsRunning());
    // One tick at the start plus one in each of three frames. The failure in frame 1 costs the
    // healthy routine nothing, though it comes later in the same pass.
    EXPECT_EQ(ticks, 4);
    // The expected text spells out the full name of Host, so renaming the class or moving it to
    // another namespace changes what has to match here.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "routine of ruvo::engine::(anonymous namespace)::Host"), 1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "boom"), 1u);
}

TEST_F(RoutineTest, AwaitingACoroutineWaitsForItsEnd)
{
    auto worker = []() -> Routine { co_await WaitForSeconds {0.5}; };
    // The handle is taken by value, so the waiter's frame keeps its own copy. The worker is
    // started separately on the host and is not nested in the waiter, which merely watches for its
    // end.
    auto waiter = [](Coroutine other, bool& done) -> Routine {
        co_await other;
        done = true;
    };
    bool done = false;
    Coroutine work = host.StartCoroutine(worker());
    host.StartCoroutine(waiter(work, done));
    AdvanceTime(0.4);
    EXPECT_FALSE(done);
    AdvanceTime(0.2);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterRenderingOncePerFrame)
{
    auto flusher = [](Journal& log) -> Routine {
        // One wait object serves all rounds of the loop. Each co_await on it has to suspend
        // afresh, or the loop would spin without leaving the frame.
        WaitForEndOfFrame endOfFrame;
        while (true) {
            co_await endOfFrame;
            log.push_back("flush");
        }
    };
    PhaseHook render = World().AddPhaseHook(FramePhase::Render, [&] { journal.push_back("render"); });
    PhaseHook end = World().AddPhaseHook(FramePhase::EndOfFrame, [&] { journal.push_back("end hook"); });
    host.StartCoroutine(flusher(journal));
    StepFrames(2);
    // The flush falls after the render hook and before the end-of-frame hook, so waiting routines
    // resume ahead of the hooks of that phase.
    EXPECT_THAT(journal,
        ElementsAre("Update", "LateUpdate", "render", "flush", "end hook", "Update", "LateUpdate", "render", "flush",
            "end hook"));
}

TEST_F(RoutineTest, StopsWhenTheOwnerIsDeactivatedOrDestroyedButNotWhenItIsDisabled)
{
    // The name is taken by value and so lives in the coroutine's frame; the temporary string
    // passed by the caller is gone long before the sentinel's last use.
    auto forever = [](Journal& log, std::string name) -> Routine {
        Sentinel sentinel {log, name};
        while (true)
            co_await WaitForNextFrame {};
    };
    auto& child = World().CreateGameObject("Child", &hostObject);
    auto& childHost = child.AddComponent<Host>(journal);
    Coroutine onDisabled = host.StartCoroutine(forever(journal, "disabled"));
    Coroutine onChild = childHost.StartCoroutine(forever(journal, "child"));
    StepFrames(1);
    journal.clear();

    host.SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(onDisabled.IsRunning());
    // The child's host is still enabled and goes on noting its updates; they are cleared so that
    // only the releases remain to be compared.
    journal.clear();

    // Deactivating the parent makes the child inactive too. Both routines end and release their
    // frames inside this call, the parent's first, with no frame stepped.
    hostObject.SetActive(false);
    EXPECT_FALSE(onDisabled.IsRunning());
    EXPECT_FALSE(onChild.IsRunning());
    EXPECT_THAT(journal, ElementsAre("disabled released", "child released"));

    // Needed for the last part, because a routine cannot be started on an inactive object.
    hostObject.SetActive(true);
    journal.clear();
    Coroutine onDestroyed = childHost.StartCoroutine(forever(journal, "destroyed"));
    World().Destroy(&child);
    EXPECT_FALSE(onDestroyed.IsRunning());
    EXPECT_THAT(journal, ElementsAre("destroyed released"));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutineEvenFromInsideItself)
{
    auto forever = [](Journal& log, std::string name) -> Routine {
        Sentinel sentinel {log, name};
        while (true)
            co_await WaitForNextFrame {};
    };
    // Takes its own handle by reference because the handle does not exist yet when the routine is
    // created: StartCoroutine returns it only after the first step has run.
    auto selfStopping = [](Host& owner, Coroutine& self, Journal& log) -> Routine {
        Sentinel sentinel {log, "self"};
        // This wait lets StartCoroutine return and fill in self; before that, the reference still
        // shows an empty handle.
        co_await WaitForNextFrame {};
        // A routine that stops itself cannot have its frame destroyed while it is executing. It
        // runs on to the next co_await and is released there, so the sentinel's entry follows the
        // one below and "never" is not reached.
        owner.StopCoroutine(self);
        log.push_back("runs on to its next wait");
        co_await WaitForNextFrame {};
        log.push_back("never");
    };
    Coroutine a = host.StartCoroutine(forever(journal, "a"));
    Coroutine b = host.StartCoroutine(forever(journal, "b"));
    Coroutine self;
    self = host.StartCoroutine(selfStopping(host, self, journal));
    host.StopCoroutine(a);
    // Drops the "a released" entry that the stop above has already made.
    journal.clear();
    StepFrames(2);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    EXPECT_FALSE(self.IsRunning());
    EXPECT_THAT(journal,
        ElementsAre("Update", "runs on to its next wait", "self released", "LateUpdate", "Update", "LateUpdate"));

    // Another component cannot stop a routine it does not own.
    auto& other = World().CreateGameObject("Other").AddComponent<Host>(journal);
    other.StopCoroutine(b);
    EXPECT_TRUE(b.IsRunning());
    host.StopAllCoroutines();
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(RoutineTest, RoutinesOnAPersistentHostSurviveSceneChanges)
{
    World().RegisterScene("Level", [](engine::World& world, Scene) { world.CreateGameObject("LevelRoot"); });
    World().DontDestroyOnLoad(hostObject);
    auto& sceneObject = World().CreateGameObject("SceneObject");
    auto& sceneHost = sceneObject.AddComponent<Host>(journal);
    auto ticker = [](int& ticks) -> Routine {
        while (true) {
            ++ticks;
            co_await WaitForNextFrame {};
        }
    };
    int persistentTicks = 0;
    int sceneTicks = 0;
    Coroutine persistent = host.StartCoroutine(ticker(persistentTicks));
    Coroutine scene = sceneHost.StartCoroutine(ticker(sceneTicks));
    // The scene's routine keeps its single tick from the start, so its object is gone before the
    // first routines phase. The persistent one counts 1 + 2 = 3.
    World().LoadScene("Level", LoadSceneMode::Single);
    StepFrames(2);
    EXPECT_TRUE(persistent.IsRunning());
    EXPECT_FALSE(scene.IsRunning());
    EXPECT_EQ(persistentTicks, 3);
    EXPECT_EQ(sceneTicks, 1);
}

TEST_F(RoutineTest, AwaitsASceneLoad)
{
    World().RegisterScene("Extra", [](engine::World& world, Scene) { world.CreateGameObject("ExtraRoot"); });
    auto loader = [](engine::World& world, bool& loaded) -> Routine {
        co_await world.LoadSceneAsync("Extra");
        // Looks for the object right on resuming, so the test also demands that the scene's
        // contents exist by the time the wait ends, not just by the end of the second frame.
        loaded = world.Find("ExtraRoot") != nullptr;
    };
    bool loaded = false;
    host.StartCoroutine(loader(World(), loaded));
    StepFrames(2);
    EXPECT_TRUE(loaded);
}

TEST_F(RoutineTest, RefusesToStartOnAnInactiveObject)
{
    hostObject.SetActive(false);
    bool ran = false;
    auto routine = [](bool& flag) -> Routine {
        flag = true;
        co_return;
    };
    // Calling the lambda only creates the routine; its body would first run inside StartCoroutine.
    // A refusal therefore leaves ran false, hands back a handle that is not running and logs one
    // error.
    Coroutine handle = host.StartCoroutine(routine(ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "couldn't be started"), 1u);
}

// A wait object that says when its answer changes, counting how often it is asked.
class Gate final : public WaitObject {
public:
    Gate() { EnableSignals(); }
    bool KeepWaiting() override
    {
        ++Asked;
        return !Open;
    }
    void Release()
    {
        // Open changes before the signal goes out, so that a waiter asked because of the signal
        // gets the new answer.
        Open = true;
        Signal();
    }
    // Signals without changing the answer, to show that a signal only causes the question to be
    // asked again and does not by itself end the wait.
    void Poke() { Signal(); }
    bool Open = false;
    int Asked = 0;
};

TEST_F(RoutineTest, ASignallingWaitObjectIsAskedOnlyAfterItSignals)
{
    Journal log; // the host's journal also notes its updates
    auto wait = [](Journal& log, Gate& gate, std::string name) -> Routine {
        co_await gate;
        log.push_back(name + " through");
    };
    // The routines wait on the elements themselves, so the vector must not grow or be moved from
    // while they are parked.
    std::vector<Gate> gates(50);
    for (std::size_t i = 0; i < gates.size(); ++i)
        host.StartCoroutine(wait(log, gates[i], "gate " + std::to_string(i)));
    // A polled object would by now have been asked 11 times, once on being awaited and once in
    // each of 10 frames.
    StepFrames(10);
    log.clear();
    for (const auto& gate : gates)
        EXPECT_EQ(gate.Asked, 1); // once when awaited, never again while parked

    // Gate 7 is released before gate 3, against their start order, so the order of the log shows
    // which of the two decides.
    gates[7].Release();
    gates[3].Release();
    EXPECT_TRUE(log.empty()); // resumes in the routines phase, not inside Release
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("gate 3 through", "gate 7 through")); // in start order
    // Asked once when awaited and once more after its signal; gate 0, which had no signal, stays
    // at one.
    EXPECT_EQ(gates[7].Asked, 2);
    EXPECT_EQ(gates[0].Asked, 1);
}

TEST_F(RoutineTest, ASignalFromAnEarlierRoutineOfThePassResumesALaterOneInThatPass)
{
    Journal log; // the host's journal also notes its updates
    Gate first;
    Gate second;
    auto opener = [](Journal& log, Gate& gate) -> Routine {
        co_await WaitForNextFrame {};
        log.push_back("opener");
        gate.Release();
    };
    auto waiter = [](Journal& log, Gate& gate, std::string name) -> Routine {
        co_await gate;
        log.push_back(name);
    };
    // The start order sets up both directions: the first waiter stands before its opener in the
    // pass, the last one behind its own.
    host.StartCoroutine(waiter(log, first, "earlier waiter"));
    host.StartCoroutine(opener(log, first)); // opens a gate of an earlier routine
    host.StartCoroutine(opener(log, second));
    host.StartCoroutine(waiter(log, second, "later waiter"));
    StepFrames(1);
    // Like a polled condition: the later waiter is reached in the same pass, the earlier one only in the next.
    EXPECT_THAT(log, ElementsAre("opener", "opener", "later waiter"));
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("opener", "opener", "later waiter", "earlier waiter"));

    // A signal that does not open the gate parks the routine again.
    Gate stubborn;
    host.StartCoroutine(waiter(log, stubborn, "stubborn"));
    StepFrames(1);
    stubborn.Poke();
    // Three frames follow the poke but only the first asks again, giving 2 in all. A count of 4
    // would mean that the routine had fallen back to being polled.
    StepFrames(3);
    EXPECT_EQ(stubborn.Asked, 2);
    stubborn.Release();
    StepFrames(1);
    EXPECT_EQ(log.back(), "stubborn");
}

TEST_F(RoutineTest, ManyTimersResumeWhenDueInStartOrder)
{
    Journal log; // the host's journal also notes its updates
    auto sleep = [](Journal& log, double seconds, std::string name) -> Routine {
        co_await WaitForSeconds {seconds};
        log.push_back(name);
    };
    // "b" starts before "a" but is due later, so start order alone would give the wrong result.
    // "b" and "c" are due together, and there start order decides.
    host.StartCoroutine(sleep(log, 0.05, "b"));
    host.StartCoroutine(sleep(log, 0.01, "a"));
    host.StartCoroutine(sleep(log, 0.05, "c"));
    Coroutine stopped = host.StartCoroutine(sleep(log, 0.01, "stopped"));
    // Stopped while its timer is still pending: it must neither log when 0.01 seconds are up nor
    // be left in the count of running routines.
    host.StopCoroutine(stopped);
    AdvanceTime(1.0);
    EXPECT_THAT(log, ElementsAre("a", "b", "c"));
    EXPECT_EQ(World().RunningCoroutineCount(), 0u);
}

} // namespace
} // namespace ruvo::engine
