/*
 * Runs the pregame service against a small built scene and a clock the tests step by hand, then
 * checks what it did through three channels: the events it raises, the recorded calls of the show
 * action, and its flags. The fixture registers the user and tutorial services, builds the header
 * and board, and packs a game into a transition; opening that transition starts a run. The scene
 * must be built before a transition is made, because the transition copies the board pointer at
 * that moment. From then on the tests advance time and set the board's completion flag themselves
 * to let a run finish.
 */
#include "features/presentation/PregameAnimationService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/LocalGameData.h"
#include "features/gameboard/GameboardScoresViewModel.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/PreGameAvatarAnimation.h"
#include "features/presentation/PregameTestSupport.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/root/HeaderViewModel.h"
#include "features/tutorial/ITutorialManager.h"
#include "game/gameboard/GameboardTestSupport.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_gameboard;
using presentationtest::Journal;

class FakeTutorial final : public ITutorialManager {
public:
    // The tutorial counts as finished throughout, so the saved bot game is the one input a test
    // varies. A null State, the default, stands for no saved bot game.
    TutorialPhase CurrentTutorialPhase() const override { return TutorialPhase::Finished; }
    void SetCurrentTutorialPhase(TutorialPhase) override { }
    bool HasFinishedTutorial() const override { return true; }
    void ShowTutorial(TutorialVersion, bool, std::function<void()>, bool) override { }
    // Hands out the same object the test holds, so a test can edit the cells in place between two
    // calls to the service.
    std::shared_ptr<CatBotGameState> CachedCatBotGameState() const override { return State; }
    std::shared_ptr<CatBotGameState> State;
};

// The board's screen: a view model whose entrance completes when the test says so, with the scores panel's two
// avatar spots.
class FakeBoard final : public ViewModel, public IGameboardScreen {
public:
    bool IsTransitioning() const override { return false; }
    // Reads the flag that the transition's IsComplete also reads, so both ways of asking about the
    // entrance agree.
    bool TransitionSegueComplete() const override { return Complete; }
    void Show(bool, bool, bool, bool) override { }
    bool Complete = false;
};

// The status and turn count are written into the record before the game object is built around it.
// Only Player1's turn count is set.
std::shared_ptr<HeadToHeadGame> Game(GameStatus status, int deviceTurns, StartContext context = StartContext::Unknown)
{
    auto record = MakeGame(std::vector<std::int32_t>(15, 2));
    record->Status = status;
    record->Player1->State->TurnCount = deviceTurns;
    return std::make_shared<HeadToHeadGame>(record, GameType::PvP, context);
}

class PregameAnimationServiceTest : public pregametest::PregameFixture {
protected:
    PregameAnimationServiceTest()
    {
        // Members are constructed before this body runs, so Service already exists when the user
        // and tutorial are registered; its constructor cannot count on finding them.
        CommonServiceFactory::Register<ILoggedInUser>(std::make_shared<FixedUser>(DeviceUserId));
        CommonServiceFactory::Register<ITutorialManager>(Tutorial);
    }
    ~PregameAnimationServiceTest() override
    {
        // Feature service and device info are process-wide and set by only some tests; clearing
        // them here keeps a feature turned on in one test from leaking into the next.
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
        CommonServiceFactory::Unregister<ITutorialManager>();
        CommonServiceFactory::Unregister<ILoggedInUser>();
    }

    // The header with the device player's avatar, and a board whose scores panel holds both avatar spots.
    void BuildHeaderAndBoard()
    {
        auto& header = World().CreateGameObject("Header");
        // The header stays inactive while its component is added and the main menu flag is set, so
        // the flag already has its value when the header becomes active.
        header.SetActive(false);
        header.SetParent(CanvasObject);
        header.AddComponent<uikit::RectTransform>();
        header.AddComponent<HeaderViewModel>()._isOnMainMenu = true;
        header.SetActive(true);
        Rect("Avatar", &header, -300, 600, 110).GetGameObject().AddComponent<AvatarViewModelVeo>();
        auto& board = Rect("Board", nullptr, 0, 0, 750).GetGameObject();
        Board = &board.AddComponent<FakeBoard>();
        auto& scores = Rect("Scores", &board, 0, 500, 700).GetGameObject();
        scores.AddComponent<GameboardScoresViewModel>();
        // The two spots have different X positions, -250 and 250, so a flight that ends on the
        // wrong player's side fails the position check.
        PlayerSpot = &Rect("PlayerSpot", &scores, -250, 0, 90);
        PlayerSpot->GetGameObject().AddComponent<AvatarViewModelVeo>();
        OpponentSpot = &Rect("OpponentSpot", &scores, 250, 0, 90);
        OpponentSpot->GetGameObject().AddComponent<AvatarViewModelVeo>();
        StepFrames(1);
    }

