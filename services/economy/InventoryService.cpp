/*
 * Holds the player's inventory in the disk cache, changes it locally or from server replies, and
 * raises events on each replacement. Every write ends in SetInventory. Most come through
 * UpdateInventory, which compares request times so that a late reply cannot undo a newer change.
 * Requests for adjustments and for the plain fetch are returned for the caller to queue, apart
 * from the earlier links of a batch. A coroutine credits due recharges while the game is offline,
 * by the same local path as other adjustments.
 */
#include "services/economy/InventoryService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/economy/CommodityCreditRequest.h"
#include "core/economy/CommodityDto.h"
#include "core/economy/InventoryGetResponse.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/LedgerEntryType.h"
#include "core/wire/Guid.h"
#include "services/account/UserService.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/economy/BaseCommodityManifest.h"
#include "services/economy/BuffsService.h"
#include "services/economy/CommodityService.h"
#include "services/economy/InventoryEvents.h"
#include "services/features/FeatureService.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo {

namespace {

// Kept in 64 bits so that a sum can be compared with it before it is narrowed.
constexpr std::int64_t MaxQuantity = std::numeric_limits<std::int32_t>::max();

// Applies the cap first, then the range from 0 to the 32-bit maximum. With a cap of 100, 95 + 10
// gives 100; with no cap it gives 105.
std::int32_t Bounded(std::int64_t quantity, std::optional<std::int32_t> cap)
{
    if (cap && quantity > *cap)
        quantity = *cap;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(quantity, 0, MaxQuantity));
}

// Recharge periods and spending run on the server's clock: recharge starts come from the server.
DateTime ServerNow()
{
    return ServerClock::ApproximateServerTime().UtcNow();
}

// The defaults of a credit: the catalogue's Unknown entry and Game reference (each a copy, so that
// a request never shares the catalogue's instances).
std::shared_ptr<LedgerEntryTypeDto> UnknownLedgerEntry()
{
    return LedgerEntryTypeDto::From(&LedgerEntryType::Unknown());
}

std::shared_ptr<ReferenceType> GameReference()
{
    return std::make_shared<ReferenceType>(ReferenceType::Game());
}

std::shared_ptr<Inventory> FromInfos(const std::vector<std::shared_ptr<InventoryInfo>>& items)
{
    auto inventory = std::make_shared<Inventory>();
    for (const auto& info : items) {
        // An entry without a key cannot be filed in the inventory, so it is left out.
        if (!info || !info->CommodityKey)
            continue;
        auto item = inventory->Create(*info->CommodityKey);
        item->Quantity = info->Quantity;
        item->ModifiedDate = info->ModifiedDate;
        item->RechargeStartTime = info->RechargeStartTime;
    }
    return inventory;
}

} // namespace

InventoryService::InventoryService(engine::Handle<engine::Component> routineRunner, bool useLegacyInventoryResponse)
    : _routineRunner(std::move(routineRunner))
    , _useLegacyInventoryResponse(useLegacyInventoryResponse)
{
    // Without a runner no coroutine starts, and recharges are then not tracked by this service.
    if (_routineRunner)
        _rechargeRoutine = _routineRunner->StartCoroutine(TrackRechargablesRoutine());
}

// Reply callbacks hold their own share of the _alive flag, so they can still read it after the
// service is gone and return before touching it. The coroutine uses the service directly and so
// has to be stopped here.
InventoryService::~InventoryService()
{
    *_alive = false;
    if (_rechargeRoutine && _routineRunner)
        _routineRunner->StopCoroutine(*_rechargeRoutine);
}

std::shared_ptr<Inventory> InventoryService::Inventory() const
{
    return DiskBasedCache::Get<std::shared_ptr<ruvo::Inventory>>(CacheKeys::InventoryKey);
}

