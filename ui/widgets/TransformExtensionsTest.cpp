#include "ui/widgets/TransformExtensions.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using TE = TransformExtensions;

// Canvas -> (Panel -> (Title, Body -> Line), Footer); and a second top-level Other -> Item.
class HierarchyQueriesTest : public testing::EngineFixture {
protected:
    engine::GameObject& Node(const char* name, engine::GameObject* parent)
    {
        return World().CreateGameObject(name, parent);
    }

    // Members are initialised in the order they are declared, so a parent has to stand above its
    // children, and siblings are created in the order the tests expect.
    engine::GameObject& Canvas = Node("Canvas", nullptr);
    engine::GameObject& Panel = Node("Panel", &Canvas);
    engine::GameObject& Title = Node("Title", &Panel);
    engine::GameObject& Body = Node("Body", &Panel);
    engine::GameObject& Line = Node("Line", &Body);
    engine::GameObject& Footer = Node("Footer", &Canvas);
    engine::GameObject& Other = Node("Other", nullptr);
    engine::GameObject& Item = Node("Item", &Other);
};

TEST_F(HierarchyQueriesTest, AncestorsSiblingsAndDrawingOrder)
{
    EXPECT_TRUE(TE::IsLastSibling(&Canvas)); // top level
    EXPECT_TRUE(TE::IsLastSibling(nullptr));
    EXPECT_TRUE(TE::IsLastSibling(&Body));
    EXPECT_FALSE(TE::IsLastSibling(&Title));

    Title.SetActive(false);
    // Of Panel's two children only Body is still active; Line is a grandchild and does not count.
    EXPECT_EQ(TE::ActiveChildCount(Panel), 1);

    EXPECT_EQ(TE::GetCommonAncestor(&Line, &Title), &Panel);
    EXPECT_EQ(TE::GetCommonAncestor(&Line, &Footer), &Canvas);
    EXPECT_EQ(TE::GetCommonAncestor(&Line, &Panel), &Panel);
    // The same pair the other way round: the answer does not depend on the argument order.
    EXPECT_EQ(TE::GetCommonAncestor(&Panel, &Line), &Panel);
    EXPECT_EQ(TE::GetCommonAncestor(&Line, &Line), &Line);
    EXPECT_EQ(TE::GetCommonAncestor(&Line, &Item), nullptr);
    EXPECT_EQ(TE::GetCommonAncestor(&Line, nullptr), nullptr);

    EXPECT_EQ(TE::DistanceToRootDFS(&Canvas, &Canvas), 0);
    EXPECT_EQ(TE::DistanceToRootDFS(&Line, &Canvas), 4); // Canvas, Panel, Title, Body, Line
    // Footer follows the whole subtree of Panel. The inactive Title still takes a place, as the
    // walk ignores the active state.
    EXPECT_EQ(TE::DistanceToRootDFS(&Footer, &Canvas), 5);
    EXPECT_EQ(TE::DistanceToRootDFS(&Item, &Canvas), -1);

    EXPECT_LT(TE::CompareHierarchyOrder(&Panel, &Line), 0); // a parent before its child
    EXPECT_GT(TE::CompareHierarchyOrder(&Line, &Panel), 0);
    EXPECT_LT(TE::CompareHierarchyOrder(&Title, &Body), 0); // the earlier sibling first
    EXPECT_LT(TE::CompareHierarchyOrder(&Line, &Footer), 0);
    EXPECT_EQ(TE::CompareHierarchyOrder(&Body, &Body), 0);
    EXPECT_EQ(TE::CompareHierarchyOrder(&Body, nullptr), 0);
    EXPECT_LT(TE::CompareHierarchyOrder(&Line, &Item), 0); // separate hierarchies: by their top-level nodes

    EXPECT_EQ(TE::GetHierarchyString(&Line), "->Canvas->Panel->Body->Line");
    EXPECT_EQ(TE::GetHierarchyString(nullptr), "");
}

TEST_F(HierarchyQueriesTest, MovingThePivotKeepsTheRectangleInPlace)
{
    engine::GameObject& root = uikit::testing::AddCanvas(World(), "Screen");
    auto& box = *uikit::RectTransform::Of(
        uikit::testing::AddRect(World(), root, "Box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {80, 40}}));
    // The uneven scale shows that the shift has to include it: without the factor 2, X would move
    // by 40 and not 80, and the corners would be off.
    box.SetLocalScale({2, 1, 1});
    // Corners are compared because they must stay put, while the anchored position is expected to
    // change.
    const auto before = box.GetWorldCorners();
    TE::SetPivot(&box, {0, 1});
    const auto after = box.GetWorldCorners();
    EXPECT_EQ(box.Pivot().X, 0);
    EXPECT_EQ(box.Pivot().Y, 1);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].X, before[i].X, 1e-3);
        EXPECT_NEAR(after[i].Y, before[i].Y, 1e-3);
    }
    TE::SetPivot(nullptr, {0, 0}); // nothing to move
}

} // namespace
} // namespace ruvo::ui
