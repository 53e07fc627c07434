/*
 * Turns fetched message data into a sorted list and decides which entry a placement shows. Data
 * comes in through the fetcher's callback to Receive, which replaces the list but carries
 * impression counts over by id. A trigger goes through Pick, which tests placement, dates, rule
 * and caps in turn, and the result is passed on by type. Triggering counts nothing:
 * HandleImpression must be called once a message was shown, and it updates the Stats that HasRoom
 * reads at the next pick.
 */
#include "services/messaging/PellidorMessagingPlatform.h"

#include "core/common/LogManager.h"
#include "platform/engine/World.h"
#include "services/analytics/AnalyticsService.h"

#include <algorithm>

namespace ruvo {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("PellidorMessagingPlatform");
    return *logger;
}

// Seconds in one unit, for example 604'800 for WEEK. Units that are not measured in time windows
// give 0.
std::chrono::seconds UnitLength(InAppMessageFrequencyUnit unit)
{
    using namespace std::chrono_literals;
    switch (unit) {
    case InAppMessageFrequencyUnit::MINUTE:
        return 60s;
    case InAppMessageFrequencyUnit::DAY:
        return 86'400s;
    case InAppMessageFrequencyUnit::WEEK:
        return 7 * 86'400s;
    case InAppMessageFrequencyUnit::MONTH:
        return 30 * 86'400s;
    default:
        return 0s;
    }
}

// A window that was never started has no End and counts as closed. End itself is outside the
// window.
bool WindowOpen(const InAppMessageWindow& window, InAppMessageTime now)
{
    return window.End && now < *window.End;
}

// Every cap must have room, so one full cap blocks the message and a message without caps always
// passes. A closed window counts as 0 impressions whatever number it still holds. With a cap of 1
// per DAY and 1 impression in an open window, 1 >= 1 refuses.
bool HasRoom(InAppMessage& message, InAppMessageTime now)
{
    for (const auto& [unit, frequency] : message.MessageFrequencies) {
        int made = 0;
        if (unit == InAppMessageFrequencyUnit::TOTAL)
            made = message.Stats.totalImpressions;
        else if (unit == InAppMessageFrequencyUnit::SESSION)
            made = message.Stats.Session.Impressions;
        else if (const auto* window = message.Stats.WindowFor(unit); window && WindowOpen(*window, now))
            made = window->Impressions;
        if (made >= frequency.Impressions)
            return false;
    }
    return true;
}

} // namespace

void PellidorMessagingPlatform::Update()
{
    if (!_polling)
        return;
    _untilPoll -= GetWorld().GetTime().UnscaledDeltaTime();
    if (_untilPoll > 0)
        return;
    // The interval restarts in full instead of being added to the remainder, so a long frame does
    // not cause several fetches in a row.
    _untilPoll = PollIntervalSeconds;
    FetchInAppMessages();
}

void PellidorMessagingPlatform::FetchInAppMessages()
{
    if (!_fetcher)
        return;
    // The fetcher may answer after this component is gone. The weak pointer expires together with
    // _alive, so it has to be checked before anything touches this.
    _fetcher([this, alive = std::weak_ptr<bool>(_alive)](const std::string& serializedMessages) {
        if (alive.lock())
            Receive(serializedMessages);
    });
}

// A reply that parses to no messages still empties the list and calls the handler. Counts survive
// only from one list to the next: a message absent from a reply loses its Stats.
void PellidorMessagingPlatform::Receive(const std::string& serializedMessages)
{
    auto messages = ParseInAppMessages(serializedMessages);
    // A message fetched again keeps the impressions it has made.
    for (auto& message : messages)
        for (const auto& held : _messages)
            if (held.Id == message.Id)
                message.Stats = held.Stats;
    // Stable, so messages of equal priority keep the server's order.
    std::stable_sort(messages.begin(), messages.end());
    _messages = std::move(messages);
    Log().Debug("In-app messages received: " + std::to_string(_messages.size()));
    if (_retrieved)
        _retrieved(_messages);
}

InAppMessageTime PellidorMessagingPlatform::ServerNow() const
{
    return _clock ? _clock->GetServerTime() : GetWorld().GetTime().UtcNow();
}

