#include "core/wire/Decimal.h"

#include <stdexcept>

namespace ruvo {
namespace {

using U128 = unsigned __int128;

constexpr U128 kMax96 = (static_cast<U128>(1) << 96) - 1;

U128 Magnitude(const Decimal& d)
{
    return (static_cast<U128>(d.High32()) << 64) | d.Low64();
}

// value * 10^n, or nothing when it leaves 128 bits.
std::optional<U128> ScaleUp(U128 value, int n)
{
    for (int i = 0; i < n; ++i) {
        // Tested before multiplying, since an unsigned product would wrap silently and a wrong
        // order would follow.
        if (value > ~static_cast<U128>(0) / 10) {
            return std::nullopt;
        }
        value *= 10;
    }
    return value;
}

} // namespace

Decimal::Decimal(std::uint64_t low, std::uint32_t high, bool negative, int scale)
    : _low(low)
    , _high(high)
    , _negative(negative)
    , _scale(static_cast<std::uint8_t>(scale))
{
    if (scale < 0 || scale > MaxScale) {
        throw std::out_of_range("Decimal's scale value must be between 0 and 28, inclusive.");
    }
}

int Decimal::Compare(const Decimal& a, const Decimal& b)
{
    // A zero has no sign here, so -0 equals 0.
    bool aNeg = a._negative && !a.IsZero();
    bool bNeg = b._negative && !b.IsZero();
    if (aNeg != bNeg) {
        return aNeg ? -1 : 1;
    }
    // Bring both to the larger scale. A 96-bit magnitude times 10^28 can exceed 128 bits; when it
    // does, that side is the larger one, since the other fits 96 bits.
    U128 ma = Magnitude(a);
    U128 mb = Magnitude(b);
    int result = 0;
    // For 1.5 against 1.50, 15 at scale 1 becomes 150 and matches the other magnitude.
    if (a._scale < b._scale) {
        auto scaled = ScaleUp(ma, b._scale - a._scale);
        result = !scaled ? 1 : (*scaled < mb ? -1 : (*scaled > mb ? 1 : 0));
    } else {
        auto scaled = ScaleUp(mb, a._scale - b._scale);
        result = !scaled ? -1 : (ma < *scaled ? -1 : (ma > *scaled ? 1 : 0));
    }
    return aNeg ? -result : result;
}

double Decimal::ToDouble() const
{
    double value = static_cast<double>(Magnitude(*this));
    for (int i = 0; i < _scale; ++i) {
        value /= 10;
    }
    return _negative ? -value : value;
}

std::string Decimal::ToString() const
{
    U128 m = Magnitude(*this);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (_scale > 0) {
        // Leaves at least one digit before the point: magnitude 10 at scale 3 is padded to "0010"
        // and becomes "0.010".
        while (digits.size() <= _scale) {
            digits.insert(digits.begin(), '0');
        }
        digits.insert(digits.end() - _scale, '.');
    }
    if (_negative && !IsZero()) {
        digits.insert(digits.begin(), '-');
    }
    return digits;
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    U128 m = 0;
    int scale = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        seenDigit = true;
        m = m * 10 + static_cast<unsigned>(c - '0');
        // Checking after each digit is enough: m was at most 96 bits before, so m * 10 + 9 still
        // fits 128.
        if (m > kMax96) {
            return std::nullopt;
        }
        // Trailing zeros count too, so "1.50" keeps scale 2 and a 29th place is refused even when
        // it is 0.
        if (seenPoint && ++scale > MaxScale) {
            return std::nullopt;
        }
    }
    // Refuses "", "-" and "."; "5." and ".5" pass.
    if (!seenDigit) {
        return std::nullopt;
    }
    return Decimal(static_cast<std::uint64_t>(m), static_cast<std::uint32_t>(m >> 64), negative, scale);
}

} // namespace ruvo
