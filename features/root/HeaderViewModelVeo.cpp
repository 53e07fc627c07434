/*
 * Keeps the lobby header's bindings up to date from two services, the onboarding manager and the
 * news feed, that may appear at different times. The getters compute their value on each read, so
 * a change in a service only has to announce the property names that depend on it. Start and
 * OnLoaded subscribe to onboarding, WaitForNewsFeed to the inbox, and OnDestroy drops those
 * subscriptions. The sale countdown is a coroutine restarted through RestartSaleTiming, both when
 * the offer changes and when the header is enabled, and OnDisable stops it.
 */
#include "features/root/HeaderViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "features/events/INewsFeedManager.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/root/AnnounceProperty.h"
#include "features/root/ApplicationRootViewModelVeo.h"
#include "features/store/IStorefrontsManager.h"
#include "platform/engine/GameObject.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/core/DomainEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

// The strings are the names the scene's bindings and buttons use, for example
// "ShowInboxMessageList" in BuildMainHeader, so a rename here has to be made there too.
void HeaderViewModelVeo::Register(engine::TypeRegistry& registry)
{
    using H = HeaderViewModelVeo;
    registry.Define<H, HeaderViewModel>("HeaderViewModelVeo")
        .Creatable()
        .Property("NewsFeedAvailable", &H::NewsFeedAvailable)
        .Property("InboxNotificationCount", &H::InboxNotificationCount)
        .Property("InboxTitleCount", &H::InboxTitleCount)
        .Property("HasInboxNotifications", &H::HasInboxNotifications)
        .Property("InboxSparkles", &H::InboxSparkles)
        .Property("ShowMailboxAnimation", &H::ShowMailboxAnimation)
        .Property("ShouldBlockHeader", &H::ShouldBlockHeader)
        .Property("ShowOnboardingTaskListButton", &H::ShowOnboardingTaskListButton)
        .Property("HasOnboardingTaskListNotifications", &H::HasOnboardingTaskListNotifications)
        .Property("OnboardingTaskListNotCompletedCount", &H::OnboardingTaskListNotCompletedCount)
        .Method("ShowInboxMessageList", &H::ShowInboxMessageList)
        .Method("OnLoaded", &H::OnLoaded);
}

// Looks the service up on each call instead of using _onboardingManager, so the getters also work
// before Start has run. The result can be null, and the callers treat that as "no onboarding".
IOnboardingManager* HeaderViewModelVeo::Onboarding() const
{
    return CommonServiceFactory::GetServiceIfExists<IOnboardingManager>();
}

void HeaderViewModelVeo::Start()
{
    HeaderViewModel::Start();
    // InboxSparkles depends on which root view is current, and that can change without any change
    // in the inbox.
    Listen<RootViewChangedEvent>([this](const RootViewChangedEvent&) { AnnounceProperty(*this, "InboxSparkles"); });
    Listen<OnboardingCompletedEvent>([this](const OnboardingCompletedEvent&) {
        AnnounceProperty(*this, "ShowOnboardingTaskListButton");
        AnnounceProperty(*this, "HasOnboardingTaskListNotifications");
        AnnounceProperty(*this, "OnboardingTaskListNotCompletedCount");
    });
    RaisePropertyChanged("NewsFeedAvailable", engine::Value(true));
    _onboardingManager = CommonServiceFactory::GetSeam<IOnboardingManager>();
    if (_onboardingManager)
        _onboardingSubscription = _onboardingManager->SubscribePropertyChanged(
            [this](const std::string&) { AnnounceProperty(*this, "ShowOnboardingTaskListButton"); });
}

void HeaderViewModelVeo::OnLoaded()
{
    // A second broadcast would subscribe again and overwrite the first subscription's id, which
    // OnDestroy needs.
    if (_loaded)
        return;
    _loaded = true;
    if (!_onboardingManager)
        _onboardingManager = Onboarding();
    // The handler ignores which property changed and announces all four again. ShowSaleBanner is
    // among them because the core-loop onboarding hides the banner.
    if (_onboardingManager)
        _onboardingLoadedSubscription = _onboardingManager->SubscribePropertyChanged([this](const std::string&) {
            AnnounceProperty(*this, "ShouldBlockHeader");
            AnnounceProperty(*this, "ShowSaleBanner");
            AnnounceProperty(*this, "BonusRollsMainHeaderLabel");
            AnnounceProperty(*this, "ShowMailboxAnimation");
        });
    StartCoroutine(WaitForNewsFeed());
}