    PregameTransition Transition(std::shared_ptr<GameData> game)
    {
        PregameTransition transition;
        transition.GameData = std::move(game);
        transition.Screen = Board;
        // Each call is appended in order, so an extra or repeated opening shows up as a longer
        // list; ShownAt keeps only the time of the latest call.
        transition.ShowAction = [this](bool didShow, bool skipSnapshot) {
            Shown.push_back({didShow, skipSnapshot});
            ShownAt = Now();
        };
        // Evaluated anew on each call, so a test can complete the entrance in the middle of a run.
        // Without a board it stays false and the run has to end by its time bound.
        transition.IsComplete = [this] { return Board && Board->Complete; };
        return transition;
    }

    void Open(PregameTransition transition)
    {
        // The opening is claimed before the run is started, so the service reports a transition
        // from the first moment; the run itself is what clears it.
        Service.SetIsTransitioning(true);
        Service.RunTransitionAnimation(std::move(transition));
    }

    static void TurnOnEndOfGameAnimationsV2()
    {
        auto device = std::make_shared<DeviceInfo>();
        // Client version 6.0.0 lies above the 5.0.0 listed for the feature below, so the version
        // condition is met and the switch alone decides.
        device->ClientVersion = {6, 0, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{"Head2HeadEndOfGameAnimationsV2", {5, 0, 0}}});
        FeatureService::Instance().SetFeature("Head2HeadEndOfGameAnimationsV2");
    }

    double Now() { return World().GetTime().ScaledTime(); }

    static uikit::Vector3 Where(const engine::GameObject* object)
    {
        // A missing object gives a position a million units away, so a comparison fails with a
        // readable number instead of dereferencing null.
        return object ? uikit::RectTransform::Of(*object)->Position() : uikit::Vector3 {-1e6F, 0, 0};
    }

    std::shared_ptr<FakeTutorial> Tutorial = std::make_shared<FakeTutorial>();
    PregameAnimationService Service;
    FakeBoard* Board = nullptr;
    uikit::RectTransform* PlayerSpot = nullptr;
    uikit::RectTransform* OpponentSpot = nullptr;
    std::vector<std::pair<bool, bool>> Shown;
    // Stays -1 until the show action is called.
    double ShownAt = -1;
};

