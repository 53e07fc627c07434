#pragma once

// OrvantaServices: the services library's process-wide flags and its routine host. Written by the
// services' start-up and shut-down, read by every service. Main thread, except the flags that the
// worker may read (file persistence, shutting down), which are atomic.
//
// Also here, because they sit beside that state: the library's lifecycle events, the analytics hook,
// the application version accessor and the preference-store wrapper.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ruvo {

class OrvantaServices {
public:
    OrvantaServices() = delete;

    static inline engine::Handle<engine::Component> CoroutineRunner;
    static inline bool IsPusherEnabled = false;
    static inline std::atomic<bool> IsFilePersistenceEnabled {true};
    static inline bool ForcePersistentDataPath = false;
    static inline bool IsInitialized = false;
    static inline std::vector<std::string> FrozenDLCItems;
    static inline std::vector<std::string> OfflineFallbackDLCItems;
    static inline float SlowNetworkWarningThresholdSeconds = 5;
    static inline std::atomic<bool> IsShuttingDown {false};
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
