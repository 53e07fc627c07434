/*
 * Plays event games through a real board, submitter and game modes manager against scripted server
 * replies, and checks the events, alerts and requests that come out. The fixture replaces the
 * presenter, scheduler, action queue and host with recording fakes. Time stands still until a test
 * moves it: Settle lets pending replies arrive, while the pause for the opponent's play ends when
 * the test runs the next entry of Clock. An accepted turn therefore needs both steps, a failed one
 * just the first. The last test checks the end-of-game flows of the board variants on their own,
 * without the fixture.
 */
#include "game/gameboard/EventGameTurnSubmitter.h"

#include "core/games/PlayTurnRequestV2.h"
#include "core/live_events/EventEndedDomainEvent.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/ReusableGameModesGameData.h"
#include "game/modes/GameModesTestSupport.h"
#include "game/rules/GameModesRuleService.h"
#include "game/rules/LocalRollService.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace gamemodestest;
using testing_gameboard::EventLog;
using testing_gameboard::FakePresenter;
using testing_gameboard::FakeScheduler;

// The routes contain the event type and the id that Open sets by default. Changing either in one
// place alone would leave the scripted replies without a matching request.
constexpr const char* TurnRoute = "game-events/VictoryRush/e1/game/turn";
constexpr const char* DoOverRoute = "game-events/VictoryRush/e1/game/do-over";
constexpr const char* ForfeitRoute = "game-events/VictoryRush/e1/game/forfeit";

// The main queue, run at once; it records what was queued and behind what.
class RecordingSequencer final : public IGameboardActionSequencer {
public:
    void QueueAction(const std::string& name, std::function<void()> action) override
    {
        // The name is recorded before the action runs, so an action that queues another one
        // appears ahead of it in the list.
        Queued.push_back(name);
        action();
    }
    // Nothing is really waited for. When the submitter queues its skip action behind the
    // scoreboard spin, the flag turns true at once, so in these tests an accepted turn against an
    // opponent finds the animation already over.
    void QueueActionBehind(const std::string& name, const std::string& behind, std::function<void()> action) override
    {
        Queued.push_back(name + "<" + behind);
        action();
    }
    // Records the name and drops the length of the delay; waits are checked through the scheduler
    // instead.
    void QueueDelay(const std::string& name, double) override { Queued.push_back(name); }
    void ClearEvents() override { }
    std::vector<std::string> Queued;
};

// Stands in for the screen around the board. Tests set Overlay to choose how a refused turn is
// left, and NavigatedBack counts how often the submitter asked to leave the board.
class FakeHost final : public IGameboardHost {
public:
    std::shared_ptr<Gameboard> CurrentGameboard() const override { return Board; }
    void NavigateBackFromDynamicGameboard() override { ++NavigatedBack; }
    bool IsOverlayGameboardShown() const override { return Overlay; }
    std::shared_ptr<Gameboard> Board;
    bool Overlay = false;
    int NavigatedBack = 0;
};

// A chance cell with multiplier 1 scores the plain sum of the dice, so the expected points can be
// worked out by hand: 6+6+6+5+5 is 28.
std::shared_ptr<GameCellDto> Cell(int id)
{
    auto cell = std::make_shared<GameCellDto>();
    cell->GameCellId = id;
    cell->Category = RollCategory::Chance;
    cell->Multiplier = 1.0F;
    return cell;
}

