#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "services/core/DomainEvents.h"
#include "testing/CapturedLog.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"
#include "ui/widgets/scroll/ScrollToTarget.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using uikit::Vector2;
using uikit::testing::AddRect;
using uikit::testing::RectSpec;

class ScrollFocusTest : public testing::ScrollWidgetFixture {
protected:
    // A list with a focus: a viewport of `view` along its axis over `count` elements 100 long in a row or column
    // layout group without spacing or padding, showing its first element.
    ScrollRectWithFocus& BuildFocusList(int count, bool horizontal, float view = 400, bool withGroup = true)
    {
        engine::ActivationBatch batch(World());
        const Vector2 size = horizontal ? Vector2 {view, 100} : Vector2 {100, view};
        engine::GameObject& object
            = AddRect(World(), *Canvas, "Focus", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
        object.AddComponent<uikit::Image>();
        const float length = 100.0f * static_cast<float>(count);
        engine::GameObject& content = AddRect(World(), object, "Content",
            horizontal ? RectSpec {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {length, 100}}
                       : RectSpec {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, length}});
        if (withGroup) {
            if (horizontal)
                content.AddComponent<uikit::HorizontalLayoutGroup>();
            else
                content.AddComponent<uikit::VerticalLayoutGroup>();
        }
        for (int i = 0; i < count; ++i) {
            engine::GameObject& item = AddRect(World(), content, "Item" + std::to_string(i), RectSpec {});
            auto& element = item.AddComponent<uikit::LayoutElement>();
            element.MinWidthValue = 100;
            element.MinHeightValue = 100;
        }
        auto& scroll = object.AddComponent<ScrollRectWithFocus>();
        scroll.Content = uikit::RectTransform::Of(content);
        scroll.Horizontal = horizontal;
        scroll.Vertical = !horizontal;
        scroll.Inertia = false;
        scroll.Movement = uikit::ScrollRect::MovementType::Clamped;
        return scroll;
    }
};

TEST_F(ScrollFocusTest, TargetPositionsPutAnElementOnTheEdgeItLiesBeyond)
{
    struct Case {
        bool Horizontal;
        int Count, Index;
        float OnScreen;
        Vector2 Expected;
    };
    // Ten elements of 100 in a viewport of 400: four fit, six are hidden.
    const Case cases[] = {{true, 10, 8, 1, {5.0f / 6, 1}}, {true, 10, 1, 0, {1.0f / 6, 1}},
        {false, 10, 1, 1, {1, 5.0f / 6}}, {false, 10, 8, 0, {1, 1.0f / 6}}, {true, 3, 1, 1, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Count) + "/" + std::to_string(c.Index));
        ScrollRectWithFocus& scroll = BuildFocusList(c.Count, c.Horizontal);
        StepFrames(1);
        ASSERT_FALSE(scroll.SetupError());
        const Vector2 target = scroll.GetTargetPosition(c.Index, c.Count, 0, c.OnScreen);
        EXPECT_NEAR(target.X, c.Expected.X, 1e-5f);
        EXPECT_NEAR(target.Y, c.Expected.Y, 1e-5f);
        World().Destroy(&scroll.GetGameObject());
        StepFrames(1);
    }
}

TEST_F(ScrollFocusTest, TheTriggerMovesToTheEndsLeavesAnElementOnScreenAndWarnsOnBadIndicesAndSetUps)
{
    ruvo::testing::CapturedLog log;
    ScrollRectWithFocus& scroll = BuildFocusList(3, true, 160);
    auto& trigger = scroll.GetGameObject().AddComponent<MoveScrollRectWithFocusTrigger>();
    StepFrames(2);

    trigger.Fire(engine::Value::Boxed(MoveScrollRectWithFocusData(2, 0.2f, 0)));
    AdvanceTime(0.5);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1, 1e-4f);
    trigger.Fire(engine::Value::Boxed(MoveScrollRectWithFocusData(0, 0, 0)));
    StepFrames(1);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0, 1e-4f);
    // Element 1 (100..200 of a 160 wide viewport) has its pivot on screen: nothing moves.
    trigger.Fire(engine::Value::Boxed(MoveScrollRectWithFocusData(1, 0, 0)));
    StepFrames(1);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0, 1e-4f);
    trigger.Fire(engine::Value::Boxed(MoveScrollRectWithFocusData(3, 0, 0)));
    trigger.Fire(engine::Value::Boxed(MoveScrollRectWithFocusData(-1, 0, 0)));
    EXPECT_EQ(log.Count(LogLevel::Warn, "Trying to move a element that is not instantiated"), 2u);
    {
        ruvo::testing::ConsoleCapture console;
        trigger.Fire(engine::Value(std::string("wrong")));
        EXPECT_EQ(console.Count(engine::ConsoleSeverity::Error, "MoveScrollRectWithFocusData"), 1u);
    }

    // Without a layout group the set-up fails once and every move only warns.
    World().Destroy(&scroll.GetGameObject());
    ScrollRectWithFocus& broken = BuildFocusList(3, true, 160, false);
    StepFrames(1);
    EXPECT_TRUE(broken.SetupError());
    EXPECT_EQ(log.Count(LogLevel::Warn, "Your content must use a layout group."), 1u);
    broken.MoveElementOntoScreen(2, 0, 0);
    EXPECT_EQ(log.Count(LogLevel::Warn, "There was error setting up the ScrollRectWithFocus system"), 1u);
}