InAppMessageTime PellidorMessagingPlatform::DeviceNow() const
{
    return _clock ? _clock->GetDeviceTime() : GetWorld().GetTime().UtcNow();
}

// The result points into _messages and is valid until the next Receive replaces the list; null
// means nothing qualifies.
InAppMessage* PellidorMessagingPlatform::Pick(const std::string& placement)
{
    const auto now = ServerNow();
    const auto deviceNow = DeviceNow();
    for (auto& message : _messages) {
        if (std::find(message.Placements.begin(), message.Placements.end(), placement) == message.Placements.end())
            continue;
        // The start is inclusive and the end exclusive, and a date that is not set does not limit.
        if ((message.StartDate && now < *message.StartDate) || (message.EndDate && now >= *message.EndDate))
            continue;
        if (!message.Rules.empty()) {
            Log().Debug("In-app message " + message.Id + " has a targeting rule that is not evaluated; not shown");
            continue;
        }
        if (HasRoom(message, deviceNow))
            return &message;
    }
    return nullptr;
}

// The pick is final: if the chosen message has a type that shows nothing, or its receiver is
// absent, no later message is tried.
void PellidorMessagingPlatform::TriggerInAppMessage(const std::string& placement)
{
    auto* message = Pick(placement);
    if (!message)
        return;
    if (message->Type == InAppMessageType::SYSTEM_DIALOG) {
        if (_systemDialogs)
            _systemDialogs->Present(placement, *message);
        return;
    }
    if (message->Type == InAppMessageType::TRIGGERED && !OnTriggeredNewInAppMessage.Empty()) {
        const InAppMessage copy = *message; // a listener may cause a fetch that replaces the list
        OnTriggeredNewInAppMessage.Invoke(placement, copy);
    }
}

// An id that is not in the current list changes no counts, but the event is tracked all the same.
void PellidorMessagingPlatform::HandleImpression(const std::string& inAppMessageId, const std::string& placement,
    const std::string& screenId, const std::string& screenName, const std::string& entityCategory)
{
    const auto now = GetWorld().GetTime().UtcNow();
    for (auto& message : _messages) {
        if (message.Id != inAppMessageId)
            continue;
        ++message.Stats.totalImpressions;
        ++message.Stats.Session.Impressions;
        for (const auto& [unit, frequency] : message.MessageFrequencies) {
            auto* window = message.Stats.WindowFor(unit);
            // SESSION was counted above and would be counted twice here.
            if (!window || unit == InAppMessageFrequencyUnit::SESSION)
                continue;
            if (!WindowOpen(*window, now)) {
                window->Start = now;
                // At least one unit, since a Period of 0 would give a window that ends as it
                // starts. A DAY window with Period 1 opened at second 1'600'000'000 ends at
                // 1'600'086'400.
                window->End = now + UnitLength(unit) * std::max(frequency.Period, 1);
                window->Impressions = 0;
                window->Size = frequency.Period;
            }
            ++window->Impressions;
        }
    }
    analytics::AnalyticsService::Instance().TrackEvent(analytics::AnalyticsEventType::Game, "sys.iam_impression",
        analytics::AnalyticsEventPriority::Medium,
        {{"message_id", inAppMessageId}, {"placement", placement}, {"screen_id", screenId}, {"screen_name", screenName},
            {"entity_category", entityCategory}});
}

// Tracks the button press and nothing else; caps depend on impressions alone.
void PellidorMessagingPlatform::HandleAction(const std::string& inAppMessageId, const std::string& placement,
    const std::string& screenId, const std::string& screenName, const std::string& buttonId,
    const std::string& buttonName, const std::string& buttonCategory, const std::string& entityCategory)
{
    analytics::AnalyticsService::Instance().TrackEvent(analytics::AnalyticsEventType::Game, "sys.iam_action",
        analytics::AnalyticsEventPriority::Medium,
        {{"message_id", inAppMessageId}, {"placement", placement}, {"screen_id", screenId}, {"screen_name", screenName},
            {"button_id", buttonId}, {"button_name", buttonName}, {"button_category", buttonCategory},
            {"entity_category", entityCategory}});
}

} // namespace ruvo
