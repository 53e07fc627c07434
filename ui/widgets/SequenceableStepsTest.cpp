/*
 * Runs the animated sequence steps in a simulated world and checks when they complete and what
 * they show meanwhile. A timing test puts a step on an object, subscribes to its completion
 * through Watch, starts Animate as a coroutine and moves the clock by hand, then compares the
 * noted times with the start. Frames last 125 ms, so the expected times are multiples of 0.125 s
 * and include the extra frame a polling step needs to see that its tween has ended. The animator
 * tests build on the same fixture, add a state machine and raise its end events themselves.
 */
#include "ui/widgets/SequenceableSteps.h"

#include "platform/ui/UiTestScene.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "testing/TriggerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {
namespace {

// A tween that notes when its runs begin and end.
class TimedTween final : public TweenAnimatable {
public:
    // Both lists belong to the test and are written through without a null check, so they must be
    // set before the tween runs and must outlive it. Several tweens may share one list, which then
    // shows the order in which they began.
    std::vector<double>* Starts = nullptr;
    std::vector<double>* Ends = nullptr;

protected:
    engine::Routine AnimationCoroutine() override
    {
        Starts->push_back(GetWorld().GetTime().ScaledTime());
        double t = 0;
        float u = 0;
        // One frame passes per time step, so an end falls on a frame boundary: with 125 ms frames
        // a 0.5 s tween ends four frames after its start.
        while (NextTimeStep(t, u))
            co_await engine::WaitForNextFrame {};
        Ends->push_back(GetWorld().GetTime().ScaledTime());
        Complete();
    }
    void OnInterrupted() override { }
};

class SequenceableStepsTest : public testing::EngineFixture {
protected:
    SequenceableStepsTest()
    {
        // An eighth of a second is exact in binary, so sums of frames stay exact too and times can
        // be compared without a frame-sized tolerance.
        FrameInterval = std::chrono::milliseconds(125);
        Host = &World().CreateGameObject("Steps");
        StepFrames(1);
    }

    double Now() { return World().GetTime().ScaledTime(); }
    // Notes the time of every completion of the step.
    void Watch(Sequenceable& step)
    {
        // The handler stays subscribed for the life of the step. A test that runs the same step
        // again clears Completions and must not watch it a second time, or each completion would
        // be noted twice.
        step.OnComplete.Subscribe([this](Sequenceable&) { Completions.push_back(Now()); });
    }

    engine::GameObject* Host = nullptr;
    std::vector<double> Completions;
};

TEST_F(SequenceableStepsTest, ABonusTextCountsAtEvenIntervalsAndCompletesRightAfterTheFinalPoints)
{
    // The hook is a static that all tests share, so the bound formatting is kept here and put back
    // at the end. The " of " wording differs from the plain "current/maximum", which proves that
    // the text came through the hook.
    auto formatting = SequenceableBonusText::FormatBonusScore.Get();
    SequenceableBonusText::FormatBonusScore
        = [](std::int32_t points, std::int32_t max) { return std::to_string(points) + " of " + std::to_string(max); };
    struct Case {
        std::int32_t Start, Final;
        float Duration;
        std::vector<std::pair<double, std::string>> Shown; // seconds after the start, text
    };
    // The interval is the duration divided by the points to count: 10 to 14 in 1 s gives four
    // steps of 0.25 s, and 3 to 5 in 0.5 s gives two of 0.25 s. Both land on every second frame. A
    // final value equal to the start or below it leaves nothing to count.
    for (const Case& c : {
             Case {10, 14, 1.0f, {{0.25, "11 of 63"}, {0.5, "12 of 63"}, {0.75, "13 of 63"}, {1.0, "14 of 63"}}},
             Case {3, 5, 0.5f, {{0.25, "4 of 63"}, {0.5, "5 of 63"}}},
             Case {7, 7, 1.0f, {}}, // nothing to count: at once, text untouched
             Case {9, 4, 1.0f, {}},
         }) {
        auto& object = World().CreateGameObject("Bonus", Host);
        auto& text = object.AddComponent<uikit::Text>();
        text.SetText("untouched");
        auto& step = object.AddComponent<SequenceableBonusText>();
        step._text = &text;
        step._duration = c.Duration;
        step.StartPoints = c.Start;
        step.FinalPoints = c.Final;
        step.MaxPoints = 63;
        Watch(step);
        Completions.clear();
        const double start = Now();
        std::vector<std::pair<double, std::string>> shown;
        step.StartCoroutine(step.Animate());
        // Twelve frames make 1.5 s, half a second more than the longest count, so a surplus
        // completion would show up. The text is read before the next frame is stepped, so a change
        // is noted with the time of the frame that made it.
        for (int frame = 0; frame < 12; ++frame) {
            if (text.GetText() != "untouched" && (shown.empty() || shown.back().second != text.GetText()))
                shown.emplace_back(Now() - start, text.GetText());
            StepFrames(1);
        }
        EXPECT_EQ(shown, c.Shown) << c.Start << " to " << c.Final;
        ASSERT_EQ(Completions.size(), 1u) << c.Start << " to " << c.Final;
        // The completion shares the frame of the last text, 1.0 s for 10 to 14, with no interval
        // after it. With nothing to count it comes at 0 s, inside StartCoroutine.
        EXPECT_DOUBLE_EQ(Completions[0] - start, c.Shown.empty() ? 0 : c.Shown.back().first);

        // Reset and Skip write the text even where Animate left it untouched: 9 to 4 reads "9 of
        // 63" after Reset and "4 of 63" after Skip.
        step.Reset();
        EXPECT_EQ(text.GetText(), std::to_string(c.Start) + " of 63");
        step.Skip();
        EXPECT_EQ(text.GetText(), std::to_string(c.Final) + " of 63");
        World().Destroy(&object);
    }
    SequenceableBonusText::FormatBonusScore = std::move(formatting);
}

TEST_F(SequenceableStepsTest, ABonusTextWithoutItsFormattingWarnsAndShowsThePlainScore)
{
    auto formatting = SequenceableBonusText::FormatBonusScore.Get();
    SequenceableBonusText::FormatBonusScore = nullptr;
    testing::ConsoleCapture console;
    auto& text = Host->AddComponent<uikit::Text>();
    auto& step = Host->AddComponent<SequenceableBonusText>();
    step._text = &text;
    // StartPoints stays 0. Skip goes straight to the final points, so a single text is formatted
    // and a single warning is expected.
    step.FinalPoints = 12;
    step.MaxPoints = 63;
    step.Skip();
    EXPECT_EQ(text.GetText(), "12/63");
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "bonus score"), 1u);
    SequenceableBonusText::FormatBonusScore = std::move(formatting);
}

