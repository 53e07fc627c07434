/*
 * Checks the byte layout of the subscription records against hand-written hex, mostly in both
 * directions: a value is built, written through BytesOf and compared, then the same bytes are read
 * back through ValueOf. Expected failures go through WriteWire and ReadWire instead, so that the
 * test can look at the kind of error. DefaultSubscriptionBytes and ZeroDate are shared building
 * blocks, so a layout change in UserSubscriptionDto shows in more than one test. The tests share
 * no mutable state and do not depend on their order.
 */
#include "core/common/messages/Response.h"
#include "core/economy/GrantSubscriptionResultDto.h"
#include "core/economy/SubscriptionsManifest.h"
#include "core/economy/TrialSubscriptionEligibilityResponse.h"
#include "core/economy/UserSubscriptionDto.h"
#include "core/economy/UserSubscriptionsDto.h"
#include "testing/TestSecrets.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

// The minimum date-time, as every always-written date holds it by default.
const Bytes ZeroDate = Hex("04 08 01 10 0F");

Bytes DefaultSubscriptionBytes()
{
    // Fields 1, 3, 4, 6, 7, 9, 10 and 11 in order; 2, 5, 8 and 12 are unset and leave no bytes.
    // ZeroDate begins with its own length byte, so the bare tags 22 (field 4) and 32 (field 6)
    // stand directly before it.
    return Concat({Hex("08 00 18 00 22"), ZeroDate, Hex("32"), ZeroDate, Hex("38 00 48 00 50 00 58 00")});
}

TEST(SubscriptionRecords, UserSubscriptionWritesItsOptionalsOnlyWhenSet)
{
    EXPECT_EQ(BytesOf(UserSubscriptionDto {}), DefaultSubscriptionBytes());
    const auto plain = ValueOf<UserSubscriptionDto>(DefaultSubscriptionBytes());
    EXPECT_FALSE(plain.LastRenewed);
    EXPECT_FALSE(plain.IsIntroductoryPeriod);
    EXPECT_EQ(plain.StartTime, DateTime::MinValue());

    UserSubscriptionDto subscription;
    subscription.UserId = 5;
    subscription.SubscriptionId = "monthly";
    subscription.Active = true;
    subscription.StartTime = DateTime(1970, 1, 2);
    subscription.LastRenewed = DateTime(1970, 1, 3);
    subscription.ExpiresOn = DateTime(1970, 2, 2);
    subscription.AutoRenewal = true;
    subscription.ReceiptInfo = std::make_shared<SubscriptionReceiptInfoDto>();
    subscription.RenewalLevel = 2;
    // Set to false, not left unset: the field must then appear, as the closing 60 00.
    subscription.IsIntroductoryPeriod = false;
    // These dates are zigzag day counts from 1 January 1970: 2 January is day 1, written 02, and 2
    // February is day 32, written 40. The default receipt still writes its store, so field 8 is 42
    // 02 20 00 and not an empty message.
    const Bytes bytes = Concat({Hex("08 05"), Delimited({0x12}, Text("monthly")),
        Hex("18 01 22 02 08 02 2A 02 08 04 32 02 08 40 38 01 42 02 20 00 48 00 50 00 58 02 60 00")});
    EXPECT_EQ(BytesOf(subscription), bytes);
    const auto back = ValueOf<UserSubscriptionDto>(bytes);
    EXPECT_EQ(back.LastRenewed, DateTime(1970, 1, 3));
    EXPECT_EQ(back.IsIntroductoryPeriod, false);
    ASSERT_TRUE(back.ReceiptInfo);
    EXPECT_EQ(back.ReceiptInfo->PlatformStore, PlatformStore::Unknown);
    EXPECT_EQ(BytesOf(back), bytes);
}

TEST(SubscriptionRecords, ReceiptStoreMustBeAKnownStoreBothWays)
{
    SubscriptionReceiptInfoDto receipt;
    receipt.StoreListingName = "monthly";
    receipt.Receipt = TestSecrets::PurchaseReceipt;
    receipt.ReceiptSignature = TestSecrets::Signature;
    receipt.PlatformStore = PlatformStore::Flexion;
    receipt.Bundle = "com.example";
    const Bytes bytes
        = Concat({Delimited({0x0A}, Text("monthly")), Delimited({0x12}, Text(TestSecrets::PurchaseReceipt)),
            Delimited({0x1A}, Text(TestSecrets::Signature)), Hex("20 05"), Delimited({0x2A}, Text("com.example"))});
    EXPECT_EQ(BytesOf(receipt), bytes);
    EXPECT_EQ(ValueOf<SubscriptionReceiptInfoDto>(bytes).Receipt, TestSecrets::PurchaseReceipt);

    // 5 (Flexion) passed above as 20 05; 6 is no known store, so the writer must refuse it just as
    // the reader refuses 20 06.
    receipt.PlatformStore = static_cast<PlatformStore>(6);
    EXPECT_EQ(WriteWire(receipt).Error.Kind, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<SubscriptionReceiptInfoDto>(Hex("20 06")).Error.Kind, WireErrorKind::UnknownEnumValue);
    // Tag 42 is field 8, ReceiptInfo: an error inside the nested receipt must fail the read of the
    // whole subscription.
    EXPECT_EQ(
        ReadWire<UserSubscriptionDto>(Delimited({0x42}, Hex("20 07"))).Error.Kind, WireErrorKind::UnknownEnumValue)
        << "also nested in a subscription";
}

