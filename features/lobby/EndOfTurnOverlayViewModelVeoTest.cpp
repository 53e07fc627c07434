/*
 * Drives the overlay through a small built scene and checks when it slides in, how its strip is
 * filled and how it looks. The fixture registers a fake board service, builds the overlay under a
 * board canvas and then gives that service a board on the opponent's turn. Tests swap the board or
 * hide its screen, raise an event or call the overlay, step frames and read its flags, animator
 * state and panel. The strip test swaps the retrievers for recorders that log the budget offered
 * to them, and the screenshot tests compare a software-drawn picture with a stored one.
 */
#include "features/lobby/EndOfTurnOverlayViewModelVeo.h"
#include "features/lobby/EndOfTurnOverlayScene.h"

#include "core/competitive/Towers.h"
#include "features/friends/ISuggestedUsersManager.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "features/showdown/ITowersManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"
#include "ui/theming/ITextureManager.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_screen;

// The board's screen as the gameboard service hands it out: up and visible unless the test hides it.
class BoardScreen final : public ViewModel, public IGameboardScreen {
public:
    // Reports a transition that is already over, so the tests have no board animation of this kind
    // to wait for.
    bool IsTransitioning() const override { return false; }
    bool TransitionSegueComplete() const override { return true; }
    void Show(bool, bool, bool, bool) override { }
};

// Tests write Board and Screen directly to change what the overlay sees; the change counts from
// the next time the overlay asks. The request methods answer false and leave Board alone, so a
// board appears or changes only when a test assigns it.
class OverlayService final : public IGameboardService {
public:
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return Board; }
    IGameboardScreen* GameboardViewModel() const override { return Screen; }
    bool RequestGameboard(const std::shared_ptr<GameGetResponse>&, engine::Handle<engine::GameObject>, bool) override
    {
        return false;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }

    std::shared_ptr<ruvo::Gameboard> Board;
    // Not owned: the component belongs to the canvas object in the test world, while the service
    // itself is shared with the service factory.
    BoardScreen* Screen = nullptr;
};

// A source of games that records what it was asked; honoursMax false answers everything it has (tournaments).
struct Recorder final : GamesRetriever {
    explicit Recorder(std::size_t available, bool honoursMax = true)
        : Available(available)
        , HonoursMax(honoursMax)
    { }
    // Logs the budget before answering and replaces the previous games instead of adding to them.
    // With 10 available and a budget of 8 it yields 8; with HonoursMax false, 9 available and a
    // budget of 5 it yields all 9.
    std::size_t Retrieve(std::size_t maxCount) override
    {
        Asked.push_back(maxCount);
        Games.clear();
        const auto count = HonoursMax ? std::min(maxCount, Available) : Available;
        for (std::size_t i = 0; i < count; ++i)
            Games.push_back(std::make_shared<GameInfoDto>());
        return count;
    }
    std::size_t Available;
    bool HonoursMax;
    std::vector<std::size_t> Asked;
};

// Makes inherited members public so that a test can put its own retrievers in and read the budgets
// they receive.
struct StripOverlay final : EndOfTurnOverlayViewModelVeo {
    using EndOfTurnOverlayViewModelVeo::_gamesRetrievers;
    using EndOfTurnOverlayViewModelVeo::_hasTransitionedIn;
    using EndOfTurnOverlayViewModelVeo::_newDMSGamesRetriever;
};

class EndOfTurnOverlayTest : public GameboardScreenFixture {
protected:
    // The order counts. Types and the board service are registered before Build, so the overlay's
    // objects can find them, and a frame passes before the canvas is told it has loaded. The board
    // is assigned last, so the overlay loads with no board open and begins hidden.
    EndOfTurnOverlayTest()
    {
        EndOfTurnOverlayScene::RegisterTypes(engine::TypeRegistry::Shared());
        CommonServiceFactory::Register<IGameboardService>(Boards);
        auto& canvas = scenes::AddScreenCanvas(World(), "GameboardCanvas", 0);
        Boards->Screen = &canvas.GetGameObject().AddComponent<BoardScreen>();
        Overlay = &EndOfTurnOverlayScene::Build(World(), canvas.GetGameObject());
        StepFrames(1);
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded");
        Boards->Board = BoardOnOpponentsTurn(GameStatus::Playing);
    }

