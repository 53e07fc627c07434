#include "services/content/DownloadableContentService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/ObfuscatorUtility.h"
#include "core/common/errors/Errors.h"
#include "platform/crypto/HexDigit.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/Console.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/World.h"
#include "platform/engine/ZipArchive.h"
#include "services/core/BackgroundWork.h"
#include "services/core/ComponentExtensions.h"
#include "services/core/DomainEvents.h"
#include "services/core/FileUtility.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/network/DeviceInfo.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ruvo {

namespace fs = std::filesystem;

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

// The "@2x" variant of a picture's path, used when the plain one is missing.
std::string DoubleResolutionPath(const std::string& path)
{
    return ReplaceAll(ReplaceAll(path, ".png", "@2x.png"), ".jpg", "@2x.jpg");
}

std::optional<std::string> ExpectedDigest(const ContentItem& item)
{
    if (!item.Metadata)
        return std::nullopt;
    const auto it = item.Metadata->find(std::string(DownloadableContentService::DigestMetadataKey));
    if (it == item.Metadata->end())
        return std::nullopt;
    return it->second;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// The item's name when it and the content path stay inside the item's folder; none (logged) otherwise.
std::optional<std::string> ContainedItemName(
    const DownloadableContentService::ItemPtr& manifestItem, const std::string& contentPath, ILogger& log)
{
    if (!manifestItem || !manifestItem->Item || manifestItem->Item->empty())
        return std::nullopt;
    const std::string& name = *manifestItem->Item;
    if (!DownloadableContentService::IsValidItemName(name)
        || !DownloadableContentService::IsValidContentPath(contentPath)) {
        log.Error("Refusing content path [" + contentPath + "] of item [" + name + "]: it would leave its folder");
        return std::nullopt;
    }
    return name;
}

} // namespace

// --- locks

DownloadableContentFileLock::DownloadableContentFileLock(
    std::string key, std::weak_ptr<std::set<std::string>> lockedItems)
    : _key(std::move(key))
    , _lockedItems(std::move(lockedItems))
{
    if (auto items = _lockedItems.lock())
        items->insert(_key);
}

void DownloadableContentFileLock::Dispose()
{
    if (!_held)
        return;
    _held = false;
    if (auto items = _lockedItems.lock())
        items->erase(_key);
}

// --- construction

std::string DownloadableContentService::ContentRoot()
{
    return (fs::path(IOUtility::PersistentDataPath()) / ContentFolderName).string();
}

std::string DownloadableContentService::ManifestCacheFile()
{
    return (fs::path(IOUtility::PersistentDataPath()) / ManifestCacheFileName).string();
}

DownloadableContentService::DownloadableContentService(engine::Handle<engine::Component> routineRunner)
    : _routineRunner(std::move(routineRunner))
{
    const fs::path root = ContentRoot();
    std::error_code error;
    if (!fs::exists(root, error)) {
        fs::create_directories(root, error);
        if (!error)
            fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error)
            Log()->Error("Failed to create the content folder " + root.string() + ": " + error.message());
    }
    if (PurgeDlcOnClientUpdates)
        ExtractDlcOnMainThread = true;
    Start(StartUp());
}

DownloadableContentService::~DownloadableContentService()
{
    *_alive = false;
    if (auto* runner = _routineRunner.Get())
        for (const auto& routine : _routines)
            runner->StopCoroutine(routine);
}

std::shared_ptr<ILogger> DownloadableContentService::Log() const
{
    return LogManager::Instance().GetLogger("DownloadableContentService");
}

double DownloadableContentService::Now() const
{
    const auto* world = engine::World::Current();
    return world ? world->GetTime().ScaledTime() : 0.0;
}

void DownloadableContentService::Start(engine::Routine routine)
{
    std::erase_if(_routines, [](const engine::Coroutine& c) { return !c.IsRunning(); });
    if (auto started = ComponentExtensions::StartOrRunCoroutine(_routineRunner, std::move(routine)))
        _routines.push_back(*started);
}

