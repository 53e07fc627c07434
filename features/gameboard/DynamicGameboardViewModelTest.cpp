/*
 * Checks the refresh dispatch of the common gameboard view model and the behaviour of the dynamic
 * gameboard screen built on it, by raising domain events and reading back what they cause. One
 * fixture drives a recording subclass with no board open; the other loads the real screen and
 * records bus events by name, score changes with their payload, and two properties raised with a
 * value. A test typically puts a game in with Open, brings the screen up with Show or ShowOnTop,
 * raises an event and compares the records. Steps placed on the action sequencer need a frame or
 * more to run, so stepping time is part of what is checked.
 */
#include "features/gameboard/DynamicGameboardViewModel.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GameOverEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/shell/SplashScreens.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// Records what the base's refresh dispatch calls.
class RefreshProbe final : public CommonGameboardViewModel {
public:
    // Shared by the three overrides so that their relative order is kept: a delivered refresh
    // leaves "refreshed" with the context's number first, then "turn" or "all".
    std::vector<std::string> Calls;
    // None of the overrides calls its base, so the probe observes the dispatch alone, without the
    // property raises the real methods would make.
    void OnGameboardRefreshed(GameDataUpdateContext context) override
    {
        Calls.push_back("refreshed " + std::to_string(static_cast<int>(context)));
    }
    void RefreshTurnProperties() override { Calls.push_back("turn"); }
    void RefreshAllProperties() override { Calls.push_back("all"); }
};

class CommonGameboardTest : public GameboardScreenFixture {
protected:
    // OnLoaded is called by hand because nothing here takes the probe through a navigation stack.
    // No board is opened either, so the refreshes below arrive while the service has no current
    // one.
    CommonGameboardTest()
    {
        auto& object = World().CreateGameObject("Cell");
        object.AddComponent<uikit::RectTransform>();
        Probe = &object.AddComponent<RefreshProbe>();
        Probe->OnLoaded();
    }
    void Refresh(GameDataUpdateContext context, bool tutorial = false)
    {
        // The id belongs to no open board. A dispatch that began filtering by game id would leave
        // Calls empty and fail the tests that expect a delivery.
        DomainEvents::Raise(GameboardRefreshEvent {"another-game", context, tutorial});
    }
    RefreshProbe* Probe = nullptr;
};

TEST_F(CommonGameboardTest, TurnUpdatesRefreshTheTurnAndEveryOtherContextEverything)
{
    using C = GameDataUpdateContext;
    // Six contexts touch only the turn and five refresh everything. Forfeit and FeastClearBusts
    // fall on the "all" side although they also occur during play. A new context needs a row here,
    // since the table is written out by hand.
    const std::vector<std::pair<C, const char*>> cases = {{C::Unknown, "all"}, {C::GameDataRefresh, "all"},
        {C::OpenNewGameboard, "all"}, {C::PreTurnSubmitted, "turn"}, {C::TurnSubmitted, "turn"},
        {C::NewOpponentTurn, "turn"}, {C::TripleReplay, "turn"}, {C::Forfeit, "all"}, {C::StarsRespin, "turn"},
        {C::StarsNudge, "turn"}, {C::FeastClearBusts, "all"}};
    for (const auto& [context, expected] : cases) {
        // One probe serves all the rows, so the record is emptied before each raise. The
        // comparison is exact: a second delivery or a swapped order fails as well as a wrong
        // refresh.
        Probe->Calls.clear();
        Refresh(context);
        EXPECT_EQ(Probe->Calls,
            (std::vector<std::string> {"refreshed " + std::to_string(static_cast<int>(context)), expected}))
            << "the game id is not compared either";
    }
}

