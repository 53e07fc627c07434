// Economy records against the reference Protocol Buffers library: what we write, it reads with the
// same values and writes back byte for byte; what it writes, we read.
#include "core/economy/testdata/EconomyCrossCheck.pb.h"

#include "core/economy/InventoryTransactionResponse.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ruvo {
namespace {

using namespace testing;
namespace pb = economy_crosscheck;

class EconomyCrossCheck : public ::testing::Test {
protected:
    // A fixture member is built before the test body starts and destroyed after it ends, and
    // googletest makes a new fixture object for each test.
    ScrambledValues _scrambling;
};

// Builds a line whose key is always set, even when it is empty: Line("", 0) holds an empty key,
// while a default-built line holds none. The test below relies on that difference.
std::shared_ptr<LineItemAdjustmentDto> Line(std::string key, std::int32_t quantity)
{
    auto line = std::make_shared<LineItemAdjustmentDto>();
    line->CommodityKey = std::move(key);
    line->Quantity = quantity;
    return line;
}

// Fills one reply with edge values, has the reference parse the bytes, checks the parsed values
// one by one, then serialises the parsed message again to compare it with the bytes it came from.
TEST_F(EconomyCrossCheck, TheReferenceReadsOurTransactionReplyAndWritesTheSameBytes)
{
    InventoryTransactionResponse transaction;
    transaction.Inventory = std::make_shared<InventoryResponse>();
    auto owned = std::make_shared<UserInventoryLineItemDto>();
    owned->Count = std::numeric_limits<std::int32_t>::max();
    owned->Modified = DateTime(2024, 5, 6, 7, 8, 9);
    owned->Created = DateTime(2020, 1, 1);
    transaction.Inventory->OwnedItems["BonusRoll"] = owned;
    // A null item keeps its key: the entry goes out with a key and no value, so the reference
    // counts two entries and finds no value in the second.
    transaction.Inventory->OwnedItems["Stars"] = nullptr;
    transaction.Adjustments = std::make_shared<InventoryAdjustmentDto>();
    auto tagged = Line("BonusRoll", -3);
    tagged->Tags = std::vector<std::string> {"a", ""};
    // Listed as k then e, but std::map orders by key, so e is written first and is what
    // metadata(0) finds below.
    tagged->Metadata = std::map<std::string, std::string> {{"k", "v"}, {"e", ""}};
    transaction.Adjustments->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {
        tagged, Line("", 0), std::make_shared<LineItemAdjustmentDto>()};
    // The entry for x still writes its key. A repeated field cannot tell a missing list from an
    // empty one, so the reference reports zero values for it.
    transaction.Adjustments->CommodityInstanceIds = std::map<std::string, InventoryAdjustmentDto::InstanceIds> {
        {"BonusRoll", std::vector<std::string> {"i1", "i2"}}, {"x", std::nullopt}};
    auto partial = std::make_shared<PartialAdjustmentDto>();
    partial->OriginalQuantity = -10;
    partial->ActualQuantity = std::numeric_limits<std::int32_t>::min();
    transaction.Adjustments->PartialAdjustments = std::vector<std::shared_ptr<PartialAdjustmentDto>> {partial};
    transaction.ExtraData = std::make_shared<InventoryExtraData>();
    transaction.ExtraData->Data = std::map<std::string, Bytes> {{"blob", Bytes {0, 255, 7}}};
    const Bytes ours = BytesOf(transaction);

    pb::InventoryTransactionResponseProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    // Parsing also succeeds when a field number is not in the schema and sets that field aside, so
    // this needs its own check.
    EXPECT_TRUE(reference.unknown_fields().empty());
    ASSERT_EQ(reference.inventory().owned_items_size(), 2);
    const auto& line = reference.inventory().owned_items(0);
    EXPECT_EQ(line.key(), "BonusRoll");
    EXPECT_EQ(line.value().count(), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(line.value().has_modified());
    EXPECT_FALSE(line.value().has_recharge_date());
    EXPECT_TRUE(line.value().has_created());
    EXPECT_FALSE(reference.inventory().owned_items(1).has_value());
    const auto& adjustments = reference.adjustments();
    ASSERT_EQ(adjustments.adjustments_size(), 3);
    EXPECT_EQ(adjustments.adjustments(0).quantity(), -3);
    EXPECT_EQ(adjustments.adjustments(0).tags_size(), 2);
    EXPECT_EQ(adjustments.adjustments(0).metadata(0).key(), "e");
    // The empty key of the second line must arrive as present and the third line's as absent,
    // while the quantity is written even for a line that never set it.
    EXPECT_TRUE(adjustments.adjustments(1).has_commodity_key());
    EXPECT_FALSE(adjustments.adjustments(2).has_commodity_key());
    EXPECT_TRUE(adjustments.adjustments(2).has_quantity());
    EXPECT_EQ(adjustments.commodity_instance_ids(0).value_size(), 2);
    EXPECT_EQ(adjustments.commodity_instance_ids(1).value_size(), 0);
    EXPECT_EQ(adjustments.partial_adjustments(0).actual_quantity(), std::numeric_limits<std::int32_t>::min());
    // The length 3 has to be given: the first byte is zero, so a string built from the bare
    // literal would be empty.
    EXPECT_EQ(reference.extra_data().data(0).value(), std::string("\0\xFF\x07", 3));
    // Equal bytes need the same order on both sides. The map entries are repeated messages in the
    // reference, reached by index, so it writes them back in the order it read them.
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);
}

// Goes the other way and fills the reference message sparsely, so the read also shows what becomes
// of fields that never arrived.
TEST_F(EconomyCrossCheck, WeReadTheReferenceTransactionReply)
{
    pb::InventoryTransactionResponseProto reference;
    auto* entry = reference.mutable_inventory()->add_owned_items();
    entry->set_key("Stars");
    entry->mutable_value()->set_count(-1);
    entry->mutable_value()->mutable_recharge_date()->set_value(1); // one day after the epoch
    auto* line = reference.mutable_adjustments()->add_adjustments();
    line->set_quantity(42);
    line->add_tags("t");
    auto* ids = reference.mutable_adjustments()->add_commodity_instance_ids();
    ids->set_key("Stars");
    ids->add_value("i");
    reference.mutable_adjustments()->add_partial_adjustments()->set_commodity_key("p");
    auto* blob = reference.mutable_extra_data()->add_data();
    blob->set_key("b");
    blob->set_value(std::string("\x01\x02", 2));

    auto read = ValueOf<InventoryTransactionResponse>(Text(reference.SerializeAsString()));
    // Asserted first because the lines below dereference all three pointers.
    ASSERT_TRUE(read.Inventory && read.Adjustments && read.ExtraData);
    const auto& owned = read.Inventory->OwnedItems.at("Stars");
    EXPECT_EQ(owned->Count, -1);
    EXPECT_EQ(owned->RechargeDate, DateTime(1970, 1, 2));
    EXPECT_EQ(owned->Modified, DateTime()) << "absent: the record's zero date-time";
    ASSERT_TRUE(read.Adjustments->Adjustments);
    EXPECT_EQ(read.Adjustments->Adjustments->front()->Quantity, 42);
    // A key that was not sent reads as absent, not as an empty string; a plain number such as
    // OriginalQuantity below reads as 0.
    EXPECT_FALSE(read.Adjustments->Adjustments->front()->CommodityKey);
    EXPECT_EQ(read.Adjustments->CommodityInstanceIds->at("Stars"), std::vector<std::string> {"i"});
    EXPECT_EQ(read.Adjustments->PartialAdjustments->front()->OriginalQuantity, 0);
    EXPECT_EQ(read.ExtraData->Data->at("b"), (Bytes {1, 2}));
}

} // namespace
} // namespace ruvo
