/*
 * Runs the layout groups and their helpers in a simulated world and compares the places, sizes and
 * scales they leave with numbers worked out by hand. A typical test builds a parent under the
 * fixture's canvas, adds the component and its children, sets public fields, then steps frames so
 * that the layout passes and late updates have run before anything is read. Table-driven tests
 * build a new parent per case in the same world, and the parents of earlier cases stay there while
 * later ones run. Places are compared in one convention, left and top edge from the parent's
 * top-left corner. The last test checks a drawn picture instead of numbers.
 */
#include "ui/widgets/layout/LayoutGroups.h"

#include "ui/framework/startup/SafeAreaHelper.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using uikit::Vector2;

// Children's places as the layout left them: the left and top edge inside the group (the group's top-left corner
// is 0, 0; y grows down).
struct Place {
    float Left = 0, Top = 0;
};

// Parents go directly under the fixture's canvas and children under a parent. Nothing is laid out
// while they are being built; a test has to step a frame before it reads places.
class LayoutGroupsTest : public testing::ScrollWidgetFixture {
protected:
    engine::GameObject& Group(const std::string& name, Vector2 size, Vector2 at = {0, 0})
    {
        return uikit::testing::AddRect(
            World(), *Canvas, name, uikit::testing::RectSpec {.AnchoredPosition = at, .SizeDelta = size});
    }
    // A child of a fixed size the layout reads from its layout element.
    engine::GameObject& Child(engine::GameObject& group, Vector2 size, uikit::Color color = {1, 1, 1, 1})
    {
        // The name takes the child count before the new child is added, so the children of an
        // empty group become Child0, Child1 and so on.
        auto& child = uikit::testing::AddRect(
            World(), group, "Child" + std::to_string(group.ChildCount()), uikit::testing::RectSpec {.SizeDelta = size});
        auto& element = child.AddComponent<uikit::LayoutElement>();
        // Minimum equals preferred, so a group that reads the element has no range to shrink the
        // child within. The same size is in the rectangle itself, for groups that leave a child's
        // size alone.
        element.MinWidthValue = element.PreferredWidthValue = size.X;
        element.MinHeightValue = element.PreferredHeightValue = size.Y;
        // The image gives the child something to draw in the picture test and a graphic for the
        // pointer to hit in the tap test.
        child.AddComponent<uikit::Image>().SetColor(color);
        return child;
    }
    // Turns the pivot's position into the top-left corner, assuming the layout anchored the child
    // to the group's top-left corner. A 40 x 40 child with a centred pivot at (150, -150) gives
    // Left 150 - 20 = 130 and Top 150 - 20 = 130. Local scale is not taken into account.
    static Place PlaceOf(const engine::GameObject& child)
    {
        const auto* rect = uikit::RectTransform::Of(child);
        const Vector2 at = rect->AnchoredPosition(), size = rect->SizeDelta(), pivot = rect->Pivot();
        return {at.X - size.X * pivot.X, -at.Y - size.Y * (1 - pivot.Y)};
    }
    // Sibling order, inactive children included, so the expected lists are indexed by sibling
    // index.
    std::vector<Place> Places(const engine::GameObject& group)
    {
        std::vector<Place> places;
        for (const engine::GameObject* child : group.Children())
            places.push_back(PlaceOf(*child));
        return places;
    }
};

// The tolerance absorbs the rounding of the pivot arithmetic in PlaceOf.
void ExpectPlaces(const std::vector<Place>& actual, const std::vector<Place>& expected)
{
    // A fatal check leaves this helper at once, so the loop below cannot index past the shorter
    // list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Names the sibling in a failure message, since the two checks below are shared by all of
        // them.
        SCOPED_TRACE("child " + std::to_string(i));
        EXPECT_NEAR(actual[i].Left, expected[i].Left, 1e-3f);
        EXPECT_NEAR(actual[i].Top, expected[i].Top, 1e-3f);
    }
}

