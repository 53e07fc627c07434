/*
 * Checks the game data of a mode game together with the player and state objects it builds from
 * the game record. The helpers assemble that record from a column layout, cell states, a device
 * player and, on request, an opponent; a test alters fields and hands it to
 * DefaultReusableGameModesGameData. The objects go on reading the record they were given, so
 * several tests write to it after construction and expect the answers to change. UpdateGameData
 * puts another record in its place, and the solo opponent and an overridden opponent name are
 * followed across such updates.
 */
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/ReusableGameModesGameData.h"

#include "game/rules/DefaultRulesService.h"
#include "testing/CapturedLog.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

std::shared_ptr<GameCellDto> Cell(int id, RollCategory category)
{
    auto cell = std::make_shared<GameCellDto>();
    cell->GameCellId = id;
    cell->Category = category;
    cell->Multiplier = 1.0F;
    return cell;
}

// A two-column mode board: cells 1 to 3 on the left (bonus 10 at 40), 4 and 5 (five of a kind) on
// the right.
std::shared_ptr<GameLayoutDto> ColumnsLayout()
{
    auto dto = std::make_shared<GameLayoutDto>();
    dto->ColumnLayout = std::make_shared<ColumnGameLayoutDto>();
    dto->ColumnLayout->LeftColumn = std::make_shared<ColumnDto>();
    dto->ColumnLayout->LeftColumn->GameCells
        = {Cell(1, RollCategory::Fours), Cell(2, RollCategory::Fives), Cell(3, RollCategory::Sixes)};
    dto->ColumnLayout->LeftColumn->Bonus = std::make_shared<ColumnBonusDto>();
    dto->ColumnLayout->LeftColumn->Bonus->BonusScoreThreshold = 40;
    dto->ColumnLayout->LeftColumn->Bonus->BonusPoints = 10;
    dto->ColumnLayout->RightColumn = std::make_shared<ColumnDto>();
    // Cell 5 is the only five-of-a-kind cell of this board, so the Quintara queries in the tests
    // turn on its points.
    dto->ColumnLayout->RightColumn->GameCells = {Cell(4, RollCategory::Chance), Cell(5, RollCategory::Quintara)};
    return dto;
}

// Points of -1 mark an open cell, while 0 is a real score. With `bonus` set, the points already
// include the five-of-a-kind bonus of 50: 62 is 12 without it.
GameCellStateDto CellState(int id, int points, bool bonus = false)
{
    return GameCellStateDto {id, points, bonus, false};
}

std::shared_ptr<GamePlayerDto> DevicePlayerRecord(std::vector<GameCellStateDto> cells)
{
    auto player = std::make_shared<GamePlayerDto>();
    player->UserId = 77;
    player->DisplayName = "Me";
    // Equals none of the totals ScoreWithTheColumnBonus expects, so a state that passed this value
    // on instead of adding up the cells would fail there.
    player->Score = 12;
    player->State = std::make_shared<ClientGameStateDto>();
    player->State->Gameboard = std::move(cells);
    player->State->TurnCount = 2;
    player->State->HasUsedBonusRoll = true;
    player->State->RollIndicesList = std::vector<RollIndicesDto> {RollIndicesDto {std::vector<std::int32_t> {0, 1}}};
    player->RolledDazu = std::vector<std::int32_t> {1, 2, 3, 4, 5, 6};
    player->FreeBonusRollCount = 3;
    player->TrackIndicesEnabled = true;
    player->LastRoll = std::make_shared<common::GameTurnDto>(common::GameTurnDto {5, 50, {{{4, 4, 4, 4, 4}}}});
    // The order matters: a cell's turn index is its position in this list, so cells 4, 2 and 5
    // have the indices 0, 1 and 2.
    player->TurnsPlayed = std::vector<common::GameTurnDto> {{4, 20, {}}, {2, 15, {}}, {5, 50, {}}};
    return player;
}

std::shared_ptr<GameDtoV2> ModeGame(bool withOpponent)
{
    auto game = std::make_shared<GameDtoV2>();
    game->GameId = "mode-1";
    game->Status = PvEGameStatus::Playing;
    game->GameType = GameType::Columns;
    game->GameLayout = ColumnsLayout();
    // The entries are not in id order: the open cell 3 comes last. A lookup that took the position
    // for the id would answer wrongly for cells 3 and 4.
    game->Player = DevicePlayerRecord(
        {CellState(1, 16), CellState(2, 15), CellState(4, 20), CellState(5, 50), CellState(3, -1)});
    // Without an opponent record this is the score the solo opponent reports, and clearing it
    // makes IsPVE false for such a game.
    game->SoloWinConditionScore = 150;
    if (withOpponent) {
        game->Opponent = std::make_shared<GamePlayerBaseDto>();
        game->Opponent->UserId = 88;
        game->Opponent->DisplayName = "Them";
        game->Opponent->State = std::make_shared<ClientGameStateDto>();
        game->Opponent->State->Gameboard = std::vector<GameCellStateDto> {CellState(1, 8)};
    }
    return game;
}

