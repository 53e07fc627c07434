/*
 * Checks incoming links, puts the accepted ones on the event bus, and listens on that same bus for
 * the links it handles itself. A link from the platform goes into _pendingLinks; one coroutine
 * takes links out in order, waits for readiness, records the link in _awaitedLink and calls
 * RaiseDeepLink, which other callers enter directly. The request comes back through two handlers
 * registered in Start, which open pages or screens and may raise an answer. An answer whose URI
 * equals _awaitedLink closes the spinner. OnDestroy undoes the registrations made by Awake and
 * Start.
 */
#include "services/notifications/DeepLinkManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/sdk/UrlOpener.h"
#include "services/account/AuthenticationManager.h"
#include "services/core/DomainEvents.h"
#include "services/core/WaitUntilWithTimeout.h"
#include "services/notifications/DeepLinkCollaborators.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeeplinkUrlConstants.h"
#include "services/sdk/HelpshiftManager.h"
#include "services/sdk/PellidorPlatform.h"
#include "services/settings/ConfigConstants.h"
#include "services/settings/ConfigManagerV2.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ruvo {

namespace {

namespace Urls = DeeplinkUrlConstants;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("DeepLinkManager");
}

bool IsWebScheme(const std::string& scheme)
{
    return scheme == "http" || scheme == "https";
}

bool IsOwnScheme(const std::string& scheme)
{
    return scheme == "veo" || scheme == "zolt" || scheme == "internal";
}

std::string Lowered(std::string text)
{
    // The cast to unsigned char matters because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // Text that is empty or blank has no first character to keep; returning here keeps npos out of
    // the length arithmetic below. For " ab " first is 1 and last is 2, giving length 2.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A missing authentication manager or missing screens counts as not ready, so a link that arrives
// early in start-up keeps waiting instead of being raised with nobody to show it.
bool DefaultIsReadyForLinks()
{
    const auto* authentication = AuthenticationManager::Instance();
    const auto* screens = CommonServiceFactory::GetSeam<IDeepLinkScreens>();
    return authentication && authentication->IsReadyToPlay() && screens && screens->IsInitialContentReadyToShow();
}

// The answer carries the whole request, because CheckDeepLinkAnswered recognises the awaited link
// by the URI inside it.
void Answer(const DeepLinkRequestedEvent& request)
{
    DomainEvents::Raise(DeepLinkAnsweredEvent {request, true});
}

// Resets the running flag however the routine ends (stopping it destroys its frame).
struct RunningFlag {
    // A reference to the manager's own field, so the manager has to outlive the coroutine frame
    // that holds this guard.
    bool& Flag;
    explicit RunningFlag(bool& flag)
        : Flag(flag)
    {
        Flag = true;
    }
    ~RunningFlag() { Flag = false; }
    // Not copyable: a second guard on the same flag would clear it when destroyed, while the
    // routine is still running.
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
};

} // namespace

DeepLinkManager* DeepLinkManager::Instance()
{
    return CommonServiceFactory::GetServiceIfExists<DeepLinkManager>();
}

void DeepLinkManager::Awake()
{
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<DeepLinkManager>(std::shared_ptr<DeepLinkManager>(this, [](DeepLinkManager*) {}));
}

// Connects the platform to the queue and the bus to the handlers. The platform subscription and
// the main handler are in place before SetReadyForDeepLinks, so links the platform held back until
// now find a listener.
void DeepLinkManager::Start()
{
    auto& platform = PellidorPlatform::Instance();
    _platform = &platform;
    _platformSubscription
        = platform.OnDeepLinkRequested.Subscribe([this](const std::string& uri) { OnDeepLinkRequested(uri); });

    auto main = DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>(
        [this](const DeepLinkRequestedEvent& request) { HandleDeepLinkRequested(request); });
    // The lambda keeps the handler object alive and remembers its event type, so OnDestroy can
    // undo registrations of different types from one list.
    _unregister.emplace_back([main] { DomainEvents::UnregisterDomainEventHandler<DeepLinkRequestedEvent>(*main); });

    platform.SetReadyForDeepLinks();

    auto screens = DomainEvents::RegisterDomainEventHandler<DeepLinkRequestedEvent>(
        [](const DeepLinkRequestedEvent& request) { HandleScreenLinks(request); });
    _unregister.emplace_back(
        [screens] { DomainEvents::UnregisterDomainEventHandler<DeepLinkRequestedEvent>(*screens); });
    auto answered = DomainEvents::RegisterDomainEventHandler<DeepLinkAnsweredEvent>(
        [this](const DeepLinkAnsweredEvent& answer) { CheckDeepLinkAnswered(answer); });
    _unregister.emplace_back(
        [answered] { DomainEvents::UnregisterDomainEventHandler<DeepLinkAnsweredEvent>(*answered); });
}

