/*
 * Checks the focus effects by placing pages at known offsets, stepping frames and comparing the
 * values, scales, alphas and rotations that result. The sorting order test sets the value by hand
 * and steps no frame, so it covers the rounding alone. A second fixture builds a whole marquee
 * with page dots and compares pictures of it before and after the focus moves.
 */
#include "ui/widgets/scroll/MarqueeFocusEffects.h"

#include "platform/ui/Camera.h"
#include "ui/widgets/scroll/MarqueePageIndicatorController.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using testing::AddMarquee;
using testing::MarqueeOptions;
using testing::MarqueeScene;

// Row stays null until the first PageAt call, which creates the one marquee that all later pages
// of the same test share. Each page carries its own effect, so pages with different settings can
// sit in that row side by side.
class MarqueeFocusEffectsTest : public testing::ScrollWidgetFixture {
protected:
    // A page x units right of a marquee's centre with a scale effect of those settings.
    MarqueeLerpScaleOnFocusedItem& PageAt(float x, bool reverse, bool curve = false)
    {
        engine::ActivationBatch batch(World());
        if (!Row) {
            Row = &uikit::testing::AddRect(World(), *Canvas, "Row", {});
            Row->AddComponent<Marquee>();
        }
        auto& page = uikit::testing::AddRect(
            World(), *Row, "Page" + std::to_string(Pages++), uikit::testing::RectSpec {.AnchoredPosition = {x, 0}});
        auto& effect = page.AddComponent<MarqueeLerpScaleOnFocusedItem>();
        effect._reverseValue = reverse;
        effect._useAnimationCurve = curve;
        // The curve leaves (0, 0) flat and reaches (1, 1) with slope 2, and the cubic through
        // those keys is exactly t squared. Each page gets it, but it takes part only when the
        // curve flag is set, so the other cases also show that an unused curve changes nothing.
        effect._animationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}});
        return effect;
    }

    engine::GameObject* Row = nullptr;
    int Pages = 0;
};

TEST_F(MarqueeFocusEffectsTest, TheValueFollowsTheHorizontalDistanceFromTheMarqueesCentre)
{
    struct Case {
        bool Reverse;
        bool Curve;
        float X;
        float Expected;
    };
    // The effects keep their default limits 0 to 1 and distances 0 to 300. Reversed at 150, t =
    // 0.5 and the value runs from 1 down to 0.5; at 450, t is clamped to 1 and the value stays at
    // 0. With the curve, 0.25 gives 1 - 0.25 = 0.75. Unreversed at -300, t = 1 gives the upper
    // limit.
    const std::vector<Case> cases {
        {true, false, 0, 1},
        {true, false, 150, 0.5f},
        {true, false, -150, 0.5f},
        {true, false, 300, 0},
        {true, false, 450, 0},
        {true, true, 150, 0.75f}, // t = 0.5 through the curve t squared: 0.25
        {false, false, 0, 1}, // on the centre: the upper limit
        {false, false, 3, 0.01f}, // just beside it: towards the lower limit
        {false, false, 150, 0.5f},
        {false, false, -300, 1},
    };
    std::vector<MarqueeLerpScaleOnFocusedItem*> effects;
    for (const Case& c : cases)
        effects.push_back(&PageAt(c.X, c.Reverse, c.Curve));
    // One frame is enough for all cases, since each page is measured against the marquee on its
    // own. The effects were added in the order of the cases, so one index serves both lists below.
    StepFrames(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(effects[i]->LerpValue(), cases[i].Expected, 1e-4f);
        const uikit::Vector3 scale = uikit::Transform::Of(effects[i]->GetGameObject())->LocalScale();
        EXPECT_NEAR(scale.X, cases[i].Expected, 1e-4f);
        EXPECT_NEAR(scale.Y, cases[i].Expected, 1e-4f);
        EXPECT_EQ(scale.Z, 1);
    }
}

