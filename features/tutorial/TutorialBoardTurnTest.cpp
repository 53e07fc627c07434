/*
 * Puts one tutorial board through rolls, holds, scoring and submission, and checks the dice, score
 * sheet, prompts and raised events that result. A fixture builds the board and replaces the
 * tutorial script with a single step whose callbacks a test can fill in. Dice are not random here:
 * a test loads a queue of faces, rolls draw from it, a category is chosen, and a submission writes
 * the sheet and raises events that journals collect. The turn hook, the landscape flag and the
 * service registration are static, so whatever sets one has to put it back.
 */
#include "core/games/ClientGameState.h"
#include "core/games/GameStatus.h"
#include "core/games/PlayerDto.h"
#include "features/economy/commodities/ICommodityAssetManager.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/DazuSkin.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/presentation/RollPlayAnimationViewModel.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "features/scenes/GameScenes.h"
#include "features/tutorial/TutorialBoardScene.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/Game.h"
#include "testing/CapturedLog.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/widgets/Sequenceable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using presentationtest::Journal;
using Board = TutorialNewGameboardViewModelVeo;

// The tutorial board with its thirteen cells, a one-turn script whose single step the tests fill in, and the first
// tutorial set up and started at that turn (cells unlocked, dice shown).
class TutorialBoardTurnTest : public GameboardScreenFixture {
protected:
    // Builds the board in dependency order: the cell objects exist as children of the grid object
    // before CreateCells runs, and the turn hook is installed before the first game is set up and
    // restarted at turn 0.
    TutorialBoardTurnTest()
    {
        scenes::GameScenes::RegisterTypes(engine::TypeRegistry::Shared());
        auto& object = World().CreateGameObject("TutorialBoard");
        Screen = &object.AddComponent<Board>();
        for (int i = 0; i < 13; ++i)
            World().CreateGameObject("Cell" + std::to_string(i), &object).AddComponent<GameboardCellViewModelSpawner>();
        Screen->_grid = engine::Handle<engine::GameObject>(&object);
        // The turn shares ownership of Step instead of copying it, so callbacks a test assigns
        // after construction still reach the running script. The lambda captures this and is
        // stored statically, which ties it to the fixture's lifetime.
        TutorialFlow::CreateAllTurns = [this](Board*, TutorialVersion, std::function<void()> next) {
            auto turn = std::make_shared<TutorialTurn>("Tutorial", std::move(next));
            turn->AddSteps({Step});
            return TutorialFlow::Turns {turn};
        };
        Screen->CreateBasicGameData();
        Screen->CreateCells();
        StepFrames(1);
        Screen->SetupFirstTutorialGame();
        Screen->RestartTutorialAtTurn(0);
        Screen->SetLockAllCells(false);
        Screen->SetForceHideRoll(false);
    }
    ~TutorialBoardTurnTest() override
    {
        // Clears the hook before the fixture goes away; left in place, it would hold a dangling
        // this when the next board asks for its turns.
        TutorialFlow::CreateAllTurns = nullptr;
        Board::ResetStaticState();
    }

    // Requests a roll and moves time just past the die animation, so the outcome can be checked on
    // return. It does not promise that dice were rolled: tests also use it for rolls the board
    // refuses, where the same time simply passes.
    void Roll()
    {
        Screen->Roll();
        AdvanceTime(Screen->_dieRollAnimationDuration + 0.05);
    }
    std::vector<int> Dice() const { return Screen->CurrentDazuValues(); }
    PlayerDto& Device() const { return *Screen->GetGame()->DevicePlayer(); }
    PlayerDto& Opponent() const { return *Screen->GetGame()->OpponentPlayer(); }
    // Builds a full sheet indexed by the numeric value of RollCategory. Cells not named stay at
    // -1, meaning open, which differs from 0, a cell already scored with nothing. If a category is
    // named twice, the later value wins.
    std::vector<std::int32_t> Grid(std::initializer_list<std::pair<RollCategory, int>> cells) const
    {
        std::vector<std::int32_t> grid(13, -1);
        for (const auto& [category, value] : cells)
            grid[static_cast<std::size_t>(category)] = value;
        return grid;
    }
    // Rolls the faces given (five free dice from a fresh queue).
    void RollFaces(std::vector<std::int32_t> faces)
    {
        // The queue is loaded first, then the same game is set again to start a fresh roll
        // sequence. The sheet survives this, so a grid set beforehand or a turn submitted earlier
        // still counts in the next roll.
        Screen->SetPlayerRolledDie(std::move(faces));
        Screen->SetGame(Screen->GetGame());
        Roll();
    }

    // Non-owning: the component belongs to the game object created in World().
    Board* Screen = nullptr;
    std::shared_ptr<TutorialStep> Step = std::make_shared<TutorialStep>();
};

