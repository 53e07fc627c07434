#pragma once

// JsonSerializer: the services' own JSON serializer, used when the game brings none. It writes plain
// values (a nlohmann::json, text, truth values, numbers, nothing) as UTF-8 JSON text and reads UTF-8 JSON
// text into a plain value (nlohmann::json: maps from text to value, lists, texts, numbers, truth values,
// null) whatever type is asked for. Records have no JSON form here: writing one is an InvalidCast error.
// Stateless; any thread.

#include "core/common/IJsonSerializer.h"
#include "services/core/JsonUtilities.h"

namespace ruvo {

class JsonSerializer final : public IJsonSerializer {
public:
    // JSON nested deeper than this is refused before it is parsed.
    static constexpr int MaxNestingDepth = 64;

    wire::WireResult<std::any> Deserialize(
        std::span<const std::uint8_t> data, std::int32_t length, const std::type_info& type) const override;
    wire::WireResult<Bytes> SerializeObject(const std::any& obj) const override;
    std::string_view MimeType() const override { return "application/json"; }

    wire::WireResult<std::any> DeserializeJson(std::string_view json, const std::type_info& type) const override;
    wire::WireResult<std::string> SerializeToString(const std::any& obj) const override;
    // A JSON object's members as plain values (nested objects and arrays stay JSON); an empty map for "null". Text
    // that is not a JSON object fails (InvalidCast), as does text that is malformed or nests too deep.
    wire::WireResult<JsonObjectMap> DeserializeMetadata(std::string_view json) const;
};

} // namespace ruvo
