/*
 * Checks the wire form, log text and file names of client actions, together with the batch, the
 * reply and ClientEffect. BytesOf encodes a value and ValueOf decodes one, so a test compares
 * either with hand-written bytes or with the value it sent. RootFields is the shared encoding of
 * the root's three fields: an action compared with it must have the id "a", Timestamp 5 and 1.5
 * seconds. Where an error is expected, WriteWire and ReadWire give access to its kind.
 */
#include "core/common/messages/ClientEffect.h"
#include "core/common/messages/actions/ClientActionsRequest.h"
#include "core/common/messages/actions/ClientActionsResponse.h"
#include "core/common/messages/actions/TransactionClientAction.h"
#include "core/economy/EquipVanityItemClientAction.h"
#include "core/economy/InternalPurchaseAction.h"
#include "core/progression/PlayerXpDebugGrantAction.h"
#include "core/progression/PlayerXpLevelUpAction.h"
#include "core/progression/PlayerXpMigrateAction.h"
#include "core/wire/Serializers.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

// Fields 1 to 3 of an action with the id "a", Timestamp 5 and 1.5 seconds.
const Bytes RootFields {0x0A, 0x01, 'a', 0x10, 0x05, 0x1D, 0x00, 0x00, 0xC0, 0x3F};

// Pins the exact bytes, because the order of the nested message and the repeated root fields is
// part of the format. The same bytes are then read back to show that the repetition does no harm
// to the values.
TEST(ClientActionRecords, SubtypeIsNestedFirstAndCarriesTheRootFieldsTwice)
{
    auto action = std::make_shared<EquipVanityItemClientAction>();
    action->Id = "a";
    action->Timestamp = 5;
    action->SecondsSinceSessionStart = 1.5f;
    action->CommodityKey = "k";
    action->VanityItemType = "t";
    std::shared_ptr<ClientAction> root = action;

    // A tag is the field number times 8 plus the wire type, which is 2 for text. Field 101 gives
    // 810, written in base 128 as 0xAA 0x06, and field 102 gives 818, written as 0xB2 0x06.
    Bytes nested = Concat({RootFields, {0xAA, 0x06, 0x01, 'k', 0xB2, 0x06, 0x01, 't'}});
    // Field 100 holds the subtype's message: 100 * 8 + 2 is 802, or 0xA2 0x06.
    Bytes expected = Concat({Delimited({0xA2, 0x06}, nested), RootFields});
    EXPECT_EQ(BytesOf(root), expected);

    // Through the model's dispatch a subtype is written under its root's key.
    Bytes dispatched;
    {
        wire::ProtoWriter writer(dispatched);
        Serializers().Serialize(Serializers::GetKey<EquipVanityItemClientAction>(), root, writer);
    }
    // 249 is the key of ClientAction itself; the subtype has none of its own.
    EXPECT_EQ(Serializers::GetKey<EquipVanityItemClientAction>(), 249);
    EXPECT_EQ(dispatched, expected);

    auto read = ValueOf<std::shared_ptr<ClientAction>>(expected);
    auto equip = std::dynamic_pointer_cast<EquipVanityItemClientAction>(read);
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->Id, "a");
    EXPECT_EQ(equip->Timestamp, 5);
    EXPECT_EQ(equip->CommodityKey, "k");
    EXPECT_EQ(equip->VanityItemType, "t");
}

// Builds an adjustment with just a key and a quantity, used both for the value sent and for the
// value expected.
LineItemAdjustmentDto Line(std::string key, std::int32_t quantity)
{
    LineItemAdjustmentDto line;
    line.CommodityKey = std::move(key);
    line.Quantity = quantity;
    return line;
}

