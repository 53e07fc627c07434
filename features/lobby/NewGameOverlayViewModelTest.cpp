// The new-game overlay in its scene over the lobby: the start contexts and analytics by origin, a smart match against
// the scripted exchange that closes only the overlay, the dice world entry's states and countdown, the Showdown
// entry, and the ways the overlay leaves (back key, popups, Dismiss with the onboarding).
#include "features/lobby/NewGameOverlayViewModel.h"

#include "core/games/StartContext.h"
#include "features/lobby/LobbyTestSupport.h"
#include "features/world/IZaveVirerManager.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GameEntryTestSupport.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeepLinkManager.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"

#include <gtest/gtest.h>

namespace ruvo::ui::lobbytest {
namespace {

using gamestest::GameReply;
using gamestest::HeadToHead;

// Builds a UTC time from seconds after the Unix epoch by adding them, as ticks, to the epoch's own
// tick count. At(600000) is 6 days, 22 hours and 40 minutes after the epoch. The cast drops any
// fraction smaller than one tick.
DateTime At(double seconds)
{
    return DateTime(
        DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

// The instant the dice world test sets the server clock to. Event times are written relative to
// it, so At(Now + 3) is an event that starts three seconds after the reset.
constexpr double Now = 600000;

// A dice world whose answers are its public fields. The test keeps a pointer to it and changes the
// fields while the overlay is up, so the overlay sees a change only when it asks again.
class FakeWorld final : public IZaveVirerManager {
public:
    bool Active = true;
    std::shared_ptr<DwEventDto> Current;
    std::shared_ptr<DwEventDto> Next;
    // Never null by default, so a test can set flags on it directly, and a test that sets none
    // gets a player event with default values.
    std::shared_ptr<DwPlayerEventDto> Player = std::make_shared<DwPlayerEventDto>();
    bool IsFeatureActive() const override { return Active; }
    std::int32_t GetTotalFreeEntries() const override { return 0; }
    // With ignoreComingSoon the answer is Current alone, which may be null; without it, Next fills
    // in when there is no Current. With only Next set, the two calls give null and Next, which is
    // the state the test expects to be locked with a countdown.
    std::shared_ptr<DwEventDto> GetHighestPriorityEvent(bool ignoreComingSoon, bool) const override
    {
        return ignoreComingSoon ? Current : (Current ? Current : Next);
    }
    std::shared_ptr<DwPlayerEventDto> GetPlayerEventDtoFromEventId(const std::string&) const override { return Player; }
    // The id is appended only when one is given: "next" ends the link with "?eventId=next", while
    // an empty optional leaves the bare lobby link.
    std::string GenerateZaveVirerLobbyDeeplink(const std::optional<std::string>& id) const override
    {
        return "veo://game/zaveVirer/lobby/open" + (id ? "?eventId=" + *id : std::string());
    }
};

// Records which games were asked to open instead of opening them. Only the overload that takes a
// game reply accepts its request; the others refuse or do nothing, so a game opened by another
// route would leave Opened unchanged.
class OpeningBoards final : public IGameboardService {
public:
    std::vector<std::string> Opened;
    std::shared_ptr<ruvo::Gameboard> CurrentGameboard() const override { return nullptr; }
    IGameboardScreen* GameboardViewModel() const override { return nullptr; }
    bool RequestGameboard(
        const std::shared_ptr<GameGetResponse>& reply, engine::Handle<engine::GameObject>, bool) override
    {
        // Dereferences the reply and its game, so both must be set. A game without an id is
        // recorded as "?", which keeps the request visible in the list.
        Opened.push_back(reply->Game->GameId.value_or("?"));
        return true;
    }
    bool RequestGameboard(const std::shared_ptr<LocalGameData>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestGameboard(const std::shared_ptr<TournamentXGameResponse>&) override { return false; }
    bool PrepareGameboard(const std::shared_ptr<GameEventResponse>&) override { return false; }
    bool RequestOnboardingTutorialGameboard(std::function<void()>) override { return false; }
    void CheckGameOutcomeOnCurrentGameboard(const std::shared_ptr<GameGetResponse>&) override { }
    void PopBackToGameboard() override { }
};

// Puts the overlay over the lobby fixture and collects the games, analytics events and deep links
// it produces. Tests compare these lists by exact size or content, so an extra event fails them as
// surely as a missing one.
class NewGameOverlayTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        World().CreateGameObject("DeepLinks").AddComponent<DeepLinkManager>();
        // Registered before any test loads a scene, so the overlay finds this service from its
        // first frame.
        CommonServiceFactory::Register<IGameboardService>(Boards);
        Listen<UXV5AnalyticsEvent>(Analytics);
        Listen<DeepLinkRequestedEvent>(Links);
    }
    // The handlers write into this fixture's vectors through references, so they are removed
    // before the fixture goes away. The dice world manager is unregistered here for all tests,
    // although only one registers it, so that it can't leak into the next test even when an
    // assertion ends that one early.
    void TearDown() override
    {
        for (auto& unregister : _unregister)
            unregister();
        CommonServiceFactory::Unregister<IGameboardService>();
        CommonServiceFactory::Unregister<IZaveVirerManager>();
        LobbyFixture::TearDown();
    }
    // Appends each raised event of type E to the given vector, which must outlive the registration
    // because it is captured by reference. The returned handler is kept in the cleanup closure,
    // since unregistering needs that same handler.
    template<class E> void Listen(std::vector<E>& into)
    {
        auto handler = DomainEvents::RegisterDomainEventHandler<E>(
            std::function<void(const E&)>([&into](const E& event) { into.push_back(event); }));
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler<E>(*handler); });
    }

