/*
 * Runs the store screen: it decides which tabs exist, fills them with listings, follows the
 * selected tab and answers the properties the views bind to. In the main store, Awake starts a
 * wait for settings, storefront mappings and purchasing, after which PopulateTabs builds the tab
 * and panel lists. PopulateListings then raises one staggered refresh event per active tab, and a
 * StoreTabChangeEvent comes back through SelectTab, which moves _storefront and announces the
 * properties that depend on it. Most of the event handling belongs to the main store alone, as
 * chosen by _isMainStorefront. Handlers and application coroutines can outlast the screen's own
 * work, so OnDestroy has to undo each of them.
 */
#include "features/economy/store/StorefrontViewModelVeoV2.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontEvents.h"
#include "features/gacha/IGachaManager.h"
#include "features/gacha/ScratchersInfoPopupDto.h"
#include "features/maze/IMazeManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "services/ads/AdsEvents.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/CommodityService.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/overlays/BusySpinner.h"
#include "ui/shell/Preloader.h"
#include "ui/theming/StaticImages.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

// Returns null while the purchasing service is not registered, so callers test the pointer before
// asking whether it is initialized.
InAppPurchaseManager* Purchasing()
{
    return CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
}

bool IsPurchasingReady()
{
    const auto* purchasing = Purchasing();
    return purchasing && purchasing->IsInitialized();
}

// Needs both the service and its manifest. A registered service whose manifest has not arrived
// still counts as not loaded, which keeps PopulateListings waiting.
bool IsManifestLoaded()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    return service && service->CommodityManifest();
}

// A list that was never built and a list that is empty both come out as an empty sequence, so
// bindings cannot tell them apart. Code that needs the difference has to test the optional itself,
// as SelectTab and PopulateListings do.
template<class T> engine::Value Boxed(const std::optional<std::vector<std::shared_ptr<T>>>& list)
{
    engine::Sequence elements;
    if (list)
        for (const auto& element : *list)
            elements.push_back(engine::Value::Boxed(element));
    return engine::Value(std::move(elements));
}

} // namespace

// ---- registration