TEST_F(PregameAnimationServiceTest, TheIntroIsForAFreshOpenGameAndForABotGameBeforeEitherSideHasScored)
{
    struct Case {
        const char* Name;
        GameStatus Status;
        int DeviceTurns;
        bool Expected;
    };
    const Case cases[] {
        {"playing, no turn taken", GameStatus::Playing, 0, true},
        {"searching", GameStatus::Searching, 0, true},
        {"requested", GameStatus::Requested, 0, true},
        {"one turn taken", GameStatus::Playing, 1, false},
        {"won", GameStatus::Won, 0, false},
        {"expired", GameStatus::Expired, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Service.ShouldShowPregameAnim(*Game(c.Status, c.DeviceTurns), false), c.Expected) << c.Name;

    // Three turns would rule out the intro under the ordinary rule, as the one-turn case above
    // shows; the bot game ignores turns and looks at the saved cells.
    const auto bot = Game(GameStatus::Playing, 3);
    EXPECT_TRUE(Service.ShouldShowPregameAnim(*bot, true)) << "no saved bot game";
    Tutorial->State = std::make_shared<CatBotGameState>();
    // A cell of -1 is empty. Zero is a real score, so changing a single opponent cell from -1 to 0
    // is enough to turn the answer to false.
    Tutorial->State->PlayerGameboard = std::vector<std::int32_t>(13, -1);
    Tutorial->State->OpponentGameboard = std::vector<std::int32_t>(13, -1);
    EXPECT_TRUE(Service.ShouldShowPregameAnim(*bot, true)) << "no cell filled on either side";
    (*Tutorial->State->OpponentGameboard)[4] = 0;
    EXPECT_FALSE(Service.ShouldShowPregameAnim(*bot, true)) << "a scratched cell counts as filled";
}

TEST_F(PregameAnimationServiceTest, AnOpeningWithDefaultTimingsFliesTheAvatarsOpensTheBoardAndExitsOnTime)
{
    auto& overlay = BuildOverlay();
    BuildHeaderAndBoard();
    double shownAt = -1, flownAt = -1;
    presentationtest::OnEvent<PreGameOverlayEvent> onOverlay([&](const PreGameOverlayEvent& e) {
        // The event also carries exits, so only the entrance sets shownAt, which is the zero point
        // for the times checked below.
        if (e.IsIn)
            shownAt = Now();
    });
    presentationtest::OnEvent<PreGameAvatarAnimationEvent> onFlight(
        [&](const PreGameAvatarAnimationEvent&) { flownAt = Now(); });
    Journal<PregameAnimationCompletedEvent> completed;
    pregametest::Triggers triggers;
    overlay.AddListener(triggers);

    Open(Transition(Game(GameStatus::Playing, 0)));
    EXPECT_TRUE(Service.IsTransitioning());
    StepFrames(3);
    ASSERT_GE(shownAt, 0) << "the overlay shows";
    EXPECT_TRUE(Service.IsPreGameOverlayVisible());
    // Handles rather than raw pointers, because a flight removes itself when it ends; the handle
    // then tests false, which is checked further down.
    engine::Handle<PreGameAvatarAnimation> device = Service.DeviceAvatarAnimation();
    engine::Handle<PreGameAvatarAnimation> opponent = Service.OpponentAvatarAnimation();
    ASSERT_TRUE(device && opponent);
    EXPECT_EQ(opponent->GetGameObject().Name(), "OpponentAvatar-TEMP") << "no lobby card: a stand-in flies";
    ASSERT_EQ(device->Steps().size(), 2U) << "onto the overlay, then onto the board";

    const auto* landing = overlay.GetGameObject().Find("PreGameAvatarTargetContainer/PlayerLanding");
    // Advances by the difference to a point on the overlay's timeline, which absorbs the frames
    // already stepped. Stopping at 0.75 s lands just past the expected flight start at 0.7 s.
    AdvanceTime(shownAt + 0.75 - Now());
    EXPECT_NEAR(flownAt - shownAt, 0.7, 0.05);
    AdvanceTime(shownAt + 1.25 - Now());
    EXPECT_NEAR(Where(device->Clone()).X, Where(landing).X, 0.01) << "landed on the overlay by 1.2 s";
    EXPECT_NEAR(Where(device->Clone()).Y, Where(landing).Y, 0.01);

    AdvanceTime(shownAt + 3.3 - Now());
    EXPECT_NEAR(ShownAt - shownAt, 3.2, 0.05) << "the board opens at 3.2 s";
    EXPECT_EQ(Shown, (std::vector<std::pair<bool, bool>> {{true, true}}));
    EXPECT_TRUE(Service.IsGameboardServiceVisible());
    EXPECT_FALSE(Service.IsPreGameOverlayVisible());

    // The exit is bracketed: at 5.1 s only the entrance trigger has fired, and 0.15 s later, at
    // 5.25 s, the exit has too.
    AdvanceTime(shownAt + 5.1 - Now());
    EXPECT_EQ(triggers.Tags, std::vector<std::string> {"In"});
    AdvanceTime(0.15);
    EXPECT_EQ(triggers.Tags, (std::vector<std::string> {"In", "Out"})) << "the exit starts at 5.2 s";
    // The header's own avatar has no fade: its flight ends as it lands; the opponent's stand-in fades out after.
    EXPECT_FALSE(device) << "the device player's flight ended on the board";
    ASSERT_TRUE(opponent);
    EXPECT_NEAR(Where(opponent->Clone()).X, Where(&OpponentSpot->GetGameObject()).X, 0.01) << "on the board by 5.2 s";
    EXPECT_NEAR(Where(opponent->Clone()).Y, Where(&OpponentSpot->GetGameObject()).Y, 0.01);
    EXPECT_TRUE(Service.IsTransitioning()) << "until the board's entrance completes";

    // The run has been held open only by the entrance; two frames are enough for it to notice and
    // finish.
    Board->Complete = true;
    StepFrames(2);
    EXPECT_FALSE(Service.IsTransitioning());
    EXPECT_FALSE(overlay.GetGameObject().ActiveSelf()) << "dismissed";
    ASSERT_EQ(completed.Events.size(), 1U);
    EXPECT_TRUE(completed.Events[0].IsActive);
    AdvanceTime(1.5);
    EXPECT_EQ(Service.DeviceAvatarAnimation(), nullptr) << "the flights removed themselves";
    EXPECT_EQ(Service.OpponentAvatarAnimation(), nullptr);
    EXPECT_EQ(CanvasObject->Find("Header/OpponentAvatar-TEMP"), nullptr) << "the stand-in is gone";
}

TEST_F(PregameAnimationServiceTest, WhoOpensTheBoardAfterTheIntroDependsOnTheFeatureTheSceneAndTheBotGame)
{
    struct Case {
        const char* Name;
        GameStatus Status;
        int DeviceTurns;
        StartContext Context;
        bool V2, TournamentsScene;
        // The expected show action calls as (did show, skip snapshot). An empty list means the
        // service must not open the board at all.
        std::vector<std::pair<bool, bool>> Expected;
        bool ServiceVisible;
    };
    const Case cases[] {
        {"qualifying, feature off", GameStatus::Playing, 0, StartContext::Unknown, false, false, {{true, true}}, true},
        {"qualifying, feature on: the loading flow opens it", GameStatus::Playing, 0, StartContext::Unknown, true,
            false, {}, false},
        {"not qualifying but the tournaments scene loads", GameStatus::Playing, 2, StartContext::Unknown, false, true,
            {}, false},
        {"not qualifying: opened at once without intro", GameStatus::Won, 0, StartContext::Unknown, false, false,
            {{false, false}}, true},
        {"the bot game", GameStatus::Playing, 0, StartContext::FTUEForcedBotPlayGame, true, false, {{true, false}},
            false},
    };
    BuildOverlay();
    BuildHeaderAndBoard();
    // The cases share one service, so leftovers count: the first case leaves the board marked as
    // shown by the service, and the second expects that flag to be false again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.V2)
            TurnOnEndOfGameAnimationsV2();
        Journal<PreGameOverlayEvent> overlay;
        Shown.clear();
        // The entrance is complete from the start, so a run lasts only as long as its own
        // animation; 8 s covers the exit at 5.2 s and stays below the 10 s completion bound.
        Board->Complete = true;
        auto transition = Transition(Game(c.Status, c.DeviceTurns, c.Context));
        transition.WillLoadTournamentScene = c.TournamentsScene;
        Open(std::move(transition));
        AdvanceTime(8);
        EXPECT_EQ(Shown, c.Expected);
        EXPECT_EQ(Service.IsGameboardServiceVisible(), c.ServiceVisible);
        // Only a single (false, false) call means no intro. An empty list still expects one, so
        // the tournaments case with two turns taken plays it although the game does not qualify.
        const bool introPlayed = c.Expected != std::vector<std::pair<bool, bool>> {{false, false}};
        EXPECT_EQ(std::any_of(overlay.Events.begin(), overlay.Events.end(), [](const auto& e) { return e.IsIn; }),
            introPlayed);
        EXPECT_FALSE(Service.IsTransitioning());
        // Turns the feature off again for the next case; the device info may stay, since the
        // feature is switched on per case.
        CommonServiceFactory::Unregister<FeatureService>();
    }
}

