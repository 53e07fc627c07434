#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// A 96-bit decimal number with the platform's semantics: an unsigned 96-bit magnitude, a sign and
// a scale of 0 to 28 (the power of ten that divides the magnitude). 1.5 and 1.50 are different
// representations of one value: they compare equal, and each keeps its scale on the wire.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t value) // NOLINT: implicit like the platform's integer conversion
        : _low(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value))
        , _negative(value < 0)
    { }
    // Throws std::out_of_range for a scale above 28 (a programming error).
    Decimal(std::uint64_t low, std::uint32_t high, bool negative, int scale);

    constexpr std::uint64_t Low64() const { return _low; }
    constexpr std::uint32_t High32() const { return _high; }
    constexpr bool IsNegative() const { return _negative; }
    constexpr int Scale() const { return _scale; }
    constexpr bool IsZero() const { return _low == 0 && _high == 0; }

    double ToDouble() const;
    // Invariant text: "-1", "1.5", "0.010".
    std::string ToString() const;
    // Invariant text with an optional sign and decimal point; nothing is rounded. Empty on any
    // other text or when the value does not fit 96 bits and 28 places.
    static std::optional<Decimal> Parse(std::string_view text);

    bool operator==(const Decimal& other) const { return Compare(*this, other) == 0; }
    std::strong_ordering operator<=>(const Decimal& other) const { return Compare(*this, other) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    bool _negative = false;
    std::uint8_t _scale = 0;
};

} // namespace ruvo
