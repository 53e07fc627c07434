/*
 * Checks economy records in two ways: small ones against exact bytes written out by hand, and
 * larger reply trees by writing them with BytesOf and reading them back with ValueOf. The byte
 * checks fix which scalars are written even at zero and which unset parts leave no trace. The
 * round trips follow nested pointers, maps, dates and absent parts through both directions. The
 * generic manifest is tried with a tiny record defined here and again with CommodityDto, and one
 * test pins the numeric keys of several records.
 */
#include "core/economy/CommodityCreditRequest.h"
#include "core/economy/CommodityDto.h"
#include "core/economy/CommodityManifestResponse.h"
#include "core/economy/Inventory.h"
#include "core/economy/InventoryGetResponse.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

// Checks the credit from four sides: its bytes when empty, its bytes when filled, the values read
// back, and the refusal of an item type number that does not exist.
TEST(EconomyRecords, CommodityCreditRequestSkipsFieldTenAndWritesItsScalarsAlways)
{
    // A field's key is its number times eight plus its wire type, so 08, 18 and 48 are fields 1, 3
    // and 9 as varints (9 * 8 + 0 = 72 = 0x48). These three go out even at zero; the unset parts
    // write nothing.
    EXPECT_EQ(BytesOf(CommodityCreditRequest {}), Hex("08 00 18 00 48 00"));

    CommodityCreditRequest credit;
    credit.UserId = 7;
    credit.CommodityKey = "gems";
    credit.Quantity = -2;
    credit.LedgerEntryType = std::make_shared<LedgerEntryTypeDto>();
    credit.LedgerEntryType->InternalValue = "Bonus";
    credit.ReferenceAction = ReferenceAction::DoOver;
    credit.ItemType = InventoryItemType::Giftable;
    credit.TransactionId = "t";
    credit.Tags = std::vector<std::string> {"a"};
    // The quantity -2 is sign-extended to 64 bits and cut into groups of seven, which takes ten
    // bytes: FE, eight times FF, then 01. In 40 05 48 01, DoOver is 5 in field 8 and Giftable is 1
    // in field 9. The next key, 5A, is 11 * 8 + 2, so the transaction id follows in field 11.
    EXPECT_EQ(BytesOf(credit),
        Concat({Hex("08 07"), Delimited({0x12}, Text("gems")), Hex("18 FE FF FF FF FF FF FF FF FF 01"),
            Delimited({0x22}, Delimited({0x0A}, Text("Bonus"))), Hex("40 05 48 01"), Delimited({0x5A}, Text("t")),
            Delimited({0x62}, Text("a"))}));
    EXPECT_EQ(FieldNumbers(BytesOf(credit)), (std::vector<std::uint32_t> {1, 2, 3, 4, 8, 9, 11, 12}));

    auto back = ValueOf<CommodityCreditRequest>(BytesOf(credit));
    EXPECT_EQ(back.Quantity, -2);
    ASSERT_TRUE(back.LedgerEntryType);
    EXPECT_EQ(back.LedgerEntryType->InternalValue, "Bonus");
    EXPECT_EQ(back.ReferenceAction, ReferenceAction::DoOver);
    EXPECT_EQ(back.ItemType, InventoryItemType::Giftable);

    // Giftable is 1 in InventoryItemType but 2 in CommodityItemType, so a number from one enum
    // must not be passed on as the other. An undeclared number fails the read instead of falling
    // back to a default.
    EXPECT_FALSE(ReadWire<CommodityCreditRequest>(Hex("48 02")).Ok()) << "item type 2 is not declared";
}

TEST(EconomyRecords, PurchaseRequestBytes)
{
    PurchaseRequest purchase;
    purchase.StoreListingName = "gems";
    purchase.StoreReceiptData = "_";
    purchase.StoreReceiptSignature = "_";
    // The three strings take fields 1 to 3. Field 4 closes the message as 20 00 although nothing
    // above sets it, so it counts as a scalar that is written at zero too.
    EXPECT_EQ(BytesOf(purchase),
        Concat({Delimited({0x0A}, Text("gems")), Delimited({0x12}, Text("_")), Delimited({0x1A}, Text("_")),
            Hex("20 00")}));
}

