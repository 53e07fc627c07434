/*
 * Drives the store screens: it turns a storefront name into listings, exposes them to bindings as
 * filtered lists, and reports visits and ad opportunities. Showing a storefront sets its name,
 * builds the listings, puts the screen on the root view stack and, if purchasing is not ready yet,
 * waits to build them again. The name, the listings and the shown flag are the shared state that
 * the properties, commands and transitions work from. The main storefront loads itself in
 * OnLoaded, while the others are shown or populated by a caller. The subclasses at the end add
 * following of the store context and popup behaviour.
 */
#include "features/economy/store/StorefrontViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/PurchaseResultPopups.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontEvents.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "features/onboarding/IFtueManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "platform/engine/GameObject.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsEvents.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/StaticImages.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

namespace {

// A manager that does not exist yet counts as not ready, so a wait started early in launch goes on
// until the service is both registered and initialized.
bool IsPurchasingReady()
{
    const auto* purchasing = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
    return purchasing && purchasing->IsInitialized();
}

RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

StorefrontsManager* Manager()
{
    return StorefrontsManager::Instance();
}

// The one test that splits the store in two: ListingsWithoutAds keeps what passes it and
// ListingsWithAds keeps the rest.
bool CreditsNoAds(const StoreListing& listing)
{
    return StoreCellRules::CreditsCommodity(listing, StoreCellRules::NoAdsKey);
}

} // namespace

// ---- registration

void StorefrontViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontViewModel;
    if (registry.Find(typeid(VM)))
        return;
    // The names given here are also the ones Announce looks up, so renaming a property means
    // changing its Announce calls too. Each list has a comparer property named after it, and all
    // of those share the one ListingsComparer getter.
    registry.Define<VM, ViewModel>("StorefrontViewModel")
        .Creatable()
        .Setting("_isMainStorefront", &VM::_isMainStorefront)
        .Setting("_isEmbedded", &VM::_isEmbedded)
        .Property("Title", &VM::Title)
        .Property("TitleText", &VM::TitleText)
        .Property("AdditionalInfo", &VM::AdditionalInfo)
        .Property("ShouldShowAdditionalInfo", &VM::ShouldShowAdditionalInfo)
        .Property("Listings", &VM::Listings)
        .Property("ListingsCount", &VM::ListingsCount)
        .Property("NonScratcherStoreListings", &VM::NonScratcherStoreListings)
        .Property("NonScratcherStoreListingsBanner", &VM::NonScratcherStoreListingsBanner)
        .Property("ListingsWithoutAds", &VM::ListingsWithoutAds)
        .Property("ListingsWithAds", &VM::ListingsWithAds)
        .Property("ListingsREZ", &VM::ListingsREZ)
        .Property("ListingsSuper", &VM::ListingsSuper)
        .Property("ListingsMega", &VM::ListingsMega)
        .Property("ListingsCommon", &VM::ListingsCommon)
        .Property("ShowListingsREZ", &VM::ShowListingsREZ)
        .Property("ShowListingsSuper", &VM::ShowListingsSuper)
        .Property("ShowListingsMega", &VM::ShowListingsMega)
        .Property("ShowListingsCommon", &VM::ShowListingsCommon)
        .Property("ListingsComparer", &VM::ListingsComparer)
        .Property("NonScratcherStoreListingsComparer", &VM::ListingsComparer)
        .Property("ListingsWithoutAdsComparer", &VM::ListingsComparer)
        .Property("ListingsWithAdsComparer", &VM::ListingsComparer)
        .Property("ListingsREZComparer", &VM::ListingsComparer)
        .Property("ListingsSuperComparer", &VM::ListingsComparer)
        .Property("ListingsMegaComparer", &VM::ListingsComparer)
        .Property("ListingsCommonComparer", &VM::ListingsComparer)
        .Property("CommodityListingOrder", &VM::CommodityListingOrder)
        .Property("ShowNewScratchersStore", &VM::ShowNewScratchersStore)
        .Property("IsOnBonusRolls", &VM::IsOnBonusRolls)
        .Property("IsOnScratchers", &VM::IsOnScratchers)
        .Property("IsOnMazeCoins", &VM::IsOnMazeCoins)
        .Property("IsMazeActive", &VM::IsMazeActive)
        .Property("MazeCurrencyIcon", &VM::MazeCurrencyIcon)
        .Property("IsCountdownSale", &VM::IsCountdownSale)
        .Property("IsScratchersV2Enabled", &VM::IsScratchersV2Enabled)
        .Property("ScratcherSprite", &VM::ScratcherSprite)
        .Property("ShowScratcherIcon", &VM::ShowScratcherIcon)
        .Property("ShouldShowMarquee", &VM::ShouldShowMarquee)
        .Property("IsVanityInfoPopupActivated", &VM::IsVanityInfoPopupActivated)
        .Property("PopupItemName", &VM::PopupItemName)
        .Property("PopupItemCommodityKey", &VM::PopupItemCommodityKey)
        .Property("CanPurchase", &VM::CanPurchase)
        .Property("RefreshScrollIndicator", &VM::RefreshScrollIndicator)
        .Property("OverlayPosition", &VM::OverlayPosition)
        .Property("ShowNoAdsHeader", &VM::ShowNoAdsHeader)
        .Property("ShowListLayout", &VM::ShowListLayout)
        .Property("IsPopup", &VM::IsPopup)
        .Property("ScrollIndicatorBottomPosition", &VM::ScrollIndicatorBottomPosition)
        .Property("IsIncentivizedVideoAvailable", &VM::IsIncentivizedVideoAvailable)
        .Property("ShowScratcherVideoButton", &VM::ShowScratcherVideoButton)
        .Property("IsOfferwallAvailable", &VM::IsOfferwallAvailable)
        .Property("IsAnyEarningAvailable", &VM::IsAnyEarningAvailable)
        .Property("StoreHasEarnButtons", &VM::StoreHasEarnButtons)
        .Property("EarnScratchersText", &VM::EarnScratchersText)
        .Property("ShowIncentivizedAdButton", &VM::ShowIncentivizedAdButton)
        .Property("IncentivizedBonusRollsAdButtonText", &VM::IncentivizedBonusRollsAdButtonText)
        .Property("ShowIncentivizedMazeCoinsAdButton", &VM::ShowIncentivizedMazeCoinsAdButton)
        .Property("IsIncentivizedMazeCoinsAdLoaded", &VM::IsIncentivizedMazeCoinsAdLoaded)
        .Property("IncentivizedMazeCoinsAdButtonText", &VM::IncentivizedMazeCoinsAdButtonText)
        .Method("Dismiss", &VM::Dismiss)
        .Method("ClickBuyListing", &VM::ClickBuyListing)
        .Method("ToggleVanityInfoPopup", &VM::ToggleVanityInfoPopup)
        .Method("ShowBonusRolls", &VM::ShowBonusRolls)
        .Method("ShowMazeCoins", &VM::ShowMazeCoins)
        .Method("OpenScratchers", &VM::OpenScratchers)
        .Method("WatchVideo", &VM::WatchVideo)
        .Method("WatchScratcherVideo", &VM::WatchScratcherVideo)
        .Method("VisitOfferwall", &VM::VisitOfferwall)
        .Method("WatchIncentivizedBonusRollsAd", &VM::WatchIncentivizedBonusRollsAd)
        .Method("WatchIncentivizedMazeCoinsAd", &VM::WatchIncentivizedMazeCoinsAd)
        .Method("PopulateStorefront", &VM::PopulateStorefront)
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("OnDocked", &VM::OnDocked);
}

void StorefrontPopupViewModel::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(StorefrontPopupViewModel)))
        registry.Define<StorefrontPopupViewModel, StorefrontViewModel>("StorefrontPopupViewModel").Creatable();
}

StorefrontViewModel::StorefrontViewModel() = default;

StorefrontViewModel::~StorefrontViewModel() = default;

// ---- life cycle

template<class E> void StorefrontViewModel::Handle(std::function<void(const E&)> handler)
{
    // The registration is copied into a closure that knows the event type, so OnDestroy can undo
    // handlers of different events from one plain list. Handlers capture this, so they must go
    // through here to be removed before the screen is gone.
    auto registration = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
    _unregisterHandlers.push_back([registration] { DomainEvents::UnregisterDomainEventHandler<E>(*registration); });
}

// OnCreated is where the subclasses at the end of the file register their event handlers, after
// the base class has woken.
void StorefrontViewModel::Awake()
{
    ViewModel::Awake();
    OnCreated();
}

