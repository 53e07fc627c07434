/*
 * Drives a StaticGameboard through whole turns (rolling, holding, choosing a cell, submitting) and
 * checks scores, raised events, the cached turn and what the submitter received. The fixture
 * registers fake neighbours in the global service factory, and Open builds a game, submitter, roll
 * service and board around a fixed queue of dice, so each roll can be worked out by hand. Dice
 * come from that queue in order, and the queues for later turns are handed to the submitter before
 * the turn is submitted. Events are watched by an EventLog, which has to start listening before
 * the action under test. The scheduler is also a fake, so delayed polling runs when a test steps
 * it.
 */
#include "game/gameboard/GameboardTestSupport.h"
#include "game/gameboard/StaticGameboard.h"

#include "game/rules/AbstractRollService.h"
#include "game/rules/DefaultRulesService.h"

#include "services/settings/IConfigLocalization.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// Fills a queue up to 15 values, enough for three rolls of five dice with nothing held. The filler
// is 2, so {1, 2, 3, 4, 5} becomes those five followed by ten twos; a queue already that long
// comes back unchanged.
std::vector<std::int32_t> Padded(std::vector<std::int32_t> values)
{
    while (values.size() < 15) {
        values.push_back(2);
    }
    return values;
}

// Dereferences the dice without a check, so the roll passed in must carry them.
std::vector<std::int32_t> Values(const RollData& roll)
{
    return *roll.RollIntArray();
}

// GoogleTest builds a fresh fixture for each test, but the service factory is shared by the whole
// process, so whatever is registered here has to be taken out again.
class GameboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<IGameboardGamesManager>(Games);
        CommonServiceFactory::Register<IGameboardPresenter>(Presenter);
        CommonServiceFactory::Register<IGameboardScheduler>(Scheduler);
    }
    void TearDown() override
    {
        // The board is destroyed while its neighbours are still registered, so nothing it does on
        // the way out meets an empty registry.
        Board.reset();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IGameboardGamesManager>();
        CommonServiceFactory::Unregister<IGameboardPresenter>();
        CommonServiceFactory::Unregister<IGameboardScheduler>();
    }

    // Can be called again within a test: it replaces the game, submitter, roll service and board
    // but keeps Games, Presenter and Scheduler. Turns cached under the same game id therefore
    // survive, and a test that wants an untouched second board clears Games->Cache first.
    void Open(
        std::vector<std::int32_t> queue, GameType type = GameType::PvP, StartContext context = StartContext::Unknown)
    {
        Game = std::make_shared<HeadToHeadGame>(MakeGame(std::move(queue)), type, context);
        Submitter = std::make_shared<FakeSubmitter>();
        Submitter->Game = Game;
        // A raw pointer into the fixture's shared Games, which outlives the submitter's use in a
        // test.
        Submitter->Games = Games.get();
        Rolls = std::make_shared<OnlineGameRollService>();
        Rolls->NumberOfDazuToRoll(5);
        Board = std::make_unique<StaticGameboard>(Game, std::make_shared<DefaultRulesService>(), Submitter, Rolls);
    }

    // Rolls, holding the given dice of the current roll before each roll after the first.
    void Play(const std::vector<std::vector<int>>& holdsBeforeRolls)
    {
        for (std::size_t roll = 0; roll < holdsBeforeRolls.size(); ++roll) {
            // The indices are toggles, not a full list of held dice. Holds last from roll to roll,
            // so {0, 1} and then {2} leaves three dice held, and naming a held die again releases
            // it.
            for (int index : holdsBeforeRolls[roll]) {
                Board->ToggleDieHeld(index);
            }
            Board->Roll();
        }
    }

    // These three live for the whole test; the members from Game onwards stay null until Open or
    // the test itself fills them.
    std::shared_ptr<FakeGamesManager> Games = std::make_shared<FakeGamesManager>();
    std::shared_ptr<FakePresenter> Presenter = std::make_shared<FakePresenter>();
    std::shared_ptr<FakeScheduler> Scheduler = std::make_shared<FakeScheduler>();
    std::shared_ptr<HeadToHeadGame> Game;
    std::shared_ptr<FakeSubmitter> Submitter;
    std::shared_ptr<OnlineGameRollService> Rolls;
    // Declared last, so it is destroyed before the objects it was built with.
    std::unique_ptr<StaticGameboard> Board;
};