// Sends the transaction reply, the item list and the full inventory through a write and a read,
// with some parts left unset to see that they stay unset.
TEST(EconomyRecords, InventoryRepliesRoundTrip)
{
    // Declared first, so it is destroyed last and outlives the records built below.
    ScrambledValues scrambling;
    InventoryTransactionResponse transaction;
    transaction.Inventory = std::make_shared<InventoryResponse>();
    auto line = std::make_shared<UserInventoryLineItemDto>();
    line->Count = 12;
    line->Modified = DateTime(2021, 3, 5, 14, 7, 9);
    line->RechargeDate = DateTime(2021, 3, 5);
    transaction.Inventory->OwnedItems["dice"] = line;
    transaction.ExtraData = std::make_shared<InventoryExtraData>();
    transaction.ExtraData->Data = std::map<std::string, Bytes> {{"k", Bytes {1, 2}}};
    auto back = ValueOf<InventoryTransactionResponse>(BytesOf(transaction));
    ASSERT_TRUE(back.Inventory);
    ASSERT_TRUE(back.Inventory->OwnedItems.at("dice"));
    EXPECT_EQ(back.Inventory->OwnedItems.at("dice")->Count, 12);
    EXPECT_EQ(back.Inventory->OwnedItems.at("dice")->Modified, line->Modified);
    EXPECT_EQ(back.Inventory->OwnedItems.at("dice")->RechargeDate, line->RechargeDate);
    // Created was not set on the line, so it must come back empty and not as some default date;
    // the same goes for the null Adjustments pointer below.
    EXPECT_FALSE(back.Inventory->OwnedItems.at("dice")->Created);
    EXPECT_FALSE(back.Adjustments);
    EXPECT_EQ(back.ExtraData->Data->at("k"), (Bytes {1, 2}));

    InventoryGetResponse list;
    EXPECT_TRUE(list.Items.empty());
    EXPECT_FALSE(list.Gifts);
    auto info = std::make_shared<InventoryInfo>();
    info->CommodityKey = "gems";
    info->Quantity = 3;
    list.Items.push_back(info);
    // Gifts is unset and leaves no field behind, so the single item in field 2 is the whole
    // message.
    EXPECT_EQ(FieldNumbers(BytesOf(list)), (std::vector<std::uint32_t> {2}));
    auto listBack = ValueOf<InventoryGetResponse>(BytesOf(list));
    ASSERT_EQ(listBack.Items.size(), 1U);
    EXPECT_EQ(listBack.Items[0]->Quantity, 3);

    InventoryItem item;
    item.Quantity = 4;
    item.CommodityKey = "k";
    // The key 0x32 is 6 * 8 + 2, so the commodity key sits in field 6, well after the quantity in
    // field 1.
    EXPECT_EQ(BytesOf(item), Concat({Hex("08 04"), Delimited({0x32}, Text("k"))}));
    GetAllPossibleInventoryResponse all;
    all.Inventory = std::make_shared<Inventory>();
    all.Inventory->InventoryItems
        = std::map<std::string, std::shared_ptr<InventoryItem>> {{"k", std::make_shared<InventoryItem>(item)}};
    auto allBack = ValueOf<GetAllPossibleInventoryResponse>(BytesOf(all));
    ASSERT_TRUE(allBack.Inventory && allBack.Inventory->InventoryItems);
    EXPECT_EQ(allBack.Inventory->InventoryItems->at("k")->Quantity, 4);
}

// Builds the store from the inside out, listing, front, mapping, store, because each level holds a
// pointer to the one before, then checks values at every depth after the round trip.
TEST(EconomyRecords, StoreRecordsRoundTrip)
{
    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = "pack";
    listing->PurchaseLimitPerCustomer = 2;
    // The fallback is a listing of the same type, so the record nests within itself; one level is
    // enough to exercise that.
    listing->FallbackListing = std::make_shared<StoreListingSkuDto>();
    listing->FallbackListing->Name = "fallback";
    listing->PurchaseLimitReset = TimeSpan(24, 0, 0);
    auto front = std::make_shared<StoreFrontDto>();
    front->Name = "main";
    front->Listings = std::vector<std::shared_ptr<StoreFrontStoreListingDto>> {
        std::make_shared<StoreFrontStoreListingDto>(StoreFrontStoreListingDto {"pack", listing})};
    StoreResponseDto store;
    store.Store = std::make_shared<StoreDto>();
    store.Store->Version = "v3";
    // The empty braces leave the mapping's end date unset, which the check on EndDate below
    // expects to survive the round trip.
    store.Store->StoreFronts = std::map<std::string, std::shared_ptr<StoreFrontMappingDto>> {
        {"main", std::make_shared<StoreFrontMappingDto>(StoreFrontMappingDto {front, DateTime(2021, 1, 1), {}})}};
    store.PurchaseCounts = std::make_shared<PurchaseCountsDto>();
    store.PurchaseCounts->UserStoreListingPurchaseCounts = std::map<std::string, std::int32_t> {{"pack", 1}};
    store.PurchaseCounts->LimitedPurchaseCountsWithResetTime
        = std::map<std::string, std::shared_ptr<PurchaseCountDto>> {
            {"pack", std::make_shared<PurchaseCountDto>(PurchaseCountDto {1, DateTime(2021, 1, 2)})}};

    auto back = ValueOf<StoreResponseDto>(BytesOf(store));
    ASSERT_TRUE(back.Store && back.Store->StoreFronts);
    EXPECT_EQ(back.Store->Version, "v3");
    const auto& mapping = back.Store->StoreFronts->at("main");
    EXPECT_EQ(mapping->StartDate, DateTime(2021, 1, 1));
    EXPECT_FALSE(mapping->EndDate);
    const auto& sku = mapping->StoreFront->Listings->at(0)->StoreListing;
    EXPECT_EQ(sku->PurchaseLimitPerCustomer, 2);
    EXPECT_EQ(sku->FallbackListing->Name, "fallback");
    EXPECT_EQ(sku->PurchaseLimitReset, TimeSpan(24, 0, 0));
    EXPECT_EQ(back.PurchaseCounts->UserStoreListingPurchaseCounts->at("pack"), 1);
    EXPECT_EQ(back.PurchaseCounts->LimitedPurchaseCountsWithResetTime->at("pack")->ResetTime, DateTime(2021, 1, 2));

    ProductIdsResponseDto ids;
    ids.ProductIds = std::vector<std::string> {"a", "b"};
    EXPECT_EQ(ValueOf<ProductIdsResponseDto>(BytesOf(ids)).ProductIds, ids.ProductIds);

    PurchaseResponse purchase;
    // Reuses the listing from the store above, so the same record is also written directly under a
    // different parent.
    purchase.PurchasedStoreListing = listing;
    EXPECT_EQ(ValueOf<PurchaseResponse>(BytesOf(purchase)).PurchasedStoreListing->Name, "pack");
}

