/*
 * Shows a tabbed storefront as a popup and completes the show once its tabs are ready or a
 * time-out has passed. Show pushes the popup and starts one of two routines: CompleteWhenActive if
 * the tabs exist, or DeferredShow, which creates them and counts their setup events. Both lead to
 * Complete, which fills the listings when needed and hands over to the base screen's Show. While
 * the popup is enabled, credited purchases lower the shortfall in its message; disabling it runs
 * the stored dismiss callbacks. The routines hold handles and end without effect once the popup is
 * gone.
 */
#include "features/economy/store/StorefrontPopupViewModelVeoV2.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/economy/store/PurchaseEvents.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <algorithm>
#include <utility>

namespace ruvo::ui {

void StorefrontPopupViewModelVeoV2::Register(engine::TypeRegistry& registry)
{
    using VM = StorefrontPopupViewModelVeoV2;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, StorefrontViewModelVeoV2>("StorefrontPopupViewModelVeoV2")
        .Creatable()
        .Property("ShowNoStoreFrontText", &VM::ShowNoStoreFrontText, &VM::SetShowNoStoreFrontText);
}

StorefrontPopupViewModelVeoV2::StorefrontPopupViewModelVeoV2() = default;

StorefrontPopupViewModelVeoV2::~StorefrontPopupViewModelVeoV2() = default;

// ---- life cycle

void StorefrontPopupViewModelVeoV2::OnEnable()
{
    StorefrontViewModelVeoV2::OnEnable();
    // The stored registration prevents a second handler when the popup is enabled twice in a row.
    // The handler captures the bare pointer, so both OnDisable and OnDestroy give it back.
    if (!_purchaseCredited)
        _purchaseCredited = DomainEvents::RegisterDomainEventHandler<PurchaseCreditedEvent>(
            [this](const PurchaseCreditedEvent& credited) { OnPurchaseCredited(credited); });
}

// The callbacks are swapped out of the member before they run. One that shows the popup again with
// a new callback therefore adds to the fresh list, not to the one being walked, and that callback
// waits for the next disabling.
void StorefrontPopupViewModelVeoV2::OnDisable()
{
    // Every callback given since the last disabling runs once, then is forgotten.
    for (auto& dismissed : std::exchange(_onPopupDismissed, {}))
        if (dismissed)
            dismissed();
    if (_purchaseCredited)
        DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*std::exchange(_purchaseCredited, nullptr));
    StorefrontViewModelVeoV2::OnDisable();
}

void StorefrontPopupViewModelVeoV2::OnDestroy()
{
    // The counting handler captures the bare popup pointer and OnDisable leaves it registered, so
    // it must be removed here at the latest.
    UnregisterTabContentSetup();
    if (_purchaseCredited)
        DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*std::exchange(_purchaseCredited, nullptr));
    StorefrontViewModelVeoV2::OnDestroy();
}

// ---- showing

void StorefrontPopupViewModelVeoV2::ShowWithDismissCallback(const std::string& storefront,
    std::shared_ptr<InsufficientInventoryMessage> message, std::function<void()> onDismissed)
{
    // Callbacks add up: two shows before the popup is disabled leave two entries, and both run
    // then.
    if (onDismissed)
        _onPopupDismissed.push_back(std::move(onDismissed));
    StorefrontViewModelVeoV2::Show(storefront, std::move(message));
}

void StorefrontPopupViewModelVeoV2::Show(const std::string& storefront)
{
    // A new show replaces the message of the last one; a show with a message sets its own once this returns.
    _message.reset();
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
        stack && stack->GetViewModelOnTop() != this)
        stack->Push(this, true, true);
    // The text stays hidden until Complete has checked whether the storefront exists.
    SetShowNoStoreFrontText(false);
    const engine::Handle<StorefrontPopupViewModelVeoV2> self(this);
    if (TabContents())
        TandriApplication::StartApplicationCoroutine(CompleteWhenActive(self, storefront), "StorePopupShow");
    else
        TandriApplication::StartApplicationCoroutine(DeferredShow(self, storefront), "StorePopupDeferredShow");
}

engine::Routine StorefrontPopupViewModelVeoV2::CompleteWhenActive(
    engine::Handle<StorefrontPopupViewModelVeoV2> self, std::string storefront)
{
    // A popup that is gone also ends the wait; the handle is then null and nothing is completed.
    const auto active = [self] { return !self || self->IsActiveAndEnabled(); };
    co_await engine::WaitUntil(active);
    if (auto* popup = self.Get())
        popup->Complete(storefront);
}

