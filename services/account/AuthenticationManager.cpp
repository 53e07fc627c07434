/*
 * Drives the device session from login to open and keeps it current. Start launches three
 * coroutines: one waits for a logged-in user and then opens the session with retries, one polls
 * the push token, one waits for the advertising id. They meet in _sessionOpen: a successful open
 * sets it, and Reopen clears it and starts a new run when a token, an id, a login or a long pause
 * calls for one. Platform calls go through Ask or Tell, so a missing or throwing SDK doesn't end a
 * coroutine.
 */
#include "services/account/AuthenticationManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/messages/device/OpenResponse.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/World.h"
#include "platform/sdk/PlatformSdk.h"
#include "services/account/UserEvents.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/network/DeviceInfo.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/PushMessage.h"
#include "services/realtime/PusherService.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("AuthenticationManager");
}

// The error must not be null; a missing message prints as nothing after the code.
std::string Describe(const ErrorPtr& error)
{
    return std::to_string(error->ErrorCode) + " " + error->Message.value_or("");
}

std::string Presence(const std::string& value)
{
    return value.empty() ? "absent" : "present";
}

// Zero padding keeps the key at eight digits: month 3, day 5 ends in 0305. It holds no colon, so
// SetNthLoginOfTheDay can use one as separator.
std::string DayKey(const DateTime& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.Year(), day.Month(), day.Day());
    return text;
}

} // namespace

void AuthenticationManager::Awake()
{
    _instance = this;
}

void AuthenticationManager::OnDestroy()
{
    *_alive = false;
    // Both handlers capture this, so they must be unregistered before the component goes. They are
    // null if Start never ran.
    if (_onLoggedIn)
        DomainEvents::UnregisterDomainEventHandler<UserLoggedInEvent>(*_onLoggedIn);
    if (_onPushTokenUpdated)
        DomainEvents::UnregisterDomainEventHandler<PushTokenUpdatedEvent>(*_onPushTokenUpdated);
    // Cleared only while it still points here, so destroying an older component doesn't drop a
    // newer one that has taken its place.
    if (_instance == this)
        _instance = nullptr;
}

void AuthenticationManager::Start()
{
    // Loaded before anything compares tokens: a platform token equal to the stored one is then not
    // taken for a new one.
    _pushToken = GetWorld().GetPreferences().GetString(LastOpenedPushTokenKey);
    if (auto* sdk = Sdk()) {
        // The platform announces a token it already holds, so the notice is not handed back to it: that would
        // announce the token again, without end.
        sdk->OnPushTokenReceived([this, alive = std::weak_ptr<bool>(_alive)](const std::string&) {
            // The lambda holds a raw this, so this test must come before any member is touched.
            // The flag turns false in OnDestroy, and the weak pointer expires with the component.
            if (alive.expired() || !*alive.lock())
                return;
            // The announced value is not trusted on its own: the update reads the platform's current token.
            if (_sessionOpen && UpdatePushToken())
                Reopen();
        });
    }
    _onPushTokenUpdated
        = DomainEvents::RegisterDomainEventHandler<PushTokenUpdatedEvent>([this](const PushTokenUpdatedEvent& update) {
              if (!update.PushToken.empty())
                  Tell("HandleNativePushTokenReceived",
                      [&](sdk::IPlatformSdk& platform) { platform.HandleNativePushTokenReceived(update.PushToken); });
          });
    _onLoggedIn = DomainEvents::RegisterDomainEventHandler<UserLoggedInEvent>([this](const UserLoggedInEvent&) {
        // A newly logged-in account gets its own device open (without a push token it does not).
        if (_sessionOpen && !_pushToken.empty())
            Reopen();
    });
    OpenSession();
    StartCoroutine(TrackPushToken());
    StartCoroutine(TrackAdId());
}

void AuthenticationManager::OpenSession()
{
    StartCoroutine(OpenSessionRoutine());
}

void AuthenticationManager::Reopen()
{
    // Must be cleared before the run starts, since the retry loop runs only while it is false;
    // left true, the run would never call Open.
    _sessionOpen = false;
    OpenSession();
}

