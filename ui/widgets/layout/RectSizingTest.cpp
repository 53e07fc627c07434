/*
 * Checks the sizing components and their neighbours in this folder against hand-computed numbers.
 * The fixture builds a simulated screen, a camera and a root canvas; tests then add components,
 * step frames so that Start and the coroutines run, and compare the resulting sizes, sprites or
 * vertices. Several write a marker value such as 5 or 10 first, to tell a skipped update from one
 * that wrote the same result. Components whose fields matter on activation are set up inside an
 * ActivationBatch.
 */
#include "ui/widgets/layout/RectSizing.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Texture.h"
#include "platform/ui/VertexHelper.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/widgets/layout/AsymmetricRect.h"
#include "ui/widgets/layout/ProgressBarHelpers.h"
#include "ui/widgets/layout/ShearUI.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ruvo::ui {
namespace {

// A 540 x 960 phone at 320 dpi whose root canvas is 1080 x 1920 units (2 units per screen pixel), drawn by a main
// camera.
class RectSizingTest : public ruvo::testing::EngineFixture {
protected:
    RectSizingTest()
    {
        // Repeated in the destructor, so a test neither inherits nor leaves application state that
        // this call resets.
        TandriApplication::ResetAfterShutdown();
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>();
        Canvas = &testing::AddRootCanvas(World());
        auto* scaler = Canvas->GetComponent<uikit::CanvasScaler>();
        scaler->ReferenceResolution = {1080, 1920};
        // A match of 1 scales by height alone: 960 / 1920 gives a scale of 0.5, and the width of
        // 540 pixels then becomes 1080 units. The step afterwards lets the canvas take on that
        // size before a test measures it.
        scaler->MatchWidthOrHeight = 1;
        StepFrames(1);
    }
    ~RectSizingTest() override { TandriApplication::ResetAfterShutdown(); }

    engine::GameObject& Rect(const std::string& name, uikit::Vector2 size = {100, 100})
    {
        return uikit::testing::AddRect(World(), *Canvas, name, uikit::testing::RectSpec {.SizeDelta = size});
    }

    // Members are initialised in declaration order, so the simulated screen is in place before the
    // UI system is created, and both precede the constructor's body.
    uikit::ScopedScreen ScreenFacts {{540, 960, 320, uikit::ScreenOrientation::Portrait, {0, 0, 540, 960}}};
    uikit::UiSystem Ui {World()};
    engine::GameObject* Canvas = nullptr;
};

TEST_F(RectSizingTest, PixelRectSizerCoversPhysicalPixelsInCanvasUnitsAndAnimatesOnlyOnce)
{
    auto& object = Rect("Bar");
    auto& element = object.AddComponent<uikit::LayoutElement>();
    // The batch ends as the lambda returns, and only then does OnEnable read the fields. Without
    // it the component would be enabled while its height was still 0 and its animation off.
    auto* sizer = [&] {
        engine::ActivationBatch batch(World());
        auto& s = object.AddComponent<PixelRectSizer>();
        s._heightDevicePixelsAndroid = 48;
        s._shouldAnimate = true;
        return &s;
    }();
    EXPECT_EQ(sizer->HeightPixels(), 96); // 48 at 320 dpi
    EXPECT_EQ(element.PreferredHeightValue, 0); // it grows from nothing
    // A few frames cover the coroutine's waits and the start of the growth, but not its 0.35 s, so
    // the height must lie strictly between zero and the target. The half second below then
    // outlasts the animation.
    StepFrames(4);
    EXPECT_GT(element.PreferredHeightValue, 0);
    EXPECT_LT(element.PreferredHeightValue, 192);
    AdvanceTime(0.5);
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 192); // 1920 units over 960 camera pixels, times 96

    // A value that is neither the start nor the target shows that the event itself writes the
    // height, with no frame stepped in between.
    element.PreferredHeightValue = 10;
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {});
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 192); // the second time at once

    // A camera without pixels is no size to follow.
    World().Find("Main Camera")->GetComponent<uikit::Camera>()->ViewportRect = {0, 0, 1, 0};
    element.PreferredHeightValue = 10;
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {});
    // The zero-height viewport makes UpdateHeight return before its division, so the marker value
    // survives.
    EXPECT_FLOAT_EQ(element.PreferredHeightValue, 10);

    World().Destroy(&object);
    StepFrames(1);
    // A handler still registered would call into a destroyed component; the test passes by getting
    // through this call.
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {}); // the handler left with the component
}

