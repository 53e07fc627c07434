/*
 * Checks how the per-theme value sets store, default, copy and compare their values, and how a
 * themer and the colour config behave inside a world. The first two tests work on plain set
 * objects; the last needs the engine fixture because its subjects are components. CompareValues is
 * the common probe: it tells whether a set already holds the given values for a theme.
 */
#include "ui/theming/ThemeSets.h"

#include "core/common/CommonServiceFactory.h"
#include "testing/EngineFixture.h"
#include "ui/theming/Themers.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

constexpr uikit::Color Red {1, 0, 0, 1};
constexpr uikit::Color Blue {0, 0, 1, 1};

TEST(ThemeSets, StoredThemesKeepValuesAndTheOthersReadDefaults)
{
    ColorSet colors;
    // Every theme is written, including those that do not store, so the default reads below show
    // that a write to them is dropped.
    for (const Theme theme : AllThemes) {
        colors.SetColor(theme, Red);
        colors.SetIsMaterialNeeded(theme, true);
    }
    EXPECT_EQ(colors.GetColor(Theme::Pem), Red);
    EXPECT_EQ(colors.GetColor(Theme::Veo), Red);
    EXPECT_EQ(colors.GetColor(Theme::Ruvo), ThemeWhite); // whatever was written
    EXPECT_FALSE(colors.IsMaterialNeeded(Theme::Quintara));
    // Colours match within a small tolerance: being 0.001 and 0.003 off in two channels still
    // counts as equal.
    EXPECT_TRUE(colors.CompareValues(Theme::Pem, {1, 0.001f, 0.003f, 1}, nullptr));
    EXPECT_FALSE(colors.CompareValues(Theme::Pem, Blue, nullptr));

    // A clone is a copy of its own.
    const auto copy = colors.Clone();
    // Changing the source after the clone shows that the two share no storage.
    colors.SetColor(Theme::Pem, Blue);
    EXPECT_EQ(copy->GetColor(Theme::Pem), Red);

    SpriteSet sprites;
    EXPECT_TRUE(sprites.IsSpriteNeeded(Theme::Quilla));
    EXPECT_FALSE(sprites.IsSpriteNeeded(Theme::Ruvo));

    ColorGradientSet gradient;
    gradient.SetColors(Theme::Pem, {Red, Blue});
    gradient.SetColors(Theme::Pem, {Blue}); // not two colours: ignored
    EXPECT_TRUE(gradient.CompareValues(Theme::Pem, {Red, Blue}));
    // The first two colours match, so the differing count alone makes this false.
    EXPECT_FALSE(gradient.CompareValues(Theme::Pem, {Red, Blue, Blue}));

    PrefabSet prefabs;
    EXPECT_TRUE(prefabs.CompareValues(Theme::Pem, nullptr, true));
    EXPECT_FALSE(prefabs.CompareValues(Theme::Pem, nullptr, false)); // the default-enabled flag counts too
}

TEST(ThemeSets, RichTextComparesTheColourThenTheGradient)
{
    RichTextSet text;
    text.SetColor(Theme::Pem, Red);
    EXPECT_TRUE(text.CompareValues(Theme::Pem, Red, false, Blue)); // both gradients off: corners do not count
    EXPECT_FALSE(text.CompareValues(Theme::Pem, Blue, false));
    EXPECT_FALSE(text.CompareValues(Theme::Pem, Red, true));

    text.SetIsGradientEnabled(Theme::Pem, true);
    text.SetTopLeft(Theme::Pem, Blue);
    EXPECT_TRUE(text.CompareValues(Theme::Pem, Red, true)); // no corners given
    // Only the top-left corner was set; the second one still reads ThemeWhite and so matches.
    EXPECT_TRUE(text.CompareValues(Theme::Pem, Red, true, Blue, ThemeWhite));
    EXPECT_FALSE(text.CompareValues(Theme::Pem, Red, true, Red));
    // Corners passed as nullopt are skipped, so the unset fourth corner, compared with Red,
    // decides.
    EXPECT_FALSE(text.CompareValues(Theme::Pem, Red, true, std::nullopt, std::nullopt, std::nullopt, Red));

    RichTextMaterialSet material;
    material.SetFaceColor(Theme::Pem, Red);
    // A set with only its face colour written matches a null material and fully transparent black
    // for the other two colours.
    EXPECT_TRUE(material.CompareValues(Theme::Pem, nullptr, Red, {0, 0, 0, 0}, {0, 0, 0, 0}));
    EXPECT_FALSE(material.CompareValues(
        Theme::Pem, std::make_shared<uikit::Material>("UI/Glow"), Red, {0, 0, 0, 0}, {0, 0, 0, 0}));
}

class ThemersTest : public testing::EngineFixture { };

TEST_F(ThemersTest, AThemerRecordsItsThemeAndTheColourConfigIsRegistered)
{
    auto& object = World().CreateGameObject("Badge");
    auto& themer = object.AddComponent<ColorShiftThemer>();
    EXPECT_TRUE(themer.Apply(ThemeManager::CurrentTheme()));
    EXPECT_EQ(themer.GetTheme(), Theme::Pem);
    // The themer now holds Pem, yet asking about Veo reports no difference.
    EXPECT_FALSE(themer.HasDifferences(Theme::Veo));
    EXPECT_FALSE(themer.VeoThemeValid());
    EXPECT_TRUE(themer.Apply(Theme::Veo));
    EXPECT_TRUE(themer.VeoThemeValid());

    auto& config = World().CreateGameObject("Colors").AddComponent<ColorConfigManager>();
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ColorConfigManager>(), &config);
    World().Destroy(&config.GetGameObject());
    // The unregistration in OnDestroy is checked after a frame step, not straight after the
    // Destroy call.
    StepFrames(1);
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<ColorConfigManager>(), nullptr);
}

} // namespace
} // namespace ruvo::ui
