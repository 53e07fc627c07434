#pragma once

// StoreTabContentViewModel: the content panel of one tab of the tabbed store: the listings of its storefront, each
// drawn by a listing cell through the panel's collection binding. It fills itself on StoreListingsRefreshEvent of
// its own kind (popup or main) and tab: at once when it is the selected tab or does not defer, else after the event's
// delay with one cell created per frame; an unchanged catalogue version does not fill a panel that has listings
// again. It is visible only while it is the current tab, and while it loads the current panel asks for the spinner.
//
// When it is given its tab it raises StoreTabContentSetupEvent with its kind and tab, so that a store waiting for its
// panels counts only its own. Bus registrations and the binding's notification go with it; a deferred fill runs on
// the framework's host and does nothing once the panel is gone. Main thread.

#include "features/economy/store/StoreListing.h"
#include "features/economy/store/StoreTabEvents.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

class StorefrontsManager;

class StoreTabContentViewModel : public ViewModel {
public:
    static constexpr const char* StoreTypeMain = "main";
    static constexpr const char* StoreTypePopup = "popup";

    static void Register(engine::TypeRegistry& registry);

    StoreTabContentViewModel();
    ~StoreTabContentViewModel() override;

    // Scene data: whether panels other than the selected one fill later, and the binding of the listing cells.
    bool _populateSecondaryTabsDeferred = false;
    engine::Handle<CollectionBinding> _listingsCollectionBinding;

    void SetData(const engine::Value& data) override;
    // The binding's per-frame creation limit (0: none); nothing without the binding.
    void SetMaxItemsToInstantiatePerFrame(int count);

    engine::Value Listings() const;
    bool HasListings() const { return !_listings.empty(); }
    bool ShowNoListingsText() const { return _listings.empty() && _isOnCurrentTab; }
    bool IsOnCurrentTab() const { return _isOnCurrentTab; }
    void SetIsOnCurrentTab(bool current);
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);

    // ---- state the tests and the screen read

    const std::shared_ptr<StoreTabContentData>& Data() const { return _data; }
    const std::vector<std::shared_ptr<StoreListing>>& CurrentListings() const { return _listings; }
    const std::string& CurrentStoreVersion() const { return _currentStoreVersion; }
    bool IsPopulatingDeferred() const { return _populateListingsDeferredCoroutine.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StorefrontsManager* Manager();
    void OnTabChanged(const StoreTabChangeEvent& change);
    void OnRefresh(const StoreListingsRefreshEvent& refresh);
    static engine::Routine PopulateDeferred(engine::Handle<StoreTabContentViewModel> self, double seconds);
    void PopulateListings();
    void FinishLoading(bool forced);
    void StopListeningToBinding();
    void Announce(const char* property);

    std::shared_ptr<StoreTabContentData> _data;
    bool _isOnCurrentTab = false;
    std::vector<std::shared_ptr<StoreListing>> _listings;
    std::string _currentStoreVersion;
    bool _isLoading = false;
    bool _destroyed = false;
    bool _announcedSetup = false;
    engine::Coroutine _populateListingsDeferredCoroutine;
    std::shared_ptr<GenericHandler<StoreTabChangeEvent>> _tabChanged;
    std::shared_ptr<GenericHandler<StoreListingsRefreshEvent>> _listingsRefresh;
    std::optional<engine::CallbackList<>::Token> _bindingChanged;
};

} // namespace ruvo::ui
