/*
 * Feeds a sub-menu's header with its counters, a gacha countdown and an overflow menu. Start
 * registers the domain event handlers and the one-second tick, and OnDestroy takes both away.
 * Inventory counters are read afresh whenever they are announced, while maze coins are a running
 * total kept here. A GachaItemEvent that carries a gacha replaces _currentGacha, from which the
 * countdown text, its warning state and the need for the tick all follow. Other services are
 * looked up on use and may be missing.
 */
#include "features/root/SubMenuHeaderViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/inventory/InventoryEvents.h"
#include "features/gacha/IGachaManager.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/root/HeaderViewModel.h"
#include "features/store/IStorefrontsManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/MazeEvents.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

namespace ruvo::ui {

namespace {

// A missing service and an inventory that is not there yet both read as 0, so the counters can be
// bound before the inventory exists.
std::int32_t Quantity(const std::string& key)
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto inventory = service ? service->Inventory() : nullptr;
    return inventory ? inventory->GetQuantity(key) : 0;
}

} // namespace

void SubMenuHeaderViewModel::Register(engine::TypeRegistry& registry)
{
    using S = SubMenuHeaderViewModel;
    registry.Define<S, ViewModel>("SubMenuHeaderViewModel")
        .Creatable()
        .Property("BonusRolls", &S::BonusRolls)
        .Property("Diamonds", &S::Diamonds)
        .Property("GachaTokens", &S::GachaTokens)
        .Property("MazeCoins", &S::MazeCoins, &S::SetMazeCoins)
        .Property("Timer", &S::TimerValue)
        .Property("ShowTimer", &S::ShowTimer)
        .Property("TimerContainerColor", &S::TimerContainerColor)
        .Property("CountdownWarningSeconds", &S::CountdownWarningSeconds)
        .Property("IsPrizeClawV2Enabled", &S::IsPrizeClawV2Enabled)
        .Property("IsOverflowMenuVisible", &S::IsOverflowMenuVisible, &S::SetIsOverflowMenuVisible)
        .Property("MenuItems", &S::MenuItems)
        .Method("NavigateBack", &S::NavigateBack)
        .Method("ShowStore", &S::ShowStore)
        .Method("ShowAwardsDazu", &S::ShowAwardsDazu)
        .Method("ShowOverflowMenu", &S::ShowOverflowMenu)
        .Method("DismissOverflowMenu", &S::DismissOverflowMenu)
        .Method("UpdateTimer", &S::UpdateTimer);
}

// Pairs each registration with its own undo. The closure hides the event type, so handlers for
// different events fit in one list, and its copy of the registered handler keeps that handler
// available until OnDestroy runs the closure. Handlers that capture this should be registered
// through here, or they would outlive the header.
template<class T> void SubMenuHeaderViewModel::Listen(std::function<void(const T&)> handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::move(handler));
    _unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

void SubMenuHeaderViewModel::Start()
{
    ViewModel::Start();
    Listen<InventoryItemUpdatedEvent>([this](const InventoryItemUpdatedEvent&) { RefreshHeaderInventory(); });
    Listen<GachaItemEvent>([this](const GachaItemEvent& e) { RefreshHeaderInventory(e.currentGachaDto); });
    // A balance event replaces the total, while the event below adds to it. From 40 coins,
    // obtaining 5 gives 45, and a following balance of 45 changes nothing and raises nothing.
    Listen<CurrencyBalanceChangedEvent>([this](const CurrencyBalanceChangedEvent& e) { SetMazeCoins(e.CoinsBalance); });
    Listen<MazeCurrencyObtainedEvent>(
        [this](const MazeCurrencyObtainedEvent& e) { SetMazeCoins(_mazeCoins + e.Quantity); });
    RebuildMenuItems();
    Listen<LocalizationsUpdatedEvent>([this](const LocalizationsUpdatedEvent&) { RebuildMenuItems(); });
    Listen<DeepLinkRequestedEvent>([this](const DeepLinkRequestedEvent&) { DismissOverflowMenu(); });
    // Without a CentralTimer at this point the header simply does not tick. The next attempt comes
    // with a gacha whose countdown is still ahead.
    SubscribeTimer();
}

void SubMenuHeaderViewModel::OnDestroy()
{
    // The handlers and the tick callback capture this, so all of them are removed before the base
    // class tears down.
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    UnsubscribeTimer();
    ViewModel::OnDestroy();
}

void SubMenuHeaderViewModel::SubscribeTimer()
{
    // _ticking keeps this to one subscription however often it is called. It stays false when
    // there is no timer, so a later call can try again.
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>(); timer && !_ticking)
        _ticking = timer->OnOneSecondTick.Subscribe(this, [this] { UpdateTimer(); });
}

