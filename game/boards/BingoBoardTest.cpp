/*
 * Checks the bingo board from layout to score: which lines a grid yields, how points and line
 * bonuses add up, how a line reports its shape and how a star tells its handlers. Cell and Grid
 * build the layouts, which the tests read through BingoGameLayout, BingoGameState or a whole
 * BingoGameData. In the full game the test plays the server's part: it writes points and the bingo
 * count into the record, calls UpdateGameData, and reads the score after that.
 */
#include "game/boards/BingoBoard.h"

#include "game/rules/DazuRoll.h"
#include "testing/CapturedLog.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// Rows and columns start at 0, as Grid passes them, while ids start at 1.
std::shared_ptr<GridGameCellDto> Cell(int id, RollCategory category, int row, int column)
{
    auto cell = std::make_shared<GridGameCellDto>();
    cell->GameCellId = id;
    cell->Category = category;
    cell->Row = row;
    cell->Column = column;
    return cell;
}

// 3 x 3, ids 1..9 row by row.
std::shared_ptr<GameLayoutDto> Grid(std::optional<int> bonusPoints, int cellCount = 9)
{
    // Indexed by cell position, so its 16 entries are the upper limit for cellCount. The first
    // nine differ, which gives each cell of a 3 x 3 grid its own category.
    const RollCategory categories[] = {RollCategory::Ones, RollCategory::Twos, RollCategory::Threes,
        RollCategory::Fours, RollCategory::FullHouse, RollCategory::Sixes, RollCategory::Chance,
        RollCategory::SmallStraight, RollCategory::Quintara, RollCategory::Ones, RollCategory::Ones, RollCategory::Ones,
        RollCategory::Ones, RollCategory::Ones, RollCategory::Ones, RollCategory::Ones};
    // More than nine cells are laid out four to a row. With 15 cells the last one, i = 14, lands
    // at row 14 / 4 = 3, column 14 % 4 = 2, which leaves (3, 3) without a cell.
    const int side = cellCount > 9 ? 4 : 3;
    auto dto = std::make_shared<GameLayoutDto>();
    dto->GridLayout = std::make_shared<GridGameLayoutDto>();
    dto->GridLayout->BonusPoints = bonusPoints;
    // The cell list is optional and must be engaged before cells can be pushed.
    dto->GridLayout->GameCells.emplace();
    for (int i = 0; i < cellCount; ++i) {
        dto->GridLayout->GameCells->push_back(Cell(i + 1, categories[i], i / side, i % side));
    }
    return dto;
}

// Reduces a line to (row, column) pairs so that it can be compared with literals. Cells need no
// null check because the layout leaves missing positions out of a line.
std::vector<std::pair<int, int>> Positions(const std::vector<std::shared_ptr<const GridGameCellDto>>& line)
{
    std::vector<std::pair<int, int>> positions;
    for (const auto& cell : line) {
        positions.emplace_back(cell->Row, cell->Column);
    }
    return positions;
}

