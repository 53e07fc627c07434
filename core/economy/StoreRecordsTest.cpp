/*
 * Pins the store records to exact wire bytes, written out by hand or put together from tagged
 * pieces, and reads the same bytes back. BytesOf and ValueOf serve the cases that must succeed;
 * WriteWire and ReadWire serve those where the kind of error is the result. Much of the checking
 * is about presence: which defaults are written anyway, which empty containers vanish, and what a
 * missing field becomes after reading. The remaining cases cover nesting limits, cycles, derived
 * types, repeated or missing map keys and the masked text. Each test builds its own records, so
 * the tests can run in any order.
 */
#include "core/common/messages/Response.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/StorefrontVariablesRequest.h"
#include "core/economy/UserSaleAssignment.h"
#include "testing/ScrambledValues.h"
#include "testing/TestSecrets.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

// An adjustment crediting one line of "gems" (its own bytes are its record's business).
std::shared_ptr<InventoryAdjustmentDto> Gems()
{
    auto line = std::make_shared<LineItemAdjustmentDto>();
    line->CommodityKey = "gems";
    auto adjustment = std::make_shared<InventoryAdjustmentDto>();
    adjustment->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {line};
    return adjustment;
}

// A varint length before a payload of any size (Delimited takes short ones only).
Bytes Nested(std::uint8_t tag, const Bytes& payload)
{
    // The tag is one byte, which covers field numbers up to 15.
    Bytes out {tag};
    // Emits seven bits at a time, lowest first, with the high bit set while more follow. A size of
    // 300 gives 300 & 0x7F = 0x2C, sent as AC, then 300 >> 7 = 2, sent as 02. The test sits after
    // the push, so a size of 0 still yields one byte.
    for (std::size_t size = payload.size();; size >>= 7) {
        out.push_back(static_cast<std::uint8_t>(size < 0x80 ? size : (size & 0x7F) | 0x80));
        if (size < 0x80)
            break;
    }
    return Concat({out, payload});
}

TEST(StoreRecords, NewListingWritesOnlyItsFlagAndReadsBackAnEmptyExtraCreditMap)
{
    StoreListingSkuDto listing;
    ASSERT_TRUE(listing.ExtraCredit);
    EXPECT_TRUE(listing.ExtraCredit->empty());
    // The tag 68 is field 13 as a varint (13 * 8 + 0 = 104), the replacement flag, which is
    // written even when false. The empty extra-credit map leaves no trace in the bytes.
    EXPECT_EQ(BytesOf(listing), Hex("68 00"));

    const auto back = ValueOf<StoreListingSkuDto>(Hex("68 00"));
    ASSERT_TRUE(back.ExtraCredit) << "the constructor's map, not none";
    EXPECT_TRUE(back.ExtraCredit->empty());
    EXPECT_FALSE(back.PurchaseLimitPerCustomer);
    EXPECT_FALSE(back.HasPerCustomerPurchaseLimit());
    EXPECT_EQ(BytesOf(back), Hex("68 00"));

    listing.PurchaseLimitPerCustomer = 0;
    // The tag 28 is field 5. The limit is optional, so the writer goes by its presence and not by
    // its value.
    EXPECT_EQ(BytesOf(listing), Hex("28 00 68 00")) << "a zero limit is a limit";
    EXPECT_TRUE(listing.HasPerCustomerPurchaseLimit());
    EXPECT_TRUE(ValueOf<StoreListingSkuDto>(Hex("28 00 68 00")).HasPerCustomerPurchaseLimit());
}

