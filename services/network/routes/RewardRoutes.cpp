// Reward, item and content routes of the game's catalogue: settings, content, the event lobby and
// the reward inbox, image assets, wagering, rewarded-video redemptions, awards, commodities, the
// inventory and cosmetic items.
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
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

namespace ruvo {

namespace {

using Method = HttpMethod;
using Catalogue = DuriRazorevAvireveDezuzev;

RouteBuilder Redemption(std::string route)
{
    return RouteBuilder(Method::Post, "offerwall/" + std::move(route));
}

} // namespace

Catalogue::RouteRequest Catalogue::GetSettings(Callback<SettingGetResponse> callback) const
{
    return RouteBuilder(Method::Get, "config").Priority(Priority::Alone).Typed<SettingGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetContent(FormFactor formFactor, FidelityType fidelity,
    std::optional<std::string> version, Callback<GetContentResponse> callback) const
{
    return RouteBuilder(Method::Get, "content/{0}/{1}")
        .Arg(formFactor)
        .Arg(fidelity)
        .Priority(Priority::Alone)
        .QueryIfGiven("version", version)
        .Typed<GetContentResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetEvents(
    std::optional<std::string> version, Callback<GetEventsResponse> callback) const
{
    return RouteBuilder(Method::Get, "event-lobby/v2")
        .Priority(Priority::Alone)
        .Query("version", version)
        .Typed<GetEventsResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetUnclaimedRewards(
    std::optional<std::string> version, Callback<RewardInboxResponse> callback) const
{
    return RouteBuilder(Method::Get, "reward-inbox/v2")
        .Query("version", version)
        .Typed<RewardInboxResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::ClaimReward(std::string_view rewardId, Callback<ClaimRewardResponse> callback) const
{
    return RouteBuilder(Method::Post, "reward-inbox/{0}/claim")
        .Arg(rewardId)
        .Typed<ClaimRewardResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetImageAssetConfig(
    std::string_view imageTypeKey, Callback<ImageAssetResponse> callback) const
{
    return RouteBuilder(Method::Get, "image-asset/list/{0}")
        .Arg(imageTypeKey)
        .Typed<ImageAssetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetWageringConfig(Callback<PvPWageringConfigResponse> callback) const
{
    return RouteBuilder(Method::Get, "pvp-wagering/config").Typed<PvPWageringConfigResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemIncentivizedVideoBonusRolls(
    Callback<InventoryTransactionResponse> callback) const
{
    return Redemption("redeem/video-incentives/bonus-rolls").Typed<InventoryTransactionResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemIncentivizedVideoMazeCoins(
    Callback<InventoryTransactionResponse> callback) const
{
    return Redemption("redeem/video-incentives/maze").Typed<InventoryTransactionResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemIncentivizedVideoScratchers(
    Callback<InventoryTransactionResponse> callback) const
{
    return Redemption("redeem/video-incentives/scratchers").Typed<InventoryTransactionResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemIncentivizedVideoScratchersV2(
    Callback<InventoryTransactionResponse> callback) const
{
    return Redemption("redeem/video-incentives/scratchers/v2").Typed<InventoryTransactionResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemIncentivizedVideoDailyTeamGoal(Callback<DailyTeamGoalResponse> callback) const
{
    return Redemption("watch/video-incentives/daily-team-goal").Typed<DailyTeamGoalResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::RedeemIncentivizedVideoVanityItems(
    std::int32_t id, Callback<AchievementGetResponse> callback) const
{
    return Redemption("watch/video-incentives/vanity-item/{0}")
        .Arg(id)
        .Typed<AchievementGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetAwards(Callback<AchievementGetResponse> callback) const
{
    return RouteBuilder(Method::Get, "me/achievements").Typed<AchievementGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetAwardsManifest(
    std::optional<std::string> version, Callback<AchievementManifestResponseV2> callback) const
{
    return RouteBuilder(Method::Get, "achievements/manifest")
        .Priority(Priority::Alone)
        .QueryIfGiven("version", version)
        .Typed<AchievementManifestResponseV2>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::CompleteAward(
    const std::vector<std::shared_ptr<AchievementWithProgress>>& achievements,
    Callback<AchievementGetResponse> callback) const
{
    std::vector<std::int32_t> ids;
    ids.reserve(achievements.size());
    for (const auto& achievement : achievements)
        if (achievement)
            ids.push_back(achievement->Id);
    return CompleteAward(std::move(ids), std::move(callback));
}

Catalogue::RouteRequest Catalogue::CompleteAward(
    std::vector<std::int32_t> ids, Callback<AchievementGetResponse> callback) const
{
    auto body = std::make_shared<AchievementCompleteRequest>();
    body->Ids = std::move(ids);
    return RouteBuilder(Method::Post, "me/achievements/complete")
        .Body(std::move(body))
        .Typed<AchievementGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetCommodityList(
    std::optional<std::string> domain, Callback<CommoditiesResponse> callback) const
{
    if (domain && domain->empty())
        domain.reset();
    return RouteBuilder(Method::Get, "commodities")
        .QueryIfGiven("commodityCategoryKeys", domain)
        .Typed<CommoditiesResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetInventoryInfo(Callback<InventoryGetResponse> callback) const
{
    return RouteBuilder(Method::Get, "inventory").Typed<InventoryGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetVanityItemInventory(
    std::int64_t /*userId*/, std::optional<std::string> domain, Callback<InventoryGetResponse> callback) const
{
    // The category travels as a query parameter of the route's own table, so the address never gets
    // a second "?" when the default query string is appended.
    if (domain && domain->empty())
        domain.reset();
    return RouteBuilder(Method::Get, "inventory")
        .QueryIfGiven("commodityCategoryKey", domain)
        .Typed<InventoryGetResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetEquippedItems(Callback<EquippedVanityItems> callback) const
{
    return RouteBuilder(Method::Get, "me/vanity-items").Typed<EquippedVanityItems>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::EquipItem(const VanityItem& item, UntypedCallback callback) const
{
    auto body = std::make_shared<DazuEquipVanityItemRequest>();
    body->CommodityKey = item.CommodityKey;
    return RouteBuilder(Method::Put, "me/vanity-items/{0}")
        .EscapedArg(wire::EnumToString(item.VanityType))
        .Body(std::move(body))
        .Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::UnEquipItem(std::string_view domain, UntypedCallback callback) const
{
    return RouteBuilder(Method::Delete, "me/vanity-items/{0}").EscapedArg(domain).Untyped(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetShinyDazuConfig(
    std::optional<std::string> version, Callback<VanityDazuConfigListResponse> callback) const
{
    return RouteBuilder(Method::Get, "vanity-dazu/config")
        .QueryIfGiven("version", version)
        .Typed<VanityDazuConfigListResponse>(std::move(callback));
}

Catalogue::RouteRequest Catalogue::GetShinyDazuConfig(
    std::string_view commodityKey, Callback<VanityDazuConfigDto> callback) const
{
    return RouteBuilder(Method::Get, "vanity-dazu/{0}/config")
        .Arg(commodityKey)
        .Typed<VanityDazuConfigDto>(std::move(callback));
}

} // namespace ruvo
