/*
 * Pins the exact bytes of the vanity records and reads them back, so a changed field number or
 * default shows up as a mismatch. Expected messages are put together by hand, with Delimited
 * placing key bytes and a length before its content. BytesOf and ValueOf run the two directions,
 * and ReadWire exposes the error of a failed read. The tests share no state but the map that
 * EquippedVanityItemsModel::Empty returns, which must stay empty.
 */
#include "core/common/messages/Response.h"
#include "core/economy/EquipVanityItemClientAction.h"
#include "core/economy/EquipVanityItemRequest.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/economy/EquippedVanityItemsModel.h"
#include "core/economy/VanityGameboardTradeIn.h"
#include "core/economy/VanityItems.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <typeinfo>

namespace ruvo {
namespace {

using namespace testing;

// UserId and VanityDazuCopiesOwned are written even at zero, as 10 00 (field 2) and 18 00 (field
// 3). The four bytes say nothing about the map, so the reader keeps the one a default record
// starts with.
TEST(VanityRecords, EmptyEquippedMapWritesOnlyTheScalarsAndReadsBackEmpty)
{
    EquippedVanityItems none;
    ASSERT_TRUE(none.Items);
    EXPECT_EQ(BytesOf(none), Hex("10 00 18 00"));
    const auto back = ValueOf<EquippedVanityItems>(Hex("10 00 18 00"));
    ASSERT_TRUE(back.Items) << "the record's own empty map, not none";
    EXPECT_TRUE(back.Items->empty());

    EquippedVanityItems equipped;
    equipped.Items = EquippedVanityItems::ItemMap {{"VanityDazu", "Dice.Gold"}, {"VanityFrames", std::nullopt}};
    equipped.UserId = 7;
    equipped.VanityDazuCopiesOwned = 3;
    // Both map entries are field 1 messages with the key as field 1 and the value as field 2. The
    // null value of VanityFrames is left out, and reading its key alone must give null again.
    const Bytes bytes = Concat(
        {Delimited({0x0A}, Concat({Delimited({0x0A}, Text("VanityDazu")), Delimited({0x12}, Text("Dice.Gold"))})),
            Delimited({0x0A}, Delimited({0x0A}, Text("VanityFrames"))), Hex("10 07 18 03")});
    EXPECT_EQ(BytesOf(equipped), bytes);
    EXPECT_EQ(ValueOf<EquippedVanityItems>(bytes), equipped);
}

// Unlike the record above, the model starts with no map at all, and a read that meets no entry
// must not create one.
TEST(VanityRecords, ModelWithoutItsMapStaysWithoutOne)
{
    const EquippedVanityItemsModel empty;
    EXPECT_FALSE(empty.Items);
    EXPECT_EQ(BytesOf(empty), Bytes {});
    EXPECT_FALSE(ValueOf<EquippedVanityItemsModel>(Bytes {}).Items);

    const Bytes bytes
        = Concat({Delimited({0x0A}, Concat({Delimited({0x0A}, Text("VanityDazu")), Delimited({0x12}, Text("d"))})),
            Delimited({0x0A}, Concat({Delimited({0x0A}, Text("VanityGameboards")), Delimited({0x12}, Text("g"))}))});
    const auto read = ValueOf<EquippedVanityItemsModel>(bytes);
    ASSERT_TRUE(read.Items);
    EXPECT_EQ(*read.Items, (EquippedVanityItemsModel::ItemMap {{"VanityDazu", "d"}, {"VanityGameboards", "g"}}));
    EXPECT_EQ(BytesOf(read), bytes);
    // Joining the bytes to themselves repeats both keys, which must fail the read instead of
    // letting the later entry win.
    EXPECT_EQ(ReadWire<EquippedVanityItemsModel>(Concat({bytes, bytes})).Error.Kind, wire::WireErrorKind::DuplicateKey);
}

// A null source and a source whose map is absent both convert to the map that Empty returns, so
// Items is set even when there was nothing to copy.
TEST(VanityRecords, ConversionsFromNoneShareOneUnchangeableEmptyMap)
{
    const EquippedVanityItemsModel first(nullptr);
    const EquippedVanityItemsModel second(nullptr);
    ASSERT_TRUE(first.Items);
    EXPECT_EQ(first.Items, second.Items);
    EXPECT_EQ(first.Items, EquippedVanityItemsModel::Empty());
    EXPECT_TRUE(first.Items->empty());
    static_assert(std::is_const_v<std::remove_reference_t<decltype(*first.Items)>>, "no holder changes a shared map");

    EquippedVanityItems withoutMap;
    withoutMap.Items.reset();
    EXPECT_EQ(EquippedVanityItemsModel(&withoutMap).Items, EquippedVanityItemsModel::Empty());

    // Reading into a model that holds the shared map leaves the shared map as it was.
    auto model = ValueOf<EquippedVanityItemsModel>(Delimited({0x0A}, Delimited({0x0A}, Text("k"))), first);
    // The entry has a key and no value, and still counts as one.
    EXPECT_EQ(model.Items->size(), 1U);
    EXPECT_TRUE(EquippedVanityItemsModel::Empty()->empty());
}

TEST(VanityRecords, ConversionCopiesEveryEntryWithANullValueAsEmptyText)
{
    EquippedVanityItems source;
    source.Items = EquippedVanityItems::ItemMap {{"VanityDazu", "Dice.Gold"}, {"VanityFrames", std::nullopt}};
    const EquippedVanityItemsModel model(&source);
    EXPECT_NE(model.Items, EquippedVanityItemsModel::Empty());
    // The null value becomes empty text; the entry itself must not be dropped.
    EXPECT_EQ(*model.Items, (EquippedVanityItemsModel::ItemMap {{"VanityDazu", "Dice.Gold"}, {"VanityFrames", ""}}));
    source.Items->clear();
    EXPECT_EQ(model.Items->size(), 2U) << "a copy, not the source's map";
    EXPECT_TRUE(EquippedVanityItemsModel(&source).Items->empty());
}

TEST(VanityRecords, EquipRequestsCarryTheKeyInTheirOwnFields)
{
    DazuEquipVanityItemRequest equip;
    equip.CommodityKey = "k";
    // A field's key is its number times 8 plus the wire type: 101 * 8 + 2 = 810, which as a varint
    // is AA 06. The length 01 and the letter k (6B) follow.
    EXPECT_EQ(BytesOf(equip), Hex("AA 06 01 6B"));
    EXPECT_EQ(ValueOf<DazuEquipVanityItemRequest>(Hex("0A 01 78 AA 06 01 6B")).CommodityKey, "k");
    EXPECT_FALSE(ValueOf<DazuEquipVanityItemRequest>(Hex("0A 01 78")).CommodityKey) << "field 1 is skipped";
    EXPECT_EQ(BytesOf(DazuEquipVanityItemRequest {}), Bytes {});

    EquipVanityItemRequest library;
    library.VanityItem = "VanityFrames";
    library.CommodityKey = "f";
    const Bytes bytes = Concat({Delimited({0x0A}, Text("VanityFrames")), Delimited({0x12}, Text("f"))});
    EXPECT_EQ(BytesOf(library), bytes);
    EXPECT_EQ(ValueOf<EquipVanityItemRequest>(bytes).VanityItem, "VanityFrames");
}

TEST(VanityRecords, EquipActionKeepsTheBaseFieldsInsideTheClientAction)
{
    // The action is written and read as a shared_ptr to ClientAction, so the derived type has to
    // survive the trip; the dynamic cast below proves that it did.
    auto action = std::make_shared<EquipVanityItemClientAction>();
    action->Id = "id";
    action->Timestamp = 638000000000000000;
    // 2.25 has an exact binary form, 0x40100000, so its little-endian bytes are 00 00 10 40.
    action->SecondsSinceSessionStart = 2.25f;
    action->CommodityKey = "frame.red";
    action->VanityItemType = "VanityFrames";
    const Bytes bytes = BytesOf(std::shared_ptr<ClientAction>(action));
    // The action's own message repeats the base fields before its own; the root carries them too.
    const Bytes base = Hex("0A 02 69 64 10 80 80 CC B5 EA B3 A8 ED 08 1D 00 00 10 40");
    const Bytes own
        = Concat({Delimited({0xAA, 0x06}, Text("frame.red")), Delimited({0xB2, 0x06}, Text("VanityFrames"))});
    // A2 06 is the key of field 100, which holds the derived message and comes before the root's
    // own fields 1 to 3.
    EXPECT_EQ(bytes, Concat({Delimited({0xA2, 0x06}, Concat({base, own})), base}));
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {100, 1, 2, 3}));

