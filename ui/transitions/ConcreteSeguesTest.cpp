#include "ui/transitions/ConcreteSegues.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageCompare.h"
#include "platform/ui/Png.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/segues/PopSegue.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/TransitionCurves.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

class View final : public ViewModel { };

// A 200 x 150 screen with two full-screen views (From active, To inactive), each a coloured panel with a marker.
class TransitionTest : public testing::EngineFixture {
protected:
    TransitionTest()
    {
        TandriApplication::ResetAfterShutdown();
        TransitionCurves::RegisterDefaults(World().GetResources());
        FrameInterval = std::chrono::milliseconds(100);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.1f, 0.1f, 0.1f, 1};
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
        From = &MakeView("From", {0.9f, 0.3f, 0.2f, 1}, true);
        To = &MakeView("To", {0.2f, 0.5f, 0.9f, 1}, false);
    }
    ~TransitionTest() override { TandriApplication::ResetAfterShutdown(); }

    View& MakeView(const std::string& name, uikit::Color color, bool active)
    {
        auto& object = AddRect(World(), *Canvas, name, uikit::testing::Stretch());
        object.AddComponent<uikit::Image>().SetColor(color);
        auto& marker
            = AddRect(World(), object, name + "Marker", RectSpec {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {40, 40}});
        marker.AddComponent<uikit::Image>().SetColor({1, 1, 1, 1});
        object.SetActive(active);
        return object.AddComponent<View>();
    }

    template<class S> S& AddSegue(float seconds = 1)
    {
        auto& segue = From->GetGameObject().AddComponent<S>();
        segue.segueTime = seconds;
        return segue;
    }

    uikit::RectTransform& Rect(View* view) { return *uikit::RectTransform::Of(view->GetGameObject()); }
    float Alpha(View* view)
    {
        auto* group = view->GetGameObject().GetComponent<uikit::CanvasGroup>();
        return group ? group->Alpha : 1.0f;
    }

    // Compares the screen with a committed reference (RUVO_UPDATE_SCREENSHOTS=1 writes the reference instead).
    void ExpectScreen(const std::string& name)
    {
        auto screen = Ui.Backend().ReadScreen();
        ASSERT_TRUE(screen.has_value());
        const std::filesystem::path shots = RUVO_TRANSITIONS_SCREENSHOTS;
        std::filesystem::create_directories(shots);
        ASSERT_TRUE(uikit::Png::WriteFile(shots / (name + ".png"), *screen));
        const std::filesystem::path reference = std::filesystem::path(RUVO_TRANSITIONS_TESTDATA) / (name + ".png");
        if (const char* update = std::getenv("RUVO_UPDATE_SCREENSHOTS"); update && std::string(update) == "1") {
            ASSERT_TRUE(uikit::Png::WriteFile(reference, *screen));
            return;
        }
        auto expected = uikit::Png::ReadFile(reference);
        ASSERT_TRUE(expected) << expected.error << " (RUVO_UPDATE_SCREENSHOTS=1 writes it)";
        const auto difference = uikit::CompareImages(*screen, *expected.value, 8);
        ASSERT_TRUE(difference.SameSize);
        EXPECT_LE(difference.DifferentFraction(), 0.002) << name << ": " << difference.DifferentPixels << " pixels";
    }

    uikit::ScopedScreen Screen {{200, 150, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 200, 150}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    engine::GameObject* Canvas = nullptr;
    View* From = nullptr;
    View* To = nullptr;
};

TEST_F(TransitionTest, SlideEntersThroughItsEdgeAndTheOutgoingViewLeavesThroughTheOtherOne)
{
    struct Case {
        bool reverse;
        bool opposite;
        float toStart; // anchored x of the incoming view at time 0
        float fromEnd; // anchored x of the outgoing view at the last step
    };
    for (const Case c :
        {Case {false, true, -200, 200}, Case {true, true, 200, -200}, Case {false, false, -200, -200}}) {
        SCOPED_TRACE(::testing::Message() << "reverse " << c.reverse << " opposite " << c.opposite);
        auto& segue = AddSegue<SlideSegue>();
        segue.outOppositeDirection = c.opposite;
        From->TransitionTo(&segue, To, c.reverse);
        EXPECT_FLOAT_EQ(Rect(To).AnchoredPosition().X, c.toStart);
        EXPECT_FLOAT_EQ(Rect(From).AnchoredPosition().X, 0); // the outgoing view starts at rest
        StepFrames(11); // the whole second has been stepped; the last step puts both at t = 1
        EXPECT_FLOAT_EQ(Rect(To).AnchoredPosition().X, 0);
        EXPECT_FLOAT_EQ(Rect(From).AnchoredPosition().X, c.fromEnd);
        StepFrames(4);
        EXPECT_FALSE(From->GetGameObject().ActiveSelf());
        EXPECT_TRUE(To->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Rect(From).AnchoredPosition().X, 0); // the base puts the outgoing view back
        EXPECT_FALSE(From->IsTransitioning() || To->IsTransitioning());
        World().Destroy(&segue);
        std::swap(From, To);
        StepFrames(1);
    }
}