TEST_F(RectSizingTest, AbsolutePixelHeightGivesEachChildItsScreenPixels)
{
    auto& object = Rect("Rule", {80, 1});
    auto& height = object.AddComponent<AbsolutePixelHeight>();
    height._numPixels = 2;
    // Setup waits for a frame before its first layout and registers its handler only after that,
    // so the event raised further down depends on these steps.
    StepFrames(3);
    auto* rect = uikit::RectTransform::Of(object);
    EXPECT_FLOAT_EQ(rect->SizeDelta().Y, 4); // no child counts as one: 2 pixels of 2 units
    EXPECT_FLOAT_EQ(rect->SizeDelta().X, 80);
    for (int i = 0; i < 3; ++i)
        World().CreateGameObject("Line", &object).AddComponent<uikit::RectTransform>();
    // Adding children does not resize the object by itself; the event does. Three children of 2
    // pixels at 2 units each make 12.
    DomainEvents::Raise(shell::RootCanvasLayoutChangedEvent {});
    EXPECT_FLOAT_EQ(rect->SizeDelta().Y, 12);
    World().Destroy(&object);
    StepFrames(1);
    DomainEvents::Raise(shell::RootCanvasLayoutChangedEvent {});
}

// Needs no world or screen, hence a plain TEST. The constructor turns a point in a 100 x 50 area
// into distances to its edges: the point (30, 40) is 30 from the left, 100 - 30 = 70 from the
// right, 40 from the bottom and 50 - 40 = 10 from the top.
TEST(AsymmetricRect, ComparisonsHoldOnlyWhenAllFourDistancesDo)
{
    const AsymmetricRect a({30, 40}, 100, 50);
    EXPECT_EQ(a.left, 30);
    EXPECT_EQ(a.right, 70);
    EXPECT_EQ(a.bottom, 40);
    EXPECT_EQ(a.top, 10);
    struct Case {
        AsymmetricRect B;
        bool Less, Greater, LessEqual, GreaterEqual;
    };
    // Distances are listed as left, right, top, bottom, and the flags describe a compared with B.
    // The last row is unordered: all four comparisons are false, so a failed less-than does not
    // imply greater-or-equal.
    const std::vector<Case> cases {
        {{30, 70, 10, 40}, false, false, true, true}, {{31, 71, 11, 41}, true, false, true, false},
        {{29, 69, 9, 39}, false, true, false, true},
        {{31, 71, 11, 40}, false, false, true, false}, // one distance equal: not less
        {{40, 60, 20, 50}, false, false, false, false}, // wider on one side, narrower on the other
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.B.left);
        EXPECT_EQ(a < c.B, c.Less);
        EXPECT_EQ(a > c.B, c.Greater);
        EXPECT_EQ(a <= c.B, c.LessEqual);
        EXPECT_EQ(a >= c.B, c.GreaterEqual);
    }
}

TEST_F(RectSizingTest, ProgressBarPaddingFollowsTheFirstMarker)
{
    struct Case {
        int Markers;
        int Padding;
    };
    // Markers are 100 wide: two give 100 / 3 = 33.3, rounded to 33, while one or three give half
    // the width, 50.
    for (const Case c : {Case {2, 33}, Case {3, 50}, Case {1, 50}}) {
        SCOPED_TRACE(c.Markers);
        auto& bar = Rect("Bar" + std::to_string(c.Markers));
        // The layout group has to be added before the padding component, whose Awake looks it up
        // once and keeps it.
        auto& row = bar.AddComponent<uikit::HorizontalLayoutGroup>();
        auto& padding = bar.AddComponent<AutoPaddingRequestsProgressBar>();
        for (int i = 0; i < c.Markers; ++i)
            uikit::testing::AddRect(World(), bar, "Marker", uikit::testing::RectSpec {.SizeDelta = {100, 20}});
        padding.RecalculatePadding();
        EXPECT_EQ(row.Padding.Left, c.Padding);
        EXPECT_EQ(row.Padding.Right, c.Padding);
    }
    auto& empty = Rect("Empty");
    auto& row = empty.AddComponent<uikit::HorizontalLayoutGroup>();
    // With no marker to measure, the method must return early and leave this padding alone, not
    // reset it to zero.
    row.Padding.Left = 7;
    empty.AddComponent<AutoPaddingRequestsProgressBar>().RecalculatePadding();
    EXPECT_EQ(row.Padding.Left, 7);
}

