#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace ruvo {

// The look of a head-to-head screen as one game mode's setting holds it (configuration, not a wire message):
// each player's blade, the dice-tray band and the background, each with a two-colour gradient and, for blades
// and background, an optional patterned image. Every part may be absent.
struct HeadToHeadHexPairConfig {
    // Colours in HTML notation ("#" with 3, 4, 6 or 8 hex digits, or a colour name).
    std::optional<std::string> HexOne;
    std::optional<std::string> HexTwo;
};

struct HeadToHeadImageConfig {
    std::optional<std::string> FileUri; // an absolute address
    std::optional<HeadToHeadHexPairConfig> Colors;
};

struct HeadToHeadImageBlockConfig {
    std::optional<HeadToHeadHexPairConfig> Colors;
    std::optional<HeadToHeadImageConfig> Image;
};

struct HeadToHeadUiTrayConfig {
    std::optional<HeadToHeadHexPairConfig> Colors;
};

struct HeadToHeadGameConfig {
    std::optional<HeadToHeadImageBlockConfig> PlayerBlade;
    std::optional<HeadToHeadImageBlockConfig> OpponentBlade;
    std::optional<HeadToHeadUiTrayConfig> UiTray;
    std::optional<HeadToHeadImageBlockConfig> Background;
};

// The setting's JSON form: objects with the member names above; absent or null members stay absent. A part of
// another form (not an object, a colour that is not text) throws, so the setting reads as absent.
void from_json(const nlohmann::json& json, HeadToHeadHexPairConfig& value);
void from_json(const nlohmann::json& json, HeadToHeadImageConfig& value);
void from_json(const nlohmann::json& json, HeadToHeadImageBlockConfig& value);
void from_json(const nlohmann::json& json, HeadToHeadUiTrayConfig& value);
void from_json(const nlohmann::json& json, HeadToHeadGameConfig& value);

} // namespace ruvo
