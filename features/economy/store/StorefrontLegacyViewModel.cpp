/*
 * Drives a store screen from one storefront name, kept in _storefront, on which the title, the
 * listings and the purchase depend. Show, PopulateStorefront and the main screen's OnLoaded set
 * the name and call BuildListings, which asks the storefronts manager for the entries and
 * announces the properties. WaitForPurchasing repeats the build once purchasing is initialised,
 * and domain events refresh single properties in between. The cells report the selection through
 * SelectListing and DeselectCommodity, and BuySelectedListing uses it. OnLoaded makes the
 * subscriptions that OnDestroy undoes; several of their callbacks capture the bare screen pointer
 * and rely on that.
 */
#include "features/economy/store/StorefrontLegacyViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/StringFormat.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/store/InAppPurchaseManager.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreScreenRules.h"
#include "features/economy/store/StorefrontViewModelVeoV3.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsEvents.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/StaticImages.h"

#include <utility>

namespace ruvo::ui {

namespace {

using ads::IncentivizedVideoContext;
using StoreScreenRules::Ads;
using StoreScreenRules::HasRewardedVideo;

// A missing purchase manager counts as not ready, just like one still initialising, so the callers
// start a wait in both cases.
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

// The scratcher kind the counter shows: the common one.
constexpr std::int32_t CommonScratcherType = 0;

} // namespace

// Announce looks properties up by the names given here, so a property that is not registered is
// announced with an empty value. A second call finds the type and returns without defining it
// twice.
void StorefrontLegacyViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontLegacyViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("StorefrontLegacyViewModel")
        .Creatable()
        .Setting("_isMainStorefront", &VM::_isMainStorefront)
        .Setting("_isEmbedded", &VM::_isEmbedded)
        .Property("Title", &VM::Title)
        .Property("Listings", &VM::Listings)
        .Property("IsOnBonusRolls", &VM::IsOnBonusRolls)
        .Property("IsScratchersStore", &VM::IsScratchersStore)
        .Property("IsOnMazeCoins", &VM::IsOnMazeCoins)
        .Property("IsMazeActive", &VM::IsMazeActive)
        .Property("CoinsText", &VM::CoinsText)
        .Property("IsCountdownSale", &VM::IsCountdownSale)
        .Property("IsScratchersV2Enabled", &VM::IsScratchersV2Enabled)
        .Property("ScratcherSprite", &VM::ScratcherSprite)
        .Property("ShowScratcherIcon", &VM::ShowScratcherIcon)
        .Property("EarnScratchersText", &VM::EarnScratchersText)
        .Property("DisplayedScratchersCount", &VM::DisplayedScratchersCount)
        .Property("HasScratchers", &VM::HasScratchers)
        .Property("ShowBonusRollVideoButton", &VM::ShowBonusRollVideoButton)
        .Property("ShowScratcherVideoButton", &VM::ShowScratcherVideoButton)
        .Property("IsOfferwallAvailable", &VM::IsOfferwallAvailable)
        .Property("IsAnyEarningAvailable", &VM::IsAnyEarningAvailable)
        .Method("BuySelectedListing", &VM::BuySelectedListing)
        .Method("Dismiss", &VM::Dismiss)
        .Method("ShowBonusRolls", &VM::ShowBonusRolls)
        .Method("ShowMazeCoins", &VM::ShowMazeCoins)
        .Method("OpenScratchers", &VM::OpenScratchers)
        .Method("WatchVideo", &VM::WatchVideo)
        .Method("WatchScratcherVideo", &VM::WatchScratcherVideo)
        .Method("VisitOfferwall", &VM::VisitOfferwall)
        .Method("RedeemScratchers", &VM::RedeemScratchers)
        .Method("SelectListing", &VM::SelectListing)
        .Method("DeselectCommodity", &VM::DeselectCommodity)
        .Method("PopulateStorefront", &VM::PopulateStorefront)
        .Method("OnLoaded", &VM::OnLoaded);
}

