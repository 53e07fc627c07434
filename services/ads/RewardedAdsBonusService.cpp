/*
 * Builds the three rewarded-ads requests, queues them through NetworkService and answers look-ups
 * from the offers of the last refresh reply. A refresh marks the shared state as in progress and
 * queues its request; the reply clears that mark, replaces the held offers and then calls the
 * waiting callbacks, in that order. Redeeming and the developer reset leave the state alone and
 * only report back to their caller. The reward row and the granted event at the end hold plain
 * data, and the event works out its context key when it is first read.
 */
#include "services/ads/RewardedAdsBonusService.h"

#include "core/common/LogManager.h"
#include "services/network/NetworkService.h"

#include <utility>

namespace ruvo::ads {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("RewardedAdsBonusService");
}

} // namespace

RewardedAdsBonusNetworkRequestFactory::Request RewardedAdsBonusNetworkRequestFactory::GetRewardedAds(
    std::function<void(const Response<RewardedAdsConfigResponse>&)> callback)
{
    return RouteBuilder(HttpMethod::Get, "rewarded-ads/config")
        .Priority(NetworkRequestPriority::High)
        .Typed<RewardedAdsConfigResponse>(std::move(callback));
}

RewardedAdsBonusNetworkRequestFactory::Request RewardedAdsBonusNetworkRequestFactory::RedeemRewardedAds(
    const std::string& contextKey, std::function<void(const Response<InventoryTransactionResponse>&)> callback)
{
    // The escaped key fills {0} as a single path segment, so a slash or question mark in it does
    // not change the route: "a/b" goes out as "a%2Fb".
    return RouteBuilder(HttpMethod::Post, "rewarded-ads/redeem/{0}")
        .EscapedArg(contextKey)
        .Priority(NetworkRequestPriority::High)
        .Typed<InventoryTransactionResponse>(std::move(callback));
}

RewardedAdsBonusNetworkRequestFactory::Request RewardedAdsBonusNetworkRequestFactory::DebugResetRewardedAds(
    NetworkRequest<>::CompletionCallback callback)
{
    return RouteBuilder(HttpMethod::Post, "debug/rewarded-ads/reset/count/end-of-game")
        .Priority(NetworkRequestPriority::High)
        .Untyped(std::move(callback));
}

std::shared_ptr<RewardedAdsConfigDto> RewardedAdsBonusService::Find(
    const std::string& context, bool watchableOnly) const
{
    const auto& held = _state->ActiveConfig;
    // Nothing can be found for an empty key, before the first reply, after a failed one, or when
    // the reply came without a map.
    if (context.empty() || !held || !held->Configs)
        return nullptr;
    const auto& configs = *held->Configs;
    const auto entry = configs.find(context);
    // A key can be present with a null offer; it counts as unknown.
    if (entry == configs.end() || !entry->second)
        return nullptr;
    if (watchableOnly && !entry->second->CanWatchAd)
        return nullptr;
    // This is the held object itself, not a copy. A caller that keeps it still has the old offer
    // after a refresh has replaced the response.
    return entry->second;
}

void RewardedAdsBonusService::UpdateConfigs(ConfigCallback callback)
{
    // The callback joins the list before the check below, so a caller that arrives during a
    // refresh is served by its reply too. An empty callback is left out, because calling an empty
    // std::function throws.
    if (callback)
        _state->Waiting.push_back(std::move(callback));
    if (_state->InProgress) {
        Log()->Info(AlreadyRefreshing);
        return;
    }
    _state->InProgress = true;
    NetworkService::QueueNetworkRequest(RewardedAdsBonusNetworkRequestFactory::GetRewardedAds(
        [weak = std::weak_ptr<State>(_state)](const Response<RewardedAdsConfigResponse>& reply) {
            // The locked pointer keeps the state alive to the end of this callback, even if a
            // waiter destroys the service.
            auto state = weak.lock();
            if (!state)
                return;
            // Cleared before the waiters run, so that one of them can start a new refresh from its
            // callback.
            state->InProgress = false;
            // A failed reply carries no offers: none is held until the next successful refresh.
            state->ActiveConfig = reply.Data;
            // The list is emptied before the loop starts. A waiter that calls UpdateConfigs again
            // is added to the fresh list and waits for the next reply, without disturbing this
            // iteration.
            for (const auto& waiter : std::exchange(state->Waiting, {}))
                waiter(reply);
        }));
}

void RewardedAdsBonusService::RedeemRewardByContext(const std::string& context, RedeemCallback callback)
{
    NetworkService::QueueNetworkRequest(RewardedAdsBonusNetworkRequestFactory::RedeemRewardedAds(
        context, [callback = std::move(callback)](const Response<InventoryTransactionResponse>& reply) {
            if (callback)
                callback(reply);
        }));
}

void RewardedAdsBonusService::DebugResetRewardedAds(std::function<void()> callback)
{
    NetworkService::QueueNetworkRequest(RewardedAdsBonusNetworkRequestFactory::DebugResetRewardedAds(
        [callback = std::move(callback)](const Response<>&) {
            if (callback)
                callback();
        }));
}

RewardedAdsCommodityReward::RewardedAdsCommodityReward(const std::shared_ptr<LineItemAdjustmentDto>& reward,
    std::optional<std::string> color, bool isClaimable, sdk::Placement placement)
    : CtaButonColor(std::move(color))
    , AdPlacement(std::move(placement))
    , IsClamable(isClaimable)
{
    // Without a reward the row is still built, with no key and a quantity of 0, and a warning is
    // logged.
    if (reward) {
        CommodityKey = reward->CommodityKey;
        Quantity = reward->Quantity;
    } else {
        Log()->Warn(NoReward);
    }
}

const std::string& RewardedAdsBonusRewardedEvent::RewardedAdsConfigContext() const
{
    if (!_rewardedAdsConfigContext.empty())
        return _rewardedAdsConfigContext;
    // The number serves the range check below: a value from None to Global is logged by its name,
    // one outside that range with a fixed text. Both leave the key empty.
    const auto value = static_cast<int>(VideoContext);
    if (VideoContext == IncentivizedVideoContext::EndOfGameBonusRewardPvP) {
        _rewardedAdsConfigContext = RewardedAdsBonusService::PvPEndOfGameContext;
    } else if (value >= static_cast<int>(IncentivizedVideoContext::None)
        && value <= static_cast<int>(IncentivizedVideoContext::Global)) {
        Log()->Info(std::string(ToString(VideoContext)) + " is not supported for rewarded ads game bonuses");
    } else {
        Log()->Info("This IncentivizedVideoContext is not defined");
    }
    return _rewardedAdsConfigContext;
}

} // namespace ruvo::ads