// A whole classic game on the controller. Each turn: the issued queue, the dice held before each roll
// (the first roll holds nothing), the cell, and the score and bonus worked out by hand.
TEST_F(GameboardTest, PlaysAWholeClassicGameFromFixedQueues)
{
    struct Turn {
        std::vector<std::int32_t> Queue;
        // One entry for each roll, so the size is also the number of rolls the submitted turn must
        // report.
        std::vector<std::vector<int>> Holds;
        int CellId;
        std::vector<std::int32_t> FinalDice;
        int Score;
        int Bonus;
    };
    // The order counts at the end: cell 12 must already hold 50 when cell 13 is played, or the
    // second five of a kind would earn no bonus.
    const std::vector<Turn> turns {
        // Ones: [1 1 3 4 5], hold 0 1 -> [1 1 1 2 6], hold 2 too -> [1 1 1 1 3]: four ones.
        {{1, 1, 3, 4, 5, 1, 2, 6, 1, 3}, {{}, {0, 1}, {2}}, 1, {1, 1, 1, 1, 3}, 4, 0},
        {{2, 2, 2, 3, 4}, {{}}, 2, {2, 2, 2, 3, 4}, 6, 0},
        {{3, 3, 3, 3, 1}, {{}}, 3, {3, 3, 3, 3, 1}, 12, 0},
        {{4, 4, 4, 1, 2}, {{}}, 4, {4, 4, 4, 1, 2}, 12, 0},
        {{5, 5, 5, 5, 2}, {{}}, 5, {5, 5, 5, 5, 2}, 20, 0},
        {{6, 6, 6, 2, 3}, {{}}, 6, {6, 6, 6, 2, 3}, 18, 0},
        // Three of a kind: [1 2 3 4 6], reroll all -> [2 2 2 5 6]: 2+2+2+5+6 = 17.
        {{1, 2, 3, 4, 6, 2, 2, 2, 5, 6}, {{}, {}}, 7, {2, 2, 2, 5, 6}, 17, 0},
        {{3, 3, 3, 3, 6}, {{}}, 8, {3, 3, 3, 3, 6}, 18, 0},
        {{2, 2, 5, 5, 5}, {{}}, 9, {2, 2, 5, 5, 5}, 25, 0},
        {{1, 2, 3, 4, 6}, {{}}, 10, {1, 2, 3, 4, 6}, 30, 0},
        {{2, 3, 4, 5, 6}, {{}}, 11, {2, 3, 4, 5, 6}, 40, 0},
        {{6, 6, 6, 6, 6}, {{}}, 12, {6, 6, 6, 6, 6}, 50, 0},
        // Chance with a second five of a kind: 20 and the five-of-a-kind bonus of 50.
        {{4, 4, 4, 4, 4}, {{}}, 13, {4, 4, 4, 4, 4}, 20, 50},
    };
    // The first queue is issued with the game; the other twelve wait in the submitter, one for
    // each following turn, and the last submission finds none left.
    Open(Padded(turns[0].Queue));
    for (std::size_t i = 1; i < turns.size(); ++i) {
        Submitter->NextQueues.push_back(Padded(turns[i].Queue));
    }

    for (const auto& turn : turns) {
        SCOPED_TRACE("cell " + std::to_string(turn.CellId));
        // A count of 0 shows that the previous submission really started a new turn. The check is
        // fatal because rolling on top of an old turn would make the remaining expectations
        // meaningless.
        ASSERT_EQ(Board->CurrentRollSequence(), 0);
        Play(turn.Holds);
        ASSERT_EQ(Values(*Board->CurrentRoll()), turn.FinalDice);
        Board->SelectCellId(turn.CellId);
        EXPECT_EQ(Board->PendingScore(), turn.Score);
        // False means the turn was not refused; true is the answer when there is no score to
        // submit.
        EXPECT_FALSE(Board->TrySubmitTurn());
        ASSERT_FALSE(Submitter->Turns.empty());
        EXPECT_EQ(Submitter->Turns.back().CellId, turn.CellId);
        EXPECT_EQ(Submitter->Turns.back().Score, turn.Score);
        EXPECT_EQ(Submitter->Turns.back().Bonus, turn.Bonus);
        EXPECT_EQ(Submitter->Turns.back().Rolls, static_cast<int>(turn.Holds.size()));
        EXPECT_FALSE(Board->SelectedCellId().has_value());
    }

    // Upper 4+6+12+12+20+18 = 72 (63 or more: bonus 35); lower 17+18+25+30+40+50+(20+50) = 250.
    EXPECT_EQ(Board->DevicePlayerUpperSectionScore(), 72);
    EXPECT_EQ(Board->DevicePlayerUpperSectionBonusScore(), 35);
    // The cell keeps its own 20 and the bonus is counted apart, so the same cell reads 70 with the
    // bonus included.
    EXPECT_EQ(Board->GetDevicePlayerScore(13), 20);
    EXPECT_EQ(Board->GetDevicePlayerScoreWithQuintaraBonus(13), 70);
    EXPECT_TRUE(Board->HasDevicePlayerQuintaraBonus(13));
    // Adds up to 357; the 250 already contains the 50 for the second five of a kind.
    EXPECT_EQ(Game->Record->Player1->State->GetScore(), 72 + 35 + 250);
    EXPECT_EQ(Board->TurnCount(), StaticGameboard::MaxTurns);
    for (int cell = 1; cell <= 13; ++cell) {
        EXPECT_TRUE(Board->HasDevicePlayerScore(cell)) << cell;
    }
}

