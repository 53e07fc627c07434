#pragma once

// StorefrontViewModelVeoV3: the live store screen. It shows one storefront at a time: its title and optional header
// message, its listings in price order with the best value marked, its featured and family bundles, the scratcher
// listings by kind and the maze coins. The listings come from the storefronts manager and are rebuilt as new
// StoreListing objects on every rebuild; the bound collections keep the cells of equal listings through the screen's
// StoreListingComparer. The screen never buys: its cells do, and tell it through the upward message
// "ClickBuyListing", so that leaving without a tap raises LeftStoreWithoutPurchasingEvent, once per leave.
//
// Two kinds of instance: the main store (the scene sets _isMainStorefront), on the root's Store page, loaded once by
// the storefronts manager and switched by StorefrontContextChangedEvent; and the popup store, opened with a
// StorefrontPopupDto through SetData and Show.
//
// Showing never waits for purchasing: the listings are built at once (cells show "Loading" for a price the platform
// store has not given yet) and built again once the real-money purchase manager is ready, so input is never blocked
// while purchasing starts (offline it may never start).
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
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class IMazeManager;

// The press feedback of the store's cells.
struct ShrinkOnPressGrowOnReleaseData {
    std::optional<float> Duration;
    float DownScaleX = 0.97F;
    float DownScaleY = 0.97F;
};

class StorefrontViewModelVeoV3 : public ViewModel, public IStorefrontScreen, public IFullScreenStorefront {
public:
    static constexpr const char* ResetScrollPositionTrigger = "ResetScrollPosition";
    static constexpr const char* StoreTypeMain = "main";
    static constexpr const char* StoreTypePopup = "popup";

    // What one rebuild of the listings gives: the listings in display order, numbered, typed, with their percent
    // bonus and the best value marked, and the scratcher keys they credit in order of first appearance.
    struct BuiltListings {
        std::vector<std::shared_ptr<StoreListing>> Listings;
        std::vector<std::string> CommodityListingOrder;
    };
    // Wraps each listing in a new StoreListing; sorts by price (stable; descending or ascending) unless the
    // storefront is the scratchers' one, which keeps the server's order.
    static BuiltListings BuildListings(
        const StorefrontsManager::Listings& listings, bool keepServerOrder, bool descending, bool isPopup);

    static void Register(engine::TypeRegistry& registry);

    StorefrontViewModelVeoV3();
    ~StorefrontViewModelVeoV3() override;

    // Scene data.
    bool _isMainStorefront = false;
    bool _isEmbedded = false;

    // ---- operations

    void Show(const std::string& storefront) override;
    void Show(const std::string& storefront, std::shared_ptr<StoreMessage> message) override;
    void SetData(const engine::Value& data) override;
    // Sets the storefront and builds its listings once purchasing is ready; on the screen itself.
    void PopulateStorefront(const std::string& storefront);
    void SetVanityInfoPopupInfos(const std::string& itemCommodityKey, const std::string& itemName);
    virtual void PushToRootViewStack() { }

    // ---- commands

    void ShowBonusRolls();
    void OpenScratchers();
    void ShowMazeCoins();
    virtual void Dismiss();
    void ToggleVanityInfoPopup();
    virtual void ClickBuyListing();

    // ---- properties

    std::string Title() const;
    std::string TitleText() const;
    bool ShouldShowAdditionalInfo() const;
    std::string AdditionalInfo() const;
    engine::Value Listings() const { return StoreScreenRules::ListingsValue(_listings); }
    std::int32_t ListingsCount() const { return static_cast<std::int32_t>(_listings.size()); }
    engine::Value NonScratcherStoreListings() const;
    bool NonScratcherStoreListingsBanner() const;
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
    bool ShowFeaturedBundles() const { return true; }
    engine::Value FeaturedBundles() const;
    bool ShowFamilyBundles() const;
    engine::Value FamilyBundles() const;
    bool ShouldShowMarquee() const;
    virtual bool ShowNewScratchersStore() const
    {
        return _storefront == StorefrontsManager::GetScratcherStoreFrontName();
    }
    bool IsOnBonusRolls() const { return _storefront == StorefrontsManager::GetMainStoreFrontName(); }
    bool IsOnScratchers() const { return _storefront == StorefrontsManager::GetScratcherStoreFrontName(); }
    bool IsOnMazeCoins() const { return _storefront == StorefrontsManager::GetMazeStoreFrontName(); }
    engine::Value ScratcherSprite() const;
    bool IsScratchersV2Enabled() const;
    bool ShowScratcherIcon() const;
    bool IsMazeActive() const;
    engine::Value MazeCurrencyIcon() const;
    bool IsCountdownSale() const;
    bool IsVanityInfoPopupActivated() const { return _vanityInfoPopupActivated; }
    const std::string& PopupItemName() const { return _popupItemName; }
    const std::string& PopupItemCommodityKey() const { return _popupItemCommodityKey; }
    bool CanPurchase() const { return !IsTransitioning(); }
    bool IsPopup() const { return _storeFrontPopupDto != nullptr; }
    uikit::Vector2 OverlayPosition() const { return {-205, -10}; }
    bool ShowNoAdsHeader() const { return false; }
    virtual bool ShowListLayout() const { return true; }
    bool RefreshScrollIndicator() const { return true; }
    engine::Value ShrinkOnPressGrowOnReleaseDataValue() const;

    // ---- earning instead of buying (StorefrontEarnButtons.cpp)

