/*
 * Pins how the rewarded ad offers are written and read, from a single offer to the map in the
 * reply and the reply in its envelope. The input bytes are put together from PvpKey and small hex
 * pieces, so a test can form entries the writer wouldn't produce, such as one with an extra field
 * or a repeated key.
 */
#include "core/progression/RewardedAdsConfig.h"
#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;
using wire::WireErrorKind;

// The key field of a map entry: tag 0A, length 12 and the text.
const Bytes PvpKey = Delimited({0x0A}, Text("PvPEndOfGame"));

TEST(RewardedAdsConfigRecords, AnOfferAlwaysWritesItsFlag)
{
    // Kept alive for the whole test, since the reward below is a line item, whose quantity is held
    // scrambled.
    ScrambledValues scrambling;
    EXPECT_EQ(BytesOf(RewardedAdsConfigDto {}), Hex("10 00"));

    RewardedAdsConfigDto offer;
    offer.Context = "PvPEndOfGame";
    offer.CanWatchAd = true;
    offer.Reward = std::make_shared<LineItemAdjustmentDto>();
    offer.Reward->CommodityKey = "BonusRoll";
    offer.Reward->Quantity = 2;
    offer.CtaButtonColor = "#FF00AA33";
    const Bytes bytes = BytesOf(offer);
    EXPECT_EQ(FieldNumbers(bytes), (std::vector<std::uint32_t> {1, 2, 3, 4}));
    auto back = ValueOf<RewardedAdsConfigDto>(bytes);
    EXPECT_TRUE(back.CanWatchAd);
    ASSERT_NE(back.Reward, nullptr);
    EXPECT_EQ(back.Reward->CommodityKey, "BonusRoll");
    EXPECT_EQ(back.Reward->Quantity, 2);
    EXPECT_EQ(back.CtaButtonColor, "#FF00AA33");
}

TEST(RewardedAdsConfigRecords, MapsWriteTheirEntriesAndAnAbsentOrEmptyMapNothing)
{
    RewardedAdsConfigResponse response;
    EXPECT_TRUE(BytesOf(response).empty());
    response.Configs.emplace();
    EXPECT_TRUE(BytesOf(response).empty());
    EXPECT_FALSE(ValueOf<RewardedAdsConfigResponse>({}).Configs.has_value());

    // A null offer writes its key without a value, and reading keeps the key with a null pointer.
    // Having a context in the map therefore doesn't prove there is an offer to dereference.
    response.Configs->emplace("PvPEndOfGame", nullptr);
    const Bytes keyOnly = Delimited({0x0A}, PvpKey);
    EXPECT_EQ(BytesOf(response), keyOnly);
    auto back = ValueOf<RewardedAdsConfigResponse>(keyOnly);
    ASSERT_TRUE(back.Configs.has_value());
    ASSERT_EQ(back.Configs->count("PvPEndOfGame"), 1u);
    EXPECT_EQ(back.Configs->at("PvPEndOfGame"), nullptr);

    // An unknown field inside an entry is skipped.
    auto extra = ValueOf<RewardedAdsConfigResponse>(
        Delimited({0x0A}, Concat({PvpKey, Hex("18 07"), Delimited({0x12}, Hex("10 01"))})));
    // The entry holds the key, then field 3 with the value 7 (18 07), then the offer; the stray
    // field must not cost the offer behind it.
    ASSERT_NE(extra.Configs->at("PvPEndOfGame"), nullptr);
    EXPECT_TRUE(extra.Configs->at("PvPEndOfGame")->CanWatchAd);
}

TEST(RewardedAdsConfigRecords, AReplyWithTwoOffersOfOneContextFailsToRead)
{
    const Bytes entry = Delimited({0x0A}, Concat({PvpKey, Delimited({0x12}, Hex("10 01"))}));
    // One entry reads well, so the failure below comes from the repetition and not from the
    // envelope or the entry itself.
    EXPECT_TRUE(ReadWire<Response<RewardedAdsConfigResponse>>(EnvelopeBytes(entry)).Ok());
    EXPECT_EQ(ReadWire<Response<RewardedAdsConfigResponse>>(EnvelopeBytes(Concat({entry, entry}))).Error.Kind,
        WireErrorKind::DuplicateKey);
}

} // namespace
} // namespace ruvo