// Indices are positions in the issued queue. A held die keeps its position, and the released ones
// take the next unused positions from left to right.
TEST_F(GameboardTest, HoldsKeepTheirQueuePositionsAndRerollsDrawTheNextOnes)
{
    Open(Padded({1, 1, 3, 4, 5, 1, 2, 6, 1, 3}));
    Board->Roll();
    EXPECT_EQ(Board->CurrentRollIndices(), (std::vector<std::int32_t> {0, 1, 2, 3, 4}));
    Board->ToggleDieHeld(0);
    Board->ToggleDieHeld(1);
    Board->Roll();
    EXPECT_EQ(Board->CurrentRollIndices(), (std::vector<std::int32_t> {0, 1, 5, 6, 7}));
    Board->ToggleDieHeld(2);
    Board->ToggleDieHeld(0); // released: it draws again
    Board->Roll();
    // Dice 1 and 2 are held, so slots 0, 3 and 4 take positions 8, 9 and 10, whose values are 1, 3
    // and the first filler 2. Eleven of the 15 values are used, which leaves four twos.
    EXPECT_EQ(Board->CurrentRollIndices(), (std::vector<std::int32_t> {8, 1, 5, 9, 10}));
    EXPECT_EQ(Values(*Board->CurrentRoll()), (std::vector<std::int32_t> {1, 1, 1, 3, 2}));

    // The cached turn carries every roll and exactly the values still waiting.
    const auto& cached = Games->Cache.at("game-1");
    EXPECT_EQ(cached->turnDataDto->rollDataDtos->size(), 3U);
    EXPECT_EQ(cached->rolledDazuLeft, (std::vector<std::int32_t>(4, 2)));

    // A board opened again on the same game resumes the turn with the same dice left.
    Board = std::make_unique<StaticGameboard>(Game, std::make_shared<DefaultRulesService>(), Submitter, Rolls);
    EXPECT_EQ(Board->CurrentRollSequence(), 3);
    EXPECT_EQ(Values(*Board->CurrentRoll()), (std::vector<std::int32_t> {1, 1, 1, 3, 2}));
    EXPECT_EQ(Rolls->GetRolledDazuLeft(), (std::vector<std::int32_t>(4, 2)));
}

TEST_F(GameboardTest, RaisesTheRollEventsInOrderWithOneSoundCue)
{
    // The draws are [6 6 6 6 6], then a 1 with four held, then 2 3 4 with two held for [6 6 2 3
    // 4], then a 5 with four held. Only the first roll is a five of a kind, so the later ones lack
    // the sixth event.
    Open(Padded({6, 6, 6, 6, 6, 1, 2, 3, 4, 5, 6}));
    EventLog log;
    log.Listen<PreDevicePlayerRollEvent, PostPreDevicePlayerRollEvent, SelectedGameboardCellChangedEvent,
        NewDevicePlayerRollEvent, BonusRollAudioEvent, DazuRollFirstEvent, DazuRollFewEvent, DazuRollManyEvent,
        FirstQuintaraRolledEvent, ExtraQuintaraRolledEvent, DazuStateChangedEvent>();

    Board->Roll(); // a five of a kind while the five-of-a-kind cell is open
    EXPECT_EQ(log.Names,
        (std::vector<std::string> {"PreDevicePlayerRollEvent", "PostPreDevicePlayerRollEvent",
            "SelectedGameboardCellChangedEvent", "NewDevicePlayerRollEvent", "DazuRollFirstEvent",
            "FirstQuintaraRolledEvent"}));

    struct Case {
        std::vector<int> Toggle;
        const char* Cue;
    };
    // Second roll with four held; third with two held; the fourth (bonus) roll with four held.
    const std::vector<Case> cases {
        {{0, 1, 2, 3}, "DazuRollFewEvent"}, {{2, 3}, "DazuRollManyEvent"}, {{2, 3}, "BonusRollAudioEvent"}};
    // Toggles add up across the cases: the second case releases dice 2 and 3, and the third holds
    // them again.
    for (const auto& c : cases) {
        for (int index : c.Toggle) {
            Board->ToggleDieHeld(index);
        }
        // Cleared after the toggles, since they raise DazuStateChangedEvent, which is logged too.
        log.Names.clear();
        Board->Roll();
        EXPECT_EQ(log.Names.size(), 5U) << c.Cue;
        EXPECT_EQ(log.Names.back(), c.Cue);
    }
    EXPECT_TRUE(Board->TurnData()->UsedBonusRoll);
    // The bonus roll is counted like the others: three regular rolls reach 0 and the fourth goes
    // to -1.
    EXPECT_EQ(Board->RollsRemaining(), -1);
}

