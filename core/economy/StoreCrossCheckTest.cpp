// The store side of the economy records (the store and its listings, purchase requests, equipped
// vanity items, the piggy bank and subscriptions) against the reference Protocol Buffers library:
// what we write, it reads with the same values and writes back byte for byte; what it writes, we read.
#include "core/economy/testdata/StoreCrossCheck.pb.h"

#include "core/economy/BasePurchaseCreateRequest.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/economy/PiggyBankResponse.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/SubscriptionPurchaseRequest.h"
#include "core/economy/UserSubscriptionDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace ruvo {
namespace {

using namespace testing;
namespace pb = store_crosscheck;

// Only the commodity key is set, so that one string tells a test which adjustment arrived in which
// field; the line's other members keep their defaults.
std::shared_ptr<InventoryAdjustmentDto> Line(const std::string& key)
{
    auto line = std::make_shared<LineItemAdjustmentDto>();
    line->CommodityKey = key;
    auto adjustment = std::make_shared<InventoryAdjustmentDto>();
    adjustment->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {line};
    return adjustment;
}

// Fills the thirteen fields of the main listing and puts the sparse cases beside it: a default
// listing, a storefront entry without a listing, a map entry without a value and a mapping with
// nothing in it. The assertions of the next test index into what is built here, so a change of
// keys or order has to be made in both.
StoreDto FullStore()
{
    // Shared by two parents, the sale and its fallback. That is not a cycle, so the listing is
    // simply written twice, once under each.
    auto regular = std::make_shared<StoreListingSkuDto>();
    regular->Name = "regular";
    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = "sale";
    listing->IapSku = "com.example.sale";
    listing->Debit = Line("usd");
    listing->Credit = Line("gems");
    // A negative number reaches the sign handling of the varint, which a small positive limit does
    // not.
    listing->PurchaseLimitPerCustomer = -1;
    listing->OriginalListing = regular;
    listing->FallbackListing = std::make_shared<StoreListingSkuDto>();
    listing->FallbackListing->OriginalListing = regular;
    // Z carries an empty string, which has to arrive as present and empty, not as missing.
    listing->DisplayDetails = std::map<std::string, std::optional<std::string>> {{"IsSale", "true"}, {"Z", ""}};
    listing->SecondaryListing = std::make_shared<StoreListingSkuDto>();
    // The null under b must go out as an entry with a key and no value. std::map sorts its keys,
    // so a is entry 0 and b is entry 1 on the reference side.
    listing->ExtraCredit = StoreListingSkuDto::ExtraCreditMap {{"a", Line("dice")}, {"b", nullptr}};
    listing->Signature = "sig";
    listing->PurchaseLimitReset = TimeSpan::FromMinutes(90);
    listing->IsOriginalReplacement = true;

    auto front = std::make_shared<StoreFrontDto>();
    front->Name = "main";
    front->Listings = std::vector<std::shared_ptr<StoreFrontStoreListingDto>> {
        std::make_shared<StoreFrontStoreListingDto>(StoreFrontStoreListingDto {"entry", listing}),
        std::make_shared<StoreFrontStoreListingDto>()};
    front->DisplayDetails = std::map<std::string, std::optional<std::string>> {{"Tab", "2"}};
    StoreDto store;
    // Sorted by key, BonusRollStore is written before Empty. Its start date is absent and its end
    // date is set, so one mapping covers both outcomes.
    store.StoreFronts = std::map<std::string, std::shared_ptr<StoreFrontMappingDto>> {
        {"BonusRollStore",
            std::make_shared<StoreFrontMappingDto>(StoreFrontMappingDto {front, {}, DateTime(2024, 3, 4, 5, 6, 7)})},
        {"Empty", std::make_shared<StoreFrontMappingDto>()}};
    store.Version = "v9";
    return store;
}

TEST(StoreCrossCheck, TheReferenceReadsOurStoreAndWritesTheSameBytes)
{
    const Bytes ours = BytesOf(FullStore());
    pb::StoreProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    // Unknown fields are kept per message, so an empty set here speaks for the top level only; the
    // listing is asked again below.
    EXPECT_TRUE(reference.unknown_fields().empty());
    ASSERT_EQ(reference.store_fronts_size(), 2);
    EXPECT_EQ(reference.store_fronts(0).key(), "BonusRollStore");
    const auto& mapping = reference.store_fronts(0).value();
    EXPECT_FALSE(mapping.has_start_date());
    EXPECT_TRUE(mapping.has_end_date());
    EXPECT_EQ(mapping.store_front().listings_size(), 2);
    EXPECT_EQ(mapping.store_front().display_details(0).value(), "2");
    const auto& sku = mapping.store_front().listings(0).store_listing();
    EXPECT_TRUE(sku.unknown_fields().empty());
    EXPECT_EQ(sku.iap_sku(), "com.example.sale");
    EXPECT_EQ(sku.purchase_limit_per_customer(), -1);
    EXPECT_EQ(sku.original_listing().name(), "regular");
    EXPECT_EQ(sku.fallback_listing().original_listing().name(), "regular");
    EXPECT_EQ(sku.debit().adjustments(0).commodity_key(), "usd");
    ASSERT_EQ(sku.display_details_size(), 2);
    EXPECT_TRUE(sku.display_details(1).has_value());
    ASSERT_EQ(sku.extra_credit_size(), 2);
    EXPECT_EQ(sku.extra_credit(0).value().adjustments(0).commodity_key(), "dice");
    EXPECT_FALSE(sku.extra_credit(1).has_value());
    // A default listing still writes its flag, so the field is present here although its value is
    // false.
    EXPECT_TRUE(sku.secondary_listing().has_is_original_replacement());
    // Ninety minutes is not a whole number of hours, so the span goes out as 90 with scale 2, in
    // minutes.
    EXPECT_EQ(sku.purchase_limit_reset().value(), 90);
    EXPECT_EQ(sku.purchase_limit_reset().scale(), 2);
    EXPECT_TRUE(sku.is_original_replacement());
    EXPECT_FALSE(reference.store_fronts(1).value().has_store_front());
    // The reference holds the maps as repeated entries and keeps the order in which it parsed
    // them. Equal bytes therefore also hold our writer to ascending field numbers and shortest
    // varints, which the value checks above would miss.
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);
}

