/*
 * Keeps the player's active buffs and the manifest that defines them, starting from files on disk
 * and then refreshing both from the server. Coroutines fetch the manifest, then the active buffs,
 * and remove expired buffs at intervals; inventory changes on the client adjust the list in
 * between. Changes found by comparing lists are announced before the new list replaces the old
 * one, because the comparison reads the current list. Coroutines and network callbacks can outlast
 * the service, so they check a shared alive flag before using its members.
 */
#include "services/economy/BuffsService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"

#include <algorithm>
#include <filesystem>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Logger()
{
    return LogManager::Instance().GetLogger("BuffsService");
}

// A registered factory is looked up on each call, so one registered later takes over; until then a
// default-built one serves.
const NetworkRequestFactory& Requests()
{
    static const NetworkRequestFactory fallback;
    const auto* factory = CommonServiceFactory::GetServiceIfExists<NetworkRequestFactory>();
    return factory ? *factory : fallback;
}

bool LoggedIn()
{
    return ILoggedInUser::Current().has_value();
}

} // namespace

std::string BuffsService::PathOf(const char* fileName)
{
    return (std::filesystem::path(IOUtility::PersistentDataPath()) / fileName).string();
}

BuffsService::BuffsService(engine::Handle<engine::Component> routineRunner, bool stackTimeBasedBuffsByType)
    : _routineRunner(std::move(routineRunner))
    , _stackTimeBasedBuffsByType(stackTimeBasedBuffsByType)
{
    if (auto manifest = LocalStorage::GetObject<std::shared_ptr<BuffsManifest>>(PathOf(ManifestFileName)))
        _manifest = std::move(manifest);
    if (auto stored = LocalStorage::GetObject<std::shared_ptr<PersistentBuffsSet>>(PathOf(ActiveBuffsFileName))) {
        auto buffs = stored->PersistedBuffs.value_or(std::vector<std::shared_ptr<UserBuffDto>> {});
        // Null entries are removed here because the loops over the active list dereference its
        // elements without checking.
        std::erase(buffs, nullptr);
        // The active list is still empty at this point, so every stored buff is announced as
        // activated. Inserting first would make the comparison find no change.
        RaiseBuffActivationEvents(&buffs);
        _activeUserBuffs.insert(_activeUserBuffs.end(), buffs.begin(), buffs.end());
        _areUserBuffsLoaded = true;
    }
    // Without a runner the service works from the stored files and local changes alone: nothing is
    // fetched and no expiry check is scheduled.
    if (_routineRunner) {
        _routineRunner->StartCoroutine(ManifestRoutine());
        // This may start before a manifest exists, since the routine itself waits for one.
        _routineRunner->StartCoroutine(ActiveBuffsRoutine());
        _routineRunner->StartCoroutine(ExpiryRoutine());
    }
}

void BuffsService::UpdateBuffManifest()
{
    if (_routineRunner)
        _routineRunner->StartCoroutine(ManifestRoutine());
}

void BuffsService::UpdateActiveUserBuffs()
{
    if (_routineRunner)
        _routineRunner->StartCoroutine(ActiveBuffsRoutine());
}

engine::Routine BuffsService::ManifestRoutine()
{
    // The copy lives in the coroutine frame, so the flag can still be read after a wait even if
    // the service has been destroyed.
    auto alive = _alive;
    // Wait objects are locals of the frame (see the coroutine rule in the architecture notes).
    engine::WaitUntil untilLoggedIn([] { return LoggedIn(); });
    if (!LoggedIn())
        co_await untilLoggedIn;
    Logger()->Trace("BuffsService updating manifest...");
    double retryPeriod = 0.25;
    while (*alive) {
        // Both flags are shared with the callback, which may run after this frame has gone.
        auto done = std::make_shared<bool>(false);
        auto received = std::make_shared<bool>(false);
        std::optional<std::string> version = _manifest ? _manifest->Version : std::nullopt;
        NetworkService::QueueNetworkRequest(
            Requests().GetBuffsManifest(version, [this, alive, done, received](const Response<BuffsManifest>& reply) {
                *done = true;
                if (!*alive)
                    return;
                if (!reply.Data && !reply.Succeeded())
                    Logger()->Warn("NULL response for buffs manifest from server, will retry...");
                const std::size_t count = reply.Data && reply.Data->Buffs ? reply.Data->Buffs->size() : 0;
                Logger()->Trace("BuffsService received manifest with " + std::to_string(count) + " entries");
                // A reply without entries keeps the manifest and the file as they are, yet if it
                // succeeded it still ends the retries.
                if (count > 0) {
                    _manifest = reply.Data;
                    LocalStorage::SaveObjectAsync(PathOf(ManifestFileName), _manifest, nullptr, true);
                }
                *received = reply.Succeeded();
            }));
        engine::WaitUntil untilReplied([done] { return *done; });
        // The reply may already have arrived while the request was being queued, in which case
        // there is nothing to wait for.
        if (!*done)
            co_await untilReplied;
        if (*received || !*alive)
            co_return;
        engine::WaitForSeconds pause {retryPeriod};
        co_await pause;
        // The pauses run 0.25, 0.5, 1, 2, 4 and 8 seconds, and then stay at 10.
        retryPeriod = std::min(retryPeriod * 2, 10.0);
        Logger()->Trace("BuffsService retrying update manifest...");
    }
}

