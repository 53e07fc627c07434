/*
 * Drives the tutorial board's view model through its public calls and domain events, then checks
 * what the script ran, what progress was stored and which scene objects are active. The main
 * fixture replaces static hooks with recorders, builds the board's screen and announces it as
 * loaded; Enter then starts a tutorial version. Tests that depend on the tutorial phase set it on
 * the manager before Enter. The hooks are static and hold lambdas that capture the fixture, so
 * teardown has to clear them. A derived fixture adds drawing and image comparison, and a separate
 * one loads the board through the registered scenes.
 */
#include "core/common/CommonServiceFactory.h"
#include "core/games/LocalGameData.h"
#include "core/games/PlayerDto.h"
#include "features/gameboard/DevicePlayerScoreAnimationAdapter.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/scenes/GameScenes.h"
#include "features/scenes/SceneParts.h"
#include "features/tutorial/TutorialBoardScene.h"
#include "features/tutorial/TutorialCreationUtils.h"
#include "features/tutorial/TutorialManagerVeo.h"
#include "features/tutorial/TutorialMenu.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "features/tutorial/TutorialScripts.h"
#include "features/tutorial/TutorialSideViewModels.h"
#include "features/tutorial/TutorialSubmitToolViewModel.h"
#include "game/model/Game.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/account/UserServiceTestSupport.h"
#include "services/core/DomainEventListeners.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/popups/IndeterminateOperation.h"
#include "ui/shell/IntroMovie.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/ShellTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::ui {
namespace {

using Board = TutorialNewGameboardViewModelVeo;

// The tutorial board's scene on a 375 x 667 portrait screen drawn by the software back end, with the manager the
// host creates (over local storage in the test's folder) and a script of thirteen turns whose steps log what they
// run; the last six turns of the first tutorial's script are free-play sub-turns.
class TutorialBoardTest : public accounttest::UserServiceExchangeFixture {
protected:
    // The order matters: types are registered before components are built, storage exists before
    // the manager that loads from it, and the hooks are in place before the screen is built and
    // announced, so whatever the board does on loading already reaches the recorders.
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        TandriApplication::Instance();
        LocalStorage::Initialize(World().CreateGameObject("Storage").AddComponent<nettest::RoutineHost>());
        OrvantaServices::IsFilePersistenceEnabled = true;
        Manager = &World().CreateGameObject("Singletons").AddComponent<TutorialManagerVeo>();
        // Subscribed before any frame runs, so the manager's own load at start counts as change 1.
        // Tests of the bot game count totals from there.
        Manager->OnCachedCatBotGameStateChanged.Subscribe([this] { ++StateChanges; });
        // The board argument is ignored: the recording script depends on just the version and on
        // the callback that moves the flow on.
        TutorialFlow::CreateAllTurns = [this](Board*, TutorialVersion version, std::function<void()> next) {
            return Script(version, std::move(next));
        };
        // Shows nothing. It keeps the three callbacks so that a test can play the player's choice
        // by calling one of them.
        Board::ShowResumePopup
            = [this](std::function<void()> resume, std::function<void()> restart, std::function<void()> exit) {
                  Resume = std::move(resume);
                  Restart = std::move(restart);
                  Exit = std::move(exit);
              };
        Board::LeaveTutorialEndOfFlow = [this](Board&) { Log.push_back("left"); };
        // A null rectangle is recorded as "highlight none", so a request without a target still
        // leaves a trace in the log.
        Board::Highlight = [this](uikit::RectTransform* rect) {
            Log.push_back("highlight " + (rect ? rect->GetGameObject().Name() : std::string("none")));
        };
        // Clearing leaves no entry, so the last log line after a highlight request is still that
        // highlight.
        Board::ClearHighlight = [] {};
        Board::CreatePointer
            = [this](const std::string& id, uikit::RectTransform*, engine::Vector3) { Log.push_back("pointer " + id); };
        // Kept apart from Log so that removals can be counted without the turn and highlight
        // entries among them.
        Board::RemovePointer = [this](const std::string& id, bool) { Removed.push_back(id); };
        // Counts the requests and plays nothing, so no movie ends by itself: a test that needs the
        // end raises IntroMovieFinishedEvent.
        Board::PlayIntroMovie = [this] { ++IntroMovies; };

        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        auto& canvas = scenes::AddScreenCanvas(World(), "TutorialCanvas", 0);
        // The board belongs to the world; the fixture just keeps its address.
        Screen = &BuildTutorialBoardScreen(World(), canvas.GetGameObject());
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded"); // as the scene's docking announces it
        Settle();
    }

