/*
 * Fills one store tab with listings and decides when it is shown. A refresh event leads to
 * PopulateListings, either directly or through a delayed coroutine; the announced listings reach
 * the collection binding, whose change notification ends the loading state. Tab changes and
 * refreshes both go through SetIsOnCurrentTab, which holds back visibility while loading, and
 * FinishLoading makes up for it. Events are ignored until SetData has supplied a tab, and those of
 * the other kind of store, popup or main, are ignored as well.
 */
#include "features/economy/store/StoreTabContentViewModel.h"

#include "core/common/LogManager.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StorefrontsManager.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/overlays/BusySpinner.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StoreTabContentViewModel");
}

} // namespace

void StoreTabContentViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StoreTabContentViewModel;
    // Announce passes these property names as plain strings, so a renamed property must be changed
    // there too.
    registry.Define<VM, ViewModel>("StoreTabContentViewModel")
        .Creatable()
        .Setting("_populateSecondaryTabsDeferred", &VM::_populateSecondaryTabsDeferred)
        .Setting("_listingsCollectionBinding", &VM::_listingsCollectionBinding)
        .Property("Listings", &VM::Listings)
        .Property("HasListings", &VM::HasListings)
        .Property("ShowNoListingsText", &VM::ShowNoListingsText)
        .Property("IsOnCurrentTab", &VM::IsOnCurrentTab, &VM::SetIsOnCurrentTab)
        .Property("IsLoading", &VM::IsLoading, &VM::SetIsLoading)
        .Method("SetMaxItemsToInstantiatePerFrame", &VM::SetMaxItemsToInstantiatePerFrame);
}

StoreTabContentViewModel::StoreTabContentViewModel() = default;

StoreTabContentViewModel::~StoreTabContentViewModel() = default;

StorefrontsManager* StoreTabContentViewModel::Manager()
{
    // Looked up at every use: a kept pointer would outlive a manager destroyed first.
    return StorefrontsManager::Instance();
}

void StoreTabContentViewModel::Awake()
{
    ViewModel::Awake();
    // Loading starts here and not at the first refresh, so a tab selected before its listings
    // arrive stays hidden and asks for the spinner.
    SetIsLoading(true);
    if (auto* binding = _listingsCollectionBinding.Get())
        _bindingChanged = binding->OnCollectionModified().Subscribe([this] { FinishLoading(false); });
    _tabChanged = DomainEvents::RegisterDomainEventHandler<StoreTabChangeEvent>(
        [this](const StoreTabChangeEvent& change) { OnTabChanged(change); });
    _listingsRefresh = DomainEvents::RegisterDomainEventHandler<StoreListingsRefreshEvent>(
        [this](const StoreListingsRefreshEvent& refresh) { OnRefresh(refresh); });
}

void StoreTabContentViewModel::OnDestroy()
{
    // Set first, so that SetIsOnCurrentTab does nothing from here on.
    _destroyed = true;
    StopListeningToBinding();
    // The exchange empties the member, while the temporary keeps the handler alive until the call
    // returns.
    if (_tabChanged)
        DomainEvents::UnregisterDomainEventHandler<StoreTabChangeEvent>(*std::exchange(_tabChanged, nullptr));
    if (_listingsRefresh)
        DomainEvents::UnregisterDomainEventHandler<StoreListingsRefreshEvent>(
            *std::exchange(_listingsRefresh, nullptr));
    TandriApplication::StopApplicationCoroutine(_populateListingsDeferredCoroutine, "PopulateListingsDeferred");
    ViewModel::OnDestroy();
}

void StoreTabContentViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    if (const auto* content = data.TryGet<std::shared_ptr<StoreTabContentData>>())
        _data = *content;
    // Data of another type leaves _data as it was, so this check then judges the tab set earlier,
    // if there is one.
    if (!_data || _data->Id.empty()) {
        Log()->Error("Invalid data set to the store tab.");
        return;
    }
    // The set-up is announced once the panel knows its tab, so that only its own store counts it.
    if (!std::exchange(_announcedSetup, true))
        DomainEvents::Raise(StoreTabContentSetupEvent {_data->IsPopup, _data->Id});
}

void StoreTabContentViewModel::SetMaxItemsToInstantiatePerFrame(int count)
{
    if (auto* binding = _listingsCollectionBinding.Get())
        binding->maxItemsToInstantiatePerFrame = count;
}

engine::Value StoreTabContentViewModel::Listings() const
{
    engine::Sequence elements;
    elements.reserve(_listings.size());
    for (const auto& listing : _listings)
        elements.push_back(engine::Value::Boxed(listing));
    return engine::Value(std::move(elements));
}

void StoreTabContentViewModel::SetIsOnCurrentTab(bool current)
{
    if (_destroyed)
        return;
    _isOnCurrentTab = current;
    // Leaving the tab hides the panel at once, but arriving while it still loads does not show it;
    // FinishLoading does that later.
    if (!current || !_isLoading)
        SetIsVisible(current);
    Announce("IsOnCurrentTab");
    Announce("ShowNoListingsText");
}

void StoreTabContentViewModel::SetIsLoading(bool loading)
{
    _isLoading = loading;
    Announce("IsLoading");
}

