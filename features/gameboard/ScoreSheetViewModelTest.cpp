/*
 * Checks that the panel takes its score sheet from a value boxed with the sheet type, derives the
 * board from it and drops both on other data.
 */
#include "features/gameboard/ScoreSheetViewModel.h"

#include "features/gameboard/GameboardScreenTestSupport.h"
#include "game/model/ScoreSheet.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

class Sheet final : public ruvo::ScoreSheet {
public:
    using ScoreSheet::ScoreSheet;
    GameType GameModeType() const override { return GameType::Stars; }
    bool ShouldDisableMenuButton() const override { return false; }
    bool ShouldDisableBackButton() const override { return false; }
    bool ShouldHideBackButton() const override { return false; }
};

// The base's constructor is protected, so the test needs a derived class to add as a component.
class Panel final : public ScoreSheetViewModel { };

using ScoreSheetViewModelTest = GameboardScreenFixture;

TEST_F(ScoreSheetViewModelTest, KeepsAHandedScoreSheetAndItsBoardAndClearsOnAnythingElse)
{
    DynamicGameboard board(HeadToHead(GameType::PvP), std::make_shared<DefaultRulesService>(), nullptr,
        std::make_shared<LocalRollService>(), true, nullptr);
    Sheet sheet(&board);
    auto& panel = World().CreateGameObject("Panel").AddComponent<Panel>();
    int refreshes = 0;
    // Counts only notifications that come without a value; the total of 1 below also shows that
    // handing over the sheet sent none of that kind.
    auto listener = MakePropertyChangedListener([&](bool provided, const engine::Value&) { refreshes += !provided; });
    panel.AddOnPropertyChangedListener(listener, "ScoreSheet");

    // Boxed as the base pointer, the type SetData asks for.
    panel.SetData(engine::Value::Boxed<ruvo::ScoreSheet*>(&sheet));
    EXPECT_EQ(panel.ScoreSheet(), &sheet);
    EXPECT_EQ(panel.CurrentDynamicGameboard(), &board);
    panel.Refresh();
    EXPECT_EQ(refreshes, 1);

    panel.SetData(engine::Value(3));
    EXPECT_EQ(panel.ScoreSheet(), nullptr);
    EXPECT_EQ(panel.CurrentDynamicGameboard(), nullptr);
}

} // namespace
} // namespace ruvo::ui
