#include "core/clubs/DailyTeamGoalResponse.h"
#include "core/common/messages/device/SettingGetResponse.h"
#include "core/content/GetContentResponse.h"
#include "core/content/ImageAssetResponse.h"
#include "core/economy/CommoditiesResponse.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/economy/InventoryGetResponse.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/VanityItems.h"
#include "core/live_events/EventLobby.h"
#include "core/progression/AchievementCompleteRequest.h"
#include "core/progression/AchievementGetResponse.h"
#include "core/progression/AchievementManifestResponseV2.h"
#include "core/progression/AchievementWithProgress.h"
#include "core/progression/ClaimRewardResponse.h"
#include "core/progression/RewardInboxResponse.h"
#include "services/network/RouteTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace routetest;
using P = NetworkRequestPriority;
using M = HttpMethod;
using Version = std::optional<std::string>;

TEST(RewardRoutes, EveryRouteBuildsItsRequest)
{
    const DuriRazorevAvireveDezuzev r;
    const std::vector<std::int32_t> ids = {4, 2};
    const std::vector<std::shared_ptr<AchievementWithProgress>> none;
    const VanityItem dice {"dice.gold", VanityItemType::VanityDazu};
    const std::vector<RouteRow> rows = {
        {"GetSettings", [&] { return r.GetSettings({}); }, M::Get, "config", P::Alone, false, {}, {}, {},
            ReplyOf<SettingGetResponse>()},
        {"GetContent", [&] { return r.GetContent(FormFactor::Smartphone, FidelityType::High, std::nullopt, {}); },
            M::Get, "content/Smartphone/High", P::Alone, false, {}, {}, {}, ReplyOf<GetContentResponse>()},
        {"GetContent empty", [&] { return r.GetContent(FormFactor::Tablet, FidelityType::ExtraHigh, Version(""), {}); },
            M::Get, "content/Tablet/ExtraHigh", P::Alone, false, Pairs {{"version", ""}}, {}, {},
            ReplyOf<GetContentResponse>()},
        {"GetEvents", [&] { return r.GetEvents(std::nullopt, {}); }, M::Get, "event-lobby/v2", P::Alone, false,
            Pairs {{"version", ""}}, {}, {}, ReplyOf<GetEventsResponse>()},
        {"GetUnclaimedRewards", [&] { return r.GetUnclaimedRewards("v2", {}); }, M::Get, "reward-inbox/v2", P::High,
            false, Pairs {{"version", "v2"}}, {}, {}, ReplyOf<RewardInboxResponse>()},
        {"ClaimReward", [&] { return r.ClaimReward("rw1", {}); }, M::Post, "reward-inbox/rw1/claim", P::High, false, {},
            {}, {}, ReplyOf<ClaimRewardResponse>()},
        {"GetImageAssetConfig", [&] { return r.GetImageAssetConfig("avatars", {}); }, M::Get,
            "image-asset/list/avatars", P::High, false, {}, {}, {}, ReplyOf<ImageAssetResponse>()},
        {"GetWageringConfig", [&] { return r.GetWageringConfig({}); }, M::Get, "pvp-wagering/config", P::High, false,
            {}, {}, {}, ReplyOf<PvPWageringConfigResponse>()},
        {"RedeemIncentivizedVideoBonusRolls", [&] { return r.RedeemIncentivizedVideoBonusRolls({}); }, M::Post,
            "offerwall/redeem/video-incentives/bonus-rolls", P::High, false, {}, {}, {},
            ReplyOf<InventoryTransactionResponse>()},
        {"RedeemIncentivizedVideoMazeCoins", [&] { return r.RedeemIncentivizedVideoMazeCoins({}); }, M::Post,
            "offerwall/redeem/video-incentives/maze", P::High, false, {}, {}, {},
            ReplyOf<InventoryTransactionResponse>()},
        {"RedeemIncentivizedVideoScratchers", [&] { return r.RedeemIncentivizedVideoScratchers({}); }, M::Post,
            "offerwall/redeem/video-incentives/scratchers", P::High, false, {}, {}, {},
            ReplyOf<InventoryTransactionResponse>()},
        {"RedeemIncentivizedVideoScratchersV2", [&] { return r.RedeemIncentivizedVideoScratchersV2({}); }, M::Post,
            "offerwall/redeem/video-incentives/scratchers/v2", P::High, false, {}, {}, {},
            ReplyOf<InventoryTransactionResponse>()},
        {"RedeemIncentivizedVideoDailyTeamGoal", [&] { return r.RedeemIncentivizedVideoDailyTeamGoal({}); }, M::Post,
            "offerwall/watch/video-incentives/daily-team-goal", P::High, false, {}, {}, {},
            ReplyOf<DailyTeamGoalResponse>()},
        {"RedeemIncentivizedVideoVanityItems", [&] { return r.RedeemIncentivizedVideoVanityItems(42, {}); }, M::Post,
            "offerwall/watch/video-incentives/vanity-item/42", P::High, false, {}, {}, {},
            ReplyOf<AchievementGetResponse>()},
        {"GetAwards", [&] { return r.GetAwards({}); }, M::Get, "me/achievements", P::High, false, {}, {}, {},
            ReplyOf<AchievementGetResponse>()},
        {"GetAwardsManifest", [&] { return r.GetAwardsManifest(std::nullopt, {}); }, M::Get, "achievements/manifest",
            P::Alone, false, {}, {}, {}, ReplyOf<AchievementManifestResponseV2>()},
        {"CompleteAward achievements", [&] { return r.CompleteAward(none, {}); }, M::Post, "me/achievements/complete",
            P::High, false, {}, {}, BodyOf<AchievementCompleteRequest>(), ReplyOf<AchievementGetResponse>()},
        {"CompleteAward ids", [&] { return r.CompleteAward(ids, {}); }, M::Post, "me/achievements/complete", P::High,
            false, {}, {}, BodyOf<AchievementCompleteRequest>(), ReplyOf<AchievementGetResponse>()},
        {"GetCommodityList", [&] { return r.GetCommodityList("dice", {}); }, M::Get, "commodities", P::High, false,
            Pairs {{"commodityCategoryKeys", "dice"}}, {}, {}, ReplyOf<CommoditiesResponse>()},
        {"GetCommodityList empty", [&] { return r.GetCommodityList(Version(""), {}); }, M::Get, "commodities", P::High,
            false, {}, {}, {}, ReplyOf<CommoditiesResponse>()},
        {"GetInventoryInfo", [&] { return r.GetInventoryInfo({}); }, M::Get, "inventory", P::High, false, {}, {}, {},
            ReplyOf<InventoryGetResponse>()},
        {"GetVanityItemInventory", [&] { return r.GetVanityItemInventory(9, "a b", {}); }, M::Get, "inventory", P::High,
            false, Pairs {{"commodityCategoryKey", "a b"}}, {}, {}, ReplyOf<InventoryGetResponse>()},
        {"GetVanityItemInventory none", [&] { return r.GetVanityItemInventory(9, std::nullopt, {}); }, M::Get,
            "inventory", P::High, false, {}, {}, {}, ReplyOf<InventoryGetResponse>()},
        {"GetEquippedItems", [&] { return r.GetEquippedItems({}); }, M::Get, "me/vanity-items", P::High, false, {}, {},
            {}, ReplyOf<EquippedVanityItems>()},
        {"EquipItem", [&] { return r.EquipItem(dice, {}); }, M::Put, "me/vanity-items/VanityDazu", P::High, false, {},
            {}, BodyOf<DazuEquipVanityItemRequest>(), NoReply()},
        {"UnEquipItem", [&] { return r.UnEquipItem("Vanity Frames", {}); }, M::Delete,
            "me/vanity-items/Vanity%20Frames", P::High, false, {}, {}, {}, NoReply()},
        {"GetShinyDazuConfig", [&] { return r.GetShinyDazuConfig(Version("v1"), {}); }, M::Get, "vanity-dazu/config",
            P::High, false, Pairs {{"version", "v1"}}, {}, {}, ReplyOf<VanityDazuConfigListResponse>()},
        {"GetShinyDazuConfig key", [&] { return r.GetShinyDazuConfig(std::string_view("dice.gold"), {}); }, M::Get,
            "vanity-dazu/dice.gold/config", P::High, false, {}, {}, {}, ReplyOf<VanityDazuConfigDto>()},
    };
    for (const auto& row : rows)
        ExpectRoute(row);
}