void StorefrontPopupLegacyViewModel::Register(engine::TypeRegistry& registry)
{
    if (!registry.Find(typeid(StorefrontPopupLegacyViewModel)))
        registry.Define<StorefrontPopupLegacyViewModel, StorefrontLegacyViewModel>("StorefrontPopupLegacyViewModel")
            .Creatable();
}

StorefrontLegacyViewModel::StorefrontLegacyViewModel() = default;

StorefrontLegacyViewModel::~StorefrontLegacyViewModel() = default;

// ---- life cycle

template<class E> void StorefrontLegacyViewModel::Handle(std::function<void(const E&)> handler)
{
    auto registration = DomainEvents::RegisterDomainEventHandler<E>(std::move(handler));
    // Wrapping the undo step in a plain function lets one list hold the registrations of different
    // event types.
    _unregisterHandlers.push_back([registration] { DomainEvents::UnregisterDomainEventHandler<E>(*registration); });
}

void StorefrontLegacyViewModel::OnLoaded()
{
    // The flag keeps a second load from subscribing again and tells OnDestroy whether there is a
    // token to give back.
    if (auto* manager = Manager(); manager && !_subscribedToStorefronts) {
        _storefrontsToken = manager->SubscribePropertyChanged([this](const std::string& property) {
            // A catalogue change is ignored while no storefront is chosen or the screen is
            // inactive; Show calls BuildListings anyway when the screen is next opened.
            if (property == StorefrontsManager::StoreFrontProperty && !_storefront.empty()
                && GetGameObject().ActiveInHierarchy())
                BuildListings();
        });
        _subscribedToStorefronts = true;
    }
    // IsAnyEarningAvailable is computed from the other three properties, so it has to be announced
    // along with them.
    Handle<ads::AdsAvailabilityChangedEvent>([this](const ads::AdsAvailabilityChangedEvent&) {
        Announce("IsOfferwallAvailable");
        Announce("IsAnyEarningAvailable");
        Announce("ShowScratcherVideoButton");
        Announce("ShowBonusRollVideoButton");
    });
    Handle<ScratchersV2ReadyEvent>([this](const ScratchersV2ReadyEvent&) {
        Announce("EarnScratchersText");
        Announce("ScratcherSprite");
    });
    // Becoming the root view clears the flag that OpenScratchers sets, and until then WatchVideo
    // returns without showing an ad.
    Handle<RootViewChangedEvent>([this](const RootViewChangedEvent& changed) {
        if (changed.NewView == this)
            _scratchersOpen = false;
    });
    // Only a main storefront fills itself on loading; other screens stay empty until Show or
    // PopulateStorefront names a storefront. The name must be set before BuildListings, which
    // looks the entries up by it.
    if (_isMainStorefront) {
        _storefront = StorefrontsManager::GetMainStoreFrontName();
        RaiseAllPropertiesChanged();
        BuildListings();
        RebuildWhenPurchasingReady(true);
    }
    SubscribeToScratchers();
    // A credited purchase changes what the catalogue shows: the next build runs in full.
    Handle<PurchaseCreditedEvent>([this](const PurchaseCreditedEvent&) {
        _builtStoreVersion.reset();
        _builtStorefront.reset();
    });
}

// The scratcher service may turn up after the screen has loaded, or after it has gone. The
// callbacks therefore hold a handle instead of the bare pointer and return when it yields null.
void StorefrontLegacyViewModel::SubscribeToScratchers()
{
    const engine::Handle<StorefrontLegacyViewModel> self(this);
    shell::ServiceUtility::WaitForService<IScratchersV2Manager>([self](IScratchersV2Manager& scratchers) {
        auto* screen = self.Get();
        // The stored manager doubles as the mark of being subscribed. Without this check a second
        // delivery would overwrite the token, and the first subscription could no longer be
        // undone.
        if (!screen || screen->_scratchersManager)
            return;
        screen->_scratchersManager = &scratchers;
        screen->_scratchersToken = scratchers.SubscribeScratchersCountChanged([self] {
            if (auto* shown = self.Get()) {
                shown->Announce("DisplayedScratchersCount");
                shown->Announce("HasScratchers");
            }
        });
    });
}

void StorefrontLegacyViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    if (auto* manager = Manager(); manager && _subscribedToStorefronts)
        manager->UnsubscribePropertyChanged(_storefrontsToken);
    _subscribedToStorefronts = false;
    // The stored pointer is used only if it is still the registered service, so a manager that was
    // removed or replaced meanwhile is not called through a stale pointer.
    if (auto* scratchers = std::exchange(_scratchersManager, nullptr);
        scratchers && CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>() == scratchers)
        scratchers->UnsubscribeScratchersCountChanged(_scratchersToken);
    // The list is taken out before it is run, so a repeated OnDestroy has nothing left to
    // unregister.
    for (auto& unregister : std::exchange(_unregisterHandlers, {}))
        unregister();
    // These waits run on the application, not on this object, so the end of the screen does not
    // stop them by itself.
    TandriApplication::StopApplicationCoroutine(_loadMainStorefrontCoroutine, "LoadMainStorefront");
    TandriApplication::StopApplicationCoroutine(_showRoutine, "Show");
}

// ---- showing

bool StorefrontLegacyViewModel::IsCurrentView() const
{
    const auto* stack = Stack();
    return stack && stack->GetViewModelOnTop() == this;
}

// Opens the screen on a storefront. The listings are built before the push, so the screen does not
// enter the stack with those of the previous storefront. The update requested from the manager is
// not awaited; a later catalogue change comes in through the subscription made in OnLoaded.
void StorefrontLegacyViewModel::Show(const std::string& storefront)
{
    _storefront = storefront;
    if (auto* manager = Manager())
        manager->RequestUpdateStoreListingsListings();
    BuildListings();
    // A screen already on top is not pushed twice: ShowMazeCoins pressed in the open store only
    // swaps the storefront in place.
    if (auto* stack = Stack(); stack && !IsCurrentView())
        stack->Push(this, !_isMainStorefront, true);
    // The member is passed, not the argument, because BuildListings may have fallen back to the
    // main storefront; the event then names the one on display.
    if (auto* manager = Manager())
        manager->StartCoroutine(manager->RaiseStoreShownEventOnceStorefrontIsReady(_storefront));
    RebuildWhenPurchasingReady(true);
}

void StorefrontLegacyViewModel::Show(const std::string& storefront, std::shared_ptr<StoreMessage> /*message*/)
{
    Show(storefront);
}

// Fills the screen where it stands, without touching the view stack. The default entry is selected
// here because no push is made whose transition would lead to HandleSegueComplete.
void StorefrontLegacyViewModel::PopulateStorefront(const std::string& storefront)
{
    _storefront = storefront;
    BuildListings();
    if (auto* manager = Manager())
        manager->StartCoroutine(manager->RaiseStoreShownEventOnceStorefrontIsReady(_storefront));
    SelectDefaultItem();
    // The later rebuild replaces the listing objects, so this wait asks for the default entry to
    // be selected once more.
    if (!IsPurchasingReady())
        StartCoroutine(WaitForPurchasing(engine::Handle<StorefrontLegacyViewModel>(this), true));
}

void StorefrontLegacyViewModel::RebuildWhenPurchasingReady(bool mainStorefront)
{
    if (IsPurchasingReady())
        return;
    // Example: on the main storefront OnLoaded starts its wait in _loadMainStorefrontCoroutine. A
    // Show before purchasing is ready picks the same slot, stops that wait and starts a new one,
    // so one rebuild follows instead of two. A screen that is not the main storefront uses
    // _showRoutine.
    auto& slot = mainStorefront && _isMainStorefront && !_showRoutine.IsRunning() ? _loadMainStorefrontCoroutine
                                                                                  : _showRoutine;
    const char* name = &slot == &_showRoutine ? "Show" : "LoadMainStorefront";
    TandriApplication::StopApplicationCoroutine(slot, name);
    slot = TandriApplication::StartApplicationCoroutine(
        WaitForPurchasing(engine::Handle<StorefrontLegacyViewModel>(this), false), name);
}

