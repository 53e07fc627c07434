/*
 * Pins the wire bytes, validation and text forms of the purchase, subscription, restore and
 * product records. Most tests build a record, compare its bytes with a hand-written message, then
 * read those bytes back and check single fields. Plain scalars are expected even at zero, while
 * optional ones appear only when set. Further cases cover derived records written through a base
 * type, map entries with repeated or missing keys, values outside an enum, and receipts and
 * signatures masked in text.
 */
#include "core/common/messages/Response.h"
#include "core/economy/BasePurchaseCreateRequest.h"
#include "core/economy/InternalPurchaseAction.h"
#include "core/economy/ProductInfo.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/RestoreRequest.h"
#include "core/economy/RestoreResponse.h"
#include "core/economy/SubscriptionPurchaseRequest.h"
#include "core/economy/SubscriptionPurchaseResponse.h"
#include "core/economy/V3PurchaseCreateResponse.h"
#include "testing/ScrambledValues.h"
#include "testing/TestSecrets.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

// Builds new objects on each call, with one line item whose quantity stays at its default. Tests
// call it again to get the expected bytes, so a match compares content and not a shared object.
std::shared_ptr<InventoryAdjustmentDto> Gems()
{
    auto line = std::make_shared<LineItemAdjustmentDto>();
    line->CommodityKey = "gems";
    auto adjustment = std::make_shared<InventoryAdjustmentDto>();
    adjustment->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {line};
    return adjustment;
}

// The minimum date-time, as every always-written date field holds it by default.
const Bytes ZeroDate = Hex("04 08 01 10 0F");

TEST(PurchaseRecords, PurchaseRequestWritesItsDebugFlagAlways)
{
    PurchaseRequest purchase;
    purchase.StoreListingName = "n";
    // Only the name and the flag appear: field 1 with one byte of text, then field 4 (tag 20) as
    // 0. The receipt, signature and transaction id are absent and write nothing.
    EXPECT_EQ(BytesOf(purchase), Hex("0A 01 6E 20 00"));

    purchase.StoreReceiptData = TestSecrets::PurchaseReceipt;
    purchase.StoreReceiptSignature = TestSecrets::Signature;
    purchase.TransactionId = "t";
    // Fields go out by number and not in the order they were assigned, so the flag (4) stands
    // between the signature (3) and the transaction id (5).
    const Bytes full = Concat({Hex("0A 01 6E"), Delimited({0x12}, Text(TestSecrets::PurchaseReceipt)),
        Delimited({0x1A}, Text(TestSecrets::Signature)), Hex("20 00 2A 01 74")});
    EXPECT_EQ(BytesOf(purchase), full);
    const auto back = ValueOf<PurchaseRequest>(full);
    EXPECT_EQ(back.StoreReceiptData, TestSecrets::PurchaseReceipt);
    EXPECT_EQ(back.StoreReceiptSignature, TestSecrets::Signature);
    EXPECT_FALSE(back.IsDebug);
    EXPECT_EQ(back.TransactionId, "t");
}

TEST(PurchaseRecords, SubscriptionRequestWritesItsOptionalFlagsOnlyWhenSet)
{
    SubscriptionPurchaseRequest request;
    request.IsRestore = false;
    // The subscription's own fields start at 101, clear of the base's numbers. AutoRenewal (101,
    // tag A8 06) is a plain flag and is written as false; IsTrial (102) is unset and missing;
    // IsRestore (103, tag B8 06) was set to false and is written.
    const Bytes bytes = Hex("20 00 A8 06 00 B8 06 00");
    EXPECT_EQ(BytesOf(request), bytes);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {4, 101, 103}));
    const auto back = ValueOf<SubscriptionPurchaseRequest>(bytes);
    // An optional flag tests true as soon as it is present, even when it holds false. This line
    // therefore checks absence, and the next one compares the value instead.
    EXPECT_FALSE(back.IsTrial);
    EXPECT_EQ(back.IsRestore, false);

    request.StoreListingName = "sub";
    request.AutoRenewal = true;
    request.IsTrial = true;
    const Bytes full = Concat({Delimited({0x0A}, Text("sub")), Hex("20 00 A8 06 01 B0 06 01 B8 06 00")});
    EXPECT_EQ(BytesOf(request), full);
    EXPECT_EQ(ValueOf<SubscriptionPurchaseRequest>(full).IsTrial, true);

    // Read as the base, the subscription's own fields are skipped.
    const auto asPurchase = ValueOf<PurchaseRequest>(full);
    EXPECT_EQ(asPurchase.StoreListingName, "sub");
    // Skipped fields are not kept: writing the base back gives the name and debug flag only, so
    // the subscription's details are lost on this path.
    EXPECT_EQ(BytesOf(asPurchase), Concat({Delimited({0x0A}, Text("sub")), Hex("20 00")}));
}