TEST_F(CommonGameboardTest, TutorialHiddenAndInactiveViewModelsIgnoreARefresh)
{
    Refresh(GameDataUpdateContext::TurnSubmitted, true);
    EXPECT_TRUE(Probe->Calls.empty()) << "a tutorial refresh";

    auto& parent = World().CreateGameObject("Sheet");
    parent.AddComponent<uikit::RectTransform>();
    auto& sheet = parent.AddComponent<RefreshProbe>();
    // The probe's own visibility is left alone; only its parent is hidden. This pins that the
    // check takes the ancestors into account.
    Probe->GetGameObject().SetParent(&parent);
    sheet.SetIsVisible(false);
    Refresh(GameDataUpdateContext::GameDataRefresh);
    EXPECT_TRUE(Probe->Calls.empty()) << "hidden through its parent";

    // The parent is shown again first, so that inactivity is the only thing left that can silence
    // the probe.
    sheet.SetIsVisible(true);
    Probe->GetGameObject().SetActive(false);
    Refresh(GameDataUpdateContext::GameDataRefresh);
    EXPECT_TRUE(Probe->Calls.empty()) << "inactive";

    Probe->GetGameObject().SetActive(true);
    Refresh(GameDataUpdateContext::GameDataRefresh);
    // Calls has not been cleared since the test began. Two entries, the hook and one property
    // refresh, therefore also prove that the three ignored refreshes were dropped and not kept for
    // later.
    EXPECT_EQ(Probe->Calls.size(), 2U);
}

TEST_F(CommonGameboardTest, TheGameboardIsTheServicesCurrentOneOnEveryRead)
{
    EXPECT_EQ(Probe->Gameboard(), nullptr);
    // Assigned straight to the service, since this fixture has no dynamic screen to open the game
    // on.
    auto first = std::make_shared<DynamicGameboard>(HeadToHead(GameType::PvP), std::make_shared<DefaultRulesService>(),
        nullptr, std::make_shared<LocalRollService>(), true, nullptr);
    Service->Board = first;
    EXPECT_EQ(Probe->Gameboard(), first);
    // The local pointer still owns the board here, so a null answer must come from asking the
    // service again and not from a weak reference that has expired.
    Service->Board.reset();
    EXPECT_EQ(Probe->Gameboard(), nullptr) << "nothing cached";
}

// The dynamic screen on an object of its own, loaded, and a recorder of the bus events and properties it raises.
class DynamicGameboardTest : public GameboardScreenFixture {
protected:
    DynamicGameboardTest()
    {
        auto& object = World().CreateGameObject("DynamicGameboard");
        object.AddComponent<uikit::RectTransform>();
        // Inactive before the screen is added, so each test starts with a loaded screen that has
        // not been brought up yet; Show does that.
        object.SetActive(false);
        Screen = &object.AddComponent<DynamicGameboardViewModel>();
        StepFrames(1);
        Screen->OnLoaded();
        Log.Listen<GameboardRefreshEvent, BeginOpponentRollAnimationEvent, BeginDevicePlayerRollAnimationEvent,
            ScoreChangedEvent, ScoreboardSpinAnimationFinishedEvent, NavigateBackEvent>();
        // The log is read by name only, while the score tests need the payload, so these events
        // are also kept as copies.
        _scores = DomainEvents::RegisterDomainEventHandler<ScoreChangedEvent>(
            std::function<void(const ScoreChangedEvent&)>([this](const ScoreChangedEvent& e) { Scores.push_back(e); }));
        // The lambda copies the pointer to a string literal, which outlives the loop. The value is
        // read only when one was provided, so a refresh of every property adds nothing to Raised.
        for (const char* name : {"ShouldShowCellScoreAnimation", "ShouldShowHamburgerMenu"}) {
            // Only the raises by name: a refresh of every property carries no value.
            auto listener = MakePropertyChangedListener([this, name](bool provided, const engine::Value& value) {
                if (provided)
                    Raised.push_back(std::string(name) + "=" + (value.Get<bool>() ? "true" : "false"));
            });
            Screen->AddOnPropertyChangedListener(listener, name);
            _listeners.push_back(listener);
        }
    }
    // The score handler captures this and must go before the fixture does. The advert hook is
    // static and would otherwise carry a lambda bound by one test, with references to its locals,
    // into the next.
    ~DynamicGameboardTest() override
    {
        DomainEvents::UnregisterDomainEventHandler<ScoreChangedEvent>(*_scores);
        DynamicGameboardViewModel::PlayTurnEndAdvert = nullptr;
    }