engine::Routine StorefrontLegacyViewModel::WaitForPurchasing(
    engine::Handle<StorefrontLegacyViewModel> self, bool selectDefault)
{
    // The condition also holds once the screen is gone, so the routine ends instead of waiting for
    // purchasing on behalf of nobody. The handle is a by-value parameter and lives in the
    // coroutine frame; code after the wait must go through it, since the screen itself may have
    // been destroyed.
    const auto ready = [self] { return !self || IsPurchasingReady(); };
    co_await engine::WaitUntil(ready);
    auto* screen = self.Get();
    if (!screen)
        co_return;
    // The prices have arrived: the cells are bound again to new listings.
    screen->_builtStoreVersion.reset();
    screen->BuildListings();
    if (selectDefault)
        screen->SelectDefaultItem();
}

// Accepts the popup data held either as the base pointer or as the storefront type. The previous
// data is dropped first, so data of another type leaves no dismiss callback from an earlier popup.
void StorefrontLegacyViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    _storeFrontPopupDto = nullptr;
    if (const auto* shared = data.TryGet<std::shared_ptr<PopupDtoBase>>())
        _storeFrontPopupDto = std::dynamic_pointer_cast<StorefrontPopupDto>(*shared);
    else if (const auto* payload = data.TryGet<std::shared_ptr<StorefrontPopupDto>>())
        _storeFrontPopupDto = *payload;
}

// ---- the listings

void StorefrontLegacyViewModel::BuildListings()
{
    auto* manager = Manager();
    const std::string version = manager ? manager->CurrentStoreVersion() : std::string();
    // An empty optional differs from every string, even an empty version, so resetting one of the
    // two keys is enough to force a full build. If version "12" and storefront "a" were built last
    // and both still hold, the branch is skipped and the cells keep their listing objects.
    if (!manager || _builtStoreVersion != version || _builtStorefront != _storefront) {
        StorefrontsManager::Listings listings;
        if (manager) {
            listings = manager->GetSkusForStorefront(_storefront);
            // A storefront without entries falls back to the main one. _storefront itself is
            // changed, so the title, the storefront flags and the purchase follow what is shown.
            // The main name is also what gets recorded as built, so asking for the empty
            // storefront again repeats the lookup.
            if (listings.empty()) {
                _storefront = StorefrontsManager::GetMainStoreFrontName();
                listings = manager->GetSkusForStorefront(_storefront);
            }
        }
        // The live store's percent bonus, in the catalogue's order; this store marks no best value and stamps no
        // store type.
        auto built = StorefrontViewModelVeoV3::BuildListings(listings, true, true, false);
        for (const auto& listing : built.Listings) {
            listing->IsBestValue = false;
            listing->StoreType.reset();
        }
        _listings = std::move(built.Listings);
        if (manager) {
            _builtStoreVersion = version;
            _builtStorefront = _storefront;
        }
    }
    RaiseAllPropertiesChanged();
}

// The default entry is selected when the transition has ended, and only if the screen is still
// active by then.
void StorefrontLegacyViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    if (GetGameObject().ActiveInHierarchy())
        SelectDefaultItem();
}

void StorefrontLegacyViewModel::SelectDefaultItem()
{
    auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    std::int32_t index = config ? config->GetIntGameConfig("ab_iap_selected_index", 2) : 2;
    // The size is made signed before 1 is subtracted. With no listings the bound is -1 and index 2
    // becomes 0; unsigned arithmetic would wrap to a huge bound and keep 2. With three listings 2
    // stays and means the last entry; with two listings 2 exceeds 1 and becomes 0.
    if (index > static_cast<std::int32_t>(_listings.size()) - 1)
        index = 0;
    // This only sends the index to the objects below; _selectedListing changes when SelectListing
    // is called.
    engine::BroadcastMessage(GetGameObject(), SelectEntryIndexMessage, engine::Value(index));
}

