#include "ui/theming/StaticImages.h"

#include <algorithm>
#include <string>

namespace ruvo::ui {

namespace {

StaticImages::SpritePtr Flat(uikit::Color32 color, const std::string& name)
{
    auto texture = std::make_shared<uikit::Texture2D>(8, 8, name);
    texture->Fill(color);
    return uikit::Sprite::Create(std::move(texture), {0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, name);
}

} // namespace

StaticImages::StaticImages()
{
    DefaultHeaderImage = Flat({56, 107, 199, 255}, "DefaultHeaderImage");
    DefaultTurnSlider = Flat({250, 194, 51, 255}, "DefaultTurnSlider");
    DefaultTournamentIconSprite = Flat({214, 168, 60, 255}, "DefaultTournamentIconSprite");
    TournamentAvatarImage = Flat({180, 140, 50, 255}, "TournamentAvatarImage");
    VictoryRushIcon = Flat({219, 56, 51, 255}, "VictoryRushIcon");
    _defaultProfilePicture = Flat({160, 170, 190, 255}, "DefaultProfilePicture");
    BonusRollIcon = Flat({92, 217, 26, 255}, "BonusRollIcon");
    BonusRollIconLarge = Flat({92, 217, 26, 255}, "BonusRollIconLarge");
    BonusRollIconDark = Flat({40, 110, 12, 255}, "BonusRollIconDark");
    BonusRollSprites.SingleBR = Flat({110, 225, 60, 255}, "SingleBR");
    BonusRollSprites.SmallPileBR = Flat({90, 200, 50, 255}, "SmallPileBR");
    BonusRollSprites.MediumPileBR = Flat({70, 180, 40, 255}, "MediumPileBR");
    BonusRollSprites.BigPileBR = Flat({50, 160, 30, 255}, "BigPileBR");
    static constexpr const char* Names[CategoryIconCount]
        = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "ThreeOfAKind", "FourOfAKind", "FullHouse",
            "SmallStraight", "LargeStraight", "Quintara", "Chance", "Evens", "Odds", "TwoPair"};
    for (int category = 0; category < CategoryIconCount; ++category) {
        const auto shade = static_cast<std::uint8_t>(120 + 8 * category);
        CellIconsNewVeo[category] = Flat({shade, 90, 200, 255}, std::string(Names[category]) + "CellIconNewVeo");
    }
    XPGoldBannerSprite = Flat({236, 178, 38, 255}, "XPGoldBanner");
    static constexpr const char* BadgeNames[RivalBadgeTypes] = {"Unknown", "Wins", "Streak", "HighRoller", "ScoreOver"};
    for (int type = 0; type < RivalBadgeTypes; ++type)
        for (int level = 0; level < RivalBadgeLevels; ++level)
            _rivalBadges[type][level] = Flat(
                {static_cast<std::uint8_t>(200 - 30 * type), static_cast<std::uint8_t>(80 + 50 * level), 160, 255},
                std::string("RivalBadge") + BadgeNames[type] + std::to_string(level + 1));
}

StaticImages::SpritePtr StaticImages::CommodityImageSprite(
    const std::string& commodityKey, bool isLarge, bool isDark, int quantity) const
{
    return commodityKey == "BonusRoll" ? GetBonusRollSprite(isLarge, isDark, quantity) : nullptr;
}

StaticImages::SpritePtr StaticImages::BoostedCommoditySprite(
    const std::string& boostType, const std::string& commodityKey) const
{
    return boostType == "TimedConsumables.XPBoost.1" && commodityKey == "Stars" ? XPGoldBannerSprite : nullptr;
}

StaticImages::SpritePtr StaticImages::GetRivalBadge(std::int32_t badgeType, std::int32_t level) const
{
    if (badgeType < 0 || badgeType >= RivalBadgeTypes)
        return nullptr;
    const int index = std::clamp(level - 1, 0, RivalBadgeLevels - 1);
    return _rivalBadges[badgeType][index];
}

StaticImages::SpritePtr StaticImages::CategoryCellIconNewVeo(RollCategory category) const
{
    const auto index = static_cast<int>(category);
    return index >= 0 && index < CategoryIconCount ? CellIconsNewVeo[index] : nullptr;
}

StaticImages::SpritePtr StaticImages::GetBonusRollSprite(bool isLarge, bool isDark, int quantity) const
{
    if (quantity == 1)
        return BonusRollSprites.SingleBR;
    if (quantity >= 2 && quantity <= 10)
        return BonusRollSprites.SmallPileBR;
    if (quantity >= 11 && quantity <= 50)
        return BonusRollSprites.MediumPileBR;
    if (quantity > 50)
        return BonusRollSprites.BigPileBR;
    return isLarge ? BonusRollIconLarge : isDark ? BonusRollIconDark : BonusRollIcon;
}

StaticImages::SpritePtr StaticImages::GetDefaultProfilePicture(std::int32_t /*userId*/) const
{
    return _defaultProfilePicture;
}

} // namespace ruvo::ui