TEST(SubscriptionRecords, ReceiptTextMasksReceiptAndSignature)
{
    SubscriptionReceiptInfoDto receipt;
    receipt.StoreListingName = "monthly";
    receipt.Receipt = TestSecrets::PurchaseReceipt;
    receipt.ReceiptSignature = TestSecrets::Signature;
    receipt.PlatformStore = PlatformStore::AppleAppStore;
    EXPECT_EQ(receipt.ToString(),
        "[SubscriptionReceiptInfoDto StoreListingName=monthly Receipt=*** ReceiptSignature=*** "
        "PlatformStore=AppleAppStore Bundle=]");
    // An unset receipt or signature gives empty text, not ***, so the text still tells whether one
    // was present.
    EXPECT_EQ(SubscriptionReceiptInfoDto {}.ToString(),
        "[SubscriptionReceiptInfoDto StoreListingName= Receipt= ReceiptSignature= PlatformStore=Unknown Bundle=]");
}

TEST(SubscriptionRecords, FlagSetsTravelAsPlainIntegers)
{
    // Flags and Active are zero varints; the two zero time spans are empty nested messages, a tag
    // with length 0 (32 00 and 3A 00).
    EXPECT_EQ(BytesOf(SubscriptionDto {}), Hex("20 00 28 00 32 00 3A 00"));

    auto grant = std::make_shared<SubscriptionGrantDto>();
    grant->CommodityKey = "gems";
    grant->Quantity = 10;
    // OneTime with Trial, 33 in all, which is the 21 in 18 21 below.
    grant->Flags = static_cast<SubscriptionGrantFlags>(1 | 32);
    SubscriptionDto product;
    product.Id = "monthly";
    // 3 includes bit 2, which SubscriptionFlags does not name; it must survive the round trip.
    product.Flags = static_cast<SubscriptionFlags>(3);
    product.Active = true;
    product.Duration = TimeSpan::FromDays(30);
    product.GracePeriod = TimeSpan::FromHours(12);
    product.Grants = std::vector<std::shared_ptr<SubscriptionGrantDto>> {grant};
    product.Metadata = std::map<std::string, std::optional<std::string>> {{"k", std::nullopt}};
    product.ImageUrl = "u";
    const Bytes grantBytes = Concat({Delimited({0x0A}, Text("gems")), Hex("10 0A 18 21")});
    // A time span is a zigzag count and a unit: 30 days is 3C with the unit left out, 12 hours is
    // 18 followed by unit 1 in field 2. The metadata key without a value becomes an entry that
    // holds field 1 only, which is why it reads back as unset and not as empty text.
    const Bytes bytes = Concat({Delimited({0x0A}, Text("monthly")), Hex("20 03 28 01 32 02 08 3C 3A 04 08 18 10 01"),
        Delimited({0x42}, grantBytes), Delimited({0x4A}, Delimited({0x0A}, Text("k"))), Delimited({0x52}, Text("u"))});
    EXPECT_EQ(BytesOf(product), bytes);
    const auto back = ValueOf<SubscriptionDto>(bytes);
    EXPECT_EQ(static_cast<std::int32_t>(back.Flags), 3);
    EXPECT_EQ(static_cast<std::int32_t>((*back.Grants)[0]->Flags), 33);
    EXPECT_EQ(back.Duration, TimeSpan::FromDays(30));
    EXPECT_FALSE(back.Metadata->at("k"));

    // Alone as a message a flag set is field 1, with no range check either way.
    const auto all = static_cast<SubscriptionGrantFlags>(0x7FFFFFFF);
    // 31 one-bits as a varint: four FF bytes carry 7 bits each, 28 together, and 07 carries the
    // last 3.
    const Bytes alone = Hex("08 FF FF FF FF 07");
    EXPECT_EQ(BytesOf(all), alone);
    EXPECT_EQ(ValueOf<SubscriptionGrantFlags>(alone), all);
    // 6 is bits 2 and 4, neither of them named in SubscriptionFlags.
    EXPECT_EQ(ValueOf<SubscriptionFlags>(Hex("08 06")), static_cast<SubscriptionFlags>(6));
}