void StorefrontLegacyViewModel::SelectListing(const engine::Value& listing)
{
    if (const auto* held = listing.TryGet<std::shared_ptr<StoreListing>>())
        _selectedListing = *held;
}

void StorefrontLegacyViewModel::DeselectCommodity(const engine::Value& listing)
{
    const auto* held = listing.TryGet<std::shared_ptr<StoreListing>>();
    // Listings are compared by object, not by content. If the player moves from entry A to entry B
    // and the selection of B arrives before the deselection of A, A no longer matches and B stays
    // selected.
    if (held && *held == _selectedListing)
        _selectedListing = nullptr;
}

// ---- commands

void StorefrontLegacyViewModel::BuySelectedListing()
{
    if (!_selectedListing)
        return;
    if (auto* purchases = CommonServiceFactory::GetServiceIfExists<InAppPurchaseManager>())
        purchases->Purchase(_selectedListing, _storefront, StoreTypeLegacy);
}

void StorefrontLegacyViewModel::Dismiss()
{
    if (auto* stack = Stack())
        stack->Pop();
    // Taking the data out of the member first means OnDismiss runs at most once for each SetData,
    // even if the callback calls Dismiss again. The local pointer keeps the data alive while its
    // callback runs.
    auto payload = std::exchange(_storeFrontPopupDto, nullptr);
    if (payload && payload->OnDismiss)
        payload->OnDismiss();
}

void StorefrontLegacyViewModel::ShowBonusRolls()
{
    Show(StorefrontsManager::GetMainStoreFrontName());
}

void StorefrontLegacyViewModel::ShowMazeCoins()
{
    Show(StorefrontsManager::GetMazeStoreFrontName());
}

void StorefrontLegacyViewModel::OpenScratchers()
{
    _scratchersOpen = true;
    if (CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>())
        Show(StorefrontsManager::GetScratcherStoreFrontName());
}

void StorefrontLegacyViewModel::WatchVideo()
{
    if (_scratchersOpen)
        return;
    if (auto* adverts = Ads())
        adverts->ShowIncentivizedAd(IncentivizedVideoContext::BonusRoll,
            ads::AdPlacement::IncentivizedVideoRewardPlacement(
                IncentivizedVideoContext::BonusRoll, ads::AdPlacementScreens::Store),
            {});
}

void StorefrontLegacyViewModel::WatchScratcherVideo()
{
    // The ad can end after the screen has gone, hence the handle. The count is announced whatever
    // result the callback receives.
    const engine::Handle<StorefrontLegacyViewModel> self(this);
    if (auto* adverts = Ads())
        adverts->ShowIncentivizedAd(IncentivizedVideoContext::Scratcher,
            ads::AdPlacement::IncentivizedVideoRewardPlacement(
                IncentivizedVideoContext::Scratcher, ads::AdPlacementScreens::Store),
            [self](bool) {
                if (auto* screen = self.Get())
                    screen->Announce("DisplayedScratchersCount");
            });
}

void StorefrontLegacyViewModel::VisitOfferwall()
{
    auto* adverts = Ads();
    // Availability is asked again at the press, because the button shows the state of the last
    // announcement.
    if (adverts && adverts->IsOfferwallAvailable())
        adverts->ShowOfferwall(ads::AdPlacement::OfferwallPlacement(_storefront), {});
}

void StorefrontLegacyViewModel::RedeemScratchers()
{
    // Until SubscribeToScratchers has been given its manager, the button does nothing.
    if (_scratchersManager)
        _scratchersManager->PresentScratcherOrStore(false, std::nullopt, true);
}

// ---- properties

void StorefrontLegacyViewModel::Announce(const char* property)
{
    // The lookup uses the type of the actual object, so a popup is found under its own
    // registration. An unknown property is still announced, with an empty value.
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(*this));
    const auto* info = type ? type->FindProperty(property) : nullptr;
    RaisePropertyChanged(std::string_view(property), info ? info->Get(*this) : engine::Value {});
}