engine::Routine BuffsService::ActiveBuffsRoutine()
{
    auto alive = _alive;
    // The alive flag is tested first so that the manifest member is not read through a destroyed
    // service.
    auto ready = [this, alive] { return *alive && LoggedIn() && _manifest != nullptr; };
    engine::WaitUntil untilReady(ready);
    if (!ready())
        co_await untilReady;
    if (!*alive)
        co_return;
    Logger()->Trace("BuffsService getting active user buffs...");
    auto done = std::make_shared<bool>(false);
    NetworkService::QueueNetworkRequest(Requests().GetUserActiveBuffs(
        [this, alive, done](const Response<std::vector<std::shared_ptr<UserBuffDto>>>& reply) {
            *done = true;
            // A failed reply leaves the current buffs in place, and this routine does not try
            // again. A successful reply without data counts as an empty list and clears them.
            if (!*alive || !reply.Succeeded())
                return;
            auto buffs = reply.Data ? *reply.Data : std::vector<std::shared_ptr<UserBuffDto>> {};
            std::erase(buffs, nullptr);
            Logger()->Trace("BuffsService got " + std::to_string(buffs.size()) + " active user buffs...");
            RaiseBuffActivationEvents(&buffs);
            _activeUserBuffs = std::move(buffs);
            SaveActiveBuffs();
            _areUserBuffsLoaded = true;
        }));
    engine::WaitUntil untilReplied([done] { return *done; });
    if (!*done)
        co_await untilReplied;
}

engine::Routine BuffsService::ExpiryRoutine()
{
    auto alive = _alive;
    while (*alive) {
        // The check comes before the pause, so buffs that ran out while the game was closed are
        // removed without waiting a full interval.
        RemoveExpiredBuffs();
        engine::WaitForSeconds pause {ExpiryCheckSeconds};
        co_await pause;
    }
}

void BuffsService::RemoveExpiredBuffs()
{
    // The server decides when a buff ends, so its clock does here too (a wrong device clock must not
    // end a buff early or keep it late).
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    // Walking backwards means an erase moves only elements already visited. Testing before
    // decrementing keeps the unsigned index valid: a size of 3 visits 2, 1 and 0, and an empty
    // list visits nothing.
    for (std::size_t i = _activeUserBuffs.size(); i-- > 0;) {
        // Copying the pointer keeps the buff alive for the event after it is erased from the list.
        const auto buff = _activeUserBuffs[i];
        // The permanent check must come first, because the expiry is dereferenced next. A buff
        // whose expiry equals the current time is already over.
        if (buff->IsPermanent() || buff->Expiry->Ticks() > now.Ticks())
            continue;
        _activeUserBuffs.erase(_activeUserBuffs.begin() + static_cast<std::ptrdiff_t>(i));
        SaveActiveBuffs();
        // Each expired buff gets its own event, filled directly rather than by comparing types, so
        // it is reported even if another buff of its type remains.
        _activeBuffsChangedEvent.BuffsActivated.clear();
        _activeBuffsChangedEvent.BuffsDeactivated.assign(1, buff);
        DomainEvents::Raise(_activeBuffsChangedEvent);
    }
}

void BuffsService::HandleInventoryItemQuantityChangedByClient(
    const std::string& commodityKey, int quantityChange, std::optional<long long> remainingQuantity)
{
    // Most inventory changes need no work here: a commodity that no manifest buff names is
    // ignored.
    const auto definition = GetBuffDetailsByCommodityKey(commodityKey);
    if (!definition)
        return;
    Logger()->Trace("Handling client change to inventory for a Buff");
    std::vector<std::shared_ptr<UserBuffDto>> updated;
    for (const auto& buff : _activeUserBuffs)
        updated.push_back(std::make_shared<UserBuffDto>(*buff)); // the old list stays as it was for the comparison
    auto match
        = std::find_if(updated.begin(), updated.end(), [&](const auto& b) { return b->CommodityKey == commodityKey; });
    // With stacking on, a timed buff bought under another commodity key extends the active buff of
    // the same type, which keeps its own key, instead of adding a second one.
    if (match == updated.end() && _stackTimeBasedBuffsByType && !definition->IsPermanent())
        match
            = std::find_if(updated.begin(), updated.end(), [&](const auto& b) { return b->Type == definition->Type; });
    if (quantityChange > 0) {
        if (match == updated.end()) {
            auto buff = std::make_shared<UserBuffDto>();
            buff->CommodityKey = commodityKey;
            buff->Category = definition->Category;
            buff->Type = definition->Type;
            updated.push_back(buff);
            // Adding to the vector may move its storage, so the iterator has to be taken again.
            match = updated.end() - 1;
        }
        // Two items of 30 minutes add an hour, either to the current expiry or, for a new buff, to
        // the server's time. A permanent buff gets no expiry, and the check also guards the read
        // of Duration.
        if (!definition->IsPermanent()) {
            // Extended from the server's now, the clock the expiry is checked against.
            const DateTime from = (*match)->Expiry.value_or(ServerClock::ApproximateServerTime().UtcNow());
            (*match)->Expiry = from.Add(TimeSpan::FromTicks(definition->Duration->Ticks() * quantityChange));
        }
    } else if (match != updated.end() && remainingQuantity && *remainingQuantity < 1) {
        // Reached only when the remaining quantity is known and below 1; an unknown quantity
        // leaves the buff active.
        updated.erase(match);
    }
    RaiseBuffActivationEvents(&updated);
    _activeUserBuffs = std::move(updated);
    SaveActiveBuffs();
}

