/*
 * Draws the client's built-in pictures in code and answers lookups for them. The constructor does
 * all the drawing: category icons are sampled from silhouettes, which are functions telling
 * whether a point is inside, and the rest are flat tiles in a given colour or one computed from
 * the name. After that the lookups only pick among the stored sprites by commodity key, category,
 * level, rank or id. They differ in how they treat values out of range: some clamp, some fall back
 * to a default and some return null, so check the method before relying on it.
 */
#include "ui/theming/StaticImages.h"

#include "core/common/CommonServiceFactory.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Console.h"
#include "services/economy/CommodityDefinitions.h"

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

// Takes the centre and half the size each way; points on the edge count as inside.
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

// Compares squares, which saves the square root.
bool InCircle(float x, float y, float cx, float cy, float r)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Even-odd test: counts the edges crossed by a ray going right from the point, and an odd count
// means inside. j trails i and starts at the last corner, which closes the outline. The division
// cannot be by zero, because the first condition holds only when the two ends have different
// heights.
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
        // The pips build up in groups: the centre for odd faces, one diagonal from two up, the
        // other from four up, and the middle of both sides for six. Five is thus the centre plus
        // both diagonals.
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
        // A point is drawn when no pip covers it, which leaves the pips as holes showing the
        // plate.
        return std::none_of(
            at.begin(), at.end(), [&](const auto& pip) { return InCircle(x, y, pip.first, pip.second, 0.11F); });
    };
}

// Small dice standing together: three in a triangle, four in a square.
Shape SmallDice(int count)
{
    // Any count but three gives the square. Its centres are 0.6 apart and each die is 0.5 wide,
    // which leaves a gap of 0.1 between neighbours.
    std::vector<std::pair<float, float>> centres = count == 3
        ? std::vector<std::pair<float, float>> {{0, 0.3F}, {-0.33F, -0.3F}, {0.33F, -0.3F}}
        : std::vector<std::pair<float, float>> {{-0.3F, 0.3F}, {0.3F, 0.3F}, {-0.3F, -0.3F}, {0.3F, -0.3F}};
    // The centres are copied into the shape, since it is called after this function has returned.
    return [centres](float x, float y) {
        return std::any_of(centres.begin(), centres.end(),
            [&](const auto& c) { return InRoundedBox(x, y, c.first, c.second, 0.25F, 0.08F); });
    };
}

Shape House()
{
    const std::vector<std::pair<float, float>> roof {{-0.75F, 0.05F}, {0, 0.7F}, {0.75F, 0.05F}};
    return [roof](float x, float y) {
        // The walls run from -0.65 up to 0.05, where the roof begins, so the two join without a
        // gap. The door cut out of them shares their lower edge and reaches up to -0.19.
        const bool walls = InBox(x, y, 0, -0.3F, 0.5F, 0.35F) && !InBox(x, y, 0, -0.42F, 0.14F, 0.23F);
        return walls || InPolygon(roof, x, y);
    };
}

// Ascending bars: four for the small straight, five for the large one.
Shape Staircase(int steps)
{
    return [steps](float x, float y) {
        // The bars share a width of 1.4, from -0.7 to 0.7: 0.35 each for four bars and 0.28 for
        // five.
        const float width = 1.4F / static_cast<float>(steps);
        const float left = -0.7F;
        // Rounded down rather than cut off towards zero: a point just left of the first bar then
        // gives -1 and is rejected, instead of counting as bar 0.
        const int step = static_cast<int>(std::floor((x - left) / width));
        if (step < 0 || step >= steps)
            return false;
        const float inStep = x - left - static_cast<float>(step) * width;
        // The last fifth of each share stays empty and separates the bars; with four bars that is
        // 0.07.
        if (inStep > width * 0.8F)
            return false;
        // The tops rise evenly to 0.65. With four bars the first ends at -0.325 and each next one
        // is 0.325 higher.
        const float top = -0.65F + 1.3F * static_cast<float>(step + 1) / static_cast<float>(steps);
        return y >= -0.65F && y <= top;
    };
}

