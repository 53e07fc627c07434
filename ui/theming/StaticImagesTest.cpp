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

} // namespace
} // namespace ruvo::ui