void StorefrontViewModel::OnLoaded()
{
    // The flag prevents a second subscription to the manager and tells OnDestroy whether the token
    // is one to give back.
    if (auto* manager = Manager(); manager && !_subscribedToStorefronts) {
        _storefrontsToken = manager->SubscribePropertyChanged([this](const std::string& property) {
            // A change in the manager's storefronts rebuilds the lists only once a storefront has
            // been chosen and while the object is active. A hidden screen skips the work; Show and
            // PopulateStorefront build afresh in any case.
            if (property == StorefrontsManager::StoreFrontProperty && !_storefront.empty()
                && GetGameObject().ActiveInHierarchy())
                BuildListings();
        });
        _subscribedToStorefronts = true;
    }
    Handle<ForceStoreFrontTransitionInEvent>([this](const ForceStoreFrontTransitionInEvent&) { HandleTransitionIn(); });
    // The scratcher text and sprite are announced again when this event arrives, since bindings
    // keep the value they were last given.
    Handle<ScratchersV2ReadyEvent>([this](const ScratchersV2ReadyEvent&) {
        Announce("EarnScratchersText");
        Announce("ScratcherSprite");
    });
    Handle<ConnectivityChangedEvent>([this](const ConnectivityChangedEvent& changed) {
        _isOnline = changed.IsOnline;
        UpdateProperties();
    });
    Handle<ads::AdsAvailabilityChangedEvent>([this](const ads::AdsAvailabilityChangedEvent&) { UpdateProperties(); });
    // Nobody has to call Show for the main storefront: it names itself, builds what is available
    // now, and builds again once purchasing is ready. The name comes first because BuildListings
    // reads it.
    if (_isMainStorefront) {
        SetStorefront(StorefrontsManager::GetMainStoreFrontName());
        BuildListings();
        RebuildWhenPurchasingReady(PurchasingWait::MainStorefront);
        // Changing the root page away from the store counts as leaving it, provided the root
        // content is visible. Until OnDocked has found that content the handle is empty and the
        // change is ignored.
        Handle<RootViewActivePageWillChangeEvent>([this](const RootViewActivePageWillChangeEvent& change) {
            const auto* content = _rootContentVm.Get();
            if (change.PrevScreen == RootScreens::Store && content && content->IsVisible())
                OnWillTransitionOut();
        });
    }
}

// Looked up on docking, when the screen has its parents. It is held as a handle, so the page
// change handler can test whether the content still exists.
void StorefrontViewModel::OnDocked()
{
    _rootContentVm
        = engine::Handle<ApplicationRootContentViewModel>(GetComponentInParent<ApplicationRootContentViewModel>(true));
}

void StorefrontViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    // The manager is fetched again and may already be gone at teardown, in which case there is
    // nothing to unsubscribe from.
    if (auto* manager = Manager(); manager && _subscribedToStorefronts)
        manager->UnsubscribePropertyChanged(_storefrontsToken);
    _subscribedToStorefronts = false;
    // The list is moved out before it is run, so the member is already empty and no closure can
    // run twice.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    // These two waits were started on the application, not on this screen, so they would outlive
    // it unless stopped here.
    TandriApplication::StopApplicationCoroutine(_loadMainStorefrontCoroutine, "LoadMainStorefront");
    TandriApplication::StopApplicationCoroutine(_showRoutine, "Show");
}

// ---- showing

void StorefrontViewModel::SetStorefront(const std::string& storefront)
{
    _storefront = storefront;
    Announce("ShowNewScratchersStore");
}

// Starts a new visit: the purchase flag is cleared so that the report on leaving covers this visit
// alone, and any message from the previous one is dropped. The listings are built before the
// screen is pushed, so it appears with content. StorefrontPopupViewModelVeo has its own version of
// the push step.
void StorefrontViewModel::Show(const std::string& storefront)
{
    _vanityInfoPopupActivated = false;
    _hasAttemptedToPurchase = false;
    _isShown = true;
    _message.reset();
    SetStorefront(storefront);
    if (auto* manager = Manager())
        manager->RequestUpdateStoreListingsListings();
    BuildListings();
    PushToRootViewStack();
    Announce("RefreshScrollIndicator");
    RebuildWhenPurchasingReady(PurchasingWait::Show);
}