TEST_F(RectSizingTest, TheFullSpriteShowsExactlyAtOne)
{
    auto& sliderObject = Rect("Slider");
    auto& slider = sliderObject.AddComponent<uikit::Slider>();
    auto& barObject = Rect("Fill");
    auto& image = barObject.AddComponent<uikit::Image>();
    auto texture = std::make_shared<uikit::Texture2D>(2, 2);
    // Two separate sprites over one texture: the checks compare the shared pointers, so what
    // matters is that these are different objects.
    auto full = uikit::Sprite::Create(texture, {0, 0, 2, 2});
    auto normal = uikit::Sprite::Create(texture, {0, 0, 1, 1});
    // The slider and sprites must be assigned before OnEnable, which subscribes and applies the
    // current value; with no slider set it would return without doing either.
    auto* swap = [&] {
        engine::ActivationBatch batch(World());
        auto& s = barObject.AddComponent<SwapProgressBarWhenFull>();
        s.progressBarSlider = &slider;
        s.progressBarFullSprite = full;
        s.progressBarNormalSprite = normal;
        return &s;
    }();
    EXPECT_EQ(image.GetSprite(), normal); // the current value at once
    // Just below 1 still counts as not full, because the comparison is exact and has no tolerance.
    slider.SetValue(0.999f);
    EXPECT_EQ(image.GetSprite(), normal);
    slider.SetValue(1);
    EXPECT_EQ(image.GetSprite(), full);
    barObject.SetActive(false);
    slider.SetValue(0.5f);
    EXPECT_EQ(image.GetSprite(), full); // not listening while inactive
    // Enabling applies the slider's present value of 0.5, which makes up for the change missed
    // while inactive. The listener count below shows that the earlier subscription was removed,
    // not doubled.
    barObject.SetActive(true);
    EXPECT_EQ(image.GetSprite(), normal);
    EXPECT_EQ(slider.OnValueChanged.ListenerCount(), 1U);
    (void)swap;
}

TEST_F(RectSizingTest, DimensionalScalerKeepsItsRatioToTheParentsFixedSide)
{
    auto& parent = Rect("Parent", {200, 300});
    auto& child = uikit::testing::AddRect(World(), parent, "Child", {});
    auto& element = child.AddComponent<uikit::LayoutElement>();
    auto& scaler = child.AddComponent<DimensionalScaler>();
    StepFrames(2);
    // The parent's height of 300 times the default ratio 0.7340946 gives 220.228.
    EXPECT_NEAR(element.PreferredWidthValue, 220.2284f, 1e-3f);
    element.PreferredWidthValue = 5;
    StepFrames(1);
    EXPECT_EQ(element.PreferredWidthValue, 5); // the parent's height did not change
    // Only the height matters while the width is preferred: 100 * 0.7340946 = 73.409, and the
    // marker value 5 is overwritten.
    uikit::RectTransform::Of(parent)->SetSizeDelta({200, 100});
    StepFrames(1);
    EXPECT_NEAR(element.PreferredWidthValue, 73.40946f, 1e-3f);

    // The parent's width is now the fixed side and divides by the ratio: 146.8189 / 0.7340946 =
    // 200. It also differs from the last fixed side, 100, so the next late update recomputes.
    scaler.IsWidthPreferred = false;
    uikit::RectTransform::Of(parent)->SetSizeDelta({146.8189f, 100});
    StepFrames(1);
    EXPECT_NEAR(element.PreferredHeightValue, 200, 1e-2f);
}

TEST_F(RectSizingTest, RectAdjusterSwitchesBetweenItsOriginalAndAlternateInsets)
{
    auto& object = uikit::testing::AddRect(World(), *Canvas, "Panel", uikit::testing::Stretch());
    auto* rect = uikit::RectTransform::Of(object);
    // The offsets are set before the component is added, because its Awake records them as the
    // original insets.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    auto& adjuster = object.AddComponent<RectAdjusterBinding>();
    EXPECT_EQ(adjuster.OriginalRectValues(), (RectAdjusterBinding::RectValues {10, 40, 30, 20}));
    // The order is left, top, right, bottom, so the minimum offset becomes (1, 4) and the maximum,
    // with its signs flipped, (-3, -2).
    adjuster._alternateRectValues = {1, 2, 3, 4};
    adjuster.ReceiveValue(engine::Value(true));
    EXPECT_EQ(rect->OffsetMin(), (uikit::Vector2 {1, 4}));
    EXPECT_EQ(rect->OffsetMax(), (uikit::Vector2 {-3, -2}));
    adjuster.ReceiveValue(engine::Value(false));
    EXPECT_EQ(rect->OffsetMin(), (uikit::Vector2 {10, 20}));
    EXPECT_EQ(rect->OffsetMax(), (uikit::Vector2 {-30, -40}));
}

