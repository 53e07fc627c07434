#pragma once

// The first store generation: a scrolling store for one storefront at a time. It lists the storefront's listings in
// the catalogue's order (no sorting, no featured or family bundles) with the percent bonus of each real-money listing
// and the best value marked, split into remove-ads and other listings and into the four scratcher kinds, under a
// title and an optional header message, with the maze coin state, the promotions marquee and a small information
// popup for a vanity item. Its earn buttons (rewarded videos and the offerwall) are in
// StoreFirstGenerationEarnButtons.cpp; its cells are StorefrontEntryViewModel's.
//
// Four classes: StorefrontViewModel (the store root page when the scene sets _isMainStorefront, or a stand-alone
// store), StorefrontPopupViewModel (the same as a popup), StorefrontViewModelVeo (the list layout, following the
// storefronts manager's StorefrontContextChangedEvent, with overridable earn-button texts and button analytics) and
// StorefrontPopupViewModelVeo (the list layout as a popup whose contents show once the listings are there).
//
// The listing build, the header texts and the ad opportunity reports are the live screen's rules (StoreScreenRules,
// StorefrontViewModelVeoV3::BuildListings). Showing never waits for purchasing: the listings are built at once and
// again once the real-money purchase manager is ready, so input is never blocked while purchasing starts (offline it
// may never start). A leave without a buy tap raises LeftStoreWithoutPurchasingEvent once per leave. Dismiss pops the
// navigation stack's top view, whichever it is.
//
// Every handler and routine it registers goes with it. Main thread.

#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StoreMessage.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/root/ApplicationRootContentViewModel.h"
#include "features/store/StoreScreenKinds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/sdk/Ads.h"
#include "services/ads/AdContexts.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class IMazeManager;

class StorefrontViewModel : public ViewModel, public IStorefrontScreen, public IFullScreenStorefront {
public:
    static constexpr const char* StoreTypeMain = "main";
    static constexpr const char* StoreTypePopup = "popup";

    static void Register(engine::TypeRegistry& registry);

    StorefrontViewModel();
    ~StorefrontViewModel() override;

    // Scene data.
    bool _isMainStorefront = false;
    bool _isEmbedded = false;

    // ---- operations

    void Show(const std::string& storefront) override;
    void Show(const std::string& storefront, std::shared_ptr<StoreMessage> message) override;
    void SetData(const engine::Value& data) override;
    // Loads a storefront into the screen without pushing it (also the message "PopulateStorefront" of a shortfall
    // screen that embeds the store).
    void PopulateStorefront(const std::string& storefront);
    virtual void PushToRootViewStack();
    virtual void HandleTransitionIn();
    void HandleTransitionOut();
    void BuildListings();
    void SetVanityInfoPopupInfos(const std::string& itemCommodityKey, const std::string& itemName);

    // ---- commands

    virtual void Dismiss();
    virtual void ClickBuyListing();
    void ToggleVanityInfoPopup();
    void ShowBonusRolls();
    void ShowMazeCoins();
    void OpenScratchers();

    // ---- properties