void StorefrontViewModelVeoV2::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontViewModelVeoV2;
    // A second call leaves the existing definition alone instead of defining the type twice.
    if (registry.Find(typeid(VM)))
        return;
    // The strings are the names the rest of the class passes to Announce, so renaming a property
    // here means renaming it at every Announce call too.
    registry.Define<VM, ViewModel>("StorefrontViewModelVeoV2")
        .Creatable()
        .Setting("_isMainStorefront", &VM::_isMainStorefront)
        .Setting("_maxNumberOfTabsToDisplayInFull", &VM::_maxNumberOfTabsToDisplayInFull)
        .Setting("_secondsToWaitBetweenPopulatingSecondaryTabs", &VM::_secondsToWaitBetweenPopulatingSecondaryTabs)
        .Property("StoreTabs", &VM::StoreTabs)
        .Property("StoreTabContents", &VM::StoreTabContents)
        .Property("UseCondensedTabs", &VM::UseCondensedTabs)
        .Property("IsIncentivizedVideoAvailable", &VM::IsIncentivizedVideoAvailable)
        .Property("IsOfferwallAvailable", &VM::IsOfferwallAvailable)
        .Property("ShowScratcherVideoButton", &VM::ShowScratcherVideoButton)
        .Property("IsAnyEarningAvailable", &VM::IsAnyEarningAvailable)
        .Property("ScrollIndicatorBottomPosition", &VM::ScrollIndicatorBottomPosition)
        .Property("ShowScratchersInfoIcon", &VM::ShowScratchersInfoIcon)
        .Property("CoinsText", &VM::CoinsText)
        .Property("AdditionalInfo", &VM::AdditionalInfo)
        .Property("ShouldShowAdditionalInfo", &VM::ShouldShowAdditionalInfo)
        .Property("ShowIncentivizedAdButton", &VM::ShowIncentivizedAdButton)
        .Property("IncentivizedAdButtonText", &VM::IncentivizedAdButtonText)
        .Property("IncentivizedVideoButtonTextBonusRoll", &VM::IncentivizedVideoButtonTextBonusRoll)
        .Property("IncentivizedVideoButtonTextScratcher", &VM::IncentivizedVideoButtonTextScratcher)
        .Property("OfferwallButtonText", &VM::OfferwallButtonText)
        .Property("EarnScratchersText", &VM::EarnScratchersText)
        .Property("ScratcherSprite", &VM::ScratcherSprite)
        .Property("ShouldShowMarquee", &VM::ShouldShowMarquee)
        .Property("IsLoading", &VM::IsLoading)
        .Property("IsOnScratchers", &VM::IsOnScratchers)
        .Property("IsOnBonusRolls", &VM::IsOnBonusRolls)
        .Property("IsOnMazeCoins", &VM::IsOnMazeCoins)
        .Property("StoreHasEarnButtons", &VM::StoreHasEarnButtons)
        .Property("IsMazeActive", &VM::IsMazeActive)
        .Property("MazeCurrencyIcon", &VM::MazeCurrencyIcon)
        .Property("IsCountdownSale", &VM::IsCountdownSale)
        .Property("Title", &VM::Title)
        .Property("TitleText", &VM::TitleText)
        .Property("CanPurchase", &VM::CanPurchase)
        .Property("RefreshScrollIndicator", &VM::RefreshScrollIndicator)
        .Property("OverlayPosition", &VM::OverlayPosition)
        .Property("ShowNoAdsHeader", &VM::ShowNoAdsHeader)
        .Property("ShowListLayout", &VM::ShowListLayout)
        .Property("ShowScratcherIcon", &VM::ShowScratcherIcon)
        .Property("IsVanityInfoPopupActivated", &VM::IsVanityInfoPopupActivated)
        .Property("PopupItemName", &VM::PopupItemName)
        .Property("PopupItemCommodityKey", &VM::PopupItemCommodityKey)
        .Property("IsPopup", &VM::IsPopup)
        .Method("WatchIncentivizedAd", &VM::WatchIncentivizedAd)
        .Method("ClickBuyListing", &VM::ClickBuyListing)
        .Method("Dismiss", &VM::Dismiss)
        .Method("WatchVideo", &VM::WatchVideo)
        .Method("WatchScratcherVideo", &VM::WatchScratcherVideo)
        .Method("VisitOfferwall", &VM::VisitOfferwall)
        .Method("ShowBonusRolls", &VM::ShowBonusRolls)
        .Method("ShowMazeCoins", &VM::ShowMazeCoins)
        .Method("OpenScratchers", &VM::OpenScratchers)
        .Method("ShowLootInfo", &VM::ShowLootInfo)
        .Method("ToggleVanityInfoPopup", &VM::ToggleVanityInfoPopup)
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("OnDocked", &VM::OnDocked);
}

StorefrontViewModelVeoV2::StorefrontViewModelVeoV2() = default;

StorefrontViewModelVeoV2::~StorefrontViewModelVeoV2() = default;

// ---- life cycle

template<class E> void StorefrontViewModelVeoV2::Handle(std::function<void(const E&)> handler)
{
    auto registration = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
    // The closure keeps the registration alive and knows the event type, so OnDestroy can undo
    // handlers of different event types from one plain list. Handlers capture this, which is why
    // each must go through here or be unregistered by hand.
    _unregisterHandlers.push_back([registration] { DomainEvents::UnregisterDomainEventHandler<E>(*registration); });
}

