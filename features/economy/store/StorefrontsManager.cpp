#include "features/economy/store/StorefrontsManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "core/wire/Guid.h"
#include "features/economy/store/PurchaseEvents.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/IOUtility.h"
#include "services/core/LocalStorage.h"
#include "services/economy/CommodityService.h"
#include "services/network/NetworkService.h"
#include "services/network/ServerDateTime.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StorefrontsManager");
}

std::string ErrorText(const ErrorPtr& error)
{
    return error ? error->ToString() : std::string();
}

} // namespace

// One fetch of the catalogue, shared with its reply and the cache read the reply may start.
struct StorefrontsManager::Attempt {
    bool Done = false;
    bool Succeeded = false;
};

std::string StorefrontsManager::CachedStorefrontsFilename()
{
    return IOUtility::PersistentDataPath() + "/" + CachedStorefrontsFileName;
}

// ---- lifecycle

void StorefrontsManager::Awake()
{
    // The component owns itself; the locator only points at it.
    CommonServiceFactory::Register<StorefrontsManager>(
        std::shared_ptr<StorefrontsManager>(std::shared_ptr<void>(), this));
    CommonServiceFactory::Register<IStorefrontsManager>(
        std::shared_ptr<IStorefrontsManager>(std::shared_ptr<void>(), this));
}

void StorefrontsManager::Start()
{
    StartCoroutine(StartRoutine());
}

void StorefrontsManager::OnDestroy()
{
    *_alive = false;
    if (_purchaseCredited)
        DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*_purchaseCredited);
    _purchaseCredited.reset();
    if (_deepLinkRequested)
        DomainEvents::UnregisterDomainEventHandler<DeepLinkRequestedEvent>(*_deepLinkRequested);
    _deepLinkRequested.reset();
    if (CommonServiceFactory::GetServiceIfExists<StorefrontsManager>() == this)
        CommonServiceFactory::Unregister<StorefrontsManager>();
    if (CommonServiceFactory::GetServiceIfExists<IStorefrontsManager>() == this)
        CommonServiceFactory::Unregister<IStorefrontsManager>();
}

void StorefrontsManager::OnApplicationPause(bool paused)
{
    if (paused)
        return;
    if (_shouldSkipFirstUpdateOnApplicationPause) {
        _shouldSkipFirstUpdateOnApplicationPause = false;
        return;
    }
    RequestUpdateStoreListingsListings();
}

bool StorefrontsManager::ReadyForUpdates()
{
    const auto* authentication = AuthenticationManager::Instance();
    return authentication && authentication->IsReadyToPlay() && !IsCriticalSection();
}

engine::Routine StorefrontsManager::StartRoutine()
{
    StartCoroutine(InitializeManifestRoutine());
    std::weak_ptr<bool> alive = _alive;
    PurchaseState::ReadAsync([this, alive](std::shared_ptr<PurchaseState> read) {
        if (!alive.expired() && read)
            _purchaseState = *read;
    });
    _purchaseCredited = DomainEvents::RegisterDomainEventHandler<PurchaseCreditedEvent>(
        [this](const PurchaseCreditedEvent& credited) { OnPurchaseCredited(credited); });
    _deepLinkRequested = DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>(
        [this](const DeepLinkRequestedEvent& evt) { StartCoroutine(HandleDeeplink(evt)); });
    const auto ready = [] {
        const auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
        return ReadyForUpdates() && config && config->HasSettings();
    };
    co_await engine::WaitUntil(ready);
    StartCoroutine(InitializePurchasingRoutine());
    RequestUpdateStoreListingsListings();
    StartCoroutine(RecurringRefreshStore());
    LoadStoreScene(nullptr);
}

engine::Routine StorefrontsManager::InitializeManifestRoutine()
{
    const auto loaded = [] {
        auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
        return service && service->CommodityManifest();
    };
    co_await engine::WaitUntil(loaded);
    _commodityManifest = CommonServiceFactory::GetService<CommodityService<VuroDurirozazOzo>>().CommodityManifest();
}