// Every game record is read into a fresh object, as a reply brings it.
std::shared_ptr<GameDtoV2> OverTheWire(const GameDtoV2& game)
{
    // Goes through bytes and back, so a field the wire form lost would fail the expectation that
    // reads it. The result shares nothing with `game`: later changes to one are not seen in the
    // other.
    return testing::ValueOf<std::shared_ptr<GameDtoV2>>(testing::BytesOf(game));
}

TEST(GameModeGameData, BuiltFromTheWireRecord)
{
    DefaultReusableGameModesGameData data(OverTheWire(*ModeGame(true)), true);
    EXPECT_EQ(data.GameId(), "mode-1");
    EXPECT_EQ(data.CurrentPlayerId(), 77);
    EXPECT_EQ(data.GameType(), GameType::Columns);
    EXPECT_FALSE(data.IsSoloGame);
    EXPECT_TRUE(data.IsTwoColumn());
    EXPECT_TRUE(data.IsTrackingEnabled());
    EXPECT_TRUE(data.IsPVE());
    EXPECT_EQ(data.LoadScene(), std::nullopt);
    EXPECT_EQ(data.LeftColumnBonusThreshhold(), 40);
    EXPECT_EQ(data.LeftColumnBonusPoints(), 10);

    auto device = data.DevicePlayer();
    ASSERT_TRUE(device);
    EXPECT_EQ(device, data.Player1());
    EXPECT_EQ(device->UserId(), 77);
    EXPECT_EQ(device->DisplayName(), "Me");
    // With no name in the record, the preferred name is the display name.
    EXPECT_EQ(device->Name(), std::nullopt);
    EXPECT_EQ(device->PreferredName(), "Me");
    EXPECT_EQ(device->GameBonusRollCount(), 3);
    auto dice = device->RolledDazu();
    ASSERT_TRUE(dice);
    // Writes to the returned list only: the next call still gives 1 for the first die, so a caller
    // may change what it gets.
    dice->at(0) = 6;
    EXPECT_EQ(device->RolledDazu()->at(0), 1);

    // The turn and cell queries below are made on the concrete state, so the base pointer is cast;
    // a state of another kind would give null and stop the test.
    auto state = std::dynamic_pointer_cast<DefaultReusableGameModesGameState>(device->GetGameStateBase());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->TurnCount(), 2);
    // Counts the cell states, the open cell 3 included.
    EXPECT_EQ(state->GameboardSize(), 5);
    EXPECT_TRUE(state->HasPlayedQuintara());
    EXPECT_EQ(state->HasUsedBonusRollIfAvailable(), true);
    ASSERT_TRUE(state->RollIndicesList());
    EXPECT_EQ(state->RollIndicesList()->size(), 1U);
    // Cell 5 was the third turn in TurnsPlayed, hence 2. Cell 3 is not in that list, hence -1.
    EXPECT_EQ(state->GetCellTurnPlayedIndex(5), 2);
    EXPECT_EQ(state->GetCellTurnPlayedIndex(3), -1);
    EXPECT_EQ(data.GameCellScore(4), 20);
    EXPECT_FALSE(data.IsGameCellScored(3));

    // The submitted dice of the played turn.
    ASSERT_TRUE(device->LastRoll);
    EXPECT_EQ(device->LastRoll->GameCellId(), 5);
    EXPECT_EQ(device->LastRoll->Points(), 50);
    // Cell 5 is the layout's Quintara cell, and the turn reports that category.
    EXPECT_EQ(device->LastRoll->Category(), RollCategory::Quintara);
    EXPECT_EQ(device->LastRoll->Ruvo(), (std::vector<std::int32_t> {4, 4, 4, 4, 4}));

    auto opponent = data.OpponentPlayer();
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->UserId(), 88);
    // The device player has 16 in the same cell, so mixing up the two players would show.
    EXPECT_EQ(opponent->GetPointsByCellId(1, data.GameLayout().get(), nullptr, true), 8);
    EXPECT_EQ(opponent->LastRoll, nullptr);
}