// A two-cell event game against an opponent: cell 1 in the left column, cell 2 in the right one.
std::shared_ptr<GameDtoV2> TwoCellGame(int turnCount, std::vector<int> points, int opponentScore)
{
    // Three sixes and two fives a roll: 28 in a chance cell, never five of a kind.
    auto game = EventGame({1, 2}, turnCount, {6, 6, 6, 5, 5, 6, 6, 6, 5, 5, 6, 6, 6, 5, 5});
    // The two columns are built by hand because the submitter asks the layout whether the played
    // cell is in the left one. That makes cell 1 an upper cell and cell 2 not.
    game->GameLayout = std::make_shared<GameLayoutDto>();
    game->GameLayout->ColumnLayout = std::make_shared<ColumnGameLayoutDto>();
    game->GameLayout->ColumnLayout->LeftColumn = std::make_shared<ColumnDto>();
    game->GameLayout->ColumnLayout->LeftColumn->GameCells = {Cell(1)};
    game->GameLayout->ColumnLayout->RightColumn = std::make_shared<ColumnDto>();
    game->GameLayout->ColumnLayout->RightColumn->GameCells = {Cell(2)};
    int score = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        (*game->Player->State->Gameboard)[i].Points = points[i];
        // The value -1 marks an open cell and must not lower the total: {28, -1} gives 28 and {28,
        // 28} gives 56. The list may not be longer than the two cells of the gameboard.
        score += std::max(points[i], 0);
    }
    game->Player->Score = score;
    game->Opponent = std::make_shared<GamePlayerBaseDto>();
    game->Opponent->UserId = gamestest::OpponentId;
    game->Opponent->Score = opponentScore;
    game->Opponent->State = std::make_shared<ClientGameStateDto>();
    return game;
}

// Holds one open game at a time. Open replaces the game, the submitter and the board, while the
// fakes and what they recorded last for the whole test.
class EventGameTurnSubmitterTest : public GameModesFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so its services are there for as
        // long as the board and the submitter exist.
        GameModesFixture::SetUp();
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        CommonServiceFactory::Register<IGameboardScheduler>(Clock);
        CommonServiceFactory::Register<IGameboardActionSequencer>(Sequencer);
        CommonServiceFactory::Register<IGameboardHost>(Host);
    }
    void TearDown() override
    {
        if (Submitter)
            Submitter->Dispose();
        // The host and the fixture both own the board, so both references must go before the
        // services it works with are unregistered.
        Host->Board.reset();
        Board.reset();
        CommonServiceFactory::Unregister<IGameboardHost>();
        CommonServiceFactory::Unregister<IGameboardActionSequencer>();
        CommonServiceFactory::Unregister<IGameboardScheduler>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        GameModesFixture::TearDown();
    }

    void Open(std::shared_ptr<GameDtoV2> game, std::string eventId = "e1")
    {
        Data = std::make_shared<DefaultReusableGameModesGameData>(std::move(game), false);
        Event = std::make_shared<GameEventData>();
        Event->EventId = std::move(eventId);
        Event->EventType = GameEventType::VictoryRush;
        // The submitter, the board and the rule service share the same Data object. That is why a
        // test can read from Data what the submitter wrote while the board is playing.
        Submitter = std::make_shared<EventGameTurnSubmitter>(Data, Event);
        Submitter->GameTypeTurnSubmissionFlow = std::make_shared<DefaultTurnSubmissionFlow>();
        auto rolls = std::make_shared<LocalRollService>();
        rolls->NumberOfDazuToRoll(5);
        Board = std::make_shared<DynamicGameboard>(
            Data, std::make_shared<GameModesRuleService>(Data), Submitter, rolls, false, Event);
        // The submitter finds the board through the host when a game ends, to ask whether its
        // submission animation is still running.
        Host->Board = Board;
        Settle(); // the board asks for the cached turn and loads its dice queue
    }

    // Rolls, chooses the cell and submits; the reply comes back through the scripted exchange.
    void PlayTurn(int cellId)
    {
        Board->Roll();
        Board->SelectCellId(cellId);
        Board->TrySubmitTurn();
        // Brings the reply in but does not run the clock. After an accepted turn against an
        // opponent the caller still has to call Clock->RunNext before the turn is announced.
        Settle();
    }

    void CacheTurn()
    {
        // The game id is all this turn needs, since the tests ask just whether an entry exists
        // under that id.
        auto turn = std::make_shared<GameTurnDto>();
        turn->gameId = Data->GameId();
        Manager().UpdateCachedGameTurnDtos(turn);
        Settle();
    }
    bool TurnCached()
    {
        bool cached = false;
        // The callback writes to a local variable by reference, so Settle has to deliver the
        // answer before the method returns.
        Manager().GetGameTurnDto(*Data->GameId(), [&](std::shared_ptr<GameTurnDto> turn) { cached = turn != nullptr; });
        Settle();
        return cached;
    }

    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::shared_ptr<FakeScheduler> Clock = std::make_shared<FakeScheduler>();
    std::shared_ptr<RecordingSequencer> Sequencer = std::make_shared<RecordingSequencer>();
    std::shared_ptr<FakeHost> Host = std::make_shared<FakeHost>();
    std::shared_ptr<DefaultReusableGameModesGameData> Data;
    std::shared_ptr<GameEventData> Event;
    std::shared_ptr<EventGameTurnSubmitter> Submitter;
    std::shared_ptr<DynamicGameboard> Board;
};

