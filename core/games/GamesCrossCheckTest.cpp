// The head-to-head game and player records against the reference Protocol Buffers library: what we
// write, it reads with the same values and writes back byte for byte; what it writes, we read.
#include "core/games/testdata/GamesCrossCheck.pb.h"

#include "core/games/GameDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ruvo {
namespace {

using namespace testing;
namespace pb = games_crosscheck;

std::shared_ptr<PlayerDto> FullPlayer(std::int32_t userId)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = userId;
    player->Name = "name" + std::to_string(userId);
    player->DisplayName = "";
    player->Score = -7;
    player->HasHiddenGame = true;
    player->GameBonusRollCount = 2;
    player->State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    player->State->GameBoard->at(3) = 12;
    player->State->LastPlayed = "l";
    player->State->Rolls = std::vector<std::vector<Roll>> {{Roll {1, false}, Roll {6, true}}, {Roll {2, true}}};
    player->StateVersion = std::numeric_limits<std::uint64_t>::max();
    player->PictureUrlSmall = "s";
    player->PictureUrlMedium = "m";
    player->PictureUrlLarge = "l";
    player->RolledDazu = std::vector<std::int32_t> {3, 1, 6};
    player->LastRoll = std::make_shared<LastRollDto>();
    player->LastRoll->Category = static_cast<RollCategory>(20);
    player->LastRoll->Points = 30;
    player->LastRoll->Ruvo = std::vector<std::int32_t> {2, 3, 4, 5, 6};
    player->LastRoll->ActiveBuffIds = std::vector<std::string> {"b1", "b2"};
    player->LastRoll->GameEmoteCommodityKey = "emote";
    player->Level = 40;
    player->PlayerType = PlayerType::Bot;
    player->RankedPlayRank = std::make_shared<RankedPlayRankModel>();
    player->DoOverStatus = std::make_shared<DoOverStatusModel>();
    player->DoOverStatus->CostCommodityKey = "Dice";
    player->DoOverStatus->Cost = 5;
    player->DoOverStatus->HasGlobalFreeDoOver = true;
    player->UserPicture = std::make_shared<UserPicture>();
    player->UserPicture->Large = "big";
    return player;
}

GameDto FullGame()
{
    GameDto game;
    game.GameId = "game-1";
    game.CreatedDate = DateTime(2024, 5, 6, 7, 8, 9, 10);
    game.GameOverDate = DateTime(2024, 5, 7);
    game.CurrentPlayerId = 11;
    game.WinningPlayerId = 0;
    game.ResigningPlayerId = -1;
    game.Status = GameStatus::Finalizing;
    game.LastMove = "move";
    game.LastMoveDate = DateTime(2024, 5, 6, 23, 59, 59);
    game.LastRoll = std::make_shared<LastRollDto>();
    game.LastRoll->Category = RollCategory::Chance;
    game.LastRoll->Points = 22;
    game.Player1 = FullPlayer(11);
    game.Player2 = FullPlayer(12);
    game.IsGameAccepted = true;
    game.AcceptedDate = DateTime(2024, 5, 6, 8, 0);
    game.IsRandom = true;
    game.Version = 1ull << 40;
    game.StartContext = StartContext::LobalPlay;
    game.GameMode = GameMode::FamilyGames;
    game.TournamentId = "t";
    game.TournamentType = TournamentType::Leveled;
    game.Expiration = DateTime(2024, 6, 1);
    game.TournamentEntryCommodityKey = "Gems";
    game.TournamentPricePaid = Decimal(12345, 0, false, 2);
    game.SitAndGoTierId = 3;
    game.SitAndGoRoomId = "room";
    game.PhantomUserType = PhantomUserType::SMS;
    game.PhantomUserId = "p";
    game.IsRanked = true;
    game.PlayerCreatedRankedPlayAnteRewards = std::make_shared<RankedPlayAnteRewardData>();
    game.Player2RankedPlayAnteRewards = std::make_shared<RankedPlayAnteRewardData>();
    game.TurnTimeLimitMinutes = 60;
    game.TimeLimitLastTurnDate = DateTime(2024, 5, 6, 9, 0);
    game.Player1Gift = std::make_shared<GiftRewardDto>();
    game.Player2Gift = std::make_shared<GiftRewardDto>();
    game.PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    game.PvPWageringCounterChallengeForGameId = "counter";
    game.TreeClimbKey = "";
    game.Outcome = GameOutcome::Unknown;
    game.PhantomUserName = "phantom";
    game.OpenChallengeClubId = "club";
    return game;
}