// Sets each field of the listing except the fallback, which has its own test, and compares with
// bytes laid out by field number. The second half puts the listing that was read into a whole
// store reply and expects that to survive a read and a write as well.
TEST(StoreRecords, FullListingBytesAndItsCarriedFieldsGoBackOutUnchanged)
{
    ruvo::testing::ScrambledValues scrambling; // line items hold their quantities scrambled
    StoreListingSkuDto full;
    full.Name = "n";
    full.IapSku = "s";
    // An adjustment with nothing in it is still an object, so it goes out as a field of length
    // zero, 1A 00, and not as a missing one.
    full.Debit = std::make_shared<InventoryAdjustmentDto>();
    full.Credit = Gems();
    full.PurchaseLimitPerCustomer = 2;
    full.OriginalListing = std::make_shared<StoreListingSkuDto>();
    full.DisplayDetails = std::map<std::string, std::optional<std::string>> {{"IsSale", "true"}, {"k", std::nullopt}};
    full.SecondaryListing = std::make_shared<StoreListingSkuDto>();
    full.SecondaryListing->Name = "2";
    full.ExtraCredit = StoreListingSkuDto::ExtraCreditMap {{"bonus", Gems()}, {"none", nullptr}};
    full.Signature = TestSecrets::Signature;
    full.PurchaseLimitReset = TimeSpan::FromHours(24);
    full.IsOriginalReplacement = true;

    // Taken from our own writer, so this test fixes where an adjustment stands in the listing, not
    // how the adjustment itself is laid out.
    const Bytes credit = BytesOf(*Gems());
    // The pieces follow the field numbers, and each map entry is a message of its own with the key
    // in field 1 and the value in field 2. Near the end, 62 02 08 02 is the reset time: 24 hours
    // is written as one day, the signed value 1 becomes 2 in zigzag form, and the scale for days
    // is 0 and left out.
    const Bytes expected = Concat({Delimited({0x0A}, Text("n")), Delimited({0x12}, Text("s")), Hex("1A 00"),
        Delimited({0x22}, credit), Hex("28 02"), Hex("32 02 68 00"),
        Delimited({0x42}, Concat({Delimited({0x0A}, Text("IsSale")), Delimited({0x12}, Text("true"))})),
        Delimited({0x42}, Delimited({0x0A}, Text("k"))),
        Delimited({0x4A}, Concat({Delimited({0x0A}, Text("2")), Hex("68 00")})),
        Delimited({0x52}, Concat({Delimited({0x0A}, Text("bonus")), Delimited({0x12}, credit)})),
        Delimited({0x52}, Delimited({0x0A}, Text("none"))), Delimited({0x5A}, Text(TestSecrets::Signature)),
        Hex("62 02 08 02 68 01")});
    EXPECT_EQ(BytesOf(full), expected);

    const auto back = ValueOf<StoreListingSkuDto>(expected);
    EXPECT_EQ(BytesOf(back), expected) << "read and written again, byte for byte";
    EXPECT_EQ(back.DisplayDetails->at("IsSale"), "true");
    EXPECT_FALSE(back.DisplayDetails->at("k")) << "a key without a value stays without one";
    EXPECT_FALSE(back.ExtraCredit->at("none"));
    EXPECT_EQ(back.SecondaryListing->Name, "2");
    EXPECT_EQ(back.Signature, TestSecrets::Signature);
    EXPECT_EQ(back.PurchaseLimitReset, TimeSpan::FromHours(24));
    EXPECT_TRUE(back.IsOriginalReplacement);

    // The same listing inside a whole store reply, as the cached store file holds it.
    auto front = std::make_shared<StoreFrontDto>();
    front->Listings
        = std::vector<std::shared_ptr<StoreFrontStoreListingDto>> {std::make_shared<StoreFrontStoreListingDto>(
            StoreFrontStoreListingDto {"entry", std::make_shared<StoreListingSkuDto>(back)})};
    StoreResponseDto store;
    store.Store = std::make_shared<StoreDto>();
    store.Store->StoreFronts = std::map<std::string, std::shared_ptr<StoreFrontMappingDto>> {{"BonusRollStore",
        std::make_shared<StoreFrontMappingDto>(StoreFrontMappingDto {front, {}, DateTime(2024, 2, 1)})}};
    const Bytes file = BytesOf(store);
    // A cached store has to come back out as the same bytes, so reading and writing must not add,
    // drop or reorder anything.
    EXPECT_EQ(BytesOf(ValueOf<StoreResponseDto>(file)), file);
}

