/*
 * Checks how StaticImages turns quantities, levels, ranks, ids and string keys into sprites. Most
 * checks are rows of a table that set a look-up beside the field it must return, so they compare
 * pointers and not pictures. The category icons are the exception, as their textures are also
 * sampled by name, centre and corner. Each test builds its own StaticImages. The last one rewrites
 * the object's public lists in stages, so its statements depend on their order, and it counts the
 * console errors raised once those lists are empty.
 */
#include "ui/theming/StaticImages.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

// The quantities sit on both sides of each boundary: 1 is a single roll, 2 to 10 a small pile, 11
// to 50 a medium one and 51 a big one. Moving a boundary by one breaks at least one row.
TEST(StaticImages, TheBonusRollPictureGrowsWithTheQuantityAndNoneShowsThePlainIcon)
{
    const StaticImages images;
    struct Case {
        bool Large, Dark;
        int Quantity;
        // Bound to a field of images and not copied, so images has to be declared before the table
        // and outlive it.
        const StaticImages::SpritePtr& Expected;
    };
    // Large and Dark change the picture only at quantity 0: ten rolls asked for as large still
    // give the small pile. With both flags set the large icon wins over the dark one.
    const Case cases[] = {
        {false, false, 1, images.BonusRollSprites.SingleBR},
        {false, false, 2, images.BonusRollSprites.SmallPileBR},
        {true, false, 10, images.BonusRollSprites.SmallPileBR},
        {false, true, 11, images.BonusRollSprites.MediumPileBR},
        {false, false, 50, images.BonusRollSprites.MediumPileBR},
        {false, false, 51, images.BonusRollSprites.BigPileBR},
        {true, true, 0, images.BonusRollIconLarge},
        {false, true, 0, images.BonusRollIconDark},
        {false, false, 0, images.BonusRollIcon},
    };
    for (const auto& c : cases) {
        // Without this check a sprite that was never loaded would pass, because a null result
        // equals a null expectation.
        ASSERT_NE(c.Expected, nullptr);
        EXPECT_EQ(images.GetBonusRollSprite(c.Large, c.Dark, c.Quantity), c.Expected)
            << c.Quantity << (c.Large ? " large" : "") << (c.Dark ? " dark" : "");
    }
}

TEST(StaticImages, ThePreviousGenerationsIconsPictureEachCategoryOfOnesToChance)
{
    const StaticImages images;
    // Stops the test on a wrong size, since the loop below indexes the vector without a bounds
    // check.
    ASSERT_EQ(images.GameBoardsCellIcons.size(), 13u) << "the tutorial sheet's icons are indexed by category";
    for (int category = 0; category < 13; ++category) {
        const auto icon = images.CategoryCellIcon(static_cast<RollCategory>(category));
        ASSERT_NE(icon, nullptr) << category;
        EXPECT_EQ(images.GameBoardsCellIcons[static_cast<std::size_t>(category)], icon);
        // Both icon sets answer for the same thirteen categories, so this catches one look-up
        // being wired to the other's list.
        EXPECT_NE(icon, images.CategoryCellIconNewVeo(static_cast<RollCategory>(category)));
    }
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Ones)->Texture()->Name(), "OnesCellIcon");
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Chance)->Texture()->Name(), "ChanceCellIcon");
    // Evens and TwoPair have no picture in this set, and the look-up has to answer null for them
    // instead of another category's icon.
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Evens), nullptr);
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::TwoPair), nullptr);

    // The die faces: one pip in the middle of Ones (the plate shows through), none there on Twos (white face).
    const auto centre = [&](RollCategory category) {
        // The reference outlives the sprite pointer returned here because images keeps the same
        // icon in GameBoardsCellIcons until the test ends.
        const auto& texture = *images.CategoryCellIcon(category)->Texture();
        return texture.GetPixel(texture.Width() / 2, texture.Height() / 2);
    };
    const uikit::Color32 white {255, 255, 255, 255};
    EXPECT_NE(centre(RollCategory::Ones), white);
    EXPECT_EQ(centre(RollCategory::Twos), white);
    // Three has a middle pip as One does, so the sampled pixel is coloured on both odd faces and
    // white on the even one between them.
    EXPECT_NE(centre(RollCategory::Threes), white);
    // The corners lie outside the rounded plate.
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Sixes)->Texture()->GetPixel(0, 0).A, 0);
}

} // namespace
} // namespace ruvo::ui