// Raises one event for each item whose quantity differs from before, then one for the whole
// inventory. If gems go from 5 to 8, rolls stay at 2 and coins appear with 4, the item events are
// gems with previous 5 and coins with previous 0. A null value raises only the last event.
void InventoryService::SetInventory(std::shared_ptr<ruvo::Inventory> value)
{
    // The old quantities have to be read before the cache entry is overwritten.
    auto current = Inventory();
    std::optional<ruvo::Inventory::Items> before;
    if (current)
        before = current->ToDictionary();
    // Stored before any event is raised, so a handler that reads the inventory finds the new one.
    DiskBasedCache::Set(CacheKeys::InventoryKey, value, true);
    if (value && value->InventoryItems) {
        for (const auto& [key, item] : *value->InventoryItems) {
            if (!item)
                continue;
            std::int32_t previous = 0;
            if (before) {
                auto old = before->find(key);
                if (old != before->end() && old->second) {
                    if (old->second->Quantity == item->Quantity)
                        continue;
                    previous = old->second->Quantity;
                }
            }
            DomainEvents::Raise(InventoryItemUpdatedEvent {item, previous, true});
        }
    }
    DomainEvents::Raise(InventoryUpdatedEvent {});
}

// Drops an inventory whose request is older than the last one applied, unless forced. If a request
// leaves at 10:00:00 and a local change is made at 10:00:05, the reply at 10:00:07 is ignored,
// because it may not include that change. Equal times are accepted.
void InventoryService::UpdateInventory(
    std::shared_ptr<ruvo::Inventory> updatedInventory, std::optional<DateTime> requestTime, bool forceUpdate)
{
    // Local changes carry the device's time, the same clock that stamps the requests, so the two
    // can be compared.
    const DateTime effective = requestTime.value_or(ServerClock::DeviceUtcNow());
    if (!updatedInventory || (!forceUpdate && _lastRequestTime > effective))
        return;
    SetInventory(std::move(updatedInventory));
    _lastRequestTime = effective;
}

// Returns null on success or when the quantity is 0, and an error when the player holds too
// little; in that case the quantity is not changed and no event is raised.
ErrorPtr InventoryService::AdjustInventoryLocally(
    const std::string& commodityKey, std::int32_t quantity, std::optional<DateTime> newRechargeStartTime)
{
    if (quantity == 0)
        return nullptr;
    auto inventory = Inventory();
    if (!inventory)
        inventory = std::make_shared<ruvo::Inventory>();
    auto item = inventory->Get(commodityKey);
    if (!item)
        item = inventory->Create(commodityKey);
    // Widened because the negation of the lowest 32-bit value does not fit in 32 bits.
    const std::int64_t change = quantity;
    if (change < 0 && item->Quantity < -change)
        return Errors::Economy::InsufficientFunds();

    auto commodity = BaseCommodityManifest::GetCommodity(commodityKey);
    // Runs before the quantity changes, since it compares the old one with the cap. With a cap of
    // 5, spending from 5 starts the recharge period now, while spending from 4 leaves the running
    // period alone. A credit below the cap moves the start only if the caller supplies one.
    if (commodity && commodity->RechargeAmount && *commodity->RechargeAmount > 0 && commodity->Cap) {
        if (change < 0 && item->Quantity >= *commodity->Cap)
            item->RechargeStartTime = ServerNow();
        else if (change > 0 && item->Quantity < *commodity->Cap && newRechargeStartTime)
            item->RechargeStartTime = newRechargeStartTime;
    }
    const std::int32_t previous = item->Quantity;
    item->Quantity = Bounded(previous + change, commodity ? commodity->Cap : std::nullopt);

    // Forced and stamped with the current time, so replies to requests made before this change are
    // then dropped.
    UpdateInventory(inventory, std::nullopt, true);
    DomainEvents::Raise(InventoryItemUpdatedEvent {item, previous, false});
    return nullptr;
}

