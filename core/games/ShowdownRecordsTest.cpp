/*
 * Pins the wire contract of the showdown, computer-opponent, do-over and schedule records. Most
 * tests fill a record, compare its exact bytes or just its sequence of field numbers, and then
 * read hand-written bytes back. BytesOf and ValueOf serve the cases expected to succeed, while
 * WriteWire and ReadWire expose the error kind of a refusal. In the hex strings a tag is the field
 * number times eight plus the wire type, so 20 is field 4 as a plain number and 0A is field 1 with
 * a length.
 */
#include "core/games/DoOverRequest.h"
#include "core/games/GameModel.h"
#include "core/games/MutateGameRequest.h"
#include "core/games/PlayTurnResponse.h"
#include "core/games/PlayedGameTurnDto.h"
#include "core/games/PvEGameModel.h"
#include "core/games/RecurringSettingModel.h"
#include "core/games/RollCategoryWithPoints.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ruvo {
namespace {

using namespace testing;
using Ints = std::vector<std::int32_t>;
using Numbers = std::vector<std::uint32_t>;

TEST(ShowdownRecords, StatusTravelsCheckedAndAsAPlainNumber)
{
    GameModel game;
    game.Status = PvEGameStatus::Lost;
    // The status appears twice, as 20 09 (field 4) and 28 09 (field 5). Fields 2 and 13 are
    // written even at zero, while unset optional fields leave no bytes.
    EXPECT_EQ(BytesOf(game), Hex("10 00 20 09 28 09 68 00"));

    // Field 5 after field 4 wins, unchecked; writing it back is refused.
    auto read = ValueOf<GameModel>(Hex("20 04 28 07"));
    // Field 4 first sets 4 (Won), then field 5 overwrites it with 7 through the unchecked number.
    // The value is held in memory, but writing fails because field 4 checks it again.
    EXPECT_EQ(read.StatusOrdinal(), 7);
    EXPECT_EQ(WriteWire(read).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<GameModel>(Hex("20 07")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);

    for (auto status : {PvEGameStatus::NotStarted, PvEGameStatus::Playing, PvEGameStatus::Won, PvEGameStatus::Tied,
             PvEGameStatus::Lost}) {
        PvEGameModel pve;
        pve.Status = status;
        EXPECT_EQ(ValueOf<PvEGameModel>(BytesOf(pve)).Status, status);
        EXPECT_EQ(ValueOf<PvEGameStatus>(BytesOf(status)), status);
    }
    EXPECT_EQ(ReadWire<PvEGameModel>(Hex("20 06")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    // An enumeration written on its own travels as field 1, hence the tag 08 here instead of the
    // 20 used inside a game. The number 6 lies between Tied (5) and Lost (9) and names no status.
    EXPECT_EQ(ReadWire<PvEGameStatus>(Hex("08 06")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
}

TEST(ShowdownRecords, OptionalFieldsAndPlacesOfExactKinds)
{
    GameModel game;
    game.Player1 = std::make_shared<GameChallengerModel>();
    game.Player2 = std::make_shared<GamePlayerModel>();
    game.CurrentPosition = std::make_shared<TowerPositionModel>();
    game.LastRoll = std::make_shared<TurnModel>();
    EXPECT_EQ(FieldNumbers(BytesOf(game)), (Numbers {2, 4, 5, 6, 7, 13, 14, 17}));
    // A challenger compiles as a player, yet the writer accepts only the exact declared kind in
    // this place.
    game.Player2 = std::make_shared<GameChallengerModel>();
    EXPECT_EQ(WriteWire(game).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
    // Clears the player refused above, so that the next refusal can come only from the win
    // position.
    game.Player2.reset();
    game.WinPosition = std::make_shared<TowerStatusModel>();
    EXPECT_EQ(WriteWire(game).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);

    PvEGameModel pve;
    // The human player derives from the opponent type, so the pointer assignment compiles and the
    // mismatch shows up only when writing.
    pve.Opponent = std::make_shared<PvEPlayerModel>();
    EXPECT_EQ(WriteWire(pve).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
    pve.Opponent = std::make_shared<PvEOpponentModel>();
    pve.LastRoll = std::make_shared<TurnModel>();
    EXPECT_EQ(FieldNumbers(BytesOf(pve)), (Numbers {2, 4, 5, 7, 17}));
    // Fields 11 and 14 mean nothing here.
    EXPECT_EQ(ValueOf<PvEGameModel>(Hex("58 05 72 00 10 03")).CurrentPlayerId, 3);
}

TEST(ShowdownRecords, PlayersWriteTheirOwnBlocks)
{
    GameChallengerModel challenger;
    challenger.RolledDazu = Ints {4, 5};
    // Number 201 appears twice because each of the two queued dice is written under its own tag.
    // The plain player below has none of the fields from 201 on.
    EXPECT_EQ(FieldNumbers(BytesOf(challenger)), (Numbers {1, 4, 6, 9, 201, 201, 202, 203, 204, 205}));
    EXPECT_EQ(FieldNumbers(BytesOf(GamePlayerModel {})), (Numbers {1, 4, 6, 9}));
    // The tag of field 201 takes two bytes: CA 0C announces a packed list with a length, C8 0C a
    // single number. Both forms must give the same dice queue 4, 5.
    EXPECT_EQ(ValueOf<GameChallengerModel>(Hex("CA 0C 02 04 05")).RolledDazu, challenger.RolledDazu);
    EXPECT_EQ(ValueOf<GameChallengerModel>(Hex("C8 0C 04 C8 0C 05")).RolledDazu, challenger.RolledDazu);

    PvEPlayerModel player;
    player.RolledDazu = Ints {1};
    player.Picture = "p";
    EXPECT_EQ(FieldNumbers(BytesOf(player)), (Numbers {1, 4, 6, 9, 11, 201, 202}));
    EXPECT_EQ(FieldNumbers(BytesOf(PvEOpponentModel {})), (Numbers {1, 4, 6, 9}));
}

TEST(ShowdownRecords, ScoredRollsAndStates)
{
    TurnModel turn;
    turn.Category = static_cast<RollCategory>(99);
    // Hex 63 is 99: a category without a name is written as it is, unlike the checked status.
    EXPECT_EQ(BytesOf(turn), Hex("08 63 10 00"));
    EXPECT_EQ(ValueOf<TurnModel>(Hex("08 63")).CategoryOrdinal(), 99);

    RollCategoryWithPoints scored(RollCategory::FullHouse, 25);
    scored.Ruvo = Ints {2, 2, 3, 3, 3};
    TurnModel copied(scored);
    EXPECT_EQ(copied.Category, RollCategory::FullHouse);
    EXPECT_EQ(copied.Points, 25);
    EXPECT_EQ(copied.Ruvo, scored.Ruvo);
    PvETurnState pveTurn;
    pveTurn.Points = 4;
    EXPECT_EQ(TurnModel(pveTurn).Points, 4);

    GameStateModel state;
    state.GlobalBonusRollCount = 3;
    state.TowerStatus = std::make_shared<TowerStatusModel>();
    state.TowerStatus->GameId = "tg";
    GameResponse response;
    // Assigns only the base part of the reply. The equal bytes that follow show that the reply
    // form adds no field of its own to the state.
    static_cast<GameStateModel&>(response) = state;
    EXPECT_EQ(BytesOf(response), BytesOf(state));
    EXPECT_EQ(ValueOf<GameResponse>(BytesOf(state)).TowerStatus->GameId, "tg");
    // The packed list is two bytes long but holds one number, since FF 01 is the two-byte form of
    // 255.
    EXPECT_EQ(ValueOf<ClientGameStateModel>(Hex("0A 02 FF 01 10 01")).GameBoard, Ints {255});
}

TEST(ShowdownActions, TurnRequestFlattensRollsOfFive)
{
    PlayTurnRequest request;
    EXPECT_EQ(FieldNumbers(BytesOf(request)), (Numbers {101, 103, 104}));
    request.GameId = "g";
    // Three rolls of five dice, numbered 0 to 14 so that a swapped or lost die would show up in
    // the comparison. Only the dice of the last roll are marked kept.
    std::vector<PlayTurnRequest::RollArray> rolls(3, PlayTurnRequest::RollArray(5));
    for (int r = 0; r < 3; ++r)
        for (int d = 0; d < 5; ++d)
            rolls[r][d] = Roll {r * 5 + d, r == 2};
    request.SetRolls(rolls);
    request.StartContext = "DazuMasterShowdown";
    Bytes bytes = BytesOf(request);
    Numbers expected {1, 101};
    // The nested rolls travel as one flat list, so 3 times 5 dice give fifteen entries of field
    // 102. Reading cuts them back into groups of five.
    expected.insert(expected.end(), 15, 102);
    expected.insert(expected.end(), {103, 104, 105});
    EXPECT_EQ(FieldNumbers(bytes), expected);
    EXPECT_EQ(ValueOf<PlayTurnRequest>(bytes).Rolls(), rolls);

    // Seven dice are not whole rolls: nothing is kept, and no error is raised.
    Bytes seven;
    // Each pass appends one die as field 102 (B2 06). Seven leaves a remainder of two after one
    // full group of five, and the reader then drops the first five as well.
    for (int i = 0; i < 7; ++i)
        seven = Concat({seven, Hex("B2 06 02 08 01")});
    EXPECT_FALSE(ValueOf<PlayTurnRequest>(seven).Rolls());
    EXPECT_FALSE(ValueOf<PlayTurnRequest>(Bytes {}).Rolls());
}

TEST(ShowdownActions, RequestsNumberTheirOwnFields)
{
    PayAheadRequest payAhead;
    payAhead.GameId = "g";
    // The two expected-cost fields, 102 and 103, are absent until they are set.
    EXPECT_EQ(FieldNumbers(BytesOf(payAhead)), (Numbers {1, 101}));
    payAhead.ExpectedEntryCost = 5;
    payAhead.ExpectedEntryCommodityKey = "Gems";
    EXPECT_EQ(FieldNumbers(BytesOf(payAhead)), (Numbers {1, 101, 102, 103}));

    ResetExpirationRequest reset;
    reset.GameId = "g";
    reset.MaintainPosition = true;
    EXPECT_EQ(BytesOf(reset), Hex("0A 01 67 C8 0C 01"));
    // A8 06 is field 101, which this request does not use, so the flag keeps its default. Its own
    // field is 201 (C8 0C), as the bytes above show.
    EXPECT_FALSE(ValueOf<ResetExpirationRequest>(Hex("A8 06 01")).MaintainPosition);
    DoOverMutateGameRequest doOver;
    doOver.BonusRollsSpent = 10;
    EXPECT_EQ(BytesOf(doOver), Hex("C8 0C 0A"));
    // The 3 under field 101 is ignored and only the 2 under field 201 counts.
    EXPECT_EQ(ValueOf<DoOverMutateGameRequest>(Hex("A8 06 03 C8 0C 02")).BonusRollsSpent, 2);
    EXPECT_EQ(BytesOf(RewindGameRequest {}), Bytes {});
    EXPECT_TRUE(doOver.IsValid().IsValid);

    // The shared base cannot be created by a reader, even from an empty message.
    EXPECT_EQ(
        ReadWire<std::shared_ptr<MutateGameRequest>>(Bytes {}).Error.Kind, wire::WireErrorKind::CannotCreateInstance);
    EXPECT_EQ(ReadWire<std::shared_ptr<MutateGameRequest>>(Hex("0A 00")).Error.Kind,
        wire::WireErrorKind::CannotCreateInstance);
}

TEST(ShowdownActions, RepliesAndTheirDefaultLists)
{
    MutateGameResponse mutate;
    mutate.CompletedAchievements
        = {std::make_shared<AchievementWithProgress>(), std::make_shared<AchievementWithProgress>()};
    EXPECT_EQ(FieldNumbers(BytesOf(mutate)), (Numbers {3, 401, 401}));
    auto none = ValueOf<MutateGameResponse>(BytesOf(MutateGameResponse {}));
    EXPECT_TRUE(none.CompletedAchievements.empty());

    PlayTurnResponse turn;
    EXPECT_TRUE(BytesOf(turn).empty());
    EXPECT_FALSE(turn.States);
    // This list starts present but empty while the states start unset; neither writes anything, so
    // the bytes alone cannot tell them apart.
    EXPECT_TRUE(turn.BonusGoalRewardsGranted && turn.BonusGoalRewardsGranted->empty());
    // A reply form derives from the state, but the exact-kind rule also holds for the elements of
    // a list.
    turn.States = std::vector<std::shared_ptr<GameStateModel>> {std::make_shared<GameResponse>()};
    EXPECT_EQ(WriteWire(turn).Error.Kind, wire::WireErrorKind::UnexpectedSubtype);
    // Two states arrive under field 1: an empty one, then one whose field 3 is 1. Fields 2, 4 and
    // 6 each bring one empty record, and an empty record still counts as an element.
    auto read = ValueOf<PlayTurnResponse>(Hex("0A 00 0A 02 18 01 12 00 22 00 32 00"));
    ASSERT_EQ(read.States->size(), 2U);
    EXPECT_EQ(read.States->at(1)->GlobalBonusRollCount, 1);
    EXPECT_EQ(read.RewardsGranted.size(), 1U);
    EXPECT_EQ(read.CompletedAchievements.size(), 1U);
    EXPECT_EQ(read.BonusGoalRewardsGranted->size(), 1U);

    PvEPlayTurnResponse pve;
    EXPECT_TRUE(BytesOf(pve).empty());
    EXPECT_FALSE(pve.States);

    Response<MutateGameResponse> failed;
    failed.IsSuccess = false;
    // Only the success flag is written; the unset payload leaves no bytes.
    EXPECT_EQ(BytesOf(failed), Hex("10 00"));
}

TEST(ShowdownActions, TurnStateBuffsAppendInPlace)
{
    PvETurnState state;
    state.ActiveBuffIds = std::vector<std::string> {"a", "b"};
    state.Rolls = std::vector<std::vector<Roll>> {{Roll {1, true}}};
    Bytes bytes = BytesOf(state);
    // Field 5 appears once per buff, and the rolls leave no trace because they are not a wire
    // field.
    EXPECT_EQ(FieldNumbers(bytes), (Numbers {1, 2, 5, 5}));
    PvETurnState held;
    held.ActiveBuffIds = std::vector<std::string> {"old"};
    // Reads into a record that already holds a buff. List elements are added behind the existing
    // ones, so a caller reusing a record keeps its old entries.
    auto read = ValueOf(bytes, held);
    EXPECT_EQ(read.ActiveBuffIds, (std::vector<std::string> {"old", "a", "b"}));
    EXPECT_FALSE(read.Rolls);
}

TEST(DoOverRecords, AllowanceRules)
{
    DoOverStatusModel status;
    status.Cost = 0;
    status.NumberAvailable = 1;
    status.NumberRemainingInGame = 1;
    EXPECT_TRUE(status.CanOfferDoOver());
    EXPECT_TRUE(status.IsShownAsFree());
    EXPECT_EQ(status.BonusRollsToSpend(), 0);

    // The same status is changed step by step from here on, so each expectation depends on the
    // assignments before it. With a cost of 10, one free do-over brings the price to 0, none
    // leaves it at 10, and the global free one brings it back to 0.
    status.Cost = 10;
    status.FreeNumberAvailable = 1;
    EXPECT_TRUE(status.IsShownAsFree());
    EXPECT_EQ(status.BonusRollsToSpend(), 0);
    status.FreeNumberAvailable = 0;
    EXPECT_FALSE(status.IsShownAsFree());
    EXPECT_EQ(status.BonusRollsToSpend(), 10);
    status.HasGlobalFreeDoOver = true;
    EXPECT_TRUE(status.IsShownAsFree());
    EXPECT_EQ(status.BonusRollsToSpend(), 0);

    status.NumberAvailable = 3;
    // Three are still available, but the limit for this game is used up, and that alone blocks the
    // offer.
    status.NumberRemainingInGame = 0;
    EXPECT_FALSE(status.CanOfferDoOver());

    status.CostCommodityKey = "Dice";
    const Bytes bytes = BytesOf(status);
    EXPECT_EQ(bytes, Hex("12 04 44 69 63 65 18 0A 20 03 28 00 30 00 38 01"));
    EXPECT_EQ(ValueOf<DoOverStatusModel>(bytes), status);
}

TEST(DoOverRecords, RequestAndConfig)
{
    EXPECT_EQ(BytesOf(DoOverRequest {}), Hex("08 00"));
    DoOverConfig config;
    EXPECT_FALSE(config.HasCost());
    // Twelve entries do not count as a cost and a thirteenth does. All are default records, so the
    // length of the list decides here, not the amounts in it.
    config.CostByTurn = std::vector<std::shared_ptr<DoOverCost>>(12);
    for (auto& cost : *config.CostByTurn)
        cost = std::make_shared<DoOverCost>();
    EXPECT_FALSE(config.HasCost());
    config.CostByTurn->push_back(std::make_shared<DoOverCost>());
    EXPECT_TRUE(config.HasCost());
    DoOverConfig held;
    held.CostByTurn = std::vector<std::shared_ptr<DoOverCost>> {std::make_shared<DoOverCost>()};
    // Reading appends to the held list: one entry already there plus thirteen read make 14.
    EXPECT_EQ(ValueOf(BytesOf(config), held).CostByTurn->size(), 14U);
    EXPECT_EQ(BytesOf(*config.CostByTurn->front()), Hex("10 00"));
}

TEST(ScheduleRecords, WeekdaysNeverTravelAndScoringParadigmIsChecked)
{
    RecurringSettingModel schedule;
    schedule.WeekdayIndices = Ints {0, 6};
    schedule.StartTime = "10:00";
    schedule.ScheduledMinutes = 90;
    Bytes bytes = BytesOf(schedule);
    EXPECT_EQ(FieldNumbers(bytes), (Numbers {2, 3}));
    EXPECT_FALSE(ValueOf<RecurringSettingModel>(bytes).WeekdayIndices);
    EXPECT_EQ(BytesOf(RecurringSettingModel {}), Hex("18 00"));
    // Field 1 is sent once with a length and once as a plain number, and both are skipped, so the
    // days stay unset.
    EXPECT_FALSE(ValueOf<RecurringSettingModel>(Hex("0A 02 08 01 08 03")).WeekdayIndices);

    EXPECT_EQ(ValueOf<ScoringParadigm>(BytesOf(ScoringParadigm::TopScore)), ScoringParadigm::TopScore);
    EXPECT_EQ(BytesOf(ScoringParadigm::CumulativeScore), Hex("08 00"));
    // Two is the first number past TopScore; the check refuses it when writing as well as when
    // reading.
    EXPECT_EQ(WriteWire(static_cast<ScoringParadigm>(2)).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<ScoringParadigm>(Hex("08 02")).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
}

TEST(PlayedTurnRecord, AbsentAndEmptyDiceWriteNothing)
{
    common::GameTurnDto turn;
    turn.GameCellId = 4;
    EXPECT_EQ(BytesOf(turn), Hex("08 04 10 00"));
    EXPECT_FALSE(ValueOf<common::GameTurnDto>(BytesOf(turn)).Ruvo);
    // An empty list writes the same bytes as an unset one, so after a round trip it comes back
    // unset.
    turn.Ruvo = Ints {};
    EXPECT_EQ(BytesOf(turn), Hex("08 04 10 00"));
    EXPECT_FALSE(ValueOf<common::GameTurnDto>(BytesOf(turn)).Ruvo);
}

} // namespace
} // namespace ruvo
