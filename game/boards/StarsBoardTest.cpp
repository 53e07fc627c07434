/*
 * Checks the stars board against hand-worked numbers: a three-turn game, the combo part of the
 * score, window lookups and line shapes, and the sample layout resource. Reel and Reels build the
 * layout records, and many expected values follow from their cell ids and window rows. The game
 * test plays the server's part itself, writing points and combo points into the record and handing
 * it back through UpdateGameData. Log lines are checked through a CapturedLog, which is set up
 * before the call that writes them.
 */
#include "game/boards/StarsBoard.h"

#include "game/boards/BoardTestSupport.h"
#include "game/model/TextResources.h"
#include "testing/CapturedLog.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using testing::ScoringBoard;

std::shared_ptr<StarsGameCellDto> Reel(int id, RollCategory category, int column, int row, int visibleRow)
{
    auto cell = std::make_shared<StarsGameCellDto>();
    cell->GameCellId = id;
    cell->Category = category;
    cell->Column = column;
    cell->Row = row;
    cell->VisibleRowIndex = visibleRow;
    cell->IsVisible = visibleRow >= 0;
    return cell;
}

// Three reels of four cells (id = 10 x column + row); rows 0 to 2 are on the window, row 3 is not.
std::shared_ptr<GameLayoutDto> Reels()
{
    // Indexed by column, then reel row. Row 1 reads Threes, Fours, Sixes across the reels: cells
    // 1, 11 and 21, which the game test plays.
    const RollCategory categories[3][4]
        = {{RollCategory::Ones, RollCategory::Threes, RollCategory::Chance, RollCategory::Twos},
            {RollCategory::Twos, RollCategory::Fours, RollCategory::Chance, RollCategory::Ones},
            {RollCategory::Fives, RollCategory::Sixes, RollCategory::Chance, RollCategory::Ones}};
    auto dto = std::make_shared<GameLayoutDto>();
    dto->StarsLayout = std::make_shared<StarsGameLayoutDto>();
    dto->StarsLayout->ComboBonuses = std::vector<std::int32_t> {30, 75, 150};
    dto->StarsLayout->GameCells.emplace();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 4; ++row) {
            dto->StarsLayout->GameCells->push_back(
                Reel(10 * column + row, categories[column][row], column, row, row < 3 ? row : -1));
        }
    }
    return dto;
}

TEST(StarsBoard, FullGameFromADiceScript)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "stars-1";
    game->Status = PvEGameStatus::Playing;
    game->GameLayout = Reels();
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->StarsStatus = std::make_shared<StarsStatusDto>();
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    for (int id : {1, 11, 21}) {
        // A cell not yet played has -1 points, which the score counts as 0, so the first turn's
        // total is just its own 9.
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    }
    // The record goes to bytes and back, so data holds a decoded copy. From here on the test must
    // change data.Game(), as edits to game would not reach it.
    StarsGameData data(testing::ValueOf<std::shared_ptr<GameDtoV2>>(testing::BytesOf(*game)));
    EXPECT_FALSE(data.PreviousStarsVisibleCells);
    ASSERT_TRUE(std::dynamic_pointer_cast<StarsGameState>(data.DevicePlayer()->GetGameStateBase()));
    ScoringBoard board;

    // The middle row of the window, worked out by hand: five fives are worth nothing as Sixes but score
    // the five-of-a-kind value there; the third cell completes the row, one combo, 30 from the table.
    struct Turn {
        int cellId;
        std::vector<std::int32_t> dice;
        int points;
        int combos;
        std::int64_t score;
    };
    // Threes give 3 x 3 = 9 and Fours 2 x 4 = 8, a total of 17. The last turn adds 50 for 67, and
    // the 30 for the finished row makes 97.
    const Turn turns[] = {
        {1, {3, 3, 3, 1, 2}, 9, 0, 9},
        {11, {4, 4, 1, 2, 3}, 8, 0, 17},
        {21, {5, 5, 5, 5, 5}, 50, 1, 67 + 30},
    };
    int turnCount = 0;
    for (std::size_t t = 0; t < std::size(turns); ++t) {
        const auto& turn = turns[t];
        auto layout = std::dynamic_pointer_cast<const StarsGameLayout>(data.GameLayout());
        ASSERT_TRUE(layout);
        StarsCellInfo cell(&board, layout->GetStarsGameCellDto(turn.cellId));
        ASSERT_TRUE(cell.IsVisible());
        const int points = cell.Evaluate(turn.dice);
        EXPECT_EQ(points, turn.points) << turn.cellId;
        auto& record = *data.Game();
        for (auto& state : *record.Player->State->Gameboard) {
            if (state.GameCellId == turn.cellId) {
                state.Points = points;
            }
        }
        record.Player->State->TurnCount = ++turnCount;
        // The server finds the turn's combos on the window the cell was chosen from.
        std::vector<std::shared_ptr<const StarsGameCellDto>> middleRow;
        // Collects the cells of the middle window row that have points: one after the first turn,
        // two after the second and three after the third.
        for (int column = 0; column < 3; ++column) {
            auto onWindow = layout->GetVisibleCellByCoordinates(column, 1);
            if (data.GameCellScore(onWindow->GameCellId) > 0) {
                middleRow.push_back(onWindow);
            }
        }
        // The size must be tested as well, because one or two cells on window row 1 also give
        // Row() == 1.
        const int combos = middleRow.size() == 3 && StarsCombo(middleRow).Row() == 1 ? 1 : 0;
        EXPECT_EQ(combos, turn.combos) << turn.cellId;
        if (combos > 0) {
            record.Player->StarsStatus->ComboPoints += layout->ComboBonuses()->at(combos - 1);
        }
        // Points and combo points are already in the record, so the score read after this call
        // includes both. The same call saves the window, nine cells for three columns of three.
        data.UpdateGameData(data.Game());
        ASSERT_TRUE(data.PreviousStarsVisibleCells);
        EXPECT_EQ(data.PreviousStarsVisibleCells->size(), 9U);
        EXPECT_EQ(data.DevicePlayer()->GetGameStateBase()->Score(), turn.score) << turn.cellId;
    }
    EXPECT_FALSE(data.DisableGameboardBonusRollStore());
    data.Game()->Status = PvEGameStatus::Won;
    EXPECT_TRUE(data.IsGameOver());
    EXPECT_TRUE(data.DisableGameboardBonusRollStore());
    EXPECT_TRUE(data.UsesScoreSheet());
}

