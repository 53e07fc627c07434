/*
 * Plays the first tutorial and the bot game on a real board and checks dice, scores, prompts,
 * events and saved state along the way. The fixtures register services and static hooks, build the
 * board and start a script; the helpers then roll, hold and score as a player would, advancing
 * time so the script can follow. Flow and script state is static, so the fixtures reset it when
 * they are destroyed. Bot game saves finish on another thread and are awaited in real time, unlike
 * the script's own delays.
 */
#include "features/tutorial/TutorialScripts.h"
#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/RandomGenerator.h"
#include "core/games/ClientGameState.h"
#include "core/games/LocalGameData.h"
#include "core/games/PlayerDto.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/scenes/GameScenes.h"
#include "features/tutorial/CatBotGameCreationVeo.h"
#include "features/tutorial/TutorialCreationVeo.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialMenu.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"
#include "game/tutorial/CatBotRolls.h"
#include "services/analytics/FtueEvent.h"
#include "services/analytics/FtueV2Event.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/network/NetworkTestSupport.h"
#include "testing/ScrambledValues.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using presentationtest::Journal;
using Board = TutorialNewGameboardViewModelVeo;
using enum RollCategory;

// The fixed seed makes the draws of a test repeat from run to run. Random hands out a reference to
// the one generator, so successive callers continue a single sequence.
class SeededRandom final : public IRandom {
public:
    RandomGenerator& Random() override { return _random; }

private:
    RandomGenerator _random {11};
};

// The tutorial board with its thirteen cells and the real scripts, driven by a fake clock.
class TutorialScriptsTest : public GameboardScreenFixture {
protected:
    TutorialScriptsTest()
    {
        // Registered before a script is built, so RandomFace finds this source and does not fall
        // back to its generator seeded from the clock.
        CommonServiceFactory::Register<IRandom>(std::make_shared<SeededRandom>());
        scenes::GameScenes::RegisterTypes(engine::TypeRegistry::Shared());
        auto& object = World().CreateGameObject("TutorialBoard");
        Screen = &object.AddComponent<Board>();
        // The cell spawners and the grid handle must be in place before OnLoaded below, which
        // makes the cells from them.
        for (int i = 0; i < 13; ++i)
            World().CreateGameObject("Cell" + std::to_string(i), &object).AddComponent<GameboardCellViewModelSpawner>();
        Screen->_grid = engine::Handle<engine::GameObject>(&object);
        // The flow reaches the real scripts through this static hook, so it has to be set before a
        // test starts a game.
        TutorialFlow::CreateAllTurns = &CreateScriptedTurns;
        Screen->CreateBasicGameData();
        Screen->OnLoaded(); // registers the board, as its scene's docking does, and makes its cells
        StepFrames(1);
    }
    ~TutorialScriptsTest() override
    {
        // These statics and the registered service outlive the fixture. Left in place, they would
        // carry one test's turns and random source into the next, whose board is a new object.
        TutorialFlow::CreateAllTurns = nullptr;
        Board::ResetStaticState();
        CatBotGameCreationVeo::ResetForTests();
        CommonServiceFactory::Unregister<IRandom>();
    }

    void StartFirstTutorial()
    {
        Screen->SetupFirstTutorialGame();
        Screen->RestartTutorialAtTurn(0);
    }
    void Roll()
    {
        // The extra 0.05 s takes the clock past the end of the roll animation, so a caller finds
        // the dice settled and the script moved on.
        Screen->Roll();
        AdvanceTime(Screen->_dieRollAnimationDuration + 0.05);
    }
    // Holds the dice (1 to 5) not held yet.
    void Hold(const std::vector<int>& dice)
    {
        // Toggling a held die would release it, so held dice are skipped. The list can therefore
        // name the whole wanted set: after {2, 3}, Hold({2, 3, 5}) toggles die 5 alone. Dice left
        // out of the list stay as they are. The board counts dice from 0, hence the minus one.
        for (int die : dice)
            if (!Screen->IsDieHeld(die - 1))
                Screen->ToggleDieHeld(die - 1);
    }
    void Score(RollCategory category)
    {
        // Filling the cell and submitting are separate actions on the board; the turn ends with
        // the second. The 0.1 s that follows lets the script react to the submission.
        Screen->PlayDazu(category);
        Screen->SubmitTurn();
        AdvanceTime(0.1);
    }
    std::vector<int> Dice() const { return Screen->CurrentDazuValues(); }
    int Cell(RollCategory category) const
    {
        // A negative value marks an open cell, while 0 is a cell scored for nothing. The game, its
        // player and the board array must all exist, as nothing here is checked.
        return (*Screen->GetGame()->DevicePlayer()->State->GameBoard)[static_cast<std::size_t>(category)];
    }
    int TurnIndex() const { return Board::Flow()->CurrentTurnIndex(); }
    int StepIndex() const { return Board::Flow()->CurrentStepIndex(); }

    Board* Screen = nullptr;
};

TEST_F(TutorialScriptsTest, TheFirstTutorialHasThirteenTurnsRebuiltNotAppended)
{
    StartFirstTutorial();
    // The second start is the point of the test: turns appended to the static list would make 26
    // of them.
    StartFirstTutorial();
    const auto& turns = TutorialCreationVeo::Turns();
    ASSERT_EQ(turns.size(), 13u);
    // The fifth lesson, index 4, has a step more than its neighbours because it opens with a
    // bubble that NEXT closes. From index 7 on, a free-play turn is a single step.
    const std::vector<std::size_t> steps {4, 4, 4, 4, 5, 4, 2, 1, 1, 1, 1, 1, 1};
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i]->TurnIndex, static_cast<int>(i));
        EXPECT_EQ(turns[i]->Steps().size(), steps[i]) << i;
        EXPECT_EQ(turns[i]->IsFreePlaySubTurn, i >= 7) << i;
        EXPECT_EQ(turns[i]->IsFinalTurn, i == 12) << i;
    }
    EXPECT_EQ(turns[2]->UnlocalizedName, "Five of a Kind!");
    EXPECT_EQ(Screen->BuildTutorialStepNamesCollection().size(), 7u) << "six lessons and the first free-play turn";
}

