#pragma once

// StorefrontViewModelVeoV2: the tabbed store. It shows one tab per active storefront (the setting
// "active-store-tabs"): a strip of tab buttons and one content panel per tab, both made by collection bindings from
// StoreTabs and StoreTabContents, and it has the panels fill their listings one after another with growing delays
// (StoreListingsRefreshEvent). Its earn buttons offer the bonus-roll and scratcher rewarded videos and the offerwall.
// One class serves two uses: with _isMainStorefront it is the main store of the root's Store page, switched by
// StorefrontContextChangedEvent; without it, it is the base of the popup store (StorefrontPopupViewModelVeoV2).
//
// The main store waits for its own panels before it fills them: it counts the set-up events of its own kind (never
// a popup's) against the panels it actually made, and gives up waiting after a second, so that a skipped tab or a
// missed event never leaves it unfilled. Waiting for purchasing to start never blocks input: the store shows at once
// and the scroll indicator is refreshed once purchasing is ready. Leaving without a credited purchase since the last
// transition in raises LeftStoreWithoutPurchasingEvent.
//
// Every handler and routine it registers goes with it. Main thread.

#include "features/economy/store/StoreMessage.h"
#include "features/economy/store/StoreTabEvents.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/root/ApplicationRootContentViewModel.h"
#include "features/store/StoreScreenKinds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/sdk/Ads.h"
#include "platform/ui/ToolkitTypes.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

class IMazeManager;

class StorefrontViewModelVeoV2 : public ViewModel, public IStorefrontScreen, public IFullScreenStorefront {
public:
    static constexpr const char* StoreTypeMain = "main";
    static constexpr const char* StoreTypePopup = "popup";
    // How long a store waits for its panels before it fills whatever it has.
    static constexpr double TabContentsTimeOut = 1;

    static void Register(engine::TypeRegistry& registry);

    StorefrontViewModelVeoV2();
    ~StorefrontViewModelVeoV2() override;

    // Scene data.
    bool _isMainStorefront = false;
    int _maxNumberOfTabsToDisplayInFull = 3;
    float _secondsToWaitBetweenPopulatingSecondaryTabs = 1.3F;

    // ---- operations

    void SetData(const engine::Value& data) override;
    void Show(const std::string& storefront) override;
    void Show(const std::string& storefront, std::shared_ptr<StoreMessage> message) override;
    void SelectTab(const std::string& tabId);
    // Rebuilds the tab and content lists from the active tabs.
    void PopulateTabs();
    // Starts the listing population on the screen (none: the first active tab is selected).
    void StartPopulateListings(std::optional<std::string> selectedStoreFront, bool raiseStoreTabEvent);
    // The active tab names: the setting "active-store-tabs", else the main storefront alone.
    std::vector<std::string> ActiveStoreTabs() const;
    void SetVanityInfoPopupInfos(const std::string& itemCommodityKey, const std::string& itemName);

    // ---- commands

    virtual void WatchIncentivizedAd();
    virtual void ClickBuyListing() { }
    virtual void Dismiss();
    virtual void WatchVideo();
    void WatchScratcherVideo();
    virtual void VisitOfferwall();
    void ShowBonusRolls();
    void ShowMazeCoins();
    void OpenScratchers();
    void ShowLootInfo();
    void ToggleVanityInfoPopup();

    // ---- properties

    engine::Value StoreTabs() const;
    engine::Value StoreTabContents() const;
    bool UseCondensedTabs() const { return _useCondensedTabs; }
    bool IsIncentivizedVideoAvailable() const;
    bool IsOfferwallAvailable() const;
    bool ShowScratcherVideoButton() const;
    bool IsAnyEarningAvailable() const
    {
        return IsIncentivizedVideoAvailable() || IsOfferwallAvailable() || ShowScratcherVideoButton();
    }
    virtual uikit::Vector2 ScrollIndicatorBottomPosition() const;
    bool ShowScratchersInfoIcon() const;
    std::string CoinsText() const;
    std::string AdditionalInfo() const;
    bool ShouldShowAdditionalInfo() const { return _message != nullptr; }
    bool ShowIncentivizedAdButton() const { return _showIncentivizedAdButton; }
    std::string IncentivizedAdButtonText() const;
    std::string IncentivizedVideoButtonTextBonusRoll() const;
    std::string IncentivizedVideoButtonTextScratcher() const;
    std::string OfferwallButtonText() const;
    std::string EarnScratchersText() const;
    engine::Value ScratcherSprite() const;
    bool ShouldShowMarquee() const;
    bool IsLoading() const { return _isLoading; }
    bool IsOnScratchers() const { return _storefront == StorefrontsManager::GetScratcherStoreFrontName(); }
    bool IsOnBonusRolls() const { return _storefront == StorefrontsManager::GetMainStoreFrontName(); }
    bool IsOnMazeCoins() const { return _storefront == StorefrontsManager::GetMazeStoreFrontName(); }
    bool StoreHasEarnButtons() const { return IsOnScratchers() || IsOnBonusRolls(); }
    bool IsMazeActive() const;
    engine::Value MazeCurrencyIcon() const;
    bool IsCountdownSale() const;
    std::string Title() const;
    std::string TitleText() const;
    bool CanPurchase() const { return !IsTransitioning(); }
    bool RefreshScrollIndicator() const { return true; }
    uikit::Vector2 OverlayPosition() const { return {-205, -10}; }
    bool ShowNoAdsHeader() const { return false; }
    bool ShowListLayout() const { return true; }
    bool ShowScratcherIcon() const;
    bool IsVanityInfoPopupActivated() const { return _vanityInfoPopupActivated; }
    const std::string& PopupItemName() const { return _popupItemName; }
    const std::string& PopupItemCommodityKey() const { return _popupItemCommodityKey; }
    bool IsPopup() const { return !_isMainStorefront; }