TEST(GameModeGameData, ScoreWithTheColumnBonus)
{
    struct Case {
        std::vector<GameCellStateDto> Cells;
        std::int64_t Score;
    };
    // A sum written with "+ 10" earns the column bonus. In the second case the left column stops
    // at 16 + 15 + 8 = 39, one short of 40. In the third it counts 10 + 0 + 29 = 39 towards the
    // threshold, though all 119 points are in the total. In the fourth it counts 10 + 1 + 29 = 40,
    // so 90 becomes 100.
    const Case cases[] = {
        // 16 + 15 + 9 = 40 reaches the threshold exactly.
        {{CellState(1, 16), CellState(2, 15), CellState(3, 9), CellState(4, 20)}, 60 + 10},
        {{CellState(1, 16), CellState(2, 15), CellState(3, 8), CellState(4, 20)}, 59},
        // A five-of-a-kind bonus counts in the total but not towards the threshold: 60 with the flag
        // adds 10, 30 with the flag adds 0 (not -20).
        {{CellState(1, 60, true), CellState(2, 30, true), CellState(3, 29)}, 119},
        {{CellState(1, 60, true), CellState(2, 1), CellState(3, 29)}, 90 + 10},
        // Open cells count as 0.
        {{CellState(1, -1), CellState(4, -1)}, 0},
    };
    // The state needs the layout to know which cells are on the left and what the bonus is; the
    // player record holds only cell points. One layout can serve all the states because it never
    // changes.
    auto layout = GameLayout::MakeGameLayout(ColumnsLayout(), std::nullopt);
    for (const auto& c : cases) {
        DefaultReusableGameModesGameState state(DevicePlayerRecord(c.Cells), layout);
        EXPECT_EQ(state.Score(), c.Score);
    }
    // Points near the int limits are summed without overflow.
    DefaultReusableGameModesGameState huge(DevicePlayerRecord({CellState(4, std::numeric_limits<std::int32_t>::max()),
                                               CellState(5, std::numeric_limits<std::int32_t>::max())}),
        layout);
    // The 2LL makes the expected product 64-bit, 4294967294; in int it would overflow. Both cells
    // are on the right, so no column bonus is added.
    EXPECT_EQ(huge.Score(), 2LL * std::numeric_limits<std::int32_t>::max());
}

TEST(GameModeGameData, CellLookupsAndFiveOfAKindPoints)
{
    // Two entries for cell 2: the state answers the later one, the game data the earlier one.
    auto game = ModeGame(false);
    // Covers each kind of cell: 1 with the five-of-a-kind bonus, 2 entered twice, 3 without an
    // entry, 4 open and 5 scored with 0.
    game->Player->State->Gameboard = std::vector<GameCellStateDto> {
        CellState(1, 62, true), CellState(2, 7), CellState(2, 9), CellState(4, -1), CellState(5, 0)};
    // The record is passed as it is, not through OverTheWire, because the writes further down have
    // to reach the state.
    DefaultReusableGameModesGameData data(game, false);
    auto device = data.DevicePlayerGamePlayerDtoClient();
    auto state = device->DefaultReusableGameModesGameState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetRawPointsByCellId(2), 9);
    EXPECT_EQ(data.GameCellScore(2), 7);
    // A five of a kind scored with 0 does not count as played, although HasScoreInCell answers
    // true for the same cell below.
    EXPECT_FALSE(state->HasPlayedQuintara());

    DefaultRulesService rules;
    const auto* layout = data.GameLayout().get();
    // Cell 1 holds 62. Rules with a false last argument take the bonus off, 62 - 50 = 12; a true
    // one keeps it, and without rules nothing is taken off.
    EXPECT_EQ(device->GetPointsByCellId(1, layout, &rules, false), 12);
    EXPECT_EQ(device->GetPointsByCellId(1, layout, &rules, true), 62);
    EXPECT_EQ(device->GetPointsByCellId(1, layout, nullptr, false), 62);
    // A cell without an entry reads like an open one: -1 raw, no score, and 0 as points, so that
    // sums are not lowered by it.
    EXPECT_EQ(device->GetRawPointsByCellId(3), -1);
    EXPECT_FALSE(device->HasScoreInCell(3, layout));
    EXPECT_EQ(device->GetPointsByCellId(3, layout, &rules, false), 0);
    EXPECT_TRUE(device->HasScoreInCell(5, layout));
    // Cell 2 adds 9, its later entry, as in the state lookup, and cell 3 adds 0. Only cell 1
    // depends on the flag.
    EXPECT_EQ(device->LeftColumnScore(&rules, true), 62 + 9);
    EXPECT_EQ(device->LeftColumnScore(&rules, false), 12 + 9);
    std::vector<int> none;
    EXPECT_EQ(device->GetPointsSumByCellIds(&none, &rules, true), 0);
    EXPECT_EQ(device->GetPointsSumByCellIds(nullptr, &rules, true), 0);

    // The five-of-a-kind cell scored 0 disqualifies; scored above 0 qualifies.
    EXPECT_FALSE(data.DevicePlayerQualifiesForQuintaraBonus(&rules));
    // Without rules the 0 in cell 5 does not disqualify.
    EXPECT_TRUE(data.DevicePlayerQualifiesForQuintaraBonus(nullptr));
    // at() takes a position, not an id: entry 4 is cell 5 and, below, entry 3 is cell 4.
    game->Player->State->Gameboard->at(4).Points = 50;
    EXPECT_TRUE(data.DevicePlayerQualifiesForQuintaraBonus(&rules));

    // Points written into a cell of the record show at once.
    game->Player->State->Gameboard->at(3).Points = 25;
    EXPECT_EQ(state->GetRawPointsByCellId(4), 25);
    // A list replaced under the state is never read out of range.
    game->Player->State->Gameboard = std::vector<GameCellStateDto> {CellState(9, 1)};
    // Cell 4 stood at position 3 and the new list has a single entry, so the answer is the one for
    // an open cell.
    EXPECT_EQ(state->GetRawPointsByCellId(4), -1);
}

