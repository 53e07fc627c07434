// The inventory replies (owned lines, the whole inventory, transaction replies and their extra data),
// the redemption request, the inventory as a list of commodity records, the item type, and the
// inventory service's own cached record.
#include "core/economy/Inventory.h"
#include "core/economy/InventoryGetResponse.h"
#include "core/economy/InventoryItemType.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/RedemptionTokenRequest.h"
#include "core/wire/Serializers.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace ruvo {
namespace {

using namespace testing;
using Numbers = std::vector<std::uint32_t>;
using Strings = std::vector<std::string>;
using wire::WireErrorKind;

// Builds the small records the tests share. The expected bytes are written out by hand, so a
// changed field number, order or presence rule fails here even when writing and reading still
// agree with each other.
class InventoryRecords : public ::testing::Test {
protected:
    // Sets the count only, so Modified keeps the zero date-time. That is why every owned line
    // built here ends in 12 04 08 01 10 0F when written.
    static std::shared_ptr<UserInventoryLineItemDto> Owned(std::int32_t count)
    {
        auto line = std::make_shared<UserInventoryLineItemDto>();
        line->Count = count;
        return line;
    }
    static std::shared_ptr<LineItemAdjustmentDto> Line(std::string key, std::int32_t quantity)
    {
        auto line = std::make_shared<LineItemAdjustmentDto>();
        line->CommodityKey = std::move(key);
        line->Quantity = quantity;
        return line;
    }