// Ten corners, 36 degrees apart and starting straight up, alternate between an outer radius of
// 0.75 and an inner one of 0.32. The shift of 0.04 down evens out the margins: the star then
// reaches about 0.71 up and 0.65 down.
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
        // A ring between the radii 0.2 and 0.4 without its lower left quarter, which opens the
        // hook. The stem below spans x from 0 to 0.2 and overlaps the lower end of the ring, so
        // the two look joined.
        const bool hook = r >= 0.2F && r <= 0.4F && !(x < 0 && y < 0.3F);
        const bool stem = InBox(x, y, 0.1F, -0.12F, 0.1F, 0.16F);
        return hook || stem || InCircle(x, y, 0.1F, -0.55F, 0.12F);
    };
}

// Categories 0 to 5 become the die faces one to six through the default case, and 6 to 12 have
// shapes of their own. The numbers must stay in step with the Names table in the constructor,
// which labels the same indices.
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
    // Built once, ahead of the loops, as some shapes allocate a list of points.
    const Shape shape = CategoryShape(category);
    auto texture = std::make_shared<uikit::Texture2D>(Size, Size, name);
    for (int py = 0; py < Size; ++py)
        for (int px = 0; px < Size; ++px) {
            int onPlate = 0;
            int onInk = 0;
            for (int sample = 0; sample < 4; ++sample) {
                // The four samples sit a quarter and three quarters into the pixel both ways, and
                // are then scaled from 0..48 to -1..1. Pixel 0 gives about -0.99 and -0.97.
                const float x = (static_cast<float>(px) + 0.25F + 0.5F * static_cast<float>(sample % 2)) / Size * 2 - 1;
                // Turned over, because pixel rows count downwards here while the shapes have y
                // pointing up.
                const float y = 1 - (static_cast<float>(py) + 0.25F + 0.5F * static_cast<float>(sample / 2)) / Size * 2;
                // A sample beyond the plate's rounded corner counts for neither colour, even if
                // the silhouette covers it.
                if (!InRoundedBox(x, y, 0, 0, 0.96F, 0.3F))
                    continue;
                ++onPlate;
                if (shape(x, y))
                    ++onInk;
            }
            // Wholly outside the plate: the pixel is left as it was, and the division by onPlate
            // below is avoided.
            if (onPlate == 0)
                continue;
            // Averages over the samples on the plate only, so a corner pixel keeps its full colour
            // and fades through alpha instead. With four samples on the plate and one on the ink,
            // red becomes (52 * 3 + 255) / 4 = 102. With two of four on the plate, alpha is 255 *
            // 2 / 4 = 127.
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

// One colour has no detail to lose, so 8 by 8 pixels are enough at any display size.
StaticImages::SpritePtr Flat(uikit::Color32 color, const std::string& name)
{
    auto texture = std::make_shared<uikit::Texture2D>(8, 8, name);
    texture->Fill(color);
    return uikit::Sprite::Create(std::move(texture), {0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, name);
}

// A flat picture in a colour of its own, taken from its name.
StaticImages::SpritePtr Named(const std::string& name)
{
    // Mixes in one byte at a time, with unsigned arithmetic that wraps around. The same name gives
    // the same colour on every run; the cast keeps bytes above 127 from being sign-extended.
    std::uint32_t hash = 2166136261U;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    // Each channel uses another part of the hash and lands between 60 and 239, so no tile comes
    // out black or white.
    return Flat({static_cast<std::uint8_t>(60 + hash % 180), static_cast<std::uint8_t>(60 + (hash >> 8) % 180),
                    static_cast<std::uint8_t>(60 + (hash >> 16) % 180), 255},
        name);
}

// The number is part of the name and counts from 0, so the entries get names, and colours, of
// their own: "DmsChest0" to "DmsChest4" for a count of five.
std::vector<StaticImages::SpritePtr> NamedList(const std::string& name, int count)
{
    std::vector<StaticImages::SpritePtr> list;
    for (int i = 0; i < count; ++i)
        list.push_back(Named(name + std::to_string(i)));
    return list;
}

// The entry at index, none outside the list.
StaticImages::SpritePtr At(const std::vector<StaticImages::SpritePtr>& list, long long index)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    // Callers use -1 on purpose to get none.
    return index >= 0 && index < static_cast<long long>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// Changes only the letters A to Z, whatever the locale; the bytes of other UTF-8 characters pass
// through untouched.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The weekly challenge's rule for a prize that is a scratcher: a non-empty id that mentions one.
bool IsPrizeScratcher(const std::string& id)
{
    return !id.empty() && Lower(id).find("scratcher") != std::string::npos;
}

constexpr std::string_view ClassicDazuKey = "Classic.FakeVanityDazu";
constexpr std::string_view ClassicFrameKey = "Classic.FakeVanityFrame";
constexpr std::string_view ClassicGameboardKey = "Classic.FakeVanityGameboard";

// Shared by CommodityImageSprite and IsStaticImage, so that both treat the same categories as
// scratchers.
bool IsScratcherCategory(const std::string& category)
{
    return category == CommodityDefinitions::Scratchers || category == CommodityDefinitions::ScratchersV2CategoryKey;
}

// The first UTF-16 code unit of UTF-8 text (a high surrogate for a character beyond the basic plane).
std::uint32_t FirstCodeUnit(const std::string& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    // The high bits of the first byte give the length of the character: 0xC3 >> 5 is 6, so two
    // bytes. A byte that cannot start a character, or text that ends too early, gives the
    // replacement character 0xFFFD.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || text.size() < static_cast<std::size_t>(length))
        return 0xFFFD;
    // Strips the length bits from the first byte; the loop then appends six bits per further byte.
    // For 0xC3 0xA9 that is 3 * 64 + 41 = 233.
    std::uint32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[static_cast<std::size_t>(k)]) & 0x3F);
    // Above 0xFFFF the character needs two UTF-16 units and the first is returned: 0x1F600 gives
    // 0xD800 + 0x3D = 0xD83D.
    return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp;
}

} // namespace

