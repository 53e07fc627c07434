/*
 * Checks the gameboard services from the request for a board to the moment it shows, against
 * doubles for the alerts, splash, intro, screens and navigation. A typical test makes a request,
 * steps the world so the service's waits can move on, then fires by hand the callback a double has
 * kept, such as an alert's answer or the splash's completion, and looks at what happened in
 * between. Time is advanced explicitly, so time-outs are tested on both sides of their limit. The
 * service locator, features, device info and domain event handlers are reached through static
 * calls, so tests undo what they registered there.
 */
#include "game/gameboard/GameboardService.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/games/ColumnDto.h"
#include "core/games/GameLayoutDto.h"
#include "core/games/GridGameLayoutDto.h"
#include "core/live_events/GameEventResponse.h"
#include "game/gameboard/IGameboardVariantScenes.h"
#include "game/manager/GameEntryTestSupport.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/LocalGameDataExtensions.h"
#include "game/model/GameDataUpdateEvent.h"
#include "services/features/FeatureService.h"
#include "services/network/DeviceInfo.h"

#include <gtest/gtest.h>

namespace ruvo::gamestest {
namespace {

class GameboardServiceTest : public GameEntryFixture {
protected:
    // Reads the raw comma-separated preference, so a test can see the order of the ids and an
    // empty entry, neither of which HasSeenConfirmationForGame would reveal.
    std::string StoredConfirmations() const
    {
        return Service->GetWorld().GetPreferences().GetString(GameboardServiceBase::GameIdsShownConfirmationKey);
    }

    // Starts from a layout without columns and adds the solitaire one, so the request takes the
    // path of a variant with its own scene, "LoadScene.Solitaire".
    static std::shared_ptr<GameEventResponse> SolitaireGame(const char* id)
    {
        auto response = EventGame(id, GameEventType::TournamentsX, false);
        response->Game->GameLayout->SolitaireLayout = std::make_shared<SolitaireGameLayoutDto>();
        return response;
    }
    // Sets a client version as well as the feature itself: 6.0.0 lies above the 5.0.0 listed for
    // the feature, so the version does not hold it back.
    static void TurnOn(const char* feature)
    {
        auto device = std::make_shared<DeviceInfo>();
        device->ClientVersion = {6, 0, 0};
        DeviceInfo::SetInstance(device);
        FeatureService::Instance().SetFeatureVersions({{feature, {5, 0, 0}}});
        FeatureService::Instance().SetFeature(feature);
    }
    // Drops the whole feature service and the device info instead of clearing one feature, so
    // nothing set by TurnOn carries over into the next test.
    static void TurnFeaturesOff()
    {
        CommonServiceFactory::Unregister<FeatureService>();
        DeviceInfo::SetInstance(nullptr);
    }
    // A test opts into the splash by calling this before its request, because the services look
    // the splash up when they need it and open boards without one otherwise.
    FakeSplash& Splash()
    {
        CommonServiceFactory::Register<IGameboardSplash>(Doubles->Splash);
        return *Doubles->Splash;
    }

