#pragma once

#include <cstdint>

namespace ruvo::wire {

// The wire types of a field header. Groups are never written; a reader only skips them.
enum class WireType : std::uint8_t {
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

// Field numbers are 1 to 2^29 - 1.
inline constexpr std::uint32_t MaxFieldNumber = (1u << 29) - 1;

// Nested messages deeper than this are refused by the reader and not written by the writer, so
// that a message we write can always be read back and a cycle of shared objects ends in an error.
inline constexpr int MaxNestingDepth = 64;

constexpr std::uint64_t ZigZagEncode64(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

constexpr std::int64_t ZigZagDecode64(std::uint64_t value)
{
    return static_cast<std::int64_t>((value >> 1) ^ (~(value & 1) + 1));
}

constexpr std::uint32_t ZigZagEncode32(std::int32_t value)
{
    return (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
}

constexpr std::int32_t ZigZagDecode32(std::uint32_t value)
{
    return static_cast<std::int32_t>((value >> 1) ^ (~(value & 1) + 1));
}

constexpr int VarintSize(std::uint64_t value)
{
    int size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

} // namespace ruvo::wire