engine::Routine DownloadableContentService::StartUp()
{
    // The manifest of an earlier launch is usable at once.
    _savedManifest = LocalStorage::GetObject<std::shared_ptr<GetContentResponse>>(ManifestCacheFile());
    if (_savedManifest)
        HandleGetContentResponse(_savedManifest);

    co_await engine::WaitUntil([] { return OrvantaServices::IsInitialized; });
    // The first request goes out from a frame of its own, never from inside the start-up call that made the
    // service; a library that is shutting down by then sends nothing more.
    co_await engine::WaitForNextFrame {};
    if (OrvantaServices::IsShuttingDown.load())
        co_return;
    if (!OrvantaServices::FrozenDLCItems.empty()) {
        _frozenItems = OrvantaServices::FrozenDLCItems;
        _initialFrozenItems = _frozenItems;
    }
    if (!OrvantaServices::OfflineFallbackDLCItems.empty())
        _offlineFallbackItems = OrvantaServices::OfflineFallbackDLCItems;
    if (RequireLoginForDlc)
        co_await engine::WaitUntil([] { return ILoggedInUser::Current().has_value(); });

    double retrySeconds = 0.1;
    while (!OrvantaServices::IsShuttingDown.load()) {
        auto outcome = std::make_shared<std::optional<bool>>();
        UpdateContent([outcome](bool ok) { *outcome = ok; });
        // The wait captures nothing that owns (see the coroutine rule in the architecture notes).
        const std::optional<bool>* answered = outcome.get();
        const auto hasAnswer = [answered] { return answered->has_value(); };
        co_await engine::WaitUntil(hasAnswer);
        if (**outcome)
            break;
        co_await engine::WaitForSecondsRealtime {retrySeconds};
        retrySeconds = std::min(retrySeconds * 2, 10.0);
    }
    while (!OrvantaServices::IsShuttingDown.load()) {
        co_await engine::WaitForSecondsRealtime {RefreshContentManifestPeriodSeconds};
        if (!OrvantaServices::IsShuttingDown.load())
            UpdateContent();
    }
}

// --- manifest

void DownloadableContentService::UpdateContent(std::function<void(bool)> onComplete)
{
    const auto device = DeviceInfo::Instance();
    const FormFactor formFactor = device ? device->FormFactor() : FormFactor::Smartphone;
    const FidelityType fidelity = device ? device->Fidelity() : FidelityType::High;
    const std::string version
        = !OverrideExistingManifestVersion.empty() ? OverrideExistingManifestVersion : _cachedManifestVersion;
    NetworkRequestFactory factory;
    NetworkService::QueueNetworkRequest(factory.GetContentList(formFactor, fidelity,
        version.empty() ? std::nullopt : std::optional<std::string>(version),
        [this, alive = std::weak_ptr<bool>(_alive), version, onComplete = std::move(onComplete)](
            const Response<GetContentResponse>& reply) {
            if (const auto live = alive.lock(); live && *live)
                HandleReply(reply, version, onComplete);
        }));
}

void DownloadableContentService::HandleReply(const Response<GetContentResponse>& reply, const std::string& versionSent,
    const std::function<void(bool)>& onComplete)
{
    if (ResponseFilter)
        ResponseFilter(reply.Error ? nullptr : reply.Data);
    bool succeeded = false;
    if (reply.Error) {
        if (reply.Error->ErrorCode == Errors::General::NetworkingError()->ErrorCode)
            Log()->Warn("Networking error prevented update of downloadable content - maybe we are offline?");
        else
            Log()->Error("Error refreshing downloadable content manifest: " + reply.Error->ToString());
    } else if (!reply.Data) {
        Log()->Error("Null response data for downloadable content manifest");
    } else {
        if (reply.Data->Version.value_or("") != versionSent) {
            PurgeOnNewManifest(reply.Data);
            HandleGetContentResponse(reply.Data);
        }
        _isContentReady = true;
        _lastIsContentReadyTime = Now();
        DomainEvents::Raise(DownloadableContentReadyEvent {});
        succeeded = true;
    }
    if (onComplete)
        onComplete(succeeded);
}

