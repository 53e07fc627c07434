/*
 * Checks widgets that tie one object's place, size, parent, visibility or draw order to another
 * object, and a raycaster that answers to the groups above it. A test builds rectangles on the
 * fixture's canvas, adds the component, changes the other object and steps frames, because
 * following happens on a frame step and not at the move itself. Fields that a component reads when
 * it starts are set inside an ActivationBatch or while its object is inactive, so that order
 * matters in a new case. Table-driven tests keep the expected numbers beside the input, and
 * SCOPED_TRACE names the failing row.
 */
#include "ui/widgets/scroll/Following.h"

#include "platform/ui/Image.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/widgets/HighlightedObjectHelpers.h"
#include "ui/widgets/scroll/ScrollGeometry.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using uikit::Vector2;
using uikit::Vector3;

class FollowingTest : public testing::ScrollWidgetFixture {
protected:
    engine::GameObject& Rect(
        const std::string& name, Vector2 at = {0, 0}, Vector2 size = {40, 40}, engine::GameObject* parent = nullptr)
    {
        return uikit::testing::AddRect(World(), parent ? *parent : *Canvas, name,
            uikit::testing::RectSpec {.AnchoredPosition = at, .SizeDelta = size});
    }
    static Vector3 WorldOf(const engine::GameObject& object) { return uikit::Transform::Of(object)->Position(); }
    static void MoveTo(engine::GameObject& object, Vector3 world)
    {
        ScrollGeometry::SetWorldPosition(*uikit::Transform::Of(object), world);
    }
};

// Compares x and y within a thousandth and ignores z; a test that cares about depth checks Z on
// its own.
void ExpectAt(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
}

TEST_F(FollowingTest, FollowRectShowsOnTheNamedRectangleFollowsItAndHidesOnReset)
{
    auto& target = Rect("Target", {100, 30}, {60, 20});
    auto& marker = Rect("Marker");
    auto& group = marker.AddComponent<uikit::CanvasGroup>();
    // The component is added and configured inside the batch's scope, which ends as the lambda
    // returns, so _changeRectSize is set before the component starts.
    auto& follow = [&]() -> FollowRect& {
        engine::ActivationBatch batch(World());
        auto& f = marker.AddComponent<FollowRect>();
        f._changeRectSize = true;
        return f;
    }();
    EXPECT_FLOAT_EQ(group.Alpha, 0);
    follow.Fire(engine::Value(uikit::RectTransform::Of(target)));
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    EXPECT_EQ(uikit::RectTransform::Of(marker)->SizeDelta(), (Vector2 {60, 20}));
    ExpectAt(WorldOf(marker), WorldOf(target));
    // Moved after the Fire, so a match one frame later shows continued following and not a single
    // placement.
    MoveTo(target, {WorldOf(target).X - 50, WorldOf(target).Y + 10, 0});
    StepFrames(1);
    ExpectAt(WorldOf(marker), WorldOf(target));

    follow.Fire(engine::Value(std::string("elsewhere"))); // nothing
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    // An empty value is the reset. Unlike the string above it hides the marker, and the target's
    // next move, 70 to the right, must leave the marker in place.
    follow.Fire(engine::Value());
    EXPECT_FLOAT_EQ(group.Alpha, 0);
    const Vector3 left = WorldOf(marker);
    MoveTo(target, {left.X + 70, left.Y, 0});
    StepFrames(1);
    ExpectAt(WorldOf(marker), left);
}