    // With columns false the layout object exists but names no kind of board. A request for such a
    // game is refused, unless the caller fills in another layout first, as SolitaireGame does.
    static std::shared_ptr<GameEventResponse> EventGame(const char* id, GameEventType type, bool columns)
    {
        auto response = std::make_shared<GameEventResponse>();
        response->EventId = "event-1";
        response->EventType = type;
        response->Game = std::make_shared<GameDtoV2>();
        response->Game->GameId = id;
        response->Game->GameLayout = std::make_shared<GameLayoutDto>();
        if (columns) {
            response->Game->GameLayout->ColumnLayout = std::make_shared<ColumnGameLayoutDto>();
        }
        return response;
    }
};

TEST_F(GameboardServiceTest, AChallengeAsksOnceAndTheListKeepsTheTenNewestEntries)
{
    auto challenge = Challenge("C1");
    EXPECT_TRUE(Service->RequestGameboard(challenge, {}, false));
    ASSERT_EQ(Presenter().Alerts.size(), 1U);
    const auto& alert = Presenter().Alerts[0];
    EXPECT_TRUE(alert.IsConfirm);
    EXPECT_EQ(alert.Title, "Challenge!");
    EXPECT_EQ(alert.Message, "Opal has challenged you to a game of Ruvo! Do you accept?");
    EXPECT_TRUE(Doubles->Factory->Created.empty()) << "nothing opens before the answer";

    // Accepting does its bookkeeping at once: the id is stored and the game is set to Playing and
    // accepted before the board opens, which takes further steps.
    alert.OnAccept();
    EXPECT_EQ(StoredConfirmations(), ",C1") << "a missing list reads as one empty entry, which is kept";
    EXPECT_EQ(challenge->Game->Status, GameStatus::Playing);
    EXPECT_TRUE(challenge->Game->IsGameAccepted);
    Step(2);
    EXPECT_EQ(Doubles->Factory->Created, std::vector<std::string> {"C1"});
    EXPECT_EQ(Screen().Shows, 1);

    // Asked about already: the same challenge opens without a prompt.
    challenge->Game->Status = GameStatus::Requested;
    EXPECT_TRUE(Service->RequestGameboard(challenge, {}, false));
    EXPECT_EQ(Presenter().Alerts.size(), 1U);

    // A challenge the device player sent never asks.
    auto sent = HeadToHead("S1");
    sent->Game->Status = GameStatus::Requested;
    EXPECT_FALSE(Service->GameNeedsConfirmation(*sent->Game));

    // The stored list starts as two entries, the empty one and C1. C2 to C9 bring it to ten, and
    // C10 would be the eleventh, so the oldest entry, the empty one, drops out.
    for (int i = 2; i <= 10; ++i) {
        Service->MarkGameShownConfirmation("C" + std::to_string(i));
    }
    EXPECT_EQ(StoredConfirmations(), "C1,C2,C3,C4,C5,C6,C7,C8,C9,C10") << "the empty entry was the oldest";
    // The list is full now, so C11 pushes out C1, which then counts as a game the player has not
    // been asked about.
    Service->MarkGameShownConfirmation("C11");
    EXPECT_FALSE(Service->HasSeenConfirmationForGame("C1"));
    EXPECT_TRUE(Service->HasSeenConfirmationForGame("C11"));
}

TEST_F(GameboardServiceTest, AFailedDeclineEndsTheSpinnerReleasesTheInputAndKeepsTheGameAskedAbout)
{
    // Keeps the reply callback instead of calling it, so the test can look at the spinner while
    // the decline is still open and then choose the answer.
    struct FailingDecliner final : IGameRequestDecliner {
        void DeclineGameRequest(const std::string& gameId,
            std::function<void(const ErrorPtr&, const std::shared_ptr<GameGetResponse>&)> done) override
        {
            Declined.push_back(gameId);
            Done = std::move(done);
        }
        std::vector<std::string> Declined;
        std::function<void(const ErrorPtr&, const std::shared_ptr<GameGetResponse>&)> Done;
    };
    auto decliner = std::make_shared<FailingDecliner>();
    CommonServiceFactory::Register<IGameRequestDecliner>(decliner);
    Presenter().InputBlocked = true; // as the tray's road leaves it

    ASSERT_TRUE(Service->RequestGameboard(Challenge("C1"), {}, false));
    Presenter().Alerts.at(0).OnDismiss();
    EXPECT_EQ(decliner->Declined, std::vector<std::string> {"C1"});
    EXPECT_EQ(Presenter().Busy, 1) << "the spinner is up while the decline is on its way";

    // An error arrives with a null reply, so the failure path has to work without a game: it ends
    // the spinner, releases the input and raises a second alert.
    decliner->Done(std::make_shared<Error>(500, "down", 500), nullptr);
    EXPECT_EQ(Presenter().Busy, 0);
    EXPECT_FALSE(Presenter().InputBlocked);
    ASSERT_EQ(Presenter().Alerts.size(), 2U);
    EXPECT_TRUE(Presenter().Alerts[1].IsError);
    EXPECT_EQ(Presenter().Alerts[1].Title, "Unable to Decline Game");
    // The id is kept although the server did not take the decline, so a later request for this
    // game would not bring up the prompt again.
    EXPECT_TRUE(Service->HasSeenConfirmationForGame("C1"));
    EXPECT_TRUE(Doubles->Factory->Created.empty());
    // The locator outlives the test, and a decliner left in it would answer for the tests that
    // follow.
    CommonServiceFactory::Unregister<IGameRequestDecliner>();
}

TEST_F(GameboardServiceTest, SkippingTheConfirmationAcceptsAndADeclinedChallengeEndsInGameOver)
{
    auto skipped = Challenge("C1");
    // The third argument skips the prompt. The game is still marked accepted, just as if the
    // player had pressed the button.
    EXPECT_TRUE(Service->RequestGameboard(skipped, {}, true));
    Step(2);
    EXPECT_TRUE(Presenter().Alerts.empty());
    EXPECT_TRUE(skipped->Game->IsGameAccepted);
    EXPECT_EQ(Screen().Shows, 1);

    // Answers inside the call itself, so the spinner opens and closes within OnDismiss and the
    // busy count is back at zero on the next line.
    struct Decliner final : IGameRequestDecliner {
        void DeclineGameRequest(const std::string&,
            std::function<void(const ErrorPtr&, const std::shared_ptr<GameGetResponse>&)> done) override
        {
            auto reply = Challenge("C2");
            reply->Game->Status = GameStatus::Rejected;
            reply->Game->Outcome = GameOutcome::Rejected;
            done(nullptr, reply);
        }
    };
    CommonServiceFactory::Register<IGameRequestDecliner>(std::make_shared<Decliner>());
    std::vector<GameOverEvent> overs;
    auto listener = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        [&](const GameOverEvent& event) { overs.push_back(event); });
    ASSERT_TRUE(Service->RequestGameboard(Challenge("C2"), {}, false));
    Presenter().Alerts.at(0).OnDismiss();
    EXPECT_EQ(Presenter().Busy, 0);
    ASSERT_EQ(overs.size(), 1U);
    EXPECT_EQ(overs[0].GameDto->Status, GameStatus::Rejected);
    // The block is set again by hand to show that the event's callback is what lifts it, not the
    // decline that came before.
    Presenter().InputBlocked = true;
    ASSERT_TRUE(overs[0].EventHandledCallback);
    overs[0].EventHandledCallback();
    EXPECT_FALSE(Presenter().InputBlocked) << "the end-of-game screen releases the input when it has shown";
    EXPECT_EQ(Screen().Shows, 1) << "a declined challenge opens no board";
    // The handler holds a reference to the local vector, so it must be gone before the vector is.
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*listener);
    CommonServiceFactory::Unregister<IGameRequestDecliner>();
}