engine::Routine StorefrontsManager::InitializePurchasingRoutine()
{
    double wait = 0.5;
    while (true) {
        auto reply = std::make_shared<std::optional<Response<ProductIdsResponseDto>>>();
        NetworkService::QueueNetworkRequest(
            CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>().GetProductsIds(
                "none", [reply](const Response<ProductIdsResponseDto>& answer) { *reply = answer; }));
        const auto answered = [&reply] { return reply->has_value(); };
        co_await engine::WaitUntil(answered);
        const auto& response = **reply;
        if (response.Error) {
            Log()->Warn("Error getting product id's, will retry: " + ErrorText(response.Error));
        } else if (!response.Data) {
            Log()->Error("Got null data for product id's, will retry...");
        } else if (!response.Data->ProductIds) {
            Log()->Error("Got null product id's, will retry...");
        } else if (response.Data->ProductIds->empty()) {
            Log()->Error("Got 0 product id's, will retry...");
        } else {
            InitializeInAppPurchasing(*response.Data->ProductIds);
            co_return;
        }
        co_await engine::WaitForSeconds {wait};
        wait = std::min(wait * 2, 10.0);
    }
}

// ---- updates

void StorefrontsManager::RequestUpdateStoreListingsListings()
{
    if (!_updateStoreListingsCoroutine.IsRunning())
        _updateStoreListingsCoroutine = StartCoroutine(UpdateStoreListingsRoutine());
    else if (!_queueStoreUpdateRequestCoroutine.IsRunning())
        _queueStoreUpdateRequestCoroutine = StartCoroutine(QueueStoreUpdateRequest());
}

engine::Routine StorefrontsManager::QueueStoreUpdateRequest()
{
    const auto updating = [this] { return _updateStoreListingsCoroutine.IsRunning(); };
    co_await engine::WaitWhile(updating);
    _updateStoreListingsCoroutine = StartCoroutine(UpdateStoreListingsRoutine());
}

engine::Routine StorefrontsManager::UpdateStoreListingsRoutine()
{
    const auto mayStart = [this] { return !_isUpdatingStoreListings && !_areListingsOverridden && ReadyForUpdates(); };
    co_await engine::WaitUntil(mayStart);
    _isUpdatingStoreListings = true;
    // Cleared however the routine ends, also when it is stopped: stopping destroys this frame.
    struct ClearFlag {
        bool& Flag;
        ~ClearFlag() { Flag = false; }
    } clearFlag {_isUpdatingStoreListings};

    std::string version = CurrentStoreVersion();
    while (true) {
        auto attempt = std::make_shared<Attempt>();
        std::weak_ptr<bool> alive = _alive;
        NetworkService::QueueNetworkRequest(CommonServiceFactory::GetService<DuriRazorevAvireveDezuzev>().GetDazuStore(
            version, StoreListRequest {}, [this, alive, attempt](const Response<StoreResponseDto>& reply) {
                if (!alive.expired())
                    HandleStoreReply(reply, attempt);
            }));
        const auto handled = [&attempt] { return attempt->Done; };
        co_await engine::WaitUntil(handled);
        if (!attempt->Succeeded) {
            Log()->Warn("Failed to download storefronts, will retry...");
            co_await engine::WaitForSeconds {_storefrontsRetryPeriod};
            _storefrontsRetryPeriod = std::clamp(_storefrontsRetryPeriod * 2, 1.0, 60.0);
            // Every failed attempt dropped the cached version: the next one asks for the full catalogue.
            version = "none";
        }
        if (CurrentStoreVersion() != _announcedVersion) {
            RaisePropertyChanged(StoreFrontProperty);
            _announcedVersion = CurrentStoreVersion();
        }
        if (attempt->Succeeded)
            co_return;
    }
}

void StorefrontsManager::LogStoreError(const std::string& message)
{
    if (_hasLoggedError)
        return;
    _hasLoggedError = true;
    Log()->Error(message);
}

