/*
 * Drags a row of a scroll list with a simulated finger and checks where its face comes to rest.
 * The fixture builds list, row and face; DragBy makes one press, a stepped move and a release, and
 * X and ContentY read the positions that result. A release or a scroll may start an animation, so
 * tests advance time by 0.3 s before reading a final position. With rest at 0 and open at -200,
 * the midpoint that decides a snap is -100.
 */
#include "ui/bindings/SlidingCells.h"

#include "ui/bindings/BindingLibraryTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using testing::BindingLibraryFixture;
using uikit::Vector2;

// A vertical list whose first row slides open to the left by 200 units.
class SlidingCellsTest : public BindingLibraryFixture {
protected:
    SlidingCellsTest()
    {
        scroll.Viewport = list.GetComponent<uikit::RectTransform>();
        scroll.Content = rows.GetComponent<uikit::RectTransform>();
        scroll.Horizontal = false;
        scroll.Inertia = false;
        slide.slideAmount = -200;
        face.AddComponent<ElementDragTarget>();
        // ElementDragTarget hands the face to the ElementDrag in its Start, so frames must pass
        // before a drag can move it.
        StepFrames(2);
    }
    float X() const { return face.GetComponent<uikit::RectTransform>()->AnchoredPosition().X; }
    // Drags the face by dx in steps, and answers where it is just before the release.
    float DragBy(Vector2 by, int steps = 6)
    {
        const Vector2 from = finger.CentreOf("Canvas/Screen/List/Rows/Row/Face");
        finger.Down(from);
        for (int i = 1; i <= steps; ++i)
            finger.MoveTo({from.X + by.X * i / steps, from.Y + by.Y * i / steps});
        // Read before the finger lifts, because the release starts the snap.
        const float before = X();
        finger.Up();
        return before;
    }
    float ContentY() const { return rows.GetComponent<uikit::RectTransform>()->AnchoredPosition().Y; }

    // Members are built in declaration order, so each parent must stay above the elements and
    // components that use it.
    engine::GameObject& list = Element("List", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, -200}});
    uikit::ScrollRect& scroll = list.AddComponent<uikit::ScrollRect>();
    engine::GameObject& rows = Element("Rows", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000}}, &list);
    engine::GameObject& row = Element("Row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 100}}, &rows);
    ElementDrag& slide = row.AddComponent<ElementDrag>();
    engine::GameObject& face = Element("Face", uikit::testing::Stretch(), &row);
};

TEST_F(SlidingCellsTest, ReleasingSnapsToTheNearerPosition)
{
    struct Case {
        float By;
        float Expected;
    };
    // -150 lies past the midpoint of -100 and opens, -90 falls short and closes; -260 and 80
    // overshoot and must be held at -200 and 0.
    for (auto [by, expected] : {Case {-150, -200}, Case {-90, 0}, Case {-260, -200}, Case {80, 0}}) {
        // The previous case may have left the cell open.
        face.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, 0});
        StepFrames(1);
        const float released = DragBy({by, 0});
        EXPECT_GE(released, -200) << "never beyond the open position";
        EXPECT_LE(released, 0) << "never right of the rest position";
        AdvanceTime(0.3);
        EXPECT_NEAR(X(), expected, 0.1f) << "released at " << released;
        EXPECT_EQ(slide.IsDragged(), expected != 0);
    }
}

TEST_F(SlidingCellsTest, ATieClosesAndSetDraggedAnimatesOnlyWhenActive)
{
    // -100 is equally far from 0 and -200.
    face.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({-100, 0});
    slide.ReturnCellToDefault();
    AdvanceTime(0.3);
    EXPECT_NEAR(X(), 0, 0.1f);

    slide.SetDragged(false);
    StepFrames(3);
    const float midway = X();
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -200) << "animated over a quarter second";
    AdvanceTime(0.3);
    EXPECT_NEAR(X(), -200, 0.1f);

    row.SetActive(false);
    slide.SetDragged(true);
    // Switched on again before time advances, so that a merely postponed animation would show as
    // well.
    row.SetActive(true);
    AdvanceTime(0.3);
    EXPECT_NEAR(X(), -200, 0.1f) << "inactive: left where it is";
}

TEST_F(SlidingCellsTest, SwipesAlongTheListScrollItAndCloseAnOpenCell)
{
    const float top = ContentY();
    DragBy({0, 120});
    EXPECT_GT(ContentY(), top + 50) << "a vertical swipe scrolls the list";
    EXPECT_NEAR(X(), 0, 0.1f);

    DragBy({-180, 0});
    AdvanceTime(0.3);
    // Without this, a cell that never opened would pass the closing check below.
    ASSERT_TRUE(slide.IsDragged());
    DragBy({0, -60}, 20); // a swipe longer than the closing, so that the release finds the cell nearer its rest
    AdvanceTime(0.3);
    EXPECT_NEAR(X(), 0, 0.1f) << "a swipe along the list closed the cell";

    // Scrolling the list by code while open closes the cell too.
    DragBy({-180, 0});
    AdvanceTime(0.3);
    ASSERT_TRUE(slide.IsDragged());
    scroll.SetVerticalNormalizedPosition(0.5f);
    AdvanceTime(0.3);
    EXPECT_NEAR(X(), 0, 0.1f);
}

TEST_F(SlidingCellsTest, HorizontalElementDragSlidesLeftOfItsRest)
{
    // Only one component may answer the drag; slide must not be used after this. ElementDragTarget
    // looks for an ElementDrag, so toScroll is set by hand here.
    World().Destroy(&slide);
    auto& horizontal = row.AddComponent<HorizontalElementDrag>();
    horizontal.toScroll = face.GetComponent<uikit::RectTransform>();
    horizontal.slideX = -200;
    StepFrames(1);
    DragBy({-150, 0});
    AdvanceTime(0.3);
    EXPECT_NEAR(X(), -200, 0.1f);
    // From -200 this ends near -80, on the rest side of the midpoint.
    DragBy({120, 0});
    AdvanceTime(0.3);
    EXPECT_NEAR(X(), 0, 0.1f);
}

} // namespace
} // namespace ruvo::ui