// A store that is not the main one registers only the purchase-credited handler here. Tabs, tab
// selection and context changes are wired for the main store alone.
void StorefrontViewModelVeoV2::Awake()
{
    ViewModel::Awake();
    if (_isMainStorefront) {
        Handle<ForceStoreFrontTransitionInEvent>(
            [this](const ForceStoreFrontTransitionInEvent&) { HandleTransitionIn(); });
        Handle<StorefrontContextChangedEvent>([this](const StorefrontContextChangedEvent& changed) {
            _enteredFromDomainEvent = true;
            // Asking for the storefront already held skips Show unless the request came from a
            // deeplink. The tab change below is raised in either case, so SelectTab still runs.
            if (changed.Context != _storefront || changed.FromDeeplink) {
                Show(changed.Context);
                _deeplinkToTab = changed.Context;
            }
            // Only the main store hears context changes; its flag says it is not the popup class.
            DomainEvents::Raise(StoreTabChangeEvent {IsPopup(), changed.Context});
        });
        Handle<ShowSpinnerEvent>([this](const ShowSpinnerEvent& spinner) {
            _isLoading = spinner.Show;
            Announce("IsLoading");
        });
        _tabSetUp = StartCoroutine(TabSetUp());
        // PopulateListings reads this flag and holds the listings back until it is set, as long as
        // a preloader view model is registered.
        Handle<shell::PreloaderFinishedEvent>(
            [this](const shell::PreloaderFinishedEvent&) { _preloaderFinished = true; });
    }
    Handle<PurchaseCreditedEvent>([this](const PurchaseCreditedEvent&) { _hasCompletedToPurchase = true; });
    if (_isMainStorefront) {
        Handle<StoreShownEvent>([this](const StoreShownEvent&) { ScrollToTop(); });
        Handle<StoreTabChangeEvent>([this](const StoreTabChangeEvent& change) { SelectTab(change.TabId); });
        Handle<OnboardingCompletedEvent>([this](const OnboardingCompletedEvent& completed) {
            // Other phases are ignored; finishing the core loop or the whole onboarding makes
            // every bound property be read again.
            if (completed.PhaseCompleted != OnboardingPhase::CoreLoop
                && completed.PhaseCompleted != OnboardingPhase::All)
                return;
            auto* commodities = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
            // With no commodity service there is nothing to wait for, so the properties are raised
            // at once, just as when the manifest is already loaded.
            if (!commodities || commodities->CommodityManifest()) {
                RaiseAllPropertiesChanged();
                return;
            }
            // The manifest is not in yet: the properties are raised once it is.
            Handle<CommoditiesUpdatedEvent>([this](const CommoditiesUpdatedEvent&) { RaiseAllPropertiesChanged(); });
        });
    }
}

void StorefrontViewModelVeoV2::OnLoaded()
{
    // _subscribedTo makes the subscription happen once even if OnLoaded runs again. If no manager
    // exists yet, it stays null and a later call can still subscribe.
    if (_isMainStorefront && !_subscribedTo)
        if (auto* manager = Manager()) {
            _storefrontsToken = manager->SubscribePropertyChanged([this](const std::string& property) {
                // Changes to other properties, an inactive screen and a screen with no storefront
                // chosen yet are all ignored, because a refill would have no visible target or no
                // tab to select.
                if (property != StorefrontsManager::StoreFrontProperty || !GetGameObject().ActiveInHierarchy()
                    || _storefront.empty())
                    return;
                const auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
                // The refill is skipped while the root is on the store page, so listings are not
                // repopulated by this path under a player who is browsing them.
                if (!root || root->ActivePage() != RootScreens::Store)
                    StartPopulateListings(_storefront, true);
            });
            _subscribedTo = manager;
        }
    Handle<ScratchersV2ReadyEvent>([this](const ScratchersV2ReadyEvent&) {
        Announce("EarnScratchersText");
        Announce("ScratcherSprite");
    });
    Handle<ConnectivityChangedEvent>([this](const ConnectivityChangedEvent& changed) {
        _isOnline = changed.IsOnline;
        UpdateProperties();
    });
    Handle<ads::AdsAvailabilityChangedEvent>([this](const ads::AdsAvailabilityChangedEvent&) { UpdateProperties(); });
    if (_isMainStorefront) {
        // This must come before the subscription above can act, since its callback returns early
        // while _storefront is empty.
        _storefront = StorefrontsManager::GetMainStoreFrontName();
        // Purchasing may never start offline: nothing waits on it here, the store is usable at once.
        TandriApplication::StopApplicationCoroutine(_loadMainStorefront, "LoadMainStorefront");
        _loadMainStorefront = TandriApplication::StartApplicationCoroutine(
            WaitForPurchasing(engine::Handle<StorefrontViewModelVeoV2>(this)), "LoadMainStorefront");
        Handle<RootViewActivePageWillChangeEvent>([this](const RootViewActivePageWillChangeEvent& change) {
            const auto* content = _rootContentVm.Get();
            // Only a real departure counts: the previous page is the store, the next one is not,
            // and the surrounding content is visible. The content handle is filled by OnDocked;
            // while it is empty, nothing happens here.
            if (change.PrevScreen == RootScreens::Store && change.ActiveScreen != RootScreens::Store && content
                && content->IsVisible())
                HandleTransitionOut();
        });
    }
}