    const auto read
        = std::dynamic_pointer_cast<EquipVanityItemClientAction>(ValueOf<std::shared_ptr<ClientAction>>(bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Id, "id");
    EXPECT_EQ(read->Timestamp, 638000000000000000);
    EXPECT_FLOAT_EQ(read->SecondsSinceSessionStart, 2.25f);
    EXPECT_EQ(read->CommodityKey, "frame.red");
    EXPECT_EQ(read->VanityItemType, "VanityFrames");
}

TEST(VanityRecords, ShinyDiceConfigurationsAndTheirTiers)
{
    EXPECT_EQ(BytesOf(VanityDazuTierDto {}), Hex("10 00")) << "the copies needed always travel";
    auto bronze = std::make_shared<VanityDazuTierDto>();
    bronze->Name = "b";
    bronze->CopiesRequired = 2;
    bronze->AnimationConfigJson = "{}";
    auto config = std::make_shared<VanityDazuConfigDto>();
    config->Id = "Dice.Gold";
    config->Description = "d";
    // The first tier keeps its defaults, to show that a tier without a name holds its place ahead
    // of bronze.
    config->Tiers = std::vector<std::shared_ptr<VanityDazuTierDto>> {std::make_shared<VanityDazuTierDto>(), bronze};
    VanityDazuConfigListResponse list;
    list.ConfigList = std::vector<std::shared_ptr<VanityDazuConfigDto>> {config};
    list.Version = "4";

    const Bytes tier = Concat({Hex("0A 01 62 10 02"), Delimited({0x1A}, Text("{}"))});
    // 1A 02 10 00 is the default tier: field 3, two bytes long, with only its zero CopiesRequired.
    // The field is repeated once per tier, in list order.
    const Bytes configBytes
        = Concat({Delimited({0x0A}, Text("Dice.Gold")), Hex("12 01 64 1A 02 10 00"), Delimited({0x1A}, tier)});
    const Bytes bytes = Concat({Delimited({0x0A}, configBytes), Hex("12 01 34")});
    EXPECT_EQ(BytesOf(list), bytes);
    const auto back = ValueOf<VanityDazuConfigListResponse>(bytes);
    ASSERT_EQ(back.ConfigList->size(), 1U);
    const auto& tiers = *(*back.ConfigList)[0]->Tiers;
    ASSERT_EQ(tiers.size(), 2U);
    EXPECT_EQ(tiers[0]->CopiesRequired, 0);
    EXPECT_FALSE(tiers[0]->Name);
    EXPECT_EQ(tiers[1]->AnimationConfigJson, "{}");

    // A reply with only a version must leave ConfigList unset; an empty list would mean something
    // else.
    const auto current = ValueOf<VanityDazuConfigListResponse>(Hex("12 01 34"));
    EXPECT_FALSE(current.ConfigList) << "no list: the stored one is current";
}

TEST(VanityRecords, FiveEnvelopesCarryTheirData)
{
    const auto check = [](auto envelope, const Bytes& data) {
        using E = decltype(envelope);
        const Bytes bytes = EnvelopeBytes(data);
        EXPECT_EQ(BytesOf(envelope), bytes) << typeid(E).name();
        const auto back = ValueOf<E>(bytes);
        // Data must be set even when the payload wrote no bytes, as with the two configuration
        // records below, or an empty record would read back as none.
        EXPECT_TRUE(back.Data) << typeid(E).name();
        EXPECT_EQ(BytesOf(*back.Data), data) << typeid(E).name();
    };
    check(Response<EquippedVanityItems>(std::make_shared<EquippedVanityItems>()), Hex("10 00 18 00"));
    check(Response<VanityDazuConfigListResponse>(std::make_shared<VanityDazuConfigListResponse>()), Bytes {});
    check(Response<VanityDazuConfigDto>(std::make_shared<VanityDazuConfigDto>()), Bytes {});
    // FallbackGiven is written even when false, while the absent Rewards adds nothing.
    check(Response<VanityGameboardTradeInResponse>(std::make_shared<VanityGameboardTradeInResponse>()), Hex("10 00"));
    auto equip = std::make_shared<EquipVanityItemRequest>();
    equip->CommodityKey = "k";
    check(Response<EquipVanityItemRequest>(equip), Hex("12 01 6B"));
}

} // namespace
} // namespace ruvo
