/*
 * Fetches templates from asset bundles, spawns them under UI objects and turns download events
 * into loading bar properties. The two bindings hand the manager a routine through UseAsset and
 * hold the template for as long as that routine runs. AssetBundleChildViewModel instead takes a
 * reference with LoadAsset and must pay each one back through ReleaseLoadedAsset. Deliveries can
 * come after a component has died, so callbacks and routines reach it through an engine::Handle
 * and test that first. Spawned children are tracked by handle too, and go through the shared Spawn
 * and DestroyHeld helpers.
 */
#include "ui/framework/bindings/AssetBundleBindings.h"

#include "core/common/LogManager.h"
#include "core/common/ValueConversion.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "services/sdk/PellidorPlatform.h"

#include <cstdio>

namespace ruvo::ui {

namespace {

// Looked up on each call instead of cached, so callers must handle null while no manager is
// registered.
IAssetBundleManager* Manager()
{
    return CommonServiceFactory::GetServiceIfExists<IAssetBundleManager>();
}

// A copy of the template under parent, placed at the parent's origin at unit scale.
engine::GameObject& Spawn(engine::World& world, const engine::TemplateAsset& prefab, engine::GameObject& parent,
    bool resetRotation, bool stretch)
{
    auto& child = prefab.Instantiate(world, &parent);
    if (auto* transform = uikit::Transform::Of(child)) {
        transform->SetLocalPosition({0, 0, 0});
        transform->SetLocalScale({1, 1, 1});
        if (resetRotation)
            transform->SetLocalRotation({});
    }
    // Anchors at 0 and 1 with zero offsets make the child's rectangle equal its parent's at
    // whatever size the parent has. Without stretch the pointer stays null and the template keeps
    // its own layout.
    if (auto* rect = stretch ? uikit::RectTransform::Of(child) : nullptr) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    return child;
}

// Destroys the object the handle points at, if any, and forgets it.
void DestroyHeld(engine::World& world, engine::Handle<engine::GameObject>& held)
{
    // The handle reads null if the object has already gone, for instance together with its parent,
    // so calling this twice or on an empty handle does nothing.
    if (auto* object = held.Get())
        world.Destroy(object);
    held = nullptr;
}

} // namespace

// --- template binding

void AssetBundlePrefabBinding::OnAssetLoaded()
{
    // A failed load is delivered too, as an empty asset; whatever an earlier load spawned is then
    // removed.
    if (const auto& prefab = LoadedAsset())
        _spawnedPrefab = &Spawn(GetWorld(), *prefab, GetGameObject(), false, false);
    else
        DestroySpawned();
}

void AssetBundlePrefabBinding::OnAssetUnloaded()
{
    DestroySpawned();
}

void AssetBundlePrefabBinding::DestroySpawned()
{
    DestroyHeld(GetWorld(), _spawnedPrefab);
}

// --- child binding

void AssetBundleChildBinding::ReceiveValue(const engine::Value& value)
{
    // No value and an empty text are kept apart here, but both end in the branch that lets the
    // templates go.
    const std::optional<std::string> bundleName
        = value.IsNone() ? std::nullopt : std::optional<std::string>(ValueToText(value));
    // Property notifications can repeat a value; without this check the same name would rebuild
    // the child and take a second hold on its template.
    if (bundleName == _previousBundleName)
        return;
    _previousBundleName = bundleName;
    // The old child goes before the new template is requested, so the object stays empty until the
    // delivery.
    DestroyChild();
    if (bundleName && !bundleName->empty()) {
        if (auto* manager = Manager()) {
            engine::Handle<AssetBundleChildBinding> self(this);
            manager->UseAsset<engine::TemplateAsset>(
                *bundleName, _assetName,
                [self](std::shared_ptr<engine::TemplateAsset> prefab) { return HoldChild(self, std::move(prefab)); },
                AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
        }
    } else {
        // Every running HoldChild routine watches this one flag, so clearing it ends them all:
        // after "cards-a", "cards-b" and then "", both templates are let go on the next frame.
        _keepChildAlive = false;
    }
}

// Static, with the handle and template passed by value: the routine's own frame keeps them, so it
// can outlive the binding without touching a dead object.
engine::Routine AssetBundleChildBinding::HoldChild(
    engine::Handle<AssetBundleChildBinding> self, std::shared_ptr<engine::TemplateAsset> prefab)
{
    if (!self)
        co_return;
    if (prefab) {
        self->_instantiatedChild = &Spawn(self->GetWorld(), *prefab, self->GetGameObject(), false, false);
        self->_keepChildAlive = true;
    }
    // The handle is tested again after each wait, before the flag is read, because the binding may
    // be destroyed between frames.
    while (self && self->_keepChildAlive)
        co_await engine::WaitForNextFrame {};
}

void AssetBundleChildBinding::DestroyChild()
{
    DestroyHeld(GetWorld(), _instantiatedChild);
}

void AssetBundleChildBinding::OnDestroy()
{
    PropertyBinding::OnDestroy();
    _keepChildAlive = false;
}

// --- child view model

void AssetBundleChildViewModel::SetData(const engine::Value& val)
{
    // A value that isn't a spawn setting counts as an empty one, which clears the child and the
    // template.
    const auto* setting = val.TryGet<AssetBundleSpawnSetting>();
    static const AssetBundleSpawnSetting none;
    const AssetBundleSpawnSetting& spawn = setting ? *setting : none;
    _assetName = spawn.AssetName;
    // Only the bundle name decides on a reload; the asset name above is already updated by then.
    // The first call always gets past this test, since an unset optional equals no string, not
    // even an empty one.
    if (spawn.BundleName == _previousBundleName)
        return;
    // Only the child goes here. On a change of bundle the old template stays in _prefab until the
    // new one is delivered.
    DestroyChild();
    if (!spawn.BundleName.empty())
        Instantiate(spawn.BundleName, spawn.Data);
    else
        ReleasePrefab();
    _previousBundleName = spawn.BundleName;
}

void AssetBundleChildViewModel::Instantiate(const std::string& bundleName, engine::Value data)
{
    PellidorPlatform::Instance().LeaveErrorReportingBreadcrumb(
        "AssetBundleChildViewModel -> Instantiate for bundleName: " + bundleName);
    auto* manager = Manager();
    if (!manager)
        return;
    engine::Handle<AssetBundleChildViewModel> self(this);
    manager->LoadAsset<engine::TemplateAsset>(
        bundleName, _assetName,
        [self, data = std::move(data)](std::shared_ptr<engine::TemplateAsset> prefab) {
            if (!self) {
                // Nobody shows it any more: give it straight back.
                if (auto* manager = Manager(); manager && prefab)
                    manager->ReleaseLoadedAsset(prefab);
                return;
            }
            if (prefab) {
                // Keeps exactly one reference per view model. A different template replaces the
                // old one, which is released first; if the same one arrives again, two references
                // are held for a moment and the extra one is returned.
                if (self->_prefab != prefab)
                    self->ReleasePrefab();
                else if (auto* manager = Manager())
                    manager->ReleaseLoadedAsset(prefab); // one reference is enough for one holder
                self->_prefab = prefab;
                // Two overlapping loads can both deliver, so the child of the earlier delivery is
                // removed first and at most one remains.
                self->DestroyChild();
                self->_instantiatedChild = &Spawn(self->GetWorld(), *prefab, self->GetGameObject(), true, true);
            }
            // After a failed load there is usually no child and the data is dropped. A child
            // without a view model is left as spawned.
            if (auto* child = self->_instantiatedChild.Get())
                if (auto* childViewModel = child->GetComponent<ViewModel>())
                    childViewModel->SetData(data);
        },
        AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
}

void AssetBundleChildViewModel::ReleasePrefab()
{
    if (!_prefab)
        return;
    // The field is emptied before the manager is called, so the same reference can't be released
    // twice.
    auto prefab = std::move(_prefab);
    _prefab.reset();
    if (auto* manager = Manager())
        manager->ReleaseLoadedAsset(prefab);
}

void AssetBundleChildViewModel::DestroyChild()
{
    DestroyHeld(GetWorld(), _instantiatedChild);
}

void AssetBundleChildViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    ReleasePrefab();
}

// --- download monitor

void AssetBundleDownloadMonitorViewModel::Register(engine::TypeRegistry& registry)
{
    // Lets Register be called repeatedly; later calls change nothing.
    if (registry.Find(typeid(AssetBundleDownloadMonitorViewModel)))
        return;
    // These property names must match the strings passed to RaisePropertyChanged below.
    registry.Define<AssetBundleDownloadMonitorViewModel, ViewModel>("AssetBundleDownloadMonitorViewModel")
        .Creatable()
        .Property("LoadingBarProgress", &AssetBundleDownloadMonitorViewModel::LoadingBarProgress)
        .Property("LoadingBarPercentageText", &AssetBundleDownloadMonitorViewModel::LoadingBarPercentageText);
}

void AssetBundleDownloadMonitorViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Data without a usable name leaves the item followed so far in place.
    const auto* name = data.TryGet<std::string>();
    if (!name || name->empty())
        return;
    auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    auto item = content ? content->GetContentManifestItem(*name, false) : nullptr;
    if (!item) {
        LogManager::Instance()
            .GetLogger("AssetBundleDownloadMonitorViewModel")
            ->Warn("Can't track the download progress of \"" + *name + "\". Wrong AssetBundle name.");
        return;
    }
    _itemToDownload = std::move(item);
    // One handler serves successive items: it reads _itemToDownload at each event, so replacing
    // the item is enough.
    if (_downloadEventHandler)
        return;
    engine::Handle<AssetBundleDownloadMonitorViewModel> self(this);
    _downloadEventHandler = DomainEvents::RegisterDomainEventHandler<DownloadRawContentProgressEvent>(
        [self](const DownloadRawContentProgressEvent& event) {
            // Progress events arrive for all downloads; those for other items are ignored.
            if (!self || !self->_itemToDownload || event.ItemBeingDownloaded != self->_itemToDownload)
                return;
            self->SetLoadingBarProgress(event.Progress);
            // The text is computed from the stored progress, so it is raised after the setter has
            // run.
            self->RaisePropertyChanged("LoadingBarPercentageText", self->LoadingBarPercentageText());
        });
}

void AssetBundleDownloadMonitorViewModel::SetLoadingBarProgress(float progress)
{
    // Progress starts at 0, so a first report of 0 raises no change.
    if (progress == _loadingBarProgress)
        return;
    _loadingBarProgress = progress;
    RaisePropertyChanged("LoadingBarProgress", progress);
}

std::string AssetBundleDownloadMonitorViewModel::LoadingBarPercentageText() const
{
    // One decimal, with %% printing the percent sign: 0.256 gives "25.6%" and 1 gives "100.0%".
    // snprintf cuts off an oversized text instead of overrunning the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(_loadingBarProgress) * 100.0);
    return text;
}

void AssetBundleDownloadMonitorViewModel::OnDisable()
{
    ViewModel::OnDisable();
    // Resetting the pointer after unregistering lets the next SetData with a known bundle register
    // a new handler.
    if (_downloadEventHandler)
        DomainEvents::UnregisterDomainEventHandler<DownloadRawContentProgressEvent>(*_downloadEventHandler);
    _downloadEventHandler.reset();
}

} // namespace ruvo::ui
