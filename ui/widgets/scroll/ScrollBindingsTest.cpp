/*
 * Drives the scroll components against real scroll rects in a test world and checks the rect's
 * position, velocity, axes or enabled state afterwards. Each widget test builds its rects through
 * the fixture's List, adds the component under test to the same or another object, then feeds it
 * by ReceiveValue, Fire, a domain event, a direct handler call or a simulated finger. Settings
 * that must be in place when a component wakes are assigned inside an ActivationBatch. Effects
 * that need a frame are read only after StepFrames or AdvanceTime. Within a test the steps build
 * on each other, so a position left by one step is often the starting point of the next.
 */
#include "ui/widgets/scroll/ScrollBindings.h"

#include "platform/ui/Camera.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/TransformExtensions.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"
#include "ui/widgets/scroll/ScrollToTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::Vector2;

// A list 200 x 100 over content 400 x 400, showing its top-left corner.
class ScrollBindingsTest : public testing::ScrollWidgetFixture {
protected:
    // The type parameter lets a test put a ScrollRect subclass in place of the plain one. Lists
    // made in one test share the canvas, so each needs its own name for finger.Drag to find it by
    // path.
    template<class Scroll = uikit::ScrollRect> Scroll& List(const std::string& name = "List")
    {
        auto& view
            = uikit::testing::AddRect(World(), *Canvas, name, uikit::testing::RectSpec {.SizeDelta = {200, 100}});
        view.AddComponent<uikit::Image>();
        // Anchored and pivoted at the top-left corner. The content is larger than the list by 200
        // across and 300 down, so both normalised positions have a range to move in; vertical 1 is
        // the top and horizontal 0 the left.
        auto& content = uikit::testing::AddRect(
            World(), view, "Content", uikit::testing::RectSpec {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 400}});
        auto& scroll = view.AddComponent<Scroll>();
        scroll.Content = uikit::RectTransform::Of(content);
        // Without inertia a list does not coast between frames, so positions stay where a test
        // puts them. Tests about flings switch it back on.
        scroll.Inertia = false;
        return scroll;
    }
};

