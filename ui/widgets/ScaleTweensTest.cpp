/*
 * Plays the scale, rotation and width tweens on a real canvas element and compares the transform
 * with values worked out by hand. The fixture fixes the frame length, so each stepped frame moves
 * a tween by a known share of its duration. StartTween already takes the first step, which is why
 * a check after one more frame sees two steps of progress. The distance tween is driven by moving
 * another element instead.
 */
#include "ui/widgets/ScaleTweens.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruvo::ui {
namespace {

class ScaleTweenTest : public testing::EngineFixture {
protected:
    ScaleTweenTest()
    {
        // A quarter of a second per frame: a tween of one second stands at 0.25 right after its
        // start and at 0.5 after one stepped frame.
        FrameInterval = std::chrono::milliseconds(250);
        Canvas = &uikit::testing::AddCanvas(World());
        Element = &uikit::testing::AddRect(World(), *Canvas, "Element", {});
        StepFrames(1);
    }
    uikit::Vector3 Scale() { return uikit::Transform::Of(*Element)->LocalScale(); }

    engine::GameObject* Canvas = nullptr;
    engine::GameObject* Element = nullptr;
};

TEST_F(ScaleTweenTest, ScalesForwardOnItsCurveAndBackOnTheReverseCurve)
{
    auto& tween = Element->AddComponent<TweenScale>();
    tween.Duration = 1;
    tween.InitialValue = {1, 1, 1};
    tween.FinalValue = {2, 2, 2};
    // The middle key is 0.9 rather than 0.5, so a reverse run that used the straight forward curve
    // would give 1.5 instead of 1.1 and fail.
    tween._reverseAnimationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.9f, 0, 0}, {1, 1, 0, 0}});
    tween.StartTween();
    StepFrames(1);
    EXPECT_NEAR(Scale().X, 1.5f, 1e-5);
    StepFrames(4);
    EXPECT_EQ(Scale(), (uikit::Vector3 {2, 2, 2}));
    tween.ReverseTween();
    EXPECT_TRUE(tween.IsReversing());
    StepFrames(1);
    EXPECT_NEAR(Scale().X, 2 - 0.9f, 1e-5); // the reverse curve at a half
    StepFrames(4);
    EXPECT_EQ(Scale(), (uikit::Vector3 {1, 1, 1}));
    EXPECT_FALSE(tween.IsReversing()); // cleared at the end of the run
}

TEST_F(ScaleTweenTest, TheCurveValueAsTheScaleEndsByTheFinalValueSetting)
{
    // Each pass uses a new object, so the second one does not start from the scale the first has
    // left. The curve ends on 0.8 to make the two endings differ: 1 with the final value applied,
    // 0.8 without.
    for (const bool setFinal : {true, false}) {
        auto& object = uikit::testing::AddRect(World(), *Canvas, "Pop", {});
        auto& tween = object.AddComponent<TweenScale>();
        tween.Duration = 1;
        tween._useCurveValueDirectly = true;
        tween.SetFinalValue = setFinal;
        tween.FinalValue = {1, 1, 1};
        tween.AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.8f);
        tween.StartTween();
        StepFrames(1);
        EXPECT_NEAR(uikit::Transform::Of(object)->LocalScale().Y, 0.4f, 1e-5);
        StepFrames(4);
        EXPECT_NEAR(uikit::Transform::Of(object)->LocalScale().Y, setFinal ? 1 : 0.8f, 1e-5) << setFinal;
    }
}

TEST_F(ScaleTweenTest, TheCurrentScaleBecomesTheStartAndAnInterruptedReverseEndsOnTheInitialValue)
{
    uikit::Transform::Of(*Element)->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto& tween = Element->AddComponent<TweenScale>();
    tween.Duration = 1;
    tween._useCurrentAsInitial = true;
    tween.InitialValue = {1, 1, 1};
    tween.FinalValue = {2, 2, 2};
    tween.StartTween();
    EXPECT_EQ(tween.InitialValue, (uikit::Vector3 {0.5f, 0.5f, 0.5f}));
    // The first step is taken inside StartTween: 0.5 + (2 - 0.5) * 0.25 = 0.875.
    EXPECT_NEAR(Scale().X, 0.875f, 1e-5);
    StepFrames(5);

    // The first run has overwritten InitialValue with 0.5. It is set anew, and capturing is
    // switched off so that the reverse run does not replace it with the current scale of 2.
    tween._useCurrentAsInitial = false;
    tween.InitialValue = {1, 1, 1};
    tween.ReverseTween();
    tween.Interrupt();
    EXPECT_EQ(Scale(), (uikit::Vector3 {1, 1, 1}));
    EXPECT_FALSE(tween.IsReversing());

    tween.ResetTweenAndScale();
    EXPECT_EQ(Scale(), (uikit::Vector3 {0.5f, 0.5f, 0.5f})); // the scale when the tween was made
}