TEST(GameModeGameData, SoloGameAndOpponentNames)
{
    DefaultReusableGameModesGameData data(ModeGame(false), false);
    EXPECT_TRUE(data.IsSoloGame);
    auto opponent = data.OpponentPlayer();
    // With no opponent record the game data still gives an opponent, marked by the id -1, so
    // callers need not check for a missing one.
    EXPECT_EQ(opponent->UserId(), -1);
    EXPECT_EQ(opponent->DisplayName(), "Prize Score");
    EXPECT_EQ(opponent->PreferredName(), "Player");
    EXPECT_EQ(opponent->Score(), 150);
    // The solo opponent has a score but no board, so whoever asks for its state has to expect
    // null.
    EXPECT_EQ(opponent->GetGameStateBase(), nullptr);
    EXPECT_TRUE(data.IsPVE());

    data.OverrideOpponentDisplayName("Weekly Cup");
    EXPECT_EQ(data.OpponentPlayer()->PreferredName(), "Weekly Cup");
    auto next = ModeGame(false);
    next->SoloWinConditionScore.reset();
    data.UpdateGameData(next);
    // The update drops the overridden name from the solo opponent, but the game data still
    // remembers it: a real opponent gets it further down.
    EXPECT_EQ(data.OpponentPlayer()->PreferredName(), "Player");
    EXPECT_EQ(data.OpponentPlayer()->Score(), 0);
    EXPECT_FALSE(data.IsPVE());

    // A real opponent shows the overridden name again after an update, written into its record.
    auto withOpponent = ModeGame(true);
    data.UpdateGameData(withOpponent);
    EXPECT_FALSE(data.IsSoloGame);
    EXPECT_EQ(data.OpponentPlayer()->DisplayName(), "Weekly Cup");
    EXPECT_EQ(withOpponent->Opponent->DisplayName, "Weekly Cup");
    // A null record changes nothing but the record.
    auto before = data.OpponentPlayer();
    data.UpdateGameData(std::shared_ptr<GameDtoV2>());
    // The same player object as before. Outcome and status are read from the record, so with none
    // they fall back to Unknown and the zero status.
    EXPECT_EQ(data.OpponentPlayer(), before);
    EXPECT_EQ(data.GameOutcome(), GameOutcome::Unknown);
    EXPECT_EQ(data.GameStatus(), GameStatus {});

    DefaultFamilyFeastPlayerBaseDtoClient feast(withOpponent);
    EXPECT_EQ(feast.PreferredName(), "Family Feast");
    // The win score of the record, 150, even though this record also has a real opponent.
    EXPECT_EQ(feast.Score(), 150);
    EXPECT_TRUE(feast.OverrideWithStaticProfileAvatarSprite());
}