TEST_F(ScrollBindingsTest, TruthinessOfBoundValues)
{
    struct Case {
        const char* Name;
        engine::Value Value;
        bool Expected;
    };
    // The two zeros mark the difference from C++ truthiness: only a bool is read for its own
    // value, and a number counts as present whatever it holds.
    const Case cases[] = {
        {"none", engine::Value(), false},
        {"false", engine::Value(false), false},
        {"true", engine::Value(true), true},
        {"empty text", engine::Value(std::string()), false},
        {"text", engine::Value(std::string("x")), true},
        {"empty list", engine::Value(engine::Sequence {}), false},
        {"list", engine::Value(engine::Sequence {engine::Value(1)}), true},
        {"zero", engine::Value(std::int32_t {0}), true},
        {"float zero", engine::Value(0.0f), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollValueTruthiness(c.Value), c.Expected) << c.Name;
}

TEST_F(ScrollBindingsTest, ScrollBindingsActOnChangesOnlyAndKeepAnAxisThatWasOff)
{
    auto& scroll = List();
    // Must come before the binding is added: it notes which axes are on when it wakes, and outside
    // a batch that happens during AddComponent.
    scroll.Horizontal = false;
    auto& binding = scroll.GetGameObject().AddComponent<ScrollBinding>();
    binding.ReceiveValue(engine::Value(engine::Sequence {}));
    EXPECT_FALSE(scroll.Vertical);
    binding.ReceiveValue(engine::Value(engine::Sequence {engine::Value(1)}));
    EXPECT_TRUE(scroll.Vertical);
    EXPECT_FALSE(scroll.Horizontal); // never gains an axis it did not have
    // The velocity serves as a probe. Switching dragging off stops the list, so 300 surviving the
    // next value shows that nothing was switched, and 0 after the false value shows that the
    // change was acted on.
    scroll.SetVelocity({0, 300});
    binding.ReceiveValue(engine::Value(std::int32_t {0})); // still true: no change, nothing stopped
    EXPECT_FLOAT_EQ(scroll.Velocity().Y, 300);
    binding.ReceiveValue(engine::Value(false));
    EXPECT_FLOAT_EQ(scroll.Velocity().Y, 0);

    auto& other = List("Other");
    // The batch holds back waking until the lambda returns, so _inverse is already set by then.
    // With it, the text "busy" (true) switches the rect off and an empty value (false) switches it
    // on.
    auto& active = [&]() -> ScrollRectActiveBinding& {
        engine::ActivationBatch batch(World());
        auto& b = other.GetGameObject().AddComponent<ScrollRectActiveBinding>();
        b._inverse = true;
        return b;
    }();
    active.ReceiveValue(engine::Value(std::string("busy")));
    EXPECT_FALSE(other.Enabled());
    active.ReceiveValue(engine::Value());
    EXPECT_TRUE(other.Enabled());
}

TEST_F(ScrollBindingsTest, PositionBindingsAndTriggers)
{
    auto& scroll = List();
    auto& object = scroll.GetGameObject();
    StepFrames(1);
    // The model takes the vertical position first: 0.25 ends up vertical and 0.75 horizontal, the
    // reverse of the x, y order of SetNormalizedPosition.
    object.AddComponent<ScrollRectNormalizedPositionBinding>().ReceiveValue(
        engine::Value::Boxed(ScrollRectNormalizedPositionModel(0.25f, 0.75f, true, true)));
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25f, 1e-4f);

    auto& reset = object.AddComponent<ResetScrollOnTrigger>();
    scroll.SetNormalizedPosition({0.75f, 0.5f});
    reset.Fire(engine::Value());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.75f, 1e-4f); // only the vertical the first time
    // Puts the list at exactly the top before the second fire, which then takes the horizontal
    // position from 0.75 back to 0. That also gives the scroll-to-end check below a start at the
    // opposite end.
    scroll.SetVerticalNormalizedPosition(1);
    reset.Fire(engine::Value());
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0, 1e-4f);

    object.AddComponent<ScrollToEndTriggerBinding>().Fire(engine::Value());
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1, 1e-4f);
    scroll.SetVelocity({50, 50});
    object.AddComponent<ScrollRectStopVelocityTrigger>().Fire(engine::Value());
    EXPECT_EQ(scroll.Velocity(), (Vector2 {0, 0}));

    // 0.995 with a tolerance of 0.001 tells the two outcomes apart: a reset would give 1, which is
    // 0.005 away and would fail.
    scroll.SetVerticalNormalizedPosition(0.995f);
    auto& onChange = object.AddComponent<ResetScrollOnPropertyChange>();
    onChange.ReceiveValue(engine::Value(1));
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.995f, 1e-3f); // near enough to the top already
    scroll.SetVerticalNormalizedPosition(0.5f);
    onChange.ReceiveValue(engine::Value(2));
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollBindingsTest, DragFilteringFlingSpeedAndNotifications)
{
    // Both allow flags start false, so the first drag must leave the content where it is. The
    // event then sets the vertical flag, and since the vertical axis is on too, the same drag
    // moves the content up.
    auto& blocked = List<ScrollRectDragBlocker>("Blocked");
    blocked.Horizontal = false;
    StepFrames(1);
    const float start = blocked.Content.Get()->AnchoredPosition().Y;
    finger.Drag("Canvas/Blocked", {0, 40}, 4);
    EXPECT_FLOAT_EQ(blocked.Content.Get()->AnchoredPosition().Y, start);
    DomainEvents::Raise(ScrollRectEnableDragEvent {ScrollDirection::Vertical, true});
    finger.Drag("Canvas/Blocked", {0, 40}, 4);
    EXPECT_GT(blocked.Content.Get()->AnchoredPosition().Y, start);
    // Disabling drops the subscription, so the event that would clear the flag does not arrive and
    // the flag keeps its earlier true.
    blocked.SetEnabled(false); // its handler leaves while it is off
    DomainEvents::Raise(ScrollRectEnableDragEvent {ScrollDirection::Vertical, false});
    EXPECT_TRUE(blocked._allowVerticalDrag);

    auto& fast = List<ScrollRectSpeed>("Fast");
    fast.Vertical = false;
    fast.Inertia = true;
    auto& notifier = fast.GetGameObject().AddComponent<ScrollRectDragNotifier>();
    std::vector<std::string> heard;
    // Drag is left out of the record, because how often it is raised depends on how the gesture is
    // split into steps.
    notifier.BeginDrag.Subscribe([&] { heard.push_back("begin"); });
    notifier.EndDrag.Subscribe([&] { heard.push_back("end"); });
    StepFrames(1);
    uikit::PointerEventData data;
    // The speed factor is 3 for a fling of 3000 at a DeviceFactor of 1, and the velocity is
    // multiplied by it with its direction kept: -3000 x 3 = -9000. The handler is called directly
    // on the rect, so the notifier hears nothing until the finger drag below.
    fast.SetVelocity({-3000, 0});
    fast.OnEndDrag(data);
    EXPECT_FLOAT_EQ(fast.Speed, 3);
    EXPECT_FLOAT_EQ(fast.Velocity().X, -9000);
    finger.Drag("Canvas/Fast", {-40, 0}, 4);
    EXPECT_EQ(heard, (std::vector<std::string> {"begin", "end"}));
}

