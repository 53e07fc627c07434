/*
 * Drives colour widgets with simulated fingers and a stepped clock, then reads the colour from the
 * Image that each interpolator tints. The press tests build cells through one helper, which gives
 * an object its Image, its resting colour and an interpolator in that order. Time is advanced to
 * points inside, at the end of and after an ease, so a test can tell an animated change from an
 * immediate one. The last test needs no finger: it changes a controller's colour between frames.
 */
#include "ui/widgets/ColorInterpolator.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/widgets/scroll/ScrollTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;
using uikit::testing::RectSpec;

const uikit::Color Resting {0.2f, 0.2f, 0.2f, 1};
const uikit::Color Pressed {1, 0.5f, 0, 1};

class ColorInterpolatorTest : public testing::ScrollWidgetFixture {
protected:
    ColorInterpolator& Cell(const std::string& name, uikit::Vector2 at, uikit::Color resting = Resting)
    {
        engine::GameObject& object
            = AddRect(World(), *Canvas, name, RectSpec {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {60, 60}});
        object.AddComponent<uikit::Image>().SetColor(resting);
        auto& interpolator = object.AddComponent<ColorInterpolator>();
        interpolator._destColor = Pressed;
        // Longer than the default 0.1 s, so a step of 0.1 s lands a third of the way into the
        // ease.
        interpolator._durationIn = 0.3f;
        interpolator._durationOut = 0.3f;
        return interpolator;
    }
    static uikit::Color ColourOf(const ColorInterpolator& interpolator)
    {
        // Dereferenced unchecked, so the interpolator's object must carry an Image, as those from
        // Cell do.
        return interpolator.GetComponent<uikit::Image>()->GetColor();
    }
};

TEST_F(ColorInterpolatorTest, APressEasesInTheReleaseWaitsForEveryFingerAndStartsFromThePressedColour)
{
    ColorInterpolator& cell = Cell("Cell", {0, 0});
    ColorInterpolator& left = Cell("Left", {-120, 0}, {0, 0, 1, 1});
    ColorInterpolator& right = Cell("Right", {120, 0}, {0, 1, 0, 1});
    cell._additionalColorInterpolators = {&left, &right};
    cell._alwaysFinishInAnimation = true;

    ruvo::testing::TestPointer second {*this, Events, 1};
    finger.Down(finger.CentreOf("Canvas/Cell"));
    second.Down({20, 20}); // another finger elsewhere on the screen
    AdvanceTime(0.1);
    EXPECT_TRUE(cell.IsInCoroutineExecuting());
    // The followers rest at blue and green, so matching the cell in mid-ease means they take its
    // origin as well as its destination.
    EXPECT_EQ(ColourOf(left), ColourOf(cell)); // the followers show the same colours
    EXPECT_EQ(ColourOf(right), ColourOf(cell));
    finger.Up();
    // 0.1 s plus 0.4 s outlasts the 0.3 s press-in, so only the second finger can hold the colour
    // now.
    AdvanceTime(0.4); // the press-in ends, the other finger still holds the press
    EXPECT_NEAR(ColourOf(cell).R, Pressed.R, 0.05f);
    second.Up();
    StepFrames(2); // released: back from the pressed colour
    EXPECT_NEAR(ColourOf(cell).R, Pressed.R, 0.05f);
    AdvanceTime(0.5);
    EXPECT_NEAR(ColourOf(cell).R, Resting.R, 0.05f);
}

TEST_F(ColorInterpolatorTest, AZeroPressInWritesNothingASkippedReleaseSnapsAndARestartResets)
{
    ColorInterpolator& cell = Cell("Cell", {0, 0});
    cell._durationIn = 0;
    cell._skipCurveOut = true;
    StepFrames(1);
    finger.Down(finger.CentreOf("Canvas/Cell"));
    EXPECT_FALSE(cell.IsInCoroutineExecuting());
    EXPECT_EQ(ColourOf(cell), Resting);
    finger.Up();
    StepFrames(1);
    EXPECT_EQ(ColourOf(cell), Resting);

    cell._durationIn = 1;
    finger.Down(finger.CentreOf("Canvas/Cell"));
    AdvanceTime(0.5);
    EXPECT_NE(ColourOf(cell), Resting);
    // The finger is still down and no frame passes, so the resting colour can only come from the
    // Reset in OnEnable.
    cell.SetEnabled(false);
    cell.SetEnabled(true);
    EXPECT_EQ(ColourOf(cell), Resting);
    finger.Up();
}

TEST_F(ColorInterpolatorTest, AControllerTintsEveryGraphicBelowItEachFrame)
{
    engine::GameObject& character = AddRect(World(), *Canvas, "Character", RectSpec {});
    auto& head = AddRect(World(), character, "Head", RectSpec {}).AddComponent<uikit::Image>();
    auto& tail = AddRect(World(), character, "Tail", RectSpec {}).AddComponent<uikit::Image>();
    // Deactivated before the controller is added, so the controller has to find it while it is
    // already inactive.
    tail.GetGameObject().SetActive(false);
    auto& controller = character.AddComponent<ColorController>();
    controller.color = {1, 0, 0, 0.5f};
    StepFrames(1);
    EXPECT_EQ(head.GetColor(), controller.color);
    EXPECT_EQ(tail.GetColor(), controller.color); // inactive parts too
    controller.color = {0, 1, 0, 1};
    StepFrames(1);
    EXPECT_EQ(head.GetColor(), controller.color);
}

} // namespace
} // namespace ruvo::ui