TEST(StarsBoard, ComboPointsInTheScore)
{
    struct Case {
        bool fullRecord;
        std::int32_t comboPoints;
        std::int64_t score;
    };
    // The cells below give 10 + 0 + 25 = 35, with -5 counted as 0. Combo points of 40 raise that
    // to 75, while 0 and -3 add nothing. The last case has a base record with no StarsStatus, so
    // its 40 is never stored and the score stays 35.
    const Case cases[] = {{true, 40, 75}, {true, 0, 35}, {true, -3, 35}, {false, 40, 35}};
    auto layout = GameLayout::MakeGameLayout(Reels(), "g");
    for (const auto& c : cases) {
        auto state = std::make_shared<ClientGameStateDto>();
        state->Gameboard = std::vector<GameCellStateDto> {
            {1, 10, false, false}, {2, 0, false, false}, {11, -5, false, false}, {12, 25, false, false}};
        std::shared_ptr<GamePlayerBaseDto> player;
        if (c.fullRecord) {
            auto full = std::make_shared<GamePlayerDto>();
            full->StarsStatus = std::make_shared<StarsStatusDto>();
            full->StarsStatus->ComboPoints = c.comboPoints;
            player = full;
        } else {
            player = std::make_shared<GamePlayerBaseDto>();
        }
        player->State = state;
        EXPECT_EQ(StarsGameState(player, layout).Score(), c.score);
    }
}