void StorefrontViewModelVeoV2::OnDocked()
{
    _rootContentVm
        = engine::Handle<ApplicationRootContentViewModel>(GetComponentInParent<ApplicationRootContentViewModel>(true));
}

void StorefrontViewModelVeoV2::OnDestroy()
{
    // The token means something only to the manager that issued it. If the current instance is a
    // different one, or is gone, no unsubscribe is attempted.
    if (auto* manager = Manager(); manager && manager == _subscribedTo)
        manager->UnsubscribePropertyChanged(_storefrontsToken);
    _subscribedTo = nullptr;
    // The list is moved out first, so the member is already empty while the closures run and the
    // loop does not walk a vector that could change under it.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    // The tab content counter is registered outside Handle, so the loop above does not cover it.
    StopCountingTabContents();
    TandriApplication::StopApplicationCoroutine(_loadMainStorefront, "LoadMainStorefront");
    TandriApplication::StopApplicationCoroutine(_waitForPurchasing, "WaitForPurchasing");
    ViewModel::OnDestroy();
}

// ---- showing

void StorefrontViewModelVeoV2::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Data that carries no popup payload leaves _model null. The ad button flag then keeps its
    // earlier value, and Dismiss has no callback to run.
    _model = StoreScreenRules::PopupPayload(data);
    if (_model)
        _showIncentivizedAdButton = _model->ShowIncentivizedAdButton;
}

// Clears the message and the vanity popup of the previous visit, switches the storefront, asks the
// manager for fresh listings and restarts the purchasing wait. Stopping the old wait first keeps
// at most one running under this name.
void StorefrontViewModelVeoV2::Show(const std::string& storefront)
{
    _vanityInfoPopupActivated = false;
    _message.reset();
    _storefront = storefront;
    _isShown = true;
    if (auto* manager = Manager())
        manager->RequestUpdateStoreListingsListings();
    // No busy indicator while purchasing starts: it may never start (offline), and the tabs fill without it.
    TandriApplication::StopApplicationCoroutine(_waitForPurchasing, "WaitForPurchasing");
    _waitForPurchasing = TandriApplication::StartApplicationCoroutine(
        WaitForPurchasing(engine::Handle<StorefrontViewModelVeoV2>(this)), "WaitForPurchasing");
}

void StorefrontViewModelVeoV2::Show(const std::string& storefront, std::shared_ptr<StoreMessage> message)
{
    _vanityInfoPopupActivated = false;
    Show(storefront);
    // The message has to be set after the plain Show, which resets _message; in the other order it
    // would be lost.
    SetMessage(std::move(message));
}

// These are the properties whose value depends on the message, so each has to be announced
// whenever it is replaced, including by null.
void StorefrontViewModelVeoV2::SetMessage(std::shared_ptr<StoreMessage> message)
{
    _message = std::move(message);
    Announce("AdditionalInfo");
    Announce("TitleText");
    Announce("ShouldShowAdditionalInfo");
    Announce("ShowIncentivizedAdButton");
}

// Runs as an application coroutine and can therefore outlive the screen, which is why it takes a
// handle instead of using this.
engine::Routine StorefrontViewModelVeoV2::WaitForPurchasing(engine::Handle<StorefrontViewModelVeoV2> self)
{
    // A destroyed screen also ends the wait; otherwise the coroutine would keep polling for as
    // long as purchasing stayed uninitialized. The handle is tested again after the wait before it
    // is used.
    const auto ready = [self] { return !self || IsPurchasingReady(); };
    co_await engine::WaitUntil(ready);
    if (auto* screen = self.Get())
        screen->RaisePropertyChanged("RefreshScrollIndicator", engine::Value(true));
}

// ---- tabs