TEST(PurchaseRecords, DerivedMessagesAreRefusedByTheirBaseWriters)
{
    const SubscriptionPurchaseRequest request;
    // The template argument makes the declared type the base while the object stays derived. The
    // writer compares the two and refuses, since the base's field list would silently drop the
    // derived fields.
    EXPECT_EQ(WriteWire<PurchaseRequest>(request).Error.Kind, WireErrorKind::UnexpectedSubtype);
    const SubscriptionPurchaseResponse reply;
    EXPECT_EQ(WriteWire<PurchaseResponse>(reply).Error.Kind, WireErrorKind::UnexpectedSubtype);
    Response<PurchaseResponse> envelope(std::make_shared<SubscriptionPurchaseResponse>());
    EXPECT_EQ(WriteWire(envelope).Error.Kind, WireErrorKind::UnexpectedSubtype) << "a field declared with the base";

    Response<SubscriptionPurchaseResponse> own(std::make_shared<SubscriptionPurchaseResponse>());
    // Declared with its exact type, the same reply is accepted. It has nothing set, so its payload
    // is present with length 0 (AA 06 00), which differs from an envelope without a payload.
    EXPECT_EQ(BytesOf(own), Hex("10 01 AA 06 00"));
}

TEST(PurchaseRecords, SubscriptionReplyAddsItsDetailsByKey)
{
    auto details = std::make_shared<SubscriptionPurchaseDetails>();
    // ZeroDate already begins with its own length byte, so only the field's tag goes before it:
    // 0A, 12 and 1A for fields 1 to 3.
    EXPECT_EQ(BytesOf(*details), Concat({Hex("0A"), ZeroDate, Hex("12"), ZeroDate, Hex("1A"), ZeroDate, Hex("28 00")}))
        << "the three dates and the trial flag always";
    details->PlatformTransactionId = "p";
    details->IsIntroductoryPeriod = false;
    details->RenewalLevel = 0;
    // The introductory flag (30) and renewal level (38) are optional; set to false and 0, they now
    // add 30 00 38 00, which the default record above did not have.
    const Bytes detailBytes
        = Concat({Hex("0A"), ZeroDate, Hex("12"), ZeroDate, Hex("1A"), ZeroDate, Hex("22 01 70 28 00 30 00 38 00")});
    EXPECT_EQ(BytesOf(*details), detailBytes);

    SubscriptionPurchaseResponse reply;
    reply.PurchasedStoreListing = std::make_shared<StoreListingSkuDto>();
    reply.SubscriptionDetails = std::map<std::string, std::shared_ptr<SubscriptionPurchaseDetails>> {{"s", details}};
    // A map travels as one message per entry in field 101, with the key in field 1 and the value
    // in field 2. The listing before it, 12 02 68 00, is a default one that writes a single
    // scalar.
    const Bytes bytes = Concat(
        {Hex("12 02 68 00"), Delimited({0xAA, 0x06}, Concat({Hex("0A 01 73"), Delimited({0x12}, detailBytes)}))});
    EXPECT_EQ(BytesOf(reply), bytes);
    const auto back = ValueOf<SubscriptionPurchaseResponse>(bytes);
    const auto& read = back.SubscriptionDetails->at("s");
    EXPECT_EQ(read->IsIntroductoryPeriod, false);
    EXPECT_EQ(read->RenewalLevel, 0);
    EXPECT_EQ(read->BillingEndDate, DateTime::MinValue());

    // With no entries on the wire the map stays absent and is not created empty, so callers have
    // to test it before looking up a key.
    EXPECT_FALSE(ValueOf<SubscriptionPurchaseResponse>(Hex("12 02 68 00")).SubscriptionDetails)
        << "a purchase reply read as a subscription reply";
    const Bytes entry = Delimited({0xAA, 0x06}, Hex("0A 01 73"));
    // A second entry with the same key fails the whole read; neither entry wins.
    EXPECT_EQ(ReadWire<SubscriptionPurchaseResponse>(Concat({entry, entry})).Error.Kind, WireErrorKind::DuplicateKey);
    // This entry has an empty value (12 00) but no key field. The key is not replaced by an empty
    // string; the read fails.
    EXPECT_EQ(ReadWire<SubscriptionPurchaseResponse>(Delimited({0xAA, 0x06}, Hex("12 00"))).Error.Kind,
        WireErrorKind::NullKey);
    // Field 2 occurs twice inside one entry: 28 01 sets the trial flag and 38 03 the renewal
    // level. The second value is read on top of the first, so both settings survive.
    const auto merged
        = ValueOf<SubscriptionPurchaseResponse>(Delimited({0xAA, 0x06}, Hex("0A 01 73 12 02 28 01 12 02 38 03")));
    EXPECT_TRUE(merged.SubscriptionDetails->at("s")->IsFreeTrial) << "two values of one entry merge";
    EXPECT_EQ(merged.SubscriptionDetails->at("s")->RenewalLevel, 3);
}

