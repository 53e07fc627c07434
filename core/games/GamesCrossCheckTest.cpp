// The head-to-head game and player records, the games list and the board layout against the
// reference Protocol Buffers library: what we write, it reads with the same values and writes back
// byte for byte; what it writes, we read.
#include "core/games/testdata/GamesCrossCheck.pb.h"

#include "core/games/GameDto.h"
#include "core/games/GameLayoutDto.h"
#include "core/games/GameListRequest.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ruvo {
namespace {

using namespace testing;
namespace pb = games_crosscheck;

// Builds a player with nested records, lists and extreme numbers filled in, so that one game
// exercises many field kinds. The user id also goes into the name, which keeps the two players of
// a game distinguishable: 11 gives "name11", 12 gives "name12".
std::shared_ptr<PlayerDto> FullPlayer(std::int32_t userId)
{
    auto player = std::make_shared<PlayerDto>();
    player->UserId = userId;
    player->Name = "name" + std::to_string(userId);
    player->DisplayName = "";
    // A negative score checks that the sign survives the varint form.
    player->Score = -7;
    player->HasHiddenGame = true;
    player->GameBonusRollCount = 2;
    // Starts from the initial state because the next line writes through GameBoard: the board must
    // already exist and have at least four cells, or at(3) fails.
    player->State = std::make_shared<ClientGameState>(ClientGameState::Initial());
    player->State->GameBoard->at(3) = 12;
    player->State->LastPlayed = "l";
    // Two lists of different length. On the wire each becomes an entry keyed by its index, so the
    // second list travels under key 1, as the first test checks.
    player->State->Rolls = std::vector<std::vector<Roll>> {{Roll {1, false}, Roll {6, true}}, {Roll {2, true}}};
    // All 64 bits are set, the longest varint there is at ten bytes; a reader that stops at 32 or
    // 63 bits would lose part of it.
    player->StateVersion = std::numeric_limits<std::uint64_t>::max();
    player->PictureUrlSmall = "s";
    player->PictureUrlMedium = "m";
    player->PictureUrlLarge = "l";
    player->RolledDazu = std::vector<std::int32_t> {3, 1, 6};
    player->LastRoll = std::make_shared<LastRollDto>();
    // The number is cast rather than named, to show that the category travels as a plain number;
    // the reference must read 20.
    player->LastRoll->Category = static_cast<RollCategory>(20);
    player->LastRoll->Points = 30;
    player->LastRoll->Ruvo = std::vector<std::int32_t> {2, 3, 4, 5, 6};
    player->LastRoll->ActiveBuffIds = std::vector<std::string> {"b1", "b2"};
    player->LastRoll->GameEmoteCommodityKey = "emote";
    player->Level = 40;
    player->PlayerType = PlayerType::Bot;
    // A nested record left at its defaults must still count as present, which is different from a
    // null pointer.
    player->RankedPlayRank = std::make_shared<RankedPlayRankModel>();
    player->DoOverStatus = std::make_shared<DoOverStatusModel>();
    player->DoOverStatus->CostCommodityKey = "Dice";
    player->DoOverStatus->Cost = 5;
    player->DoOverStatus->HasGlobalFreeDoOver = true;
    player->UserPicture = std::make_shared<UserPicture>();
    player->UserPicture->Large = "big";
    return player;
}

// Builds the game that the byte comparison uses and that FullSummary turns into a list entry. A
// changed value here must also be changed in the expectations of both tests.
GameDto FullGame()
{
    GameDto game;
    game.GameId = "game-1";
    game.CreatedDate = DateTime(2024, 5, 6, 7, 8, 9, 10);
    game.GameOverDate = DateTime(2024, 5, 7);
    game.CurrentPlayerId = 11;
    // Zero is set on purpose: the optional must be written as a present 0, not dropped as if there
    // were no winner.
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
    // This version needs 41 bits, so it shows a cut to 32 bits at once: the result would be 0.
    game.Version = 1ull << 40;
    // The reference is expected to see this value as -1, so it also covers a negative enum number.
    game.StartContext = StartContext::LobalPlay;
    game.GameMode = GameMode::FamilyGames;
    game.TournamentId = "t";
    game.TournamentType = TournamentType::Leveled;
    game.Expiration = DateTime(2024, 6, 1);
    game.TournamentEntryCommodityKey = "Gems";
    // The first argument is what the reference must find in the decimal's low part, 12345.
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

// Goes from our writer to the reference and back. The value checks catch fields that land under
// the wrong number or type; the final byte comparison also catches a different field order or a
// default that one side writes and the other omits.
TEST(GamesCrossCheck, TheReferenceReadsOurGameAndWritesTheSameBytes)
{
    Bytes ours = BytesOf(FullGame());
    pb::GameDtoProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    // A field number that the reference schema lacks would be kept here instead of failing the
    // parse. This looks at the game message alone, not at the messages nested in it.
    EXPECT_TRUE(reference.unknown_fields().empty());
    EXPECT_EQ(reference.game_id(), "game-1");
    // Presence and value are checked separately, because an absent number would also read as 0.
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
    // Entry 1 carries key 1: the outer index of the roll lists is sent as an explicit key.
    EXPECT_EQ(reference.player1().state().rolls_container(1).key(), 1);
    EXPECT_EQ(reference.player1().state().game_board(3), 12);
    EXPECT_EQ(reference.player1().user_picture().large(), "big");
    EXPECT_EQ(reference.player1().player_type(), 1);
    EXPECT_EQ(reference.tournament_price_paid().lo(), 12345u);
    // The reference writes known fields in number order, so equal bytes mean that our fields come
    // in that order too, in nested messages as well.
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);
}

// Goes the other way: the reference fills only some fields, and our reader must take those and
// cope with the rest being absent.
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
    // Expected back as the same number, so the reader must not refuse or replace it.
    reference.set_player_type(127);
    reference.mutable_last_roll()->set_category(12);
    reference.mutable_last_roll()->add_active_buff_ids("x");
    reference.mutable_do_over_status()->set_number_available(2);
    auto* state = reference.mutable_state();
    state->set_turn_count(4);
    state->add_game_board(-1);
    auto* entry = state->add_rolls_container();
    // The entry holds key 0 and a single roll with only its die set. Our reader must turn this
    // into the list at index 0, with the roll's flag false.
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
    // Stops the test if a nested record is missing, since the checks below dereference all three
    // pointers.
    ASSERT_TRUE(player.LastRoll && player.DoOverStatus && player.State);
    // The 12 set above is the number of Chance.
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
    // Parsing our rewritten player shows that values taken from the reference also survive our
    // writer. A negative id, a list length and a die deep inside the roll lists stand for the
    // whole.
    ASSERT_TRUE(again.ParseFromString(TextOf(BytesOf(player))));
    EXPECT_EQ(again.user_id(), -5);
    EXPECT_EQ(again.rolled_dazu_size(), 2);
    EXPECT_EQ(again.state().rolls_container(0).value(0).die(), 5);
}