// Fills the sprites in one pass. Members assigned more than once keep the last picture, so the
// fixed colours below have to stay after the macro.
StaticImages::StaticImages()
{
// The member's own name becomes the sprite's name and decides its colour, so renaming a member
// also changes how its tile looks.
#define RUVO_STATIC_IMAGES_DRAW(name) name = Named(#name);
    RUVO_STATIC_IMAGES_SPRITES(RUVO_STATIC_IMAGES_DRAW)
#undef RUVO_STATIC_IMAGES_DRAW
    DefaultHeaderImage = Flat({56, 107, 199, 255}, "DefaultHeaderImage");
    DefaultTurnSlider = Flat({250, 194, 51, 255}, "DefaultTurnSlider");
    DefaultTournamentIconSprite = Flat({214, 168, 60, 255}, "DefaultTournamentIconSprite");
    TournamentAvatarImage = Flat({180, 140, 50, 255}, "TournamentAvatarImage");
    VictoryRushIcon = Flat({219, 56, 51, 255}, "VictoryRushIcon");
    BonusRollIcon = Flat({92, 217, 26, 255}, "BonusRollIcon");
    BonusRollIconLarge = Flat({92, 217, 26, 255}, "BonusRollIconLarge");
    BonusRollIconDark = Flat({40, 110, 12, 255}, "BonusRollIconDark");
    BonusRollSprites.SingleBR = Flat({110, 225, 60, 255}, "SingleBR");
    BonusRollSprites.SmallPileBR = Flat({90, 200, 50, 255}, "SmallPileBR");
    BonusRollSprites.MediumPileBR = Flat({70, 180, 40, 255}, "MediumPileBR");
    BonusRollSprites.BigPileBR = Flat({50, 160, 30, 255}, "BigPileBR");
    // Indexed by the number of the roll category, so the order must match RollCategory. The table
    // must also be as long as CategoryIconCount: a missing name would be a null pointer and could
    // not be made into a string.
    static constexpr const char* Names[CategoryIconCount]
        = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "ThreeOfAKind", "FourOfAKind", "FullHouse",
            "SmallStraight", "LargeStraight", "Quintara", "Chance", "Evens", "Odds", "TwoPair"};
    for (int category = 0; category < CategoryIconCount; ++category) {
        // Runs from 120 for the first category to 240 for the sixteenth. The cast would wrap from
        // index 17 on, where the sum reaches 256.
        const auto shade = static_cast<std::uint8_t>(120 + 8 * category);
        CellIconsNewVeo[category] = Flat({shade, 90, 200, 255}, std::string(Names[category]) + "CellIconNewVeo");
    }
    XPGoldBannerSprite = Flat({236, 178, 38, 255}, "XPGoldBanner");
    // Uses the first part of the same Names table, so ClassicCategoryIconCount must not exceed
    // CategoryIconCount.
    for (int category = 0; category < ClassicCategoryIconCount; ++category)
        CellIcons[category] = CategoryPicture(category, std::string(Names[category]) + "CellIcon");
    GameBoardsCellIcons.assign(CellIcons.begin(), CellIcons.end());

    DefaultProfilePictures = NamedList("DefaultProfilePicture", 12);
    // Face n is category n - 1. The list ends up with twelve entries, the plain faces at 0 to 5
    // and the held ones at 6 to 11, so the held form of a face is six places further on.
    for (int face = 1; face <= 6; ++face)
        DefaultDazuSkinSprite.push_back(CategoryPicture(face - 1, "DefaultDazuSkin" + std::to_string(face)));
    // The held faces of the built-in dice are the same pictures.
    for (int face = 1; face <= 6; ++face)
        DefaultDazuSkinSprite.push_back(CategoryPicture(face - 1, "DefaultDazuSkinSelected" + std::to_string(face)));
    // Has to follow the loops above, as front() needs a filled list.
    DefaultDazuSkinAtlas = DefaultDazuSkinSprite.front()->Texture();
    DmsChests = NamedList("DmsChest", 5);
    TournamentTrophies = NamedList("TournamentTrophy", 4);
    TournamentPrizeTiers = NamedList("TournamentPrizeTier", 5);
    LevelBadgesIcons = NamedList("LevelBadge", 21);
    LeaderboardTopFiveRanks = NamedList("LeaderboardRank", 5);
    RivalBadgesWins = NamedList("RivalBadgeWins", 3);
    RivalBadgesStreak = NamedList("RivalBadgeStreak", 3);
    RivalBadgesHighRoller = NamedList("RivalBadgeHighRoller", 3);
    RivalBadgesScoreOver = NamedList("RivalBadgeScoreOver", 3);
    // The default closed chest is taken from index 13, the last of these fourteen; with a shorter
    // list that default would be null.
    FeastRewardChestsClosed = NamedList("FeastChestClosed", 14);
    FeastRewardChestsOpen = NamedList("FeastChestOpen", 6);
    // Filled by position, the colour first and then the sprites, so the order must follow the
    // members of the type.
    GameNightSprites = {{0.25F, 0.10F, 0.45F, 1}, Named("GameNightPopupBackground"), Named("GameNightPopupStarburst"),
        Named("GameNightEndOfEvent"), Named("GameNightExpired"), Named("GameNightMedal")};
    static constexpr std::pair<std::int32_t, const char*> Achievements[]
        = {{DailyAchievement, "DailyGoal"}, {DazuMasterShowdown, "DazuMasterShowdown"}, {AtLeastXPoints, "TotalScore"},
            {BasicMastery, "BasicMastery"}, {ExactlyXPoints, "PreciseScore"}, {FourKind, "FourOfKind"},
            {LowerSection, "LowerSection"}, {ThreeKind, "ThreeOfKind"}, {TrickPlay, "TrickPlay"},
            {UpperSection, "UpperSection"}, {WeeklyChallenge, "WeeklyChallenge"}, {PvPWagering, "PvpWagering"},
            {Maze, "Maze"}, {ScratchersV2, "ScratchersV2"}};
    // The first of each pair is the open state and the second the claimed one, as
    // AchievementImageSprite expects. "Maze", for example, gives "MazeAchievement" and
    // "ClaimedMazeAchievement".
    for (const auto& [group, name] : Achievements)
        AchievementSprites[group]
            = {Named(std::string(name) + "Achievement"), Named(std::string("Claimed") + name + "Achievement")};
    WinnerAchievementSprite = {Named("WinnerAchievement"), Named("ClaimedWinnerAchievement")};
    // The sprites are stored under the same key constants that MenuItemIconSprite is asked with; a
    // key not in this list gets null there.
    for (const char* key : {MenuItemNewGameSpriteKey, MenuItemInviteFriendsSpriteKey, MenuItemGiftsSpriteKey,
             MenuItemSettingsKey, MenuItemHelpSpriteKey, MenuItemGooglePlaySpriteKey})
        MenuItemSprites[key] = Named(std::string("MenuItem-") + key);
}

