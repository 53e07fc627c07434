/*
 * Draws three of the board's extras and compares each picture with a stored reference of the same
 * name. The two board tests prepare a scripted game, bring up the whole screen through ShowBoard
 * and then open the extra; the prompt test builds its prompt straight on the empty canvas. Every
 * test steps frames after its last change and before it reads the screen, and checks the view
 * model's flags first, so a wrong state is reported by name and not only as a differing picture.
 */
#include "features/gameboard/DynamicGameboardScene.h"
#include "features/gameboard/GameboardContextualPromptViewModel.h"
#include "features/gameboard/GameboardExtrasScenes.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardMenuButtonViewModel.h"
#include "features/gameboard/MenuViewModel.h"
#include "features/gameboard/NewGameBoardPvpWageringBubbleViewModel.h"
#include "platform/engine/Messages.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"
#include "ui/framework/startup/CameraManager.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using namespace testing_look;

// The board's extras drawn by the software back end on a 375 x 667 portrait screen: the open in-game menu over the
// board, the wagering bubble after the player's turn, and a contextual prompt with its help text and box.
class GameboardExtrasScreenshotTest : public LookFixture {
protected:
    GameboardExtrasScreenshotTest()
    {
        // Opaque black gives a fixed colour to pixels that no element covers, as around the prompt
        // when no board is shown.
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        Canvas = &scenes::AddScreenCanvas(World(), "GameboardCanvas", 0).GetGameObject();
    }

    // Needs a prepared Board, so OpenScripted has to run first. The steps follow a real opening:
    // build, load message, data, show, and finally the refresh for this game.
    void ShowBoard()
    {
        Screen = &BuildDynamicGameboardScreen(World(), *Canvas);
        StepFrames(1);
        engine::BroadcastMessage(*Canvas, "OnLoaded");
        Screen->SetData(GameboardScreenData(Board, Board->GameData()->GameType(), Board->EventType()));
        Screen->Show(true, false, false, false);
        StepFrames(3);
        // Carries the board's own game id and is raised only once the screen has its data and has
        // been shown for three frames; the last frame lets the result reach the picture.
        DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
        StepFrames(1);
    }

    // The name picks the same file name in the screenshot and the reference folder. A failed
    // ASSERT_TRUE leaves only this helper and not the calling test, so it is best kept as the
    // test's last step.
    void ExpectScreen(const std::string& name)
    {
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_GAMEBOARD_TESTDATA) + "/" + name + ".png", name);
    }

    // The order of these members matters: the screen size is in place before the UI system is
    // constructed, and the back end exists before it is handed over. Destruction runs the other
    // way, so the UI system goes first.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    engine::GameObject* Canvas = nullptr;
    DynamicGameboardViewModel* Screen = nullptr;
};

TEST_F(GameboardExtrasScreenshotTest, TheOpenMenuListsTheEntriesOfAHeadToHeadGame)
{
    OpenScripted(35);
    ShowBoard();
    auto* button = Screen->GetGameObject().GetComponentInChildren<GameboardMenuButtonViewModel>(true);
    auto* menu = Screen->GetGameObject().GetComponentInChildren<MenuViewModel>(true);
    ASSERT_TRUE(button && menu);
    // Called on the button and not on the menu, so the checks below also prove that the button's
    // command reaches the menu.
    button->OpenMenu();
    StepFrames(2);
    EXPECT_TRUE(menu->ShowMenu());
    EXPECT_TRUE(menu->IsChatAvailable());
    EXPECT_TRUE(menu->IsForfeitAvailable());
    ExpectScreen("GameboardMenuOpen");
}

TEST_F(GameboardExtrasScreenshotTest, TheWageringBubbleTellsTheOpponentsHoursAfterTheTurn)
{
    OpenScripted(35, GameType::PvPWagering);
    // The turn and the acceptance are set before the board is shown, so the screen opens on the
    // state after the player's move.
    Game->Record->CurrentPlayerId = OpponentUserId;
    Game->SetIsAccepted(true);
    ShowBoard();
    auto* bubble = Screen->GetGameObject().GetComponentInChildren<NewGameBoardPvpWageringBubbleViewModel>(true);
    ASSERT_NE(bubble, nullptr);
    // The object is activated before Show, so the bubble does not depend on the board having
    // brought it on.
    bubble->GetGameObject().SetActive(true);
    bubble->Show();
    StepFrames(2);
    EXPECT_EQ(bubble->PvpWageringBubbleText(), "bob has 23 hours to play their turn.");
    EXPECT_TRUE(bubble->IsBubbleActive());
    ExpectScreen("GameboardWageringBubble");
}

TEST_F(GameboardExtrasScreenshotTest, AContextualPromptShowsItsHelpAndNeverShowAgainBox)
{
    auto& prompt = BuildContextualPrompt(World(), *Canvas);
    StepFrames(1);
    // The message is too long for one line of its label, so the picture covers wrapping too. The
    // help text and the true flag are needed for the two toggles below to have something visible
    // to change.
    prompt.SetData(engine::Value::Boxed(std::make_shared<DialogDto>("HEY, WAIT!",
        "You can score 50 points on a Quintara with that dice combination! Just letting you know!", "GOT IT",
        "A Quintara is five dice of the same number.", "MisplacementofQuintara", nullptr, nullptr, true, false)));
    prompt.ToggleEnableHelp();
    prompt.ToggleShouldNotShowAgain();
    StepFrames(2);
    EXPECT_TRUE(prompt.ShowHelp());
    EXPECT_TRUE(prompt.NeverShowAgain());
    ExpectScreen("GameboardContextualPrompt");
}

} // namespace
} // namespace ruvo::ui
