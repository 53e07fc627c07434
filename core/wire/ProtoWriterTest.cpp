#include "core/wire/ProtoWriter.h"

#include <gtest/gtest.h>

namespace ruvo::wire {
namespace {

using Bytes = std::vector<std::uint8_t>;

template<class F> Bytes Written(F write)
{
    Bytes out;
    ProtoWriter writer(out);
    write(writer);
    writer.Finish();
    EXPECT_TRUE(writer.Ok());
    return out;
}

TEST(ProtoWriter, EncodesVarintsAsTheStandardForm)
{
    struct Case {
        std::int64_t Value;
        Bytes Expected;
    };
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written([&](ProtoWriter& w) { w.WriteInt64(c.Value); }), c.Expected) << c.Value;
    }
}

TEST(ProtoWriter, SignExtendsNegativeInt32ToTenBytes)
{
    Bytes bytes = Written([](ProtoWriter& w) { w.WriteInt32(-2); });
    EXPECT_EQ(bytes, (Bytes {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(ProtoWriter, WritesHeadersZigZagAndFixedLittleEndian)
{
    Bytes bytes = Written([](ProtoWriter& w) {
        w.WriteTag(1, WireType::Varint);
        w.WriteSInt64(-1);
        w.WriteTag(2, WireType::Fixed32);
        w.WriteFixed32(0x01020304);
        w.WriteTag(3, WireType::Fixed64);
        w.WriteDouble(1.0);
        w.WriteTag(100000, WireType::LengthDelimited);
        w.WriteString("hi");
    });
    EXPECT_EQ(bytes,
        (Bytes {0x08, 0x01, 0x15, 0x04, 0x03, 0x02, 0x01, 0x19, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x82, 0xEA, 0x30, 0x02,
            'h', 'i'}));
}

TEST(ProtoWriter, MovesNestedContentsWhenTheLengthNeedsMoreThanOneByte)
{
    std::string text(200, 'x');
    Bytes bytes = Written([&](ProtoWriter& w) {
        auto outer = w.BeginMessage(1);
        auto inner = w.BeginMessage(2);
        w.WriteTag(3, WireType::LengthDelimited);
        w.WriteString(text);
        w.EndMessage(inner);
        w.EndMessage(outer);
    });
    // inner: 1 + 2 + 200 = 203 bytes; outer: 1 + 2 + 203 = 206.
    ASSERT_EQ(bytes.size(), 1u + 2 + 206);
    EXPECT_EQ((Bytes {bytes.begin(), bytes.begin() + 7}), (Bytes {0x0A, 0xCE, 0x01, 0x12, 0xCB, 0x01, 0x1A}));
    EXPECT_EQ(bytes[7], 0xC8);
    EXPECT_EQ(bytes[8], 0x01);
    EXPECT_EQ(bytes.back(), 'x');
}

TEST(ProtoWriter, RefusesNestingDeeperThanTheReaderAccepts)
{
    Bytes out;
    ProtoWriter writer(out);
    std::vector<ProtoWriter::MessageMark> marks;
    for (int i = 0; i < MaxNestingDepth + 1; ++i) {
        marks.push_back(writer.BeginMessage(1));
    }
    EXPECT_EQ(writer.Error().Kind, WireErrorKind::Recursion);
}

TEST(ProtoWriter, AppendsAfterExistingBytesAndReusesCapacity)
{
    Bytes out = {0xAA};
    out.reserve(1024);
    const auto* data = out.data();
    {
        ProtoWriter writer(out);
        writer.WriteTag(1, WireType::Varint);
        writer.WriteInt32(5);
    }
    EXPECT_EQ(out, (Bytes {0xAA, 0x08, 0x05}));
    EXPECT_EQ(out.data(), data);
}

TEST(ProtoWriter, CarriesOnInTheVectorWhenTheMessageOutgrowsItsFirstBuffer)
{
    // Lengths that need moving on both sides of the switch, after bytes the vector already held.
    Bytes out = {0xAA, 0xBB};
    std::string text(700, 'x');
    {
        ProtoWriter writer(out);
        auto outer = writer.BeginMessage(1);
        for (int i = 0; i < 3; ++i) {
            auto inner = writer.BeginMessage(2);
            writer.WriteTag(3, WireType::LengthDelimited);
            writer.WriteString(text);
            writer.EndMessage(inner);
        }
        writer.EndMessage(outer);
        EXPECT_EQ(writer.BytesWritten(), 1u + 2 + 3 * (1 + 2 + 1 + 2 + 700));
    }
    ASSERT_EQ(out.size(), 2u + 1 + 2 + 3 * 706);
    // Outer: 2118 bytes (0xC6 0x10); each inner: 703 bytes (0xBF 0x05), then the string header.
    EXPECT_EQ((Bytes {out.begin(), out.begin() + 11}),
        (Bytes {0xAA, 0xBB, 0x0A, 0xC6, 0x10, 0x12, 0xBF, 0x05, 0x1A, 0xBC, 0x05}));
    for (std::size_t at : {5u + 706, 5u + 2 * 706}) {
        EXPECT_EQ((Bytes {out.begin() + at, out.begin() + at + 6}), (Bytes {0x12, 0xBF, 0x05, 0x1A, 0xBC, 0x05}));
    }
    EXPECT_EQ(out.back(), 'x');
}

TEST(ProtoWriter, WritesThroughAClaimedRoomAndStopsAtAnOverrun)
{
    // A claim larger than the writer's own buffer continues in the output, after what it held.
    Bytes out = {0xAA};
    std::string text(3000, 'x');
    {
        ProtoWriter writer(out);
        writer.WriteVarintField(1, 5);
        std::uint8_t* p = writer.Claim(ProtoWriter::MaxTagSize + ProtoWriter::MaxVarintSize + text.size());
        p = ProtoWriter::EncodeTag(p, 2, WireType::LengthDelimited);
        writer.Commit(ProtoWriter::EncodeLengthDelimited(p, text.data(), text.size()));
        EXPECT_EQ(writer.BytesWritten(), 2u + 1 + 2 + 3000);
    }
    ASSERT_EQ(out.size(), 1u + 2 + 1 + 2 + 3000);
    EXPECT_EQ((Bytes {out.begin(), out.begin() + 6}), (Bytes {0xAA, 0x08, 0x05, 0x12, 0xB8, 0x17}));
    EXPECT_EQ(out.back(), 'x');

    EXPECT_DEATH(
        {
            Bytes bytes;
            ProtoWriter writer(bytes);
            std::uint8_t* p = writer.Claim(4);
            writer.Commit(p + 4096);
        },
        "went past the room it claimed");
}

} // namespace
} // namespace ruvo::wire