StaticImages::SpritePtr StaticImages::GetSpriteByClassicVanityCommodityKey(const std::string& commodityKey) const
{
    if (commodityKey == ClassicDazuKey)
        return DefaultVanityDazuSprite;
    if (commodityKey == ClassicFrameKey)
        return DefaultVanityFrameSprite;
    if (commodityKey == ClassicGameboardKey)
        return DefaultVanityGameboardSprite;
    return nullptr;
}

// Goes from the most specific rule to the most general: the three classic keys, the equipped
// vanity categories, the scratchers, and then the remaining commodities by exact key. isLarge,
// isDark and quantity matter only to the last two steps.
StaticImages::SpritePtr StaticImages::CommodityImageSprite(
    const std::string& commodityKey, bool isLarge, bool isDark, int quantity) const
{
    const std::string category = CommodityDefinitions::GetCategoryKey(commodityKey).value_or(std::string());
    // The classic keys are settled here whatever their category, and give a picture only while a
    // vanity item manager is registered.
    if (commodityKey == ClassicDazuKey || commodityKey == ClassicFrameKey || commodityKey == ClassicGameboardKey)
        return CommonServiceFactory::GetServiceIfExists<IVanityItemManager>()
            ? GetSpriteByClassicVanityCommodityKey(commodityKey)
            : nullptr;
    if (category == CommodityDefinitions::EquippedVanityDazu)
        return DefaultVanityDazuSprite;
    if (category == CommodityDefinitions::EquippedVanityFrames)
        return DefaultVanityFrameSprite;
    if (category == CommodityDefinitions::EquippedVanityGameboards)
        return DefaultVanityGameboardSprite;
    if (IsScratcherCategory(category))
        return GetScratcherSprite(commodityKey, isLarge);
    return GetOtherCommoditySprite(commodityKey, isLarge, isDark, quantity);
}

