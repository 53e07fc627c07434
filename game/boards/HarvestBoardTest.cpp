/*
 * Exercises the harvest board from its layout record up to the score sheet that a live board
 * builds from it. Small builders make the layout, chunk and player records; the plain tests feed
 * them straight to the layout, the game state, a cell info or a column info, while the fixture
 * registers fake services, wraps a game record in game data and opens a DynamicGameboard on it.
 * The records are shared and not copied, so a test can change points or read crop names through
 * the same objects that the sheet uses.
 */
#include "game/boards/HarvestBoard.h"
#include "game/boards/HarvestScoreSheet.h"

#include "game/boards/BoardTestSupport.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/DynamicGameboardService.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/LocalRollService.h"
#include "services/core/DomainEvents.h"
#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// What a test varies in one chunk. HasBonus decides whether a bonus record exists at all, while an
// empty Threshold or Points keeps the record with that value missing, so {{4}, 20, std::nullopt}
// has a threshold and nothing to pay.
struct ChunkSpec {
    std::vector<int> CellIds;
    std::optional<std::int32_t> Threshold;
    std::optional<std::int32_t> Points;
    bool HasBonus = true;
};

// The cells are Chance with multiplier 1, so a test that needs another factor sets it on the
// finished record. Each call makes its own crop record, so renaming one chunk's crop leaves the
// others alone.
std::shared_ptr<HarvestColumnDto> Chunk(const ChunkSpec& spec, const std::string& crop = "bundle")
{
    auto chunk = std::make_shared<HarvestColumnDto>();
    chunk->GameCells.emplace();
    for (int id : spec.CellIds) {
        auto cell = std::make_shared<GameCellDto>();
        cell->GameCellId = id;
        cell->Category = RollCategory::Chance;
        cell->Multiplier = 1.0F;
        chunk->GameCells->push_back(cell);
    }
    if (spec.HasBonus) {
        chunk->Bonus = std::make_shared<ColumnBonusDto>();
        chunk->Bonus->BonusScoreThreshold = spec.Threshold;
        chunk->Bonus->BonusPoints = spec.Points;
    }
    chunk->Crop = std::make_shared<HarvestCropDto>();
    chunk->Crop->DlcKey = crop;
    return chunk;
}

std::shared_ptr<GameLayoutDto> LayoutDto(const std::vector<ChunkSpec>& left, const std::vector<ChunkSpec>& right)
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->HarvestLayout = std::make_shared<HarvestGameLayoutDto>();
    dto->HarvestLayout->LeftColumns.emplace();
    for (const auto& spec : left) {
        dto->HarvestLayout->LeftColumns->push_back(Chunk(spec));
    }
    dto->HarvestLayout->RightColumns.emplace();
    for (const auto& spec : right) {
        dto->HarvestLayout->RightColumns->push_back(Chunk(spec));
    }
    return dto;
}

// A player whose only data is the scored cells. Each GameCellStateDto is listed as cell id,
// points, five-of-a-kind flag and fertilizer flag, and those left out keep their defaults.
std::shared_ptr<GamePlayerBaseDto> Player(const std::vector<GameCellStateDto>& cells)
{
    auto player = std::make_shared<GamePlayerBaseDto>();
    player->State = std::make_shared<ClientGameStateDto>();
    player->State->Gameboard = cells;
    return player;
}