TEST_F(GameboardTest, OffersTheBonusRollAfterThreeRollsAndTheTripleReplayAfterIt)
{
    // Four rolls with nothing held take 20 values, more than the 15 that Padded supplies.
    Open(std::vector<std::int32_t>(30, 3));
    auto& player = *Game->Record->Player1;
    player.DoOverStatus = std::make_shared<DoOverStatusModel>();
    player.DoOverStatus->NumberAvailable = 1;
    player.DoOverStatus->NumberRemainingInGame = 1;
    player.DoOverStatus->Cost = 2;
    player.DoOverStatus->CostCommodityKey = "DoOver";

    Play({{}, {}, {}});
    EXPECT_FALSE(Board->TurnData()->UsedBonusRoll);
    EXPECT_TRUE(Board->IsBonusRollAvailable());
    EXPECT_FALSE(Board->IsTripleReplayAvailable());
    EXPECT_TRUE(Board->CanRoll());
    EXPECT_EQ(Board->GetReRollCostAmount(), 1);
    EXPECT_EQ(Board->GetReRollCostCommodity(), "BonusRoll");
    // Once the player has a bonus roll counted, the cost falls from 1 to 0.
    player.GameBonusRollCount = 1;
    EXPECT_EQ(Board->GetReRollCostAmount(), 0);

    Board->Roll();
    EXPECT_TRUE(Board->TurnData()->UsedBonusRoll);
    EXPECT_FALSE(Board->IsBonusRollAvailable());
    EXPECT_TRUE(Board->IsTripleReplayAvailable());
    EXPECT_FALSE(Board->IsTripleReplayFree());
    EXPECT_EQ(Board->GetTripleReplayCostAmount(), 2);
    EXPECT_EQ(Board->GetTripleReplayCostCommodity(), "DoOver");
    EXPECT_TRUE(Board->ShouldShowInventory());

    // The granted do-over brings a fresh queue: the turn starts again from no roll.
    Submitter->NextQueues.push_back(Padded({5, 5, 5, 5, 1}));
    Board->PlayTripleReplay();
    EXPECT_EQ(Submitter->TripleReplays, 1);
    EXPECT_EQ(Board->CurrentRollSequence(), 0);
    Board->Roll();
    // The dice come from the new queue, although ten threes of the old one were never drawn.
    EXPECT_EQ(Values(*Board->CurrentRoll()), (std::vector<std::int32_t> {5, 5, 5, 5, 1}));
}

TEST_F(GameboardTest, ClassicFiveOfAKindBonusFollowsTheFiveOfAKindCell)
{
    struct Case {
        int QuintaraCell;
        const char* Event;
        int Bonus;
    };
    // Open: the first five of a kind; 50 in it: a bonus; filled with 0: neither.
    const std::vector<Case> cases {
        {-1, "FirstQuintaraRolledEvent", 0}, {50, "ExtraQuintaraRolledEvent", 50}, {0, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.QuintaraCell);
        // Each case uses the same game id, so the turn cached by the previous case would otherwise
        // be resumed by the next board.
        Games->Cache.clear();
        Open(Padded({4, 4, 4, 4, 4}));
        // Written after the board is built, so the outcome depends on the sheet as it stands when
        // the dice are rolled: -1 is an open cell, while 0 is a filled one.
        Game->Record->Player1->State->GameBoard->at(ToInt(RollCategory::Quintara)) = c.QuintaraCell;
        EventLog log;
        log.Listen<FirstQuintaraRolledEvent, ExtraQuintaraRolledEvent>();
        Board->Roll();
        EXPECT_EQ(log.Names.empty() ? std::string() : log.Names.back(), c.Event);
        Board->SelectCellId(13);
        Board->TrySubmitTurn();
        // The score is 5 x 4 = 20 in all three cases; the bonus travels in its own field.
        EXPECT_EQ(Submitter->Turns.at(0).Score, 20);
        EXPECT_EQ(Submitter->Turns.at(0).Bonus, c.Bonus);
    }
}

TEST_F(GameboardTest, RestatesTheHeldDiceOnceAllDiceAreEnabled)
{
    Open(Padded({1, 2, 3, 4, 5}));
    EventLog log;
    log.Listen<DazuStateChangedEvent>();
    DomainEvents::Raise(AllDazuEnabledEvent::Instance()); // no roll yet: nothing held
    Board->Roll();
    Board->ToggleDieHeld(1);
    Board->ToggleDieHeld(3);
    log.Names.clear();
    std::vector<int> restated;
    // Event names alone do not tell which die was meant, so this handler keeps the index, and only
    // for events that mark a die held and skip the transition.
    auto handler = DomainEvents::RegisterDomainEventHandler<DazuStateChangedEvent>(
        std::function<void(const DazuStateChangedEvent&)>([&restated](const DazuStateChangedEvent& evt) {
            if (evt.IsHeld && evt.SkipTransition) {
                restated.push_back(evt.Index);
            }
        }));
    DomainEvents::Raise(AllDazuEnabledEvent::Instance());
    // The handler holds a reference to the local vector, so it must be gone before the test
    // returns.
    DomainEvents::UnregisterDomainEventHandler<DazuStateChangedEvent>(*handler);
    EXPECT_EQ(restated, (std::vector<int> {1, 3}));
}

