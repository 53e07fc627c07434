/*
 * Runs the layout bindings on a small scene, a canvas with one 100 by 50 element at its centre,
 * and checks the rectangle, grid, mask or view model they write to. Property bindings get their
 * values directly through ReceiveValue and trigger bindings are raised through Fire, so a view
 * model takes part only in the last test. What a binding prepares in Awake is there once it is
 * added to an active object, while work in Start or LateUpdate needs StepFrames first. Tests that
 * must set fields or the scene before Awake add the binding to an inactive holder and activate
 * that afterwards.
 */
#include "ui/bindings/LayoutBindings.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

// GoogleTest constructs the fixture anew for each test, so positions, sizes and components left by
// one test never reach the next.
class LayoutBindingTest : public testing::EngineFixture {
protected:
    LayoutBindingTest()
    {
        // The fixed step makes timed bindings predictable: an animation of 0.5 seconds takes five
        // steps of 100 ms.
        FrameInterval = std::chrono::milliseconds(100);
        Canvas = &uikit::testing::AddCanvas(World());
        // Both anchors sit on the parent's centre, so the size delta is the element's size and the
        // anchored position is its offset from that centre. Several expected values below rest on
        // this.
        Element = &AddRect(
            World(), *Canvas, "Element", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    }
    uikit::RectTransform& Rect() { return *uikit::RectTransform::Of(*Element); }

    engine::GameObject* Canvas = nullptr;
    engine::GameObject* Element = nullptr;
};

// The cases share one element and run in order, so each row also checks that the other dimension
// keeps what an earlier row wrote. The height is 50 x 2 + 20 = 120, and an empty value counts as 0
// and leaves the padding of 20. The percentage gives 100 + 0.5 x 200 = 200.
TEST_F(LayoutBindingTest, SizeBindingsFollowTheirFormulas)
{
    auto& height = Element->AddComponent<HeightBinding>();
    height.fixedPadding = 20;
    height.scaleFactor = 2;
    auto& percent = Element->AddComponent<RectTransformSizePercentageBinding>();
    percent.minSize = 100;
    percent.maxSize = 300;
    auto& width = Element->AddComponent<RectTransformWidthBinding>();
    struct Case {
        PropertyBinding* binding;
        engine::Value value;
        float width, height;
    };
    const Case cases[] = {
        {&height, 50.0f, 100, 120},
        {&height, engine::Value {}, 100, 20},
        {&percent, 0.5f, 200, 20},
        {&percent, 1.5f, 400, 20}, // not clamped
        {&width, std::int32_t {64}, 64, 20},
        {&width, "80", 80, 20},
    };
    for (const Case& c : cases) {
        c.binding->ReceiveValue(c.value);
        EXPECT_FLOAT_EQ(Rect().SizeDelta().X, c.width) << c.value.TypeName();
        EXPECT_FLOAT_EQ(Rect().SizeDelta().Y, c.height) << c.value.TypeName();
    }
    // A text is accepted when it parses as a number, as "80" did above; other text must throw
    // instead of writing a width.
    EXPECT_THROW(width.ReceiveValue("wide"), std::invalid_argument);
}

// A fill of 0 is raised to minValue, so the right anchor stops at 0.1. Filling the other way moves
// the left anchor to 1 - 0.3 = 0.7.
TEST_F(LayoutBindingTest, FillAnchorsAndScale)
{
    auto& fill = Element->AddComponent<HorizontalTransformFillBinding>();
    fill.minValue = 0.1f;
    fill.ReceiveValue(0.0f);
    EXPECT_FLOAT_EQ(Rect().AnchorMax().X, 0.1f);
    fill.fillLeftToRight = false;
    fill.ReceiveValue(0.3f);
    EXPECT_FLOAT_EQ(Rect().AnchorMin().X, 0.7f);

    auto& scale = Element->AddComponent<ScaleBinding>();
    scale.scaleHorizontal = scale.scaleVertical = true;
    struct Case {
        bool invert;
        engine::Value value;
        uikit::Vector3 expected;
    };
    // Inverting negates only x, and z stays 1 throughout. A text gives the neutral scale here
    // instead of throwing, and the 8-bit row shows that integers of other widths count as numbers
    // too.
    const Case cases[] = {
        {false, std::int32_t {2}, {2, 2, 1}},
        {true, std::int32_t {2}, {-2, 2, 1}},
        {false, "big", {1, 1, 1}},
        {false, uikit::Vector2 {3, 0.5f}, {3, 0.5f, 1}},
        {false, std::uint8_t {4}, {4, 4, 1}},
    };
    for (const Case& c : cases) {
        scale.invertHorizontal = c.invert;
        scale.ReceiveValue(c.value);
        EXPECT_EQ(Rect().LocalScale(), c.expected) << c.value.TypeName();
    }
}

// Both bindings compare against a remembered starting state, so the order of setup matters: the
// element must have its starting anchors, pivot and position before the binding records them.
TEST_F(LayoutBindingTest, AnchorBoolAndInvertPivotRememberWhereTheElementStarted)
{
    auto& anchors = Element->AddComponent<AnchorBoolBinding>();
    anchors._anchorMinWhenTrue = {0, 0};
    anchors._anchorMaxWhenTrue = {1, 1};
    anchors.ReceiveValue(std::int32_t {0}); // a number, even 0, is true
    EXPECT_EQ(Rect().AnchorMax(), (uikit::Vector2 {1, 1}));
    anchors.ReceiveValue("");
    EXPECT_EQ(Rect().AnchorMax(), (uikit::Vector2 {0.5f, 0.5f}));

    Rect().SetPivot({0, 1});
    Rect().SetAnchoredPosition({30, 10});
    auto& invert = Element->AddComponent<InvertPivotAndPositionBinding>();
    invert._flipHorizontal = true;
    invert._additionalXPositionFlipOffset = 5;
    // Lets Start run with the flip flag and the offset already set, before the first value
    // arrives.
    StepFrames(1);
    invert.ReceiveValue(true);
    EXPECT_EQ(Rect().Pivot(), (uikit::Vector2 {0, 1}));
    // This is a change from true to false, but false stands for the starting layout, so the pivot
    // still reads (0, 1).
    invert.ReceiveValue(false);
    EXPECT_EQ(Rect().Pivot(), (uikit::Vector2 {0, 1}));
    invert.ReceiveValue(true); // mirrored only now
    EXPECT_EQ(Rect().Pivot(), (uikit::Vector2 {1, 1}));
    // The mirrored x is -30 + 5 = -25; y keeps its 10 because only the horizontal flip is on.
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {-25, 10}));
}

