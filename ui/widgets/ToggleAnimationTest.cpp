/*
 * Checks ToggleAnimation, its trigger binding and the animator relay by stepping simulated frames
 * of fixed length. The fixture places one rectangle at anchored Y 20, so the default offset of -5
 * makes 15 the pressed position, and it logs started and ended events as text in Events. A typical
 * test toggles, steps some frames and then compares Y, the state flags and the log.
 */
#include "ui/widgets/ToggleAnimation.h"

#include "platform/ui/UiTestScene.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "testing/TriggerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class ToggleAnimationTest : public testing::EngineFixture {
protected:
    ToggleAnimationTest()
    {
        // A binary fraction of a second, so adding up frames gives no rounding error. The default
        // run of 0.1 s then ends in the seventh frame: six make 0.09375 s, seven 0.109375 s.
        FrameInterval = std::chrono::microseconds(15625); // 1/64 s
        auto& canvas = uikit::testing::AddCanvas(World());
        Element = &uikit::testing::AddRect(
            World(), canvas, "Key", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {80, 80}});
        Rect = uikit::RectTransform::Of(*Element);
        Toggle = &Element->AddComponent<ToggleAnimation>();
        Toggle->_animationStartEventId = "KeyDown";
        Toggle->_animationEndEventId = "KeyDone";
        // A straight line makes the expected offset a plain share of the elapsed time.
        Toggle->_animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        _started = DomainEvents::RegisterDomainEventHandler<ToggleAnimationStartedEvent>(
            [this](const ToggleAnimationStartedEvent& e) { Events.push_back("started " + e.Id + Pressed(e.Pressed)); });
        _ended = DomainEvents::RegisterDomainEventHandler<ToggleAnimationEndedEvent>(
            [this](const ToggleAnimationEndedEvent& e) { Events.push_back("ended " + e.Id + Pressed(e.Pressed)); });
        StepFrames(1);
    }
    ~ToggleAnimationTest() override
    {
        // Both handlers capture this fixture, so they have to leave the bus before it is
        // destroyed.
        DomainEvents::UnregisterDomainEventHandler<ToggleAnimationStartedEvent>(*_started);
        DomainEvents::UnregisterDomainEventHandler<ToggleAnimationEndedEvent>(*_ended);
    }

    static std::string Pressed(bool pressed) { return pressed ? " pressed" : " released"; }
    float Y() const { return Rect->AnchoredPosition().Y; }
    double Now() { return World().GetTime().ScaledTime(); }
    // Steps until no run is in progress (a release that follows a press included).
    void RunToEnd()
    {
        // The limit of 2 simulated seconds keeps a run that does not end from hanging the test.
        const double start = Now();
        while (Toggle->IsAnimating() && Now() - start < 2)
            StepFrames(1);
    }

    engine::GameObject* Element = nullptr;
    uikit::RectTransform* Rect = nullptr;
    ToggleAnimation* Toggle = nullptr;
    std::vector<std::string> Events;

private:
    std::shared_ptr<GenericHandler<ToggleAnimationStartedEvent>> _started;
    std::shared_ptr<GenericHandler<ToggleAnimationEndedEvent>> _ended;
};

TEST_F(ToggleAnimationTest, APressSinksAlongTheCurveAndAReleaseRisesEachWithItsEvents)
{
    const double start = Now();
    Toggle->Toggle(true, true);
    EXPECT_EQ(Events, (std::vector<std::string> {"started KeyDown pressed"}));
    EXPECT_EQ(Y(), 20); // the first step applies nothing
    StepFrames(3); // 3/64 s of 0.1 s
    // 3/64 s is 0.46875 of the run, so the element has sunk 2.34375 and stands at 17.65625.
    EXPECT_NEAR(Y(), 20 - 5 * (3 / 64.0 / 0.1), 1e-3);
    RunToEnd();
    EXPECT_NEAR(Now() - start, 7 / 64.0, 1e-9); // the first frame whose time reaches 0.1 s
    EXPECT_EQ(Y(), 15);
    EXPECT_EQ(Events.back(), "ended KeyDone pressed");
    Toggle->Toggle(true, true); // already pressed: nothing
    EXPECT_EQ(Events.size(), 2u);

    Toggle->Toggle(false, true);
    EXPECT_EQ(Events.size(), 2u); // a release announces no start
    StepFrames(3);
    EXPECT_NEAR(Y(), 15 + 5 * (3 / 64.0 / 0.1), 1e-3);
    RunToEnd();
    EXPECT_EQ(Y(), 20);
    EXPECT_EQ(Events.back(), "ended KeyDone released");
}

