#pragma once

// DownloadableContentService: the supplier of content that is not built into the application. The server lists
// content items in a manifest (GET "content/{form factor}/{fidelity}"); each item is a zip archive that is
// downloaded on first use and unpacked into a folder of its own below "DownloadableContent" in the application data
// folder. The last manifest is kept in "ExistingDLCItems.dat" (scrambled, through local storage) so that it is usable
// at the next launch; it is fetched at start-up (retried with a back-off of 0.1 s doubling up to 10 s) and then once
// an hour. Items whose manifest entry changed or disappeared are deleted under their file lock.
//
// Names from the server never leave their folder: an item name is one path part (no "/", "\\", "." or "..", no
// control characters) and a content path is relative without "." or ".." parts; anything else is refused with an
// error and served as missing. An archive is refused whole when it is bigger than MaxArchiveBytes, unpacks to more
// than MaxUnpackedBytes, does not match the SHA-256 digest that the item's metadata carries under "sha256" (when it
// does), or holds an entry that could leave the item's folder (a link, an absolute or climbing path). It is unpacked
// into a temporary folder that is renamed into place, so an item folder is either whole or absent.
//
// Threads: everything on the main thread; only the unpacking runs on the background worker (unless synchronous
// loading is asked or ExtractDlcOnMainThread is set), touching only the downloaded buffer and the new folder.

#include "core/content/GetContentResponse.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class ILogger;

// A manifest reply with data has arrived (a domain event).
struct DownloadableContentReadyEvent { };

// Holds an item's file lock while it lives (or until Dispose): the item is not purged meanwhile.
class DownloadableContentFileLock {
public:
    DownloadableContentFileLock(std::string key, std::weak_ptr<std::set<std::string>> lockedItems);
    ~DownloadableContentFileLock() { Dispose(); }
    DownloadableContentFileLock(const DownloadableContentFileLock&) = delete;
    DownloadableContentFileLock& operator=(const DownloadableContentFileLock&) = delete;
    void Dispose();
    const std::string& Key() const { return _key; }

private:
    std::string _key;
    std::weak_ptr<std::set<std::string>> _lockedItems;
    bool _held = true;
};

// A routine awaits it until the lock is obtained; Lock() is then the holder's.
class DownloadableContentFileLockRequest final : public engine::WaitObject {
public:
    explicit DownloadableContentFileLockRequest(std::string key)
        : _key(std::move(key))
    { }
    bool KeepWaiting() override { return !_dlcLock; }
    const std::shared_ptr<DownloadableContentFileLock>& Lock() const { return _dlcLock; }

private:
    friend class DownloadableContentService;
    std::string _key;
    std::shared_ptr<DownloadableContentFileLock> _dlcLock;
};

class DownloadableContentService {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ItemPtr = std::shared_ptr<ContentItem>;

    static constexpr std::string_view ContentFolderName = "DownloadableContent";
    static constexpr std::string_view ManifestCacheFileName = "ExistingDLCItems.dat";
    static constexpr std::string_view CachedContentManifestAppVersionPrefsKey = "DownloadableContentManager.AppVersion";
    static constexpr double RefreshContentManifestPeriodSeconds = 3600;
    static constexpr std::string_view DigestMetadataKey = "sha256";
    static constexpr std::uint64_t MaxArchiveBytes = 256ull << 20;
    static constexpr std::uint64_t MaxUnpackedBytes = 512ull << 20;

    static inline bool PurgeDlcOnClientUpdates = true;
    static inline bool RequireLoginForDlc = false;
    static inline bool ExtractDlcOnMainThread = false;

    // Creates the content folder when missing (private to the user); with PurgeDlcOnClientUpdates forces
    // main-thread extraction; starts the start-up routine on the host (at once without one).
    explicit DownloadableContentService(engine::Handle<engine::Component> routineRunner);
    ~DownloadableContentService();
    DownloadableContentService(const DownloadableContentService&) = delete;
    DownloadableContentService& operator=(const DownloadableContentService&) = delete;

    engine::CallbackList<std::string> OnCachedItemDeleted;
    engine::CallbackList<> OnAllItemsDeleted;

    // Applied to the next manifest reply (its data, none for a failed reply) before it is processed.
    std::function<void(const std::shared_ptr<GetContentResponse>&)> ResponseFilter;
    // When set, sent instead of the cached manifest version.
    std::string OverrideExistingManifestVersion;
    bool IsContentObfuscated = true;

    // --- manifest
    void UpdateContent(std::function<void(bool)> onComplete = {});
    ItemPtr GetContentManifestItem(const std::string& name, bool warnIfNotFound) const;
    bool HasContentManifestItem(const std::string& name, bool isOptional) const;
    bool IsContentReady() const { return _isContentReady; }
    double LastIsContentReadyTime() const { return _lastIsContentReadyTime; }
    std::vector<ItemPtr> AllItems() const;
    const std::string& CachedManifestVersion() const { return _cachedManifestVersion; }
    // Forgets the manifest (memory, cache file, app-version preference); the item folders stay.
    void Reset();