void DeepLinkManager::OnDestroy()
{
    *_alive = false;
    // The handle gives null once the platform is gone, and the token is empty if Start never ran;
    // in both cases there is nothing to unsubscribe.
    if (auto* platform = _platform.Get(); platform && _platformSubscription)
        platform->OnDeepLinkRequested.Unsubscribe(*_platformSubscription);
    // The list is emptied before the callbacks run, so none of them can be run a second time from
    // it.
    for (auto& unregister : std::exchange(_unregister, {}))
        unregister();
    // The spinner blocks the player, and with this component gone neither the timer nor an answer
    // would take it down.
    if (_spinnerUnderway)
        CloseSpinner();
    // Clears the slot only while it still holds this object, so a successor that has already
    // registered stays reachable.
    if (Instance() == this)
        CommonServiceFactory::Unregister<DeepLinkManager>();
}

void DeepLinkManager::RaiseDeepLink(const std::string& link, StartContext startContext)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(link);
    if (!uri) {
        // Text that does not parse cannot have its query cut off, so just its length is logged.
        Log()->Warn("Unable to handle malformed deeplink: [" + std::to_string(link.size()) + " characters]");
        return;
    }
    if (!IsOwnScheme(uri->Scheme) && !IsWebScheme(uri->Scheme)) {
        Log()->Warn("Refusing a deeplink whose scheme is not the game's own: [" + uri->Scheme + "]");
        return;
    }
    if (!IsSpendLink(*uri)) {
        Raise(*uri, startContext);
        return;
    }
    auto* screens = CommonServiceFactory::GetSeam<IDeepLinkScreens>();
    if (!screens) {
        Log()->Warn("Refusing a deeplink that buys or spends: nobody can ask the player [" + uri->WithoutQuery() + "]");
        return;
    }
    // Shared by the copies of the callback, so the first answer marks the question as decided for
    // all of them. Each question gets its own flag, which lets two questions be open at once.
    auto decided = std::make_shared<bool>(false);
    screens->ConfirmDeepLink({"DeeplinkConfirmSpendTitle", "Are you sure?"},
        {"DeeplinkConfirmSpendMessage", "This will spend or buy items. Do you want to continue?"},
        [this, alive = _alive, decided, uri = *uri, startContext](bool accepted) {
            // The exchange comes first, so even an answer that arrives too late uses up the
            // question. The _alive test must precede the use of this, which may already be
            // destroyed.
            if (std::exchange(*decided, true) || !*alive)
                return;
            if (accepted)
                Raise(uri, startContext);
            else
                Log()->Info("The player declined a deeplink that buys or spends [" + uri.WithoutQuery() + "]");
        });
}

void DeepLinkManager::Raise(const UriExtensions::AbsoluteUri& uri, StartContext startContext)
{
    Log()->Info("Raising DeepLink request for [" + uri.WithoutQuery() + "]");
    // Random stands for "not specified" here. With "?context=LeanplumMessage" it becomes
    // Interstitial, while a caller's explicit DeepLink stays as it is.
    if (startContext == StartContext::Random)
        startContext = GetStartContextFromUrl(uri.Text);
    DomainEvents::Raise(DeepLinkRequestedEvent {uri.Text, startContext});
}

StartContext DeepLinkManager::GetStartContextFromUrl(std::string_view uri)
{
    std::optional<std::string> context;
    // The loop runs on to the end instead of stopping at the first match, which makes the last
    // "context" win: "context=leanplummessage&context=other" gives Random. A "context" without a
    // value counts as empty text.
    for (const auto& [name, value] : UriExtensions::GetQueryParameters(uri))
        if (name == "context")
            context = value.value_or("");
    return context && Lowered(*context) == "leanplummessage" ? StartContext::Interstitial : StartContext::Random;
}

// Goes straight to RaiseDeepLink, so such a link passes the scheme and spend checks but neither
// the queue, the readiness wait nor the spinner.
void DeepLinkManager::HandleLocalNotificationDeepLink(const std::string& link)
{
    _hasProcessedNotificationDeeplink = true;
    RaiseDeepLink(link, StartContext::Random);
}

void DeepLinkManager::RaiseAchievementsDeeplinkUrl()
{
    DomainEvents::Raise(DeepLinkRequestedEvent {
        std::string("internal://") + Urls::Host::Game + Urls::AbsoluteUrl::Achievements::Open, StartContext::DeepLink});
}