void StorefrontViewModel::Show(const std::string& storefront, std::shared_ptr<StoreMessage> message)
{
    _vanityInfoPopupActivated = false;
    Show(storefront);
    // Must follow the other Show, which resets the message. That call has already raised all
    // properties with no message set, so those that may now differ are announced again.
    _message = std::move(message);
    Announce("AdditionalInfo");
    Announce("TitleText");
    Announce("ShouldShowAdditionalInfo");
    Announce("ShowIncentivizedAdButton");
}

// Fills the screen without opening a visit: nothing is pushed on the stack, and the shown flag,
// the purchase flag and the message stay as they are.
void StorefrontViewModel::PopulateStorefront(const std::string& storefront)
{
    SetStorefront(storefront);
    BuildListings();
    RebuildWhenPurchasingReady(PurchasingWait::OwnedByScreen);
}

void StorefrontViewModel::RebuildWhenPurchasingReady(PurchasingWait wait)
{
    // The caller has just built the listings, so with purchasing ready there is nothing to wait
    // for.
    if (IsPurchasingReady())
        return;
    // The wait holds a handle and not this, because the screen may be destroyed before purchasing
    // is ready.
    const engine::Handle<StorefrontViewModel> self(this);
    switch (wait) {
    case PurchasingWait::OwnedByScreen:
        // Started on the screen itself, so it keeps no routine member, and OnDestroy does not stop
        // it by name.
        StartCoroutine(WaitForPurchasing(self));
        return;
    case PurchasingWait::MainStorefront:
        // A wait still running from an earlier call is stopped first, so at most one main
        // storefront wait is alive and the listings are not rebuilt once per call. The Show case
        // below does the same with its own routine.
        TandriApplication::StopApplicationCoroutine(_loadMainStorefrontCoroutine, "LoadMainStorefront");
        _loadMainStorefrontCoroutine
            = TandriApplication::StartApplicationCoroutine(WaitForPurchasing(self), "LoadMainStorefront");
        return;
    case PurchasingWait::Show:
        TandriApplication::StopApplicationCoroutine(_showRoutine, "Show");
        _showRoutine = TandriApplication::StartApplicationCoroutine(WaitForPurchasing(self), "Show");
        return;
    }
}

// The handle is taken by value so that the coroutine keeps its own copy across the suspension. A
// destroyed screen also ends the wait, as otherwise it would go on for a screen nobody needs; Get
// then returns null and no build follows. The build uses the storefront name current at that time,
// not the one set when the wait began.
engine::Routine StorefrontViewModel::WaitForPurchasing(engine::Handle<StorefrontViewModel> self)
{
    const auto ready = [self] { return !self || IsPurchasingReady(); };
    co_await engine::WaitUntil(ready);
    if (auto* screen = self.Get())
        screen->BuildListings();
}

void StorefrontViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Replaces the payload of an earlier popup, even with null when the data carries none, so
    // Dismiss cannot call a stale OnDismiss.
    _storeFrontPopupDto = StoreScreenRules::PopupPayload(data);
    if (!_storeFrontPopupDto)
        return;
    // For the maze store with the V3 rewarded video feature on, UpdateMazeCoinButtons takes over
    // and the payload's flag is not applied. In the other cases the flag decides whether the ad
    // button shows.
    if (ads::AdsManager::IsRewardedVideoV3FeatureActive()
        && _storeFrontPopupDto->Context == StorefrontsManager::GetMazeStoreFrontName()) {
        UpdateMazeCoinButtons();
    } else {
        _showIncentivizedAdButton = _storeFrontPopupDto->ShowIncentivizedAdButton;
        Announce("ShowIncentivizedAdButton");
    }
}

bool StorefrontViewModel::IsCurrentView() const
{
    const auto* stack = Stack();
    return stack && stack->GetViewModelOnTop() == this;
}

void StorefrontViewModel::PushToRootViewStack()
{
    // Skipped when this screen is already on top, so showing another storefront in an open store
    // does not stack the same screen twice.
    if (auto* stack = Stack(); stack && !IsCurrentView())
        stack->Push(this, !_isMainStorefront, true);
}

void StorefrontViewModel::Dismiss()
{
    if (auto* stack = Stack())
        stack->Pop();
    // The payload is taken out before its callback runs. A second Dismiss finds none and calls
    // nothing, and a payload set by the callback itself is not wiped afterwards.
    auto payload = std::exchange(_storeFrontPopupDto, nullptr);
    if (payload && payload->OnDismiss)
        payload->OnDismiss();
}

// ---- the listings