    // Until the file work and its completions have come back to the main thread.
    void Settle()
    {
        // The sleep gives the storage worker real time and the frame lets its completions run on
        // the main thread, so both are needed. This is a fixed allowance of at least 30 ms, not a
        // wait on a condition; a test that must see a given load or save uses AwaitStateChanges.
        for (int i = 0; i < 15; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
    }
    // Frames until the bot game's state has changed that many times in all (local storage's worker has its own
    // thread), at most 5 s.
    bool AwaitStateChanges(int count)
    {
        // A steady clock keeps the limit independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // A total that has already been reached returns at once, without running a frame.
        while (StateChanges < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        // Reports the outcome instead of asserting, so that the caller can stop its own test with
        // a message saying which load or save was missing. More changes than asked for also count
        // as success.
        return StateChanges >= count;
    }

    // Every hook set in SetUp is nulled here, because its lambda would otherwise outlive the
    // fixture it captured. The application is reset last, after the base fixture has taken its own
    // part down.
    void TearDown() override
    {
        Board::ResetStaticState();
        TutorialFlow::CreateAllTurns = nullptr;
        Board::ShowResumePopup = nullptr;
        Board::LeaveTutorialEndOfFlow = nullptr;
        Board::Highlight = nullptr;
        Board::ClearHighlight = nullptr;
        Board::CreatePointer = nullptr;
        Board::RemovePointer = nullptr;
        Board::PlayIntroMovie = nullptr;
        // This listener list is static too: subscribers added during one test would otherwise be
        // called in the next.
        shell::SceneLoader::OnMainScenesLoaded.clear();
        UserServiceExchangeFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // Builds the turns that replace the real script. All of them get the same callback, so
    // finishing any turn hands control back to the flow, which opens the next one.
    TutorialFlow::Turns Script(TutorialVersion version, std::function<void()> next)
    {
        TutorialFlow::Turns turns;
        for (int i = 0; i < 13; ++i) {
            auto turn = std::make_shared<TutorialTurn>(
                version == TutorialVersion::CatbotVeo ? "CatBotGame" : "Tutorial", next);
            turn->TurnIndex = i;
            turn->Name = "Lesson " + std::to_string(i);
            // In the first tutorial, indices 7 to 12 are free play, which leaves 0 to 6 as
            // scripted turns. The expected resume points and the count of step names in the tests
            // follow from this boundary.
            turn->IsFreePlaySubTurn = version == TutorialVersion::FirstTutorialVeo && i >= 7;
            auto step = std::make_shared<TutorialStep>();
            // The index is captured by value, so each step logs its own turn after the loop has
            // ended.
            step->Execute = [this, i] { Log.push_back("turn " + std::to_string(i)); };
            // The second step has nothing to execute. It makes a turn take two NextStep calls: the
            // first moves on to the empty step, the second ends the turn.
            turn->AddSteps({step, std::make_shared<TutorialStep>()});
            turns.push_back(turn);
        }
        return turns;
    }

    // Sets the board up for a version as its transition in does, then ends its segue.
    void Enter(TutorialVersion version)
    {
        // The version goes in before the transition, which sets the board up for it.
        Screen->TutorialVersion = version;
        Screen->OnWillTransitionIn();
        // The end of the segue is what starts or resumes play. The bot game test calls it again by
        // itself to make the board reload its saved state.
        Screen->HandleSegueComplete();
        Settle();
    }

    // Tells whether the object and all its parents are active. A path that isn't found fails the
    // test here and returns false, so a mistyped path can't pass unnoticed inside an EXPECT_FALSE.
    bool Active(const std::string& path) const
    {
        auto* found = Screen->GetGameObject().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found && found->ActiveInHierarchy();
    }

    TutorialManagerVeo* Manager = nullptr;
    Board* Screen = nullptr;
    // Entries stand in the order in which the hooks and steps ran. Tests clear it before the part
    // they want to judge.
    std::vector<std::string> Log;
    std::vector<std::string> Removed;
    // A running total since SetUp that is not reset, so each expected count includes the earlier
    // loads and saves.
    int StateChanges = 0;
    int IntroMovies = 0;
    // Empty until the board asks for the resume popup, so testing them for a value also tells
    // whether it did.
    std::function<void()> Resume, Restart, Exit;
};

// The same board is entered twice, with its static state reset in between, so that the phase is
// what separates waiting for the movie from starting at once.
TEST_F(TutorialBoardTest, ANewPlayerWaitsForTheIntroMovieAndAPracticeRunStartsAtOnce)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
    Enter(TutorialVersion::FirstTutorialVeo);
    ASSERT_NE(Board::Flow(), nullptr);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<Board>(), Screen);
    EXPECT_TRUE(Log.empty()) << "the intro movie is on: its end starts the first turn";
    DomainEvents::Raise(shell::IntroMovieFinishedEvent {});
    EXPECT_FALSE(Screen->EnableIntroMovie());
    EXPECT_EQ(Log, (std::vector<std::string> {"turn 0"}));
    ASSERT_TRUE(Screen->GetGame() && Screen->GetGame()->Player1);
    // Nobody is logged in here, so the device player carries the board's stand-by id for that
    // case.
    EXPECT_EQ(Screen->GetGame()->Player1->UserId, Board::PlayerUserIdWithoutLogin);
    EXPECT_EQ(Screen->GetGame()->Player2->UserId, Board::OpponentUserId);

    // A finished player practising: no intro, turn 0 at once.
    Board::ResetStaticState();
    // Drops the entry of the first run; otherwise the second start could not be told from it.
    Log.clear();
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    EXPECT_EQ(Log, (std::vector<std::string> {"turn 0"}));
}

// Where nothing can play the intro movie, waiting for its end would leave a new player on a board whose first turn
// never opens: no dice, and a roll button that only moves the script past the turn's opening.
TEST_F(TutorialBoardTest, WithNoIntroMovieToPlayTheFirstTurnOpensAtOnceWithItsDiceAndTheirFaces)
{
    // The real script writes nothing to Log, so this test judges by the scene's objects and the
    // message text.
    TutorialFlow::CreateAllTurns = &CreateScriptedTurns;
    // With no hook set there is nothing to play the movie, and the board has to open turn 0
    // itself.
    Board::PlayIntroMovie = nullptr;
    Manager->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
    Enter(TutorialVersion::FirstTutorialVeo);
    Frames(2);
    EXPECT_FALSE(Screen->EnableIntroMovie());
    EXPECT_EQ(IntroMovies, 0);
    EXPECT_TRUE(Active("Board/Dice")) << "the first turn has opened";
    EXPECT_TRUE(Active("Board/Grid/TotalShade"));
    EXPECT_TRUE(Active("SpeechBubble"));
    // Looks for a fragment, so the wording around it can change without breaking the test.
    EXPECT_NE(Screen->CurrentTutorialMessage().find("ROLL & SAVE"), std::string::npos)
        << Screen->CurrentTutorialMessage();

    // Rolling also moves the script on: the message changes from the "ROLL & SAVE" text to the one
    // about two Fives.
    Screen->Roll();
    Frames(2);
    EXPECT_TRUE(Active("Board/Dice"));
    // Object names count dice from 1, while the lists passed to ShowDazuPrompts and ShowDazuArrows
    // count from 0.
    for (int die = 1; die <= 5; ++die) {
        auto* face = Screen->GetGameObject().Find("Board/Dice/Die" + std::to_string(die) + "/Face");
        ASSERT_NE(face, nullptr);
        // Proves that each face has been given a value without fixing which one.
        EXPECT_FALSE(face->GetComponent<uikit::Text>()->GetText().empty()) << "die " << die;
    }
    EXPECT_NE(Screen->CurrentTutorialMessage().find("two <b>Fives</b>"), std::string::npos)
        << Screen->CurrentTutorialMessage();
}

TEST_F(TutorialBoardTest, AStoredTurnOffersResumeRestartAndExit)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
    // Lies beyond the last index, 12, and the clamped turn is a free-play one, so both corrections
    // to the stored index are exercised.
    Manager->SetLastTurnStartedIndex(20);
    Enter(TutorialVersion::FirstTutorialVeo);
    ASSERT_TRUE(Resume && Restart && Exit) << "the resume popup is up";
    EXPECT_TRUE(Log.empty());

    Resume();
    EXPECT_EQ(Log, (std::vector<std::string> {"turn 6"})) << "clamped to 12, then back over the free-play turns";
    EXPECT_EQ(Board::Flow()->CurrentTurnIndex(), 6);

