/*
 * Checks the theme colour helpers with tables of texts and hand-computed colours: hex parsing with
 * its logged errors, ColorHelper's ARGB reading, saturation scaling, and the colour and material
 * comparisons. The parsing tests install a CapturedLog before they call the code, so they can
 * check what was logged as well as the returned colour. ExpectColor is the shared float
 * comparison.
 */
#include "ui/theming/ColorUtils.h"

#include "testing/CapturedLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ruvo::ui {
namespace {

// Compares channel by channel with a small tolerance, since the expected values come from float
// divisions. The text labels a failure with the case that caused it.
void ExpectColor(const uikit::Color& actual, const uikit::Color& expected, const std::string& text)
{
    EXPECT_NEAR(actual.R, expected.R, 1e-6) << text;
    EXPECT_NEAR(actual.G, expected.G, 1e-6) << text;
    EXPECT_NEAR(actual.B, expected.B, 1e-6) << text;
    EXPECT_NEAR(actual.A, expected.A, 1e-6) << text;
}

// 0x80 is 128, so the green of "#FF8000" is 128/255 and not exactly one half.
constexpr uikit::Color Orange {1, 128 / 255.0f, 0, 1};
constexpr uikit::Color White {1, 1, 1, 1};

TEST(ColorUtils, HexTextsAndTheirErrors)
{
    testing::CapturedLog log;
    const struct {
        std::optional<std::string_view> Text;
        uikit::Color Color;
        const char* Error; // the start of the logged error, or nullptr
    } cases[] = {
        {"#FF8000", Orange, nullptr},
        {"FF8000", Orange, nullptr},
        {"ff8000", Orange, nullptr},
        {"##FF8000", Orange, nullptr}, // every '#' is removed
        {"#FF80", White,
            "Error parsing Hex string '#FF80': Hex strings are meant to have the following format: "
            "#RRGGBB, with the '#' being optional"},
        {"#GG8000", White, "Error parsing Hex string '#GG8000'"},
        {"#FF8000AA", White, "Error parsing Hex string '#FF8000AA'"},
        {std::nullopt, White, "HexToColor hex string was null"},
    };
    for (const auto& c : cases) {
        const std::string text(c.Text.value_or("(none)"));
        // The log grows across the cases, so each one is judged by the change from this count.
        const std::size_t before = log.Entries().size();
        ExpectColor(ColorUtils::HexToColor(c.Text), c.Color, text);
        std::string error;
        // This second validation writes only to error and logs nothing, so the count below still
        // reflects the HexToColor call alone.
        EXPECT_EQ(ColorUtils::IsValidColor(c.Text, error), c.Error == nullptr) << text;
        if (c.Error) {
            // ASSERT stops the test here, because back() on an empty log would be undefined.
            ASSERT_EQ(log.Entries().size(), before + 1) << text;
            EXPECT_EQ(log.Entries().back().first, LogLevel::Error);
            // rfind with position 0 can match only at the start, so this is a prefix test and the
            // table may hold shortened messages.
            EXPECT_EQ(log.Entries().back().second.rfind(c.Error, 0), 0u) << log.Entries().back().second;
            EXPECT_EQ(error, log.Entries().back().second);
        } else {
            EXPECT_EQ(log.Entries().size(), before) << text;
        }
    }
    // Without the check nothing is logged, and a bad text still reads as the default rather than past its end.
    ExpectColor(ColorUtils::HexToColor("#1", false), White, "unchecked");
    EXPECT_EQ(log.Count(LogLevel::Error, "#1"), 0u);
}

TEST(ColorHelper, ArgbTextsNamesAndTheInvalidOnes)
{
    // Eight digits have the leading alpha pair moved to the end, six digits gain "ff", and the
    // other texts here come back unchanged.
    const struct {
        const char* Text;
        const char* Swapped;
    } swaps[] = {{"#80FF0000", "#FF000080"}, {"FF0000", "#FF0000ff"}, {"#FF0000", "#FF0000ff"}, {"red", "red"},
        {"", ""}, {"#12", "#12"}};
    for (const auto& c : swaps)
        EXPECT_EQ(ColorHelper::SwapArgbToRgba(c.Text), c.Swapped) << c.Text;

    testing::CapturedLog log;
    ExpectColor(ColorHelper::GetColorFromString("#80FF0000"), {1, 0, 0, 128 / 255.0f}, "argb");
    ExpectColor(ColorHelper::GetColorFromString("FF8000"), Orange, "rgb");
    ExpectColor(ColorHelper::GetColorFromString("red"), {1, 0, 0, 1}, "name");
    // A short digit is doubled: 8 becomes 0x88, which is 136.
    ExpectColor(ColorHelper::GetColorFromString("#F80"), {1, 136 / 255.0f, 0, 1}, "short");
    // This has to come before the invalid texts below, which add warnings to the same log.
    EXPECT_TRUE(log.Entries().empty());

    // The three fail in different ways: an unknown name, non-hex digits, and a digit count that
    // matches no form.
    for (const char* bad : {"not a colour", "#XYZXYZ", "#12345"}) {
        ExpectColor(ColorHelper::GetColorFromString(bad), {0, 0, 0, 0}, bad);
        EXPECT_EQ(log.Count(LogLevel::Warn,
                      "Tried to parse " + std::string(bad) + " into a color, but the input was invalid"),
            1u);
    }
    ExpectColor(ColorHelper::GetColorFromString(std::nullopt), {0, 0, 0, 0}, "none");
}

TEST(ColorExtensions, SaturationAndComparisons)
{
    // A pale red made fully saturated keeps its hue and value; a grey has no saturation to scale.
    ExpectColor(ColorExtensions::SaturateBy({1, 0.5f, 0.5f, 0.3f}, 1), {1, 0, 0, 1}, "pale red");
    // Halving the saturation from 0.5 to 0.25 lifts the lower channels towards the unchanged
    // maximum of 0.8.
    ExpectColor(ColorExtensions::SaturateBy({0.8f, 0.6f, 0.4f, 1}, -0.5f), {0.8f, 0.7f, 0.6f, 1}, "desaturated");
    ExpectColor(ColorExtensions::SaturateBy({0.5f, 0.5f, 0.5f, 1}, 3), {0.5f, 0.5f, 0.5f, 1}, "grey");

    // Both sides truncate to the same bytes: 0.5 and 0.5015 give 127, 0.9 and 0.9019 give 229.
    EXPECT_TRUE(CompareColors(uikit::Color {0.5f, 0.2f, 0.9f, 1}, uikit::Color {0.5015f, 0.2001f, 0.9019f, 1}));
    // Alpha takes part in the comparison: 1 gives 255 and 0.9 gives 229.
    EXPECT_FALSE(CompareColors(uikit::Color {0.5f, 0.2f, 0.9f, 1}, uikit::Color {0.5f, 0.2f, 0.9f, 0.9f}));
    EXPECT_TRUE(CompareColors(uikit::Color {2, -1, 1, 1}, uikit::Color {1, 0, 1, 1})); // clamped first
    EXPECT_TRUE(CompareColors(std::vector<uikit::Color> {White, Orange}, std::vector<uikit::Color> {White, Orange}));
    // Even identical lists are unequal unless they hold exactly two colours.
    EXPECT_FALSE(CompareColors(std::vector<uikit::Color> {White}, std::vector<uikit::Color> {White}));

    auto sprite = std::make_shared<uikit::Material>("Sprites/Default");
    auto otherSprite = std::make_shared<uikit::Material>("Sprites/Default");
    auto glow = std::make_shared<uikit::Material>("UI/Glow");
    EXPECT_TRUE(CompareMaterials(nullptr, uikit::Material::DefaultMaterial()));
    EXPECT_TRUE(CompareMaterials(sprite, otherSprite));
    EXPECT_TRUE(CompareMaterials(glow, glow));
    // Two separate materials on the same shader differ unless that shader is "Sprites/Default".
    EXPECT_FALSE(CompareMaterials(glow, std::make_shared<uikit::Material>("UI/Glow")));
    EXPECT_FALSE(CompareMaterials(sprite, nullptr));
}

} // namespace
} // namespace ruvo::ui
