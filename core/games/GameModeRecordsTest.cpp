/*
 * Pins the wire form of the game-mode records: the game and its players, the cell board,
 * objectives, turn requests and board statuses. The tests fill records and compare their bytes
 * with hex strings, so a changed field number or default shows up as a byte difference. They also
 * cover input that reading refuses, and two setters that compute data: SetRollsFlattened groups
 * dice into rolls, and SetIndices sorts positions into seen and burned.
 */
#include "core/games/AutoplayRequest.h"
#include "core/games/ClientGameStateDto.h"
#include "core/games/GameDtoV2.h"
#include "core/games/GameObjectiveDto.h"
#include "core/games/GameObjectiveStatusDto.h"
#include "core/games/HarvestFertilizerRequest.h"
#include "core/games/HarvestStatusDto.h"
#include "core/games/PlayTurnRequestV2.h"
#include "core/games/SolitaireDrawRequest.h"
#include "core/games/SolitaireDrawStatusDto.h"
#include "core/games/StarsNudgeRequest.h"
#include "core/games/StarsStatusDto.h"
#include "core/games/TrackIndicesRequest.h"
#include "core/games/UserTurnInfoDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using Ints = std::vector<std::int32_t>;

// ---- game-mode game record

TEST(GameDtoV2, EmptyRecordWritesItsScalarsAndReadsBackUnset)
{
    Bytes bytes = BytesOf(GameDtoV2 {});
    // These four fields are written even when nothing was set; the optional score and dates and
    // the null players leave no bytes.
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2, 9, 10, 11}));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 2), Hex("10 00"));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()), Hex("50 00 58 00"));
    GameDtoV2 read = ValueOf<GameDtoV2>(bytes);
    EXPECT_FALSE(read.SoloWinConditionScore);
    EXPECT_FALSE(read.LastMoveDate);
    EXPECT_FALSE(read.GameOverDate);
    EXPECT_FALSE(read.Player);
}

