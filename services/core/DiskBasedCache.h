#pragma once

// DiskBasedCache: keeps each entry both in LocalCache's in-memory table and in a scrambled file of its own
// (through LocalStorage), so that it survives restarts. Every read after the first is served from memory.
//
// Files: "<data folder>/DiskBasedCacheDirectory/<key text><CacheVersionSuffix>.dat". Key texts may carry
// outside text, so the file name is built from a safe form of the key: characters that cannot appear in
// a file name, or that could leave the folder ('/', '\\', '%', control and non-ASCII bytes, and the few
// that some file systems refuse) are written as %XX; every other character is kept, so the names of
// ordinary keys are exactly their text. A name too long for file systems keeps its first part and ends in
// "%%" and a digest of the key instead. So every path stays inside the cache folder and two keys never
// share a file.
//
// Threads: main thread (the path map and the change stamps have no lock). File work follows local
// storage's order: saves and asynchronous reads run on the worker in order; Get reads and Remove deletes
// on the calling thread, and a Remove or Flush drops the saves still queued for its files.
//
// With file persistence off it is a memory cache: FilePath gives "" and no file is touched.

#include "services/core/CacheKey.h"
#include "services/core/LocalCache.h"
#include "services/core/LocalStorage.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ruvo {

class DiskBasedCache {
public:
    static constexpr std::string_view CacheDirectory = "DiskBasedCacheDirectory";

    DiskBasedCache() = delete;

    // The in-memory entry; otherwise the key's file, read now and then kept in memory. None otherwise.
    template<class T> static T Get(const CacheKey& key)
    {
        T value = LocalCache::Get<T>(key);
        if (!detail::IsNone(value) || !PersistenceOn()) {
            return value;
        }
        value = LocalStorage::GetObject<T>(FilePath(key));
        if (!detail::IsNone(value)) {
            LocalCache::Set(key, value);
        }
        return value;
    }

    // With the entry in memory, calls back before it returns; otherwise reads the file on the worker and
    // calls back on the main thread in a later frame (after keeping a found object in memory). A Set,
    // Remove or Flush of the key made while the read was under way wins: the callback then gets what the
    // cache holds now, and the file's older content is not put back.
    template<class T> static void GetAsync(const CacheKey& key, std::function<void(T)> callback)
    {
        if (!callback) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'callback')");
        }
        T value = LocalCache::Get<T>(key);
        if (!detail::IsNone(value) || !PersistenceOn()) {
            callback(std::move(value));
            return;
        }
        const std::uint64_t askedAt = ChangeStamp();
        LocalStorage::GetObjectAsync<T>(FilePath(key), [key, askedAt, callback = std::move(callback)](T read) {
            if (ChangedSince(key, askedAt)) {
                callback(LocalCache::Get<T>(key));
                return;
            }
            if (!detail::IsNone(read)) {
                LocalCache::Set(key, read);
            }
            callback(std::move(read));
        });
    }

    template<class T>
    static T GetOrCreate(const CacheKey& key, const std::function<T()>& creator, bool serializeInMainThread)
    {
        if (!creator) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'creator')");
        }
        T value = Get<T>(key);
        if (detail::IsNone(value)) {
            value = creator();
            Set(key, value, serializeInMainThread);
        }
        return value;
    }

    template<class T>
    static void GetOrCreateAsync(
        const CacheKey& key, std::function<T()> creator, std::function<void(T)> callback, bool serializeInMainThread)
    {
        if (!creator) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'creator')");
        }
        if (!callback) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'callback')");
        }
        GetAsync<T>(
            key, [key, creator = std::move(creator), callback = std::move(callback), serializeInMainThread](T value) {
                if (detail::IsNone(value)) {
                    value = creator();
                    Set(key, value, serializeInMainThread);
                }
                callback(std::move(value));
            });
    }

    // Keeps obj in memory and, with persistence on, saves it to the key's file (serialized now when
    // serializeInMainThread, otherwise on the worker). None means Remove.
    template<class T> static void Set(const CacheKey& key, T obj, bool serializeInMainThread)
    {
        if (detail::IsNone(obj)) {
            Remove(key);
            return;
        }
        NoteChange(key);
        LocalCache::Set(key, obj);
        if (PersistenceOn()) {
            LocalStorage::SaveObjectAsync(FilePath(key), std::move(obj), {}, serializeInMainThread);
        }
    }

    // Removes the memory entry and deletes the key's file now.
    static void Remove(const CacheKey& key);
    static bool Exists(const CacheKey& key);
    // Empties memory and, with persistence on, deletes the cache folder with everything in it and creates
    // it again (a failure to create it is passed on as std::filesystem::filesystem_error).
    static void Flush();
    // Empties memory; files stay.
    static void OnDidReceiveMemoryWarning();
    // Forgets every remembered path and empties memory.
    static void ShutDown();

    static const std::string& CacheVersionSuffix();
    // Set by the game before the services start; paths already computed keep the old suffix until ShutDown.
    static void SetCacheVersionSuffix(std::string suffix);

    // The key's file path, computed once per key; "" with persistence off.
    static std::string FilePath(const CacheKey& key);

private:
    static bool PersistenceOn();
    static std::uint64_t ChangeStamp();
    static void NoteChange(const CacheKey& key);
    static bool ChangedSince(const CacheKey& key, std::uint64_t stamp);
};

} // namespace ruvo