// Dice looks as the asset manager hands them out: the default skin, at once; the keys asked are recorded.
class Skins final : public ICommodityAssetManager {
public:
    // Answers before returning, so the look is already settled when SetGame comes back and tests
    // need not step frames for it.
    void GetDazuSkinTexture(const std::string& skin, bool opponentDazu, DazuSkinHandler handler) override
    {
        Asked.emplace_back(skin, opponentDazu);
        handler(Answer);
    }
    std::vector<std::pair<std::string, bool>> Asked;
    // Tests swap this to change what the next request receives.
    std::shared_ptr<DazuSkin> Answer = DazuSkin::GetDefault();
};

TEST_F(TutorialBoardTurnTest, TheRollPromptTakesItsTabletFormWhereLandscapeIsForcedAndRollsCarryTheDiceLook)
{
    // Both prompts exist from the start, but the board learns of them one at a time, which shows
    // that merely having a tablet prompt does not select it.
    auto& regular = BuildRollPlayPrompt(World(), Screen->GetGameObject(), "RollPlayPrompt");
    auto& tablet = BuildRollPlayPrompt(World(), Screen->GetGameObject(), "TabletRollPlayPrompt");
    Screen->_rollPlayAnimationViewModel = engine::Handle<RollPlayAnimationViewModel>(&regular);
    EXPECT_EQ(Screen->ActiveRollPlayAnimationViewModel(), &regular);
    Screen->_tabletPortraitRollPlayAnimationViewModel = engine::Handle<RollPlayAnimationViewModel>(&tablet);
    EXPECT_EQ(Screen->ActiveRollPlayAnimationViewModel(), &regular) << "the tablet form only where landscape is forced";

    auto skins = std::make_shared<Skins>();
    // Registered before SetGame because setting the game is what requests the dice look; a later
    // registration would miss that request.
    CommonServiceFactory::Register<ICommodityAssetManager>(skins);
    Screen->SetPlayerRolledDie({1, 2, 3, 4, 5});
    Screen->SetGame(Screen->GetGame());
    EXPECT_EQ(regular.CurrentState(), "RollFull") << "a new game resets the prompt";
    ASSERT_EQ(skins->Asked.size(), 1u);
    EXPECT_EQ(skins->Asked[0].first, "Classic.FakeVanityDazu") << "nothing equipped: the classic dice";
    EXPECT_FALSE(skins->Asked[0].second);
    EXPECT_TRUE(Screen->HasLoadedPlayerDieSkin());
    EXPECT_EQ(Screen->DieSkin(), DazuSkin::GetDefault());
    Roll();
    EXPECT_EQ(regular.CurrentState(), "RollPlay");

    // The choice of prompt is made at the time of the call, so flipping the flag redirects the
    // next SetRollState to the tablet prompt and leaves the regular one in its last state.
    shell::ScreenManager::ForceLandscape = true;
    EXPECT_EQ(Screen->ActiveRollPlayAnimationViewModel(), &tablet);
    Screen->SetRollState("PlayFull", false);
    EXPECT_EQ(tablet.CurrentState(), "PlayFull");
    EXPECT_EQ(regular.CurrentState(), "RollPlay");
    // The flag is static and must be put back, or later tests would run in forced landscape.
    shell::ScreenManager::ForceLandscape = false;

    // A skin that cannot be drawn is kept out, with the warning that says why.
    ruvo::testing::CapturedLog log;
    // A default-constructed skin serves as the undrawable one. Setting the game again repeats the
    // request, and the board keeps the look it already had.
    skins->Answer = std::make_shared<DazuSkin>();
    Screen->SetGame(Screen->GetGame());
    EXPECT_EQ(Screen->DieSkin(), DazuSkin::GetDefault());
    EXPECT_EQ(
        log.Count(LogLevel::Warn, "Failed to load dice skin Classic.FakeVanityDazu so vanity dice won't be visible"),
        1u);
    // Removes the static registration so that later tests do not find this test's provider.
    CommonServiceFactory::Unregister<ICommodityAssetManager>();
}

