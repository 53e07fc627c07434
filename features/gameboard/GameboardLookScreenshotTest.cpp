/*
 * Draws the whole dynamic gameboard screen off screen and compares it with stored reference
 * images. The fixture builds the screen on an empty canvas; each test then opens a scripted game,
 * shows the screen, checks a few view model values and finally compares the picture. The value
 * checks come first, so a wrong score is reported as a number and not just as a differing image.
 */
#include "features/gameboard/DynamicGameboardScene.h"
#include "features/gameboard/GameboardLookTestSupport.h"
#include "features/gameboard/GameboardScoresViewModel.h"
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

// The dynamic board's screen over the scripted game, drawn by the software back end on a 375 x 667 portrait screen:
// its sheet (scored cells, a pending score, the bonus cell's progress) and its header with both players.
class GameboardLookScreenshotTest : public LookFixture {
protected:
    GameboardLookScreenshotTest()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        auto& canvas = scenes::AddScreenCanvas(World(), "GameboardCanvas", 0);
        Screen = &BuildDynamicGameboardScreen(World(), canvas.GetGameObject());
        StepFrames(1);
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded");
    }

    void Show()
    {
        // Reads Board, so OpenScripted must have run before this.
        Screen->SetData(GameboardScreenData(Board, Board->GameData()->GameType(), Board->EventType()));
        Screen->Show(true, false, false, false);
        StepFrames(3);
        // The opening's refresh, as the screen raises it once it shows.
        DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
        StepFrames(1);
    }

    void ExpectScreen(const std::string& name)
    {
        const auto image = Backend->ReadScreen();
        // A failed fatal assertion leaves this helper alone, and needs it to return void; the
        // calling test carries on after it.
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_GAMEBOARD_TESTDATA) + "/" + name + ".png", name);
    }

    // Finds a cell by its object name: x is the column and y the row, so CellAt(0, 6) looks up
    // "Cell0_6", the place below the six upper categories in rows 0 to 5.
    GameboardCategoryCellViewModel& CellAt(int x, int y) const
    {
        auto* object = Screen->GetGameObject().Find(
            "Board/TwoColumnLayout/Sheet/Cell" + std::to_string(x) + "_" + std::to_string(y));
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GameboardCategoryCellViewModel>();
    }

    // Members are built in this order: the screen size is in force and the back end exists before
    // Ui takes it, and all three are ready when the constructor body builds the canvas.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    DynamicGameboardViewModel* Screen = nullptr;
};

TEST_F(GameboardLookScreenshotTest, ATwoColumnSheetShowsScoresAPendingScoreAndTheBonusProgress)
{
    OpenScripted(35);
    Show();
    Board->Roll();
    CellAt(1, 0).OnScoreCellClick(); // three of a kind, doubled: 32 pending
    StepFrames(2);
    EXPECT_TRUE(CellAt(0, 0).IsVisible()) << "the board's transition in shows the cells";
    // The upper section holds 2 + 6 + 9 + 12 + 0 + 12 = 41; the pending score sits in the other
    // column and leaves this sum alone.
    EXPECT_EQ(CellAt(0, 6).DevicePlayerBonus(), "41/63");
    EXPECT_TRUE(CellAt(1, 0).HasPendingScore());
    ExpectScreen("GameboardSheetTwoColumn");
}

TEST_F(GameboardLookScreenshotTest, TheHeaderShowsBothPlayersAndTheirTotals)
{
    OpenScripted(35);
    Show();
    auto* scores = Screen->GetGameObject().GetComponentInChildren<GameboardScoresViewModel>(true);
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->DevicePlayerName(), "ann");
    EXPECT_EQ(scores->OpponentName(), "bob");
    // This 63 is the total, 41 from the upper section plus 22 in Chance; that it equals the bonus
    // threshold is a coincidence.
    EXPECT_EQ(scores->PlayerScore(), 63);
    EXPECT_EQ(scores->OpponentScore(), 8);
    EXPECT_TRUE(scores->IsPVP());
    EXPECT_TRUE(scores->WillCountUpOpponentScore()) << "the opponent's last turn replays: its total shows as before it";
    ExpectScreen("GameboardHeaderBothPlayers");
}

} // namespace
} // namespace ruvo::ui
