#pragma once

// StorefrontPopupViewModelVeoV2: the tabbed store opened over another screen, for a store popup request
// (ShowWithDismissCallback) or a store with a message. It pushes itself onto the navigation stack, makes its own tabs
// when it is first shown and waits for its own panels (at most a second), says when the asked storefront has no tab,
// starts no new listing population when neither the storefront nor the catalogue version changed, runs every dismiss
// callback it was given once when it is disabled, and lowers the shortfall of an insufficient-inventory message as
// the missing commodity is credited.
//
// The header message of a show stays for as long as the popup shows that storefront: the show's completion keeps it,
// so a credited purchase still lowers the shortfall it displays. Main thread.

#include "features/economy/store/StorefrontViewModelVeoV2.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::ui {

struct InsufficientInventoryMessage;
struct PurchaseCreditedEvent;

class StorefrontPopupViewModelVeoV2 final : public StorefrontViewModelVeoV2, public IPopupStorefront {
public:
    static void Register(engine::TypeRegistry& registry);

    StorefrontPopupViewModelVeoV2();
    ~StorefrontPopupViewModelVeoV2() override;

    // Adds the callback (when given) to those run at the next disabling, then shows the storefront with the message.
    void ShowWithDismissCallback(const std::string& storefront, std::shared_ptr<InsufficientInventoryMessage> message,
        std::function<void()> onDismissed);
    void Show(const std::string& storefront) override;
    using StorefrontViewModelVeoV2::Show;
    uikit::Vector2 ScrollIndicatorBottomPosition() const override { return {0, 10}; }

    // The tab contents exist and one of them lists the storefront.
    bool StoreFrontExists(const std::string& storefront) const;
    bool ShowNoStoreFrontText() const { return _showNoStoreFrontText; }
    void SetShowNoStoreFrontText(bool show);

    // ---- state the tests read

    bool IsWaitingForTabs() const { return _tabContentSetup != nullptr; }
    int NumberOfTabsSetUp() const { return _numberOfTabsSetup; }
    const std::optional<std::string>& LastShownStoreVersion() const { return _lastShownStoreVersion; }
    std::size_t PendingDismissCallbacks() const { return _onPopupDismissed.size(); }
    int ListingPopulationsStarted() const { return _listingPopulationsStarted; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::Routine CompleteWhenActive(
        engine::Handle<StorefrontPopupViewModelVeoV2> self, std::string storefront);
    static engine::Routine DeferredShow(engine::Handle<StorefrontPopupViewModelVeoV2> self, std::string storefront);
    static engine::Routine TimeOut(engine::Handle<StorefrontPopupViewModelVeoV2> self, std::string storefront);
    void TryToFinish(const std::string& storefront);
    void Complete(const std::string& storefront);
    void OnPurchaseCredited(const PurchaseCreditedEvent& credited);
    void UnregisterTabContentSetup();

    int _numberOfTabsSetup = 0;
    int _targetTabsSetup = 0;
    bool _showNoStoreFrontText = false;
    std::optional<std::string> _lastShownStoreVersion;
    std::optional<std::string> _lastShownStorefront;
    std::vector<std::function<void()>> _onPopupDismissed;
    int _listingPopulationsStarted = 0;
    std::shared_ptr<GenericHandler<PurchaseCreditedEvent>> _purchaseCredited;
    std::shared_ptr<GenericHandler<StoreTabContentSetupEvent>> _tabContentSetup;
};

} // namespace ruvo::ui
