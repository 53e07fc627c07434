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
struct DeepLinkRequestedEvent;
struct PurchaseCountDto;
struct VuroDurirozazOzo;
template<class T> class GenericHandler;
template<class T> class CommodityManifest;
} // namespace ruvo

namespace ruvo::ui {

class ApplicationRootViewModelVeo;
class IMazeManager;
class StoreListing;
struct PurchaseCreditedEvent;
struct StoreMessage;

struct StorefrontPopupDto : PopupDtoBase {
    // The class name of the store view model that opens (the scene list's name).
    std::string StoreFrontType;
    std::string Context;
    bool ShowIncentivizedAdButton = false;
    sdk::Placement AdPlacement;
};

// The main store page was asked to show a storefront; FromDeeplink when a deep link asked for it.
struct StorefrontContextChangedEvent {
    std::string Context;
    bool FromDeeplink = false;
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

    // ---- show requests (the current store generation; the older screens are not part of this game)

    static constexpr double StorefrontShownEventTimeOut = 3;
    // The class names by which the scene list names the store screens' view models.
    static constexpr const char* StoreViewModelClass = "StorefrontViewModelVeoV3";
    static constexpr const char* PopupStoreViewModelClass = "StorefrontPopupViewModelVeoV3";
    static constexpr const char* BundlePopupViewModelClass = "BundlePurchasePopupViewModel";
    // The earlier store generations' screens by the legacy flag, as the scene list names their view models: the main
    // store, the popup store and the shortfall screen. Only those generations' show requests read them; this
    // generation's open the live store instead.
    static const char* GetStorefrontViewModelClass(bool legacy)
    {
        return legacy ? "StorefrontLegacyViewModel" : "StorefrontViewModel";
    }
    static const char* GetPopupStorefrontViewModelClass(bool legacy)
    {
        return legacy ? "StorefrontPopupLegacyViewModel" : "StorefrontPopupViewModel";
    }
    static const char* GetInsufficientInventoryViewModelClass(bool legacy)
    {
        return legacy ? "InsufficientInventoryLegacyViewModel" : "InsufficientInventoryViewModel";
    }
    // The first generation's popup store with a message, when neither later generation is switched on.
    static constexpr const char* FirstGenerationPopupStoreViewModelClass = "StorefrontPopupViewModelVeo";
    // The context of purchases that a deep link starts.
    static constexpr const char* DeepLinkContext = "link";

    // Whether the root screen's store page has its content, which a store deep link waits for; none: the root
    // screen's own answer. Tests replace it.
    static inline engine::Hook<bool()> IsStorePageReady {
        "StorefrontsManager::IsStorePageReady", engine::OptionalHook {}};
    // The running manager, or none.
    static StorefrontsManager* Instance();
    // Opens the main store page inside the root screen; a deep link being answered is answered also when there is
    // no root screen yet.
    void ShowMainStorefront(const std::string& context, const DeepLinkRequestedEvent* evt);
    void ShowMainStorefront(const std::string& context) override { ShowMainStorefront(context, nullptr); }
    void ShowStorefrontPopup(const std::string& context) override
    {
        ShowStorefrontPopup(context, false, sdk::Placement::NonePlacement(), nullptr);
    }
    void ShowStorefrontPopup(const std::string& context, bool showIncentivizedAdButton) override
    {
        ShowStorefrontPopup(context, showIncentivizedAdButton, sdk::Placement::NonePlacement(), nullptr);
    }
    // The popup store with the shortage of what the player tried to buy at its top.
    void ShowStorefrontWithMessage(std::int32_t quantityLacking, const std::string& commodityKeyLacking,
        const std::string& actionText, const std::string& context);
    // Loads the store screen's scene, once per process, as soon as the scene loader and the root's Store page
    // (where the main store docks) exist; the handler runs when it is loaded.
    void LoadStoreScene(std::function<void()> loadSceneHandler);
    bool IsStoreSceneLoaded() const { return _isStoreSceneLoaded; }
    // Raises StoreShownEvent once the context has a mapping, or after StorefrontShownEventTimeOut seconds of the
    // server clock with the name "fail_loaded".
    engine::Routine RaiseStoreShownEventOnceStorefrontIsReady(std::string context);
    // The context last asked to be shown; none before the first request.
    const std::optional<std::string>& GetContext() const { return _context; }
    // Answers a store deep link (host "store", the store paths).
    engine::Routine HandleDeeplink(DeepLinkRequestedEvent evt);
    // "ScratchersStore" for every context that begins with "Scratchers".
    static std::string GetContextForDeepLink(const std::string& context);