namespace ruvo::ui {
namespace {

TEST(StaticImages, TheLookUpsPickByIdNameTierLevelRankAndKeyAndNeverIndexAnEmptyList)
{
    // Not const, unlike in the tests above: the lists are replaced and later emptied to reach the
    // edge cases.
    StaticImages images;
    ASSERT_EQ(images.DefaultProfilePictures.size(), 12u);
    images.TournamentTrophies.resize(4);
    // Sprites of other fields serve as the trophies of tiers 0 to 3. The two ends differ: tier -2
    // falls back to the first trophy, while tier 4, one past the last, gives null.
    images.TournamentTrophies = {images.Robot, images.Coach, images.NoAds, images.PrizeCraneIcon};
    // With six slots, index 6 comes back to open[0], and index 7 is expected to give the default
    // open chest.
    images.FeastRewardChestsOpen.resize(6);
    const auto& pictures = images.DefaultProfilePictures;
    const auto& open = images.FeastRewardChestsOpen;
    const auto& closed = images.FeastRewardChestsClosed;
    // Closed chests stop at the end of their list instead of starting over: index 14 with fourteen
    // entries gives closed[13].
    ASSERT_EQ(closed.size(), 14u);
    // Got is filled while the array is built, so each look-up runs before the first comparison and
    // before any list is emptied.
    struct Case {
        const char* What;
        StaticImages::SpritePtr Got;
        StaticImages::SpritePtr Expected;
    };
    // Pictures repeat by remainder: id 17 with twelve pictures gives 17 % 12 = 5, and "bob" starts
    // with character code 98, so it gives 98 % 12 = 2. Levels 9 and 10 fall on badges 0 and 1,
    // while level 250 stops at badge 20. A bonus quantity of -3 matches none of the smaller ranges
    // and ends at the big pile.
    const Case cases[] = {
        {"picture -1", images.GetDefaultProfilePicture(-1), pictures[0]},
        {"picture 5", images.GetDefaultProfilePicture(5), pictures[5]},
        {"picture 17", images.GetDefaultProfilePicture(17), pictures[5]},
        {"picture of b", images.GetDefaultProfilePictureForName("bob"), pictures[98 % 12]},
        {"picture of none", images.GetDefaultProfilePictureForName(""), pictures[0]},
        {"bonus 0", images.GetBonusRollSprite(false, false, 0), images.BonusRollIcon},
        {"bonus 0 large", images.GetBonusRollSprite(true, true, 0), images.BonusRollIconLarge},
        {"bonus 1", images.GetBonusRollSprite(false, false, 1), images.BonusRollSprites.SingleBR},
        {"bonus 10", images.GetBonusRollSprite(false, false, 10), images.BonusRollSprites.SmallPileBR},
        {"bonus 11", images.GetBonusRollSprite(false, false, 11), images.BonusRollSprites.MediumPileBR},
        {"bonus 50", images.GetBonusRollSprite(false, false, 50), images.BonusRollSprites.MediumPileBR},
        {"bonus 51", images.GetBonusRollSprite(false, false, 51), images.BonusRollSprites.BigPileBR},
        {"bonus -3", images.GetBonusRollSprite(false, false, -3), images.BonusRollSprites.BigPileBR},
        {"streak 0", images.GetRivalBadge(StaticImages::Streak, 0), images.RivalBadgesStreak[0]},
        {"streak 1", images.GetRivalBadge(StaticImages::Streak, 1), images.RivalBadgesStreak[0]},
        {"streak past its list", images.GetRivalBadge(StaticImages::Streak, 4), nullptr},
        {"unknown badge type", images.GetRivalBadge(0, 1), nullptr},
        {"trophy -2", images.GetTournamentTrophyForTier(-2), images.Robot},
        {"trophy 3", images.GetTournamentTrophyForTier(3), images.PrizeCraneIcon},
        {"trophy 4", images.GetTournamentTrophyForTier(4), nullptr},
        {"open chest 6", images.GetFeastRewardImageOpen(6), open[0]},
        {"open chest 7", images.GetFeastRewardImageOpen(7), images.DefaultFeastRewardImageOpen()},
        {"closed chest 6", images.GetFeastRewardImageClosed(6), closed[6]},
        {"closed chest 14", images.GetFeastRewardImageClosed(14), closed[13]},
        {"level 9", images.LevelBadgeImageSprite(9), images.LevelBadgesIcons[0]},
        {"level 10", images.LevelBadgeImageSprite(10), images.LevelBadgesIcons[1]},
        {"level 250", images.LevelBadgeImageSprite(250), images.LevelBadgesIcons[20]},
        {"rank 0", images.LeaderboardTopFiveRankSprite(0), images.LeaderboardTopFiveRanks[0]},
        {"rank 9", images.LeaderboardTopFiveRankSprite(9), images.LeaderboardTopFiveRanks[4]},
        {"prize tier 5", images.TournamentLeaderboardPrizeTierSprite(5), nullptr},
        {"chest rank 9", images.GetDmsChestSprite(9), images.DmsChests.back()},
        {"menu item", images.MenuItemIconSprite("gifts"), images.MenuItemSprites.at("gifts")},
        {"menu item unknown", images.MenuItemIconSprite("nope"), nullptr},
        {"timed consumable", images.GetTimedConsumableSprite("dicemaster_rush_corner"), images.DazuMasterCorner},
        {"timed consumable unknown", images.GetTimedConsumableSprite("xp_boost"), nullptr},
        {"inbox sit and go", images.GetRewardInboxItemTypeImage(RewardInboxItemTypeV2::SitAndGo()),
            images.DefaultFastPlayIconSprite},
        {"inbox other", images.GetRewardInboxItemTypeImage(RewardInboxItemTypeV2::DmsSeason()),
            images.SpecialEventIconSprite},
        {"achievement daily scope", images.AchievementImageSprite(StaticImages::Maze, true, 2),
            images.AchievementSprites.at(StaticImages::DailyAchievement).second},
        {"achievement maze", images.AchievementImageSprite(StaticImages::Maze, false, 0),
            images.AchievementSprites.at(StaticImages::Maze).first},
        {"achievement other group", images.AchievementImageSprite(10, false, 0), images.WinnerAchievementSprite.first},
        {"prize scratcher mega", images.RetrieveAppropriateScratcherSprite("Prize.MegaScratcher"),
            images.MegaScratcherIcon},
        {"prize not a scratcher", images.RetrieveAppropriateScratcherSprite("Prize.Coins"), nullptr},
        {"scratcher REZ", images.GetScratcherSprite("Scratcher.REZ-Scratcher", false), images.ScratchersV2REZ},
        {"scratcher unknown", images.GetScratcherSprite("UnknownScratcher", false), images.ScratcherSprite},
        {"scratcher unknown large", images.GetScratcherSprite("UnknownScratcher", true), images.CommonScratcherIcon},
        {"other Stars", images.GetOtherCommoditySprite("Stars", true, false, 0), images.XPBannerLargeSprite},
        {"other Redeemables", images.GetOtherCommoditySprite("Redeemables", false, false, 0),
            images.MysteryVanityDazuSprite},
        {"other unknown", images.GetOtherCommoditySprite("Gems", false, false, 0), nullptr},
        // Before the manifest: no category, so a scratcher key is just an unknown key.
        {"mega before the manifest", images.CommodityImageSprite("Scratcher.MegaScratcher", false, false, 1), nullptr},
        {"bonus rolls before the manifest", images.CommodityImageSprite("BonusRoll", false, false, 3),
            images.BonusRollSprites.SmallPileBR},
        {"classic die without a vanity manager", images.CommodityImageSprite("Classic.FakeVanityDazu", false, false, 1),
            nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Got, c.Expected) << c.What;
    // The rows for pictures 5 and 17 compare against pictures[5] and would also hold if it were
    // null, so it is checked on its own.
    EXPECT_NE(images.GetDefaultProfilePicture(5), nullptr);
    EXPECT_TRUE(images.IsStaticImage("Redeemables"));
    EXPECT_FALSE(images.IsStaticImage("EventCurrencyTrophy"));
    // Title colours change one level later than badge pictures: level 10 still has the bronze
    // title, although LevelBadgeImageSprite(10) is already at index 1.
    EXPECT_EQ(images.GetBadgeTitleColorForLevel(10), images.BronzeBadgeTitleColor);
    EXPECT_EQ(images.GetBadgeTitleColorForLevel(11), images.SilverBadgeTitleColor);
    EXPECT_EQ(images.GetBadgeTitleColorForLevel(20), images.SilverBadgeTitleColor);
    EXPECT_EQ(images.GetBadgeTitleColorForLevel(21), images.AmethystBadgeTitleColor);

    // Empty lists: the defaults, never a division or an index into nothing.
    ruvo::testing::ConsoleCapture console;
    images.DefaultProfilePictures.clear();
    images.FeastRewardChestsOpen.clear();
    images.LevelBadgesIcons.clear();
    images.LeaderboardTopFiveRanks.clear();
    images.DmsChests.clear();
    // Zero levels per tier would make the tier a division by zero, so the index look-up needs an
    // answer that does not divide.
    images.NumLevelsPerTier = 0;
    EXPECT_EQ(images.GetDefaultProfilePicture(7), nullptr);
    EXPECT_EQ(images.GetDefaultProfilePictureForName("zed"), nullptr);
    EXPECT_EQ(images.GetFeastRewardImageOpen(0), nullptr);
    // An empty badge list gives index 1 for level 30, an index with no badge behind it, so the
    // sprite look-up on the next line must still answer null.
    EXPECT_EQ(images.GetLevelBadgeImageIndexForLevel(30), 1);
    EXPECT_EQ(images.LevelBadgeImageSprite(30), nullptr);
    EXPECT_EQ(images.LeaderboardTopFiveRankSprite(1), nullptr);
    EXPECT_EQ(images.GetDmsChestSprite(0), nullptr);
    // Two errors are expected from the two level badge calls together, and one from the single
    // rank call.
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Error, "Level badges aren't assigned on StaticImages"), 2u);
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Error, "Rank images aren't assigned on StaticImages"), 1u);
    // The second slot is null on purpose. Level 15 gives index 0 while there are no levels per
    // tier, and 15 / 10 = 1 once there are ten, which lands on the null slot.
    images.LevelBadgesIcons = {images.Robot, nullptr};
    EXPECT_EQ(images.GetLevelBadgeImageIndexForLevel(15), 0) << "no levels per tier: the first badge";
    images.NumLevelsPerTier = 10;
    EXPECT_EQ(images.LevelBadgeImageSprite(15), nullptr);
    // The index call above stopped at badge 0, so the one error about index 1 comes from the
    // sprite look-up for level 15.
    EXPECT_EQ(
        console.Count(engine::ConsoleSeverity::Error, "Level badge image for index 1 is missing and should be fixed"),
        1u);
}

} // namespace
} // namespace ruvo::ui
