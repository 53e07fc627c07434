#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Decimal.h"
#include "core/wire/Guid.h"
#include "core/wire/ProtoReader.h"
#include "core/wire/ProtoWriter.h"
#include "core/wire/TimeSpan.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace ruvo::wire {

// The standard nested encodings of date-times, time spans, decimals and GUIDs. Each Write
// function writes the contents of the length-delimited field (the caller opens and closes it);
// each Read function reads the contents of the current message scope until its end, an absent
// inner field meaning 0.
//
// Date-time and time span: field 1 the count (zigzag), field 2 the scale (0 days, 1 hours,
// 2 minutes, 3 seconds, 4 milliseconds, 5 ticks, 15 the minimum or maximum), each only when not
// 0; the count is taken in the largest unit that divides it. A date-time counts from
// 1970-01-01 00:00:00 on the calendar value, and its kind (field 3) is never written; a reader
// accepts it.
void WriteDateTime(ProtoWriter& writer, const DateTime& value);
inline DateTime ReadDateTime(ProtoReader& reader);
void WriteTimeSpan(ProtoWriter& writer, TimeSpan value);
TimeSpan ReadTimeSpan(ProtoReader& reader);

// Decimal: field 1 the magnitude's low 64 bits, field 2 its high 32 bits, field 3 the scale times
// 2 plus 1 when negative; each only when not 0.
void WriteDecimal(ProtoWriter& writer, const Decimal& value);
Decimal ReadDecimal(ProtoReader& reader);

// GUID: field 1 (fixed64) bytes 0 to 7 of the 16-byte form, field 2 bytes 8 to 15, both only when
// the GUID is not all zero.
void WriteGuid(ProtoWriter& writer, const Guid& value);
Guid ReadGuid(ProtoReader& reader);

// The same contents written straight through a pointer (see ProtoWriter::Claim), each at most its
// Max...Size bytes (a length of one byte): the Write functions above are these with their room.
inline constexpr std::size_t MaxDateTimeSize = 13; // count: header and ten bytes; scale: two
inline constexpr std::size_t MaxTimeSpanSize = 13;
inline constexpr std::size_t MaxDecimalSize = 23; // low: 1 + 10; high, scale and sign: 1 + 5 each
inline constexpr std::size_t MaxGuidSize = 18;
std::uint8_t* EncodeDateTime(std::uint8_t* p, const DateTime& value);
std::uint8_t* EncodeTimeSpan(std::uint8_t* p, const TimeSpan& value);
std::uint8_t* EncodeDecimal(std::uint8_t* p, const Decimal& value);
std::uint8_t* EncodeGuid(std::uint8_t* p, const Guid& value);

// ---------------------------------------------------------------------------------------------
// The readers of date-times and time spans are here, inline: records hold many date-times.

namespace detail {

inline constexpr std::uint32_t ScaleMinMax = 15;

struct ScaledValue {
    std::int64_t Count = 0;
    std::uint32_t Scale = 0; // days
    std::uint32_t Kind = 0;
};

inline ScaledValue ReadScaledValue(ProtoReader& reader)
{
    ScaledValue result;
    // The usual form first: the count, then the scale, each when not 0 and nothing else.
    std::uint32_t field = reader.ReadTag();
    if (field == 1 && reader.LastWireType() == WireType::Varint) {
        result.Count = reader.ReadSInt64();
        field = reader.ReadTag();
    }
    if (field == 2 && reader.LastWireType() == WireType::Varint) {
        result.Scale = reader.ReadUInt32();
        field = reader.ReadTag();
    }
    for (; field != 0; field = reader.ReadTag()) {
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
inline bool ScaledToTicks(const ScaledValue& scaled, std::int64_t& ticks)
{
    static constexpr std::int64_t units[] = {TimeSpan::TicksPerDay, TimeSpan::TicksPerHour, TimeSpan::TicksPerMinute,
        TimeSpan::TicksPerSecond, TimeSpan::TicksPerMillisecond, 1};
    if (scaled.Scale >= std::size(units)) {
        return false;
    }
    return !__builtin_mul_overflow(scaled.Count, units[scaled.Scale], &ticks);
}

[[gnu::cold]] void FailDateTimeRange(ProtoReader& reader, bool minMax);

} // namespace detail

namespace detail {
inline DateTime DateTimeFromScaled(ProtoReader& reader, const ScaledValue& scaled);
}

inline DateTime ReadDateTime(ProtoReader& reader)
{
    detail::ScaledValue scaled = detail::ReadScaledValue(reader);
    if (!reader.Ok()) {
        return DateTime();
    }
    return detail::DateTimeFromScaled(reader, scaled);
}

// The date-time of a count and scale read; the reader fails when it is out of range.
inline DateTime detail::DateTimeFromScaled(ProtoReader& reader, const ScaledValue& scaled)
{
    DateTimeKind kind = scaled.Kind == 1 ? DateTimeKind::Utc
        : scaled.Kind == 2               ? DateTimeKind::Local
                                         : DateTimeKind::Unspecified;
    if (scaled.Scale == detail::ScaleMinMax) {
        if (scaled.Count == 1) {
            return DateTime(DateTime::MaxTicks, kind);
        }
        if (scaled.Count == -1) {
            return DateTime(DateTime::MinTicks, kind);
        }
        detail::FailDateTimeRange(reader, true);
        return DateTime();
    }
    std::int64_t offset = 0;
    std::int64_t ticks = 0;
    if (!detail::ScaledToTicks(scaled, offset) || __builtin_add_overflow(offset, DateTime::UnixEpochTicks, &ticks)
        || !DateTime::IsValidTicks(ticks)) {
        detail::FailDateTimeRange(reader, false);
        return DateTime();
    }
    return DateTime(ticks, kind);
}

} // namespace ruvo::wire
