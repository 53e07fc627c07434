/*
 * Runs the motion widgets on live elements of a test canvas and judges them by the resulting
 * position, rotation, scale or colour. A typical test builds an element, moves time on with
 * StepFrames or AdvanceTime and compares what it reads back. Components whose fields must be set
 * before they start are added inside an ActivationBatch scope, so that they activate at its
 * closing brace with those fields in place. Readings taken in mid-motion get a tolerance or a
 * range, since a frame need not land on the exact moment; ended or restored states are compared
 * exactly.
 */
#include "ui/widgets/LoopingMotion.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "testing/CapturedLog.h"
#include "ui/widgets/ScaleTweens.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ruvo::ui {
namespace {

using uikit::Vector3;
using uikit::testing::AddRect;
using uikit::testing::RectSpec;

class LoopingMotionTest : public testing::ScrollWidgetFixture {
protected:
    engine::GameObject& Element(const std::string& name = "Element")
    {
        // The halves centre the element on the canvas, so an anchored Y of 0 is its rest height
        // unless a test moves it.
        return AddRect(World(), *Canvas, name, RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20}});
    }
    static float Y(engine::GameObject& object) { return uikit::RectTransform::Of(object)->AnchoredPosition().Y; }
    static float ZAngle(engine::GameObject& object)
    {
        const uikit::Quaternion q = uikit::RectTransform::Of(object)->LocalRotation();
        // Takes the rotation about Z out of the quaternion, in degrees. atan2 gives -180 to 180,
        // so differences between two readings hold only while the angle stays clear of that wrap.
        return std::atan2(2 * (q.W * q.Z + q.X * q.Y), 1 - 2 * (q.Y * q.Y + q.Z * q.Z)) * 180 / 3.14159265f;
    }
};

TEST_F(LoopingMotionTest, ABounceQueuesWhileInactiveStaysWithinHalfItsAmplitudeAndStopsAtRest)
{
    engine::GameObject& object = Element();
    // A rest height other than 0 tells a return to the saved position apart from a reset to 0.
    uikit::RectTransform::Of(object)->SetAnchoredPosition({0, 7});
    auto& bounce = object.AddComponent<Bounce>();
    object.SetActive(false);
    bounce.Run();
    EXPECT_TRUE(bounce.IsQueued());
    EXPECT_FALSE(bounce.IsBouncing());
    object.SetActive(true);
    EXPECT_TRUE(bounce.IsBouncing());
    bounce.Run(); // no second routine

    float lowest = 7, highest = 7;
    for (int i = 0; i < 100; ++i) {
        StepFrames(1);
        lowest = std::min(lowest, Y(object));
        highest = std::max(highest, Y(object));
    }
    // The amplitude of 10 is the whole swing, 5 to each side of 7, which gives the hard limits 2
    // and 12. The inner bounds 4.5 and 9.5 ask for only half of each side, as no frame has to hit
    // the very peak.
    EXPECT_GT(highest, 9.5f);
    EXPECT_LE(highest, 12.0f);
    EXPECT_LT(lowest, 4.5f);
    EXPECT_GE(lowest, 2.0f);

    // Mid-rise: back exactly where it rested.
    AdvanceTime(0.1);
    bounce.Stop();
    EXPECT_FLOAT_EQ(Y(object), 7);
    EXPECT_FALSE(bounce.IsBouncing());
    // More frames after the stop show that no leftover routine still writes the position.
    StepFrames(5);
    EXPECT_FLOAT_EQ(Y(object), 7);
}

TEST_F(LoopingMotionTest, TheSimpleBounceEasesInAndAZeroTimeNeverMoves)
{
    engine::GameObject& easing = Element("Easing");
    engine::GameObject& still = Element("Still");
    {
        engine::ActivationBatch batch(World());
        auto& tween = easing.AddComponent<SimpleBounceTween>();
        tween._time = 1;
        tween._travelDistance = 16;
        tween.tweenType = SimpleBounceTween::Tweens::EASE_IN;
        // The travel distance stays at its default 10, so any movement would show. A NaN from
        // dividing by the zero time would fail the comparison with 0 as well.
        still.AddComponent<SimpleBounceTween>()._time = 0;
    }
    AdvanceTime(0.25);
    EXPECT_NEAR(Y(easing), 1, 0.3f); // a quarter of the leg: a sixteenth of 16
    AdvanceTime(0.75);
    // 0.25 + 0.75 completes the leg of one second, so the full 16 is reached; the next half second
    // belongs to the return leg.
    EXPECT_NEAR(Y(easing), 16, 0.5f);
    AdvanceTime(0.5);
    EXPECT_LT(Y(easing), 16); // on its way back down
    EXPECT_FLOAT_EQ(Y(still), 0);
}

