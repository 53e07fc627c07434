/*
 * Turns the server's JSON message data into InAppMessage records and offers text forms and lookups
 * on them. ParseInAppMessages finds the list and passes each element to ReadMessage, which reads
 * the fields through small typed helpers. A helper that meets a wrong kind of value throws
 * BadField, and the parser catches it per element, so one bad message costs only itself. Absent
 * and null optional fields take a default instead.
 */
#include "services/messaging/InAppMessage.h"

#include "core/common/LogManager.h"
#include "platform/engine/JsonLimits.h"
#include "services/sdk/DateTimeExt.h"

#include <nlohmann/json.hpp>

#include <array>
#include <ctime>

namespace ruvo {

namespace {

using Json = nlohmann::json;

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("InAppMessage");
    return *logger;
}

// The position in this table is the enumerator's number: EnumOf casts the index found here to the
// enum, and ToString indexes it the other way. A new enumerator needs its name at the same
// position.
constexpr std::array<const char*, 5> TypeNames
    = {"DEFAULT", "TRIGGERED", "SYSTEM_DIALOG", "LOCAL_NOTIFICATION", "TICH_PUSH"};
// Ordered like InAppMessageFrequencyUnit, since the index is cast to that enum; "DAY" at position
// 3 becomes DAY = 3.
constexpr std::array<const char*, 6> UnitNames = {"TOTAL", "SESSION", "MINUTE", "DAY", "WEEK", "MONTH"};

// A field of the wrong kind.
struct BadField {
    // Ends up in the warning for the skipped message. It is "message" when the list element is not
    // an object at all.
    std::string Name;
};

// Accepts a number within the table or an exact, case-sensitive name. For the units, 2 and
// "MINUTE" both give 2, while 6, "minute" and 2.0 throw.
template<std::size_t N> int EnumOf(const Json& value, const std::array<const char*, N>& names, const char* field)
{
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // The range is checked on the 64-bit value, before the cast to int could cut it down to a
        // valid-looking index.
        if (number >= 0 && number < static_cast<std::int64_t>(N))
            return static_cast<int>(number);
    } else if (value.is_string()) {
        const auto text = value.get<std::string>();
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i])
                return static_cast<int>(i);
    }
    throw BadField {field};
}

// An absent field and an explicit null both read as empty text; a value of another kind, such as a
// number, throws.
std::string Text(const Json& object, const char* field)
{
    auto found = object.find(field);
    if (found == object.end() || found->is_null())
        return {};
    if (!found->is_string())
        throw BadField {field};
    return found->get<std::string>();
}

int Int(const Json& object, const char* field)
{
    auto found = object.find(field);
    if (found == object.end() || found->is_null())
        return 0;
    if (!found->is_number_integer())
        throw BadField {field};
    const auto number = found->get<std::int64_t>();
    // Checked before narrowing: 2147483648 is one above the largest int and throws instead of
    // wrapping to a negative number.
    if (number < INT32_MIN || number > INT32_MAX)
        throw BadField {field};
    return static_cast<int>(number);
}

// No date stays distinct from Unix second 0: an absent or null field gives nullopt, while 0 gives
// 1 January 1970.
std::optional<InAppMessageTime> Date(const Json& object, const char* field)
{
    auto found = object.find(field);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_number_integer())
        throw BadField {field};
    // Years 1 to 9999; beyond what a time point holds the date saturates (FromUnixTime).
    const auto seconds = found->get<std::int64_t>();
    if (seconds < -62'135'596'800 || seconds > 253'402'300'799)
        throw BadField {field};
    return sdk::DateTimeExt::FromUnixTime(seconds);
}

engine::Value PropertyValue(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>();
    // Whole numbers are tested before fractions, so 3 is kept as an integer and 3.0 as a double.
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
        return value.get<double>();
    if (value.is_null())
        return {};
    // Only arrays and objects get this far; [1, 2] is kept as the text "[1,2]".
    return value.dump();
}