StaticImages::SpritePtr StaticImages::GetScratcherSprite(const std::string& commodityKey, bool isLarge) const
{
    if (commodityKey == "Scratcher.CommonScratcher")
        return CommonScratcherIcon;
    if (commodityKey == "Scratcher.SuperScratcher")
        return SuperScratcherIcon;
    if (commodityKey == "Scratcher.MegaScratcher")
        return MegaScratcherIcon;
    if (commodityKey == "Scratcher.REZ-Scratcher")
        return ScratchersV2REZ;
    return isLarge ? CommonScratcherIcon : ScratcherSprite;
}

// Only "Stars" and "BonusRoll" look at the size, and only "BonusRoll" at the shade and the
// quantity. Null means that there is no built-in picture for the key.
StaticImages::SpritePtr StaticImages::GetOtherCommoditySprite(
    const std::string& commodityKey, bool isLarge, bool isDark, int quantity) const
{
    if (commodityKey == "Stars")
        return isLarge ? XPBannerLargeSprite : XPBannerSprite;
    if (commodityKey == "BonusRoll")
        return GetBonusRollSprite(isLarge, isDark, quantity);
    if (commodityKey == "Redeem.VanityDazu" || commodityKey == "Redeemables")
        return MysteryVanityDazuSprite;
    if (commodityKey == "VanityDazu.GachaTokn")
        return VanityDazuGachaToken;
    if (commodityKey == "EventCurrencyCrown")
        return EventCurrencyCrown;
    if (commodityKey == "EventCurrencyTrophy")
        return EventCurrencyTrophy;
    if (commodityKey == "TournamentXTrophy")
        return TournamentXTrophy;
    if (commodityKey == "NoAds")
        return NoAds;
    return nullptr;
}

namespace {
// The commodities whose icons are drawn by the client itself rather than downloaded.
constexpr std::string_view BuiltInScratcherKeys[] = {"UnknownScratcher", "EndGameScratcherNux",
    "Scratcher.CommonScratcher", "Scratcher.SuperScratcher", "Scratcher.MegaScratcher", "Scratcher.REZ-Scratcher"};
// Kept apart from the lookups above: giving a commodity a sprite there does not add it here, and
// the other way round.
constexpr std::string_view BuiltInOtherKeys[]
    = {"Stars", "BonusRoll", "VanityDazu.GachaTokn", "EventCurrencyCrown", "TournamentXTrophy", "NoAds", "Redeemables"};

// A template because the two arrays differ in length. The comparison is exact, including upper and
// lower case.
template<class Keys> bool Listed(const Keys& keys, std::string_view key)
{
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}
} // namespace

// Needs neither an instance nor a category and accepts a key from either list.
bool StaticImages::IsBuiltInCommodityKey(std::string_view commodityKey)
{
    return Listed(BuiltInScratcherKeys, commodityKey) || Listed(BuiltInOtherKeys, commodityKey);
}

