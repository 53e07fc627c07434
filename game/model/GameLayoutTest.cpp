/*
 * Exercises the column layout and the factory of client layouts over records built in memory,
 * parsed from JSON or passed through their wire form. The helpers assemble one mode board whose
 * repeated id and paired category separate lookups that would agree on a plain board. The default
 * record is state shared between tests: once loaded it is kept, so the test that breaks the
 * resource has to drop it first. Where warnings are counted, the CapturedLog is created before the
 * calls it observes.
 */
#include "game/model/GameLayout.h"

#include "game/boards/BingoBoard.h"
#include "game/boards/PuzzleBoard.h"

#include "game/model/TextResources.h"
#include "testing/CapturedLog.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// The multiplier defaults to 1, so a test names one only where it matters: of the mode board's
// cells, just 31 passes its own, 2.
std::shared_ptr<GameCellDto> Cell(int id, RollCategory category, float multiplier = 1.0F)
{
    auto cell = std::make_shared<GameCellDto>();
    cell->GameCellId = id;
    cell->Category = category;
    cell->Multiplier = multiplier;
    return cell;
}

// Sets no bonus; ModeBoard adds one to the left column after the call.
std::shared_ptr<ColumnDto> Column(std::vector<std::shared_ptr<GameCellDto>> cells)
{
    auto column = std::make_shared<ColumnDto>();
    column->GameCells = std::move(cells);
    return column;
}

// A game-mode board: a short upper section with its own bonus, and a lower section that repeats
// the upper section's last id and has two five-of-a-kind cells.
std::shared_ptr<GameLayoutDto> ModeBoard()
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->ColumnLayout = std::make_shared<ColumnGameLayoutDto>();
    dto->ColumnLayout->LeftColumn
        = Column({Cell(21, RollCategory::Ones), Cell(22, RollCategory::Twos), Cell(23, RollCategory::Threes)});
    // 20 and 15 differ from the classic sheet's 63 and 35, so an answer taken from the default
    // layout by mistake would show.
    dto->ColumnLayout->LeftColumn->Bonus = std::make_shared<ColumnBonusDto>();
    dto->ColumnLayout->LeftColumn->Bonus->BonusScoreThreshold = 20;
    dto->ColumnLayout->LeftColumn->Bonus->BonusPoints = 15;
    // The two Quintara cells have another cell between them and only the first is doubled, so a
    // test can check both which cells a category lookup finds and their order.
    dto->ColumnLayout->RightColumn = Column({Cell(31, RollCategory::Quintara, 2.0F), Cell(23, RollCategory::Chance),
        Cell(33, RollCategory::Quintara), Cell(34, RollCategory::TwoPair)});
    return dto;
}

TEST(TwoColumnGameLayout, DefaultLayoutIsTheClassicSheet)
{
    auto layout = TwoColumnGameLayout::GetDefaultLayout();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->IsTwoColumnLayout());
    EXPECT_FALSE(layout->IsPuzzleLayout() || layout->IsGridLayout() || layout->IsFeastLayout());
    EXPECT_EQ(layout->CellCount(), 13);
    EXPECT_EQ(layout->LeftColumnRowCount(), 6);
    EXPECT_EQ(layout->RightColumnRowCount(), 7);
    EXPECT_EQ(layout->LeftColumnBonusThreshhold(), 63);
    EXPECT_EQ(layout->LeftColumnBonusPoints(), 35);
    auto cells = layout->GetAllGameCellDtos();
    // An assertion rather than an expectation: the loop indexes up to 12, and a shorter list has
    // to stop the test here.
    ASSERT_EQ(cells.size(), 13U);
    // Ids start at 1 and categories at 0. Category 5 is cell 6, the last of the left column;
    // category 6 is cell 7, the first of the right one.
    for (int category = 0; category < 13; ++category) {
        EXPECT_EQ(cells[category]->GameCellId, category + 1);
        EXPECT_EQ(ToInt(cells[category]->Category), category);
        EXPECT_EQ(layout->GetRollCategoryByCellId(category + 1), static_cast<RollCategory>(category));
        EXPECT_EQ(layout->IsLeftColumnCell(category + 1), category < 6);
    }
    // Each call is a new layout over the one record.
    auto again = TwoColumnGameLayout::GetDefaultLayout();
    // Both lines compare pointers. The layouts are different objects, yet cell 5 is the same
    // object in both, which holds only while they share one record.
    EXPECT_NE(again, layout);
    EXPECT_EQ(again->GetCellDtoById(5), layout->GetCellDtoById(5));
}