// The passenger starts at 50 and is 100 high. Its expected y is the driver's own up to 50, then 50
// until the driver is a full height above that, then the driver's y less 100. So 80 gives 50, 150
// gives 150 - 100 = 50, where both rules meet, and 200 gives 100.
TEST_F(FollowingTest, ThePassengerRidesWithItsDriverBetweenItsStartAndItsHeightBelow)
{
    auto& layout = Rect("Layout", {0, 0}, {200, 200});
    auto& driver = Rect("Driver", {0, 0}, {40, 40}, &layout);
    driver.AddComponent<PositionDriver>();
    auto& passenger = Rect("Passenger", {0, 50}, {40, 100}, &layout);
    passenger.AddComponent<PositionPassenger>();
    StepFrames(2);
    const Vector3 origin = WorldOf(driver);

    struct Case {
        float Driver, Expected; // world y above the driver's start
    };
    const Case cases[] = {{30, 30}, {80, 50}, {150, 50}, {200, 100}, {-20, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Driver);
        MoveTo(driver, {origin.X + 5, origin.Y + c.Driver, 0});
        StepFrames(1);
        EXPECT_NEAR(WorldOf(passenger).Y - origin.Y, c.Expected, 1e-3f);
        EXPECT_NEAR(WorldOf(passenger).X, origin.X + 5, 1e-3f);
    }

    World().Destroy(&passenger);
    StepFrames(1);
    DomainEvents::Raise(shell::ScreenLayoutChangedEvent {}); // its handler left with it
}

TEST_F(FollowingTest, TheParallaxMovesByTheReferencesDistanceFromItsPoint)
{
    struct Case {
        const char* Name;
        bool Horizontal, Flip;
        Vector2 Offset; // for the reference 40 right of and 10 above the point, intensity 0.5
    };
    // The reference is (40, 10) away from the point, so half of that is (20, 5). Each row uses one
    // axis: y gives 5, x gives 20, and the flip turns 20 into -20.
    const Case cases[] = {
        {"vertical", false, false, {0, 5}},
        {"horizontal", true, false, {20, 0}},
        {"horizontal flipped", true, true, {-20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& reference = Rect(std::string("Reference ") + c.Name);
        auto& layer = Rect(std::string("Layer ") + c.Name, {7, 9});
        const Vector3 at = WorldOf(reference);
        auto& parallax = [&]() -> LocalTransformRelativeParallax& {
            engine::ActivationBatch batch(World());
            auto& p = layer.AddComponent<LocalTransformRelativeParallax>();
            p._parallaxReferenceParent = uikit::RectTransform::Of(reference);
            p._parallaxReferencePointVectorX = at.X - 40;
            p._parallaxReferencePointVectorY = at.Y - 10;
            p._isHorizontalParallax = c.Horizontal;
            p._flipParallaxDirection = c.Flip;
            p._parallaxIntensity = 0.5f;
            return p;
        }();
        // The layer does not start at 0 but at (7, 9), so the offset is measured from its own
        // place and a component that overwrote the position would fail.
        const Vector3 start = ScrollGeometry::LocalPosition(*uikit::Transform::Of(layer));
        StepFrames(1);
        const Vector3 now = ScrollGeometry::LocalPosition(*uikit::Transform::Of(layer));
        EXPECT_NEAR(now.X - start.X, c.Offset.X, 1e-3f);
        EXPECT_NEAR(now.Y - start.Y, c.Offset.Y, 1e-3f);
        parallax._parallaxReferenceParent = {};
    }
}

TEST_F(FollowingTest, RelativeVisibilityComparesWorldPositionsAndRefreshesAfterAFrame)
{
    using Type = RelativePositionObjectVisibile::ComparisonType;
    struct Case {
        Type Comparison;
        float Own; // x against the reference at 0
        bool Active;
    };
    // Equal positions separate the inclusive comparison from the strict one: 0 >= 0 shows the
    // element, 0 > 0 does not. The elements sit at y 30 and the reference at 0, so comparing y by
    // mistake would reverse the second and third rows.
    const Case cases[] = {
        {Type::GreaterThanOrEqual, 0, true},
        {Type::GreaterThan, 0, false},
        {Type::LessThan, -1, true},
        {Type::LessThanOrEqual, 1, false},
    };
    auto& reference = Rect("Reference");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Comparison));
        auto& object = Rect("Element", {c.Own, 30});
        auto& group = object.AddComponent<uikit::CanvasGroup>();
        auto& visible = [&]() -> RelativePositionObjectVisibile& {
            engine::ActivationBatch batch(World());
            auto& v = object.AddComponent<RelativePositionObjectVisibile>();
            v._relativeTransform = uikit::Transform::Of(reference);
            v._comparison = c.Comparison;
            v._setInactiveOnStart = true;
            return v;
        }();
        EXPECT_FLOAT_EQ(group.Alpha, 0);
        auto& refresh = object.AddComponent<RefreshRelativePositionTrigger>();
        refresh.Fire(engine::Value());
        EXPECT_FALSE(visible.ActiveState()); // a frame later
        StepFrames(1);
        EXPECT_EQ(visible.ActiveState(), c.Active);
        EXPECT_FLOAT_EQ(group.Alpha, c.Active ? 1 : 0);
        EXPECT_EQ(group.BlocksRaycasts, c.Active);
        refresh.Fire(engine::Value());
        World().Destroy(&object); // the refresh finds nothing and ends
        StepFrames(2);
    }
}

