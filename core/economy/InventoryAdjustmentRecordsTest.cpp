// The line item, granted line item, inventory adjustment and partial adjustment records, and the wire
// rules that every economy record shares (exact classes, null against empty, runs of a repeated
// field, map entries, envelopes), shown on them.
#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/LineItemAdjustmentDtoExtensions.h"
#include "core/economy/PartialAdjustmentDto.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo {
namespace {

using namespace testing;
using Numbers = std::vector<std::uint32_t>;
using Strings = std::vector<std::string>;
using wire::WireErrorKind;

// GoogleTest builds a new fixture for each test, so _scrambling is constructed before the test
// body runs and destroyed after it. The byte strings in these tests are protobuf encoding: a tag
// byte is the field number times 8 plus the wire type, so 0A is field 1 with a length and 10 is
// field 2 as a varint.
class InventoryAdjustmentRecords : public ::testing::Test {
protected:
    // Sets only the key and the quantity. Tests that need tags or metadata add them afterwards,
    // and the others use the result as the expected value.
    static std::shared_ptr<LineItemAdjustmentDto> Line(std::string key, std::int32_t quantity)
    {
        auto line = std::make_shared<LineItemAdjustmentDto>();
        line->CommodityKey = std::move(key);
        line->Quantity = quantity;
        return line;
    }