// Stricter than IsBuiltInCommodityKey: the key's category picks the one list that is searched, so
// a scratcher key filed under another category is not found.
bool StaticImages::IsStaticImage(const std::string& commodityKey) const
{
    const std::string category = CommodityDefinitions::GetCategoryKey(commodityKey).value_or(std::string());
    return IsScratcherCategory(category) ? Listed(BuiltInScratcherKeys, commodityKey)
                                         : Listed(BuiltInOtherKeys, commodityKey);
}

StaticImages::SpritePtr StaticImages::GetTimedConsumableSprite(const std::string& iconName) const
{
    // Holds the addresses of the members, so no sprite is copied until a name matches, and that
    // one reflects the member's present value.
    const std::pair<const char*, const SpritePtr*> names[]
        = {{"xp_boost_large", &XpBoostLarge}, {"xp_boost_small", &XpBoostSmall},
            {"tournament_rush_large", &TournamentRushLarge}, {"tournament_rush_small", &TournamentRushSmall},
            {"tournament_rush_corner", &TournamentRushCorner}, {"dicemaster_rush_large", &DaduVavuduVedaLarge},
            {"dicemaster_rush_small", &DaduVavuduVedaSmall}, {"dicemaster_rush_corner", &DazuMasterCorner}};
    for (const auto& [name, sprite] : names)
        if (iconName == name)
            return *sprite;
    return nullptr;
}

// Only this one pairing of boost and commodity has a picture of its own; null tells the caller
// that there is none.
StaticImages::SpritePtr StaticImages::BoostedCommoditySprite(
    const std::string& boostType, const std::string& commodityKey) const
{
    return boostType == "TimedConsumables.XPBoost.1" && commodityKey == "Stars" ? XPGoldBannerSprite : nullptr;
}

StaticImages::SpritePtr StaticImages::AchievementImageSprite(
    std::int32_t group, bool isClaimed, std::int32_t scope) const
{
    // The daily scope overrides the group passed in, so all achievements of that scope share one
    // picture.
    if (scope == DailyAchievementScope)
        group = DailyAchievement;
    // A group without an entry gets the winner pictures instead of null. find is used because []
    // would insert a new entry and is not allowed in a const method.
    const auto found = AchievementSprites.find(group);
    const auto& pair = found == AchievementSprites.end() ? WinnerAchievementSprite : found->second;
    return isClaimed ? pair.second : pair.first;
}

// Types other than these four all share the special event icon, so a new type shows a picture
// without a change here.
StaticImages::SpritePtr StaticImages::GetRewardInboxItemTypeImage(const RewardInboxItemTypeV2& itemType) const
{
    if (itemType == RewardInboxItemTypeV2::CustomerService())
        return DefaultCustomerServiceIconSprite;
    if (itemType == RewardInboxItemTypeV2::PremiumTournament())
        return DefaultPremiumTournamentIconSprite;
    if (itemType == RewardInboxItemTypeV2::RegularTournament())
        return DefaultTournamentIconSprite;
    if (itemType == RewardInboxItemTypeV2::SitAndGo())
        return DefaultFastPlayIconSprite;
    return SpecialEventIconSprite;
}

StaticImages::SpritePtr StaticImages::GetRivalBadge(std::int32_t badgeType, std::int32_t level) const
{
    // Levels count from 1, and anything lower is treated as 1. With three badges level 3 gives
    // index 2, while level 4 falls outside the list and gives null. The wider type keeps the
    // subtraction from overflowing at the lowest level.
    const long long index = std::max(static_cast<long long>(level) - 1, 0LL);
    switch (badgeType) {
    case Wins:
        return At(RivalBadgesWins, index);
    case Streak:
        return At(RivalBadgesStreak, index);
    case HighRoller:
        return At(RivalBadgesHighRoller, index);
    case ScoreOver:
        return At(RivalBadgesScoreOver, index);
    default:
        return nullptr;
    }
}

// The tier is the index itself, counted from 0. Below zero the first trophy is used, but past the
// last one the answer is null.
StaticImages::SpritePtr StaticImages::GetTournamentTrophyForTier(std::int32_t tier) const
{
    return At(TournamentTrophies, std::max(tier, 0));
}

