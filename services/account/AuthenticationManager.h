#pragma once

// AuthenticationManager: the game's side of logging in. It turns a logged-in account into an open device
// session (the device open carries the push token), opens the session again when the push token or the
// advertising id changes or the application comes back after a long pause, counts the logins of the day,
// keeps the guest-login flag and tells the rest of the game when the player is ready to play.
//
// A failed device open is retried with a growing back-off (0.5 s doubling up to 30 s) at most
// MaxOpenAttempts times per run; the feature list is refreshed once per run, not per attempt. A run that
// gives up leaves the session closed until the next reason to open it (a resume after the pause limit, a
// new push token, a login, or OpenSession). The log line of an attempt says whether a push token and an
// advertising id are present, never their values.
//
// A long-lived component: add it to an object that lives for the process. It reaches the user service and
// the platform SDK (sdk::IPlatformSdk) through the service locator; without an SDK there is no push token
// and no advertising id. A call into the SDK that throws is logged and treated as an empty answer.
// Main thread.

#include "core/wire/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

namespace sdk {
class IPlatformSdk;
}
template<class T> class GenericHandler;
struct UserLoggedInEvent;
struct PushTokenUpdatedEvent;
struct ClientUpdate;

// The open reply asked for a newer client.
struct AppUpdateDesiredEvent {
    std::shared_ptr<ClientUpdate> UpdateData;
};

// The held account's first-login date, once per session run.
struct OpenSessionFirstLoginDateEvent {
    DateTime FirstLoginDate;
};

class AuthenticationManager final : public engine::Component {
public:
    static constexpr const char* LastOpenedPushTokenKey = "LastOpenedPushToken";
    static constexpr const char* LoggedInAsGuestKey = "LoggedInAsGuest";
    static constexpr const char* LoginDataKey = "LoginData";
    static constexpr const char* GoogleAdIdKey = "GoogleAdId";
    static constexpr double NewSessionPeriodSeconds = 90;
    static constexpr double PushTokenPollSeconds = 30;
    static constexpr double FirstRetrySeconds = 0.5;
    static constexpr double MaxRetrySeconds = 30;
    static constexpr int MaxOpenAttempts = 10;

    // The feature list's refresh, run before the first device open of each run (the feature service
    // plugs itself in; none: nothing to refresh).
    static inline std::function<void()> RefreshFeatures;

    bool IsReadyToPlay() const { return _loggedIn && HasCompletedLogin; }
    bool IsSessionOpen() const { return _sessionOpen; }
    bool HasCompletedLogin = false;
    int TodaysLoginCount() const { return _todaysLoginCount; }
    void ResetLoginCount();

    void SetGuestLogin(bool loggedInAsGuest);
    bool IsLoggedInAsGuest() const;

    // Starts a new run of the open-session routine.
    void OpenSession();
    // Whether the platform's push token differs from the last one opened with (and is not empty); a new
    // one is stored and becomes the token of the next open.
    bool UpdatePushToken();

    static AuthenticationManager* Instance() { return _instance; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine OpenSessionRoutine();
    engine::Routine TrackPushToken();
    engine::Routine TrackAdId();
    void Reopen();
    void SetNthLoginOfTheDay();
    void PublishFirstLoginDate();
    sdk::IPlatformSdk* Sdk() const;
    // The SDK's answer, or empty when there is no SDK or the call throws.
    std::string Ask(const char* what, const std::function<std::string(sdk::IPlatformSdk&)>& call) const;
    void Tell(const char* what, const std::function<void(sdk::IPlatformSdk&)>& call) const;
    std::chrono::system_clock::time_point DeviceNow() const;

    static inline AuthenticationManager* _instance = nullptr;
    bool _sessionOpen = false;
    bool _loggedIn = false;
    int _todaysLoginCount = 0;
    std::string _pushToken;
    std::optional<std::chrono::system_clock::time_point> _whenApplicationClosed;
    std::shared_ptr<GenericHandler<UserLoggedInEvent>> _onLoggedIn;
    std::shared_ptr<GenericHandler<PushTokenUpdatedEvent>> _onPushTokenUpdated;
    // Shared with the open callbacks of the runs, which may outlive the component.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