void BuffsService::RaiseBuffActivationEvents(const std::vector<std::shared_ptr<UserBuffDto>>* incoming)
{
    // One event object is refilled for each announcement, so both lists must be emptied or the
    // previous change would be sent again.
    auto& event = _activeBuffsChangedEvent;
    event.BuffsActivated.clear();
    event.BuffsDeactivated.clear();
    // Buffs are compared by type, not by identity or expiry, so extending a buff or swapping it
    // for another of the same type raises nothing.
    auto hasType = [](const std::vector<std::shared_ptr<UserBuffDto>>& list, const std::optional<std::string>& type) {
        return std::any_of(list.begin(), list.end(), [&](const auto& b) { return b->Type == type; });
    };
    // A null list means that all buffs are gone, so every active one is reported as deactivated.
    if (!incoming) {
        event.BuffsDeactivated = _activeUserBuffs;
    } else {
        for (const auto& buff : *incoming)
            if (!hasType(_activeUserBuffs, buff->Type))
                event.BuffsActivated.push_back(buff);
        for (const auto& buff : _activeUserBuffs)
            if (!hasType(*incoming, buff->Type))
                event.BuffsDeactivated.push_back(buff);
    }
    if (!event.BuffsActivated.empty() || !event.BuffsDeactivated.empty())
        DomainEvents::Raise(event);
}

void BuffsService::SaveActiveBuffs() const
{
    auto set = std::make_shared<PersistentBuffsSet>();
    // The saved set has its own copy of the list, but its pointers refer to the same buff objects
    // as the live one.
    set->PersistedBuffs = _activeUserBuffs;
    LocalStorage::SaveObjectAsync(PathOf(ActiveBuffsFileName), std::move(set), nullptr, true);
}

// Appends to the buffs already active and skips null entries; it neither raises an event nor saves
// to disk.
void BuffsService::SetActiveUserBuffs(const std::vector<std::shared_ptr<UserBuffDto>>& buffs)
{
    for (const auto& buff : buffs)
        if (buff)
            _activeUserBuffs.push_back(buff);
}

std::shared_ptr<BuffDto> BuffsService::GetBuffDetailsByBuffId(const std::string& buffId) const
{
    if (!_manifest || !_manifest->Buffs)
        return nullptr;
    auto found = _manifest->Buffs->find(buffId);
    return found == _manifest->Buffs->end() ? nullptr : found->second;
}

// The manifest is keyed by buff id, so this scans it and returns the first match in the map's
// order, or null if there is no manifest or no match.
std::shared_ptr<BuffDto> BuffsService::GetBuffDetailsByCommodityKey(const std::string& commodityKey) const
{
    if (!_manifest || !_manifest->Buffs)
        return nullptr;
    for (const auto& [id, buff] : *_manifest->Buffs)
        if (buff && buff->CommodityKey == commodityKey)
            return buff;
    return nullptr;
}

// Several definitions may share a type; the first in the map's order is returned.
std::shared_ptr<BuffDto> BuffsService::GetBuffDetailsByBuffType(const std::string& type) const
{
    if (!_manifest || !_manifest->Buffs)
        return nullptr;
    for (const auto& [id, buff] : *_manifest->Buffs)
        if (buff && buff->Type == type)
            return buff;
    return nullptr;
}

std::vector<std::shared_ptr<BuffDto>> BuffsService::ActiveUserBuffDefinitions() const
{
    std::vector<std::shared_ptr<BuffDto>> definitions;
    // Buffs without an id, or whose id the manifest lacks, are left out, so the result can be
    // shorter than the active list. A buff created by an inventory change is given no id there.
    for (const auto& buff : _activeUserBuffs)
        if (buff->Id)
            if (auto definition = GetBuffDetailsByBuffId(*buff->Id))
                definitions.push_back(std::move(definition));
    return definitions;
}

std::vector<std::shared_ptr<BuffDto>> BuffsService::AllBuffDefinitions() const
{
    std::vector<std::shared_ptr<BuffDto>> all;
    if (_manifest && _manifest->Buffs)
        for (const auto& [id, buff] : *_manifest->Buffs)
            if (buff)
                all.push_back(buff);
    return all;
}

RUVO_WIRE_DEFINE(568, PersistentBuffsSet);

} // namespace ruvo
