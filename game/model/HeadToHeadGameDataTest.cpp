/*
 * Exercises the two-player game models: how they pick the device player and the opponent, take
 * over a new record, and derive the game type from it. The models read a game record, while the
 * Game class shares the record's player objects. Most selection goes by the logged-in user, which
 * LogIn registers and TearDown removes so that one test's user does not reach the next; the local
 * models go by whose turn it is. The shared sample game has player 10, "ann", with 66 points and
 * player 20, "bob", with none.
 */
#include "game/model/Game.h"
#include "game/model/GameData.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "game/model/PvpGameData.h"
#include "game/model/TextResources.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/GameGetResponse.h"
#include "game/rules/DefaultRulesService.h"
#include "services/network/LoggedInUser.h"
#include "testing/CapturedLog.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// Answers with an id fixed at construction, so changing the user means registering a new object,
// as LogIn does.
class FixedUser final : public ILoggedInUser {
public:
    explicit FixedUser(std::optional<std::int32_t> id)
        : _id(id)
    { }
    std::optional<std::int32_t> LoggedInUserId() const override { return _id; }

private:
    std::optional<std::int32_t> _id;
};

// The least head-to-head model over a game record: the real one adds the game's own answers.
class HeadToHeadGame final : public DefaultGameData {
public:
    // Bases are initialised before members, so the base constructor reads the record before the
    // pointer is moved into _game.
    explicit HeadToHeadGame(std::shared_ptr<GameDto> game)
        : DefaultGameData(game.get())
        , _game(std::move(game))
    { }
    std::optional<std::string> GameId() const override { return _game->GameId; }
    std::int32_t CurrentPlayerId() const override { return _game->CurrentPlayerId; }
    // The return type is qualified because the method's own name hides the enumeration inside the
    // class. Before "::" a function name is ignored in lookup, so the body can do without the
    // qualifier.
    ruvo::GameType GameType() const override { return GameType::PvP; }
    std::optional<DateTime> LastMoveDate() const override { return _game->LastMoveDate; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool HasSoloWinConditionScore() const override { return false; }
    ruvo::GameOutcome GameOutcome() const override { return _game->Outcome; }
    ruvo::GameStatus GameStatus() const override { return _game->Status; }

private:
    // Keeps the record alive for the overrides above, which read it at every call; the base was
    // given just a plain pointer.
    std::shared_ptr<GameDto> _game;
};

class HeadToHeadGameData : public ::testing::Test {
protected:
    void TearDown() override { CommonServiceFactory::Unregister<ILoggedInUser>(); }

    // May be called again within a test: the later user replaces the earlier one for lookups made
    // from then on.
    static void LogIn(std::optional<std::int32_t> id)
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(id));
    }

    static std::shared_ptr<PlayerDto> Player(std::int32_t id, const char* name)
    {
        auto player = std::make_shared<PlayerDto>();
        player->UserId = id;
        player->Name = name;
        // The suffix lets tests tell the display name from the plain name.
        player->DisplayName = std::string(name) + " D";
        // Each player gets its own copy of the initial state, so points written for one do not
        // show up for the other.
        player->State = std::make_shared<ClientGameState>(ClientGameState::Initial());
        return player;
    }

    static std::shared_ptr<GameDto> Game()
    {
        auto game = std::make_shared<GameDto>();
        game->GameId = "pvp-1";
        game->Status = GameStatus::Playing;
        game->Outcome = GameOutcome::Unknown;
        game->Player1 = Player(10, "ann");
        game->Player2 = Player(20, "bob");
        // The board is indexed by the category's number, and at() throws if that lies outside it.
        // The two entries, 16 and 50, make up the total of 66 checked below.
        game->Player1->State->GameBoard->at(ToInt(RollCategory::Fours)) = 16;
        game->Player1->State->GameBoard->at(ToInt(RollCategory::Quintara)) = 50;
        game->Player1->LastRoll = std::make_shared<LastRollDto>();
        game->Player1->LastRoll->Category = RollCategory::Fours;
        game->Player1->LastRoll->Points = 16;
        game->Player1->LastRoll->Ruvo = std::vector<std::int32_t> {4, 4, 4, 4, 1};
        // Through the wire into a fresh record, as a reply brings it.
        return testing::ValueOf<std::shared_ptr<GameDto>>(testing::BytesOf(*game));
    }
};