TEST(PurchaseRecords, RestoreMessagesKeepTheirListsInOrder)
{
    ruvo::testing::ScrambledValues scrambling; // line items hold their quantities scrambled
    RestoreRequest request;
    request.StoreReceiptData = TestSecrets::PurchaseReceipt;
    request.StoreReceiptSignature = TestSecrets::Signature;
    EXPECT_EQ(BytesOf(request),
        Concat(
            {Delimited({0x0A}, Text(TestSecrets::PurchaseReceipt)), Delimited({0x12}, Text(TestSecrets::Signature))}));
    EXPECT_EQ(BytesOf(RestoreRequest {}), Bytes {});

    RestoreResponse restored;
    auto transaction = std::make_shared<InventoryTransactionResponse>();
    transaction->Adjustments = Gems();
    auto listing = std::make_shared<StoreListingSkuDto>();
    listing->Name = "l";
    // The second transaction is empty on purpose. It must still take its place in the list, as 0A
    // 00, or the reader would count one transaction instead of two.
    restored.TransactionResponses = std::vector<std::shared_ptr<InventoryTransactionResponse>> {
        transaction, std::make_shared<InventoryTransactionResponse>()};
    restored.RestoredStoreListings = std::vector<std::shared_ptr<StoreListingSkuDto>> {listing};
    // Adjustments are field 2 of a transaction, which is itself field 1 of the reply, hence the
    // two nested lengths.
    const Bytes bytes = Concat({Delimited({0x0A}, Delimited({0x12}, BytesOf(*Gems()))), Hex("0A 00"),
        Delimited({0x12}, Hex("0A 01 6C 68 00"))});
    EXPECT_EQ(BytesOf(restored), bytes);
    // Lists have no wrapper: each element repeats the list's field number, so two transactions and
    // one listing give 1, 1, 2.
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {1, 1, 2}));
    const auto back = ValueOf<RestoreResponse>(bytes);
    ASSERT_EQ(back.TransactionResponses->size(), 2U);
    EXPECT_TRUE((*back.TransactionResponses)[0]->Adjustments);
    EXPECT_FALSE((*back.TransactionResponses)[1]->Adjustments);
    EXPECT_EQ((*back.RestoredStoreListings)[0]->Name, "l");
}

TEST(PurchaseRecords, PurchaseReplyCarriesTransactionAndListing)
{
    ruvo::testing::ScrambledValues scrambling; // line items hold their quantities scrambled
    PurchaseResponse reply;
    reply.TransactionResponse = std::make_shared<InventoryTransactionResponse>();
    reply.TransactionResponse->Adjustments = Gems();
    reply.PurchasedStoreListing = std::make_shared<StoreListingSkuDto>();
    // The reply uses field 1 for the transaction and field 2 for the listing. The same bytes are
    // then read inside an envelope to check that nesting changes nothing.
    const Bytes bytes = Concat({Delimited({0x0A}, Delimited({0x12}, BytesOf(*Gems()))), Hex("12 02 68 00")});
    EXPECT_EQ(BytesOf(reply), bytes);
    const auto envelope = ValueOf<Response<PurchaseResponse>>(EnvelopeBytes(bytes));
    ASSERT_TRUE(envelope.Data && envelope.Data->TransactionResponse);
    EXPECT_EQ(envelope.Data->TransactionResponse->Adjustments->Adjustments->size(), 1U);
    // A listing whose bytes are only 68 00 must come back with ExtraCredit testing true.
    EXPECT_TRUE(envelope.Data->PurchasedStoreListing->ExtraCredit);
}

