#pragma once

// AssetBundleManager: loads named assets out of asset bundles and hands them to callbacks. Every bundle is a
// downloadable content item of the same name whose archive holds one file, "AssetBundle"; the bundle manifest (the
// asset "AssetBundleManifest" of the item "Android", or of "StreamingAssets" when bundles come from the read-only
// asset folder) names the bundles each one needs, which are loaded first. Loaded bundles and assets live in a
// reference-counted memory cache: each asset handed out holds one reference, given back with ReleaseLoadedAsset; a
// bundle is unloaded at its last reference. A load whose bundle file cannot be had purges the item and is retried
// once (MaxRetry). Screens reach it through the service locator as IAssetBundleManager. Main thread; everything
// runs in routines on the component.

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "services/content/AssetBundleMemCache.h"
#include "services/content/DownloadableContentService.h"
#include "services/core/DomainEvents.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ruvo {

using engine::AssetBundleLoadStrategy;

// The type a caller asks for: its name keys the cache, Is tells whether an asset is of it (or derived from it).
struct AssetType {
    std::string Name;
    bool (*Is)(const engine::Asset&) = nullptr;
};
template<class T> AssetType AssetTypeOf()
{
    return {typeid(T).name(), [](const engine::Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
}

class IAssetBundleManager {
public:
    using AssetHandler = std::function<void(std::shared_ptr<engine::Asset>)>;
    using AssetRoutine = std::function<engine::Routine(std::shared_ptr<engine::Asset>)>;

    virtual ~IAssetBundleManager() = default;

    // Calls the handler once, on the main thread, with the asset or none.
    virtual void LoadAssetOfType(const std::optional<std::string>& bundleName,
        const std::optional<std::string>& assetName, const AssetType& type, AssetHandler handler,
        AssetBundleLoadStrategy loadStrategy, bool waitForContentRefresh, bool isAssetOptional)
        = 0;
    // The cached asset (one more reference, to be given back), or none; loads nothing.
    virtual std::shared_ptr<engine::Asset> GetAssetBundleIfLoadedOfType(
        const std::string& bundleName, const std::string& assetName, const AssetType& type)
        = 0;
    // Holds the asset exactly while the handler's routine runs.
    virtual void UseAssetOfType(const std::optional<std::string>& bundleName,
        const std::optional<std::string>& assetName, const AssetType& type, AssetRoutine handler,
        AssetBundleLoadStrategy strategy, bool waitForContentRefresh, bool isAssetOptional)
        = 0;
    // Downloads the bundle's item and those of its dependencies without loading them.
    virtual void PreloadAssetBundleToDisk(const std::string& bundleName, std::function<void()> callback) = 0;
    virtual void SimulateLoadAsset(const std::optional<std::string>& bundleName, const std::string& assetName,
        std::function<void(engine::GameObject*)> handler)
        = 0;
    virtual void ReleaseLoadedAsset(const std::shared_ptr<engine::Asset>& loadedObject) = 0;
    virtual engine::CallbackList<std::shared_ptr<engine::Asset>>& OnDestroying() = 0;

    template<class T>
    void LoadAsset(const std::optional<std::string>& bundleName, const std::optional<std::string>& assetName,
        std::function<void(std::shared_ptr<T>)> handler, AssetBundleLoadStrategy loadStrategy,
        bool waitForContentRefresh, bool isAssetOptional)
    {
        LoadAssetOfType(
            bundleName, assetName, AssetTypeOf<T>(),
            [handler = std::move(handler)](std::shared_ptr<engine::Asset> asset) {
                if (handler)
                    handler(std::dynamic_pointer_cast<T>(std::move(asset)));
            },
            loadStrategy, waitForContentRefresh, isAssetOptional);
    }
    template<class T>
    void UseAsset(const std::optional<std::string>& bundleName, const std::optional<std::string>& assetName,
        std::function<engine::Routine(std::shared_ptr<T>)> handler, AssetBundleLoadStrategy strategy,
        bool waitForContentRefresh, bool isAssetOptional)
    {
        UseAssetOfType(
            bundleName, assetName, AssetTypeOf<T>(),
            [handler = std::move(handler)](std::shared_ptr<engine::Asset> asset) {
                return handler(std::dynamic_pointer_cast<T>(std::move(asset)));
            },
            strategy, waitForContentRefresh, isAssetOptional);
    }
    template<class T> std::shared_ptr<T> GetAssetBundleIfLoaded(const std::string& bundleName, const std::string& asset)
    {
        return std::dynamic_pointer_cast<T>(GetAssetBundleIfLoadedOfType(bundleName, asset, AssetTypeOf<T>()));
    }
};

// An asset held for its holder, given back through the locator's manager when disposed.
template<class T> class AssetBundleAsset {
public:
    explicit AssetBundleAsset(std::shared_ptr<T> asset)
        : _asset(std::move(asset))
    { }
    ~AssetBundleAsset() { Dispose(); }
    AssetBundleAsset(const AssetBundleAsset&) = delete;
    AssetBundleAsset& operator=(const AssetBundleAsset&) = delete;
    const std::shared_ptr<T>& Get() const { return _asset; }
    void Dispose();

private:
    std::shared_ptr<T> _asset;
};

class AssetBundleManager final : public engine::Component, public IAssetBundleManager {
public:
    static constexpr int MaxRetry = 1;
    static constexpr std::string_view ManifestAssetName = "AssetBundleManifest";
    static constexpr std::string_view BundleFileName = "AssetBundle";
    static constexpr std::string_view VerbosePreferenceKey = "AssetBundleManager.IsVerbose";
    static constexpr double ContentRefreshWaitSeconds = 60;
    static constexpr double ManifestRetryWaitSeconds = 3;

    // Facts of the game's start-up that the loads follow; its start-up sequence sets them.
    static inline engine::Hook<bool()> IsCriticalSection {"AssetBundleManager::IsCriticalSection"};
    static inline bool HasClientVersionChanged = false;
    static inline bool LoadAssetBundlesFromStreamingAssets = false;

    void LoadAssetOfType(const std::optional<std::string>& bundleName, const std::optional<std::string>& assetName,
        const AssetType& type, AssetHandler handler, AssetBundleLoadStrategy loadStrategy, bool waitForContentRefresh,
        bool isAssetOptional) override;
    std::shared_ptr<engine::Asset> GetAssetBundleIfLoadedOfType(
        const std::string& bundleName, const std::string& assetName, const AssetType& type) override;
    void UseAssetOfType(const std::optional<std::string>& bundleName, const std::optional<std::string>& assetName,
        const AssetType& type, AssetRoutine handler, AssetBundleLoadStrategy strategy, bool waitForContentRefresh,
        bool isAssetOptional) override;
    void PreloadAssetBundleToDisk(const std::string& bundleName, std::function<void()> callback) override;
    void SimulateLoadAsset(const std::optional<std::string>& bundleName, const std::string& assetName,
        std::function<void(engine::GameObject*)> handler) override;
    void ReleaseLoadedAsset(const std::shared_ptr<engine::Asset>& loadedObject) override;
    engine::CallbackList<std::shared_ptr<engine::Asset>>& OnDestroying() override { return _onDestroying; }

    // The content service is there and ready, and its manifest can be trusted (no application update since the
    // previous launch, or a manifest reply arrived since this one).
    bool IsDlcContentReady() const;
    bool IsManifestLoaded() const { return _manifest != nullptr; }
    AssetBundleMemCache& MemCache() { return _memCache; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct LoadRequest {
        std::string Bundle;
        std::optional<std::string> Asset;
        AssetType Type;
        AssetHandler Handler;
        AssetBundleLoadStrategy Strategy = AssetBundleLoadStrategy::LoadSingleAsset;
        bool WaitForContentRefresh = false;
        bool IsAssetOptional = false;
    };
    engine::Routine LoadAssetCor(LoadRequest request, int retryCount);
    engine::Routine HoldForRoutine(std::shared_ptr<engine::Asset> asset, AssetRoutine handler);
    engine::Routine PreloadCor(std::string bundleName, std::function<void()> callback);
    std::shared_ptr<ILogger> Log() const;

    AssetBundleMemCache _memCache;
    engine::CallbackList<std::shared_ptr<engine::Asset>> _onDestroying;
    std::set<std::string> _loadingBundleNames;
    std::shared_ptr<engine::AssetBundleManifest> _manifest;
    bool _isVerbose = false;
    bool _downloadableContentReady = false;
    std::shared_ptr<GenericHandler<DownloadableContentReadyEvent>> _readyHandler;
    std::shared_ptr<IAssetBundleManager> _registration;
};

template<class T> void AssetBundleAsset<T>::Dispose()
{
    if (!_asset)
        return;
    auto asset = std::move(_asset);
    _asset.reset();
    if (auto* manager = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>())
        manager->ReleaseLoadedAsset(asset);
}

} // namespace ruvo