// Builds a list entry from the full game and then sets fields on top. Status, winner, outcome and
// the second player are not set here, so the list test's expectations on them also prove that the
// constructor copies them from the game.
GameInfoDto FullSummary()
{
    GameDto game = FullGame();
    // Cleared before the summary is built, so that the constructor sees a second player without
    // these rolls.
    game.Player2->Rolls.reset();
    GameInfoDto info(game);
    info.CreatedDate = DateTime(2024, 5, 6, 7, 8, 9, 10);
    info.OpponentUserId = 12;
    info.OpponentName = "opp";
    info.OpponentDisplayName = "";
    info.IsYourTurn = true;
    info.OpponentPictureUrlSmall = "s";
    info.OpponentPictureUrlMedium = "m";
    info.StartContext = StartContext::LobalPlay;
    info.UsersTurn = -2;
    info.UnreadMessageCount = 3;
    // Differs from the game's 1 << 40, so the list test can tell the summary's own version from
    // the game's.
    info.Version = 1ull << 50;
    // A set zero again: the reference must report the field as present.
    info.SeasonProgress = 0;
    info.TournamentId = "t";
    info.TournamentType = TournamentType::Leveled;
    info.EndGameRewardContext = std::make_shared<EndGameRewardContext>();
    // A key whose list is absent. It must still produce one entry, with the key and no values, so
    // the reader can know the key without any rewards.
    info.CommunityEventsPvPRewards = std::map<std::string, GameInfoDto::RewardList> {{"k", std::nullopt}};
    info.Rivalry = std::make_shared<RivalryDto>();
    info.PhantomUserName = "ph";
    // Written through the pointer, so the constructor must have created the first player's summary
    // from the game.
    info.Player1->Skin = "skin";
    info.Player1->TurnCount = 9;
    return info;
}

