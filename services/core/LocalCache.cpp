/*
 * Keeps one mutex-guarded map of cached objects and judges expiry when an entry is read. Storing
 * an entry computes its end moment from the clock, and Get compares that moment with the clock and
 * erases the entry once it has passed. Nothing sweeps the map, so an expired entry that nobody
 * reads stays until it is removed, replaced or flushed. The clock is read outside the lock.
 */
#include "services/core/LocalCache.h"

#include "platform/engine/World.h"

#include <chrono>

namespace ruvo {

std::mutex LocalCache::Lock;
std::map<LocalCache::Slot, LocalCache::CacheResult> LocalCache::Cache;

LocalCache::CacheResult::CacheResult(std::any obj, std::optional<TimeSpan> validFor)
    : Object(std::move(obj))
{
    if (validFor) {
        ValidUntil = UtcNow() + *validFor;
    }
}

DateTime LocalCache::UtcNow()
{
    auto* world = engine::World::Current();
    const auto now = world ? world->GetTime().UtcNow() : std::chrono::system_clock::now();
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch());
    // A tick is 100 ns, hence the division: 1 ms after the epoch is 1,000,000 ns and adds 10,000
    // ticks.
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count() / 100, DateTimeKind::Utc);
}

std::any LocalCache::Get(const CacheKey& key)
{
    std::optional<DateTime> validUntil;
    std::any object;
    {
        std::lock_guard lock(Lock);
        auto it = Cache.find(SlotOf(key));
        if (it == Cache.end()) {
            return {};
        }
        validUntil = it->second.ValidUntil;
        // Copied under the lock, so an erase or replacement by another thread cannot invalidate
        // what is returned.
        object = it->second.Object;
    }
    if (validUntil) {
        const DateTime now = UtcNow();
        // The comparison is strict: an entry is still valid at its exact end moment, even one
        // stored with zero validity.
        if (now > *validUntil) {
            std::lock_guard lock(Lock);
            // Another thread may have stored a fresh entry meanwhile; only the expired one goes.
            auto it = Cache.find(SlotOf(key));
            if (it != Cache.end() && it->second.ValidUntil && now > *it->second.ValidUntil) {
                Cache.erase(it);
            }
            return {};
        }
    }
    return object;
}

void LocalCache::SetObject(const CacheKey& key, std::any obj, std::optional<TimeSpan> validFor)
{
    CacheResult entry(std::move(obj), validFor);
    std::lock_guard lock(Lock);
    Cache.insert_or_assign(SlotOf(key), std::move(entry));
}

void LocalCache::Remove(const CacheKey& key)
{
    std::lock_guard lock(Lock);
    Cache.erase(SlotOf(key));
}

bool LocalCache::Exists(const CacheKey& key)
{
    std::lock_guard lock(Lock);
    return Cache.contains(SlotOf(key));
}

void LocalCache::Flush()
{
    // The objects are released outside the lock: a destructor that reaches the cache must not deadlock.
    std::map<Slot, CacheResult> released;
    {
        std::lock_guard lock(Lock);
        released.swap(Cache);
    }
}

} // namespace ruvo
