/*
 * Backs the store screen, both as the main store page and as a popup, and feeds its bindings. The
 * current storefront name drives it: Show or SetStorefront changes the name, and UpdateListings
 * then rebuilds the cached listings that the list properties filter on each read. Until purchasing
 * is initialized, a coroutine waits and rebuilds once more. Transitions in load ads and catch up
 * on a skipped rebuild; transitions out report a visit without a purchase attempt and expire
 * pending ad opportunities. Handlers, the manager subscription and application coroutines start in
 * OnCreated, OnLoaded or Show and are released in OnDestroy.
 */
#include "features/economy/store/StorefrontViewModelVeoV3.h"

#include "core/common/CommonServiceFactory.h"
#include "features/ads/AdsManager.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontEvents.h"
#include "features/families/FamilyEvents.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "features/onboarding/IFtueManager.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/root/ApplicationRootContentViewModel.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/StoreAnalyticsEvents.h"
#include "platform/engine/GameObject.h"
#include "services/ads/AdContexts.h"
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
#include <cmath>
#include <utility>

namespace ruvo::ui {

namespace {

// Sort key for a listing: the quantity of its first debit adjustment. A listing with no debit, no
// adjustments or a null first entry counts as 0, so it sorts as the cheapest.
std::int64_t PriceOf(const StoreListingSkuDto& listing)
{
    if (!listing.Debit || !listing.Debit->Adjustments || listing.Debit->Adjustments->empty()
        || !listing.Debit->Adjustments->front())
        return 0;
    return listing.Debit->Adjustments->front()->Quantity.Value();
}

// True when at least one credit entry carries the key. Null entries are skipped, and a listing
// without credits gives false, which places it among the ListingsWithAds when the key is "NoAds".
bool CreditsKey(const StoreListing& listing, const char* key)
{
    if (!listing.Credit || !listing.Credit->Adjustments)
        return false;
    return std::any_of(listing.Credit->Adjustments->begin(), listing.Credit->Adjustments->end(),
        [key](const auto& item) { return item && item->CommodityKey == key; });
}

InAppPurchaseManager* Purchasing()
{
    return CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>();
}

// Both conditions matter: the service can be absent, or present but not yet initialized. The
// waiting coroutine polls this, so an absent service simply keeps it waiting.
bool IsPurchasingReady()
{
    const auto* purchasing = Purchasing();
    return purchasing && purchasing->IsInitialized();
}

} // namespace

// ---- building the listings

StorefrontViewModelVeoV3::BuiltListings StorefrontViewModelVeoV3::BuildListings(
    const StorefrontsManager::Listings& listings, bool keepServerOrder, bool descending, bool isPopup)
{
    // Each listing is copied because the steps below write the index, store type and bonus into
    // it. Writing into the manager's own objects would leak this screen's values to its other
    // users. Null entries are dropped here, so the later loops can dereference freely.
    BuiltListings built;
    for (const auto& listing : listings)
        if (listing)
            built.Listings.push_back(std::make_shared<StoreListing>(*listing));
    if (!keepServerOrder) {
        // The stable sort keeps listings of equal price in the order the manager gave them, so
        // tied items do not change places between rebuilds.
        std::stable_sort(built.Listings.begin(), built.Listings.end(), [descending](const auto& a, const auto& b) {
            return descending ? PriceOf(*a) > PriceOf(*b) : PriceOf(*a) < PriceOf(*b);
        });
    }

    // A listing without a positive cost has no bonus to compare: a zero cost would divide by zero.
    const auto costOf = [](const StoreListing& listing) -> std::optional<float> {
        const auto cost = listing.CostPerBonusRoll();
        return cost && *cost > 0 ? cost : std::nullopt;
    };
    // First of two passes: the bonus of a listing is measured against the highest cost per roll,
    // so that maximum must be known before any bonus can be computed.
    std::optional<float> mostExpensive;
    std::int32_t index = 0;
    for (const auto& listing : built.Listings) {
        // Indexes are given after sorting, so they number the final positions from 0.
        listing->OrdinalIndex = index++;
        listing->StoreType = isPopup ? StoreTypePopup : StoreTypeMain;
        if (const auto cost = costOf(*listing); cost && (!mostExpensive || *cost > *mostExpensive))
            mostExpensive = cost;
    }
    // When no listing has a positive cost, no bonus is computed and no listing is marked as best
    // value here.
    if (mostExpensive) {
        StoreListing* bestValue = nullptr;
        for (const auto& listing : built.Listings) {
            const auto cost = costOf(*listing);
            if (!cost)
                continue;
            // The bonus is a fraction rounded down to whole percents. With a highest cost of 2.0
            // and a cost of 1.5, 200 / 1.5 is 133.3, floored to 133, which gives 1.33 - 1 = 0.33,
            // or 33% more. The most expensive listing itself gets 0.
            listing->PercentBonus = std::floor(*mostExpensive * 100.0F / *cost) / 100.0F - 1.0F;
            // The comparison is strict, so on a tie the earlier listing in the sorted order keeps
            // the mark. A single listing with a cost is marked too, with a bonus of 0.
            if (!bestValue || listing->PercentBonus > bestValue->PercentBonus)
                bestValue = listing.get();
        }
        if (bestValue)
            bestValue->IsBestValue = true;
    }

    // Collects the distinct scratcher keys in the order they first appear in the final listing
    // order. Listings crediting keys A, B, A give A, B. This has to run after the sort, or the
    // keys would follow a different order from the listings.
    for (const auto& listing : built.Listings) {
        if (!listing->Credit || !listing->Credit->Adjustments)
            continue;
        for (const auto& item : *listing->Credit->Adjustments) {
            if (!item || !item->CommodityKey || !CommodityDefinitions::IsScratcher(*item->CommodityKey))
                continue;
            auto& order = built.CommodityListingOrder;
            if (std::find(order.begin(), order.end(), *item->CommodityKey) == order.end())
                order.push_back(*item->CommodityKey);
        }
    }
    return built;
}

// Rebuilds the cached listings from whatever the manager holds now and refreshes the bindings. It
// clears the missed flag first, since this rebuild covers the update that a hidden page skipped.
// It may also change the current storefront through the fallback below.
void StorefrontViewModelVeoV3::UpdateListings()
{
    _missedStorefrontsUpdate = false;
    auto* manager = Manager();
    StorefrontsManager::Listings listings;
    if (manager) {
        listings = manager->GetSkusForStorefront(_storefront);
        // Falls back to the main storefront only when the current one has nothing at all to show.
        // A storefront with no SKUs but with a featured or family bundle is kept.
        if (listings.empty() && manager->GetFeaturedBundlesForStorefront(_storefront, IsPopup()).empty()
            && manager->GetFamilyBundlesForStorefront(_storefront, IsPopup()).empty()) {
            SetStorefront(StorefrontsManager::GetMainStoreFrontName());
            listings = manager->GetSkusForStorefront(_storefront);
        }
    }
    // Without a manager the listings are empty, so the default direction has no effect on the
    // result.
    const bool descending = manager ? manager->IsStoreOrderingDescending() : true;
    // IsOnScratchers is asked after the fallback, so the choice between server order and price
    // order follows the storefront that is really displayed.
    auto built = BuildListings(listings, IsOnScratchers(), descending, IsPopup());
    _listings = std::move(built.Listings);
    _commodityListingOrder = std::move(built.CommodityListingOrder);
    RaiseAllPropertiesChanged();
}

// ---- registration

void StorefrontViewModelVeoV3::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontViewModelVeoV3;
    // Bindings and Announce find properties by these strings, so renaming one means changing the
    // matching Announce calls as well. Every "...Comparer" name maps to the same getter, which
    // gives each list its own comparer name while sharing one comparer.
    registry.Define<VM, ViewModel>("StorefrontViewModelVeoV3")
        .Creatable()
        .Setting("_isMainStorefront", &VM::_isMainStorefront)
        .Setting("_isEmbedded", &VM::_isEmbedded)
        .Property("Title", &VM::Title)
        .Property("TitleText", &VM::TitleText)
        .Property("ShouldShowAdditionalInfo", &VM::ShouldShowAdditionalInfo)
        .Property("AdditionalInfo", &VM::AdditionalInfo)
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
        .Property("FeaturedBundlesComparer", &VM::ListingsComparer)
        .Property("FamilyBundlesComparer", &VM::ListingsComparer)
        .Property("CommodityListingOrder", &VM::CommodityListingOrder)
        .Property("ShowFeaturedBundles", &VM::ShowFeaturedBundles)
        .Property("FeaturedBundles", &VM::FeaturedBundles)
        .Property("ShowFamilyBundles", &VM::ShowFamilyBundles)
        .Property("FamilyBundles", &VM::FamilyBundles)
        .Property("ShouldShowMarquee", &VM::ShouldShowMarquee)
        .Property("ShowNewScratchersStore", &VM::ShowNewScratchersStore)
        .Property("IsOnBonusRolls", &VM::IsOnBonusRolls)
        .Property("IsOnScratchers", &VM::IsOnScratchers)
        .Property("IsOnMazeCoins", &VM::IsOnMazeCoins)
        .Property("ScratcherSprite", &VM::ScratcherSprite)
        .Property("IsScratchersV2Enabled", &VM::IsScratchersV2Enabled)
        .Property("ShowScratcherIcon", &VM::ShowScratcherIcon)
        .Property("IsMazeActive", &VM::IsMazeActive)
        .Property("MazeCurrencyIcon", &VM::MazeCurrencyIcon)
        .Property("IsCountdownSale", &VM::IsCountdownSale)
        .Property("IsVanityInfoPopupActivated", &VM::IsVanityInfoPopupActivated)
        .Property("PopupItemName", &VM::PopupItemName)
        .Property("PopupItemCommodityKey", &VM::PopupItemCommodityKey)
        .Property("CanPurchase", &VM::CanPurchase)
        .Property("IsPopup", &VM::IsPopup)
        .Property("OverlayPosition", &VM::OverlayPosition)
        .Property("ShowNoAdsHeader", &VM::ShowNoAdsHeader)
        .Property("ShowListLayout", &VM::ShowListLayout)
        .Property("RefreshScrollIndicator", &VM::RefreshScrollIndicator)
        .Property("ShrinkOnPressGrowOnReleaseData", &VM::ShrinkOnPressGrowOnReleaseDataValue)
        .Property("StoreHasEarnButtons", &VM::StoreHasEarnButtons)
        .Property("IsBonusRollIncentivizedVideoAvailable", &VM::IsBonusRollIncentivizedVideoAvailable)
        .Property("ShowScratcherVideoButton", &VM::ShowScratcherVideoButton)
        .Property("IsMazeIncentivizedVideoAvailable", &VM::IsMazeIncentivizedVideoAvailable)
        .Property("IsOfferwallAvailable", &VM::IsOfferwallAvailable)
        .Property("ShowBonusRollOrMazeVideoButton", &VM::ShowBonusRollOrMazeVideoButton)
        .Property("IsAnyEarningAvailable", &VM::IsAnyEarningAvailable)
        .Property("ScrollIndicatorBottomPosition", &VM::ScrollIndicatorBottomPosition)
        .Property("IncentivizedVideoButtonText", &VM::IncentivizedVideoButtonText)
        .Property("OfferwallButtonText", &VM::OfferwallButtonText)
        .Property("WatchVideoButtonColor", &VM::WatchVideoButtonColor)
        .Property("EarnScratchersText", &VM::EarnScratchersText)
        .Property("ShowIncentivizedAdButton", &VM::ShowIncentivizedAdButton)
        .Property("ShowIncentivizedMazeCoinsAdButton", &VM::ShowIncentivizedMazeCoinsAdButton)
        .Property("IsIncentivizedMazeCoinsAdLoaded", &VM::IsIncentivizedMazeCoinsAdLoaded)
        .Method("WatchVideo", &VM::WatchVideo)
        .Method("VisitOfferwall", &VM::VisitOfferwall)
        .Method("ShowBonusRolls", &VM::ShowBonusRolls)
        .Method("OpenScratchers", &VM::OpenScratchers)
        .Method("ShowMazeCoins", &VM::ShowMazeCoins)
        .Method("Dismiss", &VM::Dismiss)
        .Method("ToggleVanityInfoPopup", &VM::ToggleVanityInfoPopup)
        .Method("ClickBuyListing", &VM::ClickBuyListing)
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("OnDocked", &VM::OnDocked);
}

