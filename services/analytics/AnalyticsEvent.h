#pragma once

// The records of the platform SDK's event collector: one tracked Event, and the EventBatch in which
// events travel to the maker's collector as MessagePack. Their dictionary forms (the MessagePack maps)
// use the names "time", "priority", "eventType", "name", "duplicateIndex", "properties" and
// "deviceToken", "session", "sequence", "buildType", "eventSource", "events"; enumerations travel as
// their numbers and a parameter map is written in name order.

#include "platform/engine/Value.h"
#include "services/sdk/MsgPack.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::analytics {

enum class AnalyticsEventType {
    Game = 0,
    DeviceProperty = 1,
    UnregisterDeviceProperty = 2,
    ClearDeviceProperties = 3,
    ABTest = 4,
    Business = 5,
    Advertisement = 6,
    Error = 7,
    Custom = 8,
};
enum class AnalyticsEventPriority { Low = 0, Medium = 1, High = 2 };
enum class AnalyticsBuildType { Debug = 0, Production = 1, AdHoc = 2 };
enum class AnalyticsUIType { Impression = 0, Click = 1, Transition = 2, Other = 3 };

using AnalyticsParameters = std::map<std::string, engine::Value, std::less<>>;

struct Event {
    std::int64_t Time = 0; // whole milliseconds since 1970-01-01 00:00 UTC
    AnalyticsEventPriority Priority = AnalyticsEventPriority::Medium;
    AnalyticsEventType EventType = AnalyticsEventType::Game;
    std::string Name; // lower case
    int DupeIndex = -1;
    std::shared_ptr<const AnalyticsParameters> Parameters = EmptyParameters();

    // The one map shared by every event without parameters.
    static const std::shared_ptr<const AnalyticsParameters>& EmptyParameters();
    void WriteTo(sdk::MsgPackWriter& writer) const;
};

struct EventBatch {
    std::string DeviceToken;
    std::string Session;
    int Sequence = 0;
    AnalyticsBuildType BuildType = AnalyticsBuildType::Debug;
    std::string EventSource = "client";
    std::vector<Event> Events;

    // Drops events equal to an earlier one in every field (the same event handed over twice) and numbers the
    // remaining events that share a name and a time with DupeIndex 0, 1, ... in order (others keep -1), so
    // the collector can tell a repeat from a resend.
    void RemoveDuplicates();
    std::vector<std::uint8_t> Serialize() const;
};

} // namespace ruvo::analytics
