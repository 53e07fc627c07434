/*
 * Turns logins, connect awards, gacha pulls and reward unlocks into queued inventory fetches and
 * carries each answer on to the vanity reload and the callers' callbacks. Start waits behind two
 * gates, loads once and only then registers the handlers. Every refresh passes through
 * UpdateUserInventory; its answer enters OnInventoryFetched, which runs the callback directly or
 * leaves it to the vanity routine. Answers may come after the component is destroyed, so the
 * request lambdas share _alive and test it before they act for the manager.
 */
#include "features/economy/inventory/InventoryManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserEvents.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityService.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"
#include "ui/widgets/ComponentExtensions.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("InventoryManager");
}

std::string ErrorText(const ErrorPtr& error)
{
    return error ? error->ToString() : std::string();
}

} // namespace

void InventoryManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<InventoryManager>(std::shared_ptr<InventoryManager>(std::shared_ptr<void>(), this));
}

void InventoryManager::Start()
{
    StartCoroutine(StartRoutine());
}

void InventoryManager::OnDestroy()
{
    *_alive = false;
    // Each entry holds its own registration. The handlers capture this, so they must be gone
    // before the component's memory is.
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    // Another manager may have registered itself since Awake; its entry must stay, so only a
    // locator entry that still points here is removed.
    if (CommonServiceFactory::GetServiceIfExists<InventoryManager>() == this)
        CommonServiceFactory::Unregister<InventoryManager>();
}

engine::Routine InventoryManager::StartRoutine()
{
    co_await engine::WaitUntil([] {
        const auto* authentication = AuthenticationManager::Instance();
        return AppConfig::IsOrvantaServicesInitialized && authentication && authentication->IsReadyToPlay();
    });
    // Looked at only after the first gate has opened, and polled until the hook answers false.
    co_await engine::WaitWhile([] { return IsCriticalSection(); });
    // Loading before the handlers exist keeps start-up to one inventory fetch: a login raised
    // while the gates were closed is not heard and adds none.
    Load();
    RegisterHandlers();
}

void InventoryManager::RegisterHandlers()
{
    // Takes a wrapper that names its event type through Event and carries the function to call.
    // The stored lambda keeps the registration alive and knows the type again when it unregisters.
    const auto listen = [this](auto handler) {
        using Event = typename decltype(handler)::Event;
        auto registered = DomainEvents::RegisterDomainEventHandler<Event>(std::move(handler.Action));
        _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<Event>(*registered); });
    };
    struct LoggedIn {
        using Event = UserLoggedInEvent;
        std::function<void(const Event&)> Action;
    };
    struct ConnectAwards {
        using Event = UserReceivedFacebookConnectAwardsEvent;
        std::function<void(const Event&)> Action;
    };
    struct Gacha {
        using Event = GachaRewardEvent;
        std::function<void(const Event&)> Action;
    };
    struct Unlock {
        using Event = RewardUnlockEvent;
        std::function<void(const Event&)> Action;
    };
    listen(LoggedIn {[this](const UserLoggedInEvent&) { Load(); }});
    // Runs beside the handler above, which loads on every login. A new user thus causes one
    // inventory fetch and a returning user two; with incentives the second fetch depends on the
    // checks in HandleFacebookConnectIncentivizes.
    listen(LoggedIn {[this](const UserLoggedInEvent& login) {
        if (login.FacebookConnectIncentives) {
            const auto& items = login.FacebookConnectIncentives->Adjustments;
            HandleFacebookConnectIncentivizes(items ? &*items : nullptr);
        } else if (!login.IsNewUser) {
            UpdateUserInventory(true, nullptr);
        }
    }});
    listen(ConnectAwards {[this](const UserReceivedFacebookConnectAwardsEvent& award) {
        HandleFacebookConnectIncentivizes(&award.Adjustments);
    }});
    listen(Gacha {[this](const GachaRewardEvent&) { UpdateUserInventory(true, nullptr); }});
    listen(Unlock {[this](const RewardUnlockEvent& unlock) {
        UpdateUserInventory(unlock.ShouldUpdateVanityItems, unlock.inventoryUpdatedCallback);
    }});
}

// Queues two independent requests whose answers may come in either order. CommoditiesUpdatedEvent
// speaks for the manifest only and says nothing about the inventory.
void InventoryManager::Load()
{
    UpdateUserInventory(true, nullptr);
    CommonServiceFactory::GetService<CommodityService<VuroDurirozazOzo>>().UpdateCommodities(
        [alive = _alive](const ErrorPtr& error) {
            // Logging does not touch the component, so a failure is reported even after it is
            // destroyed; the event is raised only while it lives.
            if (error) {
                Log()->Error("Error updating commodities: " + ErrorText(error));
                return;
            }
            if (*alive)
                DomainEvents::Raise(CommoditiesUpdatedEvent {});
        },
        NetworkRequestPriority::High);
}