void StorefrontViewModel::BuildListings()
{
    // A storefront with no listings falls back to the main one, and the name changes with it:
    // asked for a context that has none, _storefront ends up as the main name, so Title and later
    // leave reports speak of the main store. Without a manager the listings are empty and the name
    // is kept.
    auto* manager = Manager();
    StorefrontsManager::Listings listings;
    if (manager) {
        listings = manager->IsStoreV2Enabled() ? manager->GetCorrectedSkusForStorefront(_storefront)
                                               : manager->GetSkusForStorefront(_storefront);
        if (listings.empty()) {
            SetStorefront(StorefrontsManager::GetMainStoreFrontName());
            listings = manager->GetSkusForStorefront(_storefront);
        }
    }
    // The live store's build, in the catalogue's order.
    auto built = StorefrontViewModelVeoV3::BuildListings(listings, true, true, IsPopup());
    // Listings and commodity order come from the same build and are both stored before the change
    // is raised, so a scratcher section never pairs a new order with old listings.
    _listings = std::move(built.Listings);
    _commodityListingOrder = std::move(built.CommodityListingOrder);
    RaiseAllPropertiesChanged();
}

// With emptyOnScratchers set, the list is empty while the new scratchers store shows, whatever the
// filter would keep. The general lists pass true and the lists by scratcher kind pass false. Take
// five listings of which two credit no ads: ListingsWithoutAds has two, ListingsWithAds three, and
// both have none once the new scratchers store shows.
engine::Value StorefrontViewModel::Filtered(
    const std::function<bool(const StoreListing&)>& keep, bool emptyOnScratchers) const
{
    if (emptyOnScratchers && ShowNewScratchersStore())
        return StoreScreenRules::ListingsValue({});
    return StoreScreenRules::FilteredListings(_listings, keep);
}

// The filter accepts every listing; only the scratchers switch empties the list. Outside the new
// scratchers store it therefore holds all the listings, including any that contain scratchers.
engine::Value StorefrontViewModel::NonScratcherStoreListings() const
{
    return Filtered([](const StoreListing&) { return true; }, true);
}

// Holds the listings that credit the no-ads commodity, that is, those that remove ads.
engine::Value StorefrontViewModel::ListingsWithoutAds() const
{
    return Filtered(CreditsNoAds, true);
}

engine::Value StorefrontViewModel::ListingsWithAds() const
{
    return Filtered([](const StoreListing& listing) { return !CreditsNoAds(listing); }, true);
}

// This and the next three lists stay filled on the scratchers store. A listing that contains two
// kinds appears in both kinds' lists.
engine::Value StorefrontViewModel::ListingsREZ() const
{
    return Filtered(StoreListingExtensions::ContainsREZScratchers, false);
}

engine::Value StorefrontViewModel::ListingsSuper() const
{
    return Filtered(StoreListingExtensions::ContainsSuperScratchers, false);
}

engine::Value StorefrontViewModel::ListingsMega() const
{
    return Filtered(StoreListingExtensions::ContainsMegaScratchers, false);
}

engine::Value StorefrontViewModel::ListingsCommon() const
{
    return Filtered(StoreListingExtensions::ContainsCommonScratchers, false);
}

// Uses the same test as ListingsREZ, so a section's visibility agrees with its content; the other
// three pairs work alike. A new test has to be changed in both members of a pair.
bool StorefrontViewModel::ShowListingsREZ() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsREZScratchers);
}

bool StorefrontViewModel::ShowListingsSuper() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsSuperScratchers);
}

bool StorefrontViewModel::ShowListingsMega() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsMegaScratchers);
}

bool StorefrontViewModel::ShowListingsCommon() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsCommonScratchers);
}

// One comparer serves all the lists, so they share a single ordering rule.
engine::Value StorefrontViewModel::ListingsComparer() const
{
    return StoreScreenRules::ListingsComparerValue(_storeListingComparer);
}

// The keys are the data of the scratcher sections: each one is handed to a
// StorefrontScratcherGroupViewModelVeo through its SetData.
engine::Value StorefrontViewModel::CommodityListingOrder() const
{
    return StoreScreenRules::KeysValue(_commodityListingOrder);
}

// ---- commands

void StorefrontViewModel::ClickBuyListing()
{
    // Only marks the visit as one with a purchase attempt, which keeps HandleTransitionOut from
    // reporting a leave without purchasing. The mark lasts until the next Show, whether or not the
    // purchase succeeds.
    _hasAttemptedToPurchase = true;
}