    Log.clear();
    // The callbacks stay callable after the first choice, so one board can serve for all three.
    Restart();
    EXPECT_EQ(Manager->LastTurnStartedIndex(), 0);
    EXPECT_TRUE(Screen->EnableIntroMovie()) << "the intro plays again before turn 0";
    // One play in all: neither entering with a stored turn nor resuming asked for the movie.
    EXPECT_EQ(IntroMovies, 1);
    Exit();
    // No "turn 0" stands before "left": the restart is still waiting for the movie to end.
    EXPECT_EQ(Log, (std::vector<std::string> {"left"}));
}

TEST_F(TutorialBoardTest, OnlyScriptedTurnsOfTheFirstTutorialMoveTheResumePoint)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    auto* flow = Board::Flow();
    // Turn 0 is already open. Eight passes of two steps each finish turns 0 to 7 and leave turn 8
    // open. The stored index follows as turns 1 to 6 open, then stays at 6 while 7 and 8 open.
    for (int turn = 0; turn < 8; ++turn) {
        flow->TutorialTurns()[static_cast<std::size_t>(turn)]->NextStep();
        flow->TutorialTurns()[static_cast<std::size_t>(turn)]->NextStep();
    }
    EXPECT_EQ(flow->CurrentTurnIndex(), 8);
    EXPECT_EQ(Manager->LastTurnStartedIndex(), 6) << "turns 7 and 8 are free-play sub-turns";
    // All thirteen turns have names, but just the scripted ones, 0 to 6, are listed.
    EXPECT_EQ(Screen->BuildTutorialStepNamesCollection().size(), 7U);
}

