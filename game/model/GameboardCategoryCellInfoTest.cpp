/*
 * Checks the cell descriptions against a fake board whose scoring hooks run the default rules
 * service, so the expected points are results of the game's own rules. The scoring tests build a
 * cell from a layout record, then pass dice to Evaluate and change the fake's public fields to see
 * which hook the cell went through. Cells hold a plain pointer to the board, so the board is
 * declared before them. The last test needs no board and covers sorting.
 */
#include "game/model/GameboardCategoryCellInfo.h"

#include "game/model/GameLayout.h"
#include "game/model/RollData.h"
#include "game/rules/DefaultRulesService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo {
namespace {

using Dice = std::vector<std::int32_t>;

// A board whose hooks follow the scoring rules, with the pending five-of-a-kind bonus state settable.
class FakeBoard final : public IGameboardScoring {
public:
    DefaultRulesService Rules;
    bool PendingBonus = false;
    // Tests set this to the id of the cell under test; the initial -1 matches just a cell that
    // passes -1 as its id.
    int SelectedCellId = -1;
    int UpperBonus = 0;

    int ScoreRollForCategory(std::span<const std::int32_t> dice, RollCategory category) const override
    {
        return GameboardScoringRules::ScoreRollForCategory(&Rules, dice, category);
    }
    int ScoreRollForCategoryWithQuintara(std::span<const std::int32_t> dice, RollCategory category) const override
    {
        return GameboardScoringRules::ScoreRollForCategoryWithQuintara(&Rules, dice, category);
    }
    int ScoreRollForCategoryWithQuintaraIfDevicePlayerHasPendingQuintaraBonus(
        int cellId, std::span<const std::int32_t> dice, RollCategory category) const override
    {
        // Both conditions are needed: a pending bonus gives the joker treatment to the selected
        // cell, and other cells are scored plainly.
        return PendingBonus && cellId == SelectedCellId ? ScoreRollForCategoryWithQuintara(dice, category)
                                                        : ScoreRollForCategory(dice, category);
    }
    int DevicePlayerUpperSectionBonusScore() const override { return UpperBonus; }
    int GetReRollCostAmount() const override { return 0; }
    std::string GetReRollCostCommodity() const override { return {}; }
};

// The record is returned non-const so that a test can change it after a cell has been built on it.
std::shared_ptr<GameCellDto> Cell(int id, RollCategory category, float multiplier)
{
    auto cell = std::make_shared<GameCellDto>();
    cell->GameCellId = id;
    cell->Category = category;
    cell->Multiplier = multiplier;
    return cell;
}

TEST(GameboardCategoryCellInfo, ClassicBoardCells)
{
    FakeBoard board;
    auto layout = TwoColumnGameLayout::GetDefaultLayout();
    auto cells = layout->GetAllGameCellDtos();
    // The list is indexed from 0 while the ids start at 1, so index 4 holds the cell with id 5.
    RegularCategoryCellInfo fives(&board, cells[4], 0, 4);
    EXPECT_EQ(fives.GameCellId, "5");
    EXPECT_EQ(fives.CellIdInt(), 5);
    EXPECT_EQ(fives.CellCategory, RollCategory::Fives);
    EXPECT_TRUE(fives.IsScoreCell);
    EXPECT_FALSE(fives.CellHasMultiplier());
    EXPECT_EQ(fives.Evaluate(Dice {5, 5, 5, 2, 1}), 15);

    RegularCategoryCellInfo fullHouse(&board, layout->GetCellDtoById(9), 1, 2);
    EXPECT_EQ(fullHouse.Evaluate(Dice {2, 2, 3, 3, 3}), 25);
    // The joker rule is not a regular cell's: a five of a kind scores 0 here.
    board.PendingBonus = true;
    board.SelectedCellId = 9;
    // The fake would now grant the joker treatment to cell 9, so a 0 proves that the regular cell
    // asked the plain hook.
    EXPECT_EQ(fullHouse.Evaluate(Dice {4, 4, 4, 4, 4}), 0);

    BonusSectionCategoryCellInfo bonus(&board, layout->LeftColumnDto()->Bonus, 0, 6);
    EXPECT_EQ(bonus.GameCellId, "BonusSectionCellIdX0Y6");
    EXPECT_EQ(bonus.CellIdInt(), -1);
    EXPECT_EQ(bonus.BonusScoreThreshold, 63);
    EXPECT_EQ(bonus.BonusPoints, 35);
    EXPECT_EQ(bonus.Evaluate(Dice {1, 1, 1, 1, 1}), 0);
    board.UpperBonus = 35;
    // The same cell now gives 35, so the bonus is asked for at each call and not stored at
    // construction. The dice play no part and may be empty.
    EXPECT_EQ(bonus.Evaluate(Dice {}), 35);

    EmptyCategoryCellInfo filler(0, 7);
    EXPECT_EQ(filler.GameCellId, "EmptyCellId");
    EXPECT_EQ(filler.CellIdInt(), -1);
    EXPECT_EQ(filler.Evaluate(Dice {6, 6, 6, 6, 6}), 0);
    EXPECT_EQ(filler.Gameboard, nullptr);
}

TEST(GameboardCategoryCellInfo, MultipliersTakeTheirWholePartAndAreClamped)
{
    FakeBoard board;
    struct Case {
        float Multiplier;
        Dice Roll;
        int Expected;
        bool HasMultiplier;
    };
    // The dice add up to 20, so a multiplier of 2.5 counts as 2 and gives 40, and 0.5 counts as 0.
    // The infinite and huge multipliers are clamped, and their products with 20 are clamped again
    // to the ends of the int range.
    const Dice chance20 {6, 6, 4, 2, 2};
    const Case cases[] = {
        {1.0F, chance20, 20, false},
        {1.5F, chance20, 20, true},
        {2.5F, chance20, 40, true},
        {0.5F, chance20, 0, false},
        {3.0F, Dice {5, 5, 5, 5, 5}, 75, true},
        {std::numeric_limits<float>::quiet_NaN(), chance20, 0, false},
        {std::numeric_limits<float>::infinity(), chance20, std::numeric_limits<int>::max(), true},
        {-std::numeric_limits<float>::infinity(), chance20, std::numeric_limits<int>::min(), false},
        {1e30F, chance20, std::numeric_limits<int>::max(), true},
    };
    for (const auto& c : cases) {
        RegularCategoryCellInfo cell(&board, Cell(1, RollCategory::Chance, c.Multiplier), 0, 0);
        EXPECT_EQ(cell.Evaluate(c.Roll), c.Expected) << c.Multiplier;
        // The flag compares the raw multiplier and not its whole part: 1.5 counts as a multiplier
        // although the score stays 20. A NaN compares false with everything, so it does not count.
        EXPECT_EQ(cell.CellHasMultiplier(), c.HasMultiplier) << c.Multiplier;
    }

    auto dto = Cell(2, RollCategory::Sixes, 1.0F);
    RegularCategoryCellInfo cell(&board, dto, 0, 0);
    // The cell shares the record but took its own copy of the multiplier when built, so this
    // change stays unseen until UpdateMultiplier is called. After that, two sixes give 12 times 2,
    // which is 24.
    dto->Multiplier = 2.0F;
    EXPECT_FLOAT_EQ(cell.Multiplier(), 1.0F);
    cell.UpdateMultiplier();
    EXPECT_FLOAT_EQ(cell.Multiplier(), 2.0F);
    EXPECT_EQ(cell.Evaluate(Dice {6, 6, 1, 1, 1}), 24);
}

TEST(GameboardCategoryCellInfo, BingoCellGetsThePendingFiveOfAKindBonus)
{
    FakeBoard board;
    auto grid = std::make_shared<GridGameCellDto>();
    grid->GameCellId = 12;
    grid->Category = RollCategory::SmallStraight;
    // Row becomes Y and Column becomes X; different values are used so that a swap would show.
    grid->Row = 2;
    grid->Column = 3;
    BingoCellInfo cell(&board, grid);
    EXPECT_TRUE(cell.IsBingoCell());
    EXPECT_FALSE(cell.IsScoreCell);
    EXPECT_EQ(cell.X, 3);
    EXPECT_EQ(cell.Y, 2);
    const Dice fiveOfAKind {3, 3, 3, 3, 3};
    EXPECT_EQ(cell.Evaluate(fiveOfAKind), 0);
    board.PendingBonus = true;
    // The selected id has to equal the grid cell's id, 12, or the fake would go on scoring the
    // roll plainly.
    board.SelectedCellId = 12;
    EXPECT_EQ(cell.Evaluate(fiveOfAKind), board.Rules.FiveOfAKindBonusValue());
    // The pending bonus leaves an ordinary roll alone: the run 1, 2, 3, 4 scores its usual 30.
    EXPECT_EQ(cell.Evaluate(Dice {1, 2, 3, 4, 6}), 30);
    // A cell whose id is not a number gets the joker treatment unconditionally.
    cell.GameCellId = "x";
    board.PendingBonus = false;
    // "x" parses to -1 without being the text "-1", so the cell takes the unconditional hook even
    // with no bonus pending.
    EXPECT_EQ(cell.Evaluate(fiveOfAKind), board.Rules.FiveOfAKindBonusValue());
}

TEST(GameboardCategoryCellInfo, MissingRecordsLeaveEmptyDescriptions)
{
    FakeBoard board;
    RegularCategoryCellInfo regular(&board, nullptr, 1, 1);
    BingoCellInfo bingo(&board, nullptr);
    BonusSectionCategoryCellInfo bonus(&board, nullptr, 1, 7);
    for (const GameboardCategoryCellInfo* cell :
        std::initializer_list<const GameboardCategoryCellInfo*> {&regular, &bingo, &bonus}) {
        EXPECT_EQ(cell->Gameboard, nullptr);
        EXPECT_EQ(cell->GameCellId, std::nullopt);
        EXPECT_EQ(cell->CellIdInt(), -1);
        // The regular and bonus cells were given x = 1, so a 0 here shows that the position is not
        // stored when the record is missing.
        EXPECT_EQ(cell->X, 0);
        EXPECT_EQ(cell->Evaluate(Dice {5, 5, 5, 5, 5}), 0);
    }
    // A bonus record with no amounts is still a record: the cell gets its id and position, and
    // just the amounts stay unset.
    BonusSectionCategoryCellInfo right(&board, std::make_shared<ColumnBonusDto>(), 1, 7);
    EXPECT_EQ(right.GameCellId, "BonusSectionCellIdX1Y7");
    EXPECT_EQ(right.BonusPoints, std::nullopt);
}

TEST(GameboardCategoryCellInfo, SortsIntoReadingOrder)
{
    std::vector<std::shared_ptr<GameboardCategoryCellInfo>> cells {std::make_shared<EmptyCategoryCellInfo>(1, 0),
        std::make_shared<ScoreSheetEmptyCellInfo>(0, 1), std::make_shared<EmptyCategoryCellInfo>(0, 0)};
    // Rows are compared before columns, so (1, 0) comes ahead of (0, 1). Equal cells are not less
    // than each other, which std::sort requires of its comparison.
    std::sort(cells.begin(), cells.end(), GameboardCategoryCellInfo::InReadingOrder);
    EXPECT_EQ(std::make_pair(cells[0]->X, cells[0]->Y), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(cells[1]->X, cells[1]->Y), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(cells[2]->X, cells[2]->Y), std::make_pair(0, 1));
    EXPECT_EQ(cells[0]->CompareTo(nullptr), 1);
    EXPECT_EQ(cells[0]->CompareTo(cells[0].get()), 0);
    EXPECT_EQ(cells[2]->CompareTo(cells[1].get()), 1);
}

} // namespace
} // namespace ruvo