StorefrontViewModelVeoV3::StorefrontViewModelVeoV3() = default;

StorefrontViewModelVeoV3::~StorefrontViewModelVeoV3() = default;

// ---- life cycle

template<class E> void StorefrontViewModelVeoV3::Handle(std::function<void(const E&)> handler)
{
    auto registration = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
    _unregisterHandlers.push_back([registration] { DomainEvents::UnregisterDomainEventHandler<E>(*registration); });
}

void StorefrontViewModelVeoV3::Awake()
{
    ViewModel::Awake();
    OnCreated();
}

// This handler is registered at Awake rather than in OnLoaded, so a storefront change is already
// followed before the view has loaded. An event naming the current storefront only resets the
// scroll position, without a rebuild.
void StorefrontViewModelVeoV3::OnCreated()
{
    Handle<StorefrontContextChangedEvent>([this](const StorefrontContextChangedEvent& changed) {
        if (changed.Context != _storefront)
            Show(changed.Context);
        RaiseTrigger(ResetScrollPositionTrigger);
    });
}

// Connects the screen to its data sources. The flag keeps a repeated call from subscribing to the
// manager twice, which would leave the first token lost and its callback still attached.
void StorefrontViewModelVeoV3::OnLoaded()
{
    if (auto* manager = Manager(); manager && !_subscribedToStorefronts) {
        _storefrontsToken = manager->SubscribePropertyChanged([this](const std::string& property) {
            // An empty storefront name means that no storefront has been chosen yet, so there is
            // nothing to rebuild.
            if (property != StorefrontsManager::StoreFrontProperty || _storefront.empty())
                return;
            // A hidden page does not rebuild; its next transition in does.
            if (GetGameObject().ActiveInHierarchy())
                UpdateListings();
            else
                _missedStorefrontsUpdate = true;
        });
        _subscribedToStorefronts = true;
    }
    Handle<ForceStoreFrontTransitionInEvent>([this](const ForceStoreFrontTransitionInEvent&) { HandleTransitionIn(); });
    Handle<ScratchersV2ReadyEvent>([this](const ScratchersV2ReadyEvent&) {
        Announce("ScratcherSprite");
        Announce("EarnScratchersText");
    });
    Handle<ConnectivityChangedEvent>([this](const ConnectivityChangedEvent& changed) {
        // The state is stored before the earn buttons are updated, so the update can already read
        // the new connectivity.
        _isOnline = changed.IsOnline;
        UpdateEarnButtons();
    });
    Handle<ads::AdsAvailabilityChangedEvent>([this](const ads::AdsAvailabilityChangedEvent&) { UpdateEarnButtons(); });
    Handle<MyFamilyUpdatedEvent>([this](const MyFamilyUpdatedEvent&) {
        Announce("ShowFamilyBundles");
        Announce("FamilyBundles");
    });
    if (_isMainStorefront) {
        // The main store shows its listings at once and again when purchasing is ready.
        SetStorefront(StorefrontsManager::GetMainStoreFrontName());
        UpdateListings();
        // The wait runs as an application coroutine, not as one of this object, so it is not tied
        // to this object's own coroutines. OnDestroy stops it explicitly, and the handle lets the
        // routine notice if the screen is already gone.
        if (!IsPurchasingReady())
            _loadMainStorefrontCoroutine = TandriApplication::StartApplicationCoroutine(
                RebuildWhenPurchasingReady(engine::Handle<StorefrontViewModelVeoV3>(this)), "LoadMainStorefront");
        // Covers leaving the store by switching root pages. It fires only for a change from Store
        // to another page while the root content is visible; until OnDocked has found that
        // content, this path does nothing.
        Handle<RootViewActivePageWillChangeEvent>([this](const RootViewActivePageWillChangeEvent& change) {
            const auto* content = _rootContentVm.Get();
            if (change.PrevScreen == RootScreens::Store && change.ActiveScreen != RootScreens::Store && content
                && content->IsVisible())
                OnWillTransitionOut();
        });
    }
    // Only the visibility flag is announced by these two events; the bundle list itself is
    // announced on a family update or a full rebuild.
    Handle<StoreListingsUpdatedEvent>([this](const StoreListingsUpdatedEvent&) { Announce("ShowFamilyBundles"); });
    Handle<PurchaseCreditedEvent>([this](const PurchaseCreditedEvent&) { Announce("ShowFamilyBundles"); });
}