// Sends a full entry, a default one and a hidden one in one reply, which checks repeated messages,
// the split between shown and hidden games, and what a record writes when nothing is set.
TEST(GamesCrossCheck, TheReferenceReadsOurGamesListAndWritesTheSameBytes)
{
    GameListResponse list;
    // A new reply must already hold both lists, since entries are pushed without creating them
    // first.
    list.ShowGames->push_back(FullSummary());
    list.ShowGames->push_back(GameInfoDto {});
    GameInfoDto hidden;
    hidden.GameId = "gone";
    list.HideGames->push_back(hidden);
    Bytes ours = BytesOf(list);

    pb::GameListResponseProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    EXPECT_TRUE(reference.unknown_fields().empty());
    // The sizes are asserted because indexing past the end of a repeated field is not allowed.
    ASSERT_EQ(reference.show_games_size(), 2);
    ASSERT_EQ(reference.hide_games_size(), 1);
    const auto& full = reference.show_games(0);
    // Checked again for the entry itself, since the check on the reply does not look into nested
    // messages.
    EXPECT_TRUE(full.unknown_fields().empty());
    EXPECT_EQ(full.game_id(), "game-1");
    EXPECT_EQ(full.start_context(), -1);
    EXPECT_EQ(full.users_turn(), -2);
    EXPECT_EQ(full.version(), 1ull << 50);
    EXPECT_EQ(full.status(), 9);
    EXPECT_TRUE(full.has_season_progress());
    EXPECT_EQ(full.winning_player_id(), 0);
    EXPECT_EQ(full.tournament_type(), 4);
    EXPECT_EQ(full.phantom_user_type(), 2);
    EXPECT_EQ(full.outcome(), 7);
    EXPECT_TRUE(full.has_tree_climb_key());
    EXPECT_EQ(full.community_events_pv_p_rewards_size(), 1);
    EXPECT_EQ(full.community_events_pv_p_rewards(0).key(), "k");
    // No value was written for "k", yet its entry exists: one entry with zero values.
    EXPECT_EQ(full.community_events_pv_p_rewards(0).value_size(), 0);
    EXPECT_EQ(full.player1().skin(), "skin");
    EXPECT_EQ(full.player1().turn_count(), 9);
    EXPECT_EQ(full.player2().user_id(), 12);
    EXPECT_EQ(full.player2().last_roll().active_buff_ids_size(), 2);
    EXPECT_EQ(full.player2().user_picture().large(), "big");
    // The default entry shows both presence rules: an unset optional id writes nothing, while the
    // creation date is written even when nobody set it.
    EXPECT_FALSE(reference.show_games(1).has_game_id());
    EXPECT_TRUE(reference.show_games(1).has_created_date());
    EXPECT_EQ(reference.hide_games(0).game_id(), "gone");
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);
}

// Reads a sparse list from the reference, including numbers without a name and messages without
// content.
TEST(GamesCrossCheck, WeReadTheReferenceGamesList)
{
    pb::GameListResponseProto reference;
    auto* info = reference.add_show_games();
    info->set_game_id("g");
    info->set_opponent_user_id(-9);
    // GameStatus names 1 to 9 only. It passes other numbers through, so 42 must arrive unchanged.
    info->set_status(42);
    info->set_tournament_type(5);
    info->set_version(7);
    // Having the date message at all is what counts: the zero inside it must not make the date
    // look absent.
    info->mutable_last_move_date()->set_value(0);
    info->mutable_player1()->set_turn_count(4);
    info->mutable_player1()->mutable_last_roll()->add_ruvo(6);
    auto* entry = info->add_community_events_pv_p_rewards();
    entry->set_key("a");
    // Two messages with nothing set. Each still takes an element of its own, so the list under "a"
    // must have size 2.
    entry->add_value();
    entry->add_value();
    reference.add_hide_games()->set_game_id("h");

    auto read = ValueOf<GameListResponse>(Text(reference.SerializeAsString()));
    // Guards front() below, which needs a list that is not empty.
    ASSERT_EQ(read.ShowGames->size(), 1U);
    const auto& game = read.ShowGames->front();
    EXPECT_EQ(game.GameId, "g");
    EXPECT_EQ(game.OpponentUserId, -9);
    EXPECT_EQ(static_cast<int>(game.Status), 42);
    EXPECT_EQ(game.TournamentType, static_cast<TournamentType>(5));
    EXPECT_EQ(game.Version, 7u);
    EXPECT_TRUE(game.LastMoveDate);
    ASSERT_TRUE(game.Player1);
    EXPECT_EQ(game.Player1->TurnCount, 4);
    EXPECT_EQ(game.Player1->LastRoll->Ruvo, std::vector<std::int32_t> {6});
    ASSERT_TRUE(game.CommunityEventsPvPRewards);
    EXPECT_EQ(game.CommunityEventsPvPRewards->at("a")->size(), 2U);
    EXPECT_EQ(read.HideGames->front().GameId, "h");
}