TEST_F(RectSizingTest, TheRootCanvasMaskGrowsByTheScreensAspectClass)
{
    // This is static state shared with other tests, so it is set back at the end.
    shell::SafeAreaHelper::HasNotchInformation = true;
    struct Case {
        int Width, Height;
        float Factor; // 0: the warning, no change
    };
    // Height over width picks the class: 2400 / 1080 = 2.22 is beyond 19:9, 1920 / 1080 is exactly
    // 16:9, 1990 / 1080 = 1.84 lies a little above it, and 2048 / 1536 is 4:3. The last screen is
    // wider than tall and matches none of the handled classes.
    for (const Case c : {Case {1080, 2400, 1.06f}, Case {1080, 1920, 1}, Case {1080, 1990, 1.09f}, Case {1536, 2048, 1},
             Case {1200, 1000, 0}}) {
        SCOPED_TRACE(c.Height);
        // Lives for one pass of the loop, so each case measures its own screen.
        uikit::ScopedScreen screen {{c.Width, c.Height, 320, uikit::ScreenOrientation::Portrait,
            {0, 0, static_cast<float>(c.Width), static_cast<float>(c.Height)}}};
        StepFrames(1); // the root canvas takes the screen's size
        auto& mask = Rect("Mask", {5, 5});
        {
            engine::ActivationBatch batch(World());
            mask.AddComponent<RectToRootCanvasSize>()._invertNarrowDeviceScaling = true;
        }
        // Cleared after activation but before the step in which Start runs, so the count below
        // covers this case's warning alone.
        Console().Clear();
        StepFrames(1);
        const uikit::Vector2 root = uikit::RectTransform::Of(*Canvas)->SizeDelta();
        const uikit::Vector2 size = uikit::RectTransform::Of(mask)->SizeDelta();
        if (c.Factor == 0) {
            EXPECT_EQ(size, (uikit::Vector2 {5, 5}));
            EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                          "ScreenManager Aspect Ratio not found for VGB mask, mask defaulted to unscaled"),
                1U);
        } else {
            EXPECT_NEAR(size.X, root.X * c.Factor, 1e-3f);
            EXPECT_NEAR(size.Y, root.Y * c.Factor, 1e-3f);
        }
        // Removes the mask before the next case adds another of the same name and changes the
        // screen.
        World().Destroy(&mask);
        StepFrames(1);
    }
    shell::SafeAreaHelper::HasNotchInformation = false;
}

TEST_F(RectSizingTest, AWorldSpriteCoversTheCamerasView)
{
    World().Find("Main Camera")->GetComponent<uikit::Camera>()->OrthographicSize = 5;
    auto& sprite = World().CreateGameObject("Backdrop");
    // A starting scale other than 1 shows that the component replaces the scale and does not
    // multiply into it.
    sprite.AddComponent<uikit::Transform>().SetLocalScale({3, 3, 3});
    sprite.AddComponent<ResizeSpriteToScreenSize>();
    StepFrames(1);
    const uikit::Vector3 scale = uikit::Transform::Of(sprite)->LocalScale();
    // Half the view's height is 5, so the full height is 10 and the width 10 / 960 * 540 = 5.625.
    EXPECT_FLOAT_EQ(scale.X, 2 * 5.0f / 960 * 540);
    EXPECT_FLOAT_EQ(scale.Y, 10);
    EXPECT_EQ(scale.Z, 0);
}

// Exposes the mesh a graphic builds.
class BuiltShear final : public ShearUI {
public:
    // Calls the mesh hook directly on a fresh helper, so the vertices can be read without the
    // canvas drawing the graphic.
    uikit::VertexHelper Build()
    {
        uikit::VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }
};

TEST_F(RectSizingTest, ShearUIDrawsOneShearedQuadThatItsControllerDrives)
{
    auto& object = Rect("Stripe", {100, 40});
    auto& shear = object.AddComponent<BuiltShear>();
    auto& controller = object.AddComponent<ShearUIController>();
    controller.currentSkewX = 10;
    controller._currentSkewY = 4;
    // The skew values were set on the controller alone; stepping frames is what carries them over
    // to the graphic.
    StepFrames(2);
    EXPECT_EQ(shear.skewX, 10);
    EXPECT_EQ(shear.skewY, 4);
    const uikit::VertexHelper vh = shear.Build();
    ASSERT_EQ(vh.CurrentVertCount(), 4);
    // The unsheared corners are (-50, -20), (-50, 20), (50, 20) and (50, -20). The horizontal skew
    // of 10 moves top corners right and bottom ones left; the vertical skew of 4 moves right
    // corners up and left ones down. The top left corner thus becomes (-50 + 10, 20 - 4) = (-40,
    // 16).
    const std::vector<uikit::Vector3> expected {{-60, -24, 0}, {-40, 16, 0}, {60, 24, 0}, {40, -16, 0}};
    // Listed in the same corner order as the positions; shearing moves the corners but leaves
    // their texture coordinates at 0 and 1.
    const std::vector<uikit::Vector4> uvs {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        uikit::UIVertex vertex;
        vh.PopulateUIVertex(vertex, i);
        EXPECT_EQ(vertex.Position, expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(vertex.Uv0, uvs[static_cast<std::size_t>(i)]);
    }
    // Two triangles of three indices share the four vertices.
    EXPECT_EQ(vh.CurrentIndexCount(), 6);
}

} // namespace
} // namespace ruvo::ui