    // ---- state the tests and the popup read

    const std::string& Storefront() const { return _storefront; }
    const std::shared_ptr<StoreMessage>& Message() const { return _message; }
    const std::shared_ptr<StorefrontPopupDto>& PopupPayload() const { return _model; }
    const std::optional<std::vector<std::shared_ptr<StoreTabData>>>& Tabs() const { return _storeTabs; }
    const std::optional<std::vector<std::shared_ptr<StoreTabContentData>>>& TabContents() const
    {
        return _storeTabContents;
    }
    bool HasCompletedToPurchase() const { return _hasCompletedToPurchase; }
    bool IsWaitingForTabContents() const { return _waitForTabContents.IsRunning(); }
    bool IsWaitingForAdToEnd() const { return _waitingForAdToEnd; }

    // Scene notifications.
    void OnLoaded();
    void OnDocked();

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

    StorefrontsManager* Manager() const;
    IMazeManager* Maze() const;
    template<class E> void Handle(std::function<void(const E&)> handler);
    void Announce(const char* property);
    // The ad-property update: after a change of ad availability or connectivity and after a video or the offerwall.
    void UpdateProperties();
    // Keeps the message and raises the header's properties.
    void SetMessage(std::shared_ptr<StoreMessage> message);
    bool IsTopOfStack() const;

    std::string _storefront;
    std::shared_ptr<StorefrontPopupDto> _model;
    std::shared_ptr<StoreMessage> _message;

private:
    engine::Routine TabSetUp();
    engine::Routine PopulateListings(std::optional<std::string> selectedStoreFront, bool raiseStoreTabEvent);
    engine::Routine PopulateListingsAfterPopulateTabs(std::optional<std::string> selectedStoreFront);
    engine::Routine SelectAfterTabs(std::string tabId);
    static engine::Routine WaitForPurchasing(engine::Handle<StorefrontViewModelVeoV2> self);
    void StopCountingTabContents();
    void ReportRewardedVideoOpportunity(bool scratcher);
    void ReportOfferwallOpportunity();
    void ExpireOpportunities();
    void ShowRewardedVideo(bool scratcher);
    bool IsRootOnStorePage() const;
    void ScrollToTop();

    std::string _popupItemCommodityKey;
    std::string _popupItemName;
    bool _vanityInfoPopupActivated = false;
    std::optional<std::vector<std::shared_ptr<StoreTabData>>> _storeTabs;
    std::optional<std::vector<std::shared_ptr<StoreTabContentData>>> _storeTabContents;
    bool _useCondensedTabs = false;
    std::optional<std::string> _deeplinkToTab;
    bool _enteredFromDomainEvent = false;
    bool _isOnline = true;
    bool _waitingForAdToEnd = false;
    bool _hasCompletedToPurchase = false;
    bool _showIncentivizedAdButton = false;
    std::optional<sdk::Placement> _pendingShowIncentivizedAdPlacement;
    std::optional<sdk::Placement> _pendingShowOfferwallPlacement;
    bool _preloaderFinished = false;
    bool _isLoading = false;
    // Shown since the last transition in: a leave is reported once.
    bool _isShown = false;
    engine::Handle<ApplicationRootContentViewModel> _rootContentVm;
    std::vector<std::function<void()>> _unregisterHandlers;
    std::uint64_t _storefrontsToken = 0;
    // The manager subscribed to, compared only: it may be gone.
    const StorefrontsManager* _subscribedTo = nullptr;
    engine::Coroutine _tabSetUp;
    engine::Coroutine _waitForTabContents;
    engine::Coroutine _selectAfterTabs;
    engine::Coroutine _loadMainStorefront;
    engine::Coroutine _waitForPurchasing;
    std::shared_ptr<GenericHandler<StoreTabContentSetupEvent>> _tabContentCounter;
};

} // namespace ruvo::ui