TEST_F(ScaleTweenTest, AReverseOnAnInactiveTweenCompletesAtOnceAndLeavesTheDirectionForTheNextStart)
{
    auto& tween = Element->AddComponent<TweenScale>();
    // An inactive element cannot run the routine, so the start completes at once. The code that
    // clears the direction sits in the routine and is not reached, which leaves IsReversing true.
    Element->SetActive(false);
    int finished = 0;
    tween.OnFinishCallback = [&] { ++finished; };
    tween.ReverseTween();
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tween.IsReversing());
}

TEST_F(ScaleTweenTest, AScaleByDistanceFollowsTheShareOfTheWayTheTrackedElementHasTravelled)
{
    auto& mover = uikit::testing::AddRect(World(), *Canvas, "Mover", {});
    auto& moverRect = *uikit::RectTransform::Of(mover);
    auto& tween = Element->AddComponent<TweenScaleByDistance>();
    tween._objectTrackPosition = &moverRect;
    tween.Destination = {100, 0};
    tween.InitialValue = {1, 1, 1};
    tween.FinalValue = {3, 3, 3};
    tween.AnimationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); // eased: 0.5 at a half
    tween.StartTween();
    // The whole 100 units are still to go, so progress is 0 and the start scale shows.
    EXPECT_EQ(Scale().X, 1);
    // Half of the way is left, so the curve is sampled at 0.5 and the scale becomes 1 + 2 * 0.5 =
    // 2.
    moverRect.SetAnchoredPosition({50, 0});
    StepFrames(1);
    EXPECT_NEAR(Scale().X, 1 + 2 * tween.AnimationCurve.Evaluate(0.5f), 1e-5);
    StepFrames(20);
    EXPECT_FALSE(tween.IsComplete()); // never arrives: steps on
    moverRect.SetAnchoredPosition({100, 0});
    // Two frames are needed: the first applies scale 3, and the second finds the end scale
    // reached, leaves the loop and completes.
    StepFrames(2);
    EXPECT_EQ(Scale(), (uikit::Vector3 {3, 3, 3}));
    EXPECT_TRUE(tween.IsComplete());

    // Already at the destination: no way to travel, progress 1.
    tween.ResetTween();
    tween.StartTween();
    StepFrames(2);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(Scale(), (uikit::Vector3 {3, 3, 3}));
}

TEST_F(ScaleTweenTest, ARandomRotationBetweenEqualBoundsTurnsExactlyThatFar)
{
    // Adding the tween to an active element would wake it at once and draw the angle from the
    // default bounds of 0.
    Element->SetActive(false);
    auto& tween = Element->AddComponent<TweenRandomRotation>();
    tween.MinimumRotation = 30;
    tween.MaximumRotation = 30;
    Element->SetActive(true); // drawn when the tween wakes
    EXPECT_EQ(tween.FinalValue, 30);
    tween.Duration = 0.5f;
    tween.StartTween();
    StepFrames(3);
    // Compared as quaternions, which hold half the angle: 30 degrees about Z give Z = sin 15° =
    // 0.259 and W = cos 15° = 0.966.
    const auto expected = uikit::Quaternion::Euler({0, 0, 30});
    const auto turned = uikit::Transform::Of(*Element)->LocalRotation();
    EXPECT_NEAR(turned.Z, expected.Z, 1e-5);
    EXPECT_NEAR(turned.W, expected.W, 1e-5);
    EXPECT_NEAR(turned.X, 0, 1e-6);
}

TEST_F(ScaleTweenTest, AWidthTweenKeepsTheHeightAndResetsToItsInitialWidth)
{
    auto& rect = *uikit::RectTransform::Of(*Element);
    rect.SetSizeDelta({100, 40});
    auto& tween = Element->AddComponent<TweenRectTransformWidth>();
    tween.Duration = 1;
    tween.InitialValue = 100;
    tween.DestinationValue = 300;
    int finished = 0;
    tween.OnFinishCallback = [&] { ++finished; };
    tween.StartTween();
    StepFrames(1);
    // Halfway from 100 to 300, with the height of 40 untouched.
    EXPECT_EQ(rect.SizeDelta(), (uikit::Vector2 {200, 40}));
    tween.ResetTween();
    EXPECT_EQ(rect.SizeDelta(), (uikit::Vector2 {100, 40}));
    tween.StartTween();
    tween.Interrupt(); // the width at its end, completed at once
    EXPECT_EQ(rect.SizeDelta(), (uikit::Vector2 {300, 40}));
    // Counts the whole test: the reset run did not report a finish, the interrupted one did so
    // once.
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace ruvo::ui