// Looks up the parent content view model, which the page change handler uses to check visibility.
// It is held as a handle, so that handler must test the result of Get for null.
void StorefrontViewModelVeoV3::OnDocked()
{
    _rootContentVm
        = engine::Handle<ApplicationRootContentViewModel>(GetComponentInParent<ApplicationRootContentViewModel>(true));
}

// Undoes what OnCreated, OnLoaded and Show set up. The manager is looked up again and may be gone
// by now, in which case there is nothing left to unsubscribe from.
void StorefrontViewModelVeoV3::OnDestroy()
{
    ViewModel::OnDestroy();
    if (auto* manager = Manager(); manager && _subscribedToStorefronts)
        manager->UnsubscribePropertyChanged(_storefrontsToken);
    _subscribedToStorefronts = false;
    // The list is swapped out before the calls run, so the member is already empty if destruction
    // is entered again or a call touches it.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    TandriApplication::StopApplicationCoroutine(_loadMainStorefrontCoroutine, "LoadMainStorefront");
    TandriApplication::StopApplicationCoroutine(_showRoutine, "Show");
}

// ---- showing

void StorefrontViewModelVeoV3::SetStorefront(const std::string& storefront)
{
    _storefront = storefront;
    Announce("ShowNewScratchersStore");
}

// Starts a new visit on the given storefront: the purchase attempt, the popup state and the
// message of the previous visit are cleared before the rebuild, so the refreshed bindings do not
// read old values.
void StorefrontViewModelVeoV3::Show(const std::string& storefront)
{
    _vanityInfoPopupActivated = false;
    _hasAttemptedToPurchase = false;
    _isShown = true;
    _message.reset();
    SetStorefront(storefront);
    // The manager is asked to refresh, and the next call builds from what it holds at that moment,
    // so the screen has content without waiting. A later storefront change from the manager
    // triggers another rebuild through the subscription made in OnLoaded.
    if (auto* manager = Manager())
        manager->RequestUpdateStoreListingsListings();
    UpdateListings();
    RaiseTrigger(ResetScrollPositionTrigger);
    // The value true is sent directly instead of being read from the getter, as Announce would do.
    RaisePropertyChanged("RefreshScrollIndicator", engine::Value(true));
    // An earlier wait is stopped first, so quick switches between storefronts do not pile up
    // several pending rebuilds.
    TandriApplication::StopApplicationCoroutine(_showRoutine, "Show");
    if (!IsPurchasingReady())
        _showRoutine = TandriApplication::StartApplicationCoroutine(
            RebuildWhenPurchasingReady(engine::Handle<StorefrontViewModelVeoV3>(this)), "Show");
}

