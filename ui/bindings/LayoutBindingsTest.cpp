#include "ui/bindings/LayoutBindings.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

class LayoutBindingTest : public testing::EngineFixture {
protected:
    LayoutBindingTest()
    {
        FrameInterval = std::chrono::milliseconds(100);
        Canvas = &uikit::testing::AddCanvas(World());
        Element = &AddRect(
            World(), *Canvas, "Element", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    }
    uikit::RectTransform& Rect() { return *uikit::RectTransform::Of(*Element); }

    engine::GameObject* Canvas = nullptr;
    engine::GameObject* Element = nullptr;
};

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
    EXPECT_THROW(width.ReceiveValue("wide"), std::invalid_argument);
}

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
    StepFrames(1);
    invert.ReceiveValue(true);
    EXPECT_EQ(Rect().Pivot(), (uikit::Vector2 {0, 1}));
    invert.ReceiveValue(false);
    EXPECT_EQ(Rect().Pivot(), (uikit::Vector2 {0, 1}));
    invert.ReceiveValue(true); // mirrored only now
    EXPECT_EQ(Rect().Pivot(), (uikit::Vector2 {1, 1}));
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {-25, 10}));
}

TEST_F(LayoutBindingTest, PositionAndScaleModifierNeverAccumulates)
{
    auto& holder = World().CreateGameObject("Holder", Canvas);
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
    modifier.Fire(std::int32_t {1});
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "expects a boolean"), 1u);
}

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
    lerp.ReceiveValue(true); // interrupts, and starts from the contracted end
    EXPECT_NEAR(Rect().SizeDelta().Y, 60, 1e-3);
    StepFrames(6);
    EXPECT_FLOAT_EQ(Rect().SizeDelta().Y, 140);
    EXPECT_FALSE(lerp.IsTransitioning());
    lerp.ReceiveValue(false);
    StepFrames(1);
    lerp.SetEnabled(false); // ends at the final height at once
    EXPECT_FLOAT_EQ(Rect().SizeDelta().Y, 40);
}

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
    EXPECT_THROW(offset.ReceiveValue(std::int32_t {2}), std::invalid_argument);
    offset._direction = TransformOffsetBinding::OffsetDirection::Horizontal;
    offset.ReceiveValue(5.0f);
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {6, 10}));

    auto& anchored = Element->AddComponent<RectTransformAnchoredPositionBinding>();
    anchored.ReceiveValue(engine::Value {});
    EXPECT_EQ(Rect().AnchoredPosition(), (uikit::Vector2 {0, 0}));
    auto& local = Element->AddComponent<TransformLocalPositionBinding>();
    local.ReceiveValue(uikit::Vector3 {7, -3, 2});
    EXPECT_NEAR(Rect().AnchoredPosition().X, 7, 1e-4); // anchors at the parent's centre: local = anchored
    EXPECT_FLOAT_EQ(Rect().LocalPosition().Z, 2);
}

} // namespace
} // namespace ruvo::ui