// Builds the credit request and returns it unqueued. It returns null when the quantity is 0 or the
// local change is refused.
InventoryService::Request InventoryService::AdjustInventory(const std::string& commodityKey, std::int32_t quantity,
    std::shared_ptr<LedgerEntryTypeDto> entryType, std::shared_ptr<ReferenceType> referenceType, Completion onComplete,
    Request dependsOnRequest, NetworkRequestPriority priority, bool partOfInventoryBatch
#if RUVO_DEVELOPER
    ,
    bool isDebugRequest
#endif
)
{
    if (quantity == 0) {
        if (onComplete)
            onComplete(nullptr);
        return nullptr;
    }
    // Without a completion the change is made at once and the server is told afterwards. With one,
    // the inventory waits for the reply.
    const bool appliedLocally = !onComplete;
    if (appliedLocally && AdjustInventoryLocally(commodityKey, quantity))
        return nullptr;

    auto credit = std::make_shared<CommodityCreditRequest>();
    const auto& user = UserService::Instance().User();
    // A user id of 0 is sent when there is no user.
    credit->UserId = user ? user->Id : 0;
    credit->CommodityKey = commodityKey;
    credit->Quantity = quantity;
    credit->LedgerEntryType = entryType ? std::move(entryType) : UnknownLedgerEntry();
    credit->ReferenceType = referenceType ? std::move(referenceType) : GameReference();
    credit->ItemType = InventoryItemType::Own;
    credit->TransactionId = Guid::NewGuid().ToString("N");
    credit->Memo = quantity > 0 ? "In game bonus" : "In game use";
#if RUVO_DEVELOPER
    // Grants from the developer console exist only in developer builds.
    if (isDebugRequest)
        credit->Memo = "Debug Console";
#endif
    // Taken when the request is built, not when its reply arrives, so that local changes made in
    // between count as newer.
    const DateTime requestTime = ServerClock::DeviceUtcNow();
    const bool applyReply = !partOfInventoryBatch;

    // Shared by both reply formats. It holds a share of the flag, since the reply may come after
    // the service has been destroyed.
    auto onReply = [this, alive = _alive, requestTime, appliedLocally, applyReply, onComplete](
                       const Response<>& reply, bool hasData, std::shared_ptr<ruvo::Inventory> inventory) {
        if (!*alive)
            return;
        // Inside a batch the reply's inventory is skipped, as the last request brings the final
        // state. A failed request whose change was already made locally is the exception: the
        // server's state is needed to put the quantity right.
        if ((appliedLocally && !reply.Succeeded()) || applyReply)
            ApplyAdjustmentReply(hasData, std::move(inventory), requestTime);
        if (onComplete)
            onComplete(reply.Error);
    };
    NetworkRequestFactory factory;
    Request request;
    if (_useLegacyInventoryResponse)
        request = factory.AdjustInventory(credit,
            NetworkRequestFactory::Callback<InventoryGetResponse>(
                [onReply](const Response<InventoryGetResponse>& reply) {
                    onReply(reply, reply.Data != nullptr, reply.Data ? FromInfos(reply.Data->Items) : nullptr);
                }),
            priority);
    else
        request = factory.AdjustInventory(credit,
            NetworkRequestFactory::Callback<InventoryTransactionResponse>(
                [onReply](const Response<InventoryTransactionResponse>& reply) {
                    // A transaction reply can carry data without an inventory; that counts as none
                    // and leads to a full fetch.
                    const bool hasData = reply.Data && reply.Data->Inventory;
                    onReply(reply, hasData, hasData ? FromResponse(*reply.Data->Inventory) : nullptr);
                }),
            priority);
    request->DependsOn = std::move(dependsOnRequest);
    return request;
}

// Uses the inventory in the reply if there is one, and otherwise queues a fetch of the whole
// inventory. Neither is forced, so a newer change still wins.
void InventoryService::ApplyAdjustmentReply(
    bool hasData, std::shared_ptr<ruvo::Inventory> inventory, DateTime requestTime)
{
    if (hasData) {
        UpdateInventory(std::move(inventory), requestTime, false);
        return;
    }
    NetworkService::QueueNetworkRequest(UpdateInventory([](const ErrorPtr&) {}, NetworkRequestPriority::High, false));
}

// The null entry type and reference select the defaults. A null completion still means that the
// change is made locally first.
InventoryService::Request InventoryService::AdjustInventory(const std::string& commodityKey, std::int32_t quantity,
    Completion onComplete, Request dependsOnRequest, NetworkRequestPriority priority, bool partOfInventoryBatch)
{
    return AdjustInventory(commodityKey, quantity, nullptr, nullptr, std::move(onComplete), std::move(dependsOnRequest),
        priority, partOfInventoryBatch);
}