// The numbers passed to AwaitStateChanges are cumulative: 1 manager load, 2 board load, 3 first
// save, 4 save of the partly filled grids, 5 their load, 6 save of the full grid, 7 its load. An
// added load or save shifts all the later ones.
TEST_F(TutorialBoardTest, TheBotGameResumesFromItsSavedGridsAndEndsWhenTheyAreFull)
{
    ASSERT_TRUE(AwaitStateChanges(1)) << "the manager's load at start";
    Enter(TutorialVersion::CatbotVeo);
    ASSERT_TRUE(AwaitStateChanges(3)) << "the board's load, then the new game's save";
    EXPECT_TRUE(Screen->IsCatBotGame());
    EXPECT_EQ(Log, (std::vector<std::string> {"turn 0"})) << "no saved state: a new game";
    ASSERT_NE(Manager->CachedCatBotGameState(), nullptr) << "and its empty grids saved";
    EXPECT_TRUE(Manager->CachedCatBotGameState()->IsActive);
    // Two steps finish turn 0, so turn 1 has opened by the time the stored index is checked.
    Board::Flow()->TutorialTurns()[0]->NextStep();
    Board::Flow()->TutorialTurns()[0]->NextStep();
    EXPECT_EQ(Manager->LastTurnStartedIndex(), 0) << "the bot game keeps no resume point";

    auto saved = std::make_shared<CatBotGameState>();
    // -1 marks an empty cell. Four cells are filled with 3 + 6 + 9 + 12 = 30 points, so the player
    // has finished four turns and resumes at index 4.
    saved->PlayerGameboard = std::vector<std::int32_t> {3, 6, 9, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // A 0 is a filled cell that scored nothing: 20 + 25 + 0 + 30 = 75 points, still four turns.
    // Counting nonzero cells instead would give three.
    saved->OpponentGameboard = std::vector<std::int32_t> {-1, -1, -1, -1, -1, -1, 20, 25, 0, 30, -1, -1, -1};
    saved->IsActive = false; // not consulted
    Manager->SaveCatBotGameState(saved);
    // The save has to be through before the segue ends, because the board then loads the state
    // back from storage.
    ASSERT_TRUE(AwaitStateChanges(4));
    Log.clear();
    // Called without Enter: the version is still set, and this step alone reloads the grids and
    // picks the turn.
    Screen->HandleSegueComplete();
    ASSERT_TRUE(AwaitStateChanges(5));
    EXPECT_EQ(Log, (std::vector<std::string> {"turn 4"}));
    auto game = Screen->GetGame();
    EXPECT_EQ(*game->DevicePlayer()->State->GameBoard, *saved->PlayerGameboard);
    EXPECT_EQ(*game->OpponentPlayer()->State->GameBoard, *saved->OpponentGameboard);
    EXPECT_EQ(game->DevicePlayer()->Score, 30);
    EXPECT_EQ(game->OpponentPlayer()->Score, 75);
    EXPECT_EQ(game->DevicePlayer()->State->TurnCount, 4);
    EXPECT_EQ(game->OpponentPlayer()->State->TurnCount, 4);

    std::vector<std::string> ends;
    // The handler refers to the local list, so it has to be unregistered before the test returns.
    auto handler = DomainEvents::RegisterDomainEventHandler<TutorialGameOverEvent>(
        [&](const TutorialGameOverEvent& e) { ends.push_back(e.Game ? "over" : "none"); });
    // Thirteen filled cells mean thirteen finished turns, and index 13 lies past the flow's last,
    // 12. The opponent's grid still has just four filled cells, so the device player's full grid
    // is enough to end the game.
    saved->PlayerGameboard = std::vector<std::int32_t>(13, 5);
    Manager->SaveCatBotGameState(saved);
    ASSERT_TRUE(AwaitStateChanges(6));
    Log.clear();
    Screen->HandleSegueComplete();
    ASSERT_TRUE(AwaitStateChanges(7));
    DomainEvents::UnregisterDomainEventHandler(*handler);
    EXPECT_TRUE(Log.empty()) << "no turn is started past the flow";
    EXPECT_EQ(ends, (std::vector<std::string> {"over"}));
}

// The board is used without Enter: prompts and arrows need no running flow. The master switch
// stays on while at least one die is still marked and goes off with the last.
TEST_F(TutorialBoardTest, DiePromptsAndArrowsKeepTheirMasterSwitchesAsTheListsEmpty)
{
    Screen->ShowDazuPrompts({2});
    EXPECT_TRUE(Screen->ShowDiePrompts());
    EXPECT_TRUE(Screen->ShowDie3Prompt());
    // This call counts dice from 0, as the list does: index 2 is die 3.
    Screen->ShowDiePrompt(2, false, true);
    EXPECT_FALSE(Screen->ShowDie3Prompt());
    EXPECT_FALSE(Screen->ShowDiePrompts());

    Screen->ShowDazuArrows({0, 4});
    EXPECT_TRUE(Screen->ShowDieArrows());
    EXPECT_TRUE(Screen->ShowDie1Arrow());
    EXPECT_TRUE(Screen->ShowDie5Arrow());
    // Unlike the list above, this call counts from 1: 5 and then 1 clear the arrows that indices 4
    // and 0 turned on. After the first call die 1 is still marked, so the master switch stays on.
    Screen->ShowDazuArrow(5, false);
    EXPECT_TRUE(Screen->ShowDieArrows());
    Screen->ShowDazuArrow(1, false);
    EXPECT_FALSE(Screen->ShowDieArrows());

    // The helpers of the scripts: wanted dice 1 and 3, of which die 3 is held.
    Screen->SetHeldDazuArray({0, 0, 4, 0, 0});
    // In the held array a 0 means not held, so {0, 0, 4, 0, 0} holds die 3 alone.
    const std::array<bool, 5> wanted {true, false, true, false, false};
    // Indices 0 and 2 are wanted and 2 is held, which leaves 0.
    EXPECT_EQ(TutorialCreationUtils::GetDazuNotHeld(*Screen, wanted), (std::vector<int> {0}));
    // False means that something is still missing, and the arrows of the missing dice come on as a
    // side effect.
    EXPECT_FALSE(TutorialCreationUtils::CheckDazuHeldAndShowArrows(*Screen, wanted));
    EXPECT_TRUE(Screen->ShowDie1Arrow());
    // The extra 0.1 s puts the check clearly past the end of the arrows' time.
    AdvanceTime(TutorialCreationUtils::DazuHoldArrowsDuration + 0.1);
    EXPECT_FALSE(Screen->ShowDie1Arrow()) << "the hold arrows go after a while";
    // Both wanted dice are now held, so the check succeeds. The prompt variant is used this time,
    // so both helpers are covered.
    Screen->SetHeldDazuArray({1, 0, 4, 0, 0});
    EXPECT_TRUE(TutorialCreationUtils::CheckDazuHeldAndShowPrompts(*Screen, wanted));
}

TEST_F(TutorialBoardTest, LocksShadesPointersAndTheSkipButtonFollowTheScript)
{
    Screen->LockAllCellsExcept({RollCategory::Chance});
    EXPECT_FALSE(Screen->IsCellLocked(RollCategory::Chance));
    // Chance is the last of the thirteen categories, with value 12, so 0 to 11 are all the others.
    for (int c = 0; c < 12; ++c)
        EXPECT_TRUE(Screen->IsCellLocked(static_cast<RollCategory>(c))) << c;

    // The two categories match, so the lock alone is what makes the click wrong.
    TutorialCreationUtils::CheckScoreClicked(*Screen, RollCategory::Ones, RollCategory::Ones);
    EXPECT_FALSE(Screen->IsCorrectCellFilled()) << "a locked cell is not the right one";
    TutorialCreationUtils::CheckScoreClicked(*Screen, RollCategory::Chance, RollCategory::Chance);
    EXPECT_TRUE(Screen->IsCorrectCellFilled());
    EXPECT_TRUE(Screen->ShowPlay());

    Screen->ShadeUpperCategories();
    Frames(1);
    EXPECT_TRUE(Active("Board/Grid/UpperCategories/UpperShade"));
    EXPECT_FALSE(Active("Board/Grid/LowerCategories/LowerShade"));
    Screen->TestShade();
    Frames(1);
    EXPECT_FALSE(Active("Board/Grid/UpperCategories/UpperShade"));
    // Sixes has value 5, hence Cell5. The upper shade is off again because the later highlight
    // request has replaced it.
    EXPECT_EQ(Log.back(), "highlight Cell5") << "both requests cut the Sixes cell out";
    Screen->ShowRollCategoryPrompt(RollCategory::Chance);
    EXPECT_EQ(Log.back(), "pointer RollCategoryChance");
    // Drops the removals recorded so far, so that the count below belongs to this one call.
    Removed.clear();
    Screen->HideRollCategoryPrompts();
    EXPECT_EQ(Removed.size(), 16U) << "every category, not only the thirteen of this board";

    Manager->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
    // With turn 0 stored there is nothing to resume, so Enter brings up no popup that would stand
    // in the way of the restarts below.
    Manager->SetLastTurnStartedIndex(0);
    Enter(TutorialVersion::FirstTutorialVeo);
    // The expectation uses the board's constant instead of a number. The range has to reach past
    // that constant, or the visible state of the button would go untested.
    for (int turn = 0; turn <= 3; ++turn) {
        Screen->RestartTutorialAtTurn(turn);
        EXPECT_EQ(Screen->ShowSkipButton(), turn > Board::LastUnskippableTurn) << turn;
    }
}

TEST_F(TutorialBoardTest, TimedStepsRunOnceSurviveAnInactiveBoardAndEndEarlyAfterASkippedAnimation)
{
    int runs = 0;
    // Two seconds are left when the action is advanced by hand. The later wait of 3 s goes past
    // the original end, which shows that the timer does not run it a second time.
    Screen->DelayAction(3, [&] { ++runs; });
    AdvanceTime(1);
    Screen->AdvanceDelayedAction();
    EXPECT_EQ(runs, 1);
    Screen->AdvanceDelayedAction();
    AdvanceTime(3);
    EXPECT_EQ(runs, 1) << "run once, at the advance";

    // Asked for while the board is inactive, and interrupted by a deactivation: kept for when it is back.
    Screen->GetGameObject().SetActive(false);
    Screen->DelayAction(1, [&] { ++runs; });
    // Twice the delay passes while the board is inactive, and none of it counts.
    AdvanceTime(2);
    EXPECT_EQ(runs, 1);
    Screen->GetGameObject().SetActive(true);
    AdvanceTime(1.2);
    EXPECT_EQ(runs, 2);
    // Time used: 1 s before the deactivation, nothing during the 5 s of inactivity, then 0.8 s,
    // which makes 1.8 of 2 s. The last 0.5 s brings it to 2.3 and the action runs.
    Screen->DelayAction(2, [&] { ++runs; });
    AdvanceTime(1);
    Screen->GetGameObject().SetActive(false);
    AdvanceTime(5);
    Screen->GetGameObject().SetActive(true);
    AdvanceTime(0.8);
    EXPECT_EQ(runs, 2) << "the second left of its time";
    AdvanceTime(0.5);
    EXPECT_EQ(runs, 3);

    // A replaced step: the earlier routine runs its own action but leaves the later step pending.
    std::vector<std::string> order;
    Screen->DelayAction(1, [&] { order.push_back("first"); });
    // Asking again doesn't cancel the earlier routine. At 1.2 s the first action has run and the
    // second is still pending; at 2.2 s it has run too.
    Screen->DelayAction(2, [&] { order.push_back("second"); });
    AdvanceTime(1.2);
    EXPECT_EQ(order, (std::vector<std::string> {"first"}));
    EXPECT_TRUE(Screen->HasDelayedAction());
    AdvanceTime(1);
    EXPECT_EQ(order, (std::vector<std::string> {"first", "second"}));

    // A skipped five-of-a-kind animation cuts a tutorial wait to 0.6 s.
    Screen->DelayAction(2, [&] { order.push_back("cut"); });
    DomainEvents::Raise(QuintaraSkippedEvent {});
    // Just past the shortened wait and far below the 2 s asked for, so the action can only have
    // run because of the event.
    AdvanceTime(0.7);
    EXPECT_EQ(order.back(), "cut");
}

TEST_F(TutorialBoardTest, ASecondInputBlockKeepsTheHeldOperationSoOneUnblockEndsIt)
{
    // The status is copied when the event arrives, because the operation changes afterwards:
    // reading it through the pointer at the end would give the final status twice. The pointer
    // serves to compare identity.
    std::vector<std::pair<IndeterminateOperation*, bool>> seen;
    auto handler = DomainEvents::RegisterDomainEventHandler<IndeterminateOperationChangedEvent>(
        [&](const IndeterminateOperationChangedEvent& e) {
            seen.emplace_back(
                e.Operation.get(), e.Operation->CurrentStatus == IndeterminateOperation::Status::Underway);
        });
    Screen->BlockUserInput();
    // Raises no event of its own. Blocks are not counted, so a single unblock ends the state
    // however many came before it.
    Screen->BlockUserInput();
    EXPECT_TRUE(Screen->IsInputBlocked());
    Screen->UnblockUserInput();
    DomainEvents::UnregisterDomainEventHandler(*handler);
    EXPECT_FALSE(Screen->IsInputBlocked());
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].first, seen[1].first);
    EXPECT_TRUE(seen[0].second);
    EXPECT_FALSE(seen[1].second);
}

