#include "ui/theming/StaticImages.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo::ui {
namespace {

TEST(StaticImages, TheBonusRollPictureGrowsWithTheQuantityAndNoneShowsThePlainIcon)
{
    const StaticImages images;
    struct Case {
        bool Large, Dark;
        int Quantity;
        const StaticImages::SpritePtr& Expected;
    };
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
        ASSERT_NE(c.Expected, nullptr);
        EXPECT_EQ(images.GetBonusRollSprite(c.Large, c.Dark, c.Quantity), c.Expected)
            << c.Quantity << (c.Large ? " large" : "") << (c.Dark ? " dark" : "");
    }
}

TEST(StaticImages, ThePreviousGenerationsIconsPictureEachCategoryOfOnesToChance)
{
    const StaticImages images;
    ASSERT_EQ(images.GameBoardsCellIcons.size(), 13u) << "the tutorial sheet's icons are indexed by category";
    for (int category = 0; category < 13; ++category) {
        const auto icon = images.CategoryCellIcon(static_cast<RollCategory>(category));
        ASSERT_NE(icon, nullptr) << category;
        EXPECT_EQ(images.GameBoardsCellIcons[static_cast<std::size_t>(category)], icon);
        EXPECT_NE(icon, images.CategoryCellIconNewVeo(static_cast<RollCategory>(category)));
    }
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Ones)->Texture()->Name(), "OnesCellIcon");
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Chance)->Texture()->Name(), "ChanceCellIcon");
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Evens), nullptr);
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::TwoPair), nullptr);

    // The die faces: one pip in the middle of Ones (the plate shows through), none there on Twos (white face).
    const auto centre = [&](RollCategory category) {
        const auto& texture = *images.CategoryCellIcon(category)->Texture();
        return texture.GetPixel(texture.Width() / 2, texture.Height() / 2);
    };
    const uikit::Color32 white {255, 255, 255, 255};
    EXPECT_NE(centre(RollCategory::Ones), white);
    EXPECT_EQ(centre(RollCategory::Twos), white);
    EXPECT_NE(centre(RollCategory::Threes), white);
    // The corners lie outside the rounded plate.
    EXPECT_EQ(images.CategoryCellIcon(RollCategory::Sixes)->Texture()->GetPixel(0, 0).A, 0);
}

} // namespace
} // namespace ruvo::ui