TEST(StoreRecords, ListingsNestTwoLevels)
{
    StoreListingSkuDto sale;
    sale.FallbackListing = std::make_shared<StoreListingSkuDto>();
    sale.FallbackListing->Name = "f";
    sale.FallbackListing->OriginalListing = std::make_shared<StoreListingSkuDto>();
    sale.FallbackListing->OriginalListing->Name = "o";
    // Read from the inside: listing o takes 5 bytes (0A 01 6F 68 00). Listing f holds its name in
    // 3, the tag and length of o in 2, those 5, and its own flag in 2, which makes 12, the 0C
    // after 3A. The three closing 68 00 pairs are the flags of o, f and the outer listing, in that
    // order.
    const Bytes expected = Hex("3A 0C 0A 01 66 32 05 0A 01 6F 68 00 68 00 68 00");
    EXPECT_EQ(BytesOf(sale), expected);

    const auto back = ValueOf<StoreListingSkuDto>(expected);
    ASSERT_TRUE(back.FallbackListing && back.FallbackListing->OriginalListing);
    EXPECT_EQ(back.FallbackListing->Name, "f");
    EXPECT_EQ(back.FallbackListing->OriginalListing->Name, "o");
    EXPECT_FALSE(back.OriginalListing);
}

// Covers a listing that is its own original and a pair that refer to each other through two
// different fields, so the guard cannot depend on one field or on a direct self-reference.
TEST(StoreRecords, ListingThatContainsItselfFailsTheWrite)
{
    auto loop = std::make_shared<StoreListingSkuDto>();
    loop->OriginalListing = loop;
    auto first = std::make_shared<StoreListingSkuDto>();
    auto second = std::make_shared<StoreListingSkuDto>();
    first->FallbackListing = second;
    second->SecondaryListing = first;
    for (const auto& listing : {loop, first}) {
        // WriteWire hands the error back in its result, so the kind and the message can both be
        // examined.
        const auto written = WriteWire(*listing);
        EXPECT_EQ(written.Error.Kind, WireErrorKind::Recursion);
        EXPECT_NE(written.Error.Message.find("recursion"), std::string::npos) << written.Error.Message;
    }
    // Listings that own each other through shared_ptr are not freed by themselves; cutting one
    // link in each cycle lets them go.
    loop->OriginalListing.reset();
    second->SecondaryListing.reset();
}

TEST(StoreRecords, ReadStopsAtTheNestingLimit)
{
    // Builds the bytes from the innermost listing outwards, wrapping them in a fallback field (3A)
    // once per level and adding that level's own flag. Nested is needed for the length: a wrap
    // adds 4 bytes at first, so after 32 wraps there are 2 + 32 * 4 = 130, more than a single
    // length byte can state.
    const auto chain = [](int levels) {
        Bytes bytes = Hex("68 00");
        for (int i = 0; i < levels; ++i)
            bytes = Concat({Nested(0x3A, bytes), Hex("68 00")});
        return bytes;
    };
    const auto within = ValueOf<StoreListingSkuDto>(chain(40));
    int depth = 0;
    // Counts the fallbacks below the outer listing, one for each wrap.
    for (auto at = within.FallbackListing; at; at = at->FallbackListing)
        ++depth;
    EXPECT_EQ(depth, 40);
    // The two chains only bracket the limit: 40 levels must be read and 80 must be refused. A
    // changed limit between them would pass here.
    EXPECT_EQ(ReadWire<StoreListingSkuDto>(chain(80)).Error.Kind, WireErrorKind::DepthExceeded);
}

TEST(StoreRecords, DerivedListingIsRefusedByTheListingWriter)
{
    // Adds no members, so the refusal can only come from the type of the object and not from its
    // contents.
    struct DisplayListing : StoreListingSkuDto { };
    const DisplayListing shown;
    // Naming the base type asks for the listing's writer although the object is a derived one. The
    // entry below meets the same refusal through a pointer member.
    EXPECT_EQ(WriteWire<StoreListingSkuDto>(shown).Error.Kind, WireErrorKind::UnexpectedSubtype);
    StoreFrontStoreListingDto entry;
    entry.StoreListing = std::make_shared<DisplayListing>();
    EXPECT_EQ(WriteWire(entry).Error.Kind, WireErrorKind::UnexpectedSubtype);
}

