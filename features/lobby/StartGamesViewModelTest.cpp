// The lobby's big start-game button in its scene: the press outside the onboarding (busy state, the wait, the overlay
// from its origin), the press at every core-loop step (bot game, overlay, nothing), a second press while the bot game
// starts, its failure, and the overlay's return from the search bar without the wait.
#include "features/lobby/StartGamesViewModel.h"

#include "features/friends/PallosEvents.h"
#include "features/lobby/LobbyTestSupport.h"
#include "features/lobby/NewGameOverlayViewModel.h"
#include "services/analytics/FtueV2Event.h"
#include "services/analytics/UXV5AnalyticsEvent.h"

#include <gtest/gtest.h>

namespace ruvo::ui::lobbytest {
namespace {

using Step3 = CoreLoopOnboardingStep;

// The fixture records what the button emits along two paths: domain events land in Analytics and
// Ftue through Listen, and the button's own triggers and property changes land in ButtonListener.
// Tests set Onboarding first and then call LoadButton, so that the button starts at the step under
// test.
class StartGamesTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        Listen<UXV5AnalyticsEvent>(Analytics);
        Listen<FtueV2Event>(Ftue);
    }
    void TearDown() override
    {
        // The handlers write into this fixture's vectors by reference, so they must be gone before
        // the fixture is destroyed.
        for (auto& unregister : _unregister)
            unregister();
        LobbyFixture::TearDown();
    }
    template<class E> void Listen(std::vector<E>& into)
    {
        // The lambda keeps a reference to the given vector, which must therefore outlive the
        // registration; the members passed by SetUp do.
        auto handler = DomainEvents::RegisterDomainEventHandler<E>(
            std::function<void(const E&)>([&into](const E& event) { into.push_back(event); }));
        // The closure remembers the event type E, so one plain list can undo registrations of
        // different event types.
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler<E>(*handler); });
    }
    // The lobby with the onboarding fake and the overlay's scene; answers the button's view.
    StartGamesViewModel& LoadButton()
    {
        Load(true);
        World().LoadScene(LobbyScenes::NewGameOverlayScene, engine::LoadSceneMode::Additive);
        Step(3);
        auto* button = World().FindObjectOfType<StartGamesViewModel>();
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // that return void.
        EXPECT_NE(button, nullptr);
        button->AddListener(ButtonListener);
        return *button;
    }
    bool OverlayOnTop() const
    {
        auto* overlay = NewGameOverlayViewModel::Registered();
        // Without the null check, an overlay that is not registered would equal an empty stack
        // top, and the answer would be true with nothing open.
        return overlay && Stack->GetViewModelOnTop() == overlay;
    }
    std::vector<std::string> FtueSteps() const
    {
        std::vector<std::string> steps;
        // Flow and step are joined into one string, such as "core_onboarding/start_game_pvp", so
        // that a test can compare the whole list at once.
        for (const auto& event : Ftue)
            steps.push_back(event.Flow + "/" + event.Step);
        return steps;
    }

    std::vector<UXV5AnalyticsEvent> Analytics;
    std::vector<FtueV2Event> Ftue;
    Announcements ButtonListener;

private:
    std::vector<std::function<void()>> _unregister;
};