void StorefrontViewModelVeoV3::Show(const std::string& storefront, std::shared_ptr<StoreMessage> message)
{
    _vanityInfoPopupActivated = false;
    Show(storefront);
    // The message must be set after the plain Show, which clears it. That call has already
    // refreshed the bindings with no message, so the properties listed below are announced again.
    _message = std::move(message);
    Announce("AdditionalInfo");
    Announce("TitleText");
    Announce("ShouldShowAdditionalInfo");
    Announce("ShowIncentivizedAdButton");
}

// Waits until purchasing is ready or the screen is destroyed, then rebuilds if the screen still
// exists. The handle is taken by value so that the coroutine keeps its own copy across the
// suspension; holding a plain this pointer could leave it dangling.
engine::Routine StorefrontViewModelVeoV3::RebuildWhenPurchasingReady(engine::Handle<StorefrontViewModelVeoV3> self)
{
    const auto ready = [self] { return !self || IsPurchasingReady(); };
    co_await engine::WaitUntil(ready);
    if (auto* screen = self.Get())
        screen->UpdateListings();
}

// Unlike Show, this keeps the visit state and message and does not rebuild at once: the listings
// change only when the routine finds purchasing ready. The coroutine belongs to this object, not
// to the application.
void StorefrontViewModelVeoV3::PopulateStorefront(const std::string& storefront)
{
    SetStorefront(storefront);
    const engine::Handle<StorefrontViewModelVeoV3> self(this);
    StartCoroutine(RebuildWhenPurchasingReady(self));
}