TEST_F(ToggleAnimationTest, EveryToggleRestartsFromAnEndPosition)
{
    Toggle->Toggle(true, false);
    StepFrames(3);
    EXPECT_TRUE(Events.empty()); // no started event without raiseStartEvent
    Toggle->Toggle(false, true); // a release in mid-press starts from the fully pressed position
    EXPECT_EQ(Y(), 15);
    // Two frames raise it to 16.5625, so the jump back to 20 below can only come from the new
    // press.
    StepFrames(2);
    Toggle->Toggle(true, true); // a press in mid-release starts from rest
    EXPECT_EQ(Y(), 20);
    RunToEnd();
    EXPECT_EQ(Y(), 15);

    // Moved by something else, it returns to the captured rest on the next reset.
    Rect->SetAnchoredPosition({10, 40});
    Toggle->Reset();
    EXPECT_EQ(Y(), 20);
}

TEST_F(ToggleAnimationTest, PlayUpAfterDownFollowsACompletedPressWithARelease)
{
    Toggle->_playUpAfterDown = true;
    Toggle->Toggle();
    // The press run flips the state itself when it ends, which leaves the loop in that same frame;
    // the count of events stops it if no release follows.
    while (Toggle->IsPressed() && Events.size() < 2)
        StepFrames(1);
    EXPECT_EQ(Y(), 15); // the release starts at once from the fully pressed position
    EXPECT_TRUE(Toggle->IsAnimating());
    RunToEnd();
    EXPECT_EQ(Y(), 20);
    // One started event against two ended ones: each run reports its end, but only a press reports
    // a start.
    EXPECT_EQ(Events,
        (std::vector<std::string> {"started KeyDown pressed", "ended KeyDone pressed", "ended KeyDone released"}));
}

TEST_F(ToggleAnimationTest, DisablingPutsItUpAtRestAndTheOverrideHoldsThePositionAgainstOthers)
{
    Toggle->Toggle(true, true);
    StepFrames(2);
    Toggle->SetEnabled(false);
    EXPECT_FALSE(Toggle->IsPressed());
    EXPECT_FALSE(Toggle->IsAnimating());
    EXPECT_EQ(Y(), 20);
    Toggle->SetEnabled(true);

    Toggle->_overrideEngineAnimation = true;
    // This press counts as a change only because disabling cleared the pressed state.
    Toggle->Toggle(true, true);
    RunToEnd();
    Rect->SetAnchoredPosition({10, 100}); // a state machine animating the element
    StepFrames(1);
    // The late update has written the last place of the finished run over the 100.
    EXPECT_EQ(Y(), 15);
}

TEST_F(ToggleAnimationTest, TheTriggerBindingPressesReleasesOrFlipsByItsData)
{
    auto& binding = Element->AddComponent<ToggleAnimationTriggerBinding>();
    struct Case {
        engine::Value Data;
        bool Pressed;
    };
    // The cases share one component, so their order matters: the second true changes nothing, the
    // empty value flips released to pressed, and 7 flips it back.
    for (const Case& c : {Case {engine::Value(true), true}, Case {engine::Value(true), true},
             Case {engine::Value(false), false}, Case {engine::Value(), true}, Case {engine::Value(7), false}}) {
        binding.Fire(c.Data);
        EXPECT_EQ(Toggle->IsPressed(), c.Pressed);
    }
    // The last case left it released, so a press that got through would show.
    Element->SetActive(false);
    binding.Fire(engine::Value(true)); // only while active in the hierarchy
    EXPECT_FALSE(Toggle->IsPressed());
}

TEST_F(ToggleAnimationTest, AStartedEventWithItsIdSetsTheTriggerOfTheStateMachine)
{
    auto controller = ruvo::testing::TriggerController({"Idle", "Glowing"}, {{"Glow", "Glowing"}});
    auto& lamp = World().CreateGameObject("Lamp");
    auto& animator = lamp.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    auto& relay = lamp.AddComponent<SetTriggerOnToggleAnimationStartedEvent>();
    relay._idOfEvent = "KeyDown";
    relay._triggerToSet = "Glow";
    StepFrames(1);

    // An event with another id comes first, to show that the relay filters by id and not by event
    // type alone.
    DomainEvents::Raise(ToggleAnimationStartedEvent {"OtherKey", true});
    StepFrames(1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).Name, "Idle");
    Toggle->Toggle(true, true);
    StepFrames(1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).Name, "Glowing");
}

} // namespace
} // namespace ruvo::ui