// Each lesson turn played as the script asks: the dice after each roll, the dice held, the cell scored, the total
// and how many queue values were left undrawn.
TEST_F(TutorialScriptsTest, TheLessonTurnsPlayedAsInstructedThenFreePlayToTheEnd)
{
    // The roll lists hold faces, the keep lists hold die numbers from 1 to 5. In the first row,
    // {2, 3} keeps the two fives of 2 5 5 1 4. The total runs on from row to row: 20, then 20 + 6
    // = 26, then 26 + 50 = 76, up to 165.
    struct Lesson {
        std::vector<int> roll1, keep1, roll2, keep2, roll3;
        RollCategory category;
        int points, total, undrawn;
    };
    const std::vector<Lesson> lessons {
        {{2, 5, 5, 1, 4}, {2, 3}, {2, 5, 5, 1, 5}, {2, 3, 5}, {5, 5, 5, 1, 5}, Fives, 20, 20, 1},
        {{2, 3, 1, 5, 2}, {1, 5}, {2, 1, 5, 6, 2}, {1, 5}, {2, 2, 5, 1, 2}, Twos, 6, 26, 0},
        {{4, 3, 1, 4, 1}, {1, 4}, {4, 4, 2, 4, 5}, {1, 2, 4}, {4, 4, 4, 4, 4}, Quintara, 50, 76, 1},
        {{2, 6, 3, 1, 2}, {1, 3, 4}, {2, 4, 3, 1, 3}, {1, 2, 3, 4}, {2, 4, 3, 1, 5}, LargeStraight, 40, 116, 3},
        {{6, 3, 2, 6, 2}, {1, 4}, {6, 6, 1, 6, 3}, {1, 2, 4}, {6, 6, 2, 6, 6}, Sixes, 24, 140, 1},
        {{2, 1, 2, 5, 5}, {1, 3, 4, 5}, {2, 3, 2, 5, 5}, {1, 3, 4, 5}, {2, 5, 2, 5, 5}, FullHouse, 25, 165, 4},
    };
    Journal<FtueV2Event> steps;
    StartFirstTutorial();
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const auto& lesson = lessons[i];
        SCOPED_TRACE("lesson turn " + std::to_string(i + 1));
        ASSERT_EQ(TurnIndex(), static_cast<int>(i));
        // This lesson starts on its bubble step, so NEXT has to be pressed before the roll below
        // is the action the script waits for.
        if (i == 4) {
            EXPECT_TRUE(Screen->ShowNext());
            EXPECT_FALSE(Screen->DisableNext()) << "the bubble is in";
            Screen->ProgressTutorial(); // NEXT
        }
        Roll();
        EXPECT_EQ(Dice(), lesson.roll1);
        Hold(lesson.keep1);
        Roll();
        EXPECT_EQ(Dice(), lesson.roll2);
        Hold(lesson.keep2);
        Roll();
        EXPECT_EQ(Dice(), lesson.roll3);
        // The last roll drew from the position it started at, one value per free die.
        const int drawn = Screen->NumDieUsed() + 5 - static_cast<int>(lesson.keep2.size());
        // Each lesson's queue has 11 values. In the first lesson the rolls take 5, then 3 with two
        // dice held, then 2 with three held; the last roll starts at position 8, so 8 + 2 = 10 are
        // drawn and 1 is left.
        EXPECT_EQ(11 - drawn, lesson.undrawn);
        if (i == 2) {
            // 4.6 s from the roll (a quarter of a second of it went on the roll's animation).
            AdvanceTime(4.2);
            EXPECT_EQ(StepIndex(), 2) << "the five-of-a-kind pause";
            // The two checks fall just before and just after the 4.6 s mark, so a pause noticeably
            // shorter or longer fails one of them.
            AdvanceTime(0.2);
            EXPECT_EQ(StepIndex(), 3);
        }
        Score(lesson.category);
        EXPECT_EQ(Cell(lesson.category), lesson.points);
        EXPECT_EQ(Screen->PlayerScore(), lesson.total);
    }
    std::vector<std::string> names;
    for (const auto& event : steps.Events)
        names.push_back(event.Step);
    // Comparing the whole list also shows that no lesson reports twice and that no other step of
    // this event was raised on the way.
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "fives_turn", "twos_turn", "quintara_turn", "practice_a", "practice_b", "practice_c"}));

    // Free play: rolling never moves the script on, submitting does; the opponent gets a roll but on the last turn.
    ASSERT_EQ(TurnIndex(), 6);
    EXPECT_EQ(Screen->PlayerScore(), 165) << "the intro step wrote the state after the lessons";
    for (int turn = 6; turn < 13; ++turn) {
        SCOPED_TRACE("free-play turn " + std::to_string(turn + 1));
        ASSERT_EQ(TurnIndex(), turn);
        EXPECT_TRUE(Screen->FreePlay);
        // Two of the turn's three rolls are used, so one is left and the turn can still be shown
        // to stay where it is.
        Roll();
        Roll();
        EXPECT_EQ(TurnIndex(), turn) << "rolls do not progress";
        const auto dice = Dice();
        // The faces are checked by range, since free play has no scripted dice to compare with.
        EXPECT_TRUE(std::all_of(dice.begin(), dice.end(), [](int d) { return d >= 1 && d <= 6; }));
        RollCategory open = Chance;
        // The six lessons filled six different cells and seven free turns follow, so each turn
        // finds an open cell and the last one fills the board. Chance is a starting value that the
        // search replaces.
        for (int c = 0; c < 13; ++c)
            if (Cell(static_cast<RollCategory>(c)) < 0) {
                open = static_cast<RollCategory>(c);
                break;
            }
        Score(open);
        // The first open cell may not suit the dice, so a score of 0 is as good as any here.
        EXPECT_GE(Cell(open), 0);
    }
    EXPECT_TRUE(Screen->ForceHideRoll()) << "after the final turn ROLL is hidden";
    EXPECT_EQ(Screen->HeldDazuValues(), (std::vector<int> {0, 0, 0, 0, 0}));
}