TEST(BingoBoard, FullGameFromADiceScript)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "bingo-1";
    game->GameLayout = Grid(25);
    game->Player = std::make_shared<GamePlayerDto>();
    game->Player->UserId = 7;
    game->Player->State = std::make_shared<ClientGameStateDto>();
    game->Player->State->Gameboard.emplace();
    for (int id = 1; id <= 9; ++id) {
        // Points of -1 stand for a cell not played yet: it adds nothing to the total and cannot
        // complete a line, which needs at least 1.
        game->Player->State->Gameboard->push_back(GameCellStateDto {id, -1, false, false});
    }
    // The record passes through its byte form first, so data holds its own copy. Later changes
    // must go through data.Game(), not game.
    BingoGameData data(testing::ValueOf<std::shared_ptr<GameDtoV2>>(testing::BytesOf(*game)));
    // Every update builds a new layout; this one is held for the cell look-ups.
    auto layout = std::dynamic_pointer_cast<const BingoGameLayout>(data.GameLayout());
    ASSERT_TRUE(layout);
    ASSERT_TRUE(std::dynamic_pointer_cast<BingoGameState>(data.DevicePlayer()->GetGameStateBase()));

    // One turn per cell, in id order; lines are completed by cells of at least 1 point. Worked out by
    // hand: Fours scores nothing, so its row and column never complete; 25 points per line.
    struct Turn {
        int cellId;
        std::vector<std::int32_t> dice;
        int points;
        // Lines complete so far, not lines gained by this turn. Cell 7 adds the rising diagonal
        // 3-5-7 to the top row, giving 2; cell 9 completes its row, its column and the falling
        // diagonal at once, going from 3 to 6.
        int bingos;
        std::int64_t score;
    };
    const Turn turns[] = {
        {1, {1, 1, 1, 2, 3}, 3, 0, 3},
        {2, {2, 2, 5, 5, 6}, 4, 0, 7},
        {3, {3, 3, 3, 3, 1}, 12, 1, 19 + 25},
        {4, {1, 2, 3, 5, 6}, 0, 1, 19 + 25},
        {5, {2, 2, 3, 3, 3}, 25, 1, 44 + 25},
        {6, {6, 6, 1, 1, 2}, 12, 1, 56 + 25},
        {7, {6, 5, 4, 3, 1}, 19, 2, 75 + 50},
        {8, {1, 2, 3, 4, 6}, 30, 3, 105 + 75},
        {9, {4, 4, 4, 4, 4}, 50, 6, 155 + 150},
    };
    int turnCount = 0;
    for (const auto& turn : turns) {
        EXPECT_FALSE(data.DisableGameboardBonusRollStore());
        auto category = layout->GetRollCategoryByCellId(turn.cellId);
        ASSERT_TRUE(category);
        const int points = DazuRoll(turn.dice).EvalPoints(static_cast<int>(*category), true);
        EXPECT_EQ(points, turn.points) << turn.cellId;
        auto& record = *data.Game();
        // Cells were added in id order from 1, so id n sits at index n - 1.
        record.Player->State->Gameboard->at(turn.cellId - 1).Points = points;
        record.Player->State->TurnCount = ++turnCount;
        int bingos = 0;
        // Cell 4 scores 0 and so blocks the middle row and the left column for the rest of the
        // game.
        for (const auto& line : layout->GetAllPossibleBingoCombos()) {
            bingos += std::all_of(line.begin(), line.end(),
                          [&](const auto& cell) { return data.GameCellScore(cell->GameCellId) >= 1; })
                ? 1
                : 0;
        }
        EXPECT_EQ(bingos, turn.bingos) << turn.cellId;
        // The server's count arrives with the record.
        record.Player->State->BingoCount = bingos;
        data.UpdateGameData(data.Game());
        EXPECT_EQ(data.DevicePlayer()->GetGameStateBase()->Score(), turn.score) << turn.cellId;
    }
    // The last cell played ends the game for the device player.
    EXPECT_TRUE(data.HasDeviceUserSubmittedLastTurn());
    EXPECT_TRUE(data.DisableGameboardBonusRollStore());
    EXPECT_EQ(data.GameType(), GameType::Bingo);
    EXPECT_TRUE(data.IsPVE());
    EXPECT_FALSE(data.ShouldShowVanityGameboard());
}

// The cells hold 30, 0 and -5 points, which count as 30; two lines at 50 points add 100.
TEST(BingoBoard, ScoreBonusRules)
{
    struct Case {
        std::optional<int> bonusPoints;
        int bingoCount;
        std::int64_t score;
    };
    // Negative points count as nothing; the line bonus needs BonusPoints.
    const Case cases[] = {{50, 2, 100 + 30}, {std::nullopt, 2, 30}, {50, 0, 30}};
    for (const auto& c : cases) {
        auto layout = GameLayout::MakeGameLayout(Grid(c.bonusPoints), "g");
        auto player = std::make_shared<GamePlayerBaseDto>();
        player->State = std::make_shared<ClientGameStateDto>();
        player->State->BingoCount = c.bingoCount;
        player->State->Gameboard
            = std::vector<GameCellStateDto> {{1, 30, false, false}, {2, 0, false, false}, {3, -5, false, false}};
        EXPECT_EQ(BingoGameState(player, layout).Score(), c.score);
        // Without a layout the cell points are dropped too, not just the bonus.
        EXPECT_EQ(BingoGameState(player, nullptr).Score(), 0);
    }
    EXPECT_EQ(BingoGameState(nullptr, GameLayout::MakeGameLayout(Grid(50), "g")).Score(), 0);
}