TEST(RewardRoutes, BodiesCarryTheirArguments)
{
    const DuriRazorevAvireveDezuzev r;
    std::vector<std::shared_ptr<AchievementWithProgress>> achievements;
    for (const std::int32_t id : {7, 3, 11}) {
        achievements.push_back(std::make_shared<AchievementWithProgress>());
        achievements.back()->Id = id;
    }
    const auto byAchievement = r.CompleteAward(achievements, {});
    const auto* complete = BodyAs<AchievementCompleteRequest>(byAchievement);
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->Ids, (std::vector<std::int32_t> {7, 3, 11})) << "in list order";
    const auto empty = r.CompleteAward(std::vector<std::int32_t> {}, {});
    const auto* emptyBody = BodyAs<AchievementCompleteRequest>(empty);
    ASSERT_TRUE(emptyBody && emptyBody->Ids);
    EXPECT_TRUE(emptyBody->Ids->empty());

    const auto equip = r.EquipItem(VanityItem {"frame.red", VanityItemType::VanityFrames}, {});
    EXPECT_EQ(equip->MethodName, "me/vanity-items/VanityFrames");
    const auto* equipBody = BodyAs<DazuEquipVanityItemRequest>(equip);
    ASSERT_TRUE(equipBody);
    EXPECT_EQ(equipBody->CommodityKey, "frame.red");
}

} // namespace
} // namespace ruvo