TEST(PurchaseRecords, CreateRequestWritesItsScalarsAlwaysAndChecksTheStore)
{
    // Both flags, the user id and the store are written at zero, in fields 1, 2, 3 and 7; the
    // store's user id, the receipt and the signature are optional and missing.
    EXPECT_EQ(BytesOf(BasePurchaseCreateRequest {}), Hex("08 00 10 00 18 00 38 00"));
    BasePurchaseCreateRequest create;
    create.IsDebug = true;
    create.UserId = 9;
    create.Store = PlatformStore::Flexion;
    create.StoreUserId = "u";
    create.AutoRedeem = true;
    const Bytes bytes = Hex("08 01 10 09 18 05 22 01 75 38 01");
    EXPECT_EQ(BytesOf(create), bytes);
    const auto back = ValueOf<BasePurchaseCreateRequest>(bytes);
    EXPECT_EQ(back.Store, PlatformStore::Flexion);
    EXPECT_EQ(back.StoreUserId, "u");
    EXPECT_TRUE(back.AutoRedeem);

    // Flexion is 5 on the wire and 6 belongs to no store. The cast puts it into the record, so the
    // writer has to refuse it just as the reader does.
    create.Store = static_cast<PlatformStore>(6);
    EXPECT_EQ(WriteWire(create).Error.Kind, WireErrorKind::UnknownEnumValue);
    EXPECT_EQ(ReadWire<BasePurchaseCreateRequest>(Hex("18 06")).Error.Kind, WireErrorKind::UnknownEnumValue);
}

TEST(PurchaseRecords, CreateRequestNeedsTheReceiptOnlyFromGoogleCheckout)
{
    // Absent and empty text both count as missing in the validation, so the rows mix the two; any
    // other text, even "x", is enough.
    const std::optional<std::string> none;
    const std::optional<std::string> empty = "";
    const std::optional<std::string> text = "x";
    // Messages are compared as an ordered list, the receipt before the signature. For a Google
    // Checkout purchase without either, both are reported and the check does not stop at the
    // first.
    const struct {
        PlatformStore Store;
        std::optional<std::string> Data;
        std::optional<std::string> Signature;
        std::vector<std::string> Messages;
    } rows[] = {
        {PlatformStore::GoogleCheckout, empty, none,
            {"StoreReceiptData is required", "StoreReceiptSignature is required"}},
        {PlatformStore::GoogleCheckout, text, empty, {"StoreReceiptSignature is required"}},
        {PlatformStore::GoogleCheckout, none, text, {"StoreReceiptData is required"}},
        {PlatformStore::GoogleCheckout, text, text, {}},
        {PlatformStore::AppleAppStore, empty, empty, {}},
        {PlatformStore::Unknown, none, none, {}},
    };
    for (const auto& row : rows) {
        BasePurchaseCreateRequest request;
        request.Store = row.Store;
        request.StoreReceiptData = row.Data;
        request.StoreReceiptSignature = row.Signature;
        const ValidationResult result = request.IsValid();
        EXPECT_EQ(result.Messages, row.Messages) << wire::EnumToString(row.Store);
        // A result is valid exactly when it has no messages, so the flag is derived from the row
        // and has no column of its own.
        EXPECT_EQ(result.IsValid, row.Messages.empty()) << wire::EnumToString(row.Store);
    }
}