void StorefrontViewModelVeoV3::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // The payload is stored before the ad buttons are set up, so that the setup can read it.
    _storeFrontPopupDto = StoreScreenRules::PopupPayload(data);
    SetUpPopupAdButtons();
}

// Must run before ToggleVanityInfoPopup, which decides by the stored key whether the popup may
// open.
void StorefrontViewModelVeoV3::SetVanityInfoPopupInfos(const std::string& itemCommodityKey, const std::string& itemName)
{
    _popupItemName = itemName;
    Announce("PopupItemName");
    _popupItemCommodityKey = itemCommodityKey;
    Announce("PopupItemCommodityKey");
}

// ---- commands

void StorefrontViewModelVeoV3::ShowBonusRolls()
{
    if (IsOnBonusRolls())
        return;
    ExpireAdOpportunities(true, false);
    Show(StorefrontsManager::GetMainStoreFrontName());
    ReportAdOpportunities();
}

void StorefrontViewModelVeoV3::OpenScratchers()
{
    if (IsOnScratchers())
        return;
    ExpireAdOpportunities(true, true);
    Show(StorefrontsManager::GetScratcherStoreFrontName());
    // The tutorial check runs after Show, when the scratchers storefront is already current.
    if (auto* lessons = CommonServiceFactory::GetSeam<IFtueManager>())
        lessons->CheckFtue(ScreenTrigger::ScratchersStore, false, {}, 0, true, {}, {});
    ReportAdOpportunities();
}