TEST_F(MarqueeFocusEffectsTest, AnUnchangedDistanceIsNotAppliedAgain)
{
    auto& page = uikit::testing::AddRect(World(), *Canvas, "Row", {});
    page.AddComponent<Marquee>();
    auto& child
        = uikit::testing::AddRect(World(), page, "Page", uikit::testing::RectSpec {.AnchoredPosition = {150, 0}});
    auto& group = child.AddComponent<uikit::CanvasGroup>();
    auto& effect = child.AddComponent<MarqueeLerpCanvasGroupAlphaOnFocusedItem>();
    effect._canvasGroup = &group;
    effect._reverseValue = true;
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.Alpha, 0.5f);
    // A value the effect would not produce here acts as a marker: if the next frame applied the
    // unchanged offset again, the alpha would return to 0.5.
    group.Alpha = 0.9f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.Alpha, 0.9f);
    // The move makes the offset differ, so the marker is overwritten: t = 60 / 300 = 0.2, and
    // reversed the alpha is 1 - 0.2 = 0.8.
    uikit::RectTransform::Of(child)->SetAnchoredPosition({-60, 0});
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.Alpha, 0.8f);
}

TEST_F(MarqueeFocusEffectsTest, TheSortingOrderRoundsHalvesToEven)
{
    struct Case {
        int Min, Max;
        float Value;
        int Expected;
    };
    auto& object = uikit::testing::AddRect(World(), *Canvas, "Page", {});
    auto& canvas = object.AddComponent<uikit::Canvas>();
    auto& effect = object.AddComponent<MarqueeLerpCanvasSortOrderOnFocusedItem>();
    effect._canvas = &canvas;
    // The halves are 2.5 to 2, 1.5 to 2, 2.5 to 2 and 3.5 to 4, which tells rounding to even from
    // rounding up or down. Then 1 + 3 * 0.9 = 3.7 gives 4, the falling range 4 to 1 gives 2.5 and
    // so 2, and the factor 1.5 is clamped to 1 and gives 4.
    for (const Case c : {Case {1, 4, 0.5f, 2}, Case {0, 3, 0.5f, 2}, Case {0, 5, 0.5f, 2}, Case {0, 7, 0.5f, 4},
             Case {1, 4, 0.9f, 4}, Case {4, 1, 0.5f, 2}, Case {1, 4, 1.5f, 4}}) {
        SCOPED_TRACE(c.Value);
        effect._minSortingLayer = c.Min;
        effect._maxSortingLayer = c.Max;
        effect.SetLerpValue(c.Value);
        effect.ApplyLerpValueFunction();
        EXPECT_EQ(canvas.SortingOrder, c.Expected);
    }
}

TEST_F(MarqueeFocusEffectsTest, ACarouselPageTurnsByHalfADegreePerUnitUpTo88)
{
    auto& viewport
        = uikit::testing::AddRect(World(), *Canvas, "Lens", uikit::testing::RectSpec {.SizeDelta = {300, 100}});
    // The strip between viewport and page is needed: CarouselItem measures against its parent's
    // parent, so a page placed directly in the viewport would be measured against the canvas.
    auto& strip = uikit::testing::AddRect(World(), viewport, "Strip", {});
    // Offsets and the degrees they should give. 200 and -400 would turn by 100 and -200 degrees
    // and test the limit on either side.
    std::vector<std::pair<float, float>> expected {{200, 88}, {50, 25}, {-60, -30}, {-400, -88}, {0, 0}};
    std::vector<engine::GameObject*> pages;
    for (const auto& [x, angle] : expected) {
        auto& page
            = uikit::testing::AddRect(World(), strip, "P", uikit::testing::RectSpec {.AnchoredPosition = {x, 0}});
        page.AddComponent<CarouselItem>();
        pages.push_back(&page);
    }
    StepFrames(1);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        const uikit::Quaternion turned = uikit::Transform::Of(*pages[i])->LocalRotation();
        const uikit::Quaternion wanted = uikit::Quaternion::Euler({0, expected[i].second, 0});
        // A turn about the vertical axis alone has its half angle's sine in Y and cosine in W, so
        // these two fix the angle and its direction, while X must stay zero.
        EXPECT_NEAR(turned.Y, wanted.Y, 1e-5f);
        EXPECT_NEAR(turned.W, wanted.W, 1e-5f);
        EXPECT_NEAR(turned.X, 0, 1e-6f);
    }
}

