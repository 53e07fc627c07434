#pragma once

// StorefrontsManager: the store catalogue. It fetches the storefronts the game server publishes (GET "store"), keeps
// the last full catalogue in "CachedStorefronts-v3.dat" with its version in the preference "CachedStoreVersion-v3"
// so that an unchanged catalogue is not downloaded again, files each storefront's listings as plain listings,
// bundles and family bundles, builds the sale entry points, refreshes on a timer, on resume and when a purchase
// limit resets, counts the player's purchases per listing ("PStates-v1.dat") and hands the platform product ids
// (GET "store/productids") to the real-money purchase manager. Its lookups answer the store screens, the lobby and
// the headers; none contacts the server and none throws.
//
// Guarantees: at most one catalogue update runs and at most one more waits behind it; failed fetches retry for ever
// with their back-offs (1 to 60 s for the catalogue, carried over between updates; 0.5 to 10 s for the product ids).
// The cache file is written before the version preference, which is set only once the file is in place, so a stop
// in between never serves a stale catalogue; an unreadable file reads as none and asks for the full catalogue.
// Credit correction works on copies: the loaded listings are never edited by it.
//
// A component of the long-lived singletons object (the running class is StorefrontsManagerVeo), in the service
// locator from Awake as StorefrontsManager and as IStorefrontsManager. Main thread.

#include "core/economy/StoreResponseDto.h"
#include "features/economy/store/PurchaseState.h"
#include "features/economy/store/StoreListing.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "platform/sdk/Ads.h"
#include "services/core/PropertyNotifyingComponent.h"
#include "ui/framework/popups/PopupEvents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {
struct PurchaseCountDto;
struct VuroDurirozazOzo;
template<class T> class GenericHandler;
template<class T> class CommodityManifest;
} // namespace ruvo

namespace ruvo::ui {

class IMazeManager;
struct PurchaseCreditedEvent;

struct StorefrontPopupDto : PopupDtoBase {
    std::string Context;
    bool ShowIncentivizedAdButton = false;
    sdk::Placement AdPlacement;
};

// A rewarded video started from a store front has ended.
struct StorefrontFinishedWatchingIncentivizedVideo {
    bool Success = false;
};

class StorefrontsManager : public PropertyNotifyingComponent, public IStorefrontsManager {
public:
    using Listings = std::vector<std::shared_ptr<StoreListingSkuDto>>;
    using Mappings = std::map<std::string, std::shared_ptr<StoreFrontMappingDto>>;
    using PurchaseCounts = std::optional<std::map<std::string, std::shared_ptr<PurchaseCountDto>>>;
    using SaleEntry = std::shared_ptr<StoreSaleEntryDto>;

    static constexpr const char* StorefrontLoadFailedName = "fail_loaded";
    static constexpr const char* StoreDesign = "list_v1";
    static constexpr const char* CachedStoreVersionPrefsKey = "CachedStoreVersion-v3";
    static constexpr const char* CachedStorefrontsFileName = "CachedStorefronts-v3.dat";
    static constexpr const char* StoreFrontProperty = StorefrontsProperty;
    static constexpr double WaitRefreshSeconds = 600;
    static constexpr int FallbackPassLimit = 10;

    // Whether the first-run flow holds the critical section; bound by the host.
    static inline engine::Hook<bool()> IsCriticalSection {"StorefrontsManager::IsCriticalSection"};
    // Hands the platform product ids to the real-money purchase manager, which initialises purchasing with them.
    static inline engine::Hook<void(const std::vector<std::string>& productIds)> InitializeInAppPurchasing {
        "StorefrontsManager::InitializeInAppPurchasing"};

    // The fixed storefront contexts.
    static std::string GetMainStoreFrontName() { return MainStoreFrontName; }
    static std::string GetMazeStoreFrontName() { return MazeStoreFrontName; }
    static std::string GetScratcherStoreFrontName() { return "ScratchersStore"; }
    static std::string GetGameboardStoreFrontName() { return "Gameboard"; }
    static std::string GetPiggyBankStoreName() { return "PiggyBankCashOut"; }

    // Opens a store front's popup: a StoreFront popup request (PopupEvent) carrying the store front, whether it shows
    // the rewarded-video button and the video's placement. The store screens show it.
    static void ShowStorefrontPopup(const std::string& context, bool showIncentivizedAdButton,
        const sdk::Placement& adPlacement, std::function<void()> onDismiss);
    // The store front's popup with a title and an action text of the caller's (the payload's Title and Message).
    static void ShowStorefrontWithCustomTitleAndMessage(
        const std::string& actionText, const std::string& titleText, const std::string& context);
    // Whether the player still sees ads: never in this game.
    static bool PlayerHasAds() { return false; }
    using IStorefrontsManager::ShowStorefrontPopup;

    static std::string CachedStorefrontsFilename();

    // ---- the catalogue: fetching, caching and refreshing