TEST_F(EventGameTurnSubmitterTest, PlaysAWholeGameModeGameThroughTheManagerAndTheServer)
{
    Open(TwoCellGame(0, {-1, -1}, 0));
    // Replies scripted for one route are used in order: the first turn gets a game at 28 to 10,
    // the second a finished one at 56 to 20.
    Http->On(TurnRoute, EventReply(TwoCellGame(1, {28, -1}, 10), GameEventType::VictoryRush));
    auto last = TwoCellGame(2, {28, 28}, 20);
    last->Status = PvEGameStatus::Won;
    Http->On(TurnRoute, EventReply(last, GameEventType::VictoryRush));
    std::vector<PlayedTurnEvent> played;
    auto onPlayed = DomainEvents::RegisterDomainEventHandler<PlayedTurnEvent>(
        std::function<void(const PlayedTurnEvent&)>([&](const PlayedTurnEvent& e) { played.push_back(e); }));
    std::vector<GameOverEvent> overs;
    auto onOver = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([&](const GameOverEvent& e) { overs.push_back(e); }));

    Board->Roll();
    Board->SelectCellId(1);
    Board->TrySubmitTurn();
    // Checked before Settle, while the reply is still outstanding: the state is set and the points
    // are in the cell as soon as the turn is submitted.
    EXPECT_TRUE(Submitter->IsSubmittingTurn());
    EXPECT_EQ(Data->GameCellScore(1), 28) << "written before the request went out";
    Settle();
    EXPECT_TRUE(Submitter->IsSubmittingTurn()) << "the board shows the opponent's play first";
    // One wait has been asked for and has not run yet, so the played-turn event must still be held
    // back.
    ASSERT_EQ(Clock->Delays, (std::vector<double> {EventGameTurnSubmitter::OpponentPlayDelayTime}));
    EXPECT_TRUE(played.empty());
    Clock->RunNext();
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    ASSERT_EQ(played.size(), 1U);
    // The number comes from the reply's game, which has counted this turn. The request sent for
    // the same turn carried 0, as checked at the end of the test.
    EXPECT_EQ(played[0].TurnNumber, 1);
    EXPECT_EQ(played[0].CellId, 1);
    EXPECT_EQ(played[0].DevicePlayerScore, 28);
    EXPECT_TRUE(played[0].IsUpperCell);
    EXPECT_TRUE(played[0].IsWinning);
    EXPECT_EQ(played[0].OpponentUserId, gamestest::OpponentId);
    EXPECT_EQ(played[0].EventType, GameEventType::VictoryRush);
    EXPECT_FALSE(played[0].GameModeGameOver);
    EXPECT_TRUE(overs.empty());

    PlayTurn(2);
    // The announcement and the game-over event come in the same step of the clock, because the
    // fake queue has already let the skip flag turn true.
    Clock->RunNext();
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    ASSERT_EQ(played.size(), 2U);
    EXPECT_EQ(played[1].TurnNumber, 2);
    EXPECT_FALSE(played[1].IsUpperCell);
    EXPECT_TRUE(played[1].GameModeGameOver);
    EXPECT_TRUE(Data->IsGameOver());
    ASSERT_EQ(overs.size(), 1U);
    EXPECT_FALSE(overs[0].IsForfeit);
    EXPECT_EQ(overs[0].EventType, GameEventType::VictoryRush);
    ASSERT_TRUE(overs[0].GameDtoV2);
    EXPECT_EQ(overs[0].GameDtoV2->Status, PvEGameStatus::Won);

    const auto sent = SentTo(TurnRoute);
    ASSERT_EQ(sent.size(), 2U);
    const auto first = BodyOf<PlayTurnRequestV2>(*sent[0]);
    const auto second = BodyOf<PlayTurnRequestV2>(*sent[1]);
    // The client sends the count it held before the turn and does not advance it itself: 0 for the
    // first turn, then 1, taken from the first reply.
    EXPECT_EQ(first.TurnNumber, 0);
    EXPECT_EQ(first.GameCellId, 1);
    EXPECT_EQ(second.TurnNumber, 1);
    EXPECT_EQ(second.GameCellId, 2);
    // The handlers refer to local vectors, so they must be gone before the test returns.
    DomainEvents::UnregisterDomainEventHandler<PlayedTurnEvent>(*onPlayed);
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*onOver);
}

