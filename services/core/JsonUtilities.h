#pragma once

// Helpers over loosely typed maps read from JSON (event metadata, server extras): values are plain values
// (std::string, bool, the integer and floating-point types), nested JSON (nlohmann::json) or nothing (an empty
// std::any). Text from outside is depth-limited before it is parsed (JsonSerializer::MaxNestingDepth) and nothing
// here throws: what cannot be read is logged and gives none. Any thread.

#include <any>
#include <map>
#include <optional>
#include <string>

namespace ruvo {

using JsonObjectMap = std::map<std::string, std::any>;
using JsonStringMap = std::map<std::string, std::string>;

namespace JsonUtilities {

// Replaces, in place, every nested JSON container by a map from its keys (an array's indices) to the text of each
// value, and every JSON scalar by its plain value (null by nothing). Plain values stay. Nothing for nullptr.
void FlattenJValues(JsonObjectMap* container);

// A map from string to string made of the source: such a map as it is; a text parsed as a JSON object; a parsed
// JSON object; a JsonObjectMap with each value's text, entries without a value left out. Anything else (a text that
// is not a JSON object included) logs "Couldn't coerce <type>" ("null" for nothing) and gives none.
std::optional<JsonStringMap> CoerceMap(const std::any& source);

// The text of a plain or JSON value: a text as it is, "True"/"False", numbers in their shortest exact form, JSON
// containers as compact JSON; none for nothing (or JSON null) and for a value of another type.
std::optional<std::string> TextOf(const std::any& value);

// A JSON scalar as its plain value (text, bool, std::int64_t (std::uint64_t past its range), double; null as
// nothing); a container stays JSON.
std::any PlainValueOf(const std::any& json);

} // namespace JsonUtilities
} // namespace ruvo
