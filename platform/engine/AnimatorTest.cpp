/*
 * Drives Animator and the older Animation component with a fake clock and checks the resulting
 * states, clip events, curve values and warnings. Small builder functions assemble clips and
 * controllers in memory, and MakeAnimator puts a controller on an object next to a DiceView, which
 * receives the events and holds the animated Brightness. Event methods and state behaviours append
 * to the fixture's one Journal, so their order relative to each other can be checked. Inputs are
 * set before StepFrames, and the expectations then read what that step made of them.
 */
#include "platform/engine/Animator.h"

#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"
#include "testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ruvo::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Receives the clip events and carries the animated property.
class DiceView final : public Component, public Reflectable {
public:
    // Must be set before an event reaches the object, because the event methods push through it
    // directly.
    std::vector<std::string>* Journal = nullptr;
    // Starts at a value that none of the test curves produces (they stay within 0 to 2), so a
    // curve that was never written shows up as a failed expectation.
    float Brightness = -1;

    void OnDiceHit(int face) { Journal->push_back("OnDiceHit(" + std::to_string(face) + ")"); }
    void OnRollDone() { Journal->push_back("OnRollDone"); }
    void OnIdleLoop() { Journal->push_back("OnIdleLoop"); }
    float GetBrightness() const { return Brightness; }
    void SetBrightness(float value) { Brightness = value; }
};

// Records enter and exit only. OnStateUpdate keeps its empty default, so frames in which a state
// merely plays on add nothing to the journal.
class Journaling final : public StateMachineBehaviour {
public:
    explicit Journaling(std::vector<std::string>& journal)
        : _journal(journal)
    { }
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override
    {
        _journal.push_back("enter " + state.Name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override
    {
        _journal.push_back("exit " + state.Name);
    }

private:
    // A reference to the vector that DiceView also writes to, which keeps callbacks and clip
    // events in one sequence, as in "OnRollDone, enter Settle".
    std::vector<std::string>& _journal;
};

// Without a clip the state counts as one second long and animates nothing, which is enough for
// tests that only look at transitions.
AnimatorState State(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr)
{
    AnimatorState state;
    state.Name = std::move(name);
    state.Motion = std::move(clip);
    return state;
}

AnimatorCondition When(AnimatorConditionMode mode, std::string parameter, float threshold = 0)
{
    AnimatorCondition condition;
    condition.Mode = mode;
    condition.Parameter = std::move(parameter);
    condition.Threshold = threshold;
    return condition;
}

// Leaves HasExitTime false and Duration 0, so the transition cuts as soon as its conditions hold.
// With an empty condition list it would never be taken.
AnimatorStateTransition To(std::string destination, std::vector<AnimatorCondition> conditions)
{
    AnimatorStateTransition transition;
    transition.Destination = std::move(destination);
    transition.Conditions = std::move(conditions);
    return transition;
}

AnimatorStateTransition AtExit(std::string destination, float exitTime, float duration = 0)
{
    AnimatorStateTransition transition;
    transition.Destination = std::move(destination);
    transition.HasExitTime = true;
    transition.ExitTime = exitTime;
    transition.Duration = duration;
    return transition;
}

// DefaultState stays empty, so the first entry of states is where the layer starts; reordering the
// list changes the starting state.
AnimatorControllerLayer Layer(std::string name, float weight, std::vector<AnimatorState> states)
{
    AnimatorControllerLayer layer;
    layer.Name = std::move(name);
    layer.DefaultWeight = weight;
    layer.States = std::move(states);
    return layer;
}

// The value reaches DefaultFloat only. Int, Bool and Trigger parameters keep 0 or false as their
// default whatever is passed.
AnimatorControllerParameter Parameter(std::string name, AnimatorControllerParameterType type, float value = 0)
{
    AnimatorControllerParameter parameter;
    parameter.Name = std::move(name);
    parameter.Type = type;
    parameter.DefaultFloat = value;
    return parameter;
}

// The time is in seconds of the clip, not normalized: 0.25 in the Rolling clip of 0.5 s lies at
// its middle.
AnimationEvent Event(float time, std::string function, Value parameter = {})
{
    AnimationEvent event;
    event.Time = time;
    event.FunctionName = std::move(function);
    event.Parameter = std::move(parameter);
    return event;
}

class AnimatorTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        auto& registry = TypeRegistry::Shared();
        // The registry is shared by the whole process while SetUp runs before each test, so the
        // type is defined only the first time. The method names must match the FunctionName of the
        // events, and the type name is the one the curve bindings use.
        if (!registry.Find(typeid(DiceView)))
            registry.Define<DiceView, Reflectable>("AnimatorTest.DiceView")
                .Method("OnDiceHit", &DiceView::OnDiceHit)
                .Method("OnRollDone", &DiceView::OnRollDone)
                .Method("OnIdleLoop", &DiceView::OnIdleLoop)
                .Property("Brightness", &DiceView::GetBrightness, &DiceView::SetBrightness);
        // Steps of 1/8 s are exact in binary, so event and exit times fall on frame edges without rounding.
        FrameInterval = std::chrono::milliseconds(125);
    }

