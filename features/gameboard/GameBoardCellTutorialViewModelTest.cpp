/*
 * Checks the tutorial cell on two levels. The first fixture builds a board by hand and drives its
 * cells with taps, set dice and raised events, then reads the results from the cells, the board,
 * the tip and the recorded events. The second loads the tutorial scene with its real layout and
 * measures where the score tip stands. Both work through the board, since a cell finds its board
 * among its parents and gets its pending score from it.
 */
#include "features/gameboard/GameBoardCellTutorialViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/wire/WireEnum.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialSubmitToolViewModel.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolkitTypes.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/shell/ShellTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using presentationtest::Journal;

// The tutorial board with its thirteen spawners, the cells made through them, and the tutorial's score tip.
class TutorialCellTest : public GameboardScreenFixture {
protected:
    // The order matters: the spawners have to hang below the board and the grid has to be set
    // before CreateCells makes the cells through them. The closing frame lets Start run, where the
    // cells load their icons and subscribe to events.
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

    // The result is dereferenced unchecked, so the category must be one the board made a cell for.
    GameBoardCellTutorialViewModel& Cell(RollCategory category) { return *Board->CellOf(category); }
    // Puts the board in the state after a roll, without rolling: the rolls left and the five faces
    // are set directly, which gets a tap past the DevicePlayerHasRolled check.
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
    // Twos is in the list of ShouldTipArrowLocationBeTop and Threes is not.
    EXPECT_EQ(Cell(RollCategory::Twos).ScoreTipArrowLocation(), GameBoardCellTutorialViewModel::ArrowLocation::Top);
    EXPECT_EQ(
        Cell(RollCategory::Threes).ScoreTipArrowLocation(), GameBoardCellTutorialViewModel::ArrowLocation::Bottom);

    // Without a skin above, the current generation's icon of the category; none in a tournament game.
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    auto& ones = Cell(RollCategory::Ones);
    EXPECT_EQ(ones.CellIcon(), images.CategoryCellIconNewVeo(RollCategory::Ones));
    EXPECT_EQ(Cell(RollCategory::Chance).CellIcon(), images.CategoryCellIconNewVeo(RollCategory::Chance));
    // HasIcon looks at the icon stored by SetGame, not at the tutorial icon compared above, so it
    // needs a check of its own.
    EXPECT_TRUE(ones.HasIcon());
    EXPECT_FALSE(ones.IsQuillaStyle()) << "the game's theme is not Quilla";
    // The cell asks the game at each read, so changing the shared game is enough and SetGame need
    // not run again.
    Board->GetGame()->TournamentId = "cup";
    EXPECT_FALSE(ones.HasIcon());
}

TEST_F(TutorialCellTest, ATapPlaysTheCategoryOnceTheDiceAreRolledAndAnotherTapMovesThePendingScore)
{
    // Listens from before the first tap, so that a selection raised by the refused tap would be
    // counted too.
    Journal<SelectedGameboardCellChangedEvent> selected;
    Cell(RollCategory::Threes).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Threes).HasPendingScore()) << "nothing to score before the first roll";

    Rolled({3, 3, 3, 1, 2});
    Cell(RollCategory::Threes).OnScoreCellClick();
    // Only the matching faces count: 3 + 3 + 3 = 9.
    EXPECT_EQ(Cell(RollCategory::Threes).PendingScore(), 9);
    // One event for two taps: the tap before the roll raised none.
    ASSERT_EQ(selected.Events.size(), 1u);
    EXPECT_TRUE(selected.Events[0].IsTutorial);
    EXPECT_EQ(selected.Events[0].RollCategory, RollCategory::Threes);

    Cell(RollCategory::Chance).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Threes).HasPendingScore());
    // Chance adds up all five dice: 3 + 3 + 3 + 1 + 2 = 12. The nine points pending in Threes are
    // gone, as one cell at most holds the choice.
    EXPECT_EQ(Cell(RollCategory::Chance).PendingScore(), 12);

    // Five of a kind once the five-of-a-kind cell holds 50 earns the bonus: the cell shows the plain points and the
    // mark.
    auto grid = std::vector<std::int32_t>(13, -1);
    // The other entries stay at -1, which means not scored yet, so Sixes is still open.
    grid[static_cast<int>(RollCategory::Quintara)] = 50;
    Board->SetPlayerGameboard(grid);
    Rolled({6, 6, 6, 6, 6});
    Cell(RollCategory::Sixes).OnScoreCellClick();
    // The pending value is 80: 5 x 6 = 30 and a bonus of 50. As 80 is above the threshold of 30
    // for Sixes, the plain score drops the bonus and sets the mark checked next.
    EXPECT_EQ(Cell(RollCategory::Sixes).PendingScore(), 30);
    EXPECT_TRUE(Cell(RollCategory::Sixes).HasQuintaraBonus());
    EXPECT_EQ(Cell(RollCategory::Sixes).DevicePlayerScoreWithQuintaraBonus(), 80);
}