bool DeepLinkManager::IsSpendLink(const UriExtensions::AbsoluteUri& uri)
{
    if (uri.Host == Urls::Host::Store)
        return Urls::PathEquals(uri.Path, Urls::AbsoluteUrl::Store::DirectPurchase);
    if (uri.Host == Urls::Host::Game)
        return Urls::PathEquals(uri.Path, Urls::AbsoluteUrl::Tournament::Enter)
            || Urls::PathEquals(uri.Path, Urls::AbsoluteUrl::FastPlay::Enter);
    return false;
}

void DeepLinkManager::OnDeepLinkRequested(const std::string& uri)
{
    // Parsed here just to cut the query from the breadcrumb. The raw text is what gets queued, and
    // HandleRemoteNotificationDeepLink parses it again and discards it if malformed.
    const auto parsed = UriExtensions::TryParseAbsoluteUri(uri);
    if (auto* platform = _platform.Get())
        platform->LeaveErrorReportingBreadcrumb(
            "DeepLinkManager: OnDeepLinkRequested with uri: " + (parsed ? parsed->WithoutQuery() : std::string()));
    if (_pendingLinks.size() >= MaxPendingLinks) {
        Log()->Warn("Dropping a deeplink: " + std::to_string(MaxPendingLinks) + " links are already waiting");
        return;
    }
    _pendingLinks.push_back(uri);
    // A running routine finds the new link in its own loop. Starting a second one would handle two
    // links at once, and they would overwrite each other's _awaitedLink.
    if (!_routineRunning)
        StartCoroutine(LinkRoutine());
}

engine::Routine DeepLinkManager::LinkRoutine()
{
    RunningFlag running(_routineRunning);
    while (!_pendingLinks.empty()) {
        // Moved out and popped before handling starts, so the link in progress takes no waiting
        // place and new links can be queued during the waits.
        auto uri = std::move(_pendingLinks.front());
        _pendingLinks.pop_front();
        // A local, not a temporary of the co_await (see the coroutine rule in the architecture notes).
        auto handling = HandleRemoteNotificationDeepLink(std::move(uri));
        co_await std::move(handling);
    }
}

// Takes the link by value because the coroutine suspends: the frame needs its own copy for use
// after the waits.
engine::Routine DeepLinkManager::HandleRemoteNotificationDeepLink(std::string link)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(link);
    if (!uri)
        co_return;
    // A Facebook sign-in reply, not a link of the game.
    if (uri->Host == "authorize" && Lowered(link).starts_with("fb"))
        co_return;
    if (uri->Host == Urls::Host::App && Urls::PathEquals(uri->Path, Urls::AbsoluteUrl::App::Open)) {
        const auto parameters = UriExtensions::QueryParameters(link).value_or(UriExtensions::QueryParameterMap {});
        const auto from = parameters.find("from");
        if (from == parameters.end()) {
            Log()->Warn("Can't track analytics for app open from Imessage: Handling deeplink with no 'from' param");
        } else if (Lowered(from->second) == "imessageapp") {
            if (auto* tracker = CommonServiceFactory::GetSeam<IMessengerAppOpenTracker>())
                tracker->TrackAppOpenFromImessage();
            else
                Log()->Warn("Can't track analytics for app open from Imessage: Ruvo Analytics service not ready");
        }
        co_return;
    }

    // Set after the sign-in and app-open exits but before the scheme check and the wait. A refused
    // or later dropped link therefore counts as processed, and callers see the flag while the link
    // is still waiting.
    _hasProcessedNotificationDeeplink = true;
    if (!IsOwnScheme(uri->Scheme) && !IsWebScheme(uri->Scheme)) {
        // Refused at once, without the wait and the spinner.
        RaiseDeepLink(link, StartContext::Random);
        co_return;
    }
    const auto ready = [] { return IsReadyForLinks ? IsReadyForLinks() : DefaultIsReadyForLinks(); };
    // Checked first so that a ready player's link goes on without suspending.
    if (!ready()) {
        WaitUntilWithTimeout wait(ready, ReadyTimeoutSeconds);
        co_await wait;
        // The wait ends either on readiness or on the timeout, and asking again tells the two
        // apart. Returning ends just this link; LinkRoutine goes on with the next.
        if (!ready()) {
            Log()->Warn("Dropping a deeplink: the player was not ready to play within "
                + std::to_string(static_cast<int>(ReadyTimeoutSeconds)) + " s [" + uri->WithoutQuery() + "]");
            co_return;
        }
    }

    // Link and flag are set before RaiseDeepLink, because a handler may answer while the event is
    // still being raised, and CheckDeepLinkAnswered needs both to recognise that answer.
    _awaitedLink = link;
    _spinnerUnderway = true;
    if (auto* spinner = CommonServiceFactory::GetSeam<IBusySpinner>())
        spinner->ShowBusy({"PleaseWait", "Please Wait..."});

    RaiseDeepLink(link, StartContext::Random);

    co_await engine::WaitForSeconds {SpinnerSeconds};
    // An answer may have closed the spinner during the wait; the flag prevents a second HideBusy.
    // The wait itself is not cut short, so the next link starts after the full SpinnerSeconds
    // either way.
    if (_spinnerUnderway)
        CloseSpinner();
}