void StorefrontsManager::FailAttempt(const std::shared_ptr<Attempt>& attempt, const std::string& warning)
{
    Log()->Warn(warning);
    GetWorld().GetPreferences().DeleteKey(CachedStoreVersionPrefsKey);
    attempt->Succeeded = false;
    attempt->Done = true;
}

void StorefrontsManager::HandleStoreReply(
    const Response<StoreResponseDto>& reply, const std::shared_ptr<Attempt>& attempt)
{
    if (reply.Error)
        LogStoreError("Error getting stores data, will retry: " + ErrorText(reply.Error));
    else if (!reply.Data)
        LogStoreError("Error getting stores data - null data, will retry...");
    else if (!reply.Data->Store)
        LogStoreError("Null Stores in response for stores data, will retry...");
    if (reply.Error || !reply.Data || !reply.Data->Store) {
        FailAttempt(attempt, "Failed to get store data - will request again...");
        return;
    }
    if (const auto& counts = reply.Data->PurchaseCounts) {
        _purchaseState.UpdatePurchaseHistory(counts->LimitedPurchaseCountsWithResetTime);
        CheckForNextRequiredStoreRefresh(counts->LimitedPurchaseCountsWithResetTime);
    }
    const auto& store = reply.Data->Store;
    if (store->StoreFronts) {
        UpdateStoreListings(*store->StoreFronts);
        SaveCachedStore(store);
        attempt->Succeeded = true;
        attempt->Done = true;
        return;
    }
    // No storefronts: the server confirms that the version sent is current.
    ServeCachedStore(attempt);
}

void StorefrontsManager::SaveCachedStore(const std::shared_ptr<StoreDto>& store)
{
    // The version is taken over only once its catalogue is in the file: a stop before that leaves the earlier
    // version with the earlier file, never a new version with a stale file.
    const auto version = store->Version.value_or("");
    std::weak_ptr<bool> alive = _alive;
    LocalStorage::SaveObjectAsync(
        CachedStorefrontsFilename(), std::make_shared<StoreDto>(*store),
        [this, alive, version](const SaveResult& result) {
            if (!alive.expired() && result.Ok())
                SetCurrentStoreVersion(version);
        },
        true);
}

void StorefrontsManager::ServeCachedStore(const std::shared_ptr<Attempt>& attempt)
{
    std::weak_ptr<bool> alive = _alive;
    LocalStorage::GetObjectAsync<std::shared_ptr<StoreDto>>(
        CachedStorefrontsFilename(), [this, alive, attempt](std::shared_ptr<StoreDto> cached) {
            if (alive.expired())
                return;
            if (cached && cached->StoreFronts) {
                UpdateStoreListings(*cached->StoreFronts);
                attempt->Succeeded = true;
                attempt->Done = true;
                return;
            }
            Log()->Warn("Failed to load cached store data from [" + CachedStorefrontsFilename()
                + "] - will request new data...");
            GetWorld().GetPreferences().DeleteKey(CachedStoreVersionPrefsKey);
            attempt->Done = true;
        });
}

std::string StorefrontsManager::CurrentStoreVersion() const
{
    return GetWorld().GetPreferences().GetString(CachedStoreVersionPrefsKey, "none");
}

void StorefrontsManager::SetCurrentStoreVersion(const std::string& version)
{
    GetWorld().GetPreferences().SetString(CachedStoreVersionPrefsKey, version);
}