// Expires both kinds of ad opportunity but reports no new one. HandleTransitionIn follows the same
// split, reporting only for bonus rolls and scratchers.
void StorefrontViewModelVeoV3::ShowMazeCoins()
{
    if (IsOnMazeCoins())
        return;
    ExpireAdOpportunities(true, true);
    Show(StorefrontsManager::GetMazeStoreFrontName());
}

void StorefrontViewModelVeoV3::Dismiss()
{
    // The pop happens while the payload is still set, so any transition it causes on this screen
    // still sees the popup data.
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->PopV2(this);
    // The member is cleared before the callback runs, so the callback is called at most once for a
    // payload, even if it leads back into Dismiss.
    auto payload = std::exchange(_storeFrontPopupDto, nullptr);
    if (payload && payload->OnDismiss)
        payload->OnDismiss();
}

void StorefrontViewModelVeoV3::ToggleVanityInfoPopup()
{
    // A key that is not a vanity item leaves the popup state as it is, so the state neither opens
    // nor closes for it.
    if (!CommodityDefinitions::IsVanityItem(_popupItemCommodityKey))
        return;
    _vanityInfoPopupActivated = !_vanityInfoPopupActivated;
    Announce("IsVanityInfoPopupActivated");
}

// Records the attempt only; it starts no purchase. The flag suppresses the event for leaving
// without purchasing, whether or not the purchase later succeeds, and Show clears it.
void StorefrontViewModelVeoV3::ClickBuyListing()
{
    _hasAttemptedToPurchase = true;
}

// ---- transitions

bool StorefrontViewModelVeoV3::IsRootOnStorePage() const
{
    const auto* root = CommonServiceFactory::GetServiceIfExists<ApplicationRootViewModelVeo>();
    return root && root->ActivePage() == RootScreens::Store;
}

void StorefrontViewModelVeoV3::OnWillTransitionIn()
{
    ViewModel::OnWillTransitionIn();
    HandleTransitionIn();
}

// The parent also moves in when another root page is active, so only the main store reacts, and
// only while the root is on the store page.
void StorefrontViewModelVeoV3::OnParentWillTransitionIn()
{
    ViewModel::OnParentWillTransitionIn();
    if (_isMainStorefront && IsRootOnStorePage())
        HandleTransitionIn();
}

void StorefrontViewModelVeoV3::OnWillTransitionOut()
{
    ViewModel::OnWillTransitionOut();
    HandleTransitionOut();
}

void StorefrontViewModelVeoV3::OnParentWillTransitionOut()
{
    ViewModel::OnParentWillTransitionOut();
    if (_isMainStorefront && IsRootOnStorePage())
        HandleTransitionOut();
}

// Shared by the screen's own transition, its parent's and the forced event. Setting _isShown arms
// HandleTransitionOut, which ignores a leave that had no entry before it.
void StorefrontViewModelVeoV3::HandleTransitionIn()
{
    _isShown = true;
    // Runs the rebuild that was skipped while the page was hidden. Reading and clearing in one
    // step means that it is done once.
    if (std::exchange(_missedStorefrontsUpdate, false))
        UpdateListings();
    // The order of the tests matters: the payload pointer is read only after IsPopup has returned
    // true.
    const bool mazePopup = ads::AdsManager::IsRewardedVideoV3FeatureActive() && IsPopup()
        && _storeFrontPopupDto->Context == StorefrontsManager::GetMazeStoreFrontName();
    const std::string screen = mazePopup ? ads::AdPlacementScreens::MazePopUpStore : ads::AdPlacementScreens::Store;
    if (auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>()) {
        adverts->LoadIncentivized(ads::AdPlacement::ScreenEntryPlacement(screen));
        adverts->LoadOfferwall(ads::AdPlacement::ScreenEntryPlacement(screen));
    }
    if (_isMainStorefront && (IsOnBonusRolls() || IsOnScratchers()))
        ReportAdOpportunities();
    Announce("IsMazeActive");
    Announce("MazeCurrencyIcon");
    DomainEvents::Raise(RewardItemTransitionCompleteEvent {});
}