    // Shows the screen without a transition, as after the pre-game intro, and lets its opening refresh run.
    void ShowOnTop()
    {
        // With the first argument true no transition runs, so two frames are enough. Tests that
        // pass false advance a whole second to let the transition finish.
        Screen->Show(true, false, false, false);
        StepFrames(2);
    }
    // Totals run from the start of the test because the log is not cleared. Later checks therefore
    // expect 2 or 3, or compare with a count taken beforehand.
    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count(Log.Names.begin(), Log.Names.end(), name));
    }

    DynamicGameboardViewModel* Screen = nullptr;
    EventLog Log;
    std::vector<ScoreChangedEvent> Scores;
    std::vector<std::string> Raised;

private:
    std::shared_ptr<GenericHandler<ScoreChangedEvent>> _scores;
    std::vector<PropertyChangedListener> _listeners;
};

// The same call is made twice: the first finds the screen off the stack and pushes it, the second
// finds it on top and must reuse the entry.
TEST_F(DynamicGameboardTest, ShowPushesGoesBehindTheSplashOrSwapsInPlace)
{
    Open(HeadToHead(GameType::PvP), *Screen);
    Screen->Show(false, false, false, false);
    AdvanceTime(1);
    EXPECT_EQ(Stack->Current(), Screen) << "pushed with its transition";
    EXPECT_EQ(Count("GameboardRefreshEvent"), 1);
    const auto depth = Stack->Count();

    // Registered after the first opening, so it sees only the swap's refresh. Exactly one true
    // means that a single refresh was raised, and that it came while the flag was still set.
    std::vector<bool> swapping;
    auto refreshes = DomainEvents::RegisterDomainEventHandler<GameboardRefreshEvent>(
        std::function<void(const GameboardRefreshEvent&)>(
            [&](const GameboardRefreshEvent&) { swapping.push_back(Screen->IsTransitioningToNewGame()); }));
    Screen->Show(false, false, true, false);
    AdvanceTime(1);
    // The handler refers to locals of this test, so it is removed as soon as the swap is over.
    DomainEvents::UnregisterDomainEventHandler<GameboardRefreshEvent>(*refreshes);
    EXPECT_EQ(swapping, std::vector<bool> {true}) << "already on top: the game is swapped in place";
    EXPECT_EQ(Stack->Count(), depth) << "no second entry";
    EXPECT_EQ(Stack->Current(), Screen);
    EXPECT_EQ(Count("GameboardRefreshEvent"), 2);
    EXPECT_FALSE(Screen->IsTransitioningToNewGame()) << "cleared by the completed entry";
}

// The splash has to be on the stack before Show, and the last argument tells the screen it is
// there. The splash must then stay current, with the screen found further down by its type.
TEST_F(DynamicGameboardTest, WithTheSplashShownTheScreenGoesBehindIt)
{
    auto& splashObject = World().CreateGameObject("Splash");
    splashObject.AddComponent<uikit::RectTransform>();
    auto& splash = splashObject.AddComponent<shell::SplashScreensViewModel>();
    Stack->PushWithoutTransition(&splash, false);
    StepFrames(1);
    Open(HeadToHead(GameType::PvP), *Screen);

    Screen->Show(true, false, false, true);
    StepFrames(2);
    EXPECT_EQ(Stack->Current(), &splash);
    EXPECT_EQ(Stack->GetViewModelTypeInStack<DynamicGameboardViewModel>(), Screen);
}

// Open is skipped, so the screen has neither data nor a board. It must still come up, with no
// cells, no column layout at all (an absent value, not an empty list) and a NavigateBack that can
// be called.
TEST_F(DynamicGameboardTest, WithoutABoardShowPushesWithoutTheOpeningRefresh)
{
    Screen->Show(true, false, false, false);
    StepFrames(3);
    EXPECT_EQ(Stack->Current(), Screen);
    EXPECT_EQ(Count("GameboardRefreshEvent"), 0);
    EXPECT_EQ(Screen->CellCount(), 0);
    EXPECT_FALSE(Screen->ColumnLayoutCells());
    Screen->NavigateBack(); // nothing to go back with
}