TEST_F(TutorialScriptsTest, ARollIsRefusedUntilTheWantedDiceAreHeldWithArrowsAtTheMissingOnes)
{
    StartFirstTutorial();
    Roll(); // 2 5 5 1 4; the hold step wants dice 2 and 3
    ASSERT_EQ(StepIndex(), 1);
    Hold({2});
    EXPECT_NE(Screen->CurrentTutorialMessage().find("SAVE</b> dice"), std::string::npos)
        << "holding die 2 alone brings no new message";
    Screen->Roll();
    // The number stays at the 0 set by the first roll. Die 3 is the one still missing, so it gets
    // the arrow and the held die 2 does not.
    EXPECT_EQ(Screen->CurrentRollSequenceNumber(), 0) << "refused";
    EXPECT_TRUE(Screen->ShowDie3Arrow());
    EXPECT_FALSE(Screen->ShowDie2Arrow());
    AdvanceTime(4.1);
    EXPECT_FALSE(Screen->ShowDie3Arrow()) << "the arrows go after 4 s";
    Hold({3});
    // Die 2 is still held, so die 3 completes the wanted set. That brings the new message and lets
    // the next roll through, which raises the sequence number to 1.
    EXPECT_EQ(Screen->CurrentTutorialMessage(), "<b>ROLL AGAIN!</b>");
    Roll();
    EXPECT_EQ(Screen->CurrentRollSequenceNumber(), 1);
}

TEST_F(TutorialScriptsTest, IdlePromptsFollowTheStepKind)
{
    StartFirstTutorial();
    // A roll step prompts the full-width button once.
    AdvanceTime(5.1);
    EXPECT_TRUE(Screen->ShowFullWidthButtonPrompt());
    // The flag is cleared by hand so that a repeated prompt would show: if the step prompted
    // again, the next 5.1 s would set it back to true.
    Screen->SetShowFullWidthButtonPrompt(false);
    AdvanceTime(5.1);
    EXPECT_FALSE(Screen->ShowFullWidthButtonPrompt()) << "once only";
    // A hold step repeats the prompts at the missing dice, then the roll prompt once all are held.
    Roll();
    AdvanceTime(5.1);
    // Nothing is held yet, so both wanted dice count as missing and both are prompted.
    EXPECT_TRUE(Screen->ShowDie2Prompt());
    EXPECT_TRUE(Screen->ShowDie3Prompt());
    Hold({2, 3});
    AdvanceTime(5.1);
    EXPECT_TRUE(Screen->ShowOtherButtonPrompt());
    // A score step points at its cell, then at PLAY once the cell is filled.
    Roll();
    // Dice 2 and 3 are still held from the step before. Die 5 came up as another five on the
    // second roll, which makes {2, 3, 5} the set this step wants.
    Hold({5});
    Roll();
    ASSERT_EQ(StepIndex(), 3);
    Screen->PlayDazu(Twos);
    EXPECT_FALSE(Screen->ShowPlay()) << "a tap on another cell is ignored";
    Screen->PlayDazu(Fives);
    EXPECT_TRUE(Screen->ShowPlay());
    EXPECT_TRUE(Screen->IsCorrectCellFilled());
    AdvanceTime(5.1);
    // Either prompt is accepted, as the test asks only that the player is pointed at a button once
    // the cell is filled.
    EXPECT_TRUE(Screen->ShowFullWidthButtonPrompt() || Screen->ShowSubmitButtonPrompt());
}

TEST_F(TutorialScriptsTest, RestartingAtALessonTurnSetsThatTurnsState)
{
    StartFirstTutorial();
    Roll();
    Screen->RestartTutorialAtTurn(4);
    // The jump from turn 0 skips the lessons between, so their results must come from the target
    // turn's own setup: 20 + 6 + 50 + 40 = 116, with four cells filled and Sixes still open.
    EXPECT_EQ(Screen->PlayerScore(), 116);
    EXPECT_EQ(Cell(LargeStraight), 40);
    EXPECT_EQ(Cell(Fives), 20);
    EXPECT_EQ(Cell(Sixes), -1);
    EXPECT_EQ(Screen->GetGame()->DevicePlayer()->State->TurnCount, 4);
    // The queue in drawing order. The first five are roll one; with dice 1 and 4 held, 6 1 3 go to
    // dice 2, 3 and 5; with dice 1, 2 and 4 held, 2 6 go to dice 3 and 5. The last 6 is never
    // drawn when the lesson is played as asked.
    EXPECT_EQ(
        Screen->GetGame()->DevicePlayer()->RolledDazu, (std::vector<std::int32_t> {6, 3, 2, 6, 2, 6, 1, 3, 2, 6, 6}));
    // One roll was made before the jump, so this shows that the restart clears the count.
    EXPECT_EQ(Screen->CurrentRollSequenceNumber(), -1);
}