void StorefrontViewModelVeoV3::HandleTransitionOut()
{
    // Several paths lead out of the main store at once (its own transition, its page's, the page change): a leave
    // is reported once.
    if (!_isShown)
        return;
    _isShown = false;
    if (!_hasAttemptedToPurchase) {
        LeftStoreWithoutPurchasingEvent left;
        // The name comes from the manager; without one, a fixed failure name is reported while the
        // context still tells which storefront was open.
        left.StorefrontName = Manager() ? Manager()->GetStorefrontNameByContext(_storefront)
                                        : StorefrontsManager::StorefrontLoadFailedName;
        left.Context = _storefront;
        left.StoreType = IsPopup() ? StoreTypePopup : StoreTypeMain;
        DomainEvents::Raise(left);
    }
    ExpireAdOpportunities(true, true);
}

// The base class runs first here and in HandleSegueComplete, so CanPurchase is read after the base
// has updated its own segue state.
void StorefrontViewModelVeoV3::HandleSegueBegin()
{
    ViewModel::HandleSegueBegin();
    Announce("CanPurchase");
}

void StorefrontViewModelVeoV3::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    Announce("CanPurchase");
}

// Each flag selects one kind of opportunity, so a caller can drop the rewarded video and leave the
// offerwall pending, as ShowBonusRolls does.
void StorefrontViewModelVeoV3::ExpireAdOpportunities(bool rewardedVideo, bool offerwall)
{
    auto* adverts = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
    if (rewardedVideo)
        StoreScreenRules::ExpireRewardedVideoOpportunity(adverts, _pendingShowIncentivizedAdPlacement);
    if (offerwall)
        StoreScreenRules::ExpireOfferwallOpportunity(adverts, _pendingShowOfferwallPlacement);
}

// ---- properties

void StorefrontViewModelVeoV3::Announce(const char* property)
{
    // Bindings take the announced value as it is, so the property is read for them.
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(*this));
    const auto* info = type ? type->FindProperty(property) : nullptr;
    RaisePropertyChanged(std::string_view(property), info ? info->Get(*this) : engine::Value {});
}

// Looked up on each call instead of being cached, and null when the service does not exist, so
// callers test the result before using it.
StorefrontsManager* StorefrontViewModelVeoV3::Manager() const
{
    return CommonServiceFactory::GetServiceIfExists<StorefrontsManager>();
}

IMazeManager* StorefrontViewModelVeoV3::Maze() const
{
    return CommonServiceFactory::GetSeam<IMazeManager>();
}

std::string StorefrontViewModelVeoV3::Title() const
{
    return StoreScreenRules::Title(_storefront);
}

std::string StorefrontViewModelVeoV3::TitleText() const
{
    return StoreScreenRules::TitleText(_message.get());
}

// An insufficient inventory message always shows its info. A custom message shows it only when its
// action text is set and not empty; other message types show none.
bool StorefrontViewModelVeoV3::ShouldShowAdditionalInfo() const
{
    if (!_message)
        return false;
    if (dynamic_cast<const InsufficientInventoryMessage*>(_message.get()))
        return true;
    if (dynamic_cast<const CustomDescriptionAndTitleMessage*>(_message.get()))
        return _message->actionText && !_message->actionText->empty();
    return false;
}

std::string StorefrontViewModelVeoV3::AdditionalInfo() const
{
    return ShouldShowAdditionalInfo() ? StoreScreenRules::AdditionalInfo(_message.get()) : std::string();
}

// Filters the cached listings on each read. With emptyOnScratchers set, the general lists come
// back empty on the scratchers storefront, which uses the separate scratcher lists instead.
engine::Value StorefrontViewModelVeoV3::Filtered(
    const std::function<bool(const StoreListing&)>& keep, bool emptyOnScratchers) const
{
    if (emptyOnScratchers && IsOnScratchers())
        return StoreScreenRules::ListingsValue({});
    return StoreScreenRules::FilteredListings(_listings, keep);
}

engine::Value StorefrontViewModelVeoV3::NonScratcherStoreListings() const
{
    // The predicate accepts everything: the exclusion depends on the current storefront, not on
    // what a listing contains.
    return Filtered([](const StoreListing&) { return true; }, true);
}

bool StorefrontViewModelVeoV3::NonScratcherStoreListingsBanner() const
{
    return !IsOnScratchers() && !_listings.empty();
}

engine::Value StorefrontViewModelVeoV3::ListingsWithoutAds() const
{
    return Filtered([](const StoreListing& listing) { return CreditsKey(listing, "NoAds"); }, true);
}

