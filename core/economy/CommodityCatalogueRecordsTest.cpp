// The priced commodity catalogue: its entries, the sale, the replies that group or list the entries,
// the metadata pair and the item type that classifies an offer.
#include "core/economy/CommodityListAllResponse.h"
#include "core/economy/CommodityListResponse.h"
#include "core/economy/CommodityMetadata.h"
#include "core/economy/IAPGetResponse.h"
#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

// An entry with every value at its default: the always-written fields, 26 bytes.
const char* const DefaultInfo = "18 00 20 00 28 00 40 00 58 00 60 00 68 00 8A 01 00 B0 01 00 C0 01 00 F0 01 00";

// Builds an entry that differs from the default only in its quantity, so a test can tell list
// elements apart by that one number.
std::shared_ptr<CommodityInfoDto> Info(std::int32_t quantity)
{
    auto info = std::make_shared<CommodityInfoDto>();
    info->Quantity = quantity;
    return info;
}

// Pins the exact bytes of a filled entry, then reads them back, and does the same for the two
// extremes: a default entry and an empty message.
TEST(CommodityCatalogueRecords, AnEntryWritesItsSetFieldsInOrderWithAnExactPrice)
{
    CommodityInfoDto info;
    info.MappedValue = 3;
    info.CommodityKey = "Dice";
    info.Quantity = 5;
    // The price is built from the integer 199 and scale 2, so no binary floating point rounding
    // comes in.
    info.Price = Decimal(199, 0, false, 2); // 1.99
    info.IAPSku = "s";
    info.ItemType = CommodityItemType::Giftable;
    info.Cap = 10;
    info.IsConsumable = true;
    info.MaxPurchasesPerUser = 2;
    // The price is the nested field 17, "8A 01 05": five bytes follow. "08 C7 01" is 199 (0x47 + 1
    // * 128), and "18 04" carries the scale 2 as 4. The two-byte keys work the same way: "D0 01"
    // is 80 + 128 = 208, which is 26 * 8, so field 26 as a varint, holding the cap 10.
    const Bytes bytes = Hex("08 03 18 00 20 00 28 00 32 04 44 69 63 65 40 00 58 05 60 00 68 00"
                            " 8A 01 05 08 C7 01 18 04 92 01 01 73 B0 01 00 C0 01 02 D0 01 0A F0 01 01 F8 01 02");
    EXPECT_EQ(BytesOf(info), bytes);
    auto back = ValueOf<CommodityInfoDto>(bytes);
    EXPECT_EQ(back.MappedValue, 3);
    EXPECT_EQ(back.CommodityKey, "Dice");
    EXPECT_EQ(back.Quantity, 5);
    EXPECT_EQ(back.Price, Decimal(199, 0, false, 2));
    EXPECT_EQ(back.IAPSku, "s");
    EXPECT_EQ(back.ItemType, CommodityItemType::Giftable);
    EXPECT_EQ(back.Cap, 10);
    // One check for four optionals: if any of them held a value, even 0, the expression would be
    // true.
    EXPECT_FALSE(back.RechargeAmount || back.RechargeTime || back.ABVariantId || back.BannerType);
    EXPECT_TRUE(back.IsConsumable);
    EXPECT_EQ(back.MaxPurchasesPerUser, 2);

    EXPECT_EQ(BytesOf(CommodityInfoDto {}), Hex(DefaultInfo)) << "the always-written fields, a zero price included";
    // Reading zero bytes succeeds and leaves the optionals unset, even though a writer would have
    // produced the 26 default bytes.
    auto empty = ValueOf<CommodityInfoDto>(Bytes {});
    EXPECT_FALSE(empty.MappedValue || empty.MappedType || empty.CommodityKey || empty.MaxPurchasesPerUser);
}

// Checks the enum in both directions and in both positions, alone as a message and as a field of
// an entry, because an unknown value has to be refused in all four cases.
TEST(CommodityCatalogueRecords, TheItemTypeAcceptsOnlyInventoryAndGiftable)
{
    // As a whole message: field 1, written always.
    EXPECT_EQ(BytesOf(CommodityItemType::Inventory), Hex("08 00"));
    EXPECT_EQ(BytesOf(CommodityItemType::Giftable), Hex("08 02"));
    EXPECT_EQ(ValueOf<CommodityItemType>(Hex("08 02")), CommodityItemType::Giftable);

    // 1 is a plain small number, but not one of the two.
    for (std::int32_t refused : {1, 3, -1}) {
        SCOPED_TRACE(refused);
        // The cast makes a value without an enumerator. The language allows it, so the refusal can
        // only come when the value is written.
        const auto type = static_cast<CommodityItemType>(refused);
        EXPECT_EQ(WriteWire(type).Error.Kind, WireErrorKind::UnknownEnumValue);
        CommodityInfoDto info;
        info.ItemType = type;
        // One bad field fails the write of the whole entry.
        EXPECT_EQ(WriteWire(info).Error.Kind, WireErrorKind::UnknownEnumValue);
    }
    EXPECT_EQ(ReadWire<CommodityItemType>(Hex("08 01")).Error.Kind, WireErrorKind::UnknownEnumValue);
    // "C0 01" is 64 + 128 = 192 = 24 * 8, the entry's item type field, here holding the refused 1.
    EXPECT_EQ(ReadWire<CommodityInfoDto>(Hex("C0 01 01")).Error.Kind, WireErrorKind::UnknownEnumValue);
}