// Separates two kinds of repetition: a value repeated inside one entry is merged, as Protocol
// Buffers does for a nested message, while a key repeated across entries is an error.
TEST(StoreRecords, MapEntriesNeedTheirKeyOnceAndMergeRepeatedValues)
{
    ruvo::testing::ScrambledValues scrambling; // line items hold their quantities scrambled
    const Bytes gems = BytesOf(*Gems());
    // One entry with key x and two values of one line each. Merging appends the second list to the
    // first, which gives the two lines expected below.
    const Bytes twice
        = Delimited({0x52}, Concat({Delimited({0x0A}, Text("x")), Delimited({0x12}, gems), Delimited({0x12}, gems)}));
    const auto merged = ValueOf<StoreListingSkuDto>(twice);
    ASSERT_TRUE(merged.ExtraCredit->at("x"));
    EXPECT_EQ(merged.ExtraCredit->at("x")->Adjustments->size(), 2U) << "two values of one entry merge";

    // Each row gives the bytes of a listing and the error its read must end in. A Protocol Buffers
    // map would let the last entry win on a repeated key; these records report DuplicateKey
    // instead.
    const struct {
        const char* Case;
        Bytes Data;
        WireErrorKind Kind;
    } bad[] = {
        {"extra credit twice",
            Concat({Delimited({0x52}, Delimited({0x0A}, Text("x"))), Delimited({0x52}, Delimited({0x0A}, Text("x")))}),
            WireErrorKind::DuplicateKey},
        {"extra credit without key", Delimited({0x52}, Delimited({0x12}, gems)), WireErrorKind::NullKey},
        {"display detail twice",
            Concat({Delimited({0x42}, Delimited({0x0A}, Text("d"))), Delimited({0x42}, Delimited({0x0A}, Text("d")))}),
            WireErrorKind::DuplicateKey},
    };
    for (const auto& row : bad)
        EXPECT_EQ(ReadWire<StoreListingSkuDto>(row.Data).Error.Kind, row.Kind) << row.Case;

    // The storefront map keeps the same two rules: two entries under f are refused, and so is an
    // entry that has an empty mapping but no key.
    const Bytes front = Concat({Delimited({0x0A}, Concat({Delimited({0x0A}, Text("f")), Hex("12 00")})),
        Delimited({0x0A}, Concat({Delimited({0x0A}, Text("f")), Hex("12 00")}))});
    EXPECT_EQ(ReadWire<StoreDto>(front).Error.Kind, WireErrorKind::DuplicateKey);
    EXPECT_EQ(ReadWire<StoreDto>(Delimited({0x0A}, Hex("12 00"))).Error.Kind, WireErrorKind::NullKey);
}

TEST(StoreRecords, StorefrontMappingWithoutDatesWritesOnlyItsStorefront)
{
    StoreFrontMappingDto mapping;
    mapping.StoreFront = std::make_shared<StoreFrontDto>();
    // Absent dates write nothing, so only the storefront remains, as an empty message in field 1.
    EXPECT_EQ(BytesOf(mapping), Hex("0A 00"));
    const auto back = ValueOf<StoreFrontMappingDto>(Hex("0A 00"));
    ASSERT_TRUE(back.StoreFront);
    EXPECT_FALSE(back.StartDate);
    EXPECT_FALSE(back.EndDate);
    EXPECT_FALSE(back.StoreFront->Listings) << "no list is made in advance";

    StoreFrontDto front;
    front.Name = "main";
    // The list exists but has no elements. A repeated field has no way to say so, and after a read
    // such a list would be absent.
    front.Listings.emplace();
    front.DisplayDetails = std::map<std::string, std::optional<std::string>> {{"Tab", "1"}};
    EXPECT_EQ(BytesOf(front),
        Concat({Delimited({0x0A}, Text("main")),
            Delimited({0x1A}, Concat({Delimited({0x0A}, Text("Tab")), Delimited({0x12}, Text("1"))}))}))
        << "an empty list writes nothing";

    StoreFrontStoreListingDto entry {"e", std::make_shared<StoreListingSkuDto>()};
    EXPECT_EQ(BytesOf(entry), Hex("0A 01 65 12 02 68 00"));
    StoreDto store;
    store.StoreFronts = std::map<std::string, std::shared_ptr<StoreFrontMappingDto>> {
        {"s", std::make_shared<StoreFrontMappingDto>(mapping)}};
    // The entry is 7 bytes long: key s in 3 (0A 01 73), then the value in 4, a tag and length
    // followed by the two bytes of the mapping above.
    const Bytes storeBytes = Hex("0A 07 0A 01 73 12 02 0A 00");
    EXPECT_EQ(BytesOf(store), storeBytes);
    EXPECT_TRUE(ValueOf<StoreDto>(storeBytes).StoreFronts->at("s")->StoreFront);
}

