// The game records that the client keeps in its own files, through local storage: each file reads back
// as written, and a damaged file is an error that never costs the last good file.
#include "core/games/LocalGameData.h"
#include "services/core/LocalStorage.h"
#include "services/core/StorageTestFixture.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ruvo {
namespace {

using engine::ConsoleSeverity;
using LocalGameFilesTest = testing::StorageFixture;
using testing::BytesOf;
using Games = std::vector<std::shared_ptr<LocalGameData>>;

Games TwoGames()
{
    auto first = std::make_shared<LocalGameData>();
    first->gameIdString = "-17";
    first->SetPlayer1Gameboard(std::vector<std::int32_t>(13, -1));
    std::vector<std::int32_t> played(13, -1);
    played[11] = 100;
    first->SetPlayer2Gameboard(played);
    first->player2LastRoll->Ruvo = std::vector<std::int32_t> {6, 6, 6, 6, 6};
    first->player2Score = 100;
    first->lastMove = "Quintara";
    auto second = std::make_shared<LocalGameData>();
    second->gameIdString = "-18";
    second->isGameOver = true;
    second->wasForfiet = true;
    second->player1Forfiet = true;
    return {first, second};
}

TEST_F(LocalGameFilesTest, ListsAndSingleRecordsReadBackAsWritten)
{
    const auto games = PathOf("LocalGames-v4.dat");
    int saved = 0;
    LocalStorage::SaveListAsync(games, TwoGames(), [&] { ++saved; });
    EXPECT_EQ(saved, 1);
    auto read = LocalStorage::GetList<std::shared_ptr<LocalGameData>>(games);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2U);
    EXPECT_EQ(BytesOf(*read), BytesOf(TwoGames()));
    EXPECT_EQ(read->at(0)->player2Gameboard->at(11), 100);
    EXPECT_TRUE(read->at(1)->player1Forfiet);
    // The file is the list's bytes, scrambled: records as repeated field 1.
    EXPECT_EQ(ReadRaw(games), Scrambled(BytesOf(TwoGames())));

    auto player = std::make_shared<PlayerDto>();
    player->RolledDazu = std::vector<std::int32_t> {1, 2, 3};
    const std::vector<GameRollData> rolls {GameRollData("g", 2, true, player, std::vector<std::int32_t> {0, 3},
        std::vector<std::int32_t> {5, 3}, std::vector<bool> {false, true}, 4)};
    const auto rollsPath = PathOf("GameRollsData-v3.dat");
    LocalStorage::SaveListAsync(rollsPath, rolls, {});
    auto readRolls = LocalStorage::GetList<GameRollData>(rollsPath);
    ASSERT_TRUE(readRolls);
    EXPECT_EQ(BytesOf(*readRolls), BytesOf(rolls));
    EXPECT_EQ(readRolls->front().player->RolledDazu, player->RolledDazu);

    CatBotGameState bot;
    bot.PlayerGameboard = std::vector<std::int32_t> {3, 6, 9, 12, 15, 18};
    bot.IsActive = true;
    LocalStorage::SaveObjectAsync(PathOf("CatBotGameState-v1.dat"), bot, {}, true);
    auto readBot = LocalStorage::GetObject<std::shared_ptr<CatBotGameState>>(PathOf("CatBotGameState-v1.dat"));
    ASSERT_TRUE(readBot);
    EXPECT_EQ(readBot->DevicePlayerScore(), 98);
    EXPECT_TRUE(readBot->IsActive);

    OnboardingBotsCache bots;
    bots.TurnsModuleOnboardingBots->push_back(std::make_shared<UserInfo>());
    bots.TurnsModuleOnboardingBots->back()->UserId = 42;
    LocalStorage::SaveObjectAsync(PathOf("OnboardingBots-v1.dat"), bots, {}, false);
    auto readBots = LocalStorage::GetObject<std::shared_ptr<OnboardingBotsCache>>(PathOf("OnboardingBots-v1.dat"));
    ASSERT_TRUE(readBots);
    EXPECT_TRUE(readBots->PalloListOnboardingBots->empty());
    EXPECT_EQ(readBots->TurnsModuleOnboardingBots->at(0)->UserId, 42);

    EXPECT_FALSE(LocalStorage::GetList<GameRollData>(PathOf("Missing-v1.dat")));
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error), 0U);
}

TEST_F(LocalGameFilesTest, ADamagedFileIsAnErrorAndTheLastGoodFileStays)
{
    const auto path = PathOf("LocalGames-v4.dat");
    const Bytes good = BytesOf(TwoGames());
    Bytes tampered = good;
    // The first record's two-byte length now claims 16383 bytes, more than the file holds.
    ASSERT_NE(good[1] & 0x80, 0);
    tampered[1] = 0xFF;
    tampered[2] = 0x7F;
    const std::vector<Bytes> damaged = {
        {good.begin(), good.end() - 5}, // cut short
        tampered, {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, // a record claiming 4 GiB
    };
    for (const auto& content : damaged) {
        Console().Clear();
        WriteRaw(path, Scrambled(content));
        EXPECT_FALSE(LocalStorage::GetList<std::shared_ptr<LocalGameData>>(path));
        EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Failed to get object for filePath " + path), 1U);
        EXPECT_EQ(ReadRaw(path), Scrambled(content));
    }

    // A good save replaces the damaged file, keeping the last one read aside; a refused save leaves the good one
    // whole.
    Console().Clear();
    LocalStorage::SaveListAsync(path, TwoGames(), {});
    ASSERT_TRUE(LocalStorage::GetList<std::shared_ptr<LocalGameData>>(path));
    EXPECT_EQ(ReadRaw(path + LocalStorage::DamagedFileSuffix), Scrambled(damaged.back()));
    bool called = false;
    LocalStorage::SaveListAsync(path, Games {nullptr}, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Error, "Error writing list to LocalStorage at " + path), 1U);
    EXPECT_EQ(ReadRaw(path), Scrambled(good));
    // Nothing but the file, its digest and the kept copy: the refused save left no temporary file behind.
    EXPECT_EQ(Entries(DataFolder()),
        (std::vector<std::string> {"LocalGames-v4.dat", "LocalGames-v4.dat.damaged", "LocalGames-v4.dat.sha256"}));
}

} // namespace
} // namespace ruvo
