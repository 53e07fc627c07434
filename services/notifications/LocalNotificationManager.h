#pragma once

// LocalNotificationManager: the game's own list of notifications that the device shows at a set time,
// even while the game is not running (a gift that is ready, an event that ends), kept by id in
// "LocalNotificationCache-v1.dat" and handed to the operating system through the platform bridge.
//
// Two kinds: a notification that may appear while the game is in the foreground is handed to the system
// at once; a background-only one only when the game goes to the background, and it is withdrawn when the
// game comes back. Every change hands the whole list to the system again (cancel all, schedule each one
// still due) and rewrites the file, except changes made by ApplicationPrePauseCallback subscribers,
// which the pause step that follows hands over and writes once. Due times are on the approximate server
// clock. A tapped notification that carries a link opens it through the deep links.
//
// Calls before the file has been read, and malformed requests, log an error and change nothing. A
// missing or unreadable file counts as an empty list. A long-lived component of the singletons, in the
// service locator from Awake. Main thread; the file is read and written on the background worker.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "services/core/LocalStorage.h"
#include "services/notifications/LocalNotificationRecords.h"
#include "services/sdk/PellidorPlatform.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

class LocalNotificationManager final : public engine::Component {
public:
    using LocalNotificationDto = ruvo::LocalNotificationDto;
    using LocalNotificationCache = ruvo::LocalNotificationCache;
    static constexpr const char* CacheFileName = "LocalNotificationCache-v1.dat";

    // Schedules or replaces the notification `id`, due in secondsUntilShown seconds; onCacheSaved runs
    // on the main thread once the file is written.
    void ScheduleLocalNotification(const std::string& id, const std::string& message, int secondsUntilShown,
        bool showWhenAppOnForeground, const std::string& deeplinkUrl, SaveCallback onCacheSaved = {});
    bool IsLocalNotificationScheduled(const std::string& id) const;
    void UnscheduleLocalNotification(const std::string& id, SaveCallback onCacheSaved = {});
    // The stored notification, or none.
    std::optional<LocalNotificationDto> GetLocalNotificationData(const std::string& id) const;

    // Run just before the game goes to the background, so features can schedule at the last moment.
    engine::CallbackList<> ApplicationPrePauseCallback;

    bool Initialized() const { return _initialized; }
    // Forgets the read and reads the file again.
    void Reinitialize();

    static std::string GenerateNotificationLog(const std::string& id, const LocalNotificationDto& entry);
    static std::string CacheFilePath();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ReadCache();
    void RescheduleAllActiveNotifications(bool isAppPaused, SaveCallback onCacheSaved = {});
    void Schedule(const LocalNotificationDto& entry, int secondsUntilShown);
    void SaveCache(SaveCallback onCacheSaved);
    void OnLocalNotificationDataReceived(const nlohmann::json& payload);

    LocalNotificationCache _cache;
    bool _initialized = false;
    bool _inPrePause = false;
    engine::Handle<PellidorPlatform> _platform;
    std::optional<engine::CallbackList<const nlohmann::json&>::Token> _subscription;
    // Shared with the file read, whose answer may come after the component is gone; each read has its own
    // number so that the answer of a read that Reinitialize replaced is ignored.
    std::shared_ptr<int> _readNumber = std::make_shared<int>(0);
};

} // namespace ruvo