// Goes the other way: the reference builds a sparse listing, and our reader must keep what is
// missing apart from what is zero.
TEST(StoreCrossCheck, WeReadTheReferenceListing)
{
    pb::StoreListingSkuProto reference;
    reference.set_name("n");
    // An explicit zero is still written, and must be read as a limit of zero rather than as no
    // limit.
    reference.set_purchase_limit_per_customer(0);
    // Each mutable_ call creates the message it returns, so both nested listings exist though only
    // the inner signature is set.
    reference.mutable_fallback_listing()->mutable_original_listing()->set_signature("s");
    auto* detail = reference.add_display_details();
    detail->set_key("k");
    auto* extra = reference.add_extra_credit();
    extra->set_key("x");
    extra->mutable_value()->add_adjustments()->set_commodity_key("gems");
    // Value 3 with scale 3 is three seconds.
    reference.mutable_purchase_limit_reset()->set_value(3);
    reference.mutable_purchase_limit_reset()->set_scale(3);

    const auto listing = ValueOf<StoreListingSkuDto>(Text(reference.SerializeAsString()));
    EXPECT_EQ(listing.Name, "n");
    EXPECT_TRUE(listing.HasPerCustomerPurchaseLimit());
    ASSERT_TRUE(listing.FallbackListing && listing.FallbackListing->OriginalListing);
    EXPECT_EQ(listing.FallbackListing->OriginalListing->Signature, "s");
    EXPECT_FALSE(listing.DisplayDetails->at("k"));
    EXPECT_EQ(listing.ExtraCredit->at("x")->Adjustments->at(0)->CommodityKey, "gems");
    EXPECT_EQ(listing.PurchaseLimitReset, TimeSpan::FromSeconds(3));
    EXPECT_FALSE(listing.IsOriginalReplacement);
}

TEST(StoreCrossCheck, PurchaseRequestsMatchTheReference)
{
    SubscriptionPurchaseRequest request;
    request.StoreListingName = "monthly";
    request.StoreReceiptData = "data";
    request.StoreReceiptSignature = "signed";
    request.TransactionId = "t";
    request.AutoRenewal = true;
    request.IsRestore = false;
    const Bytes ours = BytesOf(request);
    pb::SubscriptionPurchaseRequestProto reference;
    ASSERT_TRUE(reference.ParseFromString(TextOf(ours)));
    EXPECT_TRUE(reference.unknown_fields().empty());
    // IsDebug was not set above and is written all the same, while the unset trial flag is left
    // out and the restore flag, set to false, is kept.
    EXPECT_TRUE(reference.has_is_debug());
    EXPECT_FALSE(reference.has_is_trial());
    EXPECT_TRUE(reference.has_is_restore());
    EXPECT_EQ(reference.store_receipt_signature(), "signed");
    EXPECT_EQ(Text(reference.SerializeAsString()), ours);

    BasePurchaseCreateRequest create;
    create.UserId = -3;
    create.Store = PlatformStore::AmazonMarketplace;
    create.StoreReceiptData = "r";
    const Bytes createBytes = BytesOf(create);
    pb::BasePurchaseCreateRequestProto createReference;
    ASSERT_TRUE(createReference.ParseFromString(TextOf(createBytes)));
    EXPECT_EQ(createReference.user_id(), -3);
    // The store travels as its number: AmazonMarketplace is 3, and the 5 set further down is read
    // as Flexion.
    EXPECT_EQ(createReference.store(), 3);
    EXPECT_TRUE(createReference.has_auto_redeem());
    EXPECT_EQ(Text(createReference.SerializeAsString()), createBytes);

    createReference.set_store(5);
    // With is_debug taken out, the read has to succeed without that field.
    createReference.clear_is_debug();
    const auto back = ValueOf<BasePurchaseCreateRequest>(Text(createReference.SerializeAsString()));
    EXPECT_EQ(back.Store, PlatformStore::Flexion);
    EXPECT_EQ(back.UserId, -3);
}