TEST_F(HeadToHeadGameData, PlayersFromTheGameRecord)
{
    LogIn(20);
    HeadToHeadGame data(Game());
    ASSERT_TRUE(data.GameLayout());
    EXPECT_EQ(data.GameLayout()->CellCount(), 13);
    EXPECT_TRUE(data.IsTwoColumn());
    EXPECT_EQ(data.Game(), nullptr);
    EXPECT_FALSE(data.IsGameOver());
    EXPECT_TRUE(data.ShouldShowTurnIndicator());

    auto device = data.DevicePlayer();
    auto opponent = data.OpponentPlayer();
    ASSERT_TRUE(device && opponent);
    EXPECT_EQ(device->UserId(), 20);
    EXPECT_EQ(opponent->UserId(), 10);
    EXPECT_EQ(opponent->Name(), "ann");
    EXPECT_EQ(opponent->PreferredName(), "ann D");

    const auto* layout = data.GameLayout().get();
    // The layout translates a cell id to a category, here cell 4 to Fours. Without a layout, or
    // for id 14 on a board of 13 cells, the answer is 0.
    EXPECT_EQ(opponent->GetPointsByCellId(4, layout, nullptr, true), 16);
    EXPECT_EQ(opponent->GetPointsByCellId(4, nullptr, nullptr, true), 0);
    EXPECT_EQ(opponent->GetPointsByCellId(14, layout, nullptr, true), 0);
    // Cell 12 is the one that holds ann's 50 points; bob's board has nothing there.
    EXPECT_TRUE(opponent->HasScoreInCell(12, layout));
    EXPECT_FALSE(device->HasScoreInCell(12, layout));
    // The 50 points lie outside the left column, so that column gives 16 while the whole score is
    // 16 + 50 = 66.
    EXPECT_EQ(opponent->LeftColumnScore(nullptr, true), 16);
    EXPECT_EQ(opponent->GetGameStateBase()->Score(), 66);
    ASSERT_TRUE(opponent->LastRoll);
    EXPECT_EQ(opponent->LastRoll->GameCellId(), 4);
    EXPECT_EQ(opponent->LastRoll->Category(), RollCategory::Fours);
    EXPECT_EQ(device->LastRoll, nullptr);

    // The device player has not scored five of a kind, so it does not qualify for the bonus.
    DefaultRulesService rules;
    EXPECT_FALSE(data.DevicePlayerQualifiesForQuintaraBonus(&rules));
    // The same model is asked again after the user changes. The device player is looked up at each
    // call, so it is now ann, whose five-of-a-kind cell holds 50.
    LogIn(10);
    EXPECT_TRUE(data.DevicePlayerQualifiesForQuintaraBonus(&rules));
    EXPECT_NE(data.ToString().find("GameId=pvp-1"), std::string::npos);
}

TEST_F(HeadToHeadGameData, DeviceAndOpponentWhenIdsDoNotTellThemApart)
{
    auto same = Game();
    // Gives both players the id 10, so the device user matches either one.
    same->Player2->UserId = 10;
    LogIn(10);
    {
        HeadToHeadGame data(same);
        testing::CapturedLog log;
        // With two matches Player1 is the device's, and no opponent is named rather than a wrong
        // one.
        EXPECT_EQ(data.DevicePlayer(), data.Player1());
        EXPECT_EQ(data.OpponentPlayer(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warn,
                      "[GameData]: Unable to determine OpponentPlayer because both player Id matches device player id"),
            1U);
    }
    // Id 30 belongs to neither player.
    LogIn(30);
    {
        HeadToHeadGame data(Game());
        testing::CapturedLog log;
        EXPECT_EQ(data.DevicePlayer(), nullptr);
        // Counted before the opponent is asked for, so it covers a single device lookup.
        EXPECT_EQ(log.Count(LogLevel::Debug, "[GameData]: Neither player data Id matches device player id"), 1U);
        // Without a device player the opponent falls back to Player1.
        EXPECT_EQ(data.OpponentPlayer(), data.Player1());
    }
    // Nobody logged in: no player is the device's.
    CommonServiceFactory::Unregister<ILoggedInUser>();
    HeadToHeadGame data(Game());
    EXPECT_EQ(data.DevicePlayer(), nullptr);
    EXPECT_EQ(data.OpponentPlayer(), data.Player1());
    // With no device player the answer is true, and a null rules service is accepted.
    EXPECT_TRUE(data.DevicePlayerQualifiesForQuintaraBonus(nullptr));
}

