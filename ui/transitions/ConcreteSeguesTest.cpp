/*
 * Drives whole segues through TransitionTo on a pair of views, From and To, steps frames by hand,
 * and checks positions, group alpha, scale, active state and rendered screens at chosen moments. A
 * segue's settings have to be in place before TransitionTo, because the animations are created and
 * configured in that call. Frame counts stand for progress: the first step is at t = 0, the fifth
 * at about 0.4 and the eleventh at 1, with a few further frames for the segue to end.
 */
#include "ui/transitions/ConcreteSegues.h"

#include "ui/framework/segues/PopSegue.h"
#include "ui/transitions/TransitionsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using testing::TransitionTest;

TEST_F(TransitionTest, SlideEntersThroughItsEdgeAndTheOutgoingViewLeavesThroughTheOtherOne)
{
    struct Case {
        bool reverse;
        bool opposite;
        float toStart; // anchored x of the incoming view at time 0
        float fromEnd; // anchored x of the outgoing view at the last step
    };
    // With the default Left edge and a travel of 200, the incoming view starts at -200 and the
    // outgoing one ends at 200. Reverse mirrors both signs. With opposite off, the outgoing view
    // leaves through the entry edge, so both values are -200.
    for (const Case c :
        {Case {false, true, -200, 200}, Case {true, true, 200, -200}, Case {false, false, -200, -200}}) {
        SCOPED_TRACE(::testing::Message() << "reverse " << c.reverse << " opposite " << c.opposite);
        auto& segue = AddSegue<SlideSegue>();
        segue.outOppositeDirection = c.opposite;
        From->TransitionTo(&segue, To, c.reverse);
        // Read before any frame is stepped: the incoming view must already be at its start when
        // TransitionTo returns, or it would show at rest for a frame.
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
        // The view just shown becomes the outgoing one of the next case, so each case starts from
        // an active From and an inactive To.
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
    // The outgoing curve runs backwards from 1 and parallax stops it at 0.5; a curve value of 0.5
    // there would give 200 - 100 = 100.
    EXPECT_NEAR(Rect(From).AnchoredPosition().X, 200 - c * 200, 1e-3);
}

TEST_F(TransitionTest, FadeAndAppearLeaveTheGroupAlphaOfTheirEnd)
{
    auto& fade = AddSegue<FadeSegue>();
    From->TransitionTo(&fade, To, false);
    StepFrames(5);
    // Progress is about 0.4 here, so the outgoing alpha is 1 - 0.4 = 0.6; the tolerance allows for
    // roughly one frame either way.
    EXPECT_NEAR(Alpha(From), 0.6f, 0.11f);
    EXPECT_NEAR(Alpha(To), 0.4f, 0.11f);
    StepFrames(10);
    EXPECT_FLOAT_EQ(Alpha(From), 0); // stays after the segue: the base does not restore it
    EXPECT_FLOAT_EQ(Alpha(To), 1);
    EXPECT_FALSE(To->IsTransitioning());

    // The roles are reversed: To is now the visible view, so it carries the segue and From, left
    // at alpha 0 by the fade, comes back.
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
        // Sampled before stepping, so the scale set by TransitionTo itself counts too.
        smallest = std::min({smallest, Rect(From).LocalScale().X, Rect(To).LocalScale().X});
        StepFrames(1);
    }
    // Equality checks both sides: a larger minimum would mean the dip never reached the floor, a
    // smaller one that the floor did not hold.
    EXPECT_FLOAT_EQ(smallest, 0.05f);
    EXPECT_FLOAT_EQ(Rect(To).LocalScale().X, 1);
    EXPECT_FLOAT_EQ(Rect(From).LocalScale().X, 1);
}

TEST_F(TransitionTest, APopWithoutItsCurveChangesTheViewsAtOnceAndSaysSo)
{
    World().GetResources().Remove(TransitionCurves::Pulse);
    TandriApplication::Instance();
    From->TransitionTo(Segue::GetSegue<PopSegue>(From, To), To, false);
    StepFrames(3);
    EXPECT_FALSE(To->IsTransitioning());
    EXPECT_TRUE(To->GetGameObject().ActiveSelf());
    EXPECT_FALSE(From->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Rect(To).LocalScale().X, 1);
    // The count is exact, so a warning repeated for each view or frame would fail.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "PulseCurveNormalized"), 1u);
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
    // Fade is the default kind for the outgoing side, so a None that was ignored would show up as
    // a falling alpha.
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
    // Lets the segue end before it is destroyed and the views swap roles for the fade.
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