    // Returns a clip that is still mutable, so a test can add curves before handing it to a state
    // or component as const.
    static std::shared_ptr<AnimationClip> Clip(
        std::string name, float length, bool loop, std::vector<AnimationEvent> events = {})
    {
        auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
        clip->Events = std::move(events);
        return clip;
    }

    // Idle goes to Rolling on the Roll trigger, Rolling fades to Settle at its end, and Settle
    // cuts back to Idle at its end. Held is entered from any state while the Held parameter is
    // true and left for Idle once it is false. Only Rolling and Settle carry a behaviour, so
    // entering or leaving Idle and Held adds nothing to the journal.
    std::shared_ptr<AnimatorController> DiceController()
    {
        auto controller = std::make_shared<AnimatorController>("Dice");
        controller->Parameters = {Parameter("Roll", AnimatorControllerParameterType::Trigger),
            Parameter("Held", AnimatorControllerParameterType::Bool)};
        AnimatorState idle = State("Idle", Clip("Idle", 1, true, {Event(0.5f, "OnIdleLoop")}));
        idle.Transitions = {To("Rolling", {When(AnimatorConditionMode::If, "Roll")})};
        AnimatorState rolling
            = State("Rolling", Clip("Rolling", 0.5f, false, {Event(0.25f, "OnDiceHit", 1), Event(0.5f, "OnRollDone")}));
        rolling.Transitions = {AtExit("Settle", 1.0f, 0.125f)};
        rolling.Behaviours = {std::make_shared<Journaling>(Journal)};
        AnimatorState settle = State("Settle", Clip("Settle", 0.25f, false));
        settle.Transitions = {AtExit("Idle", 1.0f)};
        settle.Behaviours = rolling.Behaviours;
        AnimatorState held = State("Held", Clip("Held", 1, true));
        held.Transitions = {To("Idle", {When(AnimatorConditionMode::IfNot, "Held")})};
        // The list copies the states, so their transitions and behaviours have to be complete by
        // this point.
        AnimatorControllerLayer base = Layer("Base", 1, {idle, rolling, settle, held});
        // An any-state transition never leads to its own state, so Held plays on while the
        // parameter stays true instead of restarting every frame.
        base.AnyStateTransitions = {To("Held", {When(AnimatorConditionMode::If, "Held")})};
        controller->Layers = {base};
        return controller;
    }

    // Can be called several times in one test; each call adds another object with its own DiceView
    // and Animator, all writing to the same Journal.
    Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller)
    {
        GameObject& dice = World().CreateGameObject("Dice");
        dice.AddComponent<DiceView>().Journal = &Journal;
        auto& animator = dice.AddComponent<Animator>();
        animator.SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    // One row per frame: clock time, current state, its normalized time, the state faded into, and what happened.
    std::string Row(const Animator& animator)
    {
        auto current = animator.GetCurrentAnimatorStateInfo(0);
        auto next = animator.GetNextAnimatorStateInfo(0);
        std::string happened;
        for (const auto& entry : Journal)
            happened += (happened.empty() ? "" : ", ") + entry;
        // Emptied for the next call, so a row lists only what happened since the previous one.
        Journal.clear();
        char line[160];
        // The column widths 7 and 6 fit "Rolling" and "Settle", the longest names the table shows
        // there; a longer name would shift the columns.
        std::snprintf(line, sizeof line, "%5.3f | %-7s | %5.3f | %-6s | %s", World().GetTime().ScaledTime(),
            current.Name.c_str(), current.NormalizedTime, next.Name.empty() ? "-" : next.Name.c_str(),
            happened.c_str());
        return line;
    }

    std::vector<std::string> Journal;
};