// The bot game on the same board, with the tutorial manager keeping its saved state.
class CatBotGameTest : public TutorialScriptsTest {
protected:
    CatBotGameTest()
    {
        // The serializer, the background worker and local storage are set up before the manager is
        // added, since keeping the saved state depends on them.
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        auto& worker = World().CreateGameObject("Worker").AddComponent<BackgroundWorkComponent>();
        CommonServiceFactory::Register<BackgroundWork>(worker.SharedWork());
        LocalStorage::Initialize(World().CreateGameObject("Storage").AddComponent<nettest::RoutineHost>());
        OrvantaServices::IsFilePersistenceEnabled = true;
        Manager = &World().CreateGameObject("Singletons2").AddComponent<TutorialManagerVeo>();
        // Saves counts the manager's change notices, which is how the tests learn that a save has
        // come through.
        Manager->OnCachedCatBotGameStateChanged.Subscribe([this] { ++Saves; });
        StepFrames(1);
    }
    ~CatBotGameTest() override
    {
        // The base destructor runs after this one and resets the script statics, so only the
        // services registered by this class are removed here.
        CommonServiceFactory::Unregister<BackgroundWork>();
        CommonServiceFactory::Unregister<ISerializer>();
    }
    void Start()
    {
        Screen->SetupCatBotGame();
        Screen->InitOrResumeCatBotGame();
        // Saves is read after the game has been started, so the wait is for the next notice to
        // arrive from that point on.
        AwaitSaves(Saves + 1);
    }
    void AwaitSaves(int count)
    {
        // The deadline is in real time because the storage thread does not follow the simulated
        // clock. Sleeping gives that thread room to work and stepping a frame lets the board's
        // side take in the result. On a timeout the method just returns, so it is the caller's
        // checks that fail.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Saves < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames(1);
        }
    }
    int Filled(const std::optional<std::vector<std::int32_t>>& grid) const
    {
        // An absent grid counts as empty, and a cell scored 0 counts as filled.
        return grid ? static_cast<int>(std::count_if(grid->begin(), grid->end(), [](int v) { return v >= 0; })) : 0;
    }
    int BotCell(RollCategory category) const
    {
        return (*Screen->GetGame()->OpponentPlayer()->State->GameBoard)[static_cast<std::size_t>(category)];
    }
    RollCategory FirstOpen() const
    {
        // The lowest open category comes first, which makes the cells the tests fill predictable.
        // Chance is returned when the board is full.
        for (int c = 0; c < 13; ++c)
            if (Cell(static_cast<RollCategory>(c)) < 0)
                return static_cast<RollCategory>(c);
        return Chance;
    }
    // Plays the turn at the flow's current index as the script leads, up to the submission.
    void PlayPlayerTurn()
    {
        const int turn = TurnIndex();
        // These four turns are played with set holds and all three rolls. The others score the
        // first open cell after one roll, which is enough to bring on the bot's turn.
        if (turn == 0 || turn == 1 || turn == 2 || turn == 12) {
            struct Row {
                std::vector<int> keep1, keep2;
            };
            static const Row rows[] = {{{1, 3, 4, 5}, {1, 3, 4, 5}}, {{1, 2, 4}, {1, 2, 4, 5}},
                {{1, 2, 4}, {1, 2, 3, 4}}, {{2, 4, 5}, {1, 2, 4, 5}}};
            // The table has one row for each turn played with holds, so turn 12 uses the fourth
            // row, index 3.
            const auto& row = rows[turn == 12 ? 3 : turn];
            Roll();
            Hold(row.keep1);
            Roll();
            Hold(row.keep2);
            Roll();
            // The last turn needs no fixed category: three cells went in turns 0 to 2 and nine in
            // turns 3 to 11, so FirstOpen finds the one left.
            const RollCategory category = turn == 0 ? FullHouse
                : turn == 1                         ? LargeStraight
                : turn == 2                         ? Quintara
                                                    : FirstOpen();
            Score(category);
            return;
        }
        Roll();
        Score(FirstOpen());
    }
    void FinishBotTurn()
    {
        // The bot's turn spans two timed messages, and the extra 0.2 s goes past the end of both.
        // Waiting for the save afterwards matters because the board changes first and the saved
        // state follows later. The filled count is enough to tell the states apart, as the bot
        // fills one more cell each turn.
        AdvanceTime(
            CatBotGameCreationVeo::BotRollingMessageDuration + CatBotGameCreationVeo::BotRollMessageDuration + 0.2);
        const int filled = Filled(Screen->GetGame()->OpponentPlayer()->State->GameBoard);
        AwaitSaved([this, filled](const CatBotGameState& state) { return Filled(state.OpponentGameboard) == filled; });
    }
    // Leaving moves the board out beneath the views in front of it; the next case starts with it back.
    void ReturnToBoard()
    {
        AdvanceTime(1);
        Screen->GetGameObject().SetActive(true);
        StepFrames(1);
    }
    // Frames until the saved state satisfies the test (local storage's worker has its own thread), at most 5 s.
    void AwaitSaved(const std::function<bool(const CatBotGameState&)>& test)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // The cached state can be null, so the pointer is tested before the condition sees it.
            if (auto state = Manager->CachedCatBotGameState(); state && test(*state))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames(1);
        }
    }

    testing::ScrambledValues _scrambling;
    TutorialManagerVeo* Manager = nullptr;
    int Saves = 0;
};