TEST(BingoBoard, LinesOfTheGrid)
{
    BingoGameLayout three(Grid(10));
    EXPECT_EQ(three.RowCount(), 3);
    EXPECT_EQ(three.PossibleBingoCount(), 8);
    EXPECT_EQ(three.BonusPoints(), 10);
    // x is the column and y the row, so (1, 0) is the second cell of the top row. Swapped, it
    // would be id 4.
    EXPECT_EQ(three.GetCellByCoordinates(1, 0)->GameCellId, 2);
    auto lines = three.GetAllPossibleBingoCombos();
    ASSERT_EQ(lines.size(), 8U);
    using P = std::vector<std::pair<int, int>>;
    // The order is fixed: rows at 0 to 2, columns at 3 to 5, the falling diagonal at 6 and the
    // rising one at 7, listed from the top right.
    EXPECT_EQ(Positions(lines[0]), (P {{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(Positions(lines[3]), (P {{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Positions(lines[6]), (P {{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(Positions(lines[7]), (P {{0, 2}, {1, 1}, {2, 0}}));

    // 15 cells: the side is truncated for the tally, rounded for the lines.
    BingoGameLayout fifteen(Grid(10, 15));
    // The root of 15 is about 3.87. Truncated to 3 it gives a tally of 2 * 3 + 2 = 8; rounded to 4
    // it gives 2 * 4 + 2 = 10 lines.
    EXPECT_EQ(fifteen.RowCount(), 3);
    EXPECT_EQ(fifteen.PossibleBingoCount(), 8);
    auto partial = fifteen.GetAllPossibleBingoCombos();
    ASSERT_EQ(partial.size(), 10U);
    EXPECT_EQ(partial[3].size(), 3U); // the last row lacks (3, 3)
    EXPECT_EQ(partial[8].size(), 3U); // so does the falling diagonal

    auto empty = std::make_shared<GameLayoutDto>();
    // A grid with an unset cell list has side 0, yet 2 * 0 + 2 still yields the two diagonals,
    // both empty.
    empty->GridLayout = std::make_shared<GridGameLayoutDto>();
    BingoGameLayout none(empty);
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_EQ(none.PossibleBingoCount(), 2);
    auto emptyLines = none.GetAllPossibleBingoCombos();
    ASSERT_EQ(emptyLines.size(), 2U);
    EXPECT_TRUE(emptyLines[0].empty() && emptyLines[1].empty());
    BingoGameLayout noGrid(nullptr);
    EXPECT_EQ(noGrid.PossibleBingoCount(), 0);
    EXPECT_EQ(noGrid.BonusPoints(), std::nullopt);
    EXPECT_TRUE(noGrid.GetAllPossibleBingoCombos().empty());
}

TEST(BingoBoard, LineShapes)
{
    struct Case {
        std::vector<std::pair<int, int>> cells;
        std::optional<int> row;
        std::optional<int> column;
        bool falling;
        bool rising;
        bool invalid;
    };
    // (0, 1) and (1, 0) count as rising although they are no full diagonal of a 3 x 3 grid, while
    // (0, 1) and (2, 0) fit no shape. The empty line passes as both diagonals and so is not
    // logged.
    const Case cases[] = {
        {{{0, 2}, {1, 1}, {2, 0}}, std::nullopt, std::nullopt, false, true, false},
        {{}, std::nullopt, std::nullopt, true, true, false},
        {{{1, 0}, {1, 1}, {1, 2}}, 1, std::nullopt, false, false, false},
        {{{0, 1}, {2, 0}}, std::nullopt, std::nullopt, false, false, true},
        {{{0, 1}, {1, 0}}, std::nullopt, std::nullopt, false, true, false},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<const GridGameCellDto>> cells;
        for (const auto& [row, column] : c.cells) {
            cells.push_back(Cell(1, RollCategory::Ones, row, column));
        }
        // Must exist before the Bingo is built, because the constructor does the logging. A new
        // one for each case keeps the counts apart.
        testing::CapturedLog log;
        Bingo bingo(cells);
        EXPECT_EQ(bingo.Row(), c.row);
        EXPECT_EQ(bingo.Column(), c.column);
        EXPECT_EQ(bingo.IsTopLeftToBottomRight(), c.falling);
        EXPECT_EQ(bingo.IsBottomLeftToTopRight(), c.rising);
        EXPECT_EQ(log.Count(LogLevel::Error, "Invalid bingo: [{"), c.invalid ? 1U : 0U);
        EXPECT_EQ(bingo.CellList().size(), c.cells.size());
    }
}

TEST(BingoBoard, StarCompletion)
{
    BingoStarInfo quiet(0, false, 25);
    quiet.CompleteBingoStar();
    EXPECT_TRUE(quiet.IsCompleted);

    BingoStarInfo star(1, false, 25);
    int calls = 0;
    // This handler would add 10 and the next adds 1, so a final count of 1 shows that the removed
    // one did not run and the other ran once.
    int removed = star.AddOnBingoStarCompleted([&] { calls += 10; });
    star.AddOnBingoStarCompleted([&] { ++calls; });
    star.RemoveOnBingoStarCompleted(removed);
    star.CompleteBingoStar();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace ruvo
