#pragma once

// LocalCache: the process-wide in-memory table of cached objects by CacheKey (its exact class and its
// text), each entry valid forever or until a moment of the device's UTC clock (the engine's clock, so
// tests move it with a fake one). The disk cache keeps its memory layer in this same table, so an entry
// put here by either cache is seen by both.
//
// Threads: any thread; every access to the table holds Lock, and no callback runs under it. Objects are
// held as given (usually std::shared_ptr), never copied. ShutDown runs on the main thread during the
// services' shut-down.

#include "core/wire/DateTime.h"
#include "core/wire/TimeSpan.h"
#include "services/core/CacheKey.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace ruvo {

namespace detail {

template<class T> struct IsNullableCacheValue : std::false_type { };
template<class T> struct IsNullableCacheValue<std::shared_ptr<T>> : std::true_type { };
template<class T> struct IsNullableCacheValue<std::optional<T>> : std::true_type { };

// Cached values are nullable: a null shared_ptr or an empty optional is "none".
template<class T> bool IsNone(const T& value)
{
    static_assert(IsNullableCacheValue<T>::value, "Cached values are std::shared_ptr or std::optional");
    return !value;
}

} // namespace detail

class LocalCache {
public:
    struct CacheResult {
        std::any Object;
        std::optional<DateTime> ValidUntil; // absent: valid forever

        // ValidUntil = now + validFor when validFor is given.
        CacheResult(std::any obj, std::optional<TimeSpan> validFor);
    };

    LocalCache() = delete;

    // The cached object, or an empty any. An entry whose validity has ended is removed and reads as none.
    static std::any Get(const CacheKey& key);
    // Get taken as a T; an entry of another type is std::bad_any_cast.
    template<class T> static T Get(const CacheKey& key) { return Cast<T>(Get(key)); }

    // The valid cached T; when there is none, creator's result, stored with validFor. An empty creator is
    // std::invalid_argument.
    template<class T>
    static T GetOrCreate(
        const CacheKey& key, const std::function<T()>& creator, std::optional<TimeSpan> validFor = std::nullopt)
    {
        if (!creator) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'creator')");
        }
        T value = Get<T>(key);
        if (!detail::IsNone(value)) {
            return value;
        }
        value = creator();
        Set(key, value, validFor);
        return value;
    }

    // Stores a new entry, replacing any; none removes the entry instead.
    template<class T> static void Set(const CacheKey& key, T obj, std::optional<TimeSpan> validFor = std::nullopt)
    {
        if (detail::IsNone(obj)) {
            Remove(key);
            return;
        }
        SetObject(key, std::any(std::move(obj)), validFor);
    }

    static void Remove(const CacheKey& key);
    // Whether an entry is present, valid or not.
    static bool Exists(const CacheKey& key);
    static void Flush();
    static void OnDidReceiveMemoryWarning() { Flush(); }
    static void ShutDown() { Flush(); }

    // The device's UTC clock as the cache reads it: the current world's clock, else the system's.
    static DateTime UtcNow();

private:
    template<class T> static T Cast(std::any value)
    {
        if (!value.has_value()) {
            return T {};
        }
        return std::any_cast<T>(std::move(value));
    }

    static void SetObject(const CacheKey& key, std::any obj, std::optional<TimeSpan> validFor);

    // Entries are found by the key's exact class and its text: a key of a derived class with the same
    // text names another entry.
    using Slot = std::pair<std::type_index, std::string>;
    static Slot SlotOf(const CacheKey& key) { return {std::type_index(typeid(key)), key.Key()}; }

    static std::mutex Lock;
    static std::map<Slot, CacheResult> Cache;
};

} // namespace ruvo