    // Naming the opponent as current player is what makes this not the player's turn. A status
    // other than Playing also gets an outcome, so that the record describes a finished game.
    std::shared_ptr<DynamicGameboard> BoardOnOpponentsTurn(GameStatus status)
    {
        auto record = MakeGame(std::vector<std::int32_t>(15, 2), "game-1");
        record->CurrentPlayerId = OpponentUserId;
        record->Status = status;
        if (status != GameStatus::Playing)
            record->Outcome = GameOutcome::Lost;
        auto game = std::make_shared<HeadToHeadGame>(record, GameType::PvP);
        return std::make_shared<DynamicGameboard>(game, std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, nullptr);
    }

    // Reads the state of the animator's first layer, which lets tests tell a finished slide
    // ("Shown" or "Hidden") from one that has merely been triggered.
    std::string SlideState() const
    {
        return Overlay->GetGameObject().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).Name;
    }

    // Looks at the panel's own active flag, so the answer does not depend on whether its parents
    // are active.
    bool PanelShown() const { return Overlay->GetGameObject().Find("Content")->ActiveSelf(); }

    std::shared_ptr<OverlayService> Boards = std::make_shared<OverlayService>();
    EndOfTurnOverlayViewModelVeo* Overlay = nullptr;
};

TEST_F(EndOfTurnOverlayTest, ShowsAtOnceOnTheOpponentsTurnAndHidesAgainWhenTheTurnComesBack)
{
    EXPECT_FALSE(PanelShown());
    // The true skips the wait, so the overlay has no scoreboard spin to sit out and two frames are
    // enough to reach the final state.
    DomainEvents::Raise(UpdateEotoVisibilityEvent {true});
    StepFrames(2);
    EXPECT_TRUE(Overlay->IsShowing());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(SlideState(), "Shown");

    // This record keeps the current player that MakeGame gives it, where BoardOnOpponentsTurn
    // would put the opponent, so the turn is the player's again.
    auto record = MakeGame(std::vector<std::int32_t>(15, 2), "game-1");
    Boards->Board = std::make_shared<DynamicGameboard>(std::make_shared<HeadToHeadGame>(record, GameType::PvP),
        std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(),
        std::make_shared<LocalRollService>(), true, nullptr);
    // Raised after the board is swapped, because the overlay reads the current board when it
    // handles the event. The id matches the game on the board.
    DomainEvents::Raise(GameboardRefreshEvent {"game-1"});
    StepFrames(2);
    EXPECT_FALSE(Overlay->IsShowing());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(SlideState(), "Hidden");
}

// No frames are stepped here, so IsShowing has to change within the call to UpdateEotoVisibility
// itself.
TEST_F(EndOfTurnOverlayTest, StaysHiddenForAFinishedGameOrAHiddenBoard)
{
    Boards->Board = BoardOnOpponentsTurn(GameStatus::Won);
    Overlay->UpdateEotoVisibility(true);
    EXPECT_FALSE(Overlay->IsShowing()) << "a game over shows the end-of-game screen instead";
    Boards->Board = BoardOnOpponentsTurn(GameStatus::Playing);
    Boards->Screen->SetIsVisible(false);
    Overlay->UpdateEotoVisibility(true);
    EXPECT_FALSE(Overlay->IsShowing()) << "no board screen up";
    // The closing step uses the same overlay and board with the screen visible again. It proves
    // that the earlier refusals came from the conditions and not from an overlay that could not
    // show at all.
    Boards->Screen->SetIsVisible(true);
    Overlay->UpdateEotoVisibility(true);
    EXPECT_TRUE(Overlay->IsShowing());
}

