#include "ui/theming/StaticImages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {

namespace {

// Whether a point of the icon's square (x and y from -1 to 1, y up) belongs to a category's silhouette.
using Shape = std::function<bool(float x, float y)>;

bool InBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight)
{
    return std::abs(x - cx) <= halfWidth && std::abs(y - cy) <= halfHeight;
}

bool InRoundedBox(float x, float y, float cx, float cy, float half, float radius)
{
    const float dx = std::max(std::abs(x - cx) - (half - radius), 0.0F);
    const float dy = std::max(std::abs(y - cy) - (half - radius), 0.0F);
    return std::abs(x - cx) <= half && std::abs(y - cy) <= half && dx * dx + dy * dy <= radius * radius;
}

bool InCircle(float x, float y, float cx, float cy, float r)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InPolygon(const std::vector<std::pair<float, float>>& polygon, float x, float y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto [ax, ay] = polygon[i];
        const auto [bx, by] = polygon[j];
        if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax)
            inside = !inside;
    }
    return inside;
}

// A die face of one to six pips: the face white, the pips cut out.
Shape DieFace(int pips)
{
    return [pips](float x, float y) {
        if (!InRoundedBox(x, y, 0, 0, 0.62F, 0.18F))
            return false;
        const float o = 0.32F;
        std::vector<std::pair<float, float>> at;
        if (pips % 2 == 1)
            at.emplace_back(0.0F, 0.0F);
        if (pips >= 2) {
            at.emplace_back(-o, o);
            at.emplace_back(o, -o);
        }
        if (pips >= 4) {
            at.emplace_back(o, o);
            at.emplace_back(-o, -o);
        }
        if (pips == 6) {
            at.emplace_back(-o, 0.0F);
            at.emplace_back(o, 0.0F);
        }
        return std::none_of(
            at.begin(), at.end(), [&](const auto& pip) { return InCircle(x, y, pip.first, pip.second, 0.11F); });
    };
}

// Small dice standing together: three in a triangle, four in a square.
Shape SmallDice(int count)
{
    std::vector<std::pair<float, float>> centres = count == 3
        ? std::vector<std::pair<float, float>> {{0, 0.3F}, {-0.33F, -0.3F}, {0.33F, -0.3F}}
        : std::vector<std::pair<float, float>> {{-0.3F, 0.3F}, {0.3F, 0.3F}, {-0.3F, -0.3F}, {0.3F, -0.3F}};
    return [centres](float x, float y) {
        return std::any_of(centres.begin(), centres.end(),
            [&](const auto& c) { return InRoundedBox(x, y, c.first, c.second, 0.25F, 0.08F); });
    };
}

Shape House()
{
    const std::vector<std::pair<float, float>> roof {{-0.75F, 0.05F}, {0, 0.7F}, {0.75F, 0.05F}};
    return [roof](float x, float y) {
        const bool walls = InBox(x, y, 0, -0.3F, 0.5F, 0.35F) && !InBox(x, y, 0, -0.42F, 0.14F, 0.23F);
        return walls || InPolygon(roof, x, y);
    };
}

// Ascending bars: four for the small straight, five for the large one.
Shape Staircase(int steps)
{
    return [steps](float x, float y) {
        const float width = 1.4F / static_cast<float>(steps);
        const float left = -0.7F;
        const int step = static_cast<int>(std::floor((x - left) / width));
        if (step < 0 || step >= steps)
            return false;
        const float inStep = x - left - static_cast<float>(step) * width;
        if (inStep > width * 0.8F)
            return false;
        const float top = -0.65F + 1.3F * static_cast<float>(step + 1) / static_cast<float>(steps);
        return y >= -0.65F && y <= top;
    };
}

Shape Star()
{
    std::vector<std::pair<float, float>> polygon;
    for (int i = 0; i < 10; ++i) {
        const float angle = 1.5707964F + static_cast<float>(i) * 3.1415927F / 5;
        const float r = i % 2 == 0 ? 0.75F : 0.32F;
        polygon.emplace_back(r * std::cos(angle), r * std::sin(angle) - 0.04F);
    }
    return [polygon](float x, float y) { return InPolygon(polygon, x, y); };
}

// A question mark: the hook, the stem and the dot.
Shape QuestionMark()
{
    return [](float x, float y) {
        const float r = std::sqrt(x * x + (y - 0.3F) * (y - 0.3F));
        const bool hook = r >= 0.2F && r <= 0.4F && !(x < 0 && y < 0.3F);
        const bool stem = InBox(x, y, 0.1F, -0.12F, 0.1F, 0.16F);
        return hook || stem || InCircle(x, y, 0.1F, -0.55F, 0.12F);
    };
}

Shape CategoryShape(int category)
{
    switch (category) {
    case 6:
        return SmallDice(3);
    case 7:
        return SmallDice(4);
    case 8:
        return House();
    case 9:
        return Staircase(4);
    case 10:
        return Staircase(5);
    case 11:
        return Star();
    case 12:
        return QuestionMark();
    default:
        return DieFace(category + 1);
    }
}

// A plate in the section's colour (blue for Ones to Sixes, orange below) with the category's white silhouette, each
// pixel the mean of four samples so that the edges are soft.
StaticImages::SpritePtr CategoryPicture(int category, const std::string& name)
{
    constexpr int Size = 48;
    const uikit::Color32 plate = category < 6 ? uikit::Color32 {52, 110, 200, 255} : uikit::Color32 {232, 128, 40, 255};
    const uikit::Color32 ink {255, 255, 255, 255};
    const Shape shape = CategoryShape(category);
    auto texture = std::make_shared<uikit::Texture2D>(Size, Size, name);
    for (int py = 0; py < Size; ++py)
        for (int px = 0; px < Size; ++px) {
            int onPlate = 0;
            int onInk = 0;
            for (int sample = 0; sample < 4; ++sample) {
                const float x = (static_cast<float>(px) + 0.25F + 0.5F * static_cast<float>(sample % 2)) / Size * 2 - 1;
                const float y = 1 - (static_cast<float>(py) + 0.25F + 0.5F * static_cast<float>(sample / 2)) / Size * 2;
                if (!InRoundedBox(x, y, 0, 0, 0.96F, 0.3F))
                    continue;
                ++onPlate;
                if (shape(x, y))
                    ++onInk;
            }
            if (onPlate == 0)
                continue;
            const auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>((a * (onPlate - onInk) + b * onInk) / onPlate);
            };
            texture->SetPixel(px, py,
                {mix(plate.R, ink.R), mix(plate.G, ink.G), mix(plate.B, ink.B),
                    static_cast<std::uint8_t>(255 * onPlate / 4)});
        }
    texture->Apply();
    return uikit::Sprite::Create(std::move(texture), {0, 0, Size, Size}, {0.5F, 0.5F}, 100, {}, name);
}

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
    for (int category = 0; category < ClassicCategoryIconCount; ++category)
        CellIcons[category] = CategoryPicture(category, std::string(Names[category]) + "CellIcon");
    GameBoardsCellIcons.assign(CellIcons.begin(), CellIcons.end());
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

StaticImages::SpritePtr StaticImages::CategoryCellIcon(RollCategory category) const
{
    const auto index = static_cast<int>(category);
    return index >= 0 && index < ClassicCategoryIconCount ? CellIcons[index] : nullptr;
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
