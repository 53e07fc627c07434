/*
 * Runs the components on real objects in an engine world and checks what is shown, hidden,
 * destroyed or played after a known amount of game time. Time moves only when a test steps frames
 * or advances it, so the moment of each change can be compared exactly. Most tests hide an object
 * and show it again, because restarting or cancelling on a new enabling is the behaviour most
 * easily broken.
 */
#include "ui/widgets/TimedActivation.h"

#include "testing/EngineFixture.h"
#include "testing/TriggerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class TimedActivationTest : public testing::EngineFixture {
protected:
    // An eighth of a second is exact in binary floating point, as are its multiples, so expected
    // times such as 0.25 and 0.75 can be compared with plain equality.
    TimedActivationTest()
    {
        FrameInterval = std::chrono::milliseconds(125);
        StepFrames(1);
    }

    // A hidden parent with three children; shown, it enables its components.
    engine::GameObject& Row()
    {
        auto& row = World().CreateGameObject("Row");
        // Hidden before a test adds components, so OnEnable runs only after the test has set their
        // fields.
        row.SetActive(false);
        for (const char* name : {"A", "B", "C"})
            World().CreateGameObject(name, &row);
        return row;
    }
    // The names of the children shown now.
    static std::string Shown(const engine::GameObject& row)
    {
        // Names are joined in child order, not in the order they appeared: showing C and then B
        // gives "BC".
        std::string shown;
        for (const auto* child : row.Children())
            if (child->ActiveSelf())
                shown += child->Name();
        return shown;
    }
    // Scaled time is the game time in which the components wait.
    double Now() { return World().GetTime().ScaledTime(); }
    // When each change of what is shown happened, in seconds after the start.
    std::vector<std::pair<double, std::string>> Watch(const engine::GameObject& row, double seconds)
    {
        // Begins with the state at time 0, then looks once per frame, so changes within one frame
        // count as one.
        std::vector<std::pair<double, std::string>> changes;
        const double start = Now();
        std::string last = Shown(row);
        changes.emplace_back(0, last);
        while (Now() - start < seconds) {
            StepFrames(1);
            // Assigning last inside the call records the new state and remembers it, so a state
            // that lasts many frames is entered once.
            if (Shown(row) != last)
                changes.emplace_back(Now() - start, last = Shown(row));
        }
        return changes;
    }
};

TEST_F(TimedActivationTest, ASequencedActivationShowsTheChildrenOnePeriodApartAgainAtEveryEnabling)
{
    using Changes = std::vector<std::pair<double, std::string>>;
    for (bool reverse : {false, true}) {
        auto& row = Row();
        auto& sequence = row.AddComponent<SequencedChildActivate>();
        sequence.reverseOrder = reverse;
        row.SetActive(true);
        const Changes expected = reverse ? Changes {{0, ""}, {0.25, "C"}, {0.5, "BC"}, {0.75, "ABC"}}
                                         : Changes {{0, ""}, {0.25, "A"}, {0.5, "AB"}, {0.75, "ABC"}};
        EXPECT_EQ(Watch(row, 1), expected) << reverse;
        // Hidden half-way and shown again, it starts over from nothing.
        row.SetActive(false);
        row.SetActive(true);
        // Frames end at 0.125, 0.25 and 0.375 seconds, so watching for 0.3 stops after the first
        // child appears and before the second is due at 0.5.
        EXPECT_EQ(Watch(row, 0.3).back().second, reverse ? "C" : "A");
        World().Destroy(&row);
    }
}

TEST_F(TimedActivationTest, ADelayedActivationHidesTheChildrenThenShowsThemAllAtOnce)
{
    auto& row = Row();
    row.AddComponent<ActivateChildrenWithDelay>().delaySeconds = 0.5f;
    row.SetActive(true);
    // A single entry at 0.5 shows that all three appeared in the same frame.
    EXPECT_EQ(Watch(row, 1), (std::vector<std::pair<double, std::string>> {{0, ""}, {0.5, "ABC"}}));

    auto& empty = World().CreateGameObject("Empty");
    empty.AddComponent<ActivateChildrenWithDelay>().delaySeconds = 0.5f;
    AdvanceTime(1); // nothing to show, nothing breaks
    EXPECT_TRUE(empty.ActiveSelf());
}