TEST_F(LayoutBindingTest, PositionAndScaleModifierNeverAccumulates)
{
    auto& holder = World().CreateGameObject("Holder", Canvas);
    // Keeps Awake from running until the target, the amounts and the target's position are set; on
    // an active object it would run inside AddComponent, with no target to remember.
    holder.SetActive(false);
    auto& modifier = holder.AddComponent<PositionAndScaleModifierTriggerBinding>();
    modifier._target = &Rect();
    modifier._position = {10, 5};
    modifier._scale = {0.5f, 0.5f};
    Rect().SetAnchoredPosition({1, 2});
    holder.SetActive(true); // created now: remembers the target as it is
    modifier.Fire(true);
    modifier.Fire(true);
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {11, 7}));
    EXPECT_EQ(Rect().LocalScale(), (uikit::Vector3 {1.5f, 1.5f, 1}));
    modifier.Fire(false);
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {1, 2}));
    EXPECT_EQ(Rect().LocalScale(), (uikit::Vector3 {1, 1, 1}));
    // Trigger data is not converted: the integer 1 does not stand for true and only logs a
    // warning.
    modifier.Fire(std::int32_t {1});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "expects a boolean"), 1u);
}

// The range is 140 - 40 = 100 and lasts five frames, so each step moves the height by 20. Start
// puts the element at the contracted height before any value comes.
TEST_F(LayoutBindingTest, HeightExpansionAlwaysStartsFromTheOppositeEnd)
{
    auto& lerp = Element->AddComponent<LerpRectTransformHeightExpansionBinding>();
    lerp.contractedHeight = 40;
    lerp.expandedHeight = 140;
    lerp.sequeTime = 0.5f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(Rect().SizeDelta().Y, 40);
    lerp.ReceiveValue(false); // from the expanded height down; the first step runs at once
    EXPECT_NEAR(Rect().SizeDelta().Y, 120, 1e-3);
    StepFrames(1);
    EXPECT_NEAR(Rect().SizeDelta().Y, 100, 1e-3);
    // The running animation had reached 100, yet the new one begins at 40 and its immediate first
    // step gives 60, not 120.
    lerp.ReceiveValue(true); // interrupts, and starts from the contracted end
    EXPECT_NEAR(Rect().SizeDelta().Y, 60, 1e-3);
    // Four more steps lead from 60 to 140; the extra frames let the routine finish and clear its
    // transition flag.
    StepFrames(6);
    EXPECT_FLOAT_EQ(Rect().SizeDelta().Y, 140);
    EXPECT_FALSE(lerp.IsTransitioning());
    lerp.ReceiveValue(false);
    StepFrames(1);
    lerp.SetEnabled(false); // ends at the final height at once
    EXPECT_FLOAT_EQ(Rect().SizeDelta().Y, 40);
}