TEST_F(TutorialBoardTurnTest, AScoredUpperCellRunsTheSectionBonusOnceItHasCountedUp)
{
    auto& steps = World().CreateGameObject("SectionBonusSteps", &Screen->GetGameObject());
    // The sequencer is wired while its object is inactive, so its serial sequence is in place
    // before the object is switched on.
    steps.SetActive(false);
    auto& serial = World().CreateGameObject("Serial", &steps).AddComponent<SequenceableSerialSequence>();
    auto& sequencer = steps.AddComponent<SectionBonusSequencer>();
    sequencer._serialSequence = engine::Handle<SequenceableSerialSequence>(&serial);
    steps.SetActive(true);
    Screen->_sectionBonusSequencer = engine::Handle<SectionBonusSequencer>(&sequencer);
    auto& message = World().CreateGameObject("ThemedMessage", &steps);
    auto& shown = message.AddComponent<SequenceableTimer>();
    Screen->SetBonusAchievedMessageSequenceable(message);
    EXPECT_EQ(sequencer._bonusAchievedMessageSequenceable.Get(), &shown);

    Journal<BonusSectionAchievedEvent> achieved;
    // Starts the upper section at 30 + 25 = 55, eight short of the 63 needed for the bonus.
    Screen->SetPlayerGameboard(Grid({{RollCategory::Sixes, 30}, {RollCategory::Fives, 25}}));
    RollFaces({6, 5, 5, 1, 2});
    Screen->PlayDazu(RollCategory::Chance);
    Screen->SubmitTurn();
    // The finished count is raised by hand in place of a cell's own counting animation. Chance
    // lies outside the upper section, so the sequencer has to stay idle.
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent(true, RollCategory::Chance, 12));
    EXPECT_FALSE(sequencer.IsAnimating()) << "a lower cell";
    StepFrames(2);

    // Three fours add 12, taking the upper section from 55 to 67. The earlier Chance score does
    // not enter this sum.
    RollFaces({4, 4, 4, 1, 2});
    Screen->PlayDazu(RollCategory::Fours);
    Screen->SubmitTurn();
    // Same category and value as the next event, with only the first argument different, so the
    // refusal can come from nothing but the board the count belongs to.
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent(false, RollCategory::Fours, 3));
    EXPECT_FALSE(sequencer.IsAnimating()) << "another board's count";
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent(true, RollCategory::Fours, 3));
    EXPECT_TRUE(sequencer.IsAnimating()) << "55 to 67";
    EXPECT_EQ(achieved.Events.size(), 1u) << "the count crosses 63";
}

TEST_F(TutorialBoardTurnTest, RollsDrawTheQueueInOrderAcrossHoldsAndReleasesInFreePlay)
{
    Screen->FreePlay = true;
    // Twelve values pay for exactly three rolls: five for the first, three while two dice are
    // held, and four once one of those is released.
    Screen->SetPlayerRolledDie({1, 2, 3, 4, 5, 6, 6, 6, 2, 2, 2, 2});
    Roll();
    EXPECT_EQ(Dice(), (std::vector<int> {1, 2, 3, 4, 5}));
    Screen->ToggleDieHeld(0);
    Screen->ToggleDieHeld(1);
    // This counter is not the queue position. It reads 2 after two holds, 5 after three dice are
    // rerolled, 4 after the release and 8 after four more are rerolled, although twelve values
    // have been drawn by then.
    EXPECT_EQ(Screen->NumDieUsed(), 2);
    Roll();
    EXPECT_EQ(Dice(), (std::vector<int> {1, 2, 6, 6, 6}));
    EXPECT_EQ(Screen->NumDieUsed(), 5);
    Screen->ToggleDieHeld(1);
    EXPECT_EQ(Screen->NumDieUsed(), 4) << "a release gives its value back";
    // Die 0 alone is still held, so the other four take the four twos; die 1 shows a 2 again
    // because it drew one, not because it was kept.
    Roll();
    EXPECT_EQ(Dice(), (std::vector<int> {1, 2, 2, 2, 2}));
    EXPECT_EQ(Screen->NumDieUsed(), 8);

    // The sheet records the turn's rolls: the second roll's free dice are marked not kept.
    const auto& rolls = *Device().State->Rolls;
    ASSERT_EQ(rolls.size(), 3u);
    // Kept reflects the holds as they stood going into the next roll. Die 1 was held during the
    // second roll but let go before the third, so its entry there reads false.
    EXPECT_TRUE(rolls[1][0].Kept);
    EXPECT_FALSE(rolls[1][1].Kept) << "released before the third roll";
    EXPECT_FALSE(rolls[1][2].Kept);
    EXPECT_EQ(*Device().State->CurrentTurn, (std::vector<std::int32_t> {1, 2, 2, 2, 2}));
    EXPECT_EQ(Device().State->Move, 3);
    EXPECT_EQ(Device().Rolls, Device().State->Rolls);
}

