/*
 * Keeps three things in step: the list in _cache, the schedule held by the operating system and
 * the file. Start begins the file read, and its answer sets _initialized, which the scheduling
 * calls and the pause step wait for. A change goes into _cache first; a new id is then handed over
 * on its own, while a removal goes through RescheduleAllActiveNotifications, which rebuilds the
 * system's schedule from _cache. While _inPrePause is set both steps are left to
 * OnApplicationPause.
 */
#include "services/notifications/LocalNotificationManager.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "services/core/IOUtility.h"
#include "services/core/PathExtensions.h"
#include "services/network/ServerDateTime.h"
#include "services/notifications/DeepLinkManager.h"

#include <iterator>
#include <vector>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("LocalNotificationManager");
}

constexpr const char* DeeplinkKey = "deeplink";

std::string LinkUnder(const nlohmann::json& payload, const char* key)
{
    // On JSON that is not an object, find gives end(), and the is_string test keeps get from
    // throwing on a number or null; both cases yield an empty link.
    const auto found = payload.find(key);
    return found != payload.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

std::string LocalNotificationManager::CacheFilePath()
{
    return PathExtensions::Combine({IOUtility::PersistentDataPath(), CacheFileName});
}

void LocalNotificationManager::Awake()
{
    // The locator does not own a component: the slot is cleared again when this one goes.
    CommonServiceFactory::Register<LocalNotificationManager>(
        std::shared_ptr<LocalNotificationManager>(this, [](LocalNotificationManager*) {}));
}

void LocalNotificationManager::Start()
{
    ReadCache();
    auto& platform = PellidorPlatform::Instance();
    _platform = &platform;
    _subscription = platform.OnLocalNotificationDataReceived.Subscribe(
        [this](const nlohmann::json& payload) { OnLocalNotificationDataReceived(payload); });
}

void LocalNotificationManager::OnDestroy()
{
    // Makes the number differ from that of a read still under way, so its answer returns before it
    // touches this destroyed component.
    ++*_readNumber;
    if (auto* platform = _platform.Get(); platform && _subscription)
        platform->OnLocalNotificationDataReceived.Unsubscribe(*_subscription);
    // Clears the slot only if it still holds this component, so one registered later stays in
    // place.
    if (CommonServiceFactory::GetServiceIfExists<LocalNotificationManager>() == this)
        CommonServiceFactory::Unregister<LocalNotificationManager>();
}

void LocalNotificationManager::Reinitialize()
{
    // Requests are refused again until the new answer arrives, but _cache keeps its entries
    // meanwhile and GetLocalNotificationData still reads them.
    _initialized = false;
    ReadCache();
}

void LocalNotificationManager::ReadCache()
{
    const int number = ++*_readNumber;
    LocalStorage::GetObjectAsync<std::shared_ptr<LocalNotificationCache>>(
        CacheFilePath(), [this, readNumber = _readNumber, number](std::shared_ptr<LocalNotificationCache> stored) {
            // Must stay ahead of any use of a member, since the component may be gone; the
            // captured pointer keeps the counter itself alive. If Start's read is number 1 and
            // Reinitialize starts number 2, answer 1 finds 2 in the counter and is dropped.
            if (*readNumber != number)
                return;
            if (stored)
                _cache = std::move(*stored);
            // Drops what expired while the game was not running and replaces whatever the system
            // still holds from the last run with the foreground kind.
            RescheduleAllActiveNotifications(false);
            _initialized = true;
        });
}

void LocalNotificationManager::ScheduleLocalNotification(const std::string& id, const std::string& message,
    int secondsUntilShown, bool showWhenAppOnForeground, const std::string& deeplinkUrl, SaveCallback onCacheSaved)
{
    if (!_initialized) {
        Log()->Error("Tried to schedule a local notification too early. ID: " + id);
        return;
    }
    // Zero seconds is accepted and means due at once. A refused request never runs onCacheSaved.
    if (id.empty() || message.empty() || secondsUntilShown < 0) {
        Log()->Error("Tried to schedule a badly formatted local notification");
        return;
    }
    // The platform call carries no id, so one notification cannot be withdrawn alone. Removing the
    // old entry here clears the system's schedule and rebuilds it; otherwise the old and the new
    // message would both appear.
    if (_cache.LocalNotifications.contains(id))
        UnscheduleLocalNotification(id);

    LocalNotificationDto entry;
    entry.Message = message;
    // Stored as a point in time, not a delay, so that the seconds left can be worked out again at
    // each rescheduling and after a restart.
    entry.ExpirationDate = ServerClock::ApproximateServerTime().UtcNow().AddSeconds(secondsUntilShown);
    entry.ShowWhenAppOnForeground = showWhenAppOnForeground;
    entry.DeeplinkUrl = deeplinkUrl;
    _cache.LocalNotifications.insert_or_assign(id, entry);
    // OnApplicationPause hands over and saves the whole list right after the subscribers return,
    // so onCacheSaved is dropped here.
    if (_inPrePause)
        return;
    // The other entries are already with the system, so only the new one is handed over; a
    // background-only one waits in _cache for the next pause.
    if (showWhenAppOnForeground)
        Schedule(entry, secondsUntilShown);
    SaveCache(std::move(onCacheSaved));
}

bool LocalNotificationManager::IsLocalNotificationScheduled(const std::string& id) const
{
    if (!_initialized) {
        Log()->Error("Tried to check if local notification is scheduled too early. ID: " + id);
        return false;
    }
    // Expired entries are removed only by a rescheduling, so one whose time has passed can still
    // count as scheduled.
    return _cache.LocalNotifications.contains(id);
}

void LocalNotificationManager::UnscheduleLocalNotification(const std::string& id, SaveCallback onCacheSaved)
{
    if (!_initialized) {
        Log()->Error("Tried to unschedule a local notification too early. ID: " + id);
        return;
    }
    // An unknown id ends here: no rescheduling, no write, and onCacheSaved does not run.
    if (_cache.LocalNotifications.erase(id) == 0) {
        Log()->Warn("Tried to unschedule a local notification but it was not found. Might have been removed due to "
                    "expiration automatically.");
        return;
    }
    if (!_inPrePause)
        RescheduleAllActiveNotifications(false, std::move(onCacheSaved));
}

std::optional<LocalNotificationManager::LocalNotificationDto> LocalNotificationManager::GetLocalNotificationData(
    const std::string& id) const
{
    const auto found = _cache.LocalNotifications.find(id);
    if (found == _cache.LocalNotifications.end())
        return std::nullopt;
    return found->second;
}

void LocalNotificationManager::RescheduleAllActiveNotifications(bool isAppPaused, SaveCallback onCacheSaved)
{
    // Runs before the loop and the save, so expired entries are neither handed over again nor
    // written back.
    std::erase_if(_cache.LocalNotifications, [](const auto& entry) { return entry.second.IsExpired(); });
    // Clearing has to come before the loop, or each rescheduling would add a second copy of every
    // notification still pending.
    if (auto* platform = _platform.Get())
        platform->ClearLocalPushNotifications();
    // Background-only entries are skipped while the game is in the foreground but stay in _cache,
    // ready for the next pause.
    for (const auto& [id, entry] : _cache.LocalNotifications)
        if (isAppPaused || entry.ShowWhenAppOnForeground)
            Schedule(entry, entry.SecondsUntilShown());
    SaveCache(std::move(onCacheSaved));
}

void LocalNotificationManager::Schedule(const LocalNotificationDto& entry, int secondsUntilShown)
{
    // Keys and values are parallel lists. The link is sent even when empty;
    // OnLocalNotificationDataReceived ignores an empty one on a tap.
    if (auto* platform = _platform.Get())
        platform->ScheduleLocalPushNotification(entry.Message, secondsUntilShown, {DeeplinkKey}, {entry.DeeplinkUrl});
}

void LocalNotificationManager::SaveCache(SaveCallback onCacheSaved)
{
    LocalStorage::SaveObjectAsync(CacheFilePath(), _cache, std::move(onCacheSaved), true);
}

void LocalNotificationManager::OnApplicationPause(bool paused)
{
    // Before the read has answered, _cache is still empty, and going on would clear the system's
    // schedule and save an empty list over the file.
    if (!_initialized)
        return;
    if (paused) {
        // The flag covers just the subscribers' calls; it must be down again before later
        // requests, which have no pause step behind them to hand them over.
        _inPrePause = true;
        ApplicationPrePauseCallback.Invoke();
        _inPrePause = false;
    }
    // On a pause this adds the background-only entries; on the return it leaves them out, which
    // withdraws them.
    RescheduleAllActiveNotifications(paused);
}

void LocalNotificationManager::OnLocalNotificationDataReceived(const nlohmann::json& payload)
{
    auto link = LinkUnder(payload, DeeplinkKey);
    // The second key is tried when the first is missing, is not a string or is empty.
    if (link.empty())
        link = LinkUnder(payload, "APP_EXTRA:deeplink");
    if (link.empty())
        return;
    if (auto* links = DeepLinkManager::Instance())
        links->HandleLocalNotificationDeepLink(link);
    else
        Log()->Warn("A local notification carried a link but there is no deep-link manager");
}

std::string LocalNotificationManager::GenerateNotificationLog(const std::string& id, const LocalNotificationDto& entry)
{
    return "Local Notification: \nID: " + id + "\nMessage: " + entry.Message + "\nDate: "
        + entry.ExpirationDate.ToString() + "\nSecondsUntilShown: " + std::to_string(entry.SecondsUntilShown());
}

} // namespace ruvo