std::vector<std::string> StorefrontViewModelVeoV2::ActiveStoreTabs() const
{
    // The main store's name stands in when there is no manager or it has no tab list yet. A list
    // that is present but empty is returned as it is, so callers still have to handle an empty
    // result.
    if (const auto* manager = Manager())
        if (const auto tabs = manager->GetActiveStoreTabs())
            return *tabs;
    return {StorefrontsManager::GetMainStoreFrontName()};
}

engine::Routine StorefrontViewModelVeoV2::TabSetUp()
{
    // Services are looked up again on each poll, because any of them may be registered only after
    // the wait has begun.
    const auto ready = [] {
        auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
        const auto* manager = StorefrontsManager::Instance();
        const auto* purchasing = Purchasing();
        return settings && settings->DownloadSettingsComplete() && manager && manager->AreStorefrontMappingsReady()
            && purchasing && purchasing->IsInitialized();
    };
    co_await engine::WaitUntil(ready);
    PopulateTabs();
}

void StorefrontViewModelVeoV2::PopulateTabs()
{
    const auto active = ActiveStoreTabs();
    // The limit itself still shows full tabs: with a limit of 4, four active tabs are shown in
    // full and five are condensed. The count covers all active names, including those skipped
    // below for want of display details.
    _useCondensedTabs = static_cast<int>(active.size()) > _maxNumberOfTabsToDisplayInFull;
    Announce("UseCondensedTabs");
    std::vector<std::shared_ptr<StoreTabData>> tabs;
    std::vector<std::shared_ptr<StoreTabContentData>> contents;
    auto* manager = Manager();
    for (const auto& name : active) {
        const auto mapping = manager ? manager->GetStorefrontMapping(name) : nullptr;
        // A skipped name gets neither a tab nor a panel, so both lists stay in step here.
        if (!mapping || !mapping->StoreFront || !mapping->StoreFront->DisplayDetails)
            continue;
        const auto& details = mapping->StoreFront->DisplayDetails;
        auto tab = std::make_shared<StoreTabData>();
        tab->Id = name;
        tab->Name = DisplayDetails::Text(details, "TabName").value_or("Tab Name Not Set");
        tab->ImageUrl = DisplayDetails::Text(details, "TabImage").value_or("");
        tab->UseCondensed = _useCondensedTabs;
        tab->IsPopup = IsPopup();
        tabs.push_back(std::move(tab));
        contents.push_back(std::make_shared<StoreTabContentData>(StoreTabContentData {name, IsPopup()}));
    }
    // The fallback keeps the tab bar from being empty, but it adds no panel. The content list then
    // exists with size zero, and the panel count in PopulateListingsAfterPopulateTabs is met at
    // once.
    if (tabs.empty()) {
        auto tab = std::make_shared<StoreTabData>();
        tab->Id = StorefrontsManager::GetMainStoreFrontName();
        tab->Name = "Main Store";
        tab->Selected = true;
        tabs.push_back(std::move(tab));
    }
    // Giving these optionals a value, even an empty list, is what releases SelectAfterTabs and
    // PopulateListingsAfterPopulateTabs, so both are assigned only when fully built.
    _storeTabs = std::move(tabs);
    _storeTabContents = std::move(contents);
    RaiseAllPropertiesChanged();
}

engine::Value StorefrontViewModelVeoV2::StoreTabs() const
{
    return Boxed(_storeTabs);
}

engine::Value StorefrontViewModelVeoV2::StoreTabContents() const
{
    return Boxed(_storeTabContents);
}

void StorefrontViewModelVeoV2::StartPopulateListings(std::optional<std::string> selectedStoreFront, bool raise)
{
    StartCoroutine(PopulateListings(std::move(selectedStoreFront), raise));
}

