/*
 * Restores a turn from recorded roll positions and checks the state the board and its roll service
 * end up in. The fakes form a chain: the game holds one player, the player holds the dice queue,
 * and its state holds the recorded positions. A test fills these first and then calls Open,
 * because the board reads them while it is being built; later changes to the records need another
 * Open. Positions are zero-based indices into the queue.
 */
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardTestSupport.h"

#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// A board-variant player whose state carries the roll positions the server recorded for the turn.
class TrackedState final : public GameStateBase {
public:
    // The counts and scores here are fixed fillers; the tests vary only the recorded positions and
    // the bonus-roll flag.
    int TurnCount() const override { return 0; }
    bool HasPlayedQuintara() const override { return false; }
    int GameboardSize() const override { return 13; }
    // Wrapped in a present optional even when empty, so the board sees an empty list of rolls
    // rather than no list.
    std::optional<std::vector<RollIndicesDto>> RollIndicesList() const override { return Indices; }
    std::optional<bool> HasUsedBonusRollIfAvailable() const override { return UsedBonusRoll; }
    std::int64_t Score() const override { return 0; }

    std::vector<RollIndicesDto> Indices;
    // Stays unset unless a test assigns it, so the tests that leave it alone also cover a record
    // without this flag.
    std::optional<bool> UsedBonusRoll;
};

class TrackedPlayer final : public ClientPlayerData {
public:
    // The same id as the logged-in user of SetUp and the game's current player, which makes this
    // the device player with the turn.
    std::int32_t UserId() const override { return DeviceUserId; }
    std::optional<std::string> Name() const override { return std::nullopt; }
    void SetName(std::optional<std::string>) override { }
    std::string DisplayName() const override { return {}; }
    void SetDisplayName(const std::string&) override { }
    std::int32_t Score() const override { return 0; }
    void SetScore(std::int32_t) override { }
    std::string PreferredName() const override { return {}; }
    std::shared_ptr<GameStateBase> GetGameStateBase() const override { return State; }
    std::shared_ptr<DoOverStatusModel> DoOverStatus() const override { return nullptr; }
    std::optional<std::vector<std::int32_t>> RolledDazu() const override { return Queue; }
    std::int32_t GameBonusRollCount() const override { return 0; }
    void SetGameBonusRollCount(std::int32_t) override { }
    std::int64_t LeftColumnScore(const IRulesService*, bool) const override { return 0; }
    std::int64_t GetPointsByCellId(int, const GameLayout*, const IRulesService*, bool) const override { return 0; }
    bool HasScoreInCell(int, const GameLayout*) const override { return false; }
    bool HasQuintaraBonusInCell(int, const GameLayout*, const IRulesService*) const override { return false; }

    // Shared with the board through GetGameStateBase, so a test can edit the record in place
    // before it opens a board.
    std::shared_ptr<TrackedState> State = std::make_shared<TrackedState>();
    std::vector<std::int32_t> Queue;
};

class TrackedGame final : public GameData {
public:
    std::optional<std::string> GameId() const override { return "tracked"; }
    std::int32_t CurrentPlayerId() const override { return DeviceUserId; }
    ruvo::GameType GameType() const override { return GameType::Columns; }
    std::optional<DateTime> LastMoveDate() const override { return std::nullopt; }
    std::shared_ptr<ClientPlayerData> Player1() const override { return Player; }
    // No opponent is needed, since the recorded rolls belong to the device player alone.
    std::shared_ptr<ClientPlayerData> Player2() const override { return nullptr; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool HasSoloWinConditionScore() const override { return true; }
    ruvo::GameOutcome GameOutcome() const override { return GameOutcome::Unknown; }
    ruvo::GameStatus GameStatus() const override { return GameStatus::Playing; }
    bool IsTrackingEnabled() const override { return true; }

    std::shared_ptr<TrackedPlayer> Player = std::make_shared<TrackedPlayer>();
};

RollIndicesDto Indices(std::vector<std::int32_t> indices)
{
    return RollIndicesDto {std::move(indices)};
}

class TrackedRestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        // Thirteen values at positions 0 to 12. The expected dice and leftovers in the tests are
        // read off this list.
        Game->Player->Queue = {1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 2, 2};
    }
    void TearDown() override
    {
        // The board goes first, while the services it was built with are still registered.
        Board.reset();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
    }
    void Open()
    {
        // The roll size is set before the board exists, because the checks right after Open expect
        // the turn to be restored already.
        Rolls->NumberOfDazuToRoll(5);
        Board = std::make_unique<DynamicGameboard>(
            Game, std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(), Rolls);
    }

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<TrackedGame> Game = std::make_shared<TrackedGame>();
    std::shared_ptr<OnlineGameRollService> Rolls = std::make_shared<OnlineGameRollService>();
    std::unique_ptr<DynamicGameboard> Board;
};

