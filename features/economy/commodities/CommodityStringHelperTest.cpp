/*
 * Checks the texts made from commodity keys: sprite tags, names, colours, sizes and amounts. A
 * small manifest is loaded before each test, and the expected tags are spelled out by hand instead
 * of being taken from the helper. The dynamic slots are static state shared by the whole process,
 * so the fixture empties them on both sides of a test. Log counts are part of the expectations,
 * which makes the order of calls and counts inside a test matter. The last test ties the sprite
 * names to the sheets that must draw them.
 */
#include "features/economy/commodities/CommodityStringHelper.h"

#include "features/economy/EconomyTestSupport.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using namespace economytest;
using Helper = CommodityStringHelper;

// An empty name would still give a tag here, so cases without a sprite expect a plain empty text
// and not the result of this function.
std::string Tag(const std::string& sprite)
{
    return "<sprite name=\"" + sprite + "\">";
}

class CommodityStringHelperTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        Helper::ClearDynamicCommodityContent();
        // A row holds key, category, singular and plural name, and the names may be left out.
        // Stars has no plural on purpose. The names "Ignored" would show up in a result if a
        // ScratchersV2 item took its name from the manifest.
        Load({{"DiamondDazu", "Diamonds", "Diamond", "Diamonds"}, {"Dazu.Gold", "VanityDazu", "Gold Dice"},
            {"Frame.Wood", "VanityFrames"}, {"Scratcher.Old", "Scratchers"}, {"Scratcher.MegaScratcher", "Scratchers"},
            {"Scratcher.SuperScratcher", "ScratchersV2", "Ignored", "Ignored"}, {"Scratcher.Odd", "ScratchersV2"},
            {"BonusRoll", "BonusRolls", "Bonus Roll", "Bonus Rolls"}, {"Stars", "Achievements", "Star", std::nullopt},
            {"Event.Money", "EventCurrency"}});
    }
    void TearDown() override
    {
        // Slots outlive the fixture object, so a slot left filled would change the sprite of that
        // key in whatever test runs next.
        Helper::ClearDynamicCommodityContent();
        EconomyFixture::TearDown();
    }
};

