/*
 * Turns a StoreTabData record into the bound state of a tab button and keeps a timed sale marker
 * on it. SetData stores the record, then fetches the icon and starts the sale check; both may
 * finish later and announce what they change. Selection travels by StoreTabChangeEvent: a tap
 * raises it, and the tab's own handler answers it as the other tabs do. The sale runs from
 * StartSaleCheck through SaleCheck to SaleTimer, and the timer, a credited purchase, a later check
 * and OnDestroy meet in EndSale, which undoes what SaleCheck set up.
 */
#include "features/economy/store/StoreTabViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/StoreResponseDto.h"
#include "features/economy/store/PurchaseEvents.h"
#include "features/economy/store/StoreCellRules.h"
#include "features/economy/store/StorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/layout/LayoutElements.h"

#include <utility>

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StoreTabViewModel");
}

} // namespace

// The strings are what the scene's bindings look up, so a name changed here must change in the
// tab's template too.
void StoreTabViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = StoreTabViewModel;
    registry.Define<VM, ViewModel>("StoreTabViewModel")
        .Creatable()
        .Setting("_minTabExpandedWidthWhenTabsCondensed", &VM::_minTabExpandedWidthWhenTabsCondensed)
        .Property("IsOnCurrentTab", &VM::IsOnCurrentTab, &VM::SetIsOnCurrentTab)
        .Property("TabName", &VM::TabName)
        .Property("TabIcon", &VM::TabIcon)
        .Property("IsTabCondensed", &VM::IsTabCondensed)
        .Property("TabsLayout", &VM::TabsLayout)
        .Property("StoreTabOnSale", &VM::StoreTabOnSale)
        .Method("ShowTab", &VM::ShowTab);
}

StoreTabViewModel::StoreTabViewModel() = default;

StoreTabViewModel::~StoreTabViewModel()
{
    *_alive = false;
}

StorefrontsManager* StoreTabViewModel::Manager()
{
    // Looked up at every use: a kept pointer would outlive a manager destroyed first.
    return StorefrontsManager::Instance();
}

void StoreTabViewModel::Awake()
{
    ViewModel::Awake();
    _tabChanged = DomainEvents::RegisterDomainEventHandler<StoreTabChangeEvent>(
        [this](const StoreTabChangeEvent& change) { OnTabChanged(change); });
    // Without a manager at this point there is no subscription, and the sale check then starts
    // from SetData alone.
    if (auto* manager = Manager()) {
        _storefrontsToken = manager->SubscribePropertyChanged([this](const std::string& property) {
            if (property == StorefrontsManager::StoreFrontProperty && GetGameObject().ActiveInHierarchy())
                StartSaleCheck();
        });
        // Kept so that OnDestroy can tell whether the current manager is the one that issued the
        // token.
        _subscribedTo = manager;
    }
}

void StoreTabViewModel::OnDestroy()
{
    // The exchange empties the member first, while the temporary pointer keeps the handler alive
    // until the call returns.
    if (_tabChanged)
        DomainEvents::UnregisterDomainEventHandler<StoreTabChangeEvent>(*std::exchange(_tabChanged, nullptr));
    if (auto* manager = Manager(); manager && manager == _subscribedTo)
        manager->UnsubscribePropertyChanged(_storefrontsToken);
    _subscribedTo = nullptr;
    EndSale();
    ViewModel::OnDestroy();
}

void StoreTabViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    _tabData = nullptr;
    // A value of another type, or a null pointer inside it, leaves _tabData null: TabName is then
    // empty and ShowTab raises nothing.
    if (const auto* tab = data.TryGet<std::shared_ptr<StoreTabData>>())
        _tabData = *tab;
    if (_tabData) {
        FetchIcon();
        StartSaleCheck();
        // Written to the field without its own announcement; RaiseAllPropertiesChanged below
        // covers it.
        _isOnCurrentTab = _tabData->Selected;
    } else {
        Log()->Error("Invalid data set to the store tab.");
    }
    RaiseAllPropertiesChanged();
}

void StoreTabViewModel::ShowTab()
{
    if (_tabData)
        DomainEvents::Raise(StoreTabChangeEvent {_tabData->IsPopup, _tabData->Id});
}

void StoreTabViewModel::SetIsOnCurrentTab(bool current)
{
    _isOnCurrentTab = current;
    Announce("IsOnCurrentTab");
}

void StoreTabViewModel::OnTabChanged(const StoreTabChangeEvent& change)
{
    if (!_tabData || _tabData->IsPopup != change.IsPopup)
        return;
    // The selection must change before the rest is announced, because IsTabCondensed and
    // TabsLayout are worked out from it.
    SetIsOnCurrentTab(change.TabId == _tabData->Id);
    Announce("TabName");
    Announce("IsTabCondensed");
    Announce("TabsLayout");
}

std::string StoreTabViewModel::TabName() const
{
    return _tabData ? _tabData->Name : std::string();
}

engine::Value StoreTabViewModel::TabIcon() const
{
    // No icon is no value: the image binding then draws nothing instead of a blank square.
    return _tabIcon ? engine::Value::Boxed(_tabIcon) : engine::Value {};
}