TEST_F(HeadToHeadGameData, MissingDefaultLayoutDoesNotFailTheGame)
{
    LogIn(10);
    // Drops the layout kept from earlier use; otherwise the model would find it and never meet the
    // missing text resource below.
    TwoColumnGameLayout::ForgetDefaultLayout();
    {
        // The override lasts until the end of this block, which has to close before the layout is
        // asked for again.
        TextResources::ScopedOverride missing("DefaultGameLayout", std::nullopt);
        testing::CapturedLog log;
        HeadToHeadGame data(Game());
        EXPECT_EQ(data.GameLayout(), nullptr);
        EXPECT_FALSE(data.IsTwoColumn());
        // Finding the players needs the record and the user but no layout.
        EXPECT_EQ(data.DevicePlayer()->UserId(), 10);
        // The last roll keeps its cell and points; with no layout to name the cell it reads as Ones.
        ASSERT_TRUE(data.DevicePlayer()->LastRoll);
        EXPECT_EQ(data.DevicePlayer()->LastRoll->GameCellId(), 4);
        EXPECT_EQ(data.DevicePlayer()->LastRoll->Category(), RollCategory::Ones);
        // Just a lower bound is checked, because the layout may be asked for more than once while
        // it is missing.
        EXPECT_GE(log.Count(LogLevel::Warn, "Failed reading default game layout"), 1U);
    }
    // The failed read is not remembered: once the resource is back the layout loads, which also
    // restores it for later tests.
    EXPECT_TRUE(TwoColumnGameLayout::GetDefaultLayout());
}

TEST_F(HeadToHeadGameData, PlayerWithoutRecordAnswersFallbacks)
{
    // A player without a record still has to answer each question. The fallbacks differ by kind:
    // the id is 0, the display name is an empty string, and the plain name and the dice are
    // absent.
    PlayerDtoClientPlayerData player(nullptr);
    EXPECT_EQ(player.UserId(), 0);
    EXPECT_EQ(player.DisplayName(), "");
    EXPECT_EQ(player.Name(), std::nullopt);
    EXPECT_EQ(player.RolledDazu(), std::nullopt);
    EXPECT_EQ(player.GetGameStateBase()->GameboardSize(), 13);
    EXPECT_EQ(player.LastRoll, nullptr);
    player.SetScore(5);
    // There is no record to write to, so the score set just before is dropped without an error.
    EXPECT_EQ(player.Score(), 0);

    auto record = std::make_shared<PlayerDto>();
    record->RolledDazu = std::vector<std::int32_t> {1, 2, 3};
    PlayerDtoClientPlayerData withRecord(record);
    auto dice = withRecord.RolledDazu();
    // The getter hands out a copy, so this change must not reach the record. SetRolledDazu is the
    // way to write the dice through to it.
    dice->at(0) = 6;
    EXPECT_EQ(record->RolledDazu->at(0), 1);
    withRecord.SetRolledDazu({5, 5});
    EXPECT_EQ(record->RolledDazu, (std::vector<std::int32_t> {5, 5}));
}

TEST_F(HeadToHeadGameData, PvpModelFromRecordFollowsAPlayedTurn)
{
    LogIn(20);
    auto record = Game();
    record->CurrentPlayerId = 20;
    record->GameMode = GameMode::PvP;
    // The record's mode is set before the model is built, because the vanity key is chosen during
    // construction.
    PvpGameData data(record);
    EXPECT_EQ(data.GameId(), "pvp-1");
    EXPECT_EQ(data.GameType(), GameType::PvP);
    EXPECT_EQ(data.VanityGameboardCommodityKey, "VanityGameboards");
    EXPECT_FALSE(data.IsPVE());
    // Kept so that it can be compared with the player object found after the update.
    auto device = data.DevicePlayerDtoClientPlayerData();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->UserId(), 20);
    EXPECT_EQ(data.OpponentPlayer()->UserId(), 10);
    EXPECT_EQ(device->GetGameStateBase()->Score(), 0);

    // The device player scores 15 in Fives; the reply's record replaces the old one whole.
    auto played = Game();
    // This is a new record made from the sample game, not the first one edited, so nothing carries
    // over unless it is set here.
    played->CurrentPlayerId = 10;
    played->Player2->State->GameBoard->at(ToInt(RollCategory::Fives)) = 15;
    played->Player2->LastRoll = std::make_shared<LastRollDto>();
    played->Player2->LastRoll->Category = RollCategory::Fives;
    played->Player2->LastRoll->Points = 15;
    data.UpdateGameData(played);
    EXPECT_EQ(data.GameDtoRecord(), played);
    EXPECT_EQ(data.CurrentPlayerId(), 10);
    auto after = data.DevicePlayerDtoClientPlayerData();
    ASSERT_TRUE(after);
    // An update builds new player objects. Code that holds one from before the update goes on
    // seeing the old score, so it has to ask the model again.
    EXPECT_NE(after, device);
    EXPECT_EQ(after->GetGameStateBase()->Score(), 15);
    EXPECT_EQ(after->GetPointsByCellId(5, data.GameLayout().get(), nullptr, true), 15);
    ASSERT_TRUE(after->LastRoll);
    // The last roll was stored by category, and the layout turns Fives into cell id 5.
    EXPECT_EQ(after->LastRoll->GameCellId(), 5);
    // The board's cosmetic key was chosen when it opened and stays.
    data.VanityGameboardCommodityKey = "kept";
    // With a null record the answers fall back: the id becomes an empty string, the outcome
    // Unknown and the type None.
    data.UpdateGameData(std::shared_ptr<GameDto>());
    EXPECT_EQ(data.VanityGameboardCommodityKey, "kept");
    EXPECT_EQ(data.GameDtoRecord(), nullptr);
    EXPECT_EQ(data.GameId(), "");
    EXPECT_EQ(data.GameOutcome(), GameOutcome::Unknown);
    EXPECT_EQ(data.GameType(), GameType::None);
    // A null record keeps the players.
    EXPECT_EQ(data.DevicePlayerDtoClientPlayerData(), after);
}