void SubMenuHeaderViewModel::UnsubscribeTimer()
{
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>(); timer && _ticking)
        timer->OnOneSecondTick.Unsubscribe(this);
    // Cleared even when the timer service has already gone, since no tick can be relied on then.
    // UpdateTimer also calls this method, from within the tick itself.
    _ticking = false;
}

// --- Counters

std::int32_t SubMenuHeaderViewModel::BonusRolls() const
{
    return Quantity(HeaderViewModel::BonusRollCommodityKey);
}

std::int32_t SubMenuHeaderViewModel::Diamonds() const
{
    return Quantity(HeaderViewModel::DiamondCommodityKey);
}

std::int32_t SubMenuHeaderViewModel::GachaTokens() const
{
    // Counts the currency that the focused gacha is paid with. If the screen, the focus, the cost
    // or its key is missing, the default token is counted instead.
    if (const auto* screen = CommonServiceFactory::GetServiceIfExists<IGachaScreen>())
        if (const auto gacha = screen->FocusedGacha();
            gacha && gacha->ExchangeCost && gacha->ExchangeCost->CommodityKey)
            return Quantity(*gacha->ExchangeCost->CommodityKey);
    return Quantity(DefaultGachaTokenKey);
}

void SubMenuHeaderViewModel::SetMazeCoins(std::int32_t coins)
{
    if (coins == _mazeCoins)
        return;
    _mazeCoins = coins;
    RaisePropertyChanged("MazeCoins", engine::Value(coins));
}

void SubMenuHeaderViewModel::RefreshHeaderInventory()
{
    // These are raised without comparing to earlier values, because none are kept: each getter
    // asks the inventory again.
    RaisePropertyChanged("BonusRolls", engine::Value(BonusRolls()));
    RaisePropertyChanged("Diamonds", engine::Value(Diamonds()));
    RaisePropertyChanged("GachaTokens", engine::Value(GachaTokens()));
}

void SubMenuHeaderViewModel::RefreshHeaderInventory(std::shared_ptr<GachaDto> gacha)
{
    RefreshHeaderInventory();
    // Without a gacha only the counters are refreshed, and the current gacha with its countdown
    // stays as it was.
    if (!gacha)
        return;
    // Stored before the test below, because Timer reads _currentGacha and has a value only when
    // that gacha has an end date.
    _currentGacha = std::move(gacha);
    if (Timer()) {
        // The warning belongs to the previous gacha, so it is cleared first. UpdateTimer at the
        // end of this branch can set it again at once if the new end is already close.
        _countdownWarningActive = false;
        RaisePropertyChanged("TimerContainerColor", engine::Value(false));
        // A warning time below 1, such as 0, counts as not given and falls back to the default.
        _countdownWarningSeconds = _currentGacha->CountdownWarningSeconds >= 1 ? _currentGacha->CountdownWarningSeconds
                                                                               : kDefaultCountdownWarningSeconds;
        // A gacha whose countdown is still ahead counts again, also after an earlier one's end stopped the tick.
        if (_currentGacha->CountdownToDate
            && *_currentGacha->CountdownToDate >= ServerClock::ApproximateServerTime().UtcNow())
            SubscribeTimer();
        UpdateTimer();
    } else {
        RaisePropertyChanged("ShowTimer", engine::Value(false));
    }
    // The icon is fetched by a coroutine, which is started only while the component is active and
    // enabled.
    if (IsActiveAndEnabled())
        StartCoroutine(LoadCurrencyIcon());
}

engine::Routine SubMenuHeaderViewModel::LoadCurrencyIcon()
{
    // The focused gacha is read after this wait, so the icon follows the focus as it stands a
    // frame later, which need not be the gacha the event carried.
    co_await engine::WaitForNextFrame {};
    const auto* screen = CommonServiceFactory::GetServiceIfExists<IGachaScreen>();
    auto* gachas = CommonServiceFactory::GetServiceIfExists<IGachaManager>();
    const auto focused = screen ? screen->FocusedGacha() : nullptr;
    if (focused && gachas && focused->ExchangeCost && focused->ExchangeCost->CommodityKey) {
        // The icon may arrive after the header has been destroyed. The callback therefore holds a
        // handle instead of this, and does nothing when the handle is empty. A null icon leaves
        // the earlier texture in place.
        engine::Handle<engine::Component> self(this);
        gachas->GetGachaIconFromCommodityKey(
            *focused->ExchangeCost->CommodityKey, [self](std::shared_ptr<uikit::Sprite> icon) {
                auto* header = static_cast<SubMenuHeaderViewModel*>(self.Get());
                if (!header || !icon)
                    return;
                header->_currencyTexture = icon->Texture();
                header->RaisePropertyChanged("CurrencySprite", engine::Value::Boxed(header->_currencyTexture));
            });
    }
    co_await engine::WaitForNextFrame {};
}