TEST(TwoColumnGameLayout, MissingOrMalformedDefaultLayoutIsAnErrorThatIsRetried)
{
    // No text stands for a missing resource. The others are text that is not JSON, an id that is a
    // string, the id 4294967297 (2^32 + 1, which would become 1 if cut to 32 bits unchecked), and
    // valid JSON that has no column layout.
    for (std::optional<std::string> text : {std::optional<std::string>(), std::optional<std::string>("{ not json"),
             std::optional<std::string>(R"({"ColumnLayout": {"LeftColumn": {"GameCells": [{"GameCellId": "x"}]}}})"),
             std::optional<std::string>(
                 R"({"ColumnLayout": {"LeftColumn": {"GameCells": [{"GameCellId": 4294967297}]}}})"),
             std::optional<std::string>(R"({"GridLayout": {}})")}) {
        // A record kept from an earlier test or pass would be returned without the overridden
        // resource being read at all.
        TwoColumnGameLayout::ForgetDefaultLayout();
        testing::CapturedLog log;
        {
            // The override ends with this block, so both failing calls have to be made inside it
            // and the successful reload after it.
            TextResources::ScopedOverride broken("DefaultGameLayout", text);
            EXPECT_THROW(TwoColumnGameLayout::GetDefaultLayout(), DefaultGameLayoutError);
            EXPECT_EQ(TwoColumnGameLayout::TryGetDefaultLayout(), nullptr);
        }
        // One warning from each call: the first failure leaves nothing behind, so the second reads
        // again, and the form that returns null still logs.
        EXPECT_EQ(
            log.Count(LogLevel::Warn, "Failed reading default game layout from DefaultGameLayout.json, exception: "),
            2U);
        // Nothing was kept: the next call loads the shipped resource.
        ASSERT_TRUE(TwoColumnGameLayout::GetDefaultLayout());
        EXPECT_EQ(TwoColumnGameLayout::GetDefaultLayout()->CellCount(), 13);
    }
}

TEST(TwoColumnGameLayout, ReadsJsonCategoriesByNumberOrName)
{
    auto dto = ReadGameLayoutJson(R"({"ColumnLayout": {"RightColumn": {"GameCells": [
        {"GameCellId": 3, "Category": "TwoPair", "Multiplier": 2.5}, {"GameCellId": 4, "Category": 40}]},
        "LeftColumn": {"Bonus": {"BonusScoreThreshold": null, "BonusPoints": 7}}}})");
    TwoColumnGameLayout layout(dto);
    EXPECT_EQ(layout.GetRollCategoryByCellId(3), RollCategory::TwoPair);
    // A number is taken as the enum value it stands for, here 40, while a name has to be known:
    // "Sevens" below throws.
    EXPECT_EQ(layout.GetRollCategoryByCellId(4), static_cast<RollCategory>(40));
    EXPECT_FLOAT_EQ(layout.GetCellDtoById(3)->Multiplier, 2.5F);
    // A null threshold reads as none while the points beside it are kept, so callers have to check
    // the two halves of a bonus separately.
    EXPECT_EQ(layout.LeftColumnBonusThreshhold(), std::nullopt);
    EXPECT_EQ(layout.LeftColumnBonusPoints(), 7);
    // The column is there but has no cell list, which gives an empty list; nullopt is kept for a
    // missing column.
    EXPECT_EQ(layout.LeftColumnCellIds(), std::vector<int>());
    EXPECT_THROW(ReadGameLayoutJson(R"({"ColumnLayout": {"LeftColumn": {"GameCells": [{"Category": "Sevens"}]}}})"),
        DefaultGameLayoutError);
}

TEST(TwoColumnGameLayout, ModeBoardReadBackFromTheWire)
{
    // The layout is built over a record read from its wire form, as a reply brings it.
    auto dto = testing::ValueOf<std::shared_ptr<GameLayoutDto>>(testing::BytesOf(*ModeBoard()));
    auto layout = GameLayout::MakeGameLayout(dto, "g1");
    // Borrowed from the shared pointer, which has to stay alive as long as this is used.
    auto* columns = dynamic_cast<TwoColumnGameLayout*>(layout.get());
    ASSERT_TRUE(columns);
    // 3 left and 4 right cells; the repeated id 23 counts twice.
    EXPECT_EQ(columns->CellCount(), 7);
    EXPECT_EQ(columns->LeftColumnCellIds(), (std::vector<int> {21, 22, 23}));
    // The index is zero-based, so the third left cell gives 2. Cell 31 is in the right column and
    // has none.
    EXPECT_EQ(columns->GetIndexInLeftColumnByCellId(23), 2);
    EXPECT_EQ(columns->GetIndexInLeftColumnByCellId(31), std::nullopt);
    EXPECT_EQ(columns->LeftColumnBonusThreshhold(), 20);
    // A repeated id: the category lookup finds the left cell, the cell lookup the right one.
    EXPECT_EQ(columns->GetRollCategoryByCellId(23), RollCategory::Threes);
    EXPECT_EQ(columns->GetCellDtoById(23)->Category, RollCategory::Chance);
    auto quintaras = columns->GetCellsOfRollCategory(RollCategory::Quintara);
    ASSERT_EQ(quintaras.size(), 2U);
    EXPECT_EQ(quintaras[0]->GameCellId, 31);
    EXPECT_EQ(quintaras[1]->GameCellId, 33);
    EXPECT_FLOAT_EQ(quintaras[0]->Multiplier, 2.0F);

    testing::CapturedLog log;
    EXPECT_EQ(columns->GetRollCategoryByCellId(99), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Warn,
                  "[GameLayoutDtoExtensions.GetRollCategoryByCellId]: gameCellId 99not found in game layout."),
        1U);
    EXPECT_EQ(columns->GetCellDtoById(99), nullptr);
}

