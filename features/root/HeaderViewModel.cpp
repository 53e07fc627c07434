/*
 * Feeds the header bar's bindings and the entries of its overflow menu. Start subscribes to events
 * and launches coroutines that wait for login, inventory and storefronts; as these arrive, fields
 * change and the matching property names are raised so bindings read again. Headers share two
 * things: the list of live headers, which decides who answers a settings link, and one service
 * slot, through which a tapped menu entry finds the header whose menu it must close. Both hold
 * plain pointers to the header, so what Awake enters there OnDestroy has to take out again.
 */
#include "features/root/HeaderViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/games/DataTransferObjectShims.h"
#include "features/events/IInboxManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/login/AvatarViewModelVeo.h"
#include "features/root/AnnounceProperty.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/IStorefrontsManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/PlayerDtoClientPlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/app/AppConfig.h"
#include "services/core/DomainEvents.h"
#include "services/core/UriExtensions.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeepLinkManager.h"
#include "services/notifications/DeeplinkUrlConstants.h"
#include "services/sdk/HelpshiftManager.h"
#include "ui/bindings/TextBindings.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/TimeSpanExtensions.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

// The live headers in the order they woke: the first one answers the settings link.
std::vector<const HeaderViewModel*>& LiveHeaders()
{
    // The pointers do not own their headers. When the front header is destroyed and erased, the
    // next in line moves to the front and takes over the settings link.
    static std::vector<const HeaderViewModel*> headers;
    return headers;
}

std::string Text(const char* key, const char* english)
{
    // The English text is passed as the default and used again if the lookup returns no value, so
    // a missing key still gives readable text.
    return LocalizationManager::GetString(key, std::string(english), std::string("Header")).value_or(english);
}

// A sale without a mapping or without an end date does not count as running, and one that ends
// exactly at now is already over. Callers may dereference EndDate once this has returned true.
bool SaleRuns(const std::shared_ptr<const StoreFrontMappingDto>& mapping, const DateTime& now)
{
    return mapping && mapping->EndDate && *mapping->EndDate > now;
}

RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<RootViewStack>();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Passing both end iterators makes strings of different length unequal instead of reading past
    // the shorter one. The cast to unsigned char is needed because std::tolower is undefined for
    // negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void HeaderViewModel::Register(engine::TypeRegistry& registry)
{
    using H = HeaderViewModel;
    // The quoted names are the contract with the bindings: the strings given to
    // RaisePropertyChanged and AnnounceProperty must match them, so rename both together.
    // IsOverflowMenuVisible alone has a setter here, which lets a binding open or close the menu.
    registry.Define<H, ViewModel>("HeaderViewModel")
        .Creatable()
        .Setting("_saleBannerRotationSeconds", &H::_saleBannerRotationSeconds)
        .Setting("_isOnMainMenu", &H::_isOnMainMenu)
        .Property("BonusRolls", &H::BonusRolls)
        .Property("Diamonds", &H::Diamonds)
        .Property("BonusRollsMainHeaderLabel", &H::BonusRollsMainHeaderLabel)
        .Property("ShowSaleBanner", &H::ShowSaleBanner)
        .Property("IsSaleRunning", &H::IsSaleRunning)
        .Property("SaleBannerText", &H::SaleBannerText)
        .Property("SaleTimeRemaining", &H::SaleTimeRemaining)
        .Property("AwardsCount", &H::AwardsCount)
        .Property("HasAwards", &H::HasAwards)
        .Property("ShowAwardsButton", &H::ShowAwardsButton)
        .Property("ShowStatsButton", &H::ShowStatsButton)
        .Property("OfferGooglePlayLogin", &H::OfferGooglePlayLogin)
        .Property("OfferGooglePlayLeaderboard", &H::OfferGooglePlayLeaderboard)
        .Property("CanNavigateBack", &H::CanNavigateBack)
        .Property("ShowLevel", &H::ShowLevel)
        .Property("Level", &H::Level)
        .Property("ShowOverflowMenuButton", &H::ShowOverflowMenuButton)
        .Property("IsOverflowMenuVisible", &H::IsOverflowMenuVisible, &H::SetIsOverflowMenuVisible)
        .Property("MenuItems", &H::MenuItemsValue)
        .Property("CurrentViewTransitioning", &H::CurrentViewTransitioning)
        .Method("NavigateBack", &H::NavigateBack)
        .Method("ShowStats", &H::ShowStats)
        .Method("ShowAwards", &H::ShowAwards)
        .Method("ShowAwardsDazu", &H::ShowAwardsDazu)
        .Method("ShowStore", &H::ShowStore)
        .Method("ShowOverflowMenu", &H::ShowOverflowMenu)
        .Method("DismissOverflowMenu", &H::DismissOverflowMenu)
        .Method("ShowSettings", &H::ShowSettings)
        .Method("OpenScratchers", &H::OpenScratchers)
        .Method("ShowHelp", &H::ShowHelp)
        .Method("ShowLeaderboard", &H::ShowLeaderboard)
        .Method("RefreshHeaderInventory", &H::RefreshHeaderInventory);
}