TEST_F(DynamicGameboardTest, TheOpeningRefreshGivesUpOnAScreenThatNeverShows)
{
    Open(HeadToHead(GameType::PvP), *Screen);
    // Without a stack the screen stays hidden and the wait can only end by its limit. The frame
    // that follows lets the destruction take effect; Stack must not be used after this.
    World().Destroy(Stack); // nothing will ever show it
    StepFrames(1);
    Screen->SetIsVisible(false);
    Screen->Show(true, false, false, false);
    // One second past the limit, 11 s in all, so the wait has certainly expired. The opening
    // refresh is then abandoned, not raised late, and a single warning is logged.
    AdvanceTime(DynamicGameboardViewModel::RefreshWaitLimitSeconds + 1);
    EXPECT_EQ(Count("GameboardRefreshEvent"), 0);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "did not become visible"), 1U);
}

// The back button and the menu by game type: whether the back button hides and answers, and the menu shows.
TEST_F(DynamicGameboardTest, BackButtonAndMenuRulesByGameType)
{
    // Hidden and Interactive are separate answers, and the Survivor row shows why: its button is
    // not hidden, yet it does not respond.
    struct Case {
        GameType Type;
        GameOutcome Outcome;
        bool Hidden, Interactive, Menu;
    };
    // The outcome matters only for some types. Won hides the button for Solitaire and DMS, while
    // the same outcome in PvP leaves it visible and responsive. The menu shows in every row, ended
    // games included.
    const std::vector<Case> cases = {
        {GameType::PvP, GameOutcome::Unknown, false, true, true},
        {GameType::PvP, GameOutcome::Won, false, true, true}, // other types never count a last turn
        {GameType::Solitaire, GameOutcome::Unknown, false, true, true},
        {GameType::Solitaire, GameOutcome::Won, true, false, true},
        {GameType::Stars, GameOutcome::Lost, true, false, true},
        {GameType::DMS, GameOutcome::Won, true, false, true}, // the last DMS opponent turn
        {GameType::Survivor, GameOutcome::Unknown, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Type)) + " " + std::to_string(static_cast<int>(c.Outcome)));
        auto game = HeadToHead(c.Type);
        // Set on the record before Open, so the board is built from a game that already has its
        // outcome.
        game->Record->Outcome = c.Outcome;
        Open(game, *Screen);
        EXPECT_EQ(Screen->ShouldHideBackButton(), c.Hidden);
        EXPECT_EQ(Screen->IsBackButtonInteractive(), c.Interactive);
        EXPECT_EQ(Screen->ShouldShowHamburgerMenu(), c.Menu);
    }
}

TEST_F(DynamicGameboardTest, AGameWithoutOpponentShowsTheMenuOnlyWhenItsDataAsksAndAGameOverHidesIt)
{
    auto solo = BingoGame(3);
    // A missing opponent has two forms, -1 here and 0 for the head-to-head game below. The menu
    // rule has to treat both as no opponent.
    EXPECT_EQ(Open(solo, *Screen)->OpponentPlayerId(), -1);
    EXPECT_TRUE(Screen->ShouldShowHamburgerMenu()) << "no opponent, but the game modes ask for the menu";
    auto record = MakeGame(std::vector<std::int32_t>(15, 2), "game-2");
    record->Player2.reset();
    auto alone = std::make_shared<HeadToHeadGame>(record);
    EXPECT_EQ(Open(alone, *Screen)->OpponentPlayerId(), 0) << "the board's answer without an opponent player";
    EXPECT_FALSE(Screen->ShouldShowHamburgerMenu()) << "no opponent and no request";

    Open(HeadToHead(GameType::PvP), *Screen);
    ShowOnTop();
    EXPECT_TRUE(Screen->ShouldShowHamburgerMenu());
    // Showing the screen may have raised the property already; clearing leaves only what the game
    // over causes, which must be one raise.
    Raised.clear();
    DomainEvents::Raise(GameOverEvent {});
    EXPECT_FALSE(Screen->ShouldShowHamburgerMenu());
    EXPECT_EQ(Raised, std::vector<std::string> {"ShouldShowHamburgerMenu=false"});
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::GameDataRefresh, false});
    EXPECT_TRUE(Screen->ShouldShowHamburgerMenu()) << "until the next refresh";
}

