/*
 * Flies a card between two marker rects and switches a grey image between black and white,
 * checking the values at chosen frames. Each fixture builds a canvas in a test world, sets a frame
 * length that divides the one-second Duration evenly, and steps one frame before the test begins.
 * Since a start applies the first sample itself, n steps after it a run stands at n + 1 frames'
 * worth of time, and the expected numbers below are worked out from that.
 */
#include "ui/widgets/TweenControllers.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// Compares each axis within 0.001, as positions and rotations come out of float arithmetic; the
// label tells which check failed.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-3) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3) << what;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-3) << what;
}

engine::Vector3 Midpoint(engine::Vector3 a, engine::Vector3 b)
{
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
}

class TweenTransformTest : public testing::EngineFixture {
protected:
    TweenTransformTest()
    {
        FrameInterval = std::chrono::milliseconds(250);
        auto& canvas = uikit::testing::AddCanvas(World());
        StartMarker = uikit::RectTransform::Of(uikit::testing::AddRect(
            World(), canvas, "Start", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -100}, {100, 100}}));
        EndMarker = uikit::RectTransform::Of(uikit::testing::AddRect(
            World(), canvas, "End", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60}, {300, 50}}));
        // A depth other than 0 tells the flight, which is held at depth 0, from the landing, which
        // takes the marker's own depth.
        EndMarker->SetLocalPosition({0, 0, 7}); // a slot in front of the board
        auto& card = uikit::testing::AddRect(World(), canvas, "Card", {});
        Card = uikit::RectTransform::Of(card);
        // Set before the tween is added, because the tween copies the scale in Awake. A scale
        // other than 1 shows that the curve multiplies it.
        Card->SetLocalScale({2, 2, 1});
        Tween = &card.AddComponent<TweenTransform>();
        Tween->Duration = 1;
        Tween->Start = StartMarker;
        Tween->End = EndMarker;
        Tween->OnFinishCallback = [this] { ++Callbacks; };
        StepFrames(1);
    }

    uikit::RectTransform* StartMarker = nullptr;
    uikit::RectTransform* EndMarker = nullptr;
    uikit::RectTransform* Card = nullptr;
    TweenTransform* Tween = nullptr;
    int Callbacks = 0;
};

TEST_F(TweenTransformTest, ThePathModeFliesTurnsAndScalesAtDepthZeroAndLandsOnTheEndMarker)
{
    Tween->RotationCurve = engine::AnimationCurve::Constant(0, 1, 1); // half a turn throughout
    Tween->ScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    Tween->StartTween();
    StepFrames(1);
    // The start applied u = 0.25 and the one step u = 0.5, so the linear curves put the card
    // midway.
    const engine::Vector3 halfway = Midpoint(StartMarker->Position(), EndMarker->Position());
    ExpectNear(Card->Position(), {halfway.X, halfway.Y, 0}, "halfway, at depth 0");
    // Half a turn about the normal takes the x axis to its opposite, whichever way it turns.
    ExpectNear(Card->LocalRotation().Rotate({1, 0, 0}), {-1, 0, 0}, "turned 180 degrees about the normal");
    ExpectNear(Card->LocalScale(), {1, 1, 0.5f}, "half the creation scale");

    EndMarker->SetAnchoredPosition({100, 60}); // a moving marker is followed
    // Four frames: u = 0.75, u = 1, the landing with its callback, and one to spare.
    AdvanceTime(1);
    EXPECT_TRUE(Tween->IsComplete());
    EXPECT_EQ(Callbacks, 1);
    ExpectNear(Card->Position(), EndMarker->Position(), "on the end marker, at its depth");
    EXPECT_EQ(Card->GetRect().Width, 300);
    EXPECT_EQ(Card->GetRect().Height, 50);

    Tween->ResetTween();
    ExpectNear(Card->Position(), StartMarker->Position(), "reset to the start marker");
    EXPECT_EQ(Card->GetRect().Width, 100);
    ExpectNear(Card->LocalScale(), {2, 2, 1}, "reset to the creation scale");
    EXPECT_FALSE(Tween->IsComplete());
}

TEST_F(TweenTransformTest, ClampingHoldsAnOvershootingAxisCurveBetweenTheMarkers)
{
    Tween->XCurve = engine::AnimationCurve::Linear(0, 0, 1, 3); // three times the way by the end
    for (bool clamp : {false, true}) {
        // Stops what is left of the previous pass and puts the card back on the start marker.
        Tween->ResetTween();
        Tween->ShouldClampLerp = clamp;
        Tween->StartTween();
        StepFrames(2); // u = 0.75: x factor 2.25
        const float a = StartMarker->Position().X, b = EndMarker->Position().X;
        // Unclamped, the card flies past the end marker to 2.25 times the distance; clamped, the
        // factor is cut to 1, which is the end marker itself.
        EXPECT_NEAR(Card->Position().X, clamp ? b : a + (b - a) * 2.25f, 1e-3) << clamp;
        AdvanceTime(1);
    }
}