TEST_F(CatBotGameTest, TheBotGamePlayedThroughItsThirteenTurnsWithPoolsByTheLead)
{
    Journal<FtueV2Event> steps;
    Journal<TutorialGameOverEvent> over;
    Start();
    ASSERT_EQ(CatBotGameCreationVeo::Turns().size(), 13u);
    EXPECT_EQ(CatBotGameCreationVeo::Turns()[12]->UnlocalizedName, "CatBotTurn13");
    const std::vector<std::vector<int>> firstRolls {{4, 6, 1, 1, 4}, {3, 1, 6, 2, 3}, {3, 3, 1, 3, 4}};
    for (int turn = 0; turn < 13; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn + 1));
        ASSERT_EQ(TurnIndex(), turn);
        const int botBefore = Screen->TotalOpponentScore();
        // Copied, not referenced: the bot's new cell is found below by comparing this grid with
        // the board after its turn.
        std::vector<std::int32_t> botGrid = *Screen->GetGame()->OpponentPlayer()->State->GameBoard;
        PlayPlayerTurn();
        if (turn < 3) {
            EXPECT_EQ(Screen->GetGame()->DevicePlayer()->RolledDazu->front(), firstRolls[turn].front());
        }
        if (turn == 12) {
            EXPECT_EQ(Dice(), (std::vector<int> {5, 5, 5, 5, 5}));
        }
        EXPECT_TRUE(Screen->WaitingForDMSTurn());
        // Read after the player's submission and before the bot moves. Together with botBefore
        // these are the totals the pool is chosen by.
        const int player = Screen->TotalPlayerScore();
        FinishBotTurn();
        // The bot's one new cell, and the pool it came from.
        std::optional<RollCategory> scored;
        const auto& after = *Screen->GetGame()->OpponentPlayer()->State->GameBoard;
        // The bot's cell is the one that was negative before the turn and is filled after it. The
        // check below stops the test if there is none, since the later lines read the value.
        for (int c = 0; c < 13; ++c)
            if (botGrid[static_cast<std::size_t>(c)] < 0 && after[static_cast<std::size_t>(c)] >= 0)
                scored = static_cast<RollCategory>(c);
        ASSERT_TRUE(scored.has_value());
        if (turn == 3) {
            EXPECT_EQ(*scored, Quintara) << "the player leads after the scripted turns";
        }
        // The first three bot turns are scripted. From index 3 on, the pool is worked out again
        // from the same totals, and the test asks only that the category occurs somewhere in it,
        // not which entry was taken.
        if (turn >= 3) {
            const auto kind = CatBotRolls::ChoosePool(player, botBefore, turn == 12);
            bool inPool = false;
            for (const auto& group : CatBotRolls::PoolOf(kind))
                for (const auto& entry : group)
                    inPool = inPool || entry.Category == *scored;
            EXPECT_TRUE(inPool) << "category " << static_cast<int>(*scored);
        }
        const auto saved = Manager->CachedCatBotGameState();
        ASSERT_NE(saved, nullptr);
        // Both boards gain one cell a turn, so after index 0 each has 1 and after index 12 each
        // has 13. The saved game is active up to the last of these.
        EXPECT_EQ(Filled(saved->OpponentGameboard), turn + 1) << "saved after each bot turn";
        EXPECT_EQ(Filled(saved->PlayerGameboard), turn + 1);
        EXPECT_EQ(saved->IsActive, turn < 12);
    }
    // Read after all thirteen turns, so these values also show that the later bot turns left the
    // cells alone.
    EXPECT_EQ(BotCell(Sixes), 12);
    EXPECT_EQ(BotCell(LargeStraight), 40);
    EXPECT_EQ(BotCell(FourOfAKind), 26);
    std::vector<std::string> names;
    for (const auto& event : steps.Events)
        names.push_back(event.Step);
    // The whole list is compared, so the turns after the fourth must not have raised this event.
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "first_turn_vs_chester", "second_turn_vs_chester", "third_turn_vs_chester", "fourth_turn_vs_chester"}));
    EXPECT_EQ(over.Events.size(), 1u);
    EXPECT_FALSE(Screen->IsInputBlocked()) << "the game over unblocks input";
}

TEST_F(CatBotGameTest, ASavedGameResumesAtTheTurnOfItsFilledCells)
{
    Start();
    for (int turn = 0; turn < 5; ++turn) {
        PlayPlayerTurn();
        FinishBotTurn();
    }
    const auto player = Screen->TotalPlayerScore();
    const auto bot = Screen->TotalOpponentScore();
    // The flow is dropped while the saved state stays with the manager, so the turn index has to
    // be found again: five cells are filled on each side, which gives index 5.
    Board::ResetStaticState();
    Screen->SetupCatBotGame();
    Screen->InitOrResumeCatBotGame();
    EXPECT_EQ(TurnIndex(), 5);
    EXPECT_EQ(Screen->TotalPlayerScore(), player);
    EXPECT_EQ(Screen->TotalOpponentScore(), bot);
    // Three scripted turns come before the free ones, so turn index 5 uses free-turn entry 5 - 3 =
    // 2.
    EXPECT_EQ(*Screen->GetGame()->DevicePlayer()->RolledDazu, CatBotRolls::FreePlayTurnsRolls()[2])
        << "the resumed turn's dice are the same as before";
    // One more full turn shows that the resumed flow still moves on, beyond having the right
    // numbers.
    PlayPlayerTurn();
    FinishBotTurn();
    EXPECT_EQ(TurnIndex(), 6);
}