// Covers a trigger, an exit time with a fade, an exit time with a cut, and an any-state transition
// in one run. An event fires in the step whose window [from, to) contains it: OnIdleLoop at 0.5 s
// is missing from the 0.500 row and appears in the 0.625 row. OnRollDone sits at the very end of a
// clip that does not loop, so it fires as soon as 0.5 s is reached.
TEST_F(AnimatorTest, TransitionsAndClipEventsFollowTheFakeClock)
{
    Animator& animator = MakeAnimator(DiceController());
    std::vector<std::string> table;
    for (int frame = 1; frame <= 16; ++frame) {
        if (frame == 6)
            animator.SetTrigger("Roll");
        if (frame == 14)
            animator.SetBool("Held", true);
        if (frame == 16)
            animator.SetBool("Held", false);
        // The step comes after the inputs, so a trigger set for frame 6 already shows in the row
        // of 0.750.
        StepFrames(1);
        table.push_back(Row(animator));
    }
    // time  | current | norm. | next   | callbacks and clip events of the frame
    EXPECT_THAT(table,
        ElementsAreArray({
            "0.125 | Idle    | 0.125 | -      | ",
            "0.250 | Idle    | 0.250 | -      | ",
            "0.375 | Idle    | 0.375 | -      | ",
            "0.500 | Idle    | 0.500 | -      | ",
            "0.625 | Idle    | 0.625 | -      | OnIdleLoop",
            "0.750 | Rolling | 0.000 | -      | enter Rolling", // the trigger cuts to Rolling
            "0.875 | Rolling | 0.250 | -      | ",
            "1.000 | Rolling | 0.500 | -      | ",
            "1.125 | Rolling | 0.750 | -      | OnDiceHit(1)",
            "1.250 | Rolling | 1.000 | Settle | OnRollDone, enter Settle", // exit time 1: a fade of 1/8 s
            "1.375 | Settle  | 0.500 | -      | exit Rolling",
            "1.500 | Idle    | 0.000 | -      | exit Settle",
            "1.625 | Idle    | 0.125 | -      | ",
            "1.750 | Held    | 0.000 | -      | ", // from any state
            "1.875 | Held    | 0.125 | -      | ",
            "2.000 | Idle    | 0.000 | -      | ",
        }));
    EXPECT_FALSE(animator.GetBool("Held"));
}

TEST_F(AnimatorTest, ALoopingStatesEventsRepeatAndTriggersWaitUntilUsed)
{
    auto controller = DiceController();
    Animator& animator = MakeAnimator(controller);
    animator.SetTrigger("Roll");
    animator.SetTrigger("Roll"); // a trigger is a flag, not a count
    StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base.Rolling"));
    // Play ends Rolling at once without a fade, which gives "exit Rolling". Had the second
    // SetTrigger been counted, Idle would now leave for Rolling again.
    animator.Play("Idle", 0, 0.25f);
    for (int frame = 0; frame < 16; ++frame)
        StepFrames(1);
    // Two seconds from a quarter in: the loop's event at one half passed twice.
    EXPECT_THAT(Journal, ElementsAre("enter Rolling", "exit Rolling", "OnIdleLoop", "OnIdleLoop"));
    // The start at 0.25 plus two passes of one second; the whole part keeps the number of loops
    // done.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 2.25f);
}

// Each mode gets one value that passes and one that does not. Greater and Less are strict: 3
// against a threshold of 3 is not greater, and 2 against 2 is not less.
TEST_F(AnimatorTest, ConditionsCompareParametersByMode)
{
    struct Case {
        AnimatorConditionMode Mode;
        float Threshold;
        int Value;
        bool Taken;
    };
    const std::vector<Case> cases
        = {{AnimatorConditionMode::Greater, 2, 3, true}, {AnimatorConditionMode::Greater, 3, 3, false},
            {AnimatorConditionMode::Less, 3, 2, true}, {AnimatorConditionMode::Less, 2, 2, false},
            {AnimatorConditionMode::Equals, 6, 6, true}, {AnimatorConditionMode::Equals, 6, 5, false},
            {AnimatorConditionMode::NotEqual, 6, 5, true}, {AnimatorConditionMode::NotEqual, 6, 6, false}};
    for (const auto& c : cases) {
        auto controller = std::make_shared<AnimatorController>("Faces");
        controller->Parameters = {Parameter("Face", AnimatorControllerParameterType::Int)};
        AnimatorState from = State("From");
        from.Transitions = {To("To", {When(c.Mode, "Face", c.Threshold)})};
        controller->Layers = {Layer("Base", 1, {from, State("To")})};
        Animator& animator = MakeAnimator(controller);
        animator.SetInteger("Face", c.Value);
        // One frame is enough, since the transition has neither an exit time nor a fade.
        StepFrames(1);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).Name, c.Taken ? "To" : "From")
            << static_cast<int>(c.Mode) << " " << c.Threshold << " " << c.Value;
    }
}

