#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::crypto {

// Standard Base64 (alphabet A-Z a-z 0-9 + /) with "=" padding, always a multiple of 4 characters.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Decodes standard padded Base64. Text from outside is checked strictly: a length that is not a
// multiple of 4, a character outside the alphabet (white space included), or padding anywhere but
// in the last one or two places gives nullopt. The empty text decodes to no bytes.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace ruvo::crypto