TEST_F(TutorialBoardTest, ARestartWhileTheBubbleIsUpHoldsRollingAndDiceUntilItHasGone)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    Screen->AnimatePopupIn(1, {}, false);
    EXPECT_TRUE(Screen->ShowDog());
    std::vector<std::string> seen;
    // Samples the rule at the moment the restarted turn opens. A check after the restart could not
    // tell whether rolling was already allowed when the step ran.
    Board::Flow()->TutorialTurns()[2]->Steps()[0]->Execute
        = [&] { seen.push_back(std::string("turn 2 can roll ") + (Screen->CanRoll() ? "yes" : "no")); };
    Screen->RestartTutorialAtTurn(2);
    EXPECT_FALSE(Screen->ShowTutorialMessageGameboard());
    EXPECT_EQ(seen, (std::vector<std::string> {"turn 2 can roll yes"})) << "the board's own roll rule is back";
    EXPECT_FALSE(Screen->Dazu()[0].HoldLockState) << "the restarted turn's game change brings new dice";
    EXPECT_FALSE(Screen->DisableNext());
}

// The same board drawn by the software back end (only here: drawing every frame is slow).
class TutorialBoardScreenshotTest : public TutorialBoardTest {
protected:
    // Compares what the back end drew last, so a caller runs frames after its last change to the
    // board. An image that can't be read stops the comparison before it is dereferenced.
    void ExpectScreen(const std::string& name)
    {
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_TUTORIAL_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_TUTORIAL_TESTDATA) + "/" + name + ".png", name);
    }

    // Members are built in the order they are declared, and before SetUp runs. The screen size is
    // therefore in force when the board is laid out, and the back end exists when the UI system
    // takes it.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(TutorialBoardScreenshotTest, TheBoardShowsAPromptAndTheSpeechBubble)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    Screen->SetShowDazuRoll(true);
    // Indices from 0: dice 1 and 3 get a prompt, and die 2 between them must not.
    Screen->ShowDazuPrompts({0, 2});
    // False doesn't hide the prompt: it picks the footer's other one, which is checked below.
    Screen->ShowRollPrompt(false);
    Screen->ShadeLowerCategories();
    Frames(3);
    EXPECT_TRUE(Active("Board/Dice/Die1/Prompt"));
    EXPECT_FALSE(Active("Board/Dice/Die2/Prompt"));
    EXPECT_TRUE(Active("Footer/OtherPrompt"));
    EXPECT_FALSE(Active("SpeechBubble"));
    ExpectScreen("TutorialBoardPrompt");

    Screen->ClearAllPrompts();
    // Prompts and shades are cleared separately, so that the second picture shows the speech
    // bubble without leftovers of the first.
    Screen->ClearShades();
    Screen->SetCurrentTutorialMessage("Roll the dice to start your turn!");
    Screen->AnimatePopupIn(0, {}, false);
    Frames(3);
    EXPECT_TRUE(Active("SpeechBubble"));
    EXPECT_TRUE(Active("Character"));
    EXPECT_FALSE(Active("Board/Dice/Die1/Prompt"));
    ExpectScreen("TutorialBoardSpeechBubble");
}

TEST_F(TutorialBoardScreenshotTest, TheMenuListsTheNamedTurnsWithThePlayedOnesMarked)
{
    // The real script is used because the menu's rows come from its named turns.
    TutorialFlow::CreateAllTurns = &CreateScriptedTurns;
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    DomainEvents::Raise(shell::IntroMovieFinishedEvent {});
    // Jumps straight to turn 3, so turns 0, 1 and 2 count as played.
    DomainEvents::Raise(TutorialChangeTurnEventVeo {3});
    AdvanceTime(1);
    auto* button = Screen->GetGameObject().GetComponentInChildren<TutorialMenuButtonViewModelVeo>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Active("TutorialMenuButton/Button"));
    EXPECT_FALSE(Active("TutorialMenu/Panel"));
    button->OpenMenu();
    Frames(5);
    EXPECT_TRUE(Active("TutorialMenu/Panel"));
    auto* rows = Screen->GetGameObject().Find("TutorialMenu/Panel/Rows");
    ASSERT_NE(rows, nullptr);
    // Collected from active rows alone, so rows the list doesn't use add no entry.
    std::vector<bool> marks;
    for (auto* row : rows->Children())
        if (row->ActiveSelf())
            marks.push_back(row->Find("Complete")->ActiveInHierarchy());
    // Turn 3 is the one now running and isn't marked yet. The length matters as well: the real
    // script gives eight rows.
    EXPECT_EQ(marks, (std::vector<bool> {true, true, true, false, false, false, false, false}));
    ExpectScreen("TutorialMenu");
}

