/*
 * Reads JSON bytes or text into an nlohmann::json held in std::any, and writes plain values back
 * as JSON, reporting failures as WireError results. The byte forms rest on the text forms:
 * Deserialize calls DeserializeJson and SerializeObject calls SerializeToString.
 * DeserializeMetadata uses the same parse and then unpacks the top-level members into a map.
 */
#include "services/core/JsonSerializer.h"

#include "core/wire/TypeRegistry.h"
#include "platform/engine/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace ruvo {

namespace {

wire::WireError Failure(wire::WireErrorKind kind, std::string message)
{
    return wire::WireError {kind, std::move(message)};
}

// std::any_cast matches the exact type and converts nothing, so each supported type needs its own
// call; a held const char* or short matches none of them.
template<class T> bool Take(const std::any& obj, nlohmann::json& value)
{
    if (const T* held = std::any_cast<T>(&obj)) {
        value = *held;
        return true;
    }
    return false;
}

// The plain value held, when it is one.
bool ToJson(const std::any& obj, nlohmann::json& value)
{
    return Take<nlohmann::json>(obj, value) || Take<std::string>(obj, value) || Take<bool>(obj, value)
        || Take<std::int32_t>(obj, value) || Take<std::int64_t>(obj, value) || Take<std::uint32_t>(obj, value)
        || Take<std::uint64_t>(obj, value) || Take<double>(obj, value) || Take<float>(obj, value);
}

} // namespace

wire::WireResult<std::any> JsonSerializer::Deserialize(
    std::span<const std::uint8_t> data, std::int32_t length, const std::type_info& type) const
{
    // A length below the data size is fine: with 10 bytes and length 3, only the first 3 are
    // parsed.
    if (length < 0 || static_cast<std::size_t>(length) > data.size())
        return Failure(wire::WireErrorKind::OutOfRange, "The length is outside the data");
    return DeserializeJson(
        std::string_view(reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(length)), type);
}

// The requested type is ignored and the result holds an nlohmann::json, which DeserializeMetadata
// relies on in its any_cast.
wire::WireResult<std::any> JsonSerializer::DeserializeJson(std::string_view json, const std::type_info&) const
{
    // Checked on the raw text, before the parser builds any value from it.
    if (!engine::JsonNestingWithin(json, MaxNestingDepth))
        return Failure(wire::WireErrorKind::DepthExceeded, "JSON nests deeper than the reader's limit");
    // The last argument turns exceptions off, so bad text comes back as a discarded value instead
    // of a throw.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        return Failure(wire::WireErrorKind::Malformed, "The text is not JSON");
    return std::any(std::move(parsed));
}

wire::WireResult<std::string> JsonSerializer::SerializeToString(const std::any& obj) const
{
    // An empty any has no type to look up, so it is written as JSON null before the conversion is
    // tried.
    if (!obj.has_value())
        return std::string("null");
    nlohmann::json value;
    if (!ToJson(obj, value))
        return Failure(wire::WireErrorKind::InvalidCast, "No JSON form for " + wire::TypeDisplayName(obj.type()));
    try {
        return value.dump();
    } catch (const nlohmann::json::exception& e) {
        // Text that is not UTF-8.
        return Failure(wire::WireErrorKind::Malformed, e.what());
    }
}

wire::WireResult<Bytes> JsonSerializer::SerializeObject(const std::any& obj) const
{
    auto text = SerializeToString(obj);
    if (!text.Ok())
        return text.Error();
    const std::string& json = text.Value();
    return Bytes(json.begin(), json.end());
}

wire::WireResult<JsonObjectMap> JsonSerializer::DeserializeMetadata(std::string_view json) const
{
    auto read = DeserializeJson(json, typeid(JsonObjectMap));
    if (!read.Ok())
        return read.Error();
    const auto& value = std::any_cast<const nlohmann::json&>(read.Value());
    JsonObjectMap map;
    // JSON null counts as no metadata and gives an empty map, while an array or a number is an
    // error.
    if (value.is_null())
        return map;
    if (!value.is_object())
        return Failure(wire::WireErrorKind::InvalidCast, "Metadata is not a JSON object");
    for (const auto& [key, member] : value.items())
        map[key] = JsonUtilities::PlainValueOf(std::any(member));
    return map;
}

} // namespace ruvo
