/*
 * Pins the exact bytes and the read-back behaviour of the game layout records and of the cells and
 * columns inside them. Tests build a record and compare BytesOf with expected hex, or read hex
 * back through ValueOf; cases expected to fail go through WriteWire and ReadWire, whose result
 * carries an error kind. A field key is the field number times 8 plus the wire type, so 08 opens
 * field 1 as a varint and 0A opens it as a length-delimited value.
 */
#include "core/games/GameLayoutDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo {
namespace {

using namespace testing;

// Sets the three members the cell types share and leaves the rest at their defaults. The template
// argument fixes the concrete type, which the subtype checks below depend on, and the unchecked
// cast lets a test pass a category such as 99.
template<class Cell> std::shared_ptr<Cell> MakeCell(std::int32_t id, std::int32_t category, float multiplier)
{
    auto cell = std::make_shared<Cell>();
    cell->GameCellId = id;
    cell->Category = static_cast<RollCategory>(category);
    cell->Multiplier = multiplier;
    return cell;
}

TEST(LayoutRecords, CellsWriteEveryScalarAndDerivedCellsAddTheirBlocks)
{
    // 1D is field 3 as four little-endian bytes, so 00 00 00 40 is the float 2.0.
    EXPECT_EQ(BytesOf(*MakeCell<GameCellDto>(7, 11, 2.0F)), Hex("08 07 10 0B 1D 00 00 00 40"));
    EXPECT_EQ(BytesOf(GameCellDto {}), Hex("08 00 10 00 1D 00 00 00 00"));

    auto grid = MakeCell<GridGameCellDto>(7, 11, 2.0F);
    grid->Row = 2;
    grid->Column = 3;
    // A8 06 is the two-byte key 808, or 101 * 8, and B0 06 is 816 for field 102, so Row and Column
    // follow the three shared fields.
    const Bytes gridBytes = Hex("08 07 10 0B 1D 00 00 00 40 A8 06 02 B0 06 03");
    EXPECT_EQ(BytesOf(*grid), gridBytes);
    auto readGrid = ValueOf<GridGameCellDto>(gridBytes);
    EXPECT_EQ(readGrid.Row, 2);
    EXPECT_EQ(readGrid.Column, 3);
    EXPECT_EQ(readGrid.Multiplier, 2.0F);

    SolitaireGameCellDto solitaire;
    solitaire.StackPosition = 4;
    // C8 0C is 1608, field 201. The grid cell's fields 101 and 102 come before it, written
    // although both are zero.
    EXPECT_EQ(BytesOf(solitaire), Hex("08 00 10 00 1D 00 00 00 00 A8 06 00 B0 06 00 C8 0C 04"));
    StarsGameCellDto stars;
    stars.IsVisible = true;
    stars.VisibleRowIndex = 1;
    EXPECT_EQ(BytesOf(stars), Hex("08 00 10 00 1D 00 00 00 00 A8 06 00 B0 06 00 C8 0C 01 D0 0C 01"));

    // Nothing is validated: negative ids and categories outside the enumeration travel unchanged.
    auto odd = ValueOf<GameCellDto>(BytesOf(*MakeCell<GameCellDto>(-4, 99, -0.5F)));
    EXPECT_EQ(odd.GameCellId, -4);
    EXPECT_EQ(ToInt(odd.Category), 99);
    EXPECT_EQ(odd.Multiplier, -0.5F);
}

TEST(LayoutRecords, ColumnBonusKeepsUnsetApartFromZero)
{
    ColumnBonusDto bonus;
    bonus.BonusPoints = 35;
    EXPECT_EQ(BytesOf(bonus), Hex("10 23"));
    EXPECT_FALSE(ValueOf<ColumnBonusDto>(Hex("10 23")).BonusScoreThreshold);
    bonus.BonusScoreThreshold = 0;
    // Once set, a zero threshold is written as 08 00; while unset it left no bytes at all.
    EXPECT_EQ(BytesOf(bonus), Hex("08 00 10 23"));
    EXPECT_EQ(ValueOf<ColumnBonusDto>(Hex("08 00")).BonusScoreThreshold, 0);
}

TEST(LayoutRecords, ComboBonusesAreUnpackedAndAppendPackedOrNot)
{
    StarsGameLayoutDto stars;
    stars.ComboBonuses = std::vector<std::int32_t> {10, 20};
    // The key 10 is repeated for each element, field 2 as a varint, with 0A and 14 for 10 and 20.
    EXPECT_EQ(BytesOf(stars), Hex("10 0A 10 14"));
    // 12 is the same field 2 in packed form: a single key, then length 2 covering both values. The
    // reader takes it although the writer repeats the key.
    EXPECT_EQ(ValueOf<StarsGameLayoutDto>(Hex("12 02 0A 14")).ComboBonuses, stars.ComboBonuses);
    StarsGameLayoutDto held;
    held.ComboBonuses = std::vector<std::int32_t> {5};
    // Reading into a record that already has elements adds to them. The read must leave held
    // itself at {5}, because the next check expects the same result from it.
    EXPECT_EQ(ValueOf(Hex("10 0A 10 14"), held).ComboBonuses, (std::vector<std::int32_t> {5, 10, 20}));
    EXPECT_EQ(ValueOf(Hex("12 02 0A 14"), held).ComboBonuses, (std::vector<std::int32_t> {5, 10, 20}));
}

TEST(LayoutRecords, HarvestColumnAndCrop)
{
    HarvestColumnDto column;
    column.Crop = std::make_shared<HarvestCropDto>();
    column.Crop->DlcKey = "a";
    // AA 06 is 810, field 101 with wire type 2, and 03 is the length of the nested crop. The unset
    // cells, bonus and image name leave no bytes.
    EXPECT_EQ(BytesOf(column), Hex("AA 06 03 0A 01 61"));
    column.Crop->ImageUrl = "b";
    EXPECT_EQ(BytesOf(*column.Crop), Hex("0A 01 61 12 01 62"));

    // Cells first (field 1, appended), then the bonus, then the crop.
    column.GameCells = std::vector<std::shared_ptr<GameCellDto>> {MakeCell<GameCellDto>(1, 0, 1.0F)};
    column.Bonus = std::make_shared<ColumnBonusDto>();
    EXPECT_EQ(FieldNumbers(BytesOf(column)), (std::vector<std::uint32_t> {1, 2, 101}));
    HarvestColumnDto held;
    held.GameCells = std::vector<std::shared_ptr<GameCellDto>> {MakeCell<GameCellDto>(9, 0, 1.0F)};
    auto read = ValueOf(BytesOf(column), held);
    ASSERT_EQ(read.GameCells->size(), 2U);
    EXPECT_EQ(read.GameCells->at(0)->GameCellId, 9);
    EXPECT_EQ(read.GameCells->at(1)->GameCellId, 1);
    EXPECT_EQ(read.Crop->ImageUrl, "b");
}

// The compiler accepts a derived object behind a base pointer, so a mismatch shows up only when
// the record is written, as an error kind in the result.
TEST(LayoutRecords, EachPlaceHoldsExactlyItsOwnKind)
{
    // A grid cell in a plain column, a harvest column as a two-column board's column.
    ColumnDto column;
    column.GameCells = std::vector<std::shared_ptr<GameCellDto>> {MakeCell<GridGameCellDto>(1, 0, 1.0F)};
    EXPECT_EQ(WriteWire(column).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
    ColumnGameLayoutDto layout;
    layout.LeftColumn = std::make_shared<HarvestColumnDto>();
    EXPECT_EQ(WriteWire(layout).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
    GridGameLayoutDto grid;
    grid.GameCells = std::vector<std::shared_ptr<GridGameCellDto>> {MakeCell<StarsGameCellDto>(1, 0, 1.0F)};
    EXPECT_EQ(WriteWire(grid).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
}

TEST(LayoutRecords, LayoutMembersAreIndependentAndFieldEightIsSkipped)
{
    EXPECT_TRUE(BytesOf(GameLayoutDto {}).empty());
    auto empty = ValueOf<GameLayoutDto>(Bytes {});
    EXPECT_FALSE(empty.ColumnLayout || empty.GridLayout || empty.SolitaireLayout || empty.StarsLayout
        || empty.FamilyFeastLayout || empty.ZaveVirerLayout || empty.SurvivorLayout || empty.HarvestLayout
        || empty.PuzzleLayout);

    GameLayoutDto layout;
    layout.GridLayout = std::make_shared<GridGameLayoutDto>();
    layout.GridLayout->BonusPoints = 100;
    layout.SurvivorLayout = std::make_shared<GridGameLayoutDto>();
    layout.SurvivorLayout->GameCells
        = std::vector<std::shared_ptr<GridGameCellDto>> {MakeCell<GridGameCellDto>(5, 12, 3.0F)};
    // Both layouts are left without content, yet a set pointer is enough for fields 9 and 10 to be
    // written and for the read to create the objects again.
    layout.HarvestLayout = std::make_shared<HarvestGameLayoutDto>();
    layout.PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
    Bytes bytes = BytesOf(layout);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2, 7, 9, 10}));
    // An unknown field 8 between them changes nothing.
    bytes.insert(bytes.begin(), {0x42, 0x01, 0x00});
    auto read = ValueOf<GameLayoutDto>(bytes);
    EXPECT_EQ(read.GridLayout->BonusPoints, 100);
    EXPECT_FALSE(read.GridLayout->GameCells);
    EXPECT_FALSE(read.SurvivorLayout->BonusPoints);
    EXPECT_EQ(read.SurvivorLayout->GameCells->at(0)->GameCellId, 5);
    // The two members have the same type, so this makes sure the read gives each its own object.
    EXPECT_NE(read.GridLayout, read.SurvivorLayout);
    EXPECT_TRUE(read.HarvestLayout && read.PuzzleLayout);
}

TEST(LayoutRecords, FeastAndPuzzleLayoutsNestTheirColumns)
{
    GameLayoutDto layout;
    layout.FamilyFeastLayout = std::make_shared<FamilyFeastGameLayoutDto>();
    auto feastColumn = std::make_shared<FamilyFeastColumnDto>();
    feastColumn->Column = 2;
    feastColumn->Ingredient = std::make_shared<FamilyFeastIngredientDto>();
    feastColumn->Ingredient->IngredientId = "egg";
    layout.FamilyFeastLayout->Columns = std::vector<std::shared_ptr<FamilyFeastColumnDto>> {feastColumn};
    // Field 5 { field 1 { 101: 2, 102 { 1: "egg" } } }
    EXPECT_EQ(BytesOf(layout), Hex("2A 0D 0A 0B A8 06 02 B2 06 05 0A 03 65 67 67"));

    PuzzleElementDto element;
    element.Category = static_cast<RollCategory>(99);
    element.Multiplier = 0.0F;
    // 28 63 is field 5 holding category 99, and 25 opens field 4 as a four-byte float, written as
    // zero because it was set.
    EXPECT_EQ(BytesOf(element), Hex("10 00 18 00 25 00 00 00 00 28 63 30 00 38 00 58 00"));
    EXPECT_EQ(ToInt(*ValueOf<PuzzleElementDto>(BytesOf(element)).Category), 99);
    // Status is checked where Category is not: the value 2 is refused on writing and also on
    // reading, where 18 02 is field 3 holding 2.
    element.Status = static_cast<PuzzleElementStatus>(2);
    EXPECT_EQ(WriteWire(element).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<PuzzleElementDto>(Hex("18 02")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<DwPuzzleElementDto>(Hex("18 02")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);

    // The vora-duduv layout numbers its columns one higher than the puzzle layout.
    PuzzleLayoutDto puzzle;
    puzzle.LeftColumn = std::make_shared<ColumnDto>();
    ZaveVirerLayoutDto zave;
    // Both layouts share one empty column, so their bytes differ only in the key: 12 is field 2
    // and 1A is field 3, each with length 0.
    zave.LeftColumn = puzzle.LeftColumn;
    EXPECT_EQ(BytesOf(puzzle), Hex("12 00"));
    EXPECT_EQ(BytesOf(zave), Hex("1A 00"));
}

} // namespace
} // namespace ruvo