TEST(StoreCrossCheck, EquippedItemsPiggyBankAndSubscriptionMatchTheReference)
{
    EquippedVanityItems equipped;
    equipped.Items = EquippedVanityItems::ItemMap {{"VanityDazu", "Dice.Gold"}, {"VanityFrames", std::nullopt}};
    equipped.UserId = 12;
    const Bytes equippedBytes = BytesOf(equipped);
    pb::EquippedVanityItemsProto equippedReference;
    ASSERT_TRUE(equippedReference.ParseFromString(TextOf(equippedBytes)));
    ASSERT_EQ(equippedReference.items_size(), 2);
    EXPECT_EQ(equippedReference.items(0).value(), "Dice.Gold");
    EXPECT_FALSE(equippedReference.items(1).has_value());
    // The copies-owned field was not set above, yet it is present in what we write.
    EXPECT_TRUE(equippedReference.has_vanity_dazu_copies_owned());
    EXPECT_EQ(Text(equippedReference.SerializeAsString()), equippedBytes);

    PiggyBankResponse piggy;
    piggy.PiggyBankConfig = std::make_shared<PiggyBankConfigDto>();
    piggy.PiggyBankConfig->PiggyBankId = "pb";
    piggy.PiggyBankConfig->StartDate = DateTime(2025, 3, 1, 12, 0, 0);
    // This is minus 0.025: the digits 25, a negative sign and three decimal places. Sign and scale
    // share one number, 3 * 2 + 1 = 7, which is the sign_scale checked below.
    piggy.PiggyBankConfig->SpendFillRatio = Decimal(25, 0, true, 3);
    piggy.CurrentBalance = 0;
    const Bytes piggyBytes = BytesOf(piggy);
    pb::PiggyBankResponseProto piggyReference;
    ASSERT_TRUE(piggyReference.ParseFromString(TextOf(piggyBytes)));
    EXPECT_TRUE(piggyReference.unknown_fields().empty());
    EXPECT_TRUE(piggyReference.has_current_balance());
    EXPECT_EQ(piggyReference.piggy_bank_config().spend_fill_ratio().lo(), 25U);
    EXPECT_EQ(piggyReference.piggy_bank_config().spend_fill_ratio().sign_scale(), 7U);
    // EndDate was left at its default, the minimum date, which is marked by a scale of its own,
    // 15, instead of being counted in units.
    EXPECT_EQ(piggyReference.piggy_bank_config().end_date().scale(), 15) << "the minimum date";
    EXPECT_EQ(Text(piggyReference.SerializeAsString()), piggyBytes);

    pb::UserSubscriptionProto subscription;
    subscription.set_user_id(4);
    // No scale is set, and a missing scale is 0, meaning days, so value 1 is one day after 1
    // January 1970.
    subscription.mutable_start_time()->set_value(1);
    subscription.set_is_introductory_period(true);
    subscription.mutable_receipt_info()->set_platform_store(2);
    subscription.mutable_receipt_info()->set_receipt("r");
    const auto read = ValueOf<UserSubscriptionDto>(Text(subscription.SerializeAsString()));
    EXPECT_EQ(read.UserId, 4);
    EXPECT_EQ(read.StartTime, DateTime(1970, 1, 2));
    EXPECT_FALSE(read.LastRenewed);
    EXPECT_EQ(read.IsIntroductoryPeriod, true);
    ASSERT_TRUE(read.ReceiptInfo);
    EXPECT_EQ(read.ReceiptInfo->PlatformStore, PlatformStore::GoogleCheckout);
    pb::UserSubscriptionProto again;
    // The rewrite is checked by fields and not by bytes: our record writes expires_on though the
    // input had none, so the two messages differ.
    ASSERT_TRUE(again.ParseFromString(TextOf(BytesOf(read))));
    EXPECT_TRUE(again.unknown_fields().empty());
    EXPECT_TRUE(again.has_expires_on()) << "dates are always written";
    EXPECT_FALSE(again.has_last_renewed());
    EXPECT_EQ(again.receipt_info().receipt(), "r");
}

} // namespace
} // namespace ruvo