TEST(StoreRecords, StoreWithAVersionAndNoStorefrontsSaysTheCachedStoreIsCurrent)
{
    // The outer 0A is the store inside the reply and the inner 12 is its version, so the store is
    // present while its storefront map is absent, not empty.
    const Bytes reply = Delimited({0x0A}, Delimited({0x12}, Text("v7")));
    const auto store = ValueOf<StoreResponseDto>(reply);
    ASSERT_TRUE(store.Store);
    EXPECT_EQ(store.Store->Version, "v7");
    EXPECT_FALSE(store.Store->StoreFronts);
    EXPECT_FALSE(store.PurchaseCounts);
    EXPECT_EQ(BytesOf(store), reply);

    // Wraps the same reply in the response envelope; its data must be the unchanged bytes of the
    // reply.
    Response<StoreResponseDto> envelope(std::make_shared<StoreResponseDto>(store));
    EXPECT_EQ(BytesOf(envelope), EnvelopeBytes(reply));
    EXPECT_EQ(ValueOf<Response<StoreResponseDto>>(BytesOf(envelope)).Data->Store->Version, "v7");
}

TEST(StoreRecords, PurchaseCountsWriteZeroCountsAndReadMissingCountsAsZero)
{
    PurchaseCountsDto counts;
    counts.UserStoreListingPurchaseCounts = std::map<std::string, std::int32_t> {{"p", 0}};
    counts.AllTimeExternalPurchaseCounts = std::map<std::string, std::int32_t> {{"e", 3}};
    counts.LimitedPurchaseCountsWithResetTime
        = std::map<std::string, std::shared_ptr<PurchaseCountDto>> {{"l", std::make_shared<PurchaseCountDto>()}};
    // A count of zero is spelled out as 10 00, so the entry keeps its key and value. The default
    // limited count writes 08 00 for its count and nothing for its missing reset time.
    const Bytes expected = Concat({Delimited({0x0A}, Concat({Delimited({0x0A}, Text("p")), Hex("10 00")})),
        Delimited({0x12}, Concat({Delimited({0x0A}, Text("e")), Hex("10 03")})),
        Delimited({0x1A}, Concat({Delimited({0x0A}, Text("l")), Hex("12 02 08 00")}))});
    EXPECT_EQ(BytesOf(counts), expected);
    StoreResponseDto reply;
    reply.PurchaseCounts = std::make_shared<PurchaseCountsDto>(counts);
    EXPECT_EQ(BytesOf(reply), Delimited({0x12}, expected)) << "the counts beside the store, in field 2";

    // The entry has a key but no count. The map's values are plain integers with no absent state,
    // so the count becomes 0.
    const auto noCount = ValueOf<PurchaseCountsDto>(Delimited({0x0A}, Delimited({0x0A}, Text("p"))));
    EXPECT_EQ(noCount.UserStoreListingPurchaseCounts->at("p"), 0);
    EXPECT_FALSE(noCount.AllTimeExternalPurchaseCounts);
    const auto back = ValueOf<PurchaseCountsDto>(expected);
    EXPECT_EQ(back.AllTimeExternalPurchaseCounts->at("e"), 3);
    EXPECT_EQ(back.LimitedPurchaseCountsWithResetTime->at("l")->Count, 0);
    EXPECT_FALSE(back.LimitedPurchaseCountsWithResetTime->at("l")->ResetTime);
    // Appending another entry for e to a complete message repeats the key, and it is refused even
    // though a different map field stands between the two entries.
    EXPECT_EQ(
        ReadWire<PurchaseCountsDto>(Concat({expected, Delimited({0x12}, Delimited({0x0A}, Text("e")))})).Error.Kind,
        WireErrorKind::DuplicateKey);

    PurchaseCountDto limited;
    limited.Count = 2;
    limited.ResetTime = DateTime(1970, 1, 2);
    // After the count in 08 02 comes the date as 12 02 08 02: one day after the start of 1970,
    // zigzag 2, with the zero scale for days left out.
    EXPECT_EQ(BytesOf(limited), Hex("08 02 12 02 08 02"));
}