void StoreTabContentViewModel::OnTabChanged(const StoreTabChangeEvent& change)
{
    if (!_data || _data->IsPopup != change.IsPopup)
        return;
    SetIsOnCurrentTab(change.TabId == _data->Id);
    // Only the panel that is now current reports, so panels of other tabs cannot switch the
    // spinner the wrong way.
    if (_isOnCurrentTab)
        DomainEvents::Raise(ShowSpinnerEvent {_isLoading});
}

void StoreTabContentViewModel::OnRefresh(const StoreListingsRefreshEvent& refresh)
{
    if (!_data || _data->Id.empty() || _data->IsPopup != refresh.IsPopup)
        return;
    if (refresh.TabToRefreshId != StoreListingsRefreshEvent::AllTabs && refresh.TabToRefreshId != _data->Id)
        return;
    auto* manager = Manager();
    const std::string version = manager ? manager->CurrentStoreVersion() : std::string();
    // An empty panel goes on even when the version is unchanged, so a fill that brought nothing is
    // tried again at the next refresh.
    if (version == _currentStoreVersion && !_listings.empty())
        return;
    _currentStoreVersion = version;
    if (!_populateSecondaryTabsDeferred || refresh.SelectedTabId == _data->Id) {
        // Lifts the one-cell limit that a deferred fill may have left, so the selected tab is
        // created without a per-frame cap.
        SetMaxItemsToInstantiatePerFrame(0);
        PopulateListings();
    } else if (!_populateListingsDeferredCoroutine.IsRunning()) {
        // Reached only when no deferred fill is running, so repeated refreshes do not stack up.
        // One that is still in its delay reads the catalogue only when it fills. It gets a handle
        // and not this, because the panel may go during the wait.
        _populateListingsDeferredCoroutine = TandriApplication::StartApplicationCoroutine(
            PopulateDeferred(engine::Handle<StoreTabContentViewModel>(this), refresh.SecondsToWaitBeforeRefreshing),
            "PopulateListingsDeferred");
    }
    SetIsOnCurrentTab(refresh.SelectedTabId == _data->Id);
}

engine::Routine StoreTabContentViewModel::PopulateDeferred(
    engine::Handle<StoreTabContentViewModel> self, double seconds)
{
    if (seconds > 0)
        co_await engine::WaitForSeconds {seconds};
    // The handle is resolved again after every wait; a pointer kept across one could outlive the
    // panel.
    auto* panel = self.Get();
    if (!panel)
        co_return;
    panel->SetMaxItemsToInstantiatePerFrame(1);
    panel->PopulateListings();
    // The binding reads its limit while it creates the cells, over several frames: the limit goes back to none only
    // once they are all made, so that a deferred panel really fills one cell per frame.
    const auto filling = [self] {
        const auto* binding = self ? self->_listingsCollectionBinding.Get() : nullptr;
        return binding && (binding->IsHandlingNewValue() || binding->HasPendingValue());
    };
    // Gives the binding a frame to take up the new listings before it is first asked whether it is
    // busy.
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitWhile(filling);
    if (auto* still = self.Get()) {
        still->SetMaxItemsToInstantiatePerFrame(0);
        still->_populateListingsDeferredCoroutine = {};
    }
}

void StoreTabContentViewModel::PopulateListings()
{
    auto* manager = Manager();
    // Without a manager or a tab the result is empty and takes the same path as a store with
    // nothing to sell.
    const auto listings
        = manager && _data ? manager->GetCorrectedSkusForStorefront(_data->Id) : StorefrontsManager::Listings {};
    if (!listings.empty()) {
        std::vector<std::shared_ptr<StoreListing>> wrapped;
        for (const auto& listing : listings) {
            if (!listing)
                continue;
            // Each SKU is wrapped in a listing of the panel's own, so marking it as popup or main
            // does not touch the manager's object.
            auto shown = std::make_shared<StoreListing>(*listing);
            shown->StoreType = _data->IsPopup ? StoreTypePopup : StoreTypeMain;
            wrapped.push_back(std::move(shown));
        }
        _listings = std::move(wrapped);
        Announce("Listings");
    } else {
        // With nothing to create, no change from the binding can be relied on to end the loading,
        // so it is forced; otherwise the spinner could stay.
        FinishLoading(true);
    }
    Announce("HasListings");
    Announce("ShowNoListingsText");
}

void StoreTabContentViewModel::FinishLoading(bool forced)
{
    // A notification from the binding counts only while loading and once there are listings, so a
    // change to a still empty collection does not end it early.
    if (!forced && (!_isLoading || _listings.empty()))
        return;
    SetIsLoading(false);
    // One completed load is enough: later fills replace the listings without entering the loading
    // state again.
    StopListeningToBinding();
    if (_isOnCurrentTab) {
        DomainEvents::Raise(ShowSpinnerEvent {false});
        SetIsVisible(true);
    }
}

void StoreTabContentViewModel::StopListeningToBinding()
{
    if (!_bindingChanged)
        return;
    // If the binding is already gone there is nothing to unsubscribe from, and only the token is
    // dropped. Calling this twice is harmless, as the token is cleared.
    if (auto* binding = _listingsCollectionBinding.Get())
        binding->OnCollectionModified().Unsubscribe(*_bindingChanged);
    _bindingChanged.reset();
}

void StoreTabContentViewModel::Announce(const char* property)
{
    StoreCellRules::Announce(*this, property);
}

} // namespace ruvo::ui