TEST_F(TutorialBoardTurnTest, ScriptedTurnsOnlyAddHoldsAndLockedOrCheckedDiceStayPut)
{
    std::vector<std::pair<int, bool>> toggled;
    std::vector<bool> allSelected;
    Step->OnDieToggled = [&](int die, bool held) { toggled.emplace_back(die, held); };
    Step->AllDazuSelected = [&](bool all) { allSelected.push_back(all); };
    Screen->SetPlayerRolledDie({3, 3, 5, 1, 2, 6, 6, 6});
    Roll();
    // Dice 2, 3 and 4 are locked unheld, which leaves dice 0 and 1 as the two the player can still
    // change.
    Screen->SetDieHoldLocks({false, false, true, true, true});
    Journal<PlayerHeldDazuChangedEvent> held;
    Screen->ToggleDieHeld(0);
    // Asks for the release directly instead of by a tap, so the rule is checked on this path too.
    // No callback or held event follows it, as the two-entry lists below confirm.
    Screen->HoldDie(0, false);
    EXPECT_TRUE(Screen->IsDieHeld(0)) << "outside free play a release changes nothing";
    Screen->ToggleDieHeld(2);
    EXPECT_FALSE(Screen->IsDieHeld(2)) << "a locked die ignores taps";
    Screen->ToggleDieHeld(1);
    EXPECT_EQ(toggled, (std::vector<std::pair<int, bool>> {{0, true}, {1, true}}));
    // After the first hold one held and three locked dice make four of five, hence false; the
    // second hold completes the five.
    EXPECT_EQ(allSelected, (std::vector<bool> {false, true})) << "two held and three locked: all where wanted";
    ASSERT_EQ(held.Events.size(), 2u);
    // The event lists holds alone: locked dice count towards the selection being complete but are
    // still reported as not held.
    EXPECT_EQ(held.Events.back().DazuHeld, (std::vector<bool> {true, true, false, false, false}));
    EXPECT_TRUE(held.Events.back().isTutorial);

    // With the desired-state check on and rolling allowed, a held die cannot be released nor a locked one touched.
    Screen->FreePlay = true;
    // Free play by itself would permit the release of die 0, so this flag is what keeps it held
    // here.
    Screen->EnableDieToggleDesiredStateCheck = true;
    Screen->ToggleDieHeld(0);
    Screen->ToggleDieHeld(3);
    EXPECT_TRUE(Screen->IsDieHeld(0));
    EXPECT_FALSE(Screen->IsDieHeld(3));
}

TEST_F(TutorialBoardTurnTest, CountersRollStatesAndSoundsFollowTheRolls)
{
    // The counter starts at -1 before any roll and goes up by one per roll, so rolls remaining are
    // 2 - counter: -1 gives 3 and 2 gives 0.
    struct Row {
        int counter;
        const char* text;
        int remaining;
        const char* state;
    };
    const Row rows[]
        = {{-1, "3", 3, "RollFull"}, {0, "2", 2, "RollPlay"}, {1, "1", 1, "RollPlay"}, {2, "0", 0, "PlayFull"}};
    Journal<DazuRollFirstEvent> first;
    Journal<DazuRollManyEvent> many;
    Journal<DazuRollFewEvent> few;
    Screen->FreePlay = true;
    // The three rolls draw 5 + 5 + 1 = 11 of these 13 values, so the queue never runs short and
    // cannot disturb the counters.
    Screen->SetPlayerRolledDie({1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 6, 6});
    for (const auto& row : rows) {
        EXPECT_EQ(Screen->CurrentRollSequenceNumber(), row.counter);
        EXPECT_EQ(Screen->RollsRemaining(), row.text) << row.counter;
        EXPECT_EQ(Screen->NumberOfRollsRemaining(), row.remaining) << row.counter;
        EXPECT_EQ(Screen->RollState(), row.state) << row.counter;
        // Holding four dice after the second roll leaves one free for the third, which is what
        // selects the few-dice sound instead of the many-dice one.
        if (row.counter == 1)
            for (int die = 0; die < 4; ++die)
                Screen->ToggleDieHeld(die);
        // The last row has no rolls left, so it is checked without asking for another.
        if (row.counter < 2)
            Roll();
    }
    EXPECT_EQ(first.Events.size(), 1u) << "the first roll of five free dice";
    EXPECT_EQ(many.Events.size(), 1u) << "the second roll, five free dice";
    EXPECT_EQ(few.Events.size(), 1u) << "the third roll, four dice held";
    // Works the counter back from the remaining rolls: 3 remaining is the state before the first
    // roll, -1.
    Screen->SetRollsRemaining(3);
    EXPECT_EQ(Screen->CurrentRollSequenceNumber(), -1);
}