// Nobody is logged in here: the type, the key and the flags follow from the record alone.
TEST_F(HeadToHeadGameData, PvpGameTypeByRecord)
{
    struct Case {
        GameMode mode;
        bool ranked;
        bool wagering;
        GameType type;
        bool pve;
        std::optional<std::string> vanityKey;
    };
    // The first row has both ranked and wagering set, and ranked wins. Modes without a type of
    // their own in this table become Local and count as PVE. The vanity key is set for plain PvP
    // and for Local, and left absent for the others.
    const Case cases[] = {
        {GameMode::PvP, true, true, GameType::PvPRanked, false, std::nullopt},
        {GameMode::PvP, false, true, GameType::PvPWagering, false, std::nullopt},
        {GameMode::PvP, false, false, GameType::PvP, false, "VanityGameboards"},
        {GameMode::TreeClimb, false, false, GameType::TreeClimb, true, std::nullopt},
        {GameMode::BossChallenge, false, false, GameType::DMS, false, std::nullopt},
        {GameMode::MasterShowdown, false, false, GameType::DMS, false, std::nullopt},
        {GameMode::Tournament, false, false, GameType::Local, true, "VanityGameboards"},
        {GameMode::SitAndGo, false, false, GameType::Local, true, "VanityGameboards"},
        {GameMode::Unknown, false, false, GameType::Local, true, "VanityGameboards"},
    };
    for (const auto& c : cases) {
        auto record = Game();
        record->GameMode = c.mode;
        record->IsRanked = c.ranked;
        if (c.wagering) {
            // The presence of a tier object is what makes the game a wagering one; its key may
            // stay unset.
            record->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
        }
        PvpGameData data(record);
        EXPECT_EQ(data.GameType(), c.type) << static_cast<int>(c.mode);
        EXPECT_EQ(data.IsPVE(), c.pve) << static_cast<int>(c.mode);
        // Of the types in the table, just TreeClimb has a solo win condition.
        EXPECT_EQ(data.HasSoloWinConditionScore(), c.type == GameType::TreeClimb);
        EXPECT_EQ(data.VanityGameboardCommodityKey, c.vanityKey) << static_cast<int>(c.mode);
    }
}

