/*
 * Checks how a menu entry works out its separator and themer flags, using real game objects. The
 * fixture registers the view model type, Entry parents a new object to the list, and the test
 * gives data to the first entry alone, so the second one shows the state before an item arrives.
 */
#include "features/root/HeaderViewModel.h"

#include "features/gameboard/HamburgerMenuItem.h"
#include "platform/ui/RectTransform.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class HamburgerMenuItemTest : public ruvo::testing::EngineFixture {
protected:
    HamburgerMenuItemTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        // The registry is shared, so the type may already be defined when another fixture is
        // constructed; the lookup keeps it from being defined twice.
        if (!registry.Find(typeid(HamburgerMenuItemViewModel)))
            HamburgerMenuItemViewModel::Register(registry);
    }
    HamburgerMenuItemViewModel& Entry(engine::GameObject& list, const char* name)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        object.SetParent(&list);
        return object.AddComponent<HamburgerMenuItemViewModel>();
    }
};

TEST_F(HamburgerMenuItemTest, EveryEntryButTheLastDrawsASeparatorAndTheThemerFollowsItsItem)
{
    auto& list = World().CreateGameObject("Menu");
    list.AddComponent<uikit::RectTransform>();
    auto& first = Entry(list, "NewGame");
    auto& last = Entry(list, "Help");
    first.SetData(engine::Value::Boxed(HamburgerMenuItem {"New game", "NewGameIcon", "veo://game/new", true}));
    EXPECT_EQ(first.ItemTitle(), "New game");
    EXPECT_TRUE(first.IsUsingThemer());
    EXPECT_TRUE(first.ShowSeparator());
    EXPECT_FALSE(last.ShowSeparator());
    EXPECT_FALSE(last.IsUsingThemer()) << "no item: not themed";
}

} // namespace
} // namespace ruvo::ui
