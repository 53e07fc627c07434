/*
 * Drives the classic sheet's screen through whole turns: a built game is handed to the gameboard
 * service, the screen is shown, cells are tapped, and the resulting domain events, texts and
 * active objects are compared with what the rules promise. The main fixture builds the screen,
 * announces it as loaded and gives tests one call that sets a board and one that also opens it.
 * Where the server or a finished animation would answer, tests change the game's shared record or
 * raise the event themselves. Further fixtures register an onboarding manager, build a grid by
 * hand or draw for screenshots. Static hooks and registered services outlive a test, so they are
 * reset or unregistered when it ends.
 */
#include "core/social/InvitableFriendDto.h"
#include "features/friends/FacebookManager.h"
#include "features/gameboard/ClassicGameboardScene.h"
#include "features/gameboard/GameboardCanvasScaler.h"
#include "features/gameboard/GameboardCellViewModelSpawner.h"
#include "features/gameboard/GameboardCellViewModel_New.h"
#include "features/gameboard/GameboardNavigation.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/gameboard/GameboardViewModel.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/onboarding/OnboardingDialogViewModel.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/scenes/SceneParts.h"
#include "game/gameboard/StaticGameboard.h"
#include "game/rules/AbstractRollService.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/core/DomainEventsTestSupport.h"
#include "testing/ScreenReference.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/shell/SceneLoader.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_screen;
using AspectRatio = shell::ScreenManager::AspectRatio;

// A head-to-head game on the classic sheet: the device player's first roll draws 4, 4, 4, 2, 3; the device player
// has scored Ones (3) and Chance (22), the opponent Twos (6) and, last, a full house (25).
std::shared_ptr<HeadToHeadGame> ClassicGame(const char* id = "game-1", GameType type = GameType::PvP)
{
    // The first five values make Fours worth 4 + 4 + 4 = 12, the amount the turn tests expect as
    // pending score.
    auto record = MakeGame({4, 4, 4, 2, 3, 1, 1, 1, 1, 1, 6, 6, 6, 6, 6}, id);
    // A sheet's index is the category's number, so 0 is Ones, 8 is the full house and 12 is
    // Chance. The cell ids checked below are one higher.
    record->Player1->State->GameBoard->at(0) = 3;
    record->Player1->State->GameBoard->at(12) = 22;
    // Two filled cells go with two turns taken, so the next turn of either player is the third.
    record->Player1->State->TurnCount = 2;
    record->Player2->State->GameBoard->at(1) = 6;
    record->Player2->State->GameBoard->at(8) = 25;
    record->Player2->State->TurnCount = 2;
    // The replay reads this record, not the sheet. Category, points and dice therefore have to
    // agree with cell 8 above: 3, 3, 3, 5, 5 is a full house for 25.
    record->Player2->LastRoll = std::make_shared<LastRollDto>();
    record->Player2->LastRoll->Category = RollCategory::FullHouse;
    record->Player2->LastRoll->Points = 25;
    record->Player2->LastRoll->Ruvo = std::vector<std::int32_t> {3, 3, 3, 5, 5};
    auto game = std::make_shared<HeadToHeadGame>(record, type);
    game->SetGameLayout(TwoColumnGameLayout::GetDefaultLayout());
    return game;
}

template<class T> using Recorder = testsupport::DomainEventRecorder<T>;

// The classic screen's scene on a portrait screen, drawn by the software back end, loaded as its docking announces.
class ClassicGameboardTest : public GameboardScreenFixture {
protected:
    // The base fixture's world exists before this body runs, and a frame passes before the loading
    // is announced. The screen adds the cells' view models on that announcement, so looking up a
    // cell works only after the broadcast. No game is set or opened here; that is left to the
    // test.
    explicit ClassicGameboardTest(int width = 375, int height = 667, bool draw = false)
        : Backend(draw ? std::static_pointer_cast<uikit::IRenderBackend>(Software)
                       : std::make_shared<uikit::NullRenderBackend>())
        , ScreenSize({width, height, 160, uikit::ScreenOrientation::Portrait,
              {0, 0, static_cast<float>(width), static_cast<float>(height)}})
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        auto& canvas = scenes::AddScreenCanvas(World(), "GameboardCanvas", 0);
        Screen = &BuildClassicGameboardScreen(World(), canvas.GetGameObject());
        StepFrames(1);
        // Takes the place of the scene loader's announcement. Without it the grid stays inactive
        // and no spawner has a cell view model.
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded");
        StepFrames(1);
    }
    ~ClassicGameboardTest() override
    {
        // Both are static and would carry over into the next test. The advert hook in particular
        // may hold a reference to a local variable of the test that set it.
        GameboardViewModel::PlayTurnEndAdvert = nullptr;
        shell::ScreenManager::ForceLandscape = false;
    }

    // Makes the game the service's current one without showing it. Calling it again while the
    // screen exists is how tests put a second game in place before the next opening.
    std::shared_ptr<StaticGameboard> Board(std::shared_ptr<HeadToHeadGame> game)
    {
        // The submitter takes its share of the game here because the pointer is moved into the
        // board below and is empty afterwards.
        Submitter->Game = game;
        // A plain pointer: the fixture keeps owning the games.
        Submitter->Games = Games.get();
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        auto board = std::make_shared<StaticGameboard>(
            std::move(game), std::make_shared<DefaultRulesService>(), Submitter, std::move(rolls));
        Service->Board = board;
        return board;
    }
    // Opens as if behind the pre-game intro, which the first flag says, so a few frames are
    // enough. Tests that pass false there advance the clock by a second for the screen's own
    // transition. The default argument builds a fresh game on each call, so tests share no record.
    std::shared_ptr<StaticGameboard> OpenOnTop(std::shared_ptr<HeadToHeadGame> game = ClassicGame())
    {
        auto board = Board(std::move(game));
        Screen->Show(true, false, false, false);
        StepFrames(3);
        return board;
    }

    // The path is built from the same category name that the scene builder gives the cell object,
    // so a renamed category stays in step in both places.
    GameboardCellViewModel_New& Cell(RollCategory category) const
    {
        auto* found = Screen->GetGameObject().Find("Board/Grid/Cell" + wire::EnumToString(category));
        EXPECT_NE(found, nullptr);
        return *found->GetComponent<GameboardCellViewModel_New>();
    }
    std::vector<GameboardCellViewModel_New*> Cells() const
    {
        return Screen->GetGameObject().GetComponentsInChildren<GameboardCellViewModel_New>(true);
    }
    // A path that leads nowhere also counts as inactive. An expected false therefore says
    // something only next to an expected true for the same path, as with the pending score and the
    // opponent's pip.
    bool ActiveInScene(RollCategory category, const std::string& path) const
    {
        auto* found = Cell(category).GetGameObject().Find(path);
        return found && found->ActiveInHierarchy();
    }
    // Works only for fixtures that were built with drawing on, as the image comes from the
    // software back end and not from the null one.
    void ExpectScreen(const std::string& name)
    {
        const auto image = Software->ReadScreen();
        // Leaves just this helper, not the calling test, when there is no image to compare.
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_GAMEBOARD_TESTDATA) + "/" + name + ".png", name);
    }

    // Members are initialised in the order they are declared, whatever the constructor lists. The
    // software back end has to come before the pointer that may share it, and both the back end
    // and the screen's size before the UI system.
    std::shared_ptr<uikit::SoftwareRenderBackend> Software = std::make_shared<uikit::SoftwareRenderBackend>();
    // Only the screenshot tests draw: the software back end rasterizes every frame.
    std::shared_ptr<uikit::IRenderBackend> Backend;
    // Replaces the screen's size and orientation for the life of the fixture.
    uikit::ScopedScreen ScreenSize;
    uikit::UiSystem Ui {World(), Backend};
    std::shared_ptr<FakeSubmitter> Submitter = std::make_shared<FakeSubmitter>();
    // Not owned: the component lives on an object of the world.
    GameboardViewModel* Screen = nullptr;
};