void StorefrontViewModel::SetVanityInfoPopupInfos(const std::string& itemCommodityKey, const std::string& itemName)
{
    _popupItemName = itemName;
    Announce("PopupItemName");
    _popupItemCommodityKey = itemCommodityKey;
    Announce("PopupItemCommodityKey");
}

void StorefrontViewModel::ToggleVanityInfoPopup()
{
    // Tests the key last given to SetVanityInfoPopupInfos, so that must be called first. For a key
    // that is no vanity item the popup keeps its state, open or closed.
    if (!CommodityDefinitions::IsVanityItem(_popupItemCommodityKey))
        return;
    _vanityInfoPopupActivated = !_vanityInfoPopupActivated;
    Announce("IsVanityInfoPopupActivated");
}

void StorefrontViewModel::ShowBonusRolls()
{
    if (IsOnBonusRolls())
        return;
    // The opportunity of the storefront being left is expired before Show switches, and the new
    // one is reported after it. The offerwall's is not expired here, so one still pending carries
    // over and is not reported a second time.
    StoreScreenRules::ExpireRewardedVideoOpportunity(
        CommonServiceFactory::GetServiceIfExists<ads::AdsManager>(), _pendingShowIncentivizedAdPlacement);
    Show(StorefrontsManager::GetMainStoreFrontName());
    ReportRewardedVideoOpportunity(ads::IncentivizedVideoContext::BonusRoll);
    if (!_pendingShowOfferwallPlacement)
        ReportOfferwallOpportunity();
}

void StorefrontViewModel::ShowMazeCoins()
{
    if (IsOnMazeCoins())
        return;
    auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
    // Both pending opportunities end here and no new one is reported by this method, unlike in
    // ShowBonusRolls and OpenScratchers.
    StoreScreenRules::ExpireRewardedVideoOpportunity(adverts, _pendingShowIncentivizedAdPlacement);
    StoreScreenRules::ExpireOfferwallOpportunity(adverts, _pendingShowOfferwallPlacement);
    Show(StorefrontsManager::GetMazeStoreFrontName());
}

void StorefrontViewModel::OpenScratchers()
{
    if (IsOnScratchers())
        return;
    auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
    StoreScreenRules::ExpireRewardedVideoOpportunity(adverts, _pendingShowIncentivizedAdPlacement);
    StoreScreenRules::ExpireOfferwallOpportunity(adverts, _pendingShowOfferwallPlacement);
    Show(StorefrontsManager::GetScratcherStoreFrontName());
    // The lesson check comes after Show, when the scratchers store is already the current
    // storefront, and is left out where no such manager is registered.
    if (auto* lessons = CommonServiceFactory::GetSeam<IFtueManager>())
        lessons->CheckFtue(ScreenTrigger::ScratchersStore, false, {}, 0, true, {}, {});
    // Only the rewarded video is reported for scratchers; the offerwall opportunity was expired
    // above and gets no successor.
    ReportRewardedVideoOpportunity(ads::IncentivizedVideoContext::Scratcher);
}

// ---- transitions

bool StorefrontViewModel::IsRootOnStorePage() const
{
    // Without a root view model the answer is no, so the parent transitions below are then
    // ignored.
    const auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
    return root && root->ActivePage() == RootScreens::Store;
}

void StorefrontViewModel::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    HandleTransitionIn();
}

void StorefrontViewModel::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    // The parent's transition counts as the store's own only for the main storefront, and only
    // while the root is on the store page; otherwise the store would report a visit when another
    // page comes in.
    if (_isMainStorefront && IsRootOnStorePage())
        HandleTransitionIn();
}

void StorefrontViewModel::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    HandleTransitionOut();
}

void StorefrontViewModel::OnParentWillTransitionOut()
{
    ViewModel::OnParentWillTransitionOut();
    if (_isMainStorefront && IsRootOnStorePage())
        HandleTransitionOut();
}