TEST_F(GameboardServiceTest, AFinishedGameGoesToGameOverAndTheSameGameRefreshesItsBoardUnlessItWasLeft)
{
    std::vector<GameOverEvent> overs;
    auto overListener = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        [&](const GameOverEvent& event) { overs.push_back(event); });
    std::vector<GameDataUpdateContext> updates;
    auto updateListener = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(
        [&](const GameDataUpdateEvent& event) { updates.push_back(event.UpdateContext); });

    // A game that already has an outcome is still a handled request: it returns true, yet it
    // raises the event and leaves no current board.
    auto finished = HeadToHead("F1");
    finished->Game->Outcome = GameOutcome::Won;
    EXPECT_TRUE(Service->RequestGameboard(finished, {}, false));
    ASSERT_EQ(overs.size(), 1U);
    EXPECT_EQ(overs[0].GameType, GameType::PvP);
    EXPECT_EQ(overs[0].GameDto, finished->Game);
    EXPECT_FALSE(Service->CurrentGameboard());

    EXPECT_TRUE(Service->RequestGameboard(HeadToHead("G1"), {}, false));
    Step(2);
    const auto board = Service->CurrentGameboard();
    ASSERT_TRUE(board);
    // A second request for the id of the open board keeps the same board object and sends a
    // GameDataRefresh event, so the screen's pointer to the board stays valid.
    EXPECT_TRUE(Service->RequestGameboard(HeadToHead("G1"), {}, false));
    EXPECT_EQ(Service->CurrentGameboard(), board);
    EXPECT_EQ(updates, std::vector<GameDataUpdateContext> {GameDataUpdateContext::GameDataRefresh});
    // A board the player has left (disposed) is never refreshed and shown again: the game gets a new one.
    board->Dispose();
    EXPECT_TRUE(Service->RequestGameboard(HeadToHead("G1"), {}, false));
    Step(2);
    ASSERT_TRUE(Service->CurrentGameboard());
    EXPECT_NE(Service->CurrentGameboard(), board);
    EXPECT_FALSE(Service->CurrentGameboard()->IsDisposed());
    EXPECT_EQ(updates.size(), 1U);

    // The outcome check raises game over only for the open game on top of the stack.
    auto ended = HeadToHead("G1");
    ended->Game->Outcome = GameOutcome::Lost;
    Service->CheckGameOutcomeOnCurrentGameboard(ended);
    EXPECT_EQ(overs.size(), 1U) << "the board is not on top";
    // The three calls change one condition at a time: an ended game with the board not on top, a
    // running game on top, then the ended game on top. Just the last one adds an event, taking the
    // count from one to two.
    Doubles->Navigation->Top = &Screen();
    Service->CheckGameOutcomeOnCurrentGameboard(HeadToHead("G1"));
    EXPECT_EQ(overs.size(), 1U) << "still running";
    Service->CheckGameOutcomeOnCurrentGameboard(ended);
    EXPECT_EQ(overs.size(), 2U);

    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*overListener);
    DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*updateListener);
}