// The wagering tier is the record's tier key; the log text names the enumerations' values.
TEST_F(HeadToHeadGameData, PvpWageringTierAndTheLogTextComeFromTheRecord)
{
    auto record = Game();
    record->GameMode = GameMode::PvP;
    record->StartContext = StartContext::PostGameRematch;
    PvpGameData plain(record);
    EXPECT_EQ(plain.PvpWageringTier(), std::nullopt);

    // The tier is added to the record that the first model already uses, and a second model is
    // then built on it for the remaining checks.
    record->PvPWageringTier = std::make_shared<PvPWageringTierDto>();
    record->PvPWageringTier->TierKey = "gold";
    PvpGameData wager(record);
    EXPECT_EQ(wager.PvpWageringTier(), "gold");
    const auto text = wager.ToString();
    // The comma after each value makes the search match the whole value, so a longer name with the
    // same beginning would not pass.
    for (const char* expected : {"StartContext=PostGameRematch,", "GameType=PvPWagering,", "GameOutcome=Unknown,",
             "GameStatus=Playing,", "PvpWageringTier=gold,"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
    }
}

TEST_F(HeadToHeadGameData, PvpRecordWithoutPlayersHasNoDeviceOrOpponent)
{
    // A player without a record answers 0 as its id, so this login would match one if the model
    // made players for missing records.
    LogIn(0);
    auto record = std::make_shared<GameDto>();
    record->TournamentId = "t-1";
    PvpGameData data(record);
    EXPECT_EQ(data.DevicePlayer(), nullptr);
    EXPECT_EQ(data.OpponentPlayer(), nullptr);
    EXPECT_EQ(data.DevicePlayerDtoClientPlayerData(), nullptr);
    // The event id is read from the record's tournament id.
    EXPECT_EQ(data.EventId(), "t-1");
    // The pass-and-play model chooses by turn instead of by user, and it too has to cope with
    // missing players.
    PassAndPlayGameData local(record);
    EXPECT_EQ(local.DevicePlayer(), nullptr);
    EXPECT_EQ(local.OpponentPlayer(), nullptr);

    // With no record at all, the event id is an empty string and the vanity key is absent.
    PvpGameData none(nullptr);
    EXPECT_EQ(none.DevicePlayer(), nullptr);
    EXPECT_EQ(none.VanityGameboardCommodityKey, std::nullopt);
    EXPECT_EQ(none.EventId(), "");
}

TEST_F(HeadToHeadGameData, PassAndPlayDeviceIsWhoseTurnItIs)
{
    // Who is logged in does not matter on a shared device.
    LogIn(99);
    auto record = Game();
    record->CurrentPlayerId = 10;
    LocalGameModeGameData data(record);
    EXPECT_EQ(data.GameDto(), record);
    EXPECT_EQ(data.DevicePlayer(), data.Player1());
    EXPECT_EQ(data.OpponentPlayer(), data.Player2());
    // The model shares this record and reads the turn from it at every call, so changing the field
    // is enough to swap the two players without an update.
    record->CurrentPlayerId = 20;
    EXPECT_EQ(data.DevicePlayer(), data.Player2());
    EXPECT_EQ(data.OpponentPlayer(), data.Player1());
    // Neither has the turn: Player2 is the device's.
    record->CurrentPlayerId = 30;
    EXPECT_EQ(data.DevicePlayer(), data.Player2());
    EXPECT_EQ(data.OpponentPlayer(), data.Player1());

    // The submitter's record is replaced by an update along with the model's.
    auto next = Game();
    next->CurrentPlayerId = 10;
    // Kept to show that the update replaces the player objects as well as the record.
    auto oldPlayer1 = data.Player1();
    data.UpdateGameData(next);
    // Two accessors give out the record, and both have to follow the update or they would describe
    // different games.
    EXPECT_EQ(data.GameDto(), next);
    EXPECT_EQ(data.GameDtoRecord(), next);
    EXPECT_NE(data.Player1(), oldPlayer1);
    EXPECT_EQ(data.DevicePlayer(), data.Player1());
}

TEST_F(HeadToHeadGameData, ResignedGame)
{
    GameDto game;
    // A missing record and a record with no resigning player both count as not resigned.
    EXPECT_FALSE(GameDtoExtension::IsResignedGame(nullptr));
    EXPECT_FALSE(GameDtoExtension::IsResignedGame(&game));
    game.ResigningPlayerId = -1;
    EXPECT_FALSE(GameDtoExtension::IsResignedGame(&game));
    // The id 0 counts as a real player here while -1 stands for nobody, so a test for non-zero
    // would get both wrong.
    game.ResigningPlayerId = 0;
    EXPECT_TRUE(GameDtoExtension::IsResignedGame(&game));
    game.ResigningPlayerId = 20;
    EXPECT_TRUE(GameDtoExtension::IsResignedGame(&game));
}

TEST_F(HeadToHeadGameData, GameFindsItsPlayersOnceAndFollowsTheTurnWhenLocal)
{
    auto record = Game();
    record->PhantomUserName = "ghost";
    record->Status = GameStatus::Finalizing;
    GameGetResponse reply;
    reply.Game = record;
    reply.EndGameRewardContext = std::make_shared<EndGameRewardContext>();
    // The class name is qualified because the fixture's Game() helper hides it inside the tests.
    ruvo::Game game(reply);
    EXPECT_EQ(game.Player1, record->Player1) << "players are shared, not copied";
    EXPECT_EQ(game.EndGameReward(), reply.EndGameRewardContext);
    EXPECT_FALSE(game.PhantomUserName) << "the phantom name is not taken";
    // Finalizing already counts as over.
    EXPECT_TRUE(game.IsGameOver());

    // Nobody logged in: nothing is found, and nothing is kept.
    EXPECT_EQ(game.DevicePlayer(), nullptr);
    EXPECT_EQ(game.OpponentPlayer(), nullptr);
    LogIn(20);
    // The earlier null answers were not kept, so the lookup runs again now that there is a user.
    EXPECT_EQ(game.DevicePlayer(), record->Player2);
    EXPECT_EQ(game.OpponentPlayer(), record->Player1);
    // Found once: another user later still sees the first answer.
    LogIn(10);
    EXPECT_EQ(game.DevicePlayer(), record->Player2);
    // Replacing the device player has to renew the opponent too, which had been found as Player1
    // before.
    game.SetDevicePlayer(record->Player1);
    EXPECT_EQ(game.OpponentPlayer(), record->Player2);

    // A record without players answers none rather than failing.
    ruvo::Game empty(std::make_shared<GameDto>().get(), nullptr, nullptr);
    EXPECT_EQ(empty.DevicePlayer(), nullptr);
    EXPECT_EQ(empty.OpponentPlayer(), nullptr);
    // Nulls are accepted for all three arguments; the call just has to return.
    empty.Init(nullptr, nullptr, nullptr);

    // Pass and play: whoever has the turn; a current player that matches neither keeps the last answer.
    ruvo::Game local(record.get(), nullptr, nullptr);
    local.SetLocalStatus(true);
    // User 10 is still logged in, yet player 20 is expected: local status makes the turn decide
    // and not the user.
    local.CurrentPlayerId = 20;
    EXPECT_EQ(local.DevicePlayer(), record->Player2);
    EXPECT_EQ(local.OpponentPlayer(), record->Player1);
    local.CurrentPlayerId = 10;
    EXPECT_EQ(local.DevicePlayer(), record->Player1);
    EXPECT_EQ(local.OpponentPlayer(), record->Player2);
    local.CurrentPlayerId = 99;
    // The result depends on the order of these steps: the last match was player 10, so that answer
    // stays for the unknown id 99.
    EXPECT_EQ(local.DevicePlayer(), record->Player1);

    // The opponent's replacement goes into the record's place that is not the device user's.
    auto stranger = Player(30, "cat");
    // User 10 is logged in and sits in Player1, so the replacement goes to Player2.
    game.SetOpponentPlayer(stranger);
    EXPECT_EQ(game.Player2, stranger);
    // The user is now 30, who has just been placed in Player2, so the next replacement goes to
    // Player1. The place is chosen by the logged-in id, even though Player1 had been set as the
    // device player.
    LogIn(30);
    auto other = Player(40, "dan");
    game.SetOpponentPlayer(other);
    EXPECT_EQ(game.Player1, other);

    std::vector<std::string> changed;
    // Handlers are kept in a list and receive the name of the changed property.
    game.OnPropertyChanged.push_back([&changed](const std::string& name) { changed.push_back(name); });
    game.RaisePropertyChanged("Score");
    EXPECT_EQ(changed, (std::vector<std::string> {"Score"}));
}

TEST_F(HeadToHeadGameData, GameFlags)
{
    struct Case {
        std::optional<std::string> id;
        std::optional<std::int32_t> sitAndGoTier;
        bool local;
        bool fastPlay;
    };
    // Just the id "-1" marks a local game; an absent or an empty id does not. Fast play needs a
    // tier of 0 or more: 4 and 0 qualify, while -1 and an absent tier do not.
    const Case cases[] = {{"-1", 4, true, true}, {std::nullopt, -1, false, false}, {"12", std::nullopt, false, false},
        {"", 0, false, true}};
    for (const auto& c : cases) {
        ruvo::Game game;
        game.GameId = c.id;
        game.SitAndGoTierId = c.sitAndGoTier;
        EXPECT_EQ(game.IsLocalGame(), c.local) << c.id.value_or("none");
        EXPECT_EQ(game.IsFastPlay(), c.fastPlay) << c.id.value_or("none");
        // Neither the id nor the tier may switch on the other flags, which stay false on an
        // otherwise default game.
        EXPECT_FALSE(game.IsTournament() || game.IsWagering() || game.IsDms() || game.IsGameOver());
    }
}

} // namespace
} // namespace ruvo