// Covers float fields, lists of shared pointers and columns that may be absent, first from our
// writer to the reference and then from the reference to our reader.
TEST(GamesCrossCheck, BoardLayoutBothWays)
{
    GameLayoutDto layout;
    layout.ColumnLayout = std::make_shared<ColumnGameLayoutDto>();
    layout.ColumnLayout->LeftColumn = std::make_shared<ColumnDto>();
    auto cell = std::make_shared<GameCellDto>();
    cell->GameCellId = 7;
    cell->Category = RollCategory::Quintara;
    // 2.5 has an exact binary form, so the float can be compared for equality; the same goes for
    // -0.25 further down.
    cell->Multiplier = 2.5F;
    // The same object stands in the list twice. The writer must write it out in full both times,
    // which is why the checks below look at the second cell.
    layout.ColumnLayout->LeftColumn->GameCells = std::vector<std::shared_ptr<GameCellDto>> {cell, cell};
    layout.ColumnLayout->LeftColumn->Bonus = std::make_shared<ColumnBonusDto>();
    layout.ColumnLayout->LeftColumn->Bonus->BonusPoints = 35;
    // A column without cells must still be written, so that it differs from a column that is null.
    layout.ColumnLayout->RightColumn = std::make_shared<ColumnDto>();
    layout.StarsLayout = std::make_shared<StarsGameLayoutDto>();
    auto star = std::make_shared<StarsGameCellDto>();
    star->GameCellId = -1;
    // Cast from a plain number: the reference must read 40, so the cell's category is not limited
    // by a check on writing.
    star->Category = static_cast<RollCategory>(40);
    star->Row = 2;
    star->Column = 3;
    star->IsVisible = true;
    star->VisibleRowIndex = 1;
    layout.StarsLayout->GameCells = std::vector<std::shared_ptr<StarsGameCellDto>> {star};
    layout.StarsLayout->ComboBonuses = std::vector<std::int32_t> {10, -20};
    layout.StarsLayout->StampUrl = "";
    Bytes ours = BytesOf(layout);

    pb::GameLayoutProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    EXPECT_TRUE(reference.unknown_fields().empty());
    const auto& left = reference.column_layout().left_column();
    ASSERT_EQ(left.game_cells_size(), 2);
    EXPECT_EQ(left.game_cells(1).category(), 11);
    EXPECT_EQ(left.game_cells(1).multiplier(), 2.5F);
    // The bonus points were set and the threshold was not, so only the points may be present.
    EXPECT_FALSE(left.bonus().has_bonus_score_threshold());
    EXPECT_EQ(left.bonus().bonus_points(), 35);
    EXPECT_TRUE(reference.column_layout().has_right_column());
    const auto& stars = reference.stars_layout();
    EXPECT_EQ(stars.game_cells(0).game_cell_id(), -1);
    EXPECT_EQ(stars.game_cells(0).category(), 40);
    EXPECT_EQ(stars.game_cells(0).column(), 3);
    EXPECT_EQ(stars.game_cells(0).visible_row_index(), 1);
    EXPECT_EQ(stars.combo_bonuses(1), -20);
    EXPECT_TRUE(stars.has_stamp_url());
    EXPECT_FALSE(stars.has_in_game_header_image_url());
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);

    // What the reference writes (its own choices of which fields to set) we read.
    pb::GameLayoutProto theirs;
    auto* theirCell = theirs.mutable_stars_layout()->add_game_cells();
    theirCell->set_multiplier(-0.25F);
    theirCell->set_row(5);
    theirs.mutable_stars_layout()->add_combo_bonuses(3);
    // Asking for the right column creates the column layout around it but leaves the left column
    // unset, which the last check relies on.
    theirs.mutable_column_layout()->mutable_right_column()->add_game_cells()->set_game_cell_id(13);
    auto read = ValueOf<GameLayoutDto>(Text(theirs.SerializeAsString()));
    // Asserted together because the checks below go through these pointers; the left column is
    // left out, as it must be null.
    ASSERT_TRUE(read.StarsLayout && read.ColumnLayout && read.ColumnLayout->RightColumn);
    EXPECT_EQ(read.StarsLayout->GameCells->at(0)->Multiplier, -0.25F);
    EXPECT_EQ(read.StarsLayout->GameCells->at(0)->Row, 5);
    EXPECT_EQ(read.StarsLayout->ComboBonuses, std::vector<std::int32_t> {3});
    EXPECT_EQ(read.ColumnLayout->RightColumn->GameCells->at(0)->GameCellId, 13);
    // An absent column stays null instead of becoming an empty one.
    EXPECT_FALSE(read.ColumnLayout->LeftColumn);
}

} // namespace
} // namespace ruvo
