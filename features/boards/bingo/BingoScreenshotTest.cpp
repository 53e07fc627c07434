#include "features/boards/bingo/BingoTestSupport.h"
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

using namespace testing_bingo;

// The Bingo score sheet drawn by the software back end on a 375 x 667 portrait screen.
class BingoScreenshotTest : public BingoFixture {
protected:
    BingoScreenshotTest()
    {
        World().CreateGameObject(shell::CameraManager::MainCameraName).AddComponent<uikit::Camera>().BackgroundColor
            = {0, 0, 0, 1};
    }

    void ExpectScreen(const std::string& name)
    {
        StepFrames(2);
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_BINGO_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_BINGO_TESTDATA) + "/" + name + ".png", name);
    }

    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(BingoScreenshotTest, AThreeByThreeGridWithACompletedRowAndAZero)
{
    // The top row is complete (its gutter lights up, one star counted); the centre cell scored 0 and is crossed out.
    OpenBingo(3, {{1, 3}, {2, 6}, {3, 9}, {5, 0}, {7, 2}}, 1);
    ShowSheet();
    EXPECT_EQ(Sheet->TallyNumber(), "1/8");
    ExpectScreen("BingoGridCompletedLine");
}

} // namespace
} // namespace ruvo::ui