TEST(PurchaseRecords, InternalPurchaseActionTravelsInItsClientActionField)
{
    ruvo::testing::ScrambledValues scrambling; // line items hold their quantities scrambled
    auto action = std::make_shared<InternalPurchaseAction>();
    action->Id = "a";
    action->Timestamp = 5;
    action->SecondsSinceSessionStart = 1.5f;
    action->StoreListingName = "l";
    action->IapSku = "s";
    action->PurchaseLimitPerCustomer = 0;
    action->PurchaseLimitReset = TimeSpan::FromHours(1);
    action->Debits = std::make_shared<InventoryAdjustmentDto>();
    action->Credits = Gems();
    action->ExtraCredits = std::map<std::string, std::shared_ptr<InventoryAdjustmentDto>> {{"x", Gems()}};
    action->Signature = TestSecrets::Signature;

    // These are the fields shared by all client actions: id, timestamp and seconds since the
    // session start. The last is a 32-bit float with its low byte first, so 1.5 is 00 00 C0 3F.
    const Bytes root = Hex("0A 01 61 10 05 1D 00 00 C0 3F");
    const Bytes gems = BytesOf(*Gems());
    // The action's own fields start at 101. The purchase limit of 0 is set and so is written (B8
    // 06 00), one hour is a count of 1 in zigzag form (02) with unit 1, and the empty debits keep
    // their place as B2 09 00.
    const Bytes own = Concat({Hex("AA 06 01 6C B2 06 01 73 B8 06 00 C2 06 04 08 02 10 01 B2 09 00"),
        Delimited({0xBA, 0x09}, gems), Delimited({0xC2, 0x09}, Concat({Hex("0A 01 78"), Delimited({0x12}, gems)})),
        Delimited({0xCA, 0x09}, Text(TestSecrets::Signature))});
    // The shared fields occur twice: inside the action's own message, which is field 100001 (tag
    // 8A EA 30), and again after it at the outer level. Both copies are part of the expected form.
    const Bytes expected = Concat({Delimited({0x8A, 0xEA, 0x30}, Concat({root, own})), root});
    // The pointer is of the base type, so the writer has to find the concrete action from the
    // object itself to choose the field that carries it.
    EXPECT_EQ(BytesOf(std::shared_ptr<ClientAction>(action)), expected);

    // An unknown field inside the action's own message is skipped.
    const Bytes withUnknown = Concat({Delimited({0x8A, 0xEA, 0x30}, Concat({root, Hex("C0 07 01"), own})), root});
    for (const Bytes& bytes : {expected, withUnknown}) {
        const auto read
            = std::dynamic_pointer_cast<InternalPurchaseAction>(ValueOf<std::shared_ptr<ClientAction>>(bytes));
        // The cast succeeds only if the reader rebuilt the concrete action from its field number;
        // a plain base object would give null here.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Id, "a");
        EXPECT_EQ(read->Timestamp, 5);
        EXPECT_FLOAT_EQ(read->SecondsSinceSessionStart, 1.5f);
        EXPECT_EQ(read->StoreListingName, "l");
        EXPECT_EQ(read->PurchaseLimitPerCustomer, 0);
        EXPECT_EQ(read->PurchaseLimitReset, TimeSpan::FromHours(1));
        EXPECT_TRUE(read->Debits);
        EXPECT_EQ(read->ExtraCredits->at("x")->Adjustments->size(), 1U);
        EXPECT_EQ(read->Signature, TestSecrets::Signature);
        // Both inputs write back to the same bytes, so the unknown field is dropped and not
        // carried along.
        EXPECT_EQ(BytesOf(std::shared_ptr<ClientAction>(read)), expected);
    }
}

TEST(PurchaseRecords, ProductInfoWritesItsBannerTypeOnlyWhenSet)
{
    // A zero price is an empty nested message (2A 00), while the unset banner type, field 7, is
    // missing altogether.
    const Bytes defaults = Hex("08 00 2A 00 30 00 48 00");
    EXPECT_EQ(BytesOf(ProductInfo {}), defaults);
    EXPECT_FALSE(ValueOf<ProductInfo>(defaults).BannerType);

    ProductInfo product;
    product.Id = 3;
    product.Sku = "sku";
    product.Price = Decimal(199, 0, false, 2);
    product.Quantity = 10;
    product.BannerType = 0;
    product.IsOnSale = true;
    // The price 1.99 is the number 199 (C7 01) with scale 2, written doubled as 04, which makes 5
    // bytes. The banner type was set to 0 and so appears as 38 00.
    const Bytes bytes
        = Concat({Hex("08 03"), Delimited({0x12}, Text("sku")), Hex("2A 05 08 C7 01 18 04 30 0A 38 00 48 01")});
    EXPECT_EQ(BytesOf(product), bytes);
    const auto back = ValueOf<ProductInfo>(bytes);
    EXPECT_EQ(back.Price, Decimal(199, 0, false, 2));
    // Decimal equality does not look at the scale, so it is checked separately.
    EXPECT_EQ(back.Price.Scale(), 2);
    EXPECT_EQ(back.BannerType, 0);
}

