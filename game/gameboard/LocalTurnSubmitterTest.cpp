// The pass-and-play submitter: turns, the hand-over between the two players, the end and the forfeit.
#include "game/gameboard/LocalTurnSubmitter.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/manager/GameOverEvents.h"
#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// Must differ from DeviceUserId, because the tests recognise a hand-over by the change of
// CurrentPlayerId.
constexpr std::int32_t Player2Id = -1;

// Runs the real submitter and rules on a pass-and-play record, with fakes for the games manager
// and the presenter. Tests drive it through domain events in place of the animations and read the
// results from the record, the stored games and the event log.
class LocalSubmitterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The submitter is given just the game and the rules, so the fakes reach it through the
        // service locator.
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>());
        auto record = MakeGame({}, "-1");
        record->Player2->UserId = Player2Id;
        record->Player2->Name = "Player 2";
        Game = std::make_shared<LocalGameModeGameData>(record);
        Submitter = std::make_shared<LocalTurnSubmitter>(Game, std::make_shared<DefaultRulesService>());
        // The log takes down the listed event types and no others. The score change, the submit
        // sound and the finished dice roll are also raised, but do not appear in the expected
        // sequences.
        Log.Listen<TurnSubmitStartEvent, LocalTurnLockEvent, PlayedTurnEvent, GameDataUpdateEvent,
            ResetPlayersScoresEvent, GameOverEvent, TurnSubmitEndEvent>();
    }
    void TearDown() override
    {
        // Event handlers and services are shared by the whole process, so both are released here
        // to keep one test from acting on the next. A test may have disposed the submitter
        // already; a second Dispose must be harmless.
        Submitter->Dispose();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        CommonServiceFactory::Unregister<IRandom>();
    }

    // Gives the live record that the submitter changes, so expectations see its state at that
    // moment.
    GameDto& Record() { return *Game->GameDto(); }
    // Plays a cell for whoever has the turn, then lets both score animations finish.
    void Play(int cellId, int score, int bonus = 0)
    {
        // The dice need not match the score: the submitter takes the score as given.
        TurnData turn;
        turn.AddRollData(FixedRoll({1, 2, 3, 4, 5}));
        Submitter->SubmitTurn(turn, cellId, score, bonus, std::nullopt);
        // The first event sets one flag, and the second completes the hand-over.
        DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance());
        DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
    }

    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::shared_ptr<LocalGameModeGameData> Game;
    std::shared_ptr<LocalTurnSubmitter> Submitter;
    EventLog Log;
};

// Walks through one full turn and checks the record before, between and after the two animation
// events.
TEST_F(LocalSubmitterTest, HandsTheBoardToTheOtherPlayerOnceBothAnimationsHaveFinished)
{
    TurnData turn;
    turn.AddRollData(FixedRoll({6, 6, 6, 2, 1}));
    // Three sixes give 18 in cell 6, which is index 5 of the sheet.
    Submitter->SubmitTurn(turn, 6, 18, 0, std::nullopt);
    EXPECT_EQ(Record().CurrentPlayerId, DeviceUserId) << "the board stays with the player until the hand-over";
    EXPECT_EQ(Record().Player1->State->GameBoard->at(5), 18);
    EXPECT_EQ(Record().Player1->Score, 18);
    EXPECT_EQ(Record().Player1->State->TurnCount, 1);
    EXPECT_EQ(Record().Player2->GameBonusRollCount, 1);
    EXPECT_EQ(Record().LastMove, "18, Sixes");
    EXPECT_EQ(Record().Player1->RolledDazu->size(), 15U);
    ASSERT_EQ(Games->StoredLocalGames.size(), 1U);
    // Submitting ends with SubmitTurn itself, although the hand-over is still pending.
    EXPECT_FALSE(Submitter->IsSubmittingTurn());

    DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance());
    EXPECT_EQ(Record().CurrentPlayerId, DeviceUserId) << "the spin has not finished";
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
    // The repeated events must not switch back to the first player. The store count of 2 below
    // confirms it: one from the submission and one from the hand-over.
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
    DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance());
    EXPECT_EQ(Record().CurrentPlayerId, Player2Id);
    EXPECT_EQ(Game->DevicePlayer()->UserId(), Player2Id) << "the device player is whoever has the turn";
    EXPECT_EQ(Games->StoredLocalGames.size(), 2U);
    EXPECT_EQ(Games->StoredLocalGames.back().first.CurrentPlayerId, Player2Id);
    // The first five events belong to the submission and the last three to the hand-over, where
    // the second lock event lifts the lock.
    EXPECT_EQ(Log.Names,
        (std::vector<std::string> {"TurnSubmitStartEvent", "LocalTurnLockEvent", "PlayedTurnEvent",
            "GameDataUpdateEvent", "TurnSubmitEndEvent", "GameDataUpdateEvent", "ResetPlayersScoresEvent",
            "LocalTurnLockEvent"}));

    // Player 2 plays on the same board.
    Play(13, 20);
    // Cell 13 is index 12, the last one in the sheet.
    EXPECT_EQ(Record().Player2->State->GameBoard->at(12), 20);
    EXPECT_EQ(Record().CurrentPlayerId, DeviceUserId);
}