TEST_F(ScrollFocusTest, NormalizedPositionContentReadsWritesAndTargetsLikeAScrollView)
{
    NormalizedPositionContent* layer = nullptr;
    uikit::RectTransform* content = nullptr;
    {
        engine::ActivationBatch batch(World());
        engine::GameObject& view = AddRect(
            World(), *Canvas, "View", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
        engine::GameObject& moved
            = AddRect(World(), view, "Layer", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-50, 0}, {300, 60}});
        content = uikit::RectTransform::Of(moved);
        layer = &view.AddComponent<NormalizedPositionContent>();
        layer->_content = content;
    }
    StepFrames(1);
    // 300 wide over 100: 0 at the left end; 60 high in 100 reads 0 or 1, never a fraction.
    EXPECT_FLOAT_EQ(layer->HorizontalNormalizedPosition(), 0);
    const float vertical = layer->VerticalNormalizedPosition();
    EXPECT_TRUE(vertical == 0 || vertical == 1);
    layer->HorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().X, -150);
    layer->HorizontalNormalizedPosition(0.5f + 0.005f / 200); // less than 0.01 of movement
    EXPECT_FLOAT_EQ(content->AnchoredPosition().X, -150);

    // A point 50 right of the viewport's centre sits on its right edge at one more quarter of the range.
    const Vector2 target = layer->CalculateTargetsNormalizedPosition(uikit::Vector3 {250, 100, 0}, 1);
    EXPECT_NEAR(target.X, 0.5f, 1e-4f);
    const Vector2 onLeft = layer->CalculateTargetsNormalizedPosition(uikit::Vector3 {250, 100, 0}, 0);
    EXPECT_NEAR(onLeft.X, 1.0f, 1e-4f);

    // A control scroll view drives the layer and the sheared floor.
    engine::GameObject& list
        = AddRect(World(), *Canvas, "List", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    engine::GameObject& listContent
        = AddRect(World(), list, "Content", RectSpec {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {500, 100}});
    auto& control = list.AddComponent<uikit::ScrollRect>();
    control.Content = uikit::RectTransform::Of(listContent);
    control.Vertical = false;
    engine::GameObject& floor = AddRect(World(), *Canvas, "Floor", RectSpec {});
    auto& shear = floor.AddComponent<ShearUIController>();
    LayerScrollControl* driver = nullptr;
    {
        engine::ActivationBatch batch(World());
        engine::GameObject& object = World().CreateGameObject("Driver", Canvas);
        driver = &object.AddComponent<LayerScrollControl>();
        driver->controlRect = &control;
        driver->_parallaxLayerContents.emplace_back(layer);
        driver->_shearFloorGO = &floor;
        driver->_shearFloor = &shear;
    }
    StepFrames(2);
    control.SetHorizontalNormalizedPosition(0.25f);
    StepFrames(1);
    EXPECT_NEAR(layer->HorizontalNormalizedPosition(), 0.25f, 1e-3f);
    EXPECT_NEAR(shear.currentSkewX, 75, 1e-2f);
    EXPECT_NEAR(uikit::RectTransform::Of(floor)->AnchoredPosition().X, -75, 1e-2f);
}

TEST_F(ScrollFocusTest, NewContentBringsTheListToItsEndAndAHeaderFollowsTheCentreInsideItsSection)
{
    // A vertical list of rows showing its top: a new row moves it to the bottom a frame later.
    engine::GameObject& list
        = AddRect(World(), *Canvas, "List", RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    engine::GameObject& rows
        = AddRect(World(), list, "Content", RectSpec {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 400}});
    auto& scroll = list.AddComponent<uikit::ScrollRect>();
    scroll.Content = uikit::RectTransform::Of(rows);
    scroll.Horizontal = false;
    scroll.Inertia = false;
    auto& keeper = list.AddComponent<ScrollToNewContentVertical>();
    keeper._scrollRect = &scroll;
    keeper._lerpSeconds = 0.2f;
    StepFrames(3);
    ASSERT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);
    AddRect(World(), rows, "Row", RectSpec {});
    StepFrames(3);
    const float midway = scroll.VerticalNormalizedPosition();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    AdvanceTime(0.5);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4f);

    // A header 40 wide in a section 200 wide at the screen's left: it follows the centre (200) until it would
    // leave the section, then stays 10 inside its right edge; its y is left alone.
    engine::GameObject& section
        = AddRect(World(), *Canvas, "Section", RectSpec {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 100}});
    engine::GameObject& header
        = AddRect(World(), section, "Header", RectSpec {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {20, 30}, {40, 20}});
    auto& follow = header.AddComponent<KeepInViewportWithinContainerBounds>();
    follow._useYValue = false;
    follow._xEdgeBuffer = 10;
    auto& headerRect = *uikit::RectTransform::Of(header);
    DomainEvents::Raise(RepositionRankHeadersEvent {});
    EXPECT_NEAR(headerRect.Position().X, 170, 1e-3f); // 200 would put its right edge at 220 > 200 - 10
    EXPECT_NEAR(headerRect.Position().Y, 130, 1e-3f);
    // Moved so that the centre is inside: it sits on the centre.
    uikit::RectTransform::Of(section)->SetAnchoredPosition({120, 0});
    DomainEvents::Raise(RepositionRankHeadersEvent {});
    EXPECT_NEAR(headerRect.Position().X, 200, 1e-3f);

    World().Destroy(&header);
    StepFrames(1);
    DomainEvents::Raise(RepositionRankHeadersEvent {}); // the destroyed header no longer hears it
}

} // namespace
} // namespace ruvo::ui