TEST_F(TutorialBoardScreenshotTest, TheSheetShowsAPendingScoreAStoredBonusAndTheStepsLocks)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    ASSERT_EQ(Screen->Cells().size(), 13u);
    auto grid = std::vector<std::int32_t>(13, -1);
    grid[static_cast<int>(RollCategory::Ones)] = 3;
    // Stored as one number, 12 + 50, but shown as the score 12 with a separate bonus mark.
    grid[static_cast<int>(RollCategory::Fours)] = 62; // a five of a kind of fours: 12 and the bonus
    Screen->SetPlayerGameboard(grid);
    Screen->LockAllCellsExcept({RollCategory::Threes, RollCategory::Chance});
    Screen->SetForceHideRoll(false);
    Screen->SetRollsRemaining(2);
    // Three threes make the pending 9 checked below.
    Screen->SetDazuValues({3, 3, 3, 1, 2});
    // A click on a score cell sets a pending score, while a click on the icon, as on Chance below,
    // opens the tip. Sixes is clicked although locked, to show that nothing happens.
    Screen->CellOf(RollCategory::Threes)->OnScoreCellClick();
    Screen->CellOf(RollCategory::Sixes)->OnScoreCellClick();
    Screen->CellOf(RollCategory::Chance)->OnIconCellClick();
    Frames(3);

    EXPECT_EQ(Screen->CellOf(RollCategory::Threes)->PendingScore(), 9);
    EXPECT_FALSE(Screen->CellOf(RollCategory::Sixes)->HasPendingScore()) << "a locked cell takes no score";
    // Cells are numbered by category value: Cell0 is Ones, Cell2 Threes, Cell3 Fours and Cell5
    // Sixes.
    const std::string upper = "Board/Grid/UpperCategories/";
    EXPECT_TRUE(Active(upper + "Cell2/ScoreArea/PendingScore"));
    EXPECT_FALSE(Active(upper + "Cell2/Locked"));
    EXPECT_TRUE(Active(upper + "Cell0/ScoreArea/Score"));
    EXPECT_TRUE(Active(upper + "Cell3/ScoreArea/QuintaraBonus"));
    EXPECT_EQ(Screen->CellOf(RollCategory::Fours)->DevicePlayerScore(), 12);
    EXPECT_TRUE(Active(upper + "Cell5/Locked"));
    EXPECT_FALSE(Active(upper + "Cell5/ScoreArea/PendingScore"));
    EXPECT_TRUE(Active("ScoreTip/Bubble"));
    // Either arrow will do: which one is used depends on the side of the cell the tip is placed
    // on.
    EXPECT_TRUE(Active("ScoreTip/Bubble/TopArrow") || Active("ScoreTip/Bubble/BottomArrow"));
    ExpectScreen("TutorialBoardCells");
}

TEST_F(TutorialBoardTest, ASubmittedScoreCountsUpWhenTheTutorialsDiceReachItsCell)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    auto grid = std::vector<std::int32_t>(13, -1);
    grid[static_cast<int>(RollCategory::Fours)] = 62; // 12 with the five-of-a-kind mark
    Screen->SetPlayerGameboard(grid);
    Frames(2);
    auto* score = Screen->GetGameObject().Find("Board/Grid/UpperCategories/Cell3/ScoreArea/Score");
    ASSERT_NE(score, nullptr);
    auto* adapter = score->GetComponent<DevicePlayerScoreAnimationAdapter>();
    ASSERT_NE(adapter, nullptr);
    EXPECT_TRUE(adapter->IsTutorial());
    EXPECT_EQ(adapter->PlayerScore(), 12) << "the cell's score reaches the count-up";

    std::vector<std::string> finished;
    // Declared after the list its handler writes to, so it is destroyed before that list.
    DomainEventListeners listeners;
    listeners.Listen<GameboardCellScoreFinishedCountingEvent>(
        [&](const GameboardCellScoreFinishedCountingEvent& event) {
            finished.push_back(
                std::string(event.IsTutorial ? "tutorial " : "") + std::to_string(ToInt(event.RollCategory)));
        });
    PlayerDieMovedtoScoreboardEvent other;
    other.RollCategory = RollCategory::Fours; // a live board's arrival leaves the tutorial's cells alone
    DomainEvents::Raise(other);
    // A copy that differs by the tutorial mark alone, so the mark decides whether the cell reacts.
    PlayerDieMovedtoScoreboardEvent arrived = other;
    arrived.IsTutorial = true;
    DomainEvents::Raise(arrived);
    // Long enough for the count to start and too short for it to finish, so the text must not be
    // at 12 yet.
    Frames(2);
    EXPECT_NE(score->GetComponent<uikit::Text>()->GetText(), "12") << "the count starts from 0";
    AdvanceTime(1.0);
    EXPECT_EQ(score->GetComponent<uikit::Text>()->GetText(), "12");
    EXPECT_EQ(finished, std::vector<std::string> {"tutorial 3"}) << "the Fours cell, once";
    // One roll sends an arrival for each die. The cell has already counted this score, so another
    // arrival must not report it again.
    DomainEvents::Raise(arrived);
    AdvanceTime(1.0);
    EXPECT_EQ(finished.size(), 1u) << "the other dice of the same roll count nothing again";
}