TEST_F(EndOfTurnOverlayTest, WaitsForTheScoreboardSpinWhileTheSubmissionAnimates)
{
    // A running submission animation is what makes the overlay wait; without it, the event below
    // would show the overlay at once.
    Boards->Board->TrackSubmissionAnimationStarted();
    DomainEvents::Raise(UpdateEotoVisibilityEvent {});
    StepFrames(3);
    EXPECT_FALSE(Overlay->IsSlideInTriggered()) << "not before the spin";
    // The overlay recognises the spin by its action name and queue, so both must match. The action
    // lasts 0.5 seconds: two frames later it is still running, and advancing by 0.6 takes it past
    // its end.
    Sequencer->QueueDelay(
        EndOfTurnOverlayViewModelVeo::SpinActionName, ActionSequencer::ActionQueueType::GameboardMainQueue, 0.5);
    StepFrames(2);
    EXPECT_FALSE(Overlay->IsSlideInTriggered()) << "the spin is still running";
    AdvanceTime(0.6);
    StepFrames(2);
    EXPECT_TRUE(Overlay->IsSlideInTriggered());
    EXPECT_TRUE(PanelShown());
    // Moves the clock past the whole limit after the overlay has already shown, so that a time-out
    // left over from the wait would fire now. It must neither hide the panel nor restart the
    // slide.
    AdvanceTime(EndOfTurnOverlayViewModelVeo::SpinWaitLimitSeconds);
    StepFrames(2);
    EXPECT_EQ(SlideState(), "Shown") << "the time-out finds the show done";
}

TEST_F(EndOfTurnOverlayTest, ASpinThatNeverComesEndsTheWaitByTheTimeOut)
{
    Boards->Board->TrackSubmissionAnimationStarted();
    Overlay->UpdateEotoVisibility(false);
    // With a limit of 3 seconds this stops at 2.5, just before the time-out; the further second
    // below reaches 3.5, just after it. No spin is ever queued, so the time-out alone can trigger
    // the slide.
    AdvanceTime(EndOfTurnOverlayViewModelVeo::SpinWaitLimitSeconds - 0.5);
    EXPECT_FALSE(Overlay->IsSlideInTriggered());
    AdvanceTime(1);
    StepFrames(2);
    EXPECT_TRUE(Overlay->IsSlideInTriggered());
    EXPECT_TRUE(PanelShown());
}