TEST_F(GameboardServiceTest, AnEventGameWhoseLayoutMatchesNothingIsRefusedAndKeepsTheOpenBoard)
{
    ASSERT_TRUE(Service->RequestGameboard(HeadToHead("G1"), {}, false));
    Step(2);
    const auto previous = Service->CurrentGameboard();
    Presenter().InputBlocked = true;

    // The layout is checked before the open board is touched. A refusal therefore leaves G1 in
    // place, but it must still release the input, or the player would be stuck on a blocked
    // screen.
    EXPECT_FALSE(Service->RequestGameboard(EventGame("E0", GameEventType::TournamentsX, false)));
    EXPECT_EQ(Service->CurrentGameboard(), previous);
    EXPECT_FALSE(Presenter().InputBlocked);
    // A response that carries no game at all is refused as well.
    EXPECT_FALSE(Service->RequestGameboard(std::make_shared<TournamentXGameResponse>()));

    // Event data by the event type: a tournament game has it, a feast game none.
    EXPECT_TRUE(Service->RequestGameboard(EventGame("E1", GameEventType::TournamentsX, true)));
    Step(2);
    ASSERT_TRUE(Doubles->Factory->EventData.back());
    EXPECT_EQ(Doubles->Factory->EventData.back()->EventId, "event-1");
    EXPECT_EQ(Screen().Data.DynamicGameboard, Service->CurrentGameboard());
    // Opening E1 disposes the board it replaces, in contrast to the refused E0 above, which left
    // it alone.
    EXPECT_TRUE(previous->IsDisposed());
    // Preparing creates the board through the factory without showing it, which is enough to see
    // which event data the factory was given.
    EXPECT_TRUE(Service->PrepareGameboard(EventGame("E2", GameEventType::FamilyFeast, true)));
    EXPECT_FALSE(Doubles->Factory->EventData.back());
}

TEST(GameboardScreenDataTest, TheBackBehaviourFollowsTheEventTypeThenTheGameType)
{
    using K = GameboardNavigateBackKind;
    struct Case {
        GameType Game;
        GameEventType Event;
        K Expected;
    };
    // The event type is looked at first: Stars gives TournamentX in a tournament but Pvp in
    // Survivor. With the event type None the game type decides, so DMS, TreeClimb and FamilyFeast
    // get their own behaviour, while PvPWagering goes back to Pvp.
    for (const auto& c : {Case {GameType::Stars, GameEventType::TournamentsX, K::TournamentX},
             Case {GameType::Columns, GameEventType::VictoryRush, K::VictoryRush},
             Case {GameType::Bingo, GameEventType::FamilyGames, K::GameNight},
             Case {GameType::Puzzles, GameEventType::ZaveVirerLobby, K::ZaveVirer},
             Case {GameType::Stars, GameEventType::Survivor, K::Pvp}, Case {GameType::DMS, GameEventType::None, K::Dms},
             Case {GameType::TreeClimb, GameEventType::None, K::TreeClimb},
             Case {GameType::FamilyFeast, GameEventType::None, K::Feast},
             Case {GameType::PvPWagering, GameEventType::None, K::Pvp}}) {
        EXPECT_EQ(GameboardScreenData::ChooseNavigateBack(c.Game, c.Event), c.Expected)
            << static_cast<int>(c.Game) << "/" << static_cast<int>(c.Event);
    }
}

TEST_F(GameboardServiceTest, AShowGivesUpWhenTheScreenNeverAppearsOrTheIntroNeverShowsTheBoard)
{
    // Without a registered screen the request is still accepted, because the service waits for one
    // to appear. The refusal comes later, as a time-out that releases the input.
    CommonServiceFactory::Unregister<IDynamicGameboardScreen>();
    Presenter().InputBlocked = true;
    ASSERT_TRUE(Service->RequestGameboard(HeadToHead("G1"), {}, false));
    AdvanceTime(GameboardServiceBase::WaitTimeoutSeconds / 2);
    EXPECT_TRUE(Presenter().InputBlocked) << "still waiting for the screen";
    // Together with the half before it, this makes one and a half times the limit, so the wait has
    // surely ended. The intro must not have started, as there was no screen to show.
    AdvanceTime(GameboardServiceBase::WaitTimeoutSeconds);
    EXPECT_FALSE(Presenter().InputBlocked);
    EXPECT_EQ(Pregame().Runs, 0);

    CommonServiceFactory::Register<IDynamicGameboardScreen>(Doubles->Screen);
    // The intro now starts but neither shows the board nor clears its flag, so the service has to
    // clear the flag itself when the time is up.
    Pregame().Hang = true;
    Presenter().InputBlocked = true;
    ASSERT_TRUE(Service->RequestGameboard(HeadToHead("G2"), {}, false));
    Step(2);
    EXPECT_EQ(Pregame().Runs, 1);
    EXPECT_TRUE(Pregame().Transitioning);
    AdvanceTime(GameboardServiceBase::WaitTimeoutSeconds + 1);
    EXPECT_FALSE(Pregame().Transitioning) << "a hung intro must not block the next board";
    EXPECT_FALSE(Presenter().InputBlocked);
    EXPECT_EQ(Screen().Shows, 0);

    // A request while another transition runs is refused and releases the input.
    Pregame().Transitioning = true;
    Presenter().InputBlocked = true;
    EXPECT_FALSE(Service->RequestGameboard(HeadToHead("G3"), {}, false));
    Step(2);
    EXPECT_FALSE(Presenter().InputBlocked);
    EXPECT_EQ(Service->CurrentGameboard()->GameId(), "G2") << "nothing is prepared during a transition";
}