TEST_F(StartGamesTest, APressOutsideTheOnboardingOpensTheOverlayAfterTheButtonAnimation)
{
    Onboarding->Core = Step3::OnboardingCompleted;
    auto& button = LoadButton();
    button.StartGame();
    EXPECT_TRUE(button.IsBusy()) << "input is held from the press";
    EXPECT_EQ(ButtonListener.Triggers, std::vector<std::string> {StartGamesViewModel::PressedParticleTrigger});
    AdvanceTime(0.1);
    EXPECT_FALSE(OverlayOnTop()) << "the button animation plays first";
    // That makes 0.3 seconds since the press. The two checks together pin the wait between 0.1 and
    // 0.3 seconds without fixing its exact length.
    AdvanceTime(0.2);
    // A fatal check, since the next line dereferences the registered overlay; the size check below
    // protects the index in the same way.
    ASSERT_TRUE(OverlayOnTop());
    EXPECT_EQ(NewGameOverlayViewModel::Registered()->InvokedFrom(), "BigStartGameButton");
    ASSERT_EQ(Analytics.size(), 1u);
    EXPECT_EQ(Analytics[0].ScreenType, "main_lobby");
    EXPECT_EQ(Analytics[0].ModuleName, "start_games");
    EXPECT_EQ(Analytics[0].ActionButton, "big_start_game_button");
    EXPECT_EQ(Analytics[0].ActionType, "click");
    EXPECT_TRUE(button.IsBusy());
    AdvanceTime(0.6);
    EXPECT_FALSE(button.IsBusy()) << "released half a second after the push";
    EXPECT_TRUE(FtueSteps().empty());
}

TEST_F(StartGamesTest, APressWhileTheTurnsModuleBlocksInputDoesNothing)
{
    Onboarding->Core = Step3::OnboardingCompleted;
    auto& button = LoadButton();
    // The gate is held for the rest of the test, so the full second below passes with input still
    // blocked.
    Turns->StartIndeterminateOperation();
    button.StartGame();
    AdvanceTime(1);
    EXPECT_FALSE(OverlayOnTop());
    // The refused press must not leave its own busy state behind either.
    EXPECT_FALSE(button.IsBusy());
}

TEST_F(StartGamesTest, DuringTheCoreLoopEachStepDecidesWhatThePressDoes)
{
    // One press and its expected outcome: the step and the kind of user going in, then whether the
    // overlay is on top, the onboarding events, and the calls made on the onboarding fake. The
    // kind of user is varied only for OnboardingBotStartGame, where a new user gets the bot game
    // and an existing one the overlay.
    struct Row {
        Step3 Step;
        bool Existing;
        bool Overlay;
        std::vector<std::string> Ftue;
        std::vector<std::string> Calls;
    };
    const std::vector<Row> rows {
        {Step3::OnboardingBotIntroWelcome, false, false, {}, {}},
        {Step3::OnboardingBotIntroRealGame, false, false, {}, {}},
        {Step3::OnboardingBotStartGame, false, false, {"core_onboarding/start_game_chester"}, {"bot game"}},
        {Step3::OnboardingBotStartGame, true, true, {"core_onboarding/start_game_pvp"}, {"skip core"}},
        {Step3::OnboardingBotPlayingGame, false, false, {}, {}},
        {Step3::RecommendedGamesPlayCard, false, true, {"core_onboarding/start_game_pvp"}, {"skip core to overlay"}},
        {Step3::RecommendedGamesHLV2GameOverlay, false, false, {}, {}},
        {Step3::RecommendedGamesHLV2Pallos, false, false, {}, {}},
        {Step3::WaitTurnPushPrompt, false, false, {}, {}},
    };
    auto& button = LoadButton();
    // All rows press the same button, so each round has to clear the recorded calls and events
    // first and leave no overlay or pending bot game for the next.
    for (const auto& row : rows) {
        const auto name = std::to_string(static_cast<int>(row.Step)) + (row.Existing ? " existing" : " new");
        Onboarding->Core = row.Step;
        Onboarding->ExistingUser = row.Existing;
        Onboarding->Calls.clear();
        Ftue.clear();
        button.StartGame();
        // Long enough for the overlay, which the first test finds open 0.3 seconds after a press.
        AdvanceTime(0.5);
        EXPECT_EQ(OverlayOnTop(), row.Overlay) << name;
        EXPECT_EQ(FtueSteps(), row.Ftue) << name;
        EXPECT_EQ(Onboarding->Calls, row.Calls) << name;
        if (OverlayOnTop()) {
            Stack->Pop();
            // Gives the pop and the button's busy state time to finish, so that the next row's
            // press is not swallowed.
            AdvanceTime(2);
        }
        // The bot game of this row is still pending. Failing it clears the loading state;
        // otherwise the following presses would be ignored.
        if (button.IsLoadingGame())
            Onboarding->PendingBotGameFailed();
    }
}

