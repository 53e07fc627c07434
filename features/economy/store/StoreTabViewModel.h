#pragma once

// StoreTabViewModel: one tab button of the tabbed store. It shows its storefront's label and icon, whether it is the
// selected tab (it follows StoreTabChangeEvent of its own kind, popup or main), how wide it is in a condensed strip,
// and a sale marker while its storefront runs a timed sale that still has a sale listing to sell. The marker ends when
// the storefront's end date passes (a timer of its own) or when a credited purchase leaves no sale listing.
//
// Its tap (ShowTab) only raises StoreTabChangeEvent; the panels and the screen answer it. Every bus registration,
// property subscription and routine goes with it. Main thread.

#include "features/economy/store/StoreTabEvents.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

class StorefrontsManager;
struct PurchaseCreditedEvent;

class StoreTabViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    StoreTabViewModel();
    ~StoreTabViewModel() override;

    // Scene data: the width of an expanded tab (and of the current one) in a condensed strip.
    float _minTabExpandedWidthWhenTabsCondensed = 150;

    void SetData(const engine::Value& data) override;
    // The tab's tap.
    void ShowTab();

    bool IsOnCurrentTab() const { return _isOnCurrentTab; }
    void SetIsOnCurrentTab(bool current);
    std::string TabName() const;
    engine::Value TabIcon() const;
    bool IsTabCondensed() const;
    // A LayoutElementModel: the expanded width while not condensed or current, else a flexible width of 1.
    engine::Value TabsLayout() const;
    bool StoreTabOnSale() const { return _storeTabHasSale; }

    // ---- state the tests read

    const std::shared_ptr<StoreTabData>& Data() const { return _tabData; }
    bool IsSaleTimerRunning() const { return _saleTimer.IsRunning(); }
    bool IsListeningForPurchases() const { return _purchaseCredited != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StorefrontsManager* Manager();
    void OnTabChanged(const StoreTabChangeEvent& change);
    void FetchIcon();
    void SetTabIcon(std::shared_ptr<uikit::Sprite> sprite);
    void SetStoreTabOnSale(bool onSale);
    void StartSaleCheck();
    engine::Routine SaleCheck();
    engine::Routine SaleTimer(double seconds);
    void OnPurchaseCredited(const PurchaseCreditedEvent& credited);
    void EndSale();
    void Announce(const char* property);

    std::shared_ptr<StoreTabData> _tabData;
    bool _isOnCurrentTab = false;
    std::shared_ptr<uikit::Sprite> _tabIcon;
    bool _storeTabHasSale = false;
    engine::Coroutine _saleCheck;
    engine::Coroutine _saleTimer;
    std::shared_ptr<GenericHandler<StoreTabChangeEvent>> _tabChanged;
    std::shared_ptr<GenericHandler<PurchaseCreditedEvent>> _purchaseCredited;
    std::uint64_t _storefrontsToken = 0;
    // The manager subscribed to, compared only: it may be gone.
    const StorefrontsManager* _subscribedTo = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
