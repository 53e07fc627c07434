/*
 * Steps a tween frame by frame and checks when its samples, end value and callback come, and what
 * an interrupt, a reset, a second start or a deactivation does to a run in flight. The fixture
 * puts a recording tween on an object in a test world, and the tests step whole frames by hand.
 * StartTween applies the first sample itself, so with frames of a quarter of Duration the samples
 * are 0.25, 0.5, 0.75 and 1, and completion comes on the fourth step after the start.
 */
#include "ui/widgets/TweenAnimatable.h"

#include "platform/ui/Canvas.h"
#include "testing/EngineFixture.h"
#include "ui/widgets/ColorTweens.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo::ui {
namespace {

// A tween that writes each curve time it is given (the curve is the identity) and 1 at the end.
class RecordingTween final : public TweenAnimatable {
public:
    std::vector<float> Samples;
    float Value = 0;
    int Ends = 0;
    int Interrupts = 0;

protected:
    engine::Routine AnimationCoroutine() override
    {
        double t = 0;
        float u = 0;
        while (NextTimeStep(t, u)) {
            Samples.push_back(u);
            Value = u;
            co_await engine::WaitForNextFrame {};
        }
        // Set outright, because the last u may be 1.2 or, with a Duration of 0, there is no step
        // at all.
        Value = 1;
        ++Ends;
        Complete();
    }
    void OnInterrupted() override
    {
        Value = 1;
        ++Interrupts;
    }
};

class TweenAnimatableTest : public testing::EngineFixture {
protected:
    TweenAnimatableTest()
    {
        // A quarter of the Duration set below and exact in binary, so samples such as 0.5 and 0.75
        // can be compared with ==.
        FrameInterval = std::chrono::milliseconds(250);
        Object = &World().CreateGameObject("Element");
        Tween = &Object->AddComponent<RecordingTween>();
        Tween->Duration = 1;
        Tween->OnFinishCallback = [this] { ++Callbacks; };
        StepFrames(1); // so that a start outside a frame sees one frame's time
    }

    engine::GameObject* Object = nullptr;
    RecordingTween* Tween = nullptr;
    int Callbacks = 0;
};

TEST_F(TweenAnimatableTest, AppliesTheCurveOncePerFrameFromInsideTheStartThenTheExactEndAndTheCallback)
{
    struct Case {
        int Milliseconds;
        std::vector<float> Samples;
    };
    // The test comes before the increment: never u = 0, and the last sample may lie beyond 1.
    for (const Case& c : {Case {250, {0.25f, 0.5f, 0.75f, 1.0f}}, Case {300, {0.3f, 0.6f, 0.9f, 1.2f}}}) {
        FrameInterval = std::chrono::milliseconds(c.Milliseconds);
        // The start reads the delta of the current frame, so one frame of the new length has to
        // pass first.
        StepFrames(1);
        Tween->Samples.clear();
        const int before = Callbacks;
        Tween->StartTween();
        EXPECT_TRUE(Tween->IsRunning());
        ASSERT_EQ(Tween->Samples.size(), 1u) << c.Milliseconds;
        StepFrames(3);
        // Ends the test on a wrong count, before the loop can index past the shorter vector.
        ASSERT_EQ(Tween->Samples.size(), c.Samples.size()) << c.Milliseconds;
        for (std::size_t i = 0; i < c.Samples.size(); ++i)
            EXPECT_NEAR(Tween->Samples[i], c.Samples[i], 1e-5) << c.Milliseconds << " sample " << i;
        EXPECT_FALSE(Tween->IsComplete());
        EXPECT_EQ(Callbacks, before);
        StepFrames(1); // the fifth step: the end value and the callback
        EXPECT_EQ(Tween->Value, 1);
        EXPECT_TRUE(Tween->IsComplete());
        EXPECT_EQ(Callbacks, before + 1);
        EXPECT_TRUE(Tween->IsRunning()); // until the driving routine has seen the end
        StepFrames(1);
        EXPECT_FALSE(Tween->IsRunning());
        EXPECT_EQ(Tween->Samples.size(), c.Samples.size());
    }
    EXPECT_EQ(Callbacks, 2); // set once, called by every run that completes
}

// NextTimeStep asks for t below Duration first, and 0 < 0 fails, so the loop body is skipped and
// the run completes within StartTween. The driving routine still needs one more frame to clear
// IsRunning.
TEST_F(TweenAnimatableTest, ADurationOfZeroEndsAndCallsBackInsideTheStart)
{
    Tween->Duration = 0;
    Tween->StartTween();
    EXPECT_TRUE(Tween->Samples.empty());
    EXPECT_EQ(Tween->Value, 1);
    EXPECT_TRUE(Tween->IsComplete());
    EXPECT_EQ(Callbacks, 1);
    EXPECT_TRUE(Tween->IsRunning());
    StepFrames(1);
    EXPECT_FALSE(Tween->IsRunning());
}

TEST_F(TweenAnimatableTest, AStartOnAnInactiveObjectCompletesAtOnceWithoutMovingAndCallsBackOnce)
{
    Object->SetActive(false);
    Tween->StartTween();
    // The first start left the complete flag true, and completing again does nothing, hence one
    // callback for two starts.
    Tween->StartTween();
    EXPECT_TRUE(Tween->Samples.empty());
    EXPECT_EQ(Tween->Value, 0);
    EXPECT_FALSE(Tween->IsRunning());
    EXPECT_TRUE(Tween->IsComplete());
    EXPECT_EQ(Callbacks, 1);
}

TEST_F(TweenAnimatableTest, InterruptSnapsTheValueAndTheRunInFlightStillCompletesAtItsEnd)
{
    auto& group = Object->AddComponent<uikit::CanvasGroup>();
    auto& fade = Object->AddComponent<TweenCanvasGroupAlphaInterpolated>();
    fade.InitialValue = 0;
    fade.FinalValue = 1;
    fade.Duration = 1;
    int faded = 0;
    fade.OnFinishCallback = [&] { ++faded; };
    fade.StartTween();
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.Alpha, 0.5f);
    // Snaps alpha, but the animation routine keeps its own t of 0.5, so the next frame writes 0.75
    // over the snapped 1.
    fade.Interrupt();
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_FALSE(fade.IsComplete());
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.Alpha, 0.75f); // the run in flight goes on writing
    StepFrames(1);
    EXPECT_EQ(faded, 0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    EXPECT_EQ(faded, 1);
    EXPECT_TRUE(fade.IsComplete());
    fade.Interrupt(); // not running: still snaps to the end
    EXPECT_EQ(faded, 1);
}