TEST_F(GameboardTest, ALocalGameOffersNeitherBonusRollNorTripleReplay)
{
    // Three rolls use 15 of the 30 values, so dice are still waiting when CanRoll answers false;
    // the game type makes the difference.
    Open(std::vector<std::int32_t>(30, 3), GameType::Local);
    Play({{}, {}, {}});
    EXPECT_FALSE(Board->IsBonusRollAvailable());
    EXPECT_FALSE(Board->CanRoll());
}

TEST_F(GameboardTest, FreshStartAndRiskItGoThroughTheSubmitterAndTheGameData)
{
    Open(Padded({}), GameType::DMS);
    // Set after Open: the board reads the flag from the shared game data when asked.
    Game->ShowFreshStartPrompt = true;
    EXPECT_TRUE(Board->ShowFreshStartPrompt());
    Board->FreshStartDMSGame();
    EXPECT_EQ(Submitter->FreshStarts, 1);
    Board->DMSRiskIt();
    EXPECT_FALSE(Board->ShowFreshStartPrompt());
}

TEST_F(GameboardTest, RefusesToSubmitWithoutAScore)
{
    Open(Padded({1, 2, 3, 4, 9}));
    EventLog log;
    log.Listen<TurnSubmitResultEvent>();

    // Nothing chosen.
    Board->Roll();
    EXPECT_TRUE(Board->TrySubmitTurn());
    // A cell chosen before any roll scores nothing either.
    Games->Cache.clear();
    Open(Padded({1, 2, 3, 4, 9}));
    Board->SelectCellId(13);
    EXPECT_FALSE(Board->HasPendingScore());
    EXPECT_TRUE(Board->TrySubmitTurn());
    // A die the rules refuse (9): the cell gets no score, never -1.
    Board->Roll();
    Board->SelectCellId(13);
    EXPECT_FALSE(Board->HasPendingScore());
    EXPECT_TRUE(Board->TrySubmitTurn());

    EXPECT_EQ(Presenter->Alerts.size(), 3U);
    EXPECT_EQ(Presenter->Alerts[0], "|Tap on a score combination on the scoreboard before playing your dice");
    // The second Open made a new submitter, so this list covers the last two refusals, while the
    // alerts and logged events above count all three.
    EXPECT_TRUE(Submitter->Turns.empty());
    EXPECT_EQ(log.Names.size(), 3U);
    // Cell ids start at 1 and the sheet at 0, so index 12 is cell 13; -1 means it is still open.
    EXPECT_EQ(Game->Record->Player1->State->GameBoard->at(12), -1);

    // With the localization present the alert shows the text of its key.
    struct Localization final : IConfigLocalization {
        std::optional<std::string> GetString(
            const std::string& key, const std::optional<std::string>&, const std::optional<std::string>&) override
        {
            return key == "TurnWithNoScore" ? std::optional<std::string>("Touchez une case") : std::nullopt;
        }
        void InitializeConfigStringsOverrides() override { }
    };
    CommonServiceFactory::Register<IConfigLocalization>(std::make_shared<Localization>());
    EXPECT_TRUE(Board->TrySubmitTurn());
    // TearDown does not remove this service, so it is taken out here, before the fatal check below
    // could leave the test early.
    CommonServiceFactory::Unregister<IConfigLocalization>();
    ASSERT_EQ(Presenter->Alerts.size(), 4U);
    EXPECT_EQ(Presenter->Alerts[3], "|Touchez une case");

    // While a submission is under way nothing goes out and no alert shows.
    Submitter->Submitting = true;
    // The same false as for an accepted turn: the return value tells a refusal for want of a
    // score, not whether something was sent.
    EXPECT_FALSE(Board->TrySubmitTurn());
    EXPECT_EQ(Presenter->Alerts.size(), 4U);
}

TEST_F(GameboardTest, AnnouncesTheSubmissionInOrder)
{
    Open(Padded({2, 3, 4, 5, 6}));
    Submitter->NextQueues.push_back(Padded({}));
    Board->Roll();
    Board->SelectCellId(11);
    // Created after the roll and the choice, so their events stay out of the expected list.
    EventLog log;
    log.Listen<TurnSubmitStartEvent, GameboardRefreshEvent, SelectedGameboardCellChangedEvent, TurnSubmitEndEvent,
        TurnSubmitResultEvent>();
    EXPECT_FALSE(Board->TrySubmitTurn());
    // The board hears the end of the submission before this later listener does, and clears its choice.
    EXPECT_EQ(log.Names,
        (std::vector<std::string> {"TurnSubmitStartEvent", "GameboardRefreshEvent", "SelectedGameboardCellChangedEvent",
            "TurnSubmitEndEvent", "TurnSubmitResultEvent"}));
    // Submitting does not finish the animation, so it still counts as running after the call
    // returns.
    EXPECT_TRUE(Board->IsSubmissionAnimationInProgress());
    EXPECT_EQ(Submitter->Turns.at(0).Score, 40);
}