TEST(StarsBoard, WindowAndCombos)
{
    StarsGameLayout layout(Reels());
    EXPECT_EQ(layout.NumColumns(), 3);
    EXPECT_EQ(layout.MaxRowIndex(), 3);
    EXPECT_EQ(layout.VisibleStarsCellDtos().size(), 9U);
    // Equal addresses show that the second call returns the kept list instead of building another.
    EXPECT_EQ(&layout.VisibleStarsCellDtos(), &layout.VisibleStarsCellDtos());
    EXPECT_EQ(layout.GetCenterVisibleCellIndexInColumn(1), 1);
    EXPECT_EQ(layout.GetCenterVisibleCellIndexInColumn(7), 0);

    // A reel of nine whose window shows rows 7, 8 and 0.
    auto wrapped = std::make_shared<GameLayoutDto>();
    wrapped->StarsLayout = std::make_shared<StarsGameLayoutDto>();
    wrapped->StarsLayout->GameCells.emplace();
    for (int row = 0; row < 9; ++row) {
        // Puts reel rows 7, 8 and 0 on window rows 0, 1 and 2. The middle one is window row 1,
        // hence reel row 8 in the check below.
        int visible = row == 7 ? 0 : row == 8 ? 1 : row == 0 ? 2 : -1;
        wrapped->StarsLayout->GameCells->push_back(Reel(row, RollCategory::Ones, 0, row, visible));
    }
    // Column 2 has a cell but none on the window, so it gets past the test for an empty column and
    // ends in the logged error. A column with no cells, like 7 above, returns 0 earlier.
    wrapped->StarsLayout->GameCells->push_back(Reel(20, RollCategory::Ones, 2, 0, -1));
    StarsGameLayout wrappedLayout(wrapped);
    EXPECT_EQ(wrappedLayout.GetCenterVisibleCellIndexInColumn(0), 8);
    {
        testing::CapturedLog log;
        EXPECT_EQ(wrappedLayout.GetCenterVisibleCellIndexInColumn(2), 0);
        EXPECT_EQ(log.Count(LogLevel::Error, "Stars layout cannot find the center cell for the Column: 2"), 1U);
    }

    struct Case {
        std::vector<std::pair<int, int>> cells; // (column, visible row)
        std::optional<int> row;
        bool falling;
        bool rising;
        bool invalid;
    };
    // The fourth case leaves the falling diagonal at its last cell, whose window row is 1 and not
    // 2. It is not rising either, as its first cell gives 0 + 0 + 1, not 3. The empty list fits no
    // shape and is logged too.
    const Case cases[] = {
        {{{0, 1}, {1, 1}, {2, 1}}, 1, false, false, false},
        {{{0, 0}, {1, 1}, {2, 2}}, std::nullopt, true, false, false},
        {{{0, 2}, {1, 1}, {2, 0}}, std::nullopt, false, true, false},
        {{{0, 0}, {1, 1}, {2, 1}}, std::nullopt, false, false, true},
        {{}, std::nullopt, false, false, true},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<const StarsGameCellDto>> cells;
        for (const auto& [column, visibleRow] : c.cells) {
            cells.push_back(Reel(1, RollCategory::Ones, column, 0, visibleRow));
        }
        testing::CapturedLog log;
        StarsCombo combo(cells);
        EXPECT_EQ(combo.Row(), c.row);
        EXPECT_EQ(combo.IsTopLeftToBottomRight(), c.falling);
        EXPECT_EQ(combo.IsBottomLeftToTopRight(), c.rising);
        EXPECT_EQ(log.Count(LogLevel::Info, "Invalid Stars: "), c.invalid ? 1U : 0U);
    }

    StarsCellInfo hidden(Reel(3, RollCategory::Twos, 0, 3, -1));
    EXPECT_FALSE(hidden.IsVisible());
    EXPECT_EQ(hidden.Gameboard, nullptr);
    EXPECT_EQ(hidden.ToCellString(), "CellId 3 Category Twos X 0 Y 3 IsVisible False");
    // Order goes by reel row, here 1 before 3, and not by the place on the window, where hidden
    // has -1.
    StarsCellInfo first(Reel(1, RollCategory::Ones, 0, 1, 1));
    EXPECT_LT(first.CompareTo(&hidden), 0);
    EXPECT_EQ(first.CompareTo(nullptr), 1);
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

// The sample board of the previews: three reels of five cells with a three-row window, read from the
// application's resource; without it the layout is empty, a malformed one is refused with a warning.
TEST(StarsBoard, TheSampleLayoutComesFromItsResource)
{
    const auto sample = StarsGameLayout::GetTestStarsGameLayout();
    ASSERT_TRUE(sample);
    EXPECT_TRUE(sample->IsStarsLayout());
    EXPECT_EQ(sample->CellCount(), 15);
    EXPECT_EQ(sample->NumColumns(), 3);
    EXPECT_EQ(sample->VisibleStarsCellDtos().size(), 9U);
    EXPECT_EQ(sample->ComboBonuses(), (std::vector<std::int32_t> {25, 75, 150, 300, 500}));
    EXPECT_EQ(sample->GetCenterVisibleCellIndexInColumn(StarsGameLayout::MiddleColumn), 1);
    EXPECT_EQ(sample->GetRollCategoryByCellId(15), RollCategory::ThreeOfAKind);

    {
        // No value stands for a missing resource. The block ends this override before the broken
        // one below is set up.
        TextResources::ScopedOverride missing("StarsGameLayout", std::nullopt);
        const auto empty = StarsGameLayout::GetTestStarsGameLayout();
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->CellCount(), 0);
        EXPECT_FALSE(empty->IsStarsLayout());
    }
    testing::CapturedLog log;
    // GameCells is a number where a list of cells is expected, so the text is valid JSON but
    // cannot be read as a layout. The failure must show up twice, as the exception and as one
    // warning in the log.
    TextResources::ScopedOverride broken("StarsGameLayout", std::string(R"({"StarsLayout": {"GameCells": 4}})"));
    EXPECT_THROW(StarsGameLayout::GetTestStarsGameLayout(), DefaultGameLayoutError);
    EXPECT_EQ(
        log.Count(LogLevel::Warn, "Failed reading default game layout from StarsGameLayout.json, exception: "), 1U);
}

} // namespace
} // namespace ruvo
