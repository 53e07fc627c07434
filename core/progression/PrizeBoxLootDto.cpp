/*
 * Stores a loot entry's bounds and chance in scrambled form and converts them in the getters and
 * setters. The chance first becomes whole hundredths, so digits past the second decimal are lost:
 * 12.345 reads back as 12.34.
 */
#include "core/progression/PrizeBoxLootDto.h"

#include "core/common/ObfuscatorUtility.h"

#include <limits>
#include <stdexcept>

namespace ruvo {

namespace {

using U128 = unsigned __int128;

U128 PowerOfTen(int exponent)
{
    U128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The decimal times 100, cut toward zero, as an int32; outside that range std::overflow_error.
std::int32_t HundredthsOf(const Decimal& value)
{
    const U128 mantissa = (static_cast<U128>(value.High32()) << 64) | value.Low64();
    // Dividing drops the extra digits: 1.999 has mantissa 1999 and scale 3, giving 199. With scale
    // 0, 5 becomes 500.
    const U128 magnitude
        = value.Scale() >= 2 ? mantissa / PowerOfTen(value.Scale() - 2) : mantissa * PowerOfTen(2 - value.Scale());
    // The negative side reaches 2147483648, one further than the positive side.
    const U128 limit = value.IsNegative() ? U128 {1} << 31 : (U128 {1} << 31) - 1;
    if (magnitude > limit)
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    const auto wide = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(value.IsNegative() ? -wide : wide);
}

// Hundredths as a decimal with no trailing zeros after the point (1234 is 12.34, 10000 is 100).
Decimal FromHundredths(std::int32_t hundredths)
{
    const bool negative = hundredths < 0;
    // Widened before negating, because -2147483648 has no positive int32.
    auto magnitude = static_cast<std::uint64_t>(negative ? -static_cast<std::int64_t>(hundredths) : hundredths);
    int scale = 2;
    // Stops at scale 0 so that whole-number zeros stay: 1230 becomes 12.3, but 10000 stops at 100.
    while (scale > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --scale;
    }
    return Decimal(magnitude, 0, negative && magnitude != 0, scale);
}

std::int32_t Unscrambled(const std::optional<double>& value)
{
    // A value that was never set reads as 0.
    return value ? ObfuscatorUtility::UnobfuscateValue(*value) : 0;
}

} // namespace

std::int32_t PrizeBoxLootDto::Min() const
{
    return Unscrambled(_min);
}

void PrizeBoxLootDto::SetMin(std::int32_t value)
{
    _min = ObfuscatorUtility::ObfuscateValue(value);
}

std::int32_t PrizeBoxLootDto::Max() const
{
    return Unscrambled(_max);
}

void PrizeBoxLootDto::SetMax(std::int32_t value)
{
    _max = ObfuscatorUtility::ObfuscateValue(value);
}

Decimal PrizeBoxLootDto::Chance() const
{
    return FromHundredths(Unscrambled(_chanceHundredths));
}

void PrizeBoxLootDto::SetChance(Decimal value)
{
    // An out-of-range chance throws before the assignment, so the old one stays.
    _chanceHundredths = ObfuscatorUtility::ObfuscateValue(HundredthsOf(value));
}

RUVO_WIRE_DEFINE(441, PrizeBoxLootDto);

} // namespace ruvo