bool StoreTabViewModel::IsTabCondensed() const
{
    return _tabData && _tabData->UseCondensed && !_isOnCurrentTab;
}

// With condensing on and the width at 150, the selected one of three tabs asks for 150 and the
// other two take a flexible width of 1, so they split the remaining width equally. With condensing
// off, all three ask for 150.
engine::Value StoreTabViewModel::TabsLayout() const
{
    LayoutElementModel layout;
    layout.ShouldUseMinValue = true;
    layout.ShouldUsePreferredValue = true;
    if (!IsTabCondensed()) {
        layout.MinWidth = _minTabExpandedWidthWhenTabsCondensed;
        layout.PreferredWidth = _minTabExpandedWidthWhenTabsCondensed;
    } else {
        layout.FlexibleWidth = 1;
    }
    return engine::Value::Boxed(layout);
}

// ---- the icon

void StoreTabViewModel::FetchIcon()
{
    if (_tabData->ImageUrl.empty())
        return;
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures)
        return;
    // The object holds the sole owning pointer, so this weak one expires with it, and a sprite
    // that arrives later is dropped instead of reaching a destroyed tab.
    std::weak_ptr<bool> alive = _alive;
    textures->GetSprite(_tabData->ImageUrl, this, false, [this, alive](std::shared_ptr<uikit::Sprite> sprite) {
        if (!alive.expired())
            SetTabIcon(std::move(sprite));
    });
}

void StoreTabViewModel::SetTabIcon(std::shared_ptr<uikit::Sprite> sprite)
{
    _tabIcon = std::move(sprite);
    Announce("TabIcon");
}

// ---- the sale marker

void StoreTabViewModel::SetStoreTabOnSale(bool onSale)
{
    _storeTabHasSale = onSale;
    Announce("StoreTabOnSale");
}

void StoreTabViewModel::StartSaleCheck()
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    // A check still waiting for the mappings is replaced, so repeated storefront changes do not
    // pile up routines that would all go on at once.
    if (_saleCheck.IsRunning())
        StopCoroutine(_saleCheck);
    _saleCheck = StartCoroutine(SaleCheck());
}

engine::Routine StoreTabViewModel::SaleCheck()
{
    // The manager is looked up again at every poll, so the wait also covers one that is created
    // later.
    const auto ready = [] {
        const auto* manager = StorefrontsManager::Instance();
        return manager && manager->AreStorefrontMappingsReady();
    };
    co_await engine::WaitUntil(ready);
    const bool wasOnSale = _storeTabHasSale;
    auto* manager = Manager();
    // A non-null mapping implies that both _tabData and the manager were found; the condition
    // below relies on this when it dereferences them.
    const auto mapping = _tabData && manager ? manager->GetStorefrontMapping(_tabData->Id) : nullptr;
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    const bool running = mapping && mapping->EndDate && *mapping->EndDate > now
        && manager->AreSalesStillAvailableForStorefront(_tabData->Id);
    if (running) {
        // A check while the sale's timer runs keeps the sale on: its end is already awaited.
        if (_saleTimer.IsRunning())
            co_return;
        SetStoreTabOnSale(true);
        if (!_purchaseCredited)
            _purchaseCredited = DomainEvents::RegisterDomainEventHandler<PurchaseCreditedEvent>(
                [this](const PurchaseCreditedEvent& credited) { OnPurchaseCredited(credited); });
        // An end date five hours ahead gives 18000 seconds. The test above requires the end to lie
        // after now, so the value is positive here.
        const double seconds = (*mapping->EndDate - now).TotalSeconds();
        _saleTimer = StartCoroutine(SaleTimer(seconds));
        co_return;
    }
    if (wasOnSale)
        EndSale();
}

engine::Routine StoreTabViewModel::SaleTimer(double seconds)
{
    if (seconds > 0)
        co_await engine::WaitForSeconds {seconds};
    // The handle is cleared before EndSale, which would otherwise see a running timer and stop the
    // very routine it is called from.
    _saleTimer = {};
    EndSale();
}

void StoreTabViewModel::OnPurchaseCredited(const PurchaseCreditedEvent&)
{
    auto* manager = Manager();
    if (_storeTabHasSale && _tabData && manager && !manager->AreSalesStillAvailableForStorefront(_tabData->Id))
        EndSale();
}

// The purchase handler and the timer exist only while the marker is on, so the early return leaves
// nothing behind and repeated calls do no harm. SaleCheck sets the marker before it creates either
// of them; keep that order.
void StoreTabViewModel::EndSale()
{
    if (!_storeTabHasSale)
        return;
    SetStoreTabOnSale(false);
    if (_purchaseCredited)
        DomainEvents::UnregisterDomainEventHandler<PurchaseCreditedEvent>(*std::exchange(_purchaseCredited, nullptr));
    if (_saleTimer.IsRunning())
        StopCoroutine(_saleTimer);
    _saleTimer = {};
}

void StoreTabViewModel::Announce(const char* property)
{
    StoreCellRules::Announce(*this, property);
}

} // namespace ruvo::ui
