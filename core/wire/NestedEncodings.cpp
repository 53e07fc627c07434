/*
 * Writes and reads the contents of nested date-time, time span, decimal and GUID messages. The
 * Encode functions write through a bare pointer and return the new end, while the Write functions
 * wrap them with room claimed from the writer. Date-times and time spans share one path, which
 * reduces a tick count to a count of the largest fitting unit. Readers start from zeros, which
 * stand for the fields that the encoders leave out, and report bad input through the reader
 * instead of throwing.
 */
#include "core/wire/NestedEncodings.h"

#include <bit>
#include <cstring>
#include <limits>

namespace ruvo::wire {
namespace {

// These numbers go on the wire, and 0 to 5 are also the indexes of the unit table in
// detail::ScaledToTicks, so the two must stay in step.
enum Scale : std::uint32_t { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Milliseconds = 4, Ticks = 5, MinMax = 15 };

// Exact division by a constant through its multiplicative inverse: for d = m * 2^k (m odd),
// rotating n * inverse(m) right by k gives n / d when d divides n and a value above
// (2^64 - 1) / d when it does not. One multiplication, no division, and the tests of the
// different units do not wait for one another.
struct ExactDivisor {
    std::uint64_t Inverse;
    int Shift;
    // The largest quotient a 64-bit multiple of the divisor can have; a result at or below it
    // proves that the division was exact.
    std::uint64_t Limit;

    // The divisor must not be 0, which has no odd part and would make the shift and the division
    // undefined.
    explicit constexpr ExactDivisor(std::uint64_t divisor)
        : Inverse(OddInverse(divisor >> std::countr_zero(divisor)))
        , Shift(std::countr_zero(divisor))
        , Limit(std::numeric_limits<std::uint64_t>::max() / divisor)
    { }

    // n / divisor when it divides n, else a value above Limit.
    [[gnu::always_inline]] constexpr std::uint64_t Quotient(std::uint64_t n) const
    {
        // For divisor 12 (inverse of 3, shift 2), 24 gives 8 and then 2. For 6 the product is 2,
        // whose set bit rotates round to the top and gives 2^63, far above Limit.
        return std::rotr(n * Inverse, Shift);
    }