TEST(GamesCrossCheck, TheReferenceReadsOurGameAndWritesTheSameBytes)
{
    Bytes ours = BytesOf(FullGame());
    pb::GameDtoProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    EXPECT_TRUE(reference.unknown_fields().empty());
    EXPECT_EQ(reference.game_id(), "game-1");
    EXPECT_TRUE(reference.has_winning_player_id());
    EXPECT_EQ(reference.winning_player_id(), 0);
    EXPECT_EQ(reference.resigning_player_id(), -1);
    EXPECT_EQ(reference.status(), 9);
    EXPECT_EQ(reference.version(), 1ull << 40);
    EXPECT_EQ(reference.start_context(), -1);
    EXPECT_EQ(reference.tournament_type(), 4);
    EXPECT_EQ(reference.outcome(), 7);
    EXPECT_TRUE(reference.has_tree_climb_key());
    EXPECT_EQ(reference.player2().user_id(), 12);
    EXPECT_EQ(reference.player1().state_version(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(reference.player1().rolled_dazu_size(), 3);
    EXPECT_EQ(reference.player1().last_roll().category(), 20);
    EXPECT_EQ(reference.player1().state().rolls_container_size(), 2);
    EXPECT_EQ(reference.player1().state().rolls_container(1).key(), 1);
    EXPECT_EQ(reference.player1().state().game_board(3), 12);
    EXPECT_EQ(reference.player1().user_picture().large(), "big");
    EXPECT_EQ(reference.player1().player_type(), 1);
    EXPECT_EQ(reference.tournament_price_paid().lo(), 12345u);
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);
}

TEST(GamesCrossCheck, WeReadTheReferencePlayer)
{
    pb::PlayerDtoProto reference;
    reference.set_user_id(-5);
    reference.set_display_name("d");
    reference.set_score(300);
    reference.set_state_version(18);
    reference.add_rolled_dazu(4);
    reference.add_rolled_dazu(2);
    reference.set_level(3);
    reference.set_player_type(127);
    reference.mutable_last_roll()->set_category(12);
    reference.mutable_last_roll()->add_active_buff_ids("x");
    reference.mutable_do_over_status()->set_number_available(2);
    auto* state = reference.mutable_state();
    state->set_turn_count(4);
    state->add_game_board(-1);
    auto* entry = state->add_rolls_container();
    entry->set_key(0);
    entry->add_value()->set_die(5);
    Bytes bytes = Text(reference.SerializeAsString());

    PlayerDto player = ValueOf<PlayerDto>(bytes);
    EXPECT_EQ(player.UserId, -5);
    EXPECT_EQ(player.DisplayName, "d");
    EXPECT_EQ(player.Score, 300);
    EXPECT_EQ(player.StateVersion, 18u);
    EXPECT_EQ(player.RolledDazu, (std::vector<std::int32_t> {4, 2}));
    EXPECT_EQ(player.Level, 3);
    EXPECT_EQ(static_cast<int>(player.PlayerType), 127);
    ASSERT_TRUE(player.LastRoll && player.DoOverStatus && player.State);
    EXPECT_EQ(player.LastRoll->Category, RollCategory::Chance);
    EXPECT_EQ(player.LastRoll->ActiveBuffIds, std::vector<std::string> {"x"});
    EXPECT_EQ(player.DoOverStatus->NumberAvailable, 2);
    EXPECT_EQ(player.State->TurnCount, 4);
    EXPECT_EQ(player.State->GameBoard, std::vector<std::int32_t> {-1});
    ASSERT_TRUE(player.State->Rolls);
    EXPECT_EQ((*player.State->Rolls)[0], (std::vector<Roll> {Roll {5, false}}));
    // The reference writes only the fields it holds; ours also writes the scalars it always writes,
    // so compare by reading ours back with the reference.
    pb::PlayerDtoProto again;
    ASSERT_TRUE(again.ParseFromString(TextOf(BytesOf(player))));
    EXPECT_EQ(again.user_id(), -5);
    EXPECT_EQ(again.rolled_dazu_size(), 2);
    EXPECT_EQ(again.state().rolls_container(0).value(0).die(), 5);
}

} // namespace
} // namespace ruvo
