#pragma once

// The look of the screens that show two players face to face comes from one game setting per mode
// (HeadToHeadConfigService); a showdown tower or a running tree climb may carry an override that is laid over
// the mode's setting for its own games (HeadToHeadConfigHelperFunctions::ConstructConfigFromDefaultAndOverride).
// Colour queries answer the maps that the gradient bindings read: "ColorTop"/"ColorBottom" for the background.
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
};

} // namespace ruvo::ui
