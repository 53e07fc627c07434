#pragma once

// BuffsService: the buffs manifest (the catalogue of buffs) and the player's active buffs. Start-up
// makes one on the services' routine host when the configuration enables buffs, and registers it in
// the service locator. Both are kept in local files ("BuffsManifest.dat", "ActiveBuffs.dat") so that
// they are known at the next start before any server call; once a user is logged in the manifest is
// fetched (retried with a doubling wait up to 10 s until the server answers) and then the active
// buffs (once). Timed buffs are removed when their expiry has passed on the server's clock
// (ServerClock), checked every second. Every change is announced with ActiveBuffsChangedDomainEvent;
// buffs are matched by type. Main thread.

#include "core/progression/Buffs.h"
#include "core/wire/Record.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One shared event object, refilled for every change: a handler copies what it keeps.
struct ActiveBuffsChangedDomainEvent {
    std::vector<std::shared_ptr<UserBuffDto>> BuffsActivated;
    std::vector<std::shared_ptr<UserBuffDto>> BuffsDeactivated;
};

class BuffsService {
public:
    static constexpr const char* ManifestFileName = "BuffsManifest.dat";
    static constexpr const char* ActiveBuffsFileName = "ActiveBuffs.dat";
    static constexpr double ExpiryCheckSeconds = 1.0;

    BuffsService(engine::Handle<engine::Component> routineRunner, bool stackTimeBasedBuffsByType);

    bool StackTimeBasedBuffsByType() const { return _stackTimeBasedBuffsByType; }

    bool IsBuffManifestLoaded() const { return _manifest != nullptr; }
    bool AreUserBuffsLoaded() const { return _areUserBuffsLoaded; }
    void UpdateBuffManifest();
    void UpdateActiveUserBuffs();

    std::shared_ptr<BuffDto> GetBuffDetailsByBuffId(const std::string& buffId) const;
    std::shared_ptr<BuffDto> GetBuffDetailsByCommodityKey(const std::string& commodityKey) const;
    std::shared_ptr<BuffDto> GetBuffDetailsByBuffType(const std::string& type) const;
    const std::vector<std::shared_ptr<UserBuffDto>>& ActiveUserBuffs() const { return _activeUserBuffs; }
    std::vector<std::shared_ptr<BuffDto>> ActiveUserBuffDefinitions() const;
    std::vector<std::shared_ptr<BuffDto>> AllBuffDefinitions() const;

    // Replace or extend what is held; nothing is saved or announced.
    void SetBuffManifest(std::shared_ptr<BuffsManifest> manifest) { _manifest = std::move(manifest); }
    void SetActiveUserBuffs(const std::vector<std::shared_ptr<UserBuffDto>>& buffs);

    // The client credited (change > 0) or spent a buff commodity itself: activates or extends the
    // matching buff (a timed one by its duration per unit, from its expiry or from now), or ends it
    // when the inventory holds less than one unit afterwards (remainingQuantity, as the inventory
    // reports it after the change; none when unknown, which keeps the buff).
    void HandleInventoryItemQuantityChangedByClient(
        const std::string& commodityKey, int quantityChange, std::optional<long long> remainingQuantity);

    // One pass of the expiry check (the routine runs it every second).
    void RemoveExpiredBuffs();

private:
    engine::Routine ManifestRoutine();
    engine::Routine ActiveBuffsRoutine();
    engine::Routine ExpiryRoutine();
    void RaiseBuffActivationEvents(const std::vector<std::shared_ptr<UserBuffDto>>* incoming);
    void SaveActiveBuffs() const;
    static std::string PathOf(const char* fileName);

    engine::Handle<engine::Component> _routineRunner;
    bool _stackTimeBasedBuffsByType = false;
    bool _areUserBuffsLoaded = false;
    std::shared_ptr<BuffsManifest> _manifest;
    std::vector<std::shared_ptr<UserBuffDto>> _activeUserBuffs;
    ActiveBuffsChangedDomainEvent _activeBuffsChangedEvent;
    // Routines outlive nothing: they hold this flag and stop when the service is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~BuffsService() { *_alive = false; }
    BuffsService(const BuffsService&) = delete;
    BuffsService& operator=(const BuffsService&) = delete;
};

// What the service keeps in "ActiveBuffs.dat".
struct PersistentBuffsSet {
    std::optional<std::vector<std::shared_ptr<UserBuffDto>>> PersistedBuffs;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &PersistentBuffsSet::PersistedBuffs)); }
};
RUVO_WIRE_DECLARE(568, PersistentBuffsSet);

} // namespace ruvo
