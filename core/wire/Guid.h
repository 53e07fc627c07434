#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

// A 128-bit identifier with the platform's semantics. It is held in the platform's 16-byte form:
// the first 4-byte group and the two 2-byte groups least significant byte first, the last 8 bytes
// in text order. So the text "00112233-4455-6677-8899-aabbccddeeff" is the bytes
// 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff.
class Guid {
public:
    constexpr Guid() = default;
    // The 16-byte form, as the platform's byte-array constructor takes it.
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes)
        : _bytes(bytes)
    { }

    static constexpr Guid Empty() { return Guid(); }
    // A random (version 4) GUID from the operating system's secure generator.
    static Guid NewGuid();
    // The 36-character form with hyphens, the 32-digit form, either optionally in braces;
    // digits of either case. Empty on any other text.
    static std::optional<Guid> Parse(std::string_view text);

    constexpr const std::array<std::uint8_t, 16>& ToByteArray() const { return _bytes; }
    constexpr bool IsEmpty() const { return *this == Guid(); }

    // "D": 36 lower-case characters with hyphens (the default); "N": 32 digits without them.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes {};
};

} // namespace ruvo

template<> struct std::hash<ruvo::Guid> {
    std::size_t operator()(const ruvo::Guid& guid) const noexcept;
};