// Two offsets of (3, 4) give (6, 8), since each value is added to the current position. The
// vertical direction takes a float and changes y alone.
TEST_F(LayoutBindingTest, OffsetsAddUpInTheElementsSpace)
{
    auto& offset = Element->AddComponent<TransformOffsetBinding>();
    offset._direction = TransformOffsetBinding::OffsetDirection::Both;
    offset.ReceiveValue(uikit::Vector2 {3, 4});
    offset.ReceiveValue(uikit::Vector2 {3, 4});
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {6, 8}));
    offset._direction = TransformOffsetBinding::OffsetDirection::Vertical;
    offset.ReceiveValue(2.0f);
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {6, 10}));
    // The offset wants exactly a float, unlike the width binding, which converts an integer.
    EXPECT_THROW(offset.ReceiveValue(std::int32_t {2}), std::invalid_argument);
    offset._direction = TransformOffsetBinding::OffsetDirection::Horizontal;
    offset.ReceiveValue(5.0f);
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {6, 10}));

    auto& anchored = Element->AddComponent<RectTransformAnchoredPositionBinding>();
    // An empty value is accepted here and puts the element back at its anchor.
    anchored.ReceiveValue(engine::Value {});
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {0, 0}));
    auto& local = Element->AddComponent<TransformLocalPositionBinding>();
    local.ReceiveValue(uikit::Vector3 {7, -3, 2});
    EXPECT_NEAR(Rect().AnchoredPosition().X, 7, 1e-4); // anchors at the parent's centre: local = anchored
    EXPECT_FLOAT_EQ(Rect().LocalPosition().Z, 2);
}