TEST_F(LocalSubmitterTest, TotalsCountTheUpperBonusWithoutTheFiveOfAKindBonusInTheCell)
{
    // 3 + 6 + 9 + 12 + 15 = 45 in Ones to Fives, then 18 in Sixes: exactly 63.
    auto& board = *Record().Player1->State->GameBoard;
    // A value of -1 marks an unfilled cell.
    board = {3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1};
    Play(6, 18);
    EXPECT_EQ(Record().Player1->Score, 63 + 35);

    // A Fives cell of 25 with the bonus holds 75; the upper section counts it as 25.
    Record().Player2->State->GameBoard = std::vector<std::int32_t> {3, 6, 9, 12, -1, 18, -1, -1, -1, -1, -1, -1, -1};
    // Play has handed the board over, so this turn is Player 2's. The cell gets 25 + 50 = 75.
    Play(5, 25, 50);
    EXPECT_EQ(Record().Player2->State->GameBoard->at(4), 75);
    // The other upper cells give 48. With 25 for Fives the upper section counts 73, which passes
    // 63 and earns the 35, for a total of 158.
    EXPECT_EQ(Record().Player2->Score, 48 + 75 + 35);
}

// Both players get the same sheet with one open cell, so equal last scores must tie.
TEST_F(LocalSubmitterTest, TheLastCellEndsTheGameAfterTheHandOverAndATieHasNoWinner)
{
    std::vector<GameOverEvent> overs;
    auto handle = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([&](const GameOverEvent& event) { overs.push_back(event); }));
    for (auto* player : {Record().Player1.get(), Record().Player2.get()}) {
        // The filled cells add up to 185, and the last 20 makes 205. The upper section reaches 21,
        // so no bonus is added.
        player->State->GameBoard = std::vector<std::int32_t> {1, 2, 3, 4, 5, 6, 9, 10, 25, 30, 40, 50, -1};
        player->State->TurnCount = 12;
    }
    Play(13, 20);
    // Player 1 has now taken 13 turns but Player 2 just 12, so the game goes on.
    EXPECT_TRUE(overs.empty());
    TurnData turn;
    turn.AddRollData(FixedRoll({4, 4, 4, 4, 4}));
    // Submitted without Play, so the state between the submission and the animations can be
    // checked.
    Submitter->SubmitTurn(turn, 13, 20, 0, std::nullopt);
    EXPECT_EQ(Record().Status, GameStatus::Tied);
    EXPECT_EQ(Record().Outcome, GameOutcome::Tied);
    EXPECT_FALSE(Record().WinningPlayerId);
    EXPECT_TRUE(Record().Player1->State->GameOver);
    EXPECT_TRUE(overs.empty()) << "the end-of-game screens wait for the final animations";
    DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance());
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
    ASSERT_EQ(overs.size(), 1U);
    EXPECT_EQ(overs[0].GameType, GameType::PvP);
    EXPECT_FALSE(overs[0].IsForfeit);
    EXPECT_EQ(Record().GameMode, GameMode::PvP);
    // The handler refers to the local list, so it must be released before the test returns.
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*handle);
}

// Player 2's turn is left waiting for its animations when the board is closed.
TEST_F(LocalSubmitterTest, LeavingTheBoardCompletesTheHandOverAndStopsListening)
{
    Play(1, 3);
    TurnData turn;
    turn.AddRollData(FixedRoll({1, 1, 2, 3, 4}));
    Submitter->SubmitTurn(turn, 1, 2, 0, std::nullopt);
    ASSERT_EQ(Record().CurrentPlayerId, Player2Id);
    // Takes the place of both animation events and also releases the handlers.
    DomainEvents::Raise(GameboardBackNavigationEvent::Instance());
    EXPECT_EQ(Record().CurrentPlayerId, DeviceUserId);
    EXPECT_EQ(Games->StoredLocalGames.back().first.CurrentPlayerId, DeviceUserId);
    Log.Names.clear();
    DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance());
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
    EXPECT_TRUE(Log.Names.empty()) << "no longer listening";

    // A later turn listens again.
    Play(2, 4);
    // SubmitTurn has found the handler list empty and registered again; otherwise the turn would
    // have stayed with the device player.
    EXPECT_EQ(Record().CurrentPlayerId, Player2Id);
}