TEST_F(StartGamesTest, TheBotGameHoldsTheButtonUntilReadyAndAdvancesTheCoreLoopASecondLater)
{
    Onboarding->Core = Step3::OnboardingBotStartGame;
    auto& button = LoadButton();
    button.StartGame();
    EXPECT_TRUE(button.IsLoadingGame());
    button.StartGame();
    EXPECT_EQ(Onboarding->Calls, std::vector<std::string> {"bot game"}) << "a second press is ignored";

    Onboarding->PendingBotGameReady();
    EXPECT_FALSE(button.IsLoadingGame());
    // Half a second after the game is ready the core loop must not have moved; the next step
    // brings the total to 1.2 seconds, past the one-second delay.
    AdvanceTime(0.5);
    EXPECT_EQ(Onboarding->Calls.size(), 1u);
    AdvanceTime(0.7);
    EXPECT_EQ(Onboarding->Calls, (std::vector<std::string> {"bot game", "0"})) << "core loop one step on";
    EXPECT_FALSE(OverlayOnTop());
}

TEST_F(StartGamesTest, AFailedBotGameClearsTheLoadingStateSoThatTheButtonWorksAgain)
{
    Onboarding->Core = Step3::OnboardingBotStartGame;
    // The fake answers with the failure during the press itself, so the loading state is already
    // clear when StartGame returns.
    Onboarding->BotGame = testing::FakeOnboardingManager::BotGameAnswer::Failed;
    auto& button = LoadButton();
    button.StartGame();
    EXPECT_FALSE(button.IsLoadingGame());
    button.StartGame();
    // Two entries show that the second press started a new attempt instead of being ignored as in
    // the pending case.
    EXPECT_EQ(Onboarding->Calls, (std::vector<std::string> {"bot game", "bot game"}));
}

TEST_F(StartGamesTest, BackFromTheSearchBarToPlayWithPallosReopensTheOverlayWithoutTheWait)
{
    Onboarding->Core = Step3::OnboardingCompleted;
    LoadButton();
    // True stands for the way to the search bar, false for the way back.
    DomainEvents::Raise(NavigationBetweenPlayWithPallosAndSearchBarEvent {true});
    EXPECT_FALSE(OverlayOnTop()) << "going to the search bar opens nothing";
    DomainEvents::Raise(NavigationBetweenPlayWithPallosAndSearchBarEvent {false});
    // No time is advanced between the event and this check, which is what proves that the wait was
    // skipped.
    EXPECT_TRUE(OverlayOnTop()) << "at once";
    Stack->Pop();
    AdvanceTime(2);
    // Again no time passes before the check: the skipped wait belonged to that one return and must
    // not carry over to a normal press.
    World().FindObjectOfType<StartGamesViewModel>()->StartGame();
    EXPECT_FALSE(OverlayOnTop()) << "the next press waits again";
}

TEST_F(StartGamesTest, ShowStartGameFollowsTheCoreLoopAnnouncements)
{
    Onboarding->Core = Step3::OnboardingBotStartGame;
    auto& button = LoadButton();
    EXPECT_FALSE(button.ShowStartGame());
    Onboarding->SimpleStartGameButton = true;
    // An announcement for another phase must not notify the button, even though the fake's answer
    // has already changed.
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListNewGame);
    EXPECT_EQ(ButtonListener.Count("ShowStartGame"), 0u);
    Onboarding->AnnounceNextStep(OnboardingPhase::CoreLoop);
    EXPECT_EQ(ButtonListener.Count("ShowStartGame"), 1u);
    EXPECT_TRUE(button.ShowStartGame());
    EXPECT_TRUE(button.HomeLobbyIsCoreV2Onboarding());
}

} // namespace
} // namespace ruvo::ui::lobbytest