TEST_F(GameboardTest, RestoresOnlyItsOwnValidCachedTurn)
{
    auto queue = Padded({1, 2, 3, 4, 5});
    // A turn of another game is ignored: the roll service gets the whole issued queue.
    auto other = std::make_shared<GameTurnDto>();
    // The id matches the board's own game; what rules this entry out is its roll without dice.
    other->gameId = "game-1";
    // a roll without dice: invalid
    other->turnDataDto = std::make_shared<TurnDataDto>(
        std::vector<std::shared_ptr<RollDataDto>> {std::make_shared<RollDataDto>()}, false);
    // Placed in the cache before Open, because the board looks for a turn to resume while it is
    // being built.
    Games->Cache["game-1"] = other;
    Open(queue);
    EXPECT_EQ(Board->CurrentRollSequence(), 0);
    EXPECT_EQ(Rolls->GetRolledDazuLeft(), queue);

    // Data that the server already took as submitted starts the turn empty.
    Board->Roll();
    // The turn drops from one roll to none and the roll service gets the full queue back,
    // including the five values already drawn.
    DomainEvents::Raise(GameDataUpdateEvent(Game, GameDataUpdateContext::PreTurnSubmitted));
    EXPECT_EQ(Board->CurrentRollSequence(), 0);
    EXPECT_EQ(Rolls->GetRolledDazuLeft(), queue);

    // Data of another game changes nothing.
    Board->Roll();
    auto stranger = std::make_shared<HeadToHeadGame>(MakeGame({}, "game-2"));
    DomainEvents::Raise(GameDataUpdateEvent(stranger, GameDataUpdateContext::NewOpponentTurn));
    EXPECT_EQ(Board->GameId(), "game-1");
    EXPECT_EQ(Board->CurrentRollSequence(), 1);
}

TEST_F(GameboardTest, WaitsForTheOnboardingBotWithBoundedBackOff)
{
    Open(Padded({2, 3, 4, 5, 6}), GameType::PvP, StartContext::FTUEForcedBotPlayGame);
    Submitter->NextQueues.push_back(Padded({}));
    Board->Roll();
    Board->SelectCellId(11);
    Board->TrySubmitTurn();
    // The first download happens within the submission itself; only the repeats go through the
    // scheduler.
    EXPECT_EQ(Games->Downloads, 1);
    while (Scheduler->RunNext()) { }
    EXPECT_EQ(Games->Downloads, Gameboard::MaxBotPollAttempts);
    // One delay fewer than the attempts, as the first one does not wait. The delays double from
    // 0.5 through 1, 2 and 4 to 8 at index 4, and then stay at 8.
    ASSERT_EQ(Scheduler->Delays.size(), static_cast<std::size_t>(Gameboard::MaxBotPollAttempts - 1));
    EXPECT_EQ(Scheduler->Delays[0], 0.5);
    EXPECT_EQ(Scheduler->Delays[1], 1.0);
    EXPECT_EQ(Scheduler->Delays[4], 8.0);
    EXPECT_EQ(Scheduler->Delays.back(), 8.0);
}

TEST_F(GameboardTest, TakesTheBotsAnswerOnceItHasPlayed)
{
    Open(Padded({2, 3, 4, 5, 6}), GameType::PvP, StartContext::FTUEForcedBotPlayGame);
    auto answered = std::make_shared<HeadToHeadGame>(MakeGame(Padded({}), "game-1"));
    answered->Record->Player1->State->TurnCount = 1;
    // Called with the number of the download, starting at 1. Downloads two and three return the
    // same object, changed in between, so the board has to judge the current player and the
    // finished flag each time.
    Games->NextDownload = [this, answered](int download) {
        if (download == 1) {
            return GameDownloadResult {std::nullopt, nullptr, false};
        }
        // Second download: still the bot's turn; third: the bot has answered and the game is over.
        answered->Record->CurrentPlayerId = download == 2 ? OpponentUserId : DeviceUserId;
        return GameDownloadResult {std::nullopt, answered, download == 3};
    };
    Submitter->NextQueues.push_back(Padded({}));
    Board->Roll();
    Board->SelectCellId(11);
    EventLog log;
    log.Listen<GameDataUpdateEvent>();
    Board->TrySubmitTurn();
    while (Scheduler->RunNext()) { }
    // Polling ends with the answer: the first result carries no game and the second is still the
    // opponent's turn, so both lead to another attempt.
    EXPECT_EQ(Games->Downloads, 3);
    EXPECT_EQ(Games->SummaryUpdates, 1);
    EXPECT_EQ(Games->OutcomeChecks, 1);
    EXPECT_EQ(log.Names.size(), 2U); // the submitter's, then the bot's answer
    // Compares pointers: the board now works on the downloaded object, not on a copy merged into
    // the old game.
    EXPECT_EQ(Board->GameData(), answered);
}