TEST_F(AnimatorTest, LayersBlendTheirCurvesByWeightAndPlayJumpsToANormalizedTime)
{
    auto controller = std::make_shared<AnimatorController>("Glow");
    controller->Parameters = {Parameter("Pace", AnimatorControllerParameterType::Float, 1)};
    auto dark = Clip("Dark", 1, true);
    dark->Curves = {{"", "AnimatorTest.DiceView", "Brightness", AnimationCurve::Constant(0, 1, 0)}};
    auto pulse = Clip("Pulse", 1, true);
    pulse->Curves = {{"", "AnimatorTest.DiceView", "Brightness", AnimationCurve::Linear(0, 0, 1, 1)}};
    AnimatorState pulseState = State("Pulse", pulse);
    pulseState.SpeedParameter = "Pace";
    controller->Layers = {Layer("Base", 1, {State("Dark", dark)}), Layer("Glow", 0.5f, {pulseState})};
    Animator& animator = MakeAnimator(controller);
    auto& view = *animator.GetComponent<DiceView>();

    EXPECT_EQ(animator.GetLayerIndex("Glow"), 1);
    EXPECT_EQ(animator.GetLayerIndex("Nope"), -1);
    // With -1 as layer the state is looked up across the layers, here by its full path.
    animator.Play("Glow.Pulse", -1, 0.5f);
    StepFrames(1); // Pulse at 0.625 over Dark at 0, half weight
    // 0.625 * 0.5 from Pulse plus 0 from Dark.
    EXPECT_FLOAT_EQ(view.Brightness, 0.3125f);
    animator.SetLayerWeight(1, 1);
    animator.SetFloat("Pace", 2);
    StepFrames(1); // twice as fast: 0.875
    // At weight 1 the later layer replaces Dark's value completely, so Brightness is the pulse
    // curve itself at 0.625 + 2 * 0.125.
    EXPECT_FLOAT_EQ(view.Brightness, 0.875f);
    // One pass of the one-second clip takes half a second at Pace 2.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(1).Length, 0.5f);

    animator.SetSpeed(0);
    StepFrames(2);
    EXPECT_FLOAT_EQ(view.Brightness, 0.875f);
    animator.Play("Missing");
    // This controller only has Pace, so the call is a warning and the test carries on.
    animator.SetFloat("Roll", 1);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Warning, "'Missing'"), 1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Warning, "'Roll' does not exist"), 1u);
}

TEST_F(AnimatorTest, TheClipComponentPlaysQueuesCrossFadesAndStopsByName)
{
    GameObject& object = World().CreateGameObject("Badge");
    auto& view = object.AddComponent<DiceView>();
    view.Journal = &Journal;
    auto& animation = object.AddComponent<Animation>();
    auto spin = Clip("Spin", 0.5f, false, {Event(0.5f, "OnRollDone")});
    spin->Curves = {{"", "", "Brightness", AnimationCurve::Linear(0, 0, 0.5f, 1)}};
    auto glow = Clip("Glow", 1, true);
    glow->Curves = {{"", "", "Brightness", AnimationCurve::Constant(0, 1, 2)}};
    animation.AddClip(spin);
    animation.AddClip(glow);
    EXPECT_EQ(animation.GetClipCount(), 2u);

    ASSERT_TRUE(animation.Play("Spin"));
    animation.PlayQueued("Glow");
    // The speed belongs to the named state and outlasts this playback, so it still applies to the
    // cross-fade below.
    animation["Spin"]->Speed = 2;
    StepFrames(1); // 0.25 of 0.5
    EXPECT_FLOAT_EQ(view.Brightness, 0.5f);
    StepFrames(1); // the end: the event, the last frame, and the queued clip takes over
    EXPECT_THAT(Journal, ElementsAre("OnRollDone"));
    EXPECT_TRUE(animation.IsPlaying("Glow"));
    EXPECT_FALSE(animation.IsPlaying("Spin"));
    EXPECT_FLOAT_EQ(view.Brightness, 2);

    // Spin had reached its end, and the fade starts it again from 0: one frame at double speed
    // brings it to 0.25 s, while 0.125 s of the 0.25 s fade have passed.
    animation.CrossFade("Spin", 0.25f);
    StepFrames(1); // halfway: Spin (still at double speed) at 0.25 s, 0.5, weighs half; Glow (2) the other half
    EXPECT_FLOAT_EQ(view.Brightness, 1.25f);
    // The fade is complete after this second frame, which stops the clip that was faded out.
    StepFrames(1);
    EXPECT_FALSE(animation.IsPlaying("Glow"));

    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
    animation.Rewind("Spin");
    // Time, Enabled and Weight are set by hand because Sample writes the enabled clips as they
    // stand; no frame is stepped in between. At 0.25 s of 0.5 s the line gives 0.5.
    animation["Spin"]->Time = 0.25f;
    animation["Spin"]->Enabled = true;
    animation["Spin"]->Weight = 1;
    animation.Sample();
    EXPECT_FLOAT_EQ(view.Brightness, 0.5f);
    EXPECT_FALSE(animation.Play("Nope"));
}

} // namespace
} // namespace ruvo::engine