// Sends one action of each kind in a single batch and checks that type, Id and order survive. The
// later casts rely on the positions in the batch: 1 is the transaction, 2 the purchase and 5 the
// debug grant.
TEST(ClientActionRecords, EverySubtypeReadsBackAsItself)
{
    testing::ScrambledValues scrambling;
    auto transaction = std::make_shared<TransactionClientAction>();
    transaction->Adjustments = {std::make_shared<LineItemAdjustmentDto>(Line("dice", -3))};
    auto purchase = std::make_shared<InternalPurchaseAction>();
    purchase->IapSku = "sku";
    purchase->PurchaseLimitReset = TimeSpan::FromHours(1);
    auto levelUp = std::make_shared<PlayerXpLevelUpAction>();
    levelUp->Levels = {std::make_shared<PlayerXpLevelDto>()};
    auto grant = std::make_shared<PlayerXpDebugGrantAction>();
    grant->Value = 7;

    ClientActionsRequest batch;
    batch.ClientActions = {std::make_shared<ClientAction>(), transaction, purchase, levelUp,
        std::make_shared<PlayerXpMigrateAction>(), grant, std::make_shared<EquipVanityItemClientAction>()};
    auto read = ValueOf<ClientActionsRequest>(BytesOf(batch));
    // Must stop the test on a mismatch, since the loop indexes both lists by the size of the sent
    // one.
    ASSERT_EQ(read.ClientActions->size(), batch.ClientActions->size());
    for (std::size_t i = 0; i < batch.ClientActions->size(); ++i) {
        const ClientAction& sent = *(*batch.ClientActions)[i];
        const ClientAction& got = *(*read.ClientActions)[i];
        EXPECT_EQ(typeid(got), typeid(sent)) << i;
        // Each action is constructed with a random Id, so equality shows that the reader replaced
        // its own with the one sent.
        EXPECT_EQ(got.Id, sent.Id) << i;
    }
    auto readTransaction = std::dynamic_pointer_cast<TransactionClientAction>((*read.ClientActions)[1]);
    // The lists hold pointers, so both levels are dereferenced to compare the contents and not the
    // addresses.
    EXPECT_EQ(*(*readTransaction->Adjustments)[0], Line("dice", -3));
    EXPECT_EQ(std::dynamic_pointer_cast<InternalPurchaseAction>((*read.ClientActions)[2])->PurchaseLimitReset,
        TimeSpan::FromHours(1));
    EXPECT_EQ(std::dynamic_pointer_cast<PlayerXpDebugGrantAction>((*read.ClientActions)[5])->Value, 7);
}

// Covers input that differs from what the writer produces: a missing Id, a subtype field that is
// not registered, root fields ahead of the subtype, and no bytes at all.
TEST(ClientActionRecords, RootReaderTakesFieldsAndSubtypesInAnyOrder)
{
    // A plain action with no Id writes fields 2 and 3; read back it gets a fresh Id.
    auto plain = std::make_shared<ClientAction>();
    plain->Id.reset();
    Bytes bytes = BytesOf(std::shared_ptr<ClientAction>(plain));
    // An absent optional writes nothing, but Timestamp and the seconds are plain numbers and are
    // written even when zero.
    EXPECT_EQ(bytes, (Bytes {0x10, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x00}));
    auto fresh = ValueOf<std::shared_ptr<ClientAction>>(bytes);
    ASSERT_TRUE(fresh && fresh->Id);
    EXPECT_EQ(fresh->Id->size(), 32u);

    // An unknown subtype field (100005) is skipped: a plain action with the outer values.
    auto unknown
        = ValueOf<std::shared_ptr<ClientAction>>(Concat({Delimited({0xAA, 0xEA, 0x30}, {0x08, 0x01}), RootFields}));
    const ClientAction& plainAction = *unknown;
    EXPECT_EQ(typeid(plainAction), typeid(ClientAction));
    EXPECT_EQ(unknown->Id, "a");

    // Root fields first, then 100000 holding field 101 alone.
    Bytes line = Delimited({0xAA, 0x06}, Delimited({0x0A}, Text("dice")));
    // The root fields arrive before the reader can know the subtype, and the nested message does
    // not repeat them. The checks below therefore show that values already read are carried over
    // into the TransactionClientAction.
    auto late = ValueOf<std::shared_ptr<ClientAction>>(Concat({RootFields, Delimited({0x82, 0xEA, 0x30}, line)}));
    auto transaction = std::dynamic_pointer_cast<TransactionClientAction>(late);
    ASSERT_TRUE(transaction);
    EXPECT_EQ(transaction->Id, "a");
    EXPECT_EQ(transaction->Timestamp, 5);
    EXPECT_FLOAT_EQ(transaction->SecondsSinceSessionStart, 1.5f);
    ASSERT_EQ(transaction->Adjustments->size(), 1u);
    EXPECT_EQ((*transaction->Adjustments)[0]->CommodityKey, "dice");

    // Empty input still yields an action, with the Id from its constructor.
    EXPECT_EQ(ValueOf<std::shared_ptr<ClientAction>>({})->Id->size(), 32u);
}

