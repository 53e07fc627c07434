// Pass-and-play games: the record, the rebuilt game and its summary, the ids, and a whole game played,
// stored and reloaded after a restart.
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerTestSupport.h"
#include "game/manager/LocalGameDataExtensions.h"
#include "game/model/Game.h"
#include "services/core/ObfuscatedFileStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ruvo::gamestest {
namespace {

using LocalGamesTest = GamesManagerFixture;
namespace Local = LocalGameDataExtensions;

// Fills the first cells with the given points and leaves the rest at -1, so Grid(0, 0) is a fresh
// grid. There is no bounds check: scored must not exceed 13.
std::vector<std::int32_t> Grid(int scored, int points)
{
    std::vector<std::int32_t> grid(13, -1);
    for (int i = 0; i < scored; ++i) {
        grid[static_cast<std::size_t>(i)] = points;
    }
    return grid;
}

// The scores are passed separately and need not equal the sum of the grid, whose filled cells hold
// 1. Tests can thus set the turn count and the result independently.
std::shared_ptr<LocalGameData> Record(int scored1, int scored2, int score1 = 0, int score2 = 0, bool over = false)
{
    return Local::Create("-5", Grid(scored1, 1), Grid(scored2, 1), std::make_shared<LastRollDto>(),
        std::make_shared<LastRollDto>(), over, "", score1, score2);
}

// Answers with the same die whatever type is asked for. The quantity of 3 lets a test see that the
// number of copies is carried over as well as the key.
struct VanityDie final : IVanityItemManager {
    std::optional<VanityItem> GetEquippedVanityItem(VanityItemType) const override
    {
        return VanityItem {"Dice.Gold", VanityItemType::VanityDazu, 3};
    }
};

TEST_F(LocalGamesTest, TurnsFollowFromTheGrids)
{
    struct Case {
        int Scored1, Scored2;
        bool Player1Turn;
    };
    // Covers the opening, a level count, player 1 one turn ahead, and the full board, where level
    // counts still name player 1.
    for (const auto& c : {Case {0, 0, true}, Case {3, 3, true}, Case {4, 3, false}, Case {13, 13, true}}) {
        const auto boards = Local::ParseGameboards(*Record(c.Scored1, c.Scored2));
        EXPECT_EQ(boards.Player1TurnCount, c.Scored1);
        EXPECT_EQ(boards.Player2TurnCount, c.Scored2);
        EXPECT_EQ(boards.IsPlayer1Turn, c.Player1Turn) << c.Scored1 << " and " << c.Scored2;
    }
}

TEST_F(LocalGamesTest, AStoredGridShorterThanTheBoardReadsAsAFreshGrid)
{
    LocalGameData damaged;
    damaged.gameIdString = "-3";
    // Two cells where 13 are needed. Player 2's grid is whole, which shows that one bad grid does
    // not reset the other.
    damaged.player1Gameboard = std::vector<std::int32_t> {4, 5};
    damaged.player2Gameboard = Grid(2, 3);
    const auto game = Local::GenerateLocalGameDtoFromData(damaged);
    // Stops the test here if a player or state is missing, since the next lines dereference them.
    ASSERT_TRUE(game.Player1 && game.Player1->State && game.Player2 && game.Player2->State);
    EXPECT_EQ(game.Player1->State->GameBoard, Grid(0, 0));
    EXPECT_EQ(game.Player2->State->GameBoard, Grid(2, 3));
    // Exactly one warning, naming player 1: the intact grid of player 2 must not be reported.
    EXPECT_EQ(
        Logs->Count(LogLevel::Warn, "A local game's player 1 grid has fewer than 13 cells; it is read as a fresh grid"),
        1U);
}

TEST_F(LocalGamesTest, FinishedRecordsGiveOutcomesFromPlayerOnesSide)
{
    struct Case {
        const char* Name;
        int Score1, Score2;
        bool Forfeit, Player1Forfeit;
        GameStatus Status;
        GameOutcome Outcome;
        // An empty optional here means that the field must be unset, as for the winner of a tie.
        std::optional<std::int32_t> Winner, Resigner;
    };
    // In both forfeit rows the player who gives up wins or loses against the score: at 10 to 90
    // player 1 still wins because player 2 resigned. A rebuild that looked at the scores first
    // would fail these rows.
    const Case cases[] = {
        {"player 1 wins", 210, 180, false, false, GameStatus::Won, GameOutcome::Won, DeviceUserId, std::nullopt},
        {"player 2 wins", 180, 210, false, false, GameStatus::Won, GameOutcome::Lost, -1, std::nullopt},
        {"tie", 200, 200, false, false, GameStatus::Tied, GameOutcome::Tied, std::nullopt, std::nullopt},
        {"player 2 forfeits", 10, 90, true, false, GameStatus::Resigned, GameOutcome::OpponentResigned, DeviceUserId,
            -1},
        {"player 1 forfeits", 90, 10, true, true, GameStatus::Resigned, GameOutcome::Resigned, -1, DeviceUserId},
    };
    for (const auto& c : cases) {
        auto record = Record(13, 13, c.Score1, c.Score2, true);
        // Set after Record, because the Create overload it uses has no parameters for the forfeit
        // flags.
        record->wasForfiet = c.Forfeit;
        record->player1Forfiet = c.Player1Forfeit;
        const auto game = Local::GenerateLocalGameDtoFromData(*record);
        EXPECT_EQ(game.Status, c.Status) << c.Name;
        EXPECT_EQ(game.Outcome, c.Outcome) << c.Name;
        EXPECT_EQ(game.WinningPlayerId, c.Winner) << c.Name;
        EXPECT_EQ(game.ResigningPlayerId, c.Resigner) << c.Name;
        EXPECT_TRUE(game.GameOverDate.has_value()) << c.Name;
        // The summary is built by separate code, so the same expectations are run against it to
        // keep the two in step.
        const auto summary = Local::GenerateGameSummary(*record);
        EXPECT_EQ(summary->Status, c.Status) << c.Name;
        EXPECT_EQ(summary->WinningPlayerId, c.Winner) << c.Name;
        EXPECT_EQ(summary->ResigningPlayerId, c.Resigner) << c.Name;
        EXPECT_EQ(summary->OpponentName, "Local Match");
        EXPECT_EQ(summary->OpponentUserId, -1);
    }
}

TEST_F(LocalGamesTest, AFreshGameIsStoredAtOnceWithTwoFreshPlayers)
{
    // Registered before the game is made, because the die is looked up while each player is being
    // built.
    CommonServiceFactory::Register<IVanityItemManager>(std::make_shared<VanityDie>());
    auto& manager = StartManager();
    Settle();
    const auto game = Local::PrepareLocalGame(manager);
    EXPECT_EQ(game.GameId, "-1");
    EXPECT_EQ(game.Status, GameStatus::Playing);
    EXPECT_EQ(game.Outcome, GameOutcome::Unknown);
    EXPECT_EQ(game.CurrentPlayerId, DeviceUserId);
    for (const auto& player : {game.Player1, game.Player2}) {
        EXPECT_EQ(player->State->GameBoard, Grid(0, 0));
        // The size is asserted before the loop, so that an empty queue cannot pass by having no
        // values to check.
        ASSERT_EQ(player->RolledDazu->size(), 20U);
        for (auto value : *player->RolledDazu) {
            EXPECT_TRUE(value >= 1 && value <= 6);
        }
        // Checked for both players: player 2 has no account and plays with the device user's die.
        EXPECT_EQ(player->EquippedVanityItems->Items->at("VanityDazu"), "Dice.Gold");
        EXPECT_EQ(player->EquippedVanityItems->VanityDazuCopiesOwned, 3);
        EXPECT_EQ(player->GameBonusRollCount, 1);
    }
    EXPECT_EQ(game.Player1->DisplayName, "Device User");
    EXPECT_EQ(game.Player2->UserId, -1);
    EXPECT_EQ(game.Player2->DisplayName, "Player 2");
    // Nothing is awaited between making the game and this check, so the game must be listed as
    // soon as PrepareLocalGame returns.
    EXPECT_EQ(IdsOf(manager.YourTurnRegularPvpGames()), std::vector<std::string> {"-1"});
}

// A whole pass-and-play game: made, played turn by turn as the local submitter stores it, finished,
// and found again after a restart with its result; its end raises one GameOverEvent.
TEST_F(LocalGamesTest, AGamePlayedToItsEndIsReloadedAfterARestart)
{
    std::vector<GameOverEvent> overs;
    nettest::EventRecorder<GameOverEvent> recorder(overs);
    DomainEvents::RegisterDomainEventHandler(recorder);
    auto& manager = StartManager();
    Settle();
    std::shared_ptr<Game> game;
    manager.GetLocalGame("-9", [&](std::shared_ptr<Game> made) { game = std::move(made); });
    // The callback must already have run when GetLocalGame returns, as nothing is awaited in
    // between.
    ASSERT_TRUE(game);
    const std::string id = *game->GameId;
    EXPECT_EQ(id, "-1") << "an unknown id makes a new game with a new id";

    // 26 turns are 13 for each player. Even turns belong to player 1 and odd ones to player 2, and
    // turn / 2 gives the cell: turns 0 and 1 fill cell 0, turns 24 and 25 fill cell 12.
    for (int turn = 0; turn < 26; ++turn) {
        auto& player = turn % 2 == 0 ? game->Player1 : game->Player2;
        (*player->State->GameBoard)[static_cast<std::size_t>(turn / 2)] = turn % 2 == 0 ? 20 : 10;
        // Player 1 ends with 13 times 20, or 260, and player 2 with 13 times 10, or 130.
        player->Score += turn % 2 == 0 ? 20 : 10;
        game->LastMove = "turn " + std::to_string(turn);
        // The result is set before the update below, so that the last stored record is that of a
        // finished game. Outcome is left alone here.
        if (turn == 25) {
            game->Status = GameStatus::Won;
            game->WinningPlayerId = DeviceUserId;
        }
        manager.UpdateCachedLocalGame(*game, false);
        Step(1);
        if (turn == 25) {
            // What the local submitter raises at the end.
            DomainEvents::Raise(
                GameOverEvent(game->ToGameDto(), nullptr, nullptr, GameType::PvP, {}, nullptr, {}, false));
        }
    }
    Settle();
    // A finished game leaves the list of games to play but stays among the summaries, as the next
    // check shows.
    EXPECT_TRUE(manager.YourTurnRegularPvpGames().empty());
    EXPECT_EQ(manager.GameSummaries().front()->Status, GameStatus::Won);

    auto& restarted = Restart();
    Settle();
    std::shared_ptr<Game> reloaded;
    restarted.GetLocalGame(id, [&](std::shared_ptr<Game> found) { reloaded = std::move(found); });
    Settle();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->GameId, id);
    EXPECT_EQ(reloaded->Status, GameStatus::Won);
    // The loop never set an outcome; this one is worked out from the stored scores, 260 against
    // 130.
    EXPECT_EQ(reloaded->Outcome, GameOutcome::Won);
    EXPECT_EQ(reloaded->WinningPlayerId, DeviceUserId);
    EXPECT_EQ(reloaded->Player1->Score, 260);
    EXPECT_EQ(reloaded->Player2->Score, 130);
    // Counted from the filled cells of the stored grid, since the loop never touches TurnCount.
    EXPECT_EQ(reloaded->Player1->State->TurnCount, 13);
    EXPECT_EQ(reloaded->LastMove, "turn 25");
    ASSERT_EQ(restarted.GameSummaries().size(), 1U);
    EXPECT_EQ(restarted.GameSummaries().front()->Status, GameStatus::Won);