// A layout runs only when the count or the element's size differs from the last one seen, so
// neighbouring cases use different counts; with equal ones the reset cell size would stay and the
// test would fail.
TEST_F(LayoutBindingTest, GridFitterSizesCellsOnlyWhenTheCountOrTheSizeChanged)
{
    auto& background = AddRect(
        World(), *Canvas, "Background", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 240}});
    auto& grid = Element->AddComponent<uikit::GridLayoutGroup>();
    auto& fitter = Element->AddComponent<GridCellDynamicSizeFitter>();
    fitter._fixedBackgroundRectTransform = uikit::RectTransform::Of(background);
    fitter._cellHeight = 40;
    StepFrames(1);
    using Constraint = uikit::GridLayoutGroup::Constraint;
    struct Case {
        Constraint mode;
        bool flexibleHeight;
        std::int32_t cells;
        int expectedCount;
        uikit::Vector2 expectedCell;
    };
    // With a count of 10 the root is 3.16, so three columns, and the cells are 300 / 3 by 240 / 3.
    // Without flexible height the grid keeps its four columns, which gives 300 / 4 = 75 by the
    // fixed 40.
    const Case cases[] = {
        {Constraint::FixedColumnCount, true, 10, 3, {100, 80}}, // square: the whole part of the root
        {Constraint::FixedColumnCount, true, 0, 1, {300, 240}}, // never fewer than one column
        {Constraint::FixedRowCount, true, 4, 2, {150, 120}},
        {Constraint::FixedColumnCount, false, 7, 4, {75, 40}}, // the grid's own column count
        {Constraint::FixedRowCount, false, 9, 4, {1, 2}}, // nothing to do
    };
    for (const Case& c : cases) {
        grid.ConstraintMode = c.mode;
        grid.ConstraintCount = 4;
        grid.CellSize = {1, 2};
        fitter._flexibleHeight = c.flexibleHeight;
        fitter.ReceiveValue(c.cells);
        StepFrames(1);
        EXPECT_EQ(grid.ConstraintCount, c.expectedCount) << c.cells;
        EXPECT_EQ(grid.CellSize, c.expectedCell) << c.cells;
    }
    // Same count and size: the next late update leaves the grid alone; a new size lays it out again.
    grid.ConstraintMode = Constraint::FixedColumnCount;
    grid.CellSize = {1, 2};
    StepFrames(1);
    EXPECT_EQ(grid.CellSize, (uikit::Vector2 {1, 2}));
    // Changes the element, not the background: its size is only the signal to lay out again, and
    // the cells still come from the background's 300.
    Rect().SetSizeDelta({120, 50});
    StepFrames(1);
    EXPECT_EQ(grid.CellSize, (uikit::Vector2 {75, 40}));

    // Counting from here leaves out warnings logged by earlier layouts. One new warning over two
    // frames shows that an unsupported mode is reported once per change, not in every late update.
    const auto warned = Console().Count(engine::ConsoleSeverity::Warning, "Set layout is not supported.");
    grid.ConstraintMode = Constraint::Flexible;
    fitter.ReceiveValue(std::int32_t {2});
    StepFrames(2);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "Set layout is not supported."), warned + 1);
    EXPECT_EQ(grid.CellSize, (uikit::Vector2 {75, 40}));
    EXPECT_THROW(fitter.ReceiveValue(2.0f), std::invalid_argument);
}

// The grid binding replaces only the x spacing, so the 9 on y must survive. The column holds a
// vertical group, which the bindings find through the common base type.
TEST_F(LayoutBindingTest, SpacingAndPaddingWriteTheirGroupOrSwitchTheObjectOff)
{
    auto& grid = Element->AddComponent<uikit::GridLayoutGroup>();
    grid.Spacing = {1, 9};
    auto& gridSpacing = Element->AddComponent<GridLayoutGroupXAxisSpacingBinding>();
    auto& column = AddRect(World(), *Canvas, "Column", RectSpec {});
    auto& group = column.AddComponent<uikit::VerticalLayoutGroup>();
    auto& spacing = column.AddComponent<HorizontalOrVerticalLayoutGroupSpacingBinding>();
    auto& padding = column.AddComponent<HorizontalOrVerticalLayoutGroupTopPaddingBinding>();
    // The groups are looked up in Start, so a frame must pass before the first value.
    StepFrames(1);
    gridSpacing.ReceiveValue(12.0f);
    spacing.ReceiveValue(6.5f);
    padding.ReceiveValue(std::int32_t {14});
    EXPECT_EQ(grid.Spacing, (uikit::Vector2 {12, 9}));
    EXPECT_FLOAT_EQ(group.Spacing, 6.5f);
    EXPECT_EQ(group.Padding.Top, 14);
    // Each binding takes one exact type: spacing a float, padding a 32-bit integer. The values are
    // swapped here to show that neither converts.
    EXPECT_THROW(spacing.ReceiveValue(std::int32_t {3}), std::invalid_argument);
    EXPECT_THROW(padding.ReceiveValue(3.0f), std::invalid_argument);

    auto& bare = AddRect(World(), *Canvas, "Bare", RectSpec {});
    bare.AddComponent<HorizontalOrVerticalLayoutGroupSpacingBinding>();
    StepFrames(1);
    EXPECT_FALSE(bare.ActiveSelf());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "no vertical or horizontal layout group"), 1u);
}