// --- Countdown

std::optional<std::string> SubMenuHeaderViewModel::Timer() const
{
    if (!_currentGacha || !_currentGacha->CountdownToDate)
        return std::nullopt;
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    const std::string left = TimeSpanExtensions::FriendlyText(*_currentGacha->CountdownToDate - now, 2, false, false);
    // The table gives the format; without it the countdown still reads as one.
    std::string format = LocalizationManager::GetString("CellEndTimer").value_or("Ends in {0}");
    // Only the first {0} is replaced, and a format without one is shown as it is. With "Ends in
    // {0}" and a remaining text of "5m" the result is "Ends in 5m".
    if (const auto at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, left);
    return format;
}

// An empty value, not an empty string, tells bindings that there is no countdown.
engine::Value SubMenuHeaderViewModel::TimerValue() const
{
    const auto timer = Timer();
    return timer ? engine::Value(*timer) : engine::Value();
}

void SubMenuHeaderViewModel::UpdateTimer()
{
    // A header that cannot be seen skips the work but keeps its tick, so the text is right again
    // within a second or so of being shown. The check for the end is skipped too, so a countdown
    // that runs out meanwhile is dealt with on the first visible tick.
    if (!IsActiveAndEnabled() || !IsVisible() || IsCulled())
        return;
    RaisePropertyChanged("Timer", TimerValue());
    RaisePropertyChanged("ShowTimer", engine::Value(ShowTimer()));
    if (!_currentGacha || !_currentGacha->CountdownToDate)
        return;
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    const DateTime end = *_currentGacha->CountdownToDate;
    // The extra second makes the warning start as the last full warning second begins. With a
    // warning of 10, an end 10.5 seconds away is under 11 and sets it, while one exactly 11
    // seconds away does not. The flag lets the change be raised once per gacha, not on every tick.
    if (!_countdownWarningActive && end < now + TimeSpan::FromSeconds(_countdownWarningSeconds + 1)) {
        _countdownWarningActive = true;
        RaisePropertyChanged("TimerContainerColor", engine::Value(true));
    }
    // This comes after the properties are raised, so the final text is announced before the tick
    // stops. An end equal to now still ticks once more, which matches the >= test that subscribes
    // again for a new gacha.
    if (end < now)
        UnsubscribeTimer();
}

// --- Commands

void SubMenuHeaderViewModel::NavigateBack()
{
    RaiseTrigger("HeaderButton");
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
}

void SubMenuHeaderViewModel::ShowStore()
{
    // A press during a transition is dropped before the trigger, so the button does not react
    // either.
    if (IsTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    if (auto* storefronts = CommonServiceFactory::GetSeam<IStorefrontsManager>())
        storefronts->ShowStorefrontPopup(IStorefrontsManager::MainStoreFrontName);
}

void SubMenuHeaderViewModel::ShowAwardsDazu()
{
    if (IsTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    HeaderViewModel::PushAwardsMenu(true);
}

void SubMenuHeaderViewModel::SetIsOverflowMenuVisible(bool visible)
{
    _isOverflowMenuVisible = visible;
    RaisePropertyChanged("IsOverflowMenuVisible", engine::Value(visible));
}

void SubMenuHeaderViewModel::ShowOverflowMenu()
{
    RaiseTrigger("HeaderButton");
    // This toggles: a second press closes the menu. The analytics line reads the field after the
    // change, so a closed menu reports "open" and an open one "dismiss".
    SetIsOverflowMenuVisible(!_isOverflowMenuVisible);
    HeaderViewModel::RaiseOverflowMenuAnalytics(_isOverflowMenuVisible ? "open" : "dismiss");
}

void SubMenuHeaderViewModel::DismissOverflowMenu()
{
    SetIsOverflowMenuVisible(false);
    HeaderViewModel::RaiseOverflowMenuAnalytics("dismiss");
}

void SubMenuHeaderViewModel::RebuildMenuItems()
{
    // The items are stored before the announcement, because MenuItems builds its value from the
    // field.
    _menuItems = HeaderViewModel::BuildMenuItems();
    RaisePropertyChanged("MenuItems", MenuItems());
}

engine::Value SubMenuHeaderViewModel::MenuItems() const
{
    // A new sequence of boxed items is built on each read, so bindings get no reference to
    // _menuItems itself, which the next rebuild replaces.
    engine::Sequence items;
    for (const auto& item : _menuItems)
        items.push_back(engine::Value::Boxed(item));
    return engine::Value(std::move(items));
}

} // namespace ruvo::ui