TEST_F(GameboardServiceTest, TheBotGameOpensThroughTheTransitionAndATutorialThatNeverLoadsFreesTheFlag)
{
    // Holds back the loaded callback, so the test decides whether the tutorial's screen is ready
    // in time, late or not at all.
    struct Tutorial final : IOnboardingTutorial {
        void ShowTutorial(std::function<void(IGameboardScreen*)> onLoaded) override { Loaded = std::move(onLoaded); }
        std::string OnboardingBotName() const override { return "Whiskers"; }
        std::function<void(IGameboardScreen*)> Loaded;
    };
    EXPECT_FALSE(Service->RequestOnboardingTutorialGameboard(nullptr)) << "no tutorial";
    auto tutorial = std::make_shared<Tutorial>();
    CommonServiceFactory::Register<IOnboardingTutorial>(tutorial);

    int loaded = 0;
    ASSERT_TRUE(Service->RequestOnboardingTutorialGameboard([&] { ++loaded; }));
    EXPECT_TRUE(Pregame().Transitioning);
    EXPECT_FALSE(Service->RequestOnboardingTutorialGameboard(nullptr)) << "a transition runs";
    // The tutorial brings its own screen, separate from the fixture's, and the transition has to
    // show that one.
    FakeDynamicScreen tutorialScreen;
    tutorial->Loaded(&tutorialScreen);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Pregame().Runs, 1);
    EXPECT_EQ(tutorialScreen.Shows, 1);
    EXPECT_FALSE(Service->CurrentGameboard()) << "the bot game prepares no board";

    Pregame().Hang = true;
    // That this request is accepted also proves that the first run cleared the transitioning flag.
    ASSERT_TRUE(Service->RequestOnboardingTutorialGameboard(nullptr));
    AdvanceTime(GameboardServiceBase::WaitTimeoutSeconds + 1);
    EXPECT_FALSE(Pregame().Transitioning);
    // The callback is still held by the tutorial after the service has given up, so it can arrive
    // late. It must then do nothing, since another transition might already own the flag.
    tutorial->Loaded(&tutorialScreen);
    EXPECT_EQ(Pregame().Runs, 1) << "a late load starts nothing";
    CommonServiceFactory::Unregister<IOnboardingTutorial>();
}

TEST_F(GameboardServiceTest, ARivalryMatchWaitsForTheRivalryAtMostTheTimeOut)
{
    // Records who was asked about and keeps the answer, so a test can give it late or leave it
    // out.
    struct Rivalries final : IRivalryLookup {
        void GetRivalryDataAsync(
            const std::string& opponent, std::function<void(std::shared_ptr<RivalryDto>)> answer) override
        {
            Asked.push_back(opponent);
            Answer = std::move(answer);
        }
        std::vector<std::string> Asked;
        std::function<void(std::shared_ptr<RivalryDto>)> Answer;
    };
    auto device = std::make_shared<DeviceInfo>();
    device->ClientVersion = {6, 0, 0};
    DeviceInfo::SetInstance(device);
    FeatureService::Instance().SetFeatureVersions({{"Head2HeadEndOfGameAnimationsV2", {5, 0, 0}}});
    FeatureService::Instance().SetFeature("Head2HeadEndOfGameAnimationsV2");
    auto rivalries = std::make_shared<Rivalries>();
    CommonServiceFactory::Register<IRivalryLookup>(rivalries);

    ASSERT_TRUE(Service->RequestGameboard(HeadToHead("G1"), {}, false));
    Step(2);
    EXPECT_EQ(rivalries->Asked, std::vector<std::string> {std::to_string(OpponentId)});
    EXPECT_EQ(Pregame().Runs, 0) << "waiting for the rivalry";
    rivalries->Answer(std::make_shared<RivalryDto>());
    Step(2);
    EXPECT_EQ(Screen().Shows, 1);

    // The answer for G2 is left out on purpose. The rivalry is an extra for the transition, so its
    // absence may delay the board but not prevent it.
    ASSERT_TRUE(Service->RequestGameboard(HeadToHead("G2"), {}, false));
    AdvanceTime(GameboardServiceBase::WaitTimeoutSeconds + 1);
    EXPECT_EQ(Screen().Shows, 2) << "shown without the rivalry that never came";
    CommonServiceFactory::Unregister<IRivalryLookup>();
    CommonServiceFactory::Unregister<FeatureService>();
    DeviceInfo::SetInstance(nullptr);
}