    std::string Title() const;
    std::string TitleText() const;
    std::string AdditionalInfo() const;
    bool ShouldShowAdditionalInfo() const { return _message != nullptr; }
    engine::Value Listings() const { return StoreScreenRules::ListingsValue(_listings); }
    std::int32_t ListingsCount() const { return static_cast<std::int32_t>(_listings.size()); }
    engine::Value NonScratcherStoreListings() const;
    bool NonScratcherStoreListingsBanner() const { return !ShowNewScratchersStore() && !_listings.empty(); }
    engine::Value ListingsWithoutAds() const;
    engine::Value ListingsWithAds() const;
    engine::Value ListingsREZ() const;
    engine::Value ListingsSuper() const;
    engine::Value ListingsMega() const;
    engine::Value ListingsCommon() const;
    bool ShowListingsREZ() const;
    bool ShowListingsSuper() const;
    bool ShowListingsMega() const;
    bool ShowListingsCommon() const;
    engine::Value ListingsComparer() const;
    engine::Value CommodityListingOrder() const;
    bool ShowNewScratchersStore() const { return IsOnScratchers(); }
    bool IsOnBonusRolls() const { return _storefront == StorefrontsManager::GetMainStoreFrontName(); }
    bool IsOnScratchers() const { return _storefront == StorefrontsManager::GetScratcherStoreFrontName(); }
    bool IsOnMazeCoins() const { return _storefront == StorefrontsManager::GetMazeStoreFrontName(); }
    bool IsMazeActive() const;
    engine::Value MazeCurrencyIcon() const;
    bool IsCountdownSale() const;
    bool IsScratchersV2Enabled() const;
    engine::Value ScratcherSprite() const;
    bool ShowScratcherIcon() const;
    bool ShouldShowMarquee() const;
    bool IsVanityInfoPopupActivated() const { return _vanityInfoPopupActivated; }
    const std::string& PopupItemName() const { return _popupItemName; }
    const std::string& PopupItemCommodityKey() const { return _popupItemCommodityKey; }
    bool CanPurchase() const { return !IsTransitioning(); }
    bool RefreshScrollIndicator() const { return true; }
    uikit::Vector2 OverlayPosition() const { return {-205, -10}; }
    bool ShowNoAdsHeader() const { return false; }
    virtual bool ShowListLayout() const { return false; }
    virtual bool IsPopup() const { return false; }
    virtual uikit::Vector2 ScrollIndicatorBottomPosition() const;

    // ---- earning instead of buying (StoreFirstGenerationEarnButtons.cpp)

    bool IsIncentivizedVideoAvailable() const;
    bool ShowScratcherVideoButton() const;
    bool IsOfferwallAvailable() const;
    bool IsAnyEarningAvailable() const
    {
        return IsIncentivizedVideoAvailable() || ShowScratcherVideoButton() || IsOfferwallAvailable();
    }
    bool StoreHasEarnButtons() const { return IsOnScratchers() || IsOnBonusRolls(); }
    std::string EarnScratchersText() const;
    bool ShowIncentivizedAdButton() const { return _showIncentivizedAdButton; }
    std::string IncentivizedBonusRollsAdButtonText() const;
    bool ShowIncentivizedMazeCoinsAdButton() const { return _showIncentivizedMazeCoinsAdButton; }
    bool IsIncentivizedMazeCoinsAdLoaded() const { return _isIncentivizedMazeCoinsAdLoaded; }
    std::string IncentivizedMazeCoinsAdButtonText() const;
    virtual void WatchVideo();
    void WatchScratcherVideo();
    virtual void VisitOfferwall();
    void WatchIncentivizedBonusRollsAd();
    void WatchIncentivizedMazeCoinsAd();
    // The earn buttons' update: after a change of ad availability or connectivity and after a video or the offerwall
    // started by the store's own earn buttons ended.
    void UpdateProperties();
    void UpdateMazeCoinButtons();

    // ---- state the tests read

    const std::string& Storefront() const { return _storefront; }
    const std::vector<std::shared_ptr<StoreListing>>& CurrentListings() const { return _listings; }
    const std::vector<std::string>& CurrentCommodityListingOrder() const { return _commodityListingOrder; }
    const std::shared_ptr<StoreMessage>& Message() const { return _message; }
    bool HasAttemptedToPurchase() const { return _hasAttemptedToPurchase; }
    bool IsWaitingForAdToEnd() const { return _waitingForAdToEnd; }
    const std::shared_ptr<StorefrontPopupDto>& PopupPayload() const { return _storeFrontPopupDto; }
    const std::optional<sdk::Placement>& PendingShowIncentivizedAdPlacement() const
    {
        return _pendingShowIncentivizedAdPlacement;
    }
    const std::optional<sdk::Placement>& PendingShowOfferwallPlacement() const
    {
        return _pendingShowOfferwallPlacement;
    }
    bool IsCurrentView() const;
    // The placement of a bonus-roll or maze coin video: the popup data's when it carries one, else the reward
    // placement of the context on the screen.
    sdk::Placement ChosenPlacement(ads::IncentivizedVideoContext context, const char* screen) const;