TEST_F(SequenceableStepsTest, AMultiTweenRunsItsTweensTogetherOrEachAfterThePreviousAndCompletesOnce)
{
    struct Case {
        bool Parallel;
        std::vector<double> Starts; // seconds after the start
        double Completion;
    };
    // The step polls once per frame, before the tweens step: it sees an end in the frame after, so each next serial
    // tween starts then, and so does the completion.
    for (const Case& c : {Case {true, {0, 0, 0}, 2.125}, Case {false, {0, 0.625, 1.75}, 3.875}}) {
        auto& object = World().CreateGameObject("Multi", Host);
        auto& step = object.AddComponent<SequenceableMultiTween>();
        step._executeInParallel = c.Parallel;
        std::vector<double> starts, ends;
        for (float duration : {0.5f, 1.0f, 2.0f}) {
            auto& tween = World().CreateGameObject("Tween", &object).AddComponent<TimedTween>();
            tween.Duration = duration;
            // The three tweens write to one list, so starts[i] is the i-th start in time. It
            // belongs to the i-th tween because the step starts them in list order.
            tween.Starts = &starts;
            tween.Ends = &ends;
            step._tweens.emplace_back(&tween);
        }
        Watch(step);
        Completions.clear();
        const double start = Now();
        step.StartCoroutine(step.Animate());
        AdvanceTime(5);
        // An assertion that ends the test, because the loop below indexes three entries.
        ASSERT_EQ(starts.size(), 3u) << c.Parallel;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(starts[i] - start, c.Starts[i], 1e-9) << c.Parallel << " tween " << i;
        ASSERT_EQ(Completions.size(), 1u) << c.Parallel;
        EXPECT_NEAR(Completions[0] - start, c.Completion, 1e-9) << c.Parallel;
        World().Destroy(&object);
    }

    // An empty list completes inside its first step.
    auto& empty = Host->AddComponent<SequenceableMultiTween>();
    Watch(empty);
    Completions.clear();
    // StartCoroutine runs the routine up to its first wait before it returns. With no tween to
    // wait for, the completion is already there and no frame has to be stepped.
    empty.StartCoroutine(empty.Animate());
    EXPECT_EQ(Completions.size(), 1u);
}

