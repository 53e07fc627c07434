#pragma once

// ConsumablesManager: the registry of the player's timed consumables (buffs). It fetches the active buffs (GET
// "me/buffs/active") once enabled and again on every inventory change or refresh request, merges them into one entry
// per buff type kept in expiry order (the never-expiring first), ages them on the central one-second tick against the
// approximate server clock, moves the ones that run out to the expired list that the buff views show until seen, and
// loads the buff icons from the buffs' asset bundles. Created at start-up while the feature "Consumables" is on; it
// enables itself once the commodity manifest and the feature service are there. Its bus handlers and its tick leave
// when it is destroyed. Main thread.

#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/consumables/IConsumablesManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {
struct InventoryUpdatedEvent;
}

namespace ruvo::ui {

// An expired buff: the same object that was active, and whether the player has seen it expired.
struct ExpiredTimedConsumable {
    std::shared_ptr<TimedConsumable> Consumable;
    bool HasBeenSeen = false;
};

// The countdown of a buff, always on the approximate server clock.
struct TimedConsumableExtensions {
    static bool HasExpired(const UserBuffDto* buff);
    // The largest span without expiry, zero once expired.
    static TimeSpan RemainingTime(const TimedConsumable& consumable);
    static std::string RemainingTimeString(const TimedConsumable& consumable);
    // "Infinite" for the largest span, "Expired" for zero, else the two-unit countdown.
    static std::string GetTimeStringFromTimespan(TimeSpan span);
    static float RemainingTimeProportion(const TimedConsumable& consumable);
    // Remaining ticks over the duration's, unclamped; not a finite number without a duration.
    static float GetRemainingTimeProportionFromTimespawn(TimeSpan span, const TimedConsumable& consumable);
    static std::shared_ptr<UserBuffRemainingTimeInfo> RemainingTimeInformation(const TimedConsumable& consumable);
    static void UpdateRemainingTimeInformation(TimedConsumable& consumable);
    // Sets the record, its commodity's description and duration, and a new countdown.
    static void SetData(TimedConsumable& consumable, std::shared_ptr<UserBuffDto> buff,
        const std::shared_ptr<VuroDurirozazOzo>& commodity);
};

class ConsumablesManager final : public engine::Component, public IConsumablesManager {
public:
    using Manifest = CommodityService<VuroDurirozazOzo>::Manifest;

    static BuffType ConvertStringToBuffType(const std::string& buffTypeKey);
    static std::optional<std::string> GetSuffix(BuffImageType imageType);

    TimedConsumables ActiveTimedConsumables() const override;
    TimedConsumables ExpiredTimedConsumables() const override;
    std::shared_ptr<TimedConsumable> GetBuff(const std::string& buffTypeKey) const override;
    std::shared_ptr<TimedConsumable> GetXpBuff() const
    {
        return GetBuff(std::string(DazuConsumableConstants::XpBoostType));
    }
    std::optional<std::string> GetCommodityForBuff(BuffType type) const;
    BuffType GetTypeOfLastTimedConsumableToExpire() const;
    BuffType GetTypeOfLastTimedConsumableToExpireCorners() const override;

    // Fetches the active buffs; dropped (the callback never runs) while a fetch is in flight or before the manifest.
    void RefreshActiveTimedConsumables(std::function<void()> callback);
    void GetTimedConsumableCommodityImage(
        const std::string& commodityKey, BuffImageType imageType, SpriteHandler handler) override;
    void GetActiveBuffImage(BuffType type, BuffImageType imageType, SpriteHandler handler) override;

    void MarkAndRemoveSeenExpiredBuffs(const MarkAndRemoveSeenExpiredBuffsEvent& event);
    // The one-second tick: countdowns move, expired buffs leave the active map.
    void UpdateActiveAndRemoveExpiredTimeConsumables();
    void FeatureRefreshed(bool hasFeature);

    bool IsEnabled() const { return _hasInstantiated; }
    bool IsRefreshing() const { return _isRefreshingBuffs; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void Enable();
    void CreateActiveTimedConsumablesDictionary(const std::vector<std::shared_ptr<UserBuffDto>>& buffs);
    std::shared_ptr<VuroDurirozazOzo> Commodity(const std::optional<std::string>& key) const;

    std::vector<std::pair<std::string, std::shared_ptr<TimedConsumable>>> _activeTimedConsumables;
    std::vector<ExpiredTimedConsumable> _expiredTimedConsumables;
    bool _isRefreshingBuffs = false;
    bool _hasInstantiated = false;
    std::shared_ptr<Manifest> _commodityManifest;
    std::map<std::string, std::shared_ptr<uikit::Sprite>> _buffIconDict;
    std::shared_ptr<GenericHandler<InventoryUpdatedEvent>> _inventoryUpdated;
    std::shared_ptr<GenericHandler<RefreshActiveTimedConsumablesEvent>> _refreshRequested;
    std::shared_ptr<GenericHandler<MarkAndRemoveSeenExpiredBuffsEvent>> _markSeen;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
