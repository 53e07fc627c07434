#include "core/wire/NestedEncodings.h"

#include <cstring>
#include <limits>

namespace ruvo::wire {
namespace {

enum Scale : std::uint32_t { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Milliseconds = 4, Ticks = 5, MinMax = 15 };

void WriteScaled(ProtoWriter& writer, std::int64_t ticks)
{
    std::int64_t count = ticks;
    std::uint32_t scale = Ticks;
    if (ticks % TimeSpan::TicksPerDay == 0) {
        count = ticks / TimeSpan::TicksPerDay;
        scale = Days;
    } else if (ticks % TimeSpan::TicksPerHour == 0) {
        count = ticks / TimeSpan::TicksPerHour;
        scale = Hours;
    } else if (ticks % TimeSpan::TicksPerMinute == 0) {
        count = ticks / TimeSpan::TicksPerMinute;
        scale = Minutes;
    } else if (ticks % TimeSpan::TicksPerSecond == 0) {
        count = ticks / TimeSpan::TicksPerSecond;
        scale = Seconds;
    } else if (ticks % TimeSpan::TicksPerMillisecond == 0) {
        count = ticks / TimeSpan::TicksPerMillisecond;
        scale = Milliseconds;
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

struct Scaled {
    std::int64_t Count = 0;
    std::uint32_t Scale = Days;
    std::uint32_t Kind = 0;
};

Scaled ReadScaled(ProtoReader& reader)
{
    Scaled result;
    while (std::uint32_t field = reader.ReadTag()) {
        if (field <= 3 && reader.LastWireType() != WireType::Varint) {
            reader.FailWireType(field);
            break;
        }
        switch (field) {
        case 1:
            result.Count = reader.ReadSInt64();
            break;
        case 2:
            result.Scale = reader.ReadUInt32();
            break;
        case 3:
            result.Kind = reader.ReadUInt32();
            break;
        default:
            reader.SkipField();
            break;
        }
    }
    return result;
}

// The tick count of a scaled value; false when the scale is unknown or the product overflows.
bool ToTicks(const Scaled& scaled, std::int64_t& ticks)
{
    std::int64_t unit = 0;
    switch (scaled.Scale) {
    case Days:
        unit = TimeSpan::TicksPerDay;
        break;
    case Hours:
        unit = TimeSpan::TicksPerHour;
        break;
    case Minutes:
        unit = TimeSpan::TicksPerMinute;
        break;
    case Seconds:
        unit = TimeSpan::TicksPerSecond;
        break;
    case Milliseconds:
        unit = TimeSpan::TicksPerMillisecond;
        break;
    case Ticks:
        unit = 1;
        break;
    default:
        return false;
    }
    return !__builtin_mul_overflow(scaled.Count, unit, &ticks);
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

DateTime ReadDateTime(ProtoReader& reader)
{
    Scaled scaled = ReadScaled(reader);
    if (!reader.Ok()) {
        return DateTime();
    }
    DateTimeKind kind = scaled.Kind == 1 ? DateTimeKind::Utc
        : scaled.Kind == 2               ? DateTimeKind::Local
                                         : DateTimeKind::Unspecified;
    if (scaled.Scale == MinMax) {
        if (scaled.Count == 1) {
            return DateTime(DateTime::MaxTicks, kind);
        }
        if (scaled.Count == -1) {
            return DateTime(DateTime::MinTicks, kind);
        }
        reader.Fail(WireErrorKind::OutOfRange, "Unknown min/max value in a date-time");
        return DateTime();
    }
    std::int64_t offset = 0;
    std::int64_t ticks = 0;
    if (!ToTicks(scaled, offset) || __builtin_add_overflow(offset, DateTime::UnixEpochTicks, &ticks)
        || !DateTime::IsValidTicks(ticks)) {
        reader.Fail(WireErrorKind::OutOfRange, "Date-time out of range or with an unknown scale");
        return DateTime();
    }
    return DateTime(ticks, kind);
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
    Scaled scaled = ReadScaled(reader);
    if (!reader.Ok()) {
        return TimeSpan();
    }
    if (scaled.Scale == MinMax) {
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
    if (!ToTicks(scaled, ticks)) {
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
