#include "features/boards/stars/StarsBoardTestSupport.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace testing_stars;

// The Stars board drawn by the software back end on a 375 x 667 portrait screen: at rest with a scored row, and with
// the combo overlay the row's turn opened.
class StarsBoardScreenshotTest : public StarsBoardFixture {
protected:
    void ExpectScreen(const std::string& name)
    {
        const auto image = Software->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_STARS_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_STARS_TESTDATA) + "/" + name + ".png", name);
    }
};

TEST_F(StarsBoardScreenshotTest, TheBoardAtRest)
{
    ShowStars(0, {{StarsId(0, 1), 12}, {StarsId(1, 0), 0}, {StarsId(2, 2), 25}});
    DrawWithSoftwareBackend();
    StepFrames(2);
    ExpectScreen("StarsBoardAtRest");
}

TEST_F(StarsBoardScreenshotTest, TheComboOverlayOverTheBoard)
{
    ShowStars(0, {{StarsId(0, 0), 10}, {StarsId(1, 0), 20}});
    Data->UpdateGameData(StarsRecord(1, {{StarsId(0, 0), 10}, {StarsId(1, 0), 20}, {StarsId(2, 0), 30}}, 2));
    DomainEvents::Raise(GameDataUpdateEvent(Data, EventData, GameDataUpdateContext::NewOpponentTurn));
    PlayedTurnEvent played;
    played.GameId = Board->GameId();
    played.CellId = StarsId(2, 0);
    DomainEvents::Raise(played);
    StepUntil(
        [this] {
            return Sheet->ComboAnimationStatus().CurrentStatus() == StarsComboAnimationStatus::State::ShowingOverlay;
        },
        3);
    StepFrames(5);
    DrawWithSoftwareBackend();
    StepFrames(2);
    ExpectScreen("StarsComboOverlay");
}

} // namespace
} // namespace ruvo::ui