std::int32_t StaticImages::GetLevelBadgeImageIndexForLevel(std::int32_t level) const
{
    // The 1 returned here is no valid index, since the list is empty; LevelBadgeImageSprite checks
    // the range again and returns null.
    if (LevelBadgesIcons.empty()) {
        engine::Console::LogError("Level badges aren't assigned on StaticImages");
        return 1;
    }
    // Whole division, so a tier spans NumLevelsPerTier levels; the test for zero avoids dividing
    // by it. If that were 10, level 37 would give tier 3. Levels past the last tier keep the last
    // badge.
    const std::int32_t tier = NumLevelsPerTier == 0 ? 0 : level / NumLevelsPerTier;
    return std::clamp(tier, 0, static_cast<std::int32_t>(LevelBadgesIcons.size()) - 1);
}

StaticImages::SpritePtr StaticImages::LevelBadgeImageSprite(std::int32_t level) const
{
    const std::int32_t index = GetLevelBadgeImageIndexForLevel(level);
    // Can only fail for the empty list, as the index is clamped otherwise.
    if (index < 0 || index >= static_cast<std::int32_t>(LevelBadgesIcons.size()))
        return nullptr;
    SpritePtr sprite = LevelBadgesIcons[static_cast<std::size_t>(index)];
    if (!sprite)
        engine::Console::LogError(
            "Level badge image for index " + std::to_string(index) + " is missing and should be fixed");
    return sprite;
}

// The upper bounds belong to the lower colour: 10 is still bronze, 11 to 20 are silver and 21
// starts amethyst.
uikit::Color StaticImages::GetBadgeTitleColorForLevel(std::int32_t level) const
{
    if (level <= 10)
        return BronzeBadgeTitleColor;
    if (level <= 20)
        return SilverBadgeTitleColor;
    return AmethystBadgeTitleColor;
}

StaticImages::SpritePtr StaticImages::LeaderboardTopFiveRankSprite(std::int32_t rank) const
{
    if (LeaderboardTopFiveRanks.empty()) {
        engine::Console::LogError("Rank images aren't assigned on StaticImages");
        return nullptr;
    }
    // Ranks count from 1 and are clamped at both ends: 0 shows the first picture and, with five
    // pictures, 9 shows the fifth. A caller that wants nothing beyond fifth place must check the
    // rank itself.
    const long long index
        = std::clamp(static_cast<long long>(rank) - 1, 0LL, static_cast<long long>(LeaderboardTopFiveRanks.size()) - 1);
    SpritePtr sprite = LeaderboardTopFiveRanks[static_cast<std::size_t>(index)];
    if (!sprite)
        engine::Console::LogError("Rank image for index " + std::to_string(index) + " is missing and should be fixed");
    return sprite;
}

StaticImages::SpritePtr StaticImages::TournamentLeaderboardPrizeTierSprite(std::int32_t tier) const
{
    if (TournamentPrizeTiers.empty()) {
        engine::Console::LogError("Tournament Prize Tier images aren't assigned on StaticImages");
        return nullptr;
    }
    // Tiers count from 0 and are not clamped. One out of range gives null without a log line,
    // unlike an empty list or an empty entry, which are logged as setup errors.
    if (tier < 0 || tier >= static_cast<std::int32_t>(TournamentPrizeTiers.size()))
        return nullptr;
    SpritePtr sprite = TournamentPrizeTiers[static_cast<std::size_t>(tier)];
    if (!sprite)
        engine::Console::LogError(
            "Tournament Prize Tier image for index " + std::to_string(tier) + " is missing and should be fixed");
    return sprite;
}

// Looks for words inside the id, in any case, where GetScratcherSprite wants exact keys. The order
// decides when several words occur: an id with both "super" and "mega" gets the super picture. A
// scratcher with none of the words gets the common one.
StaticImages::SpritePtr StaticImages::RetrieveAppropriateScratcherSprite(const std::string& commodityKey) const
{
    if (!IsPrizeScratcher(commodityKey))
        return nullptr;
    const std::string lower = Lower(commodityKey);
    if (lower.find("super") != std::string::npos)
        return SuperScratcherIcon;
    if (lower.find("mega") != std::string::npos)
        return MegaScratcherIcon;
    if (lower.find("rez") != std::string::npos)
        return ScratchersV2REZ;
    return CommonScratcherIcon;
}

// The rank is an index from 0, clamped at both ends, so with five chests a rank of 7 shows the
// last one.
StaticImages::SpritePtr StaticImages::GetDmsChestSprite(std::int32_t rank) const
{
    if (DmsChests.empty())
        return nullptr;
    return DmsChests[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<std::int32_t>(DmsChests.size()) - 1))];
}