// Titles are resolved when the list is built, not when it is shown, so a change of language needs
// a new list. The last value of each entry is its themer flag, set here for New Game alone.
std::vector<HamburgerMenuItem> HeaderViewModel::BuildMenuItems()
{
    return {
        {Text("HamburgerMenuItemNewGame", "New Game"), "new-game", "zolt://game/newGame/open", true},
        {Text("HamburgerMenuItemSettings", "Settings"), "settings", "zolt://app/settings/open", false},
        {Text("HamburgerMenuItemHelp", "Help"), "help", "zolt://app/help/open", false},
    };
}

void HeaderViewModel::Awake()
{
    ViewModel::Awake();
    // This comes before the main menu check so that headers on other screens can answer settings
    // links too.
    LiveHeaders().push_back(this);
    if (!_isOnMainMenu)
        return;
    // The first main menu header keeps the slot. A second one logs a warning and still works as a
    // header, but menu entries will not find it through the service.
    if (CommonServiceFactory::ServiceExists<HeaderViewModel>()) {
        LogManager::Instance().GetLogger("HeaderViewModel")->Warn(DuplicateWarning);
        return;
    }
    // Aliasing an empty shared_ptr gives a pointer with no control block, so the service slot
    // never deletes the header, whose lifetime belongs to its game object. It also does not keep
    // the header alive, which is why OnDestroy must unregister it.
    CommonServiceFactory::Register<HeaderViewModel>(std::shared_ptr<HeaderViewModel>(std::shared_ptr<void>(), this));
}

void HeaderViewModel::Start()
{
    ViewModel::Start();
    Listen<RootViewChangedEvent>([this](const RootViewChangedEvent& change) {
        // A depth of 1 means only the root view is left, so there is nothing to go back to; a
        // depth of 2 gives true.
        _canNavigateBack = change.NewDepth > 1;
        RaisePropertyChanged("CanNavigateBack", engine::Value(_canNavigateBack));
    });
    Listen<InventoryItemUpdatedEvent>([this](const InventoryItemUpdatedEvent&) { OnInventoryItemUpdated(); });
    StartCoroutine(InventoryRoutine());
    // The manager is kept in a field so that OnDestroy unsubscribes from the same object that
    // issued the subscription.
    _awardsManager = CommonServiceFactory::GetSeam<IAwardsManager>();
    if (_awardsManager)
        _awardsSubscription = _awardsManager->SubscribePropertyChanged([this](const std::string& name) {
            if (name == "Awards") {
                AnnounceProperty(*this, "AwardsCount");
                AnnounceProperty(*this, "HasAwards");
            }
        });
    StartCoroutine(WaitForStorefronts());
    // Raises the starting values once. Later changes are raised by the awards subscription and the
    // sale code.
    for (const char* name : {"OfferGooglePlayLogin", "OfferGooglePlayLeaderboard", "ShowAwardsButton",
             "ShowStatsButton", "AwardsCount", "HasAwards", "ShowSaleBanner", "IsSaleRunning", "SaleBannerText"})
        AnnounceProperty(*this, name);
    StartCoroutine(AvatarRoutine());
    RebuildMenuItems();
    // The titles in the list were resolved in the old language, so the list is built again when
    // new texts arrive.
    Listen<LocalizationsUpdatedEvent>([this](const LocalizationsUpdatedEvent&) { RebuildMenuItems(); });
    Listen<DeepLinkRequestedEvent>([this](const DeepLinkRequestedEvent& link) { OnDeepLinkRequested(link); });
}

void HeaderViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Runs on each enable, so coming back to a header asks for inbox messages again.
    StartCoroutine(RefreshInboxWhenReady());
}

// Undoes what Awake, Start and WaitForStorefronts set up. The manager callbacks capture this, so
// they must be unsubscribed before the header goes away. Either manager may still be null if its
// service was not found or the wait had not finished.
void HeaderViewModel::OnDestroy()
{
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    if (_awardsManager)
        _awardsManager->UnsubscribePropertyChanged(_awardsSubscription);
    _awardsManager = nullptr;
    if (_storefrontsManager)
        _storefrontsManager->UnsubscribePropertyChanged(_storefrontsSubscription);
    _storefrontsManager = nullptr;
    auto& live = LiveHeaders();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // A duplicate, or a header outside the main menu, was not registered and must leave the slot
    // of the other header alone.
    if (CommonServiceFactory::GetServiceIfExists<HeaderViewModel>() == this)
        CommonServiceFactory::Unregister<HeaderViewModel>();
    ViewModel::OnDestroy();
}

// --- Currency amounts

std::int32_t HeaderViewModel::BonusRolls() const
{
    // Until the first inventory event the amount comes from the preference saved in an earlier
    // run, or 0 if there is none. The same fallback applies when the service or its inventory is
    // absent. Diamonds follows the same path with its own keys.
    if (_hasReceivedInventoryUpdate)
        if (const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>())
            if (const auto inventory = service->Inventory())
                return inventory->GetQuantity(BonusRollCommodityKey);
    return GetWorld().GetPreferences().GetInt(CachedBonusRollsKey, 0);
}

std::int32_t HeaderViewModel::Diamonds() const
{
    if (_hasReceivedInventoryUpdate)
        if (const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>())
            if (const auto inventory = service->Inventory())
                return inventory->GetQuantity(DiamondCommodityKey);
    return GetWorld().GetPreferences().GetInt(CachedDiamondsKey, 0);
}

void HeaderViewModel::RefreshHeaderInventory()
{
    RaisePropertyChanged("BonusRolls", engine::Value(BonusRolls()));
    RaisePropertyChanged("Diamonds", engine::Value(Diamonds()));
}

void HeaderViewModel::OnInventoryItemUpdated()
{
    // The flag has to be set before the refresh, because BonusRolls and Diamonds read the live
    // inventory only once it is true. The preferences are written last, so the next start can show
    // these amounts before the inventory has loaded.
    _hasReceivedInventoryUpdate = true;
    RefreshHeaderInventory();
    auto& preferences = GetWorld().GetPreferences();
    preferences.SetInt(CachedBonusRollsKey, BonusRolls());
    preferences.SetInt(CachedDiamondsKey, Diamonds());
}

engine::Routine HeaderViewModel::InventoryRoutine()
{
    // Raises the amounts right away so the header does not wait for the service, then again once
    // an inventory exists.
    RefreshHeaderInventory();
    co_await engine::WaitForNextFrame {};
    co_await engine::WaitUntil([] {
        const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
        return service && service->Inventory();
    });
    RefreshHeaderInventory();
}

// --- Sale banner

IStorefrontsManager* HeaderViewModel::Storefronts() const
{
    return CommonServiceFactory::GetServiceIfExists<IStorefrontsManager>();
}

engine::Routine HeaderViewModel::WaitForStorefronts()
{
    // The service may be registered after this header starts, so the subscription waits for it.
    // Leaving the wait means Storefronts finds a manager, and the direct update afterwards picks
    // up mappings that were loaded before the subscription existed.
    co_await engine::WaitUntil([] { return CommonServiceFactory::ServiceExists<IStorefrontsManager>(); });
    _storefrontsManager = Storefronts();
    _storefrontsSubscription = _storefrontsManager->SubscribePropertyChanged([this](const std::string& name) {
        if (name == IStorefrontsManager::StorefrontsProperty)
            UpdateSaleProperties();
    });
    UpdateSaleProperties();
}

