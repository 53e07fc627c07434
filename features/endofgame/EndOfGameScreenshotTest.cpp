#include "features/endofgame/EndOfGameTestSupport.h"

#include "core/social/DazuPvPStatisticsDocument.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "testing/ScreenReference.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

// The screen's main states drawn by the software back end on a 375 x 667 portrait screen and compared with the
// committed references.
class EndOfGameScreenshotTest : public EndOfGameFixture {
protected:
    void ExpectScreen(const std::string& name)
    {
        Step(3);
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_ENDOFGAME_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_ENDOFGAME_TESTDATA) + "/" + name + ".png", name);
    }

    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(EndOfGameScreenshotTest, AWinWithRewardsAndTheDefendingChampion)
{
    auto stats = std::make_shared<DazuPvPStatisticsDocument>();
    stats->WinLossStreak = 3;
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards({Item("BonusRoll", 5), Item("Stars", 2)})));
    Screen->SetPvpStats(stats);
    ExpectScreen("EndOfGameWin");
}

TEST_F(EndOfGameScreenshotTest, ALossWithoutRewards)
{
    Show(GameOver(Finished(GameStatus::Won, OpponentId, 181, 254)));
    ExpectScreen("EndOfGameLoss");
}

TEST_F(EndOfGameScreenshotTest, ARivalryGameShowsTheRivalRankAndWins)
{
    auto rivalry = std::make_shared<RivalryDto>();
    rivalry->Level = 3;
    rivalry->Track = std::vector<RivalryTrackDto> {{true, nullptr}, {true, nullptr}, {false, nullptr}};
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards({Item("BonusRoll", 1)}), nullptr, rivalry));
    Screen->SetNumPlayerWins(7);
    Screen->SetNumOpponentWins(4);
    ExpectScreen("EndOfGameRivalry");
}

} // namespace
} // namespace ruvo::ui::endofgametest