// No game is opened here, so everything checked must already hold after loading.
TEST_F(ClassicGameboardTest, TheScreenPlacesOneCellPerCategoryAndRegistersAsTheClassicScreen)
{
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 13U) << "the upper bonus row has no spawner and is skipped";
    for (int i = 0; i < 13; ++i) {
        auto& cell = Cell(static_cast<RollCategory>(i));
        // Ids start at 1: Ones, category 0, has id 1 and Chance, category 12, has id 13.
        EXPECT_EQ(cell.CellId(), i + 1);
        EXPECT_EQ(cell.RollCategory(), static_cast<RollCategory>(i));
        // The first two rows of each column. The right column starts at category 6, so 6 and 7 sit
        // beside 0 and 1; their tips have the arrow at the top, the other cells' at the bottom.
        const bool top = i == 0 || i == 1 || i == 6 || i == 7;
        EXPECT_EQ(cell.ScoreTipArrowLocation(),
            top ? GameboardCellViewModel_New::ArrowLocation::Top : GameboardCellViewModel_New::ArrowLocation::Bottom)
            << i;
        EXPECT_EQ(cell.IsLowerCategory(), i < 6) << "read by the lobby's highlight for Ones to Sixes";
        // Twos to Sixes: the left column without its first cell. The right column has no gutters.
        EXPECT_EQ(cell.ShouldHaveGutterVisible(), i >= 1 && i <= 5);
        EXPECT_GT(cell.RegisteredHandlerCount(), 15U) << "it listens from waking";
    }
    // One screen object is reachable in two ways, through the classic screen's seam and by its own
    // class, and both must lead to the same instance.
    EXPECT_EQ(CommonServiceFactory::GetSeam<IClassicGameboardScreen>(), Screen);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<GameboardViewModel>(), Screen);
    EXPECT_TRUE(Screen->GetGameObject().Find("GameActions")) << "the slot of the game actions";

    // The cells show the current generation's icons; the previous generation's answer for the category asked about.
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    auto& ones = Cell(RollCategory::Ones);
    // The icon list is indexed by category, so index 2 is Threes whichever cell is asked.
    EXPECT_EQ(ones.GetNewVEOGameboardIcons()[2], images.CategoryCellIconNewVeo(RollCategory::Threes));
    EXPECT_EQ(
        ones.GetOriginalVEOGameboardIcons(RollCategory::FullHouse), images.CategoryCellIcon(RollCategory::FullHouse));
    EXPECT_EQ(ones.GetOriginalVEOGameboardIcons(RollCategory::Ones)->Name(), "OnesCellIcon");
    // Evens is not on the classic sheet and yields null, not some default icon.
    EXPECT_EQ(ones.GetOriginalVEOGameboardIcons(RollCategory::Evens), nullptr);
}

// Walks one turn from the tap before the roll to the end of the scoreboard spin. The test raises
// the events that the server and the animations would send, and the log at the end proves the
// order in which they and the screen's own events came.
TEST_F(ClassicGameboardTest, OneClassicTurnScoresItsCellAndRunsTheScoringStepsInOrder)
{
    auto board = OpenOnTop();
    int adverts = 0;
    // Counts instead of playing an advert. The fixture's destructor removes the hook, which refers
    // to this test's local counter.
    GameboardViewModel::PlayTurnEndAdvert = [&](GameboardViewModel&) { ++adverts; };
    EventLog log;
    log.Listen<NewDevicePlayerRollEvent, SelectedGameboardCellChangedEvent, TurnSubmitStartEvent,
        GameboardCellScoreFinishedCountingEvent, HighScoreThresholdEvent, PlayedTurnEvent,
        ScoreboardSpinAnimationFinishedEvent>();
    // Records from its construction on, so it has to stand before the submit whose flight it
    // should catch.
    Recorder<DazuSubmitAnimationEvent> recorded;
    const auto& flights = recorded.Events;

    Cell(RollCategory::Fours).OnScoreCellClick();
    // The tap is ignored, so no selection is left over for the roll that follows.
    EXPECT_FALSE(board->HasPendingScore()) << "nothing to score before the first roll";

    board->Roll();
    Cell(RollCategory::Fours).OnScoreCellClick();
    StepFrames(1);
    // The amount is the board's and the same in all thirteen cells. What differs is whether a cell
    // claims it, and that decides which label is shown.
    for (auto* cell : Cells()) {
        const bool fours = cell->RollCategory() == RollCategory::Fours;
        EXPECT_EQ(cell->HasPendingScore(), fours) << "by category: every cell reads the same pending score";
        EXPECT_EQ(cell->PendingScore(), 12);
        EXPECT_EQ(ActiveInScene(cell->RollCategory(), "ScoreArea/PendingScore"), fours);
    }
    EXPECT_TRUE(ActiveInScene(RollCategory::Ones, "ScoreArea/Score")) << "a scored cell shows its score";
    EXPECT_FALSE(ActiveInScene(RollCategory::FullHouse, "Opponent/OpponentPip")) << "until its replay reaches it";
    // No cell has the id 42 (they run from 1 to 13), so the pip can only have been found by the
    // category.
    DomainEvents::Raise(OpponentDieMovedtoScoreboardEvent {RollCategory::FullHouse, 42});
    StepFrames(1);
    EXPECT_TRUE(ActiveInScene(RollCategory::FullHouse, "Opponent/OpponentPip")) << "the opponent's last category";

    // Ones already holds 3 in this game. The tap must leave the selection on Fours instead of
    // clearing it.
    Cell(RollCategory::Ones).OnScoreCellClick();
    EXPECT_EQ(board->SelectedRollCategory(), RollCategory::Fours) << "a scored cell is not selected";

    board->TrySubmitTurn(true);
    ASSERT_EQ(Submitter->Turns.size(), 1U);
    // Fours is category 3, so the submitted cell id is 4.
    EXPECT_EQ(Submitter->Turns[0].CellId, 4);
    ASSERT_EQ(flights.size(), 1U);
    EXPECT_TRUE(flights[0].IsDevicePlayer);
    EXPECT_EQ(flights[0].RollCategory, RollCategory::Fours);
    EXPECT_EQ(flights[0].RollCellId, -1) << "the classic cell flies without a cell id";
    EXPECT_TRUE(Cell(RollCategory::Fours).HasPendingAnimation());

    // The submitter is a fake, so the confirmation of the turn is raised by hand. It is number 3
    // because the player had taken two turns.
    PlayedTurnEvent played;
    played.GameId = board->GameId();
    played.TurnNumber = 3;
    DomainEvents::Raise(played);
    StepFrames(1);
    EXPECT_EQ(adverts, 0) << "the advert waits for the scoreboard spin";

    // The count-up of the category ends (matched by category: the cell id is another one).
    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Fours, 99});
    // The flash belongs to the one category, while the sequencer entry and the screen's own flag
    // below show that the whole board has entered the spin.
    EXPECT_TRUE(Cell(RollCategory::Fours).ShouldShowCellScoreAnimation());
    EXPECT_FALSE(Cell(RollCategory::Fives).ShouldShowCellScoreAnimation());
    EXPECT_TRUE(Sequencer->HasEventOccurred("StartedScoreboardSpinAnimation"));
    EXPECT_TRUE(Screen->ShouldShowCellScoreAnimation());
    // The waiting advert comes up on a later frame, not within the event that starts the spin.
    StepFrames(1);
    EXPECT_EQ(adverts, 1) << "queued behind the scoreboard spin";

    DomainEvents::Raise(HighScoreThresholdEvent::Instance());
    for (auto* cell : Cells())
        EXPECT_EQ(cell->ShouldShowHighAnimationThreshold(), cell->RollCategory() == RollCategory::Fours)
            << "only the last submitted classic cell shows the threshold message";

    // Only the animation's end is raised here. The ScoreboardSpinAnimationFinishedEvent expected
    // last in the log is sent in answer to it.
    DomainEvents::Raise(AnimationEndedEvent {{}, "ScoreboardSpin"});
    EXPECT_FALSE(Cell(RollCategory::Fours).ShouldShowCellScoreAnimation());
    EXPECT_FALSE(Screen->ShouldShowCellScoreAnimation());

    // The selection changes are announced as they happen (the roll clears it, the tap sets it, the submit clears it).
    EXPECT_GE(std::count(log.Names.begin(), log.Names.end(), "SelectedGameboardCellChangedEvent"), 2);
    // Selection changes are left out of the exact comparison, since their number is checked only
    // as at least two. The remaining names must match in number and order.
    std::vector<std::string> seen;
    for (const auto& name : log.Names)
        if (name != "SelectedGameboardCellChangedEvent")
            seen.push_back(name);
    const std::vector<std::string> expected = {"NewDevicePlayerRollEvent", "TurnSubmitStartEvent", "PlayedTurnEvent",
        "GameboardCellScoreFinishedCountingEvent", "HighScoreThresholdEvent", "ScoreboardSpinAnimationFinishedEvent"};
    EXPECT_EQ(seen, expected);
}

