/*
 * Runs the machine, the toggle enrolment, the parameter lookup and the coroutine restart inside a
 * test world and checks what they did. The state and machine doubles write their calls into one
 * shared journal, so a single comparison at the end proves both the calls and their order.
 * StepFrames() is what lets Start() run, so owners and toggle groups are checked only after it.
 */
#include "ui/widgets/StateMachine.h"

#include "platform/ui/Toggle.h"
#include "testing/EngineFixture.h"
#include "ui/widgets/ComponentExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// The components are created by AddComponent without arguments, so they reach the running test's
// journal through this pointer; the fixture sets it and clears it again.
std::vector<std::string>* JournalOf = nullptr;

class NamedState final : public State {
public:
    void OnEnter(State* previous) override { Note("enter " + Name() + " from " + NameOf(previous)); }
    void OnExit(State* next) override { Note("exit " + Name() + " to " + NameOf(next)); }

private:
    const std::string& Name() const { return GetGameObject().Name(); }
    static std::string NameOf(State* state) { return state ? state->GetGameObject().Name() : "none"; }
    static void Note(std::string text) { JournalOf->push_back(std::move(text)); }
};

class TestMachine final : public StateMachine {
protected:
    void RegisterForStartEvent() override { JournalOf->push_back("start event"); }
    void RegisterForAdditionalEvents() override { JournalOf->push_back("additional events"); }
    void UnregisterForAdditionalEvents() override { }
};

class StateMachineTest : public testing::EngineFixture {
protected:
    StateMachineTest() { JournalOf = &Journal; }
    ~StateMachineTest() override { JournalOf = nullptr; }
    std::vector<std::string> Journal;
};

TEST_F(StateMachineTest, StatesAreAttachedAtStartAndEnteredAndExitedInTurn)
{
    auto& root = World().CreateGameObject("Machine");
    auto& machine = root.AddComponent<TestMachine>();
    auto& intro = World().CreateGameObject("Intro", &root).AddComponent<NamedState>();
    auto& play = World().CreateGameObject("Play", &root).AddComponent<NamedState>();
    auto& hidden = World().CreateGameObject("Hidden", &root);
    auto& asleep = hidden.AddComponent<NamedState>();
    // Inactive before the first frame, so the search in Start() passes this state by.
    hidden.SetActive(false);
    intro.SetDefaultNextState(&play);
    machine._initialState = &intro;

    StepFrames(1);
    EXPECT_EQ(intro.Owner(), &machine);
    EXPECT_EQ(asleep.Owner(), nullptr); // not active: not attached
    machine.StartInitialState();
    machine.GotoDefaultNextState();
    EXPECT_EQ(machine.GetCurrentState(), &play);
    EXPECT_TRUE(play.IsActiveState());
    EXPECT_FALSE(intro.IsActiveState());
    machine.GotoDefaultNextState(); // Play has no default next state
    EXPECT_EQ(machine.GetCurrentState(), &play);
    // The second GotoDefaultNextState() left no entry, which shows that Play was neither exited
    // nor entered again.
    EXPECT_EQ(Journal,
        (std::vector<std::string> {"start event", "additional events", "enter Intro from none", "exit Intro to Play",
            "enter Play from Intro"}));
}

TEST_F(StateMachineTest, ToggleGroupsAnimatorParametersAndRestartedRoutines)
{
    auto& panel = World().CreateGameObject("Tabs");
    auto& group = panel.AddComponent<uikit::ToggleGroup>();
    // The group is on the parent, so enrolment has to climb one level from the tab to find it.
    auto& tab = World().CreateGameObject("Tab", &panel);
    auto& toggle = tab.AddComponent<uikit::Toggle>();
    tab.AddComponent<EnrollInToggleGroup>();
    StepFrames(1);
    EXPECT_EQ(toggle.Group(), &group);

    auto controller = std::make_shared<engine::AnimatorController>("Door");
    controller->Parameters.push_back({"Open"});
    auto& animator = World().CreateGameObject("Door").AddComponent<engine::Animator>();
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "Open")); // no controller
    animator.SetRuntimeAnimatorController(controller);
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "Open"));
    // The comparison is exact, so a different case is a different name.
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "open"));

    // Only the second routine runs; on an inactive object none does, and the condition is not asked.
    int first = 0;
    int second = 0;
    const auto counting = [](int& counter) -> engine::Routine {
        while (true) {
            ++counter;
            co_await engine::WaitForNextFrame {};
        }
    };
    engine::Coroutine running;
    ComponentExtensions::StartOrRestartCoroutine(group, running, counting(first));
    ComponentExtensions::StartOrRestartCoroutine(group, running, counting(second));
    StepFrames(2);
    // A routine runs up to its first wait as soon as it is started: the first counts 1 and is then
    // replaced, while the second counts 1 at the start and once in each of the two frames, making
    // 3.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    int asked = 0;
    // When the condition answers false, the handle ends up with no running routine, although the
    // second one was still running before the call.
    ComponentExtensions::StartOrRestartCoroutine(group, running, counting(first), [&asked] {
        ++asked;
        return false;
    });
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(asked, 1);
    panel.SetActive(false);
    // This condition would answer true if asked; the count staying at 1 proves that the inactive
    // object is rejected first.
    ComponentExtensions::StartOrRestartCoroutine(group, running, counting(first), [&asked] { return ++asked > 0; });
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(first, 1);
}

} // namespace
} // namespace ruvo::ui