    // ---- the tabbed store (StorefrontsManagerTabbedStore.cpp): picked only while IsStoreV2Enabled, which is off

    static constexpr const char* TabbedStoreViewModelClass = "StorefrontViewModelVeoV2";
    static constexpr const char* TabbedPopupStoreViewModelClass = "StorefrontPopupViewModelVeoV2";
    // Loads the tabbed popup's scene and shows the context there with the dismiss callback; then the store-shown
    // event.
    void ShowTabbedStorefrontPopup(const std::string& context, std::function<void()> onDismiss);
    // The same scene, shown with the message; then the store-shown event.
    void ShowTabbedStorefrontWithMessage(std::shared_ptr<StoreMessage> message, const std::string& context);
    // The context the tabbed main store opens: the asked one when it is an active store tab, else the main
    // storefront.
    std::string TabbedMainStoreContext(const std::string& context) const;

    // ---- in-game and free purchases

    // A listing with a debit whose first line item costs nothing.
    static bool IsFreePurchase(const StoreListingSkuDto* listing);
    // A listing priced in a commodity of the manifest that is not real money.
    static bool IsInGameCurrencyPurchase(const StoreListingSkuDto* listing);
    // Both ask the player first and then have the server buy the listing ("store/internal/purchase"). The start
    // handler runs when the request is about to go, the completion handler exactly once with whether the purchase
    // was credited; neither runs when there is no commodity manifest yet (or no listing), and then the answer is
    // false, so that a caller waiting for the completion knows that none will come.
    bool BuyWithInGameCommodity(const std::shared_ptr<StoreListingSkuDto>& listing, const std::string& context,
        std::function<void()> purchaseStartHandler, std::function<void(bool)> purchaseCompletionHandler);
    bool BuyFree(const std::shared_ptr<StoreListingSkuDto>& listing, const std::string& context,
        std::function<void()> purchaseStartHandler, std::function<void(bool)> purchaseCompletionHandler);
    // The names of what the listing credits, joined with " + "; empty with a warning when none is known.
    static std::string GetItemText(
        const StoreListingSkuDto* listing, const std::shared_ptr<CommodityManifest<VuroDurirozazOzo>>& manifest);
    void ShowInsufficientCurrencyPopup(const std::string& costCommodityKey);
    // Opens the bundle popup for a family bundle, closing a popup store that is on top.
    void OpenBundlePurchasePopup(const std::shared_ptr<StoreListing>& listing, bool isPopupStore);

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
    engine::Routine LoadStoreSceneWhenReady(std::function<void()> loadSceneHandler);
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
    // Loads the popup store's scene and shows the context with the message there.
    void ShowPopupStoreWithMessage(std::shared_ptr<StoreMessage> message, const std::string& context);
    void PurchaseInternal(const std::shared_ptr<StoreListingSkuDto>& listing, std::string costKey, bool isFree,
        std::function<void(bool)> purchaseCompletionHandler);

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
    std::shared_ptr<GenericHandler<PurchaseCreditedEvent>> _purchaseCredited;
    std::shared_ptr<GenericHandler<DeepLinkRequestedEvent>> _deepLinkRequested;
    std::optional<std::string> _context;
    bool _isStoreSceneLoaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The running store catalogue manager, the start-up's registered singleton.
class StorefrontsManagerVeo final : public StorefrontsManager { };

} // namespace ruvo::ui