    void RequestUpdateStoreListingsListings() override;
    // Applies a catalogue: files every storefront's listings, builds the sale entry points, raises
    // StoreListingsUpdatedEvent.
    void UpdateStoreListings(Mappings storefronts);
    bool IsUpdatingStoreListings() const override { return _isUpdatingStoreListings; }
    bool ListingsAreEmpty() const { return _listingsById.empty(); }
    // The preference "CachedStoreVersion-v3"; "none" without it.
    std::string CurrentStoreVersion() const;
    void SetCurrentStoreVersion(const std::string& version);
    // Schedules a refresh at the earliest purchase-limit reset of the counts.
    void CheckForNextRequiredStoreRefresh(const PurchaseCounts& limitedPurchaseCountsWithResetTimes);
    static std::optional<DateTime> LowestListingRefreshTime(
        std::optional<DateTime> nextRefreshTime, std::optional<DateTime> currentRefreshTime);
    // Replaces the pending timed refresh; a time already past updates at once.
    void RefreshStoreAtListingRefreshTime(DateTime refreshTime);
    // Replaces one storefront's plain listings locally; no update runs afterwards.
    void OverrideListingsForStorefront(const std::string& storefront, Listings listings);
    // Clears and saves the purchase counts; ends once the file is written.
    engine::Routine PurgePurchaseCounts();
    const PurchaseState& GetPurchaseState() const { return _purchaseState; }
    // The commodity definitions, once the commodity service has loaded them.
    const std::shared_ptr<CommodityManifest<VuroDurirozazOzo>>& GetCommodityManifest() const
    {
        return _commodityManifest;
    }

    // ---- lookups, display rules and sale entry points

    std::shared_ptr<const StoreFrontMappingDto> GetStorefrontMapping(const std::string& storefront) const override;
    std::string GetStorefrontNameByContext(const std::string& context) const;
    bool AreStorefrontMappingsReady() const override { return !_storefrontMappingsByName.empty(); }
    // The first context whose mapping is that very object; none when there is none or its key is empty.
    std::optional<std::string> GetStorefrontMappingName(const StoreFrontMappingDto* mappingDto) const;
    std::shared_ptr<StoreListingSkuDto> GetListingById(const std::string& listingId) const;
    std::shared_ptr<StoreListingSkuDto> GetListingIncludingFallbacksById(const std::string& listingId) const;
    // The first listing (by name, each before its fallbacks) sold as that platform product; none when none is.
    std::shared_ptr<StoreListingSkuDto> GetListingByIapSku(const std::string& productId) const;
    std::int32_t GetNumPurchasedOfListing(const StoreListingSkuDto& listing) const;
    std::optional<std::string> GetStorefrontMappingKeyFromListing(
        const StoreListingSkuDto& listing, const std::string& toIgnore) const;
    // Not over its purchase limit, and it credits at least one line item.
    bool ListingWillDisplayToUser(const StoreListingSkuDto* listing) const;
    // The plain listings of the storefront with every listing that is not shown replaced by its fallback (or
    // dropped without one); the substitution stays in the stored list until the next apply.
    Listings GetSkusForStorefront(const std::string& storefront);
    Listings GetServerListings(const std::string& storefront) { return GetSkusForStorefront(storefront); }
    // A corrected copy: maze items gone while no maze runs, "NoAds" gone, and a plain listing whose headline item
    // went emptied. The listing itself is left as it is; one with nothing to correct comes back as it is.
    std::shared_ptr<StoreListingSkuDto> CorrectListingCredits(const std::shared_ptr<StoreListingSkuDto>& listing) const;
    static bool ShouldDisplayCorrectedListing(const StoreListingSkuDto* listing);
    Listings GetCorrectedSkusForStorefront(const std::string& storefront);
    static bool IsListingFamilyBundle(const StoreListingSkuDto* listing);
    static bool IsListingBundle(const StoreListingSkuDto* listing);
    static bool IsListingFamilyBundle(const StoreFrontStoreListingDto* entry);
    static bool IsListingBundle(const StoreFrontStoreListingDto* entry);
    std::vector<std::shared_ptr<StoreListing>> GetFeaturedBundlesForStorefront(
        const std::string& storefront, bool isForPopupStore) const;
    std::vector<std::shared_ptr<StoreListing>> GetFamilyBundlesForStorefront(
        const std::string& storefront, bool isForPopupStore) const;
    bool StorefrontHasFamilyBundles(const std::string& storefront, bool isForPopupStore) const;
    bool IsFamilyBundlesEnabled() const;
    // Adds the storefront's sale and family-bundle entry points.
    void CheckStoreEntryPoint(
        const std::shared_ptr<StoreFrontMappingDto>& mapping, const std::string& storefrontMappingContext);
    // Entries without an end first, then by end, earliest first; equal ones keep their order.
    static std::vector<SaleEntry> OrderStoreSaleEntries(std::vector<SaleEntry> saleEntries);
    std::vector<SaleEntry> StoreSaleEntries() const override { return _storeSaleEntries; }
    const std::vector<SaleEntry>& StoreFamilyBundleEntries() const { return _storeFamilyBundleEntries; }
    bool IsValidStoreSaleEntry(const StoreSaleEntryDto& saleEntry) const override;
    bool IsValidFamilyBundleSaleEntry(const StoreSaleEntryDto* saleEntry) const;
    SaleEntry GetFamilyBundlesStorefront(bool isForPopupStore) const;
    std::pair<std::optional<std::string>, std::shared_ptr<StoreFrontMappingDto>>
    GetStorefrontMappingWithEarliestEndingSale() const;
    bool AreSalesStillAvailableForStorefront(const std::string& context) const;
    std::shared_ptr<StoreListingSkuDto> SaleStoreListingByName(const std::string& storeListingName) const;
    std::shared_ptr<StoreListingSkuDto> GetPiggyBankStoreListing() const;
    // The setting "active-store-tabs"; its default holds the main store.
    std::shared_ptr<const std::vector<std::string>> GetActiveStoreTabs() const;
    bool IsStoreTabActive(const std::string& tabName) const;
    bool IsMazeStoreTabActive() const { return IsStoreTabActive(MazeStoreFrontName); }
    bool IsMazeActive(bool includeCoinStoreCheck) const;
    // The maze service when one is registered; never creates one.
    static IMazeManager* GetMazeManagerIfExists();
    // The setting "store_ordering_descending": the highest price at the top.
    bool IsStoreOrderingDescending() const;