TEST_F(DynamicGameboardTest, TheBackKeyLeavesOnlyWhenTheButtonWouldAnswer)
{
    Open(HeadToHead(GameType::PvP), *Screen);
    ShowOnTop();
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_EQ(Count("NavigateBackEvent"), 1);

    auto survivor = HeadToHead(GameType::Survivor);
    // The screen is still on top from the first half, so only the board's rule can stop the key.
    // The total staying at 1 shows that no second event went out.
    Open(survivor, *Screen);
    DomainEvents::Raise(HardwareBackEvent {});
    EXPECT_EQ(Count("NavigateBackEvent"), 1) << "a Survivor board's back button never answers";
}

TEST_F(DynamicGameboardTest, TheOpponentReplayPlaysOncePerOpponentTurnAndNeverInALocalGame)
{
    // The 3 is the opponent's turn count. The screen remembers, per game id, the last count it
    // replayed: 3 plays once, a repeat of 3 is skipped, and 4 plays again.
    auto game = HeadToHead(GameType::PvP, 3);
    auto board = Open(game, *Screen);
    Screen->Show(false, false, false, false);
    AdvanceTime(1);
    EXPECT_EQ(Count("BeginOpponentRollAnimationEvent"), 1)
        << "played when the entry completed" << ::testing::PrintToString(Log.Names);

    DomainEvents::Raise(OpponentDazuAnimationEndedEvent {false});
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::NewOpponentTurn, false});
    EXPECT_EQ(Count("BeginOpponentRollAnimationEvent"), 1) << "turn 3 was already shown";

    game->Record->Player2->State->TurnCount = 4;
    Open(game, *Screen);
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::NewOpponentTurn, false});
    EXPECT_EQ(Count("BeginOpponentRollAnimationEvent"), 2) << "a new opponent turn";
    DomainEvents::Raise(OpponentDazuAnimationEndedEvent {false});

    // The game over names the game whose remembered count is dropped. Turn 4 has been replayed by
    // now, so a third replay is possible only because the entry is gone.
    auto over = std::make_shared<GameDto>();
    over->GameId = "game-1";
    DomainEvents::Raise(GameOverEvent {over, nullptr, nullptr, GameType::PvP, {}, nullptr, nullptr, false});
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::NewOpponentTurn, false});
    EXPECT_EQ(Count("BeginOpponentRollAnimationEvent"), 3) << "the game's remembered count was forgotten";

    // Same game id, with a turn count of 5 that has not been replayed. Only the Local type is left
    // to hold the replay back.
    Open(HeadToHead(GameType::Local, 5), *Screen);
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::NewOpponentTurn, false});
    EXPECT_FALSE(Screen->NeedToAnimateOpponentRoll());
    EXPECT_EQ(Count("BeginOpponentRollAnimationEvent"), 3) << "never in a pass-and-play game";
}

