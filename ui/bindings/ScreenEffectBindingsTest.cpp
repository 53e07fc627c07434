#include "ui/bindings/ScreenEffectBindings.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class ScreenEffectTest : public testing::EngineFixture {
protected:
    ScreenEffectTest()
    {
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        FrameInterval = std::chrono::milliseconds(100);
        Canvas = &uikit::testing::AddCanvas(World());
        Element = &uikit::testing::AddRect(World(), *Canvas, "Element", {});
    }
    ~ScreenEffectTest() override
    {
        CameraShakeBinding::RootCanvasSource = nullptr;
        TandriApplication::ResetAfterShutdown();
    }
    float Alpha() { return Element->GetComponent<uikit::CanvasGroup>()->Alpha; }

    engine::GameObject* Canvas = nullptr;
    engine::GameObject* Element = nullptr;
};

TEST_F(ScreenEffectTest, FadesRunTheirTableAndEndExactlyAtTheirFinalAlpha)
{
    auto& out = Element->AddComponent<FadeOutTriggerBinding>();
    out._duration = 0.5f;
    out.Fire({});
    EXPECT_FLOAT_EQ(Alpha(), 1); // the trigger's frame shows the start
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        StepFrames(1);
        seen.push_back(Alpha());
    }
    const std::vector<float> expected {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-4) << i;

    auto& in = Element->AddComponent<FadeInTriggerBinding>();
    in.Fire({}); // a duration of 0: the final alpha at once
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // A fade whose element goes inactive goes on (it runs on the host); destroyed, it jumps to its end.
    out.Fire({});
    Element->SetActive(false);
    StepFrames(2);
    EXPECT_NEAR(Alpha(), 0.6f, 1e-4);
    World().Destroy(&out);
    StepFrames(2);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(ScreenEffectTest, CanvasShakeFollowsItsEnvelopeAndRestoresThePose)
{
    auto& canvas = *Canvas->GetComponent<uikit::Canvas>();
    auto& rect = *uikit::RectTransform::Of(*Canvas);
    const uikit::Vector3 start = rect.Position();
    auto& shake = Element->AddComponent<ShakeCameraTriggerBinding>();
    StepFrames(1);
    shake.Fire({});
    EXPECT_EQ(canvas.RenderMode, uikit::CanvasRenderMode::WorldSpace);
    EXPECT_FLOAT_EQ(rect.Position().X, start.X); // k = 0 in the first frame
    float largest = 0;
    for (int i = 0; i < 14; ++i) {
        StepFrames(1);
        const float offset = std::abs(rect.Position().X - start.X);
        largest = std::max(largest, offset);
        EXPECT_LE(offset, 300.001f);
    }
    EXPECT_GT(largest, 0);
    StepFrames(2);
    EXPECT_FLOAT_EQ(rect.Position().X, start.X);
    EXPECT_FLOAT_EQ(rect.Position().Y, start.Y);
    EXPECT_EQ(rect.LocalRotation(), uikit::Quaternion {});
    EXPECT_EQ(canvas.RenderMode, uikit::CanvasRenderMode::WorldSpace); // not restored

    // The root canvas tilt puts the rotation back at its end and the render mode only when asked.
    canvas.RenderMode = uikit::CanvasRenderMode::ScreenSpaceOverlay;
    CameraShakeBinding::RootCanvasSource = [&canvas] { return &canvas; };
    auto& tilt = Element->AddComponent<CameraShakeBinding>();
    tilt._restoreRenderMode = true;
    StepFrames(1);
    tilt.Fire({});
    StepFrames(15);
    EXPECT_NE(rect.LocalRotation(), uikit::Quaternion {});
    EXPECT_EQ(canvas.RenderMode, uikit::CanvasRenderMode::WorldSpace);
    StepFrames(16);
    EXPECT_EQ(rect.LocalRotation(), uikit::Quaternion {});
    EXPECT_EQ(canvas.RenderMode, uikit::CanvasRenderMode::ScreenSpaceOverlay);
}

} // namespace
} // namespace ruvo::ui

namespace ruvo::ui {
namespace {

TEST_F(ScreenEffectTest, ScaleUpDownPopsByItsValueAndDropsRequestsWhileRunning)
{
    auto& holder = uikit::testing::AddRect(World(), *Canvas, "Badge", {});
    holder.SetActive(false);
    uikit::Transform::Of(holder)->SetLocalScale({2, 2, 1});
    holder.AddComponent<TweenScale>().Duration = 0.3f;
    auto& binding = holder.AddComponent<ScaleUpDownBinding>();
    holder.SetActive(true);
    auto scale = [&] { return uikit::Transform::Of(holder)->LocalScale(); };
    EXPECT_EQ(scale(), (uikit::Vector3 {0, 0, 0})); // starts popped out
    StepFrames(1); // a frame's time for the tweens' first step
    binding.ReceiveValue(true);
    binding.ReceiveValue(true);
    binding.ReceiveValue(false); // dropped: the tween runs
    // The run's last value comes a frame after its last curve sample, and the tween stops running the frame after.
    StepFrames(5);
    EXPECT_EQ(scale(), (uikit::Vector3 {2, 2, 1}));
    EXPECT_EQ(binding.CurrentState(), ScaleUpDownBinding::State::Up);
    binding.ReceiveValue(false);
    StepFrames(5);
    EXPECT_EQ(scale(), (uikit::Vector3 {0, 0, 0}));

    binding._inverse = true; // true now means down, false up
    binding.ReceiveValue(false);
    StepFrames(5);
    EXPECT_EQ(scale(), (uikit::Vector3 {2, 2, 1}));
}

} // namespace
} // namespace ruvo::ui