TEST_F(CatBotGameTest, FreeTurnHintsAndTheOncePerRunInactivityPrompt)
{
    int prompts = 0;
    // The hook is static and refers to a local counter, so it is cleared at the end of the test,
    // before the counter goes out of scope.
    CatBotGameCreationVeo::ShowInactivityPrompt = [&prompts] { ++prompts; };
    Start();
    for (int turn = 0; turn < 3; ++turn) {
        PlayPlayerTurn();
        FinishBotTurn();
    }
    ASSERT_EQ(TurnIndex(), 3);
    // The delay is taken from the manager, so the waits below follow its setting and do not rest
    // on a fixed number.
    const float idle = TutorialManagerVeo::OnboardingBotGameInactiveTimeForPrompt();
    AdvanceTime(idle + 0.1);
    EXPECT_TRUE(Screen->ShowFullWidthButtonPrompt()) << "before the first roll: the roll prompt";
    Roll(); // 5 6 2 1 6: the hint is dice 2 and 5
    AdvanceTime(1.1);
    // Index 1 is die 2, one of the two sixes in the hint. Holding it is a player action that
    // leaves two rolls unused.
    Screen->ToggleDieHeld(1);
    AdvanceTime(idle + 0.1);
    EXPECT_EQ(prompts, 0) << "the player may still roll";
    Roll();
    Roll();
    AdvanceTime(idle + 0.1);
    EXPECT_EQ(prompts, 1);
    // Twice the delay gives a repeating prompt ample time to show up again.
    AdvanceTime(2 * idle + 0.1);
    EXPECT_EQ(prompts, 1) << "once per run";
    EXPECT_TRUE(CatBotGameCreationVeo::ScoreInactivityPromptShown());
    CatBotGameCreationVeo::ShowInactivityPrompt = nullptr;
}

TEST_F(CatBotGameTest, BackDuringTheBotsTurnWaitsForItThenLeaves)
{
    Start();
    PlayPlayerTurn();
    ASSERT_TRUE(Screen->WaitingForDMSTurn());
    Screen->NavigateBack();
    // A second press while the first is waiting must neither cancel the queued exit nor leave at
    // once.
    Screen->NavigateBack();
    EXPECT_TRUE(Screen->IsBackNavigationQueued());
    Screen->SetShowSkipDialog(true); // leaving clears it
    // Score already spent 0.1 s, so the checks come about 1.1 s and 1.8 s after the submission, on
    // either side of the moment the queued exit is carried out.
    AdvanceTime(1.0);
    EXPECT_TRUE(Screen->ShowSkipDialog()) << "the bot is still playing: not left yet";
    EXPECT_TRUE(Screen->IsBackNavigationQueued());
    AdvanceTime(0.7);
    EXPECT_FALSE(Screen->IsBackNavigationQueued());
    EXPECT_FALSE(Screen->ShowSkipDialog()) << "left once the bot's turn came";
    EXPECT_FALSE(Screen->IsInputBlocked());
}

TEST_F(CatBotGameTest, TheMenuForfeitsTheBotGameAsInactive)
{
    Start();
    PlayPlayerTurn();
    FinishBotTurn();
    Journal<AlertEvent> alerts;
    Journal<ForfeitGameEvent> forfeits;
    auto& object = World().CreateGameObject("Menu");
    auto& menu = object.AddComponent<TutorialMenuViewModelVeo>();
    EXPECT_TRUE(menu.MenuItems().IsNone()) << "no rows in a bot game";
    menu.Forfeit();
    ASSERT_EQ(alerts.Events.size(), 1u);
    EXPECT_TRUE(alerts.Events[0].IsConfirm);
    // Forfeit only asks at first. The alert is merely recorded in this test, so its accept
    // callback is called by hand in place of the player's tap.
    alerts.Events[0].OnAccept();
    // The wait ends quietly after five seconds even if the state never turned inactive, which is
    // why the state is checked again below.
    AwaitSaved([](const CatBotGameState& state) { return !state.IsActive; });
    EXPECT_EQ(forfeits.Events.size(), 1u);
    ASSERT_NE(Manager->CachedCatBotGameState(), nullptr);
    EXPECT_FALSE(Manager->CachedCatBotGameState()->IsActive);
}

// The first tutorial's ways out and its dialogs, with the manager's phase.
using TutorialLeavingTest = CatBotGameTest;

TEST_F(TutorialLeavingTest, SkipReportsTheStepBeforeAndCompletesOnlyWithoutALogin)
{
    StartFirstTutorial();
    struct Case {
        int turn;
        int step, subStep;
        const char* name;
    };
    // Turn index 4 is the fifth turn, so the step before it is number 4 counting from 1. Turn 0
    // has no step before it and reports 1.
    for (const auto& c : {Case {0, 1, 1, "Roll & Save"}, Case {4, 4, 4, "Left Section Bonus"}}) {
        SCOPED_TRACE(c.name);
        // Accepting the skip leaves the board, so the second case needs it brought back before a
        // new start.
        ReturnToBoard();
        StartFirstTutorial();
        Screen->RestartTutorialAtTurn(c.turn);
        AdvanceTime(0.5);
        // The journals are opened after the restart and the pause, so events of the setup are not
        // counted with those of the skip.
        Journal<FtueEvent> ftue;
        Journal<TutorialCompletedEvent> completed;
        Journal<AlertEvent> alerts;
        Screen->TrySkip();
        EXPECT_TRUE(Screen->ShowSkipDialog());
        ASSERT_EQ(alerts.Events.size(), 1u);
        EXPECT_EQ(alerts.Events[0].Title, "Skip");
        EXPECT_EQ(alerts.Events[0].ActionLabel, "Yes");
        EXPECT_EQ(alerts.Events[0].DeclineLabel, "No");
        alerts.Events[0].OnAccept();
        ASSERT_EQ(ftue.Events.size(), 1u);
        EXPECT_EQ(ftue.Events[0].Step, c.step);
        EXPECT_EQ(ftue.Events[0].SubStep, c.subStep);
        EXPECT_EQ(ftue.Events[0].StepName, c.name);
        EXPECT_TRUE(ftue.Events[0].Skip);
        ASSERT_EQ(completed.Events.size(), 1u) << "no player is logged in";
        EXPECT_TRUE(completed.Events[0].Skipped);
        EXPECT_FALSE(Screen->ShowSkipDialog());
    }
}