TEST_F(EventGameTurnSubmitterTest, EveryFailedSubmissionTellsThePlayerAndEndsTheSubmittingState)
{
    // Alert, RoundEnded and TurnStaysCached are the expected results, the fields before them the
    // setup. Each case expects either the alert or the round-ended event, not both.
    struct Case {
        const char* Name;
        std::string EventId;
        ScriptedHttp::Answer Answer;
        bool Overlay;
        bool Alert;
        bool RoundEnded;
        bool TurnStaysCached;
    };
    const Case cases[] = {
        {"refused", "e1", gamestest::RefusedReply(500), false, true, false, false},
        {"refused on the overlay board", "e1", gamestest::RefusedReply(500), true, true, false, false},
        {"no connection", "e1", ScriptedHttp::TransportFailure(), false, true, false, false},
        {"a reply without data", "e1", EmptyReply(), false, true, false, true},
        {"nothing the manager can send", "", EmptyReply(), false, true, false, false},
        {"a Survivor round that is over", "e1", gamestest::RefusedReply(-38009), false, false, true, false},
    };
    // All cases run in one fixture, so the counters and alerts of the case before are reset by
    // hand. Set puts the case's answer in place of the one scripted earlier.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(TwoCellGame(3, {-1, -1}, 0), c.EventId);
        Http->Set(TurnRoute, c.Answer);
        Host->Overlay = c.Overlay;
        Host->NavigatedBack = 0;
        Presenter->Full.clear();
        // Runs after Open because the cached turn is stored under the id of the newly opened game.
        CacheTurn();
        EventLog events;
        events.Listen<UnableToSubmitTurnEvent, SurvivorRoundEndedEvent, SurvivorSubmitTurnError, PlayedTurnEvent>();
        std::vector<UnableToSubmitTurnEvent> unable;
        auto onUnable = DomainEvents::RegisterDomainEventHandler<UnableToSubmitTurnEvent>(
            std::function<void(const UnableToSubmitTurnEvent&)>(
                [&](const UnableToSubmitTurnEvent& e) { unable.push_back(e); }));

        PlayTurn(1);
        EXPECT_FALSE(Submitter->IsSubmittingTurn());
        // A failed turn has no opponent's play to show, so nothing may be waiting on the clock.
        EXPECT_TRUE(Clock->Pending.empty());
        ASSERT_EQ(Presenter->Full.size(), c.Alert ? 1U : 0U);
        EXPECT_EQ(unable.size(), c.Alert ? 1U : 0U);
        if (c.Alert) {
            EXPECT_EQ(Presenter->Full[0].Title, "Unable to Submit Turn");
            // The game was opened with a turn count of 3, and the failed turn is reported as the
            // fourth.
            EXPECT_EQ(unable[0].TurnNumber, 4) << "the turn count plus one";
            EXPECT_EQ(unable[0].EventType, GameEventType::VictoryRush);
            // Leaving the board hangs on the dismissal, not on the failure itself. On the overlay
            // board the same step raises SurvivorSubmitTurnError and does not navigate, which is
            // why the event count is checked after this line.
            Presenter->Full[0].OnDismiss();
            EXPECT_EQ(Host->NavigatedBack, c.Overlay ? 0 : 1);
        }
        EXPECT_EQ(std::count(events.Names.begin(), events.Names.end(), "SurvivorSubmitTurnError"),
            c.Alert && c.Overlay ? 1 : 0);
        EXPECT_EQ(
            std::count(events.Names.begin(), events.Names.end(), "SurvivorRoundEndedEvent"), c.RoundEnded ? 1 : 0);
        EXPECT_EQ(std::count(events.Names.begin(), events.Names.end(), "PlayedTurnEvent"), 0);
        // Just the accepted reply without data keeps the cached turn, since it leaves open whether
        // the server took the turn.
        EXPECT_EQ(TurnCached(), c.TurnStaysCached);
        DomainEvents::UnregisterDomainEventHandler<UnableToSubmitTurnEvent>(*onUnable);
        // Ends this case's submitter before the next Open replaces it. TearDown disposes the last
        // one a second time, so Dispose has to stand being called twice.
        Submitter->Dispose();
    }
    // Two cases script an empty reply, but one log entry is expected: with an empty event id the
    // turn fails before such a reply is handled.
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Failure: VictoryRush Submit response is incomplete"), 1U);
}