// Sets the shown flag, which arms exactly one leave report in HandleTransitionOut. Ads are
// requested for the screen before any opportunity is reported.
void StorefrontViewModel::HandleTransitionIn()
{
    _isShown = true;
    // The maze popup has an ad screen of its own only with the V3 feature on and a payload whose
    // context is the maze storefront. Otherwise ads load for the ordinary store screen.
    const bool mazePopup = ads::AdsManager::IsRewardedVideoV3FeatureActive() && _storeFrontPopupDto
        && _storeFrontPopupDto->Context == StorefrontsManager::GetMazeStoreFrontName();
    const std::string screen = mazePopup ? ads::AdPlacementScreens::MazePopUpStore : ads::AdPlacementScreens::Store;
    if (auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>()) {
        adverts->LoadIncentivized(ads::AdPlacement::ScreenEntryPlacement(screen));
        adverts->LoadOfferwall(ads::AdPlacement::ScreenEntryPlacement(screen));
    }
    // On the scratchers storefront only a scratcher video opportunity is reported; on bonus rolls
    // a bonus roll video and an offerwall one. Popups and the maze storefront report neither here.
    if (_isMainStorefront && (IsOnBonusRolls() || IsOnScratchers())) {
        ReportRewardedVideoOpportunity(
            IsOnScratchers() ? ads::IncentivizedVideoContext::Scratcher : ads::IncentivizedVideoContext::BonusRoll);
        if (IsOnBonusRolls())
            ReportOfferwallOpportunity();
    }
    DomainEvents::Raise(RewardItemTransitionCompleteEvent {});
}

void StorefrontViewModel::HandleTransitionOut()
{
    // Several paths lead out of the main store at once (its own transition, its page's, the page change): a leave
    // is reported once.
    if (!std::exchange(_isShown, false))
        return;
    if (!_hasAttemptedToPurchase) {
        LeftStoreWithoutPurchasingEvent left;
        // With no manager to translate the context, the load-failed name is sent, while Context
        // still carries the raw storefront.
        left.StorefrontName = Manager() ? Manager()->GetStorefrontNameByContext(_storefront)
                                        : StorefrontsManager::StorefrontLoadFailedName;
        left.Context = _storefront;
        left.StoreType = IsPopup() ? StoreTypePopup : StoreTypeMain;
        DomainEvents::Raise(left);
    }
    // Expiry happens whether or not a purchase was attempted, but sits below the early return, so
    // it too runs once per visit.
    auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
    StoreScreenRules::ExpireRewardedVideoOpportunity(adverts, _pendingShowIncentivizedAdPlacement);
    StoreScreenRules::ExpireOfferwallOpportunity(adverts, _pendingShowOfferwallPlacement);
}

void StorefrontViewModel::HandleSegueBegin()
{
    ViewModel::HandleSegueBegin();
    // Announced at both ends of a segue, here and in HandleSegueComplete, so that buy buttons
    // bound to it take a fresh value when the segue starts and again when it is over. The base
    // class goes first, so the value is read after its own handling.
    Announce("CanPurchase");
}

void StorefrontViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    Announce("CanPurchase");
}

// ---- properties

void StorefrontViewModel::Announce(const char* property)
{
    // Bindings take the announced value as it is, so the property is read for them.
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(*this));
    // typeid(*this) gives the most derived type, so a subclass can announce both its own
    // properties and those it inherits, as StorefrontViewModelVeo does with IsMazeActive. A name
    // that is not registered is raised with an empty value, not rejected, so a typing error shows
    // only as a blank binding.
    const auto* info = type ? type->FindProperty(property) : nullptr;
    RaisePropertyChanged(std::string_view(property), info ? info->Get(*this) : engine::Value {});
}

IMazeManager* StorefrontViewModel::Maze() const
{
    // Looked up at each read and may be null; the result is passed straight to the store screen
    // rules.
    return CommonServiceFactory::GetSeam<IMazeManager>();
}

std::string StorefrontViewModel::Title() const
{
    // Depends on the storefront name, so it changes when BuildListings falls back to the main
    // store. TitleText and AdditionalInfo come from the message instead, and get null when the
    // store was shown without one.
    return StoreScreenRules::Title(_storefront);
}

std::string StorefrontViewModel::TitleText() const
{
    return StoreScreenRules::TitleText(_message.get());
}

std::string StorefrontViewModel::AdditionalInfo() const
{
    return StoreScreenRules::AdditionalInfo(_message.get());
}

bool StorefrontViewModel::IsMazeActive() const
{
    return StoreScreenRules::IsMazeActive(Maze());
}

engine::Value StorefrontViewModel::MazeCurrencyIcon() const
{
    return StoreScreenRules::MazeCurrencyIcon(Maze());
}

