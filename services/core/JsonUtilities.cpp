/*
 * Turns loosely typed values into text or plain C++ values by testing which type a std::any holds.
 * Text conversion meets in TextOfJson, which serves single values as well as the members of a
 * container. CoerceMap and FlattenJValues both build string maps through MapOfContainer, so nested
 * JSON looks the same whichever way it came in. There is no shared state here; the only side
 * effect besides the in-place flattening is the warning logged for a source that cannot be
 * coerced.
 */
#include "services/core/JsonUtilities.h"

#include "core/common/ILogger.h"
#include "core/common/LogManager.h"
#include "core/wire/TypeRegistry.h"
#include "platform/engine/JsonLimits.h"
#include "services/core/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <limits>

namespace ruvo::JsonUtilities {

namespace {

// Uses std::to_chars, which ignores the locale and gives the shortest text that reads back as the
// same number, so 0.25 becomes "0.25". The longest double needs 24 characters, well within the
// buffer, so the error code is not looked at.
template<class T> std::string NumberText(T value)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// std::any_cast matches the exact type and never converts, so the caller has to try each number
// type in turn. On a mismatch the text is left untouched.
template<class T> bool TakeNumber(const std::any& value, std::optional<std::string>& text)
{
    if (const T* held = std::any_cast<T>(&value)) {
        text = NumberText(*held);
        return true;
    }
    return false;
}

std::optional<std::string> TextOfJson(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
        return std::nullopt;
    case nlohmann::json::value_t::string:
        return json.get<std::string>();
    // Capitalised, unlike JSON. This holds only for a boolean reached directly: one inside a
    // nested container goes through dump, so {"on":true} gives "True" but {"list":[true]} gives
    // "[true]".
    case nlohmann::json::value_t::boolean:
        return json.get<bool>() ? "True" : "False";
    case nlohmann::json::value_t::number_integer:
        return NumberText(json.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return NumberText(json.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return NumberText(json.get<double>());
    default:
        // Texts that are not UTF-8 cannot be written back: dump replaces them.
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// A JSON container as a map of its members' texts (array elements by index).
JsonStringMap MapOfContainer(const nlohmann::json& json)
{
    // A null member keeps its key with an empty text here, whereas CoerceMap drops valueless
    // entries of a JsonObjectMap.
    JsonStringMap map;
    if (json.is_object()) {
        for (const auto& [key, value] : json.items())
            map[key] = TextOfJson(value).value_or(std::string());
    } else {
        // Keys are the decimal indices, and the map sorts them as text: with eleven elements "10"
        // comes before "2".
        std::size_t index = 0;
        for (const auto& value : json)
            map[std::to_string(index++)] = TextOfJson(value).value_or(std::string());
    }
    return map;
}

void LogUncoerced(const std::any& source)
{
    // An empty std::any reports its type as void, so it is named "null" explicitly.
    LogManager::Instance().GetLogger()->Warn(
        "Couldn't coerce " + (source.has_value() ? wire::TypeDisplayName(source.type()) : std::string("null")));
}

} // namespace

std::optional<std::string> TextOf(const std::any& value)
{
    if (!value.has_value())
        return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    // A null pointer counts as no value; building a std::string from it would be undefined
    // behaviour.
    if (const auto* text = std::any_cast<const char*>(&value))
        return *text ? std::optional<std::string>(*text) : std::nullopt;
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag ? "True" : "False";
    if (const auto* json = std::any_cast<nlohmann::json>(&value))
        return TextOfJson(*json);
    std::optional<std::string> text;
    // The chain stops at the first type that matches. A number type not listed here, such as
    // std::int16_t, falls through and gives none.
    if (TakeNumber<std::int32_t>(value, text) || TakeNumber<std::int64_t>(value, text)
        || TakeNumber<std::uint32_t>(value, text) || TakeNumber<std::uint64_t>(value, text)
        || TakeNumber<double>(value, text) || TakeNumber<float>(value, text))
        return text;
    return std::nullopt;
}

std::any PlainValueOf(const std::any& value)
{
    const auto* json = std::any_cast<nlohmann::json>(&value);
    if (!json)
        return value;
    switch (json->type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
        return {};
    case nlohmann::json::value_t::string:
        return json->get<std::string>();
    case nlohmann::json::value_t::boolean:
        return json->get<bool>();
    case nlohmann::json::value_t::number_integer:
        return json->get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
        // The parser reads every non-negative integer as unsigned; one that fits is an ordinary integer.
        const auto number = json->get<std::uint64_t>();
        // 7 comes back as std::int64_t, while 9223372036854775808, one past the signed maximum,
        // stays std::uint64_t. Callers that any_cast the result depend on this choice.
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(number);
        return number;
    }
    case nlohmann::json::value_t::number_float:
        return json->get<double>();
    default:
        return value;
    }
}

void FlattenJValues(JsonObjectMap* container)
{
    if (!container)
        return;
    // Every replacement is a plain value or a map of texts, so one walk leaves nothing to flatten.
    for (auto& [key, value] : *container) {
        const auto* json = std::any_cast<nlohmann::json>(&value);
        if (!json)
            continue;
        // json points into value, so it dangles once value is assigned. Each right-hand side is
        // built completely before the assignment replaces the old content.
        if (json->is_object() || json->is_array())
            value = MapOfContainer(*json);
        else
            value = PlainValueOf(value);
    }
}

std::optional<JsonStringMap> CoerceMap(const std::any& source)
{
    if (const auto* map = std::any_cast<JsonStringMap>(&source))
        return *map;
    if (const auto* text = std::any_cast<std::string>(&source)) {
        // The nesting is checked first so that deeply nested text never reaches the parser.
        if (engine::JsonNestingWithin(*text, JsonSerializer::MaxNestingDepth)) {
            // With exceptions turned off, malformed text yields a discarded value. That is not an
            // object, so it ends in the same warning as a valid array or scalar.
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object())
                return MapOfContainer(parsed);
        }
        LogUncoerced(source);
        return std::nullopt;
    }
    if (const auto* json = std::any_cast<nlohmann::json>(&source); json && json->is_object())
        return MapOfContainer(*json);
    if (const auto* objects = std::any_cast<JsonObjectMap>(&source)) {
        JsonStringMap map;
        // A value TextOf cannot express is skipped without a warning, be it empty, JSON null or an
        // unsupported type.
        for (const auto& [key, value] : *objects)
            if (auto text = TextOf(value))
                map[key] = std::move(*text);
        return map;
    }
    LogUncoerced(source);
    return std::nullopt;
}

} // namespace ruvo::JsonUtilities