void DownloadableContentService::PurgeOnNewManifest(const std::shared_ptr<GetContentResponse>& newItems)
{
    const std::string appVersion = OrvantaApplication::Version();
    if (PurgeDlcOnClientUpdates
        && OrvantaPlayerPrefs::GetString(CachedContentManifestAppVersionPrefsKey) != appVersion) {
        const std::string root = ContentRoot();
        Log()->Trace("Deleting DLC folder " + root);
        FileUtility::DeleteDirectory(root, *Log());
        std::error_code error;
        fs::create_directories(root, error);
        if (!error)
            fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, error);
        OrvantaPlayerPrefs::SetString(CachedContentManifestAppVersionPrefsKey, appVersion);
        SaveManifest(newItems);
        OnAllItemsDeleted.Invoke();
        return;
    }
    if (!newItems->Content)
        return;
    // The manifest last saved, kept since it was saved or read: a save may still be queued when the next reply
    // arrives, and a reading of the file then would miss the items to purge.
    const auto stored = _savedManifest;
    if (stored && stored->Content) {
        std::map<std::string, ItemPtr> before;
        std::map<std::string, ItemPtr> after;
        for (const auto& item : *stored->Content)
            if (item && item->Item)
                before[*item->Item] = item;
        for (const auto& item : *newItems->Content)
            if (item && item->Item)
                after[*item->Item] = item;
        for (const auto& [name, item] : before) {
            const auto now = after.find(name);
            if (now == after.end() || now->second->TimeStamp != item->TimeStamp || now->second->Url != item->Url)
                Start(PurgeObsoleteItem(name));
        }
    }
    SaveManifest(newItems);
}

void DownloadableContentService::SaveManifest(const std::shared_ptr<GetContentResponse>& manifest)
{
    _savedManifest = manifest;
    LocalStorage::SaveObjectAsync(ManifestCacheFile(), manifest, {}, true);
}

void DownloadableContentService::HandleGetContentResponse(const std::shared_ptr<GetContentResponse>& response)
{
    if (!response)
        return;
    _cachedManifestVersion = response->Version.value_or("");
    _contentManifest.clear();
    if (response->Content)
        for (const auto& item : *response->Content)
            if (item && item->Item)
                _contentManifest[*item->Item] = item;
    _isContentReady = true;
    _lastIsContentReadyTime = Now();
}

DownloadableContentService::ItemPtr DownloadableContentService::GetContentManifestItem(
    const std::string& name, bool warnIfNotFound) const
{
    if (name.empty()) {
        Log()->Warn("Content manifest item name is empty");
        return nullptr;
    }
    if (const auto it = _contentManifest.find(name); it != _contentManifest.end())
        return it->second;
    if (warnIfNotFound) {
        std::string text = "DLC item [" + name + "] not found. We have these items:";
        for (const auto& [key, _] : _contentManifest)
            text += "\n\t" + key;
        Log()->Warn(text);
    }
    return nullptr;
}

bool DownloadableContentService::HasContentManifestItem(const std::string& name, bool isOptional) const
{
    (void)isOptional; // only the engine's editor warns about a missing item
    return _contentManifest.contains(name);
}

std::vector<DownloadableContentService::ItemPtr> DownloadableContentService::AllItems() const
{
    std::vector<ItemPtr> items;
    for (const auto& [_, item] : _contentManifest)
        items.push_back(item);
    return items;
}

void DownloadableContentService::Reset()
{
    OrvantaPlayerPrefs::DeleteKey(CachedContentManifestAppVersionPrefsKey);
    LocalStorage::DeleteObject(ManifestCacheFile());
    _savedManifest.reset();
    _cachedManifestVersion.clear();
    _contentManifest.clear();
    _isContentReady = false;
    _lastIsContentReadyTime = Now();
}

void DownloadableContentService::ForceRefresh(const std::string& name)
{
    if (!_obsoleteItems.insert(name).second)
        return;
    ResponseFilter = [this](const std::shared_ptr<GetContentResponse>& reply) {
        if (reply && reply->Content)
            for (const auto& name : _obsoleteItems) {
                const auto it = std::find_if(reply->Content->begin(), reply->Content->end(),
                    [&name](const ItemPtr& item) { return item && item->Item == name; });
                if (it != reply->Content->end())
                    --(*it)->TimeStamp;
            }
        ResponseFilter = nullptr;
    };
}

// --- places and names

bool DownloadableContentService::IsValidItemName(std::string_view name)
{
    return engine::IsConfinedEntryName(name) && name.find('/') == std::string_view::npos;
}

bool DownloadableContentService::IsValidContentPath(std::string_view path)
{
    return engine::IsConfinedEntryName(path);
}

std::optional<std::string> DownloadableContentService::GetCachedContentDataDirectory(const std::string& manifestItem)
{
    if (!IsValidItemName(manifestItem))
        return std::nullopt;
    return (fs::path(ContentRoot()) / manifestItem).string();
}

std::optional<std::string> DownloadableContentService::GetCachedContentDataFilename(
    const std::string& manifestItem, const std::string& path)
{
    auto folder = GetCachedContentDataDirectory(manifestItem);
    if (!folder || !IsValidContentPath(path))
        return std::nullopt;
    return (fs::path(*folder) / path).string();
}