TEST_F(TutorialBoardTurnTest, AllHeldAlertsAnEmptyQueueIsRefusedAndTheScriptAdvancesEitherWay)
{
    int progressed = 0;
    Step->ProgressTutorial = [&] { ++progressed; };
    Journal<AlertEvent> alerts;
    ruvo::testing::CapturedLog log;
    Screen->FreePlay = true;
    // Three values cannot cover five free dice. The roll is refused whole: no die takes a value
    // and the counter does not move, yet the script still advances.
    Screen->SetPlayerRolledDie({4, 4, 4});
    Roll();
    EXPECT_EQ(Dice(), (std::vector<int> {0, 0, 0, 0, 0})) << "the queue cannot pay for five dice";
    EXPECT_EQ(Screen->CurrentRollSequenceNumber(), -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "dice queue"), 1u);
    EXPECT_EQ(progressed, 1);

    Screen->SetPlayerRolledDie({1, 2, 3, 4, 5});
    Roll();
    for (int die = 0; die < 5; ++die)
        Screen->ToggleDieHeld(die);
    // The refused all-held roll also advances the script, so progressed goes from 1 to 2 with the
    // good roll and to 3 here.
    Roll();
    ASSERT_EQ(alerts.Events.size(), 1u);
    EXPECT_EQ(alerts.Events[0].Message, "You cannot roll with all dice selected!");
    EXPECT_EQ(Screen->CurrentRollSequenceNumber(), 0) << "the dice stay as they were";
    EXPECT_EQ(progressed, 3);

    // A step's roll check decides alone, and the script can keep a roll from advancing it.
    Step->RollCheck = [] { return false; };
    Roll();
    EXPECT_EQ(progressed, 3);
    Step->RollCheck = nullptr;
    // Earlier rolls made without a check each added one to progressed, refused or not, so the
    // unchanged 3 after this next roll is due to the flag.
    Screen->SetDisableProgressTutorialOnRoll(true);
    Screen->SetCanRoll(true, false);
    Roll();
    EXPECT_EQ(progressed, 3);
}

TEST_F(TutorialBoardTurnTest, FiveOfAKindRaisesItsEventAndEarnsTheBonusOnlyOnceScored)
{
    struct Row {
        int quintaraCell;
        size_t first, extra;
        bool bonus;
    };
    // An open cell (-1) raises the first-time event, a cell holding 50 raises the extra one and
    // grants the bonus, and a cell given up for 0 does neither. The journals are created inside
    // the loop so that each row counts from zero.
    for (const auto row : {Row {-1, 1, 0, false}, Row {50, 0, 1, true}, Row {0, 0, 0, false}}) {
        Journal<FirstQuintaraRolledEvent> first;
        Journal<ExtraQuintaraRolledEvent> extra;
        Screen->SetPlayerGameboard(Grid({{RollCategory::Quintara, row.quintaraCell}}));
        RollFaces({6, 6, 6, 6, 6});
        EXPECT_EQ(first.Events.size(), row.first) << row.quintaraCell;
        EXPECT_EQ(extra.Events.size(), row.extra) << row.quintaraCell;
        EXPECT_EQ(Screen->HasQuintaraBonus(), row.bonus) << row.quintaraCell;
    }
}

TEST_F(TutorialBoardTurnTest, TheJudgesScoreATableOfDice)
{
    using C = RollCategory;
    struct Row {
        std::array<int, 5> dice;
        C category;
        int score;
    };
    // The less obvious rows: five equal dice do not make a full house, while three and four of a
    // kind add up all five dice (2+2+3+3+3 = 13). A run of four may sit at either end or in the
    // middle, but 1 2 4 5 6 has none. Five zeros are unrolled dice and must not pass as five of a
    // kind.
    const Row rows[] = {
        {{2, 3, 4, 5, 5}, C::SmallStraight, 30},
        {{2, 3, 4, 5, 5}, C::LargeStraight, 0},
        {{2, 3, 4, 5, 5}, C::FullHouse, 0},
        {{1, 2, 3, 4, 6}, C::SmallStraight, 30},
        {{1, 3, 4, 5, 6}, C::SmallStraight, 30},
        {{1, 2, 4, 5, 6}, C::SmallStraight, 0},
        {{3, 3, 3, 3, 3}, C::FullHouse, 0},
        {{3, 3, 3, 3, 3}, C::ThreeOfAKind, 15},
        {{3, 3, 3, 3, 3}, C::FourOfAKind, 15},
        {{3, 3, 3, 3, 3}, C::Quintara, 50},
        {{2, 2, 3, 3, 3}, C::FullHouse, 25},
        {{2, 2, 3, 3, 3}, C::ThreeOfAKind, 13},
        {{2, 2, 3, 3, 3}, C::FourOfAKind, 0},
        {{6, 5, 4, 3, 2}, C::LargeStraight, 40},
        {{6, 1, 6, 2, 6}, C::Sixes, 18},
        {{6, 1, 6, 2, 6}, C::Chance, 21},
        {{0, 0, 0, 0, 0}, C::Quintara, 0},
    };
    for (const auto& row : rows) {
        // Sets the dice directly, bypassing queue and rolls. Nothing is submitted between rows, so
        // the score read back is that of the pending choice and the sheet stays open for the next
        // row.
        Screen->SetDazuValues(row.dice);
        Screen->PlayDazu(row.category);
        EXPECT_EQ(Screen->CellOf(row.category)->GetDevicePlayerScore(true), row.score)
            << static_cast<int>(row.category) << " of " << row.dice[0] << row.dice[1] << row.dice[2] << row.dice[3]
            << row.dice[4];
        EXPECT_EQ(Screen->CurrentDazuValues(), std::vector<int>(row.dice.begin(), row.dice.end()))
            << "judging leaves the dice as they are";
    }
}