StaticImages::SpritePtr StaticImages::MenuItemIconSprite(const std::string& key) const
{
    const auto found = MenuItemSprites.find(key);
    return found == MenuItemSprites.end() ? nullptr : found->second;
}

// Ids out of range get the default chest, so with fourteen chests -1 and 14 both show the one at
// index 13.
StaticImages::SpritePtr StaticImages::GetFeastRewardImageClosed(std::int32_t id) const
{
    if (id < 0 || id >= static_cast<std::int32_t>(FeastRewardChestsClosed.size()))
        return DefaultFeastRewardImageclosed();
    return FeastRewardChestsClosed[static_cast<std::size_t>(id)];
}

StaticImages::SpritePtr StaticImages::GetFeastRewardImageOpen(std::int32_t id) const
{
    const auto count = static_cast<std::int32_t>(FeastRewardChestsOpen.size());
    // With no chests an id of 0 passes this test too, so the check for an empty list has to come
    // before the remainder, which would otherwise divide by zero.
    if (id < 0 || id > count)
        return DefaultFeastRewardImageOpen();
    // An id equal to the count wraps to the first chest; with no chests there is nothing to wrap to.
    if (count == 0)
        return nullptr;
    return FeastRewardChestsOpen[static_cast<std::size_t>(id % count)];
}

StaticImages::SpritePtr StaticImages::DefaultFeastRewardImageclosed() const
{
    return At(FeastRewardChestsClosed, 13);
}

StaticImages::SpritePtr StaticImages::DefaultFeastRewardImageOpen() const
{
    return At(FeastRewardChestsOpen, 0);
}

// The category's number is the index, so reordering RollCategory would change which icon is shown.
// Categories beyond the classic ones give null.
StaticImages::SpritePtr StaticImages::CategoryCellIcon(RollCategory category) const
{
    const auto index = static_cast<int>(category);
    return index >= 0 && index < ClassicCategoryIconCount ? CellIcons[index] : nullptr;
}

// Has a bound and a set of icons of its own, so a category can have a picture here and none in
// CategoryCellIcon.
StaticImages::SpritePtr StaticImages::CategoryCellIconNewVeo(RollCategory category) const
{
    const auto index = static_cast<int>(category);
    return index >= 0 && index < CategoryIconCount ? CellIconsNewVeo[index] : nullptr;
}

// A quantity chooses the pile and makes size and shade irrelevant: 1 is single, 2 to 10 small, 11
// to 50 medium, and any other value but zero is big. Zero asks for the plain icon, where large
// wins over dark.
StaticImages::SpritePtr StaticImages::GetBonusRollSprite(bool isLarge, bool isDark, int quantity) const
{
    if (quantity == 1)
        return BonusRollSprites.SingleBR;
    if (quantity >= 2 && quantity <= 10)
        return BonusRollSprites.SmallPileBR;
    if (quantity >= 11 && quantity <= 50)
        return BonusRollSprites.MediumPileBR;
    if (quantity != 0)
        return BonusRollSprites.BigPileBR;
    return isLarge ? BonusRollIconLarge : isDark ? BonusRollIconDark : BonusRollIcon;
}

StaticImages::SpritePtr StaticImages::DefaultProfilePictureSprite() const
{
    return At(DefaultProfilePictures, 0);
}

// Spreads users over the pictures by remainder, so a user keeps the same one: with twelve pictures
// id 25 gets index 1. Negative ids are sent to the first picture beforehand, as their remainder
// would not be a valid index. For an empty list the -1 avoids dividing by zero and makes At answer
// null.
StaticImages::SpritePtr StaticImages::GetDefaultProfilePicture(std::int32_t userId) const
{
    if (userId < 0)
        return DefaultProfilePictureSprite();
    return At(DefaultProfilePictures,
        DefaultProfilePictures.empty() ? -1 : userId % static_cast<long long>(DefaultProfilePictures.size()));
}

// Depends on the first character only, so names that start alike share a picture: "A" is 65, and
// 65 % 12 gives index 5. The empty name is handled first because FirstCodeUnit expects at least
// one byte.
StaticImages::SpritePtr StaticImages::GetDefaultProfilePictureForName(const std::string& userName) const
{
    if (userName.empty())
        return DefaultProfilePictureSprite();
    return At(DefaultProfilePictures,
        DefaultProfilePictures.empty() ? -1 : FirstCodeUnit(userName) % DefaultProfilePictures.size());
}

} // namespace ruvo::ui