TEST_F(TutorialCellTest, ALockedCellSelectsNothingAndATapWithItsTipOpenOnlyClosesTheTip)
{
    Journal<SelectedGameboardCellChangedEvent> selected;
    Rolled({1, 2, 3, 4, 5});
    // The dice form a large straight, so it is the lock alone that keeps this tap from scoring.
    Cell(RollCategory::LargeStraight).SetPendingScoreLock(true);
    Cell(RollCategory::LargeStraight).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::LargeStraight).HasPendingScore());
    EXPECT_TRUE(selected.Events.empty());

    Cell(RollCategory::Twos).OnIconCellClick();
    EXPECT_TRUE(Cell(RollCategory::Twos).IsTooltipVisible());
    // The cell finds this tip as a service, so the check covers the way from the icon tap to the
    // shared tip.
    ASSERT_TRUE(Tip->IsShown());
    EXPECT_EQ(Tip->Category(), RollCategory::Twos);
    // The dice are rolled and the cell is free, so the open tip is the only reason for this tap
    // not to play Twos.
    Cell(RollCategory::Twos).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Twos).IsTooltipVisible());
    EXPECT_FALSE(Tip->IsShown());
    EXPECT_FALSE(Cell(RollCategory::Twos).HasPendingScore()) << "the tap only closed the tip";
    Cell(RollCategory::Twos).OnScoreCellClick();
    // One die shows a two, so the score is 2.
    EXPECT_EQ(Cell(RollCategory::Twos).PendingScore(), 2) << "the next tap plays it";
}

TEST_F(TutorialCellTest, SubmittingEntersThePendingScoreAndFliesTheDiceUntilTheLastLands)
{
    Journal<DazuSubmitAnimationEvent> flights;
    Rolled({4, 4, 4, 4, 2});
    Cell(RollCategory::Fours).OnScoreCellClick();
    Cell(RollCategory::Fours).Submit();
    // A score is locked once it stands in the player's grid. It is there right after Submit,
    // before any die has landed.
    EXPECT_TRUE(Cell(RollCategory::Fours).IsScoreLocked());
    // Four fours give 16; the two does not count.
    EXPECT_EQ(Cell(RollCategory::Fours).DevicePlayerScore(), 16);
    EXPECT_EQ(Board->PlayerScore(), 16);
    ASSERT_EQ(flights.Events.size(), 1u);
    EXPECT_TRUE(flights.Events[0].IsTutorial);
    EXPECT_TRUE(Board->IsSubmittingTurn());
    Cell(RollCategory::Twos).OnScoreCellClick();
    EXPECT_FALSE(Cell(RollCategory::Twos).HasPendingScore()) << "no choice while the turn is submitted";

    PlayerDieMovedtoScoreboardEvent landed;
    landed.IsTutorial = true;
    // The dice count from 0, so index 4 is the last of the five, and its landing ends the submit.
    landed.DieIndex = 4;
    DomainEvents::Raise(landed);
    EXPECT_FALSE(Board->IsSubmittingTurn());
}