TEST_F(GameboardTest, ScoreThresholdsAndTheUpperBonusAnnouncement)
{
    Open(Padded({}));
    auto layout = TwoColumnGameLayout::GetDefaultLayout();
    EventLog log;
    log.Listen<HighScoreThresholdEvent, MediumScoreThresholdEvent, LowerScoreThresholdEvent,
        ScoreBelowThresholdsEvent>();
    // Values on both sides of each limit show that the lower edge belongs to its band: 20 to 29 is
    // lower, 30 to 39 medium, 40 and up high, and 19 falls below them all. Each one returns true,
    // the lowest included.
    for (int points : {19, 20, 29, 30, 39, 40}) {
        Board->DevicePlayer()->LastRoll
            = std::make_shared<SubmittedDazu>(1, layout, points, std::vector<std::int32_t> {1, 1, 1, 1, 1});
        EXPECT_TRUE(Board->QueueThresholdAnimation());
    }
    EXPECT_EQ(log.Names,
        (std::vector<std::string> {"ScoreBelowThresholdsEvent", "LowerScoreThresholdEvent", "LowerScoreThresholdEvent",
            "MediumScoreThresholdEvent", "MediumScoreThresholdEvent", "HighScoreThresholdEvent"}));

    EventLog bonus;
    bonus.Listen<BonusAttainedEvent, BonusSectionIncreaseEvent>();
    // A reference into the record, so the writes below are seen by the board without an update
    // event.
    auto& sheet = *Game->Record->Player1->State->GameBoard;
    sheet = {3, 8, 12, 16, 15, -1, -1, -1, -1, -1, -1, -1, -1}; // 54
    sheet[5] = 6; // 60 with the sixes
    Board->CheckBonusTriggers(6);
    EXPECT_EQ(bonus.Names, (std::vector<std::string> {"BonusSectionIncreaseEvent"}));
    EXPECT_FALSE(Board->DevicePlayerHasAttainedBonus());
    sheet[5] = 9; // 63: exactly the threshold
    Board->CheckBonusTriggers(6);
    // The repeated check at 63 raises the increase again but not the attained event, which is
    // announced once.
    Board->CheckBonusTriggers(6);
    EXPECT_EQ(bonus.Names,
        (std::vector<std::string> {"BonusSectionIncreaseEvent", "BonusSectionIncreaseEvent", "BonusAttainedEvent",
            "BonusSectionIncreaseEvent"}));
    EXPECT_EQ(Board->DevicePlayerUpperSectionBonusScore(), 35);
}

TEST_F(GameboardTest, AfterDisposeNothingRunsAndQueriesAnswerTheirFallbacks)
{
    Open(Padded({1, 2, 3, 4, 5}));
    // Leaves one roll behind, so the count of 0 expected after Dispose is a fallback and not
    // simply an untouched turn.
    Board->Roll();
    Board->Dispose();
    EventLog log;
    log.Listen<DazuStateChangedEvent>();
    DomainEvents::Raise(QuintaraDieRollEndedEvent {0, false});
    DomainEvents::Raise(GameDataUpdateEvent(Game, GameDataUpdateContext::NewOpponentTurn));
    EXPECT_TRUE(log.Names.empty());
    EXPECT_TRUE(Board->IsDisposed());
    EXPECT_EQ(Board->GameId(), "");
    EXPECT_EQ(Board->CurrentRollSequence(), 0);
    EXPECT_FALSE(Board->IsPlayerTurn());
}

class FakeChat final : public IGameboardChat {
public:
    // Keeps only the opponent's id and reads it without a check, so the opponent must not be null.
    void Show(const std::shared_ptr<ClientPlayerData>& opponent) override { Shown.push_back(opponent->UserId()); }
    std::vector<std::int32_t> Shown;
};

TEST_F(GameboardTest, WeeklyChallengeOverlaysWaitForTheTurn)
{
    Open(Padded({1, 2, 3, 4, 5}));
    // Without equipped skins the opponent shows the classic dice.
    EXPECT_EQ(Board->OpponentVanitySkinCommodityKey(), "Classic.FakeVanityDazu");
    EventLog log;
    log.Listen<ShowWeeklyChallengeGoalEarnedEvent, ShowWeeklyChallengeRewardReceivedEvent>();
    // Before the first roll: at once.
    DomainEvents::Raise(WeeklyChallengeGoalEarnedEvent {});
    EXPECT_EQ(log.Names, (std::vector<std::string> {"ShowWeeklyChallengeGoalEarnedEvent"}));
    // During the turn: held, a second one replacing the first, shown when the player leaves the board.
    Board->Roll();
    DomainEvents::Raise(WeeklyChallengeGoalEarnedEvent {});
    DomainEvents::Raise(WeeklyChallengeRewardReceivedEvent {});
    EXPECT_EQ(log.Names.size(), 1U);
    DomainEvents::Raise(GameboardBackNavigationEvent::Instance());
    // The goal event was held first and the reward replaced it, so leaving the board shows one
    // overlay and the goal is dropped.
    EXPECT_EQ(log.Names.back(), "ShowWeeklyChallengeRewardReceivedEvent");
    DomainEvents::Raise(GameboardBackNavigationEvent::Instance());
    EXPECT_EQ(log.Names.size(), 2U) << "a held overlay shows once";
    // Or once the turn is handed over.
    Board->Roll();
    DomainEvents::Raise(WeeklyChallengeGoalEarnedEvent {});
    Board->SelectCellId(13);
    // Choosing a cell does not end the turn, so the overlay stays held until the submission below.
    EXPECT_EQ(log.Names.size(), 2U);
    Board->TrySubmitTurn();
    EXPECT_EQ(log.Names.back(), "ShowWeeklyChallengeGoalEarnedEvent");
    EXPECT_EQ(log.Names.size(), 3U);
}