TEST_F(ClassicGameboardTest, ClosingTheScoreTipClearsTheSelectionAndAnOpponentFlightGoesByCategory)
{
    auto board = OpenOnTop();
    board->Roll();
    // The icon and the score area are separate tap targets of a cell. Here the icon alone has to
    // make the selection.
    Cell(RollCategory::Threes).OnIconCellClick();
    EXPECT_EQ(board->SelectedRollCategory(), RollCategory::Threes) << "the icon opens the tip and selects";
    // No category comes with the closing, so the board has to drop whatever was selected.
    DomainEvents::Raise(ToggleSubmitToolEvent {false, std::nullopt});
    EXPECT_FALSE(board->HasPendingScore());
    EXPECT_FALSE(Cell(RollCategory::Threes).HasPendingScore());

    Recorder<DazuSubmitAnimationEvent> recorded;
    const auto& flights = recorded.Events;
    // Cell id 2 belongs to Twos while the category says Sixes. Exactly one flight may start, and
    // it must be that of Sixes.
    DomainEvents::Raise(OpponentRollWillTransitionOutEvent {RollCategory::Sixes, 2});
    ASSERT_EQ(flights.size(), 1U) << "the event's cell id names another cell; the category decides";
    EXPECT_FALSE(flights[0].IsDevicePlayer);
    EXPECT_EQ(flights[0].RollCategory, RollCategory::Sixes);
    // The scene builder gives each cell the same opponent target, the one in the header. The
    // category checked above is therefore what tells the cells apart, and this line checks where
    // the dice go.
    EXPECT_EQ(flights[0].TargetTransform.Get(), Cell(RollCategory::Sixes).OpponentScoreTargetTransform().Get());
}

TEST_F(ClassicGameboardTest, InPortraitTheOpeningRefreshComesBeforeThePush)
{
    // Set without opening, so that the handler below is in place before the first refresh.
    Board(ClassicGame());
    std::vector<std::pair<GameDataUpdateContext, bool>> refreshes;
    auto onRefresh = DomainEvents::RegisterDomainEventHandler<GameboardRefreshEvent>(
        std::function<void(const GameboardRefreshEvent&)>([&](const GameboardRefreshEvent& e) {
            // Whether the screen is on top is read at the moment of the event. Read after the
            // opening it would be true in either order and prove nothing.
            refreshes.emplace_back(e.UpdateContext, Stack->Current() == Screen);
        }));
    Screen->Show(false, false, false, false);
    AdvanceTime(1);
    EXPECT_EQ(Stack->Current(), Screen);
    ASSERT_EQ(refreshes.size(), 1U);
    EXPECT_EQ(refreshes[0].first, GameDataUpdateContext::OpenNewGameboard);
    EXPECT_FALSE(refreshes[0].second) << "raised before the push";

    // The screen is still on the stack, so this opening has to exchange the game and not push the
    // screen a second time.
    Board(ClassicGame("game-2"));
    Screen->Show(false, false, false, false);
    AdvanceTime(1);
    // The handler refers to local variables of this test and must be gone before they are.
    DomainEvents::UnregisterDomainEventHandler<GameboardRefreshEvent>(*onRefresh);
    ASSERT_EQ(refreshes.size(), 2U) << "already on top: swapped in place";
    EXPECT_EQ(Screen->LastTransitionGameId(), "game-2");
    EXPECT_FALSE(Screen->IsTransitioningToNewGame());
    EXPECT_TRUE(GameboardViewModel::HasVisitedGameboard()) << "the completed entry marks the board visited";
}

TEST_F(ClassicGameboardTest, InLandscapeTheSameGameIsRefreshedAndAnotherSwappedIn)
{
    // The simulated screen stays portrait; this switch alone makes the screen take the landscape
    // path. The fixture's destructor turns it off again.
    shell::ScreenManager::ForceLandscape = true;
    std::vector<GameDataUpdateContext> refreshes;
    auto onRefresh = DomainEvents::RegisterDomainEventHandler<GameboardRefreshEvent>(
        std::function<void(const GameboardRefreshEvent&)>(
            [&](const GameboardRefreshEvent& e) { refreshes.push_back(e.UpdateContext); }));
    Board(ClassicGame());
    Screen->Show(false, false, false, false);
    StepFrames(2);
    // Same game as before, so the screen is expected to refresh its data and not to open anew.
    Screen->Show(false, false, false, false);
    StepFrames(2);
    // Switched off before the other game is set, so the last opening has to do two things:
    // activate the screen and announce a new board.
    Screen->GetGameObject().SetActive(false);
    Board(ClassicGame("game-2"));
    Screen->Show(false, false, false, false);
    StepFrames(2);
    DomainEvents::UnregisterDomainEventHandler<GameboardRefreshEvent>(*onRefresh);
    using C = GameDataUpdateContext;
    // One refresh for each of the three openings: game-1 opened, game-1 shown again, game-2
    // opened.
    EXPECT_EQ(refreshes, (std::vector<C> {C::OpenNewGameboard, C::GameDataRefresh, C::OpenNewGameboard}));
    EXPECT_TRUE(Screen->IsActiveAndEnabled()) << "an inactive screen is activated by the opening";
    EXPECT_NE(Stack->Current(), Screen) << "nothing is pushed in landscape";
}