TEST(HarvestGameLayout, CountsFindsAndWarnsOnChunks)
{
    // Twelve cells: 3 + 4 on the left and 5 on the right. Id 1 sits on both sides and counts
    // twice, because the count is of cells and not of distinct ids.
    auto dto = LayoutDto({{{1, 2, 3}, 10, 5}, {{4, 5, 6, 7}, {}, {}, false}}, {{{8, 9, 10, 11, 1}, 10, 5}});
    HarvestGameLayout layout(dto);
    // Bonus rows and fillers are not cells.
    EXPECT_EQ(layout.CellCount(), 12);
    EXPECT_EQ(HarvestGameLayout(std::make_shared<GameLayoutDto>()).CellCount(), 0);

    // An id on both sides is found on the left.
    EXPECT_EQ(layout.GetColumnChunk(1), (*dto->HarvestLayout->LeftColumns)[0]);
    EXPECT_EQ(layout.GetColumnChunk(9), (*dto->HarvestLayout->RightColumns)[0]);
    EXPECT_EQ(layout.GetColumnChunk(99), nullptr);
    EXPECT_EQ(layout.GetColumnChunkCellIds(0, 1), (std::vector {4, 5, 6, 7}));
    EXPECT_EQ(layout.GetAllGameCellDtos().size(), 12U);
    EXPECT_EQ(layout.GetCellsOfRollCategory(RollCategory::Chance).size(), 12U);
    EXPECT_EQ(layout.GetRollCategoryByCellId(5), RollCategory::Chance);
    EXPECT_EQ(layout.GetRollCategoryByCellId(50), std::nullopt);
    EXPECT_EQ(layout.GetColumnChunkBonusThreshold(2), 10);
    EXPECT_EQ(layout.GetColumnChunkBonusPoints(0, 0), 5);
    EXPECT_EQ(layout.GetColumnChunkBonusThreshold(5), std::nullopt);

    testing::CapturedLog log;
    EXPECT_EQ(layout.GetColumnChunk(2, 0), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warn, ""), 0U);
    // The left side holds chunks 0 and 1, so index 2 is the first past its end; on the right, with
    // one chunk, that is index 1.
    EXPECT_EQ(layout.GetColumnChunk(0, 2), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warn, "Trying to get a left column chunk in harvest layout that doesn't exist"), 1U);
    EXPECT_EQ(layout.GetColumnChunk(1, 1), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warn, "Trying to get a right column chunk in harvest layout that doesn't exist"), 1U);
    EXPECT_TRUE(layout.GetColumnChunkCellIds(1, 3).empty());
}

// No caller names a harvest class to the factories: they have to pick the layout, the state and
// the game data from the harvest part of the layout record.
TEST(HarvestGameLayout, FactoriesMakeTheHarvestKinds)
{
    auto dto = LayoutDto({{{1}, 10, 5}}, {});
    auto layout = GameLayout::MakeGameLayout(dto, "g");
    ASSERT_TRUE(std::dynamic_pointer_cast<HarvestGameLayout>(layout));
    EXPECT_TRUE(layout->UsesScoreSheetSystem());
    EXPECT_TRUE(std::dynamic_pointer_cast<HarvestGameState>(GameStateBase::MakeGameState(Player({}), layout)));

    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "h";
    game->GameLayout = dto;
    auto data = DynamicGameboardService::ConstructGameData(game);
    ASSERT_TRUE(std::dynamic_pointer_cast<HarvestGameData>(data));
    EXPECT_EQ(data->GameType(), GameType::Harvest);
    EXPECT_TRUE(data->ShouldAlwaysShowLoadingSplashScreen());
    EXPECT_FALSE(data->QualifyForBonusWithSingleQuintara());
    EXPECT_FALSE(data->IsPVE());
    game->SoloWinConditionScore = 300;
    EXPECT_TRUE(HarvestGameData(game).IsPVE());
}