TEST(GameModeGameData, StatusTranslationAndTurns)
{
    struct Case {
        PvEGameStatus Status;
        GameOutcome Outcome;
        GameStatus Translated;
        bool Over;
    };
    // A lost game is translated to the status Won, just as a won one is, so only the outcome tells
    // the two apart.
    const Case cases[] = {
        {PvEGameStatus::NotStarted, GameOutcome::Unknown, GameStatus::Requested, false},
        {PvEGameStatus::Playing, GameOutcome::Unknown, GameStatus::Playing, false},
        {PvEGameStatus::Won, GameOutcome::Won, GameStatus::Won, true},
        {PvEGameStatus::Tied, GameOutcome::Tied, GameStatus::Tied, true},
        {PvEGameStatus::Lost, GameOutcome::Lost, GameStatus::Won, true},
    };
    for (const auto& c : cases) {
        auto game = ModeGame(true);
        game->Status = c.Status;
        DefaultReusableGameModesGameData data(game, true);
        EXPECT_EQ(data.GameOutcome(), c.Outcome);
        EXPECT_EQ(data.GameStatus(), c.Translated);
        EXPECT_EQ(data.IsGameOver(), c.Over);
        // Only a game being played is pending; one not started is neither pending nor over.
        EXPECT_EQ(GameDtoV2Extension::HasPendingGame(game.get()), c.Status == PvEGameStatus::Playing);
    }

    auto game = ModeGame(true);
    DefaultReusableGameModesGameData data(game, true);
    EXPECT_FALSE(data.HasDeviceUserSubmittedLastTurn());
    EXPECT_FALSE(data.DisableGameboardBonusRollStore());
    // The board has five cells, so the fifth turn is the last; with the helper's 2 turns both
    // answers were false. The count is written to the record and seen by the existing data object.
    game->Player->State->TurnCount = 5;
    EXPECT_EQ(data.TurnCount(), 5);
    EXPECT_TRUE(data.HasDeviceUserSubmittedLastTurn());
    EXPECT_TRUE(data.DisableGameboardBonusRollStore());
}

TEST(GameModeGameData, ObjectiveTypesCompareExactly)
{
    auto game = ModeGame(false);
    game->Objective = std::make_shared<GameObjectiveDto>();
    DefaultReusableGameModesGameData data(game, true);
    // An objective without a type id does not make an objective game.
    EXPECT_FALSE(data.IsObjectiveGame());
    // Wrong in case only: any objective type makes it an objective game, but not a bingo one.
    game->Objective->GameObjectiveTypeId = "bingoscore";
    EXPECT_TRUE(data.IsObjectiveGame());
    EXPECT_FALSE(data.IsBingoScoreObjectiveGame());
    EXPECT_FALSE(GameDtoV2Extension::IsBingoObjectiveGame(game.get()));
    game->Objective->GameObjectiveTypeId = "BingoScore";
    EXPECT_TRUE(data.IsBingoScoreObjectiveGame());
    // One type can answer several questions: BingoScore is also a score objective, and
    // StarsCategory below is also a category one.
    EXPECT_TRUE(data.IsScoreObjectiveGame());
    game->Objective->GameObjectiveTypeId = "StarsCategory";
    EXPECT_TRUE(data.IsStarsCategoryObjectiveGames());
    EXPECT_TRUE(GameDtoV2Extension::IsCategoryObjectiveGame(game.get()));
    EXPECT_FALSE(GameDtoV2Extension::IsSolitaireObjectiveGame(game.get()));
    EXPECT_FALSE(GameDtoV2Extension::IsObjectiveGame(nullptr));
}

TEST(GameModeGameData, UnsupportedLayoutsGiveNoLayoutAndNoState)
{
    // A board whose layout this build cannot show: the game data keeps no layout and its players no
    // state; every query answers its fallback.
    auto game = ModeGame(true);
    game->GameLayout = std::make_shared<GameLayoutDto>();
    // The member has the record type of a grid board, but the kind is decided by which member is
    // set, so this is not taken for a grid.
    game->GameLayout->SurvivorLayout = std::make_shared<GridGameLayoutDto>();
    // Has to exist before the game data, whose constructor writes the warnings counted below.
    testing::CapturedLog log;
    DefaultReusableGameModesGameData data(game, true);
    EXPECT_EQ(data.GameLayout(), nullptr);
    EXPECT_FALSE(data.IsTwoColumn());
    EXPECT_EQ(log.Count(LogLevel::Warn, "Unsupported GameLayout"), 1U);
    // One for the device player and one for the opponent: without a layout neither gets a state.
    EXPECT_EQ(log.Count(LogLevel::Warn, "Unsupported GameState"), 2U);
    EXPECT_EQ(data.DevicePlayer()->GetGameStateBase(), nullptr);
    EXPECT_EQ(data.TurnCount(), 0);
    EXPECT_FALSE(data.HasDeviceUserSubmittedLastTurn());
    EXPECT_EQ(data.DevicePlayerGamePlayerDtoClient()->GetRawPointsByCellId(1), -1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Not supported game state"), 1U);
    EXPECT_TRUE(data.DevicePlayerQualifiesForQuintaraBonus(nullptr));
    EXPECT_EQ(data.LeftColumnBonusThreshhold(), std::nullopt);
}

} // namespace
} // namespace ruvo