TEST_F(ClassicGameboardTest, TheBackKeyClosesAnOpenTipAndLeavesTheBoardInOnePress)
{
    // Leaving the board ends on a page of the application root, so the root has to exist before
    // the back key is raised.
    auto& rootObject = World().CreateGameObject("ApplicationRoot");
    rootObject.AddComponent<uikit::RectTransform>();
    auto& root = rootObject.AddComponent<ApplicationRootViewModelVeo>();
    root.OnLoaded();
    // Starts on a page other than the lobby; otherwise the final check would pass even if leaving
    // did not change the page.
    root.SetActivePage(ApplicationRootViewModelVeo::RootScreens::Goals);
    OpenOnTop();
    DomainEvents::Raise(ToggleSubmitToolEvent {true, RollCategory::Fives});
    EXPECT_TRUE(Screen->IsScoreTipDisplayed());
    EventLog log;
    log.Listen<NavigateBackEvent, ToggleSubmitToolEvent, GameboardBackNavigationEvent>();
    // A single press gives two NavigateBackEvents: one ahead of the closing of the tip, and one
    // after the board has announced its own back navigation.
    DomainEvents::Raise(HardwareBackEvent {});
    AdvanceTime(1);
    EXPECT_EQ(log.Names,
        (std::vector<std::string> {
            "NavigateBackEvent", "ToggleSubmitToolEvent", "GameboardBackNavigationEvent", "NavigateBackEvent"}));
    EXPECT_FALSE(Screen->IsScoreTipDisplayed());
    EXPECT_NE(Stack->Current(), Screen) << "popped to the main menu";
    EXPECT_EQ(root.ActivePage(), ApplicationRootViewModelVeo::RootScreens::MainLobby);
}

// The host loads the board's scene in the background and keeps it inactive until a game opens; the board then offers
// its roll, whether it comes in behind the pre-game intro or with its own transition, and again when it reopens.
TEST_F(ClassicGameboardTest, ABoardLoadedInTheBackgroundOffersItsRollWhenAGameOpens)
{
    // Looked up once, before the screen is switched off. The objects are kept through all three
    // openings, so the pointers stay good.
    auto* button = Screen->GetGameObject().Find("Trays/PlayButton")->GetComponent<PlayerActionsViewModel>();
    ASSERT_NE(button, nullptr);
    const auto* roll = Screen->GetGameObject().Find("Trays/PlayButton/RollSide/RollFull");
    ASSERT_NE(roll, nullptr);
    Screen->GetGameObject().SetActive(false);
    StepFrames(1);
    Board(ClassicGame());
    // The third pass repeats the first on a board that has been opened both ways and closed, which
    // catches state left behind by an earlier opening.
    for (const bool afterTheIntro : {true, false, true}) {
        Screen->Show(afterTheIntro, false, false, false);
        AdvanceTime(1);
        EXPECT_TRUE(button->ShowRollFull()) << "after the intro: " << afterTheIntro;
        EXPECT_TRUE(roll->ActiveInHierarchy()) << "after the intro: " << afterTheIntro;
        // Taken off the stack and then switched off, so each pass starts from the state of a board
        // that waits in the background.
        Stack->Pop();
        AdvanceTime(1);
        Screen->GetGameObject().SetActive(false);
        StepFrames(1);
    }
}

// The header's totals are the players' own when a game opens on a board loaded in the background, and those of the
// next game when another one opens.
TEST_F(ClassicGameboardTest, ABoardLoadedInTheBackgroundShowsBothTotalsWhenAGameOpens)
{
    const auto* player = Screen->GetGameObject().Find("Header/Scores/Player/PlayerScore")->GetComponent<uikit::Text>();
    const auto* opponent
        = Screen->GetGameObject().Find("Header/Scores/Opponent/OpponentScore")->GetComponent<uikit::Text>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(opponent, nullptr);
    // The totals are written into the record separately from the sheet. For the first game they
    // equal it, 3 + 22 = 25 and 6 + 25 = 31; the second game's 41 and 61 are just different, so a
    // total left over from the first game would show.
    const auto withTotals = [](const char* id, int player, int opponent) {
        auto game = ClassicGame(id);
        game->Record->Player1->Score = player;
        game->Record->Player2->Score = opponent;
        return game;
    };
    struct Opening {
        std::shared_ptr<HeadToHeadGame> Game;
        bool AfterTheIntro;
        const char* Player;
        const char* Opponent;
    };
    for (const auto& opening : {Opening {withTotals("game-1", 25, 31), true, "25", "31"},
             Opening {withTotals("game-2", 41, 61), false, "41", "61"}}) {
        // Inactive before the game is set: the texts miss whatever is announced in between and
        // have to catch up when the screen is activated.
        Screen->GetGameObject().SetActive(false);
        StepFrames(1);
        Board(opening.Game);
        Screen->Show(opening.AfterTheIntro, false, false, false);
        AdvanceTime(1);
        EXPECT_EQ(player->GetText(), opening.Player) << "after the intro: " << opening.AfterTheIntro;
        EXPECT_EQ(opponent->GetText(), opening.Opponent) << "after the intro: " << opening.AfterTheIntro;
        // The pre-game intro's overlay leaves once the board's entrance has completed.
        EXPECT_TRUE(Screen->TransitionSegueComplete()) << "after the intro: " << opening.AfterTheIntro;
        // Off the stack again, so the second game really opens instead of being swapped in on top.
        Stack->Pop();
        AdvanceTime(1);
    }
}

// A press at the centre of each control of the board's foot reaches that control, not one drawn over it: the five
// dice (held and released by a tap), the roll and, with a cell chosen, the play button.
TEST_F(ClassicGameboardTest, EachDieAndThePlayButtonTakeAPressAtTheirCentre)
{
    auto board = OpenOnTop();
    // The dice and, through the chosen cell, the play side must be showing, as the check below
    // refuses an inactive control.
    board->Roll();
    AdvanceTime(1);
    Cell(RollCategory::Fours).OnScoreCellClick();
    AdvanceTime(1);
    // Returns a result with a message, so a failure names the object that took the press in place
    // of the control.
    const auto takesAPress = [&](const std::string& path) -> ::testing::AssertionResult {
        const auto* object = Screen->GetGameObject().Find(path);
        if (!object || !object->ActiveInHierarchy())
            return ::testing::AssertionFailure() << path << " is not shown";
        // Corners 0 and 2 lie opposite each other, so their average is the middle: (10, 20) and
        // (50, 60) would give (30, 40).
        const auto corners = object->GetComponent<uikit::RectTransform>()->GetWorldCorners();
        const uikit::Vector2 centre {(corners[0].X + corners[2].X) / 2, (corners[0].Y + corners[2].Y) / 2};
        const auto hits = Ui.Raycast(centre);
        if (hits.empty())
            return ::testing::AssertionFailure() << "nothing takes a press on " << path;
        // The front hit is the one that gets the press. It may be any graphic inside the control,
        // such as an icon or a label.
        if (!hits.front()->GetGameObject().IsChildOf(*object))
            return ::testing::AssertionFailure()
                << "a press on " << path << " goes to " << hits.front()->GetGameObject().Name();
        return ::testing::AssertionSuccess();
    };
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_TRUE(takesAPress("Trays/DevicePlayerDazuTray/Dice/Slot" + std::to_string(slot) + "/Die"));
    EXPECT_TRUE(takesAPress("Trays/PlayButton/RollSide/RollFull"));
    EXPECT_TRUE(takesAPress("Trays/PlayButton/PlaySide"));
}

// Opening on the device player's turn after the opponent has played, the board shows the opponent's last scored
// roll: its dice in the opponent's tray under a banner with the points and the category.
TEST_F(ClassicGameboardTest, OpeningAfterTheOpponentsTurnReplaysItsLastRoll)
{
    OpenOnTop();
    // Half a second is within the replay. Tests that need it gone advance the clock by eight
    // seconds.
    AdvanceTime(0.5);
    const auto* tray = Screen->GetGameObject().Find("OpponentDazuTray");
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->ActiveInHierarchy());
    const auto* banner = tray->Find("Banner/Text");
    ASSERT_NE(banner, nullptr);
    const auto text = banner->GetComponent<uikit::Text>()->GetText();
    // Looks for the points and the category separately, so the rest of the banner's wording may
    // change.
    EXPECT_NE(text.find("played 25"), std::string::npos) << text;
    EXPECT_NE(text.find("Full House"), std::string::npos) << text;
}

