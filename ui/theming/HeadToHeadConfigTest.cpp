/*
 * Checks how head-to-head colours and pictures are parsed, defaulted, merged and read from
 * settings. The first tests call the helper functions directly on hand-built configs: colour pairs
 * first, then the blade, tray and background queries that build on them, then the merge of a
 * standard config with an override. The last test goes the whole way, from JSON settings through
 * the service to a background colour. Most cases are tables, so a new rule usually means a new row
 * with its expected colours.
 */
#include "ui/theming/HeadToHeadConfig.h"

#include "core/common/CommonServiceFactory.h"
#include "services/settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using Helpers = HeadToHeadConfigHelperFunctions;
using Type = HeadToHeadConfigService::HeadToHeadType;

constexpr engine::Color kRed {1, 0, 0, 1};
constexpr engine::Color kBlue {0, 0, 1, 1};
constexpr engine::Color kWhite {1, 1, 1, 1};
constexpr engine::Color kClear {0, 0, 0, 0};

// Either half may be absent, which lets the tables tell a missing colour from an empty or
// malformed one.
HeadToHeadHexPairConfig Pair(std::optional<std::string> one, std::optional<std::string> two)
{
    return {std::move(one), std::move(two)};
}

TEST(HeadToHeadConfigTest, ColourPairsParseTheFirstAndFallBackToItForTheSecond)
{
    // An Expected of nullopt means that the whole pair is refused, not just one half of it.
    struct Case {
        std::optional<std::string> One, Two;
        std::optional<std::pair<engine::Color, engine::Color>> Expected;
    };
    // The first colour decides: if it is missing, empty, of a wrong length or has a non-hex digit,
    // a valid second colour does not rescue the pair. A missing or bad second colour takes the
    // first instead. In the four-digit form each digit is doubled, so "#f008" has alpha 0x88,
    // which is 136 / 255 or about 0.53.
    const Case cases[] {
        {"#FF0000", "not a colour", std::pair {kRed, kRed}},
        {"#f00", "#0000FFFF", std::pair {kRed, kBlue}},
        {"Red", std::nullopt, std::pair {kRed, kRed}},
        {"#f008", "blue", std::pair {engine::Color {1, 0, 0, 0x88 / 255.0F}, kBlue}},
        {"", "#0000FF", std::nullopt},
        {std::nullopt, "#0000FF", std::nullopt},
        {"#12345", "#0000FF", std::nullopt},
        {"#GG0000", "#0000FF", std::nullopt},
    };
    for (const auto& c : cases) {
        // Labels a failure with the first colour; "(none)" keeps the missing one apart from the
        // empty one.
        SCOPED_TRACE(c.One.value_or("(none)"));
        EXPECT_EQ(Helpers::ParseColors(Pair(c.One, c.Two)), c.Expected);
    }
    // The optional's type is spelled out because a bare nullopt would not say which kind of
    // argument is meant.
    EXPECT_EQ(Helpers::ParseColors(std::optional<HeadToHeadHexPairConfig> {}), std::nullopt);
    EXPECT_EQ(Helpers::ParseColors(std::optional<HeadToHeadImageBlockConfig> {}), std::nullopt) << "no block";
}