TEST_F(LayoutGroupsTest, TheCardStackShrinksTowardsTheBackAndSlidesTheFrontCardIntoPlace)
{
    auto& group = Group("Stack", {100, 60});
    auto& stack = group.AddComponent<StackVerticalLayoutGroup>();
    // The group must leave the heights at 60, as the spacing is worked out from them: -(60 + 4) =
    // -64.
    stack.ChildControlHeight = false;
    stack.ChildForceExpandHeight = false;
    for (int i = 0; i < 3; ++i)
        Child(group, {100, 60});
    StepFrames(1);

    EXPECT_FLOAT_EQ(stack.Spacing, -64); // -(height + offset)
    // One scaleOffset per place behind the front: child 0 is two behind, 1 - 2 x 0.05 = 0.9, and
    // child 1 is one behind, 0.95. The front card is not in the list because it is still growing
    // at this point.
    const std::vector<float> scales {0.9f, 0.95f};
    for (std::size_t i = 0; i < scales.size(); ++i)
        EXPECT_FLOAT_EQ(uikit::RectTransform::Of(*group.Children()[i])->LocalScale().X, scales[i]);
    auto* front = uikit::RectTransform::Of(*group.Children()[2]);
    // Shift on a 2:1 screen: (4 + 0.75 x 4 / 2) / 2 = 2.75 below its place at the start of the slide.
    const float frontPlace = uikit::RectTransform::Of(*group.Children()[1])->AnchoredPosition().Y + 4;
    // The slide may already have covered part of its 2.75 units in the stepped frame, so the bound
    // asks for 2 and leaves 0.75 for that.
    EXPECT_LT(front->AnchoredPosition().Y, frontPlace - 2);
    // Longer than the 0.2 s of TransitionSeconds, so the slide has ended and exact values can be
    // compared.
    AdvanceTime(0.3);
    EXPECT_FLOAT_EQ(front->AnchoredPosition().Y, frontPlace); // each card 4 above the one before it
    EXPECT_FLOAT_EQ(front->LocalScale().X, 1);
    // A height of 60 plus the spacing of -64 makes a step of -4, and Top grows downwards, so the
    // later card is higher. The different scales do not disturb this, because PlaceOf reads
    // unscaled sizes.
    EXPECT_FLOAT_EQ(PlaceOf(*group.Children()[1]).Top - PlaceOf(*group.Children()[0]).Top, -4);

    // The card behind comes to the front when the front one goes, and grows to full size; a slide whose card goes
    // ends quietly.
    auto* behind = uikit::RectTransform::Of(*group.Children()[1]);
    World().Destroy(group.Children()[2]);
    // Few enough frames that the new slide is still running: the two bounds below catch the card
    // between its old scale of 0.95 and full size.
    StepFrames(2);
    EXPECT_GT(behind->LocalScale().X, 0.95f);
    EXPECT_LT(behind->LocalScale().X, 1.0f);
    // Destroyed in the middle of its own slide. The pointer in behind must not be used after this
    // line; what is checked next is the one card left, which becomes the front and has to reach
    // full size.
    World().Destroy(&behind->GetGameObject());
    AdvanceTime(0.3);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(*group.Children()[0])->LocalScale().X, 1);
}

