/*
 * Reads the head-to-head look from JSON, from the whole configuration down to single colour pairs.
 * Each from_json first insists on an object, then hands its members to ReadMember, whose get calls
 * the from_json of the nested type. An exception from a nested part passes through every level, so
 * one malformed part fails the whole read.
 */
#include "core/content/HeadToHeadGameConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ruvo {
namespace {

const nlohmann::json& RequireObject(const nlohmann::json& json)
{
    // Without this check a text or number would read as a part with no members, because find on a
    // non-object returns end().
    if (!json.is_object())
        throw std::invalid_argument("a head-to-head configuration part must be an object");
    return json;
}

template<class T> void ReadMember(const nlohmann::json& json, const char* name, std::optional<T>& member)
{
    const auto found = json.find(name);
    // An absent or null member keeps whatever the target already held.
    if (found == json.end() || found->is_null())
        return;
    member = found->template get<T>();
}

} // namespace

void from_json(const nlohmann::json& json, HeadToHeadHexPairConfig& value)
{
    RequireObject(json);
    ReadMember(json, "HexOne", value.HexOne);
    ReadMember(json, "HexTwo", value.HexTwo);
}

void from_json(const nlohmann::json& json, HeadToHeadImageConfig& value)
{
    RequireObject(json);
    ReadMember(json, "FileUri", value.FileUri);
    ReadMember(json, "Colors", value.Colors);
}

void from_json(const nlohmann::json& json, HeadToHeadImageBlockConfig& value)
{
    RequireObject(json);
    ReadMember(json, "Colors", value.Colors);
    ReadMember(json, "Image", value.Image);
}

void from_json(const nlohmann::json& json, HeadToHeadUiTrayConfig& value)
{
    RequireObject(json);
    ReadMember(json, "Colors", value.Colors);
}

void from_json(const nlohmann::json& json, HeadToHeadGameConfig& value)
{
    RequireObject(json);
    ReadMember(json, "PlayerBlade", value.PlayerBlade);
    ReadMember(json, "OpponentBlade", value.OpponentBlade);
    ReadMember(json, "UiTray", value.UiTray);
    ReadMember(json, "Background", value.Background);
}

} // namespace ruvo
