#pragma once

// The server's presentation hints on storefronts and listings: string maps whose values may be absent. A flag reads
// true when its text is "true" in any letter case, surrounding blanks ignored; any other text, a missing value, key
// or map reads false. Stateless.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::ui::DisplayDetails {

using Map = std::optional<std::map<std::string, std::optional<std::string>>>;

// The text under the key; none when the map, the key or its value is missing.
std::optional<std::string> Text(const Map& details, const std::string& key);
bool Flag(const Map& details, const std::string& key);
// "true" or "false" in any letter case, surrounding blanks ignored; none for anything else.
std::optional<bool> ParseFlag(std::string_view text);
// A decimal integer of 32 bits, surrounding blanks ignored and an optional sign; none for anything else.
std::optional<int> ParseInt(std::string_view text);

} // namespace ruvo::ui::DisplayDetails