TEST_F(EndOfTurnOverlayTest, TheStripFillsAgainstItsBudgetInRetrieverOrder)
{
    // A separate, bare overlay, so the recorders do not disturb the one the fixture built.
    auto& strip = World().CreateGameObject("Strip").AddComponent<StripOverlay>();
    StepFrames(1);
    // Set by hand before the games are retrieved, since this strip sits on no screen that would
    // take it through a transition.
    strip._hasTransitionedIn = true;
    // Available holds one count for each slot, but slot 3 takes its count from
    // TournamentsAvailable instead. ExpectedAsks is the budget each slot should be offered, and
    // Shown the number of cards that result.
    struct Case {
        const char* Name;
        std::vector<std::size_t> Available;
        std::size_t TournamentsAvailable;
        std::vector<std::size_t> ExpectedAsks;
        std::size_t Shown;
    };
    // Slots: wagering, regular, tree climb, tournaments, Victory Rush, towers, challenged wagering, challenged
    // regular, match of the day, new towers, feast, Ruvo World, game night.
    const Case cases[] = {
        {"ten regular games", {0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8},
        {"one new tower", {0, 2, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}, 0, {8, 8, 6, 6, 6, 6, 6, 6, 6, 1, 5, 5, 5}, 3},
        {"tournaments pass the cap", {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 9,
            {8, 8, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 12},
    };
    // Each slot is offered what the earlier ones left. In the second case 8 less 2 regular games
    // leaves 6; new towers are offered just 1 although 5 exist, and the slots after them get 5,
    // for 3 cards in total. In the third, 3 regular games leave 5, the 9 tournaments overrun that,
    // and the budget stops at 0 instead of going negative, for 12 cards.
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<Recorder>> recorders;
        strip._gamesRetrievers.clear();
        for (std::size_t slot = 0; slot < c.Available.size(); ++slot) {
            // Slot 3 holds the tournaments, whose recorder ignores the budget; that is how the
            // strip can grow beyond its cap.
            auto recorder = slot == 3 ? std::make_shared<Recorder>(c.TournamentsAvailable, false)
                                      : std::make_shared<Recorder>(c.Available[slot]);
            recorders.push_back(recorder);
            strip._gamesRetrievers.push_back(recorder);
        }
        // The strip knows the new towers' retriever by this pointer, so it must be the very object
        // in slot 9. Otherwise that slot would be offered the full remaining 6 instead of 1.
        strip._newDMSGamesRetriever = recorders[9];
        strip.RetrieveAllGames();
        std::vector<std::size_t> asked;
        // at(0) throws for a recorder that was not asked, so this also checks that slots are still
        // asked once the budget is down to 0.
        for (const auto& recorder : recorders)
            asked.push_back(recorder->Asked.at(0));
        EXPECT_EQ(asked, c.ExpectedAsks) << c.Name;
        EXPECT_EQ(strip.StripGames().Get<engine::Sequence>().size(), c.Shown) << c.Name;
    }
}

TEST_F(EndOfTurnOverlayTest, WithoutAClimbTheTreeClimbSlotYieldsNothingAndTheOrderIsFixed)
{
    Overlay->DefineRetrievers();
    // An assertion that ends the test, because the lines below index into the list. The empty
    // retriever in slot 2 keeps the count at 13, so the later slots hold their positions with or
    // without a climb.
    ASSERT_EQ(Overlay->Retrievers().size(), 13u);
    EXPECT_NE(dynamic_cast<EmptyGamesRetriever*>(Overlay->Retrievers()[2].get()), nullptr) << "no current tree climb";
    EXPECT_NE(dynamic_cast<WageringGamesRetriever*>(Overlay->Retrievers()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<RegularGamesRetriever*>(Overlay->Retrievers()[1].get()), nullptr);
}

// The overlay drawn by the software back end over the board on a 375 x 667 portrait screen.
class EndOfTurnOverlayScreenshotTest : public EndOfTurnOverlayTest {
protected:
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    // Declared after Backend because it is built from it. The base fixture has already built the
    // overlay by the time these members are made.
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(EndOfTurnOverlayScreenshotTest, TheOverlayOverTheBoard)
{
    World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
        = {0, 0, 0, 1};
    // Skips the wait so the picture catches the overlay at rest, with the frames below giving it
    // time to finish sliding and be drawn.
    Overlay->UpdateEotoVisibility(true);
    StepFrames(3);
    const auto image = Backend->ReadScreen();
    ASSERT_TRUE(image);
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_LOBBY_SCREENSHOTS) + "/EndOfTurnOverlay.png",
        std::string(RUVO_LOBBY_TESTDATA) + "/EndOfTurnOverlay.png", "EndOfTurnOverlay");
}

// The promo cards' sources: one suggested player for each match card, one tower, pictures at once.
class PromoUsers final : public ISuggestedUsersManager {
public:
    std::shared_ptr<SuggestedUser> MatchOfTheDayUser() const override { return Of("Mara", 14); }
    // A single user leaves the rematch card's random pick with index 0 alone, which keeps the
    // screenshot repeatable.
    std::vector<std::shared_ptr<SuggestedUser>> NonPromotedUsers() const override { return {Of("Ivo", 27)}; }
    void StartMatchOfTheDayGame(GameReply, StartContext) override { }
    std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)>) override { return 1; }
    void UnsubscribePropertyChanged(std::uint64_t) override { }

    // The level doubles as the id, so the two users differ in both, and the name goes into the
    // picture's address.
    static std::shared_ptr<SuggestedUser> Of(const char* name, std::int32_t level)
    {
        auto user = std::make_shared<SuggestedUser>();
        user->Id = level;
        user->DisplayName = name;
        user->StarLevel = level;
        user->PictureMedium = std::string("https://pictures.test/") + name + ".png";
        return user;
    }
};