TEST_F(TimedActivationTest, DisableAfterAndDeactivateWithDelayWaitTheirFullTimeAfterEveryEnabling)
{
    auto& first = World().CreateGameObject("Toast");
    first.AddComponent<DisableAfter>()._disableAfterSeconds = 1;
    auto& second = World().CreateGameObject("Hint");
    second.AddComponent<DeactivateWithDelay>()._delaySeconds = 1;
    for (auto* object : {&first, &second}) {
        AdvanceTime(0.5);
        object->SetActive(false); // hidden by someone else
        object->SetActive(true);
        // The object must still be shown 0.75 seconds after the new enabling, and the next quarter
        // completes its full second. For the toast, a wait left over from before the hiding would
        // have reached 1.25 seconds by now and ended too early.
        AdvanceTime(0.75);
        EXPECT_TRUE(object->ActiveSelf()) << object->Name();
        AdvanceTime(0.25);
        EXPECT_FALSE(object->ActiveSelf()) << object->Name();
    }
}

TEST_F(TimedActivationTest, DestroyLaterDestroysItsObjectOnceAndAnEarlyHidingCancelsItForGood)
{
    auto& burst = World().CreateGameObject("Burst");
    burst.AddComponent<DestroyLater>()._secondsToLive = 0.5f;
    // Handles can tell whether their object still exists, which a plain reference cannot after it
    // is destroyed.
    engine::Handle<engine::GameObject> kept(&World().CreateGameObject("Kept"));
    kept->AddComponent<DestroyLater>()._secondsToLive = 0.5f;
    engine::Handle<engine::GameObject> gone(&burst);
    // Lets Start run and the waits begin before the object is hidden. Without this frame there
    // would be no wait to cancel, and Start could begin one after the object is shown again.
    StepFrames(1);
    kept->SetActive(false);
    kept->SetActive(true);
    // Twice the lifetime, so a wait that survived the hiding would have destroyed the kept object.
    AdvanceTime(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
}

TEST_F(TimedActivationTest, TheAnimatorHelpersTriggerReplayAndSwitchOffTheStateMachineOfTheirObject)
{
    auto controller = ruvo::testing::TriggerController({"Idle", "Enter", "Popped"}, {{"OnEnable", "Enter"}});
    // A hidden badge with a state machine and the helper.
    auto badge = [&](const std::string& name) -> engine::GameObject& {
        auto& object = World().CreateGameObject(name);
        // Hidden while it is set up, so the helpers meet a ready controller and state name when
        // they are enabled.
        object.SetActive(false);
        object.AddComponent<engine::Animator>().SetRuntimeAnimatorController(controller);
        return object;
    };
    auto state = [](engine::GameObject& object) {
        return object.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).Name;
    };

    auto& triggered = badge("Triggered");
    triggered.AddComponent<EnableAnimatorTrigger>();
    auto& replayed = badge("Replayed");
    replayed.AddComponent<ReanimateOnEnable>().stateName = "Popped";
    auto& once = badge("Once");
    once.AddComponent<OneShotAnimator>();
    for (auto* object : {&triggered, &replayed, &once})
        object->SetActive(true);
    // Gives the state machine a frame to act on the trigger and on the replay.
    StepFrames(1);
    EXPECT_EQ(state(triggered), "Enter");
    EXPECT_EQ(state(replayed), "Popped");
    // The one-shot helper does nothing on enabling, so its state machine is still in "Idle"; its
    // effect shows only on hiding, below.
    EXPECT_EQ(state(once), "Idle");

    once.SetActive(false);
    EXPECT_FALSE(once.GetComponent<engine::Animator>()->Enabled());
}

} // namespace
} // namespace ruvo::ui