TEST_F(TutorialLeavingTest, TheKeepPlayingDialogWaitsForItsDismissalAndItsAcceptSkips)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
    StartFirstTutorial();
    Journal<PopupEvent> popups;
    Journal<FtueV2Event> steps;
    Screen->RestartTutorialAtTurn(4); // the fifth turn: the offer, and the bubble waits for it
    ASSERT_EQ(popups.Events.size(), 1u);
    EXPECT_EQ(popups.Events[0].Type, PopupType::Confirmation);
    // The popup carries its data through a base pointer. The cast gives null for another kind of
    // data, which the next check catches before the fields are read.
    auto dto = std::dynamic_pointer_cast<ConfirmationPopupDto>(popups.Events[0].Data);
    ASSERT_NE(dto, nullptr);
    EXPECT_EQ(dto->Title, "Nice Job!");
    EXPECT_EQ(dto->Message, "Would you like to practice some more?");
    EXPECT_EQ(dto->ActionLabel, "I'm Ready to Play!");
    EXPECT_EQ(dto->DeclineLabel, "Keep Practicing");
    EXPECT_TRUE(dto->IsConfirmOnRight);
    // No popup view is present, so the test calls the show, dismiss and accept callbacks itself,
    // in the order under test.
    dto->OnShow.Invoke(nullptr);
    EXPECT_TRUE(Screen->IsKeepPlayingDialogActive);
    // Turn 5 set up with the dialog open: NEXT stays disabled and no idle prompt comes.
    Screen->RestartTutorialAtTurn(4);
    EXPECT_TRUE(Screen->DisableNext());
    AdvanceTime(6);
    EXPECT_FALSE(Screen->ShowFullWidthButtonPrompt());
    // Dismissing runs the callback that the waiting turn left behind, and that callback brings in
    // the bubble and enables NEXT. It is then cleared, so it cannot run for a later dismissal.
    dto->OnDismiss();
    EXPECT_FALSE(Screen->IsKeepPlayingDialogActive);
    EXPECT_FALSE(Screen->DisableNext()) << "the bubble came in once the dialog closed";
    EXPECT_FALSE(static_cast<bool>(Screen->KeepPlayingDialogDismissCallback)) << "called once";
    ASSERT_FALSE(steps.Events.empty());
    EXPECT_EQ(steps.Events.back().Step, "keep_practicing");
    Screen->DismissKeepPlayingDialog(); // without a callback: only the report and the flag
    EXPECT_EQ(steps.Events.back().Step, "keep_practicing");

    Journal<TutorialCompletedEvent> completed;
    // The accept runs the skip path directly, without the confirming alert that TrySkip raises
    // first.
    dto->OnAccept();
    EXPECT_EQ(completed.Events.size(), 1u) << "the accept skips";
}

TEST_F(TutorialLeavingTest, TheFinishedDialogsLabelFollowsThePhaseAndItLeavesEitherWay)
{
    struct Case {
        TutorialPhase phase;
        const char* label;
    };
    for (const auto& c :
        {Case {TutorialPhase::ScriptedGame, "Let's Play!"}, Case {TutorialPhase::Finished, "I'm Ready to Play!"}}) {
        SCOPED_TRACE(c.label);
        ReturnToBoard();
        // The phase is set before the game over is raised, because the label is chosen by it.
        Manager->SetCurrentTutorialPhase(c.phase);
        StartFirstTutorial();
        Journal<AlertEvent> alerts;
        Journal<FtueV2Event> steps;
        // Raising the event directly stands in for playing thirteen turns to reach the end.
        DomainEvents::Raise(TutorialGameOverEvent {});
        // The checks at 1.9 s and 2.1 s enclose the two-second delay of the dialog.
        AdvanceTime(1.9);
        EXPECT_TRUE(alerts.Events.empty()) << "two seconds after the end";
        AdvanceTime(0.2);
        ASSERT_EQ(alerts.Events.size(), 1u);
        EXPECT_EQ(alerts.Events[0].Title, "Nice Job!");
        EXPECT_EQ(alerts.Events[0].Message, "You're ready to take on a real opponent!");
        EXPECT_EQ(alerts.Events[0].ActionLabel, c.label);
        EXPECT_FALSE(alerts.Events[0].IsConfirm);
        // Closing the dialog is enough to report the last step; no accept is needed.
        alerts.Events[0].OnDismiss();
        ASSERT_FALSE(steps.Events.empty());
        EXPECT_EQ(steps.Events.back().Step, "practice_d");
    }
}