// Waits for the manifest and the preloader, then raises a refresh for each active tab. If the
// panels do not exist yet, it also starts a second routine that repeats the fill once they have
// reported in, since refreshes raised now may find no panel listening.
engine::Routine StorefrontViewModelVeoV2::PopulateListings(
    std::optional<std::string> selectedStoreFront, bool raiseStoreTabEvent)
{
    const auto waiting = [this] {
        const bool preloading
            = CommonServiceFactory::GetServiceIfExists<shell::PreloaderViewModel>() != nullptr && !_preloaderFinished;
        return !IsManifestLoaded() || preloading;
    };
    co_await engine::WaitWhile(waiting);
    // A newer request replaces a pending wait for panels. The counter is unregistered separately,
    // because stopping the coroutine prevents it from reaching its own cleanup.
    if (_waitForTabContents.IsRunning()) {
        StopCoroutine(_waitForTabContents);
        StopCountingTabContents();
    }
    if (!_storeTabContents)
        _waitForTabContents = StartCoroutine(PopulateListingsAfterPopulateTabs(selectedStoreFront));
    const auto active = ActiveStoreTabs();
    // Without a requested storefront the first active tab is selected; with no active tabs either,
    // the name is empty and the loop below raises nothing.
    const std::string selected = selectedStoreFront.value_or(active.empty() ? std::string() : active.front());
    double delay = 0;
    for (const auto& name : active) {
        // The delay grows before it is used, so even the first tab waits one step. With a step of
        // 0.5, three tabs get 0.5, 1.0 and 1.5 seconds, which spreads the work of filling them.
        delay += _secondsToWaitBetweenPopulatingSecondaryTabs;
        DomainEvents::Raise(StoreListingsRefreshEvent {name, selected, IsPopup(), delay});
    }
    // Raised after the refreshes; in the main store this event leads back to SelectTab.
    if (raiseStoreTabEvent)
        DomainEvents::Raise(StoreTabChangeEvent {IsPopup(), selected});
}

engine::Routine StorefrontViewModelVeoV2::PopulateListingsAfterPopulateTabs(
    std::optional<std::string> selectedStoreFront)
{
    // Only this store's own panels count, against the panels it actually made (a skipped tab makes none), and the
    // wait ends after a second whatever came: a missed event must not leave the store unfilled.
    const bool popup = IsPopup();
    // Shared between the event handler and the wait below, so the number stays valid for the
    // handler even if this coroutine is stopped and its locals are destroyed.
    auto counted = std::make_shared<int>(0);
    StopCountingTabContents();
    // Registered before waiting for the tab list, so that panels reporting as soon as the list is
    // published are counted.
    _tabContentCounter = DomainEvents::RegisterDomainEventHandler<StoreTabContentSetupEvent>(
        [counted, popup](const StoreTabContentSetupEvent& setup) {
            if (setup.IsPopup == popup)
                ++*counted;
        });
    co_await engine::WaitUntil([this] { return _storeTabContents.has_value(); });
    const int target = static_cast<int>(_storeTabContents->size());
    const auto reached = [counted, target] { return *counted >= target; };
    co_await engine::WaitUntil(reached, TabContentsTimeOut);
    StopCountingTabContents();
    // Cleared before the refill starts. Otherwise PopulateListings could find this routine still
    // running and stop the very coroutine that is calling it.
    _waitForTabContents = {};
    StartPopulateListings(selectedStoreFront, true);
}

void StorefrontViewModelVeoV2::StopCountingTabContents()
{
    // The member is set to null as part of unregistering, so calling this again, or with nothing
    // registered, does nothing.
    if (_tabContentCounter)
        DomainEvents::UnregisterDomainEventHandler<StoreTabContentSetupEvent>(
            *std::exchange(_tabContentCounter, nullptr));
}

// Before the tabs exist, the choice is applied at once and again when they arrive. Only the latest
// choice is kept: selecting A and then B stops the wait for A, and B is applied.
void StorefrontViewModelVeoV2::SelectTab(const std::string& tabId)
{
    if (_selectAfterTabs.IsRunning())
        StopCoroutine(_selectAfterTabs);
    if (!_storeTabs)
        _selectAfterTabs = StartCoroutine(SelectAfterTabs(tabId));
    _storefront = tabId;
    // These are announced because the active storefront changed, so _storefront must already hold
    // the new tab when the bindings read them.
    for (const char* property : {"IsOnScratchers", "IsOnBonusRolls", "IsOnMazeCoins", "StoreHasEarnButtons",
             "IsIncentivizedVideoAvailable", "IsOfferwallAvailable", "ShowScratcherVideoButton",
             "IsAnyEarningAvailable", "ScrollIndicatorBottomPosition", "ShowScratchersInfoIcon"})
        Announce(property);
}