bool StorefrontViewModel::IsCountdownSale() const
{
    return StoreScreenRules::IsCountdownSale(Maze());
}

bool StorefrontViewModel::IsScratchersV2Enabled() const
{
    return StoreScreenRules::IsScratchersV2Enabled();
}

engine::Value StorefrontViewModel::ScratcherSprite() const
{
    return StoreScreenRules::ScratcherSprite();
}

bool StorefrontViewModel::ShowScratcherIcon() const
{
    return AppConfig::AreScratchersEnabled();
}

bool StorefrontViewModel::ShouldShowMarquee() const
{
    return StoreScreenRules::ShouldShowMarquee(Manager(), IsPopup());
}

// ---- the list layout

void StorefrontViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontViewModelVeo;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, StorefrontViewModel>("StorefrontViewModelVeo")
        .Creatable()
        .Property("ShouldOverrideButtonText", &VM::ShouldOverrideButtonText)
        .Property("IncentivizedVideoButtonTextBonusRoll", &VM::IncentivizedVideoButtonTextBonusRoll)
        .Property("IncentivizedVideoButtonTextScratcher", &VM::IncentivizedVideoButtonTextScratcher)
        .Property("OfferwallButtonText", &VM::OfferwallButtonText);
}

void StorefrontViewModelVeo::OnCreated()
{
    // Follows the store context by showing the new storefront, which starts a new visit. The
    // comparison skips a context already on screen, which would otherwise lose its message and
    // purchase flag.
    Handle<StorefrontContextChangedEvent>([this](const StorefrontContextChangedEvent& changed) {
        if (changed.Context != _storefront)
            Show(changed.Context);
    });
}

void StorefrontViewModelVeo::HandleTransitionIn()
{
    // The base handling comes first; the maze properties are then announced because the maze state
    // may have changed while the store was away.
    StorefrontViewModel::HandleTransitionIn();
    Announce("IsMazeActive");
    Announce("MazeCurrencyIcon");
}

// ---- the list layout as a popup

void StorefrontPopupViewModelVeo::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(StorefrontPopupViewModelVeo)))
        registry.Define<StorefrontPopupViewModelVeo, StorefrontViewModelVeo>("StorefrontPopupViewModelVeo").Creatable();
}

void StorefrontPopupViewModelVeo::OnCreated()
{
    // The popup follows no store context; it closes when the purchase-thanks prompt opens over it.
    Handle<PurchaseThanksPromptTransitionEvent>([this](const PurchaseThanksPromptTransitionEvent& transition) {
        // The base Dismiss pops whatever is on top of the stack, so the popup closes itself only
        // while it is on top; otherwise another screen would be removed.
        if (transition.Type == PurchaseThanksPromptTransitionEvent::TransitionType::Open && IsCurrentView())
            Dismiss();
    });
}

void StorefrontPopupViewModelVeo::Show(const std::string& storefront)
{
    // The popup is activated and pushed before the base Show runs, and only if it is not already
    // on top. Switching storefronts in an open popup therefore skips this step.
    if (!IsCurrentView()) {
        GetGameObject().SetActive(true);
        if (auto* stack = Stack())
            stack->Push(this, true, true);
    }
    // The contents are hidden while the base Show rebuilds the listings. That call then reaches
    // PushToRootViewStack below, which turns them on again, so this order keeps old listings from
    // showing.
    if (auto* contents = _contents.Get())
        contents->GetGameObject().SetActive(false);
    StorefrontViewModel::Show(storefront);
}

void StorefrontPopupViewModelVeo::PushToRootViewStack()
{
    // Show has already pushed the popup, so this step of the base Show only reveals the contents
    // and starts their transition. Pushing here as well would be redundant.
    if (auto* contents = _contents.Get()) {
        contents->GetGameObject().SetActive(true);
        contents->Transition(nullptr, false);
    }
}

void StorefrontPopupViewModelVeo::Dismiss()
{
    // A dismissal during a transition is ignored, so a double tap cannot pop the stack twice and
    // take the screen beneath along.
    if (IsTransitioning())
        return;
    // The contents start their way out before the base Dismiss pops the popup and calls the
    // payload's OnDismiss.
    if (auto* contents = _contents.Get())
        contents->TransitionOut(false);
    StorefrontViewModel::Dismiss();
}

} // namespace ruvo::ui