TEST_F(TransitionTest, ParallaxStopsTheOutgoingViewHalfWay)
{
    auto& segue = AddSegue<SlideSegue>();
    segue.parallax = true;
    From->TransitionTo(&segue, To, false);
    StepFrames(11);
    // The outgoing view travels to the curve's value at 0.5 of the way out to the right.
    const float c = TransitionCurves::Load(World(), TransitionCurves::Slide).Evaluate(0.5f);
    EXPECT_NEAR(Rect(From).AnchoredPosition().X, 200 - c * 200, 1e-3);
}

TEST_F(TransitionTest, FadeAndAppearLeaveTheGroupAlphaOfTheirEnd)
{
    auto& fade = AddSegue<FadeSegue>();
    From->TransitionTo(&fade, To, false);
    StepFrames(5);
    EXPECT_NEAR(Alpha(From), 0.6f, 0.11f);
    EXPECT_NEAR(Alpha(To), 0.4f, 0.11f);
    StepFrames(10);
    EXPECT_FLOAT_EQ(Alpha(From), 0); // stays after the segue: the base does not restore it
    EXPECT_FLOAT_EQ(Alpha(To), 1);
    EXPECT_FALSE(To->IsTransitioning());

    auto& appear = To->GetGameObject().AddComponent<AppearSegue>();
    appear.segueTime = 5;
    To->TransitionTo(&appear, From, false);
    StepFrames(2); // finishes in the frame it starts, whatever its time
    EXPECT_FALSE(To->IsTransitioning());
    EXPECT_FLOAT_EQ(Alpha(From), 1);
    EXPECT_FLOAT_EQ(Alpha(To), 0);
}

TEST_F(TransitionTest, PopNeverShrinksBelowFivePercentAndRestoresTheScale)
{
    // A pulse that dips below zero on the way.
    World().GetResources().Add(std::string(TransitionCurves::Pulse),
        std::make_shared<engine::CurveAsset>("Pulse", engine::AnimationCurve::Linear(0, -1, 1, 1)));
    TandriApplication::Instance();
    auto* segue = Segue::GetSegue<PopSegue>(From, To);
    ASSERT_NE(segue, nullptr);
    From->TransitionTo(segue, To, false);
    float smallest = 1;
    for (int i = 0; i < 12; ++i) {
        smallest = std::min({smallest, Rect(From).LocalScale().X, Rect(To).LocalScale().X});
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(smallest, 0.05f);
    EXPECT_FLOAT_EQ(Rect(To).LocalScale().X, 1);
    EXPECT_FLOAT_EQ(Rect(From).LocalScale().X, 1);
}

TEST_F(TransitionTest, MixedSegueWithoutAnOutgoingAnimationLeavesThatViewStill)
{
    auto& segue = AddSegue<MixedSegue>();
    segue.FromAnimation = MixedSegue::SegueType::None;
    segue.ToAnimation = MixedSegue::SegueType::Slide;
    From->TransitionTo(&segue, To, false);
    EXPECT_EQ(segue.FromAnimations().size(), 0u);
    ASSERT_EQ(segue.ToAnimations().size(), 1u);
    EXPECT_NE(dynamic_cast<SlideAnimation*>(segue.ToAnimations()[0]), nullptr);
    StepFrames(5);
    EXPECT_FLOAT_EQ(Rect(From).AnchoredPosition().X, 0);
    EXPECT_FLOAT_EQ(Alpha(From), 1);
    EXPECT_LT(Rect(To).AnchoredPosition().X, 0);
}

TEST_F(TransitionTest, SlideAndFadeLookRightAtThreeMoments)
{
    auto& slide = AddSegue<SlideSegue>();
    From->TransitionTo(&slide, To, false);
    StepFrames(1);
    ExpectScreen("SlideStart");
    StepFrames(4);
    ExpectScreen("SlideMiddle");
    StepFrames(6);
    ExpectScreen("SlideEnd");
    StepFrames(4);
    ASSERT_FALSE(From->IsTransitioning() || To->IsTransitioning());
    World().Destroy(&slide);

    std::swap(From, To);
    auto& fade = AddSegue<FadeSegue>();
    From->TransitionTo(&fade, To, false);
    StepFrames(1);
    ExpectScreen("FadeStart");
    StepFrames(4);
    ExpectScreen("FadeMiddle");
    StepFrames(6);
    ExpectScreen("FadeEnd");
}

} // namespace
} // namespace ruvo::ui
