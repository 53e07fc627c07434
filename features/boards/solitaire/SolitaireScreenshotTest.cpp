/*
 * Draws the Solitaire board in software and compares the picture with a stored one, after checking
 * the view model state behind it. A board test prepares its record first, opens it through the
 * fixture, and only then calls ShowBoard, which builds the screen and raises the refresh of a
 * newly opened board. ExpectScreen reads back what the back end has drawn so far, so the number of
 * frames stepped before it is part of the expected picture. The last test leaves the board out and
 * drives the celebration's camera and texture directly.
 */
#include "features/boards/solitaire/SolitaireTestSupport.h"

#include "features/boards/solitaire/SolitaireEndCelebratoryViewModel.h"
#include "features/gameboard/DynamicGameboardScene.h"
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

using namespace testing_solitaire;

// The Solitaire board in the dynamic gameboard screen, drawn by the software back end on a 375 x 667 portrait
// screen: the board with a cleared stack, draw mode, and the end-of-board celebration with its sparks' trails.
class SolitaireScreenshotTest : public SolitaireFixture {
protected:
    SolitaireScreenshotTest()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
        Canvas = &scenes::AddScreenCanvas(World(), "GameboardCanvas", 0).GetGameObject();
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
    }
    ~SolitaireScreenshotTest() override { CommonServiceFactory::Unregister<IViewModelSceneLoader>(); }

    // Needs an opened gameboard, since Board supplies the screen data and the id in the refresh
    // event. The frames between the steps give the screen time to create its children: Sheet is
    // found only once the score sheet exists.
    void ShowBoard()
    {
        Screen = &BuildDynamicGameboardScreen(World(), *Canvas);
        StepFrames(1);
        engine::BroadcastMessage(*Canvas, "OnLoaded");
        Screen->SetData(GameboardScreenData(Board, Board->GameData()->GameType(), Board->EventType()));
        Screen->Show(true, false, false, false);
        StepFrames(3);
        Sheet = Screen->GetGameObject().GetComponentInChildren<SolitaireScoreSheetViewModel>();
        ASSERT_TRUE(Sheet);
        // Stacks answer this context by showing their cleared state without animation, so a stack
        // cleared beforehand is pictured at rest.
        DomainEvents::Raise(GameboardRefreshEvent {Board->GameId(), GameDataUpdateContext::OpenNewGameboard, false});
        StepFrames(4);
    }

    // The name serves as file name in both directories and as the label of the comparison, so two
    // tests sharing one would share their files.
    void ExpectScreen(const std::string& name)
    {
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_SOLITAIRE_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_SOLITAIRE_TESTDATA) + "/" + name + ".png", name);
    }

    // Declared ahead of the back end and the UI system, so the screen size is in force while they
    // are constructed and until they are destroyed.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    std::shared_ptr<HandingSceneLoader> Loader = std::make_shared<HandingSceneLoader>();
    engine::GameObject* Canvas = nullptr;
    DynamicGameboardViewModel* Screen = nullptr;
};

TEST_F(SolitaireScreenshotTest, TheBoardShowsItsStacksAClearedStackAndThePile)
{
    auto record = SolitaireRecord();
    SetPoints(*record, 3, 25);
    SetPoints(*record, 5, 0);
    OpenSolitaire(record);
    ShowBoard();
    EXPECT_TRUE(Sheet->IsDrawAvailable());
    EXPECT_EQ(Sheet->SolitaireDrawCostText(), "FREE");
    ExpectScreen("SolitaireBoard");
}

TEST_F(SolitaireScreenshotTest, DrawModeHighlightsThePileAndTheTopCards)
{
    OpenSolitaire(SolitaireRecord());
    ShowBoard();
    Sheet->OnDrawCardClicked();
    StepFrames(2);
    EXPECT_TRUE(Sheet->IsDrawingSolitaire());
    ExpectScreen("SolitaireDrawMode");
}

TEST_F(SolitaireScreenshotTest, TheCelebrationDrawsItsSparksWithTrailsOverTheBoard)
{
    // Id 3 is held back here. Its 25 points arrive after the board is shown, so the celebration
    // starts from a move in play and not from the opening state.
    auto record = SolitaireRecord();
    for (int id : {1, 2, 4, 5})
        SetPoints(*record, id, 6);
    OpenSolitaire(record);
    auto& celebrationRoot = World().CreateGameObject("Celebration");
    auto& celebration = SolitaireScenes::BuildCelebration(World(), celebrationRoot);
    Loader->Ready["SolitaireEndCelebratoryViewModel"] = &celebration;
    ShowBoard();
    // Fewer, longer frames: every frame is drawn by the software back end.
    FrameInterval = std::chrono::milliseconds(100);
    SetPoints(*Record, 3, 25);
    // The data is updated before the event goes out, so that its listeners read the new points.
    Data->UpdateGameData(Record);
    DomainEvents::Raise(PlayerDieMovedtoScoreboardEvent {Board->GameId(), RollCategory::FullHouse, 3, false, 0});
    // Polls for at most 30 frames, 3 seconds at 100 ms each, and stops at the first frame with the
    // flag set. The five frames that follow are thus counted from the start of the celebration.
    for (int frame = 0; frame < 30 && !Sheet->IsInSolitaireCelebratory(); ++frame)
        StepFrames(1);
    ASSERT_TRUE(Sheet->IsInSolitaireCelebratory());
    StepFrames(5); // the sparks on their way, each with its trail
    ExpectScreen("SolitaireCelebration");
}

TEST_F(SolitaireScreenshotTest, ASecondSetupReusesTheTextureOfTheScreensSizeAndClearsIt)
{
    auto& root = World().CreateGameObject("Celebration");
    auto& celebration = SolitaireScenes::BuildCelebration(World(), root);
    StepFrames(1);
    auto first = celebration.Setup();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 375);
    EXPECT_EQ(first->Height(), 667);
    // Something drawn into it, then a second set-up.
    auto* effect = root.GetComponent<SolitaireEndEffect>();
    ASSERT_TRUE(effect);
    effect->StartSolitaireEffect();
    auto* camera = effect->_solitaireCamera.Get();
    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(camera->ClearFlags, uikit::CameraClearFlags::Nothing) << "trails: nothing cleared between frames";
    StepFrames(3);
    const auto& pixels = first->Image().pixels;
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t byte) { return byte != 0; }));
    effect->EndSolitaireEffect();
    EXPECT_EQ(camera->ClearFlags, uikit::CameraClearFlags::SolidColor);
    EXPECT_TRUE(camera->Enabled()) << "the camera goes off a frame later";
    StepFrames(1);
    EXPECT_FALSE(camera->Enabled());
    // Draws once more, because the all-zero check below could otherwise pass on pixels cleared
    // when the effect ended.
    effect->StartSolitaireEffect();
    StepFrames(2);
    auto second = celebration.Setup();
    EXPECT_EQ(second, first);
    const auto& cleared = second->Image().pixels;
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](std::uint8_t byte) { return byte == 0; }));
}

} // namespace
} // namespace ruvo::ui