TEST(HarvestGameState, ScoresCellsAndChunkBonuses)
{
    // Left: cells 1-2 threshold 30 for 15 points; cell 3 alone without a bonus. Right: cell 4,
    // threshold 20 without points.
    auto layout = std::make_shared<HarvestGameLayout>(
        LayoutDto({{{1, 2}, 30, 15}, {{3}, {}, {}, false}}, {{{4}, 20, std::nullopt}}));
    // Score is the expected total with bonuses; LeftBonus is what chunk 0 of the left side adds to
    // it. The other two chunks pay nothing in every case.
    struct Case {
        const char* Name;
        std::vector<GameCellStateDto> Cells;
        std::int64_t Score;
        int LeftBonus;
    };
    // The five-of-a-kind cases show the two counts at work: 80 counts 80 - 50 = 30 toward the
    // threshold, which meets it and pays 15, for 95 in all. A 40 would count 40 - 50 = -10, which
    // is raised to 0, so with 29 from cell 2 the chunk stays one short, and the total is 40 + 29 =
    // 69.
    const Case cases[] = {
        {"at the threshold", {{1, 20}, {2, 10}}, 30 + 15, 15},
        {"one below", {{1, 20}, {2, 9}}, 29, 0},
        // 80 with the bonus counts 30 toward the threshold, 80 in the total.
        {"five of a kind counts without its bonus", {{1, 80, true}}, 80 + 15, 15},
        {"five of a kind below its bonus counts 0", {{1, 40, true}, {2, 29}}, 69, 0},
        {"negative points add nothing", {{1, -1}, {2, 30}}, 30 + 15, 15},
        {"no bonus, no points", {{3, 50}, {4, 25}}, 75, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HarvestGameState state(Player(c.Cells), layout);
        EXPECT_EQ(state.Score(), c.Score);
        EXPECT_EQ(state.GetColumnChunkBonusPoints(*layout, 0, 0), c.LeftBonus);
        // The second left chunk has no bonus record. The right one has a threshold of 20, which
        // the last case passes with 25, but no points to give, so both answer 0.
        EXPECT_EQ(state.GetColumnChunkBonusPoints(*layout, 0, 1), 0);
        EXPECT_EQ(state.GetColumnChunkBonusPoints(*layout, 1, 0), 0);
    }
    EXPECT_EQ(HarvestGameState(nullptr, layout).Score(), 0);
    EXPECT_EQ(HarvestGameState(std::make_shared<GamePlayerBaseDto>(), layout).Score(), 0);

    HarvestGameState fertilized(Player({{1, 5, false, true}, {2, 5, false, false}}), layout);
    EXPECT_TRUE(fertilized.HarvestFertilizerUsedInCell(1));
    EXPECT_FALSE(fertilized.HarvestFertilizerUsedInCell(2));
    EXPECT_FALSE(fertilized.HarvestFertilizerUsedInCell(3));
    EXPECT_FALSE(HarvestGameState(nullptr, layout).HarvestFertilizerUsedInCell(1));
}

TEST(HarvestCellInfo, EvaluatesWithTheWholeMultiplier)
{
    testing::ScoringBoard board;
    const std::int32_t fullHouse[] = {2, 2, 3, 3, 3};
    // A full house is worth 25, and the fraction of the multiplier is dropped before the product:
    // 1.5 gives 1 * 25 = 25, 2.9 gives 2 * 25 = 50 and 0.5 gives 0. Multiplying first would turn
    // 2.9 into 72.
    for (auto [multiplier, expected] : {std::pair {2.0F, 50}, {1.5F, 25}, {2.9F, 50}, {0.5F, 0}}) {
        auto cell = std::make_shared<GameCellDto>();
        cell->GameCellId = 7;
        cell->Category = RollCategory::FullHouse;
        cell->Multiplier = multiplier;
        HarvestCellInfo info(&board, cell, nullptr, 0, 0, 0, 0, true);
        EXPECT_EQ(info.Evaluate(fullHouse), expected) << multiplier;
    }
}

// A board of the harvest layout: left chunks of 3 and 2 cells with bonuses, right one chunk of 4.
class HarvestScoreSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
    }
    void TearDown() override
    {
        // The board goes first, so that it is torn down while both services are still registered.
        Board.reset();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
    }
    // A running game with both players present and nothing scored. The two Gameboard lists are
    // created empty because the tests assign through them with *, which needs an optional that
    // holds a value.
    std::shared_ptr<GameDtoV2> Game(std::vector<ChunkSpec> left, std::vector<ChunkSpec> right)
    {
        auto game = std::make_shared<GameDtoV2>();
        game->GameId = "harvest-1";
        game->Status = PvEGameStatus::Playing;
        game->GameLayout = LayoutDto(left, right);
        game->Player = std::make_shared<GamePlayerDto>();
        game->Player->State = std::make_shared<ClientGameStateDto>();
        game->Player->State->Gameboard.emplace();
        game->Opponent = std::make_shared<GamePlayerBaseDto>();
        game->Opponent->State = std::make_shared<ClientGameStateDto>();
        game->Opponent->State->Gameboard.emplace();
        return game;
    }
    // Left 2 chunks + 5 cells = 7 rows, right 1 chunk + 4 cells = 5, so the right side needs two
    // fillers. Each call builds fresh records, so a test may change one game without touching
    // another.
    std::shared_ptr<GameDtoV2> StandardGame()
    {
        return Game({{{1, 2, 3}, 30, 20}, {{4, 5}, 20, 10}}, {{{6, 7, 8, 9}, 40, 25}});
    }
    // Can be called more than once in a test: the new board is built before the old one is
    // released, and Sheet then points at the new one's sheet. Its ASSERT only leaves this
    // function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test before a null
    // Sheet is used.
    void Open(const std::shared_ptr<GameDtoV2>& game, std::optional<std::string> skin = std::nullopt)
    {
        Data = std::make_shared<HarvestGameData>(game);
        Data->VanityGameboardCommodityKey = std::move(skin);
        Board = std::make_unique<DynamicGameboard>(
            Data, std::make_shared<DefaultRulesService>(), nullptr, std::make_shared<LocalRollService>(), true);
        Sheet = dynamic_cast<HarvestScoreSheet*>(Board->ScoreSheet());
        ASSERT_TRUE(Sheet);
    }
    template<class T> std::shared_ptr<T> Item(std::size_t index) const
    {
        return std::dynamic_pointer_cast<T>(Sheet->ScoreSheetItems().at(index));
    }

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::shared_ptr<HarvestGameData> Data;
    std::unique_ptr<DynamicGameboard> Board;
    HarvestScoreSheet* Sheet = nullptr;
};

