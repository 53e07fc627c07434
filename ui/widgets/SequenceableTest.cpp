/*
 * Checks the building blocks of sequences against a clock moved by hand: timers, actions and
 * routines as single steps, and the sequences that run lists of them. Steps are watched through
 * OnComplete and started as coroutines, and the noted names and times are compared with what the
 * durations add up to. Frames last 250 ms and the durations are multiples of that, so the times
 * come out exact. Skip is tested step by step, because it completes a routine step at once but not
 * a timer or an action.
 */
#include "ui/widgets/Sequenceable.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// A timer that notes its pre- and post-processing.
class CountingTimer final : public SequenceableTimer {
public:
    // Counters and not flags, since skipping a timer in mid-run makes both kinds of processing
    // happen twice.
    int Pre = 0;
    int Post = 0;

protected:
    void PreProcess() override { ++Pre; }
    void PostProcess() override { ++Post; }
};

class SequenceableTest : public testing::EngineFixture {
protected:
    SequenceableTest()
    {
        FrameInterval = std::chrono::milliseconds(250);
        Host = &World().CreateGameObject("Sequence");
        StepFrames(1);
    }

    double Now() { return World().GetTime().ScaledTime(); }
    // Notes the time of every completion of the step.
    void Watch(Sequenceable& step, const std::string& name)
    {
        // The handler keeps its own copy of the name, so completions of several steps can share
        // one list in the order they arrive.
        step.OnComplete.Subscribe([this, name](Sequenceable&) { Completions.push_back({name, Now()}); });
    }
    template<class T> T& Step(const std::string& name)
    {
        return World().CreateGameObject(name, Host).AddComponent<T>();
    }

    struct Completion {
        std::string Name;
        double At;
    };
    engine::GameObject* Host = nullptr;
    std::vector<Completion> Completions;
};

TEST_F(SequenceableTest, DispatchCompletionCallsTheHandlersWithDataFirst)
{
    auto& step = Step<SequenceableAction>("Step");
    step.Data = engine::Value(std::string("tile 7"));
    std::vector<std::string> calls;
    // The plain handler subscribes first, yet the one with data is expected to be called first:
    // DispatchCompletion sets the order, not the subscriptions.
    step.OnComplete.Subscribe([&](Sequenceable& done) { calls.push_back(done.Name() + " done"); });
    step.OnCompleteWithData.Subscribe([&](Sequenceable& done, const engine::Value& data) {
        calls.push_back(done.Name() + " with " + data.Get<std::string>());
    });
    step.DispatchCompletion();
    EXPECT_EQ(calls, (std::vector<std::string> {"Step with tile 7", "Step done"}));
}

TEST_F(SequenceableTest, ASerialSequenceRunsEachEntryOnThePreviousCompletionAndCompletesOnceAtTheEnd)
{
    auto& serial = Host->AddComponent<SequenceableSerialSequence>();
    std::vector<SequenceableTimer*> timers;
    for (const char* name : {"One", "Two", "Three"}) {
        // The timers keep their default duration, which the expected completions at 1, 2 and 3 s
        // put at one second.
        auto& timer = Step<SequenceableTimer>(name);
        Watch(timer, name);
        timers.push_back(&timer);
        serial.Sequenceables.emplace_back(&timer);
    }
    Watch(serial, "Serial");
    const double start = Now();
    serial.StartCoroutine(serial.Animate());
    // One second more than the three timers need, so that a surplus completion would be noted as
    // well.
    AdvanceTime(4);
    ASSERT_EQ(Completions.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(Completions[i].At - start, 1.0 * (i + 1)) << Completions[i].Name;
    EXPECT_EQ(Completions[3].Name, "Serial");
    EXPECT_DOUBLE_EQ(Completions[3].At - start, 3); // inside the last entry's completion
    for (auto* timer : timers)
        EXPECT_EQ(timer->OnComplete.Count(), 1u) << timer->Name(); // only the watcher: the sequence's handler left

    // Animated again, it queues every entry again.
    Completions.clear();
    serial.StartCoroutine(serial.Animate());
    AdvanceTime(4);
    EXPECT_EQ(Completions.size(), 4u);
}

TEST_F(SequenceableTest, AnEmptySerialSequenceWarnsAndNeverCompletes)
{
    auto& serial = Host->AddComponent<SequenceableSerialSequence>();
    Watch(serial, "Serial");
    // With no entry there is no completion to pass on, so whatever waits for this sequence waits
    // for good.
    serial.StartCoroutine(serial.Animate());
    AdvanceTime(1);
    EXPECT_TRUE(Completions.empty());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "No sequences queued!"), 1u);
}