TEST_F(TrackedRestoreTest, RebuildsTheTurnFromTheServersPositionsAndSkipsPastTheLargest)
{
    Game->Player->State->Indices = {Indices({0, 1, 2, 3, 4}), Indices({0, 1, 5, 6, 7})};
    Game->Player->State->UsedBonusRoll = false;
    Open();
    // Two recorded rolls give sequence 2. The second keeps positions 0 and 1 (1, 2) and adds 5, 6
    // and 7 (6, 6, 5). The largest position is 7, so drawing goes on at position 8 and leaves 4,
    // 3, 2, 2, 2.
    EXPECT_EQ(Board->CurrentRollSequence(), 2);
    EXPECT_EQ(*Board->CurrentRoll()->RollIntArray(), (std::vector<std::int32_t> {1, 2, 6, 6, 5}));
    EXPECT_EQ(Board->CurrentRollIndices(), (std::vector<std::int32_t> {0, 1, 5, 6, 7}));
    EXPECT_EQ(Rolls->GetRolledDazuLeft(), (std::vector<std::int32_t> {4, 3, 2, 2, 2}));
    // Each roll reports its positions for the server.
    EventLog log;
    log.Listen<TrackDevicePlayerRollEvent>();
    Board->Roll();
    EXPECT_EQ(log.Names.size(), 1U);
}

TEST_F(TrackedRestoreTest, PositionsCoveringTheWholeQueueLeaveNothingToDraw)
{
    // Cuts the queue to positions 0 to 9, so that the largest recorded position, 9, is also its
    // last.
    Game->Player->Queue.resize(10);
    Game->Player->State->Indices = {Indices({0, 1, 2, 3, 4}), Indices({5, 6, 7, 8, 9})};
    Open();
    EXPECT_TRUE(Rolls->GetRolledDazuLeft().empty());
    Board->Roll(); // the queue is used up: the turn stays as it was
    EXPECT_EQ(Board->CurrentRollSequence(), 2);
}

TEST_F(TrackedRestoreTest, AnUnusableRecordStartsAnEmptyTurnPastTheRecordedPositions)
{
    // A negative position (no queue holds one) and a roll of four dice both make the record unusable.
    // The queue is still skipped up to the largest recorded position.
    const std::vector<std::pair<RollIndicesDto, std::size_t>> cases {
        {Indices({0, 1, -2, 3, 4}), 8}, {Indices({0, 1, 2, 3}), 9}};
    // The first case has 4 as its largest position, so 13 - 5 = 8 values are left; the second has
    // 3, which leaves 13 - 4 = 9. Each pass opens a new board on the same roll service, so the
    // second count also shows that nothing of the first skip remains.
    for (const auto& [bad, left] : cases) {
        Game->Player->State->Indices = {bad};
        Open();
        EXPECT_EQ(Board->CurrentRollSequence(), 0);
        EXPECT_EQ(Rolls->GetRolledDazuLeft().size(), left);
    }
}

} // namespace
} // namespace ruvo