// One run: wait for a login, do the once-per-run work, then try to open until it succeeds, the
// user logs out or the attempts run out.
engine::Routine AuthenticationManager::OpenSessionRoutine()
{
    // The service may not be registered yet, so the wait covers both its arrival and the login;
    // after it, GetService can be used.
    co_await engine::WaitUntil([] {
        const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
        return users && users->IsLoggedIn();
    });
    auto& users = CommonServiceFactory::GetService<UserService>();
    _loggedIn = true;
    users.PersistUserInfo();
    SetNthLoginOfTheDay();
    Tell("TryToApproveNotifications", [](sdk::IPlatformSdk& platform) { platform.TryToApproveNotifications(false); });
    PublishFirstLoginDate();
    if (OrvantaServices::IsPusherEnabled)
        PusherService::Instance().DisconnectOnApplicationPause = false;

    // Done means an answer came, Opened that it was a success; a failure must end the wait too.
    // Each attempt has its own object, shared with the callback, so a late answer can't be
    // mistaken for that of a later attempt.
    struct Attempt {
        bool Done = false;
        bool Opened = false;
    };
    // Ten failed attempts are spaced by nine waits: 0.5, 1, 2, 4, 8, 16, 30, 30 and 30 seconds,
    // 121.5 in all besides the calls themselves.
    double backOff = FirstRetrySeconds;
    for (int attempt = 1; !_sessionOpen; ++attempt) {
        // Read again at each attempt, so a retry carries a token that arrived during the back-off.
        UpdatePushToken();
        Log()->Info("Opening session with push token [" + Presence(_pushToken) + "] and AdId ["
            + Presence(DeviceInfo::Instance() ? DeviceInfo::Instance()->AdId : std::string()) + "] ...");
        if (attempt == 1 && RefreshFeatures) {
            try {
                RefreshFeatures();
            } catch (const std::exception& error) {
                Log()->Warn(std::string("Feature refresh failed: ") + error.what());
            }
        }
        if (!users.IsLoggedIn())
            co_return; // logged out meanwhile: the next login starts a run of its own
        // Named objects rather than temporaries: a routine's frame must own everything a wait refers to.
        auto outcome = std::make_shared<Attempt>();
        UserService::OpenCallback onOpened
            = [outcome](const std::shared_ptr<OpenResponse>& response, const ErrorPtr& error) {
                  // Set before the early returns: an error or a null response then ends the wait
                  // with Opened still false, which leads to a retry.
                  outcome->Done = true;
                  if (error) {
                      Log()->Warn("Failed to open session: " + Describe(error));
                      return;
                  }
                  if (!response) {
                      Log()->Warn("Null response for open session call");
                      return;
                  }
                  // A wanted client update is only announced; the session still counts as open.
                  if (response->ClientUpdate)
                      DomainEvents::Raise(AppUpdateDesiredEvent {response->ClientUpdate});
                  outcome->Opened = true;
              };
        users.Open(_pushToken, std::nullopt, std::move(onOpened), true);
        // The wait is a local of the frame, and is awaited only while the answer is still to come.
        engine::WaitUntil answered([outcome] { return outcome->Done; });
        if (!outcome->Done)
            co_await answered;
        // Another run may have opened the session while this one waited, so the flag is tested on
        // its own below and ends this run as well.
        if (outcome->Opened)
            _sessionOpen = true;
        if (_sessionOpen)
            break;
        if (attempt >= MaxOpenAttempts) {
            Log()->Error("Giving up opening the session after " + std::to_string(attempt) + " attempts");
            co_return;
        }
        Log()->Warn("Will try to open session again...");
        co_await engine::WaitForSecondsRealtime {backOff};
        backOff = std::min(backOff * 2, MaxRetrySeconds);
    }
}

// Raises nothing when no user is held or the account has no first-login date.
void AuthenticationManager::PublishFirstLoginDate()
{
    const auto& user = CommonServiceFactory::GetService<UserService>().User();
    if (user && user->FirstLoginDate)
        DomainEvents::Raise(OpenSessionFirstLoginDateEvent {*user->FirstLoginDate});
}

// Counts runs that got past the login wait, so a reopen raises the number too. The preference
// holds day key, colon, count: today's key with 2 becomes 3, and another day's key starts again at
// 1.
void AuthenticationManager::SetNthLoginOfTheDay()
{
    auto& preferences = GetWorld().GetPreferences();
    const std::string today = DayKey(ServerClock::ApproximateServerTime().UtcNow().Date());
    const std::string stored = preferences.GetString(LoginDataKey);
    // Stays 1 unless the stored text has exactly one colon, today's key before it and a valid
    // number after it.
    int count = 1;
    const auto colon = stored.find(':');
    if (colon != std::string::npos && stored.find(':', colon + 1) == std::string::npos
        && stored.substr(0, colon) == today) {
        int previous = 0;
        const char* first = stored.data() + colon + 1;
        const char* last = stored.data() + stored.size();
        const auto parsed = std::from_chars(first, last, previous);
        // The number must reach the end of the text: "2x" stops the parser early and is refused.
        // The upper bound keeps the addition from overflowing.
        if (parsed.ec == std::errc() && parsed.ptr == last && first != last && previous < INT32_MAX)
            count = previous + 1;
    }
    preferences.SetString(LoginDataKey, today + ":" + std::to_string(count));
    _todaysLoginCount = count;
}