// Sends the changes as a chain in which each request depends on the one before. For gems +5, rolls
// 0 and coins -2, gems is queued here at low priority, rolls is dropped, and coins is returned at
// high priority for the caller to queue.
InventoryService::Request InventoryService::AdjustInventory(
    const std::vector<std::pair<std::string, std::int32_t>>& adjustments, Completion onComplete)
{
    // Zero quantities send nothing; leaving them out keeps the chain's last request the last to answer.
    std::vector<std::pair<std::string, std::int32_t>> changes;
    for (const auto& adjustment : adjustments)
        if (adjustment.second != 0)
            changes.push_back(adjustment);
    if (changes.empty()) {
        if (onComplete)
            onComplete(nullptr);
        return nullptr;
    }
    // Shared by the completions of the whole chain, which keep it alive after this method returns.
    auto firstError = std::make_shared<ErrorPtr>();
    Request previous;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const bool last = i + 1 == changes.size();
        Completion completion;
        // Every link gets a completion, so none of these changes is made locally. The last one
        // reports the earliest error in the chain, or its own if the others succeeded.
        if (last)
            completion = [firstError, onComplete](const ErrorPtr& error) {
                if (onComplete)
                    onComplete(*firstError ? *firstError : error);
            };
        else
            completion = [firstError](const ErrorPtr& error) {
                if (error && !*firstError)
                    *firstError = error;
            };
        auto request = AdjustInventory(changes[i].first, changes[i].second, nullptr, nullptr, std::move(completion),
            previous, last ? NetworkRequestPriority::High : NetworkRequestPriority::Low, !last);
        // The caller queues the last request; the ones it depends on are queued here.
        if (!last)
            NetworkService::QueueNetworkRequest(request);
        previous = std::move(request);
    }
    return previous;
}

// Only builds the fetch; the caller queues it. A failed reply leaves the inventory as it is but
// still hands its error to the completion.
InventoryService::Request InventoryService::UpdateInventory(
    Completion onComplete, NetworkRequestPriority priority, bool forceUpdate)
{
    const DateTime requestTime = ServerClock::DeviceUtcNow();
    NetworkRequestFactory factory;
    return factory.UpdateInventory(
        [this, alive = _alive, requestTime, forceUpdate, onComplete = std::move(onComplete)](
            const Response<InventoryResponse>& reply) {
            if (!*alive)
                return;
            if (reply.Succeeded() && reply.Data)
                UpdateInventory(FromResponse(*reply.Data), requestTime, forceUpdate);
            if (onComplete)
                onComplete(reply.Error);
        },
        priority);
}

// Unlike the plain fetch, this one queues its request itself.
InventoryService::Request InventoryService::UpdateAllPossibleInventory(
    Completion onComplete, NetworkRequestPriority priority)
{
    const DateTime requestTime = ServerClock::DeviceUtcNow();
    NetworkRequestFactory factory;
    auto request = factory.AllPossibleInventory(
        [this, alive = _alive, requestTime, onComplete = std::move(onComplete)](
            const Response<GetAllPossibleInventoryResponse>& reply) {
            if (!*alive)
                return;
            // Stricter than UpdateInventory: a request time equal to the last one applied is
            // refused as well.
            if (reply.Data && reply.Data->Inventory && _lastRequestTime < requestTime) {
                SetInventory(reply.Data->Inventory);
                _lastRequestTime = requestTime;
            }
            if (onComplete)
                onComplete(reply.Error);
        },
        priority);
    NetworkService::QueueNetworkRequest(request);
    return request;
}

// The reverse of FromResponse. With no inventory held the response is empty.
InventoryResponse InventoryService::GetCurrentInventoryAsResponse() const
{
    InventoryResponse response;
    auto inventory = Inventory();
    if (!inventory || !inventory->InventoryItems)
        return response;
    for (const auto& [key, item] : *inventory->InventoryItems) {
        if (!item)
            continue;
        auto line = std::make_shared<UserInventoryLineItemDto>();
        line->Count = item->Quantity;
        // An item that has no modified date is given the device's current time.
        line->Modified = item->ModifiedDate.value_or(ServerClock::DeviceUtcNow());
        line->RechargeDate = item->RechargeStartTime;
        response.OwnedItems[key] = line;
    }
    return response;
}