    static constexpr std::uint64_t OddInverse(std::uint64_t odd)
    {
        std::uint64_t x = odd; // right in the lowest 3 bits; each step doubles the right bits
        // Five steps take the 3 right bits to 6, 12, 24, 48 and 96, which covers all 64; four
        // would stop at 48.
        for (int i = 0; i < 5; ++i) {
            x *= 2 - odd * x;
        }
        return x;
    }
};

constexpr ExactDivisor kPerDay {TimeSpan::TicksPerDay};
constexpr ExactDivisor kPerHour {TimeSpan::TicksPerHour};
constexpr ExactDivisor kPerMinute {TimeSpan::TicksPerMinute};
constexpr ExactDivisor kPerSecond {TimeSpan::TicksPerSecond};
constexpr ExactDivisor kPerMillisecond {TimeSpan::TicksPerMillisecond};
static_assert(kPerHour.Quotient(7 * TimeSpan::TicksPerHour) == 7);
static_assert(kPerDay.Quotient(TimeSpan::TicksPerHour) > kPerDay.Limit);

[[gnu::always_inline]] inline std::uint8_t* EncodeScaled(std::uint8_t* p, std::int64_t ticks)
{
    // The largest unit that divides the value, on its magnitude (a count is the same either sign).
    const bool negative = ticks < 0;
    // Negated as an unsigned number, which is defined even for the most negative value.
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t days = kPerDay.Quotient(magnitude);
    const std::uint64_t hours = kPerHour.Quotient(magnitude);
    const std::uint64_t minutes = kPerMinute.Quotient(magnitude);
    const std::uint64_t seconds = kPerSecond.Quotient(magnitude);
    const std::uint64_t milliseconds = kPerMillisecond.Quotient(magnitude);
    std::uint64_t count = magnitude;
    std::uint32_t scale = Ticks;
    // The order from large to small matters, since a whole number of days also passes every later
    // test. 90 minutes fails for days and hours and becomes count 90 with scale 2. Zero passes at
    // once as 0 days, so neither field is written and the contents are empty.
    if (days <= kPerDay.Limit) {
        count = days;
        scale = Days;
    } else if (hours <= kPerHour.Limit) {
        count = hours;
        scale = Hours;
    } else if (minutes <= kPerMinute.Limit) {
        count = minutes;
        scale = Minutes;
    } else if (seconds <= kPerSecond.Limit) {
        count = seconds;
        scale = Seconds;
    } else if (milliseconds <= kPerMillisecond.Limit) {
        count = milliseconds;
        scale = Milliseconds;
    }
    // Minus 90 minutes is written as 179, plus 90 as 180.
    if (count != 0) {
        // Zigzag of the signed count: 2c for c >= 0, 2|c| - 1 below.
        p = ProtoWriter::EncodeVarintField(p, 1, negative ? count * 2 - 1 : count * 2);
    }
    if (scale != Days) {
        p = ProtoWriter::EncodeVarintField(p, 2, scale);
    }
    return p;
}

// Takes 1 for the maximum and -1 for the minimum, the two counts the readers accept with this
// scale.
std::uint8_t* EncodeExtreme(std::uint8_t* p, std::int64_t count)
{
    p = ProtoWriter::EncodeVarintField(p, 1, ZigZagEncode64(count));
    return ProtoWriter::EncodeVarintField(p, 2, MinMax);
}

// Contents written by `encode` with the room of their bound.
template<std::size_t Bound, class T, std::uint8_t* (*Encode)(std::uint8_t*, const T&)>
void WriteWithRoom(ProtoWriter& writer, const T& value)
{
    // The encoders do no bounds checks, so Bound must cover the longest output of Encode; the
    // pointer it returns marks how much was really used.
    writer.Commit(Encode(writer.Claim(Bound), value));
}

} // namespace

std::uint8_t* EncodeDateTime(std::uint8_t* p, const DateTime& value)
{
    // The extremes are tested before the epoch is subtracted; otherwise the minimum would go out
    // as an ordinary count of -719162 days. The kind plays no part, so a universal minimum is
    // written the same way.
    if (value.Ticks() == DateTime::MinTicks) {
        return EncodeExtreme(p, -1);
    }
    if (value.Ticks() == DateTime::MaxTicks) {
        return EncodeExtreme(p, 1);
    }
    // Cannot overflow, since valid ticks are never negative; 1970-01-01 itself becomes 0 and has
    // empty contents.
    return EncodeScaled(p, value.Ticks() - DateTime::UnixEpochTicks);
}

void WriteDateTime(ProtoWriter& writer, const DateTime& value)
{
    WriteWithRoom<MaxDateTimeSize, DateTime, EncodeDateTime>(writer, value);
}

void detail::FailDateTimeRange(ProtoReader& reader, bool minMax)
{
    reader.Fail(WireErrorKind::OutOfRange,
        minMax ? "Unknown min/max value in a date-time" : "Date-time out of range or with an unknown scale");
}

std::uint8_t* EncodeTimeSpan(std::uint8_t* p, const TimeSpan& value)
{
    if (value == TimeSpan::MinValue()) {
        return EncodeExtreme(p, -1);
    }
    if (value == TimeSpan::MaxValue()) {
        return EncodeExtreme(p, 1);
    }
    return EncodeScaled(p, value.Ticks());
}

void WriteTimeSpan(ProtoWriter& writer, TimeSpan value)
{
    WriteWithRoom<MaxTimeSpanSize, TimeSpan, EncodeTimeSpan>(writer, value);
}

TimeSpan ReadTimeSpan(ProtoReader& reader)
{
    detail::ScaledValue scaled = detail::ReadScaledValue(reader);
    // A failed read may leave the count or scale half filled, so neither is interpreted.
    if (!reader.Ok()) {
        return TimeSpan();
    }
    if (scaled.Scale == detail::ScaleMinMax) {
        if (scaled.Count == 1) {
            return TimeSpan::MaxValue();
        }
        if (scaled.Count == -1) {
            return TimeSpan::MinValue();
        }
        reader.Fail(WireErrorKind::OutOfRange, "Unknown min/max value in a time span");
        return TimeSpan();
    }
    // Count 90 with scale 2 gives 54,000,000,000 ticks. Unlike a date-time, any product that fits
    // 64 bits is accepted.
    std::int64_t ticks = 0;
    if (!detail::ScaledToTicks(scaled, ticks)) {
        reader.Fail(WireErrorKind::OutOfRange, "Time span out of range or with an unknown scale");
        return TimeSpan();
    }
    return TimeSpan(ticks);
}

std::uint8_t* EncodeDecimal(std::uint8_t* p, const Decimal& value)
{
    if (value.Low64() != 0) {
        p = ProtoWriter::EncodeVarintField(p, 1, value.Low64());
    }
    if (value.High32() != 0) {
        p = ProtoWriter::EncodeVarintField(p, 2, value.High32());
    }
    // -1.50 has magnitude 150 and scale 2, so this is 5. A negative zero of scale 0 still writes 1
    // and keeps its sign.
    std::uint32_t signScale = static_cast<std::uint32_t>(value.Scale()) * 2 + (value.IsNegative() ? 1 : 0);
    if (signScale != 0) {
        p = ProtoWriter::EncodeVarintField(p, 3, signScale);
    }
    return p;
}

void WriteDecimal(ProtoWriter& writer, const Decimal& value)
{
    WriteWithRoom<MaxDecimalSize, Decimal, EncodeDecimal>(writer, value);
}

Decimal ReadDecimal(ProtoReader& reader)
{
    std::uint64_t low = 0;
    // Read at full width, so that a value above 32 bits is refused below and not cut short.
    std::uint64_t high = 0;
    std::uint64_t signScale = 0;
    while (std::uint32_t field = reader.ReadTag()) {
        // Only the known fields must be varints; later ones are skipped whatever their type. A
        // repeated field keeps its last value.
        if (field <= 3 && reader.LastWireType() != WireType::Varint) {
            reader.FailWireType(field);
            break;
        }
        switch (field) {
        case 1:
            low = reader.ReadUInt64();
            break;
        case 2:
            high = reader.ReadUInt64();
            break;
        case 3:
            signScale = reader.ReadUInt64();
            break;
        default:
            reader.SkipField();
            break;
        }
    }
    if (!reader.Ok()) {
        return Decimal();
    }
    // Checked here because the Decimal constructor throws for a scale above 28, while bad input
    // should end as a reader failure.
    if (high > std::numeric_limits<std::uint32_t>::max() || signScale / 2 > Decimal::MaxScale) {
        reader.Fail(WireErrorKind::OutOfRange, "Decimal out of range");
        return Decimal();
    }
    return Decimal(low, static_cast<std::uint32_t>(high), (signScale & 1) != 0, static_cast<int>(signScale / 2));
}

std::uint8_t* EncodeGuid(std::uint8_t* p, const Guid& value)
{
    // Past this point both halves are written, even when one of them is zero: twice a tag and 8
    // bytes, the 18 of MaxGuidSize.
    if (value.IsEmpty()) {
        return p;
    }
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, value.ToByteArray().data(), 8);
    std::memcpy(&high, value.ToByteArray().data() + 8, 8);
    p = ProtoWriter::EncodeFixed64(ProtoWriter::EncodeTag(p, 1, WireType::Fixed64), low);
    return ProtoWriter::EncodeFixed64(ProtoWriter::EncodeTag(p, 2, WireType::Fixed64), high);
}

void WriteGuid(ProtoWriter& writer, const Guid& value)
{
    WriteWithRoom<MaxGuidSize, Guid, EncodeGuid>(writer, value);
}

Guid ReadGuid(ProtoReader& reader)
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    while (std::uint32_t field = reader.ReadTag()) {
        if (field <= 2 && reader.LastWireType() != WireType::Fixed64) {
            reader.FailWireType(field);
            break;
        }
        switch (field) {
        case 1:
            low = reader.ReadFixed64();
            break;
        case 2:
            high = reader.ReadFixed64();
            break;
        default:
            reader.SkipField();
            break;
        }
    }
    // Copies the halves back the way EncodeGuid took them out; a field that was absent leaves its
    // 8 bytes zero.
    std::array<std::uint8_t, 16> bytes {};
    std::memcpy(bytes.data(), &low, 8);
    std::memcpy(bytes.data() + 8, &high, 8);
    return reader.Ok() ? Guid(bytes) : Guid();
}

} // namespace ruvo::wire
