/*
 * Describes each icon as a yes-or-no test on points of a square and turns those tests into sprite
 * sheets for rich text. A factory such as Coin returns a Shape, Art pairs it with a colour and a
 * drawing function, and Rasterize runs the test at whatever pixel size is asked for. The two
 * sheets are built on the first call and shared from then on. Install hands them to the text
 * renderer, while ImageSprite draws an entry of the default sheet into a texture of its own for
 * use outside text.
 */
#include "features/economy/commodities/CommoditySpriteSheets.h"

#include "features/economy/commodities/CommodityStringHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <vector>

namespace ruvo::ui {

namespace {

// A silhouette: whether a point of the square (x and y from -1 to 1, y up) is inside.
using Shape = std::function<bool(float x, float y)>;

struct Point {
    float X, Y;
};

// Even-odd rule: counts the edges that a ray from the point towards larger x crosses, and an odd
// count means inside. Index j trails i by one, starting at the last corner, so the closing edge is
// tested without repeating the first corner. An empty polygon skips the loop and contains nothing.
bool InPolygon(const std::vector<Point>& polygon, float x, float y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // The two strict comparisons must differ, so a corner exactly at height y is not counted
        // twice where an edge passes through it. They also reject horizontal edges, which keeps
        // the division by b.Y - a.Y away from zero.
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}

bool InCircle(float x, float y, float cx, float cy, float r)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Measures how far the point lies beyond an inner square of side half - radius and compares that
// with the corner radius. For the die (0.86 and 0.26) the inner square ends at 0.6, so the point
// 0.8, 0.8 has dx = dy = 0.2; 0.08 exceeds 0.0676 and the point falls outside the rounded corner.
bool InRoundedSquare(float x, float y, float half, float radius)
{
    const float dx = std::max(std::abs(x) - (half - radius), 0.0F);
    const float dy = std::max(std::abs(y) - (half - radius), 0.0F);
    return std::abs(x) <= half && std::abs(y) <= half && dx * dx + dy * dy <= radius * radius;
}

// Near the segment from a to b, within half the width.
bool OnSegment(float x, float y, Point a, Point b, float width)
{
    const float vx = b.X - a.X, vy = b.Y - a.Y;
    // The position of the nearest point along the segment, clamped so that the ends come out
    // round. The two ends must differ, because the squared length is the divisor.
    const float t = std::clamp(((x - a.X) * vx + (y - a.Y) * vy) / (vx * vx + vy * vy), 0.0F, 1.0F);
    const float px = a.X + t * vx - x, py = a.Y + t * vy - y;
    // Compares squares to avoid a root: the square of half the width is width * width / 4.
    return px * px + py * py <= width * width / 4;
}

// Corners alternate between the outer and inner radius, starting with a tip straight up. Five
// points give ten corners, 36 degrees apart; cy shifts the whole star vertically.
std::vector<Point> StarPolygon(int points, float outer, float inner, float cy = 0)
{
    std::vector<Point> polygon;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / points;
        const float r = i % 2 == 0 ? outer : inner;
        polygon.push_back({r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return polygon;
}

// The pips of a die face, in the square's coordinates.
std::vector<Point> Pips(int count)
{
    const float o = 0.42F;
    switch (count) {
    case 1:
        return {{0, 0}};
    case 2:
        return {{-o, o}, {o, -o}};
    case 3:
        return {{-o, o}, {0, 0}, {o, -o}};
    case 4:
        return {{-o, o}, {o, o}, {-o, -o}, {o, -o}};
    case 5:
        return {{-o, o}, {o, o}, {0, 0}, {-o, -o}, {o, -o}};
    default:
        // Six pips, and also the answer for a count outside 1 to 5.
        return {{-o, o}, {o, o}, {-o, 0}, {o, 0}, {-o, -o}, {o, -o}};
    }
}

// Pips are holes in the square, not a second colour, since a sprite carries one colour and a
// coverage value per pixel.
Shape Die(int pips)
{
    return [pips](float x, float y) {
        if (!InRoundedSquare(x, y, 0.86F, 0.26F))
            return false;
        for (const Point& pip : Pips(pips))
            if (InCircle(x, y, pip.X, pip.Y, 0.15F))
                return false;
        return true;
    };
}

Shape Coin(bool withMark)
{
    return [withMark](float x, float y) {
        if (!InCircle(x, y, 0, 0, 0.9F))
            return false;
        // A groove between radii 0.6 and 0.72 is cut out, which leaves a separate rim around the
        // inner disc.
        const bool ring = InCircle(x, y, 0, 0, 0.72F) && !InCircle(x, y, 0, 0, 0.6F);
        const bool mark = withMark && std::abs(x) <= 0.12F && std::abs(y) <= 0.38F;
        return !ring && !mark;
    };
}

Shape Gem()
{
    // Five corners, widest at y = 0.3; the line cut out at that same height separates the crown
    // from the point below.
    const std::vector<Point> outline {{-0.9F, 0.3F}, {-0.5F, 0.75F}, {0.5F, 0.75F}, {0.9F, 0.3F}, {0, -0.9F}};
    return [outline](float x, float y) {
        return InPolygon(outline, x, y) && !OnSegment(x, y, {-0.9F, 0.3F}, {0.9F, 0.3F}, 0.1F);
    };
}

Shape Star(float outer = 0.95F)
{
    // The inner radius is 45 percent of the outer one. The centre sits 0.05 low because the top
    // tip reaches a full radius up while the lower tips reach less far down; with the default
    // radius the top tip ends at 0.9.
    const auto polygon = StarPolygon(5, outer, outer * 0.45F, -0.05F);
    return [polygon](float x, float y) { return InPolygon(polygon, x, y); };
}

Shape Card(int stripes)
{
    return [stripes](float x, float y) {
        // The limit on x makes the card narrower than it is high: 1.24 wide against 1.4.
        if (!InRoundedSquare(x * 0.8F, y, 0.7F, 0.14F) || std::abs(x) > 0.62F)
            return false;
        // Scratched stripes across the card.
        for (int stripe = 0; stripe < stripes; ++stripe) {
            // Three stripes are centred at 0.45, 0.11 and -0.23, each rising by 0.3 per unit of x.
            // They stop at 0.45 to either side, so the card's edge stays whole.
            const float centre = 0.45F - static_cast<float>(stripe) * 0.34F;
            if (std::abs(y - centre - x * 0.3F) < 0.07F && std::abs(x) < 0.45F)
                return false;
        }
        return true;
    };
}

Shape Frame()
{
    return [](float x, float y) { return InRoundedSquare(x, y, 0.9F, 0.18F) && !InRoundedSquare(x, y, 0.55F, 0.08F); };
}

Shape Shield(int notches)
{
    const std::vector<Point> outline {{-0.8F, 0.85F}, {0.8F, 0.85F}, {0.8F, 0.05F}, {0, -0.92F}, {-0.8F, 0.05F}};
    return [outline, notches](float x, float y) {
        if (!InPolygon(outline, x, y))
            return false;
        // One small bar per step of the rank.
        for (int notch = 0; notch < notches; ++notch) {
            // Bars are 0.11 wide and start 0.19 apart, leaving gaps of 0.08. The sixth, the
            // highest step used, runs from 0.4 to 0.51 and still fits inside the outline.
            const float left = -0.55F + static_cast<float>(notch) * 0.19F;
            if (x >= left && x <= left + 0.11F && y >= 0.2F && y <= 0.55F)
                return false;
        }
        return true;
    };
}

Shape Crown()
{
    const std::vector<Point> outline {
        {-0.9F, -0.6F}, {-0.9F, 0.55F}, {-0.45F, 0.05F}, {0, 0.8F}, {0.45F, 0.05F}, {0.9F, 0.55F}, {0.9F, -0.6F}};
    return [outline](float x, float y) { return InPolygon(outline, x, y); };
}

Shape Trophy()
{
    return [](float x, float y) {
        // The cup narrows from a half width of 0.55 at the rim to 0.455 at its foot, and below y =
        // 0.2 it must also lie within a circle, which rounds the bowl.
        const bool cup = y >= -0.1F && y <= 0.85F && std::abs(x) <= 0.55F - (0.85F - y) * 0.1F
            && (y >= 0.2F || InCircle(x, y, 0, 0.2F, 0.5F));
        // Handles are full rings whose inner parts overlap the cup. The shape is a union, so the
        // overlap simply disappears into it.
        const bool handles = (InCircle(x, y, -0.6F, 0.5F, 0.28F) && !InCircle(x, y, -0.6F, 0.5F, 0.14F))
            || (InCircle(x, y, 0.6F, 0.5F, 0.28F) && !InCircle(x, y, 0.6F, 0.5F, 0.14F));
        const bool stem = std::abs(x) <= 0.12F && y >= -0.6F && y < -0.1F;
        const bool base = std::abs(x) <= 0.5F && y >= -0.9F && y <= -0.6F;
        return cup || handles || stem || base;
    };
}

Shape Clock()
{
    return [](float x, float y) {
        const bool rim = InCircle(x, y, 0, 0, 0.92F) && !InCircle(x, y, 0, 0, 0.74F);
        const bool hands = OnSegment(x, y, {0, 0}, {0, 0.55F}, 0.16F) || OnSegment(x, y, {0, 0}, {0.42F, -0.1F}, 0.16F);
        return rim || hands;
    };
}

Shape Snowflake()
{
    return [](float x, float y) {
        for (int arm = 0; arm < 3; ++arm) {
            // Three bars through the centre at 90, 150 and 210 degrees make six arms, 60 degrees
            // apart.
            const float angle = static_cast<float>(arm) * std::numbers::pi_v<float> / 3 + std::numbers::pi_v<float> / 2;
            const Point tip {0.92F * std::cos(angle), 0.92F * std::sin(angle)};
            if (OnSegment(x, y, {-tip.X, -tip.Y}, tip, 0.16F))
                return true;
        }
        return false;
    };
}

Shape Token()
{
    return [](float x, float y) {
        return InCircle(x, y, 0, 0, 0.9F) && !(InCircle(x, y, 0, 0, 0.5F) && !InCircle(x, y, 0, 0, 0.34F));
    };
}

Shape Mystery()
{
    return [](float x, float y) {
        if (!InRoundedSquare(x, y, 0.86F, 0.26F))
            return false;
        // A ring without its lower left quarter forms the hook. Its bottom lies between y = -0.13
        // and 0.05, so the stem, which ends at -0.05, joins it without a gap.
        const bool hook = InCircle(x, y, 0, 0.25F, 0.38F) && !InCircle(x, y, 0, 0.25F, 0.2F) && !(x < 0 && y < 0.25F);
        const bool stem = std::abs(x) <= 0.09F && y >= -0.3F && y <= -0.05F;
        const bool dot = InCircle(x, y, 0, -0.55F, 0.11F);
        return !(hook || stem || dot);
    };
}

Shape Dot()
{
    return [](float x, float y) { return InCircle(x, y, 0, 0, 0.7F); };
}

Shape SocialIcon()
{
    return [](float x, float y) {
        if (!InRoundedSquare(x, y, 0.9F, 0.2F))
            return false;
        const bool stem = x >= 0.0F && x <= 0.24F && y >= -0.9F && y <= 0.45F;
        const bool bar = x >= -0.2F && x <= 0.5F && y >= -0.05F && y <= 0.15F;
        // The left part of a ring centred at 0.45, 0.45. Its radii 0.45 and 0.21 put its sides at
        // x = 0 and 0.24 at that height, the same as the stem, so the bend continues it smoothly.
        const bool top
            = y > 0.3F && InCircle(x, y, 0.45F, 0.45F, 0.45F) && !InCircle(x, y, 0.45F, 0.45F, 0.21F) && x <= 0.45F;
        return !(stem || bar || top);
    };
}

// Four by four samples per pixel.
void Rasterize(const Shape& shape, int size, std::vector<std::uint8_t>& coverage)
{
    constexpr int samples = 4;
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            int inside = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples lie in the middle of their quarter pixels: for size 2, the first
                    // sample of column 0 is 0.125 / 2 * 2 - 1 = -0.875.
                    const float x
                        = ((static_cast<float>(col) + (static_cast<float>(sx) + 0.5F) / samples) / size) * 2 - 1;
                    // Rows count from the top while shapes have y pointing up, hence the flip.
                    const float y
                        = 1 - ((static_cast<float>(row) + (static_cast<float>(sy) + 0.5F) / samples) / size) * 2;
                    inside += shape(x, y) ? 1 : 0;
                }
            // Sixteen hits give 255, eight give 127 by integer division. The buffer is written by
            // index and not resized, so the caller must supply size * size elements.
            coverage[static_cast<std::size_t>(row) * size + col]
                = static_cast<std::uint8_t>(inside * 255 / (samples * samples));
        }
}

// Moves the shape into the drawing function, so the sprite owns it and nothing is rasterized until
// Draw is called.
uikit::TextSprite Art(uikit::Color colour, Shape shape)
{
    return {colour, [shape = std::move(shape)](int size, std::vector<std::uint8_t>& coverage) {
                Rasterize(shape, size, coverage);
            }};
}

constexpr uikit::Color Gold {0.98F, 0.76F, 0.2F, 1};
constexpr uikit::Color Blue {0.3F, 0.62F, 1, 1};
constexpr uikit::Color Violet {0.66F, 0.42F, 0.95F, 1};
constexpr uikit::Color White {0.96F, 0.96F, 0.96F, 1};

uikit::Color RankColour(int tier)
{
    static constexpr std::array<uikit::Color, 4> tiers {{
        {0.8F, 0.5F, 0.25F, 1}, // bronze
        {0.78F, 0.8F, 0.84F, 1}, // silver
        {0.98F, 0.8F, 0.25F, 1}, // gold
        {0.55F, 0.9F, 0.95F, 1}, // platinum
    }};
    // A tier outside 0 to 3 takes the nearest end's colour instead of reading past the table.
    return tiers[static_cast<std::size_t>(std::clamp(tier, 0, 3))];
}

// The names must match the values of CommodityStringHelper::Sprites exactly, because the sprite
// tags written there refer to entries by name.
std::shared_ptr<uikit::TextSpriteSheet> BuildDefaultSheet()
{
    auto sheet = std::make_shared<uikit::TextSpriteSheet>(uikit::TextSprites::DefaultSheetName);
    // Has no drawing function: the name resolves, but ImageSprite gives a fully transparent
    // picture for it.
    sheet->Add("EMPTY_DEPRECATED", {White, {}});
    sheet->Add("BonusRolls", Art(Gold, Die(5)));
    sheet->Add("VanityDazu", Art(Violet, Die(3)));
    sheet->Add("DieFace", Art(White, Die(6)));
    sheet->Add("MisteryDazu", Art(Violet, Mystery()));
    sheet->Add("VanityFrames", Art(Violet, Frame()));
    sheet->Add("Maze.Currency", Art({0.35F, 0.85F, 0.55F, 1}, Coin(true)));
    sheet->Add("Diamonds_Reward", Art(Blue, Gem()));
    sheet->Add("XP_Reward", Art(Gold, Star()));
    sheet->Add("Star", Art({1, 0.9F, 0.35F, 1}, Star(0.8F)));
    sheet->Add("Scratcher", Art({0.95F, 0.45F, 0.35F, 1}, Card(1)));
    sheet->Add("ScratcherV2", Art({0.95F, 0.45F, 0.35F, 1}, Card(1)));
    sheet->Add("Scratcher.SuperScratcher", Art({0.35F, 0.75F, 0.95F, 1}, Card(2)));
    sheet->Add("Scratcher.MegaScratcher", Art({0.85F, 0.4F, 0.9F, 1}, Card(3)));
    sheet->Add("Scratcher.REZ-Scratcher", Art(Gold, Card(3)));
    sheet->Add("Snowflake", Art({0.75F, 0.9F, 1, 1}, Snowflake()));
    sheet->Add("TimeClock", Art(White, Clock()));
    sheet->Add("EventCurrencyCrown", Art(Gold, Crown()));
    sheet->Add("EventCurrencyTrophy", Art(Gold, Trophy()));
    sheet->Add("TreeClimbToken", Art({0.45F, 0.8F, 0.3F, 1}, Token()));
    sheet->Add("VanityDazu.GachaTokn", Art(Violet, Token()));
    sheet->Add("RankMaster", Art({0.95F, 0.35F, 0.4F, 1}, Crown()));
    for (int tier = 0; tier <= 3; ++tier)
        for (int step = 1; step <= 6; ++step)
            sheet->Add(
                "Rank_" + std::to_string(tier) + "_" + std::to_string(step), Art(RankColour(tier), Shield(step)));
    // Until downloaded artwork is drawn into a slot, it shows a plain coin.
    for (int slot = 1; slot <= CommodityStringHelper::DynamicSlotCount; ++slot)
        sheet->Add("DynamicCommodity_" + std::to_string(slot), Art({0.9F, 0.7F, 0.3F, 1}, Coin(false)));
    // The dots are not in the commodity sprite map; GetPresenceSprite writes their names directly.
    sheet->Add("PresenceYellow", Art({1, 0.82F, 0.1F, 1}, Dot()));
    sheet->Add("PresenceGreen", Art({0.3F, 0.85F, 0.3F, 1}, Dot()));
    return sheet;
}

} // namespace

std::shared_ptr<const uikit::TextSpriteSheet> CommoditySpriteSheets::DefaultSheet()
{
    static const std::shared_ptr<const uikit::TextSpriteSheet> sheet = BuildDefaultSheet();
    return sheet;
}

std::shared_ptr<const uikit::TextSpriteSheet> CommoditySpriteSheets::GlobalUISheet()
{
    static const std::shared_ptr<const uikit::TextSpriteSheet> sheet = [] {
        auto built = std::make_shared<uikit::TextSpriteSheet>(GlobalUISheetName);
        built->Add("Facebook", Art({0.23F, 0.35F, 0.6F, 1}, SocialIcon()));
        return built;
    }();
    return sheet;
}

void CommoditySpriteSheets::Install()
{
    uikit::TextSprites::Register(DefaultSheet());
    uikit::TextSprites::Register(GlobalUISheet());
}

std::shared_ptr<uikit::Sprite> CommoditySpriteSheets::ImageSprite(const std::string& spriteName, int size)
{
    const auto* sprite = DefaultSheet()->Find(spriteName);
    if (!sprite || size <= 0)
        return nullptr;
    // Larger requests are reduced to 512, and the returned sprite has the reduced size.
    size = std::min(size, 512);
    // Starts at zero coverage, so an entry without a drawing function stays transparent.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size) * size, 0);
    if (sprite->Draw)
        sprite->Draw(size, coverage);
    media::RgbaImage image;
    image.width = size;
    image.height = size;
    image.pixels.resize(static_cast<std::size_t>(size) * size * 4);
    const auto channel
        = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); };
    // The colour goes into every pixel, even uncovered ones, and coverage affects alpha alone.
    // Smooth edges therefore keep the sprite's colour instead of darkening towards black.
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        image.pixels[i * 4] = channel(sprite->Colour.R);
        image.pixels[i * 4 + 1] = channel(sprite->Colour.G);
        image.pixels[i * 4 + 2] = channel(sprite->Colour.B);
        image.pixels[i * 4 + 3] = static_cast<std::uint8_t>(coverage[i] * sprite->Colour.A);
    }
    auto texture = std::make_shared<uikit::Texture2D>(std::move(image), spriteName);
    return uikit::Sprite::Create(
        texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5F, 0.5F}, 100, {}, spriteName);
}

} // namespace ruvo::ui