// With the board open while the opponent plays, the opponent's turn arriving replays its last roll on the board.
// The opponent's third turn, a large straight, arriving on the open board.
void ArriveTheOpponentsLargeStraight(const auto& record, const auto& gameId)
{
    // The record is completed before the event goes out. The event carries just the game's id and
    // the reason, and the screen takes the roll from the record.
    record->Player2->State->TurnCount = 3;
    // Index 10 is the large straight, and its 40 points match the last roll below.
    record->Player2->State->GameBoard->at(10) = 40;
    record->Player2->LastRoll->Category = RollCategory::LargeStraight;
    record->Player2->LastRoll->Points = 40;
    record->Player2->LastRoll->Ruvo = std::vector<std::int32_t> {2, 3, 4, 5, 6};
    DomainEvents::Raise(GameboardRefreshEvent {gameId, GameDataUpdateContext::NewOpponentTurn, false});
}

TEST_F(ClassicGameboardTest, TheOpponentsTurnArrivingOnTheOpenBoardReplaysItsLastRoll)
{
    auto game = ClassicGame();
    // The same record that the board works on, so later changes through this pointer are seen by
    // the open screen.
    auto record = game->Record;
    // Set before the opening: with the opponent to move, its previous roll must not be replayed.
    record->CurrentPlayerId = OpponentUserId;
    auto board = OpenOnTop(game);
    AdvanceTime(8);
    const auto* tray = Screen->GetGameObject().Find("OpponentDazuTray");
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->ActiveInHierarchy()) << "the opponent's turn: nothing to replay";
    // The turn passes back before the refresh is raised, as the replay belongs to the device
    // player's turn.
    record->CurrentPlayerId = DeviceUserId;
    ArriveTheOpponentsLargeStraight(record, board->GameId());
    AdvanceTime(0.5);
    EXPECT_TRUE(tray->ActiveInHierarchy());
}

// The header's totals follow the game on the open board: the device player's when the played roll's first die
// reaches the sheet (the sheet's own total, before the server has answered), the opponent's when the replay of its
// arriving turn reaches the sheet.
TEST_F(ClassicGameboardTest, TheHeadersTotalsMoveWithOurTurnAndWithTheOpponentsTurnArriving)
{
    auto game = ClassicGame();
    auto record = game->Record;
    // The sum of the device player's sheet, 3 + 22. The opponent's 31 below is 6 + 25.
    record->Player1->Score = 25;
    record->Player2->Score = 31;
    auto board = OpenOnTop(game);
    AdvanceTime(8);
    // The side is the middle of the path: "Player/Player" becomes
    // "Header/Scores/Player/PlayerScore". A missing text gives "(none)", so the comparison fails
    // with something readable.
    const auto headerTotal = [&](const char* side) {
        const auto* text
            = Screen->GetGameObject().Find(std::string("Header/Scores/") + side + "Score")->GetComponent<uikit::Text>();
        return text ? text->GetText() : std::string("(none)");
    };
    ASSERT_EQ(headerTotal("Player/Player"), "25");
    ASSERT_EQ(headerTotal("Opponent/Opponent"), "31");

    // Started after the opening, so it holds just the changes caused by the turn.
    Recorder<ScoreChangedEvent> changes;
    board->Roll();
    AdvanceTime(1);
    Cell(RollCategory::Fours).OnScoreCellClick();
    board->TrySubmitTurn(true);
    // The fake submitter leaves the total alone. A 37 in the header later on can therefore only
    // come from the sheet.
    EXPECT_EQ(record->Player1->Score, 25) << "the server has not answered";
    EXPECT_EQ(headerTotal("Player/Player"), "25") << "until the dice reach the sheet";
    // The tray's five dice fly to the sheet and report their landing.
    AdvanceTime(1.5);
    ASSERT_EQ(changes.Events.size(), 1U) << "one announcement for the roll's five dice";
    EXPECT_TRUE(changes.Events[0].IsDevicePlayer);
    // 25 + 12. The sheet agrees: 3 for Ones, 12 for Fours and 22 for Chance.
    EXPECT_EQ(changes.Events[0].Score, 37);
    EXPECT_EQ(headerTotal("Player/Player"), "37") << "25 and the 12 of Fours";
    EXPECT_EQ(headerTotal("Opponent/Opponent"), "31");

    // The opponent's large straight arrives while the board is open.
    record->CurrentPlayerId = DeviceUserId;
    // The total the server would send: 31 + 40 for the large straight.
    record->Player2->Score = 71;
    ArriveTheOpponentsLargeStraight(record, board->GameId());
    AdvanceTime(0.5);
    EXPECT_EQ(headerTotal("Opponent/Opponent"), "31") << "until the replayed dice reach the sheet";
    // Stands in for the replay's dice landing. The cell id is -1, so the category has to identify
    // the cell.
    DomainEvents::Raise(OpponentDieMovedtoScoreboardEvent {RollCategory::LargeStraight, -1});
    AdvanceTime(1);
    EXPECT_EQ(headerTotal("Opponent/Opponent"), "71");
    // The record still says 25 for the device player, so the opponent's refresh must not take back
    // the 12 points already shown.
    EXPECT_EQ(headerTotal("Player/Player"), "37");
}

// Playing a turn flies each of the tray's dice into the chosen cell over the board (the die's own face hidden while
// its copy flies); each landing is reported with the game, the category and the die, the first die starting the
// cell's count-up.
TEST_F(ClassicGameboardTest, PlayingATurnFliesTheTraysDiceToTheCellAndReportsEachLanding)
{
    auto board = OpenOnTop();
    // Lets the opponent's replay leave, so that the dice watched below are the device player's
    // alone.
    AdvanceTime(8);
    Recorder<PlayerDieMovedtoScoreboardEvent> landed;
    Recorder<GameboardCellScoreFinishedCountingEvent> counted;
    board->Roll();
    AdvanceTime(1);
    Cell(RollCategory::Fours).OnScoreCellClick();
    board->TrySubmitTurn(true);
    // Two frames are enough for the copies to exist but too few for one to land.
    StepFrames(2);

    const auto* trays = Screen->GetGameObject().Find("Trays");
    ASSERT_NE(trays, nullptr);
    // Counts the direct children of the trays' band anew on each call, as the copies come and go.
    // The band is added to the screen after the board, which is why its children are drawn over
    // the cells.
    const auto copies = [&] {
        return std::count_if(trays->Children().begin(), trays->Children().end(),
            [](const engine::GameObject* child) { return child->Name() == "DieSubmit"; });
    };
    EXPECT_EQ(copies(), 5) << "one copy per die, flying above the board";
    // The die's object stays active; just its image component is switched off, and it must come
    // back once the flight is over.
    const auto* face = trays->Find("DevicePlayerDazuTray/Dice/Slot2/Die")->GetComponent<uikit::RawImage>();
    EXPECT_FALSE(face->Enabled()) << "the die's own face hides while its copy flies";
    EXPECT_TRUE(landed.Events.empty());

    AdvanceTime(1.5);
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(face->Enabled());
    ASSERT_EQ(landed.Events.size(), 5U);
    // The dice may land in any order. Five events that fill a set of five indices prove that each
    // die reported once.
    std::set<int> dice;
    for (const auto& die : landed.Events) {
        dice.insert(die.DieIndex);
        EXPECT_EQ(die.GameId, board->GameId());
        EXPECT_EQ(die.RollCategory, RollCategory::Fours);
        EXPECT_FALSE(die.IsTutorial);
    }
    EXPECT_EQ(dice, (std::set<int> {0, 1, 2, 3, 4}));
    // Exactly one landing may count as the first, otherwise the cell's count-up would be started
    // more than once.
    EXPECT_EQ(
        std::count_if(landed.Events.begin(), landed.Events.end(), [](const auto& e) { return e.IsFirstDie(); }), 1);
    // Leaves time for the count-up, which starts at the landing and not at the submit.
    AdvanceTime(4);
    ASSERT_FALSE(counted.Events.empty()) << "the cell counts its score up once the first die has landed";
    EXPECT_EQ(counted.Events[0].RollCategory, RollCategory::Fours);
}