TEST_F(SequenceableTest, StaggeredAndOneAfterAnotherSequencesCompleteOnTime)
{
    struct Case {
        const char* Name;
        bool UseDelay;
        bool WaitForLast;
        double ChildSeconds;
        double Completes; // seconds after the start
        std::vector<double> ChildrenComplete;
    };
    // Staggered children start at 0, 0.5, 1 and 1.5 s. The first case completes one delay later,
    // at 2 s, while its 3 s children still run. The second waits for its last child, 1.5 + 1 = 2.5
    // s. One after another, four times 0.5 s make 2 s.
    const Case cases[] = {
        // Four children 0.5 s apart: one delay after the last start, whatever their lengths.
        {"staggered", true, false, 3, 2, {}},
        // The last child's routine is awaited.
        {"staggered, last awaited", true, true, 1, 2.5, {1, 1.5, 2, 2.5}},
        // Strictly one after another.
        {"one after another", false, false, 0.5, 2, {0.5, 1, 1.5, 2}},
    };
    for (const Case& c : cases) {
        Completions.clear();
        auto& object = World().CreateGameObject(c.Name);
        auto& sequence = object.AddComponent<SequenceableSequence>();
        sequence.UseDelayBetweenAnimate = c.UseDelay;
        sequence.WaitForLastSequenceBeforeComplete = c.WaitForLast;
        sequence.DelayBetweenAnimate = 0.5f;
        for (int i = 0; i < 4; ++i) {
            auto& timer = World().CreateGameObject("Child", &object).AddComponent<SequenceableTimer>();
            timer.duration = static_cast<float>(c.ChildSeconds);
            Watch(timer, "child");
            sequence.Sequenceables.emplace_back(&timer);
        }
        Watch(sequence, "sequence");
        const double start = Now();
        sequence.StartCoroutine(sequence.Animate());
        AdvanceTime(4);
        std::vector<double> children;
        int completed = 0;
        for (const auto& completion : Completions)
            if (completion.Name == "sequence") {
                ++completed;
                EXPECT_DOUBLE_EQ(completion.At - start, c.Completes) << c.Name;
            } else if (completion.At - start <= c.Completes) {
                // Children that end after their sequence are left out. In the first case they end
                // from 3 s on, so there is nothing to compare and its expected list is empty.
                children.push_back(completion.At - start);
            }
        EXPECT_EQ(completed, 1) << c.Name;
        if (!c.ChildrenComplete.empty()) {
            EXPECT_EQ(children, c.ChildrenComplete) << c.Name;
        }
        // A child may still be running here: the fourth of the first case would end at 4.5 s.
        // Destroying the object keeps that completion out of the next case's notes.
        World().Destroy(&object);
        StepFrames(1);
    }
}

TEST_F(SequenceableTest, SkippingARunningTimerPostProcessesAtOnceAndAgainWhenItsWaitEnds)
{
    auto& timer = Step<CountingTimer>("Timer");
    Watch(timer, "Timer");
    const double start = Now();
    timer.StartCoroutine(timer.Animate());
    StepFrames(1);
    // Skip runs the pre- and post-processing at once but neither stops the running wait nor
    // completes the step. The wait still ends at 1 s, post-processes again and gives the only
    // completion.
    timer.Skip();
    EXPECT_EQ(timer.Pre, 2); // the plain timer never marks its pre-processing done
    EXPECT_EQ(timer.Post, 1);
    EXPECT_TRUE(Completions.empty());
    AdvanceTime(1);
    EXPECT_EQ(timer.Post, 2);
    ASSERT_EQ(Completions.size(), 1u);
    EXPECT_DOUBLE_EQ(Completions[0].At - start, 1);
}

TEST_F(SequenceableTest, AnActivateTimerShowsItsObjectForItsDuration)
{
    auto& serial = Host->AddComponent<SequenceableSerialSequence>();
    auto& shown = Step<SequenceableActivateTimer>("Burst");
    shown._deactivateOnComplete = true;
    shown.duration = 0.5f;
    // Reset leaves the step's own object inactive, so the run is started from the sequence on
    // Host, which stays active. The object has to be shown within the first step, before any frame
    // passes.
    shown.Reset();
    EXPECT_FALSE(shown.GetGameObject().ActiveSelf());
    serial.Sequenceables.emplace_back(&shown);
    Watch(serial, "Serial");
    serial.StartCoroutine(serial.Animate());
    EXPECT_TRUE(shown.GetGameObject().ActiveSelf());
    // One frame past the 0.5 s duration. Only the sequence is watched, so the one completion
    // counted is its own.
    AdvanceTime(0.75);
    EXPECT_FALSE(shown.GetGameObject().ActiveSelf());
    EXPECT_EQ(Completions.size(), 1u);
}

// The counter is held by reference across the wait, so it must outlive the routine. It rises only
// when the wait runs out, which tells a finished routine from a stopped one.
engine::Routine Seconds(double seconds, int& ended)
{
    co_await engine::WaitForSeconds {seconds};
    ++ended;
}

TEST_F(SequenceableTest, ARoutineStepCompletesAtItsEndOnceOnASkipAndNeverAfterAReset)
{
    auto& step = Step<SequenceableAsyncAction>("Async");
    int ended = 0;
    step.AsyncFunc = [&] { return Seconds(1, ended); };
    Watch(step, "Async");

    step.StartCoroutine(step.Animate());
    AdvanceTime(1.25);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Completions.size(), 1u);

    step.StartCoroutine(step.Animate());
    StepFrames(1);
    step.Skip();
    EXPECT_EQ(Completions.size(), 2u); // at once
    AdvanceTime(1.25);
    EXPECT_EQ(ended, 1); // the routine was stopped
    EXPECT_EQ(Completions.size(), 2u);

    step.StartCoroutine(step.Animate());
    StepFrames(1);
    // A reset gives no completion, neither now nor when the second would have been up, so the
    // count stays at the 2 reached by the skip.
    step.Reset();
    AdvanceTime(1.25);
    EXPECT_EQ(Completions.size(), 2u);
}

TEST_F(SequenceableTest, AnActionStepCompletesInItsFirstStepAndSkipCallsItAgain)
{
    auto& step = Step<SequenceableAction>("Action");
    int calls = 0;
    step.Action = [&] { ++calls; };
    Watch(step, "Action");
    step.StartCoroutine(step.Animate());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Completions.size(), 1u);
    // Skip calls the action even though it has already run, so an action must bear being called
    // twice. The completion is not repeated.
    step.Skip();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Completions.size(), 1u);
}

} // namespace
} // namespace ruvo::ui