TEST_F(FollowingTest, ScrollingRefreshesTheRelativeVisibilityUntilTheElementGoes)
{
    auto& view = Rect("View", {0, 0}, {200, 100});
    // A graphic gives the pointer something to hit; a drag over a bare rectangle would find no
    // target.
    view.AddComponent<uikit::Image>();
    auto& content = Rect("Content", {0, 0}, {200, 300}, &view);
    auto& scroll = view.AddComponent<uikit::ScrollRect>();
    scroll.Content = uikit::RectTransform::Of(content);
    scroll.Horizontal = false;
    auto& reference = Rect("Line", {0, 0});
    auto& element = Rect("Element", {0, 0}, {40, 40}, &content);
    // Given _scrollRect, the component refreshes from the scrolling itself, so this test adds no
    // RefreshRelativePositionTrigger.
    auto* visible = [&] {
        engine::ActivationBatch batch(World());
        auto& v = element.AddComponent<RelativePositionObjectVisibile>();
        v._scrollRect = &scroll;
        v._relativeTransform = uikit::Transform::Of(reference);
        v._comparisonAxis = RelativePositionObjectVisibile::Axis::Vertical;
        v._comparison = RelativePositionObjectVisibile::ComparisonType::GreaterThan;
        v._setInactiveOnStart = true;
        return &v;
    }();
    StepFrames(1);
    EXPECT_FALSE(visible->ActiveState());
    finger.Drag("Canvas/View", {0, 60}, 4);
    StepFrames(2);
    EXPECT_TRUE(visible->ActiveState()); // moved up past the line
    // Twice as long as the first drag, so the element crosses the line again: 60 up and 120 down
    // leaves it about 60 below its start.
    finger.Drag("Canvas/View", {0, -120}, 4);
    StepFrames(2);
    EXPECT_FALSE(visible->ActiveState()); // and back below it
    World().Destroy(&element);
    StepFrames(1);
    finger.Drag("Canvas/View", {0, -60}, 4); // no listener of the destroyed element runs
    StepFrames(2);
}

