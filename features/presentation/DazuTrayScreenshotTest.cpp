/*
 * Renders the tray off screen and compares the picture with stored references, once with the
 * classic dice and once with an equipped vanity die. Both tests go through HoldTwoAndFour to reach
 * the same state, check a few objects' active flags, and then leave colours and layout to the
 * image comparison.
 */
#include "features/presentation/DazuTrayTestSupport.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using namespace presentationtest;

// The device tray drawn by the software back end on a 375 x 667 portrait screen (half the design): a roll of
// 1 2 3 4 5 after the first roll, with dice 2 and 4 held.
class DazuTrayScreenshotTest : public DazuTrayFixture {
protected:
    void HoldTwoAndFour()
    {
        // The first five values are the roll; the sixes behind them are spare, as the board rolls
        // once here.
        auto board = OpenBoard({1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
        BuildTray();
        board->Roll();
        // One second outlasts the 0.6-second roll clip, so the dice are at rest before two of them
        // are held.
        AdvanceTime(1.0);
        // Indices count from zero: 1 and 3 are the dice showing 2 and 4.
        Tray->ToggleDieHeld(1);
        Tray->ToggleDieHeld(3);
        StepFrames(3);
    }

    void ExpectScreen(const std::string& name)
    {
        const auto image = Backend->ReadScreen();
        // Stops here when there is no image, since the comparison dereferences it.
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_PRESENTATION_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_PRESENTATION_TESTDATA) + "/" + name + ".png", name);
    }

    // The order of these members matters: the UI system is constructed from the back end, so the
    // back end has to be declared first.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(DazuTrayScreenshotTest, TheClassicDiceShowTheirValuesAndTheHeldDiceTheirMarks)
{
    HoldTwoAndFour();
    EXPECT_TRUE(Tray->GetGameObject().Find("Dice")->ActiveSelf());
    EXPECT_TRUE(Tray->GetGameObject().Find("Dice/Slot1/Checkmark")->ActiveSelf());
    EXPECT_FALSE(Tray->GetGameObject().Find("Dice/Slot0/Checkmark")->ActiveSelf());
    ExpectScreen("DazuTrayClassicHeld");
}

TEST_F(DazuTrayScreenshotTest, AVanityDieDrawsItsOutlineGradientAndCheckMarkColour)
{
    // Equipped before HoldTwoAndFour builds the tray, so the tray's first skin load already finds
    // this die.
    EquipVanityDie("Ember.Dazu", [](VuroDurirozazOzo& die) {
        die.HasOutlineColor = true;
        die.TopOutlineColor = "#FF2D55";
        die.BottomOutlineColor = "#FFD60A";
        die.CheckmarkColor = "#0A84FF";
    });
    HoldTwoAndFour();
    EXPECT_TRUE(Tray->GetGameObject().Find("Dice/Slot3/Outline")->ActiveSelf());
    ExpectScreen("DazuTrayVanityHeld");
}

} // namespace
} // namespace ruvo::ui
