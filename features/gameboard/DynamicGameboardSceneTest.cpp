#include "features/gameboard/DynamicGameboardScene.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/scenes/SceneParts.h"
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

using namespace testing_screen;

// The screen's scene drawn by the software back end on a 375 x 667 portrait screen (half the design), its bindings
// following the board handed to it.
class DynamicGameboardSceneTest : public GameboardScreenFixture {
protected:
    DynamicGameboardSceneTest()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        auto& canvas = scenes::AddScreenCanvas(World(), "GameboardCanvas", 0);
        Screen = &BuildDynamicGameboardScreen(World(), canvas.GetGameObject());
        StepFrames(1);
        engine::BroadcastMessage(canvas.GetGameObject(), "OnLoaded"); // as the scene's docking announces it
    }

    void Draw(const std::shared_ptr<ruvo::GameData>& game)
    {
        Open(game, *Screen);
        Screen->Show(true, false, false, false);
        StepFrames(3);
    }

    void ExpectScreen(const std::string& name)
    {
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_GAMEBOARD_TESTDATA) + "/" + name + ".png", name);
    }

    engine::GameObject& Find(const std::string& name) const
    {
        auto* found = Screen->GetGameObject().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    DynamicGameboardViewModel* Screen = nullptr;
};

TEST_F(DynamicGameboardSceneTest, ATwoColumnBoardShowsItsColumnsWithTheBackButtonAndMenu)
{
    auto game = HeadToHead(GameType::PvP);
    game->SetGameLayout(TwoColumnGameLayout::GetDefaultLayout());
    Draw(game);
    EXPECT_TRUE(Find("Board/TwoColumnLayout").ActiveSelf());
    EXPECT_FALSE(Find("Board/BingoLayout").ActiveSelf());
    EXPECT_TRUE(Find("Header/Back").ActiveSelf());
    EXPECT_TRUE(Find("Header/Menu").ActiveSelf());
    ExpectScreen("DynamicGameboardTwoColumn");

    DomainEvents::Raise(GameboardCellScoreFinishedCountingEvent {false, RollCategory::Ones, 1});
    EXPECT_TRUE(Sequencer->HasEventOccurred("StartedScoreboardSpinAnimation")) << "its handlers came with the load";
}

TEST_F(DynamicGameboardSceneTest, ABingoBoardShowsItsGridInPlaceOfTheColumns)
{
    Draw(BingoGame(5));
    EXPECT_FALSE(Find("Board/TwoColumnLayout").ActiveSelf());
    EXPECT_TRUE(Find("Board/BingoLayout").ActiveSelf());
    EXPECT_TRUE(Find("Header/Menu").ActiveSelf()) << "a game-mode board asks for the menu";
    ExpectScreen("DynamicGameboardBingo");
}

} // namespace
} // namespace ruvo::ui