TEST_F(FollowingTest, MatchingReparentingAndInsets)
{
    auto& target = Rect("Target", {80, -20}, {60, 30});
    auto& matcher = Rect("Matcher");
    auto& match = [&]() -> RectTransformMatchBinding& {
        engine::ActivationBatch batch(World());
        auto& m = matcher.AddComponent<RectTransformMatchBinding>();
        m._followPosition = true;
        return m;
    }();
    // The size is copied on receipt, with no frame in between; _followPosition adds the position,
    // which is kept up on later frames.
    match.ReceiveValue(engine::Value(uikit::RectTransform::Of(target)));
    EXPECT_EQ(uikit::RectTransform::Of(matcher)->GetRect().Size(), (Vector2 {60, 30}));
    ExpectAt(WorldOf(matcher), WorldOf(target));
    MoveTo(target, {WorldOf(target).X + 25, WorldOf(target).Y, 0});
    StepFrames(1);
    ExpectAt(WorldOf(matcher), WorldOf(target));
    match.ReceiveValue(engine::Value(std::int32_t {3})); // not a rectangle: stops following
    // Recorded after the number was received. The target then moves to a different place, so a
    // matcher that stays put shows that the link was dropped.
    const Vector3 kept = WorldOf(matcher);
    MoveTo(target, {kept.X + 25, kept.Y, 0});
    StepFrames(1);
    ExpectAt(WorldOf(matcher), kept);

    auto& home = Rect("Home", {-100, 0});
    auto& mover = Rect("Mover", {30, 30});
    auto& reparent = mover.AddComponent<ReparentBinding>();
    // The override replaces the local position once the parent has changed, so the mover lands at
    // (5, 6) under Home and keeps nothing of its (30, 30).
    reparent._localPositionOverride = {5, 6, 0};
    reparent.ReceiveValue(engine::Value());
    EXPECT_EQ(mover.Parent(), Canvas);
    reparent.ReceiveValue(engine::Value(uikit::Transform::Of(home)));
    EXPECT_EQ(mover.Parent(), &home);
    ExpectAt(ScrollGeometry::LocalPosition(*uikit::Transform::Of(mover)), {5, 6, 0});

    auto& panel = uikit::testing::AddRect(World(), *Canvas, "Panel", uikit::testing::Stretch());
    uikit::RectTransform::Of(panel)->SetOffsetMin({12, 3});
    // Just the vertical insets are replaced: the bottom goes from 3 to 90 and the top to -90,
    // while the horizontal 12, and the -4 set later, stay.
    panel.AddComponent<ZeroOffsetter>();
    StepFrames(1);
    EXPECT_EQ(uikit::RectTransform::Of(panel)->OffsetMin(), (Vector2 {12, 90}));
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(panel)->OffsetMax().Y, -90);
    uikit::RectTransform::Of(panel)->SetOffsetMax({-4, 0}); // a layout that moves it is undone next frame
    StepFrames(1);
    EXPECT_EQ(uikit::RectTransform::Of(panel)->OffsetMax(), (Vector2 {-4, -90}));
}

TEST_F(FollowingTest, ElementsKeepTheirDistanceFromTheMainCamera)
{
    auto& cameraObject = World().CreateGameObject("Main Camera");
    cameraObject.AddComponent<uikit::Transform>().SetLocalPosition({10, 20, -100});
    cameraObject.AddComponent<uikit::Camera>();
    auto& onScreen = World().CreateGameObject("OnScreen");
    onScreen.AddComponent<uikit::Transform>();
    auto& position = onScreen.AddComponent<Position3dOnScreen>();
    position._viewportPoint = {0.25f, 0.75f, 0};
    StepFrames(1);
    const Vector3 placed = WorldOf(onScreen);
    EXPECT_NEAR(placed.Z, 400, 1e-3f); // 500 along the view
    ExpectAt(placed, {10, 20, 0});
    ScrollGeometry::SetWorldPosition(*uikit::Transform::Of(cameraObject), {-5, 0, -100});
    StepFrames(1);
    ExpectAt(WorldOf(onScreen), {-5, 0, 0}); // every frame

    auto& target = World().CreateGameObject("Target");
    // At the camera's depth, 30 right of and 40 above its new place at (-5, 0), which is 50 units
    // away. Ten units in that direction are (6, 8), and added to the camera's position they give
    // (1, 8).
    target.AddComponent<uikit::Transform>().SetLocalPosition({25, 40, -100});
    auto& overlayObject = World().CreateGameObject("Overlay");
    overlayObject.AddComponent<uikit::Transform>().SetLocalPosition({1, 1, 1});
    auto& overlay = overlayObject.AddComponent<Overlay3dObject>();
    overlay._distanceFromCamera = 10;
    StepFrames(1);
    ExpectAt(WorldOf(overlayObject), {1, 1, 0}); // no target: left where it is
    overlay._targetObject = uikit::Transform::Of(target);
    StepFrames(1);
    // From (-5, 0) towards (25, 40): the unit vector (0.6, 0.8), ten units along it.
    ExpectAt(WorldOf(overlayObject), {1, 8, 0});
    // ExpectAt ignores z. Camera and target share z -100, so the direction has no depth part and
    // the overlay goes from its z of 1 to -100.
    EXPECT_NEAR(WorldOf(overlayObject).Z, -100, 1e-3f);
}