TEST_F(ScrollBindingsTest, RefreshOnceResetOnReturnGlideAndColour)
{
    auto& scroll = List();
    scroll.Horizontal = false;
    auto& refresh = scroll.GetGameObject().AddComponent<RefreshScrollItems>();
    int asked = 0;
    refresh.Refresh.Subscribe([&] { ++asked; });
    StepFrames(1);
    // 0.8 lies past the default refresh position of 0.6 and 0.3 does not, so the later drag at 0.3
    // asks for nothing even though the refresh has been finished. SendRefreshEvent asks without
    // looking at the position.
    scroll.SetVerticalNormalizedPosition(0.8f);
    uikit::PointerEventData data;
    refresh.OnDrag(data);
    refresh.OnDrag(data);
    EXPECT_EQ(asked, 1); // once until the refresh is reported finished
    refresh.FinishedRefreshing();
    scroll.SetVerticalNormalizedPosition(0.3f);
    refresh.OnDrag(data);
    EXPECT_EQ(asked, 1);
    refresh.SendRefreshEvent();
    EXPECT_EQ(asked, 2);

    // Adding the component to an active object uses up its first enable, so the switch off and on
    // below is the second one and resets to the default of 1. HandleViewOpened applies _resetTo
    // without any activation.
    auto& reset = scroll.GetGameObject().AddComponent<ResetScrollOnEnable>();
    scroll.SetVerticalNormalizedPosition(0.3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.3f, 1e-4f); // not on the first activation
    scroll.GetGameObject().SetActive(false);
    scroll.GetGameObject().SetActive(true);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4f);
    reset._resetTo = 0;
    reset.HandleViewOpened();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4f);

    auto& row = List("Row");
    row.Vertical = false;
    row.GetGameObject().AddComponent<AdjustHorizontalScrollRectReciever>();
    StepFrames(1);
    // Target 1, lasting 0.5 s after a delay of 0.2 s. At 0.19 s nothing has moved; at 0.44 s a
    // steady glide is at (0.44 - 0.2) / 0.5 = 0.48, within the tolerance of 0.5; at 0.94 s it is
    // past its end at 0.7 s.
    DomainEvents::Raise(AdjustHorizontalScrollRect {1, 0.5f, 0.2f});
    DomainEvents::Raise(AdjustHorizontalScrollRect {0, 0.1f, 0}); // dropped: a glide runs
    AdvanceTime(0.19);
    EXPECT_NEAR(row.HorizontalNormalizedPosition(), 0, 1e-4f); // still in its delay
    AdvanceTime(0.25);
    EXPECT_NEAR(row.HorizontalNormalizedPosition(), 0.5f, 0.08f);
    AdvanceTime(0.5);
    EXPECT_NEAR(row.HorizontalNormalizedPosition(), 1, 1e-4f);

    auto& swatch = uikit::testing::AddRect(World(), *Canvas, "Swatch", {});
    auto& image = swatch.AddComponent<uikit::Image>();
    // The row sits on another object than the swatch, so _scrollRect has to be named before the
    // component wakes.
    auto& colour = [&]() -> ColorFromScrollRect& {
        engine::ActivationBatch batch(World());
        auto& c = swatch.AddComponent<ColorFromScrollRect>();
        c._scrollRect = &row;
        return c;
    }();
    colour.ReceiveValue(engine::Value(
        engine::Sequence {engine::Value(uikit::Color {0, 0, 0, 1}), engine::Value(uikit::Color {1, 0, 0, 1})}));
    // The glide left the row at 1. Halfway between black and red gives a red of 0.5 once a frame
    // has passed; the change to white below needs no frame, as a new value recolours at once.
    row.SetHorizontalNormalizedPosition(0.5f);
    StepFrames(1);
    EXPECT_NEAR(image.GetColor().R, 0.5f, 1e-3f);
    colour.ReceiveValue(engine::Value(3)); // not two colours: white
    EXPECT_EQ(image.GetColor(), (uikit::Color {1, 1, 1, 1}));
}