// The gameboard services hand a finished game's outcome to the open board only while its screen is the view on top.
TEST_F(ClassicGameboardTest, TheServicesSeeTheBoardOnTopOnlyWhileNoOtherViewCoversIt)
{
    // Keeps nothing of its own that matters here: the Pop further down goes through another
    // instance and acts on the same stack.
    const GameboardNavigation navigation;
    EXPECT_FALSE(navigation.IsOnTop(Screen)) << "not yet opened";
    OpenOnTop();
    EXPECT_TRUE(navigation.IsOnTop(Screen));
    // Null is a valid question with the answer no.
    EXPECT_FALSE(navigation.IsOnTop(nullptr));
    // A bare view model is enough, as the answer depends on what lies on top and not on the kind
    // of view.
    Stack->Push(&World().CreateGameObject("Popup").AddComponent<ViewModel>(), false, true);
    AdvanceTime(1);
    EXPECT_FALSE(navigation.IsOnTop(Screen)) << "another view covers it";
    GameboardNavigation().Pop();
    AdvanceTime(1);
    EXPECT_TRUE(navigation.IsOnTop(Screen)) << "uncovered again";
}

// The onboarding manager is registered before the screen's scene loads, as the host's would be.
struct OnboardingRegistration {
    // The member below is initialised before this body runs, so the manager that gets registered
    // already exists.
    OnboardingRegistration() { CommonServiceFactory::Register<IOnboardingManager>(Onboarding); }
    // Runs after the screen's fixture has been destroyed, so the screen can still reach the
    // manager while it goes away.
    ~OnboardingRegistration() { CommonServiceFactory::Unregister<IOnboardingManager>(); }
    std::shared_ptr<ui::testing::FakeOnboardingManager> Onboarding
        = std::make_shared<ui::testing::FakeOnboardingManager>();
};

// The order of the bases matters: they are constructed from left to right, and the screen is
// loaded in the second one's constructor. Swapped, the screen would load without a manager.
class ClassicGameboardOnboardingTest : public OnboardingRegistration, public ClassicGameboardTest { };

TEST_F(ClassicGameboardOnboardingTest, TheGuidanceHidesTheBackButtonAndMenuAndStepsItsDialogOnEachChange)
{
    OpenOnTop();
    const auto active = [&](const std::string& path) {
        auto* found = Screen->GetGameObject().Find(path);
        return found && found->ActiveInHierarchy();
    };
    EXPECT_TRUE(active("Header/Back"));
    EXPECT_TRUE(active("Header/Menu"));
    EXPECT_FALSE(active("FirstTurnOnboarding"));

    // These assignments are silent. The screen learns of them through the announcement below,
    // whatever property it names.
    Onboarding->HideGameboardBackButton = true;
    Onboarding->ShowGameboardHamburgerMenu = false;
    Onboarding->Core = CoreLoopOnboardingStep::RecommendedGamesGuidePlayerToLobby;
    Recorder<UpdateEotoVisibilityEvent> eoto;
    Onboarding->Announce("CoreLoopOnboardingStartNextStep");
    // The bindings follow the view model's change over the next frames, so the objects are checked
    // after these.
    StepFrames(2);
    EXPECT_TRUE(Screen->ShouldHideBackButton());
    EXPECT_FALSE(Screen->ShouldShowHamburgerMenu());
    EXPECT_FALSE(active("Header/Back"));
    EXPECT_FALSE(active("Header/Menu"));
    EXPECT_TRUE(active("FirstTurnOnboarding/OnboardingBackToLobbyDialog"));
    EXPECT_EQ(Screen->_onboardingBackToLobbyDialog->Step(), 1) << "the dialog shows its next step";
    EXPECT_EQ(eoto.Events.size(), 1U);

    // Any change steps the dialog again while the core loop guides the player to the lobby; after it, none does.
    Onboarding->Announce("ShouldHideGameboardBackButton");
    // The announcement before this line was still made during the guidance and took the dialog
    // from step 1 to step 2. The one after it must not reach step 3.
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    Onboarding->Announce("CoreLoopOnboardingStartNextStep");
    EXPECT_EQ(Screen->_onboardingBackToLobbyDialog->Step(), 2);
    EXPECT_FALSE(Screen->ShouldShowFirstTurnOnboardingDialog());
}

TEST_F(ClassicGameboardOnboardingTest, LeavingWhileTheGuidanceAsksForTheSocialLoginPromptsForItAndStays)
{
    // The fixture registers no social network manager, so this test adds one and removes it at its
    // end.
    CommonServiceFactory::Register<ISocialNetworkManager>(std::make_shared<FacebookManager>());
    Onboarding->OnboardingFacebookLogin = true;
    OpenOnTop();
    Recorder<AlertEvent> alerts;
    // The prompt ends in an alert, which is how the test sees that it was attempted.
    Screen->NavigateBack();
    EXPECT_EQ(Stack->Current(), Screen) << "the board stays under the prompt";
    EXPECT_EQ(alerts.Events.size(), 1U) << "without the network's SDK the prompt fails as a connection does";

    // With the wish for the login withdrawn, the same call leaves the board, so it was the
    // guidance that held it.
    Onboarding->OnboardingFacebookLogin = false;
    Screen->NavigateBack();
    EXPECT_NE(Stack->Current(), Screen);
    CommonServiceFactory::Unregister<ISocialNetworkManager>();
}

// Records the scenes asked for and loads none.
class RecordingSceneLoader final : public IViewModelSceneLoader {
public:
    // In the order of the requests, so a test can check both which screens were asked for and how
    // often.
    std::vector<std::string> Requested;
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }

protected:
    // Drops the handler and the callback without calling them, so code that waits for the loaded
    // screen gets no answer in these tests.
    void RequestViewModel(std::string viewModelClass, ViewModelHandler, LoadingStyle, std::function<void()>) override
    {
        Requested.push_back(std::move(viewModelClass));
    }
};

// Raises the same event three times and changes one condition in between: first neither friend nor
// phantom, then a friend alone, then both. Only the last may ask for the confirmation.
TEST_F(ClassicGameboardTest, APlayedTurnOfAnInvitedFriendsGameConfirmsTheInvitation)
{
    auto loader = std::make_shared<RecordingSceneLoader>();
    CommonServiceFactory::Register<IViewModelSceneLoader>(loader);
    auto game = ClassicGame("phantom-1");
    OpenOnTop(game);
    PlayedTurnEvent played;
    played.GameId = "phantom-1";
    DomainEvents::Raise(played);
    Screen->SetInvitableFriend(std::make_shared<InvitableFriendDto>());
    DomainEvents::Raise(played);
    EXPECT_TRUE(loader->Requested.empty()) << "neither a game without phantom nor one without friend";

    // Written to the record the open board shares, so no refresh is needed before the event is
    // raised again.
    game->Record->PhantomUserType = PhantomUserType::Facebook;
    game->Record->PhantomUserId = "fb-7";
    DomainEvents::Raise(played);
    // Comparing the whole list also proves that the confirmation was requested just once.
    EXPECT_EQ(loader->Requested, std::vector<std::string> {"InviteSentViewModel"});
    CommonServiceFactory::Unregister<IViewModelSceneLoader>();
}