TEST(StoreRecords, ProductIdsAndTheirEnvelope)
{
    ProductIdsResponseDto ids;
    ids.ProductIds = std::vector<std::string> {"a", "b"};
    ids.Version = "3";
    // Each id is a field of its own with the tag 0A, in list order, and the version follows under
    // 12.
    const Bytes expected = Hex("0A 01 61 0A 01 62 12 01 33");
    EXPECT_EQ(BytesOf(ids), expected);
    EXPECT_EQ(ValueOf<ProductIdsResponseDto>(expected).ProductIds, ids.ProductIds);
    EXPECT_EQ(BytesOf(ProductIdsResponseDto {}), Bytes {});
    const auto envelope = ValueOf<Response<ProductIdsResponseDto>>(EnvelopeBytes(expected));
    EXPECT_EQ(envelope.Data->Version, "3");
}

TEST(StoreRecords, StoreListRequestListsAreFixedWhenMade)
{
    // The doubled parentheses make decltype treat the member as an expression on a changeable
    // request, constness included. Making the list assignable would then stop the build rather
    // than fail a test run.
    static_assert(!std::is_assignable_v<decltype((std::declval<StoreListRequest&>().StoreFrontMappingOverrides)),
                  std::optional<std::vector<std::string>>>);
    const StoreListRequest fresh;
    EXPECT_FALSE(fresh.StoreFrontMappingOverrides);
    EXPECT_FALSE(fresh.TargetedScheduledStoreFronts);
}

TEST(StoreRecords, StorefrontVariablesWithoutValuesAreAnEmptyMessage)
{
    StorefrontVariablesRequest request;
    // A map that is present but empty writes no bytes, so the read below gets none back and the
    // difference is lost. An entry without a value is still written, by its key.
    request.StorefrontVariableValues.emplace();
    EXPECT_EQ(BytesOf(request), Bytes {});
    EXPECT_FALSE(ValueOf<StorefrontVariablesRequest>(Bytes {}).StorefrontVariableValues);
    request.StorefrontVariableValues->emplace("v", std::nullopt);
    EXPECT_EQ(BytesOf(request), Delimited({0x0A}, Delimited({0x0A}, Text("v"))));
}

TEST(StoreRecords, SaleAssignmentWritesItsScalarsAlways)
{
    UserSaleAssignment sale;
    sale.VariantId = 4;
    sale.DurationSeconds = 3600;
    // An unset start time is written as the minimum date: 12 04 holds value -1 (zigzag 01) with
    // scale 15 (0F). The duration 3600 splits into 28 * 128 + 16, so its varint is 90 1C.
    EXPECT_EQ(BytesOf(sale), Hex("08 04 12 04 08 01 10 0F 18 90 1C"));
    sale.StartTime = DateTime(1970, 1, 1, 0, 0, 1);
    sale.SaleMessage = "sale";
    // With a start one second into 1970 the date becomes value 1 (zigzag 02) with scale 3,
    // seconds. The sale message appears only now that it is set.
    const Bytes full = Concat({Hex("08 04 12 04 08 02 10 03 18 90 1C"), Delimited({0x22}, Text("sale"))});
    EXPECT_EQ(BytesOf(sale), full);
    EXPECT_EQ(ValueOf<UserSaleAssignment>(full).StartTime, sale.StartTime);

    // Without any fields the start time is still the minimum date, not a missing one, as the
    // member has no absent state.
    const auto empty = ValueOf<UserSaleAssignment>(Bytes {});
    EXPECT_EQ(empty.VariantId, 0);
    EXPECT_EQ(empty.StartTime, DateTime::MinValue());
    EXPECT_EQ(empty.DurationSeconds, 0);
    EXPECT_FALSE(empty.SaleMessage);
}

TEST(StoreRecords, ListingTextMasksItsSignature)
{
    StoreListingSkuDto listing;
    listing.Name = "pack";
    listing.Signature = TestSecrets::Signature;
    // The missing IapSku prints as empty text. A present signature shows as three asterisks and an
    // absent one as nothing, so the text tells whether there was one without giving its value.
    EXPECT_EQ(listing.ToString(), "[StoreListingSkuDto Name=pack IapSku= Signature=***]");
    listing.Signature.reset();
    EXPECT_EQ(listing.ToString(), "[StoreListingSkuDto Name=pack IapSku= Signature=]");
}

} // namespace
} // namespace ruvo