TEST(ClientActionRecords, ActionTextShowsTypeIdTimeAndSeconds)
{
    ClientAction action;
    action.Id = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(action.ToString(),
        "Type: ClientAction | Id: 0123456789abcdef0123456789abcdef | TimeStamp: " + DateTime::MinValue().ToString()
            + " | SecondsSinceStart: 0");

    EquipVanityItemClientAction equip;
    equip.Timestamp = -1; // outside the date-time range, as a corrupt file may hold
    // With position 0, rfind matches only at the start, so this is a prefix check.
    EXPECT_EQ(equip.ToString().rfind("Type: EquipVanityItemClientAction | ", 0), 0u);
    EXPECT_NE(equip.ToString().find("TimeStamp: -1 |"), std::string::npos);
}

// Accepts both GUID forms, in either letter case, and rejects near misses: a slash or a "g" among
// 32 characters, 33 digits, and an underscore at index 23 where the last hyphen belongs.
TEST(ClientActionRecords, FileNamesOnlyFromClientMadeIds)
{
    ClientAction action;
    EXPECT_EQ(ClientActionFileName(action.Id), *action.Id + ".ca");
    EXPECT_EQ(ClientActionFileName("00112233-4455-6677-8899-AABBCCDDEEFF"), "00112233-4455-6677-8899-AABBCCDDEEFF.ca");
    for (const char* bad :
        {"", "../../etc/passwd", "0123456789abcdef0123456789abcde/", "0123456789abcdef0123456789abcdeg",
            "0123456789abcdef0123456789abcdef0", "00112233-4455-6677-8899_aabbccddeeff", "..", "a.ca"}) {
        EXPECT_FALSE(ClientActionFileName(bad)) << bad;
    }
    EXPECT_FALSE(ClientActionFileName(std::nullopt));
}

// Absent lists must differ from lists with elements on both paths: reading no bytes, and reading a
// reply in which only some fields were set.
TEST(ClientActionRecords, ResponseListsStayAbsentUntilAnElementArrives)
{
    auto empty = ValueOf<ClientActionsResponse>({});
    EXPECT_FALSE(empty.Processed || empty.Unprocessed || empty.Failed || empty.FailedDetails || empty.RetryAfter);

    ClientActionsResponse reply;
    reply.Processed = {"a"};
    reply.RetryAfter = TimeSpan::FromSeconds(30);
    auto info = std::make_shared<FailedClientActionInfo>();
    info->Id = "b";
    info->ErrorCode = 7;
    reply.FailedDetails = {info};
    auto read = ValueOf<ClientActionsResponse>(BytesOf(reply));
    EXPECT_EQ(read.Processed, (std::vector<std::string> {"a"}));
    // Unprocessed was never set, so it must come back absent and not as an empty list.
    EXPECT_FALSE(read.Unprocessed);
    EXPECT_EQ(read.RetryAfter, TimeSpan::FromSeconds(30));
    EXPECT_EQ((*read.FailedDetails)[0]->ErrorCode, 7);
}

// The enum is checked in both directions: the value 2 fails when written and when read, and is not
// passed on as a number.
TEST(ClientActionRecords, ClientEffectAcceptsOnlyNoneAndShine)
{
    EXPECT_EQ(BytesOf(ClientEffect::Shine), (Bytes {0x08, 0x01}));
    EXPECT_EQ(WriteWire(static_cast<ClientEffect>(2)).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<ClientEffect>({0x08, 0x02}).Error.Kind, wire::WireErrorKind::UnknownEnumValue);
}

} // namespace
} // namespace ruvo
