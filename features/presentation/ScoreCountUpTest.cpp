/*
 * Checks the counting text alone, then driven by ScoreAnimator through raised domain events, and
 * finally the cell score's view model. The fixtures build one object holding label, counter and,
 * for the animator tests, an Animator and a ScoreAnimator, and step the engine in fixed frames.
 * Expected values depend on the frame length and on StartTween already advancing the count by one
 * frame, so changing either shifts the indexes used below.
 */
#include "features/presentation/ScoreAnimationViewModel.h"
#include "features/presentation/ScoreAnimator.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace ruvo::ui {
namespace {

// Frames of a quarter second, which binary fractions hold exactly, so the halfway values are exact halves.
class ScoreCountUpTest : public ruvo::testing::EngineFixture {
protected:
    ScoreCountUpTest() { FrameInterval = std::chrono::milliseconds(250); }

    template<class T = TweeningIntOverRichText> T& AddCounter()
    {
        auto& object = World().CreateGameObject("Score");
        Label = &object.AddComponent<uikit::Text>();
        auto& counter = object.AddComponent<T>();
        // Gives the new components one frame before a test uses them.
        StepFrames(1);
        return counter;
    }

    // The value after the start, then after each of the frames.
    std::vector<std::int32_t> Count(TweeningIntOverRichText& counter, std::int32_t target, int frames)
    {
        counter.SetTargetValue(target);
        counter.StartTween();
        // The first entry is read right after StartTween and already holds one frame of progress,
        // so entry i stands for (i + 1) * 0.25 seconds.
        std::vector<std::int32_t> shown {counter.CurrentValue()};
        for (int frame = 0; frame < frames; ++frame) {
            StepFrames(1);
            shown.push_back(counter.CurrentValue());
        }
        return shown;
    }

    uikit::Text* Label = nullptr;
};

// For target 5 over 2 s the exact values are 0.625, 1.25, 1.875, 2.5, 3.125, 3.75, 4.375 and 5,
// which round to 1, 1, 2, 2, 3, 4, 4 and 5. The ninth entry shows that the value then stays put.
TEST_F(ScoreCountUpTest, AFixedDurationCountsAlongTheCurveAndRoundsHalvesToEven)
{
    auto& counter = AddCounter();
    counter.Duration = 2;
    // Linear over 2 s: one second in (the fourth value) is halfway, 2.5 and 3.5.
    EXPECT_EQ(Count(counter, 5, 8), (std::vector<std::int32_t> {1, 1, 2, 2, 3, 4, 4, 5, 5}));
    // The counter stands at 5 after the first run; without going back to 0 the next count would
    // cover only 5 to 7.
    counter.SetCurrentValue(0);
    // Halfway to 7 is 3.5, which goes up to the even 4, while 2.5 above went down to 2. The two
    // together tell rounding to even from rounding halves up or down.
    EXPECT_EQ(Count(counter, 7, 8)[3], 4);
    EXPECT_TRUE(counter.IsComplete());
    EXPECT_EQ(Label->GetText(), "7");

    counter.SetCurrentValue(-3);
    EXPECT_EQ(Label->GetText(), "-3") << "plain digits with a leading minus";
    counter.SetCurrentValue(12345);
    EXPECT_EQ(Label->GetText(), "12345") << "no group separators";
}

// The duration is the distance divided by the speed in whole seconds: 35 / 10 gives 3 and 9 / 10
// gives 0, so the second count has no time to run in.
TEST_F(ScoreCountUpTest, AVariableDurationFollowsTheDistanceAndACapLimitsIt)
{
    auto& counter = AddCounter();
    counter._hasVariableDuration = true;
    counter.UnitsPerSecond = 10;
    counter.SetTargetValue(35);
    counter.StartTween();
    AdvanceTime(2.3);
    EXPECT_TRUE(counter.IsCounting()) << "35 units at 10 a second take 3 s";
    EXPECT_LT(counter.CurrentValue(), 35);
    AdvanceTime(0.75);
    EXPECT_FALSE(counter.IsCounting());
    EXPECT_EQ(counter.CurrentValue(), 35);

    counter.SetCurrentValue(0);
    counter.SetTargetValue(9);
    counter.StartTween();
    EXPECT_EQ(counter.CurrentValue(), 9) << "less than one second's worth shows the target at once";
    EXPECT_TRUE(counter.IsComplete());

    auto& capped = AddCounter<TweeningIntOverRichTextDurationCapped>();
    capped.SetVariableDuration(true);
    capped.UnitsPerSecond = 10;
    capped._maxDuration = 2;
    // Uncapped, 100 units at 10 a second would take 10 s. With the cap of 2 s, entry 3 is one
    // second in and shows half of 100.
    const auto shown = Count(capped, 100, 9);
    EXPECT_EQ(shown[3], 50) << "capped at 2 s: halfway after one";
    EXPECT_EQ(shown.back(), 100);
}

TEST_F(ScoreCountUpTest, ACurveAboveOneOvershootsBeforeTheLastFrameSetsTheTarget)
{
    auto& counter = AddCounter();
    counter.Duration = 1;
    // The curve ends at 1.2 instead of 1, so at 1 s (entry 3) the value is 10 * 1.2 = 12. The
    // following frame puts it on the target itself.
    counter._animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1.2f);
    const auto shown = Count(counter, 10, 5);
    EXPECT_EQ(shown[3], 12);
    EXPECT_EQ(shown.back(), 10);
}

