/*
 * Draws four puzzle cells, each with another kind of element, and compares the picture with a
 * stored reference image. Camera, screen size and back end are fixed by the fixture, so the
 * picture depends on the cells alone.
 */
#include "features/boards/puzzle/PuzzleTestSupport.h"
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

using namespace testing_puzzle;

// Puzzle score cells drawn by the software back end on a 375 x 667 portrait screen.
class PuzzleScreenshotTest : public PuzzleFixture {
protected:
    PuzzleScreenshotTest()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0.12f, 0.17f, 0.40f, 1};
    }

    // Declared before Ui, as members are built in this order and the UI system should start with
    // the portrait size in force.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(PuzzleScreenshotTest, ACellColumnWithIceABubbleALoopingMultiplierAndAPip)
{
    auto bubble = Element(201, 2, PuzzleType::MultiplierBubble);
    bubble->DisplayMultiplier = 3;
    auto looping = Element(301, 3, PuzzleType::LoopingMultiplier);
    looping->DisplayMultiplier = 2;
    looping->Multiplier = 2;
    looping->NextMultiplier = 3;
    auto pip = Element(401, 4, PuzzleType::MultiplierBubbleMultiplier);
    pip->Multiplier = 2;
    // The last argument gives cell 4 a score of 8, so the pip is drawn on a cell that has already
    // scored.
    OpenPuzzle(PuzzleGame({Element(101, 1, PuzzleType::Ice), bubble, looping, pip}, {}, {{4, 8}}));
    // The cells stand 130 apart, at y 240, 110, -20 and -150.
    for (int id = 1; id <= 4; ++id)
        Cell(id, 240 - 130.0f * (id - 1));
    TransitionIn();
    // The starting states go out a frame after the transition, so the picture is taken a few
    // frames later.
    StepFrames(3);
    const auto image = Backend->ReadScreen();
    ASSERT_TRUE(image);
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_PUZZLE_SCREENSHOTS) + "/PuzzleCellsWithElements.png",
        std::string(RUVO_PUZZLE_TESTDATA) + "/PuzzleCellsWithElements.png", "PuzzleCellsWithElements");
}

} // namespace
} // namespace ruvo::ui
