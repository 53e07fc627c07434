/*
 * Finds the look configured for a head-to-head mode and turns it into the colour maps that the
 * screens bind to. The service maps a mode to its setting key and asks ConfigManagerV2 for the
 * object on each call, keeping no copy of its own. The helpers are stateless: TryParseHtmlColor
 * reads one text, ParseColors builds a pair from it, and the colour queries choose between that
 * pair and the caller's defaults. The Construct functions merge an override into a default
 * configuration, and their result can be passed to the same queries.
 */
#include "ui/theming/HeadToHeadConfig.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/theming/ColorHelper.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace ruvo::ui {

namespace {

// Names must be lower case here, because the parser lowers the text before comparing it.
struct NamedColor {
    std::string_view Name;
    engine::Color Value;
};

// "green" is the half-bright HTML green and "lime" the full one. Both spellings of grey are listed
// because the lookup is an exact match.
constexpr std::array<NamedColor, 12> kNamedColors {{
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5F, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5F, 0.5F, 0.5F, 1}},
    {"gray", {0.5F, 0.5F, 0.5F, 1}},
    {"orange", {1, 0.647F, 0, 1}},
}};

} // namespace

// Only warns: the object is usable either way, since the settings are fetched again on each
// request.
HeadToHeadConfigService::HeadToHeadConfigService()
{
    if (!CommonServiceFactory::ServiceExists<ConfigManagerV2>())
        engine::Console::LogWarning("Trying to access HeadToHead configs before the configs are ready.");
}

// Several enumerators and key constants have different names, such as PrizeClimb and TreeClimb, so
// this switch is what ties them together. The last three modes, and a value outside the
// enumeration, fall through to the PvP key.
const char* HeadToHeadConfigService::SettingKey(HeadToHeadType type)
{
    namespace H = ConfigConstants::HeadToHead;
    switch (type) {
    case HeadToHeadType::TournamentsSp:
        return H::TournamentsSp.Key;
    case HeadToHeadType::TournamentsMp:
        return H::TournamentsMp.Key;
    case HeadToHeadType::Feast:
        return H::FamilyFeast.Key;
    case HeadToHeadType::ZaveVirer:
        return H::ZeruRaduraVuvaz.Key;
    case HeadToHeadType::Survivor:
        return H::Survivor.Key;
    case HeadToHeadType::VictoryRush:
        return H::VictoryRush.Key;
    case HeadToHeadType::PrizeClimb:
        return H::TreeClimb.Key;
    case HeadToHeadType::HighRollers:
        return H::HighRollers.Key;
    case HeadToHeadType::GameNight:
        return H::FamilyGameNight.Key;
    case HeadToHeadType::PvP:
    case HeadToHeadType::Dms:
    case HeadToHeadType::LocalPassAndPlay:
        break;
    }
    return H::PvP.Key;
}

std::shared_ptr<const ruvo::HeadToHeadGameConfig> HeadToHeadConfigService::HeadToHeadGameConfig(
    HeadToHeadType type) const
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    // Before the configs arrive every mode looks as it does without a setting; the screens ask again at each refresh.
    if (!settings || !settings->HasSettings())
        return nullptr;
    return settings->GetObjectGameConfig<ruvo::HeadToHeadGameConfig>(SettingKey(type), nullptr);
}

// The first character decides the route: without a leading '#' the text can only be a colour name,
// so "FF0000" gives no value here. Nothing is trimmed, so surrounding spaces make a text fail.
std::optional<engine::Color> HeadToHeadConfigHelperFunctions::TryParseHtmlColor(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text.front() != '#') {
        // Lowering a copy makes "Red" and "RED" match. The unsigned char parameter keeps tolower
        // defined for bytes above 127.
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& named : kNamedColors)
            if (named.Name == lower)
                return named.Value;
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    // This check keeps the indexing below in range, and it also rejects a lone "#".
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    const bool shortForm = n <= 4;
    // Three or six digits give three channels, four or eight give four.
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1 and is overwritten only when the text has a fourth channel.
    std::array<float, 4> components {0, 0, 0, 1};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        int value = 0;
        if (shortForm) {
            const int digit = ColorHelper::HexDigit(digits[channel]);
            if (digit < 0)
                return std::nullopt;
            // Multiplying by 17 repeats the digit: 8 becomes 136, or 0x88, and F becomes 255.
            value = digit * 17;
        } else {
            const int high = ColorHelper::HexDigit(digits[2 * channel]);
            const int low = ColorHelper::HexDigit(digits[2 * channel + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // For the pair "80" this is 8 * 16 + 0 = 128, stored as about 0.502.
            value = high * 16 + low;
        }
        components[channel] = static_cast<float>(value) / 255.0F;
    }
    return engine::Color {components[0], components[1], components[2], components[3]};
}