// The gameboard services wait for their screen instead of asking for it, so each board's scene loads after the main
// scenes for the client versions whose service shows it, and never lazily.
TEST(ClassicGameboardScene, EachBoardsSceneLoadsForTheClientVersionsOfItsService)
{
    // Reads the list of scenes as data; no world or screen is needed.
    const auto scenes = scenes::GameScenes::AuthoredSceneList();
    for (const auto& [name, inverse] : {std::pair {scenes::SceneNames::ClassicGameboard, true},
             std::pair {scenes::SceneNames::DynamicGameboard, false}}) {
        const auto entry = std::find_if(
            scenes.begin(), scenes.end(), [name = name](const auto& scene) { return scene->sceneName == name; });
        ASSERT_NE(entry, scenes.end()) << name;
        EXPECT_TRUE((*entry)->lazyLoadViewModels.empty()) << name;
        // Both boards hang on the same gate and differ in the inverse flag. With the gate closed
        // the classic scene loads, with it open the dynamic one, and never both.
        EXPECT_EQ((*entry)->featureGateIdentifier, shell::SceneLoader::DynamicGameboardGate) << name;
        EXPECT_EQ((*entry)->inverseFeatureGate, inverse) << name;
        EXPECT_GE((*entry)->loadImportance, 2) << name << " loads in the background";
    }
}

// Answers the look-ups of screens by class as a stack holding the named ones.
class FakeViewStack final : public IGameboardViewStack {
public:
    // Each class listed in InStack gets the same made-up id 7, which tests later find in Popped.
    // Any other class counts as not in the stack.
    std::optional<ViewId> GetViewModelTypeInStack(const std::string& viewModelType) const override
    {
        Asked.push_back(viewModelType);
        return InStack.count(viewModelType) ? std::optional<ViewId>(7) : std::nullopt;
    }
    bool IsViewInStack(ViewId) const override { return true; }
    void RemoveAllUnspecifiedViews(const std::set<ViewId>&, bool, bool) override { }
    // Records the request without removing anything, so a later look-up still finds the view.
    void Pop(ViewId view) override { Popped.push_back(view); }
    void PopToMainLobby() override { }
    bool IsMainMenuOnTop() const override { return false; }

    std::set<std::string> InStack;
    // Mutable because the look-up that fills it is const.
    mutable std::vector<std::string> Asked;
    std::vector<ViewId> Popped;
};

TEST_F(ClassicGameboardTest, BackRulesOfTreeClimbAndTowerGames)
{
    // Answers the look-ups by class only. The fixture's own stack goes on holding the screen,
    // which is why the test checks both.
    auto views = std::make_shared<FakeViewStack>();
    CommonServiceFactory::Register<IGameboardViewStack>(views);
    auto& rootObject = World().CreateGameObject("ApplicationRoot");
    rootObject.AddComponent<uikit::RectTransform>();
    auto& root = rootObject.AddComponent<ApplicationRootViewModelVeo>();
    root.OnLoaded();

    auto climb = ClassicGame("climb-1", GameType::TreeClimb);
    // The classic sheet has thirteen cells, so a count of 13 means the last turn.
    climb->Record->Player1->State->TurnCount = 13;
    OpenOnTop(climb);
    EventLog log;
    log.Listen<GameboardBackNavigationEvent>();
    Screen->NavigateBack();
    // The refusal comes before the board's own back event; no listener may believe that the board
    // is being left.
    EXPECT_TRUE(log.Names.empty()) << "the last turn of a tree climb cannot be left";
    EXPECT_EQ(Stack->Current(), Screen);

    // Any earlier turn lifts the block. The lobby's presence in the stack then decides where the
    // way back leads.
    climb->Record->Player1->State->TurnCount = 5;
    views->InStack = {GameboardViewModel::TreeClimbLobbyView};
    Screen->NavigateBack();
    EXPECT_EQ(views->Popped, std::vector<IGameboardViewStack::ViewId> {7}) << "to the tree-climb lobby";

    // Changes the current game without a new opening, so the next step back is judged by the rules
    // of an ordinary game.
    Board(ClassicGame("pvp-1"));
    views->InStack = {GameboardViewModel::DmsTowerView};
    // A page that differs from the lobby, so that staying on it can be told from the usual switch
    // to the lobby when a board is left.
    root.SetActivePage(ApplicationRootViewModelVeo::RootScreens::Goals);
    Screen->NavigateBack();
    EXPECT_EQ(root.ActivePage(), ApplicationRootViewModelVeo::RootScreens::Goals)
        << "with the tower view in the stack the page stays";
    CommonServiceFactory::Unregister<IGameboardViewStack>();
}

// A screen whose grid is built by the test.
class ClassicCellPlacementTest : public GameboardScreenFixture {
protected:
    // Builds a bare screen with a chosen number of spawners, from 1 up, or with no grid at all for
    // -1. The test itself calls OnLoaded, so it can look at the console before and after the
    // placement.
    GameboardViewModel& ScreenWithGrid(int spawners)
    {
        auto& object = World().CreateGameObject("Screen");
        object.AddComponent<uikit::RectTransform>();
        auto& screen = object.AddComponent<GameboardViewModel>();
        if (spawners >= 0) {
            auto& grid = World().CreateGameObject("Grid");
            grid.AddComponent<uikit::RectTransform>();
            grid.SetParent(&object);
            // One child more than asked for makes up for the second one, which gets no spawner.
            // With 3 there are four children, and the numbers 0, 2 and 3 hold spawners.
            for (int i = 0; i < spawners + 1; ++i) {
                auto& child = World().CreateGameObject("Child" + std::to_string(i));
                child.AddComponent<uikit::RectTransform>();
                child.SetParent(&grid);
                if (i != 1) // the second child holds no spawner
                    child.AddComponent<GameboardCellViewModelSpawner>();
            }
            // Assigned by hand, as the scene builder does it. When left out, the handle stays
            // unset, which is the case without a grid.
            screen._grid = engine::Handle<engine::GameObject>(&grid);
        }
        StepFrames(1);
        return screen;
    }
    // Belongs to the fixture, so it already listens when the screen is built and loaded.
    ruvo::testing::ConsoleCapture Console;
};

TEST_F(ClassicCellPlacementTest, TooFewSpawnersPlaceWhatTheyCanAndLogTheShortage)
{
    auto& screen = ScreenWithGrid(3);
    screen.OnLoaded();
    const auto cells = screen.GetGameObject().GetComponentsInChildren<GameboardCellViewModel_New>(true);
    // Three spawners for thirteen categories: the placement stops when the spawners run out and
    // keeps the cells it has made.
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_EQ(cells[0]->CellId(), 1);
    // Numbers go by the cells placed and not by the position in the grid: the third child becomes
    // the second cell, Twos with id 2.
    EXPECT_EQ(cells[1]->RollCategory(), RollCategory::Twos) << "the child without a spawner is skipped";
    EXPECT_EQ(cells[2]->CellId(), 3);
    // One message for the whole shortage, not one for each of the ten categories left without a
    // cell.
    EXPECT_EQ(Console.Count(engine::ConsoleSeverity::Error, GameboardViewModel::NotEnoughSpawnersError), 1U);
}

