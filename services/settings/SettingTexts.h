#pragma once

// The texts of the server's game settings read as values: what the typed getters of ConfigManagerV2 accept.
// Every reader answers none for a text that does not convert, never throws. Any thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::SettingTexts {

// Object and dictionary settings are JSON nested at most this deep.
inline constexpr int MaxJsonNesting = 64;

// True exactly for "True" and "true".
bool ReadBool(std::string_view text);
// An int32 with an optional sign and surrounding blanks.
std::optional<int> ReadInt(std::string_view text);
// A finite float in the invariant culture: sign, digits, decimal point, exponent, surrounding blanks.
std::optional<float> ReadFloat(std::string_view text);
// Comma-separated integers, each read as ReadInt; one bad piece spoils the list.
std::optional<std::vector<int>> ReadIntArray(std::string_view text);
// A JSON object whose members are all texts.
std::optional<std::map<std::string, std::string>> ReadStringMap(const std::string& text);

} // namespace ruvo::SettingTexts