void AuthenticationManager::ResetLoginCount()
{
    GetWorld().GetPreferences().SetString(LoginDataKey, "");
    _todaysLoginCount = 0;
}

void AuthenticationManager::SetGuestLogin(bool loggedInAsGuest)
{
    GetWorld().GetPreferences().SetInt(LoggedInAsGuestKey, loggedInAsGuest ? 1 : 0);
}

bool AuthenticationManager::IsLoggedInAsGuest() const
{
    return GetWorld().GetPreferences().GetInt(LoggedInAsGuestKey) == 1;
}

// An empty answer keeps the token held, so a platform that fails for a moment doesn't cause a
// reopen. The new token is stored before the open that will carry it, whether or not that open
// succeeds.
bool AuthenticationManager::UpdatePushToken()
{
    const std::string current = Ask("PushToken", [](sdk::IPlatformSdk& platform) { return platform.PushToken(); });
    if (current.empty() || current == _pushToken)
        return false;
    GetWorld().GetPreferences().SetString(LastOpenedPushTokenKey, current);
    const std::string device = Ask("DeviceToken", [](sdk::IPlatformSdk& platform) { return platform.DeviceToken(); });
    if (!device.empty())
        OrvantaServices::SetTessarinToken(device);
    _pushToken = current;
    return true;
}

// Polls for as long as the component runs. It doesn't test _sessionOpen after the first open, so a
// new token also starts a run when an earlier one gave up.
engine::Routine AuthenticationManager::TrackPushToken()
{
    co_await engine::WaitUntil([this] { return _sessionOpen; });
    while (true) {
        co_await engine::WaitForSecondsRealtime {PushTokenPollSeconds};
        if (UpdatePushToken())
            Reopen();
    }
}

engine::Routine AuthenticationManager::TrackAdId()
{
    // Once an id has been stored the search is over, in later starts as well.
    if (GetWorld().GetPreferences().HasKey(GoogleAdIdKey))
        co_return;
    std::string adId;
    std::string device;
    // Both values must be there in the same pass. There is no limit on tries: without an SDK both
    // stay empty and the loop repeats each second.
    while (true) {
        adId = Ask("AdvertisingId", [](sdk::IPlatformSdk& platform) { return platform.AdvertisingId(); });
        device = Ask("DeviceToken", [](sdk::IPlatformSdk& platform) { return platform.DeviceToken(); });
        if (!adId.empty() && !device.empty())
            break;
        co_await engine::WaitForSecondsRealtime {1};
    }
    if (auto info = DeviceInfo::Instance())
        info->AdId = adId;
    GetWorld().GetPreferences().SetString(GoogleAdIdKey, adId);
    OrvantaServices::SetTessarinToken(device);
    // With no session open, nothing is started here, so a run in progress isn't doubled.
    if (_sessionOpen)
        Reopen();
}

void AuthenticationManager::OnApplicationPause(bool paused)
{
    if (paused) {
        _whenApplicationClosed = DeviceNow();
        return;
    }
    // A resume with no earlier pause has nothing to measure from.
    if (!_whenApplicationClosed)
        return;
    const auto away = std::chrono::duration<double>(DeviceNow() - *_whenApplicationClosed).count();
    // 89 seconds away changes nothing, 90 starts a new run, even if the last one gave up.
    if (away >= NewSessionPeriodSeconds)
        Reopen();
}

sdk::IPlatformSdk* AuthenticationManager::Sdk() const
{
    // Looked up at each call and not cached, so an SDK registered later is picked up; null until
    // then.
    return CommonServiceFactory::GetServiceIfExists<sdk::IPlatformSdk>();
}

// Callers can't tell a missing SDK, a failed call and an empty value apart, and treat them alike.
// The name in what serves only the log.
std::string AuthenticationManager::Ask(
    const char* what, const std::function<std::string(sdk::IPlatformSdk&)>& call) const
{
    auto* platform = Sdk();
    if (!platform)
        return {};
    try {
        return call(*platform);
    } catch (const std::exception& error) {
        Log()->Warn(std::string("Platform call ") + what + " failed: " + error.what());
        return {};
    }
}

void AuthenticationManager::Tell(const char* what, const std::function<void(sdk::IPlatformSdk&)>& call) const
{
    // Wraps the call as a question with an unused empty answer, to share Ask's null test and
    // exception handling.
    Ask(what, [&](sdk::IPlatformSdk& platform) {
        call(platform);
        return std::string();
    });
}

std::chrono::system_clock::time_point AuthenticationManager::DeviceNow() const
{
    return GetWorld().GetTime().Clock().UtcNow();
}

} // namespace ruvo
