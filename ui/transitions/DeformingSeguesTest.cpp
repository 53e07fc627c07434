#include "ui/transitions/DeformingSegues.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/TransitionCurves.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class View final : public ViewModel { };

class DeformingSegueTest : public testing::EngineFixture {
protected:
    DeformingSegueTest()
    {
        TandriApplication::ResetAfterShutdown();
        TransitionCurves::RegisterDefaults(World().GetResources());
        FrameInterval = std::chrono::milliseconds(100);
        auto& canvas = uikit::testing::AddCanvas(World());
        From = &Make(canvas, "From", true);
        To = &Make(canvas, "To", false);
    }
    ~DeformingSegueTest() override { TandriApplication::ResetAfterShutdown(); }

    View& Make(engine::GameObject& canvas, const std::string& name, bool active)
    {
        auto& object = uikit::testing::AddRect(World(), canvas, name, {});
        object.AddComponent<uikit::Image>();
        object.SetActive(active);
        return object.AddComponent<View>();
    }
    // The top edge's height of the view's built quad (the mesh in its own space).
    float TopOf(View* view)
    {
        auto& image = *view->GetGameObject().GetComponent<uikit::Image>();
        image.Rebuild();
        float top = -1e9f;
        for (const auto& vertex : image.GetMesh().Vertices)
            top = std::max(top, vertex.Position.Y);
        return top;
    }
    bool HasEffect(View* view) { return view->GetGameObject().GetComponent<TandriVertexEffect>() != nullptr; }

    View* From = nullptr;
    View* To = nullptr;
};

TEST_F(DeformingSegueTest, FlipTurnsTheIncomingViewFlatAboutItsTopEdge)
{
    auto& segue = From->GetGameObject().AddComponent<FlipSegue>();
    From->TransitionTo(&segue, To, false);
    StepFrames(1);
    // Hinged on the top edge: the bottom of the 100-unit view swings up towards the hinge.
    EXPECT_TRUE(HasEffect(To));
    const float early = TopOf(To);
    EXPECT_FLOAT_EQ(early, 50);
    auto& image = *To->GetGameObject().GetComponent<uikit::Image>();
    float lowest = 1e9f;
    for (const auto& vertex : image.GetMesh().Vertices)
        lowest = std::min(lowest, vertex.Position.Y);
    EXPECT_GT(lowest, -50 + 1);
    AdvanceTime(1.5);
    EXPECT_FALSE(HasEffect(To) || HasEffect(From)); // removed at the end
    EXPECT_FALSE(To->IsTransitioning());
    lowest = 1e9f;
    image.Rebuild();
    for (const auto& vertex : image.GetMesh().Vertices)
        lowest = std::min(lowest, vertex.Position.Y);
    EXPECT_FLOAT_EQ(lowest, -50); // flat again
}

TEST_F(DeformingSegueTest, WipeTurnsOnlyTheIncomingViewAndScreechLeansBoth)
{
    auto& wipe = From->GetGameObject().AddComponent<WipeSegue>();
    From->TransitionTo(&wipe, To, false);
    StepFrames(1);
    EXPECT_TRUE(HasEffect(To));
    EXPECT_FALSE(HasEffect(From));
    AdvanceTime(1.5);
    EXPECT_FALSE(To->IsTransitioning());

    auto& screech = To->GetGameObject().AddComponent<ScreechSegue>();
    To->TransitionTo(&screech, From, false);
    StepFrames(2);
    EXPECT_TRUE(HasEffect(To) && HasEffect(From));
    EXPECT_LT(uikit::RectTransform::Of(From->GetGameObject())->AnchoredPosition().X, 0); // enters from the left
    AdvanceTime(1.5);
    EXPECT_FALSE(HasEffect(To) || HasEffect(From));
    EXPECT_FALSE(From->IsTransitioning());
}

TEST(SmoothDampTest, SettlesOnTheTargetWithoutOvershoot)
{
    float value = -90;
    float velocity = 0;
    float remaining = 1;
    while (remaining > 0) {
        remaining = std::max(0.0f, remaining - 0.1f);
        const float next = SmoothDamp(value, 0, velocity, remaining, 0.1f);
        EXPECT_GE(next, value);
        EXPECT_LE(next, 0);
        value = next;
    }
    EXPECT_NEAR(value, 0, 1.0f);
}

} // namespace
} // namespace ruvo::ui
