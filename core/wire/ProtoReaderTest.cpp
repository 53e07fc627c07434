/*
 * Checks the reader on literal bytes: plain values, nested messages, skipping, and the ways in
 * which input is refused. The tests use it as a caller would, taking a header with ReadTag and
 * then reading, entering or skipping the value. ReadTag returns 0 both at a normal end and after
 * an error, so the tests look at Ok or Error to tell the two apart.
 */
#include "core/wire/ProtoReader.h"
#include "core/wire/ProtoWriter.h"

#include <gtest/gtest.h>

namespace ruvo::wire {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ProtoReader, ReadsWhatTheWriterWrites)
{
    Bytes bytes;
    {
        // The block ends the writer's life before the bytes are read; Finish is not called here,
        // so the output has to be complete once the writer is destroyed.
        ProtoWriter w(bytes);
        w.WriteTag(1, WireType::Varint);
        w.WriteInt32(-5);
        w.WriteTag(2, WireType::Varint);
        w.WriteSInt64(-300);
        w.WriteTag(3, WireType::Fixed32);
        w.WriteFloat(2.5f);
        w.WriteTag(4, WireType::LengthDelimited);
        w.WriteString("abc");
    }
    ProtoReader r(bytes);
    EXPECT_EQ(r.ReadTag(), 1u);
    EXPECT_EQ(r.ReadInt32(), -5);
    EXPECT_EQ(r.ReadTag(), 2u);
    EXPECT_EQ(r.ReadSInt64(), -300);
    EXPECT_EQ(r.ReadTag(), 3u);
    EXPECT_EQ(r.LastWireType(), WireType::Fixed32);
    EXPECT_EQ(r.ReadFloat(), 2.5f);
    EXPECT_EQ(r.ReadTag(), 4u);
    std::string text;
    r.ReadString(text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(r.ReadTag(), 0u);
    EXPECT_TRUE(r.Ok());
}

TEST(ProtoReader, RefusesMalformedInputWithoutReadingPastTheEnd)
{
    struct Case {
        const char* Name;
        Bytes Data;
    };
    // A header is the field number times 8 plus the wire type, so 0x0E is field 1 with type 6.
    // Types 6 and 7 are refused by ReadTag itself; 0x0C, an end of group, passes there and is
    // refused by SkipField.
    const Case cases[] = {
        {"truncated varint", {0x08, 0x80}},
        {"varint of eleven bytes", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"wire type 6", {0x0E, 0x01}},
        {"wire type 7", {0x0F}},
        {"length beyond the data", {0x0A, 0x05, 0x01}},
        {"huge length", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x01}},
        {"truncated fixed64", {0x09, 0x01, 0x02}},
        {"truncated fixed32", {0x0D, 0x01}},
        {"end group without start", {0x0C}},
        {"unterminated group", {0x0B, 0x08, 0x01}},
    };
    for (const auto& c : cases) {
        ProtoReader r(c.Data);
        // The loop has no exit of its own for errors: it ends because a failure moves the reader
        // to the end, where ReadTag returns 0.
        while (r.ReadTag() != 0) {
            r.SkipField();
        }
        EXPECT_EQ(r.Error().Kind, WireErrorKind::Malformed) << c.Name;
    }
}

TEST(ProtoReader, AFieldNumberOfZeroEndsTheCurrentMessage)
{
    // Field 1 = 5, then a header of field 0 and more bytes that are never read.
    for (const Bytes& data : {Bytes {0x08, 0x05, 0x00, 0x10, 0x01}, Bytes {0x08, 0x05, 0x07, 0xFF}}) {
        // The second input uses 0x07, which is field 0 with an invalid wire type. It too ends the
        // message quietly, where 0x0F would be an error.
        ProtoReader r(data);
        ASSERT_EQ(r.ReadTag(), 1u);
        EXPECT_EQ(r.ReadInt32(), 5);
        EXPECT_EQ(r.ReadTag(), 0u);
        EXPECT_TRUE(r.Ok());
        EXPECT_TRUE(r.AtEnd());
    }
    // Inside a nested message it ends only that message: the outer one goes on.
    const Bytes nested {0x12, 0x04, 0x08, 0x01, 0x00, 0x08, 0x18, 0x03};
    // Length 4 covers 08 01 00 08, so the last 0x08 is left unread inside the nested message.
    // ExitMessage must step over it for 0x18 to be read as the next header.
    ProtoReader r(nested);
    ASSERT_EQ(r.ReadTag(), 2u);
    ProtoReader::Scope scope;
    ASSERT_TRUE(r.EnterMessage(scope));
    EXPECT_EQ(r.ReadTag(), 1u);
    EXPECT_EQ(r.ReadInt32(), 1);
    EXPECT_EQ(r.ReadTag(), 0u);
    r.ExitMessage(scope);
    EXPECT_EQ(r.ReadTag(), 3u);
    EXPECT_EQ(r.ReadInt32(), 3);
    EXPECT_EQ(r.ReadTag(), 0u);
    EXPECT_TRUE(r.Ok());
}

