/*
 * Checks the exact names and extras that AdPlacement's builders produce, and how
 * PlacementExtensions prints and compares the result. The first test is a table with a row for
 * each builder call, all run through one loop; the second builds a few placements by hand and
 * through AdPlacement to pin down the text format and equality. In both, the order of the extras
 * is part of the expected result, not just their content.
 */
#include "services/ads/AdPlacement.h"

#include <gtest/gtest.h>

namespace ruvo::ads {
namespace {

using sdk::Placement;
using ExtraList = Placement::ExtraList;

TEST(AdPlacement, EachOperationMakesItsPrimaryNameAndExtrasInOrder)
{
    using S = AdPlacementScreens;
    struct Case {
        // Labels the row in a failure message, since all rows share the same two checks.
        const char* What;
        Placement Made;
        std::string Primary;
        ExtraList Extras;
    };
    // Reward rows put commodity before screen, while the action row puts screen before action. The
    // game extras are all or nothing: the store reward passes "Pvp" and turn 2 but no roll, so
    // game_mode and turn are left out as well. Turn numbers are written as passed in, so 4 becomes
    // "4" with no shift.
    const Case cases[] = {
        {"played turn by context", AdPlacement::PlayedTurnPlacement(InterstitialAdContext::Wagering, 4),
            "gameboard.played_turn", {{"game_mode", "Wagering"}, {"turn", "4"}}},
        {"played turn by game type", AdPlacement::PlayedTurnPlacement("Dms", 12), "gameboard.played_turn",
            {{"game_mode", "Dms"}, {"turn", "12"}}},
        {"roll", AdPlacement::RolledDazuPlacement("Pvp", 3, 2), "gameboard.roll",
            {{"game_mode", "Pvp"}, {"turn", "3"}, {"roll", "2"}}},
        {"test harness", AdPlacement::TestHarnessPlacement(), "ads_test_harness", {}},
        {"integration test", AdPlacement::IntegrationTestPlacement(), "integration_test", {}},
        {"action by context",
            AdPlacement::IncentivizedVideoActionPlacement(IncentivizedVideoContext::Scratcher, S::Store),
            "store.Scratcher.alternate_payment", {{"screen", "store"}, {"action", "Scratcher"}}},
        {"reward without game data",
            AdPlacement::IncentivizedVideoRewardPlacement(IncentivizedVideoContext::BonusRoll, S::Gameboard),
            "gameboard.BonusRoll", {{"commodity", "BonusRoll"}, {"screen", "gameboard"}}},
        {"reward with game data",
            AdPlacement::IncentivizedVideoRewardPlacement(
                IncentivizedVideoContext::EndOfGameBonusRewardPvP, S::EndGame::PvP, "Pvp", 13, 3),
            "game.endCard.PVP.EndOfGameBonusRewardPvP",
            {{"commodity", "EndOfGameBonusRewardPvP"}, {"screen", "game.endCard.PVP"}, {"game_mode", "Pvp"},
                {"turn", "13"}, {"roll", "3"}}},
        {"store reward missing the roll",
            AdPlacement::IncentivizedVideoStoreRewardPlacement("MazeCoin", S::MazePopUpStore, "Pvp", 2, std::nullopt),
            "game.mazePopup.MazeCoin", {{"commodity", "MazeCoin"}, {"screen", "game.mazePopup"}}},
        {"offerwall", AdPlacement::OfferwallPlacement("gems"), "store_gems", {}},
        {"screen entry", AdPlacement::ScreenEntryPlacement(S::DailyTeamGoal), "home.dailyteamgoal.entry", {}},
        {"banner", AdPlacement::BannerAdsPlacement(std::string(S::MainLobby)), "home.mainlobby", {}},
        {"banner without a name", AdPlacement::BannerAdsPlacement(std::nullopt), "none", {}},
        {"show failed", AdPlacement::AdShowFailedPlacement(), "ads_show_failed", {}},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after one fails.
    for (const auto& c : cases) {
        EXPECT_EQ(c.Made.Primary, c.Primary) << c.What;
        EXPECT_EQ(c.Made.Extras, c.Extras) << c.What;
    }
}

TEST(AdPlacement, TheFormattedTextListsExtrasInOrderAndEqualityFollowsIt)
{
    const Placement plain = AdPlacement::OfferwallPlacement("gems");
    EXPECT_EQ(PlacementExtensions::ExtrasString(plain), "");
    // Without extras the text stops after the name, with no "Extras:" heading and no line break at
    // the end.
    EXPECT_EQ(PlacementExtensions::ToFormattedString(plain), "Key: store_gems");

    const Placement reward
        = AdPlacement::IncentivizedVideoRewardPlacement(IncentivizedVideoContext::BonusRoll, "gameboard");
    // With extras, each pair ends in a line break, the last one included.
    EXPECT_EQ(PlacementExtensions::ToFormattedString(reward),
        "Key: gameboard.BonusRoll\nExtras:\nKey = commodity, Value = BonusRoll\nKey = screen, Value = gameboard\n");

    const Placement same
        = AdPlacement::IncentivizedVideoRewardPlacement(IncentivizedVideoContext::BonusRoll, "gameboard");
    // Holds the same name and the same two pairs as reward, with only their order reversed.
    const Placement swapped("gameboard.BonusRoll", {{"screen", "gameboard"}, {"commodity", "BonusRoll"}});
    // Copies reward's extras, so the name alone can make the comparison fail.
    const Placement otherName("gameboard.TripleReplay", reward.Extras);
    EXPECT_TRUE(PlacementExtensions::IsEqual(&reward, &same));
    EXPECT_FALSE(PlacementExtensions::IsEqual(&reward, &swapped)) << "extras compare in order";
    EXPECT_FALSE(PlacementExtensions::IsEqual(&reward, &otherName));
    EXPECT_FALSE(PlacementExtensions::IsEqual(&reward, nullptr));
    // Two null pointers count as unequal, unlike in a plain pointer comparison.
    EXPECT_FALSE(PlacementExtensions::IsEqual(nullptr, nullptr));
}

} // namespace
} // namespace ruvo::ads