    // Counted after the restart and reload, so a second event recorded on the way would show up
    // here.
    ASSERT_EQ(overs.size(), 1U);
    EXPECT_EQ(overs[0].GameType, GameType::PvP);
    EXPECT_FALSE(overs[0].IsForfeit);
    EXPECT_EQ(overs[0].RewardsDto, nullptr);
    EXPECT_EQ(overs[0].RivalryDto, nullptr);
    // The recorder and its vector are locals, so the handler must be removed before they go out of
    // scope.
    DomainEvents::UnregisterDomainEventHandler(recorder);
}

TEST_F(LocalGamesTest, IdsCycleThroughTwentyButNeverReplaceAGameStillBeingPlayed)
{
    auto& manager = StartManager();
    Settle();
    std::vector<std::string> ids;
    // None of these games is finished, so each call has to find an unused id, from "-1" down to
    // "-20".
    for (int i = 0; i < 20; ++i) {
        ids.push_back(*Local::PrepareLocalGame(manager).GameId);
    }
    EXPECT_EQ(ids.front(), "-1");
    EXPECT_EQ(ids.back(), "-20");

    // All twenty are being played: the next one goes below "-20" and nothing is replaced.
    EXPECT_EQ(*Local::PrepareLocalGame(manager).GameId, "-21");
    Settle();
    EXPECT_EQ(manager.GameSummaries().size(), 21U);

    // A finished game's id is handed out again, and that finished game is replaced.
    std::shared_ptr<Game> second;
    manager.GetLocalGame("-2", [&](std::shared_ptr<Game> game) { second = std::move(game); });
    ASSERT_TRUE(second);
    // Resigning finishes game "-2" and so frees its id, while the other twenty games remain in
    // play.
    second->Status = GameStatus::Resigned;
    second->ResigningPlayerId = DeviceUserId;
    manager.UpdateCachedLocalGame(*second, true);
    // Finishing a game does not remove it: it is still counted until its id is used again.
    EXPECT_EQ(manager.GameSummaries().size(), 21U);
    const auto reused = Local::PrepareLocalGame(manager);
    EXPECT_EQ(reused.GameId, "-2");
    Settle();
    // Still 21, because the new game took the place of the finished one instead of being added.
    EXPECT_EQ(manager.GameSummaries().size(), 21U);
    EXPECT_EQ(IdsOf(manager.YourTurnRegularPvpGames()).size(), 21U) << "every game is live again";
    // The preference holds the id handed out last, -2, not the lowest one in use, -21.
    EXPECT_EQ(Preferences().GetInt(GamesManager::localGameLatestIdPrefsKey), -2);
}