TEST_F(ClassicCellPlacementTest, WithoutAGridNothingIsPlaced)
{
    auto& screen = ScreenWithGrid(-1);
    screen.OnLoaded();
    // A missing grid is reported but does not stop the loading, as the registration checked below
    // still took place.
    EXPECT_EQ(Console.Count(engine::ConsoleSeverity::Error, GameboardViewModel::GridNotSetError), 1U);
    EXPECT_EQ(CommonServiceFactory::GetSeam<IClassicGameboardScreen>(), &screen) << "still usable";
}

TEST(GameboardCanvasScalerAspectRatio, EachAspectClassGetsItsReferenceMatchAndScale)
{
    using Fit = GameboardCanvasScalerAspectRatio::Fit;
    // Each row gives reference width, reference height, match and scale. The three taller classes
    // share one row of values, and so do the three with scale 1; the exact 3:4 shape has its own.
    const std::vector<std::pair<AspectRatio, Fit>> cases = {
        {AspectRatio::WiderThan3_4, {520, 924, 1, 1}},
        {AspectRatio::EqualTo3_4, {600, 1020, 0.579f, 0.9f}},
        {AspectRatio::Between3_4and9_16, {520, 924, 1, 1}},
        {AspectRatio::EqualTo9_16, {520, 924, 1, 1}},
        {AspectRatio::TallerThan9_16, {600, 800, 0.5f, 0.9f}},
        {AspectRatio::TallerThan10_19, {600, 800, 0.5f, 0.9f}},
        {AspectRatio::TallerThan9_19, {600, 800, 0.5f, 0.9f}},
    };
    for (const auto& [aspect, fit] : cases) {
        const auto got = GameboardCanvasScalerAspectRatio::FitFor(aspect);
        EXPECT_EQ(got.ReferenceWidth, fit.ReferenceWidth) << static_cast<int>(aspect);
        EXPECT_EQ(got.ReferenceHeight, fit.ReferenceHeight) << static_cast<int>(aspect);
        EXPECT_FLOAT_EQ(got.MatchWidthOrHeight, fit.MatchWidthOrHeight) << static_cast<int>(aspect);
        EXPECT_FLOAT_EQ(got.Scale, fit.Scale) << static_cast<int>(aspect);
    }
}

class CanvasScalerTest : public ruvo::testing::EngineFixture { };

TEST_F(CanvasScalerTest, AtStartTheScreensShapeSetsTheCanvasAndScalesTheListedObjects)
{
    // 600 x 800 is exactly 3:4 and 360 x 640 exactly 9:16. 360 x 780 is about 0.46 wide for a
    // height of 1, narrower than 9:19 (about 0.47), and falls among the tall shapes.
    for (const auto& [width, height, reference, scale] : std::vector<std::tuple<int, int, float, float>> {
             {600, 800, 1020, 0.9f}, {360, 640, 924, 1}, {360, 780, 800, 0.9f}}) {
        // Set before the fitting starts, as it reads the screen's shape at its start. It ends with
        // each pass, so the next size begins from the original screen.
        uikit::ScopedScreen screen {{width, height, 160, uikit::ScreenOrientation::Portrait,
            {0, 0, static_cast<float>(width), static_cast<float>(height)}}};
        auto& canvas = World().CreateGameObject("Canvas");
        canvas.AddComponent<uikit::RectTransform>();
        // Here the scaler sits on the same object as the fitting and receives the reference size.
        // On the classic screen the fitting has none beside it and just scales the board.
        auto& scaler = canvas.AddComponent<uikit::CanvasScaler>();
        auto& board = World().CreateGameObject("Board").AddComponent<uikit::RectTransform>();
        auto& fitting = canvas.AddComponent<GameboardCanvasScalerAspectRatio>();
        // Filled before the first frame, because the scale is applied when the fitting starts.
        fitting._objectsToScale = {engine::Handle<uikit::RectTransform>(&board)};
        StepFrames(1);
        EXPECT_EQ(scaler.ReferenceResolution.Y, reference) << width << "x" << height;
        EXPECT_FLOAT_EQ(fitting.NewSize(), scale);
        EXPECT_FLOAT_EQ(board.LocalScale().X, scale);
        // The scale is applied in the plane; the depth stays as it was.
        EXPECT_FLOAT_EQ(board.LocalScale().Z, 1);
    }
}

// The classic board mid-turn (the first roll, Fours chosen for 12) in two aspect classes, and the opponent's replay.
class ClassicGameboardScreenshotTest : public ClassicGameboardTest {
protected:
    // 375 / 667 is about 0.562, which counts as 9:16, so the board keeps its full size. The last
    // argument switches the drawing on.
    ClassicGameboardScreenshotTest()
        : ClassicGameboardTest(375, 667, true)
    { }
};
class ClassicGameboardThreeByFourTest : public ClassicGameboardTest {
protected:
    // 450 / 600 is exactly 3:4, the shape for which the board is scaled to 0.9.
    ClassicGameboardThreeByFourTest()
        : ClassicGameboardTest(450, 600, true)
    { }
};

// Opening on the device player's turn: the opponent's last roll is replayed over the bottom of the board, above the
// dice and the play button.
TEST_F(ClassicGameboardScreenshotTest, TheOpponentsReplayOnANineBySixteenScreen)
{
    OpenOnTop();
    // The same moment at which the replay test above finds the tray and its banner showing.
    AdvanceTime(0.5);
    ExpectScreen("ClassicGameboardOpponentReplay9x16");
}

TEST_F(ClassicGameboardScreenshotTest, MidTurnOnANineBySixteenScreen)
{
    auto board = OpenOnTop();
    // The opponent's replay has left the board.
    AdvanceTime(8);
    board->Roll();
    Cell(RollCategory::Fours).OnScoreCellClick();
    // Gives the roll and the selection time to settle, so the picture does not depend on a
    // half-finished animation.
    AdvanceTime(0.5);
    ExpectScreen("ClassicGameboardMidTurn9x16");
}

// The played roll's dice on their way from the tray to the chosen cell, above the board.
TEST_F(ClassicGameboardScreenshotTest, ThePlayedDiceFlyingToTheirCellOnANineBySixteenScreen)
{
    auto board = OpenOnTop();
    AdvanceTime(8);
    board->Roll();
    AdvanceTime(1);
    Cell(RollCategory::Fours).OnScoreCellClick();
    board->TrySubmitTurn(true);
    // Part of the way through the flight: after two frames no die has landed, and after 1.5
    // seconds all five have.
    AdvanceTime(0.45);
    ExpectScreen("ClassicGameboardDiceInFlight9x16");
}

TEST_F(ClassicGameboardThreeByFourTest, MidTurnOnAThreeByFourScreenWithTheBoardScaledDown)
{
    auto board = OpenOnTop();
    AdvanceTime(8);
    board->Roll();
    Cell(RollCategory::Fours).OnScoreCellClick();
    AdvanceTime(0.5);
    // Checked before the picture is compared, so a wrong scale is reported as a number and not
    // just as an image that differs.
    auto* fitting = Screen->GetGameObject().GetComponent<GameboardCanvasScalerAspectRatio>();
    ASSERT_NE(fitting, nullptr);
    EXPECT_FLOAT_EQ(fitting->NewSize(), 0.9f);
    ExpectScreen("ClassicGameboardMidTurn3x4");
}

} // namespace
} // namespace ruvo::ui
