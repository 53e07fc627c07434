#pragma once

// DeepLinkManager: turns every link into one DeepLinkRequestedEvent on the domain-event bus, for the
// feature handlers that recognise their hosts and paths (DeeplinkUrlConstants.h); answers a handful of
// links itself (achievements, the new-game overlay, help, the app store's web page) and opens web links
// outside the game.
//
// What it lets through:
// - Only links of the app's own schemes ("veo", "zolt", "internal") and web links ("http", "https") are
//   raised; any other scheme is refused with a warning.
// - A link that buys or spends (the store's direct purchase, entering a tournament or a fast-play game)
//   is raised only after the player said yes to a question (IDeepLinkScreens::ConfirmDeepLink); with
//   nobody to ask it is refused.
// - A web link is opened outside the game only when its host is in the allow-list, the game setting
//   "deeplink_allowed_web_hosts" (ConfigConstants::DeepLinkAllowedWebHosts); others are refused.
// - Links are logged without their query (a query can carry a secret).
//
// Links from outside (OnDeepLinkRequested of the platform bridge) are taken in one at a time: the first
// waits until the player is ready to play and the main lobby's first content is ready, at most
// ReadyTimeoutSeconds (then it is dropped with a warning), then shows the blocking "please wait" spinner,
// raises the request and keeps the spinner until a feature answers that link or SpinnerSeconds pass.
// Links that arrive meanwhile wait their turn in arrival order (at most MaxPendingLinks; more are
// dropped with a warning).
//
// A long-lived component of the singletons, in the service locator from Awake. Main thread.

#include "core/games/StartContext.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Seams.h"
#include "services/core/UriExtensions.h"
#include "services/sdk/PellidorPlatform.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

struct DeepLinkRequestedEvent;
struct DeepLinkAnsweredEvent;
template<class T> class GenericHandler;

class DeepLinkManager final : public engine::Component {
public:
    static constexpr double SpinnerSeconds = 5;
    static constexpr float ReadyTimeoutSeconds = 120;
    static constexpr std::size_t MaxPendingLinks = 16;
    // The web host of the phone's app store: its links open outside and count as answered.
    static constexpr const char* AppStoreWebHost = "play.google.com";

    // Whether a link from outside may be raised now; none: the authentication manager is ready to play
    // and the main lobby (IDeepLinkScreens) has its first content ready. Tests replace it.
    static inline engine::Hook<bool()> IsReadyForLinks {"DeepLinkManager::IsReadyForLinks", engine::OptionalHook {}};

    // Raises the link (see above for what is refused). A start context of Random is replaced by the
    // one the link's "context" parameter gives.
    void RaiseDeepLink(const std::string& link, StartContext startContext);
    // Interstitial when the query's "context" (exact name, decoded; the last one counts) is
    // "leanplummessage" in any case; Random otherwise.
    static StartContext GetStartContextFromUrl(std::string_view uri);
    // A link carried by a tapped local notification or by a push that holds only a link.
    void HandleLocalNotificationDeepLink(const std::string& link);
    // Raises the achievements link with start context DeepLink, without the checks of RaiseDeepLink.
    static void RaiseAchievementsDeeplinkUrl();

    // Set once a link from a notification or the platform SDK has been taken in; never cleared.
    bool HasProcessedNotificationDeeplink() const { return _hasProcessedNotificationDeeplink; }

    // Whether the link buys or spends (the player is asked first).
    static bool IsSpendLink(const UriExtensions::AbsoluteUri& uri);

    // Whether the host is one of the comma-separated list (entries trimmed, compared ignoring case).
    static bool IsHostInList(std::string_view host, std::string_view allowList);

    // The links from outside still waiting their turn (not the one being handled).
    std::size_t PendingLinkCount() const { return _pendingLinks.size(); }

    // The component in the locator, or none.
    static DeepLinkManager* Instance();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDeepLinkRequested(const std::string& uri);
    engine::Routine LinkRoutine();
    engine::Routine HandleRemoteNotificationDeepLink(std::string uri);
    void Raise(const UriExtensions::AbsoluteUri& uri, StartContext startContext);
    void HandleDeepLinkRequested(const DeepLinkRequestedEvent& request);
    static void HandleScreenLinks(const DeepLinkRequestedEvent& request);
    void CheckDeepLinkAnswered(const DeepLinkAnsweredEvent& answer);
    void CloseSpinner();
    bool IsAllowedWebHost(const std::string& host) const;
    static void OpenOutside(const std::string& url);

    bool _hasProcessedNotificationDeeplink = false;
    bool _routineRunning = false;
    std::deque<std::string> _pendingLinks;
    std::string _awaitedLink;
    bool _spinnerUnderway = false;
    engine::Handle<PellidorPlatform> _platform;
    std::optional<engine::CallbackList<const std::string&>::Token> _platformSubscription;
    std::vector<std::function<void()>> _unregister;
    // Shared with the player's answer to a spend question, which may come after the component is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