// The first board of a variant loads behind the game-board splash, and nothing of it loads before the splash says
// it is up: then the board is pushed behind it, the intro starts 0.5 s later (its show action does not push again),
// and the splash goes once the intro has revealed the board. The variant's next board comes without a splash; a
// head-to-head board gets one only when the intro will play for it.
TEST_F(GameboardServiceTest, ABoardThatLoadsBehindTheSplashLoadsOnlyOnceTheSplashIsUp)
{
    auto& splash = Splash();
    ASSERT_TRUE(Service->RequestGameboard(SolitaireGame("S1")));
    Step(2);
    ASSERT_EQ(splash.Shown.size(), 1U);
    EXPECT_TRUE(splash.Pushed[0]);
    EXPECT_EQ(splash.Shown[0].GameData, Service->CurrentGameboard()->GameData());
    EXPECT_EQ(splash.Shown[0].EventData, Service->CurrentGameboard()->GameEventData());
    // Three seconds are still inside the wait for the splash, so a board showing up here would
    // mean that it had not waited.
    AdvanceTime(3);
    EXPECT_EQ(Screen().Shows, 0) << "nothing loads before the splash is up";
    EXPECT_EQ(Pregame().Runs, 0);
    EXPECT_TRUE(Pregame().Transitioning) << "no other board may open meanwhile";

    // The completion pushes the board within the call: the screen has been shown once before the
    // clock moves again.
    splash.Complete();
    EXPECT_EQ(Screen().Shows, 1);
    EXPECT_TRUE(Screen().ShownBehindSplash);
    EXPECT_TRUE(Service->HasSceneLoaded("LoadScene.Solitaire"));
    // The two advances bracket the wait: with 0.5 s, the first stops at 0.4 s, where the intro
    // must not have begun, and the second reaches 0.6 s, where it must have.
    AdvanceTime(DynamicGameboardService::WaitAfterGameboardSegueComplete - 0.1);
    EXPECT_EQ(Pregame().Runs, 0);
    EXPECT_EQ(splash.Removed, 0);
    AdvanceTime(0.2);
    EXPECT_EQ(Pregame().Runs, 1);
    EXPECT_EQ(Screen().Shows, 1) << "behind the splash the intro's show action pushes nothing";
    EXPECT_EQ(splash.Removed, 1);
    EXPECT_FALSE(Presenter().InputBlocked);

    ASSERT_TRUE(Service->RequestGameboard(SolitaireGame("S2")));
    Step(2);
    EXPECT_EQ(splash.Shown.size(), 1U) << "the variant's scene is loaded now";
    EXPECT_EQ(Screen().Shows, 2);
    EXPECT_FALSE(Screen().ShownBehindSplash);

    TurnOn("Head2HeadEndOfGameAnimationsV2");
    ASSERT_TRUE(Service->RequestGameboard(HeadToHead("G1"), {}, false));
    Step(2);
    EXPECT_EQ(splash.Shown.size(), 1U) << "no intro for it";
    EXPECT_EQ(Screen().Shows, 3);
    // The feature alone brought no splash for G1. With the intro due, G2 gets one, and its board
    // stays back until the splash completes.
    Pregame().PlaysIntro = true;
    ASSERT_TRUE(Service->RequestGameboard(HeadToHead("G2"), {}, false));
    Step(2);
    ASSERT_EQ(splash.Shown.size(), 2U);
    EXPECT_EQ(Screen().Shows, 3);
    splash.Complete();
    AdvanceTime(1);
    EXPECT_EQ(Screen().Shows, 4);
    EXPECT_EQ(splash.Removed, 2);
    TurnFeaturesOff();
}

