#pragma once

// The platform SDK's in-app message records: server-defined popups with a template, artwork, the placements
// at which they may appear, a targeting rule and frequency caps, and the impressions already made.
//
// The server's message data (the text that InAppMessagesService hands over) is read by ParseInAppMessages:
// a JSON list of message objects, or an object whose "messages" holds that list. Fields: "id", "name",
// "placements" (texts), "type" (number or enumerator name), "templateId", "templateProperties" (object of
// texts, numbers and truth values; anything else is kept as its JSON text), "bundle", "rules", "priority",
// "version", "startDate" and "endDate" (Unix seconds), "frequencies" (list of {"impressions", "unit",
// "period"}, unit as number or name). A message without an id, or with a field of the wrong kind, is
// skipped with a warning that names its position; the others are kept.

#include "platform/engine/Value.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

enum class InAppMessageType { DEFAULT = 0, TRIGGERED = 1, SYSTEM_DIALOG = 2, LOCAL_NOTIFICATION = 3, TICH_PUSH = 4 };
enum class InAppMessageFrequencyUnit { TOTAL = 0, SESSION = 1, MINUTE = 2, DAY = 3, WEEK = 4, MONTH = 5 };

// The enumerator's name ("TRIGGERED").
const char* ToString(InAppMessageType type);

using InAppMessageTime = std::chrono::system_clock::time_point;

struct InAppMessageFrequency {
    InAppMessageFrequency(int impressions, InAppMessageFrequencyUnit unit, int period)
        : Impressions(impressions)
        , Unit(unit)
        , Period(period)
    { }
    int Impressions;
    InAppMessageFrequencyUnit Unit;
    int Period;
};

struct InAppMessageWindow {
    std::optional<InAppMessageTime> Start;
    std::optional<InAppMessageTime> End;
    int Impressions = 0;
    int Size = 0;
};

struct InAppMessageFrequencyState {
    InAppMessageWindow Month;
    InAppMessageWindow Week;
    InAppMessageWindow Day;
    InAppMessageWindow Minute;
    InAppMessageWindow Session;
    int totalImpressions = 0;

    // The window that counts impressions of that unit; none for TOTAL.
    InAppMessageWindow* WindowFor(InAppMessageFrequencyUnit unit);
};

struct InAppMessage {
    std::string Id;
    std::string Name;
    std::vector<std::string> Placements;
    InAppMessageType Type = InAppMessageType::DEFAULT;
    std::string TemplateId;
    std::map<std::string, engine::Value> TemplateProperties;
    std::string Bundle;
    std::string Rules;
    int Priority = 0;
    std::map<InAppMessageFrequencyUnit, InAppMessageFrequency> MessageFrequencies;
    int Version = 0;
    std::optional<InAppMessageTime> StartDate;
    std::optional<InAppMessageTime> EndDate;
    InAppMessageFrequencyState Stats;

    // Lower priority first.
    int CompareTo(const InAppMessage& other) const
    {
        return Priority < other.Priority ? -1 : Priority > other.Priority;
    }
    bool operator<(const InAppMessage& other) const { return CompareTo(other) < 0; }
    std::string ToString() const;
    // A text of a template property; empty when absent or not a text.
    std::string TextProperty(std::string_view name) const;
};

std::vector<InAppMessage> ParseInAppMessages(std::string_view json);

} // namespace ruvo
