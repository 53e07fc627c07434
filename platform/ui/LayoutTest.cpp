/*
 * Checks layout results as numbers: small scenes are built in an engine world, layout components
 * are put on them, the layout is run, and the rectangles that come out are compared with values
 * worked out by hand. The fixture holds the screen and the UI system, builds a parent with three
 * children, and reads the children back relative to the parent's top-left corner. Layouts run in
 * one of two ways, by stepping a frame so the marked roots are rebuilt in its layout phase, or by
 * forcing a rebuild of one subtree. Settings must therefore be written before that step, and
 * rectangles read after it.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;

// Left, top (from the parent's top-left corner, growing down), width, height.
using Placed = std::array<float, 4>;

class LayoutTest : public ruvo::testing::EngineFixture {
protected:
    // Declared before _ui because members are constructed in order and destroyed in reverse: the
    // screen is there when the UI system is constructed and outlives it.
    ScopedScreen _screen {{400, 300, 160, ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    UiSystem _ui {World()};

    // A 300 x 100 parent with three 50 x 20 children.
    engine::GameObject& Scene(Vector2 parentSize = {300, 100})
    {
        engine::GameObject& canvas = AddCanvas(World());
        engine::GameObject& parent
            = AddRect(World(), canvas, "Parent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, parentSize});
        // All three start on top of each other in the parent's centre. In a 300 x 100 parent that
        // is left (300 - 50) / 2 = 125 and top (100 - 20) / 2 = 40, which is what a child no group
        // places must still read.
        for (const char* name : {"A", "B", "C"})
            AddRect(World(), parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}});
        return parent;
    }

    // Corner 0 is the bottom left, 1 the top left and 2 the top right, with Y growing up, so tops
    // are subtracted from the parent's top to grow down. Differences of world corners drop the
    // parent's position but not a scale. Children come in hierarchy order, ignored ones included.
    static std::vector<Placed> Children(const engine::GameObject& parent)
    {
        auto parentCorners = RectTransform::Of(parent)->GetWorldCorners();
        std::vector<Placed> placed;
        for (engine::GameObject* child : parent.Children()) {
            auto c = RectTransform::Of(*child)->GetWorldCorners();
            placed.push_back(
                {c[0].X - parentCorners[1].X, parentCorners[1].Y - c[1].Y, c[2].X - c[0].X, c[1].Y - c[0].Y});
        }
        return placed;
    }
};

// Each call adds another LayoutElement, so call it once per child and use GetComponent to change
// that element later. The child must exist, as the result of Find is dereferenced unchecked.
LayoutElement& Element(engine::GameObject& parent, const char* child)
{
    return parent.Find(child)->AddComponent<LayoutElement>();
}

TEST_F(LayoutTest, LayoutGroupsPlaceTheirChildren)
{
    struct Case {
        std::string Name;
        Vector2 ParentSize;
        std::function<void(engine::GameObject&)> Setup;
        std::vector<Placed> Expected;
    };
    // The surplus of the force-expanded row, 300 - 3 * 50 - 2 * 10 = 130, split equally because
    // each child has weight 1.
    const float third = 130.0f / 3;
    const Case cases[] = {
        {"row, sizes kept, padding and spacing", {300, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<HorizontalLayoutGroup>();
                g.ChildForceExpandWidth = g.ChildForceExpandHeight = false;
                g.Spacing = 10;
                // The order is left, right, top, bottom, so the row starts at 10, 5 and each next
                // child is 50 + 10 further right.
                g.Padding = {10, 0, 5, 0};
            },
            {{10, 5, 50, 20}, {70, 5, 50, 20}, {130, 5, 50, 20}}},
        {"row, centred", {300, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<HorizontalLayoutGroup>();
                g.ChildForceExpandWidth = g.ChildForceExpandHeight = false;
                g.Spacing = 10;
                // The row needs 3 * 50 + 2 * 10 = 170, so it starts at (300 - 170) / 2 = 65;
                // vertically each child starts at (100 - 20) / 2 = 40.
                g.ChildAlignment = TextAnchor::MiddleCenter;
            },
            {{65, 40, 50, 20}, {125, 40, 50, 20}, {185, 40, 50, 20}}},
        {"row, widths controlled, force-expanded", {300, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<HorizontalLayoutGroup>();
                g.ChildControlWidth = true;
                g.ChildForceExpandHeight = false;
                g.Spacing = 10;
                for (const char* c : {"A", "B", "C"})
                    Element(p, c).PreferredWidthValue = 50;
            },
            {{0, 0, 50 + third, 20}, {60 + third, 0, 50 + third, 20}, {120 + 2 * third, 0, 50 + third, 20}}},
        {"row, the surplus to the flexible child", {300, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<HorizontalLayoutGroup>();
                g.ChildControlWidth = true;
                // Force expansion would give B and C a weight of at least 1 and so a part of the
                // surplus.
                g.ChildForceExpandWidth = g.ChildForceExpandHeight = false;
                g.Spacing = 10;
                for (const char* c : {"A", "B", "C"})
                    Element(p, c).PreferredWidthValue = 50;
                // The only weight in the row takes the whole surplus whatever its value: 50 + 130
                // = 180.
                p.Find("A")->GetComponent<LayoutElement>()->FlexibleWidthValue = 2;
            },
            {{0, 0, 180, 20}, {190, 0, 50, 20}, {250, 0, 50, 20}}},
        {"row too narrow: between minimum and preferred", {100, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<HorizontalLayoutGroup>();
                g.ChildControlWidth = true;
                g.ChildForceExpandWidth = g.ChildForceExpandHeight = false;
                // The minimums add up to 60 and the preferred sizes to 150. A width of 100 lies
                // (100 - 60) / (150 - 60) = 4/9 of the way, so each child gets 20 + 30 * 4/9 =
                // 33.3.
                for (const char* c : {"A", "B", "C"}) {
                    auto& e = Element(p, c);
                    e.MinWidthValue = 20;
                    e.PreferredWidthValue = 50;
                }
            },
            {{0, 0, 100.0f / 3, 20}, {100.0f / 3, 0, 100.0f / 3, 20}, {200.0f / 3, 0, 100.0f / 3, 20}}},
        {"column, heights and widths controlled, ignored child left alone", {300, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<VerticalLayoutGroup>();
                // ChildForceExpandWidth keeps its default of true, which stretches A and B to the
                // full 300 although their elements ask for no width.
                g.ChildControlWidth = g.ChildControlHeight = true;
                g.ChildForceExpandHeight = false;
                g.Spacing = 5;
                for (const char* c : {"A", "B"})
                    Element(p, c).PreferredHeightValue = 20;
                Element(p, "C").IgnoreLayout = true;
            },
            {{0, 0, 300, 20}, {0, 25, 300, 20}, {125, 40, 50, 20}}},
        {"grid, two columns", {300, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<GridLayoutGroup>();
                g.CellSize = {40, 30};
                g.Spacing = {10, 5};
                // The third child wraps to the second row, at 30 + 5 = 35; the second column
                // starts at 40 + 10 = 50.
                g.ConstraintMode = GridLayoutGroup::Constraint::FixedColumnCount;
                g.ConstraintCount = 2;
            },
            {{0, 0, 40, 30}, {50, 0, 40, 30}, {0, 35, 40, 30}}},
        {"grid, from the lower right, down the columns", {300, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<GridLayoutGroup>();
                g.CellSize = {40, 30};
                g.Spacing = {10, 5};
                // The corner changes the order of filling, not where the block of cells sits:
                // ChildAlignment is still upper left, so the block starts at 0, 0.
                g.StartCorner = GridLayoutGroup::Corner::LowerRight;
                g.StartAxis = GridLayoutGroup::Axis::Vertical;
                g.ConstraintMode = GridLayoutGroup::Constraint::FixedRowCount;
                g.ConstraintCount = 2;
            },
            // Two rows and two columns, counted from the lower-right cell.
            {{50, 35, 40, 30}, {50, 0, 40, 30}, {0, 35, 40, 30}}},
        {"grid, as many columns as fit", {120, 100},
            [](engine::GameObject& p) {
                auto& g = p.AddComponent<GridLayoutGroup>();
                g.CellSize = {40, 30};
                // Two columns take 90 of the 120, three would take 140.
                g.Spacing = {10, 5};
            },
            {{0, 0, 40, 30}, {50, 0, 40, 30}, {0, 35, 40, 30}}},
    };
    for (const Case& c : cases) {
        engine::GameObject& parent = Scene(c.ParentSize);
        c.Setup(parent);
        StepFrames(1);
        auto placed = Children(parent);
        // An assertion, since the loop below indexes both lists by the same count.
        ASSERT_EQ(placed.size(), c.Expected.size()) << c.Name;
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(placed[i][k], c.Expected[i][k], 1e-3) << c.Name << ", child " << i << ", value " << k;
        // Removes the whole scene from its root, so the next case starts without this one's
        // canvas.
        World().DestroyImmediate(&parent.Root());
    }
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSizeImmediately)
{
    engine::GameObject& parent = Scene();
    auto& group = parent.AddComponent<VerticalLayoutGroup>();
    group.ChildControlHeight = true;
    group.ChildForceExpandHeight = false;
    group.Spacing = 5;
    group.Padding = {0, 0, 10, 10};
    for (const char* c : {"A", "B", "C"})
        Element(parent, c).PreferredHeightValue = 20;
    auto& fitter = parent.AddComponent<ContentSizeFitter>();
    fitter.VerticalFit = ContentSizeFitter::FitMode::PreferredSize;

    // No frame has run since the components were added, so the sizes below come from this call
    // alone. The fitter takes the height of the group on its own object: 3 * 20 + 2 * 5 + 20 of
    // padding = 90.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RectTransform::Of(parent));
    EXPECT_FLOAT_EQ(RectTransform::Of(parent)->GetRect().Height, 90);
    EXPECT_FLOAT_EQ(RectTransform::Of(parent)->GetRect().Width, 300) << "unconstrained";

    // A child switched off leaves the layout at the next frame's layout phase.
    parent.Find("C")->SetActive(false);
    StepFrames(1);
    // Both the child's height and one spacing go: 2 * 20 + 5 + 20 = 65.
    EXPECT_FLOAT_EQ(RectTransform::Of(parent)->GetRect().Height, 65);
}

TEST_F(LayoutTest, ATextAsksForItsTextsSizeUnlessALayoutElementSaysOtherwise)
{
    engine::GameObject& parent = Scene();
    auto& label = parent.Find("A")->AddComponent<Text>();
    label.SetText("Roll the dice");
    auto& fitter = parent.Find("A")->AddComponent<ContentSizeFitter>();
    fitter.HorizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    StepFrames(1);
    // Without this, a text that measured 0 could let the next comparison pass on 0 against 0.
    ASSERT_GT(label.PreferredWidth(), 0);
    EXPECT_FLOAT_EQ(RectTransform::Of(*parent.Find("A"))->GetRect().Width, label.PreferredWidth());

    // Among equal priorities the largest value would win, so getting 10 for a wider text means the
    // element outranks the text.
    Element(parent, "A").PreferredWidthValue = 10;
    StepFrames(1);
    EXPECT_FLOAT_EQ(RectTransform::Of(*parent.Find("A"))->GetRect().Width, 10);
}

} // namespace
} // namespace ruvo::uikit