TEST_F(FollowingTest, TheHighlightedCanvasDrawsInFrontWhileTheComponentIsActive)
{
    auto& highlighted = Rect("Highlighted");
    auto& canvas = highlighted.AddComponent<uikit::Canvas>();
    canvas.SortingOrder = 2;
    // Replaces a shared lookup for this test. The lambda captures a local by reference, so it has
    // to be cleared before the test ends.
    HighlightTargets::GetHighlightTargetTransform
        = [&](const std::string& tag) { return tag == "Dice" ? uikit::RectTransform::Of(highlighted) : nullptr; };
    auto& raiser = Rect("Raiser");
    // Inactive while the component is added, so highlightTag is in place when activation raises
    // the canvas.
    raiser.SetActive(false);
    auto& front = raiser.AddComponent<BringObjectToFront>();
    front.highlightTag = "Dice";
    raiser.SetActive(true);
    EXPECT_EQ(canvas.SortingOrder, 7);
    raiser.SetActive(false);
    EXPECT_EQ(canvas.SortingOrder, 7); // until the end of the frame
    StepFrames(1);
    EXPECT_EQ(canvas.SortingOrder, 2);

    // topLayer is the sorting order itself and not an addition to it: 30 is expected, not 2 + 30.
    front.topLayer = 30;
    raiser.SetActive(true);
    EXPECT_EQ(canvas.SortingOrder, 30);
    World().Destroy(&raiser); // the put-back outlives the component
    StepFrames(1);
    EXPECT_EQ(canvas.SortingOrder, 2);

    auto& other = Rect("Other");
    other.SetActive(false);
    other.AddComponent<BringObjectToFront>().highlightTag = "Dice";
    other.SetActive(true);
    World().Destroy(&canvas);
    StepFrames(1);
    other.SetActive(false); // an element whose canvas went is removed with it
    StepFrames(1);
    // Raiser was destroyed earlier and Highlighted has now gone too, so Other is the one child
    // left.
    EXPECT_EQ(Canvas->ChildCount(), 1u);

    // The lookup returns nullptr for this tag without touching the destroyed Highlighted, so
    // raising and putting back must both cope with having no target.
    auto& untagged = Rect("Untagged");
    untagged.SetActive(false);
    untagged.AddComponent<BringObjectToFront>().highlightTag = "Nothing";
    untagged.SetActive(true);
    untagged.SetActive(false);
    StepFrames(1);
    HighlightTargets::GetHighlightTargetTransform = nullptr;
}

class ClickCounter final : public engine::Component, public uikit::IPointerClickHandler {
public:
    int Clicks = 0;
    void OnPointerClick(uikit::PointerEventData&) override { ++Clicks; }
};

TEST_F(FollowingTest, AVisibleRaycasterLetsThePointerThroughOnlyWhileNoGroupAboveIsFadedOut)
{
    struct Case {
        const char* Name;
        bool Raycaster;
        float Alpha;
        int Clicks;
    };
    // An alpha of 0.01 still counts as visible. The third row has no raycaster and gets its click
    // even at alpha 0, which shows that the blocking comes from VisibleRaycaster and not from the
    // toolkit.
    const Case cases[] = {
        {"faint", true, 0.01f, 1},
        {"faded out", true, 0, 0},
        {"faded out, plain toolkit", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& panel = Rect(c.Name, {0, 0}, {200, 100});
        auto& group = panel.AddComponent<uikit::CanvasGroup>();
        auto& button = Rect("Button", {0, 0}, {80, 40}, &panel);
        button.AddComponent<uikit::Image>();
        auto& counter = button.AddComponent<ClickCounter>();
        if (c.Raycaster)
            button.AddComponent<VisibleRaycaster>();
        StepFrames(1);
        // The fade is on the parent panel while the raycaster sits on the button, so the raycaster
        // has to look up the hierarchy.
        group.Alpha = c.Alpha;
        StepFrames(1);
        finger.Tap(std::string("Canvas/") + c.Name + "/Button");
        StepFrames(1);
        EXPECT_EQ(counter.Clicks, c.Clicks);
        World().Destroy(&panel);
        StepFrames(1);
    }
}

} // namespace
} // namespace ruvo::ui