TEST_F(HarvestScoreSheetTest, ItemsIdentifiersRowsAndFillers)
{
    ASSERT_NO_FATAL_FAILURE(Open(StandardGame()));
    struct Expected {
        std::string Id;
        int X, Y, Chunk, Section;
        char Kind; // c cell, b bonus, e filler
    };
    // Rows and chunk numbers start at 0 again on the right, but sections go on: 2 left chunks put
    // the right chunk in section 2. A bonus takes the row after its cells, and its id is made from
    // its column and row. The fillers take rows 5 and 6 and keep chunk and section 0.
    const std::vector<Expected> expected = {
        {"1", 0, 0, 0, 0, 'c'},
        {"2", 0, 1, 0, 0, 'c'},
        {"3", 0, 2, 0, 0, 'c'},
        {"BonusSectionCellIdX0Y3", 0, 3, 0, 0, 'b'},
        {"4", 0, 4, 1, 1, 'c'},
        {"5", 0, 5, 1, 1, 'c'},
        {"BonusSectionCellIdX0Y6", 0, 6, 1, 1, 'b'},
        {"6", 1, 0, 0, 2, 'c'},
        {"7", 1, 1, 0, 2, 'c'},
        {"8", 1, 2, 0, 2, 'c'},
        {"9", 1, 3, 0, 2, 'c'},
        {"BonusSectionCellIdX1Y4", 1, 4, 0, 2, 'b'},
        {"EmptyCellId", 1, 5, 0, 0, 'e'},
        {"EmptyCellId", 1, 6, 0, 0, 'e'},
    };
    ASSERT_EQ(Sheet->ScoreSheetItems().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Id + " at " + std::to_string(i));
        auto cell = Item<GameboardCategoryCellInfo>(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->GameCellId, expected[i].Id);
        EXPECT_EQ(cell->X, expected[i].X);
        EXPECT_EQ(cell->Y, expected[i].Y);
        EXPECT_EQ(cell->ColumnChunkIndex, expected[i].Chunk);
        EXPECT_EQ(cell->SectionIndex, expected[i].Section);
        EXPECT_EQ(Item<HarvestCellInfo>(i) != nullptr, expected[i].Kind == 'c');
        EXPECT_EQ(Item<HarvestBonusCategoryCellInfo>(i) != nullptr, expected[i].Kind == 'b');
        EXPECT_EQ(Item<ScoreSheetEmptyCellInfo>(i) != nullptr, expected[i].Kind == 'e');
    }
    EXPECT_TRUE(Item<HarvestCellInfo>(0)->IsFirstCellFromGroup);
    EXPECT_FALSE(Item<HarvestCellInfo>(1)->IsFirstCellFromGroup);
    // The crop is the chunk's own record.
    EXPECT_EQ(Item<HarvestCellInfo>(0)->CellCrop, (*Data->Game()->GameLayout->HarvestLayout->LeftColumns)[0]->Crop);
    EXPECT_EQ(Item<HarvestBonusCategoryCellInfo>(3)->CellCrop, Item<HarvestCellInfo>(2)->CellCrop);
    EXPECT_EQ(Item<HarvestBonusCategoryCellInfo>(3)->BonusScoreThreshold, 30);
    // 9 cells + 3 bonus cells + one key shared by the fillers.
    EXPECT_EQ(Board->CellInfoById().size(), 13U);
    // The fillers write the same key one after the other, so the last of them, item 13, is the one
    // that stays.
    EXPECT_EQ(Board->CellInfoById().at("EmptyCellId"), Item<GameboardCategoryCellInfo>(13));
}