// Reads one message or throws BadField at the first field that does not fit. The record is
// returned only when complete, so no half-read message reaches the list.
InAppMessage ReadMessage(const Json& object)
{
    if (!object.is_object())
        throw BadField {"message"};
    InAppMessage message;
    message.Id = Text(object, "id");
    // Covers an absent, null or empty id alike, as Text returns an empty string for all three.
    if (message.Id.empty())
        throw BadField {"id"};
    message.Name = Text(object, "name");
    if (auto found = object.find("placements"); found != object.end() && !found->is_null()) {
        if (!found->is_array())
            throw BadField {"placements"};
        for (const auto& placement : *found) {
            if (!placement.is_string())
                throw BadField {"placements"};
            message.Placements.push_back(placement.get<std::string>());
        }
    }
    if (auto found = object.find("type"); found != object.end() && !found->is_null())
        message.Type = static_cast<InAppMessageType>(EnumOf(*found, TypeNames, "type"));
    message.TemplateId = Text(object, "templateId");
    if (auto found = object.find("templateProperties"); found != object.end() && !found->is_null()) {
        if (!found->is_object())
            throw BadField {"templateProperties"};
        for (const auto& [name, value] : found->items())
            message.TemplateProperties[name] = PropertyValue(value);
    }
    message.Bundle = Text(object, "bundle");
    message.Rules = Text(object, "rules");
    message.Priority = Int(object, "priority");
    message.Version = Int(object, "version");
    message.StartDate = Date(object, "startDate");
    message.EndDate = Date(object, "endDate");
    if (auto found = object.find("frequencies"); found != object.end() && !found->is_null()) {
        if (!found->is_array())
            throw BadField {"frequencies"};
        for (const auto& frequency : *found) {
            // The unit is the one required part of a frequency, because it is the map key;
            // impressions and period fall back to 0.
            if (!frequency.is_object() || !frequency.contains("unit"))
                throw BadField {"frequencies"};
            const auto unit = static_cast<InAppMessageFrequencyUnit>(EnumOf(frequency["unit"], UnitNames, "unit"));
            // When a unit occurs twice the later entry wins. The map's operator[] would not
            // compile here, as InAppMessageFrequency has no default constructor.
            message.MessageFrequencies.insert_or_assign(
                unit, InAppMessageFrequency(Int(frequency, "impressions"), unit, Int(frequency, "period")));
        }
    }
    return message;
}

// Formats in UTC to whole seconds, such as "2024-01-01T00:00:00Z"; a missing time gives empty
// text.
std::string TimeText(const std::optional<InAppMessageTime>& time)
{
    if (!time)
        return {};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*time);
    std::tm parts {};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

const char* ToString(InAppMessageType type)
{
    const auto index = static_cast<std::size_t>(type);
    // The cast to an unsigned type makes a negative value huge, so this one comparison catches
    // values outside the table on both sides.
    return index < TypeNames.size() ? TypeNames[index] : "DEFAULT";
}

// The pointer refers to a member of this object, so it must not outlive it. Callers must expect
// null, which TOTAL gives because its count is the plain number totalImpressions.
InAppMessageWindow* InAppMessageFrequencyState::WindowFor(InAppMessageFrequencyUnit unit)
{
    switch (unit) {
    case InAppMessageFrequencyUnit::SESSION:
        return &Session;
    case InAppMessageFrequencyUnit::MINUTE:
        return &Minute;
    case InAppMessageFrequencyUnit::DAY:
        return &Day;
    case InAppMessageFrequencyUnit::WEEK:
        return &Week;
    case InAppMessageFrequencyUnit::MONTH:
        return &Month;
    case InAppMessageFrequencyUnit::TOTAL:
        return nullptr;
    }
    return nullptr;
}

std::string InAppMessage::TextProperty(std::string_view name) const
{
    auto found = TemplateProperties.find(std::string(name));
    if (found == TemplateProperties.end())
        return {};
    const auto* text = found->second.TryGet<std::string>();
    // A property that exists but holds a number or truth value also gives empty text; it is not
    // converted.
    return text ? *text : std::string();
}

std::string InAppMessage::ToString() const
{
    std::string placements = "[";
    for (std::size_t i = 0; i < Placements.size(); ++i)
        placements += (i ? ", " : "") + Placements[i];
    placements += "]";
    std::string properties = "{";
    bool first = true;
    // Only the property names are written, not their values.
    for (const auto& [name, value] : TemplateProperties) {
        properties += (first ? "" : ", ") + name;
        first = false;
    }
    properties += "}";
    return "Id: " + Id + ", Name: " + Name + ", Placements: " + placements + ", TemplateId: " + TemplateId
        + ", TemplateProperties: " + properties + ", Bundle: " + Bundle + ", Rules: " + Rules
        + ", Priority: " + std::to_string(Priority) + ", Version: " + std::to_string(Version)
        + ", StartDate: " + TimeText(StartDate) + ", EndDate: " + TimeText(EndDate);
}

std::vector<InAppMessage> ParseInAppMessages(std::string_view json)
{
    std::vector<InAppMessage> messages;
    // Runs before the parse, so text that fails the nesting check never reaches the JSON parser.
    if (!engine::JsonNestingWithin(json, 8)) {
        Log().Warn("In-app message data is not readable (" + std::to_string(json.size()) + " bytes)");
        return messages;
    }
    // With exceptions turned off, malformed text gives a discarded value. That is neither object
    // nor array, so it ends in the "not a message list" warning below.
    const auto root = Json::parse(json, nullptr, false);
    const Json* list = &root;
    if (root.is_object()) {
        auto found = root.find("messages");
        list = found != root.end() ? &*found : nullptr;
    }
    if (!list || !list->is_array()) {
        Log().Warn("In-app message data is not a message list (" + std::to_string(json.size()) + " bytes)");
        return messages;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The try sits inside the loop so that reading goes on after a bad element. The position
        // in the warning counts from 0.
        try {
            messages.push_back(ReadMessage((*list)[i]));
        } catch (const BadField& bad) {
            Log().Warn("Skipping in-app message " + std::to_string(i) + ": field \"" + bad.Name + "\" is not valid");
        }
    }
    return messages;
}

} // namespace ruvo