TEST(ProtoReader, ChecksAStringLengthBeforeAllocating)
{
    Bytes data = {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b'};
    // The five length bytes decode to 2147483647, while only two bytes remain.
    ProtoReader r(data);
    ASSERT_EQ(r.ReadTag(), 1u);
    std::string text;
    r.ReadString(text);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(text.empty());
    // Compared with a fresh string because the capacity of an empty one differs between standard
    // libraries.
    EXPECT_EQ(text.capacity(), std::string().capacity());
}

TEST(ProtoReader, SkipsUnknownFieldsOfEveryWireType)
{
    // varint, fixed64, length-delimited, a group holding a nested group, fixed32, then field 9.
    Bytes data = {0x08, 0x96, 0x01, 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 0x1A, 0x02, 'h', 'i', 0x23, 0x2B, 0x30, 0x01, 0x2C,
        0x24, 0x2D, 1, 2, 3, 4, 0x48, 0x07};
    // In the group, 0x23 opens field 4 and 0x2B field 5 within it, 0x30 0x01 is a plain field, and
    // 0x2C and 0x24 close the two. If skipping stopped one level early or late, field 9 would not
    // be reached with the right value.
    ProtoReader r(data);
    std::uint32_t field = 0;
    while ((field = r.ReadTag()) != 0 && field != 9) {
        r.SkipField();
    }
    ASSERT_EQ(field, 9u);
    EXPECT_EQ(r.ReadInt32(), 7);
    EXPECT_TRUE(r.Ok());
}

TEST(ProtoReader, NarrowsToANestedMessageAndRestoresTheOuterEnd)
{
    Bytes data = {0x0A, 0x02, 0x08, 0x05, 0x10, 0x06};
    ProtoReader r(data);
    ASSERT_EQ(r.ReadTag(), 1u);
    ProtoReader::Scope scope;
    ASSERT_TRUE(r.EnterMessage(scope));
    EXPECT_EQ(r.ReadTag(), 1u);
    EXPECT_EQ(r.ReadInt32(), 5);
    // Bytes remain in the data, but the narrowed limit makes this the end of the nested message.
    EXPECT_EQ(r.ReadTag(), 0u);
    r.ExitMessage(scope);
    EXPECT_EQ(r.ReadTag(), 2u);
    EXPECT_EQ(r.ReadInt32(), 6);
}

TEST(ProtoReader, StopsAtTheDepthLimit)
{
    Bytes data;
    const int limit = 8;
    const int levels = limit + 1;
    // Each level is a header and a one-byte length covering all the levels inside it: 16, 14 and
    // so on down to 0. As every length is correct, only the ninth EnterMessage, one over the limit
    // of 8, can fail.
    for (int i = 0; i < levels; ++i) {
        data.push_back(0x0A);
        data.push_back(static_cast<std::uint8_t>(2 * (levels - i - 1)));
    }
    ProtoReader r(data, limit);
    std::vector<ProtoReader::Scope> scopes;
    while (r.ReadTag() == 1) {
        scopes.emplace_back();
        if (!r.EnterMessage(scopes.back())) {
            break;
        }
    }
    EXPECT_EQ(r.Error().Kind, WireErrorKind::DepthExceeded);
}

TEST(ProtoReader, FailsDeeplyNestedGroupsAtTheDepthLimit)
{
    Bytes data(1000, 0x0B); // start-group of field 1, a thousand times
    ProtoReader r(data);
    ASSERT_EQ(r.ReadTag(), 1u);
    r.SkipField();
    // The groups are never closed either, so a limit of 1000 or more would report Malformed
    // instead; the kind shows that the depth check came first.
    EXPECT_EQ(r.Error().Kind, WireErrorKind::DepthExceeded);
}

} // namespace
} // namespace ruvo::wire
