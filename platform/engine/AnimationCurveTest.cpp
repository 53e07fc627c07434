/*
 * Pins down the numbers that curves and noise must produce. Curve evaluation is checked through
 * one table of curve, time and expected value, while key editing is checked by a sequence in which
 * each call depends on the keys left by the ones before. The noise test walks along a line in
 * small steps and tracks the extremes it meets.
 */
#include "platform/engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ruvo::engine {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsWithTangentsStepsAndWrapModes)
{
    struct Case {
        const char* What;
        AnimationCurve Curve;
        float Time;
        float Expected;
    };
    // A slope of 0.5 per second over two seconds, so wrapped times are easy to check: looping
    // takes 2.5 to 0.5 and gives 0.25, ping-pong takes 3 back to 1 and gives 0.5.
    AnimationCurve looped = AnimationCurve::Linear(0, 0, 2, 1);
    looped.PostWrapMode = WrapMode::Loop;
    AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 2, 1);
    pingPong.PostWrapMode = WrapMode::PingPong;
    pingPong.PreWrapMode = WrapMode::PingPong;
    const float step = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"empty", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({{1, 7, 0, 0}}), -5, 7},
        {"linear inside", AnimationCurve::Linear(0, 0, 2, 1), 0.5f, 0.25f},
        {"clamped after", AnimationCurve::Linear(0, 0, 2, 1), 9, 1},
        {"clamped before", AnimationCurve::Linear(0, 0, 2, 1), -1, 0},
        {"ease at the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease near the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"tangents overshoot", AnimationCurve({{0, 0, 0, 4}, {1, 1, 4, 0}}), 0.25f, 0.53125f},
        {"a step holds", AnimationCurve({{0, 2, 0, step}, {1, 5, 0, 0}}), 0.99f, 2},
        {"loop", looped, 2.5f, 0.25f},
        {"ping-pong after", pingPong, 3, 0.5f},
        {"ping-pong before", pingPong, -0.5f, 0.25f},
        {"three keys", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, -1}, {2, 0, -1, -1}}), 1.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.Curve.Evaluate(c.Time), c.Expected, 1e-5f) << c.What;
}

TEST(AnimationCurveTest, KeysStaySortedAndUniqueInTime)
{
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(std::nanf(""), 1), -1);
    // The key at time 0 moves behind the key at time 1, so its index changes from 0 to 1.
    EXPECT_EQ(curve.MoveKey(0, {2, 20, 0, 0}), 1);
    EXPECT_EQ(curve.MoveKey(0, {2, 5, 0, 0}), -1); // taken: the key stays where it was
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve.Keys()[0].Time, 1);
    curve.RemoveKey(0);
    // An index past the end must leave the curve alone; the one key left, at time 2, then gives 20
    // everywhere.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Evaluate(0), 20);
}

TEST(NoiseTest, PerlinNoiseIsSmoothDeterministicAndInRange)
{
    float previous = PerlinNoise(0.3f, 0.7f);
    EXPECT_EQ(previous, PerlinNoise(0.3f, 0.7f));
    EXPECT_FLOAT_EQ(PerlinNoise(3, 4), 0.5f);
    // Starting at the opposite ends of the range lets the first sample replace both.
    float low = 1, high = 0;
    for (int i = 1; i < 2000; ++i) {
        float x = 0.3f + static_cast<float>(i) * 0.01f;
        float value = PerlinNoise(x, 0.7f);
        EXPECT_LT(std::fabs(value - previous), 0.05f) << x;
        previous = value;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_GT(high - low, 0.3f); // it does vary
    EXPECT_EQ(PerlinNoise(std::numeric_limits<float>::infinity(), 0), 0.5f);
}

} // namespace
} // namespace ruvo::engine