void StorefrontsManager::UpdateStoreListings(Mappings storefronts)
{
    _storefrontMappingsByName = std::move(storefronts);
    _listingsByStorefront.clear();
    _bundlesByStorefront.clear();
    _familyBundlesByStorefront.clear();
    _storeSaleEntries.clear();
    _storeFamilyBundleEntries.clear();
    for (const auto& [context, mapping] : _storefrontMappingsByName) {
        if (!mapping || !mapping->StoreFront || !mapping->StoreFront->Listings)
            continue;
        auto& listings = _listingsByStorefront[context];
        auto& bundles = _bundlesByStorefront[context];
        auto& familyBundles = _familyBundlesByStorefront[context];
        for (const auto& entry : *mapping->StoreFront->Listings) {
            if (!entry || !entry->StoreListing)
                continue;
            const auto& listing = entry->StoreListing;
            if (IsListingFamilyBundle(listing.get()))
                familyBundles.push_back(listing);
            else if (IsListingBundle(listing.get()))
                bundles.push_back(listing);
            else
                listings.push_back(listing);
            _listingsById[listing->Name.value_or("")] = listing;
        }
        CheckStoreEntryPoint(mapping, context);
    }
    if (!_storeSaleEntries.empty())
        _storeSaleEntries = OrderStoreSaleEntries(std::move(_storeSaleEntries));
    if (!_storeFamilyBundleEntries.empty())
        _storeFamilyBundleEntries = OrderStoreSaleEntries(std::move(_storeFamilyBundleEntries));
    DomainEvents::Raise(StoreListingsUpdatedEvent {});
}

// ---- refreshes

void StorefrontsManager::CheckForNextRequiredStoreRefresh(const PurchaseCounts& limitedPurchaseCountsWithResetTimes)
{
    if (!limitedPurchaseCountsWithResetTimes)
        return;
    std::optional<DateTime> earliest;
    for (const auto& [name, count] : *limitedPurchaseCountsWithResetTimes)
        if (count)
            earliest = LowestListingRefreshTime(count->ResetTime, earliest);
    if (earliest)
        RefreshStoreAtListingRefreshTime(*earliest);
}

std::optional<DateTime> StorefrontsManager::LowestListingRefreshTime(
    std::optional<DateTime> nextRefreshTime, std::optional<DateTime> currentRefreshTime)
{
    if (!nextRefreshTime)
        return currentRefreshTime;
    if (!currentRefreshTime)
        return nextRefreshTime;
    return *nextRefreshTime < *currentRefreshTime ? nextRefreshTime : currentRefreshTime;
}

void StorefrontsManager::RefreshStoreAtListingRefreshTime(DateTime refreshTime)
{
    if (_refreshStoreAfterSecondsRoutine.IsRunning())
        StopCoroutine(_refreshStoreAfterSecondsRoutine);
    _refreshStoreAfterSecondsRoutine = {};
    const double delay = (refreshTime - ServerClock::ApproximateServerTime().UtcNow()).TotalSeconds();
    if (delay > 0)
        _refreshStoreAfterSecondsRoutine = StartCoroutine(RefreshStoreAfterSeconds(delay));
    else
        StartCoroutine(UpdateStoreListingsRoutine());
}

engine::Routine StorefrontsManager::RefreshStoreAfterSeconds(double seconds)
{
    co_await engine::WaitForSeconds {seconds};
    StartCoroutine(UpdateStoreListingsRoutine());
}

engine::Routine StorefrontsManager::RecurringRefreshStore()
{
    while (true) {
        co_await engine::WaitForSeconds {WaitRefreshSeconds};
        RequestUpdateStoreListingsListings();
    }
}

void StorefrontsManager::OnPurchaseCredited(const PurchaseCreditedEvent& credited)
{
    _purchaseState.IncrementListingPurchased(credited.StoreSkuId);
    _purchaseState.Save();
    RaisePropertyChanged(StoreFrontProperty);
    RequestUpdateStoreListingsListings();
}

void StorefrontsManager::OverrideListingsForStorefront(const std::string& storefront, Listings listings)
{
    SetCurrentStoreVersion(Guid::NewGuid().ToString("N"));
    _areListingsOverridden = true;
    _listingsByStorefront[storefront] = std::move(listings);
    RaisePropertyChanged(StoreFrontProperty);
}

engine::Routine StorefrontsManager::PurgePurchaseCounts()
{
    _purchaseState.StoreListingsPurchasedCounts.emplace();
    auto saved = std::make_shared<bool>(false);
    LocalStorage::SaveObjectAsync(
        PurchaseState::FilePath(), std::make_shared<PurchaseState>(_purchaseState), [saved] { *saved = true; }, true);
    const auto done = [&saved] { return *saved; };
    co_await engine::WaitUntil(done);
}

} // namespace ruvo::ui