// The exact complement of ListingsWithoutAds, so off the scratchers storefront each listing falls
// into one of the two lists. A listing without credits lands here.
engine::Value StorefrontViewModelVeoV3::ListingsWithAds() const
{
    return Filtered([](const StoreListing& listing) { return !CreditsKey(listing, "NoAds"); }, true);
}

// The scratcher lists are not emptied by storefront. Each one tests independently, so a listing
// that matches several predicates appears in several lists.
engine::Value StorefrontViewModelVeoV3::ListingsREZ() const
{
    return Filtered(StoreListingExtensions::ContainsREZScratchers, false);
}

engine::Value StorefrontViewModelVeoV3::ListingsSuper() const
{
    return Filtered(StoreListingExtensions::ContainsSuperScratchers, false);
}

engine::Value StorefrontViewModelVeoV3::ListingsMega() const
{
    return Filtered(StoreListingExtensions::ContainsMegaScratchers, false);
}

engine::Value StorefrontViewModelVeoV3::ListingsCommon() const
{
    return Filtered(StoreListingExtensions::ContainsCommonScratchers, false);
}

// The Show flags use the same predicates as the matching lists, so the two must be changed
// together or a section could appear with no items.
bool StorefrontViewModelVeoV3::ShowListingsREZ() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsREZScratchers);
}

bool StorefrontViewModelVeoV3::ShowListingsSuper() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsSuperScratchers);
}

bool StorefrontViewModelVeoV3::ShowListingsMega() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsMegaScratchers);
}

bool StorefrontViewModelVeoV3::ShowListingsCommon() const
{
    return StoreScreenRules::AnyListing(_listings, StoreListingExtensions::ContainsCommonScratchers);
}

engine::Value StorefrontViewModelVeoV3::ListingsComparer() const
{
    return StoreScreenRules::ListingsComparerValue(_storeListingComparer);
}

engine::Value StorefrontViewModelVeoV3::CommodityListingOrder() const
{
    return StoreScreenRules::KeysValue(_commodityListingOrder);
}

// Bundles are read from the manager on each access and do not pass through BuildListings, so this
// class gives them no sorting, index or bonus. Without a manager the list is empty.
engine::Value StorefrontViewModelVeoV3::FeaturedBundles() const
{
    auto* manager = Manager();
    return StoreScreenRules::ListingsValue(manager ? manager->GetFeaturedBundlesForStorefront(_storefront, IsPopup())
                                                   : std::vector<std::shared_ptr<StoreListing>> {});
}

bool StorefrontViewModelVeoV3::ShowFamilyBundles() const
{
    auto* manager = Manager();
    return manager && manager->StorefrontHasFamilyBundles(_storefront, IsPopup());
}

engine::Value StorefrontViewModelVeoV3::FamilyBundles() const
{
    if (!ShowFamilyBundles())
        return StoreScreenRules::ListingsValue({});
    // ShowFamilyBundles has just returned true, which requires a manager, so the pointer is not
    // tested again here.
    return StoreScreenRules::ListingsValue(Manager()->GetFamilyBundlesForStorefront(_storefront, IsPopup()));
}

bool StorefrontViewModelVeoV3::ShouldShowMarquee() const
{
    return StoreScreenRules::ShouldShowMarquee(Manager(), IsPopup());
}

engine::Value StorefrontViewModelVeoV3::ScratcherSprite() const
{
    return StoreScreenRules::ScratcherSprite();
}

bool StorefrontViewModelVeoV3::IsScratchersV2Enabled() const
{
    return StoreScreenRules::IsScratchersV2Enabled();
}

bool StorefrontViewModelVeoV3::ShowScratcherIcon() const
{
    return AppConfig::AreScratchersEnabled();
}

bool StorefrontViewModelVeoV3::IsMazeActive() const
{
    return StoreScreenRules::IsMazeActive(Maze());
}

engine::Value StorefrontViewModelVeoV3::MazeCurrencyIcon() const
{
    return StoreScreenRules::MazeCurrencyIcon(Maze());
}

bool StorefrontViewModelVeoV3::IsCountdownSale() const
{
    return StoreScreenRules::IsCountdownSale(Maze());
}

engine::Value StorefrontViewModelVeoV3::ShrinkOnPressGrowOnReleaseDataValue() const
{
    // The popup and the main store each have their own press animation data, chosen on every read.
    return engine::Value::Boxed(IsPopup() ? _popupStoreShrinkGrowData : _mainStoreShrinkGrowData);
}

} // namespace ruvo::ui
