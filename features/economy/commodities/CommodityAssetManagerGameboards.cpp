// The commodity asset manager's vanity gameboard skins: the background download queue, its priority, the progress
// of the download under way, and the memory cache of the skins in use.

#include "features/economy/commodities/CommodityAssetManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/vanity/VanityItemManager.h"
#include "game/model/GameData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetBundle.h"
#include "services/content/AssetBundleManager.h"
#include "services/content/DownloadableContentService.h"
#include "services/device/DeviceQualityManager.h"
#include "services/features/FeatureService.h"
#include "services/network/RawContentDownload.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/shell/SplashSeams.h"

#include <algorithm>
#include <cctype>

namespace ruvo::ui {

namespace {

constexpr const char* VanityGameboardsFeature = "VanityGameboards";
// The two cache capacities come from the game configuration; the defaults below, 3 on a low-memory
// device and 5 elsewhere, are passed along with the keys.
constexpr const char* CapacityLowEndKey = "vanity-gameboard-cache-capacity-low-end";
constexpr const char* CapacityHighEndKey = "vanity-gameboard-cache-capacity-high-end";
constexpr int CapacityLowEndDefault = 3;
constexpr int CapacityHighEndDefault = 5;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("CommodityAssetManager");
}

// Safe to poll before the configuration service exists: a missing service simply counts as not
// having settings yet, so the cache set-up keeps waiting.
bool HasSettings()
{
    const auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    return config && config->HasSettings();
}

} // namespace

// Cache sizing and the download trigger start side by side and wait for different things. Loads
// into the cache hold back until the sizing is done, and each content-ready event triggers the
// download check again, so content arriving later gets its own run.
void CommodityAssetManager::Start()
{
    StartCoroutine(InitialiseVanityGameboardCache());
    StartCoroutine(DownloadAllVanityGameboardAssets());
    _progressHandler = DomainEvents::RegisterDomainEventHandler<DownloadRawContentProgressEvent>(
        [this](const DownloadRawContentProgressEvent& progress) { OnDownloadProgress(progress); });
    _contentReadyHandler = DomainEvents::RegisterDomainEventHandler<DownloadableContentReadyEvent>(
        [this](const DownloadableContentReadyEvent&) { StartCoroutine(DownloadAllVanityGameboardAssets()); });
}

// ---- what the queue reads

std::vector<CommodityAssetManager::GameboardPtr> CommodityAssetManager::AllVanityGameboards() const
{
    auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
    return vanity ? vanity->GetAllVanityGameboards() : std::vector<GameboardPtr> {};
}

// False as long as there is no vanity manager, so a run waiting on this goes on waiting instead of
// building its queue from an empty catalogue.
bool CommodityAssetManager::HasFinishedLoadingVanityItems() const
{
    const auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>();
    return vanity && vanity->HasFinishedLoadingItems();
}

bool CommodityAssetManager::IsLowMemoryDevice() const
{
    return DeviceQualityManager::IsLowMemoryDevice();
}

bool CommodityAssetManager::HasVanityGameboardsFeature(std::function<void(bool)> afterRefresh) const
{
    return FeatureServiceUtils::HasFeatureAfterRefresh(VanityGameboardsFeature, std::move(afterRefresh));
}

// ---- names

