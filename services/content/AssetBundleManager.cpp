/*
 * Loads assets from bundle files in routines and shares the results through a reference-counted
 * cache. Start requests the manifest; other loads wait for it, go through the bundle's
 * dependencies, wait for the content service, and then try the cache before finding and opening a
 * file. The set of loading names keeps two routines from working on one bundle together, and a
 * failed search for a file starts a fresh routine with a higher retry count. Preloading follows
 * the same opening waits but stops once the content service has answered for each file.
 */
#include "services/content/AssetBundleManager.h"

#include "core/common/LogManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "services/core/OrvantaServices.h"

#include <filesystem>
#include <system_error>

namespace ruvo {

namespace fs = std::filesystem;

namespace {

// Null while no content service is registered, which IsDlcContentReady treats as not ready.
DownloadableContentService* Content()
{
    return CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
}

// Manifest entries may carry a folder while content items are named without one: "android/fonts"
// gives "fonts", and a name without a slash comes back whole.
std::string AfterLastSlash(const std::string& name)
{
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

const char* StrategyName(AssetBundleLoadStrategy strategy)
{
    switch (strategy) {
    case AssetBundleLoadStrategy::LoadAllAssets:
        return "LoadAllAssets";
    case AssetBundleLoadStrategy::LoadSingleAsset:
        return "LoadSingleAsset";
    case AssetBundleLoadStrategy::LoadWithSubAssets:
        return "LoadWithSubAssets";
    }
    return "?";
}

} // namespace

std::shared_ptr<ILogger> AssetBundleManager::Log() const
{
    return LogManager::Instance().GetLogger("AssetBundleManager");
}

void AssetBundleManager::Awake()
{
    // Passes the cache's signal on to the list that OnDestroying() exposes, so listeners need not
    // know the cache.
    _memCache.OnDestroying.Subscribe(
        [this](const std::shared_ptr<engine::Asset>& object) { _onDestroying.Invoke(object); });
    // The component is owned by its object; the locator only points at it while it lives.
    _registration = std::shared_ptr<IAssetBundleManager>(static_cast<IAssetBundleManager*>(this), [](auto*) {});
    CommonServiceFactory::Register<IAssetBundleManager>(_registration);
    // Read once here, so a changed preference takes effect only when a manager next wakes.
    _isVerbose = OrvantaPlayerPrefs::GetInt(VerbosePreferenceKey, 0) == 1;
}

void AssetBundleManager::Start()
{
    // Loads requested before this one finishes are held in LoadAssetCor until the handler sets
    // _manifest.
    LoadAsset<engine::AssetBundleManifest>(
        LoadAssetBundlesFromStreamingAssets ? "StreamingAssets" : "Android", std::string(ManifestAssetName),
        [this](std::shared_ptr<engine::AssetBundleManifest> manifest) { _manifest = std::move(manifest); },
        AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
    // The flag is set by the first event and not cleared again; it matters only after a client
    // version change, when IsDlcContentReady requires it.
    _readyHandler = DomainEvents::RegisterDomainEventHandler<DownloadableContentReadyEvent>(
        [this](const DownloadableContentReadyEvent&) { _downloadableContentReady = true; });
}

void AssetBundleManager::OnDestroy()
{
    if (_readyHandler)
        DomainEvents::UnregisterDomainEventHandler<DownloadableContentReadyEvent>(*_readyHandler);
    // Another manager may have registered since; its registration must stay, so only this object's
    // own entry is removed.
    if (CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>() == this)
        CommonServiceFactory::Unregister<IAssetBundleManager>();
}

bool AssetBundleManager::IsDlcContentReady() const
{
    const auto* content = Content();
    return content && content->IsContentReady() && (!HasClientVersionChanged || _downloadableContentReady);
}

void AssetBundleManager::LoadAssetOfType(const std::optional<std::string>& bundleName,
    const std::optional<std::string>& assetName, const AssetType& type, AssetHandler handler,
    AssetBundleLoadStrategy loadStrategy, bool waitForContentRefresh, bool isAssetOptional)
{
    if (!bundleName) {
        Log()->Warn("Null assetbundle name, won't load");
        return;
    }
    // The request copies the names and type, because the routine can run on long after the
    // caller's arguments are gone.
    StartCoroutine(LoadAssetCor(
        {*bundleName, assetName, type, std::move(handler), loadStrategy, waitForContentRefresh, isAssetOptional}, 0));
}

void AssetBundleManager::UseAssetOfType(const std::optional<std::string>& bundleName,
    const std::optional<std::string>& assetName, const AssetType& type, AssetRoutine handler,
    AssetBundleLoadStrategy strategy, bool waitForContentRefresh, bool isAssetOptional)
{
    LoadAssetOfType(
        bundleName, assetName, type,
        [this, handler = std::move(handler)](
            std::shared_ptr<engine::Asset> asset) { StartCoroutine(HoldForRoutine(std::move(asset), handler)); },
        strategy, waitForContentRefresh, isAssetOptional);
}

// Parameters are taken by value so that they live in the routine's frame. The handler also runs
// when the load gave no asset, and then receives null. Disposing gives the reference back through
// the locator; the destructor of held does the same if the routine is destroyed before its end.
engine::Routine AssetBundleManager::HoldForRoutine(std::shared_ptr<engine::Asset> asset, AssetRoutine handler)
{
    AssetBundleAsset<engine::Asset> held(std::move(asset));
    if (handler) {
        engine::Routine routine = handler(held.Get());
        co_await std::move(routine);
    }
    held.Dispose();
}

std::shared_ptr<engine::Asset> AssetBundleManager::GetAssetBundleIfLoadedOfType(
    const std::string& bundleName, const std::string& assetName, const AssetType& type)
{
    // The type name is part of the cache key, so an asset cached under its own class is not found
    // by asking for a base class.
    if (!_memCache.GetBundle(bundleName))
        return nullptr;
    const auto* entry = _memCache.GetAsset(bundleName, assetName, type.Name);
    return entry ? entry->Object : nullptr;
}

void AssetBundleManager::ReleaseLoadedAsset(const std::shared_ptr<engine::Asset>& loadedObject)
{
    _memCache.RemoveRef(loadedObject);
}

void AssetBundleManager::SimulateLoadAsset(const std::optional<std::string>& bundleName, const std::string& assetName,
    std::function<void(engine::GameObject*)> handler)
{
    (void)assetName;
    if (!bundleName) {
        Log()->Warn("Null assetbundle name, won't load");
        return;
    }
    // Answers at once, within the call, and always with null; nothing is loaded.
    if (handler)
        handler(nullptr);
}

// Each way out either answers request.Handler or moves the request into a new routine with
// retryCount + 1, so the handler is carried along until one attempt settles it. A new exit must
// keep to this, and once the file lock is taken it must release that too.
engine::Routine AssetBundleManager::LoadAssetCor(LoadRequest request, int retryCount)
{
    const std::string& bundle = request.Bundle;
    const std::string assetText = request.Asset.value_or("");
    const bool isManifestLoad = request.Asset == ManifestAssetName;
    if (_isVerbose)
        Log()->Info("Asset Bundles: Loading asset " + assetText + " from bundle " + bundle);
    // The manifest's own load has to skip this wait, since it is the one that sets _manifest.
    if (!isManifestLoad && !_manifest)
        co_await engine::WaitUntil([this] { return _manifest != nullptr; });
    // An unset hook counts as no critical section. It is tested again inside the wait because it
    // may be cleared meanwhile.
    if (IsCriticalSection && IsCriticalSection())
        co_await engine::WaitWhile([] { return IsCriticalSection && IsCriticalSection(); });
    // One load routine per bundle at a time; a later one finds the first one's result in the cache. The waits
    // capture only what the routine's frame owns.
    const std::string* bundleKey = &bundle;
    if (_loadingBundleNames.contains(bundle)) {
        const auto loading = [this, bundleKey] { return _loadingBundleNames.contains(*bundleKey); };
        co_await engine::WaitWhile(loading);
    }
    _loadingBundleNames.insert(bundle);
    // Takes the name out of the set on every exit, including destruction of the routine; a name
    // left behind would block later loads of this bundle for good.
    struct Loading {
        std::set<std::string>& Names;
        std::string Name;
        ~Loading() { Names.erase(Name); }
    } loading {_loadingBundleNames, bundle};

    if (!isManifestLoad && _manifest) {
        for (const auto& listed : _manifest->GetDirectDependencies(bundle)) {
            Log()->Info("Asset Bundles: Loading dependency " + listed);
            const std::string dependency = AfterLastSlash(listed);
            // A bundle that lists itself must be skipped: the nested load would wait for the name
            // that this routine has just inserted, and neither would finish.
            if (dependency == bundle)
                continue;
            // Only direct dependencies are listed, but the nested load goes through its own list
            // in turn, so deeper ones are reached as well. It asks for no asset and has no
            // handler; its purpose is the cache entry that keeps the dependency loaded.
            engine::Routine nested
                = LoadAssetCor({dependency, std::nullopt, request.Type, {}, AssetBundleLoadStrategy::LoadAllAssets,
                                   request.WaitForContentRefresh, request.IsAssetOptional},
                    retryCount);
            co_await std::move(nested);
        }
    }
    if (!IsDlcContentReady())
        co_await engine::WaitUntil([this] { return IsDlcContentReady(); });
    // Not null here, because IsDlcContentReady has just held and it requires the service.
    auto* content = Content();

    // The local manifest may be older than the bundle, so this gives a refresh up to
    // ContentRefreshWaitSeconds to arrive. The load goes on either way, and the checks below
    // decide what happens if the bundle is still unlisted.
    if (request.WaitForContentRefresh && !content->HasContentManifestItem(bundle, false)) {
        Log()->Warn("AssetBundleManager.LoadAssetCor could not find " + bundle);
        auto arrived = std::make_shared<bool>(false);
        auto handler = DomainEvents::RegisterDomainEventHandler<DownloadableContentReadyEvent>(
            [arrived](const DownloadableContentReadyEvent&) { *arrived = true; });
        const bool* seen = arrived.get();
        const auto arrivedYet = [seen] { return *seen; };
        co_await engine::WaitUntil(arrivedYet, ContentRefreshWaitSeconds);
        DomainEvents::UnregisterDomainEventHandler<DownloadableContentReadyEvent>(*handler);
    }

    // Looked up only after the waits, since the load waited for above may have filled the cache.
    // An entry without an object is normal when no asset was named, so it is reported as an error
    // only for a named asset.
    if (const auto* hit = _memCache.GetAsset(bundle, request.Asset, request.Type.Name)) {
        auto object = hit->Object;
        if (!object && request.Asset) {
            Log()->Error("Failed to load object from cache as type: " + request.Type.Name
                + ". This means asset is already unloaded but we are still holding a reference to it");
        }
        if (request.Handler)
            request.Handler(std::move(object));
        co_return;
    }

    std::optional<std::string> file;
    const auto item = content->GetContentManifestItem(bundle, false);
    if (item) {
        auto lockRequest = content->RequestFileLock(bundle);
        co_await *lockRequest;
        // The outer optional says whether the callback has run, the inner one whether it gave a
        // path. A single optional could not tell a pending answer from a missing file.
        auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
        content->GetContentFilename(
            item, std::string(BundleFileName), [answer](std::optional<std::string> path) { *answer = std::move(path); },
            false, false);
        const auto* answered = answer.get();
        const auto hasAnswer = [answered] { return answered->has_value(); };
        co_await engine::WaitUntil(hasAnswer);
        lockRequest->Lock()->Dispose();
        file = **answer;
    } else if (!LoadAssetBundlesFromStreamingAssets) {
        // With MaxRetry at 1, attempt 0 waits below and starts attempt 1, which ends here with
        // null if the item is still unlisted.
        if (retryCount >= MaxRetry) {
            Log()->Error("Failed to load asset: " + assetText + " from bundle: " + bundle
                + ". Doesn't exist in ContentManifest");
            if (request.Handler)
                request.Handler(nullptr);
            co_return;
        }
        // Waits for the content service to become ready again later than the time noted, or for
        // ManifestRetryWaitSeconds to pass; the retry follows in both cases.
        const double noted = content->LastIsContentReadyTime();
        const auto refreshed = [content, noted] { return content->LastIsContentReadyTime() > noted; };
        co_await engine::WaitUntil(refreshed, ManifestRetryWaitSeconds);
        // The name is freed before the retry starts, so the retry need not wait for this routine.
        // Clearing loading.Name then keeps the destructor from erasing the entry that the retry
        // makes for itself.
        loading.Names.erase(loading.Name);
        loading.Name.clear();
        // bundle refers into request, so it must not be used after this move.
        StartCoroutine(LoadAssetCor(std::move(request), retryCount + 1));
        co_return;
    }

    if (LoadAssetBundlesFromStreamingAssets) {
        // Dashes stand for folders here: "ui-icons-small" is looked for as "ui/icons/small". A
        // streamed file that exists replaces a downloaded path found above; otherwise that path
        // stays. The error code makes a failed file check count as absent instead of throwing.
        std::string relative = bundle;
        std::replace(relative.begin(), relative.end(), '-', '/');
        const fs::path streamed = GetWorld().GetApplication().StreamingAssetsPath() / relative;
        std::error_code error;
        if (DownloadableContentService::IsValidContentPath(relative) && fs::is_regular_file(streamed, error))
            file = streamed.string();
    }

    if (!file || file->empty()) {
        if (retryCount >= MaxRetry) {
            Log()->Error(
                "Failed to load asset: " + assetText + " from bundle: " + bundle + ". File name is null or empty");
            if (request.Handler)
                request.Handler(nullptr);
            co_return;
        }
        // The purge drops what is stored for the bundle, so that the next attempt asks for the
        // file afresh. It runs under the same file lock that a load holds while reading.
        auto purgeLock = content->RequestFileLock(item ? bundle : std::string());
        co_await *purgeLock;
        content->PurgeItem(bundle);
        purgeLock->Lock()->Dispose();
        loading.Names.erase(loading.Name);
        loading.Name.clear();
        StartCoroutine(LoadAssetCor(std::move(request), retryCount + 1));
        co_return;
    }

    // Taken again because the earlier lock covered only the search for the path. This one is held
    // while the bundle is opened and its assets are read, and both exits below dispose it.
    auto fileLock = content->RequestFileLock(item ? bundle : std::string());
    co_await *fileLock;
    const auto heldLock = fileLock->Lock();

    // A bundle already opened for another asset is reused, so the file is read only on a miss.
    auto assetBundle = _memCache.GetBundle(bundle);
    if (!assetBundle) {
        auto create = engine::AssetBundle::LoadFromFileAsync(GetWorld(), *file);
        co_await *create;
        assetBundle = create->Bundle();
        if (!assetBundle) {
            const std::string text = "Asset Bundles: Failed to load asset bundle from file " + *file;
            if (LoadAssetBundlesFromStreamingAssets)
                Log()->Warn(text + ": " + create->Error());
            else
                Log()->Error(text + ": " + create->Error());
            if (request.Handler)
                request.Handler(nullptr);
            heldLock->Dispose();
            co_return;
        }
        _memCache.PutBundle(bundle, assetBundle);
    }

    const double started = GetWorld().GetTime().UnscaledTime();
    Log()->Debug("Asset Bundles: Loading from " + *file + " for bundleName " + bundle + " assetName " + assetText
        + "; strategy: " + StrategyName(request.Strategy));
    // Holds the bundle in memory during the load, when releases elsewhere could otherwise drop its
    // last reference. The matching RemoveRef is at the end of the routine.
    _memCache.AddRef(assetBundle);
    auto loadRequest = assetBundle->LoadAssetAsync(GetWorld(), assetText, request.Strategy);
    co_await *loadRequest;

    std::shared_ptr<engine::Asset> match;
    for (const auto& object : loadRequest->AllAssets()) {
        if (!object)
            continue;
        // Name and type must both fit, as one bundle may hold two assets called "icon" of
        // different classes. If several fit, the last one wins.
        const bool isMatch = request.Asset && object->Name() == *request.Asset && request.Type.Is(*object);
        if (isMatch)
            match = object;
        // Under LoadAllAssets the other assets are cached by their own class for later requests.
        // The match is left out because it is cached below under the requested type.
        if (request.Strategy == AssetBundleLoadStrategy::LoadAllAssets && !isMatch)
            _memCache.PutAsset(bundle, object->Name(), typeid(*object).name(), object, assetBundle);
    }
    if (request.Asset) {
        if (match) {
            // The match is cached under the type asked for, so the next request of that type finds it.
            _memCache.PutAsset(bundle, request.Asset, request.Type.Name, match, assetBundle);
            if (_isVerbose)
                Log()->Error("Asset Bundles: Took " + std::to_string(GetWorld().GetTime().UnscaledTime() - started)
                    + " seconds to load all assets from " + *file + " for bundleName " + bundle + " assetName "
                    + assetText);
        } else if (!request.IsAssetOptional) {
            Log()->Error("Asset Bundles: Failed to find an asset named " + assetText
                + " within the requested asset bundle " + assetBundle->Name());
        }
        if (request.Handler)
            request.Handler(match);
    } else {
        // A dependency: an entry without an object keeps the bundle loaded.
        _memCache.PutAsset(bundle, std::nullopt, request.Type.Name, nullptr, assetBundle);
        if (request.Handler)
            request.Handler(nullptr);
    }
    // Must follow the PutAsset calls, whose entries take over keeping the bundle loaded. It also
    // follows the handler, so a handler that releases its asset at once does not unload the bundle
    // under this routine. If nothing was cached, this may be the last reference.
    _memCache.RemoveRef(bundle, assetBundle);
    heldLock->Dispose();
}

void AssetBundleManager::PreloadAssetBundleToDisk(const std::string& bundleName, std::function<void()> callback)
{
    if (bundleName.empty()) {
        Log()->Warn("Null assetbundle name, won't preload");
        return;
    }
    StartCoroutine(PreloadCor(bundleName, std::move(callback)));
}

engine::Routine AssetBundleManager::PreloadCor(std::string bundleName, std::function<void()> callback)
{
    if (!_manifest)
        co_await engine::WaitUntil([this] { return _manifest != nullptr; });
    if (IsCriticalSection && IsCriticalSection())
        co_await engine::WaitWhile([] { return IsCriticalSection && IsCriticalSection(); });
    if (!IsDlcContentReady())
        co_await engine::WaitUntil([this] { return IsDlcContentReady(); });
    std::vector<std::string> names;
    // Only dependencies listed with a folder are preloaded, under the part after the last slash;
    // the bundle itself goes last.
    for (const auto& dependency : _manifest->GetDirectDependencies(bundleName))
        if (dependency.find('/') != std::string::npos)
            names.push_back(AfterLastSlash(dependency));
    names.push_back(bundleName);
    auto* content = Content();
    // Items are fetched one after another, and names not in the content manifest are passed over.
    for (const auto& name : names) {
        const auto item = content->GetContentManifestItem(name, false);
        if (!item)
            continue;
        auto done = std::make_shared<bool>(false);
        // The path is ignored, so the final callback tells that every request was answered, not
        // that every file was obtained.
        content->GetContentFilename(
            item, std::string(BundleFileName), [done](const std::optional<std::string>&) { *done = true; }, false,
            false);
        const bool* seen = done.get();
        const auto finished = [seen] { return *seen; };
        co_await engine::WaitUntil(finished);
    }
    if (callback)
        callback();
}

} // namespace ruvo