engine::Routine StorefrontViewModelVeoV2::SelectAfterTabs(std::string tabId)
{
    co_await engine::WaitUntil([this] { return _storeTabs.has_value(); });
    // Cleared first because SelectTab stops a running _selectAfterTabs, which at this point would
    // be this coroutine itself.
    _selectAfterTabs = {};
    SelectTab(tabId);
}

// ---- commands

void StorefrontViewModelVeoV2::ShowBonusRolls()
{
    Show(StorefrontsManager::GetMainStoreFrontName());
}

void StorefrontViewModelVeoV2::ShowMazeCoins()
{
    Show(StorefrontsManager::GetMazeStoreFrontName());
}

void StorefrontViewModelVeoV2::OpenScratchers()
{
    Show(StorefrontsManager::GetScratcherStoreFrontName());
}

void StorefrontViewModelVeoV2::ShowLootInfo()
{
    DomainEvents::Raise(PopupEvent {PopupType::ScratcherInfoPopup, std::make_shared<ScratchersInfoPopupDto>()});
}

void StorefrontViewModelVeoV2::ToggleVanityInfoPopup()
{
    // The key comes from SetVanityInfoPopupInfos, which therefore has to run first. For a
    // commodity that is not a vanity item the popup state does not change.
    if (!CommodityDefinitions::IsVanityItem(_popupItemCommodityKey))
        return;
    _vanityInfoPopupActivated = !_vanityInfoPopupActivated;
    Announce("IsVanityInfoPopupActivated");
}

void StorefrontViewModelVeoV2::SetVanityInfoPopupInfos(const std::string& itemCommodityKey, const std::string& itemName)
{
    _popupItemName = itemName;
    Announce("PopupItemName");
    _popupItemCommodityKey = itemCommodityKey;
    Announce("PopupItemCommodityKey");
}

bool StorefrontViewModelVeoV2::IsTopOfStack() const
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    return stack && stack->GetViewModelOnTop() == this;
}

void StorefrontViewModelVeoV2::Dismiss()
{
    // Does nothing when another view model is on top, so a late or repeated dismiss cannot pop
    // someone else's screen. It also proves that the stack exists for the call below.
    if (!IsTopOfStack())
        return;
    CommonServiceFactory::GetServiceIfExists<RootViewStack>()->Pop();
    // Taking the payload out of the member means OnDismiss runs at most once per payload, even if
    // the callback leads back here. It is called after the pop, when this screen has left the
    // stack.
    auto payload = std::exchange(_model, nullptr);
    if (payload && payload->OnDismiss)
        payload->OnDismiss();
}

// ---- transitions

bool StorefrontViewModelVeoV2::IsRootOnStorePage() const
{
    const auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
    return root && root->ActivePage() == RootScreens::Store;
}

void StorefrontViewModelVeoV2::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    HandleTransitionIn();
}

void StorefrontViewModelVeoV2::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    // The parent's transition matters to the main store only while the root is on the store page;
    // on other pages the store must not react as if it were being shown.
    if (_isMainStorefront && IsRootOnStorePage())
        HandleTransitionIn();
}

void StorefrontViewModelVeoV2::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    HandleTransitionOut();
}

void StorefrontViewModelVeoV2::OnParentWillTransitionOut()
{
    ViewModel::OnParentWillTransitionOut();
    if (_isMainStorefront && IsRootOnStorePage())
        HandleTransitionOut();
}

void StorefrontViewModelVeoV2::HandleSegueBegin()
{
    ViewModel::HandleSegueBegin();
    // Announced at both ends of a segue, so that bindings read CanPurchase again when the
    // transition starts and when it finishes.
    Announce("CanPurchase");
}

void StorefrontViewModelVeoV2::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    Announce("CanPurchase");
}

void StorefrontViewModelVeoV2::ScrollToTop()
{
    // Inactive children are searched too, and only the first scroll view found is moved. In
    // normalized coordinates a vertical value of 1 is the top.
    const auto scrolls = GetGameObject().GetComponentsInChildren<uikit::ScrollRect>(true);
    if (!scrolls.empty())
        scrolls.front()->SetNormalizedPosition({0, 1});
}

// ---- properties