TEST_F(TutorialBoardTurnTest, ASubmissionWritesTheSheetTotalsAndThePlayedTurn)
{
    Journal<PlayedTurnEvent> played;
    Journal<ScoreChangedEvent> scores;
    Journal<SelectedGameboardCellChangedEvent> selected;
    std::vector<RollCategory> clicked;
    Step->OnScoreClicked = [&](RollCategory category) { clicked.push_back(category); };
    // With Quintara already at 50, a second five of a kind earns a further 50 on top of whichever
    // score is chosen.
    Screen->SetPlayerGameboard(Grid({{RollCategory::Quintara, 50}}));
    RollFaces({6, 6, 6, 6, 6});
    ASSERT_TRUE(Screen->HasQuintaraBonus());
    // Goes through the cell's click handler instead of PlayDazu, so the selection event and the
    // step's score callback are exercised as well.
    Screen->CellOf(RollCategory::Chance)->OnScoreCellClick();
    ASSERT_EQ(selected.Events.size(), 1u);
    EXPECT_EQ(selected.Events[0].PendingScore, 80) << "30 and the bonus";
    EXPECT_EQ(clicked, (std::vector<RollCategory> {RollCategory::Chance}));
    EXPECT_TRUE(Screen->CanSubmit());

    Screen->SubmitTurn();
    const auto& state = *Device().State;
    EXPECT_EQ((*state.GameBoard)[static_cast<int>(RollCategory::Chance)], 80);
    EXPECT_EQ(state.TurnCount, 1);
    EXPECT_TRUE(state.TurnOver);
    EXPECT_TRUE(state.NeedsToPlay);
    EXPECT_EQ(*state.Timestamp, (std::vector<std::uint8_t> {1, 0, 0, 0, 0, 0, 0, 0}));
    // 50 already on the sheet plus the 80 just written.
    EXPECT_EQ(Device().Score, 130);
    // Turns left follow the turn count, 13 - 1 = 12, and not the filled cells, of which this sheet
    // has two.
    EXPECT_EQ(Screen->TurnsRemaining(), 12);
    EXPECT_EQ(Screen->TurnsRemainingText(), "12 turns left");
    EXPECT_FALSE(Screen->HasScored());
    ASSERT_EQ(played.Events.size(), 1u);
    EXPECT_EQ(played.Events[0].TurnNumber, 2) << "14 less the turns left";
    EXPECT_TRUE(played.Events[0].IsTutorial);
    // The played-turn event carries the dice score without the bonus, 30, and reports the bonus in
    // its own flag, whereas the sheet stores the combined 80.
    EXPECT_EQ(played.Events[0].DevicePlayerScore, 30);
    EXPECT_TRUE(played.Events[0].HasQuintaraBonus);
    EXPECT_FALSE(played.Events[0].IsUpperCell);
    ASSERT_EQ(scores.Events.size(), 1u);
    EXPECT_TRUE(scores.Events[0].IsDevicePlayer);
    EXPECT_EQ(scores.Events[0].Score, 130);
    EXPECT_TRUE(scores.Events[0].IsTutorial);
}

TEST_F(TutorialBoardTurnTest, SubmittingWithoutACategoryAlertsAndChangesNothing)
{
    Journal<AlertEvent> alerts;
    Journal<PlayedTurnEvent> played;
    RollFaces({1, 2, 3, 4, 5});
    // No category was chosen after the roll, so the submission must stop before it touches the
    // sheet, the turn count or the score, and must not leave the board marked as submitting.
    Screen->SubmitTurn();
    ASSERT_EQ(alerts.Events.size(), 1u);
    EXPECT_EQ(alerts.Events[0].Message, "Tap on a score combination on the scoreboard before playing your dice");
    EXPECT_TRUE(played.Events.empty()) << "nothing was played";
    EXPECT_FALSE(Screen->IsSubmittingTurn());
    EXPECT_EQ(Device().State->TurnCount, 0);
    EXPECT_EQ(Device().Score, 0);
    EXPECT_EQ(*Device().State->GameBoard, Grid({}));
}

