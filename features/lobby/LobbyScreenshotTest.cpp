// The main lobby drawn by the software back end in its main states and compared with the committed references.
#include "features/lobby/LobbyTestSupport.h"

#include "platform/ui/RenderBackend.h"
#include "platform/ui/UiSystem.h"
#include "services/network/ServerDateTime.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ruvo::ui::lobbytest {
namespace {

class LobbyScreenshotTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        ServerClock::Reset(DateTime(DateTime::UnixEpochTicks + 2000 * TimeSpan::TicksPerMinute, DateTimeKind::Utc));
        // Layouts run every frame; drawing, which is slow under the sanitizers, only for the frames compared.
        Ui = std::make_unique<uikit::UiSystem>(World());
    }
    void ExpectScreen(const std::string& name)
    {
        AdvanceTime(1.5); // the dice have grown and the stale lists have been announced
        Ui->SetBackend(Backend);
        Step(2);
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
    Onboarding->AnnounceNextStep(OnboardingPhase::TaskListNewGame);
    Onboarding->AnnounceNextStep(OnboardingPhase::CoreLoop);
    ExpectScreen("NewGameOnboarding");
}

} // namespace
} // namespace ruvo::ui::lobbytest