TEST_F(DynamicGameboardTest, TheDevicePlayersRollIsScheduledOnTurnSubmittedAndInDmsOnANewOpponentTurn)
{
    struct Case {
        GameType Type;
        GameDataUpdateContext Context;
        bool Scheduled;
    };
    using C = GameDataUpdateContext;
    // The check only ever sets the flag: the case that sets it comes last.
    for (const Case c : {Case {GameType::PvP, C::NewOpponentTurn, false},
             Case {GameType::PvP, C::GameDataRefresh, false}, Case {GameType::DMS, C::NewOpponentTurn, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Type)) + " " + std::to_string(static_cast<int>(c.Context)));
        Open(HeadToHead(c.Type), *Screen);
        Screen->SetIsVisible(false); // checked, but not played while hidden
        // Called directly because a raised refresh would not reach a hidden view model. Being
        // hidden also keeps the flag standing, since playing the roll would clear it before it
        // could be read.
        Screen->OnGameboardRefreshed(c.Context);
        EXPECT_EQ(Screen->NeedToAnimateDevicePlayerRoll(), c.Scheduled);
        Screen->SetIsVisible(true);
    }
    ShowOnTop();
    // The DMS case left a roll scheduled that showing the screen may play, so the count is
    // measured here and not assumed to be zero.
    const int before = Count("BeginDevicePlayerRollAnimationEvent");
    DomainEvents::Raise(GameboardRefreshEvent {"game-1", GameDataUpdateContext::TurnSubmitted, false});
    EXPECT_EQ(Count("BeginDevicePlayerRollAnimationEvent"), before + 1) << "played at once while shown";
    EXPECT_FALSE(Screen->NeedToAnimateDevicePlayerRoll());
}

TEST_F(DynamicGameboardTest, OnlyTheFirstFinishedCellCountStartsTheSpinWhichTheSpinAnimationEnds)
{
    auto board = Open(HeadToHead(GameType::PvP), *Screen);
    ShowOnTop();
    // Marks the submission as running, so the end that follows the spin's delay can be seen on the
    // board.
    board->TrackSubmissionAnimationStarted();
    Raised.clear();

    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {true, RollCategory::Ones, 1});
    EXPECT_FALSE(Sequencer->HasEventOccurred("StartedScoreboardSpinAnimation")) << "a tutorial count";

    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    EXPECT_TRUE(Sequencer->HasEventOccurred("StartedScoreboardSpinAnimation"));
    EXPECT_EQ(Raised, std::vector<std::string> {"ShouldShowCellScoreAnimation=true"}) << "raised on a change only";
    // A second cell finishing in the same turn must not queue another spin; the queue still holds
    // the one entry.
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Twos, 2});
    EXPECT_EQ(Sequencer->Count(ActionSequencer::ActionQueueType::GameboardMainQueue), 1) << "one spin per turn";

    // The two advances bracket the 1.2 s delay: at 1.0 s the submission is still running, at 1.3 s
    // it has ended. Changing kScoreboardSpinDelay means changing these steps.
    AdvanceTime(1.0);
    EXPECT_TRUE(board->IsSubmissionAnimationInProgress()) << "the spin's delay is 1.2 s";
    AdvanceTime(0.3);
    EXPECT_FALSE(board->IsSubmissionAnimationInProgress());

    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    Raised.clear();
    // Animation ends are told apart by name. Another animation's end must neither announce the
    // spin as finished nor switch the cell animation off.
    DomainEvents::Raise(AnimationEndedEvent {nullptr, "ScoreboardPop", ""});
    EXPECT_EQ(Count("ScoreboardSpinAnimationFinishedEvent"), 0);
    DomainEvents::Raise(AnimationEndedEvent {nullptr, "ScoreboardSpin", ""});
    EXPECT_EQ(Count("ScoreboardSpinAnimationFinishedEvent"), 1);
    EXPECT_EQ(Raised, std::vector<std::string> {"ShouldShowCellScoreAnimation=false"});

    // The sequencer remembers that this turn's spin has started, which is what blocks further
    // counts. Entering again forgets it, so the next count starts a spin and raises true once
    // more.
    Screen->OnWillTransitionIn(); // a new transition clears the turn's events
    Raised.clear();
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    EXPECT_EQ(Raised, std::vector<std::string> {"ShouldShowCellScoreAnimation=true"});
}

// The setter raises only on a change, so setting true over true would go unnoticed by the
// bindings. The screen therefore passes through false, which lets the animation start again.
TEST_F(DynamicGameboardTest, StartingASpinWhileTheCellAnimationShowsRaisesFalseThenTrue)
{
    Open(HeadToHead(GameType::PvP), *Screen);
    ShowOnTop();
    Screen->SetShouldShowCellScoreAnimation(true);
    Raised.clear();
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    EXPECT_EQ(
        Raised, (std::vector<std::string> {"ShouldShowCellScoreAnimation=false", "ShouldShowCellScoreAnimation=true"}));
}

