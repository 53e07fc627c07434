// The main lobby drawn by the software back end in its main states and compared with the committed references.
#include "features/lobby/GameCellViewModelVeo.h"
#include "features/lobby/LobbyTestSupport.h"
#include "features/lobby/NewGameOverlayViewModel.h"
#include "platform/ui/Layout.h"

#include "platform/ui/RenderBackend.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::lobbytest {
namespace {

// Adds a fixed clock and a UI system to the lobby fixture. A test sets the onboarding state, loads
// the lobby, adds its games and ends with ExpectScreen, which is where drawing begins.
class LobbyScreenshotTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        // Pins the present to minute 2000 after the epoch, so ages shown on the cards are the same
        // in every run: a move at minute 1910 is 90 minutes old.
        ServerClock::Reset(DateTime(DateTime::UnixEpochTicks + 2000 * TimeSpan::TicksPerMinute, DateTimeKind::Utc));
        // Layouts run every frame; drawing, which is slow under the sanitizers, only for the frames compared.
        Ui = std::make_unique<uikit::UiSystem>(World());
    }
    void ExpectScreen(const std::string& name)
    {
        AdvanceTime(1.5); // the dice have grown and the stale lists have been announced
        // The back end is attached only now, so frames have to be stepped after it before Frame()
        // holds the finished picture.
        Ui->SetBackend(Backend);
        Step(2);
        // The same file name is used in both directories, for example LobbyTurnCards.png, once for
        // the picture just drawn and once for the reference.
        const auto file = "Lobby" + name + ".png";
        ruvo::testing::ExpectMatchesReference(Backend->Frame(), std::filesystem::path(RUVO_LOBBY_SCREENSHOTS) / file,
            std::filesystem::path(RUVO_LOBBY_REFERENCES) / file, name);
    }

    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    std::unique_ptr<uikit::UiSystem> Ui;
};

TEST_F(LobbyScreenshotTest, TheTurnCards)
{
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    Load(true);
    Add("1", GameStatus::Playing, true, 1900, "Marla");
    Add("2", GameStatus::Playing, true, 1700, "Tobin");
    Add("3", GameStatus::Playing, false, 1800, "Ines");
    Add("4", GameStatus::Playing, false, 1600, "Okke");
    // The games are added after the lobby has loaded, so the change has to be announced for the
    // lists to pick them up.
    Manager().OnPropertyChanged.Invoke(GamesManager::GamesPropertyName);
    ExpectScreen("TurnCards");
}

TEST_F(LobbyScreenshotTest, TheNewGameStepOfTheOnboarding)
{
    Onboarding->AnyInProgress = true;
    Onboarding->TurnsModuleCards = false;
    Onboarding->RecommendedGamesCards = true;
    Load(true);
    Add("1", GameStatus::Playing, true, 1900, "Marla");
    Onboarding->NewGame = TaskListNewGameOnboardingStep::NewGameButton;
    // The lobby holds one highlight for each of these two phases, the new-game button's and the
    // turn cards', so both phases are announced.
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListNewGame);
    Onboarding->AnnounceNextStep(OnboardingPhase::CoreLoop);
    ExpectScreen("NewGameOnboarding");
}

// One card per main state, in a column over the lobby: my turn after a roll, a challenge, their turn with a nudge,
// their turn waiting, a game I won and a game they won.
TEST_F(LobbyScreenshotTest, TheTurnCardsInTheirMainStates)
{
    Load();
    // A canvas and an opaque backdrop of its own, so that nothing of the lobby beneath shows
    // between the cards.
    auto& canvas = scenes::AddScreenCanvas(World(), "Cards Canvas", 40);
    scenes::AddPanel(World(), canvas.GetGameObject(), "Backdrop", scenes::Stretch(), scenes::Palette::Deep);
    auto& column
        = scenes::AddRect(World(), canvas.GetGameObject(), "Column", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-40, 900}});
    auto& layout = column.AddComponent<uikit::VerticalLayoutGroup>();
    layout.Spacing = 14;
    layout.ChildForceExpandHeight = false;
    layout.ChildControlHeight = false;
    layout.ChildControlWidth = true;
    const auto at = [](int minutes) {
        return DateTime(DateTime::UnixEpochTicks + minutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
    };
    const auto game = [&](const char* id, GameStatus status, bool yourTurn, int minutes, const char* opponent) {
        auto summary = std::make_shared<GameInfoDto>(gamestest::ServerSummary(id, status, yourTurn));
        summary->OpponentName = opponent;
        summary->LastMoveDate = at(minutes);
        return summary;
    };
    auto rolled = game("1", GameStatus::Playing, true, 1910, "Marla");
    rolled->LastMove = "moved";
    rolled->LastRoll = std::make_shared<LastRollDto>();
    rolled->LastRoll->Points = 25;
    rolled->LastRoll->Category = RollCategory::FullHouse;
    auto challenge = game("2", GameStatus::Requested, true, 1700, "Tobin");
    // This game and the next differ only in id, opponent and age: the last move is 1700 minutes
    // old here and 50 minutes old in the waiting one. The age is what separates the nudge from
    // waiting.
    auto nudge = game("3", GameStatus::Playing, false, 300, "Ines");
    auto waiting = game("4", GameStatus::Playing, false, 1950, "Okke");
    // Both finished games have the status Won; the winner's id alone tells whether the player or
    // the opponent won.
    auto won = game("5", GameStatus::Won, false, 1000, "Zara");
    won->WinningPlayerId = gamestest::DeviceUserId;
    auto lost = game("6", GameStatus::Won, false, 900, "Pim");
    lost->WinningPlayerId = gamestest::OpponentId;
    int index = 0;
    for (const auto& summary : {rolled, challenge, nudge, waiting, won, lost}) {
        auto& card = LobbyScenes::BuildTurnCard(World(), column, "Card" + std::to_string(++index));
        // Gives the new card a frame to start its components before it receives data. The boxed
        // summary is then set directly, without a collection binding.
        Step(1);
        card.GetComponent<GameCellViewModelVeo>()->SetData(engine::Value::Boxed(summary));
    }
    ExpectScreen("TurnCardStates");
}

TEST_F(LobbyScreenshotTest, TheNewGameOverlay)
{
    Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
    Load(true);
    // Additive, so the lobby stays loaded and appears dimmed behind the overlay.
    World().LoadScene(LobbyScenes::NewGameOverlayScene, engine::LoadSceneMode::Additive);
    Step(3);
    // Loading does not leave the overlay visible, so it has to be opened as a press on the big
    // button would do.
    NewGameOverlayViewModel::Open(NewGameOverlayViewModel::InvokedFromBigStartGameButton);
    AdvanceTime(3);
    ExpectScreen("NewGameOverlay");
}

} // namespace
} // namespace ruvo::ui::lobbytest