TEST_F(SequenceableStepsTest, ATweenStepCompletesWhenItsTweenDoesAndAnInactiveTweenAtOnce)
{
    std::vector<double> starts, ends;
    auto& tweenObject = World().CreateGameObject("Tween", Host);
    auto& tween = tweenObject.AddComponent<TimedTween>();
    tween.Duration = 0.5f;
    tween.Starts = &starts;
    tween.Ends = &ends;
    auto& step = Host->AddComponent<SequenceableTween>();
    step._tween = &tween;
    Watch(step);
    const double start = Now();
    step.StartCoroutine(step.Animate());
    AdvanceTime(1);
    ASSERT_EQ(Completions.size(), 1u);
    EXPECT_NEAR(Completions[0] - start, 0.625, 1e-9); // seen in the frame after the tween's end

    // A step that waited for a tween on an inactive object would hold up its whole sequence, so it
    // has to complete without one. The watcher from the first run is still subscribed; only its
    // notes are cleared.
    tweenObject.SetActive(false);
    Completions.clear();
    step.StartCoroutine(step.Animate());
    EXPECT_EQ(Completions.size(), 1u); // in its first step
}

TEST_F(SequenceableStepsTest, AClipStepCompletesWhenItsClipStopsOrAtOnceWithoutWaiting)
{
    auto clip = std::make_shared<engine::AnimationClip>("TileScaleUpBounce", 0.5f);
    for (bool wait : {true, false}) {
        auto& object = World().CreateGameObject("Tile", Host);
        object.SetActive(false); // settings before the step wakes
        auto& animation = object.AddComponent<engine::Animation>();
        // Switched off so that the clip found playing below was started by Animate and not by the
        // component as it woke.
        animation.PlayAutomatically = false;
        auto& step = object.AddComponent<SequenceableAnimation>();
        step._clip = clip;
        step._waitTillComplete = wait;
        object.SetActive(true);
        EXPECT_EQ(step.ClipName(), "TileScaleUpBounce");
        Watch(step);
        Completions.clear();
        const double start = Now();
        step.StartCoroutine(step.Animate());
        EXPECT_TRUE(animation.IsPlaying("TileScaleUpBounce"));
        AdvanceTime(1);
        ASSERT_EQ(Completions.size(), 1u) << wait;
        // The allowance of 0.126 s is one frame of 0.125 s plus a little for rounding, as the stop
        // may be noticed a frame away from the clip's length. Without waiting, the completion must
        // carry the start time itself.
        if (wait)
            EXPECT_NEAR(Completions[0] - start, 0.5, 0.126);
        else
            EXPECT_EQ(Completions[0], start);
        World().Destroy(&object);
    }

    // Without its animation component it never completes.
    auto& bare = World().CreateGameObject("Bare", Host).AddComponent<SequenceableAnimation>();
    Watch(bare);
    Completions.clear();
    bare.StartCoroutine(bare.Animate());
    AdvanceTime(1);
    EXPECT_TRUE(Completions.empty());
    bare.Skip();
    bare.Reset();
}

// Puts the state machine on Host ahead of the step, since the step drives the one on its own
// object.
class SequenceableAnimatorTest : public SequenceableStepsTest {
protected:
    SequenceableAnimatorTest()
    {
        auto controller = ruvo::testing::TriggerController({"Idle", "Pop"}, {});
        Animator = &Host->AddComponent<engine::Animator>();
        Animator->SetRuntimeAnimatorController(controller);
        Step = &Host->AddComponent<SequenceableAnimator>();
        Step->StateName = "Pop";
        Watch(*Step);
        StepFrames(1);
    }

    // Raises the end event by hand, so a test decides when the animation ends and no clip has to
    // play out. The step goes by the object in the event.
    void Ended(engine::GameObject& object) { DomainEvents::Raise(AnimationEndedEvent {&object, "Pop", ""}); }

    engine::Animator* Animator = nullptr;
    SequenceableAnimator* Step = nullptr;
};

// Of the four end events one counts: the first comes before Animate, the second names another
// object, the third completes the step, and the last finds it no longer animating.
TEST_F(SequenceableAnimatorTest, CompletesOnceOnTheEndEventOfItsOwnObjectOnly)
{
    auto& other = World().CreateGameObject("Other");
    Ended(*Host); // not animating yet: ignored
    Step->StartCoroutine(Step->Animate());
    EXPECT_TRUE(Step->IsAnimating());
    EXPECT_EQ(Animator->GetCurrentAnimatorStateInfo(0).Name, "Pop");
    Ended(other);
    EXPECT_TRUE(Completions.empty());
    Ended(*Host);
    EXPECT_EQ(Completions.size(), 1u);
    EXPECT_FALSE(Step->IsAnimating());
    Ended(*Host);
    EXPECT_EQ(Completions.size(), 1u);
}