TEST(PurchaseRecords, ThirdGenerationReplyWritesOnlyItsEntriesSkipsField3AndAppendsRepeats)
{
    V3PurchaseCreateResponse empty;
    empty.Gifts.emplace();
    empty.Inventory.emplace();
    empty.Purchases.emplace();
    empty.PurchasedItems.emplace();
    // A list that is present but empty writes nothing, so it cannot be told from an absent one
    // after a round trip: reading no bytes leaves all four lists absent.
    EXPECT_EQ(BytesOf(empty), Bytes {});
    auto none = ValueOf<V3PurchaseCreateResponse>(Bytes {});
    EXPECT_FALSE(none.Gifts || none.Inventory || none.Purchases || none.PurchasedItems);

    auto held = std::make_shared<InventoryInfo>();
    held->CommodityKey = "gems";
    auto bought = std::make_shared<CommodityInfoDto>();
    bought->Quantity = 5;
    V3PurchaseCreateResponse reply;
    reply.Inventory = std::vector {held};
    reply.Purchases = std::vector {bought};
    const Bytes heldBytes = BytesOf(*held);
    const Bytes boughtBytes = BytesOf(*bought);
    // Inventory is field 2 and purchases field 4; the two unset lists leave no bytes between or
    // after them.
    EXPECT_EQ(BytesOf(reply), Concat({Delimited({0x12}, heldBytes), Delimited({0x22}, boughtBytes)}));

    // An unused field 3 is skipped; a repeated list field appends to the list it already read.
    auto back = ValueOf<V3PurchaseCreateResponse>(Concat(
        {Delimited({0x2A}, boughtBytes), Hex("1A 00"), Delimited({0x0A}, heldBytes), Delimited({0x2A}, boughtBytes)}));
    ASSERT_TRUE(back.PurchasedItems && back.Gifts);
    ASSERT_EQ(back.PurchasedItems->size(), 2u);
    EXPECT_EQ(back.PurchasedItems->at(1)->Quantity, 5);
    EXPECT_EQ(back.Gifts->at(0)->CommodityKey, "gems");
    EXPECT_FALSE(back.Inventory || back.Purchases);
}

TEST(PurchaseRecords, TextFormsNeverShowAReceiptOrSignature)
{
    PurchaseRequest purchase;
    purchase.StoreListingName = "pack";
    purchase.StoreReceiptData = TestSecrets::PurchaseReceipt;
    purchase.StoreReceiptSignature = TestSecrets::Signature;
    // A receipt that is set prints as a fixed mask, whatever its length. The absent transaction id
    // prints as nothing after the equals sign.
    EXPECT_EQ(purchase.ToString(),
        "[PurchaseRequest StoreListingName=pack StoreReceiptData=*** StoreReceiptSignature=*** IsDebug=False "
        "TransactionId=]");

    SubscriptionPurchaseRequest subscription;
    subscription.StoreReceiptData = TestSecrets::PurchaseReceipt;
    subscription.IsRestore = true;
    // The mask stands only for a value that is present, so the missing signature stays blank. In
    // the same way the unset IsTrial is blank, while the plain AutoRenewal flag prints False.
    EXPECT_EQ(subscription.ToString(),
        "[SubscriptionPurchaseRequest StoreListingName= StoreReceiptData=*** StoreReceiptSignature= IsDebug=False "
        "TransactionId= AutoRenewal=False IsTrial= IsRestore=True]");
    const PurchaseRequest& asBase = subscription;
    // Called through a base reference, the text must still be the subscription's own, so code that
    // logs a purchase by its base type shows the masked form with all the fields.
    EXPECT_EQ(asBase.ToString(), subscription.ToString());

    RestoreRequest restore;
    restore.StoreReceiptData = TestSecrets::PurchaseReceipt;
    restore.StoreReceiptSignature = TestSecrets::Signature;
    BasePurchaseCreateRequest create;
    create.Store = PlatformStore::GoogleCheckout;
    create.StoreReceiptData = TestSecrets::PurchaseReceipt;
    create.StoreReceiptSignature = TestSecrets::Signature;
    EXPECT_EQ(create.ToString(),
        "[BasePurchaseCreateRequest IsDebug=False UserId=0 Store=GoogleCheckout StoreUserId= StoreReceiptData=*** "
        "StoreReceiptSignature=*** AutoRedeem=False]");
    InternalPurchaseAction action;
    action.Signature = TestSecrets::Signature;
    // The action's text is not compared in full anywhere here, so this search is what checks it;
    // the other two are searched as well as compared. A new field that holds a secret needs its
    // own value set above to be covered.
    for (const std::string& text : {restore.ToString(), create.ToString(), action.ToString()}) {
        EXPECT_EQ(text.find(TestSecrets::PurchaseReceipt), std::string::npos) << text;
        EXPECT_EQ(text.find(TestSecrets::Signature), std::string::npos) << text;
    }
    EXPECT_EQ(restore.ToString(), "[RestoreRequest StoreReceiptData=*** StoreReceiptSignature=***]");
}

} // namespace
} // namespace ruvo