void InventoryManager::UpdateUserInventory(bool shouldUpdateVanityItems, Callback callback, bool)
{
    auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    // Without the service the callback still runs, at once and inside this call, and the flags
    // stay as they were.
    if (!inventory) {
        Log()->Warn("No inventory service: the inventory is not fetched");
        if (callback)
            callback();
        return;
    }
    _isUpdating = true;
    auto request = inventory->UpdateInventory(
        [this, alive = _alive, shouldUpdateVanityItems, callback = std::move(callback)](const ErrorPtr& error) mutable {
            // Once the manager is destroyed, the answer and the callback held with it are dropped.
            if (!*alive)
                return;
            // An error does not end the handling: the callback and the flags follow the same path
            // as after a success.
            if (error)
                Log()->Error("Error updating inventory: " + ErrorText(error));
            OnInventoryFetched(shouldUpdateVanityItems, std::move(callback));
        },
        NetworkRequestPriority::High, false);
    NetworkService::QueueNetworkRequest(request);
}

void InventoryManager::OnInventoryFetched(bool shouldUpdateVanityItems, Callback callback)
{
    if (shouldUpdateVanityItems) {
        // Stored before the restart below, so that the new routine finds this callback together
        // with those of the routine it replaces.
        if (callback)
            _pendingCallbacks.push_back(std::move(callback));
        ComponentExtensions::StartOrRestartCoroutine(*this, _updateVanCor, UpdateVanityItemsRoutine());
        // Without a reload (the object is inactive) the callbacks still run, once.
        if (!_updateVanCor.IsRunning())
            RunPendingCallbacks();
    } else if (callback) {
        callback();
    }
    // The flags describe the inventory fetch alone; the vanity reload started above may still be
    // running.
    _isUpdating = false;
    _isLoaded = true;
}

engine::Routine InventoryManager::UpdateVanityItemsRoutine()
{
    // With no vanity manager there is nothing to wait for and the callbacks run straight away.
    auto* vanity = CommonServiceFactory::GetSeam<IVanityItemUpdates>();
    if (vanity) {
        vanity->UpdateVanityItems();
        co_await engine::WaitWhile([] {
            // Looked up again on each check instead of using the pointer from above, so the wait
            // also ends if the vanity manager leaves the locator.
            const auto* items = CommonServiceFactory::GetServiceIfExists<IVanityItemUpdates>();
            return items && items->IsUpdating();
        });
    }
    RunPendingCallbacks();
}

void InventoryManager::RunPendingCallbacks()
{
    // The list is emptied before the first callback runs. A callback that asks for another refresh
    // then adds to a new list, and a repeated call finds nothing to run twice.
    auto callbacks = std::exchange(_pendingCallbacks, {});
    for (auto& callback : callbacks)
        callback();
}

void InventoryManager::Credit(const std::string& commodityKey, std::int32_t amount)
{
    if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>())
        if (auto request = inventory->AdjustInventory(commodityKey, amount))
            NetworkService::QueueNetworkRequest(request);
    Log()->Info("Inventory adjusted");
}

bool InventoryManager::IsLoaded() const
{
    const auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    auto* commodities = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    // _isLoaded is set by a failed fetch too, so the data held by both services has to be checked
    // as well.
    return _isLoaded && inventory && inventory->Inventory() && commodities && commodities->CommodityManifest();
}

void InventoryManager::HandleFacebookConnectIncentivizes(
    const std::vector<std::shared_ptr<LineItemAdjustmentDto>>* lineItems)
{
    const auto* social = CommonServiceFactory::GetSeam<ISocialConnection>();
    // A missing social manager, no connection or an empty grant ends here without a fetch.
    // Equipping waits in the callback, so it judges the refreshed vanity items.
    if (social && social->IsConnected() && lineItems && !lineItems->empty())
        UpdateUserInventory(true, [this, alive = _alive] {
            if (*alive)
                EquipFacebookVanityItemsIfAppropriate();
        });
}

// Die and frame are judged separately, and each is replaced only while the classic one is
// equipped, so an item the player chose stays.
void InventoryManager::EquipFacebookVanityItemsIfAppropriate()
{
    auto* vanity = CommonServiceFactory::GetSeam<IVanityItemUpdates>();
    if (!vanity)
        return;
    if (vanity->IsClassicDieEquipped())
        vanity->EquipFacebookItem(VanityItemType::VanityDazu);
    if (vanity->IsClassicFrameEquipped())
        vanity->EquipFacebookItem(VanityItemType::VanityFrames);
}

} // namespace ruvo::ui
