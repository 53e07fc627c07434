#pragma once

// Rewarded-ads bonuses: extra rewards that the server offers in named contexts of the game ("PvPEndOfGame")
// for watching one rewarded video there. The service keeps the server's current offers, refreshes them,
// answers look-ups by context key and redeems a watched bonus; the server decides and grants everything.
// The ads manager owns the one service for the whole process. Main thread: operations and replies.

#include "core/economy/ICommodityReward.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/progression/RewardedAdsConfig.h"
#include "platform/sdk/Ads.h"
#include "services/ads/AdContexts.h"
#include "services/network/RouteBuilder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ads {

// The three server calls; the caller queues them.
struct RewardedAdsBonusNetworkRequestFactory {
    using Request = std::shared_ptr<NetworkRequest<>>;

    // GET "rewarded-ads/config".
    static Request GetRewardedAds(std::function<void(const Response<RewardedAdsConfigResponse>&)> callback);
    // POST "rewarded-ads/redeem/{context}", the context key percent-encoded, with no body.
    static Request RedeemRewardedAds(
        const std::string& contextKey, std::function<void(const Response<InventoryTransactionResponse>&)> callback);
    // POST "debug/rewarded-ads/reset/count/end-of-game": a developer call.
    static Request DebugResetRewardedAds(NetworkRequest<>::CompletionCallback callback);
};

class RewardedAdsBonusService {
public:
    static constexpr const char* PvPEndOfGameContext = "PvPEndOfGame";
    static constexpr const char* AlreadyRefreshing
        = "Rewarded Ads Config is already refreshing. Skipping the new request.";

    using ConfigCallback = std::function<void(const Response<RewardedAdsConfigResponse>&)>;
    // The whole reply, so that a failed call (no transaction, an error) is told apart from a successful reply
    // that grants nothing.
    using RedeemCallback = std::function<void(const Response<InventoryTransactionResponse>&)>;

    // The offer of the context key, watchable or not; none for an empty key or an unknown context.
    std::shared_ptr<RewardedAdsConfigDto> GetConfigByContext(const std::string& context) const
    {
        return Find(context, false);
    }
    // The offer only when it can be watched now.
    std::shared_ptr<RewardedAdsConfigDto> GetWatchableConfigByContext(const std::string& context) const
    {
        return Find(context, true);
    }

    // Refreshes the offers. While a refresh is on its way no second request goes out: every caller's callback
    // waits for the one reply and gets it.
    void UpdateConfigs(ConfigCallback callback = {});
    // Redeems the bonus of a context; the held offers stay as they are until the next refresh.
    void RedeemRewardByContext(const std::string& context, RedeemCallback callback = {});
    // Asks the server to reset the count of redeemed end-of-game bonuses; the callback runs whatever the outcome.
    void DebugResetRewardedAds(std::function<void()> callback = {});

    bool IsRefreshing() const { return _state->InProgress; }

private:
    // Shared with the reply of a refresh on its way, which finds nothing to update once the service is gone.
    struct State {
        bool InProgress = false;
        std::vector<ConfigCallback> Waiting;
        // The offers of the last configuration reply.
        std::shared_ptr<RewardedAdsConfigResponse> ActiveConfig;
    };

    std::shared_ptr<RewardedAdsConfigDto> Find(const std::string& context, bool watchableOnly) const;

    std::shared_ptr<State> _state = std::make_shared<State>();
};

// A row of a reward list that shows an offer, with its watch button's colour and the video's placement.
class RewardedAdsCommodityReward final : public ICommodityReward {
public:
    static constexpr const char* NoReward = "Tried to set up rewarded ads commodity, but the reward isn't set up";

    RewardedAdsCommodityReward(const std::shared_ptr<LineItemAdjustmentDto>& reward, std::optional<std::string> color,
        bool isClaimable, sdk::Placement placement);

    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;
    std::optional<std::map<std::string, std::string>> Metadata;
    std::optional<std::string> CtaButonColor;
    sdk::Placement AdPlacement;
    bool IsClamable = false;

    const std::optional<std::string>& GetCommodityKey() const override { return CommodityKey; }
    std::int32_t GetQuantity() const override { return Quantity; }
    void SetQuantity(std::int32_t quantity) override { Quantity = quantity; }
    const std::optional<std::map<std::string, std::string>>& GetMetadata() const override { return Metadata; }
};

// Raised by the ads manager when the server granted a watched bonus.
class RewardedAdsBonusRewardedEvent {
public:
    RewardedAdsBonusRewardedEvent(IncentivizedVideoContext context, std::vector<LineItemAdjustmentDto> rewarded)
        : VideoContext(context)
        , RewardedCommodities(std::move(rewarded))
    { }

    // The context of the watched video.
    IncentivizedVideoContext VideoContext;
    std::vector<LineItemAdjustmentDto> RewardedCommodities;

    // The context key of the offer that the video served: "PvPEndOfGame" for the head-to-head end of game,
    // else empty (logged on every read, as nothing caches an empty key).
    const std::string& RewardedAdsConfigContext() const;

private:
    mutable std::string _rewardedAdsConfigContext;
};

} // namespace ruvo::ads