TEST_F(LoopingMotionTest, PulsesOfColourAndScale)
{
    engine::GameObject& object = Element();
    auto& image = object.AddComponent<uikit::Image>();
    {
        engine::ActivationBatch batch(World());
        auto& pulsate = object.AddComponent<Pulsate>();
        pulsate._min = {0, 0, 0, 1};
        pulsate._max = {1, 1, 1, 1};
        pulsate._duration = -3; // legs of one second
    }
    // With legs of one second the readings fall at 0.9 (rising, about 0.9), 1.1 (just past the
    // top, about 0.9) and 1.9 (falling, about 0.1).
    AdvanceTime(0.9);
    EXPECT_GT(image.GetColor().R, 0.8f);
    AdvanceTime(0.2);
    EXPECT_GT(image.GetColor().R, 0.8f); // snapped to the top, gliding down
    AdvanceTime(0.8);
    EXPECT_LT(image.GetColor().R, 0.2f);

    engine::GameObject& badge = Element("Badge");
    // Set before the component is added, and different from both pulse limits, so a restored scale
    // can't be mistaken for a pulse value.
    uikit::RectTransform::Of(badge)->SetLocalScale({2, 2, 1});
    auto& pulse = badge.AddComponent<PulseTrigger>();
    pulse._scaleMax = {3, 3, 1};
    pulse._scaleMin = {1, 1, 1};
    // Neither a string nor a false may start a pulse, and a stop with no pulse running must leave
    // the scale alone.
    pulse.Fire(engine::Value(std::string("yes")));
    pulse.Fire(engine::Value(false));
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_EQ(uikit::RectTransform::Of(badge)->LocalScale(), (Vector3 {2, 2, 1}));
    pulse.Fire(engine::Value(true));
    AdvanceTime(0.5); // halfway through a pulse: at its smallest
    EXPECT_NEAR(uikit::RectTransform::Of(badge)->LocalScale().X, 1, 0.1f);
    pulse.Fire(engine::Value(false));
    EXPECT_EQ(uikit::RectTransform::Of(badge)->LocalScale(), (Vector3 {2, 2, 1}));
}

TEST_F(LoopingMotionTest, RotorsStepLikeAClockHandAndAReEnabledRotorKeepsItsSpeed)
{
    engine::GameObject& hand = Element("Hand");
    {
        engine::ActivationBatch batch(World());
        auto& rotor = hand.AddComponent<SimpleRotor>();
        rotor._discreteAngle = 90;
        rotor._degreesPerSecond = 180;
    }
    // 90 degrees at 180 a second makes one step each half second: none by 0.45, one by 0.55, two
    // by 1.05.
    AdvanceTime(0.45);
    EXPECT_NEAR(ZAngle(hand), 0, 1e-3f);
    AdvanceTime(0.1);
    EXPECT_NEAR(ZAngle(hand), 90, 1e-3f);
    AdvanceTime(0.5);
    EXPECT_NEAR(ZAngle(hand), 180, 1e-3f);

    engine::GameObject& stalled = Element("Stalled");
    {
        engine::ActivationBatch batch(World());
        stalled.AddComponent<SimpleRotor>()._discreteAngle = 45; // at speed 0: stands still
    }
    AdvanceTime(1);
    EXPECT_NEAR(ZAngle(stalled), 0, 1e-3f);

    engine::GameObject& spinner = Element("Spinner");
    Rotor* rotor = nullptr;
    {
        engine::ActivationBatch batch(World());
        rotor = &spinner.AddComponent<Rotor>();
        rotor->_localDegreesPerSecond = {0, 0, 10};
    }
    // _stopOnDisable is left false here. If enabling again added a second routine, the spinner
    // would turn 20 degrees in the second measured below instead of 10.
    rotor->SetEnabled(false);
    rotor->SetEnabled(true);
    StepFrames(1);
    const float before = ZAngle(spinner);
    AdvanceTime(1);
    EXPECT_NEAR(ZAngle(spinner) - before, 10, 0.5f); // one routine, not two
}

TEST_F(LoopingMotionTest, ScaleUpDownStartsHiddenAndGrowsAndShrinksThroughItsTween)
{
    engine::GameObject& prize = Element("Prize");
    // A scale other than 1 shows that ScaleUp returns to the element's own size.
    uikit::RectTransform::Of(prize)->SetLocalScale({1.5f, 1.5f, 1});
    ScaleUpDown* scaler = nullptr;
    {
        engine::ActivationBatch batch(World());
        prize.AddComponent<TweenScale>().Duration = 0.2f;
        scaler = &prize.AddComponent<ScaleUpDown>();
    }
    EXPECT_EQ(uikit::RectTransform::Of(prize)->LocalScale(), (Vector3 {0, 0, 0}));
    scaler->ScaleUp();
    // Longer than the tween's 0.2 seconds, so the end value can be compared exactly.
    AdvanceTime(0.5);
    EXPECT_EQ(uikit::RectTransform::Of(prize)->LocalScale(), (Vector3 {1.5f, 1.5f, 1}));
    scaler->ScaleDown();
    AdvanceTime(0.5);
    EXPECT_EQ(uikit::RectTransform::Of(prize)->LocalScale(), (Vector3 {0, 0, 0}));
    EXPECT_TRUE(scaler->TweenScale()->IsComplete());
}

