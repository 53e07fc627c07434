#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ruvo {

// Hexadecimal text of bytes without an intermediate string: "0A-FF".
struct LeanBitConverter {
    // Appends, for each of the `length` bytes from `startIndex`, two upper-case hexadecimal digits
    // with "-" between bytes. Nothing for a length below 1. Throws std::out_of_range when a
    // position falls outside `value`, after appending the bytes before it.
    static void ToString(
        std::span<const std::uint8_t> value, std::int32_t startIndex, std::int32_t length, std::string& destination);
};

} // namespace ruvo
