#pragma once

// OrvantaServices: the services library's process-wide flags and its routine host, and the operations
// that bring the library up and take it down. Initialize makes and registers the services in a fixed
// order and reports the library ready with OrvantaServicesInitializedEvent once the user is known and
// every service it starts exists (never earlier, even when the user is known at once); ShutDown takes
// them down in a fixed order, after the worker has run what was queued, and leaves the process ready for
// another Initialize. Main thread, except the flags that the worker may read (file persistence, shutting
// down), which are atomic.
//
// Also here, because they sit beside that state: the library's lifecycle events, the analytics hook,
// the application version accessor and the preference-store wrapper.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ruvo {

class DeviceInfo;
class DeviceUserDto;
class DomainEventHandlerLibrary;
class NetworkingRoutes;
class Serializers;
struct OrvantaServicesConfiguration;

class OrvantaServices {
public:
    using Action = std::function<void()>;
    using DeviceInfoFactory = std::function<std::shared_ptr<DeviceInfo>()>;

    OrvantaServices() = delete;

    // Starts the library (see the contract above). Fails with std::invalid_argument naming
    // "ProtobufSerializer" (or "CoroutineRunner", "getDeviceInfo") when the configuration lacks it, and
    // with std::logic_error "Initialize should only be called once" while the library is initialised;
    // either failure registers nothing (the file-persistence flag, the shutting-down flag and the routine
    // host have already been taken from the configuration, as always first).
    static void Initialize(const DeviceInfoFactory& getDeviceInfo, const OrvantaServicesConfiguration& config);
    // The older form: a configuration with these values, content and in-app purchasing off.
    static void Initialize(const DeviceInfoFactory& getDeviceInfo, std::string serverUrl,
        std::shared_ptr<Serializers> protoBufSerializer, engine::Handle<engine::Component> coroutineRunner,
        std::shared_ptr<NetworkingRoutes> routes, float timeout, std::shared_ptr<DeviceUserDto> initialUser,
        int maxConcurrentApiRequests, bool offlineIsError);
    // Marks the library initialised and raises OrvantaServicesInitializedEvent (its handlers run inside).
    static void FinishUserInitialize();
    static engine::Routine FinishUserInitializeNextFrame();

    // Takes the library down; onShutdownComplete runs at the end, before the call returns.
    static void ShutDown(Action onShutdownComplete = {});
    // Waits (at most 5 s) for the worker to become idle, drops the request queue, waits two frames, then
    // onComplete. Does nothing without a routine host.
    static void DrainAllPendingWork(Action onComplete = {});
    static engine::Routine DrainAllPendingWorkCor(Action onComplete);

    // Change one device fact and rebuild the default query string of every request.
    static void SetTessarinToken(std::string tessarinToken);
    static void SetPushEnabled(bool pushEnabled);
    static void SetDeviceLocale(std::string locale);

    // The automatic domain-event handler classes of the services library, registered by Initialize.
    static DomainEventHandlerLibrary& DomainEventHandlers();

    static inline engine::Handle<engine::Component> CoroutineRunner;
    static inline bool IsPusherEnabled = false;
    static inline std::atomic<bool> IsFilePersistenceEnabled {true};
    static inline bool ForcePersistentDataPath = false;
    static inline bool IsInitialized = false;
    static inline std::vector<std::string> FrozenDLCItems;
    static inline std::vector<std::string> OfflineFallbackDLCItems;
    static inline float SlowNetworkWarningThresholdSeconds = 5;
    static inline std::atomic<bool> IsShuttingDown {false};

private:
    static void OnUserInitialized(std::uint64_t startUp);

    // Counts start-ups, so that a user completion of an earlier start-up that arrives late does nothing.
    static inline std::uint64_t _startUp = 0;
    // While Initialize runs, a user completion is held back here and delivered at its end.
    static inline bool _isStarting = false;
    static inline bool _userKnownDuringStart = false;
};

// Lifecycle events of the library (domain events without fields).
struct OrvantaServicesInitializedEvent { };
struct ShutDownEvent { };
struct VersionUpdatedEvent { };

class OrvantaAnalytics {
public:
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    using Properties = std::map<std::string, Value, std::less<>>;
    using Tracker = std::function<void(const std::string& eventName, const Properties& props)>;

    OrvantaAnalytics() = delete;

    static void TrackEventsWith(Tracker tracker) { EventTracker() = std::move(tracker); }
    static void TrackEvent(const std::string& eventName, const Properties& props)
    {
        if (auto& tracker = EventTracker()) {
            tracker(eventName, props);
        }
    }
    static bool HasTracker() { return static_cast<bool>(EventTracker()); }

private:
    static Tracker& EventTracker()
    {
        static Tracker tracker;
        return tracker;
    }
};

class OrvantaApplication {
public:
    OrvantaApplication() = delete;
    // The application's version as the engine reports it; empty without a world.
    static std::string Version();
};

// A thin layer over the engine's preference store of the current world.
class OrvantaPlayerPrefs {
public:
    OrvantaPlayerPrefs() = delete;

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view newValue);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int newValue);
    static void DeleteKey(std::string_view key);
    // Stored as decimal text; a missing key or text that is not an unsigned 32-bit decimal number gives
    // defaultValue.
    static void SetUInt(std::string_view key, std::uint32_t newValue);
    static std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue = 0);

    static std::optional<std::uint32_t> ParseUInt(std::string_view text);
};

} // namespace ruvo
