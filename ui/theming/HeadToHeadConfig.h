#pragma once

// The look of the screens that show two players face to face comes from one game setting per mode
// (HeadToHeadConfigService); a showdown tower or a running tree climb may carry an override that is laid over
// the mode's setting for its own games (HeadToHeadConfigHelperFunctions::ConstructConfigFromDefaultAndOverride).
// Colour queries answer the maps that the gradient bindings read: "ColorLeft"/"ColorRight" for the blades,
// "ColorTop"/"ColorBottom" for the tray and the background; each answers a new two-entry map, except that the
// background queries hand back the caller's own default map.
// Main thread.

#include "core/content/HeadToHeadGameConfig.h"
#include "platform/engine/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ruvo::ui {

// The same type as the gradient bindings' ColorMap.
using HeadToHeadColorMap = std::map<std::string, engine::Color>;

class HeadToHeadConfigService {
public:
    enum class HeadToHeadType {
        PvP = 0,
        Dms = 1,
        TournamentsSp = 2,
        TournamentsMp = 3,
        Feast = 4,
        ZaveVirer = 5,
        Survivor = 6,
        VictoryRush = 7,
        PrizeClimb = 8,
        HighRollers = 9,
        LocalPassAndPlay = 10,
        GameNight = 11,
    };

    // Obtained from the service locator, which creates it on first request. Warns when the game settings are
    // not there yet; they are looked up again at every request.
    HeadToHeadConfigService();

    // The setting key of a type: showdown and pass-and-play games share the head-to-head one.
    static const char* SettingKey(HeadToHeadType type);
    // The mode's setting, or none (missing, not loaded yet, or not a configuration). Read-only: the settings
    // reader keeps it for later screens.
    std::shared_ptr<const ruvo::HeadToHeadGameConfig> HeadToHeadGameConfig(HeadToHeadType type) const;
};

struct HeadToHeadConfigHelperFunctions {
    HeadToHeadConfigHelperFunctions() = delete;

    // An HTML colour: "#" with 3 (RGB), 4 (RGBA), 6 (RRGGBB) or 8 (RRGGBBAA) hex digits, or a basic colour name.
    static std::optional<engine::Color> TryParseHtmlColor(std::string_view text);
    // Both colours of a pair: fails (both transparent black) without a pair or a first colour; a second colour
    // that does not parse is a copy of the first.
    static std::optional<std::pair<engine::Color, engine::Color>> ParseColors(
        const std::optional<HeadToHeadHexPairConfig>& pair);
    // The same on a block's own colours; fails without a block.
    static std::optional<std::pair<engine::Color, engine::Color>> ParseColors(
        const std::optional<HeadToHeadImageBlockConfig>& block);

    // A blade's own colours (first left, second right); both sides the default when they are missing.
    static HeadToHeadColorMap GetPlayerBladeColor(
        const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor = engine::Color {1, 1, 1, 1});
    static HeadToHeadColorMap GetOpponentBladeColor(
        const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor = engine::Color {1, 1, 1, 1});
    // A blade image's colours: the without-image default when the blade has no image, the with-image default when
    // the image's colours do not parse.
    static HeadToHeadColorMap GetPlayerBladeImageColor(
        const ruvo::HeadToHeadGameConfig* config, engine::Color withImage, engine::Color withoutImage);
    static HeadToHeadColorMap GetOpponentBladeImageColor(
        const ruvo::HeadToHeadGameConfig* config, engine::Color withImage, engine::Color withoutImage);
    // The tray band's colours (first top, second bottom); both the default when they are missing.
    static HeadToHeadColorMap GetTrayColor(
        const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor = engine::Color {1, 1, 1, 1});

    // The parsed background colours as a new top/bottom map, else the given default map itself.
    static HeadToHeadColorMap GetBackgroundColor(
        const ruvo::HeadToHeadGameConfig* config, const HeadToHeadColorMap& defaults);
    static HeadToHeadColorMap GetBackgroundColor(const ruvo::HeadToHeadGameConfig* config, engine::Color defaultColor);
    // The background image's colours: the without-image default when there is no image, the with-image default
    // when its colours do not parse.
    static HeadToHeadColorMap GetBackgroundImageColor(const ruvo::HeadToHeadGameConfig* config,
        const HeadToHeadColorMap& withImage, const HeadToHeadColorMap& withoutImage);
    static HeadToHeadColorMap GetBackgroundImageColor(
        const ruvo::HeadToHeadGameConfig* config, engine::Color withImage, engine::Color withoutImage);

    // The default with the override's parts laid over it (a copy; neither argument changes). Blocks absent from
    // the override stay the default's; an override image's address and colours replace the default's one by
    // one; colour pairs are replaced whole.
    static std::shared_ptr<const ruvo::HeadToHeadGameConfig> ConstructConfigFromDefaultAndOverride(
        const ruvo::HeadToHeadGameConfig* defaultConfig, const ruvo::HeadToHeadGameConfig* overrideConfig);
    static HeadToHeadImageBlockConfig ConstructImageBlockConfigFromDefaultAndOverride(
        const std::optional<HeadToHeadImageBlockConfig>& defaultBlock,
        const std::optional<HeadToHeadImageBlockConfig>& overrideBlock);
    static HeadToHeadUiTrayConfig ConstructUiTrayConfigFromDefaultAndOverride(
        const std::optional<HeadToHeadUiTrayConfig>& defaultTray,
        const std::optional<HeadToHeadUiTrayConfig>& overrideTray);

    static HeadToHeadColorMap TopBottom(engine::Color top, engine::Color bottom);
    static HeadToHeadColorMap LeftRight(engine::Color left, engine::Color right);
};

} // namespace ruvo::ui