TEST(HeadToHeadConfigTest, BladeAndTrayMapsTakeTheirColoursOrTheirDefaults)
{
    // Grey appears in none of the configured colours and differs from the white used without a
    // default, so a grey result can only come from the default passed in.
    constexpr engine::Color kGrey {0.5F, 0.5F, 0.5F, 1};
    // Blades are compared as left-right maps and the tray as a top-bottom map; the same two
    // colours in the other layout are another expectation.
    const auto lr = [](engine::Color l, engine::Color r) { return Helpers::LeftRight(l, r); };
    const auto tb = [](engine::Color t, engine::Color b) { return Helpers::TopBottom(t, b); };
    const auto block = [](std::optional<HeadToHeadHexPairConfig> own, std::optional<HeadToHeadImageConfig> image) {
        return HeadToHeadImageBlockConfig {std::move(own), std::move(image)};
    };
    // One Blade serves both players, and its row gives the expected blade colour, blade image
    // colour and tray colour together.
    struct Case {
        const char* Name;
        std::optional<HeadToHeadImageBlockConfig> Blade;
        std::optional<HeadToHeadUiTrayConfig> Tray;
        HeadToHeadColorMap Colour, ImageColour, TrayColour;
    };
    // ImageColour has three outcomes: clear when the blade has no image, white when the image has
    // no colours, and the image's own pair otherwise. The blade's own colours do not leak into it:
    // the third row has a blue and red blade, yet its image colour is white.
    const Case cases[] {
        {"red with an invalid second colour", block(Pair("#FF0000", "nope"), std::nullopt),
            HeadToHeadUiTrayConfig {Pair("#ff0000", "nope")}, lr(kRed, kRed), lr(kClear, kClear), tb(kRed, kRed)},
        {"empty first colour", block(Pair("", "#0000FF"), std::nullopt), HeadToHeadUiTrayConfig {Pair("", "#0000FF")},
            lr(kGrey, kGrey), lr(kClear, kClear), tb(kGrey, kGrey)},
        {"an image without colours",
            block(Pair("#0000ff", "#ff0000"), HeadToHeadImageConfig {"https://cdn.test/a.png", {}}),
            HeadToHeadUiTrayConfig {}, lr(kBlue, kRed), lr(kWhite, kWhite), tb(kGrey, kGrey)},
        {"an image with colours", block(std::nullopt, HeadToHeadImageConfig {std::nullopt, Pair("#f00", "#00f")}),
            std::nullopt, lr(kGrey, kGrey), lr(kRed, kBlue), tb(kGrey, kGrey)},
        {"nothing", std::nullopt, std::nullopt, lr(kGrey, kGrey), lr(kClear, kClear), tb(kGrey, kGrey)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        HeadToHeadGameConfig config;
        // Both sides get the same blade, so the player and opponent getters must agree on each
        // row.
        config.PlayerBlade = c.Blade;
        config.OpponentBlade = c.Blade;
        config.UiTray = c.Tray;
        EXPECT_EQ(Helpers::GetPlayerBladeColor(&config, kGrey), c.Colour);
        EXPECT_EQ(Helpers::GetOpponentBladeColor(&config, kGrey), c.Colour);
        EXPECT_EQ(Helpers::GetPlayerBladeImageColor(&config, kWhite, kClear), c.ImageColour);
        EXPECT_EQ(Helpers::GetOpponentBladeImageColor(&config, kWhite, kClear), c.ImageColour);
        EXPECT_EQ(Helpers::GetTrayColor(&config, kGrey), c.TrayColour);
    }
    // With neither a config nor a default argument the getters still answer, with white on both
    // halves.
    EXPECT_EQ(Helpers::GetPlayerBladeColor(nullptr), lr(kWhite, kWhite)) << "white without a default";
    EXPECT_EQ(Helpers::GetTrayColor(nullptr), tb(kWhite, kWhite));
    // Only one side is filled here, since the table above, with equal blades, could not show a
    // getter that reads the wrong side.
    HeadToHeadGameConfig onlyOpponent;
    onlyOpponent.OpponentBlade = block(Pair("#0000ff", std::nullopt), std::nullopt);
    EXPECT_EQ(Helpers::GetPlayerBladeColor(&onlyOpponent), lr(kWhite, kWhite)) << "each side reads its own blade";
    EXPECT_EQ(Helpers::GetOpponentBladeColor(&onlyOpponent), lr(kBlue, kBlue));
}

TEST(HeadToHeadConfigTest, BackgroundQueriesAnswerTheirDefaultsForMissingParts)
{
    // Two different colours, so that a swap of top and bottom would show.
    const HeadToHeadColorMap defaults = Helpers::TopBottom(kBlue, kWhite);
    HeadToHeadGameConfig config;
    EXPECT_EQ(Helpers::GetBackgroundColor(nullptr, defaults), defaults);
    // The steps from here fill in one config bit by bit, so their order matters: first an empty
    // background, then its colours, then an image, then the image's colours.
    config.Background.emplace();
    EXPECT_EQ(Helpers::GetBackgroundColor(&config, defaults), defaults) << "a background without colours";
    EXPECT_EQ(Helpers::GetBackgroundImageColor(&config, kWhite, kClear), Helpers::TopBottom(kClear, kClear))
        << "no image: the without-image default, whatever the block's own colours";
    config.Background->Colors = Pair("#0000ff", "#ff0000");
    // The default may also be a single colour instead of a map; it goes unused here because the
    // background now has its own pair.
    EXPECT_EQ(Helpers::GetBackgroundColor(&config, kWhite), Helpers::TopBottom(kBlue, kRed));
    config.Background->Image.emplace();
    EXPECT_EQ(Helpers::GetBackgroundImageColor(&config, kWhite, kClear), Helpers::TopBottom(kWhite, kWhite))
        << "an image without colours: the with-image default";
    // An empty second colour falls back to the first for images too, hence red on both halves.
    config.Background->Image->Colors = Pair("#ff0000", "");
    EXPECT_EQ(Helpers::GetBackgroundImageColor(&config, kWhite, kClear), Helpers::TopBottom(kRed, kRed));
}

TEST(HeadToHeadConfigTest, AnOverrideReplacesOnlyWhatItCarriesAndLeavesBothInputsAlone)
{
    // The two configs overlap only in part: the standard one has no background, the tower has no
    // opponent blade or tray, and the tower's player blade brings an image address but no colours.
    HeadToHeadGameConfig standard;
    standard.PlayerBlade = HeadToHeadImageBlockConfig {
        Pair("#111111", "#222222"), HeadToHeadImageConfig {"https://cdn.test/blade.png", Pair("#333333", "#444444")}};
    standard.OpponentBlade = HeadToHeadImageBlockConfig {Pair("#555555", "#666666"), std::nullopt};
    standard.UiTray = HeadToHeadUiTrayConfig {Pair("#777777", "#888888")};
    HeadToHeadGameConfig tower;
    tower.PlayerBlade
        = HeadToHeadImageBlockConfig {std::nullopt, HeadToHeadImageConfig {"https://cdn.test/tower.png", {}}};
    tower.Background = HeadToHeadImageBlockConfig {Pair("#ff0000", std::nullopt), std::nullopt};

    // The merge works down to single fields. The player blade ends up with the tower's address,
    // the standard image's "#333333" and the standard blade's "#222222", so a block in the
    // override does not wipe out its counterpart.
    const auto merged = Helpers::ConstructConfigFromDefaultAndOverride(&standard, &tower);
    EXPECT_EQ(merged->PlayerBlade->Image->FileUri, "https://cdn.test/tower.png");
    EXPECT_EQ(merged->PlayerBlade->Image->Colors->HexOne, "#333333");
    EXPECT_EQ(merged->PlayerBlade->Colors->HexTwo, "#222222");
    EXPECT_EQ(merged->OpponentBlade->Colors->HexOne, "#555555");
    EXPECT_EQ(merged->UiTray->Colors->HexOne, "#777777");
    EXPECT_EQ(merged->Background->Colors->HexOne, "#ff0000");
    // Merging in place would have changed the standard blade's address or given the standard
    // config a background.
    EXPECT_EQ(standard.PlayerBlade->Image->FileUri, "https://cdn.test/blade.png");
    EXPECT_FALSE(standard.Background);

    // Without a standard config the result holds what the tower carries, and the parts it lacks
    // stay empty.
    const auto fromNothing = Helpers::ConstructConfigFromDefaultAndOverride(nullptr, &tower);
    EXPECT_FALSE(fromNothing->OpponentBlade);
    EXPECT_FALSE(fromNothing->UiTray);
    EXPECT_EQ(fromNothing->PlayerBlade->Image->FileUri, "https://cdn.test/tower.png");
    EXPECT_FALSE(fromNothing->PlayerBlade->Image->Colors);
}

class HeadToHeadConfigServiceTest : public nettest::GameSettingsFixture {
protected:
    void TearDown() override
    {
        // Done before the base teardown, so that the service does not stay in the locator for a
        // later test.
        CommonServiceFactory::Unregister<HeadToHeadConfigService>();
        GameSettingsFixture::TearDown();
    }
};

TEST_F(HeadToHeadConfigServiceTest, EachModeReadsItsSettingAndShowdownAndPassAndPlayShareTheHeadToHeadOne)
{
    // Three kinds of setting: well-formed ones, one whose Background is a string instead of an
    // object, and, for GameNight, none at all. The last two must both give no config.
    LoadSettings({{"head-to-head-pvp", R"({"Background": {"Colors": {"HexOne": "#ff0000", "HexTwo": "#0000ff"}}})"},
        {"head-to-head-survivor", R"({"Background": {"Image": {"FileUri": "https://cdn.test/bg.png"}}})"},
        {"head-to-head-victoryrush", R"({"Background": "not an object"})"}});
    auto& service = CommonServiceFactory::GetService<HeadToHeadConfigService>();
    // White is passed as the default, so red over blue proves that the shared setting was read for
    // each of the three types.
    for (const auto type : {Type::PvP, Type::Dms, Type::LocalPassAndPlay}) {
        const auto config = service.HeadToHeadGameConfig(type);
        ASSERT_TRUE(config);
        EXPECT_EQ(Helpers::GetBackgroundColor(config.get(), kWhite), Helpers::TopBottom(kRed, kBlue));
    }
    EXPECT_EQ(service.HeadToHeadGameConfig(Type::Survivor)->Background->Image->FileUri, "https://cdn.test/bg.png");
    EXPECT_FALSE(service.HeadToHeadGameConfig(Type::VictoryRush)) << "a setting of another form";
    EXPECT_FALSE(service.HeadToHeadGameConfig(Type::GameNight)) << "a missing setting";
}

} // namespace
} // namespace ruvo::ui
