#include "core/economy/ChanceRewards.h"
#include "core/economy/StorefrontVariablesRequest.h"
#include "core/economy/VanityGameboardTradeIn.h"
#include "core/economy/VanityItems.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/progression/Achievements.h"
#include "core/progression/PrizeBoxDto.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(StoreAndChanceRecords, BodiesBytes)
{
    VanityGameboardTradeInRequest tradeIn;
    tradeIn.TradeInCommodityKey = "d";
    EXPECT_EQ(BytesOf(tradeIn), Delimited({0x0A}, Text("d"))) << "no wanted board, no field 2";
    tradeIn.RequestedCommodityKey = "w";
    EXPECT_EQ(BytesOf(tradeIn), Concat({Delimited({0x0A}, Text("d")), Delimited({0x12}, Text("w"))}));

    RedeemScratchersRequest redeem;
    redeem.Ids = std::vector<std::string> {"a", "b"};
    EXPECT_EQ(BytesOf(redeem), Concat({Delimited({0x0A}, Text("a")), Delimited({0x0A}, Text("b"))}));

    StorefrontVariablesRequest variables;
    EXPECT_EQ(BytesOf(variables), Bytes {});
    variables.StorefrontVariableValues = std::map<std::string, std::optional<std::string>> {{"k", "v"}};
    EXPECT_EQ(
        BytesOf(variables), Delimited({0x0A}, Concat({Delimited({0x0A}, Text("k")), Delimited({0x12}, Text("v"))})));
}

TEST(StoreAndChanceRecords, RepliesRoundTrip)
{
    VanityGameboardTradeInResponse traded;
    auto reward = std::make_shared<LineItemAdjustmentDto>();
    reward->CommodityKey = "board";
    reward->Quantity = 1;
    traded.Rewards = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {reward};
    traded.FallbackGiven = true;
    const auto back = ValueOf<VanityGameboardTradeInResponse>(BytesOf(traded));
    ASSERT_TRUE(back.Rewards);
    EXPECT_EQ(*back.Rewards->at(0), *reward);
    EXPECT_TRUE(back.FallbackGiven);
    EXPECT_EQ(BytesOf(VanityGameboardTradeInResponse {}), Hex("10 00")) << "the flag always travels";

    const auto variables = ValueOf<StorefrontVariablesRequest>(
        Delimited({0x0A}, Concat({Delimited({0x0A}, Text("k")), Delimited({0x12}, Text("v"))})));
    ASSERT_TRUE(variables.StorefrontVariableValues);
    EXPECT_EQ(variables.StorefrontVariableValues->at("k"), "v");
    (void)ValueOf<ScratchersResponse>(Bytes {});
    (void)ValueOf<GachaListResponse>(Bytes {});
    (void)ValueOf<PrizeBoxDto>(Bytes {});
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

using namespace testing;

TEST(RewardAndItemRecords, BodiesBytesAndRoundTrips)
{
    AchievementCompleteRequest complete;
    complete.Ids = std::vector<std::int32_t> {7, 300};
    const auto back = ValueOf<AchievementCompleteRequest>(BytesOf(complete));
    EXPECT_EQ(back.Ids, complete.Ids);

    DazuEquipVanityItemRequest equip;
    equip.CommodityKey = "k";
    EXPECT_EQ(BytesOf(equip), Delimited({0xAA, 0x06}, Text("k")));

    AchievementWithProgress achievement;
    achievement.Id = 5;
    EXPECT_EQ(BytesOf(achievement), Hex("08 05"));
    EXPECT_EQ(ValueOf<AchievementWithProgress>(Hex("08 05")).Id, 5);
    (void)ValueOf<AchievementGetResponse>(Bytes {});
    (void)ValueOf<VanityDazuConfigListResponse>(Bytes {});
}

} // namespace
} // namespace ruvo