    bool StoreHasEarnButtons() const { return IsOnScratchers() || IsOnBonusRolls(); }
    bool IsBonusRollIncentivizedVideoAvailable() const;
    bool ShowScratcherVideoButton() const;
    bool IsMazeIncentivizedVideoAvailable() const;
    bool IsOfferwallAvailable() const;
    bool ShowBonusRollOrMazeVideoButton() const
    {
        return IsBonusRollIncentivizedVideoAvailable() || IsMazeIncentivizedVideoAvailable();
    }
    bool IsAnyEarningAvailable() const
    {
        return IsOfferwallAvailable() || ShowScratcherVideoButton() || ShowBonusRollOrMazeVideoButton();
    }
    virtual uikit::Vector2 ScrollIndicatorBottomPosition() const;
    std::string IncentivizedVideoButtonText() const;
    std::string OfferwallButtonText() const;
    engine::Color WatchVideoButtonColor() const;
    std::string EarnScratchersText() const;
    bool ShowIncentivizedAdButton() const { return _showIncentivizedAdButton; }
    bool ShowIncentivizedMazeCoinsAdButton() const { return _showIncentivizedMazeCoinsAdButton; }
    bool IsIncentivizedMazeCoinsAdLoaded() const { return _isIncentivizedMazeCoinsAdLoaded; }
    void SetShowIncentivizedAdButton(bool show);
    void SetShowIncentivizedMazeCoinsAdButton(bool show);
    void SetIsIncentivizedMazeCoinsAdLoaded(bool loaded);
    void WatchVideo();
    void VisitOfferwall();
    bool IsWaitingForAdToEnd() const { return _waitingForAdToEnd; }
    const std::optional<sdk::Placement>& PendingShowIncentivizedAdPlacement() const
    {
        return _pendingShowIncentivizedAdPlacement;
    }
    const std::optional<sdk::Placement>& PendingShowOfferwallPlacement() const
    {
        return _pendingShowOfferwallPlacement;
    }

    // ---- state the tests and the popup subclass read

    const std::string& Storefront() const { return _storefront; }
    const std::vector<std::shared_ptr<StoreListing>>& CurrentListings() const { return _listings; }
    const std::shared_ptr<StoreMessage>& Message() const { return _message; }
    bool HasAttemptedToPurchase() const { return _hasAttemptedToPurchase; }
    const std::shared_ptr<StorefrontPopupDto>& PopupPayload() const { return _storeFrontPopupDto; }
    bool IsWaitingForPurchasing() const { return _showRoutine.IsRunning() || _loadMainStorefrontCoroutine.IsRunning(); }

    // Scene notifications.
    void OnLoaded();
    void OnDocked();

    // Runs the transition-in steps (ads placements, maze, RewardItemTransitionCompleteEvent) and the transition-out
    // steps (LeftStoreWithoutPurchasingEvent unless a buy button was tapped; pending ad opportunities expire).
    virtual void HandleTransitionIn();
    void HandleTransitionOut();

    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;
    void HandleSegueBegin() override;
    void HandleSegueComplete() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The on-creation hook: the storefront-context handler (the popup store replaces it).
    virtual void OnCreated();

    // Builds the listings (step 1): the storefront's own, else the main storefront's when it has nothing to show.
    void UpdateListings();
    void SetStorefront(const std::string& storefront);
    StorefrontsManager* Manager() const;
    IMazeManager* Maze() const;
    template<class E> void Handle(std::function<void(const E&)> handler);
    // The earn buttons' update: after a change of ad availability or connectivity and after a video or the
    // offerwall ended.
    void UpdateEarnButtons();
    // Which rewarded-video buttons a popup store offers.
    void SetUpPopupAdButtons();
    void ForgetPendingRewardedVideo() { _pendingShowIncentivizedAdPlacement.reset(); }
    void Announce(const char* property);

    std::shared_ptr<StorefrontPopupDto> _storeFrontPopupDto;
    std::string _storefront;

private:
    engine::Value Filtered(const std::function<bool(const StoreListing&)>& keep, bool emptyOnScratchers) const;
    // Waits until the real-money purchase manager is initialised, then builds the listings again.
    engine::Routine RebuildWhenPurchasingReady(engine::Handle<StorefrontViewModelVeoV3> self);
    void ReportAdOpportunities();
    void ExpireAdOpportunities(bool rewardedVideo, bool offerwall);
    bool IsRootOnStorePage() const;

    std::string _popupItemCommodityKey;
    std::string _popupItemName;
    std::vector<std::shared_ptr<StoreListing>> _listings;
    std::vector<std::string> _commodityListingOrder;
    std::shared_ptr<StoreMessage> _message;
    bool _isOnline = true;
    bool _waitingForAdToEnd = false;
    bool _showIncentivizedAdButton = false;
    bool _showIncentivizedMazeCoinsAdButton = false;
    bool _isIncentivizedMazeCoinsAdLoaded = false;
    bool _vanityInfoPopupActivated = false;
    bool _hasAttemptedToPurchase = false;
    // Shown since the last transition in (or Show): a leave is reported once.
    bool _isShown = false;
    // The catalogue changed while the screen was hidden.
    bool _missedStorefrontsUpdate = false;
    engine::Handle<ApplicationRootContentViewModel> _rootContentVm;
    StoreListingComparer _storeListingComparer;
    std::optional<sdk::Placement> _pendingShowIncentivizedAdPlacement;
    std::optional<sdk::Placement> _pendingShowOfferwallPlacement;
    std::vector<std::function<void()>> _unregisterHandlers;
    std::uint64_t _storefrontsToken = 0;
    bool _subscribedToStorefronts = false;
    engine::Coroutine _loadMainStorefrontCoroutine;
    engine::Coroutine _showRoutine;
    ShrinkOnPressGrowOnReleaseData _mainStoreShrinkGrowData;
    ShrinkOnPressGrowOnReleaseData _popupStoreShrinkGrowData;
};

} // namespace ruvo::ui