    // --- files of an item (results through the callbacks, on the main thread)
    void GetContentFilename(const ItemPtr& manifestItem, const std::string& contentPath,
        std::function<void(std::optional<std::string>)> callback, bool loadSynchronously, bool isFileRequired);
    void GetContentData(const ItemPtr& manifestItem, const std::string& contentPath,
        std::function<void(std::optional<Bytes>)> callback, bool loadSynchronously, bool isRequired);
    void DeployItem(const ItemPtr& manifestItem, std::function<void(bool)> callback, bool loadSynchronously);
    bool HasContentFilename(const ItemPtr& manifestItem, const std::string& contentPath) const;
    bool HasDeployedItem(const ItemPtr& item) const;
    // The item folder and a file of it; none for a name or path that would leave the content folder.
    static std::optional<std::string> GetCachedContentDataDirectory(const std::string& manifestItem);
    static std::optional<std::string> GetCachedContentDataFilename(
        const std::string& manifestItem, const std::string& path);
    void PurgeItem(const std::string& contentItemName);

    // Whether a name from the server can name an item folder, and a path a file inside it.
    static bool IsValidItemName(std::string_view name);
    static bool IsValidContentPath(std::string_view path);

    // Checks the archive (size, digest when given, entries) and unpacks it into folder through a temporary
    // folder; false with the reason in error. Any thread.
    static bool ExtractZipToDisk(
        Bytes bytes, const std::string& folder, const std::optional<std::string>& expectedDigest, std::string& error);

    // --- locks
    std::shared_ptr<DownloadableContentFileLockRequest> RequestFileLock(const std::string& key);
    bool IsItemLocked(const std::string& key) const { return _fileLockedItems->contains(key); }
    void LockItem(const std::string& key) { _fileLockedItems->insert(key); }
    void ReleaseLock(const std::string& key) { _fileLockedItems->erase(key); }

    // --- frozen items
    const std::vector<std::string>& FrozenItems() const { return _frozenItems; }
    const std::vector<std::string>& OfflineFallbackItems() const { return _offlineFallbackItems; }
    bool ThawDLCItem(const std::string& name);
    void ThawDLCItems(const std::vector<std::string>& names);
    void ThawAllDLCItems() { _frozenItems.clear(); }
    void ResetFrozenDLCItems() { _frozenItems = _initialFrozenItems; }

    static std::string ContentRoot();
    static std::string ManifestCacheFile();

private:
    engine::Routine StartUp();
    engine::Routine DeployWhenFree(ItemPtr item, std::function<void(bool)> callback);
    engine::Routine DownloadAndUnpack(ItemPtr item, bool loadSynchronously, std::function<void(bool)> done);
    engine::Routine PurgeObsoleteItem(std::string name);
    engine::Routine HoldLockRequest(std::shared_ptr<DownloadableContentFileLockRequest> request);
    void Start(engine::Routine routine);

    void Deploy(const ItemPtr& item, bool loadSynchronously, std::function<void(bool)> callback);
    void HandleReply(const Response<GetContentResponse>& reply, const std::string& versionSent,
        const std::function<void(bool)>& onComplete);
    void PurgeOnNewManifest(const std::shared_ptr<GetContentResponse>& newItems);
    void HandleGetContentResponse(const std::shared_ptr<GetContentResponse>& response);
    void SaveManifest(const std::shared_ptr<GetContentResponse>& manifest);
    void ForceRefresh(const std::string& name);
    bool IsFrozen(const std::string& name) const;
    bool IsOfflineFallback(const std::string& name) const;
    void ReadStreamingAsset(const std::string& name, const std::string& contentPath,
        const std::function<void(std::optional<Bytes>)>& callback, std::string_view missingWarning);
    double Now() const;
    std::shared_ptr<ILogger> Log() const;

    engine::Handle<engine::Component> _routineRunner;
    std::map<std::string, ItemPtr> _contentManifest;
    std::shared_ptr<GetContentResponse> _savedManifest;
    std::string _cachedManifestVersion;
    bool _isContentReady = false;
    double _lastIsContentReadyTime = 0;
    std::set<std::string> _pendingDeployments;
    std::set<std::string> _obsoleteItems;
    std::vector<std::string> _frozenItems;
    std::vector<std::string> _initialFrozenItems;
    std::vector<std::string> _offlineFallbackItems;
    std::shared_ptr<std::set<std::string>> _fileLockedItems = std::make_shared<std::set<std::string>>();
    std::vector<engine::Coroutine> _routines;
    // Completions that arrive from the network or the worker after the service is gone do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
