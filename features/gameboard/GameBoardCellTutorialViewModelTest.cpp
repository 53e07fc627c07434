#include "features/gameboard/GameBoardCellTutorialViewModel.h"

#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialSubmitToolViewModel.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using presentationtest::Journal;

// The tutorial board with its thirteen spawners, the cells made through them, and the tutorial's score tip.
class TutorialCellTest : public GameboardScreenFixture {
protected:
    TutorialCellTest()
    {
        scenes::GameScenes::RegisterTypes(engine::TypeRegistry::Shared());
        auto& board = World().CreateGameObject("TutorialBoard");
        Board = &board.AddComponent<TutorialNewGameboardViewModelVeo>();
        for (int i = 0; i < 13; ++i)
            World().CreateGameObject("Cell" + std::to_string(i), &board).AddComponent<GameboardCellViewModelSpawner>();
        Board->_grid = engine::Handle<engine::GameObject>(&board);
        Board->CreateBasicGameData();
        Board->CreateCells();
        Tip = &World().CreateGameObject("ScoreTip").AddComponent<TutorialSubmitToolViewModel>();
        StepFrames(1);
    }

    GameBoardCellTutorialViewModel& Cell(RollCategory category) { return *Board->CellOf(category); }
    void Rolled(std::array<int, 5> dice)
    {
        Board->SetRollsRemaining(2);
        Board->SetDazuValues(dice);
    }

    TutorialNewGameboardViewModelVeo* Board = nullptr;
    TutorialSubmitToolViewModel* Tip = nullptr;
};

TEST_F(TutorialCellTest, TheBoardMakesOneCellPerCategoryWithItsTipArrow)
{
    ASSERT_EQ(Board->Cells().size(), 13u);
    EXPECT_EQ(Cell(RollCategory::Chance).RollCategory(), RollCategory::Chance);
    EXPECT_EQ(Cell(RollCategory::Twos).ScoreTipArrowLocation(), GameBoardCellTutorialViewModel::ArrowLocation::Top);
    EXPECT_EQ(
        Cell(RollCategory::Threes).ScoreTipArrowLocation(), GameBoardCellTutorialViewModel::ArrowLocation::Bottom);

    // Without a skin above, the tutorial's own icon; none in a tournament game.
    auto& ones = Cell(RollCategory::Ones);
    EXPECT_FALSE(ones.HasIcon());
    ones._tutorialCellIcon = scenes::GradientSprite(scenes::Palette::Sky, scenes::Palette::Sky, "TutorialOnes");
    EXPECT_EQ(ones.CellIcon(), ones._tutorialCellIcon);
    EXPECT_TRUE(ones.HasIcon());
    Board->GetGame()->TournamentId = "cup";
    EXPECT_FALSE(ones.HasIcon());
}

TEST_F(TutorialCellTest, ATapPlaysTheCategoryOnceTheDiceAreRolledAndAnotherTapMovesThePendingScore)
{
    Journal<SelectedGameboardCellChangedEvent> selected;
    Cell(RollCategory::Threes).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Threes).HasPendingScore()) << "nothing to score before the first roll";

    Rolled({3, 3, 3, 1, 2});
    Cell(RollCategory::Threes).OnScoreCellClick();
    EXPECT_EQ(Cell(RollCategory::Threes).PendingScore(), 9);
    ASSERT_EQ(selected.Events.size(), 1u);
    EXPECT_TRUE(selected.Events[0].IsTutorial);
    EXPECT_EQ(selected.Events[0].RollCategory, RollCategory::Threes);

    Cell(RollCategory::Chance).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Threes).HasPendingScore());
    EXPECT_EQ(Cell(RollCategory::Chance).PendingScore(), 12);

    // Five of a kind once the five-of-a-kind cell holds 50 earns the bonus: the cell shows the plain points and the
    // mark.
    auto grid = std::vector<std::int32_t>(13, -1);
    grid[static_cast<int>(RollCategory::Quintara)] = 50;
    Board->SetPlayerGameboard(grid);
    Rolled({6, 6, 6, 6, 6});
    Cell(RollCategory::Sixes).OnScoreCellClick();
    EXPECT_EQ(Cell(RollCategory::Sixes).PendingScore(), 30);
    EXPECT_TRUE(Cell(RollCategory::Sixes).HasQuintaraBonus());
    EXPECT_EQ(Cell(RollCategory::Sixes).DevicePlayerScoreWithQuintaraBonus(), 80);
}

TEST_F(TutorialCellTest, ALockedCellSelectsNothingAndATapWithItsTipOpenOnlyClosesTheTip)
{
    Journal<SelectedGameboardCellChangedEvent> selected;
    Rolled({1, 2, 3, 4, 5});
    Cell(RollCategory::LargeStraight).SetPendingScoreLock(true);
    Cell(RollCategory::LargeStraight).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::LargeStraight).HasPendingScore());
    EXPECT_TRUE(selected.Events.empty());

    Cell(RollCategory::Twos).OnIconCellClick();
    EXPECT_TRUE(Cell(RollCategory::Twos).IsTooltipVisible());
    ASSERT_TRUE(Tip->IsShown());
    EXPECT_EQ(Tip->Category(), RollCategory::Twos);
    Cell(RollCategory::Twos).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Twos).IsTooltipVisible());
    EXPECT_FALSE(Tip->IsShown());
    EXPECT_FALSE(Cell(RollCategory::Twos).HasPendingScore()) << "the tap only closed the tip";
    Cell(RollCategory::Twos).OnScoreCellClick();
    EXPECT_EQ(Cell(RollCategory::Twos).PendingScore(), 2) << "the next tap plays it";
}

TEST_F(TutorialCellTest, SubmittingEntersThePendingScoreAndFliesTheDiceUntilTheLastLands)
{
    Journal<DazuSubmitAnimationEvent> flights;
    Rolled({4, 4, 4, 4, 2});
    Cell(RollCategory::Fours).OnScoreCellClick();
    Cell(RollCategory::Fours).Submit();
    EXPECT_TRUE(Cell(RollCategory::Fours).IsScoreLocked());
    EXPECT_EQ(Cell(RollCategory::Fours).DevicePlayerScore(), 16);
    EXPECT_EQ(Board->PlayerScore(), 16);
    ASSERT_EQ(flights.Events.size(), 1u);
    EXPECT_TRUE(flights.Events[0].IsTutorial);
    EXPECT_TRUE(Board->IsSubmittingTurn());
    Cell(RollCategory::Twos).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Twos).HasPendingScore()) << "no choice while the turn is submitted";

    PlayerDieMovedtoScoreboardEvent landed;
    landed.IsTutorial = true;
    landed.DieIndex = 4;
    DomainEvents::Raise(landed);
    EXPECT_FALSE(Board->IsSubmittingTurn());
}

} // namespace
} // namespace ruvo::ui