// The tutorial board's own scene as the host loads it, shown.
class TutorialSheetSceneTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        auto& registry = engine::TypeRegistry::Shared();
        // The types have to be known before the scene that is built from them is loaded.
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        scenes::GameScenes::Register(World());
        // Loaded additively, so the camera created above stays in the world.
        World().LoadScene(scenes::SceneNames::TutorialGameboard, engine::LoadSceneMode::Additive);
        StepFrames(2);
        Board = CommonServiceFactory::GetServiceIfExists<TutorialNewGameboardViewModelVeo>();
        ASSERT_NE(Board, nullptr);
        // An object is active only if its parents are too, so the whole chain up to the root is
        // switched on. The frames after it give the newly active objects time to start and be laid
        // out.
        for (auto* object = &Board->GetGameObject(); object; object = object->Parent())
            object->SetActive(true);
        StepFrames(2);
    }
    void TearDown() override
    {
        // The world goes first, so that no living board is left when the static state is reset.
        ShutDown();
        TutorialNewGameboardViewModelVeo::ResetStaticState();
    }
    // Paths are relative to the board's own object.
    engine::GameObject& Find(const std::string& path) const
    {
        auto* found = Board->GetGameObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // X and Y are a corner of the rectangle in its own space, so half the size is added: a corner
    // at (-50, -20) with size 100 x 40 gives (0, 0). The matrix then turns it into a world
    // position, which makes rectangles under different parents comparable.
    static engine::Vector3 Centre(engine::GameObject& object)
    {
        auto* rect = object.GetComponent<uikit::RectTransform>();
        const auto r = rect->GetRect();
        return rect->LocalToWorldMatrix().MultiplyPoint({r.X + r.Width / 2, r.Y + r.Height / 2, 0});
    }

    TutorialNewGameboardViewModelVeo* Board = nullptr;
};

TEST_F(TutorialSheetSceneTest, ACellsScoreTipOpensAtThatCellAboveOrBelowItByItsArrow)
{
    auto& bubble = Find("ScoreTip/Bubble");
    const struct {
        RollCategory Category;
        const char* Score;
        // True where the bubble should stand higher than the score, which goes with an arrow at
        // its bottom.
        bool Above;
    } cases[] = {
        {RollCategory::Fours, "Board/Grid/UpperCategories/Cell3/ScoreArea", true},
        {RollCategory::Ones, "Board/Grid/UpperCategories/Cell0/ScoreArea", false},
        {RollCategory::Chance, "Board/Grid/LowerCategories/Cell12/ScoreArea", true},
    };
    for (const auto& c : cases) {
        Board->CellOf(c.Category)->OnIconCellClick();
        // The bubble is measured only after a frame, when it has been shown and placed.
        StepFrames(1);
        ASSERT_TRUE(bubble.ActiveInHierarchy());
        const auto score = Centre(Find(c.Score));
        const auto tip = Centre(bubble);
        // The positioner keeps the bubble inside the screen, so it may stand a little aside of the score.
        EXPECT_NEAR(tip.X, score.X, 20.0f) << wire::EnumToString(c.Category);
        // Y grows upwards, so a larger Y means above. Ones has its arrow on top and therefore its
        // bubble below.
        EXPECT_EQ(tip.Y > score.Y, c.Above) << wire::EnumToString(c.Category);
        // Its centre is half the bubble's height (300) and the arrow away from the score's centre.
        EXPECT_LT(std::abs(tip.Y - score.Y), 250.0f) << "next to its cell";
        // Closed again so that the next case starts without an open tip.
        Board->CellOf(c.Category)->CloseTooltip();
    }
}

} // namespace
} // namespace ruvo::ui