IMazeManager* StorefrontLegacyViewModel::Maze() const
{
    return CommonServiceFactory::GetSeam<IMazeManager>();
}

std::string StorefrontLegacyViewModel::Title() const
{
    return StoreScreenRules::Title(_storefront);
}

engine::Value StorefrontLegacyViewModel::Listings() const
{
    return StoreScreenRules::ListingsValue(_listings);
}

bool StorefrontLegacyViewModel::IsOnBonusRolls() const
{
    return _storefront == StorefrontsManager::GetMainStoreFrontName();
}

bool StorefrontLegacyViewModel::IsScratchersStore() const
{
    return _storefront == StorefrontsManager::GetScratcherStoreFrontName();
}

bool StorefrontLegacyViewModel::IsOnMazeCoins() const
{
    return _storefront == StorefrontsManager::GetMazeStoreFrontName();
}

bool StorefrontLegacyViewModel::IsMazeActive() const
{
    const auto* maze = Maze();
    return maze && maze->AreMainMenuAssetsReady();
}

std::string StorefrontLegacyViewModel::CoinsText() const
{
    // IsMazeActive has to be tested first, since it is what proves Maze() is not null;
    // IsCountdownSale relies on the same order. An event without a currency name gives an empty
    // text.
    return IsMazeActive() ? Maze()->CurrentEventCurrencyName().value_or("") : std::string();
}

bool StorefrontLegacyViewModel::IsCountdownSale() const
{
    return IsMazeActive() && Maze()->IsCountdownSale();
}

bool StorefrontLegacyViewModel::IsScratchersV2Enabled() const
{
    return StoreScreenRules::IsScratchersV2Enabled();
}

engine::Value StorefrontLegacyViewModel::ScratcherSprite() const
{
    return StoreScreenRules::ScratcherSprite();
}

bool StorefrontLegacyViewModel::ShowScratcherIcon() const
{
    return AppConfig::AreScratchersEnabled();
}

std::string StorefrontLegacyViewModel::EarnScratchersText() const
{
    // The icon depends on which scratcher version is enabled, which is why the
    // ScratchersV2ReadyEvent handler announces this text again. A tag without a sprite leaves the
    // icon's place empty.
    const char* tag = IsScratchersV2Enabled() ? "ScratcherV2" : "Scratchers";
    const std::string english = "Watch for free {0}";
    return LocalizationManager::GetFormattedString("ScratcherStoreWatchVideoButtonLabel", english,
        "The scratcher store's rewarded-video button: the scratcher icon",
        CommodityStringHelper::GetSprite(tag).value_or(""))
        .value_or(english);
}

std::string StorefrontLegacyViewModel::DisplayedScratchersCount() const
{
    // Before the manager arrives the count reads "0", in step with HasScratchers, which is then
    // false.
    return _scratchersManager ? Format("{0:n0}", _scratchersManager->ScratchersCountOfType(CommonScratcherType))
                              : std::string("0");
}

bool StorefrontLegacyViewModel::HasScratchers() const
{
    return _scratchersManager && _scratchersManager->ScratchersCountOfType(CommonScratcherType) > 0;
}

// The answer can change with the ads or with the storefront. The ads event announces it by name,
// while a change of storefront is covered by BuildListings raising all properties.
bool StorefrontLegacyViewModel::ShowBonusRollVideoButton() const
{
    return HasRewardedVideo(IncentivizedVideoContext::BonusRoll) && IsOnBonusRolls();
}

bool StorefrontLegacyViewModel::ShowScratcherVideoButton() const
{
    return HasRewardedVideo(IncentivizedVideoContext::Scratcher) && IsScratchersStore();
}

bool StorefrontLegacyViewModel::IsOfferwallAvailable() const
{
    // The offerwall is offered on the main storefront only, even when the ads service has one
    // ready elsewhere.
    const auto* adverts = Ads();
    return adverts && adverts->IsOfferwallAvailable() && IsOnBonusRolls();
}

} // namespace ruvo::ui