bool DownloadableContentService::IsFrozen(const std::string& name) const
{
    return std::find(_frozenItems.begin(), _frozenItems.end(), name) != _frozenItems.end();
}

bool DownloadableContentService::IsOfflineFallback(const std::string& name) const
{
    return std::find(_offlineFallbackItems.begin(), _offlineFallbackItems.end(), name) != _offlineFallbackItems.end();
}

bool DownloadableContentService::HasContentFilename(const ItemPtr& manifestItem, const std::string& contentPath) const
{
    if (!manifestItem || !manifestItem->Item)
        return false;
    const auto file = GetCachedContentDataFilename(*manifestItem->Item, contentPath);
    return file && FileExists(*file);
}

bool DownloadableContentService::HasDeployedItem(const ItemPtr& item) const
{
    if (!item || !item->Item || item->Item->empty())
        return false;
    if (IsFrozen(*item->Item))
        return true;
    const auto folder = GetCachedContentDataDirectory(*item->Item);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error))
        return false;
    for (const auto& entry : fs::directory_iterator(*folder, error))
        if (entry.is_regular_file(error))
            return true;
    return false;
}

void DownloadableContentService::PurgeItem(const std::string& contentItemName)
{
    const auto folder = GetCachedContentDataDirectory(contentItemName);
    std::error_code error;
    if (folder && fs::exists(fs::symlink_status(*folder, error)))
        FileUtility::DeleteDirectory(*folder, *Log());
}

// --- deployment

void DownloadableContentService::DeployItem(
    const ItemPtr& manifestItem, std::function<void(bool)> callback, bool loadSynchronously)
{
    if (!manifestItem || !manifestItem->Item || manifestItem->Item->empty()) {
        callback(false);
        return;
    }
    if (IsFrozen(*manifestItem->Item)) {
        callback(true);
        return;
    }
    Log()->Trace("Deploying DLC item " + *manifestItem->Item + "...");
    Deploy(manifestItem, loadSynchronously, std::move(callback));
}

void DownloadableContentService::Deploy(const ItemPtr& item, bool loadSynchronously, std::function<void(bool)> callback)
{
    if (!item || !item->Item || item->Item->empty()) {
        callback(false);
        return;
    }
    const std::string name = *item->Item;
    const auto folder = GetCachedContentDataDirectory(name);
    if (!folder) {
        Log()->Error("Refusing downloadable content item [" + name + "]: its name would leave the content folder");
        callback(false);
        return;
    }
    if (_pendingDeployments.contains(name)) {
        Start(DeployWhenFree(item, std::move(callback)));
        return;
    }
    _pendingDeployments.insert(name);
    std::error_code error;
    if (fs::is_directory(*folder, error)) {
        _pendingDeployments.erase(name);
        callback(true);
        return;
    }
    auto done = [this, name, callback](bool ok) {
        _pendingDeployments.erase(name);
        callback(ok);
    };
    try {
        Start(DownloadAndUnpack(item, loadSynchronously, std::move(done)));
    } catch (const std::exception& e) {
        Log()->Error(std::string("Failed to deploy downloadable content: ") + e.what());
        std::error_code code;
        if (fs::exists(*folder, code))
            FileUtility::DeleteDirectory(*folder, *Log());
        _pendingDeployments.erase(name);
        callback(false);
    }
}

engine::Routine DownloadableContentService::DeployWhenFree(ItemPtr item, std::function<void(bool)> callback)
{
    const std::string name = *item->Item;
    const std::string* key = &name;
    const auto pending = [this, key] { return _pendingDeployments.contains(*key); };
    co_await engine::WaitWhile(pending);
    Deploy(item, false, std::move(callback));
}