TEST_F(EventGameTurnSubmitterTest, AFinalTurnOfAnEndedEventShowsTheEventEndedAlertBeforeTheGameOver)
{
    Open(TwoCellGame(1, {28, -1}, 0));
    auto last = TwoCellGame(2, {28, 28}, 0);
    // The player leads by 56 points to 0, so the status alone makes this game lost. The submitter
    // announces the end of the event for a lost game; with a won one that event would not be
    // raised.
    last->Status = PvEGameStatus::Lost;
    Http->On(TurnRoute, EventReply(last, GameEventType::VictoryRush, true));
    EventLog events;
    events.Listen<EventEndedDomainEvent, GameOverEvent>();
    PlayTurn(2);
    Clock->RunNext();
    // The submitting state is already cleared while the alert is still open. Just the game-over
    // event waits for the player.
    EXPECT_FALSE(Submitter->IsSubmittingTurn());
    // The event-ended event went out with the reply, before the pause for the opponent. The
    // game-over event must not follow until the alert is dismissed.
    EXPECT_EQ(events.Names, (std::vector<std::string> {"EventEndedDomainEvent"}));
    ASSERT_EQ(Alerts->Shown.size(), 1U);
    EXPECT_EQ(Alerts->Shown[0].TitleDefault, "Tournament Ended");
    Alerts->DismissAll();
    EXPECT_EQ(events.Names, (std::vector<std::string> {"EventEndedDomainEvent", "GameOverEvent"}));
}

