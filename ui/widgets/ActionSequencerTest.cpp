/*
 * Checks ActionSequencer through a journal: queued actions note their name and the frame they ran
 * in, and the whole journal is compared, so a wrong order, a wrong frame or an extra run fails. A
 * case table covers order and timing; separate tests cover counts, logging, view models and the
 * service locator. Time moves only through StepFrames. The expected numbers follow from one rule:
 * the head of the queue is polled once a frame, and its successor gets its first poll in the frame
 * after it finishes.
 */
#include "ui/widgets/ActionSequencer.h"

#include "core/common/CommonServiceFactory.h"
#include "services/core/DomainEvents.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using Queue = ActionSequencer::ActionQueueType;
constexpr Queue Main = Queue::GameboardMainQueue;

class ActionSequencerTest : public testing::EngineFixture {
public:
    ActionSequencerTest()
    {
        // Exact in binary, so that sums of frame times meet delays and time-outs exactly.
        FrameInterval = std::chrono::milliseconds(125);
        Sequencer = &World().CreateGameObject("Singletons").AddComponent<ActionSequencer>();
    }
    // The locator is shared by the whole process and holds the sequencer under both types, so both
    // entries have to go before the next test makes its own.
    ~ActionSequencerTest() override
    {
        CommonServiceFactory::Unregister<ActionSequencer>();
        CommonServiceFactory::Unregister<IGameboardActionSequencer>();
    }

    std::int64_t Frame() { return World().GetTime().FrameCount(); }
    // An action that notes its name and frame in the journal and finishes on its first poll.
    ActionSequencer::Action Note(const std::string& name)
    {
        // The name is copied because the action runs long after this call returns; the frame is
        // read at the poll, so the entry tells when it ran and not when it was queued.
        return [this, name] {
            Journal.push_back(name + "@" + std::to_string(Frame()));
            return true;
        };
    }
    // An action that finishes on the first poll in that frame or later.
    ActionSequencer::Action Until(std::int64_t frame, const std::string& name)
    {
        return [this, frame, name] {
            // False keeps the action at the head and everything behind it waiting. Until(3, ...)
            // queued before frame 1 answers false in frames 1 and 2 and true in frame 3.
            if (Frame() < frame)
                return false;
            Journal.push_back(name + "@" + std::to_string(Frame()));
            return true;
        };
    }

    ActionSequencer* Sequencer = nullptr;
    std::vector<std::string> Journal;
};

struct SequencerCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* Name;
    std::function<void(ActionSequencerTest&, ActionSequencer&)> Run;
    std::vector<std::string> Expected;
};

// The leading :: is needed: inside ruvo, plain testing means ruvo::testing, while
// WithParamInterface is GoogleTest's.
class ActionSequencerCases : public ActionSequencerTest, public ::testing::WithParamInterface<SequencerCase> { };

TEST_P(ActionSequencerCases, RunsTheQueueInOrder)
{
    GetParam().Run(*this, *Sequencer);
    EXPECT_EQ(Journal, GetParam().Expected);
}