void DeepLinkManager::CloseSpinner()
{
    _spinnerUnderway = false;
    if (auto* spinner = CommonServiceFactory::GetSeam<IBusySpinner>())
        spinner->HideBusy();
}

void DeepLinkManager::CheckDeepLinkAnswered(const DeepLinkAnsweredEvent& answer)
{
    if (_spinnerUnderway && answer.EventRequested.Uri == _awaitedLink)
        CloseSpinner();
}

// Cuts the list at each comma and compares whole entries, so "play.google.com" does not admit
// "evil.play.google.com". Blank entries are skipped, which keeps an empty host from matching a
// list such as ",,".
bool DeepLinkManager::IsHostInList(std::string_view host, std::string_view allowList)
{
    const auto wanted = Lowered(std::string(host));
    std::string_view rest = allowList;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const auto entry = Lowered(Trimmed(rest.substr(0, comma)));
        if (!entry.empty() && entry == wanted)
            return true;
        rest = comma == std::string_view::npos ? std::string_view {} : rest.substr(comma + 1);
    }
    return false;
}

bool DeepLinkManager::IsAllowedWebHost(const std::string& host) const
{
    // The built-in default applies while no config manager is registered, and is also handed to
    // the lookup as its fallback.
    std::string hosts = ConfigConstants::DeepLinkAllowedWebHosts.Default;
    if (auto* config = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>())
        hosts = config->GetStringGameConfig(
            ConfigConstants::DeepLinkAllowedWebHosts.Key, ConfigConstants::DeepLinkAllowedWebHosts.Default);
    return IsHostInList(host, hosts);
}

void DeepLinkManager::OpenOutside(const std::string& url)
{
    if (auto* opener = CommonServiceFactory::GetServiceIfExists<sdk::IUrlOpener>())
        opener->OpenURL(url);
    else
        Log()->Warn("Nothing on this device opens web links");
}

void DeepLinkManager::HandleDeepLinkRequested(const DeepLinkRequestedEvent& request)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(request.Uri);
    if (!uri)
        return;
    if (IsWebScheme(uri->Scheme)) {
        // Tested ahead of the allow-list, so the store page opens whatever the setting says. It
        // alone among web links is answered here, which closes the spinner early.
        if (uri->Host == AppStoreWebHost) {
            OpenOutside(uri->Text);
            Answer(request);
        } else if (IsAllowedWebHost(uri->Host)) {
            OpenOutside(uri->Text);
        } else {
            Log()->Warn("Refusing to open a web link to a host that is not allowed: [" + uri->Host + "]");
        }
        // Web links stop here, so a web address whose host happens to be "game" cannot reach the
        // achievements branch below.
        return;
    }
    if (uri->Host == Urls::Host::Game && Urls::PathEquals(uri->Path, Urls::AbsoluteUrl::Achievements::Open)) {
        if (auto* screens = CommonServiceFactory::GetSeam<IDeepLinkScreens>())
            screens->PopToMainLobbyThenAchievements();
        // Answered even when no screens are registered, so a spinner waiting for this link does
        // not stay up for its full time.
        Answer(request);
    }
}

// Uses no member state, hence static: its registration in Start captures nothing. The overlay
// callback copies the request, since it may run after the event reference has ended, and the
// answer is raised when the overlay calls back.
void DeepLinkManager::HandleScreenLinks(const DeepLinkRequestedEvent& request)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(request.Uri);
    if (!uri)
        return;
    if (uri->Host == Urls::Host::Game && Urls::PathEquals(uri->Path, Urls::AbsoluteUrl::NewGameOverlay::Open)) {
        if (auto* screens = CommonServiceFactory::GetSeam<IDeepLinkScreens>())
            screens->ShowNewGameOverlay([request] { Answer(request); });
    } else if (uri->Host == Urls::Host::App && Urls::PathEquals(uri->Path, Urls::AbsoluteUrl::Help::Open)) {
        HelpshiftManager::ShowHelp();
    }
}

} // namespace ruvo