// The smallest definition the manifest accepts here: one field and a WireFields function. It is
// given no wire number of its own, unlike CommodityDto, and still reads and writes.
struct Definition {
    std::optional<std::string> Key;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &Definition::Key)); }
};

TEST(EconomyRecords, CommodityManifestIsGenericInItsDefinition)
{
    CommodityManifestResponse<Definition> manifest;
    manifest.AllCommodities = std::map<std::string, std::shared_ptr<Definition>> {
        {"gems", std::make_shared<Definition>(Definition {"gems"})}};
    manifest.Version = "9";
    auto back = ValueOf<CommodityManifestResponse<Definition>>(BytesOf(manifest));
    EXPECT_EQ(back.AllCommodities->at("gems")->Key, "gems");
    EXPECT_EQ(back.Version, "9");
}

// Pins the numeric keys of seven records, so a change to any of these numbers fails here.
TEST(EconomyRecords, KeysAreTheirPositions)
{
    EXPECT_EQ(wire::KeyOf<CommodityCreditRequest>, 150);
    EXPECT_EQ(wire::KeyOf<InventoryResponse>, 114);
    EXPECT_EQ(wire::KeyOf<InventoryTransactionResponse>, 116);
    EXPECT_EQ(wire::KeyOf<InventoryGetResponse>, 159);
    EXPECT_EQ(wire::KeyOf<StoreResponseDto>, 137);
    EXPECT_EQ(wire::KeyOf<PurchaseRequest>, 127);
    EXPECT_EQ(wire::KeyOf<Inventory>, 571);
}

// Checks the definition's exact bytes, empty and filled, then reads it back alone and as an entry
// of the manifest.
TEST(EconomyRecords, CommodityDefinitionWritesIsExternalAlwaysAndItsTargetsNested)
{
    // The key 40 is field 8, IsExternal, a plain bool that is written even when false; the other
    // fields are optional and write nothing while unset.
    EXPECT_EQ(BytesOf(CommodityDto {}), Hex("40 00")) << "no cap: no field 4";
    CommodityDto definition;
    definition.Key = "gems";
    // Zero is chosen because it could be mistaken for unset: the optional holds a value, so 20 00
    // must appear in the bytes below.
    definition.Cap = 0;
    auto target = std::make_shared<TargetDto>();
    target->MinimumClientVersion = ClientVersion(2, 0, 0);
    target->Platform = Platform::Android;
    definition.Targets = std::vector<std::shared_ptr<TargetDto>> {target};
    // 4A is 9 * 8 + 2, the targets field, and wraps one whole target. Inside it, 12 opens the
    // minimum version in field 2, where 2.0.0 becomes 08 02 10 00 18 00 with its zero parts
    // written out. The maximum version is unset and leaves no bytes.
    EXPECT_EQ(BytesOf(definition),
        Concat({Delimited({0x0A}, Text("gems")), Hex("20 00 40 00"),
            Delimited({0x4A}, Concat({Delimited({0x12}, Hex("08 02 10 00 18 00")), Hex("20 02 28 00")}))}));
    auto back = ValueOf<CommodityDto>(BytesOf(definition));
    EXPECT_EQ(back.Cap, 0) << "a cap of 0 is set, not absent";
    ASSERT_TRUE(back.Targets && back.Targets->size() == 1);
    EXPECT_EQ((*back.Targets)[0]->MinimumClientVersion, ClientVersion(2, 0, 0));
    EXPECT_FALSE((*back.Targets)[0]->MaximumClientVersion);

    CommodityManifestResponse<CommodityDto> manifest;
    // The entry is a copy of the definition, but the copied list holds shared pointers, so both
    // refer to the same target object.
    manifest.AllCommodities
        = std::map<std::string, std::shared_ptr<CommodityDto>> {{"gems", std::make_shared<CommodityDto>(definition)}};
    manifest.Version = "3";
    auto manifestBack = ValueOf<CommodityManifestResponse<CommodityDto>>(BytesOf(manifest));
    EXPECT_EQ(manifestBack.Version, "3");
    EXPECT_EQ(manifestBack.AllCommodities->at("gems")->Key, "gems");
}

} // namespace
} // namespace ruvo