// The maxima are taken per value, not from one winning child: the minimum width of 12 comes from
// the first child, the preferred width of 50 from the second, the preferred height of 30 from the
// first again.
TEST_F(LayoutGroupsTest, TheFitGroupReportsTheLargestActiveEnabledChildPerFlag)
{
    struct Case {
        const char* Name;
        bool Min, Preferred, Flexible;
        float Expected[6]; // min, preferred, flexible width; then height
    };
    const Case cases[] = {
        {"all", true, true, true, {12, 50, 2, 8, 30, 3}},
        {"no preferred", true, false, true, {12, 0, 2, 8, 0, 3}},
        {"only flexible", false, false, true, {0, 0, 2, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& group = Group(c.Name, {200, 200});
        auto& fit = group.AddComponent<FitLayoutGroup>();
        fit._propagateMinValues = c.Min;
        fit._propagatePreferredValues = c.Preferred;
        fit._propagateFlexibleValues = c.Flexible;
        // Returns the child so that the calls below can switch off the object or just its layout
        // element in the same statement.
        auto sized = [&](float minW, float prefW, float flexW, float minH, float prefH, float flexH) -> auto&
        {
            auto& child = uikit::testing::AddRect(World(), group, "Sized", {});
            auto& element = child.AddComponent<uikit::LayoutElement>();
            element.MinWidthValue = minW;
            element.PreferredWidthValue = prefW;
            element.FlexibleWidthValue = flexW;
            element.MinHeightValue = minH;
            element.PreferredHeightValue = prefH;
            element.FlexibleHeightValue = flexH;
            return child;
        };
        sized(12, 40, 1, 2, 30, 3);
        sized(3, 50, 2, 8, 10, 0);
        // The numbers of the two excluded children exceed all the others, so counting either of
        // them would change each value whose flag is set.
        sized(900, 900, 9, 900, 900, 9).SetActive(false); // an inactive child counts for nothing
        sized(800, 800, 8, 800, 800, 8).GetComponent<uikit::LayoutElement>()->SetEnabled(false); // nor a disabled one
        StepFrames(1);
        // Same order as Case::Expected, the three widths before the three heights, as the loop
        // compares by index.
        const float reported[6] = {fit.MinWidth(), fit.PreferredWidth(), fit.FlexibleWidth(), fit.MinHeight(),
            fit.PreferredHeight(), fit.FlexibleHeight()};
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(reported[i], c.Expected[i]) << "value " << i;
        for (const engine::GameObject* child : group.Children())
            EXPECT_FLOAT_EQ(uikit::RectTransform::Of(*child)->AnchoredPosition().X, 0); // nothing is moved
    }
}

// Rows are 40 + 10 = 50 apart and pairs move out by 50 per row. With five children, child 0 stays
// at (130, 130), children 1 and 2 sit at 130 + 50 and 130 - 50 in the row at 180, and children 3
// and 4 at 130 + 100 and 130 - 100 in the row at 230. With four, no child is centred and the first
// pair already sits at 180.
TEST_F(LayoutGroupsTest, TheTrianglePairsRowsAndColumnsByTheCountsParity)
{
    struct Case {
        int Count;
        std::vector<Place> Expected;
    };
    // 300 x 300, centred, 40 x 40 children, XPadding 50, YPadding 10: the aligned place is (130, 130).
    const Case cases[] = {
        {3, {{130, 130}, {180, 180}, {80, 180}}},
        {4, {{180, 180}, {80, 180}, {230, 230}, {30, 230}}},
        {5, {{130, 130}, {180, 180}, {80, 180}, {230, 230}, {30, 230}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        auto& group = Group("Triangle" + std::to_string(c.Count), {300, 300});
        auto& triangle = group.AddComponent<TriangleLayoutGroup>();
        triangle.ChildAlignment = uikit::TextAnchor::MiddleCenter;
        triangle.ChildForceExpandWidth = false;
        triangle.ChildForceExpandHeight = false;
        triangle.XPadding = 50;
        triangle.YPadding = 10;
        for (int i = 0; i < c.Count; ++i)
            Child(group, {40, 40});
        StepFrames(1);
        ExpectPlaces(Places(group), c.Expected);
        EXPECT_EQ(triangle.IsOdd(), c.Count % 2 == 1);
        // The reported size is that of the children side by side, without XPadding or YPadding:
        // five children give 200 x 40, although the pyramid itself spans 240 x 140.
        EXPECT_FLOAT_EQ(triangle.PreferredWidth(), 40.0f * static_cast<float>(c.Count));
        EXPECT_FLOAT_EQ(triangle.PreferredHeight(), 40);
    }
    // Worked through: |0 - 1| x 50 x -1 - 50 = -100. With mod 1 the first factor is 0 and
    // posModifier comes back unchanged, and the third call gives 2.7 - 0.5 = 2.2, cut to 2.
    EXPECT_EQ(TriangleLayoutGroup::CalculatePosModifier(-50, 0, 1, 50), -100); // even: v - XPadding
    EXPECT_EQ(TriangleLayoutGroup::CalculatePosModifier(-50, 1, -1, 50), -50); // odd: v
    EXPECT_EQ(TriangleLayoutGroup::CalculatePosModifier(2.7f, 0, 1, 0.5f), 2); // truncated towards zero
}

// Sits on the grid's own object and counts calls, so a test can compare the count before and after
// a change.
class CountingListener final : public HexagonGridLayoutGroup::Listener {
public:
    int Calls = 0;
    void OnHexagonGridLayoutDimensionsChange() override { ++Calls; }
};

// Columns are 90 apart and rows 0.75 x 103.5 = 77.625, with odd rows half a cell to the right. The
// width is columns x 90 plus that half cell, 2 x 90 + 45 = 225. Padding {10, 4, 6, 1} shifts
// everything by 10 - 4 = 6 and 6 - 1 = 5. With no columns set, each child still gets a row to
// itself.
TEST_F(LayoutGroupsTest, TheHexagonGridStaggersOddRowsAndReportsItsRows)
{
    struct Case {
        const char* Name;
        int Columns, Children;
        uikit::RectOffset Padding;
        float Width, Height;
        std::vector<Place> Expected;
    };
    const float w = 90, h = 103.5f, down = h * 0.75f;
    const Case cases[] = {
        {"two columns", 2, 5, {}, 225, 3 * h - h / 2,
            {{0, 0}, {w, 0}, {w / 2, down}, {w / 2 + w, down}, {0, 2 * down}}},
        {"padding as differences", 2, 3, {10, 4, 6, 1}, 231, 5 + 2 * h - h / 2,
            {{6, 5}, {6 + w, 5}, {6 + w / 2, 5 + down}}},
        {"no columns", 0, 3, {}, w / 2, -h / 2, {{0, 0}, {w / 2, down}, {0, 2 * down}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& group = Group(c.Name, {400, 400});
        auto& grid = group.AddComponent<HexagonGridLayoutGroup>();
        grid.NbrOfColumns = c.Columns;
        grid.Padding = c.Padding;
        for (int i = 0; i < c.Children; ++i)
            Child(group, {10, 10});
        StepFrames(1);
        EXPECT_FLOAT_EQ(grid.PreferredWidth(), c.Width);
        EXPECT_FLOAT_EQ(grid.PreferredHeight(), c.Height);
        ExpectPlaces(Places(group), c.Expected);
        // The children were made 10 x 10, so this height shows that the grid sizes them as well as
        // placing them.
        EXPECT_FLOAT_EQ(uikit::RectTransform::Of(*group.Children()[0])->SizeDelta().Y, h); // the cell's size
    }

    auto& group = Group("Listened", {300, 300});
    auto& grid = group.AddComponent<HexagonGridLayoutGroup>();
    grid.NbrOfColumns = 3;
    Child(group, {10, 10});
    auto& listener = group.AddComponent<CountingListener>();
    grid._listeners = {&listener};
    StepFrames(1);
    // The first layout may already have told the listener, so later checks count from here and not
    // from zero.
    const int first = listener.Calls;
    uikit::RectTransform::Of(group)->SetSizeDelta({320, 300});
    // One frame more than a single pass needs, so a second call for the same change would show up
    // in the count.
    StepFrames(2);
    EXPECT_EQ(listener.Calls, first + 1);
    grid.SetCellSize({60, 70}); // another cell size is no new size of the grid
    StepFrames(2);
    EXPECT_EQ(listener.Calls, first + 1);
    // Shows that the new cell size was laid out, so the unchanged count above does not come from a
    // pass that never ran.
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(*group.Children()[0])->SizeDelta().X, 60);
}

// A component, so that it can be added to a child, and a tile, so that the detector finds it
// there.
class TappedTile final : public engine::Component, public IHexagonGridTile {
public:
    int Taps = 0;
    void OnTap() override { ++Taps; }
};

// Tiles 0 and 1 have their centres at (45, 51.75) and (135, 51.75), tiles 2 and 3 at (90, 129.375)
// and (180, 129.375). The point (130, 85) is about 60 from the centre of tile 2, outside its
// radius of 45, and about 34 from that of tile 1. The point (3, 3) is about 64 from the centre of
// tile 0.
TEST_F(LayoutGroupsTest, ATapGoesToTheFrontTileWhoseInscribedCircleHoldsIt)
{
    auto& group = Group("Maze", {200, 200});
    auto& grid = group.AddComponent<HexagonGridLayoutGroup>();
    grid.NbrOfColumns = 2;
    group.AddComponent<uikit::Image>().SetColor({0.1f, 0.1f, 0.1f, 1}); // the board behind the tiles
    auto& detector = group.AddComponent<HexagonClickDetector>();
    std::vector<TappedTile*> tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(&Child(group, {10, 10}).AddComponent<TappedTile>());
    StepFrames(2);
    EXPECT_FLOAT_EQ(detector.InnerRadius(), 45);

    // Cells of 90 x 103.5; row 1 is half a cell right and 0.75 cells down, drawn over row 0.
    const auto corners = uikit::RectTransform::Of(group)->GetWorldCorners();
    // Takes offsets from the board's top-left corner with y down, like Place, and turns them into
    // world coordinates, where y grows up. Corner 1 is the top-left one.
    auto tapAt = [&](float x, float down) {
        finger.TapAt({corners[1].X + x, corners[1].Y - down});
        StepFrames(1);
    };
    // Returns all counts together, so a check also shows that no other tile was tapped. The counts
    // add up over the test.
    auto taps = [&] {
        std::vector<int> counts;
        for (const TappedTile* tile : tiles)
            counts.push_back(tile->Taps);
        return counts;
    };
    tapAt(45, 51.75f); // the centre of tile 0
    EXPECT_EQ(taps(), (std::vector<int> {1, 0, 0, 0}));
    // In tile 2's rectangle (in front) but outside its circle, inside tile 1's: tile 1 takes it.
    tapAt(130, 85);
    EXPECT_EQ(taps(), (std::vector<int> {1, 1, 0, 0}));
    tapAt(3, 3); // a corner of tile 0 that no other tile covers: nobody
    EXPECT_EQ(taps(), (std::vector<int> {1, 1, 0, 0}));
    tapAt(90, 129.4f); // the centre of tile 2
    EXPECT_EQ(taps(), (std::vector<int> {1, 1, 1, 0}));

    auto& bare = Group("Bare", {50, 50});
    auto& lonely = bare.AddComponent<HexagonClickDetector>();
    StepFrames(1);
    EXPECT_FLOAT_EQ(lonely.InnerRadius(), 0);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "has no hexagon grid"), 1u);
}

// The arc of 180 degrees is split into count - 1 steps. Three children sit at 270, 180 and 90
// degrees, which is left, top and right, so the angle falls while the arc runs clockwise. Two
// children take just the ends.
TEST_F(LayoutGroupsTest, TheCircleRunsClockwiseFromTheStartAngleAndALoneChildSitsThere)
{
    struct Case {
        int Count;
        std::vector<Place> Expected;
    };
    // 300 x 300, centred, 20 x 20 children, radius 100: a child at angle a sits at (140 + 100 sin a, 150 + 100 cos a).
    const Case cases[] = {
        {1, {{40, 150}}},
        {3, {{40, 150}, {140, 50}, {240, 150}}},
        {2, {{40, 150}, {240, 150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        auto& group = Group("Circle" + std::to_string(c.Count), {300, 300});
        auto& circle = group.AddComponent<CircleLayout>();
        circle.ChildAlignment = uikit::TextAnchor::MiddleCenter;
        for (int i = 0; i < c.Count; ++i)
            Child(group, {20, 20});
        StepFrames(1);
        ExpectPlaces(Places(group), c.Expected);
        EXPECT_FLOAT_EQ(circle.PreferredWidth(), 0); // no size of its own
    }

    auto& group = Group("Facing", {300, 300});
    auto& circle = group.AddComponent<CircleLayout>();
    circle._lookAtCenterEnabled = true;
    circle._firstGrandchildRemainsUpright = true;
    circle._startAngle = 180;
    auto& child = Child(group, {20, 20});
    auto& label = uikit::testing::AddRect(World(), child, "Label", {});
    StepFrames(1);
    // atan2(sin 180, cos 180) = 180 degrees, less 180: upright; the label turns back by as much.
    const uikit::Quaternion turned = uikit::Transform::Of(child)->LocalRotation();
    // A quaternion and its negative are the same rotation, and rounding near 180 degrees can give
    // either sign, so magnitudes are compared.
    EXPECT_NEAR(std::fabs(turned.W), 1, 1e-5f);
    // Written straight to the field, with no setter call: the group has to notice the new angle by
    // itself in the next frame. The child then turns by atan2(-1, 0) = -90 degrees, less 180,
    // which is -270.
    circle._startAngle = 270;
    StepFrames(1);
    const uikit::Quaternion quarter = uikit::Transform::Of(child)->LocalRotation();
    const uikit::Quaternion wanted = uikit::Quaternion::Euler({0, 0, -270});
    EXPECT_NEAR(std::fabs(quarter.Z), std::fabs(wanted.Z), 1e-5f);
    EXPECT_NEAR(std::fabs(quarter.W), std::fabs(wanted.W), 1e-5f);
    const uikit::Quaternion back = uikit::Transform::Of(label)->LocalRotation();
    // A negated Z with an equal W is the inverse rotation about the z axis, so the label ends
    // upright whatever its parent's turn.
    EXPECT_NEAR(back.Z, -quarter.Z, 1e-6f);
    EXPECT_NEAR(back.W, quarter.W, 1e-6f);
}

// Two fixed columns and 5 active cells make 5 / 2 = 2 whole rows, so a cell is 200 / 2 by 300 / 2.
// Three active cells under a count of 4 make 3 / 4 = 0 rows, and the cell stays at 33 x 44.
TEST_F(LayoutGroupsTest, TheDynamicGridFillsItsRectangleByWholeLines)
{
    using Constraint = uikit::GridLayoutGroup::Constraint;
    struct Case {
        const char* Name;
        Constraint Mode;
        int Count, Active;
        Vector2 Expected;
    };
    const Case cases[] = {
        {"fixed columns", Constraint::FixedColumnCount, 2, 5, {100, 150}}, // 5 / 2 = 2 rows
        {"fixed rows", Constraint::FixedRowCount, 3, 7, {100, 100}}, // 7 / 3 = 2 columns
        {"flexible", Constraint::Flexible, 2, 5, {33, 44}},
        {"fewer children than the count", Constraint::FixedColumnCount, 4, 3, {33, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& group = Group(c.Name, {200, 300});
        auto& grid = group.AddComponent<uikit::GridLayoutGroup>();
        grid.ConstraintMode = c.Mode;
        grid.ConstraintCount = c.Count;
        grid.CellSize = {33, 44};
        group.AddComponent<DynamicGrid>();
        // The last two cells are inactive. Counting them would change the results, for example 7 /
        // 2 = 3 rows and a height of 100 in the first case.
        for (int i = 0; i < c.Active + 2; ++i)
            uikit::testing::AddRect(World(), group, "Cell", {}).SetActive(i < c.Active);
        StepFrames(1);
        EXPECT_FLOAT_EQ(grid.CellSize.X, c.Expected.X);
        EXPECT_FLOAT_EQ(grid.CellSize.Y, c.Expected.Y);
        // A size the component would not compute for this rectangle, so any resizing in the next
        // frame would be seen.
        grid.CellSize = {1, 1};
        StepFrames(1);
        EXPECT_FLOAT_EQ(grid.CellSize.X, 1); // only a new size of the rectangle sizes the cells again
    }
}

// Heights add up over a child's active descendants: the second child is 12 + 8 = 20 high, so the
// third starts at 30 + 20 = 50 and the stack ends at 55. Positions are negative because anchored y
// grows upwards.
TEST_F(LayoutGroupsTest, TheSimpleStackPlacesChildrenByTheirActiveHeightMarkers)
{
    auto& stack = Group("Stack", {80, 10});
    stack.AddComponent<SimpleStackLayout>();
    auto marker = [&](engine::GameObject& on, float height) -> SimpleStackLayoutHeight& {
        auto& m = on.AddComponent<SimpleStackLayoutHeight>();
        m._height = height;
        return m;
    };
    auto& first = uikit::testing::AddRect(World(), stack, "First", {});
    auto& firstMarker = marker(first, 30);
    auto& second = uikit::testing::AddRect(World(), stack, "Second", {});
    marker(uikit::testing::AddRect(World(), second, "Part", {}), 12);
    marker(uikit::testing::AddRect(World(), second, "Other", {}), 8);
    auto& hidden = uikit::testing::AddRect(World(), second, "Hidden", {});
    marker(hidden, 100);
    hidden.SetActive(false); // counts for nothing
    auto& third = uikit::testing::AddRect(World(), stack, "Third", {});
    marker(third, 5);
    StepFrames(1);
    const auto* thirdRect = uikit::RectTransform::Of(third);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(second)->AnchoredPosition().Y, -30);
    EXPECT_FLOAT_EQ(thirdRect->AnchoredPosition().Y, -50);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(stack)->SizeDelta().Y, 55);
    EXPECT_FLOAT_EQ(firstMarker.LayedOutHeight, 30);

    firstMarker._height = 40; // a marker whose height changed marks its stack
    StepFrames(1);
    EXPECT_FLOAT_EQ(thirdRect->AnchoredPosition().Y, -60);
    // The third child moves down by the marker's 100, from -60 to -160.
    hidden.SetActive(true); // as does one switched on
    StepFrames(1);
    EXPECT_FLOAT_EQ(thirdRect->AnchoredPosition().Y, -160);
}

TEST_F(LayoutGroupsTest, RowsAndGridsFollowScaleChildrenAndRectangles)
{
    auto& row = Group("Row", {200, 50});
    auto& scalable = row.AddComponent<ScalableHorizontalLayoutGroup>();
    Child(row, {20, 40});
    StepFrames(1);
    EXPECT_FLOAT_EQ(scalable.PreferredHeight(), 40);
    uikit::RectTransform::Of(row)->SetLocalScale({1, 0.5f, 1});
    // Two frames, because the new scale is noticed in the late phase and merely marks the layout;
    // the preferred height then becomes 40 x 0.5 = 20.
    StepFrames(2);
    EXPECT_FLOAT_EQ(scalable.PreferredHeight(), 20);

    auto& parent = Group("Parent", {300, 50});
    auto& widening
        = uikit::testing::AddRect(World(), parent, "Widening", uikit::testing::RectSpec {.SizeDelta = {1, 20}});
    widening.AddComponent<HorizontalLayoutResizeForChildren>()._percentageWidthOfParent = 0.1f;
    uikit::testing::AddRect(World(), widening, "A", {});
    auto& b = uikit::testing::AddRect(World(), widening, "B", {});
    StepFrames(1);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(widening)->SizeDelta().X, 60); // 300 x 2 x 0.1
    b.SetActive(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(widening)->SizeDelta().X, 30);
    EXPECT_FLOAT_EQ(uikit::RectTransform::Of(widening)->SizeDelta().Y, 20);

    auto& cell = Group("OneCell", {120, 70});
    auto& grid = cell.AddComponent<uikit::GridLayoutGroup>();
    cell.AddComponent<GridLayoutAdjustToRectSize>();
    // Read without stepping a frame: adding the component to an active object switches it on at
    // once, and that is when it sizes the cell.
    EXPECT_EQ(grid.CellSize, (Vector2 {120, 70}));
}

// The canvas is 1040 wide against a reference of 520, a factor of 2, so 100 x 50 cells become 200
// x 100. The limit cuts the width to 150 and, with the ratio kept, the height to 150 x 50 / 100 =
// 75. Without the ratio the height stays 50.
TEST_F(LayoutGroupsTest, GridCellsScaleWithTheCanvasWidthAndThe3By4Count)
{
    // Static state shared with other tests, so it is set back to false on the last line. The
    // checks in between are non-fatal and do not skip that line.
    shell::SafeAreaHelper::HasNotchInformation = true;
    struct Case {
        const char* Name;
        bool Limit, KeepRatio, Tall;
        Vector2 Expected;
        int Count;
    };
    const Case cases[] = {
        {"ratio kept", false, true, false, {200, 100}, 4}, {"limited", true, true, false, {150, 75}, 4},
        {"height kept", false, false, false, {200, 50}, 4},
        {"3:4 screen", false, true, true, {200, 100}, 3}, // the second run sees count 3: factor 3 / 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Holds the 300 x 400 screen for one iteration only; leaving the loop body restores the
        // screen before the next case.
        std::optional<uikit::ScopedScreen> tall;
        if (c.Tall)
            tall.emplace(uikit::ScreenFacts {300, 400, 160, uikit::ScreenOrientation::Portrait, {0, 0, 300, 400}});
        auto& canvasObject = Group(c.Name, {1040, 400});
        canvasObject.AddComponent<uikit::Canvas>();
        auto& holder = uikit::testing::AddRect(World(), canvasObject, "Grid", {});
        // Kept inactive until the grid and the component are fully set up, so that the component
        // starts from the 100 x 50 cells and the flags of this case, not from defaults.
        holder.SetActive(false);
        auto& grid = holder.AddComponent<uikit::GridLayoutGroup>();
        grid.CellSize = {100, 50};
        grid.ConstraintMode = uikit::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.ConstraintCount = 4;
        auto& resize = holder.AddComponent<GridLayoutAspectRatioResize>();
        resize._limitToSetMaxWidth = c.Limit;
        resize._setMaxWidth = 150;
        resize._maintainXYRatio = c.KeepRatio;
        // Set in all cases, so the first three also show that the count stays at 4 when the screen
        // is not 3:4.
        resize._changeGridSizeFor3By4 = true;
        resize._gridSizeFor3By4 = 3;
        holder.SetActive(true);
        StepFrames(2);
        EXPECT_EQ(grid.CellSize, c.Expected);
        EXPECT_EQ(grid.ConstraintCount, c.Count);
    }
    shell::SafeAreaHelper::HasNotchInformation = false;
}

// The three shaped layouts side by side: a pyramid, a hexagon grid and an arc.
TEST_F(LayoutGroupsTest, TheShapedLayoutsAsDrawn)
{
    // Must come before the frames are stepped, so that they are really drawn and ExpectScreen has
    // a picture to check.
    DrawWithSoftwareBackend();
    World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.12f, 0.12f, 0.16f, 1};
    const uikit::Color colors[] = {{0.9f, 0.3f, 0.25f, 1}, {0.35f, 0.75f, 0.35f, 1}, {0.3f, 0.45f, 0.85f, 1},
        {0.9f, 0.75f, 0.3f, 1}, {0.7f, 0.4f, 0.8f, 1}};

    // The parents are 120 wide and 135 apart, which leaves 15 between them. The outer pair of this
    // pyramid sits 2 x 24 = 48 to each side, so it spans 96 + 22 = 118 and stays inside its
    // parent.
    auto& pyramid = Group("Pyramid", {120, 160}, {-135, 0});
    auto& triangle = pyramid.AddComponent<TriangleLayoutGroup>();
    triangle.ChildAlignment = uikit::TextAnchor::MiddleCenter;
    triangle.ChildForceExpandWidth = false;
    triangle.ChildForceExpandHeight = false;
    triangle.XPadding = 24;
    triangle.YPadding = 6;
    for (int i = 0; i < 5; ++i)
        Child(pyramid, {22, 22}, colors[i]);

    auto& hexagons = Group("Hexagons", {120, 160}, {0, 0});
    auto& hexagonGrid = hexagons.AddComponent<HexagonGridLayoutGroup>();
    hexagonGrid.NbrOfColumns = 3;
    hexagonGrid.SetCellSize({30, 34});
    // Moves the grid 8 right and 30 down. Three columns of 30 plus the half-cell stagger and the 8
    // make 113, within the 120 of the parent.
    hexagonGrid.Padding = {8, 0, 30, 0};
    for (int i = 0; i < 8; ++i)
        Child(hexagons, {10, 10}, colors[i % 5]);

    auto& arc = Group("Arc", {120, 160}, {135, 0});
    auto& circle = arc.AddComponent<CircleLayout>();
    circle.ChildAlignment = uikit::TextAnchor::MiddleCenter;
    // Five children stand 180 / 4 = 45 degrees apart, and the arc spans 2 x 50 + 18 = 118, so it
    // fits its parent too.
    circle._radius = 50;
    for (int i = 0; i < 5; ++i)
        Child(arc, {18, 18}, colors[i]);

    StepFrames(2);
    ExpectScreen("ShapedLayouts");
}

} // namespace
} // namespace ruvo::ui
