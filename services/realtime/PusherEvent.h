#pragma once

// The frames of the realtime protocol (version 5): what a received text frame holds, the protocol's
// own messages inside it, and the frames the client sends.
//
// Received frames are outside input: every reader here answers none (or skips the bad part) for a
// frame that is not what it should be, and never throws. Nesting is checked before parsing.

#include "services/realtime/ConnectionState.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo {

// One received message: "event", "data" (a text for most events, an object for "pusher:error") and,
// for channel events, "channel".
struct PusherEvent {
    static constexpr std::string_view PusherEventPrefix = "pusher";

    std::string Event;
    nlohmann::json Data;
    std::optional<std::string> Channel;

    // The data as text: the string itself, or the compact JSON of any other value.
    std::string DataText() const;

    // The frame as an event, or none (with the reason, never the frame, in `error`) when it is not a
    // JSON object with a string "event" and a "data" member, or "channel" is there and not a string.
    static std::optional<PusherEvent> Parse(std::string_view frame, std::string* error = nullptr);
};

// The data of a protocol message: a JSON text inside the frame's "data" string (or, from a lenient
// server, the object itself). None when it is neither or does not parse.
std::optional<nlohmann::json> PusherEventData(const nlohmann::json& data);

// The protocol's own messages; in their own namespace, since their names are generic.
namespace pusher {

struct ConnectionEstablishedEvent {
    static constexpr std::string_view EventName = "pusher:connection_established";
    std::string SocketId;
    static std::optional<ConnectionEstablishedEvent> Read(const nlohmann::json& data);
};

struct ErrorEvent {
    static constexpr std::string_view EventName = "pusher:error";
    std::string Message;
    ruvo::ErrorCode ErrorCode = ruvo::ErrorCode::Unknown;
    // Reads "message" and "code" of an object; what is missing or of another type stays empty/Unknown.
    static ErrorEvent Read(const nlohmann::json& data);
};

struct SubscribeEvent {
    static constexpr std::string_view EventName = "pusher:subscribe";
};

struct UnsubscribeEvent {
    static constexpr std::string_view EventName = "pusher:unsubscribe";
};

struct PongEvent {
    static constexpr std::string_view EventName = "pusher:pong";
};

struct PresenceSubscriptionSucceededEvent {
    static constexpr std::string_view EventName = "pusher_internal:subscription_succeeded";
    // "presence" then "hash": user id text to user info, in the order of the text.
    std::vector<std::pair<std::string, nlohmann::json>> Presence;
    static PresenceSubscriptionSucceededEvent Read(const nlohmann::json& data);
};

struct PresenceMemberAddedEvent {
    static constexpr std::string_view EventName = "pusher_internal:member_added";
    std::string UserId;
    nlohmann::json UserInfo;
    static std::optional<PresenceMemberAddedEvent> Read(const nlohmann::json& data);
};

struct PresenceMemberRemovedEvent {
    static constexpr std::string_view EventName = "pusher_internal:member_removed";
    std::int32_t UserId = 0;
    static std::optional<PresenceMemberRemovedEvent> Read(const nlohmann::json& data);
};

} // namespace pusher

// A decimal 32-bit integer text, as user ids travel; none for anything else.
std::optional<std::int32_t> ParseUserId(std::string_view text);

// The frames the client sends, written as compact JSON with their members in protocol order.
namespace PusherFrames {

inline constexpr std::string_view ClientEventPrefix = "client-";
// A fixed text, with one blank after the colon.
inline constexpr std::string_view Ping = "{\"event\": \"pusher:ping\"}";

std::string SubscribePublic(std::string_view channel);
// channel_data is null when the authorizer gave none.
std::string SubscribeAuthorized(
    std::string_view channel, std::string_view auth, const std::optional<std::string>& channelData);
std::string Unsubscribe(std::string_view channel);
std::string ClientEvent(std::string_view channel, std::string_view eventName, const nlohmann::json& data);

// The frame as a log line may show it: "auth" and "channel_data" of a subscribe frame are masked, and
// in builds without developer features a client event's "data" too.
std::string ForLog(std::string_view frame);

} // namespace PusherFrames

// A received payload as a log line may show it: itself in developer builds, its length otherwise.
std::string PayloadForLog(std::string_view payload);

} // namespace ruvo