TEST_F(TweenTransformTest, TheSizeModeMorphsAnchoredPositionAndSizeAndLeavesScaleAlone)
{
    Tween->TweenRectSize = true;
    // Would halve the card at u = 0.5 if the size mode read it, so the unchanged scale below means
    // something.
    Tween->ScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    Tween->StartTween();
    StepFrames(1);
    // Halfway between the markers: width 100 to 300 gives 200, height 100 to 50 gives 75, x from
    // -200 to 200 gives 0 and y from -100 to 60 gives -20.
    EXPECT_NEAR(Card->GetRect().Width, 200, 1e-3);
    EXPECT_NEAR(Card->GetRect().Height, 75, 1e-3);
    EXPECT_NEAR(Card->AnchoredPosition().X, 0, 1e-3);
    EXPECT_NEAR(Card->AnchoredPosition().Y, -20, 1e-3);
    ExpectNear(Card->LocalScale(), {2, 2, 1}, "scale untouched");
    AdvanceTime(1);
    EXPECT_EQ(Card->GetRect().Width, 300);
    EXPECT_EQ(Card->GetRect().Height, 50);
    EXPECT_TRUE(Tween->IsComplete());
}

TEST_F(TweenTransformTest, WithAMarkerMissingTheRunEndsOnItsFirstStepAtTheEndMarkerIfAny)
{
    Tween->Start = nullptr;
    Tween->StartTween();
    StepFrames(1);
    EXPECT_TRUE(Tween->IsComplete());
    ExpectNear(Card->Position(), EndMarker->Position(), "at the end marker");

    // With no start marker the reset restores only the scale and the flags, so the card stays on
    // the end marker.
    Tween->ResetTween();
    const engine::Vector3 before = Card->Position();
    // Now the landing is skipped too, yet the run still completes and calls back.
    Tween->End = nullptr;
    Tween->StartTween();
    StepFrames(1);
    EXPECT_TRUE(Tween->IsComplete());
    ExpectNear(Card->Position(), before, "not moved");
    EXPECT_EQ(Callbacks, 2);
}

TEST_F(TweenTransformTest, AnInterruptPutsTheCardOnTheEndMarkerAtTheScaleCurvesEndAndCompletes)
{
    Tween->ScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1.5f);
    Tween->StartTween();
    Tween->Interrupt();
    ExpectNear(Card->Position(), EndMarker->Position(), "on the end marker");
    // The curve is 1.5 at time 1, so 2 becomes 3 and 1 becomes 1.5.
    ExpectNear(Card->LocalScale(), {3, 3, 1.5f}, "creation scale times the curve at 1");
    EXPECT_TRUE(Tween->IsComplete());
    EXPECT_EQ(Callbacks, 1);
}

class TweenColorControllerTest : public testing::EngineFixture {
protected:
    TweenColorControllerTest()
    {
        // An eighth of the Duration, so each frame moves the grey by 0.125.
        FrameInterval = std::chrono::milliseconds(125);
        auto& object = uikit::testing::AddRect(World(), uikit::testing::AddCanvas(World()), "Lock", {});
        Image = &object.AddComponent<uikit::Image>();
        Tween = &object.AddComponent<TweenColorGraphic>();
        Tween->Duration = 1;
        Tween->InitialValue = {0, 0, 0, 1};
        Tween->FinalValue = {1, 1, 1, 1};
        // Added after the tween and its colours, because the controller looks up the tween and
        // copies both colours in Awake.
        Controller = &object.AddComponent<TweenColorController>();
        StepFrames(1);
    }

    // One channel is enough, as red, green and blue are equal in both colours.
    float Grey() const { return Image->GetColor().R; }

    uikit::Image* Image = nullptr;
    TweenColor* Tween = nullptr;
    TweenColorController* Controller = nullptr;
};

TEST_F(TweenColorControllerTest, SwitchesToTheFinalColourAndBackOverTheTweensDuration)
{
    Controller->TweenToFinal();
    AdvanceTime(0.5);
    EXPECT_NEAR(Grey(), 0.625f, 1e-3); // the first sample comes inside the start
    AdvanceTime(1);
    EXPECT_EQ(Grey(), 1.0f);
    // The first run has ended and IsRunning is false again, so this switch interrupts nothing and
    // starts a full run of its own.
    Controller->TweenToInitial();
    AdvanceTime(0.5);
    EXPECT_NEAR(Grey(), 0.375f, 1e-3);
    AdvanceTime(1);
    EXPECT_EQ(Grey(), 0.0f);
}

TEST_F(TweenColorControllerTest, ASwitchBackMidRunJumpsToTheEndAndCarriesOnBackFromThereInTheRunInFlight)
{
    const double start = World().GetTime().ScaledTime();
    Controller->TweenToFinal();
    StepFrames(5); // three quarters of the way
    EXPECT_NEAR(Grey(), 0.75f, 1e-3);
    Controller->TweenToInitial();
    EXPECT_EQ(Grey(), 1.0f); // the interrupt puts the final colour
    StepFrames(1);
    EXPECT_NEAR(Grey(), 0.125f, 1e-3); // seven eighths of the way back
    // The limit of three seconds lets a run that does not complete fail the checks below instead
    // of looping for ever.
    while (!Tween->IsComplete() && World().GetTime().ScaledTime() - start < 3)
        StepFrames(1);
    // Eight frames of 0.125 s: seven bring u from 0.125 to 1, and the eighth completes the run.
    EXPECT_NEAR(World().GetTime().ScaledTime() - start, 1.0, 1e-6); // when the first run would have ended
    EXPECT_EQ(Grey(), 0.0f);
}

} // namespace
} // namespace ruvo::ui