engine::Routine DownloadableContentService::DownloadAndUnpack(
    ItemPtr item, bool loadSynchronously, std::function<void(bool)> done)
{
    if (!item->Url || item->Url->empty()) {
        done(false);
        co_return;
    }
    const std::string folder = *GetCachedContentDataDirectory(*item->Item);
    const std::string url = ReplaceAll(*item->Url, ">", "%3E");
    auto bytes = std::make_shared<std::optional<Bytes>>();
    engine::Routine download = NetworkService::DownloadRawContent(
        url, [bytes](std::optional<Bytes> received) { *bytes = std::move(received); }, item);
    co_await std::move(download);
    if (!*bytes || (*bytes)->empty()) {
        engine::Console::LogWarning("Failed to download content data from " + *item->Url);
        done(false);
        co_return;
    }
    const auto digest = ExpectedDigest(*item);
    auto report = [folder, done](bool ok, const std::string& error) {
        if (!ok)
            engine::Console::LogError(
                "Failed to extract downloadable contents to directory [" + folder + "]: " + error);
        done(ok);
    };
    auto* worker = CommonServiceFactory::GetServiceIfExists<BackgroundWork>();
    if (loadSynchronously || ExtractDlcOnMainThread || !worker) {
        std::string error;
        const bool ok = ExtractZipToDisk(std::move(**bytes), folder, digest, error);
        report(ok, error);
        co_return;
    }
    auto result = std::make_shared<std::pair<bool, std::string>>(false, "the unpacking did not run");
    worker->ScheduleBackgroundWork(
        [result, bytes, folder, digest] {
            result->first = ExtractZipToDisk(std::move(**bytes), folder, digest, result->second);
        },
        [result, report, alive = std::weak_ptr<bool>(_alive)] {
            if (const auto live = alive.lock(); live && *live)
                report(result->first, result->second);
        });
}

bool DownloadableContentService::ExtractZipToDisk(
    Bytes bytes, const std::string& folder, const std::optional<std::string>& expectedDigest, std::string& error)
{
    if (bytes.size() > MaxArchiveBytes) {
        error = "the archive is bigger than " + std::to_string(MaxArchiveBytes) + " bytes";
        return false;
    }
    if (expectedDigest && Lower(*expectedDigest) != crypto::LowerHex(crypto::Sha256(bytes))) {
        error = "the archive does not match its digest";
        return false;
    }
    engine::ZipLimits limits;
    limits.MaxEntryBytes = MaxUnpackedBytes;
    limits.MaxTotalBytes = MaxUnpackedBytes;
    auto archive = engine::ZipArchive::Open(std::move(bytes), limits, error);
    return archive && archive->ExtractTo(folder, error);
}

// --- files of an item

void DownloadableContentService::GetContentFilename(const ItemPtr& manifestItem, const std::string& contentPath,
    std::function<void(std::optional<std::string>)> callback, bool loadSynchronously, bool isFileRequired)
{
    const auto contained = ContainedItemName(manifestItem, contentPath, *Log());
    if (!contained) {
        callback(std::nullopt);
        return;
    }
    const std::string& name = *contained;
    if (IsFrozen(name)) {
        Log()->Trace("Providing frozen DLC item " + name);
        callback((engine::World::Current()->GetApplication().StreamingAssetsPath() / name / contentPath).string());
        return;
    }
    Log()->Trace("Deploying DLC item " + name + "...");
    Deploy(manifestItem, loadSynchronously,
        [this, name, contentPath, isFileRequired, callback = std::move(callback)](bool deployed) {
            std::optional<std::string> result;
            if (deployed) {
                std::string path = *GetCachedContentDataFilename(name, contentPath);
                Log()->Trace("Deployed DLC item " + name + " to " + path);
                if (!FileExists(path) && FileExists(DoubleResolutionPath(path)))
                    path = DoubleResolutionPath(path);
                if (FileExists(path)) {
                    result = path;
                } else if (isFileRequired) {
                    Log()->Warn("Failed to find expected content at " + contentPath + " within item " + name);
                    PurgeItem(name);
                } else {
                    ForceRefresh(name);
                }
            } else if (IsOfflineFallback(name)) {
                Log()->Trace("Providing offline fallback DLC item " + name);
                result
                    = (engine::World::Current()->GetApplication().StreamingAssetsPath() / name / contentPath).string();
            } else {
                Log()->Trace("Deploying DLC item " + name + " failed");
            }
            callback(std::move(result));
        });
}

void DownloadableContentService::ReadStreamingAsset(const std::string& name, const std::string& contentPath,
    const std::function<void(std::optional<Bytes>)>& callback, std::string_view missingWarning)
{
    const fs::path path = engine::World::Current()->GetApplication().StreamingAssetsPath() / name / contentPath;
    std::optional<Bytes> bytes;
    if (path.string().find("://") != std::string::npos) {
        Log()->Warn("Failed to extract contents from streaming assets: files inside the package cannot be read here");
    } else {
        try {
            bytes = engine::SafeFile::ReadRegularFile(path, LocalStorage::MaxPlainFileBytes);
        } catch (const std::exception&) {
            bytes.reset();
        }
    }
    if (!bytes)
        Log()->Warn(missingWarning);
    else if (IsContentObfuscated)
        ObfuscatorUtility::Obfuscate(*bytes, 0, static_cast<std::int32_t>(bytes->size()));
    callback(std::move(bytes));
}

