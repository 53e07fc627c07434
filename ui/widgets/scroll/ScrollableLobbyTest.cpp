/*
 * Checks the shared lobby view model through a small concrete lobby: how the player's name is
 * resolved, that the vertical flag changes alone, and that a rebuild reaches the list callback.
 * The user service sits in a locator shared between tests, so each name case unregisters it before
 * setting up its own, and the fixture removes it at the end.
 */
#include "ui/widgets/scroll/ScrollableLobby.h"

#include "core/common/CommonServiceFactory.h"
#include "services/account/UserService.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {
namespace {

// Adds nothing to the base cell; it exists because the lobby template accepts only cell types
// derived from ScrollableLobbyCellModel.
struct ClimbCell final : ScrollableLobbyCellModel { };

class ClimbLobby final : public ScrollableLobbyViewModel<ClimbCell> {
public:
    using ScrollableLobbyViewModelBase::GetBaseServices;
    // A lobby's update as the climb lobbies make it: sorted by score, sides alternating, then the callback.
    void Rebuild(std::vector<int> scores, int oldIndex)
    {
        _cells.clear();
        // Highest score first, so {10, 30, 20} becomes 30, 20, 10 and the cell at index 0 holds
        // 30.
        std::sort(scores.begin(), scores.end(), std::greater<>());
        for (int score : scores) {
            auto cell = std::make_shared<ClimbCell>();
            cell->Score = score;
            // The size before the push is the new cell's index: 0, 1, 2 and so on. Even indices go
            // to the left side.
            cell->Index = static_cast<int>(_cells.size());
            cell->AnchorLeft = cell->Index % 2 == 0;
            _cells.push_back(cell);
        }
        // The callback runs last, so a listener finds the cells complete. The new index is fixed
        // at 1 whatever the scores are.
        if (OnListUpdatedCallback)
            OnListUpdatedCallback(ScrollableListData(oldIndex, 1, static_cast<int>(_cells.size()), true));
    }
    const std::vector<std::shared_ptr<ClimbCell>>& Cells() const { return _cells; }
    const StaticImages* Images() const { return _staticImages; }
};

class ScrollableLobbyTest : public testing::ScrollWidgetFixture {
protected:
    // Keeps the service registered by the last case from being found by a later test.
    ~ScrollableLobbyTest() override { CommonServiceFactory::Unregister<UserService>(); }
};

TEST_F(ScrollableLobbyTest, ThePlayerNameIsTheUsersDisplayNameElseItsNameElseEmpty)
{
    struct Case {
        const char* Name;
        bool Service, User;
        std::optional<std::string> Display, UserName;
        std::string Expected;
    };
    const Case cases[] = {
        {"no user service", false, false, {}, {}, ""},
        {"no user", true, false, {}, {}, ""},
        {"display name", true, true, "Sunny", "sunny_42", "Sunny"},
        {"user name only", true, true, std::nullopt, "sunny_42", "sunny_42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CommonServiceFactory::Unregister<UserService>();
        if (c.Service) {
            auto users = std::make_shared<UserService>();
            if (c.User) {
                auto user = std::make_shared<DeviceUserDto>();
                user->DisplayName = c.Display;
                user->Name = c.UserName;
                users->SetUser(user);
            }
            CommonServiceFactory::Register<UserService>(users);
        }
        auto& lobby = World().CreateGameObject(c.Name).AddComponent<ClimbLobby>();
        // Must follow the registration above: the lobby keeps the pointer it finds now and does
        // not look again.
        lobby.GetBaseServices();
        EXPECT_EQ(lobby.PlayerName(), c.Expected);
        EXPECT_EQ(lobby.Images(), &CommonServiceFactory::GetService<StaticImages>()); // the built-in sprites
    }
}

TEST_F(ScrollableLobbyTest, VerticalScrollingLeavesTheHorizontalFlagAndTheUpdateReachesTheScroller)
{
    auto& view = uikit::testing::AddRect(World(), *Canvas, "List", {});
    auto& scroll = view.AddComponent<uikit::ScrollRect>();
    scroll.Horizontal = true;
    auto& lobby = World().CreateGameObject("Lobby").AddComponent<ClimbLobby>();
    lobby._scrollrect = &scroll;
    lobby.SetVerticalScrolling(false);
    EXPECT_FALSE(scroll.Vertical);
    EXPECT_TRUE(scroll.Horizontal);
    lobby.SetVerticalScrolling(true);
    EXPECT_TRUE(scroll.Vertical);

    const ScrollableLobbyCellModel fresh;
    EXPECT_EQ(fresh.Score, 0);
    EXPECT_EQ(fresh.Index, 0);
    EXPECT_FLOAT_EQ(fresh.CaretPosition, 0);
    EXPECT_FALSE(fresh.AnchorLeft);

    std::optional<ScrollableListData> update;
    lobby.OnListUpdatedCallback = [&](const ScrollableListData& data) { update = data; };
    lobby.Rebuild({10, 30, 20}, 2);
    ASSERT_TRUE(update);
    // The old index 2 passes through unchanged, 1 is the fixed new index and 3 is the number of
    // scores.
    EXPECT_EQ(*update, ScrollableListData(2, 1, 3, true));
    EXPECT_EQ(lobby.Cells().front()->Score, 30);
    EXPECT_TRUE(lobby.Cells().front()->AnchorLeft);
}

} // namespace
} // namespace ruvo::ui