TEST_F(LocalGamesTest, AForfeitByTheDeviceUserIsStoredAsPlayerOnesForfeit)
{
    auto& manager = StartManager();
    Settle();
    std::shared_ptr<Game> game;
    manager.GetLocalGame("", [&](std::shared_ptr<Game> made) { game = std::move(made); });
    // Only the status and the resigning player are set. The outcome and the winner checked below
    // have to come from rebuilding the record.
    game->Status = GameStatus::Resigned;
    game->ResigningPlayerId = DeviceUserId;
    manager.UpdateCachedLocalGame(*game, true);
    std::shared_ptr<Game> reloaded;
    manager.GetLocalGame(*game->GameId, [&](std::shared_ptr<Game> found) { reloaded = std::move(found); });
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->Status, GameStatus::Resigned);
    EXPECT_EQ(reloaded->Outcome, GameOutcome::Resigned);
    EXPECT_EQ(reloaded->ResigningPlayerId, DeviceUserId);
    // Both scores are still 0, so a result taken from the scores would be a tie. The winner shows
    // that the forfeit was stored and read first.
    EXPECT_EQ(reloaded->WinningPlayerId, -1);
}

} // namespace
} // namespace ruvo::gamestest

namespace ruvo::gamestest {
namespace {

// The local-games file is read again at every synchronisation; a damaged file then must not cost the
// games held in memory, and the next write puts them back on disk.
TEST_F(LocalGamesTest, ADamagedLocalGamesFileNeverCostsAGameHeldInMemory)
{
    auto& manager = StartManager();
    Settle();
    const auto first = Local::PrepareLocalGame(manager);
    Settle();
    // Damaged after the first game was stored, so the reading that follows meets a bad file while
    // memory still holds the game.
    Damage(GamesManager::LocalGamesFileName);
    manager.UpdateGameSummaries(nullptr, true);
    Settle();
    EXPECT_EQ(manager.GameSummaries().size(), 1U);
    // Making another game triggers the write that must put both games on disk.
    const auto second = Local::PrepareLocalGame(manager);
    Settle();

    auto& restarted = Restart();
    Settle();
    // After the restart the games can come only from disk, so the first one must have been written
    // again along with the second.
    EXPECT_EQ(IdsOf(restarted.GameSummaries()), (std::vector<std::string> {*first.GameId, *second.GameId}));
    std::shared_ptr<Game> reloaded;
    restarted.GetLocalGame(*first.GameId, [&](std::shared_ptr<Game> game) { reloaded = std::move(game); });
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->GameId, first.GameId);
}

// Local games exist only on this device. A local-games file that reads as damaged (a byte flipped, or only its digest
// file garbled) costs the games it held from memory, but not from the disk: the save of the next local game keeps it
// beside the new file, byte for byte.
TEST_F(LocalGamesTest, ADamagedLocalGamesFileIsKeptBesideTheNextOne)
{
    const auto file = FileOf(GamesManager::LocalGamesFileName);
    const auto digest = ObfuscatedFileStream::DigestPathFor(file);
    auto kept = file;
    // Path concatenation without a separator: the suffix is added to the file name itself, so the
    // kept copy lies in the same directory.
    kept += LocalStorage::DamagedFileSuffix;
    const auto bytesOf = [](const std::filesystem::path& path) {
        // Binary mode prevents newline translation, which would spoil a byte comparison. A file
        // that cannot be opened gives an empty vector.
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const struct {
        const char* Name;
        std::function<void()> Damage;
    } cases[] = {
        {"a byte flipped", [this] { Damage(GamesManager::LocalGamesFileName); }},
        {"its digest file garbled", [&digest] { std::ofstream(digest, std::ios::trunc) << "x\n"; }},
    };
    // A pointer rather than a reference, because each restart supplies another manager and the
    // loop has to move on to it.
    GamesManager* manager = &StartManager();
    Settle();
    std::string lastGame;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Local::PrepareLocalGame(*manager);
        Settle();
        c.Damage();
        // Read after the damage and before the restart, since the next save replaces the file
        // under this name.
        const auto damaged = bytesOf(file);
        const auto damagedDigest = bytesOf(digest);

        manager = &Restart();
        Settle();
        lastGame = *Local::PrepareLocalGame(*manager).GameId;
        Settle();
        // The kept path is the same for both cases, so in the second round it must hold the second
        // damaged file, not the first.
        EXPECT_EQ(bytesOf(kept), damaged);
        // The digest is kept as well, under the name derived from the kept file, so the pair stays
        // together.
        EXPECT_EQ(bytesOf(ObfuscatedFileStream::DigestPathFor(kept)), damagedDigest);
        EXPECT_NE(bytesOf(file), damaged);
    }
    // The new file is whole: it holds the game saved after the damage.
    auto& restarted = Restart();
    Settle();
    std::shared_ptr<Game> reloaded;
    restarted.GetLocalGame(lastGame, [&](std::shared_ptr<Game> game) { reloaded = std::move(game); });
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->GameId, lastGame);
}

} // namespace
} // namespace ruvo::gamestest