TEST_F(TutorialBoardTest, EachDeviceTurnChecksTheEarlyEndAndTheKeepPlayingOffer)
{
    // Set by this test and cleared at its end, because the fixture's SetUp and TearDown don't
    // handle these two hooks by name.
    Board::CompleteTutorialBeforeScriptedEnd = [this](Board&) { Log.push_back("early end"); };
    Board::ShowKeepPlayingDialog = [this](Board&) { Log.push_back("keep playing"); };
    Manager->SetCurrentTutorialPhase(TutorialPhase::ScriptedGame);
    Enter(TutorialVersion::FirstTutorialVeo);
    DomainEvents::Raise(shell::IntroMovieFinishedEvent {});
    // Drops the "turn 0" entry made when the movie ended; it would otherwise be taken for the
    // result of the first row.
    Log.clear();
    struct Row {
        int played;
        const char* expected;
    };
    // The rows sit on both edges: 2 and 3 around the first offer, 12 and 13 around the full board.
    // At 13 every category has been played, so the tutorial ends early instead of offering to go
    // on.
    for (const auto row : {Row {2, ""}, Row {3, "keep playing"}, Row {12, "keep playing"}, Row {13, "early end"}}) {
        Screen->SetPlayerTurnCount(row.played);
        Screen->HandleTurnStarted();
        EXPECT_EQ(Log.empty() ? std::string() : Log.back(), row.expected) << row.played;
        Log.clear();
    }
    // After the scripted game the offer is not made.
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    // The same count that brought the offer in the scripted phase, so the phase alone makes the
    // difference.
    Screen->SetPlayerTurnCount(3);
    Screen->HandleTurnStarted();
    EXPECT_TRUE(Log.empty());
    Board::CompleteTutorialBeforeScriptedEnd = nullptr;
    Board::ShowKeepPlayingDialog = nullptr;
}

TEST_F(TutorialBoardTest, TheThemingAndTheUpperBonusTipAreFixed)
{
    auto* theming = Screen->GetComponent<TutorialThemingViewModel>();
    ASSERT_NE(theming, nullptr);
    // Read before Enter, so these values don't depend on a version or a running game. The player's
    // own score cell is the one without a background.
    EXPECT_TRUE(theming->ShowScoreCellBackground());
    EXPECT_FALSE(theming->ShowPlayerScoreCellBackground());
    EXPECT_TRUE(theming->ShowOpponentScoreCellBackground());
    EXPECT_TRUE(theming->ShowBonusCellBackground());
    EXPECT_TRUE(theming->ShowPlayerBonusCellBackground());
    EXPECT_TRUE(theming->ShowOpponentBonusCellBackground());
    auto* tip = Screen->GetComponent<TutorialUpperBonusTipViewModel>();
    ASSERT_NE(tip, nullptr);
    Enter(TutorialVersion::CatbotVeo);
    // 63 is what three of each upper category add up to: 3 x (1 + 2 + 3 + 4 + 5 + 6).
    EXPECT_EQ(tip->UpperScoreNeededForBonus(), 63);
    EXPECT_EQ(tip->UpperScoreBonus(), 35);
    auto* speech = Screen->GetComponent<TutorialSpeechBubbleVeoViewModel>();
    ASSERT_NE(speech, nullptr);
    // The bubble works with the scene's own Character object, compared here by identity.
    EXPECT_EQ(speech->DogTemplate(), Screen->GetGameObject().Find("Character"));
}

TEST_F(TutorialBoardTest, TheResumePopupWithoutItsSceneOrLoaderStillLetsThePlayerGoOn)
{
    std::vector<std::string> chosen;
    // Calls the popup class itself, not the board's hook. This fixture has built no popup, so the
    // call has to fall back to a choice, and it resumes at once.
    TutorialResumePopUpViewModel::Show(
        [&] { chosen.push_back("resume"); }, [&] { chosen.push_back("restart"); }, [&] { chosen.push_back("exit"); });
    EXPECT_EQ(chosen, (std::vector<std::string> {"resume"})) << "no board is left without a turn running";
}

TEST_F(TutorialBoardScreenshotTest, TheScoreTipTellsWhatACategoryScoresAndPointsAtItsCell)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    Screen->SetForceHideRoll(false);
    auto grid = std::vector<std::int32_t>(13, -1);
    grid[static_cast<int>(RollCategory::Twos)] = 4;
    Screen->SetPlayerGameboard(grid);
    // Records from here on, so it has to exist before the first click. Each opened tip adds one
    // event, and the indices below rely on that.
    presentationtest::Journal<ToolTipsDisplayedEvent> placed;
    auto* tip = CommonServiceFactory::GetServiceIfExists<TutorialSubmitToolViewModel>();
    ASSERT_NE(tip, nullptr);

    // Threes, not scored yet: no message line; its arrow at the bottom puts the tip above the cell's score.
    Screen->CellOf(RollCategory::Threes)->OnIconCellClick();
    ASSERT_TRUE(tip->ShowTip());
    EXPECT_EQ(tip->CategoryName(), "Threes");
    EXPECT_FALSE(tip->ShowMessage());
    EXPECT_FALSE(tip->EnableSubmit()) << "nothing rolled yet";
    ASSERT_EQ(placed.Events.size(), 1u);
    auto* target = Screen->CellOf(RollCategory::Threes)->ScoreTargetTransform();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(placed.Events[0].DisplayAboveTarget);
    // Y grows upwards: the centre plus half the height is the cell's top edge, where a tip shown
    // above it belongs.
    EXPECT_FLOAT_EQ(placed.Events[0].TargetPosition.Y, target->Position().Y + target->GetRect().Height / 2);

    // Twos, scored: the committed message; its arrow on top puts the tip below.
    Screen->SetDazuValues({2, 2, 3, 4, 6});
    Screen->CellOf(RollCategory::Twos)->OnIconCellClick();
    EXPECT_FALSE(Screen->CellOf(RollCategory::Threes)->IsTooltipVisible()) << "one tip at a time";
    EXPECT_EQ(tip->MessageText(), "*Combination committed!");
    // Twos is already scored and submitting is still enabled: compared with the check before, what
    // has changed is that there are dice.
    EXPECT_TRUE(tip->EnableSubmit());
    ASSERT_EQ(placed.Events.size(), 2u);
    target = Screen->CellOf(RollCategory::Twos)->ScoreTargetTransform();
    EXPECT_FALSE(placed.Events[1].DisplayAboveTarget);
    // The bottom edge this time, to go with the tip shown below the cell.
    EXPECT_FLOAT_EQ(placed.Events[1].TargetPosition.Y, target->Position().Y - target->GetRect().Height / 2);
    Frames(3);
    EXPECT_TRUE(Active("ScoreTip/Bubble/Message"));
    EXPECT_TRUE(Active("ScoreTip/Bubble/TopArrow"));
    ExpectScreen("TutorialScoreTip");

    // Closes the tip without naming a category, whichever cell had opened it.
    DomainEvents::Raise(ToggleSubmitToolEvent(false, std::nullopt));
    EXPECT_FALSE(tip->ShowTip());
}