// The callback must run within StartTween, since no frame is stepped before the check. Code
// waiting for the count to finish thus goes on even when the counter is disabled.
TEST_F(ScoreCountUpTest, AnInactiveCounterCompletesAtOnceWithoutMoving)
{
    auto& counter = AddCounter();
    int finished = 0;
    counter.OnFinishCallback = [&] { ++finished; };
    counter.SetEnabled(false);
    counter.SetTargetValue(40);
    counter.StartTween();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(counter.CurrentValue(), 0);
}

// Adds a pulse animator and a ScoreAnimator set up for the device player on the tutorial board,
// which spares the tests an open gameboard.
class ScoreAnimatorTest : public ScoreCountUpTest {
protected:
    ScoreAnimatorTest()
    {
        auto controller = std::make_shared<engine::AnimatorController>("PlayerScore");
        // Declares the two parameters ScoreAnimator writes, with the types its SetFloat and
        // SetTrigger calls need.
        for (const auto& [name, type] :
            {std::pair {ScoreAnimator::BlendParameter, engine::AnimatorControllerParameterType::Float},
                std::pair {ScoreAnimator::ScaleTrigger, engine::AnimatorControllerParameterType::Trigger}}) {
            engine::AnimatorControllerParameter parameter;
            parameter.Name = name;
            parameter.Type = type;
            controller->Parameters.push_back(parameter);
        }
        engine::AnimatorState idle;
        idle.Name = "Idle";
        engine::AnimatorControllerLayer layer;
        layer.Name = "Base";
        layer.States.push_back(idle);
        controller->Layers.push_back(layer);
        Counter = &AddCounter();
        Pulse = &Counter->GetGameObject().AddComponent<engine::Animator>();
        Pulse->SetRuntimeAnimatorController(controller);
        // Added after the counter, because ScoreAnimator::Awake looks for the counting text on its
        // own object.
        Animator = &Counter->GetGameObject().AddComponent<ScoreAnimator>();
        Animator->_isDevicePlayer = true;
        Animator->_isTutorial = true;
        Animator->_playerScoreTextAnimator = Pulse;
        StepFrames(1);
    }

    static void Score(
        bool devicePlayer, std::int64_t score, std::int64_t increase, bool animate = true, bool tutorial = true)
    {
        DomainEvents::Raise(ScoreChangedEvent {devicePlayer, score, animate, tutorial, increase});
    }

    TweeningIntOverRichText* Counter = nullptr;
    engine::Animator* Pulse = nullptr;
    ScoreAnimator* Animator = nullptr;
};

TEST_F(ScoreAnimatorTest, AnotherScoreCountsOnFromTheValueOnScreen)
{
    Score(true, 100, 100);
    AdvanceTime(1);
    // The value is read in mid-count, and the two assertions make sure the second score really
    // interrupts a running count.
    const auto halfway = Counter->CurrentValue();
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, 100);
    Score(true, 200, 100);
    EXPECT_GT(Counter->CurrentValue(), halfway) << "from the shown value, not from 0";
    EXPECT_LT(Counter->CurrentValue(), 100);
    AdvanceTime(2.5);
    EXPECT_EQ(Counter->CurrentValue(), 200);

    Score(true, 7, 0, false);
    EXPECT_EQ(Counter->CurrentValue(), 7) << "without animation the total shows at once";
}

TEST_F(ScoreAnimatorTest, TheDevicePlayersGainSetsThePulseStrength)
{
    Score(true, 50, 50);
    EXPECT_FLOAT_EQ(Pulse->GetFloat(ScoreAnimator::BlendParameter), 1.0f);
    Score(true, 60, 10);
    EXPECT_NEAR(Pulse->GetFloat(ScoreAnimator::BlendParameter), 0.26f, 1e-6);

    Animator->_isDevicePlayer = false;
    // Cleared first, so that a pulse for the gain of 30 would show up as 0.78 instead of the
    // expected 0.
    Pulse->SetFloat(ScoreAnimator::BlendParameter, 0);
    Score(false, 90, 30);
    EXPECT_FLOAT_EQ(Pulse->GetFloat(ScoreAnimator::BlendParameter), 0.0f) << "the opponent's total never pulses";
    EXPECT_GT(Counter->TargetValue(), 60) << "but it counts";
}

TEST_F(ScoreAnimatorTest, ChangesOfAnotherPlayerOrBoardKindOrWithoutABoardAreIgnored)
{
    Score(false, 30, 30);
    Score(true, 40, 40, true, false); // not the tutorial's, and no board is open
    // The target is still at its initial 0, so neither event got as far as TweenScore.
    EXPECT_EQ(Counter->TargetValue(), 0);
}

TEST_F(ScoreCountUpTest, TheCellScoreShowsTheRecordItIsGivenAndNothingForOtherData)
{
    auto& viewModel = World().CreateGameObject("CellScore").AddComponent<ScoreAnimationViewModel>();
    viewModel.SetData(engine::Value::Boxed(std::make_shared<ScoreAnimationData>(ScoreAnimationData {true, "35"})));
    EXPECT_EQ(viewModel.PlayerScore(), "35");
    EXPECT_TRUE(viewModel.ShouldShow());
    // A bare string is not a score record even though it holds the same text, so the record set
    // before must be dropped.
    viewModel.SetData(engine::Value("35"));
    EXPECT_EQ(viewModel.PlayerScore(), "");
    EXPECT_FALSE(viewModel.ShouldShow());
}

} // namespace
} // namespace ruvo::ui