TEST_F(TutorialBoardTurnTest, TheUpperBonusEventComesWithTheTurnThatReachesIt)
{
    Journal<BonusAttainedEvent> bonus;
    // These five cells add up to 45, so three sixes (18) land exactly on 63, the lowest total that
    // earns the bonus.
    Screen->SetPlayerGameboard(Grid({{RollCategory::Ones, 3}, {RollCategory::Twos, 6}, {RollCategory::Threes, 9},
        {RollCategory::Fours, 12}, {RollCategory::Fives, 15}}));
    RollFaces({6, 6, 6, 1, 2});
    Screen->PlayDazu(RollCategory::Sixes);
    Screen->SubmitTurn();
    EXPECT_EQ(Device().State->GetUpperScoreForBonus(), 63);
    ASSERT_EQ(bonus.Events.size(), 1u) << "at this turn, not the next";
    EXPECT_TRUE(bonus.Events[0].IsDevicePlayer);
    EXPECT_EQ(Device().Score, 63 + 35);

    // The totals shown follow the bonus counted so far (62 gives none, 63 the 35).
    Screen->SetPlayerGameboard(
        Grid({{RollCategory::Sixes, 30}, {RollCategory::Fives, 25}, {RollCategory::Ones, 3}, {RollCategory::Twos, 4}}));
    // The sheet was replaced without a submission, so the counted bonus has to be brought up to
    // date before the displayed totals are read.
    Screen->UpdatePreviousBonusScore(false);
    EXPECT_EQ(Screen->PlayerUpperBonus(), 0);
    EXPECT_EQ(Screen->UpperBonusProgressText(), "62/63");
    EXPECT_FALSE(Screen->DevicePlayerHasAttainedBonus());
    Screen->SetPlayerGameboard(
        Grid({{RollCategory::Sixes, 30}, {RollCategory::Fives, 25}, {RollCategory::Ones, 4}, {RollCategory::Twos, 4}}));
    Screen->UpdatePreviousBonusScore(false);
    EXPECT_EQ(Screen->PlayerUpperBonus(), 35);
    EXPECT_EQ(Screen->PlayerUpperTotal(), 63 + 35);
    EXPECT_EQ(Screen->UpperBonusProgressText(), "");
    EXPECT_TRUE(Screen->DevicePlayerHasAttainedBonus());
    // These dice hold no threes, so the turn scores 0 and the upper section stays at 63. The bonus
    // is still attained, but its event has already gone out for this board.
    RollFaces({1, 1, 1, 1, 2});
    Screen->PlayDazu(RollCategory::Threes);
    Screen->SubmitTurn();
    EXPECT_EQ(bonus.Events.size(), 1u) << "once per board";
}

TEST_F(TutorialBoardTurnTest, TheOpponentsRollSheetTotalsBannerAndBonus)
{
    Journal<BonusAttainedEvent> bonus;
    Journal<ScoreChangedEvent> scores;
    auto game = Screen->GetGame();
    Screen->SetOpponentGameboard(Grid({{RollCategory::Sixes, 30}, {RollCategory::Fives, 25}}));
    auto roll = std::make_shared<LastRollDto>();
    roll->Category = RollCategory::Fours;
    roll->Points = 12;
    roll->Ruvo = std::vector<std::int32_t> {4, 4, 4, 1, 2};
    // The two banner texts draw on different sources: one is assembled from the roll's points and
    // category, the other appends this string to the name.
    game->LastMove = "12 in Fours";
    Screen->SetOpponentLastRoll(roll);
    EXPECT_EQ(Screen->LastOpponentRoll(), (std::vector<std::int32_t> {4, 4, 4, 1, 2}));
    EXPECT_EQ(Screen->OpponentNameWithPresence(), "Vuvu Vereradi") << "no presence tags on this board";
    EXPECT_EQ(Screen->LastOpponentTurnPlayed(), "Vuvu Vereradi played 12, Fours");
    EXPECT_EQ(Screen->LastTurnPlayed(), "Vuvu Vereradi played 12 in Fours");
    EXPECT_TRUE(bonus.Events.empty());
    EXPECT_EQ(Screen->OpponentUpperBonusProgressText(), "55/63");

    // Setting the last roll left the sheet at 55; writing the cell is what takes it to 67 and past
    // the threshold.
    Screen->SetOpponentGameboardScore(RollCategory::Fours, 12);
    EXPECT_EQ((*Opponent().State->GameBoard)[static_cast<int>(RollCategory::Fours)], 12);
    ASSERT_EQ(bonus.Events.size(), 1u) << "the turn that reaches 63 raises it";
    EXPECT_FALSE(bonus.Events[0].IsDevicePlayer);
    EXPECT_TRUE(scores.Events.empty()) << "the tutorial's opponent score is not animated";
    // The total is handed in by the caller, 67 + 35 = 102, separately from the cell write above.
    Screen->SetOpponentScore(102);
    EXPECT_EQ(Screen->OpponentUpperBonus(), 35);
    EXPECT_EQ(Screen->OpponentUpperTotal(), 67 + 35);
    EXPECT_TRUE(Screen->OpponentHasAttainedBonus());
    EXPECT_EQ(Screen->OpponentUpperBonusProgressText(), "");
    Screen->SetOpponentLastRoll(roll);
    EXPECT_EQ(bonus.Events.size(), 1u) << "not again";

    // A resigned game names the resigner even without a roll; the bot game animates the opponent's score.
    Opponent().LastRoll = nullptr;
    game->Status = GameStatus::Resigned;
    EXPECT_EQ(Screen->LastOpponentTurnPlayed(), "Vuvu Vereradi resigned!");
    game->Status = GameStatus::Playing;
    EXPECT_EQ(Screen->LastOpponentTurnPlayed(), "") << "no roll to show";
    Screen->SetIsCatBotGame(true);
    // The event reports the opponent's score as last set, still 102: the 20 written here is not
    // added to it.
    Screen->SetOpponentGameboardScore(RollCategory::Chance, 20);
    ASSERT_EQ(scores.Events.size(), 1u);
    EXPECT_FALSE(scores.Events[0].IsDevicePlayer);
    EXPECT_EQ(scores.Events[0].Score, 102);
}