class PromoTowers final : public ITowersManager {
public:
    std::int32_t GetFreeEntriesCount() const override { return 0; }
    // Builds a new tower on each call, so a card that refreshes sees a different object each time.
    // It has one tier with one master, the least the card needs to show a name and a picture.
    std::vector<std::shared_ptr<TowerInfoModel>> Towers() const override
    {
        auto master = std::make_shared<MasterModel>();
        master->Name = "Captain Pips";
        master->AvatarPathLarge = "https://masters.test/pips.png";
        auto challenge = std::make_shared<MasterChallengeModel>();
        challenge->Master = master;
        auto tier = std::make_shared<TierModel>();
        tier->MasterChallenges = std::vector<std::shared_ptr<MasterChallengeModel>> {challenge};
        auto tower = std::make_shared<TowerInfoModel>();
        tower->Tower = std::make_shared<TowerModel>();
        tower->Tower->Tiers = std::vector<std::shared_ptr<TierModel>> {tier};
        tower->Status = std::make_shared<TowerStatusModel>();
        tower->Status->MasterChallengeStatus = MasterChallengeStatus::InProgress;
        // Counted from the same server clock the card reads, so the time left is about five hours
        // on whatever day the test runs.
        tower->Status->EntryEndTime = ServerClock::ApproximateServerTime().UtcNow() + TimeSpan::FromHours(5);
        return {tower};
    }
};

class PromoPictures final : public ITextureManager {
public:
    // Calls back before it returns, so the cards have their pictures without waiting for a
    // download. Masters get a red gradient and players a green one, told apart by the address.
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        const bool master = url.find("masters") != std::string::npos;
        onLoaded(
            scenes::GradientSprite(master ? engine::Color {0.9f, 0.4f, 0.3f, 1} : engine::Color {0.45f, 0.8f, 0.6f, 1},
                master ? engine::Color {0.5f, 0.2f, 0.2f, 1} : engine::Color {0.2f, 0.5f, 0.4f, 1}, url));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }
};

TEST_F(EndOfTurnOverlayScreenshotTest, ThePromoCardsAboveThePanel)
{
    // Registered before the overlay is shown, because the cards look for their services when they
    // start or are enabled.
    CommonServiceFactory::Register<ISuggestedUsersManager>(std::make_shared<PromoUsers>());
    CommonServiceFactory::Register<ITowersManager>(std::make_shared<PromoTowers>());
    CommonServiceFactory::Register<ITextureManager>(std::make_shared<PromoPictures>());
    World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
        = {0, 0, 0, 1};
    Overlay->UpdateEotoVisibility(true);
    StepFrames(3);
    const auto image = Backend->ReadScreen();
    // Removed before the assertion, which would leave the test on failure and so let these fakes
    // stay registered for later tests.
    CommonServiceFactory::Unregister<ITextureManager>();
    CommonServiceFactory::Unregister<ITowersManager>();
    CommonServiceFactory::Unregister<ISuggestedUsersManager>();
    ASSERT_TRUE(image);
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_LOBBY_SCREENSHOTS) + "/EndOfTurnPromoCards.png",
        std::string(RUVO_LOBBY_TESTDATA) + "/EndOfTurnPromoCards.png", "EndOfTurnPromoCards");
}

} // namespace
} // namespace ruvo::ui
