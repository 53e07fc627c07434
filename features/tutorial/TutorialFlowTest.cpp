/*
 * Checks the flow without a board: the turns are built by hand, and the tests call NextStep where
 * a script's callbacks would. Handlers and step callbacks write into one list of strings, so a
 * single comparison covers both which events come and their order. The idle checks are measured on
 * the simulated clock, which AdvanceTime moves.
 */
#include "features/tutorial/TutorialFlow.h"

#include "core/games/GameStatus.h"
#include "core/games/PlayerDto.h"
#include "game/model/Game.h"
#include "services/analytics/FtueEvent.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// A flow of plain turns on a world whose framework host runs the idle checks, with the subsystem's events
// recorded in the order they come.
class TutorialFlowTest : public ruvo::testing::EngineFixture {
protected:
    TutorialFlowTest()
    {
        // The host is reset and created again before any turn exists, because every idle check is
        // started on it.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        Keep(DomainEvents::RegisterDomainEventHandler<FtueEvent>([this](const FtueEvent& e) {
            Events.push_back("ftue " + std::to_string(e.Step) + "." + std::to_string(e.SubStep) + " " + e.StepName
                + (e.FtueComplete ? " complete" : ""));
        }));
        Keep(DomainEvents::RegisterDomainEventHandler<TutorialNextTurnEvent>(
            [this](const TutorialNextTurnEvent&) { Events.push_back("next turn"); }));
        Keep(DomainEvents::RegisterDomainEventHandler<TutorialCompletedEvent>([this](const TutorialCompletedEvent& e) {
            Events.push_back(std::string("completed") + (e.Skipped ? " skipped" : ""));
        }));
        Keep(DomainEvents::RegisterDomainEventHandler<TutorialGameOverEvent>([this](const TutorialGameOverEvent& e) {
            Events.push_back("game over");
            Over = e.Game;
        }));
    }
    ~TutorialFlowTest() override
    {
        // The flow goes first, since its destructor stops idle checks through the host. The
        // handlers capture this fixture, so they are unregistered before the world shuts down.
        Flow.reset();
        for (auto& unregister : _unregister)
            unregister();
        ShutDown();
        TandriApplication::ResetAfterShutdown();
    }

    // Wraps each handler in a plain function, so handlers of different event types fit in one list
    // for the destructor.
    template<class H> void Keep(H handler)
    {
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler(*handler); });
    }

    // A turn whose steps log their Execute and end only when the test calls NextStep.
    std::shared_ptr<TutorialTurn> Turn(int index, int steps)
    {
        auto turn = std::make_shared<TutorialTurn>("Tutorial", nullptr);
        turn->TurnIndex = index;
        turn->UnlocalizedName = "Turn" + std::to_string(index);
        std::vector<std::shared_ptr<TutorialStep>> list;
        for (int s = 0; s < steps; ++s) {
            auto step = std::make_shared<TutorialStep>();
            // The index and step number are captured by value, as the callback runs long after the
            // loop has ended.
            step->Execute
                = [this, index, s] { Events.push_back("execute " + std::to_string(index) + "." + std::to_string(s)); };
            list.push_back(step);
        }
        turn->AddSteps(list);
        return turn;
    }

    void MakeFlow(std::vector<std::shared_ptr<TutorialTurn>> turns)
    {
        Flow = std::make_unique<TutorialFlow>(nullptr, turns);
        // The callback comes from the flow, so it can be attached only once the flow exists; Turn
        // therefore builds its turns without one.
        for (auto& turn : Flow->TutorialTurns())
            turn->OnTurnFinished = Flow->NextTurnCallback();
    }

    std::vector<std::string> Events;
    std::shared_ptr<GameDto> Over;
    std::unique_ptr<TutorialFlow> Flow;

private:
    std::vector<std::function<void()>> _unregister;
};

// Plays two turns, of two steps and one step, from start to end and compares the whole event log.
TEST_F(TutorialFlowTest, StepsReportTheirCompletionAndTheLastTurnEndsTheGameInOrder)
{
    auto last = Turn(1, 1);
    last->IsFinalTurn = true;
    MakeFlow({Turn(0, 2), last});
    Flow->Restart(nullptr, 0);
    // Restart has already executed step 0.0, yet the tutorial counts as started only once that
    // step is over.
    EXPECT_FALSE(Flow->TutorialStarted());
    Flow->TutorialTurns()[0]->NextStep();
    EXPECT_TRUE(Flow->TutorialStarted());
    int turn = -1, step = -1;
    Flow->GetPreviousStepAndTurnIndex(turn, step);
    EXPECT_EQ(turn, 0);
    EXPECT_EQ(step, 0);
    Flow->TutorialTurns()[0]->NextStep();
    Flow->GetPreviousStepAndTurnIndex(turn, step);
    EXPECT_EQ(turn, 0) << "at the first step of turn 1, the previous step is turn 0's last";
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(Flow->IsInLastTurn());
    Flow->TutorialTurns()[1]->NextStep();

    // Each step's report precedes the next step's Execute, while "next turn" follows the first
    // Execute of the new turn. On the last turn "next turn" still comes, after "completed".
    EXPECT_EQ(Events,
        (std::vector<std::string> {"execute 0.0", "ftue 1.0 Turn0", "execute 0.1", "ftue 1.1 Turn0", "execute 1.0",
            "next turn", "ftue 2.0 Turn1 complete", "completed", "next turn"}))
        << "no game: the end stops after the completion";
    EXPECT_EQ(Flow->CurrentTurnIndex(), 1) << "the index stays on the last turn";
    // The last turn has one step and its index is now 1, so it has no current step.
    EXPECT_EQ(Flow->CurrentStep(), nullptr);
}