TEST_F(TutorialBoardScreenshotTest, TheOpponentDicePopupShowsTheLastRollWhileTheHeaderIsOn)
{
    Manager->SetCurrentTutorialPhase(TutorialPhase::Finished);
    Enter(TutorialVersion::FirstTutorialVeo);
    auto* popup = Screen->GetComponentInChildren<TutorialOpponentDazuRollsViewModel>(true);
    ASSERT_NE(popup, nullptr);
    Frames(2);
    EXPECT_FALSE(Active("OpponentDice")) << "hidden until a roll shows";
    EXPECT_EQ(popup->RollData(), nullptr) << "the opponent has no last roll";

    auto roll = std::make_shared<LastRollDto>();
    roll->Category = RollCategory::Fours;
    roll->Points = 12;
    // Three fours make the 12 points given above; the 1 and the 2 add nothing to that category.
    roll->Ruvo = std::vector<std::int32_t> {4, 4, 4, 1, 2};
    Screen->GetGame()->LastMove = "12";
    Screen->SetOpponentLastRoll(roll);
    // The roll alone isn't enough: the popup appears while the header is on and there is a roll to
    // show.
    Screen->SetShowHeader(true);
    Frames(3);
    EXPECT_TRUE(Active("OpponentDice"));
    ASSERT_NE(popup->RollData(), nullptr);
    EXPECT_EQ(popup->RollData()->RollIntArray(), (std::vector<std::int32_t> {4, 4, 4, 1, 2}));
    EXPECT_EQ(popup->Die1Face(), "4");
    ExpectScreen("TutorialOpponentDice");

    // Created after the popup has appeared, so it holds just what switching the header off raises.
    presentationtest::Journal<OpponentRollWillTransitionOutEvent> leaving;
    Screen->SetShowHeader(false);
    ASSERT_EQ(leaving.Events.size(), 1u);
    // The event carries the category of the roll that is leaving, so a listener needn't ask the
    // popup for it.
    EXPECT_EQ(leaving.Events[0].RollCategory, RollCategory::Fours);
}

TEST_F(TutorialBoardScreenshotTest, TheResumePopupOffersItsThreeChoicesAndTheBackKeyResumes)
{
    // Order 5 puts this canvas above the board's, which has order 0.
    auto& canvas = scenes::AddScreenCanvas(World(), "ResumeCanvas", 5);
    auto& popup = BuildTutorialResumePopUpContent(
        World(), scenes::AddRect(World(), canvas.GetGameObject(), "TutorialResumePopUp", scenes::Stretch()));
    // The popup becomes available as a service through this message. It has to come before Show,
    // which otherwise finds no popup and resumes at once.
    engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded");
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<TutorialResumePopUpViewModel>(), &popup);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf()) << "it waits to be shown";

    std::vector<std::string> chosen;
    TutorialResumePopUpViewModel::Show(
        [&] { chosen.push_back("resume"); }, [&] { chosen.push_back("restart"); }, [&] { chosen.push_back("exit"); });
    Frames(3);
    EXPECT_TRUE(popup.GetGameObject().ActiveInHierarchy());
    ExpectScreen("TutorialResumePopUp");
    popup.OnRestart();
    EXPECT_EQ(chosen, (std::vector<std::string> {"restart"}));
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());

    // Each showing brings its own callbacks. The list isn't cleared, so the next check also proves
    // that the first set is not called again.
    TutorialResumePopUpViewModel::Show(
        [&] { chosen.push_back("resume"); }, [&] { chosen.push_back("restart"); }, [&] { chosen.push_back("exit"); });
    Frames(1);
    // The back key counts as resuming, the choice that loses no progress.
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_EQ(chosen, (std::vector<std::string> {"restart", "resume"}));
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_EQ(chosen.size(), 2u) << "closed: the back key no longer reaches it";
}

// The board's scene as the host loads it: the board makes its 13 cells through the scene's spawners when the scene
// announces it has loaded, and the cells' bindings show the cells' own view models.
class TutorialBoardSceneTest : public ruvo::testing::EngineFixture {
protected:
    // The types have to be known before the scenes are registered and loaded. No hooks are
    // replaced here and the board isn't entered: this fixture covers loading and binding, not
    // play.
    void SetUp() override
    {
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        shell::ShellTypes::Register(registry);
        scenes::GameScenes::RegisterTypes(registry);
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>();
        scenes::GameScenes::Register(World());
    }
    void TearDown() override
    {
        // The shutdown comes first and the static state goes afterwards, so nothing the shutdown
        // leaves in it reaches the next test.
        ShutDown();
        Board::ResetStaticState();
    }

    // As a member it is there before SetUp, so it also captures errors logged while the scene
    // loads.
    ruvo::testing::CapturedLog Log;
};

TEST_F(TutorialBoardSceneTest, TheLoadedSceneMakesOneCellPerCategoryAndShowsThem)
{
    World().LoadScene(scenes::SceneNames::TutorialGameboard, engine::LoadSceneMode::Additive);
    StepFrames(2);
    auto* board = CommonServiceFactory::GetServiceIfExists<Board>();
    ASSERT_NE(board, nullptr);
    // Stops the test on a wrong count, since the loop below looks up all thirteen categories.
    ASSERT_EQ(board->Cells().size(), 13u);
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(board->CellOf(static_cast<RollCategory>(i)), nullptr);
        // The name ties each cell to its category's value, which the object paths in the other
        // tests rely on.
        EXPECT_EQ(board->CellOf(static_cast<RollCategory>(i))->GetGameObject().Name(), "Cell" + std::to_string(i));
    }
    // A spawner or binding that fails may report it just in the log, so the absence of these
    // errors is checked as well.
    EXPECT_EQ(Log.Count(LogLevel::Error, "under Grid"), 0u);
    EXPECT_EQ(Log.Count(LogLevel::Error, "Grid value not set"), 0u);
    auto* grid = board->GetGameObject().Find("Board/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->ActiveSelf()) << "the grid is shown once its cells exist";

    // The board's content stays hidden until the board is shown.
    for (auto* object = &board->GetGameObject(); object; object = object->Parent())
        object->SetActive(true);
    StepFrames(2);
    EXPECT_NE(CommonServiceFactory::GetServiceIfExists<TutorialSubmitToolViewModel>(), nullptr)
        << "the cells find their score tip";
    // Cell12 is Chance, the last category, so a correct title here also shows that the last cell
    // was bound.
    auto* title = grid->Find("LowerCategories/Cell12/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<uikit::Text>()->GetText(), "Chance") << "bound to the cell, not the board";
}

} // namespace
} // namespace ruvo::ui