TEST_F(HarvestScoreSheetTest, AChunkWithoutBonusStillCountsARowForFilling)
{
    // Left height: 2 chunks + 3 cells = 5, though only 3 rows hold items; right: 1 chunk + 1 cell = 2.
    ASSERT_NO_FATAL_FAILURE(Open(Game({{{1, 2}, {}, {}, false}, {{3}, {}, {}, false}}, {{{4}, 10, 5}})));
    const auto& items = Sheet->ScoreSheetItems();
    ASSERT_EQ(items.size(), 3U + 2U + 3U);
    // Without a bonus the first chunk takes only rows 0 and 1, so cell 3 sits in row 2. On the
    // right the bonus is in row 1, so the fillers, items 5 to 7, take rows 2 to 4.
    EXPECT_EQ(Item<GameboardCategoryCellInfo>(2)->Y, 2);
    for (std::size_t i = 5; i < 8; ++i) {
        ASSERT_TRUE(Item<ScoreSheetEmptyCellInfo>(i));
        EXPECT_EQ(Item<ScoreSheetEmptyCellInfo>(i)->X, 1);
        EXPECT_EQ(Item<ScoreSheetEmptyCellInfo>(i)->Y, static_cast<int>(i) - 3);
    }
}

TEST_F(HarvestScoreSheetTest, AnEquippedSkinNamesEveryCropBundleInLowerCase)
{
    ASSERT_NO_FATAL_FAILURE(Open(StandardGame(), "Harvest_Skin_Autumn"));
    for (const auto& chunk : *Data->Game()->GameLayout->HarvestLayout->LeftColumns) {
        EXPECT_EQ(chunk->Crop->DlcKey, "harvest_skin_autumn");
    }
    EXPECT_EQ((*Data->Game()->GameLayout->HarvestLayout->RightColumns)[0]->Crop->DlcKey, "harvest_skin_autumn");

    // Without a skin the chunk keeps the name from its record. A new game is needed, since the
    // crops of the first one stay renamed.
    ASSERT_NO_FATAL_FAILURE(Open(StandardGame()));
    EXPECT_EQ((*Data->Game()->GameLayout->HarvestLayout->RightColumns)[0]->Crop->DlcKey, "bundle");
}

TEST_F(HarvestScoreSheetTest, ThresholdReachedSkipsAdsUntilCelebrated)
{
    auto game = StandardGame();
    // The first left chunk already passed its threshold when the game is opened again.
    *game->Player->State->Gameboard = {{1, 20}, {2, 10}, {4, 12}, {6, 5}};
    ASSERT_NO_FATAL_FAILURE(Open(game));
    auto first = Item<HarvestBonusCategoryCellInfo>(3);
    EXPECT_TRUE(first->BonusSectionReached);
    // A bonus already marked no longer answers as reached: the check means reached and still to be
    // celebrated, so cell 1 does not hold back ads.
    EXPECT_FALSE(Sheet->IsMaxBonusThresholdReached(first.get()));
    EXPECT_FALSE(Sheet->ShouldSkipAds(Data->GameLayout()->GetCellDtoById(1).get()));

    // The second chunk reaches exactly its threshold: ads are skipped until the bonus is marked.
    auto second = Item<HarvestBonusCategoryCellInfo>(6);
    EXPECT_FALSE(second->BonusSectionReached);
    EXPECT_EQ(Sheet->DevicePlayerColumnChunkScore(4), 12);
    (*game->Player->State->Gameboard)[2].Points = 20;
    EXPECT_EQ(Sheet->DevicePlayerColumnChunkScore(0, 1), 20);
    EXPECT_EQ(Sheet->ColumnChunkMaxBonusThreshold(5), 20);
    // Cell 5 has no points itself; it is judged by its chunk, where cell 4 alone brings 20 of 20.
    EXPECT_TRUE(Sheet->ShouldSkipAds(Data->GameLayout()->GetCellDtoById(5).get()));
    HarvestScoreSheet::SetBonusSectionReached(*second);
    EXPECT_FALSE(Sheet->ShouldSkipAds(Data->GameLayout()->GetCellDtoById(4).get()));
    EXPECT_FALSE(Sheet->ShouldSkipAds(Data->GameLayout()->GetCellDtoById(5).get()));
    EXPECT_EQ(Sheet->GetNearestBonusCell(4), second);
    EXPECT_EQ(Sheet->GetNearestBonusCell(9), Item<HarvestBonusCategoryCellInfo>(11));
    EXPECT_EQ(Sheet->GetNearestBonusCell(42), nullptr);
}

