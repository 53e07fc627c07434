/*
 * Turns received text into values and builds the texts that go out. PusherEvent::Parse reads the
 * outer frame and keeps its data as it came; the Read functions then pass that data through
 * PusherEventData, which parses the JSON text inside it, so a typical message is parsed twice,
 * each time under its own depth limit. Input that does not fit comes back as an empty optional or
 * a struct left at its defaults. Outgoing frames are built in ordered objects, because the plain
 * JSON type does not keep insertion order.
 */
#include "services/realtime/PusherEvent.h"

#include "platform/engine/JsonLimits.h"

#include <charconv>
#include <limits>

namespace ruvo {

namespace {

// A frame is one flat object whose data is a string; presence data inside it nests a few levels.
// Anything deeper is not the protocol, and refusing it before parsing keeps a hostile text from
// building a deep tree.
constexpr int MaxFrameDepth = 8;
constexpr int MaxDataDepth = 16;

std::optional<nlohmann::json> ParseLimited(std::string_view text, int depth)
{
    if (!engine::JsonNestingWithin(text, depth))
        return std::nullopt;
    // The last argument turns parse exceptions off; a syntax error then gives a discarded value,
    // which has to be tested for before use.
    auto parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

std::optional<std::string> StringMember(const nlohmann::json& object, const char* name)
{
    // The value may be of any JSON type, since a data text such as 5 or [1] parses as well, so the
    // type is checked here for the callers.
    if (!object.is_object())
        return std::nullopt;
    // Looked up with find because operator[] on a const object requires the key to exist.
    auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<PusherEvent> Fail(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

// With the default handler, dump throws on a string that is not valid UTF-8; this one writes the
// replacement character instead.
constexpr auto JsonDumpOptions = nlohmann::json::error_handler_t::replace;

} // namespace

std::string PusherEvent::DataText() const
{
    if (Data.is_string())
        return Data.get<std::string>();
    return Data.dump(-1, ' ', false, JsonDumpOptions);
}

std::optional<PusherEvent> PusherEvent::Parse(std::string_view frame, std::string* error)
{
    auto root = ParseLimited(frame, MaxFrameDepth);
    if (!root)
        return Fail(error, "frame is not JSON within the nesting limit");
    if (!root->is_object())
        return Fail(error, "frame is not a JSON object");
    auto event = root->find("event");
    if (event == root->end() || !event->is_string())
        return Fail(error, "frame has no string \"event\"");
    auto data = root->find("data");
    // Only a missing member fails: {"event":"x","data":null} is accepted, with Data holding null.
    if (data == root->end())
        return Fail(error, "frame has no \"data\"");
    PusherEvent parsed;
    // A null channel counts as no channel; any other non-string refuses the whole frame.
    if (auto channel = root->find("channel"); channel != root->end() && !channel->is_null()) {
        if (!channel->is_string())
            return Fail(error, "frame \"channel\" is not a string");
        parsed.Channel = channel->get<std::string>();
    }
    parsed.Event = event->get<std::string>();
    parsed.Data = std::move(*data);
    return parsed;
}

std::optional<nlohmann::json> PusherEventData(const nlohmann::json& data)
{
    // The result can be any JSON value, not just an object, so callers check its type. An object
    // given directly is copied without a second depth check.
    if (data.is_string())
        return ParseLimited(data.get_ref<const std::string&>(), MaxDataDepth);
    if (data.is_object())
        return data;
    return std::nullopt;
}

std::optional<pusher::ConnectionEstablishedEvent> pusher::ConnectionEstablishedEvent::Read(const nlohmann::json& data)
{
    auto object = PusherEventData(data);
    if (!object)
        return std::nullopt;
    auto socketId = StringMember(*object, "socket_id");
    // An empty id is treated like a missing one, so a returned event has a non-empty SocketId.
    if (!socketId || socketId->empty())
        return std::nullopt;
    return pusher::ConnectionEstablishedEvent {std::move(*socketId)};
}

pusher::ErrorEvent pusher::ErrorEvent::Read(const nlohmann::json& data)
{
    pusher::ErrorEvent read;
    // Data that cannot be read becomes a null value, on which both lookups below find nothing, so
    // the result keeps its defaults.
    const nlohmann::json object = data.is_object() ? data : PusherEventData(data).value_or(nlohmann::json());
    read.Message = StringMember(object, "message").value_or(std::string());
    if (object.is_object()) {
        auto code = object.find("code");
        if (code != object.end() && code->is_number_integer()) {
            // Read as 64 bits and range-checked before narrowing: 4294967297 is left out here,
            // where a bare cast would wrap it to 1.
            const auto value = code->get<std::int64_t>();
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
                read.ErrorCode = static_cast<ruvo::ErrorCode>(value);
        }
    }
    return read;
}

// Each missing or mistyped level ends in an empty list, so a caller cannot tell malformed data
// from a channel without members.
pusher::PresenceSubscriptionSucceededEvent pusher::PresenceSubscriptionSucceededEvent::Read(const nlohmann::json& data)
{
    pusher::PresenceSubscriptionSucceededEvent read;
    auto object = PusherEventData(data);
    if (!object || !object->is_object())
        return read;
    auto presence = object->find("presence");
    if (presence == object->end() || !presence->is_object())
        return read;
    auto hash = presence->find("hash");
    if (hash == presence->end() || !hash->is_object())
        return read;
    for (const auto& [id, info] : hash->items())
        read.Presence.emplace_back(id, info);
    return read;
}

std::optional<pusher::PresenceMemberAddedEvent> pusher::PresenceMemberAddedEvent::Read(const nlohmann::json& data)
{
    auto object = PusherEventData(data);
    if (!object)
        return std::nullopt;
    auto userId = StringMember(*object, "user_id");
    if (!userId)
        return std::nullopt;
    pusher::PresenceMemberAddedEvent read;
    read.UserId = std::move(*userId);
    // The info is optional: without it the member is still reported, with a null UserInfo. The id
    // stays text here and is not checked to be a number.
    if (auto info = object->find("user_info"); info != object->end())
        read.UserInfo = *info;
    return read;
}

std::optional<pusher::PresenceMemberRemovedEvent> pusher::PresenceMemberRemovedEvent::Read(const nlohmann::json& data)
{
    auto object = PusherEventData(data);
    if (!object)
        return std::nullopt;
    auto userId = StringMember(*object, "user_id");
    // The id must be a JSON string holding a number: "42" gives 42, while a bare 42 is refused by
    // StringMember.
    auto id = userId ? ParseUserId(*userId) : std::nullopt;
    if (!id)
        return std::nullopt;
    return pusher::PresenceMemberRemovedEvent {*id};
}

std::optional<std::int32_t> ParseUserId(std::string_view text)
{
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // stops at the a and is refused. "2147483648" fails as out of range, and "+5" or " 5" fail at
    // once, but "-5" is accepted.
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

namespace PusherFrames {

namespace {

std::string Write(const nlohmann::ordered_json& frame)
{
    return frame.dump(-1, ' ', false, JsonDumpOptions);
}

} // namespace

std::string SubscribePublic(std::string_view channel)
{
    nlohmann::ordered_json data;
    data["channel"] = channel;
    nlohmann::ordered_json frame;
    // The order of assignment is the order in the text:
    // {"event":"pusher:subscribe","data":{"channel":"news"}}.
    frame["event"] = pusher::SubscribeEvent::EventName;
    frame["data"] = std::move(data);
    return Write(frame);
}

std::string SubscribeAuthorized(
    std::string_view channel, std::string_view auth, const std::optional<std::string>& channelData)
{
    nlohmann::ordered_json data;
    data["channel"] = channel;
    data["auth"] = auth;
    data["channel_data"] = channelData ? nlohmann::ordered_json(*channelData) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json frame;
    frame["event"] = pusher::SubscribeEvent::EventName;
    frame["data"] = std::move(data);
    return Write(frame);
}

std::string Unsubscribe(std::string_view channel)
{
    nlohmann::ordered_json data;
    data["channel"] = channel;
    nlohmann::ordered_json frame;
    frame["event"] = pusher::UnsubscribeEvent::EventName;
    frame["data"] = std::move(data);
    return Write(frame);
}

std::string ClientEvent(std::string_view channel, std::string_view eventName, const nlohmann::json& data)
{
    nlohmann::ordered_json frame;
    // Callers pass the name without the prefix: "typing" goes out as "client-typing", and a name
    // that already has the prefix would get it twice.
    frame["event"] = std::string(ClientEventPrefix) + std::string(eventName);
    frame["channel"] = channel;
    // The data changes to the ordered type by way of its text. This parse throws on bad input, but
    // dump with the replacing handler gives it valid JSON.
    frame["data"] = nlohmann::ordered_json::parse(data.dump(-1, ' ', false, JsonDumpOptions));
    return Write(frame);
}

std::string ForLog(std::string_view frame)
{
    auto parsed = nlohmann::ordered_json::parse(frame.begin(), frame.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return PayloadForLog(frame);
    if (auto data = parsed.find("data"); data != parsed.end() && data->is_object()) {
        for (const char* secret : {"auth", "channel_data"}) {
            // A null member stays null, so the log still shows that no value was given.
            if (auto member = data->find(secret); member != data->end() && !member->is_null())
                *member = "***";
        }
    }
#if !RUVO_DEVELOPER
    auto event = parsed.find("event");
    if (event != parsed.end() && event->is_string()
        && event->get_ref<const std::string&>().rfind(ClientEventPrefix, 0) == 0 && parsed.contains("data"))
        parsed["data"] = "***";
#endif
    return parsed.dump(-1, ' ', false, JsonDumpOptions);
}

} // namespace PusherFrames

std::string PayloadForLog(std::string_view payload)
{
#if RUVO_DEVELOPER
    return std::string(payload);
#else
    // The size counts bytes, so a two-byte UTF-8 letter adds 2 to the number shown.
    return "(" + std::to_string(payload.size()) + " characters)";
#endif
}

} // namespace ruvo