TEST_F(TutorialBoardTurnTest, TheBotsTurnHoldsTheRollAndTheHeaderStartsTheOpponentsDice)
{
    Journal<BeginOpponentRollAnimationTutorialEvent> begin;
    // The queue can pay for a roll, so the dice staying at zero below is due to the bot's turn
    // alone.
    Screen->SetPlayerRolledDie({1, 2, 3, 4, 5});
    Screen->SetWaitingForDMSTurn(true);
    EXPECT_FALSE(Screen->CanRoll());
    EXPECT_EQ(Screen->DazuMasterIsPlaying(), "Vuvu Vereradi is playing...");
    Roll();
    EXPECT_EQ(Dice(), (std::vector<int> {0, 0, 0, 0, 0}));
    Screen->DMSTurnFinished();
    EXPECT_TRUE(Screen->CanRoll());

    auto roll = std::make_shared<LastRollDto>();
    roll->Category = RollCategory::Twos;
    // Placed straight on the player, bypassing SetOpponentLastRoll, so the event that follows
    // comes from showing the header.
    Screen->GetGame()->Player2->LastRoll = roll;
    Screen->SetShowHeader(true);
    ASSERT_EQ(begin.Events.size(), 1u);
    EXPECT_EQ(begin.Events[0].Category, RollCategory::Twos);

    auto game = Screen->GetGame();
    EXPECT_EQ(Screen->SubheaderState(), Board::SubheaderStateType::Default);
    // The subheader is worked out from the game's current player, so changing the id is enough to
    // switch it.
    game->CurrentPlayerId = Board::OpponentUserId;
    EXPECT_EQ(Screen->SubheaderState(), Board::SubheaderStateType::OpponentTurn);
    EXPECT_TRUE(Screen->ShowOpponentTurn());
}

TEST_F(TutorialBoardTurnTest, AFinishedGameIsAnnouncedOncePerBoard)
{
    Journal<GameOverEvent> over;
    // A call made while the game is running must not use up the single announcement, or the real
    // ending would go unreported.
    Screen->RaiseGameOverEvent();
    EXPECT_TRUE(over.Events.empty()) << "the game is still running";
    Screen->GetGame()->Status = GameStatus::Won;
    Screen->RaiseGameOverEvent();
    Screen->RaiseGameOverEvent();
    ASSERT_EQ(over.Events.size(), 1u);
    EXPECT_EQ(over.Events[0].GameType, GameType::PvP);
    EXPECT_TRUE(Screen->HasRaisedGameOver());
}

TEST_F(TutorialBoardTurnTest, ATapBeforeTheFirstRollShowsTheRollFirstNoticeUntilARoll)
{
    Screen->SetCurrentTutorialMessage("Tap to roll");
    // The message is visible before the notice replaces it, so text and visibility both have an
    // earlier state to return to.
    Screen->SetShowTutorialMessage(true);
    Screen->SetDetectGameboardClick(true);
    Screen->PlayedDazuBeforeRoll();
    EXPECT_TRUE(Screen->ShowRollArrows());
    EXPECT_EQ(Screen->CurrentTutorialMessage(), "Please Roll first in order to unlock the game board");
    EXPECT_TRUE(Screen->IsRollFirstNoticePending());
    Screen->SetPlayerRolledDie({1, 2, 3, 4, 5});
    Roll();
    EXPECT_FALSE(Screen->IsRollFirstNoticePending()) << "the roll ends it at once";
    EXPECT_FALSE(Screen->ShowRollArrows());
    EXPECT_EQ(Screen->CurrentTutorialMessage(), "Tap to roll");
    EXPECT_FALSE(Screen->DetectGameboardClick());

    // Second way out: no roll follows, so the notice has to expire by itself. Waiting slightly
    // past its duration shows that it restores the hidden state instead of leaving a message on
    // screen.
    Screen->SetShowTutorialMessage(false);
    Screen->PlayedDazuBeforeRoll();
    AdvanceTime(Screen->_beforeRollMsgDuration + 0.1);
    EXPECT_FALSE(Screen->ShowTutorialMessage()) << "hidden again when it was not shown before";
}

} // namespace
} // namespace ruvo::ui
