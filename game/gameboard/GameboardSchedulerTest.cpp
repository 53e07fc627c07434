/*
 * Tests the gameboard scheduler against the fixture's simulated clock, first alone and then
 * through a whole board. Each test gets a new scheduler component, which the service locator hands
 * out once it is added, and fakes for the user, the games manager and the presenter. Time moves
 * only through AdvanceTime, so each expected count follows from the seconds advanced so far. The
 * board is built in the test that needs it and must go before the world and the fakes it was used
 * with.
 */
#include "game/gameboard/GameboardScheduler.h"

#include "game/gameboard/GameboardTestSupport.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

class GameboardSchedulerTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        Clock = &World().CreateGameObject("Singletons").AddComponent<GameboardScheduler>();
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
    }
    void TearDown() override
    {
        // The locator is shared by the whole process, so the fakes stay registered until the board
        // and the world are gone, and are then removed so that they do not reach the next test.
        Board.reset();
        EngineFixture::TearDown();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
    }

    GameboardScheduler* Clock = nullptr;
    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::unique_ptr<StaticGameboard> Board;
};

TEST_F(GameboardSchedulerTest, RunsEachActionOnceAfterItsGameTimeAndLeavesTheLocatorWhenItGoes)
{
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IGameboardScheduler>(), Clock);
    std::vector<int> ran;
    // Scheduled in the reverse of their due order: at 0.6 s only action 2 is due, at 1.1 s action
    // 1 follows, and two more seconds add nothing.
    Clock->ScheduleAfter(1.0, [&] { ran.push_back(1); });
    Clock->ScheduleAfter(0.5, [&] { ran.push_back(2); });
    AdvanceTime(0.6);
    EXPECT_EQ(ran, std::vector<int> {2});
    AdvanceTime(0.5);
    EXPECT_EQ(ran, (std::vector<int> {2, 1}));
    AdvanceTime(2);
    EXPECT_EQ(ran.size(), 2U);

    Clock->ScheduleAfter(0.5, [&] { ran.push_back(3); });
    World().Destroy(&Clock->GetGameObject());
    AdvanceTime(1);
    EXPECT_EQ(ran.size(), 2U) << "work of a scheduler that went is dropped";
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<IGameboardScheduler>(), nullptr);
}

// The onboarding bot's game: after the turn the board downloads the game again and again, on the frame clock, until
// the bot has answered (here: it never does, so the polling runs out of attempts).
TEST_F(GameboardSchedulerTest, TheBoardKeepsPollingTheBotOnTheFrameClock)
{
    std::vector<std::int32_t> queue {2, 3, 4, 5, 6};
    // Five listed values plus ten twos make the 15 entries, the same length as the next queue
    // below.
    while (queue.size() < 15)
        queue.push_back(2);
    auto game = std::make_shared<HeadToHeadGame>(MakeGame(queue), GameType::PvP, StartContext::FTUEForcedBotPlayGame);
    auto submitter = std::make_shared<FakeSubmitter>();
    submitter->Game = game;
    submitter->Games = Games.get();
    submitter->NextQueues.push_back(std::vector<std::int32_t>(15, 2));
    auto rolls = std::make_shared<OnlineGameRollService>();
    rolls->NumberOfDazuToRoll(5);
    Board = std::make_unique<StaticGameboard>(game, std::make_shared<DefaultRulesService>(), submitter, rolls);
    Board->Roll();
    Board->SelectCellId(11);
    Board->TrySubmitTurn();
    EXPECT_EQ(Games->Downloads, 1);
    AdvanceTime(0.6);
    EXPECT_EQ(Games->Downloads, 2) << "the second download comes half a second later";
    // 0.5 s doubling to 8 s apart: the attempts are over after a little more than two minutes, and then no more.
    AdvanceTime(150);
    EXPECT_EQ(Games->Downloads, Gameboard::MaxBotPollAttempts);
    // Longer than the widest gap of 8 s, so a poll that was still running would show up in the
    // count.
    AdvanceTime(60);
    EXPECT_EQ(Games->Downloads, Gameboard::MaxBotPollAttempts);
}

} // namespace
} // namespace ruvo