// Until this finishes, the inbox getters report a count of 0.
engine::Routine HeaderViewModelVeo::WaitForNewsFeed()
{
    co_await engine::WaitUntil([] { return CommonServiceFactory::ServiceExists<INewsFeedManager>(); });
    _newsFeedManager = CommonServiceFactory::GetServiceIfExists<INewsFeedManager>();
    // Only these three names affect the unread count or what is derived from it; other news-feed
    // changes are ignored.
    _newsFeedSubscription = _newsFeedManager->SubscribePropertyChanged([this](const std::string& name) {
        if (name != "InboxContents" && name != "InboxItems" && name != "UnreadInboxItems")
            return;
        for (const char* property : {"InboxNotificationCount", "InboxTitleCount", "HasInboxNotifications",
                 "InboxSparkles", "ShowMailboxAnimation"})
            AnnounceProperty(*this, property);
    });
    // Bindings may already have read the count as 0, so everything is announced once now that the
    // real one is available.
    RaiseAllPropertiesChanged();
}

void HeaderViewModelVeo::OnDestroy()
{
    if (_onboardingManager) {
        _onboardingManager->UnsubscribePropertyChanged(_onboardingSubscription);
        _onboardingManager->UnsubscribePropertyChanged(_onboardingLoadedSubscription);
    }
    _onboardingManager = nullptr;
    // The header does not own the manager, so it calls it only if the service lookup still returns
    // the same object. One that was removed or replaced in the meantime is left alone.
    if (_newsFeedManager && CommonServiceFactory::GetServiceIfExists<INewsFeedManager>() == _newsFeedManager)
        _newsFeedManager->UnsubscribePropertyChanged(_newsFeedSubscription);
    _newsFeedManager = nullptr;
    HeaderViewModel::OnDestroy();
}

// --- Inbox and onboarding

std::int32_t HeaderViewModelVeo::NotificationCount() const
{
    return _newsFeedManager ? _newsFeedManager->UnreadInboxItems() : 0;
}

std::string HeaderViewModelVeo::InboxNotificationCount() const
{
    const auto count = NotificationCount();
    // The cap keeps the badge short: 99 gives "99" and 100 gives "99+".
    return count > 99 ? "99+" : std::to_string(count);
}

std::string HeaderViewModelVeo::InboxTitleCount() const
{
    const auto count = NotificationCount();
    return count > 99 ? "(99+)" : "(" + std::to_string(count) + ")";
}

bool HeaderViewModelVeo::InboxSparkles() const
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>();
    // Needs unread items and the application root as the current view. The cast yields null for
    // any other view and for an empty stack, so both give false.
    return NotificationCount() > 0 && stack && dynamic_cast<ApplicationRootViewModelVeo*>(stack->Current());
}

bool HeaderViewModelVeo::ShowMailboxAnimation() const
{
    const auto* onboarding = Onboarding();
    return NotificationCount() >= 1 && onboarding && onboarding->ShowMailboxBadge();
}

bool HeaderViewModelVeo::ShouldBlockHeader() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->ShouldBlockHeader();
}

bool HeaderViewModelVeo::ShowOnboardingTaskListButton() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->TaskListIsAvailable();
}

bool HeaderViewModelVeo::HasOnboardingTaskListNotifications() const
{
    const auto* onboarding = Onboarding();
    return onboarding && onboarding->NotCompletedTaskListOnboaringCount() > 0;
}

std::string HeaderViewModelVeo::OnboardingTaskListNotCompletedCount() const
{
    const auto* onboarding = Onboarding();
    return std::to_string(onboarding ? onboarding->NotCompletedTaskListOnboaringCount() : 0);
}

// --- Store and the sale countdown

bool HeaderViewModelVeo::ShowSaleBanner() const
{
    // The scene flag, a running sale and the onboarding phase must all agree. Without an
    // onboarding manager the last condition counts as met.
    const auto* onboarding = Onboarding();
    return _isOnMainMenu && IsSaleRunning()
        && !(onboarding && onboarding->OnboardingIsInProgress(OnboardingPhase::CoreLoop, true));
}

void HeaderViewModelVeo::RaiseHeaderButtonAnalytics(const std::string& cardType) const
{
    UXV5AnalyticsEvent event;
    event.ScreenType = "main_lobby";
    event.ModuleName = "top_navigation_bar";
    event.CardType = cardType;
    event.ActionType = "click";
    DomainEvents::Raise(event);
}