// Compares a default sale with a filled one: start and duration are present in both, the message
// only when set.
TEST(CommodityCatalogueRecords, ASaleWritesItsStartAndDurationAlways)
{
    EXPECT_EQ(BytesOf(TimeLimitedSaleModel {}), Hex("0A 04 08 01 10 0F 10 00"));
    TimeLimitedSaleModel sale;
    sale.StartTime = DateTime(2024, 5, 6);
    sale.DurationSeconds = 3600;
    sale.SaleMessage = "x";
    // The start is a nested message: "92 B6 02" is 18 + 54 * 128 + 2 * 16384 = 39698, twice 19849,
    // the number of days from 1970-01-01 to 2024-05-06. The duration "90 1C" is 16 + 28 * 128 =
    // 3600.
    const Bytes bytes = Hex("0A 04 08 92 B6 02 10 90 1C 1A 01 78");
    EXPECT_EQ(BytesOf(sale), bytes);
    auto back = ValueOf<TimeLimitedSaleModel>(bytes);
    EXPECT_EQ(back.StartTime, sale.StartTime);
    EXPECT_EQ(back.DurationSeconds, 3600);
    EXPECT_EQ(back.SaleMessage, "x");
}

// Covers a map whose values are lists, where an empty list and a missing one give the same bytes
// and so cannot be told apart after reading.
TEST(CommodityCatalogueRecords, PriceCategoriesMapAnIdToItsListEvenAnEmptyOne)
{
    CommodityListAllResponse all;
    all.PriceCategories
        = std::map<std::int32_t, CommodityInfoList> {{0, std::vector<std::shared_ptr<CommodityInfoDto>> {}},
            {7, std::vector {std::make_shared<CommodityInfoDto>()}}};
    all.ActiveSale = std::make_shared<TimeLimitedSaleModel>();
    all.UserPurchaseCounts = std::map<std::int32_t, std::int32_t> {{1, 0}};
    // Key 0 with an empty list is its key alone; the counts write key and value always.
    const Bytes bytes = Concat({Hex("0A 02 08 00 0A 1E 08 07 12 1A"), Hex(DefaultInfo),
        Hex("12 08 0A 04 08 01 10 0F 10 00 1A 04 08 01 10 00")});
    EXPECT_EQ(BytesOf(all), bytes);
    auto back = ValueOf<CommodityListAllResponse>(bytes);
    ASSERT_TRUE(back.PriceCategories);
    ASSERT_EQ(back.PriceCategories->size(), 2U);
    // The empty list that went in comes back as an unset optional, so code that reads a category
    // must test it before using the list.
    EXPECT_FALSE(back.PriceCategories->at(0)) << "a key without a list reads back with none";
    ASSERT_TRUE(back.PriceCategories->at(7));
    EXPECT_EQ(back.PriceCategories->at(7)->size(), 1U);
    ASSERT_TRUE(back.ActiveSale);
    EXPECT_EQ(back.UserPurchaseCounts, (std::map<std::int32_t, std::int32_t> {{1, 0}}));

    auto empty = ValueOf<CommodityListAllResponse>(Bytes {});
    EXPECT_FALSE(empty.PriceCategories || empty.ActiveSale || empty.UserPurchaseCounts);
}