// Calls TutorialFinished directly, so only the settling is tested and no turn runs.
TEST_F(TutorialFlowTest, TheEndSettlesTheResultFromTheScores)
{
    struct Case {
        int Device;
        int Opponent;
        GameStatus Status;
        std::optional<int> Winner;
    };
    // The winner is an optional: 120:80 gives the device player's id 7, 60:90 gives the opponent's
    // id -1, and 70:70 must leave it unset.
    for (const auto& c : {Case {120, 80, GameStatus::Won, 7}, Case {60, 90, GameStatus::Won, -1},
             Case {70, 70, GameStatus::Tied, std::nullopt}}) {
        auto record = std::make_shared<GameDto>();
        record->Player1 = std::make_shared<PlayerDto>();
        record->Player1->UserId = 7;
        record->Player1->Score = c.Device;
        record->Player2 = std::make_shared<PlayerDto>();
        record->Player2->UserId = -1;
        record->Player2->Score = c.Opponent;
        auto game = std::make_shared<Game>(record.get(), nullptr, nullptr);
        game->SetDevicePlayer(game->Player1);
        TutorialFlow flow(nullptr, TutorialFlow::Turns {Turn(0, 1)});
        // The flow has no board to take a game from, so the game is handed over directly.
        flow.SetGame(game);
        Over.reset();
        Events.clear();
        flow.TutorialFinished();
        ASSERT_EQ(Over, game);
        EXPECT_EQ(Over->Status, c.Status) << c.Device << ":" << c.Opponent;
        EXPECT_EQ(Over->WinningPlayerId, c.Winner) << c.Device << ":" << c.Opponent;
        // No "next turn" here, because NextTurn is what raises it.
        EXPECT_EQ(Events, (std::vector<std::string> {"completed", "game over"}));
    }
}

TEST_F(TutorialFlowTest, TheIdleCheckRepeatsWithItsDelayAndWaitsWhileBlocked)
{
    auto turn = Turn(0, 2);
    turn->InactivityInterval = 5;
    std::vector<double> calls;
    const auto& idle = turn->Steps()[0];
    idle->OnInactivity = [&] { calls.push_back(World().GetTime().ScaledTime()); };
    idle->RepeatInactivityCheck = true;
    idle->InactivityRepeatDelay = 2;
    MakeFlow({turn});
    const double start = World().GetTime().ScaledTime();
    Flow->Restart(nullptr, 0);
    AdvanceTime(20);
    // The interval of 5 comes first, then 2 + 5 for each repetition: 5, 12, 19. The next call
    // would fall at 26, beyond the 20 seconds advanced.
    ASSERT_EQ(calls.size(), 3U) << "at 5, 12 and 19 s";
    EXPECT_NEAR(calls[0] - start, 5, 0.05);
    EXPECT_NEAR(calls[1] - start, 12, 0.05);
    EXPECT_NEAR(calls[2] - start, 19, 0.05);

    turn->NextStep();
    EXPECT_FALSE(turn->IsIdleCheckRunning()) << "a step without an idle callback stops the previous check";
    AdvanceTime(10);
    EXPECT_EQ(calls.size(), 3U);

    // Blocked when the check starts: no time counts until the block is lifted.
    idle->RepeatInactivityCheck = false;
    idle->InactivityRepeatDelay = 0;
    // The block has to be set before Restart, since a check that is already counting no longer
    // looks at it.
    turn->InactivityBlock = true;
    Flow->Restart(nullptr, 0);
    // Eight seconds is longer than the interval of 5, so a check that ignored the block would have
    // called by now.
    AdvanceTime(8);
    EXPECT_EQ(calls.size(), 3U);
    const double lifted = World().GetTime().ScaledTime();
    turn->InactivityBlock = false;
    AdvanceTime(6);
    ASSERT_EQ(calls.size(), 4U);
    // The block is polled once a frame, so counting can begin slightly after it is lifted.
    EXPECT_NEAR(calls[3] - lifted, 5, 0.1);
}

TEST_F(TutorialFlowTest, ADroppedTurnStopsItsIdleCheck)
{
    int calls = 0;
    {
        auto turn = Turn(0, 1);
        turn->Steps()[0]->OnInactivity = [&] { ++calls; };
        MakeFlow({turn});
        Flow->Restart(nullptr, 0);
        // The flow's destructor stops the check while the local variable still holds the turn; the
        // turn itself goes at the end of the block.
        Flow.reset();
    }
    // Eight seconds exceeds the default interval of 5, so a surviving check would have raised the
    // count.
    AdvanceTime(8);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace ruvo::ui