// Pages that fade and shrink away from the focus, with a row of page dots under them.
class MarqueeScreenshotTest : public testing::ScrollWidgetFixture {
protected:
    MarqueeScreenshotTest()
    {
        DrawWithSoftwareBackend();
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor
            = {0.12f, 0.12f, 0.16f, 1};
        engine::ActivationBatch batch(World());
        // The template lies outside every canvas, so that it is not drawn itself.
        auto& dotTemplate = World().CreateGameObject("DotTemplate");
        dotTemplate.AddComponent<uikit::RectTransform>().SetSizeDelta({14, 14});
        dotTemplate.AddComponent<uikit::Image>().SetColor({0.45f, 0.45f, 0.5f, 1});
        auto& lit
            = uikit::testing::AddRect(World(), dotTemplate, "Lit", uikit::testing::RectSpec {.SizeDelta = {14, 14}});
        lit.AddComponent<uikit::Image>().SetColor({1, 1, 1, 1});
        auto& dot = dotTemplate.AddComponent<HorizontalPageIndicator>();
        dot._selectedObject = &lit;

        Scene = AddMarquee(World(), *Canvas, "Marquee",
            {.Pages = 5, .Clip = true, .DecoratePage = [](engine::GameObject& page, int) {
                 auto& group = page.AddComponent<uikit::CanvasGroup>();
                 auto& fade = page.AddComponent<MarqueeLerpCanvasGroupAlphaOnFocusedItem>();
                 // The effect writes through this handle, and without a target it would skip the
                 // page in every frame.
                 fade._canvasGroup = &group;
                 fade._reverseValue = true;
                 // The upper limit stays 1, so the focused page is opaque and full size. At 60
                 // units t = 0.5, which gives an alpha of 0.675 and a scale of 0.85; from 120
                 // units on they stay at 0.35 and 0.7.
                 fade._lowerLimit = 0.35f;
                 fade._maxDistance = 120;
                 auto& shrink = page.AddComponent<MarqueeLerpScaleOnFocusedItem>();
                 shrink._reverseValue = true;
                 shrink._lowerLimit = 0.7f;
                 shrink._maxDistance = 120;
             }});
        uikit::RectTransform::Of(*Scene.Object)->SetAnchoredPosition({0, 15});
        auto& dots = uikit::testing::AddRect(
            World(), *Canvas, "Dots", uikit::testing::RectSpec {.AnchoredPosition = {0, -65}, .SizeDelta = {150, 20}});
        auto& row = dots.AddComponent<uikit::HorizontalLayoutGroup>();
        row.Spacing = 8;
        row.ChildAlignment = uikit::TextAnchor::MiddleCenter;
        row.ChildForceExpandWidth = false;
        auto& controller = dots.AddComponent<MarqueePageIndicatorController>();
        controller._marquee = Scene.Row;
        controller._indicatorTemplate = &dot;
    }

    MarqueeScene Scene;
};

TEST_F(MarqueeScreenshotTest, PagesFadeAndShrinkAwayFromTheFocusAndTheDotFollows)
{
    AdvanceTime(0.5);
    ExpectScreen("MarqueeFocusFirst");
    // Counted from zero, index 2 is the middle one of the five pages. The second picture is taken
    // a second after this call rather than in the same frame.
    Scene.Row->FocusItem(2);
    AdvanceTime(1.0);
    ExpectScreen("MarqueeFocusMiddle");
}

} // namespace
} // namespace ruvo::ui
