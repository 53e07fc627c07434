#pragma once

// DiskLRUCache: downloaded files (remote images) kept in a folder of the application data, one file per address,
// with an index of each file's size and last use saved as a scrambled manifest through local storage.
//
// Files: "<data>/RemoteContentCache<name>/<sha-256 of the whole address, lower-case hex>", unscrambled. The whole
// address is hashed, scheme included, so a reply fetched over http never answers a request for https. Index:
// "<data>/CacheManifest-v3.dat<name>" (a DiskLRUCacheCollection). An index entry that names anything but a file of
// that form in the cache folder, under its own key, is dropped when the index is loaded (with a warning), so a forged
// index never has a file outside the cache deleted.
//
// Size: at start-up, and whenever a Put takes the total past MaxSize, the least recently used files are deleted until
// the total is at most half of MaxSize; data larger than MaxSize is not cached at all. A Get whose file is gone
// forgets the entry and answers none.
//
// Threads: Get, Put, Evict, SaveChanges, DeleteAll and Stop on the main thread; the start-up load and purge, the
// file writes of Put and the trims after Put run on the background worker, in the order they were asked. The index
// map is guarded by one lock.

#include "core/common/messages/local/DiskLRUCacheCollection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

class DiskLRUCache {
public:
    static constexpr std::string_view ManifestFilename = "CacheManifest-v3.dat";
    static constexpr std::string_view FolderName = "RemoteContentCache";
    static constexpr std::uint64_t DefaultMaxSize = 209715200;

    explicit DiskLRUCache(std::string cacheName);

    // Loads the index and trims it on the worker; IsReady once that is done.
    void Start();
    bool IsReady() const { return _isReady; }
    void Stop() { _isReady = false; }

    // The cached file's path for the address, or none (no entry, or its file is gone). A hit counts as a use.
    std::optional<std::string> Get(const std::string& url);
    // Stores the bytes for the address; returns the file's path at once (the bytes are written on the worker).
    // None, with a warning, for an empty address, empty data, or data larger than MaxSize.
    std::optional<std::string> Put(
        const std::string& url, std::span<const std::uint8_t> data, const std::string& contentType = {});
    void Evict(const std::string& url);
    // Saves the index when it changed since the last save.
    void SaveChanges();
    // Deletes the manifest, every file of the folder and every entry.
    void DeleteAll();

    const std::string& CacheDirectory() const { return _cacheDirectory; }
    const std::string& ManifestPath() const { return _manifestPath; }
    bool IsManifestDirty() const { return _isManifestDirty; }
    // Entries by path (a copy), for inspection.
    std::map<std::string, DiskLRUCacheEntry> Entries() const;

    // A stored path under an older location of the data folder, rebuilt under the current one.
    std::string GetAdjustedFullPath(const std::string& fullPath) const;
    std::string UrlToFilename(const std::string& url) const;
    static std::string UrlToHash(const std::string& url);

    std::uint64_t MaxSize = DefaultMaxSize;

    ~DiskLRUCache();
    DiskLRUCache(const DiskLRUCache&) = delete;
    DiskLRUCache& operator=(const DiskLRUCache&) = delete;

private:
    // The index, shared with the worker's jobs so that a job never outlives what it works on.
    struct Index {
        mutable std::mutex Lock;
        std::map<std::string, std::shared_ptr<DiskLRUCacheEntry>> Entries;
        std::uint64_t TotalSize = 0;
        // Deletes the oldest files until the total is at most half of maxSize, when it exceeds maxSize.
        void Purge(std::uint64_t maxSize);
    };
    void ScheduleTrim();

    std::string _persistentDataPath;
    std::string _cacheName;
    std::string _cacheDirectory;
    std::string _manifestPath;
    std::shared_ptr<Index> _index = std::make_shared<Index>();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _isReady = false;
    bool _isManifestDirty = false;
    bool _trimScheduled = false;
};

} // namespace ruvo