std::shared_ptr<Inventory> InventoryService::FromResponse(const InventoryResponse& response)
{
    auto inventory = std::make_shared<ruvo::Inventory>();
    for (const auto& [key, line] : response.OwnedItems) {
        if (!line)
            continue;
        auto item = inventory->Create(key);
        item->Quantity = line->Count;
        item->ModifiedDate = line->Modified;
        item->RechargeStartTime = line->RechargeDate;
    }
    return inventory;
}

// Does nothing unless the manifest is loaded, the "Offline" feature is on and the network is down.
void InventoryService::TrackRechargables()
{
    auto* commodities = CommonServiceFactory::GetServiceIfExists<CommodityService<CommodityDto>>();
    if (!commodities)
        return;
    auto manifest = commodities->CommodityManifest();
    auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    if (!manifest || !features || !features->HasFeature("Offline") || NetworkService::HasNetworkConnectivity())
        return;
    auto inventory = Inventory();
    if (!inventory)
        return;
    const DateTime now = ServerNow();
    // Credits change the items; walk a copy of the table.
    for (const auto& [key, item] : inventory->ToDictionary()) {
        if (!item || !item->RechargeStartTime)
            continue;
        auto commodity = manifest->GetCommodity(key);
        // An item already at its cap gains nothing. Requiring a positive recharge time also keeps
        // the division below away from zero.
        if (!commodity || !commodity->Cap || item->Quantity >= *commodity->Cap || !commodity->RechargeTime
            || !commodity->RechargeAmount || *commodity->RechargeAmount <= 0 || commodity->RechargeTime->Ticks() <= 0)
            continue;
        // Suppose the period is 10 minutes, the amount 1, the start 12:00 and the time now 12:25.
        // The first credit was due at 12:10, the quotient is 1.5, so 2 periods have passed, 2 are
        // credited and the next start is 12:20.
        const DateTime due = *item->RechargeStartTime + *commodity->RechargeTime;
        if (now < due)
            continue;
        const float period = static_cast<float>(commodity->RechargeTime->TotalSeconds());
        const float quotient = static_cast<float>((now - due).TotalSeconds()) / period;
        // Whole periods; enough to fill any cap, so that a far-away start cannot overflow.
        const std::int64_t periods
            = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(quotient)) + 1, MaxQuantity);
        // Limited so that the conversion to 32 bits below stays in range. The item's own cap is
        // applied later, in AdjustInventoryLocally.
        const std::int64_t credit = std::min<std::int64_t>(periods * *commodity->RechargeAmount, MaxQuantity);
        // Moves on by whole periods rather than to the current time, so the part of a period
        // already waited counts towards the next credit.
        const DateTime nextStart = *item->RechargeStartTime + TimeSpan(commodity->RechargeTime->Ticks() * periods);
        OfflineInventoryUtility::Credit(key, static_cast<std::int32_t>(credit), nextStart);
        DomainEvents::Raise(InventoryUpdatedEvent {});
    }
}

// Checks at once and then every second, without end; the destructor stops it.
engine::Routine InventoryService::TrackRechargablesRoutine()
{
    const engine::WaitForSecondsRealtime second {1};
    for (;;) {
        TrackRechargables();
        co_await second;
    }
}

void OfflineInventoryUtility::Credit(
    const std::string& commodityKey, std::int32_t quantity, std::optional<DateTime> newRechargeStartTime)
{
    auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    if (!inventory)
        return;
    inventory->AdjustInventoryLocally(commodityKey, quantity, newRechargeStartTime);
    auto commodity = BaseCommodityManifest::GetCommodity(commodityKey);
    auto* buffs = CommonServiceFactory::GetServiceIfExists<BuffsService>();
    if (commodity && buffs) {
        // Read after the credit, so it is the quantity as limited by the cap. It stays empty if no
        // inventory is held.
        std::optional<long long> remaining;
        if (auto held = inventory->Inventory())
            remaining = held->GetQuantity(commodityKey);
        buffs->HandleInventoryItemQuantityChangedByClient(commodityKey, quantity, remaining);
    }
}

} // namespace ruvo