TEST(TwoColumnGameLayout, MissingLeftColumnReadsAsEmpty)
{
    auto dto = ModeBoard();
    // The four right cells stay, so the lookups below must get past the missing column: cell 34 is
    // still found and the count is 4.
    dto->ColumnLayout->LeftColumn = nullptr;
    TwoColumnGameLayout layout(dto);
    EXPECT_EQ(layout.LeftColumnCellIds(), std::nullopt);
    EXPECT_FALSE(layout.IsLeftColumnCell(21));
    EXPECT_EQ(layout.LeftColumnBonusThreshhold(), std::nullopt);
    EXPECT_EQ(layout.LeftColumnBonusPoints(), std::nullopt);
    EXPECT_EQ(layout.LeftColumnRowCount(), 0);
    EXPECT_EQ(layout.GetRollCategoryByCellId(34), RollCategory::TwoPair);
    EXPECT_EQ(layout.CellCount(), 4);

    TwoColumnGameLayout empty(nullptr);
    EXPECT_EQ(empty.CellCount(), 0);
    EXPECT_TRUE(empty.GetAllGameCellDtos().empty());
    // False although the object is a TwoColumnGameLayout: the flag comes from the record, and
    // there is none.
    EXPECT_FALSE(empty.IsTwoColumnLayout());
}

TEST(GameLayout, FactoryPicksTheFirstKindSetAndRefusesTheRest)
{
    auto columnAndGrid = ModeBoard();
    columnAndGrid->GridLayout = std::make_shared<GridGameLayoutDto>();
    auto layout = GameLayout::MakeGameLayout(columnAndGrid, std::nullopt);
    ASSERT_TRUE(dynamic_cast<TwoColumnGameLayout*>(layout.get()));
    // The column member decided the class, but the grid member still raises its flags, and it
    // alone raises both the grid and the bingo one.
    EXPECT_TRUE(layout->IsGridLayout());
    EXPECT_TRUE(layout->IsBingoLayout());
    EXPECT_TRUE(layout->IsTwoColumnLayout());

    auto puzzle = ModeBoard();
    puzzle->PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
    auto onlyPuzzle = std::make_shared<GameLayoutDto>();
    onlyPuzzle->PuzzleLayout = std::make_shared<PuzzleLayoutDto>();
    auto onlyVoraDuduv = std::make_shared<GameLayoutDto>();
    onlyVoraDuduv->ZaveVirerLayout = std::make_shared<ZaveVirerLayoutDto>();
    auto onlyGrid = std::make_shared<GameLayoutDto>();
    onlyGrid->GridLayout = std::make_shared<GridGameLayoutDto>();
    EXPECT_TRUE(GameLayoutDtoExtensions::IsPuzzleLayout(onlyPuzzle.get()));
    EXPECT_FALSE(GameLayoutDtoExtensions::IsTwoColumnLayout(onlyPuzzle.get()));
    EXPECT_FALSE(GameLayoutDtoExtensions::IsTwoColumnLayout(nullptr));
    // A puzzle record is a puzzle board even with columns; boards not built yet are unsupported,
    // as are a record of no supported kind and no record at all.
    EXPECT_TRUE(std::dynamic_pointer_cast<BingoGameLayout>(GameLayout::MakeGameLayout(onlyGrid, "g")));
    for (const auto& record : {puzzle, onlyPuzzle}) {
        auto made = GameLayout::MakeGameLayout(record, "g");
        ASSERT_TRUE(std::dynamic_pointer_cast<PuzzleGameLayout>(made));
        EXPECT_TRUE(made->IsPuzzleLayout() && made->IsTwoColumnLayout());
    }
    for (const auto& unsupported :
        {onlyVoraDuduv, std::make_shared<GameLayoutDto>(), std::shared_ptr<GameLayoutDto>()}) {
        // A new capture on each pass, so the count of 1 covers a single factory call.
        testing::CapturedLog log;
        EXPECT_EQ(GameLayout::MakeGameLayout(unsupported, "g"), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warn, "Unsupported GameLayout"), 1U);
    }
}

} // namespace
} // namespace ruvo
