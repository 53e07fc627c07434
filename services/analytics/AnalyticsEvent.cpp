/*
 * Turns tracked events into the MessagePack bytes of a batch. RemoveDuplicates prunes and numbers
 * the events, and Serialize writes the batch fields and then lets each event write itself.
 * Serialize does no pruning of its own, so RemoveDuplicates has to run before it. A MessagePack
 * map states its size ahead of its entries, so a count given to MapHeader must change together
 * with the fields written after it.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <tuple>

namespace ruvo::analytics {

const std::shared_ptr<const AnalyticsParameters>& Event::EmptyParameters()
{
    static const auto empty = std::make_shared<const AnalyticsParameters>();
    return empty;
}

void Event::WriteTo(sdk::MsgPackWriter& writer) const
{
    writer.MapHeader(6);
    writer.Text("time");
    writer.Int(Time);
    writer.Text("priority");
    writer.Int(static_cast<int>(Priority));
    writer.Text("eventType");
    writer.Int(static_cast<int>(EventType));
    writer.Text("name");
    writer.Text(Name);
    writer.Text("duplicateIndex");
    writer.Int(DupeIndex);
    writer.Text("properties");
    // A null parameter pointer is written as an empty map, so the sixth field is present either
    // way.
    const auto& parameters = Parameters ? *Parameters : *EmptyParameters();
    writer.MapHeader(parameters.size());
    for (const auto& [name, value] : parameters) {
        writer.Text(name);
        writer.Write(value);
    }
}

void EventBatch::RemoveDuplicates()
{
    // DupeIndex is not compared, as it is assigned only further down; null parameters equal an
    // empty map.
    auto sameEvent = [](const Event& a, const Event& b) {
        const auto& pa = a.Parameters ? *a.Parameters : *Event::EmptyParameters();
        const auto& pb = b.Parameters ? *b.Parameters : *Event::EmptyParameters();
        return std::tie(a.Time, a.Priority, a.EventType, a.Name) == std::tie(b.Time, b.Priority, b.EventType, b.Name)
            && pa == pb;
    };
    std::vector<Event> kept;
    kept.reserve(Events.size());
    for (auto& event : Events) {
        bool repeated = false;
        for (const auto& earlier : kept)
            repeated = repeated || sameEvent(earlier, event);
        if (!repeated)
            kept.push_back(std::move(event));
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        int index = 0;
        bool shared = false;
        // The index counts the earlier events with the same name and time. Three "tap" events of
        // one millisecond with different parameters get 0, 1 and 2, while an event that shares
        // with no other gets -1.
        for (std::size_t j = 0; j < kept.size(); ++j) {
            if (j == i || kept[j].Name != kept[i].Name || kept[j].Time != kept[i].Time)
                continue;
            shared = true;
            index += j < i ? 1 : 0;
        }
        kept[i].DupeIndex = shared ? index : -1;
    }
    Events = std::move(kept);
}

std::vector<std::uint8_t> EventBatch::Serialize() const
{
    const EventBatch copy = *this;
    sdk::MsgPackWriter writer;
    writer.MapHeader(6);
    writer.Text("deviceToken");
    writer.Text(copy.DeviceToken);
    writer.Text("session");
    writer.Text(copy.Session);
    writer.Text("sequence");
    writer.Int(copy.Sequence);
    writer.Text("buildType");
    writer.Int(static_cast<int>(copy.BuildType));
    writer.Text("eventSource");
    writer.Text(copy.EventSource);
    writer.Text("events");
    writer.ArrayHeader(copy.Events.size());
    for (const auto& event : copy.Events)
        event.WriteTo(writer);
    return writer.Take();
}

} // namespace ruvo::analytics