TEST_F(CommodityStringHelperTest, SpriteTagsResolveByMapCategoryAndSlot)
{
    // Slots count from 0 and sprite names from 1: index 0 gives DynamicCommodity_1 and index 4
    // gives DynamicCommodity_5.
    Helper::SetDynamicCommodityContent(0, "Event.Money");
    Helper::SetDynamicCommodityContent(4, "Frame.Wood");
    struct Case {
        const char* key;
        std::optional<std::string> tower;
        std::string tag;
    };
    // Maze is not in the manifest, so its case shows that the tower suffix is simply joined to the
    // key: "Maze" and ".Currency" give "Maze.Currency". EventCurrencyMoney is neither loaded nor
    // put in a slot, yet shares the first slot's sprite.
    const Case cases[] = {
        {"DiamondDazu", std::nullopt, Tag("Diamonds_Reward")},
        {"Stars", std::nullopt, Tag("XP_Reward")},
        {"Achievements", std::nullopt, Tag("XP_Reward")},
        {"BonusRoll", std::nullopt, Tag("BonusRolls")},
        // Every vanity die and frame shows its category's icon; first-generation scratchers the generic one.
        {"Dazu.Gold", std::nullopt, Tag("VanityDazu")},
        {"Scratcher.Old", std::nullopt, Tag("Scratcher")},
        {"Scratcher.MegaScratcher", std::nullopt, Tag("Scratcher.MegaScratcher")},
        // A slot wins over every other rule, a tower suffix included.
        {"Event.Money", "_Tower", Tag("DynamicCommodity_1")},
        {"Frame.Wood", std::nullopt, Tag("DynamicCommodity_5")},
        {"EventCurrencyMoney", std::nullopt, Tag("DynamicCommodity_1")},
        {"Maze", ".Currency", Tag("Maze.Currency")},
        {"Unknown.Key", std::nullopt, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::GetSprite(std::string(c.key), c.tower), c.tag) << c.key;
    // Counted before the DoesSpriteExist calls below, so the single warning belongs to the loop.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Could not find commodity: Unknown.Key"), 1U);
    EXPECT_TRUE(Helper::DoesSpriteExist("Dazu.Gold"));
    EXPECT_FALSE(Helper::DoesSpriteExist("Unknown.Key"));
    // The map is asked for the literal key, without the category step that lets DoesSpriteExist
    // find Dazu.Gold through VanityDazu.
    EXPECT_FALSE(Helper::SpriteMapContainsCommodityKey("Dazu.Gold"));
    EXPECT_EQ(Helper::GetSprite(std::nullopt), std::nullopt);

    // An index past the last slot changes nothing.
    Helper::SetDynamicCommodityContent(10, "DiamondDazu");
    EXPECT_FALSE(Helper::HasDynamicCommodityKey("DiamondDazu"));
    // Eight slots are still unfilled here, and an empty key must not match one of them.
    EXPECT_FALSE(Helper::HasDynamicCommodityKey(std::string()));
}

TEST_F(CommodityStringHelperTest, SizeAndColourTagsWrapTheSprite)
{
    EXPECT_EQ(Helper::GetSprite("BonusRoll", std::nullopt, 40), "<size=40>" + Tag("BonusRolls") + "</size>");
    // A negative size is written as given, neither clamped nor dropped.
    EXPECT_EQ(Helper::GetSprite("BonusRoll", std::nullopt, -3), "<size=-3>" + Tag("BonusRolls") + "</size>");
    const uikit::Color red {1, 0, 0, 1};
    // BonusRolls is one of the sprites that keep their own colours, so the red is left out of its
    // tag.
    EXPECT_EQ(Helper::GetColoredSprite("BonusRoll", red), Tag("BonusRolls"));
    EXPECT_EQ(Helper::GetColoredSprite("Scratcher.MegaScratcher", red),
        "<sprite name=\"Scratcher.MegaScratcher\" color=#FF0000FF>");
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5 and so 80, 0.25 gives 63.75 and so
    // 40. The size tag goes around the tinted sprite tag.
    EXPECT_EQ(Helper::GetColoredSprite("Stars", {0, 0.5F, 1, 0.25F}, 12),
        "<size=12><sprite name=\"XP_Reward\" color=#0080FF40></size>");
    EXPECT_EQ(Helper::GetColoredSprite("Unknown.Key", red), "");
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Could not find commodity sprite for [Unknown.Key]"), 1U);

    EXPECT_EQ(Helper::ColorString("x", {1, 1, 1, 0.5F}), "<#FFFFFF80>x</color>");
    EXPECT_EQ(Helper::FormatString("x", true, true, true), "<u><i><b>x</b></i></u>");
    EXPECT_EQ(Helper::FormatString("x", false, true, false), "<i>x</i>");
    EXPECT_EQ(Helper::GetPresenceSprite(PresenceStatus::Green), Tag("PresenceGreen"));
    EXPECT_EQ(Helper::GetPresenceSprite(PresenceStatus::None), "");
    EXPECT_EQ(Helper::GetCommodityQuantityAndSprite(1500, "BonusRoll"), "1.5K" + Tag("BonusRolls"));
    // 999 stays below the thousands form, and a key without a sprite adds nothing after the
    // number.
    EXPECT_EQ(Helper::GetCommodityQuantityAndSprite(999, "Unknown.Key"), "999");
}

TEST_F(CommodityStringHelperTest, NamesFollowTheQuantityAndTheScratcherGeneration)
{
    struct Case {
        const char* key;
        std::int32_t quantity;
        std::optional<std::string> name;
    };
    // Quantity 0 takes the singular. A missing plural answers none, while an unlisted key answers
    // the empty text. Scratcher.Odd falls back to "Scratcher" even for 5.
    const Case cases[] = {
        {"DiamondDazu", 1, "Diamond"},
        {"DiamondDazu", 2, "Diamonds"},
        {"DiamondDazu", 0, "Diamond"},
        {"Stars", 3, std::nullopt}, // the manifest has no plural
        {"Scratcher.SuperScratcher", 1, "Super Scratcher"},
        {"Scratcher.SuperScratcher", 5, "Super Scratchers"},
        {"Scratcher.Odd", 5, "Scratcher"},
        {"Not.Listed", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::GetCommodityName(std::string(c.key), c.quantity), c.name) << c.key << " x" << c.quantity;
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "This commodity key is not defined in Scratcher v2"), 1U);
    EXPECT_EQ(Helper::GetPluralCommodityName("BonusRoll"), "Bonus Rolls");
    EXPECT_EQ(Helper::GetCategoryKey("Dazu.Gold"), "VanityDazu");
    EXPECT_EQ(Helper::GetCategoryKey("Not.Listed"), std::nullopt);

    // Done last, since the lookups above need the service. Without it both lookups answer the
    // empty text, unlike the none for an unlisted key's category, and together they log the
    // warning once.
    CommonServiceFactory::Unregister<GameCommodityService>();
    EXPECT_EQ(Helper::GetCommodityName("DiamondDazu", 1), "");
    EXPECT_EQ(Helper::GetCategoryKey("DiamondDazu"), "");
    EXPECT_EQ(
        Logs->Count(LogLevel::Warn, "The category can't be determined before the Commodity Manifest is ready."), 1U);
}

TEST_F(CommodityStringHelperTest, TheDefaultSheetDrawsEveryNameTheTagsUse)
{
    const auto sheet = CommoditySpriteSheets::DefaultSheet();
    for (const auto& [key, sprite] : Helper::Sprites())
        EXPECT_NE(sheet->Find(sprite), nullptr) << key << " -> " << sprite;
    // Pins the size of the map, so adding or removing a key means changing this number too.
    EXPECT_EQ(Helper::Sprites().size(), 69U);
    for (const char* presence : {"PresenceYellow", "PresenceGreen"})
        EXPECT_NE(sheet->Find(presence), nullptr) << presence;
    // This icon lives in another sheet, which is why its tag names the sheet as well as the
    // sprite.
    EXPECT_NE(CommoditySpriteSheets::GlobalUISheet()->Find("Facebook"), nullptr);
    EXPECT_EQ(Helper::GetFacebookSprite(), "<sprite=\"GlobalUISpriteSheet\" name=\"Facebook\"/>");
}

} // namespace
} // namespace ruvo::ui