TEST(SubscriptionRecords, ListEnvelopeRepeatsItsDataFieldPerElement)
{
    auto first = std::make_shared<UserSubscriptionDto>();
    first->UserId = 1;
    auto second = std::make_shared<UserSubscriptionDto>();
    second->UserId = 2;
    Response<std::vector<std::shared_ptr<UserSubscriptionDto>>> envelope(
        std::vector<std::shared_ptr<UserSubscriptionDto>> {first, second});
    // The two-byte tag AA 06 is 810, that is field 101 times 8 plus wire type 2. It comes once per
    // element, with no wrapper around the list, so list order is simply the order of the repeated
    // fields.
    const Bytes bytes
        = Concat({Hex("10 01"), Delimited({0xAA, 0x06}, BytesOf(*first)), Delimited({0xAA, 0x06}, BytesOf(*second))});
    EXPECT_EQ(BytesOf(envelope), bytes);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {2, 101, 101}));
    const auto back = ValueOf<Response<std::vector<std::shared_ptr<UserSubscriptionDto>>>>(bytes);
    ASSERT_TRUE(back.Data);
    ASSERT_EQ(back.Data->size(), 2U);
    EXPECT_EQ((*back.Data)[0]->UserId, 1);
    EXPECT_EQ((*back.Data)[1]->UserId, 2);
}

TEST(SubscriptionRecords, CatalogueEligibilityListAndGrantResult)
{
    SubscriptionsManifest manifest;
    manifest.Subscriptions
        = std::map<std::string, std::shared_ptr<SubscriptionDto>> {{"m", std::make_shared<SubscriptionDto>()}};
    manifest.Version = "2";
    // The map entry is a nested message: 0A 01 6D is the key "m", tag 12 holds the product. The
    // closing 12 01 32 lies outside the entry and is the version "2".
    const Bytes manifestBytes
        = Concat({Delimited({0x0A}, Concat({Hex("0A 01 6D"), Delimited({0x12}, BytesOf(SubscriptionDto {}))})),
            Hex("12 01 32")});
    EXPECT_EQ(BytesOf(manifest), manifestBytes);
    EXPECT_TRUE(ValueOf<SubscriptionsManifest>(manifestBytes).Subscriptions->at("m"));

    TrialSubscriptionEligibilityResponse trials;
    trials.TrialSubscriptions = std::map<std::string, bool> {{"a", false}, {"b", true}};
    // The flag of "a" is written although it is false (10 00), so both entries have the same
    // length, 5.
    const Bytes trialBytes = Hex("0A 05 0A 01 61 10 00 0A 05 0A 01 62 10 01");
    EXPECT_EQ(BytesOf(trials), trialBytes);
    EXPECT_EQ(ValueOf<TrialSubscriptionEligibilityResponse>(trialBytes).TrialSubscriptions, trials.TrialSubscriptions);
    // The second entry repeats the key "a" without a flag. It must be reported as a duplicate,
    // neither overwriting the first entry nor being dropped.
    EXPECT_EQ(ReadWire<TrialSubscriptionEligibilityResponse>(Hex("0A 05 0A 01 61 10 00 0A 03 0A 01 61")).Error.Kind,
        WireErrorKind::DuplicateKey);

    UserSubscriptionsDto mine;
    mine.Subscriptions = std::vector<std::shared_ptr<UserSubscriptionDto>> {std::make_shared<UserSubscriptionDto>()};
    // The closing 10 00 is field 2, a plain flag, which is written even when the list is absent,
    // as the next check shows.
    EXPECT_EQ(BytesOf(mine), Concat({Delimited({0x0A}, DefaultSubscriptionBytes()), Hex("10 00")}));
    EXPECT_EQ(BytesOf(UserSubscriptionsDto {}), Hex("10 00"));

    GrantSubscriptionResultDto granted;
    granted.Subscription = std::make_shared<UserSubscriptionDto>();
    granted.InventoryAdjustment = std::make_shared<InventoryAdjustmentDto>();
    granted.PlatformTransactionId = "tx";
    // 12 00 is an adjustment that is present but has nothing to write; the empty message must read
    // back as an object, not as null.
    const Bytes grantedBytes = Concat({Delimited({0x0A}, DefaultSubscriptionBytes()), Hex("12 00 1A 02 74 78")});
    EXPECT_EQ(BytesOf(granted), grantedBytes);
    const auto envelope = ValueOf<Response<GrantSubscriptionResultDto>>(EnvelopeBytes(grantedBytes));
    EXPECT_EQ(envelope.Data->PlatformTransactionId, "tx");
    EXPECT_TRUE(envelope.Data->InventoryAdjustment);

    // The other envelopes: each carries its data in field 101.
    EXPECT_EQ(BytesOf(Response<SubscriptionsManifest>(std::make_shared<SubscriptionsManifest>(manifest))),
        EnvelopeBytes(manifestBytes));
    EXPECT_EQ(
        ValueOf<Response<TrialSubscriptionEligibilityResponse>>(EnvelopeBytes(trialBytes)).Data->TrialSubscriptions,
        trials.TrialSubscriptions);
    // The body holds field 2 alone, so the flag must be readable without any subscription list.
    EXPECT_TRUE(ValueOf<Response<UserSubscriptionsDto>>(EnvelopeBytes(Hex("10 01"))).Data->HasUserEverSubscribed);
}

} // namespace
} // namespace ruvo
