/*
 * Collects tracked events in a pending list and sends them in numbered batches to a collector.
 * Configure supplies the collector, the session and the device token; TrackEvent normalises and
 * queues an event and calls Flush once the list is long enough. Flush turns the list into a batch,
 * and Post serializes and sends it, through the background worker if there is one. Batches that
 * could not be posted stay as bytes in the shared state and go out ahead of the next one. The lock
 * covers the pending list and the switched-off and consent flags.
 */
#include "services/analytics/AnalyticsService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/wire/Guid.h"
#include "platform/engine/World.h"
#include "services/core/BackgroundWork.h"
#include "services/sdk/SdkPreferences.h"

#include <chrono>
#include <stdexcept>

namespace ruvo::analytics {

namespace {

ILogger& Log()
{
    static const auto logger = LogManager::Instance().GetLogger("AnalyticsService");
    return *logger;
}

// Holds the one instance for Instance and ResetInstance. After a reset the next Instance call
// creates a new service, which has to be configured again.
std::unique_ptr<AnalyticsService>& Slot()
{
    static std::unique_ptr<AnalyticsService> instance;
    return instance;
}

// Changes only the ASCII letters A to Z, whatever the locale; other bytes, such as those of UTF-8
// text, pass through unchanged.
std::string LowerInvariant(std::string_view text)
{
    std::string lower(text);
    for (auto& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Follows the world's clock while a world exists and falls back to the system clock, so events can
// be timed without one.
std::chrono::system_clock::time_point UtcNow()
{
    if (auto* world = engine::World::Current())
        return world->GetTime().UtcNow();
    return std::chrono::system_clock::now();
}

std::optional<std::int64_t> IntegerOf(const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    switch (value.GetKind()) {
    case Kind::Int32:
        return value.Get<std::int32_t>();
    case Kind::UInt32:
        return value.Get<std::uint32_t>();
    case Kind::Int64:
        return value.Get<std::int64_t>();
    case Kind::UInt64: {
        const auto number = value.Get<std::uint64_t>();
        // A value above the signed range gives no result, as it would turn negative in the
        // conversion.
        return number <= static_cast<std::uint64_t>(INT64_MAX) ? std::optional<std::int64_t>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Ticks of 100 ns from 1601-01-01 to 1970-01-01.
constexpr std::int64_t FileTimeUnixEpoch = 116'444'736'000'000'000;

// One value without a MessagePack form rejects the whole map; an empty map passes.
bool ValidateExtrasDictionary(const AnalyticsParameters& parameters)
{
    for (const auto& [name, value] : parameters)
        if (!sdk::HasMsgPackForm(value))
            return false;
    return true;
}

} // namespace

AnalyticsService& AnalyticsService::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<AnalyticsService>();
    return *slot;
}

void AnalyticsService::ResetInstance()
{
    Slot().reset();
}

void AnalyticsService::Configure(
    std::string apiKey, AnalyticsBuildType buildType, std::shared_ptr<sdk::IAnalyticsCollector> collector)
{
    {
        std::lock_guard lock(_lock);
        // Configuring a service that was switched off lets it collect events again.
        _switchedOff = false;
    }
    _apiKey = std::move(apiKey);
    _buildType = buildType;
    _collector = std::move(collector);
    _sessionId = Guid::NewGuid().ToString();
    auto& preferences = sdk::SdkPreferences();
    // The client id is created once and kept in the preferences, while the session id above is new
    // with each call.
    if (!preferences.HasKey(ClientGeneratedIdKey))
        preferences.SetString(ClientGeneratedIdKey, Guid::NewGuid().ToString());
    const auto stored = preferences.GetString(DeviceTokenKey);
    // A stored token makes registration unnecessary, so the collector is not asked again.
    if (!stored.empty()) {
        _deviceToken = stored;
        return;
    }
    if (!_collector)
        return;
    // The answer may come after a reset (tests): it then reaches nobody.
    _collector->Register(preferences.GetString(ClientGeneratedIdKey),
        [this, alive = std::weak_ptr<SharedState>(_state)](const std::string& token) {
            if (alive.lock() && !token.empty())
                SetDeviceToken(token);
        });
}

// Stores the token for this run and later ones but sends nothing: events held back for lack of a
// token leave with the next Flush.
void AnalyticsService::SetDeviceToken(const std::string& token)
{
    _deviceToken = token;
    sdk::SdkPreferences().SetString(DeviceTokenKey, token);
}

AnalyticsParameters AnalyticsService::ParametersFromList(const std::vector<engine::Value>& list)
{
    AnalyticsParameters parameters;
    // The list alternates names and values. {"a", 1, "b"} gives a = 1 and b = an empty value. A
    // pair whose name is not a string is skipped together with its value, and of two equal names
    // the later one wins.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const auto* name = list[i].TryGet<std::string>();
        if (!name)
            continue;
        parameters.insert_or_assign(*name, i + 1 < list.size() ? list[i + 1] : engine::Value());
    }
    return parameters;
}

void AnalyticsService::TrackEvent(AnalyticsEventType eventType, std::string_view eventName,
    AnalyticsEventPriority priority, const AnalyticsParameters& parameters)
{
    // Only debug builds check the values, and they throw before anything is queued.
    if (_buildType == AnalyticsBuildType::Debug && !ValidateExtrasDictionary(parameters))
        throw std::invalid_argument(
            "Parameters for event " + std::string(eventName) + " are not valid. (Parameter 'parameters')");

    Event event;
    event.EventType = eventType;
    event.Name = LowerInvariant(eventName);
    event.Priority = priority;
    event.DupeIndex = -1;
    std::optional<std::int64_t> fileTime;
    if (!parameters.empty()) {
        auto copied = std::make_shared<AnalyticsParameters>();
        // Names that differ only in case fall together here. Capitals sort first, so of "Level"
        // and "level" the value of "level" is visited last and kept.
        for (const auto& [name, value] : parameters)
            copied->insert_or_assign(LowerInvariant(name), value);
        // Looked up after the names are in lower case. An integer value sets the event's time and
        // is removed from the parameters; a value of another kind stays an ordinary parameter and
        // the clock is used.
        if (auto found = copied->find(TimeOverrideParameter); found != copied->end()) {
            fileTime = IntegerOf(found->second);
            if (fileTime)
                copied->erase(found);
        }
        event.Parameters = std::move(copied);
    }
    if (fileTime) {
        // Whole milliseconds, rounded toward the past like the device clock's.
        const auto ticks = *fileTime - FileTimeUnixEpoch;
        // Integer division drops the fraction toward zero, so times before 1970 need the extra
        // 9,999 to round down: 25,000 ticks give 2 ms, -1 tick gives -1 ms and -10,001 ticks give
        // -2 ms.
        event.Time = ticks >= 0 ? ticks / 10'000 : -((-ticks + 9'999) / 10'000);
    } else {
        event.Time = std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
    }

    std::size_t pending = 0;
    {
        // The flag is tested under the same lock as the insertion, so no event can slip into the
        // list after SwitchOff has cleared it.
        std::lock_guard lock(_lock);
        if (_switchedOff)
            return;
        _pending.push_back(std::move(event));
        pending = _pending.size();
    }
    if (IsVerbose)
        Log().Info("Tracking " + LowerInvariant(eventName) + " batch has " + std::to_string(pending));
    // Flush takes the lock itself, so it is called after the block above has released it. While a
    // missing token or consent holds the events back, the list stays at or above the limit and
    // each further event tries again.
    if (pending >= static_cast<std::size_t>(MaxEventsInBatch))
        Flush();
}

void AnalyticsService::SwitchOff()
{
    // A service given a collector already sends through it whenever its device token comes.
    if (_collector)
        return;
    // Setting the flag and dropping the waiting events is one step under the lock; TrackEvent
    // discards what comes later.
    std::lock_guard lock(_lock);
    _switchedOff = true;
    _pending.clear();
    _pending.shrink_to_fit();
}

bool AnalyticsService::IsSwitchedOff() const
{
    std::lock_guard lock(_lock);
    return _switchedOff;
}

// Events are still collected while consent is awaited; only Flush holds them back.
void AnalyticsService::AwaitConsent()
{
    std::lock_guard lock(_lock);
    _awaitingConsent = true;
}

void AnalyticsService::GiveConsent()
{
    {
        std::lock_guard lock(_lock);
        _awaitingConsent = false;
    }
    // Sends what was collected in the meantime, once the lock is released.
    Flush();
}

bool AnalyticsService::IsAwaitingConsent() const
{
    std::lock_guard lock(_lock);
    return _awaitingConsent;
}

void AnalyticsService::Flush()
{
    EventBatch batch;
    {
        std::lock_guard lock(_lock);
        // Leaving here keeps the pending events for a later call. It also means that unsent
        // batches are retried only together with new events.
        if (_pending.empty() || _deviceToken.empty() || _awaitingConsent)
            return;
        batch.Events = std::move(_pending);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly before it is
        // used again.
        _pending.clear();
    }
    batch.DeviceToken = _deviceToken;
    batch.Session = _sessionId;
    // A number is used up only when a batch is really formed. A batch kept for later is already
    // serialized and so keeps its number.
    batch.Sequence = _nextSequence++;
    batch.BuildType = _buildType;
    // Taken out of the shared state, so that another flush before this one finishes does not send
    // the same bytes twice.
    auto unsent = std::move(_state->Unsent);
    _state->Unsent.clear();
    Post(std::move(unsent), std::move(batch));
}

// Splits the job in two: the first part works on its own copies and reads no member of the
// service, the second books the results. The second holds the shared state itself, so it can
// finish even when the service is gone.
void AnalyticsService::Post(std::vector<std::vector<std::uint8_t>> earlier, EventBatch batch)
{
    auto state = _state;
    auto collector = _collector;
    const bool offline = ForceOffline || !collector;
    struct Outcome {
        std::vector<std::vector<std::uint8_t>> Unsent;
        int Posted = 0;
        int Flushed = 0;
    };
    auto outcome = std::make_shared<Outcome>();
    auto work = [outcome, collector, offline, earlier = std::move(earlier), batch = std::move(batch)]() mutable {
        // Comparing events pair by pair grows with the square of the batch, so it is done here,
        // where the worker can take it off the caller.
        batch.RemoveDuplicates();
        std::string lines = "Flushing " + std::to_string(batch.Events.size()) + " events";
        for (const auto& event : batch.Events)
            lines += "\n" + event.Name + " " + std::to_string(event.DupeIndex);
        Log().Debug(lines);
        // The new batch goes to the end, so older ones are posted first.
        earlier.push_back(batch.Serialize());
        for (auto& bytes : earlier) {
            // One failure does not stop the rest: each batch is tried once per flush. When
            // offline, the collector, which may be null, is not touched and everything is kept.
            if (!offline && collector->PostBatch(bytes))
                ++outcome->Posted;
            else
                outcome->Unsent.push_back(std::move(bytes));
        }
        // Counted after duplicates are dropped, and whether or not the batch was posted.
        outcome->Flushed = static_cast<int>(batch.Events.size());
    };
    auto done = [outcome, state] {
        state->PostedBatches += outcome->Posted;
        state->FlushedEvents += outcome->Flushed;
        // Appended and not assigned, as another flush may have put its own batches back in the
        // meantime.
        for (auto& bytes : outcome->Unsent)
            state->Unsent.push_back(std::move(bytes));
        if (!outcome->Unsent.empty())
            Log().Warn(
                "Analytics batches not posted, kept for the next flush: " + std::to_string(outcome->Unsent.size()));
    };
    // Without a worker both parts run right here, and the results are booked before the call
    // returns.
    if (auto* worker = CommonServiceFactory::GetServiceIfExists<BackgroundWork>()) {
        worker->ScheduleBackgroundWork(std::move(work), std::move(done));
        return;
    }
    work();
    done();
}

// Returns a copy, so the caller can go through it without holding the lock.
std::vector<Event> AnalyticsService::PendingEvents() const
{
    std::lock_guard lock(_lock);
    return _pending;
}

void AnalyticsService::TrackLevelUp(
    const std::string& previousLevel, const std::string& level, AnalyticsParameters parameters)
{
    // The level entries replace any that the caller passed under the same names.
    parameters.insert_or_assign("previous_level", previousLevel);
    parameters.insert_or_assign("level", level);
    TrackEvent(AnalyticsEventType::Game, "sys.level_up", AnalyticsEventPriority::High, parameters);
}

void AnalyticsService::TrackRegistration(const std::string& email, const std::string& type,
    const std::optional<std::string>& error, bool isNew, AnalyticsParameters parameters)
{
    // Debug builds log a missing email or type and drop the event; other builds track it with the
    // empty text.
    if (_buildType == AnalyticsBuildType::Debug) {
        // The address itself stays out of the log.
        if (email.empty()) {
            Log().Error("Error tracking registration. No email specified: " + email);
            return;
        }
        if (type.empty()) {
            Log().Error("Error tracking registration. No type specified: " + type);
            return;
        }
    }
    parameters.insert_or_assign("email", email);
    parameters.insert_or_assign("registration_type", type);
    // No error and an empty error text are both sent as "0".
    parameters.insert_or_assign("error", error && !error->empty() ? *error : std::string("0"));
    parameters.insert_or_assign("is_new", isNew);
    TrackEvent(AnalyticsEventType::Game, "sys.registration", AnalyticsEventPriority::High, parameters);
}

void AnalyticsService::TrackViral(const std::string& type, AnalyticsParameters parameters)
{
    if (_buildType == AnalyticsBuildType::Debug && type.empty()) {
        Log().Error("Error tracking viral. No type specified.");
        return;
    }
    parameters.insert_or_assign("viral_type", type);
    TrackEvent(AnalyticsEventType::Game, "sys.viral", AnalyticsEventPriority::High, parameters);
}

void AnalyticsService::TrackPromo(
    const std::string& action, const std::string& type, const std::string& promoId, AnalyticsParameters parameters)
{
    parameters.insert_or_assign("promo_id", promoId);
    parameters.insert_or_assign("action", action);
    parameters.insert_or_assign("type", type);
    TrackEvent(AnalyticsEventType::Game, "sys.promo", AnalyticsEventPriority::High, parameters);
}

// The property's name becomes the event's name and its value the single parameter "value", so it
// takes the same path through the pending list as other events.
void AnalyticsService::SetDeviceProperty(std::string_view name, const engine::Value& value)
{
    TrackEvent(AnalyticsEventType::DeviceProperty, name, AnalyticsEventPriority::High, {{"value", value}});
}

void AnalyticsService::TrackPushToken(const std::string& token)
{
    SetDeviceProperty("sys.push_token", token);
}

void AnalyticsService::TrackNotificationOpen(const std::string& notificationType, const std::string& payload)
{
    TrackEvent(AnalyticsEventType::Game, "sys.notification_open", AnalyticsEventPriority::High,
        {{"notification_type", notificationType}, {"notification_payload", payload}});
}

} // namespace ruvo::analytics