TEST_F(EventGameTurnSubmitterTest, ADoOverReachesListenersTwiceOnSuccessAndSendsToTheStoreWhenUnaffordable)
{
    // Each do-over costs two bonus rolls (the server's game carries the price on).
    const auto priced = [] {
        auto game = TwoCellGame(0, {-1, -1}, 0);
        game->Player->DoOverStatus = std::make_shared<DoOverStatusModel>();
        game->Player->DoOverStatus->CostCommodityKey = "BonusRoll";
        game->Player->DoOverStatus->Cost = 2;
        return game;
    };
    Open(priced());
    EventLog events;
    events.Listen<PreTripleReplayUsedEvent, TripleReplayUsedEvent, TripleReplayFailedEvent>();
    int tripleReplayUpdates = 0;
    auto onUpdate = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(
        std::function<void(const GameDataUpdateEvent&)>([&](const GameDataUpdateEvent& e) {
            tripleReplayUpdates += e.UpdateContext == GameDataUpdateContext::TripleReplay ? 1 : 0;
        }));

    Http->On(DoOverRoute, EventReply(priced(), GameEventType::VictoryRush));
    Submitter->SubmitTripleReplay();
    // Sent before Settle, while the first request is still open, so the progress flag must swallow
    // it. The count of one request below proves that it did.
    Submitter->SubmitTripleReplay(); // one at a time: ignored
    Settle();
    EXPECT_EQ(SentTo(DoOverRoute).size(), 1U);
    // Each pair appears twice, first from the game modes manager and then from the submitter. The
    // game data changes once, after the second pair.
    EXPECT_EQ(events.Names,
        (std::vector<std::string> {
            "PreTripleReplayUsedEvent", "TripleReplayUsedEvent", "PreTripleReplayUsedEvent", "TripleReplayUsedEvent"}));
    EXPECT_EQ(tripleReplayUpdates, 1);
    EXPECT_EQ(Owned("BonusRoll"), 3);

    // Three left: the second do-over leaves one, too few for a third.
    Submitter->SubmitTripleReplay();
    // The reply scripted once above serves this do-over too. It brings the price along again, so
    // the next attempt still knows its cost and key.
    Settle();
    EXPECT_EQ(Owned("BonusRoll"), 1);
    events.Names.clear();
    Submitter->SubmitTripleReplay();
    Settle();
    EXPECT_EQ(SentTo(DoOverRoute).size(), 2U) << "not sent: the player cannot pay";
    // The leading 1 is the shortfall: the do-over costs 2 and 1 is owned. The submitter finds this
    // out on the failure path, after the manager has declined to send.
    EXPECT_EQ(Presenter->Stores, (std::vector<std::string> {"1|BonusRoll|restart the turn|BonusRollStore"}));

    // Without a key there is no price to compare with, so the next failure must end in the general
    // alert and not in the store.
    Data->DevicePlayer()->DoOverStatus()->CostCommodityKey.reset();
    Http->Set(DoOverRoute, gamestest::RefusedReply(500));
    Submitter->SubmitTripleReplay();
    Settle();
    ASSERT_EQ(Presenter->Full.size(), 1U);
    EXPECT_EQ(Presenter->Full[0].Title, "");
    EXPECT_EQ(Presenter->Full[0].Message, "Using Triple Replay failed. Please try again.");
    // The names were cleared before the attempt the player could not pay for, so this single entry
    // covers both attempts: one of them raised the event, the other did not.
    EXPECT_EQ(events.Names, (std::vector<std::string> {"TripleReplayFailedEvent"}));
    DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*onUpdate);
}

TEST_F(EventGameTurnSubmitterTest, AForfeitEndsTheGameOrSaysItFailedAndAlwaysClosesTheBusyIndicator)
{
    Open(TwoCellGame(1, {28, -1}, 0));
    std::vector<GameOverEvent> overs;
    auto onOver = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([&](const GameOverEvent& e) { overs.push_back(e); }));

    Http->On(ForfeitRoute, gamestest::RefusedReply(500));
    // SubmitForfeit first asks for confirmation. The request goes out when the test accepts that
    // alert, so the first entry of Full is the question and not an error.
    Submitter->SubmitForfeit();
    ASSERT_EQ(Presenter->Full.size(), 1U);
    Presenter->Full[0].OnAccept();
    Settle();
    EXPECT_EQ(Presenter->BusyShown, 1);
    EXPECT_EQ(Presenter->BusyReleased, 1);
    // The question and the failure message make two. The busy indicator was released although the
    // server refused.
    ASSERT_EQ(Presenter->Full.size(), 2U);
    EXPECT_EQ(Presenter->Full[1].Title, "Unable to Forfeit");
    EXPECT_TRUE(overs.empty());

    auto forfeited = TwoCellGame(1, {28, -1}, 0);
    forfeited->Status = PvEGameStatus::Lost;
    Http->Set(ForfeitRoute, EventReply(forfeited, GameEventType::VictoryRush));
    Submitter->SubmitForfeit();
    // Full still holds the question and the failure from the first attempt, so the new question is
    // the last entry.
    Presenter->Full.back().OnAccept();
    Settle();
    // Counts both attempts together: one release for the refused forfeit and one for the accepted
    // one.
    EXPECT_EQ(Presenter->BusyReleased, 2);
    ASSERT_EQ(overs.size(), 1U);
    // The fake queue runs the overlay action at once, so the game-over event is here after Settle.
    // A forfeit does not use the clock.
    EXPECT_TRUE(overs[0].IsForfeit);
    EXPECT_EQ(overs[0].EventType, GameEventType::VictoryRush);
    EXPECT_TRUE(Data->IsGameOver());
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*onOver);
}