TEST_F(LoopingMotionTest, AMarkerMovesAlongItsReferenceClampedToItsEdges)
{
    // A bar 200 wide centred on the screen (world x 100..300) and a marker above it.
    engine::GameObject& bar
        = AddRect(World(), *Canvas, "Bar", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20}});
    engine::GameObject& marker
        = AddRect(World(), *Canvas, "Marker", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {10, 10}});
    LerpObjectAlongAxis* mover = nullptr;
    {
        engine::ActivationBatch batch(World());
        mover = &bar.AddComponent<LerpObjectAlongAxis>();
        mover->_targetObject = uikit::RectTransform::Of(marker);
        mover->Duration = 0.5f;
    }
    // Gives Start a frame to run before the mover is used.
    StepFrames(1);
    auto& rect = *uikit::RectTransform::Of(marker);
    const float y = rect.Position().Y;
    mover->MoveToNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rect.Position().X, 100);
    // The marker sits 30 above the bar and must keep that height, since only the horizontal axis
    // is driven.
    EXPECT_FLOAT_EQ(rect.Position().Y, y);
    // 1.5 is clamped to 1, which ends at 300; unclamped it would be 100 + 1.5 * 200 = 400.
    mover->LerpToNormalizedPosition(1.5f);
    StepFrames(3);
    EXPECT_GT(rect.Position().X, 100);
    EXPECT_LT(rect.Position().X, 300);
    AdvanceTime(1);
    EXPECT_FLOAT_EQ(rect.Position().X, 300);
    EXPECT_FLOAT_EQ(rect.Position().Y, y);
    EXPECT_TRUE(mover->IsComplete());

    // Without a target: the error at start, and later calls do nothing.
    ruvo::testing::CapturedLog log;
    engine::GameObject& lonely = Element("Lonely");
    auto& idle = lonely.AddComponent<LerpObjectAlongAxis>();
    StepFrames(1);
    EXPECT_EQ(log.Count(LogLevel::Error, "LerpObjectAlongAxis component [Lonely] has no target."), 1u);
    // Nothing to compare here: the calls pass by returning without touching the missing target.
    idle.MoveToNormalizedPosition(0.5f);
    idle.LerpToNormalizedPosition(0.5f);
}

TEST_F(LoopingMotionTest, RandomPositionsStayInsideTheBordersBothEndsIncludedAndCrossedBordersAreOrdered)
{
    engine::GameObject& object = Element();
    PositionRandomizer* randomizer = nullptr;
    {
        engine::ActivationBatch batch(World());
        randomizer = &object.AddComponent<PositionRandomizer>();
        randomizer->_safeHorizontalLeftBorder = 10;
        randomizer->_safeHorizontalRightBorder = 90;
        randomizer->_safeVerticalBottomBorder = 20;
        randomizer->_safeVerticalTopBorder = 80;
    }
    // The extremes start reversed, so the first point replaces them all.
    float minX = 1, maxX = 0, minY = 1, maxY = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector3 point = randomizer->GetRandomViewportCoordinate();
        minX = std::min(minX, point.X), maxX = std::max(maxX, point.X);
        minY = std::min(minY, point.Y), maxY = std::max(maxY, point.Y);
    }
    // Borders are percentages and points are fractions, so 10 becomes 0.10. Exact hits on both
    // ends rely on draws in whole percents: 10 to 90 has just 81 values, which 4000 even draws
    // practically cannot miss, while a continuous draw would hardly ever land on an end.
    EXPECT_FLOAT_EQ(minX, 0.10f);
    EXPECT_FLOAT_EQ(maxX, 0.90f);
    EXPECT_FLOAT_EQ(minY, 0.20f);
    EXPECT_FLOAT_EQ(maxY, 0.80f);

    // Captures from before the batch closes, because the warning is logged on activation.
    ruvo::testing::CapturedLog log;
    engine::GameObject& crossed = Element("Crossed");
    PositionRandomizer* ordered = nullptr;
    {
        engine::ActivationBatch batch(World());
        ordered = &crossed.AddComponent<PositionRandomizer>();
        // Only the horizontal pair is crossed; 60 and 40 must act as 40 to 60, and one warning is
        // expected.
        ordered->_safeHorizontalLeftBorder = 60;
        ordered->_safeHorizontalRightBorder = 40;
    }
    EXPECT_EQ(log.Count(LogLevel::Warn, "crossed borders"), 1u);
    for (int i = 0; i < 200; ++i) {
        const float x = ordered->GetRandomViewportCoordinate().X;
        EXPECT_GE(x, 0.40f);
        EXPECT_LE(x, 0.60f);
    }
}

} // namespace
} // namespace ruvo::ui
