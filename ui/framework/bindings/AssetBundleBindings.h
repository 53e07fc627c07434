#pragma once

// Components that put downloadable artwork into screens without code in the screens: bindings that fill their object
// from a named asset of a named bundle (configured in the scene), a binding that instantiates a template out of the
// bundle a view-model property names, a view model that does the same from an AssetBundleSpawnSetting and hands the
// setting's data to the child's view model, and a view model that follows one bundle's download for a loading bar.
// Every asset comes from the asset bundle manager and is given back when it is no longer shown. Main thread.
//
// The bindings take part in a screen's initialization: Initialize loads, ShouldWait holds while nothing (not even a
// failure) has been delivered, Uninitialize gives the asset back.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "services/content/AssetBundleManager.h"
#include "services/content/AssetBundleSpawnSetting.h"
#include "services/content/DownloadableContentService.h"
#include "services/network/RawContentDownload.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/SceneInitializationOperation.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

// The scene loader finds these among a loaded screen's initialization operations, so the screen is handed out only
// once its artwork (or the failure to load it) has been delivered.
class AssetBundleBinding : public ViewModelBinding, public ISceneInitializationOperation { };

template<class T> class TypedAssetBundleBinding : public AssetBundleBinding {
public:
    // Settings (scene data).
    std::string _assetBundleName;
    std::string _assetName;

    void Initialize() override;
    bool ShouldWait() override { return !_isInitialized; }
    void Uninitialize() override { _keepLoaded = false; }
    const std::shared_ptr<T>& LoadedAsset() const { return _loadedAsset; }

protected:
    void Awake() override;
    void OnDestroy() override { _keepLoaded = false; }
    virtual void OnPreInitialize() { }
    virtual void OnInitializeBegin() { }
    virtual void OnAssetLoaded() = 0;
    virtual void OnAssetUnloaded() = 0;

private:
    engine::Routine InitializeAtEndOfFrame();
    engine::Routine WaitForManager();
    void Load();
    static engine::Routine Hold(engine::Handle<TypedAssetBundleBinding> self, std::shared_ptr<T> asset);

    IAssetBundleManager* _assetBundleManager = nullptr;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _keepLoaded = false;
    std::shared_ptr<T> _loadedAsset;
};

// Instantiates the template as a child of its object while it holds it.
class AssetBundlePrefabBinding final : public TypedAssetBundleBinding<engine::TemplateAsset> {
public:
    engine::GameObject* SpawnedPrefab() const { return _spawnedPrefab.Get(); }

protected:
    void OnAssetLoaded() override;
    void OnAssetUnloaded() override;

private:
    void DestroySpawned();
    engine::Handle<engine::GameObject> _spawnedPrefab;
};

// The bound property's text is a bundle name; its template named _assetName becomes the child of the binding's
// object. The templates of earlier names stay held until the name becomes empty or the binding is destroyed.
class AssetBundleChildBinding final : public PropertyBinding {
public:
    std::string _assetName; // setting

    void ReceiveValue(const engine::Value& value) override;
    engine::GameObject* InstantiatedChild() const { return _instantiatedChild.Get(); }

protected:
    void OnDestroy() override;

private:
    static engine::Routine HoldChild(
        engine::Handle<AssetBundleChildBinding> self, std::shared_ptr<engine::TemplateAsset> prefab);
    void DestroyChild();

    std::optional<std::string> _previousBundleName;
    engine::Handle<engine::GameObject> _instantiatedChild;
    bool _keepChildAlive = false;
};

// Given an AssetBundleSpawnSetting, instantiates its template as a child stretched over this object and hands the
// setting's data to the child's view model.
class AssetBundleChildViewModel final : public ViewModel {
public:
    void SetData(const engine::Value& val) override;
    engine::GameObject* InstantiatedChild() const { return _instantiatedChild.Get(); }
    const std::string& AssetName() const { return _assetName; }

protected:
    void OnDestroy() override;

private:
    void Instantiate(const std::string& bundleName, engine::Value data);
    void ReleasePrefab();
    void DestroyChild();

    std::string _assetName;
    std::optional<std::string> _previousBundleName;
    engine::Handle<engine::GameObject> _instantiatedChild;
    std::shared_ptr<engine::TemplateAsset> _prefab;
};

// Follows the download of the bundle named by its data: LoadingBarProgress (0 to 1) and LoadingBarPercentageText.
class AssetBundleDownloadMonitorViewModel final : public ViewModel {
public:
    void SetData(const engine::Value& data) override;
    float LoadingBarProgress() const { return _loadingBarProgress; }
    void SetLoadingBarProgress(float progress);
    std::string LoadingBarPercentageText() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnDisable() override;

private:
    std::shared_ptr<GenericHandler<DownloadRawContentProgressEvent>> _downloadEventHandler;
    std::shared_ptr<ContentItem> _itemToDownload;
    float _loadingBarProgress = 0;
};

// --- the template's members

template<class T> void TypedAssetBundleBinding<T>::Awake()
{
    ViewModelBinding::Awake();
    _assetBundleManager = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>();
    TandriApplication::StartApplicationCoroutine(InitializeAtEndOfFrame(), "AssetBundleBinding.Initialize");
}

template<class T> engine::Routine TypedAssetBundleBinding<T>::InitializeAtEndOfFrame()
{
    engine::Handle<TypedAssetBundleBinding> self(this);
    co_await engine::WaitForEndOfFrame {};
    if (self)
        self->Initialize();
}

template<class T> void TypedAssetBundleBinding<T>::Initialize()
{
    OnPreInitialize();
    if (_isInitializing)
        return;
    _isInitialized = false;
    _isInitializing = true;
    OnInitializeBegin();
    if (_assetBundleManager)
        Load();
    else
        TandriApplication::StartApplicationCoroutine(WaitForManager(), "AssetBundleBinding.WaitForManager");
}

template<class T> engine::Routine TypedAssetBundleBinding<T>::WaitForManager()
{
    engine::Handle<TypedAssetBundleBinding> self(this);
    co_await engine::WaitUntil(
        [] { return CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>() != nullptr; });
    if (!self)
        co_return;
    self->_assetBundleManager = CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>();
    self->Load();
}

template<class T> void TypedAssetBundleBinding<T>::Load()
{
    engine::Handle<TypedAssetBundleBinding> self(this);
    _assetBundleManager->UseAsset<T>(
        _assetBundleName, _assetName, [self](std::shared_ptr<T> asset) { return Hold(self, std::move(asset)); },
        AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
}

template<class T>
engine::Routine TypedAssetBundleBinding<T>::Hold(engine::Handle<TypedAssetBundleBinding> self, std::shared_ptr<T> asset)
{
    if (!self)
        co_return;
    self->_isInitialized = true;
    self->_isInitializing = false;
    self->_keepLoaded = true;
    self->_loadedAsset = std::move(asset);
    self->OnAssetLoaded();
    while (self && self->_keepLoaded)
        co_await engine::WaitForNextFrame {};
    if (!self)
        co_return;
    self->_loadedAsset.reset();
    self->OnAssetUnloaded();
    self->_isInitialized = false;
}

} // namespace ruvo::ui