void StorefrontViewModelVeoV2::Announce(const char* property)
{
    StoreCellRules::Announce(*this, property);
}

StorefrontsManager* StorefrontViewModelVeoV2::Manager() const
{
    return StorefrontsManager::Instance();
}

IMazeManager* StorefrontViewModelVeoV2::Maze() const
{
    return CommonServiceFactory::GetSeam<IMazeManager>();
}

bool StorefrontViewModelVeoV2::ShowScratchersInfoIcon() const
{
    const auto scratchers = StorefrontsManager::GetScratcherStoreFrontName();
    auto* manager = Manager();
    // Besides being on the scratcher tab, the store must have that tab active and at least one SKU
    // left for it; otherwise there is nothing for the icon to explain.
    return IsOnScratchers() && manager && manager->IsStoreTabActive(scratchers)
        && !manager->GetCorrectedSkusForStorefront(scratchers).empty();
}

std::string StorefrontViewModelVeoV2::CoinsText() const
{
    const auto* maze = Maze();
    // Empty when no maze is running, when there is no maze manager, or when the event gives no
    // currency name.
    return IsMazeActive() && maze ? maze->CurrentEventCurrencyName().value_or("") : std::string();
}

std::string StorefrontViewModelVeoV2::Title() const
{
    // The storefront name is part of the lookup key, so a storefront called X is titled by the
    // entry StorefrontTitleX. The plain word Title is used when nothing is found.
    return LocalizationManager::GetString(
        "StorefrontTitle" + _storefront, std::string("Title"), std::string("The title of a store front"))
        .value_or("Title");
}

std::string StorefrontViewModelVeoV2::TitleText() const
{
    // A custom message replaces the header even if it has no title, in which case the header is
    // empty. With no message the cast yields null and the default header applies.
    if (const auto* custom = dynamic_cast<const CustomDescriptionAndTitleMessage*>(_message.get()))
        return custom->title.value_or("");
    return LocalizationManager::GetString(
        "BonusRollsMainHeaderLabel", std::string("Get More"), std::string("The store's header"))
        .value_or("Get More");
}

std::string StorefrontViewModelVeoV2::AdditionalInfo() const
{
    if (!_message)
        return {};
    // Only a message about lacking inventory gets the full sentence; any other kind shows its
    // action text alone. For a quantity of 3 and the action text "roll", the default wording gives
    // "You need an additional 3 (icon) to roll. Get some now!"
    const auto* lacking = dynamic_cast<const InsufficientInventoryMessage*>(_message.get());
    if (!lacking)
        return _message->actionText.value_or("");
    const std::string sprite = CommodityStringHelper::GetSprite(lacking->commodityKey.value_or("")).value_or("");
    return LocalizationManager::GetFormattedString("YouNeedAdditionalv2",
        std::string("You need an additional {0:n0} {1} to {2}. Get some now!"),
        std::string("The store's header when the player lacks a commodity: amount, its icon, what it is for"),
        lacking->quantity.value_or(0), sprite, lacking->actionText.value_or(""))
        .value_or("");
}

bool StorefrontViewModelVeoV2::ShouldShowMarquee() const
{
    return StoreScreenRules::ShouldShowMarquee(Manager(), IsPopup());
}

engine::Value StorefrontViewModelVeoV2::ScratcherSprite() const
{
    const auto* images = CommonServiceFactory::GetServiceIfExists<StaticImages>();
    // Yields an empty value while the image set is not available. OnLoaded announces this property
    // again when the scratchers report ready.
    return images ? engine::Value::Boxed(images->ScratchersV2LargeSprite) : engine::Value {};
}

bool StorefrontViewModelVeoV2::ShowScratcherIcon() const
{
    return AppConfig::AreScratchersEnabled();
}

bool StorefrontViewModelVeoV2::IsMazeActive() const
{
    return StoreScreenRules::IsMazeActive(Maze());
}

engine::Value StorefrontViewModelVeoV2::MazeCurrencyIcon() const
{
    return StoreScreenRules::MazeCurrencyIcon(Maze());
}

bool StorefrontViewModelVeoV2::IsCountdownSale() const
{
    return StoreScreenRules::IsCountdownSale(Maze());
}

} // namespace ruvo::ui