    // The lobby and the overlay's scene, then the overlay shown from the origin; its push has finished.
    NewGameOverlayViewModel& Open(const std::string& origin, bool withOnboarding = false)
    {
        // The scene is loaded first so that the overlay is already registered when the static Open
        // looks for it, and the push begins without a scene load in between.
        LoadScenes(withOnboarding);
        NewGameOverlayViewModel::Open(origin);
        WaitOutTransitions();
        return *NewGameOverlayViewModel::Registered();
    }
    // Frames until the overlay's segue (in or out) has finished.
    void WaitOutTransitions()
    {
        // Lets half a second pass before the first look at the transition flag, then polls it in
        // quarter seconds. The 40 rounds bound the wait to 10.5 seconds of simulated time; it ends
        // silently at the limit, so callers check the stack themselves.
        AdvanceTime(0.5);
        for (int i = 0; i < 40 && NewGameOverlayViewModel::Registered()->IsTransitioning(); ++i)
            AdvanceTime(0.25);
    }
    void LoadScenes(bool withOnboarding = false)
    {
        Load(withOnboarding);
        // Loaded additively, so the lobby's scene stays beneath. The steps that follow give the
        // overlay frames in which to start and register itself.
        World().LoadScene(LobbyScenes::NewGameOverlayScene, engine::LoadSceneMode::Additive);
        Step(3);
        ASSERT_NE(NewGameOverlayViewModel::Registered(), nullptr);
    }