TEST(GameDtoV2, StatusAndGameTypeBytesAndTheirChecks)
{
    GameDtoV2 game;
    game.Status = PvEGameStatus::Playing;
    game.GameType = GameType::DMS;
    // A set score of 0 is written as 40 00, which keeps it apart from no score.
    game.SoloWinConditionScore = 0;
    Bytes bytes = BytesOf(game);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), Hex("10 03 40 00"));
    // 58 is field 11, and ED 07 gives 0x6D + 7 * 128 = 1005, the number of DMS.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 3, bytes.end()), Hex("58 ED 07"));
    GameDtoV2 read = ValueOf<GameDtoV2>(bytes);
    EXPECT_EQ(read.SoloWinConditionScore, 0);
    EXPECT_EQ(read.GameType, GameType::DMS);

    // Small numbers are checked like large ones: statuses 1 and 2 are refused although Playing is
    // 3, and E7 07 is game type 999.
    for (const char* bad : {"10 01", "10 02", "58 09", "58 E7 07"}) {
        EXPECT_EQ(ReadWire<GameDtoV2>(Hex(bad)).Error.Kind, wire::WireErrorKind::UnknownEnumValue) << bad;
    }
    game.Status = static_cast<PvEGameStatus>(1);
    EXPECT_EQ(WriteWire(game).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    game.Status = PvEGameStatus::Lost;
    game.GameType = static_cast<GameType>(999);
    EXPECT_EQ(WriteWire(game).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
}

TEST(GameDtoV2, PlayersWriteTheirOwnFieldsAndTheOpponentMustBeAPlainPlayer)
{
    GamePlayerBaseDto opponent;
    opponent.UserId = 5;
    opponent.Score = 120;
    opponent.StateVersion = 2;
    opponent.StarLevel = 7;
    EXPECT_EQ(BytesOf(opponent), Hex("08 05 18 78 28 02 38 07"));

    GamePlayerDto player;
    player.UserId = 5;
    player.RolledDazu = Ints {3, 6};
    player.FreeBonusRollCount = 1;
    // The base fields 1, 3, 5 and 7 come first, then the player's own from 101 up: A8 06 is 0x28 +
    // 6 * 128 = 808, field 101 as a varint. The dice are written unpacked, with a tag before each
    // value.
    EXPECT_EQ(BytesOf(player), Hex("08 05 18 00 28 00 38 00 A8 06 03 A8 06 06 B0 06 01 B8 06 00 C0 06 00 D0 06 00"));

    GamePlayerDto held;
    held.RolledDazu = Ints {1};
    // AA 06 is the same field in packed form. Its values join the 1 already held instead of
    // replacing it.
    EXPECT_EQ(ValueOf<GamePlayerDto>(Hex("AA 06 02 03 06"), held).RolledDazu, (Ints {1, 3, 6}));

    GameDtoV2 game;
    // The pointer accepts a derived player, but writing refuses it instead of cutting it down to
    // the base fields.
    game.Opponent = std::make_shared<GamePlayerDto>(player);
    EXPECT_EQ(WriteWire(game).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
    game.Opponent = std::make_shared<GamePlayerBaseDto>(opponent);
    game.Player = std::make_shared<GamePlayerDto>(player);
    GameDtoV2 read = ValueOf<GameDtoV2>(BytesOf(game));
    ASSERT_TRUE(read.Player && read.Opponent);
    EXPECT_EQ(read.Player->RolledDazu, player.RolledDazu);
    EXPECT_EQ(read.Opponent->StarLevel, 7);
    const GamePlayerBaseDto& opponentRead = *read.Opponent;
    // For a polymorphic class typeid gives the object's dynamic type, so a derived player behind
    // the base pointer would fail here.
    EXPECT_EQ(typeid(opponentRead), typeid(GamePlayerBaseDto));
}

TEST(GameModeTypeDto, OnlyTheIdIsWritten)
{
    GameModeTypeDto mode;
    mode.GameModeTypeId = "x";
    // The other members are unset optionals and leave no bytes.
    EXPECT_EQ(BytesOf(mode), Hex("0A 01 78"));
}

// ---- cell-board player state

TEST(ClientGameStateDto, Bytes)
{
    EXPECT_EQ(BytesOf(ClientGameStateDto {}), Hex("10 00 18 00 20 00 30 00 38 00 48 00"));
    EXPECT_EQ(BytesOf(GameCellStateDto {7, 25, false, false}), Hex("08 07 10 19 18 00 20 00"));
    // A negative number is sign-extended to 64 bits and takes ten bytes, so -1 costs nine more
    // than 25.
    EXPECT_EQ(
        BytesOf(GameCellStateDto {7, -1, false, false}), Hex("08 07 10 FF FF FF FF FF FF FF FF FF 01 18 00 20 00"));

    ClientGameStateDto state;
    state.Gameboard = std::vector<GameCellStateDto> {{7, 25, false, false}};
    state.TurnCount = 3;
    state.RollIndicesList = std::vector<RollIndicesDto> {{Ints {0, 1, 2, 3, 4}}};
    Bytes bytes = BytesOf(state);
    // The cell is 0A 08 and its eight bytes. The roll is 2A 0A and ten bytes, five pairs of tag 08
    // and index.
    EXPECT_EQ(bytes,
        Hex("0A 08 08 07 10 19 18 00 20 00 10 00 18 03 20 00 2A 0A 08 00 08 01 08 02 08 03 08 04 30 00 38 00 48 00"));
    ClientGameStateDto read = ValueOf<ClientGameStateDto>(bytes);
    EXPECT_EQ(read.Gameboard, state.Gameboard);
    EXPECT_EQ(read.RollIndicesList, state.RollIndicesList);
}

TEST(ClientGameStateDto, IndicesAppendPackedAndUnpacked)
{
    EXPECT_EQ(ValueOf<RollIndicesDto>(Hex("0A 05 00 01 02 03 04")).Indices, (Ints {0, 1, 2, 3, 4}));
    // A packed run of 0 and 1 followed by a single 7 ends up as one list, so both forms may be
    // mixed within a field.
    EXPECT_EQ(ValueOf<RollIndicesDto>(Hex("0A 02 00 01 08 07")).Indices, (Ints {0, 1, 7}));
}

TEST(ClientGameStateDto, ColumnPricesAreAMapThatRefusesARepeatedColumn)
{
    ClientGameStateDto state;
    state.FamilyFeastColumnClearCosts.emplace();
    (*state.FamilyFeastColumnClearCosts)[2] = nullptr;
    Bytes bytes = BytesOf(state);
    // The null price is written as the key alone, 42 02 08 02, and column 2 is still present after
    // reading.
    EXPECT_EQ(bytes, Hex("10 00 18 00 20 00 30 00 38 00 42 02 08 02 48 00"));
    EXPECT_EQ(ValueOf<ClientGameStateDto>(bytes).FamilyFeastColumnClearCosts->count(2), 1u);
    EXPECT_EQ(
        ReadWire<ClientGameStateDto>(Hex("42 02 08 02 42 02 08 02")).Error.Kind, wire::WireErrorKind::DuplicateKey);
}

TEST(UserTurnInfoDto, Bytes)
{
    UserTurnInfoDto info;
    info.UserId = 9;
    info.ActiveBuffIds = std::vector<std::string> {"a"};
    EXPECT_EQ(BytesOf(info), Hex("08 09 12 01 61"));
}

// ---- objectives

TEST(GameObjectiveDto, Bytes)
{
    GameObjectiveDto objective;
    objective.GameObjectiveTypeId = "StarsCombos";
    objective.TargetCount = 3;
    // 0B is the length of the type id, 11 letters, and the unset category adds nothing.
    EXPECT_EQ(BytesOf(objective), Hex("0A 0B 53 74 61 72 73 43 6F 6D 62 6F 73 10 03"));

    objective.GameObjectiveTypeId = "SolitaireCategory";
    objective.TargetCount = 2;
    objective.TargetCategory = RollCategory::FourOfAKind;
    EXPECT_EQ(BytesOf(objective), Hex("0A 11 53 6F 6C 69 74 61 69 72 65 43 61 74 65 67 6F 72 79 10 02 18 07"));

    // 0x14 is 20, and the category keeps that number.
    EXPECT_EQ(ToInt(*ValueOf<GameObjectiveDto>(Hex("18 14")).TargetCategory), 20);
    Bytes empty = BytesOf(GameObjectiveDto {});
    EXPECT_EQ(empty, Hex("10 00"));
    EXPECT_FALSE(ValueOf<GameObjectiveDto>(empty).TargetCategory);

    EXPECT_EQ(BytesOf(GameObjectiveStatusDto {true, 3, 3}), Hex("08 01 10 03 18 03"));
    EXPECT_EQ(BytesOf(GameObjectiveStatusDto {}), Hex("08 00 10 00 18 00"));
}

// ---- game-mode turn requests

TEST(PlayTurnRequestV2, Bytes)
{
    PlayTurnRequestV2 request;
    request.GameId = "g";
    request.TurnNumber = 2;
    request.GameCellId = 9;
    request.Rolls = std::vector<std::vector<Roll>> {{{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}};
    request.SubmittedIndices = Ints {5, 6, 7, 8, 9};
    // The rolls are flattened into a run of dice in field 4, tag 22, with nothing to mark where
    // one roll ends. A reader has to regroup them by count.
    EXPECT_EQ(BytesOf(request),
        Hex("0A 01 67 10 02 18 09 22 04 08 01 10 01 22 04 08 02 10 01 22 04 08 03 10 01 22 04 08 04 10 01 22 04 08 05 "
            "10 01 28 00 30 05 30 06 30 07 30 08 30 09"));
    EXPECT_EQ(BytesOf(PlayTurnRequestV2 {}), Hex("10 00 18 00 28 00"));
}

TEST(PlayTurnRequestV2, ReadDiceBecomeRollsOnlyWhenTheyMakeWholeRolls)
{
    auto dice = [](int count) {
        Bytes bytes;
        for (int i = 0; i < count; ++i) {
            Bytes one = Hex("22 04 08 00 10 00");
            // Index 3 is the die's value in the template above. The faces run from 1 to 6 and
            // start over.
            one[3] = static_cast<std::uint8_t>(1 + i % 6);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        return bytes;
    };
    PlayTurnRequestV2 fifteen = ValueOf<PlayTurnRequestV2>(dice(15));
    ASSERT_TRUE(fifteen.Rolls);
    // Fifteen dice make three rolls of five. Counting from 0, die 5 opens the second roll with 1 +
    // 5 % 6 = 6, and die 14 closes the third with 1 + 14 % 6 = 3.
    ASSERT_EQ(fifteen.Rolls->size(), 3u);
    EXPECT_EQ((*fifteen.Rolls)[1][0].Die, 6);
    EXPECT_EQ((*fifteen.Rolls)[2][4].Die, 3);

    PlayTurnRequestV2 seven = ValueOf<PlayTurnRequestV2>(dice(7));
    // Seven is no multiple of five, so the rolls stay unset, and writing the request again leaves
    // the dice out.
    EXPECT_FALSE(seven.Rolls);
    EXPECT_EQ(BytesOf(seven), Hex("10 00 18 00 28 00"));

    // A run read into a request that holds a roll is appended to it.
    PlayTurnRequestV2 held;
    held.Rolls = std::vector<std::vector<Roll>> {std::vector<Roll>(5, Roll {6, true})};
    PlayTurnRequestV2 appended = ValueOf<PlayTurnRequestV2>(dice(5), held);
    // Five held and five read dice make ten, hence two rolls, with the held one first.
    ASSERT_EQ(appended.Rolls->size(), 2u);
    EXPECT_EQ((*appended.Rolls)[0][0].Die, 6);
    EXPECT_EQ((*appended.Rolls)[1][0].Die, 1);

    // Setting the flattened dice directly follows the same rule.
    PlayTurnRequestV2 set;
    set.SetRollsFlattened(std::vector<Roll>(4));
    EXPECT_FALSE(set.Rolls);
    set.SetRollsFlattened(std::vector<Roll>(10));
    EXPECT_EQ(set.Rolls->size(), 2u);
    EXPECT_EQ(set.RollsFlattened()->size(), 10u);
}

TEST(TrackIndicesRequest, SeenAndBurnedPositions)
{
    TrackIndicesRequest reroll;
    reroll.TurnNumber = 4;
    reroll.RollNumber = 1;
    const Ints previous {0, 1, 2, 3, 4};
    // Against the previous roll, 7 and 8 are new and count as seen, while 2 and 3 are gone and
    // count as burned; 0, 1 and 4 go in neither list. The span does not own its numbers, so
    // previous must live through the call.
    reroll.SetIndices(Ints {0, 1, 7, 8, 4}, std::span<const std::int32_t>(previous));
    EXPECT_EQ(reroll.IndicesSeen, (Ints {7, 8}));
    EXPECT_EQ(reroll.IndicesBurned, (Ints {2, 3}));
    EXPECT_EQ(BytesOf(reroll), Hex("08 04 10 01 18 07 18 08 20 02 20 03"));

    TrackIndicesRequest first;
    // Without a previous roll the five positions all count as seen, and the burned list stays
    // unset.
    first.SetIndices(Ints {0, 1, 2, 3, 4}, std::nullopt);
    EXPECT_FALSE(first.IndicesBurned);
    EXPECT_EQ(BytesOf(first), Hex("08 00 10 00 18 00 18 01 18 02 18 03 18 04"));

    const Ints shorter {0, 1};
    TrackIndicesRequest mismatched;
    // Three positions against two do not match in length, so the result is the same as for a first
    // roll.
    mismatched.SetIndices(Ints {5, 6, 7}, std::span<const std::int32_t>(shorter));
    EXPECT_EQ(mismatched.IndicesSeen, (Ints {5, 6, 7}));
    EXPECT_FALSE(mismatched.IndicesBurned);
}

#if RUVO_DEVELOPER
TEST(AutoplayRequest, UnsetBoundsStayUnset)
{
    AutoplayRequest request;
    request.GameId = "g";
    request.MinScore = 200;
    request.OpponentMaxScore = 100;
    Bytes bytes = BytesOf(request);
    // C8 01 is 0x48 + 128 = 200 and 64 is 100. The two unset bounds leave a gap between fields 2
    // and 5.
    EXPECT_EQ(bytes, Hex("0A 01 67 10 C8 01 28 64"));
    AutoplayRequest read = ValueOf<AutoplayRequest>(bytes);
    EXPECT_FALSE(read.MaxScore);
    EXPECT_FALSE(read.OpponentMinScore);
    EXPECT_EQ(read.OpponentMaxScore, 100);
    EXPECT_TRUE(read.IsValid().IsValid);
}
#endif

// ---- stars, solitaire and harvest

TEST(BoardStatusRecords, Bytes)
{
    SolitaireDrawStatusDto draw;
    draw.DrawAvailable = true;
    draw.CostCommodityKey = "BonusRoll";
    draw.CostQuantity = 2;
    EXPECT_EQ(BytesOf(draw), Hex("08 01 12 09 42 6F 6E 75 73 52 6F 6C 6C 18 02 20 00"));

    StarsStatusDto stars;
    stars.TurnsRemaining = 3;
    stars.CompletedCombos = 1;
    auto nudge = std::make_shared<StarsColumnNudgeStatusDto>();
    nudge->Column = 2;
    nudge->NudgeAvailable = true;
    nudge->FreeNudgesCount = 1;
    stars.ColumnNudgeStatus = std::map<std::int32_t, std::shared_ptr<StarsColumnNudgeStatusDto>> {{2, nudge}};
    Bytes bytes = BytesOf(stars);
    // Column 2 appears twice, as the map key and inside the value. The length 0C covers 08 02, 12
    // 08 and the eight bytes of the nudge status: 2 + 2 + 8 = 12.
    EXPECT_EQ(bytes, Hex("08 03 10 01 1A 0C 08 02 12 08 08 02 10 01 20 00 28 01 28 00 30 00 38 00"));
    StarsStatusDto read = ValueOf<StarsStatusDto>(bytes);
    EXPECT_EQ(read.ColumnNudgeStatus->at(2)->FreeNudgesCount, 1);
    // A column without an entry is missing from the map, and at would throw for it, so check
    // first.
    EXPECT_EQ(read.ColumnNudgeStatus->count(0), 0u);
    EXPECT_EQ(BytesOf(StarsStatusDto {}), Hex("08 00 10 00 28 00 30 00 38 00"));
    // A second entry for column 2 is an error, not a replacement of the first.
    EXPECT_EQ(ReadWire<StarsStatusDto>(Hex("1A 02 08 02 1A 02 08 02")).Error.Kind, wire::WireErrorKind::DuplicateKey);

    HarvestStatusDto harvest;
    harvest.CanUseFertilizer = true;
    // The flag is field 3. Field 2 is written as zero although it was not set here, and field 1 is
    // absent.
    EXPECT_EQ(BytesOf(harvest), Hex("10 00 18 01"));

    EXPECT_EQ(BytesOf(StarsNudgeRequest(2)), Hex("08 02"));
    EXPECT_EQ(BytesOf(SolitaireDrawRequest(14)), Hex("08 0E"));
    EXPECT_EQ(BytesOf(HarvestFertilizerRequest(14)), Hex("08 0E"));
}

} // namespace
} // namespace ruvo