bool HeaderViewModel::IsSaleRunning() const
{
    // Uses server time, so changing the device clock is not what decides whether a sale is on. One
    // running sale of the two is enough.
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    return SaleRuns(_mainBonusRollStorefront, now) || SaleRuns(_mazeStorefront, now);
}

bool HeaderViewModel::ShowSaleBanner() const
{
    // A header outside the main menu can have a running sale and still show no banner. The label
    // and banner text below go through this check, so they follow the same rule.
    return _isOnMainMenu && IsSaleRunning();
}

std::string HeaderViewModel::BonusRollsMainHeaderLabel() const
{
    return ShowSaleBanner() ? std::string() : Text("BonusRollsMainHeaderLabel", "Get More");
}

engine::Value HeaderViewModel::SaleBannerText() const
{
    // The stored value is either a plain string or a boxed FadeTextOptional, depending on the
    // phase of UpdateSaleTiming, so the binding must accept both.
    return ShowSaleBanner() ? _saleBannerText : engine::Value(std::string());
}

std::string HeaderViewModel::SaleTimeRemaining() const
{
    // The time is read once, so both checks and the subtraction at the end agree. A second reading
    // could pass the end date in between and give a negative remainder.
    const DateTime now = ServerClock::ApproximateServerTime().UtcNow();
    const bool bonusRuns = SaleRuns(_mainBonusRollStorefront, now);
    const bool mazeRuns = SaleRuns(_mazeStorefront, now);
    const StoreFrontMappingDto* chosen = nullptr;
    // With both sales on, the one that ends sooner is shown: 3 hours left on the maze and 5 on the
    // main storefront gives the maze. Equal end dates give the main storefront, because the
    // comparison is strict.
    if (bonusRuns && mazeRuns)
        chosen = *_mazeStorefront->EndDate < *_mainBonusRollStorefront->EndDate ? _mazeStorefront.get()
                                                                                : _mainBonusRollStorefront.get();
    else if (bonusRuns)
        chosen = _mainBonusRollStorefront.get();
    else if (mazeRuns)
        chosen = _mazeStorefront.get();
    if (!chosen)
        return {};
    return TimeSpanExtensions::FriendlyText(*chosen->EndDate - now, 2, false, true);
}

void HeaderViewModel::UpdateSaleProperties()
{
    // If the service is gone, the mappings from the last update stay in use until their end dates
    // pass.
    if (auto* storefronts = Storefronts()) {
        _mainBonusRollStorefront = storefronts->GetStorefrontMapping(IStorefrontsManager::MainStoreFrontName);
        _mazeStorefront = storefronts->GetStorefrontMapping(IStorefrontsManager::MazeStoreFrontName);
    }
    // The mappings must be refreshed first, since this check reads them. When no sale runs, the
    // values raised below hide the banner.
    if (IsSaleRunning())
        StartUpdateSaleTiming();
    _saleBannerText = engine::Value(Text("SpecialOffer", "SPECIAL OFFER"));
    RaisePropertyChanged("SaleBannerText", SaleBannerText());
    AnnounceProperty(*this, "ShowSaleBanner");
    AnnounceProperty(*this, "IsSaleRunning");
    AnnounceProperty(*this, "BonusRollsMainHeaderLabel");
}

void HeaderViewModel::StartUpdateSaleTiming()
{
    // Each storefront update comes through here. Without the stop, two loops would run side by
    // side and overwrite each other's _saleBannerText.
    if (_updateSaleTimingCoroutine.IsRunning())
        StopCoroutine(_updateSaleTimingCoroutine);
    _updateSaleTimingCoroutine = StartCoroutine(UpdateSaleTiming());
}