TEST_F(TweenAnimatableTest, ResetStopsTheRunWithoutACallbackAndTheNextStartBeginsAgain)
{
    Tween->StartTween();
    StepFrames(1);
    Tween->ResetTween();
    StepFrames(5);
    EXPECT_EQ(Tween->Samples, (std::vector<float> {0.25f, 0.5f}));
    EXPECT_FALSE(Tween->IsRunning());
    EXPECT_FALSE(Tween->IsComplete());
    EXPECT_EQ(Callbacks, 0);
    Tween->StartTween();
    EXPECT_EQ(Tween->Samples.back(), 0.25f);
    StepFrames(4);
    EXPECT_EQ(Callbacks, 1);
}

TEST_F(TweenAnimatableTest, StartsInFlightStartNothingNewAndTheRunCallsBackOncePerStart)
{
    Tween->StartTween();
    Tween->StartTween(); // same frame: one run
    StepFrames(2);
    Tween->StartTween(); // in flight: the run goes on from where it is
    // IsRunning does not tell whether a run is in flight: it is false here while the first run
    // still has samples to write.
    EXPECT_FALSE(Tween->IsRunning());
    StepFrames(2);
    EXPECT_EQ(Tween->Samples, (std::vector<float> {0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(Callbacks, 1);
    EXPECT_TRUE(Tween->IsComplete());
}

TEST_F(TweenAnimatableTest, AStartFromItsOwnCallbackStartsNothingBecauseTheFinishingRunIsStillInFlight)
{
    // The callback runs inside Complete, so the animation routine has not returned yet and counts
    // as in flight. The nested start clears the complete flag but makes no run, so nothing sets
    // the flag again.
    Tween->OnFinishCallback = [this] {
        ++Callbacks;
        Tween->StartTween();
    };
    Tween->StartTween();
    StepFrames(6);
    EXPECT_EQ(Callbacks, 1);
    EXPECT_EQ(Tween->Samples.size(), 4u);
    EXPECT_FALSE(Tween->IsComplete());
    EXPECT_FALSE(Tween->IsRunning());
    StepFrames(4);
    EXPECT_EQ(Tween->Samples.size(), 4u); // no routine runs
}

TEST_F(TweenAnimatableTest, DeactivatingStopsTheRunWhereItIsAndALaterStartAnimatesAfresh)
{
    Tween->StartTween();
    StepFrames(1);
    Object->SetActive(false);
    StepFrames(5);
    EXPECT_EQ(Tween->Value, 0.5f);
    EXPECT_TRUE(Tween->IsRunning()); // the tween has no handling of its own for it
    EXPECT_FALSE(Tween->IsComplete());
    Object->SetActive(true);
    // The old run was stopped with the object, so this start makes a new one from t = 0 instead of
    // going on from 0.5.
    Tween->StartTween();
    EXPECT_EQ(Tween->Samples.back(), 0.25f);
    StepFrames(4);
    EXPECT_EQ(Callbacks, 1);
}

} // namespace
} // namespace ruvo::ui