void DownloadableContentService::GetContentData(const ItemPtr& manifestItem, const std::string& contentPath,
    std::function<void(std::optional<Bytes>)> callback, bool loadSynchronously, bool isRequired)
{
    const auto contained = ContainedItemName(manifestItem, contentPath, *Log());
    if (!contained) {
        callback(std::nullopt);
        return;
    }
    const std::string& name = *contained;
    if (IsFrozen(name)) {
        Log()->Trace("Providing frozen DLC item data for " + name);
        ReadStreamingAsset(name, contentPath, callback, "Failed to load frozen item data from streaming assets");
        return;
    }
    Log()->Trace("Deploying DLC item for data for " + name);
    Deploy(manifestItem, loadSynchronously,
        [this, name, contentPath, loadSynchronously, isRequired, callback = std::move(callback)](bool deployed) {
            if (!deployed) {
                if (IsOfflineFallback(name)) {
                    Log()->Trace("Providing offline fallback DLC item " + name);
                    ReadStreamingAsset(
                        name, contentPath, callback, "Failed to load offline fallback item data from streaming assets");
                } else {
                    Log()->Trace("Deploying DLC item " + name + " failed");
                    callback(std::nullopt);
                }
                return;
            }
            std::string file = *GetCachedContentDataFilename(name, contentPath);
            Log()->Trace("DLC item " + name + " deployed to " + file);
            if (!FileExists(file) && FileExists(DoubleResolutionPath(file)))
                file = DoubleResolutionPath(file);
            if (!FileExists(file) && isRequired) {
                Log()->Warn("Failed to find content at " + contentPath + " within content item " + name);
                PurgeItem(name);
                callback(std::nullopt);
                return;
            }
            auto deliver = [file, callback](std::optional<Bytes> bytes) {
                if (!bytes)
                    engine::Console::LogWarning("Failed to load deployed content from " + file);
                callback(std::move(bytes));
            };
            if (IsContentObfuscated) {
                if (loadSynchronously)
                    LocalStorage::GetData(file, deliver);
                else
                    LocalStorage::GetDataAsync(file, deliver);
            } else {
                if (loadSynchronously)
                    LocalStorage::GetUnobfuscatedData(file, deliver);
                else
                    LocalStorage::GetUnobfuscatedDataAsync(file, deliver);
            }
        });
}

// --- locks and purges

std::shared_ptr<DownloadableContentFileLockRequest> DownloadableContentService::RequestFileLock(const std::string& key)
{
    auto request = std::make_shared<DownloadableContentFileLockRequest>(key);
    if (auto started
        = ComponentExtensions::StartOrRunCoroutine(OrvantaServices::CoroutineRunner, HoldLockRequest(request)))
        _routines.push_back(*started);
    return request;
}

engine::Routine DownloadableContentService::HoldLockRequest(std::shared_ptr<DownloadableContentFileLockRequest> request)
{
    const std::string* key = &request->_key;
    const auto locked = [this, key] { return IsItemLocked(*key); };
    co_await engine::WaitWhile(locked);
    request->_dlcLock = std::make_shared<DownloadableContentFileLock>(request->_key, _fileLockedItems);
}

engine::Routine DownloadableContentService::PurgeObsoleteItem(std::string name)
{
    auto request = RequestFileLock(name);
    co_await *request;
    const auto lock = request->Lock();
    try {
        Log()->Info("Removing obsolete cached content for " + name + "...");
        PurgeItem(name);
        Log()->Info("Removed obsolete cached content for " + name);
        OnCachedItemDeleted.Invoke(name);
    } catch (const std::exception& e) {
        Log()->Error("Failed to remove obsolete cached content for " + name + ": " + e.what());
    }
    lock->Dispose();
}

// --- frozen items

bool DownloadableContentService::ThawDLCItem(const std::string& name)
{
    const auto it = std::find(_frozenItems.begin(), _frozenItems.end(), name);
    if (it == _frozenItems.end())
        return false;
    _frozenItems.erase(it);
    return true;
}

void DownloadableContentService::ThawDLCItems(const std::vector<std::string>& names)
{
    for (const auto& name : names)
        ThawDLCItem(name);
}

} // namespace ruvo
