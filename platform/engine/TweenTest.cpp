/*
 * Drives tweens through whole frames of an engine fixture and checks the values they hand to their
 * callbacks. The fixture sets a frame of 250 ms and one runner on a fresh object, so progress
 * moves in quarter seconds and the expected numbers can be worked out by hand. Callbacks write
 * into locals of the test, which the assertions read after stepping. Time passes only through
 * StepFrames, while Kill acts at once.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/World.h"
#include "testing/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace ruvo::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Each test gets its own runner, owned by the world; the raw pointer is good until the component
// is destroyed and a later frame drops it.
class TweenTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        FrameInterval = std::chrono::milliseconds(250);
        runner = &World().CreateGameObject("Panel").AddComponent<TweenRunner>();
    }
    TweenRunner* runner = nullptr;
};

TEST_F(TweenTest, MovesThroughItsEasingAfterTheDelayAndCompletesOnce)
{
    // Starts outside the range 10 to 20, so a frame in which the tween applied nothing would show
    // up as -1.
    float value = -1;
    int completions = 0;
    TweenSettings settings;
    settings.Duration = 1;
    settings.Delay = 0.25;
    settings.Easing = Ease::OutQuad;
    // V is spelled out because a lambda gives std::function nothing to deduce from, and the
    // literals 10 and 20 are ints.
    auto tween = runner->To<float>(10, 20, settings, [&](const float& v) { value = v; });
    tween->OnComplete([&] { ++completions; });
    std::vector<float> values;
    // The delay uses up frame 1, so frame 2 is a quarter of the way: 0.25 * 1.75 = 0.4375, giving
    // 14.375. Frame 5 reaches the end, and frame 6 shows that the value stays and the completion
    // does not run again.
    for (int frame = 0; frame < 6; ++frame) {
        StepFrames(1);
        values.push_back(value);
    }
    // OutQuad: t(2 - t) at 0, 1/4, 1/2, 3/4, then the end
    EXPECT_THAT(
        values, ElementsAre(FloatEq(10), FloatEq(14.375f), FloatEq(17.5f), FloatEq(19.375f), FloatEq(20), FloatEq(20)));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner->ActiveCount(), 0u);
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyStartedAndARoutineCanAwaitThem)
{
    Vector2 position;
    TweenSettings settings;
    settings.Duration = 0.5;
    settings.Loops = 2;
    settings.Yoyo = true;
    auto tween = runner->To<Vector2>({0, 0}, {4, 8}, settings, [&](const Vector2& v) { position = v; });
    bool awaited = false;
    struct Waiter {
        // The tween is taken by value, so the coroutine's own frame holds a share of it while it
        // is suspended on *tween.
        static Routine Wait(std::shared_ptr<Tween> tween, bool& done)
        {
            co_await *tween;
            done = true;
        }
    };
    World().StartCoroutine(Waiter::Wait(tween, awaited));
    StepFrames(1);
    // 0.25 s of a 0.5 s pass is half of the way out.
    EXPECT_EQ(position, (Vector2 {2, 4}));
    StepFrames(2); // the way back, at three quarters of the whole
    EXPECT_EQ(position, (Vector2 {2, 4}));
    EXPECT_FALSE(awaited);
    // The fourth frame brings the total to 1 s, the end of the second pass, which lies at the
    // starting point.
    StepFrames(2);
    EXPECT_EQ(position, (Vector2 {0, 0}));
    EXPECT_TRUE(awaited);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndKillingEndsThem)
{
    float scaled = 0, unscaled = 0, killed = 0, finished = 0;
    TweenSettings settings;
    settings.Duration = 1;
    runner->Add(settings, [&](float t) { scaled = t; });
    auto completing = runner->Add(settings, [&](float t) { finished = t; });
    // Add takes the settings by value, so this affects the two tweens added below and not the two
    // above.
    settings.Unscaled = true;
    runner->Add(settings, [&](float t) { unscaled = t; });
    auto dropped = runner->Add(settings, [&](float t) { killed = t; });
    bool droppedCompleted = false;
    dropped->OnComplete([&] { droppedCompleted = true; });
    World().GetTime().SetTimeScale(0);
    StepFrames(2);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    dropped->Kill();
    // Scaled time stands still here, so the 1 comes from the kill itself and not from elapsed
    // time.
    completing->Kill(true);
    EXPECT_FLOAT_EQ(finished, 1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(killed, 0.5f);
    EXPECT_FALSE(droppedCompleted);

    auto orphan = runner->Add(settings, [](float) {});
    // Destroy only marks the runner; its OnDestroy, which kills the orphan, runs in the destroy
    // phase of the next frame.
    World().Destroy(runner);
    StepFrames(1);
    EXPECT_TRUE(orphan->IsKilled());
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 1), 1);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1); // it overshoots before it settles
}

} // namespace
} // namespace ruvo::engine