// The two colours are not treated alike. A first colour that is missing or unreadable fails the
// whole pair, even if the second is good, while a bad or missing second one is replaced by the
// first: red with an unreadable second gives red twice.
std::optional<std::pair<engine::Color, engine::Color>> HeadToHeadConfigHelperFunctions::ParseColors(
    const std::optional<HeadToHeadHexPairConfig>& pair)
{
    if (!pair || !pair->HexOne || pair->HexOne->empty())
        return std::nullopt;
    const auto first = TryParseHtmlColor(*pair->HexOne);
    if (!first)
        return std::nullopt;
    const auto second = pair->HexTwo ? TryParseHtmlColor(*pair->HexTwo) : std::nullopt;
    return std::make_pair(*first, second.value_or(*first));
}

std::optional<std::pair<engine::Color, engine::Color>> HeadToHeadConfigHelperFunctions::ParseColors(
    const std::optional<HeadToHeadImageBlockConfig>& block)
{
    return block ? ParseColors(block->Colors) : std::nullopt;
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::TopBottom(engine::Color top, engine::Color bottom)
{
    return {{"ColorTop", top}, {"ColorBottom", bottom}};
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::LeftRight(engine::Color left, engine::Color right)
{
    return {{"ColorLeft", left}, {"ColorRight", right}};
}

namespace {

using Blade = std::optional<HeadToHeadImageBlockConfig> ruvo::HeadToHeadGameConfig::*;

// The member pointer selects the player's or the opponent's blade, so both public queries share
// this logic. A null config and a blade without readable colours end alike, with the default on
// both sides.
HeadToHeadColorMap BladeColor(const ruvo::HeadToHeadGameConfig* config, Blade blade, engine::Color defaultColor)
{
    const auto colors = config ? HeadToHeadConfigHelperFunctions::ParseColors(config->*blade) : std::nullopt;
    return colors ? HeadToHeadConfigHelperFunctions::LeftRight(colors->first, colors->second)
                  : HeadToHeadConfigHelperFunctions::LeftRight(defaultColor, defaultColor);
}

HeadToHeadColorMap BladeImageColor(
    const ruvo::HeadToHeadGameConfig* config, Blade blade, engine::Color withImage, engine::Color withoutImage)
{
    // Only the presence of the Image object counts, not whether it has a FileUri. An image holding
    // nothing but colours therefore takes the branch below, and one without readable colours gives
    // withImage.
    if (!config || !(config->*blade) || !(config->*blade)->Image)
        return HeadToHeadConfigHelperFunctions::LeftRight(withoutImage, withoutImage);
    const auto colors = HeadToHeadConfigHelperFunctions::ParseColors((config->*blade)->Image->Colors);
    return colors ? HeadToHeadConfigHelperFunctions::LeftRight(colors->first, colors->second)
                  : HeadToHeadConfigHelperFunctions::LeftRight(withImage, withImage);
}

} // namespace

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetPlayerBladeColor(
    const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor)
{
    return BladeColor(config, &ruvo::HeadToHeadGameConfig::PlayerBlade, defaultColor);
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetOpponentBladeColor(
    const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor)
{
    return BladeColor(config, &ruvo::HeadToHeadGameConfig::OpponentBlade, defaultColor);
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetPlayerBladeImageColor(
    const ruvo::HeadToHeadGameConfig* config, engine::Color withImage, engine::Color withoutImage)
{
    return BladeImageColor(config, &ruvo::HeadToHeadGameConfig::PlayerBlade, withImage, withoutImage);
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetOpponentBladeImageColor(
    const ruvo::HeadToHeadGameConfig* config, engine::Color withImage, engine::Color withoutImage)
{
    return BladeImageColor(config, &ruvo::HeadToHeadGameConfig::OpponentBlade, withImage, withoutImage);
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetTrayColor(
    const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor)
{
    // UiTray is tested before it is dereferenced, since a config may come without a tray.
    const auto colors = config && config->UiTray ? ParseColors(config->UiTray->Colors) : std::nullopt;
    return colors ? TopBottom(colors->first, colors->second) : TopBottom(defaultColor, defaultColor);
}

// The defaults are returned as passed, so a caller's map may hold two different colours or other
// keys, and these survive when nothing parses.
HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetBackgroundColor(
    const ruvo::HeadToHeadGameConfig* config, const HeadToHeadColorMap& defaults)
{
    if (!config || !config->Background)
        return defaults;
    const auto colors = ParseColors(config->Background->Colors);
    return colors ? TopBottom(colors->first, colors->second) : defaults;
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetBackgroundColor(
    const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor)
{
    return GetBackgroundColor(config, TopBottom(defaultColor, defaultColor));
}

// Follows the same three-way choice as BladeImageColor, but with top and bottom keys and with
// whole maps as the defaults.
HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetBackgroundImageColor(const ruvo::HeadToHeadGameConfig* config,
    const HeadToHeadColorMap& withImage, const HeadToHeadColorMap& withoutImage)
{
    if (!config || !config->Background || !config->Background->Image)
        return withoutImage;
    const auto colors = ParseColors(config->Background->Image->Colors);
    return colors ? TopBottom(colors->first, colors->second) : withImage;
}

HeadToHeadColorMap HeadToHeadConfigHelperFunctions::GetBackgroundImageColor(
    const ruvo::HeadToHeadGameConfig* config, engine::Color withImage, engine::Color withoutImage)
{
    return GetBackgroundImageColor(config, TopBottom(withImage, withImage), TopBottom(withoutImage, withoutImage));
}

// The result is never null: with neither argument it is an empty configuration. Only the four
// parts handled below are taken from the override, so a part added to the configuration type needs
// its own step here or its override is ignored.
std::shared_ptr<const ruvo::HeadToHeadGameConfig>
HeadToHeadConfigHelperFunctions::ConstructConfigFromDefaultAndOverride(
    const ruvo::HeadToHeadGameConfig* defaultConfig, const ruvo::HeadToHeadGameConfig* overrideConfig)
{
    // Starting from a full copy means that whatever the override leaves out already has its
    // default value.
    auto result
        = std::make_shared<ruvo::HeadToHeadGameConfig>(defaultConfig ? *defaultConfig : ruvo::HeadToHeadGameConfig {});
    if (!overrideConfig)
        return result;
    const auto def = defaultConfig ? *defaultConfig : ruvo::HeadToHeadGameConfig {};
    // The block is merged rather than assigned, so an override that sets only the colours keeps
    // the default's image.
    if (overrideConfig->Background)
        result->Background
            = ConstructImageBlockConfigFromDefaultAndOverride(def.Background, overrideConfig->Background);
    if (overrideConfig->OpponentBlade)
        result->OpponentBlade
            = ConstructImageBlockConfigFromDefaultAndOverride(def.OpponentBlade, overrideConfig->OpponentBlade);
    if (overrideConfig->PlayerBlade)
        result->PlayerBlade
            = ConstructImageBlockConfigFromDefaultAndOverride(def.PlayerBlade, overrideConfig->PlayerBlade);
    if (overrideConfig->UiTray)
        result->UiTray = ConstructUiTrayConfigFromDefaultAndOverride(def.UiTray, overrideConfig->UiTray);
    return result;
}

// Works on a copy of the default, or on an empty block when there is none, so an override can
// introduce a block that the default lacks.
HeadToHeadImageBlockConfig HeadToHeadConfigHelperFunctions::ConstructImageBlockConfigFromDefaultAndOverride(
    const std::optional<HeadToHeadImageBlockConfig>& defaultBlock,
    const std::optional<HeadToHeadImageBlockConfig>& overrideBlock)
{
    HeadToHeadImageBlockConfig result = defaultBlock.value_or(HeadToHeadImageBlockConfig {});
    if (!overrideBlock)
        return result;
    if (const auto& image = overrideBlock->Image) {
        if (image->FileUri) {
            // The image is created only once there is a value to put in it. Creating it for an
            // empty override image would make the image colour queries see an image and answer
            // withImage instead of withoutImage.
            if (!result.Image)
                result.Image.emplace();
            result.Image->FileUri = image->FileUri;
        }
        if (image->Colors) {
            if (!result.Image)
                result.Image.emplace();
            result.Image->Colors = image->Colors;
        }
    }
    // The pair is replaced as a unit. With a default of red and blue and an override holding only
    // green as its first colour, blue is dropped and ParseColors then gives green twice.
    if (overrideBlock->Colors)
        result.Colors = overrideBlock->Colors;
    return result;
}

HeadToHeadUiTrayConfig HeadToHeadConfigHelperFunctions::ConstructUiTrayConfigFromDefaultAndOverride(
    const std::optional<HeadToHeadUiTrayConfig>& defaultTray, const std::optional<HeadToHeadUiTrayConfig>& overrideTray)
{
    HeadToHeadUiTrayConfig result = defaultTray.value_or(HeadToHeadUiTrayConfig {});
    // An override tray without colours leaves the default's pair in place.
    if (overrideTray && overrideTray->Colors)
        result.Colors = overrideTray->Colors;
    return result;
}

} // namespace ruvo::ui
