/*
 * Draws the bonus box off screen and follows one run of its animation, from the frozen old sum
 * through a partly filled gauge to the new sum with the bindings back in place. The fixture builds
 * a gameboard from sheets written by hand, so the expected sums can be worked out from the cells.
 * The order of calls matters: detach first, then change the sheet, then start.
 */
#include "features/gameboard/BonusSectionScene.h"

#include "features/gameboard/BonusSectionViewModel.h"
#include "features/presentation/DazuTrayTestSupport.h"
#include "features/presentation/SectionBonusSequencers.h"
#include "game/gameboard/StaticGameboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

using namespace presentationtest;

// The bonus box drawn by the software back end on a 375 x 667 portrait screen, while its gauge fills.
class BonusSectionSceneTest : public DazuTrayFixture {
protected:
    BonusSectionSceneTest()
    {
        Game = std::make_shared<HeadToHeadGame>(MakeGame(std::vector<std::int32_t>(40, 3)));
        // Ones to Fives hold 3 + 8 + 9 + 4 + 6 = 30. Sixes is empty (-1), adds nothing, and is the
        // cell the test fills later.
        Game->Record->Player1->State->GameBoard
            = std::vector<std::int32_t> {3, 8, 9, 4, 6, -1, -1, -1, -1, -1, -1, -1, -1};
        Game->Record->Player2->State->GameBoard
            = std::vector<std::int32_t> {2, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        auto rolls = std::make_shared<OnlineGameRollService>();
        rolls->NumberOfDazuToRoll(5);
        Service->Board = std::make_shared<StaticGameboard>(
            Game, std::make_shared<DefaultRulesService>(), std::make_shared<FakeSubmitter>(), rolls);
        Box = &BuildBonusSection(World(), Canvas->GetGameObject(), scenes::Centered(360, 180, 0, 0));
        StepFrames(2);
        // The components have had their first frames by now; this announces every property, and
        // one more frame passes before a test reads the labels.
        Box->ResetState();
        StepFrames(1);
    }

    std::string ScoreText() { return Box->GetGameObject().Find("Score")->GetComponent<uikit::Text>()->GetText(); }
    float Fill() { return Box->GetGameObject().Find("Gauge/Fill")->GetComponent<uikit::Image>()->GetFillAmount(); }

    // Members are built from top to bottom and destroyed in reverse, so the screen size and the
    // back end exist before the UI system and outlast it.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    std::shared_ptr<HeadToHeadGame> Game;
    BonusSectionViewModel* Box = nullptr;
};

TEST_F(BonusSectionSceneTest, TheGaugeFillsAndTheSumCountsWhileTheBoxHoldsItsOldValues)
{
    EXPECT_EQ(ScoreText(), "30/63");
    auto* sequencer = Box->GetComponent<SectionBonusSequencer>();
    // The turn is about to be sent: the box keeps 30 while the sheet already holds 18 more in Sixes.
    sequencer->PreStartSequence(30, 63);
    (*Game->Record->Player1->State->GameBoard)[5] = 18;
    // This announces the new sum of 48 to every listener; the label stays at 30 only because
    // PreStartSequence has detached it.
    Box->ResetState();
    StepFrames(1);
    EXPECT_EQ(ScoreText(), "30/63") << "detached";

    sequencer->StartSequence(0, 30, 48, 63);
    // Half of the one-second fill: the ratio must lie between 30/63 (about 0.476) and 48/63 (about
    // 0.762), which holds without knowing the easing curve.
    AdvanceTime(0.5);
    EXPECT_GT(Fill(), 30.0f / 63);
    EXPECT_LT(Fill(), 48.0f / 63);
    const auto image = Backend->ReadScreen();
    // Ends the test when there is no image, since the comparison below dereferences it.
    ASSERT_TRUE(image);
    const std::string name = "BonusSectionMidFill";
    ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_GAMEBOARD_SCREENSHOTS) + "/" + name + ".png",
        std::string(RUVO_GAMEBOARD_TESTDATA) + "/" + name + ".png", name);

    // Two seconds in all, well past the one-second steps, so the final text and fill are read with
    // the bindings attached again.
    AdvanceTime(1.5);
    EXPECT_FALSE(sequencer->IsAnimating());
    EXPECT_TRUE(sequencer->PropertiesBound());
    EXPECT_EQ(ScoreText(), "48/63");
    EXPECT_NEAR(Fill(), 48.0f / 63, 1e-4);
}

} // namespace
} // namespace ruvo::ui