// The board is assembled by hand instead of through Open, because the opponent's last roll and
// equipped items must be in the record before the game and board are made.
TEST_F(GameboardTest, LevelUpChatAutoplayAndLastRolls)
{
    auto record = MakeGame(Padded({6, 6, 6, 1, 2}));
    record->Player2->LastRoll = std::make_shared<LastRollDto>();
    record->Player2->LastRoll->Category = RollCategory::FullHouse;
    record->Player2->LastRoll->Points = 25;
    record->Player2->LastRoll->Ruvo = std::vector<std::int32_t> {2, 2, 3, 3, 3};
    record->Player2->EquippedVanityItems = std::make_shared<EquippedVanityItems>();
    record->Player2->EquippedVanityItems->Items
        = std::map<std::string, std::optional<std::string>> {{"VanityDazu", "VanityDazu.Gold"}};
    record->Player2->EquippedVanityItems->VanityDazuCopiesOwned = 3;
    Game = std::make_shared<HeadToHeadGame>(record);
    Submitter = std::make_shared<FakeSubmitter>();
    Submitter->Game = Game;
    Submitter->Games = Games.get();
    Rolls = std::make_shared<OnlineGameRollService>();
    Rolls->NumberOfDazuToRoll(5);
    Board = std::make_unique<StaticGameboard>(Game, std::make_shared<DefaultRulesService>(), Submitter, Rolls);

    EXPECT_EQ(Board->OpponentLastRollCategory(), RollCategory::FullHouse);
    EXPECT_EQ(Board->OpponentLastRollCellId(), 9);
    // The device player has no last roll here, so the general query gives the opponent's: cell 9,
    // the full house.
    EXPECT_EQ(Board->LastRollCellId(), 9);
    EXPECT_EQ(Board->OpponentLastRollPoints(), 25);
    ASSERT_TRUE(Board->OpponentLastRoll());
    EXPECT_EQ(Values(*Board->OpponentLastRoll()), (std::vector<std::int32_t> {2, 2, 3, 3, 3}));
    EXPECT_EQ(Board->DevicePlayerLastRollCategory(), std::nullopt);
    EXPECT_EQ(Board->OpponentPlayerId(), OpponentUserId);
    EXPECT_EQ(Board->OpponentVanitySkinCommodityKey(), "VanityDazu.Gold");
    EXPECT_EQ(Board->OpponentVanityDazuCopiesOwned(), 3);
    EXPECT_EQ(Board->GetGameStatus(), GameStatus::Playing);

    // A popup during the turn is remembered for that turn only.
    EXPECT_FALSE(Board->LevelUpOverlayShownThisTurn());
    DomainEvents::Raise(PopupShownDuringTurnEvent {});
    EXPECT_TRUE(Board->LevelUpOverlayShownThisTurn());

    // The chat: messages marked read, the conversation opened with the opponent.
    auto chat = std::make_shared<FakeChat>();
    CommonServiceFactory::Register<IGameboardChat>(chat);
    Games->Unread["game-1"] = 3;
    EXPECT_TRUE(Board->CanChat());
    EXPECT_EQ(Board->UnreadMessages(), 3);
    Board->ShowChat();
    // Opening the chat also marks the messages read, which takes the count from 3 to 0.
    EXPECT_EQ(Board->UnreadMessages(), 0);
    EXPECT_EQ(chat->Shown, (std::vector<std::int32_t> {OpponentUserId}));
    CommonServiceFactory::Unregister<IGameboardChat>();

    // An autoplay submission goes through the debug path: no queue positions.
    Board->Roll();
    Board->SelectCellId(1);
    EXPECT_FALSE(Board->TrySubmitTurn(false, GameAutoplayMode::Win));
    ASSERT_EQ(Submitter->Turns.size(), 1U);
    // The dice are [6 6 6 1 2], so cell 1 counts a single one.
    EXPECT_EQ(Submitter->Turns[0].Score, 1);
    EXPECT_EQ(Submitter->Turns[0].Indices, std::nullopt);
    // The popup flag was set during the turn just submitted, and handing that turn over clears it.
    EXPECT_FALSE(Board->LevelUpOverlayShownThisTurn()) << "a new turn";
}

} // namespace
} // namespace ruvo
