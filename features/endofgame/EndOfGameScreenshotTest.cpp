/*
 * Draws end-of-game states with the software back end and compares each image with a stored
 * reference. The fixture adds commodity names and player pictures to the shared test world. Three
 * tests push a game over through Show; the last places a reward card straight on the canvas. Each
 * ends in ExpectScreen, which steps some frames and reads the screen.
 */
#include "features/endofgame/EndOfGameTestSupport.h"

#include "core/economy/VuroDurirozazOzo.h"
#include "core/social/DazuPvPStatisticsDocument.h"
#include "features/endofgame/EndOfGameRewardCards.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "services/economy/CommodityService.h"
#include "testing/ScreenReference.h"
#include "ui/theming/ITextureManager.h"

#include <gtest/gtest.h>

namespace ruvo::ui::endofgametest {
namespace {

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

// The screen's main states drawn by the software back end on a 375 x 667 portrait screen and compared with the
// committed references, with the commodity names of the manifest and the players' pictures.
class EndOfGameScreenshotTest : public EndOfGameFixture {
protected:
    void SetUp() override
    {
        EndOfGameFixture::SetUp();
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        // Each entry carries a singular and a plural name, so a quantity of 1 and larger ones can
        // be worded differently.
        for (auto [key, name, plural] :
            {std::tuple {"BonusRoll", "Bonus Roll", "Bonus Rolls"}, std::tuple {"Stars", "Star", "Stars"}}) {
            auto commodity = std::make_shared<VuroDurirozazOzo>();
            commodity->Key = key;
            commodity->Name = name;
            commodity->PluralName = plural;
            (*table)[key] = commodity;
        }
        auto commodities = std::make_shared<GameCommodityService>();
        commodities->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        CommonServiceFactory::Register<GameCommodityService>(commodities);
        CommonServiceFactory::Register<ITextureManager>(std::make_shared<Portraits>());
    }

    // Undoes SetUp in reverse, so the services registered here go before the base fixture's world
    // is taken down.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<ITextureManager>();
        CommonServiceFactory::Unregister<GameCommodityService>();
        EndOfGameFixture::TearDown();
    }

    // A finished game whose players have pictures.
    static std::shared_ptr<GameDto> WithPictures(std::shared_ptr<GameDto> game)
    {
        game->Player1->PictureUrlMedium = "https://pictures.test/device.png";
        game->Player2->PictureUrlMedium = "https://pictures.test/mara.png";
        return game;
    }

    // The extra frames let late changes, such as the wins set after Show, reach the picture. A
    // failed ASSERT leaves only this helper, so nothing that needs the image should follow a call
    // to it.
    void ExpectScreen(const std::string& name)
    {
        Step(3);
        const auto image = Backend->ReadScreen();
        ASSERT_TRUE(image);
        ruvo::testing::ExpectMatchesReference(*image, std::string(RUVO_ENDOFGAME_SCREENSHOTS) + "/" + name + ".png",
            std::string(RUVO_ENDOFGAME_TESTDATA) + "/" + name + ".png", name);
    }

    // Members are built in this order and before SetUp runs: the screen size is in force when the
    // canvas is created, and Backend exists before Ui takes it.
    uikit::ScopedScreen ScreenSize {{375, 667, 160, uikit::ScreenOrientation::Portrait, {0, 0, 375, 667}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
};

TEST_F(EndOfGameScreenshotTest, AWinWithRewardsAndTheDefendingChampion)
{
    auto stats = std::make_shared<DazuPvPStatisticsDocument>();
    stats->WinLossStreak = 3;
    // Uses the default scores of 254 to 198. The statistics arrive after the game over, so the
    // screen has to update once it is already showing.
    Show(GameOver(
        WithPictures(Finished(GameStatus::Won, DeviceUserId)), PvpRewards({Item("BonusRoll", 5), Item("Stars", 2)})));
    Screen->SetPvpStats(stats);
    ExpectScreen("EndOfGameWin");
}

TEST_F(EndOfGameScreenshotTest, ALossWithoutRewards)
{
    // The scores are swapped to suit the opponent's win, 181 to 254, and leaving out the rewards
    // passes null.
    Show(GameOver(WithPictures(Finished(GameStatus::Won, OpponentId, 181, 254))));
    ExpectScreen("EndOfGameLoss");
}

TEST_F(EndOfGameScreenshotTest, ARivalryGameShowsTheRivalRankAndWins)
{
    auto rivalry = std::make_shared<RivalryDto>();
    rivalry->Level = 3;
    // Two of the three track steps are marked true, so the track is drawn partly filled. This game
    // has no picture addresses, unlike the win and the loss.
    rivalry->Track = std::vector<RivalryTrackDto> {{true, nullptr}, {true, nullptr}, {false, nullptr}};
    Show(GameOver(Finished(GameStatus::Won, DeviceUserId), PvpRewards({Item("BonusRoll", 1)}), nullptr, rivalry));
    Screen->SetNumPlayerWins(7);
    Screen->SetNumOpponentWins(4);
    ExpectScreen("EndOfGameRivalry");
}

TEST_F(EndOfGameScreenshotTest, ARewardCardWithThreePrizesAndItsToaster)
{
    auto& holder = scenes::AddRect(World(), *Canvas, "Cards", scenes::Stretch());
    auto& card = EndOfGameRewardCardTemplates::BuildRewardCard(World(), holder);
    // Gives the new card a frame to start before its data arrives. The game-over screen stays
    // hidden, as Show is not called.
    Step(1);
    card.SetData(engine::Value::Boxed(RewardCardData(RewardSource::PvpEarnings, "inbox-1",
        {{"BonusRoll", 1}, {"Stars", 12}, {"BonusRoll", 4}, {"Stars", 2}},
        {{true, "Stars", "A bonus for the win!", 2}})));
    card.ShowToaster(0);
    ExpectScreen("EndOfGameRewardCard");
}

} // namespace
} // namespace ruvo::ui::endofgametest