void HeaderViewModelVeo::ShowStore()
{
    // The guard comes before the analytics too, so a tap ignored during a transition is not
    // reported as a click.
    if (CurrentViewTransitioning())
        return;
    HeaderViewModel::ShowStore();
    RaiseHeaderButtonAnalytics("bonus_rolls");
}

void HeaderViewModelVeo::ShowInboxMessageList()
{
    if (CurrentViewTransitioning())
        return;
    PushNewsFeedList();
    RaiseHeaderButtonAnalytics("inbox");
}

void HeaderViewModelVeo::StartUpdateSaleTiming()
{
    // The text has three sources, the later winning: the literal, the localized string, then the
    // storefront's own BannerText. A BannerText key without a value leaves the localized string in
    // place.
    std::string text
        = LocalizationManager::GetString("SpecialOffer", std::string("SPECIAL OFFER"), std::string("Header"))
              .value_or("SPECIAL OFFER");
    const auto& mapping = MainBonusRollStorefront();
    if (mapping && mapping->StoreFront && mapping->StoreFront->DisplayDetails) {
        const auto& details = *mapping->StoreFront->DisplayDetails;
        if (const auto it = details.find("BannerText"); it != details.end() && it->second)
            text = *it->second;
    }
    // TryGet gives null when the value holds something other than a plain string, such as a fading
    // text, and that also counts as a change. An equal string is not announced again.
    if (const auto* current = _saleBannerText.TryGet<std::string>(); !current || *current != text) {
        _saleBannerText = engine::Value(text);
        RaisePropertyChanged("SaleBannerText", SaleBannerText());
    }
    // While the header is inactive only the text is stored; OnEnable starts the countdown later if
    // a sale is running.
    if (IsActiveAndEnabled())
        StartCoroutine(RestartSaleTiming());
}

// Stops the running countdown before it stores the new one, so two restarts requested in the same
// frame still leave a single countdown.
engine::Routine HeaderViewModelVeo::RestartSaleTiming()
{
    co_await engine::WaitForNextFrame {};
    if (_updateSaleTimingCoroutine.IsRunning())
        StopCoroutine(_updateSaleTimingCoroutine);
    _updateSaleTimingCoroutine = StartCoroutine(UpdateSaleTiming());
}

// With 2.5 seconds left it announces at about 0, 1 and 2 seconds and leaves the loop near 3, so
// the banner can outlast the sale by up to about a second. If no sale runs, only the closing
// announcements are made.
engine::Routine HeaderViewModelVeo::UpdateSaleTiming()
{
    const engine::WaitForSeconds tick {1};
    while (IsSaleRunning()) {
        RaisePropertyChanged("SaleTimeRemaining", engine::Value(SaleTimeRemaining()));
        co_await tick;
    }
    RaisePropertyChanged("SaleTimeRemaining", engine::Value(SaleTimeRemaining()));
    // These values change when the sale ends, and no service event marks that moment, so the
    // countdown announces them itself.
    AnnounceProperty(*this, "ShowSaleBanner");
    AnnounceProperty(*this, "SaleBannerText");
    AnnounceProperty(*this, "BonusRollsMainHeaderLabel");
    _updateSaleTimingCoroutine = {};
}

void HeaderViewModelVeo::OnEnable()
{
    HeaderViewModel::OnEnable();
    StartCoroutine(WaitForMappingsThenRestart());
}

// Waits first for the storefront service and then for its mappings, because IsSaleRunning depends
// on the mappings' end times.
engine::Routine HeaderViewModelVeo::WaitForMappingsThenRestart()
{
    co_await engine::WaitUntil([] { return CommonServiceFactory::ServiceExists<IStorefrontsManager>(); });
    co_await engine::WaitUntil([] {
        const auto* storefronts = CommonServiceFactory::GetServiceIfExists<IStorefrontsManager>();
        // A service that has gone away ends the wait instead of holding the coroutine forever.
        return !storefronts || storefronts->AreStorefrontMappingsReady();
    });
    if (IsSaleRunning())
        StartCoroutine(RestartSaleTiming());
}

// Clears the handle as well, so that a later restart does not find the stopped countdown; OnEnable
// begins a fresh one.
void HeaderViewModelVeo::OnDisable()
{
    if (_updateSaleTimingCoroutine.IsRunning())
        StopCoroutine(_updateSaleTimingCoroutine);
    _updateSaleTimingCoroutine = {};
    HeaderViewModel::OnDisable();
}

} // namespace ruvo::ui