TEST_F(SequenceableAnimatorTest, AResetHoldsTheStateMachineAtTheStateAndTheNextRunGivesItsSpeedBack)
{
    // A speed other than the usual 1 tells a true restore from a fallback to the default. It goes
    // from 1.5 to 0, stays 0 through the second reset and returns to 1.5 with Animate.
    Animator->SetSpeed(1.5f);
    Step->Reset();
    EXPECT_EQ(Animator->Speed(), 0);
    EXPECT_EQ(Animator->GetCurrentAnimatorStateInfo(0).Name, "Pop");
    Step->Reset(); // a second reset does not take the held speed for the one to restore
    Ended(*Host); // a reset step completes on its object's next end
    EXPECT_EQ(Completions.size(), 1u);
    Step->StartCoroutine(Step->Animate());
    EXPECT_EQ(Animator->Speed(), 1.5f);
}

TEST_F(SequenceableAnimatorTest, WithoutAUsableStateMachineItCompletesAtOnce)
{
    // A disabled state machine plays nothing that could bring an end event, so the step must not
    // wait for one.
    Animator->SetEnabled(false);
    Step->StartCoroutine(Step->Animate());
    EXPECT_EQ(Completions.size(), 1u);
    EXPECT_FALSE(Step->IsAnimating());
    Step->Skip();
    Step->Reset();
    EXPECT_FALSE(Step->IsAnimating());
}

TEST_F(SequenceableStepsTest, ACardAnimationPopsTheCellsOfTheActiveLayoutInTurn)
{
    auto& canvas = uikit::testing::AddCanvas(World());
    auto& step = canvas.AddComponent<SequenceCardAnim>();
    std::vector<TweenScale*> cells;
    std::vector<engine::GameObject*> layouts;
    // The layouts hold one, two and three cells and only the middle one is active, so the number
    // collected tells which layout was taken.
    for (int count = 1; count <= 3; ++count) {
        auto& layout = uikit::testing::AddRect(World(), canvas, "Layout" + std::to_string(count), {});
        layout.SetActive(count == 2);
        layouts.push_back(&layout);
        for (int i = 0; i < count; ++i) {
            auto& cell = uikit::testing::AddRect(World(), layout, "Cell" + std::to_string(i), {});
            auto& tween = cell.AddComponent<TweenScale>();
            tween.Duration = 0.5f;
            if (count == 2)
                cells.push_back(&tween);
        }
    }
    // An inactive child's cells are not collected.
    auto& hidden = uikit::testing::AddRect(World(), *layouts[1], "Hidden", {});
    hidden.AddComponent<TweenScale>();
    hidden.SetActive(false);
    step._oneRewardLayout = layouts[0];
    step._twoRewardLayout = layouts[1];
    step._threeRewardLayout = layouts[2];
    Watch(step);
    StepFrames(1);

    step.Reset();
    ASSERT_EQ(step.CellsToAnimate().size(), 2u);
    for (auto* cell : cells)
        EXPECT_FALSE(cell->GetGameObject().ActiveSelf());
    // The first cell's tween ends at 0.5 s and the poll at 0.625 s shows the second cell. That
    // tween ends at 1.125 s, and the poll at 1.25 s completes the step.
    const double start = Now();
    step.StartCoroutine(step.Animate());
    EXPECT_TRUE(cells[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cells[1]->GetGameObject().ActiveSelf()); // waits for the first cell's tween
    AdvanceTime(0.5);
    EXPECT_TRUE(cells[0]->IsComplete());
    EXPECT_FALSE(cells[1]->GetGameObject().ActiveSelf());
    AdvanceTime(0.125); // seen in the next frame's poll
    EXPECT_TRUE(cells[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Completions.empty());
    AdvanceTime(1);
    ASSERT_EQ(Completions.size(), 1u);
    EXPECT_NEAR(Completions[0] - start, 1.25, 1e-9);

    // A second reset without a run in between finds the cells hidden and collects none.
    step.Reset();
    step.Reset();
    EXPECT_TRUE(step.CellsToAnimate().empty());
}

TEST_F(SequenceableStepsTest, ACardAnimationWithoutAnActiveLayoutWarnsAndCompletesAtOnce)
{
    testing::ConsoleCapture console;
    auto& step = Host->AddComponent<SequenceCardAnim>();
    // None of the three layout handles is set, so Reset collects nothing and Animate has no cell
    // to wait for.
    step.Reset();
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "no active reward layout"), 1u);
    Watch(step);
    step.StartCoroutine(step.Animate());
    EXPECT_EQ(Completions.size(), 1u);
}

} // namespace
} // namespace ruvo::ui