// The masks are added before the binding, whose Awake settles at once which one clips; that is why
// the first two checks need no frame step.
TEST_F(LayoutBindingTest, MaskFlipKeepsExactlyOneMaskClipping)
{
    auto& parentMask = Canvas->AddComponent<uikit::RectMask2D>();
    auto& ownMask = Element->AddComponent<uikit::RectMask2D>();
    auto& flip = Element->AddComponent<RectMask2DFlipTriggerBinding>();
    EXPECT_TRUE(ownMask.Enabled());
    EXPECT_FALSE(parentMask.Enabled());
    flip.Fire({});
    EXPECT_TRUE(ownMask.Enabled()); // one frame later
    StepFrames(1);
    EXPECT_FALSE(ownMask.Enabled());
    EXPECT_TRUE(parentMask.Enabled());
    flip.Fire({});
    StepFrames(1);
    EXPECT_TRUE(ownMask.Enabled());
    EXPECT_FALSE(parentMask.Enabled());

    // The parent of this object does have a mask, so the error comes from the missing mask on the
    // object itself.
    auto& lone = AddRect(World(), *Element, "Lone", RectSpec {});
    lone.AddComponent<RectMask2DFlipTriggerBinding>();
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "need a RectMask2D"), 1u);
}

// Keeps every scale it is told, so the test can check the number of calls as well as the argument.
class ScaleModel : public ViewModel {
public:
    void ScaleLoaded(uikit::Vector3 scale) { Scales.push_back(scale); }
    std::vector<uikit::Vector3> Scales;
};

// The model sits on the canvas, two levels above the binding's object. The scale is changed again
// between Awake and Start, so the single call must carry the (2, 3, 1) read in Awake and not the
// later (5, 5, 5).
TEST_F(LayoutBindingTest, ScaleOnLoadTellsTheViewModelTheSceneScaleOnce)
{
    auto& registry = engine::TypeRegistry::Shared();
    // The registry is shared, so a type is defined only if it is not there yet, and the base type
    // comes before the model that names it. The command finds its method by the registered name.
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    if (!registry.Find(typeid(ScaleModel)))
        registry.Define<ScaleModel, ViewModel>("ScaleModel").Method("ScaleLoaded", &ScaleModel::ScaleLoaded);
    auto& model = Canvas->AddComponent<ScaleModel>();
    auto& holder = AddRect(World(), *Element, "Holder", RectSpec {});
    holder.SetActive(false);
    uikit::RectTransform::Of(holder)->SetLocalScale({2, 3, 1});
    auto& binding = holder.AddComponent<InformSceneObjectScaleOnLoadBinding>();
    binding.methodName = "ScaleLoaded";
    holder.SetActive(true); // created now, with the scene's scale
    uikit::RectTransform::Of(holder)->SetLocalScale({5, 5, 5});
    StepFrames(2);
    ASSERT_EQ(model.Scales.size(), 1u);
    EXPECT_EQ(model.Scales[0], (uikit::Vector3 {2, 3, 1}));
}

} // namespace
} // namespace ruvo::ui