TEST_F(ScrollBindingsTest, TheEndOfListItemTheAnchorTheBoostAndTheScreenboundRectangle)
{
    // A view model shown while the list is at its bottom end, out again once it leaves it.
    auto& scroll = List();
    scroll.Horizontal = false;
    auto& footer = uikit::testing::AddRect(World(), *Canvas, "Footer", {});
    auto& target = footer.AddComponent<ViewModel>();
    footer.SetActive(false);
    scroll.GetGameObject().AddComponent<VisibleEndOfScroll>()._targetItem = &target;
    StepFrames(2);
    EXPECT_FALSE(footer.ActiveSelf());
    scroll.SetVerticalNormalizedPosition(0);
    // The view model is shown or taken out only while it is not transitioning, so plenty of frames
    // are allowed for each change to finish.
    StepFrames(30);
    EXPECT_TRUE(footer.ActiveSelf()) << "at the bottom end";
    scroll.SetVerticalNormalizedPosition(0.5f);
    StepFrames(30);
    EXPECT_FALSE(footer.ActiveSelf()) << "away from it";

    // The anchor follows an item of the content until its local y passes the threshold, then stays pinned.
    auto* content = scroll.Content.Get();
    auto& item = uikit::testing::AddRect(World(), content->GetGameObject(), "Item", {});
    auto& pin = uikit::testing::AddRect(World(), *Canvas, "Pin", {});
    {
        engine::ActivationBatch batch(World()); // set up before it wakes
        auto& anchor = pin.AddComponent<ScrollRectAnchor>();
        anchor._scrollRectItem = uikit::RectTransform::Of(item);
        anchor._yPositionToStartPositionLock = 40;
        anchor._anchoredPosYValue = 40;
    }
    auto* pinRect = uikit::RectTransform::Of(pin);
    scroll.SetVerticalNormalizedPosition(1);
    StepFrames(1);
    const float itemY = uikit::RectTransform::Of(item)->Position().Y;
    EXPECT_NEAR(pinRect->Position().Y, itemY, 1e-3f) << "following";
    // Going from top to bottom lifts the content by its 300 of overflow, which carries the item
    // past the threshold of 40. From there the pin stops following and holds its local y at 40.
    scroll.SetVerticalNormalizedPosition(0);
    StepFrames(1);
    EXPECT_GT(uikit::RectTransform::Of(item)->Position().Y, itemY) << "the content moved up";
    EXPECT_NEAR(TransformExtensions::LocalPosition(*pinRect).Y, 40, 1e-3f) << "pinned";

    // A fast fling is doubled when the one finger lifts; a slow one is not.
    auto& row = List("Row");
    row.Vertical = false;
    row.Inertia = true;
    row.DecelerationRate = 1; // keeps its speed, so that the doubling shows
    row.GetGameObject().AddComponent<ScrollRectBooster>();
    StepFrames(1);
    // The default threshold is 1000: 1500 reaches it and becomes 3000, while 500 stays as it is.
    for (const auto& [speed, after] : std::vector<std::pair<float, float>> {{1500, 3000}, {500, 500}}) {
        row.SetHorizontalNormalizedPosition(0.5f); // room to move either way
        Events.GetInput().PointerDown(0, {390, 190});
        // The booster compares frames, so the press needs a frame of its own to be noticed before
        // the lift. The velocity is set after the press and before the lift, as it is the speed at
        // the lift that counts.
        StepFrames(1);
        row.SetVelocity({speed, 0});
        Events.GetInput().PointerUp(0, {390, 190});
        StepFrames(1);
        EXPECT_NEAR(row.Velocity().X, after, 1) << speed;
        row.SetVelocity({0, 0});
    }

    // A rectangle sent towards a point keeps inside the screen's world bounds, less the buffer.
    World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
    shell::SafeAreaHelper::HasNotchInformation = true; // the screen manager measures once the safe area is known
    auto& screen = World().CreateGameObject("Singletons").AddComponent<shell::ScreenManager>();
    StepFrames(3);
    // The flag is static and would carry over into other tests, so it is put back before the
    // ASSERT below, which can end the test early.
    shell::SafeAreaHelper::Reset();
    ASSERT_LT(screen.ScreenMinWorldCoords().X, -5); // the main camera's view: -10..10 by -5..5
    auto& bubble = uikit::testing::AddRect(World(), *Canvas, "Bubble", uikit::testing::RectSpec {.SizeDelta = {4, 2}});
    auto& keep = bubble.AddComponent<ScreenboundRectPositionTrigger>();
    keep._xEdgeBuffer = 0.5f;
    auto* bubbleRect = uikit::RectTransform::Of(bubble);
    keep.Fire(engine::Value(uikit::Vector2 {2, 1}));
    EXPECT_NEAR(bubbleRect->Position().X, 2, 1e-3f);
    EXPECT_NEAR(bubbleRect->Position().Y, 1, 1e-3f);
    // At a canvas scale of one, a width of 4 centred on -9.5 would reach to -11.5. The bound of
    // -10 plus the buffer of 0.5 allows -9.5, so the rectangle is shifted right until its left
    // edge is there.
    keep.Fire(engine::Value(uikit::Vector2 {-9.5f, 1}));
    EXPECT_NEAR(bubbleRect->GetWorldCorners()[0].X, screen.ScreenMinWorldCoords().X + 0.5f, 1e-3f) << "left edge";
    keep._useYValue = false;
    keep.Fire(engine::Value(uikit::Vector2 {9.5f, 4}));
    EXPECT_NEAR(bubbleRect->GetWorldCorners()[2].X, screen.ScreenMaxWorldCoords().X - 0.5f, 1e-3f) << "right edge";
    EXPECT_NEAR(bubbleRect->Position().Y, 1, 1e-3f) << "y not used";
    keep.Fire(engine::Value(std::string("not a point")));
    EXPECT_NEAR(bubbleRect->Position().Y, 1, 1e-3f);
}

} // namespace
} // namespace ruvo::ui