    std::shared_ptr<OpeningBoards> Boards = std::make_shared<OpeningBoards>();
    std::vector<UXV5AnalyticsEvent> Analytics;
    std::vector<DeepLinkRequestedEvent> Links;

private:
    std::vector<std::function<void()>> _unregister;
};

TEST_F(NewGameOverlayTest, TheOriginDecidesTheStartContextsAndTheAnalyticsOfEveryEntry)
{
    auto& overlay = Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    EXPECT_EQ(Stack->GetViewModelOnTop(), &overlay);
    using S = StartContext;
    // One origin with the three start contexts and the two analytics fields expected from it.
    struct Row {
        std::string Origin;
        S Smart, Username, Facebook;
        std::string Screen, Module;
    };
    // The first four origins are the known ones; the empty and the made-up origin must both fall
    // back to Unknown with blank fields. The deep link row reads its screen type from the root
    // view model, because that origin reports whichever screen is active.
    const std::vector<Row> rows {
        {"Eoto", S::EotoNewGameMatchMe, S::EotoNewGameUsername, S::EotoNewGamePhantomFacebook, "gameboard", "eoto"},
        {"RecommendedGamesModule", S::MainLobbyNewGameMatchMe, S::MainLobbyNewGameUsername,
            S::MainLobbyNewGamePhantomFacebook, "main_lobby", "start_games"},
        {"BigStartGameButton", S::MainLobbyNewGameMatchMe, S::MainLobbyNewGameUsername,
            S::MainLobbyNewGamePhantomFacebook, "main_lobby", "start_context"},
        {"Deeplink", S::DeeplinkNewGameMatchMe, S::DeeplinkNewGameUsername, S::DeeplinkNewGamePhantomFacebook,
            ApplicationRootViewModelVeo::CurrentActiveScreenType(), "deeplink"},
        {"", S::Unknown, S::Unknown, S::Unknown, "", ""},
        {"Elsewhere", S::Unknown, S::Unknown, S::Unknown, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Origin);
        overlay.SetInvokedFrom(row.Origin);
        EXPECT_EQ(overlay.SmartMatchStartContext(), row.Smart);
        EXPECT_EQ(overlay.UsernameStartContext(), row.Username);
        EXPECT_EQ(overlay.FacebookInviteStartContext(), row.Facebook);
        // Emptied for each row so that the size check counts only the event of this row's tap.
        Analytics.clear();
        overlay.ShowUsernamePrompt();
        ASSERT_EQ(Analytics.size(), 1U);
        EXPECT_EQ(Analytics[0].ScreenType, row.Screen);
        EXPECT_EQ(Analytics[0].ModuleName, row.Module);
        EXPECT_EQ(Analytics[0].CardType, "new_game_overlay");
        EXPECT_EQ(Analytics[0].CardSubType, "match_by_username");
        EXPECT_EQ(Analytics[0].ActionType, "click");
    }
    EXPECT_EQ(Stack->GetViewModelOnTop(), &overlay) << "the user-name search opens nothing yet";
    // Pins the numeric values as well as the names, so that inserting or reordering enumerators is
    // noticed.
    EXPECT_EQ(static_cast<int>(S::EotoNewGameMatchMe), 63);
    EXPECT_EQ(static_cast<int>(S::MainLobbyNewGameMatchMe), 71);
    EXPECT_EQ(static_cast<int>(S::DeeplinkNewGameMatchMe), 89);
}

TEST_F(NewGameOverlayTest, ASmartMatchClosesOnlyTheOverlayAndOpensTheGame)
{
    auto& overlay = Open(NewGameOverlayViewModel::InvokedFromEoto);
    Http->Set("games/random", GameReply(HeadToHead("S1")));
    overlay.CreateSmartMatch();
    Settle();
    // Exactly one request per tap; a second one would mean that a single tap could start two
    // games.
    EXPECT_EQ(Http->CountFor("games/random"), 1U);
    EXPECT_EQ(Boards->Opened, std::vector<std::string> {"S1"});
    EXPECT_NE(Stack->GetViewModelOnTop(), &overlay) << "the overlay left";
    ASSERT_FALSE(Analytics.empty());
    EXPECT_EQ(Analytics[0].CardSubType, "smart_match");

    // Shown again; a screen comes on top while the reply is on its way: the reply leaves that screen alone.
    WaitOutTransitions();
    NewGameOverlayViewModel::Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    WaitOutTransitions();
    ASSERT_EQ(Stack->GetViewModelOnTop(), &overlay);
    Http->Set("games/random", GameReply(HeadToHead("S2")));
    overlay.CreateSmartMatch();
    // Pushed after the request but before Settle, so the reply arrives while the overlay is
    // covered. Hide must then do nothing, yet the game still has to open, which is why S2 is
    // expected in the list.
    auto& cover = PushScreen<MainLobbyViewModel>("Cover", true);
    Settle();
    EXPECT_EQ(Stack->GetViewModelOnTop(), &cover) << "only the overlay may be closed by its reply";
    EXPECT_EQ(Boards->Opened, (std::vector<std::string> {"S1", "S2"}));

    // A refused match leaves the overlay up.
    Stack->PopWithoutTransitions();
    WaitOutTransitions();
    NewGameOverlayViewModel::Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    WaitOutTransitions();
    ASSERT_EQ(Stack->GetViewModelOnTop(), &overlay);
    // A server error in place of a game: the overlay must not hide on it, so the player can try
    // again or pick another entry.
    Http->Set("games/random", gamestest::Scrambled(nettest::ErrorReply(500, "down")));
    overlay.CreateSmartMatch();
    Settle();
    EXPECT_EQ(Stack->GetViewModelOnTop(), &overlay);
}

TEST_F(NewGameOverlayTest, AnEntryTappedWhileTheOverlayComesInDoesNothing)
{
    LoadScenes();
    // No wait follows this call, unlike in the fixture's Open, because the taps have to land while
    // the overlay is still coming in.
    NewGameOverlayViewModel::Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    auto* overlay = NewGameOverlayViewModel::Registered();
    ASSERT_NE(overlay, nullptr);
    // Once the push has finished, the guard would rightly let the taps through, so the test has
    // nothing to check and is skipped rather than failed.
    if (!overlay->IsTransitioning())
        GTEST_SKIP() << "the push finished within the scene load";
    overlay->CreateSmartMatch();
    overlay->CreateLocalGame();
    Settle();
    EXPECT_EQ(Http->CountFor("games/random"), 0U);
    ASSERT_EQ(Analytics.size(), 1U) << "pass and play records its tap before the guard, smart match after it";
    EXPECT_EQ(Analytics[0].CardSubType, "local_pass_play");
}

TEST_F(NewGameOverlayTest, TheDiceWorldEntryShowsItsStatesAndCountsDownToTheNextEvent)
{
    auto world = std::make_shared<FakeWorld>();
    CommonServiceFactory::Register<IZaveVirerManager>(world);
    auto& overlay = Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    // The overlay was shown before the clock was set, so Show runs again below to derive the
    // entry's state from the fixed time.
    ServerClock::Reset(At(Now));

    // Nothing at all: coming soon, and no tick runs.
    overlay.Show({});
    AdvanceTime(0.2);
    EXPECT_TRUE(overlay.ZaveVirerEntryActive());
    EXPECT_TRUE(overlay.ZaveVirerComingSoon());
    EXPECT_TRUE(overlay.NoAvailableZaveVirerEvent());
    EXPECT_TRUE(overlay.ZaveVirerLockedOverlayActive());
    EXPECT_FALSE(overlay.ShowZaveVirerEventTime());
    EXPECT_FALSE(overlay.IsTickRunning());

    // Only a next event: locked with a countdown to its start, which refreshes the entry once it has passed.
    world->Next = std::make_shared<DwEventDto>(DwEventDto {"next", At(Now + 3), At(Now + 4000), false});
    // Simulated time has moved the clock on since the first reset. Setting it back makes the
    // countdown exact: a start at Now + 3 less the present Now gives "00:00:03".
    ServerClock::Reset(At(Now));
    // Takes the overlay off the stack without a transition, so the next Show pushes it afresh and
    // reads the new event.
    Stack->PopWithoutTransitions();
    overlay.Show({});
    EXPECT_FALSE(overlay.ZaveVirerComingSoon());
    EXPECT_TRUE(overlay.ZaveVirerLockedOverlayActive());
    EXPECT_TRUE(overlay.ZaveVirerIsBlocked());
    EXPECT_TRUE(overlay.ShowZaveVirerEventTime());
    EXPECT_EQ(overlay.NextZaveVirerEventCountdown(), "00:00:03");
    EXPECT_TRUE(overlay.IsTickRunning());
    world->Current = world->Next; // the event has started
    // Current and Next now share one object, so this flag is set on both.
    world->Current->PtrEnabled = true;
    world->Player->PtrUnlocked = true;
    // Five seconds carry the clock past the start at three. Show is not called again, so only the
    // running tick can have unlocked the entry.
    AdvanceTime(5);
    EXPECT_FALSE(overlay.ZaveVirerLockedOverlayActive()) << "the tick after the start refreshed the entry";
    EXPECT_FALSE(overlay.ShowZaveVirerEventTime());
    EXPECT_TRUE(overlay.ZaveVirerPTRIsActive());
    EXPECT_FALSE(overlay.PTRRewardsWaiting());

    // While the dice world runs, the Showdown entry opens its lobby, never the towers'.
    WaitOutTransitions();
    ASSERT_EQ(Stack->GetViewModelOnTop(), &overlay);
    overlay.OnClickDMS();
    Step(2);
    ASSERT_EQ(Links.size(), 1U);
    EXPECT_EQ(Links[0].Uri, "veo://game/zaveVirer/lobby/open?eventId=next");
    EXPECT_EQ(Links[0].StartContext, StartContext::MainLobbyNewGameDazuMasterShowdown);
}

TEST_F(NewGameOverlayTest, TheShowdownEntryGivesUpWhenTheTowersNeverLoad)
{
    auto& overlay = Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    overlay.OnClickDMS();
    // One second beyond the limit, 11 in all, so the wait has certainly run out. This test
    // registers no dice world, so the entry takes the route that waits for the towers.
    AdvanceTime(NewGameOverlayViewModel::TowersWaitTimeoutSeconds + 1);
    EXPECT_TRUE(Links.empty()) << "no towers: the wait ends without opening their lobby";
    ASSERT_EQ(Analytics.size(), 2U);
    EXPECT_EQ(Analytics[0].CardSubType, "dms");
    EXPECT_EQ(Analytics[1].CardSubType, "MainLobbyNewGameDazuMasterShowdown");

    overlay.OnClickTournaments();
    Step(2);
    // A count of one also shows that the abandoned wait did not send its own link late.
    ASSERT_EQ(Links.size(), 1U);
    EXPECT_EQ(Links[0].Uri, NewGameOverlayViewModel::TournamentsLobbyLink);
    EXPECT_EQ(Links[0].StartContext, StartContext::MainLobbyNewGameTournaments);
}

TEST_F(NewGameOverlayTest, TheBackKeyPopupsAndDismissCloseItAsOnboardingAllows)
{
    Onboarding->Core = CoreLoopOnboardingStep::RecommendedGamesHLV2GameOverlay;
    auto& overlay = Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton, true);
    EXPECT_TRUE(overlay.HomeLobbyV2IsCoreOnboarding());
    DomainEvents::Raise(HardwareBackEvent {});
    WaitOutTransitions();
    EXPECT_EQ(Stack->GetViewModelOnTop(), &overlay) << "the back key does nothing during core onboarding";