TEST_F(TutorialLeavingTest, TheEarlyEndCompletesTheFirstTutorialButNotTheBotGame)
{
    Start();
    // This journal spans both halves of the test, so the count of one below belongs entirely to
    // the first tutorial.
    Journal<TutorialCompletedEvent> completed;
    Screen->CompleteTutorialEarly();
    EXPECT_TRUE(completed.Events.empty()) << "the bot game is not ended early";
    StartFirstTutorial();
    Journal<FtueEvent> ftue;
    Journal<AlertEvent> alerts;
    Screen->CompleteTutorialEarly();
    ASSERT_EQ(completed.Events.size(), 1u);
    EXPECT_FALSE(completed.Events[0].Skipped);
    ASSERT_EQ(ftue.Events.size(), 1u);
    EXPECT_TRUE(ftue.Events[0].FtueComplete);
    // Ending early leads to the same delayed dialog as a full game, so the wait has to exceed its
    // two seconds.
    AdvanceTime(2.1);
    EXPECT_EQ(alerts.Events.size(), 1u) << "the finished dialog";
}

TEST_F(TutorialLeavingTest, TheVersionSwitchesAndTheMenuRowsThatFollowThem)
{
    Start();
    auto& object = World().CreateGameObject("Menu");
    auto& menu = object.AddComponent<TutorialMenuViewModelVeo>();
    EXPECT_TRUE(menu.MenuItems().IsNone());
    bool completed = false;
    // The switch is a coroutine and needs frames to finish. The callback writes to a local by
    // reference, which is still in scope while the frames below run.
    TandriApplication::StartApplicationCoroutine(Screen->SwitchToFirstTutorialFromCatBot([&] { completed = true; }));
    StepFrames(3);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Screen->IsCatBotGame());
    EXPECT_TRUE(Screen->ExitToCatBotGame);
    // The same menu object gave no rows during the bot game, so the rows must be worked out from
    // the board's present version.
    const auto rows = menu.MenuItems();
    ASSERT_NE(rows.AsSequence(), nullptr);
    ASSERT_EQ(rows.AsSequence()->size(), 8u) << "the seven named turns and the exit row";
    const auto* exit = rows.AsSequence()->back().TryGet<TutorialMenuItemVeo>();
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->IsExit);
    EXPECT_EQ(exit->TitleText, "Exit Tutorial");
    // Rows follow turn order, so the row at position 2 leads to turn index 2.
    EXPECT_EQ(rows.AsSequence()->at(2).TryGet<TutorialMenuItemVeo>()->TurnIndex, 2);

    TandriApplication::StartApplicationCoroutine(Screen->SwitchToCatBotFromFirstTutorial());
    StepFrames(3);
    EXPECT_TRUE(Screen->IsCatBotGame());
}

TEST_F(TutorialLeavingTest, MenuRowsMarkThePlayedTurnsAndJumpOrExit)
{
    StartFirstTutorial();
    Screen->RestartTutorialAtTurn(3);
    auto& object = World().CreateGameObject("Menu");
    auto& menu = object.AddComponent<TutorialMenuViewModelVeo>();
    const auto rows = menu.MenuItems();
    ASSERT_NE(rows.AsSequence(), nullptr);
    std::vector<bool> complete;
    std::vector<TutorialMenuItemViewModelVeo*> items;
    for (const auto& row : *rows.AsSequence()) {
        auto& item = World().CreateGameObject("Row", &object).AddComponent<TutorialMenuItemViewModelVeo>();
        StepFrames(1);
        item.SetData(row);
        complete.push_back(item.IsComplete());
        items.push_back(&item);
    }
    // With the board at turn 3, rows 0 to 2 count as played. The current turn, the later ones and
    // the exit row do not.
    EXPECT_EQ(complete, (std::vector<bool> {true, true, true, false, false, false, false, false}));
    EXPECT_TRUE(items.front()->ShowSeparator());
    EXPECT_FALSE(items.back()->ShowSeparator()) << "the last row";

    Journal<CloseGameBoardMenuEvent> closed;
    // Clicking a turn row has two effects to check: the menu is told to close and the flow jumps
    // to that turn.
    items[5]->ClickMenuItem();
    EXPECT_EQ(closed.Events.size(), 1u);
    EXPECT_EQ(TurnIndex(), 5) << "the board restarted at the row's turn";
    Journal<AlertEvent> alerts;
    // The exit row only asks for confirmation. The alert is not accepted here, so the board stays
    // and the rest of the test can go on.
    items.back()->ClickMenuItem();
    ASSERT_EQ(alerts.Events.size(), 1u);
    EXPECT_EQ(alerts.Events[0].Title, "Exit");
    EXPECT_TRUE(alerts.Events[0].IsConfirm);

    // The button: hidden for a new player in the scripted tutorial, and blocked it opens nothing.
    auto& button = World().CreateGameObject("Button").AddComponent<TutorialMenuButtonViewModelVeo>();
    Manager->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
    EXPECT_FALSE(button.ShowButton());
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    EXPECT_TRUE(button.ShowButton());
    Journal<GameboardMenuOpenedEvent> opened;
    // The journal stays open across both attempts, so the single event expected below proves that
    // the blocked one raised nothing.
    button.BlockMenu = true;
    button.OpenMenu();
    EXPECT_TRUE(opened.Events.empty());
    button.BlockMenu = false;
    button.OpenMenu();
    ASSERT_EQ(opened.Events.size(), 1u);
    EXPECT_TRUE(opened.Events[0].IsTutorial);
    // The menu opened in answer to the button's event, with no direct call between the two; the
    // back event then closes it the same way.
    EXPECT_TRUE(menu.ShowMenu());
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_FALSE(menu.ShowMenu());
}
} // namespace
} // namespace ruvo::ui