// The first turn passes the board to Player 2, who therefore is the one to resign.
TEST_F(LocalSubmitterTest, ForfeitsForThePlayerWhoseTurnItIsAndADismissChangesNothing)
{
    std::vector<GameOverEvent> overs;
    auto handle = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([&](const GameOverEvent& event) { overs.push_back(event); }));
    Play(1, 3);
    Submitter->SubmitForfeit();
    EXPECT_TRUE(Submitter->IsSubmittingTurn());
    // Dismissing must end the submitting state and leave the game as it was.
    Presenter->Full.back().OnDismiss();
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    EXPECT_EQ(Record().Status, GameStatus::Playing);

    Submitter->SubmitForfeit();
    Presenter->Full.back().OnAccept();
    EXPECT_EQ(Record().ResigningPlayerId, Player2Id);
    EXPECT_EQ(Record().WinningPlayerId, DeviceUserId);
    EXPECT_EQ(Record().Status, GameStatus::Resigned);
    // Player 2 resigned, and the outcome is told from player 1's side.
    EXPECT_EQ(Record().Outcome, GameOutcome::OpponentResigned);
    ASSERT_EQ(overs.size(), 1U);
    EXPECT_TRUE(overs[0].IsForfeit);
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    EXPECT_FALSE(Games->StoredLocalGames.back().second);
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*handle);
}

// No category belongs to cell 77, so the submission stops before the lock and before any event.
// The replay request is just logged.
TEST_F(LocalSubmitterTest, AnUnknownCellAndATripleReplayChangeNothing)
{
    TurnData turn;
    turn.AddRollData(FixedRoll({1, 2, 3, 4, 5}));
    Submitter->SubmitTurn(turn, 77, 10, 0, std::nullopt);
    Submitter->SubmitTripleReplay();
    EXPECT_TRUE(Log.Names.empty());
    EXPECT_TRUE(Games->StoredLocalGames.empty());
    EXPECT_EQ(Record().Player1->State->TurnCount, 0);
}

TEST_F(LocalSubmitterTest, TheAnimationsOfAnotherGamesBoardDoNotHandOver)
{
    // Lets the test choose which board counts as being on screen.
    class Host final : public IGameboardHost {
    public:
        std::shared_ptr<Gameboard> CurrentGameboard() const override { return Board; }
        void NavigateBackFromDynamicGameboard() override { }
        std::shared_ptr<Gameboard> Board;
    };
    auto host = std::make_shared<Host>();
    auto rolls = std::make_shared<OnlineGameRollService>();
    host->Board = std::make_shared<StaticGameboard>(std::make_shared<HeadToHeadGame>(MakeGame({}, "other")),
        std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(), rolls);
    CommonServiceFactory::Register<IGameboardHost>(host);
    // The turn itself is accepted, since the board check applies to the animation and navigation
    // handlers and not to SubmitTurn.
    Play(1, 3);
    EXPECT_EQ(Record().CurrentPlayerId, DeviceUserId);
    // Ignored as well, so the submitter keeps its handlers and the hand-over stays pending.
    DomainEvents::Raise(GameboardBackNavigationEvent::Instance());
    EXPECT_EQ(Record().CurrentPlayerId, DeviceUserId);
    // With no board known, the events count for this game again, and the pending hand-over goes
    // through.
    host->Board.reset();
    DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance());
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
    EXPECT_EQ(Record().CurrentPlayerId, Player2Id);
    // TearDown does not remove the host, so it is removed here.
    CommonServiceFactory::Unregister<IGameboardHost>();
}

TEST_F(LocalSubmitterTest, DisposingReleasesTheHandlers)
{
    TurnData turn;
    turn.AddRollData(FixedRoll({1, 2, 3, 4, 5}));
    Submitter->SubmitTurn(turn, 1, 1, 0, std::nullopt);
    // Disposed while a hand-over is pending: the events that follow find no handler, and the turn
    // stays unswitched.
    Submitter->Dispose();
    DomainEvents::Raise(PlayerScoreCountUpFinishedEvent::Instance());
    DomainEvents::Raise(ScoreboardSpinAnimationFinishedEvent::Instance());
    EXPECT_EQ(Record().CurrentPlayerId, DeviceUserId);
    EXPECT_FALSE(Submitter->HasSwitchedPlayers());
}

} // namespace
} // namespace ruvo