// Feeds hand-made bytes that the writer would not produce, to fix how the reader treats fields out
// of order, a missing key and a repeated one.
TEST(CommodityCatalogueRecords, APriceCategoryEntryJoinsItsListAndRefusesARepeatedId)
{
    // Field 2, then field 1, then field 2 again: one list of two; an entry without field 1 is key 0.
    const Bytes joined = Hex("0A 08 12 02 58 01 08 05 12 00 0A 02 12 00");
    // The first entry is eight bytes: an element with quantity 1 (58 01), the key 5, then an
    // element with no fields (12 00). The key arriving between them doesn't split the list. The
    // second entry holds one element and no key.
    auto back = ValueOf<CommodityListAllResponse>(joined);
    ASSERT_TRUE(back.PriceCategories);
    ASSERT_EQ(back.PriceCategories->size(), 2U);
    ASSERT_TRUE(back.PriceCategories->at(5));
    ASSERT_EQ(back.PriceCategories->at(5)->size(), 2U);
    EXPECT_EQ(back.PriceCategories->at(5)->front()->Quantity, 1);
    ASSERT_TRUE(back.PriceCategories->at(0));
    EXPECT_EQ(back.PriceCategories->at(0)->size(), 1U);

    // The entry as a whole message of its own reads the same way.
    auto entry = ValueOf<KeyValuePair<std::int32_t, CommodityInfoList>>(Hex("12 02 58 01 08 05 12 00"));
    EXPECT_EQ(entry.Key, 5);
    ASSERT_TRUE(entry.Value);
    EXPECT_EQ(entry.Value->size(), 2U);
    // Key 0 is written out although a missing key would read as 0 too.
    EXPECT_EQ(BytesOf(KeyValuePair<std::int32_t, CommodityInfoList> {0, std::nullopt}), Hex("08 00"));

    // Elements join within one entry, but two entries with the same id are an error, not a merge.
    // The same holds for the purchase counts, even where the second entry has no value.
    EXPECT_EQ(
        ReadWire<CommodityListAllResponse>(Hex("0A 02 08 05 0A 02 08 05")).Error.Kind, WireErrorKind::DuplicateKey);
    EXPECT_EQ(ReadWire<CommodityListAllResponse>(Hex("1A 04 08 01 10 02 1A 02 08 01")).Error.Kind,
        WireErrorKind::DuplicateKey);
}

// Success is true unless the bytes say otherwise, so an empty reply counts as a success without
// data; callers have to check Data separately.
TEST(CommodityCatalogueRecords, TheEnvelopeOfTheCatalogueReadsAnEmptyMessageAsSuccess)
{
    using Envelope = Response<CommodityListAllResponse>;
    auto empty = ValueOf<Envelope>(Bytes {});
    EXPECT_TRUE(empty.IsSuccess);
    EXPECT_FALSE(empty.Data);
    Envelope envelope;
    envelope.Data = std::make_shared<CommodityListAllResponse>();
    envelope.Data->ActiveSale = std::make_shared<TimeLimitedSaleModel>();
    // "10 01" is the success flag in field 2. "AA 06" is 42 + 6 * 128 = 810 = 101 * 8 + 2, so the
    // data sits in field 101, ten bytes long.
    const Bytes bytes = Hex("10 01 AA 06 0A 12 08 0A 04 08 01 10 0F 10 00");
    EXPECT_EQ(BytesOf(envelope), bytes);
    auto back = ValueOf<Envelope>(bytes);
    ASSERT_TRUE(back.Data && back.Data->ActiveSale);
}

// Covers the replies that hold entries in a plain list, plus the key and value pair, which has no
// always-written field.
TEST(CommodityCatalogueRecords, FlatListsPricesAndMetadata)
{
    CommodityListResponse list;
    list.Commodities = std::vector {Info(2)};
    list.UserPurchaseCounts = std::map<std::int32_t, std::int32_t> {{4, 1}};
    // The element is the default entry with its quantity changed to 2 (58 02), so it is still 26
    // bytes (1A).
    const Bytes bytes = Hex("0A 1A 18 00 20 00 28 00 40 00 58 02 60 00 68 00 8A 01 00 B0 01 00 C0 01 00 F0 01 00"
                            " 1A 04 08 04 10 01");
    EXPECT_EQ(BytesOf(list), bytes);
    auto back = ValueOf<CommodityListResponse>(bytes);
    ASSERT_TRUE(back.Commodities);
    ASSERT_EQ(back.Commodities->size(), 1U);
    EXPECT_EQ(back.Commodities->front()->Quantity, 2);
    EXPECT_FALSE(back.ActiveSale);

    // An empty list writes nothing and reads back as none.
    IAPGetResponse prices;
    prices.Prices = std::vector<std::shared_ptr<CommodityInfoDto>> {};
    EXPECT_EQ(BytesOf(prices), Bytes {});
    EXPECT_FALSE(ValueOf<IAPGetResponse>(Bytes {}).Prices);
    prices.Prices = std::vector {Info(1), Info(3)};
    auto pricesBack = ValueOf<IAPGetResponse>(BytesOf(prices));
    ASSERT_TRUE(pricesBack.Prices);
    EXPECT_EQ(pricesBack.Prices->at(1)->Quantity, 3);
    // The wire has no way to mark a null element in a list, so one null makes the whole write
    // fail.
    prices.Prices->push_back(nullptr);
    EXPECT_EQ(WriteWire(prices).Error.Kind, WireErrorKind::NullElement);

    CommodityMetadata metadata {"k", "v"};
    EXPECT_EQ(BytesOf(metadata), Hex("0A 01 6B 12 01 76"));
    auto metadataBack = ValueOf<CommodityMetadata>(Hex("0A 01 6B 12 01 76"));
    EXPECT_EQ(metadataBack.Key, "k");
    EXPECT_EQ(metadataBack.Value, "v");
    EXPECT_FALSE(ValueOf<CommodityMetadata>(Bytes {}).Key);
}

} // namespace
} // namespace ruvo