    // Scene notifications.
    void OnLoaded();
    void OnDocked();

    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;
    void HandleSegueBegin() override;
    void HandleSegueComplete() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The creation hook: nothing here; the list-layout forms register their handlers.
    virtual void OnCreated() { }
    template<class E> void Handle(std::function<void(const E&)> handler);
    void Announce(const char* property);
    void SetStorefront(const std::string& storefront);
    IMazeManager* Maze() const;
    // Tells the list-layout forms that a tap on an earn button was made (the button's analytics).
    virtual void OnEarnButtonTapped(const char* /*buttonName*/) { }

    std::string _storefront;
    std::shared_ptr<StorefrontPopupDto> _storeFrontPopupDto;

private:
    engine::Value Filtered(const std::function<bool(const StoreListing&)>& keep, bool emptyOnScratchers) const;
    // Builds the listings again once the real-money purchase manager is ready; the routine ends with the screen.
    // The main storefront's and the show's routines run on the application host, PopulateStorefront's on the screen.
    enum class PurchasingWait { MainStorefront, Show, OwnedByScreen };
    void RebuildWhenPurchasingReady(PurchasingWait wait);
    engine::Routine WaitForPurchasing(engine::Handle<StorefrontViewModel> self);
    void ReportRewardedVideoOpportunity(ads::IncentivizedVideoContext context);
    void ReportOfferwallOpportunity();
    bool IsRootOnStorePage() const;
    void OnRewardedVideoEnded(bool success);

    std::string _popupItemCommodityKey;
    std::string _popupItemName;
    std::vector<std::shared_ptr<StoreListing>> _listings;
    std::vector<std::string> _commodityListingOrder;
    std::shared_ptr<StoreMessage> _message;
    bool _isOnline = true;
    bool _vanityInfoPopupActivated = false;
    bool _hasAttemptedToPurchase = false;
    // Shown since the last transition in (or Show): a leave is reported once.
    bool _isShown = false;
    engine::Handle<ApplicationRootContentViewModel> _rootContentVm;
    bool _waitingForAdToEnd = false;
    StoreListingComparer _storeListingComparer;
    std::optional<sdk::Placement> _pendingShowIncentivizedAdPlacement;
    std::optional<sdk::Placement> _pendingShowOfferwallPlacement;
    std::vector<std::function<void()>> _unregisterHandlers;
    engine::Coroutine _loadMainStorefrontCoroutine;
    engine::Coroutine _showRoutine;
    bool _showIncentivizedAdButton = false;
    bool _showIncentivizedMazeCoinsAdButton = false;
    bool _isIncentivizedMazeCoinsAdLoaded = false;
    std::uint64_t _storefrontsToken = 0;
    bool _subscribedToStorefronts = false;
};

// The first-generation store as a popup.
class StorefrontPopupViewModel final : public StorefrontViewModel, public IPopupStorefront {
public:
    static void Register(engine::TypeRegistry& registry);
    bool IsPopup() const override { return true; }
    uikit::Vector2 ScrollIndicatorBottomPosition() const override { return {0, 10}; }
};

// The list layout: follows the storefronts manager's store context; its earn buttons' texts may be overridden by
// the game settings, and their taps are reported to the analytics.
class StorefrontViewModelVeo : public StorefrontViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    bool ShowListLayout() const override { return true; }
    void HandleTransitionIn() override;

    bool ShouldOverrideButtonText() const;
    std::string IncentivizedVideoButtonTextBonusRoll() const;
    std::string IncentivizedVideoButtonTextScratcher() const;
    std::string OfferwallButtonText() const;

protected:
    void OnCreated() override;
    void OnEarnButtonTapped(const char* buttonName) override;
};

// The list layout as a popup: its contents (the panel of the store's visuals) show and transition in once the
// listings are built, and it closes when the purchase-thanks prompt opens over it.
class StorefrontPopupViewModelVeo final : public StorefrontViewModelVeo, public IPopupStorefront {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene data: the popup's body.
    engine::Handle<ViewModel> _contents;

    bool IsPopup() const override { return true; }
    uikit::Vector2 ScrollIndicatorBottomPosition() const override { return {0, 10}; }
    void Show(const std::string& storefront) override;
    using StorefrontViewModel::Show;
    void PushToRootViewStack() override;
    void Dismiss() override;

protected:
    void OnCreated() override;
};

} // namespace ruvo::ui