TEST(TurnSubmissionFlows, EachVariantWaitsForItsOwnAnimation)
{
    // AnimationOver is what the submitter would pass in. Queued lists the expected names in order,
    // with the action waited for after the "<", and Waits the seconds asked of the scheduler.
    struct Case {
        const char* Name;
        std::function<std::shared_ptr<IGameTypeTurnSubmissionFlow>()> Make;
        bool AnimationOver;
        std::vector<std::string> Queued;
        std::vector<double> Waits;
    };
    // The default and stars flows queue nothing when the animation is over and show the end
    // directly. Solitaire and harvest wait behind an animation of their own even then.
    const Case cases[] = {
        {"default, animation over", [] { return std::make_shared<DefaultTurnSubmissionFlow>(); }, true, {}, {}},
        {"default", [] { return std::make_shared<DefaultTurnSubmissionFlow>(); }, false,
            {"ShowEndOfGameOverlay<WaitForScoreboardSpinAnimation"}, {}},
        {"solitaire, animation over", [] { return std::make_shared<SolitaireTurnSubmissionFlow>(); }, true,
            {"ShowEndOfGameOverlay<WaitForSolitaireAnimation"}, {}},
        {"stars, animation over", [] { return std::make_shared<StarsTurnSubmissionFlow>(); }, true, {}, {}},
        {"stars", [] { return std::make_shared<StarsTurnSubmissionFlow>(); }, false,
            {"StarsCelebratoryAnimationEnded<StarsCelebratoryAnimation", "StarsGameOverReady",
                "ShowEndOfGameOverlay<StarsGameOverReady"},
            {3.0}},
        {"harvest", [] { return std::make_shared<HarvestTurnSubmissionFlow>(); }, true,
            {"ShowEndOfGameOverlay<WaitForHarvestCropsAnimation"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // New fakes for each case, registered here because this test has no fixture. Both are
        // unregistered at the end of the loop, so no case sees the entries of another.
        auto sequencer = std::make_shared<RecordingSequencer>();
        auto clock = std::make_shared<FakeScheduler>();
        CommonServiceFactory::Register<IGameboardActionSequencer>(sequencer);
        CommonServiceFactory::Register<IGameboardScheduler>(clock);
        int shown = 0;
        c.Make()->OnTurnSubmittedGameOver(c.AnimationOver, [&] { return ++shown > 0; });
        // The fake queue runs actions at once, so the end must have been shown by now, and exactly
        // once, whether it was queued or called directly.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(sequencer->Queued, c.Queued);
        EXPECT_EQ(clock->Delays, c.Waits);
        // Runs scheduled callbacks until RunNext reports that none is left, including any that a
        // callback adds.
        while (clock->RunNext()) { }
        EXPECT_EQ(sequencer->Queued, c.Queued) << "the time-out after the celebration queues nothing more";
        CommonServiceFactory::Unregister<IGameboardScheduler>();
        CommonServiceFactory::Unregister<IGameboardActionSequencer>();
    }
}

} // namespace
} // namespace ruvo