// Frames are numbered from 1; the sequencer was created before the first, so an action queued now is first polled
// in frame 1. Frames are 0.125 s.
const SequencerCase Cases[] = {
    {"TwoOnePollActionsQueuedInOneFrameFinishOneFrameApart",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            s.QueueAction("A", Main, t.Note("A"));
            s.QueueAction("B", Main, t.Note("B"));
            // Standing ahead of A@1 in the journal, this entry proves that queueing does not poll
            // on the spot.
            t.Journal.push_back("queued");
            t.StepFrames(3);
        },
        {"queued", "A@1", "B@2"}},
    {"ADelayCountsFromItsFirstPollNotFromItsQueueing",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            s.QueueAction("Block", Main, t.Until(3, "Block"));
            // Were the time counted from here, the delay would be over at its first poll in frame
            // 4 and After would run in frame 6 instead of 7.
            s.QueueDelayWithAdditionalAction("Delay", Main, 0.25, [&t] { t.Journal.push_back("delay reached"); });
            s.QueueDelay("Zero", Main, 0);
            s.QueueAction("After", Main, t.Note("After"));
            t.StepFrames(8);
        },
        // First polled in frame 4 (0.125 s), reached in frame 5; the zero delay takes its one poll in frame 6.
        {"Block@3", "delay reached", "After@7"}},
    {"AnAnimationWaitWhoseEventCameEarlyFinishesOnItsFirstPoll",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            s.QueueAction("Block", Main, t.Until(3, "Block"));
            s.QueueWaitForAnimationComplete("Wait", Main, "Pop", 3);
            s.QueueAction("After", Main, t.Note("After"));
            // Both events are raised after frame 1, while Block holds the wait back until frame 3.
            // A wait that listened only from its first poll would miss Pop and sit out its 3 s, or
            // 24 frames, far past the six stepped here.
            t.StepFrames(1);
            DomainEvents::Raise(AnimationEndedEvent {nullptr, "Other", ""});
            DomainEvents::Raise(AnimationEndedEvent {nullptr, "Pop", ""});
            t.StepFrames(5);
        },
        {"Block@3", "After@5"}},
    {"AnAnimationWaitWithoutItsEventEndsOnceItsPollsPassTheTimeOut",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            testing::CapturedLog log;
            s.QueueWaitForAnimationComplete("Wait", Main, "Pop", 0.25);
            s.QueueAction("After", Main, t.Note("After"));
            t.StepFrames(6);
            t.Journal.push_back(std::to_string(log.Count(LogLevel::Warn, "Animation Pop did not end")) + " warning");
        },
        // 0.125 and 0.25 are not past the time-out; 0.375 in frame 3 is.
        {"After@4", "1 warning"}},
    {"IfOrWhenQueuesRightAwayWhileTheNameIsStillQueued",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            s.QueueAction("Block", Main, t.Until(2, "Block"));
            s.QueueNewActionIfOrWhenQueuedActionIsQueued("Behind", Main, t.Note("Behind"), "Block");
            EXPECT_EQ(s.Count(Main), 2);
            // Had Behind been held for the next queueing of the name, this line would have let it
            // in, and it would run after "Block again" instead of before it.
            s.QueueAction("Block", Main, t.Note("Block again"));
            t.StepFrames(5);
        },
        {"Block@2", "Behind@3", "Block again@4"}},
    {"IfOrWhenWaitsForTheNextQueueingOfANameThatHasLeftTheQueue",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            s.QueueAction("Gone", Main, t.Note("Gone"));
            // Gone runs and leaves in frame 1, and frame 2 finds the queue empty, so Behind has no
            // queued action to follow when it is added.
            t.StepFrames(2);
            s.QueueNewActionIfOrWhenQueuedActionIsQueued("Behind", Main, t.Note("Behind"), "Gone");
            EXPECT_FALSE(s.HasActionBeenQueued("Behind"));
            s.QueueAction("Other", Main, t.Note("Other"));
            s.QueueAction("Gone", Main, t.Note("Gone"));
            t.StepFrames(4);
        },
        {"Gone@1", "Other@3", "Gone@4", "Behind@5"}},
    {"APerformOnQueueingHookStaysArmedUntilItAnswersTrue",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            int calls = 0;
            // The false on the first queueing keeps the hook armed and the true on the second
            // removes it, so the third adds no entry. That also makes the reference to calls
            // sound: the hook is gone before this scope ends.
            s.PerformActionWhenActionQueued(
                "Hook", Main,
                [&t, &calls] {
                    t.Journal.push_back("hook " + std::to_string(++calls));
                    return calls == 2;
                },
                "Name");
            s.PerformActionBeforeActionQueued(
                "Before", Main,
                [&t] {
                    t.Journal.push_back("before");
                    return true;
                },
                "Name");
            for (int i = 0; i < 3; ++i) {
                s.QueueAction("Name", Main, [] { return true; });
                t.StepFrames(1);
            }
        },
        {"before", "hook 1", "hook 2"}},
    {"ClearCancelsEveryWaitForAnEventOrACondition",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            s.PerformActionWhenEventTriggered("Perform", Main, t.Note("Perform"), "Go");
            s.QueueActionWhenEventTriggered("Queue", Main, t.Note("Queue"), "Go");
            // The condition holds from frame 3, inside the four frames stepped after Clear, so a
            // wait that survived would leave an entry.
            s.QueueActionWhenConditionMet("Condition", Main, t.Note("Condition"), [&t] { return t.Frame() >= 3; });
            t.StepFrames(1);
            s.Clear(Main);
            s.TriggerEvent("Go");
            t.StepFrames(4);
            s.QueueAction("After", Main, t.Note("After"));
            t.StepFrames(1);
        },
        {"After@6"}},
    {"AThrowingActionIsDroppedAndTheQueueGoesOn",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            // The return type is spelled out because a body that only throws would deduce void,
            // which does not fit an action that returns bool. The throwing poll uses up frame 1.
            s.QueueAction("Bad", Main, []() -> bool { throw std::runtime_error("broken"); });
            s.QueueAction("Good", Main, t.Note("Good"));
            t.StepFrames(3);
        },
        {"Good@2"}},
    {"AHookWhoseOwnerIsGoneIsDroppedUnfired",
        [](ActionSequencerTest& t, ActionSequencer& s) {
            auto& screen = t.World().CreateGameObject("Screen");
            s.QueueActionWhenActionQueued("Stale", Main, t.Note("Stale"), "Name", &screen);
            s.QueueActionWhenActionQueued("Live", Main, t.Note("Live"), "Name");
            t.World().Destroy(&screen);
            // Live still fires afterwards, so clearing leaves hooks on a queueing armed, unlike
            // the waits for events. Stale, registered first, would have taken frame 2 ahead of
            // Live.
            s.Clear();
            s.QueueAction("Name", Main, t.Note("Name"));
            t.StepFrames(3);
        },
        {"Name@1", "Live@2"}},
};