    // As a fixture member it is constructed before each test body and destroyed after it, so it
    // covers every count a test creates.
    ScrambledValues _scrambling;
};

// Count and Modified are written even at their defaults, while the optional dates depend on being
// set. Both cases are checked in bytes and then read back.
TEST_F(InventoryRecords, AnOwnedLineWritesCountAndModifiedAlwaysAndItsDatesWhenSet)
{
    // Count 0 and the zero date-time, nothing else.
    EXPECT_EQ(BytesOf(UserInventoryLineItemDto {}), Hex("08 00 12 04 08 01 10 0F"));
    auto empty = ValueOf<UserInventoryLineItemDto>(BytesOf(UserInventoryLineItemDto {}));
    EXPECT_FALSE(empty.RechargeDate || empty.Created);

    auto line = Owned(12);
    line->Modified = DateTime(2024, 5, 6);
    line->RechargeDate = DateTime(2024, 5, 6, 7, 0, 0);
    // Dates are a zigzag number and a unit. 92 B6 02 is 39698, which halves to 19849 days since
    // 1970, or 6 May 2024; no unit follows, so it counts days. BE 93 3A is 952766, which halves to
    // 476383 hours, with unit 1 in field 2: 19849 * 24 + 7.
    const Bytes bytes = Hex("08 0C 12 04 08 92 B6 02 1A 06 08 BE 93 3A 10 01");
    EXPECT_EQ(BytesOf(*line), bytes);
    auto back = ValueOf<UserInventoryLineItemDto>(bytes);
    EXPECT_EQ(back.Count, 12);
    EXPECT_EQ(back.Modified, line->Modified);
    EXPECT_EQ(back.RechargeDate, line->RechargeDate);
    EXPECT_FALSE(back.Created);

    auto clone = back.Clone();
    // Compares the stored form instead of the plain number, so a clone that decoded the count and
    // encoded it again could fail even though both sides still mean 12.
    EXPECT_EQ(clone->Count.Scrambled(), back.Count.Scrambled()) << "a shallow copy: the count as stored";
    EXPECT_EQ(BytesOf(*clone), bytes);
}

// Covers the table as field 1 of the reply: a normal entry, an entry with no line, no entries at
// all, and the two key errors.
TEST_F(InventoryRecords, TheWholeInventoryReadsIntoTheTableItStartsWith)
{
    InventoryResponse inventory;
    inventory.OwnedItems["a"] = Owned(1);
    inventory.OwnedItems["b"] = nullptr;
    // The first entry has 13 bytes: 3 for key "a", 2 for the header of the line and 8 for the line
    // itself. The second has only its 3 key bytes, because a null line is left out.
    const Bytes bytes = Hex("0A 0D 0A 01 61 12 08 08 01 12 04 08 01 10 0F 0A 03 0A 01 62");
    EXPECT_EQ(BytesOf(inventory), bytes);
    auto back = ValueOf<InventoryResponse>(bytes);
    ASSERT_EQ(back.OwnedItems.size(), 2U);
    EXPECT_EQ(back.OwnedItems.at("a")->Count, 1);
    EXPECT_EQ(back.OwnedItems.at("b"), nullptr) << "an entry without field 2 adds its key with no line";

    EXPECT_TRUE(ValueOf<InventoryResponse>(Bytes {}).OwnedItems.empty()) << "empty, never none";
    EXPECT_EQ(BytesOf(InventoryResponse {}), Bytes {});
    // The same key twice within one message fails too; the later entry does not replace the
    // earlier one.
    EXPECT_EQ(
        ReadWire<InventoryResponse>(Hex("0A 03 0A 01 61 0A 03 0A 01 61")).Error.Kind, WireErrorKind::DuplicateKey);
    // This entry has an empty line in field 2 but no field 1, and a missing key is an error, not
    // an empty string.
    EXPECT_EQ(ReadWire<InventoryResponse>(Hex("0A 02 12 00")).Error.Kind, WireErrorKind::NullKey);
    // Reading adds to the table held: a key that is already there fails.
    InventoryResponse holding;
    holding.OwnedItems["a"] = Owned(9);
    EXPECT_EQ(ReadWire<InventoryResponse>(Hex("0A 03 0A 01 61"), holding).Error.Kind, WireErrorKind::DuplicateKey);
    // A new key joins the one already held, so "a" and "b" make 2.
    EXPECT_EQ(ValueOf<InventoryResponse>(Hex("0A 03 0A 01 62"), holding).OwnedItems.size(), 2U);
}

// Writes and reads the bare table through the numbered serializers instead of as a member of the
// reply, and expects the same bytes either way.
TEST_F(InventoryRecords, TheTableIsAlsoAWholeMessageOfItsOwn)
{
    Serializers model;
    InventoryResponse inventory;
    inventory.OwnedItems["a"] = Owned(1);
    const auto key = Serializers::GetKey<InventoryResponse::OwnedItemsMap>();
    // This is the number the table is declared with in InventoryResponse.h; changing it there must
    // fail here.
    EXPECT_EQ(key, 119);

    Bytes bytes;
    wire::ProtoWriter writer(bytes);
    // The value is passed as a shared pointer to the table, the same form that Deserialize takes
    // and returns below.
    model.Serialize(key, std::make_shared<InventoryResponse::OwnedItemsMap>(inventory.OwnedItems), writer);
    writer.Finish();
    EXPECT_EQ(bytes, BytesOf(inventory)) << "entries in field 1, as the inventory writes them";

    // Other fields are skipped; entries add to the table handed in.
    auto held = std::make_shared<InventoryResponse::OwnedItemsMap>();
    (*held)["z"] = nullptr;
    // 10 05 is field 2 with the number 5, which the table does not know. It comes first to show
    // that reading carries on to the entries after it.
    const Bytes withOther = Concat({Hex("10 05"), bytes});
    wire::ProtoReader reader(withOther);
    auto read = std::any_cast<std::shared_ptr<InventoryResponse::OwnedItemsMap>>(model.Deserialize(key, held, reader));
    EXPECT_TRUE(reader.Ok());
    // The pointer handed in comes back: the entries went into the caller's table, not a new one.
    // With "z" already there and "a" read, it holds 2.
    EXPECT_EQ(read, held);
    EXPECT_EQ(read->size(), 2U);
    EXPECT_EQ(read->at("a")->Count, 1);

    // Only the plain table: any other map class is refused.
    Bytes refused;
    wire::ProtoWriter other(refused);
    model.Serialize(key, std::unordered_map<std::string, std::shared_ptr<UserInventoryLineItemDto>> {}, other);
    // The refusal is recorded on the writer by Serialize itself, so it can be checked without
    // calling Finish.
    EXPECT_EQ(other.Error().Kind, WireErrorKind::InvalidCast);
}

// Values here are raw bytes, for which a repeated field 2 inside one entry appends. The table is
// optional, so an empty message leaves it absent, unlike the owned items of an inventory.
TEST_F(InventoryRecords, ExtraDataJoinsTheBytesOfARepeatedValue)
{
    InventoryExtraData extra;
    extra.Data = std::map<std::string, Bytes> {{"k", Bytes {1, 2}}, {"e", Bytes {}}};
    // The map sorts its keys, so "e" is written before "k" whatever the order above. The empty
    // value of "e" is still written, as 12 00.
    const Bytes bytes = Hex("0A 05 0A 01 65 12 00 0A 07 0A 01 6B 12 02 01 02");
    EXPECT_EQ(BytesOf(extra), bytes);
    EXPECT_EQ(ValueOf<InventoryExtraData>(bytes).Data, extra.Data);
    // One entry of 10 bytes holds key "k" and field 2 twice, first 01 02 and then 03, which read
    // as the single value 1, 2, 3.
    EXPECT_EQ(ValueOf<InventoryExtraData>(Hex("0A 0A 0A 01 6B 12 02 01 02 12 01 03")).Data->at("k"), (Bytes {1, 2, 3}));
    EXPECT_FALSE(ValueOf<InventoryExtraData>(Bytes {}).Data);
    EXPECT_EQ(ReadWire<InventoryExtraData>(Hex("0A 03 12 01 01")).Error.Kind, WireErrorKind::NullKey);
}

// Nests the three parts in one reply and checks that each is optional by itself, then that a
// derived line item is refused in the list of plain ones.
TEST_F(InventoryRecords, ATransactionReplyCarriesInventoryAdjustmentsAndExtraData)
{
    InventoryTransactionResponse transaction;
    transaction.Inventory = std::make_shared<InventoryResponse>();
    transaction.Inventory->OwnedItems["a"] = Owned(3);
    transaction.Adjustments = std::make_shared<InventoryAdjustmentDto>();
    transaction.Adjustments->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {Line("a", 2)};
    transaction.ExtraData = std::make_shared<InventoryExtraData>();
    // Field 1 holds the 15 bytes of the inventory, field 2 the 7 bytes of the adjustments, and
    // field 3 has length 0. That last part is present but empty, so it reads back as a record
    // without data and not as null.
    const Bytes bytes = Hex("0A 0F 0A 0D 0A 01 61 12 08 08 03 12 04 08 01 10 0F 12 07 0A 05 0A 01 61 10 02 1A 00");
    EXPECT_EQ(BytesOf(transaction), bytes);
    auto back = ValueOf<InventoryTransactionResponse>(bytes);
    ASSERT_TRUE(back.Inventory && back.Adjustments && back.ExtraData);
    EXPECT_EQ(back.Inventory->OwnedItems.at("a")->Count, 3);
    EXPECT_EQ(*back.Adjustments->Adjustments->front(), *Line("a", 2));
    EXPECT_FALSE(back.ExtraData->Data);

    auto empty = ValueOf<InventoryTransactionResponse>(Bytes {});
    EXPECT_FALSE(empty.Inventory || empty.Adjustments || empty.ExtraData);

    auto granted = std::make_shared<GrantedLineItemAdjustmentDto>();
    // The list holds pointers to the base record, so the compiler accepts the derived one. The
    // writer checks the real type of the element and stops with an error, so derived fields are
    // never dropped silently.
    transaction.Adjustments->Adjustments->push_back(granted);
    EXPECT_EQ(WriteWire(transaction).Error.Kind, WireErrorKind::UnexpectedSubtype);
}

// Checks the conversion at each level of absence, then with three items of which two share a key.
TEST_F(InventoryRecords, GrantedModelsTakeKeyQuantityMetadataAndTheInstanceIdsOfTheirKey)
{
    InventoryTransactionResponse transaction;
    EXPECT_FALSE(transaction.ToGrantedLineItemAdjustmentModels()) << "no adjustments: none, not an empty list";
    transaction.Adjustments = std::make_shared<InventoryAdjustmentDto>();
    // The adjustments record now exists but its list is still absent, which is the second way to
    // get no result.
    EXPECT_FALSE(transaction.ToGrantedLineItemAdjustmentModels());

    auto first = Line("a", 1);
    first->Tags = Strings {"t"};
    first->Metadata = std::map<std::string, std::string> {{"m", "1"}};
    // Items are converted one by one and not merged by key, so the two "a" items with quantities 1
    // and 5 must give two models.
    transaction.Adjustments->Adjustments
        = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {first, Line("a", 5), Line("b", -2)};
    // Only "a" has instance ids. Both "a" models get the whole list of two, and "b" gets none.
    transaction.Adjustments->CommodityInstanceIds
        = std::map<std::string, InventoryAdjustmentDto::InstanceIds> {{"a", Strings {"i1", "i2"}}};
    auto models = transaction.ToGrantedLineItemAdjustmentModels();
    ASSERT_TRUE(models);
    ASSERT_EQ(models->size(), 3U);
    EXPECT_EQ((*models)[0].CommodityKey, "a");
    EXPECT_EQ((*models)[0].Quantity, 1);
    EXPECT_EQ((*models)[0].Metadata, first->Metadata);
    EXPECT_FALSE((*models)[0].Tags) << "tags are not taken over";
    EXPECT_EQ((*models)[0].CommodityInstanceIds, (Strings {"i1", "i2"}));
    EXPECT_EQ((*models)[1].CommodityInstanceIds, (*models)[0].CommodityInstanceIds) << "same key, same list";
    // A negative quantity passes through unchanged.
    EXPECT_EQ((*models)[2].Quantity, -2);
    EXPECT_FALSE((*models)[2].CommodityInstanceIds);
}

// The key is optional, so an unset one writes no bytes at all. When set it is field 1 with its
// length, here 3 bytes for "tok".
TEST_F(InventoryRecords, RedemptionRequestWritesItsKeyWhenSet)
{
    EXPECT_EQ(BytesOf(RedemptionTokenRequest {}), Bytes {});
    RedemptionTokenRequest request;
    request.RedemptionTokenCommodityKey = "tok";
    EXPECT_EQ(BytesOf(request), Hex("0A 03 74 6F 6B"));
    EXPECT_EQ(ValueOf<RedemptionTokenRequest>(Hex("0A 03 74 6F 6B")).RedemptionTokenCommodityKey, "tok");
}

// Unlike the owned items, this inventory is a list, so its items carry their own key. The list is
// present from the start, while gifts stay absent until set.
TEST_F(InventoryRecords, TheInventoryListStartsWithEmptyItemsAndNoGifts)
{
    InventoryGetResponse list;
    EXPECT_EQ(BytesOf(list), Bytes {});
    auto info = std::make_shared<InventoryInfo>();
    info->CommodityKey = "k";
    info->Quantity = 3;
    list.Items.push_back(info);
    // The info record: field 1, key 5, consumable 7 and quantity 101 only.
    const Bytes bytes = Hex("12 0A 08 00 2A 01 6B 38 00 A8 06 03");
    // The list is field 2 and its one element has 10 bytes. Quantity 3 sits behind the two-byte
    // tag A8 06, which is 808, or field 101 as a plain number.
    EXPECT_EQ(BytesOf(list), bytes);
    auto back = ValueOf<InventoryGetResponse>(bytes);
    EXPECT_FALSE(back.Gifts);
    ASSERT_EQ(back.Items.size(), 1U);
    EXPECT_EQ(back.Items[0]->Quantity, 3);
    EXPECT_FALSE(back.Items[0]->Cap || back.Items[0]->RechargeAmount || back.Items[0]->RechargeTime);
    EXPECT_FALSE(
        back.Items[0]->CommodityMappedValue || back.Items[0]->RechargeStartTime || back.Items[0]->ModifiedDate);
    EXPECT_TRUE(ValueOf<InventoryGetResponse>(Bytes {}).Items.empty());

    // The optional cap is written because it is set, although its value is 0. Together with the
    // date it adds fields 8 and 103 to the four that are written before.
    info->Cap = 0;
    info->ModifiedDate = DateTime(1970, 1, 2);
    EXPECT_EQ(FieldNumbers(BytesOf(*info)), (Numbers {1, 5, 7, 8, 101, 103}));
    // A list has no way to write a missing element, so a null one fails the write, whereas a table
    // entry may leave out its value.
    list.Items.push_back(nullptr);
    EXPECT_EQ(WriteWire(list).Error.Kind, WireErrorKind::NullElement);

    Response<InventoryGetResponse> envelope;
    envelope.Data = std::make_shared<InventoryGetResponse>();
    // The payload is field 101, tag AA 06, with length 0: an empty list is still sent as present
    // data. The envelope also writes its own field 2 as 1, but the next line shows that reading
    // does not need it.
    EXPECT_EQ(BytesOf(envelope), Hex("10 01 AA 06 00"));
    EXPECT_TRUE(ValueOf<Response<InventoryGetResponse>>(Hex("AA 06 00")).Data->Items.empty());
}

// Runs the enum through the numbered serializers, where it is a message with the value in field 1,
// and tries an undeclared number in both directions.
TEST_F(InventoryRecords, TheItemTypeIsStrictAsAWholeMessage)
{
    Serializers model;
    const auto key = Serializers::GetKey<InventoryItemType>();
    // Returns the bytes together with the error kind, because after a refused value the bytes
    // alone mean nothing.
    auto write = [&](InventoryItemType type) {
        Bytes bytes;
        wire::ProtoWriter writer(bytes);
        model.Serialize(key, type, writer);
        writer.Finish();
        return std::make_pair(bytes, writer.Error().Kind);
    };
    // A failed read may give no value, and then Own is filled in. Own is also a real result, so
    // the error kind has to be checked to tell the two apart.
    auto read = [&](const Bytes& bytes) {
        wire::ProtoReader reader(bytes);
        auto value = model.Deserialize(key, {}, reader);
        return std::make_pair(
            value.has_value() ? std::any_cast<InventoryItemType>(value) : InventoryItemType::Own, reader.Error().Kind);
    };
    EXPECT_EQ(write(InventoryItemType::Giftable).first, Hex("08 01"));
    // Own is written although its number is 0, so the message is never empty.
    EXPECT_EQ(write(InventoryItemType::Own).first, Hex("08 00"));
    // The cast produces a number that has no named value, which the compiler allows and the strict
    // table refuses.
    EXPECT_EQ(write(static_cast<InventoryItemType>(2)).second, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(read(Hex("08 01")), std::make_pair(InventoryItemType::Giftable, WireErrorKind::None));
    EXPECT_EQ(read(Hex("08 02")).second, WireErrorKind::UnknownEnumValue);
}

// Guards data that already exists: changing a field number or type of the item would make stored
// inventories unreadable, or read them wrongly.
TEST_F(InventoryRecords, TheCachedInventoryOfTheCurrentServiceStillReads)
{
    // What the inventory service stores today for two items (its disk cache holds these bytes,
    // scrambled): numbers 2 to 5 of an item are not used.
    const Bytes cached = Hex("0A 28 0A 09 42 6F 6E 75 73 52 6F 6C 6C 12 1B 08 05 32 09 42 6F 6E 75 73 52 6F 6C 6C"
                             " 3A 04 08 92 B6 02 42 06 08 BE 93 3A 10 01"
                             " 0A 13 0A 05 53 74 61 72 73 12 0A 08 FA 01 32 05 53 74 61 72 73");
    // The first entry has 40 bytes: 11 for the key "BonusRoll" and 29 for the item with fields 1,
    // 6, 7 and 8. The second has 19 and no dates. Its quantity FA 01 is 122 + 128 = 250.
    auto inventory = ValueOf<Inventory>(cached);
    ASSERT_TRUE(inventory.InventoryItems);
    ASSERT_EQ(inventory.InventoryItems->size(), 2U);
    auto rolls = inventory.Get("BonusRoll");
    ASSERT_TRUE(rolls);
    EXPECT_EQ(rolls->Quantity, 5);
    EXPECT_EQ(rolls->CommodityKey, "BonusRoll");
    EXPECT_EQ(rolls->ModifiedDate, DateTime(2024, 5, 6));
    EXPECT_EQ(rolls->RechargeStartTime, DateTime(2024, 5, 6, 7, 0, 0));
    EXPECT_EQ(inventory.GetQuantity("Stars"), 250);
    EXPECT_FALSE(inventory.Get("Stars")->ModifiedDate);
    // This holds only because the entries were stored in the order the table writes them and
    // absent dates stay unwritten.
    EXPECT_EQ(BytesOf(inventory), cached) << "and is stored again unchanged";

    // An item skips the numbers it does not use; a new inventory holds an empty table.
    EXPECT_EQ(ValueOf<InventoryItem>(Hex("08 04 10 09 32 01 6B")).Quantity, 4);
    EXPECT_TRUE(Inventory {}.InventoryItems && Inventory {}.InventoryItems->empty());
}

} // namespace
} // namespace ruvo
