/*
 * Pins down, byte by byte, how date-times, time spans, decimals and guids are encoded as small
 * messages, and that reading gives the value back. Most tests pass a value through Contents and
 * compare the result with literal bytes, then put a ProtoReader over such bytes. The reader sees a
 * message's contents only, with no outer header or length, so the end of the bytes is the end of
 * the message. Refused input shows in the reader's error state, not in the returned value, which
 * those tests ignore.
 */
#include "core/wire/NestedEncodings.h"

#include <gtest/gtest.h>

namespace ruvo::wire {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Finish has to run before the bytes are used, since a growing writer sizes its output for room
// and not for what was written.
template<class T, class F> Bytes Contents(const T& value, F write)
{
    Bytes out;
    ProtoWriter writer(out);
    write(writer, value);
    writer.Finish();
    return out;
}

TEST(NestedEncodings, DateTimeUsesTheLargestUnitThatDividesTheOffsetFromTheEpoch)
{
    struct Case {
        const char* Name;
        DateTime Value;
        Bytes Expected;
    };
    const DateTime epoch(1970, 1, 1);
    // Field 1 (0x08) is the zigzag count, so 1 is written as 0x02 and -1 as 0x01; field 2 (0x10)
    // is the scale, left out when it is 0 for days. Scale 0x0F marks the two extremes, with the
    // count's sign telling which one.
    const Case cases[] = {
        {"epoch", epoch, {}},
        {"a day later", DateTime(1970, 1, 2), {0x08, 0x02}},
        {"a day earlier", DateTime(1969, 12, 31), {0x08, 0x01}},
        {"an hour", DateTime(1970, 1, 1, 1), {0x08, 0x02, 0x10, 0x01}},
        {"a minute", DateTime(1970, 1, 1, 0, 1), {0x08, 0x02, 0x10, 0x02}},
        {"a second", DateTime(1970, 1, 1, 0, 0, 1), {0x08, 0x02, 0x10, 0x03}},
        {"a millisecond", DateTime(1970, 1, 1, 0, 0, 0, 1), {0x08, 0x02, 0x10, 0x04}},
        {"a tick", epoch.AddTicks(1), {0x08, 0x02, 0x10, 0x05}},
        {"smallest", DateTime::MinValue(), {0x08, 0x01, 0x10, 0x0F}},
        {"largest", DateTime::MaxValue(), {0x08, 0x02, 0x10, 0x0F}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Contents(c.Value, WriteDateTime), c.Expected) << c.Name;
        ProtoReader reader(c.Expected);
        EXPECT_EQ(ReadDateTime(reader).Ticks(), c.Value.Ticks()) << c.Name;
    }
}

TEST(NestedEncodings, DateTimeIsWrittenWithoutItsKindButReadWithIt)
{
    DateTime utc(2001, 2, 3, 4, 5, 6, 0, DateTimeKind::Utc);
    DateTime unspecified(2001, 2, 3, 4, 5, 6);
    EXPECT_EQ(Contents(utc, WriteDateTime), Contents(unspecified, WriteDateTime));

    // One day after the epoch, with field 3 (0x18) holding the kind.
    Bytes withKind = {0x08, 0x02, 0x18, 0x01};
    ProtoReader reader(withKind);
    DateTime read = ReadDateTime(reader);
    EXPECT_EQ(read, DateTime(1970, 1, 2));
    EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
}

TEST(NestedEncodings, RefusesDateTimesOutsideTheRepresentableRange)
{
    // The first count decodes to the largest int64, which overflows once multiplied by the ticks
    // of a day. In the last, 0xFF 0x88 0x7A is 1999999, which zigzag turns into -1000000.
    const Bytes cases[] = {
        {0x08, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, // huge count of days: overflow
        {0x08, 0x02, 0x10, 0x07}, // unknown scale
        {0x08, 0x04, 0x10, 0x0F}, // min/max with count 2
        {0x08, 0xFF, 0x88, 0x7A}, // a million days before the epoch: before year 1
    };
    for (const auto& bytes : cases) {
        ProtoReader reader(bytes);
        ReadDateTime(reader);
        EXPECT_FALSE(reader.Ok());
    }
}

TEST(NestedEncodings, TimeSpanUsesTheSameScaleRule)
{
    // 90 seconds is no whole number of minutes, so the scale is 3 (seconds) and the count 90
    // becomes zigzag 180, the bytes 0xB4 0x01.
    EXPECT_EQ(Contents(TimeSpan::FromSeconds(90), WriteTimeSpan), (Bytes {0x08, 0xB4, 0x01, 0x10, 0x03}));
    EXPECT_EQ(Contents(TimeSpan::FromDays(-2), WriteTimeSpan), (Bytes {0x08, 0x03}));
    EXPECT_EQ(Contents(TimeSpan::MaxValue(), WriteTimeSpan), (Bytes {0x08, 0x02, 0x10, 0x0F}));
    EXPECT_EQ(Contents(TimeSpan::MinValue(), WriteTimeSpan), (Bytes {0x08, 0x01, 0x10, 0x0F}));
    for (TimeSpan span :
        {TimeSpan(), TimeSpan(7), TimeSpan::FromHours(5), TimeSpan::MinValue(), TimeSpan::MaxValue()}) {
        Bytes bytes = Contents(span, WriteTimeSpan);
        ProtoReader reader(bytes);
        EXPECT_EQ(ReadTimeSpan(reader), span);
    }
}

// The unit choice works on multiplicative inverses; this checks it against plain division on
// values of either sign just on and just off each unit.
TEST(NestedEncodings, ScaleChoiceMatchesDivisionOnBothSigns)
{
    // Ordered from largest to smallest, so that an index here is also the scale on the wire.
    const std::int64_t units[] = {TimeSpan::TicksPerDay, TimeSpan::TicksPerHour, TimeSpan::TicksPerMinute,
        TimeSpan::TicksPerSecond, TimeSpan::TicksPerMillisecond, 1};
    // A fixed seed makes each run test the same values; the unsigned arithmetic wraps by design.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 4000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const std::int64_t unit = units[i % 6];
        // 24 random bits moved down by 2^23 give -8388608 to 8388607. Even times the ticks of a
        // day that stays within int64.
        const std::int64_t multiple = static_cast<std::int64_t>(state >> 40) - (1 << 23);
        // The unit changes every step and the offset of -1, 0 or 1 every six, so 18 steps cover
        // each pairing.
        const std::int64_t ticks = multiple * unit + (i / 6 % 3) - 1;
        std::uint32_t scale = 0;
        // Ends at the last unit at the latest, since everything divides by 1. Zero stops at once
        // with scale 0 and gives an empty message.
        while (ticks % units[scale] != 0) {
            ++scale;
        }
        const std::int64_t count = ticks / units[scale];
        Bytes expected;
        ProtoWriter writer(expected);
        if (count != 0) {
            writer.WriteVarintField(1, ZigZagEncode64(count));
        }
        if (scale != 0) {
            writer.WriteVarintField(2, scale);
        }
        writer.Finish();
        ASSERT_EQ(Contents(TimeSpan(ticks), WriteTimeSpan), expected) << ticks;
    }
}

TEST(NestedEncodings, DecimalCarriesMagnitudeSignAndScale)
{
    // Field 3 (0x18) packs the scale above the sign bit: 1.5 is magnitude 15 with scale 1, so 1 <<
    // 1 = 2, while -1 has scale 0 and only the sign bit.
    EXPECT_EQ(Contents(Decimal(15, 0, false, 1), WriteDecimal), (Bytes {0x08, 0x0F, 0x18, 0x02}));
    EXPECT_EQ(Contents(Decimal(-1), WriteDecimal), (Bytes {0x08, 0x01, 0x18, 0x01}));
    EXPECT_EQ(Contents(Decimal(), WriteDecimal), Bytes {});
    Decimal big(~0ull, 0xFFFFFFFFu, true, 28);
    Bytes bytes = Contents(big, WriteDecimal);
    ProtoReader reader(bytes);
    Decimal read = ReadDecimal(reader);
    EXPECT_EQ(read.Low64(), big.Low64());
    EXPECT_EQ(read.High32(), big.High32());
    EXPECT_TRUE(read.IsNegative());
    EXPECT_EQ(read.Scale(), 28);

    Bytes badScale = {0x08, 0x01, 0x18, 0x3A}; // scale 29
    ProtoReader bad(badScale);
    ReadDecimal(bad);
    EXPECT_EQ(bad.Error().Kind, WireErrorKind::OutOfRange);
}

TEST(NestedEncodings, GuidIsTwoFixed64HalvesOfTheSixteenByteForm)
{
    EXPECT_EQ(Contents(Guid(), WriteGuid), Bytes {});
    Guid guid = *Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups of the text are stored little-endian, the last eight bytes in the
    // order written. 0x09 and the 0x11 after 0x66 are the headers of fields 1 and 2.
    Bytes expected
        = {0x09, 0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x11, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(Contents(guid, WriteGuid), expected);
    ProtoReader reader(expected);
    EXPECT_EQ(ReadGuid(reader), guid);
}

} // namespace
} // namespace ruvo::wire