TEST_F(HarvestScoreSheetTest, AChunkWithoutBonusHasNoBonusCell)
{
    // Cell 1's chunk has no bonus; the next chunk's bonus cell is not its own.
    auto game = Game({{{1}, {}, {}, false}, {{2}, 10, 5}}, {});
    (*game->Player->State->Gameboard) = {{1, 30}};
    ASSERT_NO_FATAL_FAILURE(Open(game));
    EXPECT_EQ(Sheet->GetNearestBonusCell(1), nullptr);
    EXPECT_FALSE(Sheet->ShouldSkipAds(Data->GameLayout()->GetCellDtoById(1).get()));
    EXPECT_EQ(Sheet->GetNearestBonusCell(2), Item<HarvestBonusCategoryCellInfo>(2));
}

TEST_F(HarvestScoreSheetTest, CellsFollowTheNewestLayoutAndFertilizerFlags)
{
    auto game = StandardGame();
    *game->Player->State->Gameboard = {{1, 10, false, true}};
    *game->Opponent->State->Gameboard = {{2, 10, false, true}};
    ASSERT_NO_FATAL_FAILURE(Open(game));
    auto cell = Item<HarvestCellInfo>(0);
    cell->UpdateFertilizeUsed();
    EXPECT_TRUE(cell->IsFertilizerUsed);
    EXPECT_FALSE(cell->IsOpponentFertilizerUsed);
    Item<HarvestCellInfo>(1)->UpdateFertilizeUsed();
    EXPECT_TRUE(Item<HarvestCellInfo>(1)->IsOpponentFertilizerUsed);

    // The server answers a fertilizer with a new layout whose cell carries the raised multiplier.
    auto next = StandardGame();
    (*(*next->GameLayout->HarvestLayout->LeftColumns)[0]->GameCells)[0]->Multiplier = 2.0F;
    // This game has the same id as the open one, which is what lets the cell take its record from
    // the new layout.
    auto other = std::make_shared<HarvestGameData>(next);
    auto stranger = StandardGame();
    stranger->GameId = "other";
    DomainEvents::Raise(
        GameDataUpdateEvent(std::make_shared<HarvestGameData>(stranger), GameDataUpdateContext::GameDataRefresh));
    EXPECT_EQ(cell->CellDto()->Multiplier, 1.0F);
    DomainEvents::Raise(GameDataUpdateEvent(other, GameDataUpdateContext::GameDataRefresh));
    EXPECT_EQ(cell->CellDto()->Multiplier, 2.0F);
    // The new record arrives with the event, but the multiplier in use stays 1 until
    // UpdateMultiplier() takes it from there.
    EXPECT_EQ(cell->Multiplier(), 1.0F);
    cell->UpdateMultiplier();
    EXPECT_TRUE(cell->CellHasMultiplier());
}

TEST_F(HarvestScoreSheetTest, MenuAndBackButtonsFollowTheGameState)
{
    ASSERT_NO_FATAL_FAILURE(Open(StandardGame()));
    EXPECT_FALSE(Sheet->ShouldDisableMenuButton());
    EXPECT_FALSE(Sheet->ShouldHideBackButton());
    EXPECT_FALSE(Sheet->ShouldDisableBackButton());
    // A won game counts as over, and that alone is enough for all three answers to turn.
    auto over = StandardGame();
    over->Status = PvEGameStatus::Won;
    ASSERT_NO_FATAL_FAILURE(Open(over));
    EXPECT_TRUE(Sheet->ShouldDisableMenuButton());
    EXPECT_TRUE(Sheet->ShouldHideBackButton());
    EXPECT_TRUE(Sheet->ShouldDisableBackButton());
}

TEST(HarvestColumnInfo, GroupsCellsByRowAndOrdersByIndex)
{
    HarvestColumnInfo column(1, nullptr);
    column.AddHarvestCell(nullptr);
    // The filler is made for column 1, row 4. The null added before it leaves no trace, so the
    // list holds one item.
    auto filler = std::make_shared<HarvestEmptyCellInfo>(1, 4);
    column.AddHarvestCell(filler);
    EXPECT_EQ(column.HarvestCellInfoList.size(), 1U);
    EXPECT_EQ(column.CellAtRow(4), filler);
    EXPECT_EQ(column.CellAtRow(0), nullptr);
    EXPECT_EQ(column.GameId, std::nullopt);
    HarvestColumnInfo left(0, nullptr);
    EXPECT_EQ(column.CompareTo(&left), 1);
    EXPECT_EQ(left.CompareTo(&column), -1);
    EXPECT_EQ(left.CompareTo(nullptr), 1);
}

} // namespace
} // namespace ruvo