    ScrambledValues _scrambling;
};

TEST_F(InventoryAdjustmentRecords, LineItemWritesItsFieldsInOrderAndReadsBack)
{
    auto line = Line("gems", 5);
    line->Tags = Strings {"a", "b"};
    line->Metadata = std::map<std::string, std::string> {{"k", "v"}};
    // 0A 04 starts the four letters of "gems" and 10 05 is the quantity. Each tag is its own field
    // 3 (1A 01 61, then 1A 01 62). The metadata pair is a nested six-byte message in field 4, with
    // its key in field 1 and its value in field 2.
    const Bytes bytes = Hex("0A 04 67 65 6D 73 10 05 1A 01 61 1A 01 62 22 06 0A 01 6B 12 01 76");
    EXPECT_EQ(BytesOf(*line), bytes);
    auto back = ValueOf<LineItemAdjustmentDto>(bytes);
    EXPECT_EQ(back, *line);
    EXPECT_EQ(back.Quantity, 5);

    // A new record has no key, no tags and no metadata; the quantity is always written.
    EXPECT_EQ(BytesOf(LineItemAdjustmentDto {}), Hex("10 00"));
    auto empty = ValueOf<LineItemAdjustmentDto>(Bytes {});
    EXPECT_FALSE(empty.CommodityKey || empty.Tags || empty.Metadata);
    EXPECT_EQ(ValueOf<LineItemAdjustmentDto>(Hex("0A 00")).CommodityKey, "") << "an empty key is a key";
}

TEST_F(InventoryAdjustmentRecords, QuantitiesTravelAsPlainInt32AndAreHeldScrambled)
{
    struct Case {
        std::int32_t Quantity;
        const char* Field;
    };
    // A negative value is sign-extended to 64 bits before it is written, so -5 takes ten bytes
    // after the tag while the largest int32 takes five. Both limits are here to catch a codec that
    // cuts the value to 32 bits or zigzag-encodes it.
    const Case cases[] = {
        {0, "10 00"},
        {-5, "10 FB FF FF FF FF FF FF FF FF 01"},
        {std::numeric_limits<std::int32_t>::max(), "10 FF FF FF FF 07"},
        {std::numeric_limits<std::int32_t>::min(), "10 80 80 80 80 F8 FF FF FF FF 01"},
    };
    for (const auto& c : cases) {
        LineItemAdjustmentDto line;
        line.Quantity = c.Quantity;
        EXPECT_EQ(BytesOf(line), Hex(c.Field)) << c.Quantity;
        auto back = ValueOf<LineItemAdjustmentDto>(Hex(c.Field));
        EXPECT_EQ(back.Quantity.Value(), c.Quantity);
        // The raw stored number must differ from the plain one for each case, zero included,
        // although Value() above gives the plain one back.
        EXPECT_NE(back.Quantity.Scrambled(), static_cast<double>(c.Quantity)) << "read into its scrambled form";
        EXPECT_EQ(BytesOf(back), Hex(c.Field));
    }

    PartialAdjustmentDto partial;
    partial.CommodityKey = "k";
    partial.OriginalQuantity = 10;
    partial.ActualQuantity = -3;
    // 10 0A is the original quantity 10, and 18 followed by ten bytes is the actual quantity -3.
    // Both are written even when zero, as the last check of this test shows.
    const Bytes bytes = Hex("0A 01 6B 10 0A 18 FD FF FF FF FF FF FF FF FF 01");
    EXPECT_EQ(BytesOf(partial), bytes);
    auto back = ValueOf<PartialAdjustmentDto>(bytes);
    EXPECT_EQ(back.OriginalQuantity, 10);
    EXPECT_EQ(back.ActualQuantity, -3);
    EXPECT_EQ(BytesOf(PartialAdjustmentDto {}), Hex("10 00 18 00"));
}

TEST_F(InventoryAdjustmentRecords, EmptyListsReadBackAbsentAndSplitRunsJoin)
{
    LineItemAdjustmentDto line;
    line.Tags = Strings {};
    line.Metadata = std::map<std::string, std::string> {};
    // Only the quantity remains, so these bytes are the same as those of a new record. Code that
    // must tell an empty list from a missing one can't rely on the wire for it.
    EXPECT_EQ(BytesOf(line), Hex("10 00"));
    auto back = ValueOf<LineItemAdjustmentDto>(BytesOf(line));
    EXPECT_FALSE(back.Tags) << "an empty list writes nothing, so it reads back as none";
    EXPECT_FALSE(back.Metadata);

    // Field 3, field 4, field 3 again: one list of both tags in wire order.
    auto split = ValueOf<LineItemAdjustmentDto>(Hex("1A 01 61 22 06 0A 01 6B 12 01 76 1A 01 62"));
    EXPECT_EQ(split.Tags, (Strings {"a", "b"}));
    EXPECT_EQ(split.Metadata->at("k"), "v");
}

TEST_F(InventoryAdjustmentRecords, AGrantedLineItemIsAMessageOfItsOwnAndNotALineItem)
{
    GrantedLineItemAdjustmentDto granted;
    granted.CommodityKey = "gems";
    granted.Quantity = 2;
    granted.CommodityInstanceIds = Strings {"i1"};
    // Field 101 needs a two-byte tag: 101 * 8 + 2 = 810, which as a varint is AA 06. The inherited
    // key and quantity keep their own numbers and come first.
    const Bytes bytes = Hex("0A 04 67 65 6D 73 10 02 AA 06 02 69 31");
    EXPECT_EQ(BytesOf(granted), bytes);
    EXPECT_EQ(ValueOf<GrantedLineItemAdjustmentDto>(bytes), granted);
    EXPECT_EQ(BytesOf(GrantedLineItemAdjustmentDto {}), Hex("10 00"));

    // Read as its base (an element of Adjustments), field 101 is skipped.
    auto adjustment = ValueOf<InventoryAdjustmentDto>(Delimited({0x0A}, bytes));
    ASSERT_TRUE(adjustment.Adjustments && adjustment.Adjustments->size() == 1);
    EXPECT_EQ(*adjustment.Adjustments->front(), *Line("gems", 2));

    // Written where a plain line item is expected, it is refused, as is a null element.
    InventoryAdjustmentDto refused;
    // The valid line in front shows that one wrong element fails the whole write. The pointer type
    // allows a granted item here, so the refusal comes when writing and not from the compiler.
    refused.Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {
        Line("a", 1), std::make_shared<GrantedLineItemAdjustmentDto>(granted)};
    EXPECT_EQ(WriteWire(refused).Error.Kind, WireErrorKind::UnexpectedSubtype);
    refused.Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {nullptr};
    EXPECT_EQ(WriteWire(refused).Error.Kind, WireErrorKind::NullElement);
}

TEST_F(InventoryAdjustmentRecords, AdjustmentCarriesLinesInstanceIdsAndPartialChanges)
{
    InventoryAdjustmentDto adjustment;
    adjustment.Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {Line("a", 1), Line("b", -1)};
    adjustment.CommodityInstanceIds
        = std::map<std::string, InventoryAdjustmentDto::InstanceIds> {{"a", Strings {"x", "y"}}, {"b", std::nullopt}};
    auto partial = std::make_shared<PartialAdjustmentDto>();
    partial->CommodityKey = "b";
    partial->OriginalQuantity = -2;
    partial->ActualQuantity = -1;
    adjustment.PartialAdjustments = std::vector<std::shared_ptr<PartialAdjustmentDto>> {partial};
    // Fields go out in number order, with one occurrence per list element or map entry, and map
    // entries follow key order. The second line is 0E, or 14 bytes, long: three for the key, one
    // for the quantity's tag and ten for -1. The entry for "b" holds its key alone because its
    // list is absent.
    const Bytes bytes = Concat({Hex("0A 05 0A 01 61 10 01"), Hex("0A 0E 0A 01 62 10 FF FF FF FF FF FF FF FF FF 01"),
        Hex("12 09 0A 01 61 12 01 78 12 01 79"), Hex("12 03 0A 01 62"),
        Hex("1A 19 0A 01 62 10 FE FF FF FF FF FF FF FF FF 01 18 FF FF FF FF FF FF FF FF FF 01")});
    EXPECT_EQ(BytesOf(adjustment), bytes);

    auto back = ValueOf<InventoryAdjustmentDto>(bytes);
    ASSERT_TRUE(back.Adjustments && back.CommodityInstanceIds && back.PartialAdjustments);
    EXPECT_EQ(*back.Adjustments->at(1), *Line("b", -1));
    EXPECT_EQ(back.CommodityInstanceIds->at("a"), (Strings {"x", "y"}));
    EXPECT_FALSE(back.CommodityInstanceIds->at("b")) << "an entry without field 2 holds no list";
    EXPECT_EQ(*back.PartialAdjustments->front(), *partial);

    // An empty message is a new record with all three parts absent.
    auto empty = ValueOf<InventoryAdjustmentDto>(Bytes {});
    EXPECT_FALSE(empty.Adjustments || empty.CommodityInstanceIds || empty.PartialAdjustments);
    EXPECT_EQ(BytesOf(empty), Bytes {});
}

// Repetition means two different things here. Field 2 repeated inside one entry extends that
// entry's list, while a second entry with the same key is an error and isn't merged into the
// first.
TEST_F(InventoryAdjustmentRecords, InstanceIdEntriesJoinTheirValuesAndRefuseRepeatedOrMissingKeys)
{
    // One entry holding field 2 three times, with field 1 between them.
    auto joined = ValueOf<InventoryAdjustmentDto>(Hex("12 0C 12 01 78 0A 01 61 12 01 79 12 01 7A"));
    EXPECT_EQ(joined.CommodityInstanceIds->at("a"), (Strings {"x", "y", "z"}));

    EXPECT_EQ(
        ReadWire<InventoryAdjustmentDto>(Hex("12 03 0A 01 61 12 03 0A 01 61")).Error.Kind, WireErrorKind::DuplicateKey);
    // The entry has a value but no field 1. A missing string key is refused and not taken as the
    // empty text, unlike an integer key, which starts from zero.
    EXPECT_EQ(ReadWire<InventoryAdjustmentDto>(Hex("12 03 12 01 78")).Error.Kind, WireErrorKind::NullKey);
    // The entry on its own: key 1, list 2, unknown fields skipped.
    auto entry = ValueOf<KeyValuePair<std::string, InventoryAdjustmentDto::InstanceIds>>(
        Hex("0A 01 61 18 05 12 01 78 12 01 79"));
    EXPECT_EQ(entry.Key, "a");
    EXPECT_EQ(entry.Value, (Strings {"x", "y"}));
}

// Covers both entry shapes for integer keys. Repeating field 2 merges into the one line when the
// value is a single record, but appends another line when the value is a list.
TEST_F(InventoryAdjustmentRecords, IntegerKeyedLineItemEntriesStartFromKeyZero)
{
    using One = KeyValuePair<std::int32_t, std::shared_ptr<LineItemAdjustmentDto>>;
    using Many = KeyValuePair<std::int32_t, std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>>>;
    EXPECT_EQ(BytesOf(One {0, Line("a", 3)}), Hex("08 00 12 05 0A 01 61 10 03"));
    EXPECT_EQ(BytesOf(One {}), Hex("08 00")) << "the key is written always, a missing line never";
    // A second field 2 merges into the line read so far.
    auto one = ValueOf<One>(Hex("12 03 0A 01 61 12 02 10 04"));
    EXPECT_EQ(one.Key, 0);
    EXPECT_EQ(*one.Value, *Line("a", 4));

    Many many {-2, std::vector<std::shared_ptr<LineItemAdjustmentDto>> {Line("a", 1), Line("b", 2)}};
    // The key -2 is sign-extended to ten bytes, just as quantities are, and each line then follows
    // as its own field 2.
    EXPECT_EQ(BytesOf(many), Hex("08 FE FF FF FF FF FF FF FF FF 01 12 05 0A 01 61 10 01 12 05 0A 01 62 10 02"));
    // Every field 2 appends to the entry's list, also after field 1.
    auto read = ValueOf<Many>(Hex("12 05 0A 01 61 10 01 08 07 12 05 0A 01 62 10 02"));
    EXPECT_EQ(read.Key, 7);
    ASSERT_TRUE(read.Value && read.Value->size() == 2);
    EXPECT_EQ(*read.Value->at(1), *Line("b", 2));
    // An entry with only a key leaves the list absent, not empty.
    EXPECT_FALSE(ValueOf<Many>(Hex("08 01")).Value);
}

TEST_F(InventoryAdjustmentRecords, EnvelopesMergeRepeatedDataAndReadAnEmptyMessageAsSuccess)
{
    using Envelope = Response<InventoryResponse>;
    // IsSuccess starts as true and is written even then, so an empty message and a new envelope
    // both mean success. A failure has to be sent explicitly as 10 00.
    auto empty = ValueOf<Envelope>(Bytes {});
    EXPECT_TRUE(empty.IsSuccess);
    EXPECT_FALSE(empty.Error || empty.Trace || empty.Data || empty.DataHash);
    EXPECT_EQ(BytesOf(Envelope {}), Hex("10 01"));
    EXPECT_FALSE(ValueOf<Envelope>(Hex("10 00")).IsSuccess);

    // Field 101 twice: one data object into which the second occurrence was merged.
    const Bytes first = Hex("0A 0D 0A 01 61 12 08 08 01 12 04 08 02 10 01");
    const Bytes second = Hex("0A 0D 0A 01 62 12 08 08 02 12 04 08 02 10 01");
    // AA 06 is the tag of field 101 and B2 06 that of field 102. The success flag stands between
    // the two data blocks to show that they merge even when they aren't adjacent.
    auto merged = ValueOf<Envelope>(Concat({Delimited({0xAA, 0x06}, first), Hex("10 01"),
        Delimited({0xAA, 0x06}, second), Delimited({0xB2, 0x06}, Text("h"))}));
    ASSERT_TRUE(merged.Data);
    EXPECT_EQ(merged.Data->OwnedItems.size(), 2U);
    EXPECT_EQ(merged.Data->OwnedItems.at("b")->Count, 2);
    EXPECT_EQ(merged.DataHash, "h");
}

// Tags and metadata are set on the source so that their absence from the copy is tested. The copy
// must be a separate object, a source without a key gives a copy without one, and null gives null.
TEST_F(InventoryAdjustmentRecords, CloneCopiesKeyAndQuantityOnly)
{
    auto line = Line("gems", -4);
    line->Tags = Strings {"t"};
    line->Metadata = std::map<std::string, std::string> {{"k", "v"}};
    auto copy = LineItemAdjustmentDtoExtensions::Clone(line);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, line);
    EXPECT_EQ(*copy, *Line("gems", -4));
    EXPECT_FALSE(LineItemAdjustmentDtoExtensions::Clone(std::make_shared<LineItemAdjustmentDto>())->CommodityKey);
    EXPECT_EQ(LineItemAdjustmentDtoExtensions::Clone(nullptr), nullptr);
}

} // namespace
} // namespace ruvo