std::string CommodityAssetManager::GetVanityGameboardAssetBundleName(const std::string& commodityKey)
{
    // The cast to unsigned char in the lambda's parameter matters: std::tolower is undefined for
    // negative char values, which bytes outside ASCII can be. "Classic.VanityGameboard" becomes
    // "classic.vanitygameboard".
    std::string name = commodityKey;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string CommodityAssetManager::GetSkinDataAssetName(const std::string& commodityKey)
{
    std::string name = commodityKey;
    const std::string suffix = kVanityGameboardCommoditySuffix;
    // The search restarts from the beginning after each removal and is case-sensitive, so it needs
    // the key as written, not its lower-case bundle name. "Classic.VanityGameboard" gives
    // "GameboardSkin_Classic"; a key without the suffix only gets the prefix.
    for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
        name.erase(at, suffix.size());
    return kVanityGameboardSkinDataPrefix + name;
}

// ---- cache sizing and the download trigger

engine::Routine CommodityAssetManager::InitialiseVanityGameboardCache()
{
    // The capacity is read once, so reading it before the settings have arrived would fix the
    // cache at a default for good.
    if (!HasSettings()) {
        const auto settings = [] { return HasSettings(); };
        co_await engine::WaitUntil(settings);
    }
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    const bool low = IsLowMemoryDevice();
    if (config)
        _vanityGameboardCacheCapacity = low ? config->GetIntGameConfig(CapacityLowEndKey, CapacityLowEndDefault)
                                            : config->GetIntGameConfig(CapacityHighEndKey, CapacityHighEndDefault);
    // A capacity below one would evict the skin it is about to load.
    _vanityGameboardCacheCapacity = std::max(_vanityGameboardCacheCapacity, 1);
    // Nothing can be lost by clearing here, because a load lists its skin only after the flag
    // below is set. That flag must therefore come last, once the capacity is final.
    _cachedVanityGameboardSkins.clear();
    _cachedVanityGameboardSkins.reserve(static_cast<std::size_t>(_vanityGameboardCacheCapacity));
    _vanityGameboardCacheCreated = true;
}

engine::Routine CommodityAssetManager::DownloadAllVanityGameboardAssets()
{
    // Waits for the feature service and for the end of a run already under way, so a content
    // refresh during a run leads to a fresh run afterwards instead of being dropped.
    const auto free
        = [this] { return CommonServiceFactory::ServiceExists<FeatureService>() && !_isInitializingGameboards; };
    if (!free())
        co_await engine::WaitUntil(free);
    // The feature callback may come after this manager is gone, so it tests this token before it
    // touches any member.
    std::weak_ptr<bool> alive = _alive;
    // A late answer starts a run only when none is under way; the trigger of the next content refresh catches up.
    const bool now = HasVanityGameboardsFeature([this, alive](bool hasFeature) {
        if (!alive.expired() && hasFeature && !_isInitializingGameboards)
            StartCoroutine(StartLoadingVanityGameboardAssets());
    });
    // Both this answer and the one after the refresh can ask for a run; the check at the top of
    // the run turns a second start away.
    if (now)
        StartCoroutine(StartLoadingVanityGameboardAssets());
}

// ---- one run over the queue

engine::Routine CommodityAssetManager::StartLoadingVanityGameboardAssets()
{
    // This check has to stay ahead of the guard object below. A refused start would otherwise
    // clear the flag of the run that is really under way and count as a finished run.
    if (_isInitializingGameboards)
        co_return;
    _isInitializingGameboards = true;
    // Ends the run in its destructor, so the flag is cleared and the run counted however the
    // coroutine is left. The count also changes later runs: once it is above zero, heads already
    // downloaded are skipped without a new request.
    struct EndOfRun {
        CommodityAssetManager& Owner;
        ~EndOfRun()
        {
            Owner._isInitializingGameboards = false;
            ++Owner._downloadGameboardsProcessCount;
        }
    } endOfRun {*this};

    const auto ready = [this] { return HasFinishedLoadingVanityItems() && IsContentReady(); };
    if (!ready())
        co_await engine::WaitUntil(ready);
    SetupVanityGameboardAssetsDownloadOrder();
    // Set only after the queue is built: from here on a priority request reorders the queue
    // directly, while before it is just remembered and applied during the set-up.
    _gameboardDownloadsStarted = true;
    while (!_vanityGameboardDownloadList.empty()) {
        const auto head = _vanityGameboardDownloadList.front();
        const auto item = GetContentItem(GetVanityGameboardAssetBundleName(head->CommodityKey));
        // Without a content item there is nothing to fetch, so the entry is dropped, unless
        // bundles are loaded from streaming assets, in which case the request goes ahead without
        // an item.
        if (!item && !AssetBundleManager::LoadAssetBundlesFromStreamingAssets) {
            _vanityGameboardDownloadList.erase(_vanityGameboardDownloadList.begin());
            continue;
        }
        // The first run requests every head, even one whose file is already there, because the
        // answer to that request is what marks the skin as downloaded. Later runs request only
        // what is still outstanding.
        if (_downloadGameboardsProcessCount == 0 || !head->IsSkinDownloaded()) {
            StartNewVanityGameboardDownload(head, item);
            if (!head->IsSkinDownloaded()) {
                // The raw pointer stays valid across the wait because head, a shared pointer in
                // the coroutine's frame, keeps the gameboard alive even after the answer takes it
                // off the queue.
                const VanityGameboardSkin* waiting = head.get();
                const auto downloaded = [waiting] { return waiting->IsSkinDownloaded(); };
                co_await engine::WaitUntil(downloaded);
            }
            // No erase here: the download's answer has already taken the front entry off, and a
            // second erase would skip a gameboard.
            continue;
        }
        _vanityGameboardDownloadList.erase(_vanityGameboardDownloadList.begin());
    }
}

// Rebuilds the queue from the catalogue with gameboards that already have a file first, so they
// become usable without waiting behind real downloads. With A and C lacking a file, B and D having
// one and E lacking an item, the order becomes B, D, A, C. A remembered priority for C then gives
// C, B, D, A.
void CommodityAssetManager::SetupVanityGameboardAssetsDownloadOrder()
{
    _vanityGameboardDownloadList = AllVanityGameboards();
    _vanityGameboardNotDownloadedList.clear();
    for (auto entry = _vanityGameboardDownloadList.begin(); entry != _vanityGameboardDownloadList.end();) {
        const auto& gameboard = *entry;
        const auto item = GetContentItem(GetVanityGameboardAssetBundleName(gameboard->CommodityKey));
        if (!item) {
            Log()->Warn("No DLC exists for commodity - " + gameboard->CommodityKey);
            entry = _vanityGameboardDownloadList.erase(entry);
            continue;
        }
        gameboard->HasDownloadableContent = true;
        if (HasContentFilename(item, kVanityGameboardBundleFile)) {
            Log()->Info("An existing file location was found for - " + gameboard->CommodityKey);
            ++entry;
            continue;
        }
        Log()->Info("No existing file location was found for - " + gameboard->CommodityKey);
        // Must come before the erase: gameboard is a reference into the queue and no longer refers
        // to this entry afterwards.
        _vanityGameboardNotDownloadedList.push_back(gameboard);
        entry = _vanityGameboardDownloadList.erase(entry);
    }
    _vanityGameboardDownloadList.insert(_vanityGameboardDownloadList.end(), _vanityGameboardNotDownloadedList.begin(),
        _vanityGameboardNotDownloadedList.end());
    if (_initialDownloadPriority) {
        const auto found = std::find(
            _vanityGameboardDownloadList.begin(), _vanityGameboardDownloadList.end(), _initialDownloadPriority);
        // Rotating just the range up to the found entry brings it to the front and keeps the
        // others in their order.
        if (found != _vanityGameboardDownloadList.end())
            std::rotate(_vanityGameboardDownloadList.begin(), found, found + 1);
    }
}

void CommodityAssetManager::StartNewVanityGameboardDownload(const GameboardPtr& gameboard, const ItemPtr& item)
{
    // The record is reset before the request, so progress reports are matched against the new item
    // and start again from zero. A size of -1 means not known yet.
    _currentVanityGameboardDownload.CommodityKey = gameboard->CommodityKey;
    _currentVanityGameboardDownload.ContentItem = item;
    _currentVanityGameboardDownload.DownloadProgress = 0;
    _currentVanityGameboardDownload.DownloadSize = -1;
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<VanityGameboardSkin> target = gameboard;
    // The answer removes whatever is at the front instead of searching for its gameboard. The
    // entry being downloaded must therefore stay at the front until the answer arrives, and
    // reordering has to leave it there.
    GetContentFilename(
        item, kVanityGameboardBundleFile,
        [this, alive, target](std::optional<std::string>) {
            if (alive.expired())
                return;
            // With or without a file the skin counts as downloaded: its cache load then finds no skin and completes.
            if (!_vanityGameboardDownloadList.empty())
                _vanityGameboardDownloadList.erase(_vanityGameboardDownloadList.begin());
            if (auto gameboard = target.lock())
                gameboard->SkinDownloaded = true;
        },
        true);
}

// ---- priority and progress

void CommodityAssetManager::PrioritiseVanityGameboardAssetsDownload(const GameboardPtr& gameboard)
{
    if (!gameboard)
        return;
    if (!_gameboardDownloadsStarted) {
        _initialDownloadPriority = gameboard;
        return;
    }
    auto& queue = _vanityGameboardDownloadList;
    const auto found = std::find(queue.begin(), queue.end(), gameboard);
    if (found == queue.end()) {
        Log()->Warn("This skin doesn't need to be downloaded or doesn't exist in the download list.");
        return;
    }
    // Position 0 is the download under way and position 1 is next in line, so neither can be moved
    // further up.
    if (found - queue.begin() < 2) {
        Log()->Info("This skin is already the priority download.");
        return;
    }
    // Starts at position 1 so the download under way keeps the front. With A, B, C, D queued,
    // prioritising D gives A, D, B, C.
    std::rotate(queue.begin() + 1, found, found + 1);
}

void CommodityAssetManager::OnDownloadProgress(const DownloadRawContentProgressEvent& progress)
{
    auto& current = _currentVanityGameboardDownload;
    // Reports arrive for other raw content too; only those for the recorded item change the
    // record, though listeners are notified either way.
    if (current.ContentItem && progress.ItemBeingDownloaded.get() == current.ContentItem.get()) {
        // The size is taken from the first matching report only, in megabytes of a million bytes:
        // 2,500,000 bytes become 2.5.
        if (current.DownloadSize == -1)
            current.DownloadSize = static_cast<float>(static_cast<double>(progress.DownloadSizeInBytes) / kBytesPerMB);
        // Progress never moves backwards within one download, so a late or lower report cannot
        // make a progress display jump back.
        if (progress.Progress > current.DownloadProgress)
            current.DownloadProgress = progress.Progress;
    }
    RaisePropertyChanged(kVanityGameboardDownloadProperty);
    shell::SplashSeams::VanityGameboardDownloadProgressed.Invoke();
}

// ---- the memory cache

void CommodityAssetManager::LoadVanityGameboardAssetsIntoCache(
    const GameData* gameData, const GameboardPtr& gameboard, std::function<void()> loadComplete)
{
    // Missing game data counts as a game that is not Harvest.
    LoadVanityGameboardAssetsIntoCache(gameData && gameData->IsHarvest(), gameboard, std::move(loadComplete));
}

void CommodityAssetManager::LoadVanityGameboardAssetsIntoCache(
    bool isHarvest, const GameboardPtr& gameboard, std::function<void()> loadComplete)
{
    // Without a gameboard nothing is loaded and loadComplete is not called.
    if (!gameboard)
        return;
    // Being listed does not mean being loaded: a skin is listed when its load starts and marked as
    // cached when the load answers.
    if (std::find(_cachedVanityGameboardSkins.begin(), _cachedVanityGameboardSkins.end(), gameboard)
        != _cachedVanityGameboardSkins.end()) {
        Log()->Warn(gameboard->CommodityKey + "is already cached, this should not have happened.");
        // The second caller is answered once the first load is done (at once when it is).
        StartCoroutine(AnswerWhenCached(gameboard, std::move(loadComplete)));
        return;
    }
    StartCoroutine(WaitForDownloadThenCacheVanityGameboardAssets(isHarvest, gameboard, std::move(loadComplete)));
}

engine::Routine CommodityAssetManager::AnswerWhenCached(GameboardPtr gameboard, std::function<void()> loadComplete)
{
    const VanityGameboardSkin* waiting = gameboard.get();
    const auto listed = [this, waiting] {
        return std::any_of(_cachedVanityGameboardSkins.begin(), _cachedVanityGameboardSkins.end(),
            [waiting](const GameboardPtr& entry) { return entry.get() == waiting; });
    };
    // Also ends when the gameboard is no longer listed. If it is evicted while the caller waits,
    // the caller is still answered, but then without the skin in the cache.
    const auto settled = [waiting, listed] { return waiting->IsSkinCached || !listed(); };
    if (!settled())
        co_await engine::WaitUntil(settled);
    if (loadComplete)
        loadComplete();
}

// The gameboard is taken by value so the coroutine's frame owns it during the waits, which look at
// it through a raw pointer.
engine::Routine CommodityAssetManager::WaitForDownloadThenCacheVanityGameboardAssets(
    bool loadAll, GameboardPtr gameboard, std::function<void()> loadComplete)
{
    const VanityGameboardSkin* waiting = gameboard.get();
    if (!waiting->IsSkinDownloaded()) {
        const auto downloaded = [waiting] { return waiting->IsSkinDownloaded(); };
        co_await engine::WaitUntil(downloaded);
    }
    // Listing a skin before the cache is set up would be undone by the clearing there, and the
    // capacity would not be final.
    if (!_vanityGameboardCacheCreated) {
        const auto created = [this] { return _vanityGameboardCacheCreated; };
        co_await engine::WaitUntil(created);
    }
    // Another request may have listed it meanwhile.
    if (std::find(_cachedVanityGameboardSkins.begin(), _cachedVanityGameboardSkins.end(), gameboard)
        != _cachedVanityGameboardSkins.end()) {
        StartCoroutine(AnswerWhenCached(gameboard, std::move(loadComplete)));
        co_return;
    }
    // Makes room before the new skin is listed, so the list never grows past the capacity. With a
    // capacity of 3 and A, B, C listed, loading D evicts A and leaves B, C, D. Age is counted from
    // when a skin was listed; using it again does not renew it.
    if (static_cast<int>(_cachedVanityGameboardSkins.size()) >= _vanityGameboardCacheCapacity) {
        auto oldest = _cachedVanityGameboardSkins.front();
        // The asset is handed back to the bundle manager while SkinData still points to it. An
        // entry whose load has not answered, or found no skin, has nothing to release.
        if (auto* bundles = CommonServiceFactory::GetSeam<IAssetBundleManager>(); bundles && oldest->SkinData)
            bundles->ReleaseLoadedAsset(oldest->SkinData);
        oldest->SkinData.reset();
        oldest->IsSkinCached = false;
        _cachedVanityGameboardSkins.erase(_cachedVanityGameboardSkins.begin());
    }
    LoadVanityGameboard(loadAll, gameboard, std::move(loadComplete));
}

void CommodityAssetManager::LoadVanityGameboard(
    bool loadAll, const GameboardPtr& gameboard, std::function<void()> loadComplete)
{
    // Listed before the load begins, so a second request for the same gameboard waits for this
    // load instead of starting another.
    _cachedVanityGameboardSkins.push_back(gameboard);
    const auto bundle = GetVanityGameboardAssetBundleName(gameboard->CommodityKey);
    auto* bundles = CommonServiceFactory::GetSeam<IAssetBundleManager>();
    std::weak_ptr<VanityGameboardSkin> target = gameboard;
    // Runs for a missing skin too: the gameboard is then marked as cached with no data, which lets
    // waiting callers finish. The weak pointer means the load does not keep the gameboard alive,
    // and loadComplete is called even if it is gone.
    const auto store = [target, loadComplete = std::move(loadComplete)](std::shared_ptr<engine::Asset> skin) {
        if (auto gameboard = target.lock()) {
            gameboard->SkinData = std::move(skin);
            gameboard->IsSkinCached = true;
        }
        if (loadComplete)
            loadComplete();
    };
    // The key names a bundle file: one that could leave the bundle folder has no skin.
    if (!bundles || !engine::IsValidBundleName(bundle)) {
        store(nullptr);
        return;
    }
    // The bundle goes by the lower-case key, while the asset inside it is named from the key in
    // its original case.
    bundles->LoadAsset<engine::Asset>(bundle, GetSkinDataAssetName(gameboard->CommodityKey), store,
        loadAll ? AssetBundleLoadStrategy::LoadAllAssets : AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
}

} // namespace ruvo::ui