TEST_F(PregameAnimationServiceTest, AStalledEntranceEndsTheRunAfterItsBoundAndANewOpeningCanFollow)
{
    BuildOverlay();
    BuildHeaderAndBoard();
    Journal<PregameAnimationCompletedEvent> completed;
    Open(Transition(Game(GameStatus::Playing, 0)));
    AdvanceTime(5.5);
    EXPECT_TRUE(Service.IsTransitioning());
    // At 5.5 s the exit has begun and the run is waiting. Adding the 10 s bound and 0.2 s of slack
    // passes the end of that wait.
    AdvanceTime(PregameAnimationService::CompletionWaitSeconds + 0.2);
    EXPECT_FALSE(Service.IsTransitioning()) << "the entrance never completed, and the run still ended";
    EXPECT_EQ(completed.Events.size(), 1U);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "did not complete in time"), 1U);

    Board->Complete = true;
    Shown.clear();
    // The same service takes a second opening after the timeout. A won game has no intro, so the
    // board opens without the overlay's delays.
    Open(Transition(Game(GameStatus::Won, 0)));
    AdvanceTime(3);
    EXPECT_EQ(Shown.size(), 1U);
    EXPECT_FALSE(Service.IsTransitioning());
}

TEST_F(PregameAnimationServiceTest, WithoutAnOverlayTheBoardOpensAtOnce)
{
    BuildHeaderAndBoard();
    Board->Complete = true;
    Journal<PregameAnimationCompletedEvent> completed;
    // This game qualifies for the intro, yet the show action must report that none was shown, and
    // the completion event must still be raised once.
    Open(Transition(Game(GameStatus::Playing, 0)));
    StepFrames(2);
    EXPECT_EQ(Shown, (std::vector<std::pair<bool, bool>> {{false, false}}));
    EXPECT_FALSE(Service.IsTransitioning());
    EXPECT_EQ(completed.Events.size(), 1U);
}

} // namespace
} // namespace ruvo::ui