namespace ruvo::ui {
namespace {

TEST_F(ScrollBindingsTest, TheIndicatorsFadeByThePositionAndScrollTowardsTheirEnd)
{
    auto& scroll = List();
    scroll.Horizontal = false;
    auto button = [&](const std::string& name) -> uikit::Button& {
        auto& object = uikit::testing::AddRect(World(), *Canvas, name, {});
        object.AddComponent<uikit::CanvasGroup>();
        return object.AddComponent<uikit::Button>();
    };
    auto& top = button("Top");
    auto& bottom = button("Bottom");
    // The rect and both buttons are set before the indicator wakes; the buttons are on objects of
    // their own, each with the CanvasGroup whose alpha is checked.
    auto& indicator = [&]() -> ScrollIndicator& {
        engine::ActivationBatch batch(World());
        auto& i = scroll.GetGameObject().AddComponent<ScrollIndicator>();
        i._scrollRect = &scroll;
        i._topScrollIndicatorButton = &top;
        i._bottomScrollIndicatorButton = &bottom;
        return i;
    }();
    StepFrames(2);
    struct Case {
        float Position, Top, Bottom;
    };
    // The two ends do not mirror each other: 0.1 away from the top the upper alpha is 0.1, while
    // 0.05 away from the bottom the lower one is already 0. The last row also covers the lower
    // button being unpressable.
    const Case cases[] = {{0.9f, 0.1f, 1}, {1, 0, 1}, {0.5f, 1, 1}, {0.05f, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Position);
        scroll.SetVerticalNormalizedPosition(c.Position);
        StepFrames(1);
        EXPECT_NEAR(top.GetComponent<uikit::CanvasGroup>()->Alpha, c.Top, 1e-3f);
        EXPECT_NEAR(bottom.GetComponent<uikit::CanvasGroup>()->Alpha, c.Bottom, 1e-3f);
        EXPECT_EQ(bottom.Interactable(), c.Bottom >= 1);
    }
    // Starts from the 0.05 left by the last case: nine steps of 0.1 give 0.95, still under 0.99,
    // and the tenth passes it. Twelve frames leave two to spare.
    indicator.Scroll(1); // towards the top, a tenth per frame, until nearly there
    StepFrames(12);
    EXPECT_GE(scroll.VerticalNormalizedPosition(), ScrollIndicator::MaxScrollingValue);
    // The check above sets only a lower limit; after one more frame the list must rest at the end
    // itself, not beyond it.
    StepFrames(1);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-3f);

    // The content is now 50 tall in a list of 100, so there is nothing to scroll to. The refresh
    // is requested by hand and given two frames to take effect.
    scroll.Content.Get()->SetSizeDelta({400, 50}); // no more than the list: both hidden
    indicator.RefreshScrollIndicatorVisual();
    StepFrames(2);
    EXPECT_FLOAT_EQ(top.GetComponent<uikit::CanvasGroup>()->Alpha, 0);
    EXPECT_FALSE(top.Interactable());
}

} // namespace
} // namespace ruvo::ui
