/*
 * Checks the tab row in a small world with a canvas and a simulated finger. The helpers build tabs
 * and a group, and each test then steps a frame so that the group's Start subscribes to the tabs
 * and selects the first one. The selection is read back from which look objects are active, not
 * from any state in the group.
 */
#include "ui/widgets/layout/TabToggles.h"

#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

class TabTogglesTest : public testing::ScrollWidgetFixture {
protected:
    // A tab as wide as a quarter of the screen, with both looks.
    TabToggle& Tab(int place)
    {
        // Places 0 to 3 are centred at -150, -50, 50 and 150; with a width of 90 that leaves gaps
        // of 10, so a tap on one tab cannot land on its neighbour.
        auto& object = uikit::testing::AddRect(World(), *Canvas, "Tab" + std::to_string(place),
            uikit::testing::RectSpec {
                .AnchoredPosition = {-150.0f + 100.0f * static_cast<float>(place), 0}, .SizeDelta = {90, 40}});
        object.AddComponent<uikit::Image>();
        auto& tab = object.AddComponent<TabToggle>();
        tab._activeState = &uikit::testing::AddRect(World(), object, "On", {});
        tab._inActiveState = &uikit::testing::AddRect(World(), object, "Off", {});
        return tab;
    }
    static bool Selected(const TabToggle& tab)
    {
        // Both looks must agree: a tab that showed both objects, or neither, would count as
        // unselected.
        return tab._activeState.Get()->ActiveSelf() && !tab._inActiveState.Get()->ActiveSelf();
    }
    std::vector<bool> Selection(const std::vector<TabToggle*>& tabs)
    {
        std::vector<bool> selected;
        for (const TabToggle* tab : tabs)
            selected.push_back(Selected(*tab));
        return selected;
    }
    TabToggleGroup& Group(const std::vector<TabToggle*>& tabs)
    {
        auto& group = World().CreateGameObject("Tabs").AddComponent<TabToggleGroup>();
        for (TabToggle* tab : tabs)
            group.toggles.emplace_back(tab);
        return group;
    }
};

TEST_F(TabTogglesTest, TheFirstTabStartsSelectedAndAClickedTabTakesTheSelection)
{
    std::vector<TabToggle*> tabs {&Tab(0), &Tab(1), &Tab(2)};
    Group(tabs);
    StepFrames(1);
    EXPECT_EQ(Selection(tabs), (std::vector<bool> {true, false, false}));

    finger.Tap("Canvas/Tab2");
    EXPECT_EQ(Selection(tabs), (std::vector<bool> {false, false, true}));
}

TEST_F(TabTogglesTest, SelectTabIgnoresPlacesOutsideTheListAndRaisesNoClick)
{
    std::vector<TabToggle*> tabs {&Tab(0), &Tab(1)};
    auto& group = Group(tabs);
    int clicks = 0;
    // This listener is separate from the group's own, so it would count a click raised by
    // SelectTab even though the group handles it correctly.
    tabs[1]->OnClick.Subscribe([&](TabToggle*) { ++clicks; });
    StepFrames(1);
    group.SelectTab(1);
    EXPECT_EQ(Selection(tabs), (std::vector<bool> {false, true}));
    EXPECT_EQ(clicks, 0);
    // With two tabs the valid places are 0 and 1, so 2 is the first one past the end and -1 the
    // last one before the start.
    for (int outside : {2, -1})
        group.SelectTab(outside);
    EXPECT_EQ(Selection(tabs), (std::vector<bool> {false, true})); // the selection stays

    // A tab outside the list unselects every listed one; a listed tab twice is selected in both entries.
    TabToggle& stranger = Tab(3);
    group.OnTabClick(&stranger);
    EXPECT_EQ(Selection(tabs), (std::vector<bool> {false, false}));
    // The list is now tab 0, tab 1, tab 0. Tabs are compared by pointer, so the last entry selects
    // tab 0 again instead of undoing the first.
    group.toggles.emplace_back(tabs[0]);
    group.OnTabClick(tabs[0]);
    EXPECT_EQ(Selection(tabs), (std::vector<bool> {true, false}));
}

TEST_F(TabTogglesTest, AnEmptyGroupStartsQuietlyAndAGroupThatGoesLeavesItsTabs)
{
    // Start calls SelectTab(0) here too, and with an empty list place 0 is already outside it.
    auto& empty = World().CreateGameObject("None").AddComponent<TabToggleGroup>();
    StepFrames(1);
    EXPECT_TRUE(empty.toggles.empty());

    std::vector<TabToggle*> tabs {&Tab(0), &Tab(1)};
    auto& group = Group(tabs);
    StepFrames(1);
    World().Destroy(&group.GetGameObject());
    StepFrames(1);
    finger.Tap("Canvas/Tab1"); // no handler of the destroyed group runs
    EXPECT_EQ(Selection(tabs), (std::vector<bool> {true, false}));
}

} // namespace
} // namespace ruvo::ui