engine::Routine StorefrontPopupViewModelVeoV2::DeferredShow(
    engine::Handle<StorefrontPopupViewModelVeoV2> self, std::string storefront)
{
    auto* popup = self.Get();
    if (!popup)
        co_return;
    // An earlier deferred show may still be counting. Its handler is removed and the count starts
    // again at 0, so its events do not add to the new total.
    popup->UnregisterTabContentSetup();
    popup->_numberOfTabsSetup = 0;
    // Only the popups' own panels count: a main store's panels made meanwhile are not this popup's.
    popup->_tabContentSetup = DomainEvents::RegisterDomainEventHandler<StoreTabContentSetupEvent>(
        [popup](const StoreTabContentSetupEvent& setup) {
            if (setup.IsPopup)
                ++popup->_numberOfTabsSetup;
        });
    // The handler must be registered before this call, or setup events raised while the tabs are
    // made would be missed. The target is known only afterwards: with four tabs, three popup
    // events keep the wait going and the fourth ends it, while with no tabs 0 >= 0 holds at once.
    popup->PopulateTabs();
    popup->_targetTabsSetup = static_cast<int>(popup->TabContents()->size());
    TandriApplication::StartApplicationCoroutine(TimeOut(self, storefront), "StorePopupShowTimeOut");
    const auto counted = [self] { return !self || self->_numberOfTabsSetup >= self->_targetTabsSetup; };
    co_await engine::WaitUntil(counted);
    if (auto* still = self.Get())
        still->TryToFinish(storefront);
}

engine::Routine StorefrontPopupViewModelVeoV2::TimeOut(
    engine::Handle<StorefrontPopupViewModelVeoV2> self, std::string storefront)
{
    // Without this limit a tab that does not report its setup would keep the show from completing.
    co_await engine::WaitForSeconds {TabContentsTimeOut};
    if (auto* popup = self.Get())
        popup->TryToFinish(storefront);
}

void StorefrontPopupViewModelVeoV2::TryToFinish(const std::string& storefront)
{
    // The first of the two attempts (all panels counted, or the time-out) finishes; the later one does nothing.
    if (!_tabContentSetup)
        return;
    // The registration doubles as the mark of an unfinished show. It is cleared before Complete,
    // so the other attempt finds null and returns.
    UnregisterTabContentSetup();
    Complete(storefront);
}

void StorefrontPopupViewModelVeoV2::UnregisterTabContentSetup()
{
    if (_tabContentSetup)
        DomainEvents::UnregisterDomainEventHandler<StoreTabContentSetupEvent>(
            *std::exchange(_tabContentSetup, nullptr));
}

void StorefrontPopupViewModelVeoV2::Complete(const std::string& storefront)
{
    auto* manager = Manager();
    const std::string version = manager ? manager->CurrentStoreVersion() : std::string();
    // Listings are populated again only for another storefront or store version. Showing "a" twice
    // at version "5" populates once; a third show at version "6" populates again.
    const bool unchanged = _lastShownStorefront == storefront && _lastShownStoreVersion == version;
    if (!unchanged) {
        _lastShownStoreVersion = version;
        _lastShownStorefront = storefront;
        ++_listingPopulationsStarted;
        StartPopulateListings(storefront, true);
    }
    SetShowNoStoreFrontText(!StoreFrontExists(storefront));
    // The screen's show clears the header message; the popup keeps the one it is showing, so that a credited
    // purchase still lowers the shortfall on display.
    auto kept = _message;
    StorefrontViewModelVeoV2::Show(storefront);
    if (kept)
        SetMessage(std::move(kept));
}

bool StorefrontPopupViewModelVeoV2::StoreFrontExists(const std::string& storefront) const
{
    const auto& contents = TabContents();
    // Without a tab list the storefront counts as missing, so Complete shows the text; null
    // entries are skipped.
    return contents && std::any_of(contents->begin(), contents->end(), [&storefront](const auto& content) {
        return content && content->Id == storefront;
    });
}

void StorefrontPopupViewModelVeoV2::SetShowNoStoreFrontText(bool show)
{
    _showNoStoreFrontText = show;
    Announce("ShowNoStoreFrontText");
}

// ---- credited purchases

void StorefrontPopupViewModelVeoV2::OnPurchaseCredited(const PurchaseCreditedEvent& credited)
{
    // The pointer is null when the event carries no adjustments, and the handler then returns
    // without announcing anything.
    const auto* lines
        = credited.Adjustments && credited.Adjustments->Adjustments ? &*credited.Adjustments->Adjustments : nullptr;
    if (!_message || !lines || lines->empty())
        return;
    if (auto* lacking = dynamic_cast<InsufficientInventoryMessage*>(_message.get())) {
        const auto line = std::find_if(lines->begin(), lines->end(),
            [lacking](const auto& item) { return item && item->CommodityKey == lacking->commodityKey; });
        if (line == lines->end()) {
            _message.reset();
        } else if (lacking->quantity) {
            *lacking->quantity -= (*line)->Quantity.Value();
            // Example: 50 are lacking and 30 are credited, so 20 remain and the message stays.
            // Another 20 bring it to 0, which is below 1, and the message is dropped. A message
            // without a quantity is left as it is.
            if (*lacking->quantity < 1)
                _message.reset();
        }
    }
    // The message was changed or dropped directly, not through SetMessage, so the announcements
    // are made here.
    Announce("AdditionalInfo");
    Announce("TitleText");
    Announce("ShouldShowAdditionalInfo");
}

} // namespace ruvo::ui