// The screens' loader of the variants' scenes, ready when the test says so.
struct FakeVariantScenes final : IGameboardVariantScenes {
    std::vector<std::string> Loads;
    std::vector<std::string> Initialized;
    // Starts as not ready, so a board that needs its scenes is held until the test releases it or
    // the time-out passes.
    bool Ready = false;
    void LoadScenes(const std::string& loadScene) override { Loads.push_back(loadScene); }
    bool AreScenesReady(const std::string& /*loadScene*/) const override { return Ready; }
    void InitializeScoreSheetViewModel(Gameboard& gameboard) override { Initialized.push_back(gameboard.GameId()); }
};

// A variant's first board waits behind the splash until the variant's scenes are ready; they load once, and every
// board of the variant hands its score sheet to the sheet's view model before it is shown.
TEST_F(GameboardServiceTest, AVariantsFirstBoardWaitsForItsScenesAndEveryBoardHandsOverItsSheet)
{
    auto scenes = std::make_shared<FakeVariantScenes>();
    CommonServiceFactory::Register<IGameboardVariantScenes>(scenes);
    auto& splash = Splash();
    ASSERT_TRUE(Service->RequestGameboard(SolitaireGame("S1")));
    Step(2);
    splash.Complete();
    EXPECT_EQ(scenes->Loads, std::vector<std::string> {"LoadScene.Solitaire"});
    AdvanceTime(2);
    EXPECT_EQ(Screen().Shows, 0) << "the board waits for its scenes";
    // Asking for the scenes does not count as having them: the variant is marked as loaded once
    // they are ready.
    EXPECT_FALSE(Service->HasSceneLoaded("LoadScene.Solitaire"));
    scenes->Ready = true;
    Step(2);
    EXPECT_EQ(Screen().Shows, 1);
    EXPECT_TRUE(Service->HasSceneLoaded("LoadScene.Solitaire"));
    EXPECT_EQ(scenes->Initialized, std::vector<std::string> {"S1"});
    AdvanceTime(1);
    EXPECT_EQ(splash.Removed, 1);

    // S2 needs neither splash nor load because the variant is already marked. Its sheet must still
    // be handed over, as the view model would otherwise keep that of S1.
    ASSERT_TRUE(Service->RequestGameboard(SolitaireGame("S2")));
    Step(2);
    EXPECT_EQ(splash.Shown.size(), 1U);
    EXPECT_EQ(Screen().Shows, 2);
    EXPECT_EQ(scenes->Loads.size(), 1U) << "loaded once";
    EXPECT_EQ(scenes->Initialized, (std::vector<std::string> {"S1", "S2"}));
    CommonServiceFactory::Unregister<IGameboardVariantScenes>();
}

// Scenes that never get ready do not keep the board out: it opens after the time-out, without its sheet, and the
// next board of the variant tries again.
TEST_F(GameboardServiceTest, VariantScenesThatNeverGetReadyAreGivenUpOnAfterTheTimeOut)
{
    auto scenes = std::make_shared<FakeVariantScenes>();
    CommonServiceFactory::Register<IGameboardVariantScenes>(scenes);
    auto& splash = Splash();
    ASSERT_TRUE(Service->RequestGameboard(SolitaireGame("S1")));
    Step(2);
    splash.Complete();
    // Stops one second short of the limit, and the next advance goes one second past it, so the
    // board has to appear in between.
    AdvanceTime(GameboardServiceBase::WaitTimeoutSeconds - 1);
    EXPECT_EQ(Screen().Shows, 0);
    AdvanceTime(2);
    EXPECT_EQ(Screen().Shows, 1);
    // Leaving the variant unmarked is what lets its next board ask for the scenes again.
    EXPECT_FALSE(Service->HasSceneLoaded("LoadScene.Solitaire"));
    EXPECT_TRUE(scenes->Initialized.empty());
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "were not ready in time"), 1U);
    CommonServiceFactory::Unregister<IGameboardVariantScenes>();
}

// A splash that never says it is up does not keep the player out: the board loads behind it after the time-out.
TEST_F(GameboardServiceTest, ASplashThatNeverComesUpIsGivenUpOnAfterTheTimeOut)
{
    auto& splash = Splash();
    ASSERT_TRUE(Service->RequestGameboard(SolitaireGame("S1")));
    AdvanceTime(GameboardServiceBase::WaitTimeoutSeconds - 1);
    EXPECT_EQ(Screen().Shows, 0);
    AdvanceTime(2);
    EXPECT_EQ(Screen().Shows, 1);
    AdvanceTime(1);
    EXPECT_EQ(Pregame().Runs, 1);
    EXPECT_EQ(splash.Removed, 1);
    // The splash still holds its callback after the service has stopped waiting. Calling it now
    // must neither push the board again nor start a second intro.
    splash.Complete();
    AdvanceTime(1);
    EXPECT_EQ(Screen().Shows, 1) << "a late completion loads nothing twice";
    EXPECT_EQ(Pregame().Runs, 1);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "did not come up in time"), 1U);
}

