/*
 * Stores downloaded bytes in files named by a hash of their address and tracks size and last use
 * in an index in memory. Start reads the saved index on the worker; after that Get and Put work on
 * the index at once, while Put leaves the writing of the file to the worker. When a Put takes the
 * total over the limit, one trim is queued behind the writes and deletes the files used longest
 * ago. Changes only mark the index as dirty, so a caller must use SaveChanges to keep them. Jobs
 * share the index by pointer and do not rely on the cache object still being there.
 */
#include "services/content/DiskLRUCache.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/crypto/HexDigit.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/Console.h"
#include "services/core/BackgroundWork.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/network/ServerDateTime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace ruvo {

namespace fs = std::filesystem;

namespace {

// Runs on the worker when there is one, else at once.
void OnWorker(std::function<void()> work, std::function<void()> onComplete = {})
{
    if (auto* worker = CommonServiceFactory::GetServiceIfExists<BackgroundWork>()) {
        worker->ScheduleBackgroundWork(std::move(work), std::move(onComplete));
        return;
    }
    // Without a worker, both the work and its completion have run before this returns. Callers
    // therefore must not hold the index lock here, and must set beforehand any flag that the
    // completion clears.
    work();
    if (onComplete)
        onComplete();
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed write is only logged, as Put has already returned the path. If no file came to be,
    // the next Get drops the entry.
    if (!out)
        engine::Console::LogError("Failed to write cache content file " + path);
}

// Whether an index entry names a file of the cache's own form: "<folder>/<64 lower-case hex digits>", under its
// own key. The index is a file on disk, and a forged one must not have the purge delete anything else.
bool IsOwnFile(const std::string& folder, const std::string& key, const DiskLRUCacheEntry& entry)
{
    // The purge deletes the file named by Filename, while the checks below look at the key, so the
    // two must be equal. A missing Filename never equals the key and is refused.
    if (entry.Filename != key)
        return false;
    const fs::path path(key);
    const std::string name = path.filename().string();
    // The paths are compared as text, without resolving them: "<folder>/../x" has the parent
    // "<folder>/..", which is not the folder, and is refused.
    return path.parent_path() == fs::path(folder) && name.size() == 64
        && std::all_of(
            name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

DiskLRUCache::DiskLRUCache(std::string cacheName)
    : _persistentDataPath(IOUtility::PersistentDataPath())
    , _cacheName(std::move(cacheName))
{
    _cacheDirectory = (fs::path(_persistentDataPath) / (std::string(FolderName) + _cacheName)).string();
    _manifestPath = (fs::path(_persistentDataPath) / (std::string(ManifestFilename) + _cacheName)).string();
}

// Jobs may still be queued at this point. They hold the index themselves, and their completions
// check this flag before they touch the cache object.
DiskLRUCache::~DiskLRUCache()
{
    *_alive = false;
}

void DiskLRUCache::Start()
{
    // The job gets copies of the paths and the limit, so a MaxSize set after this call does not
    // affect the start-up purge.
    OnWorker(
        [index = _index, folder = _cacheDirectory, manifest = _manifestPath, maxSize = MaxSize] {
            std::error_code error;
            fs::create_directories(folder, error);
            if (error)
                engine::Console::LogError(
                    "Failed to initialize cache directory; won't be able to locally cache content:" + error.message());
            std::shared_ptr<DiskLRUCacheCollection> collection;
            if (fs::exists(manifest, error)) {
                try {
                    collection = LocalStorage::GetObject<std::shared_ptr<DiskLRUCacheCollection>>(manifest);
                } catch (const std::exception& e) {
                    engine::Console::LogError(
                        std::string("Failed to read cache manifest, will continue without it: ") + e.what());
                }
                if (!collection)
                    engine::Console::LogError(
                        "Failed to read cache manifest, will continue without it: the file cannot be read");
            }
            // Taken only after the manifest has been read, so Get and Put on the main thread do
            // not wait for that read.
            std::lock_guard guard(index->Lock);
            // The loaded index replaces the old one and the total is summed anew, so starting
            // twice counts no file twice.
            index->Entries.clear();
            index->TotalSize = 0;
            std::size_t foreign = 0;
            if (collection && collection->Entries)
                for (const auto& [path, entry] : *collection->Entries) {
                    if (!entry || !IsOwnFile(folder, path, *entry)) {
                        ++foreign;
                        continue;
                    }
                    index->Entries[path] = entry;
                    index->TotalSize += entry->Size;
                }
            if (foreign > 0)
                engine::Console::LogWarning("Dropped " + std::to_string(foreign)
                    + " cache manifest entries that name no file of the cache folder");
            // Runs under the guard taken above, as Purge requires. It also covers a limit that is
            // lower than when the index was saved.
            index->Purge(maxSize);
        },
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (const auto live = alive.lock(); live && *live)
                _isReady = true;
        });
}

std::string DiskLRUCache::UrlToHash(const std::string& url)
{
    // Gives 64 lower-case hex digits, the form IsOwnFile demands. Another form of name would make
    // the next start drop the saved entries.
    return crypto::LowerHex(crypto::Sha256(url));
}

std::string DiskLRUCache::UrlToFilename(const std::string& url) const
{
    // The full path serves as index key, as Filename and as the returned value, so they must all
    // be built here.
    return (fs::path(_cacheDirectory) / UrlToHash(url)).string();
}

std::string DiskLRUCache::GetAdjustedFullPath(const std::string& fullPath) const
{
    const auto at = fullPath.find("/" + std::string(FolderName));
    if (at == std::string::npos)
        return fullPath;
    // With the data folder "/new", "/old/RemoteContentCacheImg/ab" becomes
    // "/new/RemoteContentCacheImg/ab". The +1 skips the slash: joining a path that starts with one
    // would discard the data folder. A path without the folder name is returned unchanged.
    return (fs::path(_persistentDataPath) / fullPath.substr(at + 1)).string();
}

std::optional<std::string> DiskLRUCache::Get(const std::string& url)
{
    const std::string path = UrlToFilename(url);
    std::error_code error;
    std::lock_guard guard(_index->Lock);
    const auto it = _index->Entries.find(path);
    if (it == _index->Entries.end())
        return std::nullopt;
    // The status is that of the path itself, so a symbolic link in place of the file counts as
    // lost and is not followed.
    if (!fs::is_regular_file(fs::symlink_status(path, error))) {
        // Its file was lost (or its write failed): the entry would only send the caller to a missing file.
        _index->TotalSize -= std::min(_index->TotalSize, it->second->Size);
        _index->Entries.erase(it);
        _isManifestDirty = true;
        return std::nullopt;
    }
    it->second->LastAccessed = ServerClock::ApproximateServerTime().UtcNow();
    _isManifestDirty = true;
    return path;
}

std::optional<std::string> DiskLRUCache::Put(
    const std::string& url, std::span<const std::uint8_t> data, const std::string& contentType)
{
    (void)contentType;
    if (url.empty() || data.empty()) {
        engine::Console::LogWarning("Ignoring attempt to put empty cache entry");
        return std::nullopt;
    }
    // Such data would put even an empty cache over the limit. Data of exactly MaxSize is accepted.
    if (data.size() > MaxSize) {
        engine::Console::LogWarning(
            "Ignoring cache entry of " + std::to_string(data.size()) + " bytes, more than the cache holds, for " + url);
        return std::nullopt;
    }
    const std::string path = UrlToFilename(url);
    bool overLimit = false;
    {
        std::lock_guard guard(_index->Lock);
        auto& entry = _index->Entries[path];
        if (!entry) {
            entry = std::make_shared<DiskLRUCacheEntry>();
            entry->Filename = path;
            entry->Size = data.size();
            _index->TotalSize += entry->Size;
        }
        // The fresh time puts this entry at the end of the purge order, so older files go before
        // it.
        entry->LastAccessed = ServerClock::ApproximateServerTime().UtcNow();
        overLimit = _index->TotalSize > MaxSize;
    }
    // The bytes are copied because the span only refers to the caller's memory, which may be gone
    // when the worker writes. The lock has been released by now, as the work may run right here.
    OnWorker([path, bytes = std::vector<std::uint8_t>(data.begin(), data.end())] { WriteFile(path, bytes); });
    _isManifestDirty = true;
    if (overLimit)
        ScheduleTrim();
    return path;
}

void DiskLRUCache::ScheduleTrim()
{
    if (_trimScheduled)
        return;
    // Several Puts over the limit share one queued trim. The flag is set before the call because,
    // without a worker, the completion clears it during the call; set afterwards, it would stay
    // true and block later trims.
    _trimScheduled = true;
    // After the writes already queued, so a file is never written again after its entry was trimmed.
    OnWorker(
        [index = _index, maxSize = MaxSize] {
            std::lock_guard guard(index->Lock);
            index->Purge(maxSize);
        },
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (const auto live = alive.lock(); live && *live) {
                _trimScheduled = false;
                _isManifestDirty = true;
            }
        });
}

void DiskLRUCache::Index::Purge(std::uint64_t maxSize)
{
    // Called with Lock held.
    if (TotalSize <= maxSize)
        return;
    std::vector<std::shared_ptr<DiskLRUCacheEntry>> byAge;
    // The list shares ownership of the entries, so each is still valid after it has been erased
    // from the map below.
    for (const auto& [_, entry] : Entries)
        byAge.push_back(entry);
    // Entries with equal times keep the order of the map, which is by path.
    std::stable_sort(byAge.begin(), byAge.end(),
        [](const auto& a, const auto& b) { return a->LastAccessed.Ticks() < b->LastAccessed.Ticks(); });
    for (const auto& entry : byAge) {
        if (TotalSize <= maxSize / 2)
            break;
        const std::string path = entry->Filename.value_or("");
        std::error_code error;
        // A file that is already gone is not an error here, so its size is still taken off the
        // total.
        fs::remove(path, error);
        if (error)
            engine::Console::LogError("Failed to purge expired cache content file " + path + ": " + error.message());
        else
            TotalSize -= std::min(TotalSize, entry->Size);
        for (auto it = Entries.begin(); it != Entries.end(); ++it)
            if (it->second == entry) {
                Entries.erase(it);
                break;
            }
    }
}

void DiskLRUCache::Evict(const std::string& url)
{
    const std::string path = UrlToFilename(url);
    std::error_code error;
    // Looks at the path itself, so a link whose target is missing is also found and removed. If
    // the deletion fails, the entry is forgotten all the same.
    if (fs::exists(fs::symlink_status(path, error))) {
        fs::remove(path, error);
        if (error)
            engine::Console::LogWarning(
                "Failed to delete cached content during evict for " + path + ": " + error.message());
    }
    {
        std::lock_guard guard(_index->Lock);
        if (const auto it = _index->Entries.find(path); it != _index->Entries.end()) {
            _index->TotalSize -= std::min(_index->TotalSize, it->second->Size);
            _index->Entries.erase(it);
        }
    }
    _isManifestDirty = true;
}

void DiskLRUCache::SaveChanges()
{
    if (!_isManifestDirty)
        return;
    auto collection = std::make_shared<DiskLRUCacheCollection>();
    collection->Entries.emplace();
    {
        std::lock_guard guard(_index->Lock);
        // Each entry is copied, not shared, because saving goes on after this method returns and a
        // later Get changes LastAccessed in the live entry.
        for (const auto& [path, entry] : _index->Entries)
            (*collection->Entries)[path] = std::make_shared<DiskLRUCacheEntry>(*entry);
    }
    LocalStorage::SaveObjectAsync(_manifestPath, collection, {}, true);
    _isManifestDirty = false;
}

void DiskLRUCache::DeleteAll()
{
    LocalStorage::DeleteObject(_manifestPath);
    std::error_code error;
    // Empties the folder but keeps it, so later writes still have a place to go. Files that the
    // index does not know are deleted too, and a missing folder simply yields nothing to delete.
    for (const auto& file : fs::directory_iterator(_cacheDirectory, error)) {
        std::error_code removeError;
        fs::remove_all(file.path(), removeError);
    }
    std::lock_guard guard(_index->Lock);
    _index->Entries.clear();
    _index->TotalSize = 0;
}

std::map<std::string, DiskLRUCacheEntry> DiskLRUCache::Entries() const
{
    std::map<std::string, DiskLRUCacheEntry> copy;
    std::lock_guard guard(_index->Lock);
    for (const auto& [path, entry] : _index->Entries)
        copy[path] = *entry;
    return copy;
}

} // namespace ruvo
