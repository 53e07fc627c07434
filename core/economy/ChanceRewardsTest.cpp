/*
 * Sends a fully set GachaDto through its wire bytes and back, comparing first the fields and then
 * a second encoding with the first. A separate default object covers the unset date.
 */
#include "core/economy/ChanceRewards.h"

#include "testing/ScrambledValues.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(ChanceRewards, AGachaKeepsItsIdCountdownWarningAndCostThroughItsBytes)
{
    ScrambledValues scrambling; // the cost's quantity is held scrambled
    GachaDto gacha;
    gacha.Id = "claw-1";
    gacha.CountdownToDate = DateTime::UnixEpoch() + TimeSpan::FromDays(20000);
    gacha.CountdownWarningSeconds = 1800;
    gacha.ExchangeCost = std::make_shared<LineItemAdjustmentDto>();
    gacha.ExchangeCost->CommodityKey = "VanityDazu.GachaTokn";
    gacha.ExchangeCost->Quantity = 3;

    const auto back = ValueOf<GachaDto>(BytesOf(gacha));
    EXPECT_EQ(back.Id, gacha.Id);
    EXPECT_EQ(back.CountdownToDate, gacha.CountdownToDate);
    EXPECT_EQ(back.CountdownWarningSeconds, 1800);
    // The assertion stops the test on a null cost, since the next line dereferences it.
    ASSERT_TRUE(back.ExchangeCost);
    // Compared by value, because reading builds a new object and the two pointers differ.
    EXPECT_EQ(*back.ExchangeCost, *gacha.ExchangeCost);
    EXPECT_EQ(BytesOf(back), BytesOf(gacha));

    // Without a countdown the date stays none, not a zero date.
    EXPECT_FALSE(ValueOf<GachaDto>(BytesOf(GachaDto {})).CountdownToDate);
}

} // namespace
} // namespace ruvo
