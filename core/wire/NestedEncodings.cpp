#include "core/wire/NestedEncodings.h"

#include <cstring>
#include <limits>

namespace ruvo::wire {
namespace {

enum Scale : std::uint32_t { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Milliseconds = 4, Ticks = 5, MinMax = 15 };

void WriteScaled(ProtoWriter& writer, std::int64_t ticks)
{
    // The largest unit that divides the value: whole seconds first, then the larger units on the
    // (much smaller) count of seconds.
    std::int64_t count = ticks;
    std::uint32_t scale = Ticks;
    const std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    if (ticks - seconds * TimeSpan::TicksPerSecond != 0) {
        if (ticks % TimeSpan::TicksPerMillisecond == 0) {
            count = ticks / TimeSpan::TicksPerMillisecond;
            scale = Milliseconds;
        }
    } else if (seconds % 86'400 == 0) {
        count = seconds / 86'400;
        scale = Days;
    } else if (seconds % 3'600 == 0) {
        count = seconds / 3'600;
        scale = Hours;
    } else if (seconds % 60 == 0) {
        count = seconds / 60;
        scale = Minutes;
    } else {
        count = seconds;
        scale = Seconds;
    }
    if (count != 0) {
        writer.WriteVarintField(1, ZigZagEncode64(count));
    }
    if (scale != Days) {
        writer.WriteVarintField(2, scale);
    }
}

void WriteExtreme(ProtoWriter& writer, std::int64_t count)
{
    writer.WriteTag(1, WireType::Varint);
    writer.WriteSInt64(count);
    writer.WriteTag(2, WireType::Varint);
    writer.WriteUInt32(MinMax);
}

} // namespace

void WriteDateTime(ProtoWriter& writer, const DateTime& value)
{
    if (value.Ticks() == DateTime::MinTicks) {
        WriteExtreme(writer, -1);
    } else if (value.Ticks() == DateTime::MaxTicks) {
        WriteExtreme(writer, 1);
    } else {
        WriteScaled(writer, value.Ticks() - DateTime::UnixEpochTicks);
    }
}

void detail::FailDateTimeRange(ProtoReader& reader, bool minMax)
{
    reader.Fail(WireErrorKind::OutOfRange,
        minMax ? "Unknown min/max value in a date-time" : "Date-time out of range or with an unknown scale");
}

void WriteTimeSpan(ProtoWriter& writer, TimeSpan value)
{
    if (value == TimeSpan::MinValue()) {
        WriteExtreme(writer, -1);
    } else if (value == TimeSpan::MaxValue()) {
        WriteExtreme(writer, 1);
    } else {
        WriteScaled(writer, value.Ticks());
    }
}

TimeSpan ReadTimeSpan(ProtoReader& reader)
{
    detail::ScaledValue scaled = detail::ReadScaledValue(reader);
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
    std::int64_t ticks = 0;
    if (!detail::ScaledToTicks(scaled, ticks)) {
        reader.Fail(WireErrorKind::OutOfRange, "Time span out of range or with an unknown scale");
        return TimeSpan();
    }
    return TimeSpan(ticks);
}

void WriteDecimal(ProtoWriter& writer, const Decimal& value)
{
    if (value.Low64() != 0) {
        writer.WriteTag(1, WireType::Varint);
        writer.WriteUInt64(value.Low64());
    }
    if (value.High32() != 0) {
        writer.WriteTag(2, WireType::Varint);
        writer.WriteUInt32(value.High32());
    }
    std::uint32_t signScale = static_cast<std::uint32_t>(value.Scale()) * 2 + (value.IsNegative() ? 1 : 0);
    if (signScale != 0) {
        writer.WriteTag(3, WireType::Varint);
        writer.WriteUInt32(signScale);
    }
}

Decimal ReadDecimal(ProtoReader& reader)
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::uint64_t signScale = 0;
    while (std::uint32_t field = reader.ReadTag()) {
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
    if (high > std::numeric_limits<std::uint32_t>::max() || signScale / 2 > Decimal::MaxScale) {
        reader.Fail(WireErrorKind::OutOfRange, "Decimal out of range");
        return Decimal();
    }
    return Decimal(low, static_cast<std::uint32_t>(high), (signScale & 1) != 0, static_cast<int>(signScale / 2));
}

void WriteGuid(ProtoWriter& writer, const Guid& value)
{
    if (value.IsEmpty()) {
        return;
    }
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, value.ToByteArray().data(), 8);
    std::memcpy(&high, value.ToByteArray().data() + 8, 8);
    writer.WriteTag(1, WireType::Fixed64);
    writer.WriteFixed64(low);
    writer.WriteTag(2, WireType::Fixed64);
    writer.WriteFixed64(high);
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
    std::array<std::uint8_t, 16> bytes {};
    std::memcpy(bytes.data(), &low, 8);
    std::memcpy(bytes.data() + 8, &high, 8);
    return reader.Ok() ? Guid(bytes) : Guid();
}

} // namespace ruvo::wire