// Alternates the offer text with a countdown until no sale runs. With a rotation of 4 seconds, the
// offer text stays for 4 seconds and is followed by four countdown values one second apart, about
// 8 seconds a cycle.
engine::Routine HeaderViewModel::UpdateSaleTiming()
{
    // Every wait below lasts at least a frame, so a rotation of 0 seconds still yields once per cycle.
    while (IsSaleRunning()) {
        _saleBannerText = engine::Value(Text("SpecialOffer", "SPECIAL OFFER"));
        RaisePropertyChanged("SaleBannerText", SaleBannerText());
        co_await engine::WaitForSeconds {_saleBannerRotationSeconds};
        // The fraction is dropped: 2.5 seconds shows the offer text for 2.5 seconds but gives 2
        // countdown ticks.
        const int ticks = static_cast<int>(_saleBannerRotationSeconds);
        for (int tick = 0; tick < ticks; ++tick) {
            // The flag is true on the first tick of a cycle alone, which sets the change from
            // offer text to countdown apart from the later changes of the number.
            _saleBannerText = engine::Value::Boxed(FadeTextOptional {SaleTimeRemaining(), tick == 0});
            RaisePropertyChanged("SaleBannerText", SaleBannerText());
            co_await engine::WaitForSeconds {1};
        }
    }
    // Once the sale is over, SaleBannerText returns an empty string whatever the field still
    // holds, so raising it clears the banner. The other three depend on the same end date and must
    // be raised with it.
    RaisePropertyChanged("SaleBannerText", SaleBannerText());
    AnnounceProperty(*this, "ShowSaleBanner");
    AnnounceProperty(*this, "IsSaleRunning");
    AnnounceProperty(*this, "BonusRollsMainHeaderLabel");
    // Clears the handle of the finished coroutine, so a later sale starts with no old one to stop.
    _updateSaleTimingCoroutine = {};
}

// --- Awards, level and avatar

std::string HeaderViewModel::AwardsCount() const
{
    const auto* awards = CommonServiceFactory::GetServiceIfExists<IAwardsManager>();
    // Without an awards service the count is "0", and HasAwards is false to match.
    return std::to_string(awards ? awards->CountReadyForCompletion() : 0);
}

bool HeaderViewModel::HasAwards() const
{
    const auto* awards = CommonServiceFactory::GetServiceIfExists<IAwardsManager>();
    return awards && awards->CountReadyForCompletion() > 0;
}

// Waits until the player is ready, then takes one of two paths. A header with an avatar child
// hands it the player and stops; one without loads the awards and shows the level itself.
engine::Routine HeaderViewModel::AvatarRoutine()
{
    co_await engine::WaitUntil([] {
        const auto* authentication = AuthenticationManager::Instance();
        return authentication && authentication->IsReadyToPlay();
    });
    if (auto* avatar = GetGameObject().GetComponentInChildren<AvatarViewModelVeo>(true)) {
        if (const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>(); users && users->User())
            avatar->SetPlayer(std::make_shared<PlayerDtoClientPlayerData>(
                DataTransferObjectShims::DeviceUserInfoToPlayerDto(users->User().get(), std::nullopt)));
        co_return;
    }
    auto* awards = CommonServiceFactory::GetSeam<IAwardsManager>();
    if (!awards)
        co_return;
    awards->UpdateAwards(true);
    co_await engine::WaitUntil([] {
        const auto* current = CommonServiceFactory::GetServiceIfExists<IAwardsManager>();
        // A vanished service also ends the wait, as otherwise the coroutine would never finish.
        // That is why the service is looked up again below instead of reusing the earlier pointer.
        return !current || current->AwardsPopulated();
    });
    if (const auto* current = CommonServiceFactory::GetServiceIfExists<IAwardsManager>()) {
        _playerLevel = current->Level();
        RaisePropertyChanged("Level", engine::Value(_playerLevel));
    }
}

engine::Routine HeaderViewModel::RefreshInboxWhenReady()
{
    co_await engine::WaitUntil([] {
        const auto* authentication = AuthenticationManager::Instance();
        return authentication && authentication->IsReadyToPlay();
    });
    // The header may have been disabled while this waited, and then the refresh is skipped; the
    // next OnEnable starts a new wait.
    if (IsActiveAndEnabled())
        if (auto* inbox = CommonServiceFactory::GetSeam<IInboxManager>())
            inbox->RefreshMessages(false);
}