INSTANTIATE_TEST_SUITE_P(
    Sequencer, ActionSequencerCases, ::testing::ValuesIn(Cases), [](const auto& info) { return info.param.Name; });

TEST_F(ActionSequencerTest, AThrowingActionIsLoggedWithItsName)
{
    testing::CapturedLog log;
    Sequencer->QueueAction("Bad", Main, []() -> bool { throw std::runtime_error("broken"); });
    StepFrames(1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Action Bad threw and was dropped: broken"), 1u);
    EXPECT_EQ(Sequencer->Count(Main), 0);
}

TEST_F(ActionSequencerTest, CountsTheHeadAndForgetsEventsOnlyWhenCleared)
{
    // Never finishes, so it is still the head after two frames and Next has not been polled; Count
    // includes this running head.
    Sequencer->QueueAction("Long", Main, [] { return false; });
    Sequencer->QueueAction("Next", Main, [] { return true; });
    StepFrames(2);
    EXPECT_EQ(Sequencer->Count(Main), 2);
    EXPECT_TRUE(Sequencer->HasActionBeenQueued("Long"));
    EXPECT_EQ(Sequencer->CurrentActionContext(), "Long");

    Sequencer->TriggerEvent("Landed");
    Sequencer->TriggerEvent("Landed");
    Sequencer->Clear();
    EXPECT_EQ(Sequencer->Count(Main), 0);
    EXPECT_TRUE(Sequencer->HasEventOccurred("Landed")); // Clear leaves the events
    Sequencer->ClearEvents();
    EXPECT_FALSE(Sequencer->HasEventOccurred("Landed"));
    EXPECT_EQ(Sequencer->CurrentActionContext(), "Long"); // never reset
}

TEST_F(ActionSequencerTest, PerformsBesideTheQueueOnceTheNamedActionIsPolled)
{
    Sequencer->QueueAction("Block", Main, Until(3, "Block"));
    Sequencer->QueueAction("Score", Main, Note("Score"));
    int polls = 0;
    Sequencer->PerformActionWhenActionRunning(
        "Sound", Main,
        [this, &polls] {
            Journal.push_back("sound@" + std::to_string(Frame()));
            return ++polls == 2;
        },
        "Score");
    // Two frames more than the sound needs, as it ends in frame 5, so a third poll would show in
    // the journal.
    StepFrames(7);
    // The wait (started after the loop) saw Score polled in the same frame and ran beside the queue until it answered
    // true.
    EXPECT_EQ(Journal, (std::vector<std::string> {"Block@3", "Score@4", "sound@4", "sound@5"}));
}

TEST_F(ActionSequencerTest, ChangesAPropertyOfAViewModelThatStillExists)
{
    struct Board final : ViewModel { };
    auto& board = World().CreateGameObject("Board").AddComponent<Board>();
    std::vector<std::string> seen;
    const auto listener = MakePropertyChangedListener(
        [&](bool, const engine::Value& value) { seen.push_back(std::to_string(value.Get<int>())); });
    board.AddOnPropertyChangedListener(listener, "Score");
    // Raise takes frame 1, Skipped frame 2 and After frame 3; the view model of Skipped is
    // destroyed before any of these frames runs.
    Sequencer->QueuePropertyChange("Raise", Main, "Score", 12, &board);
    auto& gone = World().CreateGameObject("Gone").AddComponent<Board>();
    Sequencer->QueuePropertyChange("Skipped", Main, "Score", 13, &gone);
    World().Destroy(&gone.GetGameObject());
    Sequencer->QueueAction("After", Main, Note("After"));
    StepFrames(4);
    EXPECT_EQ(seen, (std::vector<std::string> {"12"}));
    EXPECT_EQ(Journal, (std::vector<std::string> {"After@3"})); // the skipped change still took its poll
    // The listener writes to seen by reference, so it has to leave the board before seen goes out
    // of scope. Removal takes the same listener that was added, hence the variable.
    board.RemoveOnPropertyChangedListener(listener, "Score");
}

TEST_F(ActionSequencerTest, LogsEachQueueWithItsActionsHeadFirst)
{
    testing::CapturedLog log;
    ActionSequencer::LogSequencedActions();
    Sequencer->QueueAction("First", Main, [] { return false; });
    Sequencer->QueueAction("Second", Main, [] { return false; });
    ActionSequencer::LogSequencedActions();
    const auto entries = log.Entries();
    // Stops the test on a mismatch because the lines below index both entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].second, "Sequenced actions for GameboardMainQueue:\nNo actions");
    EXPECT_EQ(entries[1].second, "Sequenced actions for GameboardMainQueue:\nFirst\nSecond\n");
}

TEST_F(ActionSequencerTest, IsTheGameboardsSequencerInTheLocator)
{
    ASSERT_EQ(ActionSequencer::Instance(), Sequencer);
    auto* gameboard = CommonServiceFactory::GetServiceIfExists<IGameboardActionSequencer>();
    ASSERT_EQ(gameboard, Sequencer);
    // Actions given through the interface return nothing and are done after one poll: Submit in
    // frame 1, then the 0.25 s wait in frames 2 and 3, then Overlay in frame 4.
    gameboard->QueueAction("Submit", [this] { Journal.push_back("Submit@" + std::to_string(Frame())); });
    gameboard->QueueDelay("Wait", 0.25);
    // Overlay is not queued yet, so Celebrate is held until the next line queues it and then runs
    // behind it.
    gameboard->QueueActionBehind("Celebrate", "Overlay", [this] { Journal.push_back("Celebrate"); });
    gameboard->QueueAction("Overlay", [this] { Journal.push_back("Overlay@" + std::to_string(Frame())); });
    StepFrames(6);
    EXPECT_EQ(Journal, (std::vector<std::string> {"Submit@1", "Overlay@4", "Celebrate"}));
}

} // namespace
} // namespace ruvo::ui