TEST_F(DynamicGameboardTest, OnABingoBoardTheScoreChangeIsQueuedForTheCellOfThatDecimalId)
{
    auto game = BingoGame(3);
    // Cells 1, 2 and 3 make the top row once 3 is scored.
    for (auto& cell : *game->GameDtoV2()->Player->State->Gameboard)
        if (cell.GameCellId <= 3)
            cell.Points = 4;
    auto board = Open(game, *Screen);
    ShowOnTop();
    // A log of its own, because the fixture's one does not listen for this event.
    EventLog bingos;
    bingos.Listen<BingoAchievedEvent>();

    // The last argument is the die's index. Several dice may move for one turn, and only index 0
    // counts, so the score is not changed once per die.
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {"bingo-1", RollCategory::Ones, 3, false, 1});
    EXPECT_TRUE(bingos.Names.empty()) << "only the first die";
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {"bingo-1", RollCategory::Ones, 3, true, 0});
    EXPECT_TRUE(bingos.Names.empty()) << "not a tutorial one";

    // The two effects differ in timing: the bingo check on the cell happens during the raise,
    // while the score change sits on the queue until the next frame.
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {"bingo-1", RollCategory::Ones, 3, false, 0});
    EXPECT_TRUE(Sequencer->HasEventOccurred("PlayerDieMovedtoScoreboardEvent"));
    EXPECT_EQ(bingos.Names.size(), 1U) << "cell \"3\" checked for a new bingo";
    EXPECT_TRUE(Scores.empty()) << "queued, not raised";
    StepFrames(1);
    ASSERT_EQ(Scores.size(), 1U);
    EXPECT_TRUE(Scores[0].IsDevicePlayer);
    EXPECT_TRUE(Scores[0].Animate);
    EXPECT_EQ(Scores[0].Score, board->PlayerScore());
}

TEST_F(DynamicGameboardTest, OnOtherBoardsTheScoreChangesAtOnce)
{
    auto board = Open(HeadToHead(GameType::PvP), *Screen);
    ShowOnTop();
    // No frame is stepped before the check, so the event must come from within the raise itself.
    // The score is read from the device player, where the Bingo board uses its own PlayerScore.
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {"game-1", RollCategory::Ones, 1, false, 0});
    ASSERT_EQ(Scores.size(), 1U);
    EXPECT_EQ(Scores[0].Score, board->DevicePlayer()->Score());
}

TEST_F(DynamicGameboardTest, TheAdvertAfterAPlayedTurnWaitsForTheSpinToStart)
{
    std::vector<std::optional<int>> adverts;
    DynamicGameboardViewModel::PlayTurnEndAdvert
        = [&](DynamicGameboardViewModel&, std::optional<int> cellId) { adverts.push_back(cellId); };
    Open(HeadToHead(GameType::PvP), *Screen);
    ShowOnTop();

    PlayedTurnEvent local;
    local.CellId = 5;
    local.IsTutorial = true;
    DomainEvents::Raise(local);
    PlayedTurnEvent played;
    played.CellId = 7;
    DomainEvents::Raise(played);
    // Several frames pass without a spin, which shows that the advert waits for the spin's event
    // and not merely for its turn in the queue.
    StepFrames(3);
    EXPECT_TRUE(adverts.empty()) << "not before the spin";

    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    StepFrames(1);
    EXPECT_EQ(adverts, std::vector<std::optional<int>> {7}) << "the tutorial's turn queued nothing";

    Open(HeadToHead(GameType::Local), *Screen);
    // Forgets the earlier spin, so this turn starts one of its own. That spin would release a
    // waiting advert, so an unchanged total means none was queued for the Local game.
    Screen->OnWillTransitionIn();
    DomainEvents::Raise(played);
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    StepFrames(2);
    EXPECT_EQ(adverts.size(), 1U) << "no advert in a pass-and-play game";
}

} // namespace
} // namespace ruvo::ui