TEST_F(GameboardServiceTest, TheEarlierServiceOpensOnlyHeadToHeadAndLocalGamesOnTheClassicScreen)
{
    // The fixture's own service is removed first, and the step lets the removal take effect, so
    // the classic service is the one that handles what follows.
    World().Destroy(&Service->GetGameObject());
    Step(1);
    auto& object = World().CreateGameObject("ClassicService");
    auto& classic = object.AddComponent<GameboardServiceVeo>(Doubles->Factory);
    // This service refuses at once when its screen is missing, whereas the dynamic one accepts the
    // request and waits.
    EXPECT_FALSE(classic.RequestGameboard(HeadToHead("G1"), {}, false)) << "no classic screen";

    auto screen = std::make_shared<FakeClassicScreen>();
    CommonServiceFactory::Register<IClassicGameboardScreen>(screen);
    EXPECT_FALSE(classic.RequestGameboard(EventGame("E1", GameEventType::TournamentsX, true)));
    EXPECT_FALSE(classic.PrepareGameboard(EventGame("E1", GameEventType::TournamentsX, true)));
    // A classic screen that is already moving to a new game blocks another request, even with no
    // intro running.
    screen->ToNewGame = true;
    EXPECT_FALSE(classic.RequestGameboard(HeadToHead("G1"), {}, false));
    screen->ToNewGame = false;

    EXPECT_TRUE(classic.RequestGameboard(HeadToHead("G1"), {}, false));
    Step(2);
    EXPECT_EQ(screen->Shows, 1);
    EXPECT_EQ(classic.CurrentGameboard()->GameId(), "G1");

    // A finished local game is reported over and still opened.
    int overs = 0;
    auto listener = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        std::function<void(const GameOverEvent&)>([&](const GameOverEvent&) { ++overs; }));
    auto local = LocalGameDataExtensions::Create(*HeadToHead("-3")->Game);
    local->isGameOver = true;
    // The local overload does both: it raises the event and opens the board. The finished
    // head-to-head game F1 above raised the event and opened nothing.
    EXPECT_TRUE(classic.RequestGameboard(local));
    Step(2);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(screen->Shows, 2);
    DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*listener);
}

// The earlier service's skin decision: with the feature "VanityGameboards" and the splash's simulated download, the
// intro starts only once the splash is up, and the splash goes once the board is revealed; without the simulated
// download the board opens at once.
TEST_F(GameboardServiceTest, TheEarlierServiceLoadsBehindTheSplashForASimulatedDownload)
{
    World().Destroy(&Service->GetGameObject());
    Step(1);
    auto& classic = World().CreateGameObject("ClassicService").AddComponent<GameboardServiceVeo>(Doubles->Factory);
    auto screen = std::make_shared<FakeClassicScreen>();
    CommonServiceFactory::Register<IClassicGameboardScreen>(screen);
    auto& splash = Splash();
    TurnOn("VanityGameboards");

    ASSERT_TRUE(classic.RequestGameboard(HeadToHead("G1"), {}, false));
    Step(2);
    EXPECT_EQ(screen->Shows, 1) << "no simulated download: no splash";
    EXPECT_TRUE(splash.Shown.empty());

    splash.FakeDownload = true;
    ASSERT_TRUE(classic.RequestGameboard(HeadToHead("G2"), {}, false));
    Step(2);
    ASSERT_EQ(splash.Shown.size(), 1U);
    EXPECT_TRUE(splash.Shown[0].FakeDownload);
    // The classic board is not pushed behind the splash: until the completion both counts stay at
    // one, from G1. Then the intro starts within the call, without the extra wait of the dynamic
    // service, and its show action puts the board up.
    AdvanceTime(3);
    EXPECT_EQ(Pregame().Runs, 1) << "the first board's intro only";
    EXPECT_EQ(screen->Shows, 1);
    splash.Complete();
    EXPECT_EQ(Pregame().Runs, 2);
    EXPECT_EQ(screen->Shows, 2);
    // The splash is removed a step after the board is shown, so checking straight after the
    // completion would be too early.
    Step(1);
    EXPECT_EQ(splash.Removed, 1);
    EXPECT_FALSE(Presenter().InputBlocked);
    TurnFeaturesOff();
}

} // namespace
} // namespace ruvo::gamestest
