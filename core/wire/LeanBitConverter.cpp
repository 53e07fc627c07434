/*
 * Appends bytes to the caller's string as hexadecimal pairs, checking each position just before it
 * is read; a range that runs out midway leaves the earlier pairs and a trailing "-" behind.
 */
#include "core/wire/LeanBitConverter.h"

#include <stdexcept>

namespace ruvo {

void LeanBitConverter::ToString(
    std::span<const std::uint8_t> value, std::int32_t startIndex, std::int32_t length, std::string& destination)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::int32_t i = 0; i < length; ++i) {
        // Widened first, so that the sum cannot overflow 32 bits.
        std::int64_t index = static_cast<std::int64_t>(startIndex) + i;
        if (index < 0 || index >= static_cast<std::int64_t>(value.size())) {
            throw std::out_of_range("Index was outside the bounds of the array.");
        }
        std::uint8_t byte = value[static_cast<std::size_t>(index)];
        destination.push_back(kDigits[byte >> 4]);
        destination.push_back(kDigits[byte & 0x0F]);
        if (i + 1 < length) {
            destination.push_back('-');
        }
    }
}

} // namespace ruvo
