#pragma once

// AnalyticsService: the platform SDK layer's event collector. Every analytics event of the game becomes an
// Event in the pending batch (names lower-cased, parameters copied); a batch of MaxEventsInBatch events, or a
// Flush, goes to the services' worker, which removes duplicates, encodes the batch as MessagePack and posts
// it to the maker's collector (sdk::IAnalyticsCollector). Nothing is flushed before the collector has given
// this installation its device token: events wait, however many. A batch the collector refuses (or any batch
// while ForceOffline is set) is kept in memory and posted again, before newer ones, at the next flush.
//
// Logs name events and count them; parameter values never reach a log.
//
// Main thread, except the worker's part of a flush; the pending batch is guarded by its lock.

#include "platform/sdk/NativePlatformSdk.h"
#include "services/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::analytics {

class AnalyticsService {
public:
    static constexpr int MaxEventsInBatch = 30;
    // Left for the posting schedule of the native transport (seconds).
    static constexpr double ThrottlePeriod = 90.0;
    static constexpr double PostErrorWaitPeriod = 0.25;
    static constexpr std::string_view AuthHeader = "x-pellidor-tessarin-auth";
    static constexpr std::string_view StrictModeHeader = "X-Tessarin-Strict-Mode";
    static constexpr std::string_view PreferencePrefix = "Pellidor.Analytics.";
    static constexpr std::string_view DeviceTokenKey = "Pellidor.Analytics.DeviceToken";
    static constexpr std::string_view ClientGeneratedIdKey = "Pellidor.Analytics.ClientGeneratedId";
    // Windows file time (100 ns ticks since 1601-01-01 UTC) that replaces an event's time.
    static constexpr std::string_view TimeOverrideParameter = "time_override";

    static AnalyticsService& Instance();
    // A fresh service (tests); the old one's worker jobs finish against their own state.
    static void ResetInstance();

    // Set by the bridge at start: the app key, the build type and the collector; then the device token is
    // read from the preferences or asked of the collector, and a new analytics session begins.
    void Configure(
        std::string apiKey, AnalyticsBuildType buildType, std::shared_ptr<sdk::IAnalyticsCollector> collector);
    // Set by the bridge at start when the platform SDK has no usable configuration: no collector will ever register,
    // so the events kept so far are dropped and later ones are not kept (they would wait for a device token without
    // end, and the process would grow by every event it tracks). Configure switches analytics on again; a service
    // configured already is not switched off.
    void SwitchOff();
    bool IsSwitchedOff() const;

    // In a Debug build, parameters of an unsupported kind are std::invalid_argument ("Parameters for event "
    // + name + " are not valid.", naming "parameters"); other builds do not check.
    void TrackEvent(AnalyticsEventType eventType, std::string_view eventName, AnalyticsEventPriority priority,
        const AnalyticsParameters& parameters = {});
    // The caller's list of alternating names and values as a map (a name without a value gets none).
    static AnalyticsParameters ParametersFromList(const std::vector<engine::Value>& list);
    void Flush();

    // Builders: each adds its fields to the caller's map (replacing the caller's value of the same name) and
    // tracks with type Game and priority High.
    void TrackLevelUp(const std::string& previousLevel, const std::string& level, AnalyticsParameters parameters = {});
    void TrackRegistration(const std::string& email, const std::string& type, const std::optional<std::string>& error,
        bool isNew, AnalyticsParameters parameters = {});
    void TrackViral(const std::string& type, AnalyticsParameters parameters = {});
    void TrackPromo(const std::string& action, const std::string& type, const std::string& promoId,
        AnalyticsParameters parameters = {});
    void SetDeviceProperty(std::string_view name, const engine::Value& value);
    void TrackLat(double lat) { SetDeviceProperty("sys.lat", lat); }
    void TrackLng(double lng) { SetDeviceProperty("sys.lng", lng); }
    void RemoveLat()
    {
        TrackEvent(AnalyticsEventType::UnregisterDeviceProperty, "sys.lat", AnalyticsEventPriority::High);
    }
    void RemoveLng()
    {
        TrackEvent(AnalyticsEventType::UnregisterDeviceProperty, "sys.lng", AnalyticsEventPriority::High);
    }
    // The bridge's notices: a new push token, a tapped notification of a type ("remote" or "local").
    void TrackPushToken(const std::string& token);
    void TrackNotificationOpen(const std::string& notificationType, const std::string& payload);

    bool IsVerbose = false;
    bool ForceOffline = false;

    // While the data-protection notice waits for the player, events are kept in memory and nothing is sent;
    // GiveConsent ends the wait and sends what was kept.
    void AwaitConsent();
    void GiveConsent();
    bool IsAwaitingConsent() const;

    std::vector<Event> PendingEvents() const;
    const std::string& DeviceToken() const { return _deviceToken; }
    const std::string& SessionId() const { return _sessionId; }
    AnalyticsBuildType BuildType() const { return _buildType; }
    int NextSequence() const { return _nextSequence; }
    int PostedBatchCount() const { return _state->PostedBatches; }
    int FlushedEventCount() const { return _state->FlushedEvents; }
    std::size_t UnsentBatchCount() const { return _state->Unsent.size(); }

private:
    // What the worker's completion reports back to; outlives a reset service.
    struct SharedState {
        int PostedBatches = 0;
        int FlushedEvents = 0;
        std::vector<std::vector<std::uint8_t>> Unsent;
    };

    void SetDeviceToken(const std::string& token);
    void Post(std::vector<std::vector<std::uint8_t>> batches, EventBatch batch);

    mutable std::mutex _lock;
    std::vector<Event> _pending;
    bool _awaitingConsent = false;
    bool _switchedOff = false;
    std::string _apiKey;
    AnalyticsBuildType _buildType = AnalyticsBuildType::Debug;
    std::shared_ptr<sdk::IAnalyticsCollector> _collector;
    std::string _deviceToken;
    std::string _sessionId;
    int _nextSequence = 0;
    std::shared_ptr<SharedState> _state = std::make_shared<SharedState>();
};

} // namespace ruvo::analytics