    // ---- the store generation and presentation

    bool IsStoreV2Enabled() const { return false; }
    bool IsStoreV3Enabled() const override { return true; }
    bool IsFeatureBundlesEnabled() const { return true; }
    bool IsFeatureHomeSalesEnabled() const override { return true; }
    bool ShowRemoveAdsText() const { return false; }
    // The store shown as a popup is on top of the navigation stack.
    bool IsUsingPopupStore() const;
    // Loads the main store's scene once (from Start), as soon as the scene loader and the root's Store page exist,
    // and sets the profile property "is_storev3_enabled".
    engine::Routine LoadStoreScene();
    bool IsStoreSceneLoaded() const { return _isStoreSceneLoaded; }
    // The store screens are not built yet: these log a warning and open nothing.
    void ShowMainStorefront(const std::string& context) override;
    void ShowStorefrontPopup(const std::string& context) override;

    std::uint64_t SubscribePropertyChanged(std::function<void(const std::string&)> handler) override
    {
        return OnPropertyChanged.Subscribe(std::move(handler));
    }
    void UnsubscribePropertyChanged(std::uint64_t token) override { OnPropertyChanged.Unsubscribe(token); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // The start routine: the services, the purchase counts, the handlers; then, once the player is ready to play,
    // start-up is outside its critical section and the server settings are in, purchasing and the updates.
    virtual engine::Routine StartRoutine();

private:
    struct Attempt;

    static bool ReadyForUpdates();
    engine::Routine InitializeManifestRoutine();
    engine::Routine InitializePurchasingRoutine();
    engine::Routine UpdateStoreListingsRoutine();
    engine::Routine QueueStoreUpdateRequest();
    engine::Routine RefreshStoreAfterSeconds(double seconds);
    engine::Routine RecurringRefreshStore();
    void HandleStoreReply(const Response<StoreResponseDto>& reply, const std::shared_ptr<Attempt>& attempt);
    void ServeCachedStore(const std::shared_ptr<Attempt>& attempt);
    void SaveCachedStore(const std::shared_ptr<StoreDto>& store);
    void FailAttempt(const std::shared_ptr<Attempt>& attempt, const std::string& warning);
    void LogStoreError(const std::string& message);
    void OnPurchaseCredited(const PurchaseCreditedEvent& credited);

    Mappings _storefrontMappingsByName;
    std::map<std::string, Listings> _listingsByStorefront;
    std::map<std::string, Listings> _bundlesByStorefront;
    std::map<std::string, Listings> _familyBundlesByStorefront;
    std::map<std::string, std::shared_ptr<StoreListingSkuDto>> _listingsById;
    bool _hasLoggedError = false;
    PurchaseState _purchaseState;
    double _storefrontsRetryPeriod = 1;
    bool _isUpdatingStoreListings = false;
    bool _areListingsOverridden = false;
    std::optional<std::string> _announcedVersion;
    std::shared_ptr<CommodityManifest<VuroDurirozazOzo>> _commodityManifest;
    engine::Coroutine _queueStoreUpdateRequestCoroutine;
    engine::Coroutine _updateStoreListingsCoroutine;
    engine::Coroutine _refreshStoreAfterSecondsRoutine;
    std::vector<SaleEntry> _storeSaleEntries;
    std::vector<SaleEntry> _storeFamilyBundleEntries;
    bool _shouldSkipFirstUpdateOnApplicationPause = true;
    bool _isStoreSceneLoaded = false;
    std::shared_ptr<GenericHandler<PurchaseCreditedEvent>> _purchaseCredited;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The running store catalogue manager, the start-up's registered singleton.
class StorefrontsManagerVeo final : public StorefrontsManager { };

} // namespace ruvo::ui