    // Dismiss at the match-me step advances the task list, then the core loop, and closes.
    Onboarding->NewGame = TaskListNewGameOnboardingStep::MatchMeButton;
    overlay.Dismiss();
    WaitOutTransitions();
    // Compared as an ordered list, so advancing the core loop before the task list fails, as does
    // any additional call.
    EXPECT_EQ(Onboarding->Calls, (std::vector<std::string> {"7", "0"}));
    EXPECT_NE(Stack->GetViewModelOnTop(), &overlay);

    // With onboarding over the back key closes it; any popup removes it at once.
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    // Both onboarding tracks are set to completed, because the steps set earlier in this test
    // would otherwise still apply when the back key is pressed.
    Onboarding->NewGame = TaskListNewGameOnboardingStep::OnboardingCompleted;
    NewGameOverlayViewModel::Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    WaitOutTransitions();
    ASSERT_EQ(Stack->GetViewModelOnTop(), &overlay);
    DomainEvents::Raise(HardwareBackEvent {});
    WaitOutTransitions();
    EXPECT_NE(Stack->GetViewModelOnTop(), &overlay);
    NewGameOverlayViewModel::Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    WaitOutTransitions();
    ASSERT_EQ(Stack->GetViewModelOnTop(), &overlay);
    // The check comes straight after the event with no frames in between, so a close that needed a
    // transition would still find the overlay on top and fail.
    DomainEvents::Raise(PopupEvent {});
    EXPECT_NE(Stack->GetViewModelOnTop(), &overlay) << "a popup closes the overlay without a transition";
}

} // namespace
} // namespace ruvo::ui::lobbytest
