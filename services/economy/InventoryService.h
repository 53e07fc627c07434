#pragma once

// InventoryService: the player's inventory of commodities (quantity, modified date and recharge start per
// commodity key), kept in the disk cache. A full inventory from the server replaces it unless an inventory
// of a later-sent request or a later local change was applied already. Local changes (spending, offline
// credit) respect the caps and recharge rules of the shared commodity table; single adjustments go to the
// server; while the device is offline and the "Offline" feature is on, rechargeable commodities are
// credited once a second. Every change is announced (InventoryItemUpdatedEvent, InventoryUpdatedEvent).
//
// Quantities are summed in 64 bits and held within 0 and the commodity's cap (or the 32-bit range).
// Recharge times come from the server, so they are measured against the server clock.
//
// Start-up makes one on the services' routine host and registers it in the service locator. Main thread.

#include "core/common/messages/Error.h"
#include "core/economy/Inventory.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/LedgerEntryTypeDto.h"
#include "core/economy/ReferenceType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "services/network/NetworkRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {

struct CommodityDto;

class InventoryService {
public:
    using Request = std::shared_ptr<NetworkRequest<>>;
    using Completion = std::function<void(const ErrorPtr& error)>;

    InventoryService(engine::Handle<engine::Component> routineRunner, bool useLegacyInventoryResponse);
    ~InventoryService();
    InventoryService(const InventoryService&) = delete;
    InventoryService& operator=(const InventoryService&) = delete;

    bool UseLegacyInventoryResponse() const { return _useLegacyInventoryResponse; }

    // The cached inventory; none until the first fetch (or a cached one from an earlier run).
    std::shared_ptr<ruvo::Inventory> Inventory() const;
    // Full replacement: raises an item event for every item whose quantity changed, then the whole event.
    void SetInventory(std::shared_ptr<ruvo::Inventory> value);
    // The send time of the last applied server inventory, or the time of the last local change.
    DateTime LastRequestTime() const { return _lastRequestTime; }

    // Replaces the inventory unless it answers a request sent before the last applied one (or forced).
    void UpdateInventory(
        std::shared_ptr<ruvo::Inventory> updatedInventory, std::optional<DateTime> requestTime, bool forceUpdate);
    // Spends (negative) or credits (positive) locally; spending more than is owned is refused with
    // Errors::Economy::InsufficientFunds.
    ErrorPtr AdjustInventoryLocally(
        const std::string& commodityKey, std::int32_t quantity, std::optional<DateTime> newRechargeStartTime = {});

    // One adjustment for the server (the caller queues it). Without a completion the change is applied
    // locally first and nothing is sent when that fails.
    Request AdjustInventory(const std::string& commodityKey, std::int32_t quantity,
        std::shared_ptr<LedgerEntryTypeDto> entryType, std::shared_ptr<ReferenceType> referenceType,
        Completion onComplete, Request dependsOnRequest, NetworkRequestPriority priority, bool partOfInventoryBatch
#if RUVO_DEVELOPER
        ,
        bool isDebugRequest = false
#endif
    );
    // With the default ledger entry type (Unknown) and reference type (Game).
    Request AdjustInventory(const std::string& commodityKey, std::int32_t quantity, Completion onComplete = nullptr,
        Request dependsOnRequest = nullptr, NetworkRequestPriority priority = NetworkRequestPriority::High,
        bool partOfInventoryBatch = false);
    // A chain: each adjustment waits for the one before; only the last one's reply is applied and the
    // completion gets the first error of the chain. Returns the last request; the earlier ones are queued.
    Request AdjustInventory(
        const std::vector<std::pair<std::string, std::int32_t>>& adjustments, Completion onComplete);

    // GET "inventory/me/inventory" (the caller queues it).
    Request UpdateInventory(Completion onComplete, NetworkRequestPriority priority, bool forceUpdate);
    // GET "inventory/all-possible-inventory", queued here.
    Request UpdateAllPossibleInventory(Completion onComplete, NetworkRequestPriority priority);

    InventoryResponse GetCurrentInventoryAsResponse() const;

    static std::shared_ptr<ruvo::Inventory> FromResponse(const InventoryResponse& response);

    // One pass of the offline recharge (the routine runs it once a second).
    void TrackRechargables();

private:
    engine::Routine TrackRechargablesRoutine();
    void ApplyAdjustmentReply(bool hasData, std::shared_ptr<ruvo::Inventory> inventory, DateTime requestTime);

    engine::Handle<engine::Component> _routineRunner;
    bool _useLegacyInventoryResponse = false;
    DateTime _lastRequestTime = DateTime::MinValue();
    std::optional<engine::Coroutine> _rechargeRoutine;
    // Replies can outlive the service (a new start-up); they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Credits a commodity locally while offline and tells the buffs service, when one exists.
class OfflineInventoryUtility {
public:
    OfflineInventoryUtility() = delete;
    static void Credit(
        const std::string& commodityKey, std::int32_t quantity, std::optional<DateTime> newRechargeStartTime = {});
};

} // namespace ruvo