// --- Commands

bool HeaderViewModel::CurrentViewTransitioning() const
{
    const auto* stack = Stack();
    const auto* current = stack ? stack->Current() : nullptr;
    return current && current->IsTransitioning();
}

void HeaderViewModel::NavigateBack()
{
    // A tap during a transition is dropped before the trigger is raised, so it has no effect at
    // all. The other commands that begin with this check follow the same order, which keeps a
    // double tap from pushing or popping twice while views move.
    if (CurrentViewTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    if (auto* stack = Stack())
        stack->Pop();
}

void HeaderViewModel::ShowStats()
{
    if (CurrentViewTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    PushStatsScreen();
}

void HeaderViewModel::ShowAwards()
{
    if (CurrentViewTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    PushAwardsMenu(false);
}

void HeaderViewModel::ShowAwardsDazu()
{
    if (CurrentViewTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    PushAwardsMenu(true);
}

void HeaderViewModel::ShowStore()
{
    if (CurrentViewTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    if (auto* storefronts = CommonServiceFactory::GetSeam<IStorefrontsManager>())
        storefronts->ShowMainStorefront(IStorefrontsManager::MainStoreFrontName);
}

void HeaderViewModel::SetIsOverflowMenuVisible(bool visible)
{
    // The field is written before the event, so a listener that reads the property back gets the
    // new value.
    _isOverflowMenuVisible = visible;
    RaisePropertyChanged("IsOverflowMenuVisible", engine::Value(visible));
}

void HeaderViewModel::RaiseOverflowMenuAnalytics(const std::string& actionButton)
{
    UXV5AnalyticsEvent event;
    event.ScreenType = ApplicationRootViewModelVeo::CurrentActiveScreenType();
    event.ModuleName = "top_navigation_bar";
    event.CardType = "hamburger";
    event.ActionButton = actionButton;
    event.ActionType = "click";
    DomainEvents::Raise(event);
}

void HeaderViewModel::ShowOverflowMenu()
{
    if (CurrentViewTransitioning())
        return;
    RaiseTrigger("HeaderButton");
    // The button toggles. The analytics line reads the field after the flip, so tapping with the
    // menu closed reports "open" and tapping again reports "dismiss".
    SetIsOverflowMenuVisible(!_isOverflowMenuVisible);
    RaiseOverflowMenuAnalytics(_isOverflowMenuVisible ? "open" : "dismiss");
}

void HeaderViewModel::DismissOverflowMenu()
{
    if (CurrentViewTransitioning())
        return;
    // Sets the menu to closed instead of toggling, so calling it with the menu already closed
    // leaves it closed.
    SetIsOverflowMenuVisible(false);
    RaiseOverflowMenuAnalytics("dismiss");
}

void HeaderViewModel::ShowSettings()
{
    // The menu closes even when nobody is logged in and no settings screen follows. The callback
    // is empty because, unlike a settings link, a tap has no request to answer.
    SetIsOverflowMenuVisible(false);
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    if (users && users->IsLoggedIn())
        PushSettingsScreen(true, [] {});
}

void HeaderViewModel::OpenScratchers()
{
    SetIsOverflowMenuVisible(false);
    // With scratchers switched off the player gets an alert that points to the settings, and the
    // manager is not asked for anything.
    if (!AppConfig::AreScratchersEnabled()) {
        AlertEvent alert;
        alert.Title = Text("ScratchersDisabledTitle", "Scratchers Disabled");
        alert.Message
            = Text("ScratchersDisabledBody", "Scratchers are disabled, they can be reenabled from the settings menu.");
        DomainEvents::Raise(alert);
        return;
    }
    if (auto* scratchers = CommonServiceFactory::GetSeam<IScratchersV2Manager>())
        scratchers->PresentScratcherOrStore(false, std::nullopt, true);
}

void HeaderViewModel::ShowHelp()
{
    SetIsOverflowMenuVisible(false);
    if (!IsTransitioning())
        HelpshiftManager::ShowHelp();
}

// --- Menu and the settings link

void HeaderViewModel::RebuildMenuItems()
{
    // The field is replaced before the event because MenuItemsValue reads from it.
    _menuItems = BuildMenuItems();
    RaisePropertyChanged("MenuItems", MenuItemsValue());
}

engine::Value HeaderViewModel::MenuItemsValue() const
{
    engine::Sequence items;
    // Each item is boxed with its own type, which HamburgerMenuItemViewModel::SetData relies on
    // when it unboxes a HamburgerMenuItem.
    for (const auto& item : _menuItems)
        items.push_back(engine::Value::Boxed(item));
    return engine::Value(std::move(items));
}

bool HeaderViewModel::AnswersSettingsLinks() const
{
    const auto& live = LiveHeaders();
    return !live.empty() && live.front() == this;
}

void HeaderViewModel::OnDeepLinkRequested(const DeepLinkRequestedEvent& link)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(link.Uri);
    if (!uri || uri->Host != "app" || !EqualsIgnoringCase(uri->Path, DeeplinkUrlConstants::AbsoluteUrl::Settings::Open))
        return;
    // Every header hears the link; one screen is pushed and one answer raised, by the first live header.
    if (!AnswersSettingsLinks())
        return;
    // The link is captured by value, so the answer can still be raised after this handler has
    // returned and its reference is no longer valid.
    PushSettingsScreen(false, [link] { DomainEvents::Raise(DeepLinkAnsweredEvent {link, true}); });
}

// --- Menu entries

void HamburgerMenuItemViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<HamburgerMenuItemViewModel, ViewModel>("HamburgerMenuItemViewModel")
        .Creatable()
        .Property("TitleText", &HamburgerMenuItemViewModel::TitleText)
        .Property("ItemTitle", &HamburgerMenuItemViewModel::ItemTitle)
        .Property("ShowSeparator", &HamburgerMenuItemViewModel::ShowSeparator)
        .Property("IsUsingThemer", &HamburgerMenuItemViewModel::IsUsingThemer)
        .Method("OnTapped", &HamburgerMenuItemViewModel::OnTapped)
        .Method("ClickMenuItem", &HamburgerMenuItemViewModel::ClickMenuItem);
}

bool HamburgerMenuItemViewModel::ShowSeparator() const
{
    // Worked out from the current children at each read, not stored. With New Game, Settings and
    // Help in the list, the first two return true and Help returns false. An entry without a
    // parent, or alone in its list, draws none.
    const auto* parent = GetGameObject().Parent();
    return parent && parent->ChildCount() > 0 && parent->GetChild(parent->ChildCount() - 1) != &GetGameObject();
}

void HamburgerMenuItemViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    // Data of another type, or none, leaves the previous item in place; the two properties are
    // raised either way.
    if (const auto* item = data.TryGet<HamburgerMenuItem>())
        _item = *item;
    RaisePropertyChanged("TitleText", engine::Value(_item.TitleText));
    RaisePropertyChanged("IsUsingThemer", engine::Value(_item.UseThemer));
}

void HamburgerMenuItemViewModel::OnTapped()
{
    // Closes the menu before the link is raised, so it is not left open over the screen the link
    // leads to. Only a main menu header is registered as this service; without one the step is
    // skipped and the link is still raised.
    if (auto* header = CommonServiceFactory::GetServiceIfExists<HeaderViewModel>())
        header->SetIsOverflowMenuVisible(false);
    if (auto* links = CommonServiceFactory::GetServiceIfExists<DeepLinkManager>())
        links->RaiseDeepLink(_item.DeepLink, StartContext::Random);
    UXV5AnalyticsEvent event;
    event.ScreenType = ApplicationRootViewModelVeo::CurrentActiveScreenType();
    event.ModuleName = "top_navigation_bar";
    event.CardType = "hamburger";
    // This is the title as shown, already localized by BuildMenuItems, so its value follows the
    // player's language.
    event.CardSubType = _item.TitleText;
    event.ActionType = "click";
    DomainEvents::Raise(event);
}

} // namespace ruvo::ui
