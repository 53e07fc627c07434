/*
 * Runs a Pusher-style publish/subscribe hub over sockets, together with the signed HTTP API that
 * triggers events and queries channels. Frames enter through OnFrame and change the channel table
 * through Subscribe and Unsubscribe, or are relayed as client events; HandleEventsApi and
 * PublishOrKeep reach the same table through Publish. Connected has to come first, since it
 * assigns the id that subscription signatures cover, and Disconnected has to run before a socket
 * dies, because channels hold plain pointers to it. A channel exists only while it has a
 * subscriber, so events kept for an absent one live apart in _kept.
 */
#include "devserver/RealtimeHub.h"

#include "platform/crypto/HexDigit.h"
#include "platform/crypto/Hmac.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/sdk/RelayPushService.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>

namespace ruvo::devserver {

using Json = nlohmann::json;

namespace {

// Checked before parsing, so a larger text never reaches the JSON parser. A frame of exactly 65536
// bytes still passes.
constexpr std::size_t MaxFrameBytes = 64U * 1024U;
constexpr std::size_t MaxChannelsPerTrigger = 100;
constexpr std::size_t MaxBatchEvents = 10;
// Applies in both directions: a timestamp 600 seconds behind or ahead of the system clock passes,
// 601 does not.
constexpr std::int64_t MaxClockSkewSeconds = 600;

// CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes have to match before
// it is called. Its running time does not depend on where the first difference lies, which keeps a
// wrong signature from revealing how much of it was right.
bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Md5Hex(std::span<const std::uint8_t> bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        return {};
    return crypto::LowerHex(std::span<const unsigned char>(digest, length));
}

// The data goes in as the JSON value it is given. Callers that pass a text, such as a dump()
// result, produce a "data" that is a string holding JSON: a pong becomes
// {"data":"{}","event":"pusher:pong"}. The error frames pass an object instead, which is nested as
// it is.
std::string Frame(std::string_view event, std::optional<std::string_view> channel, const Json& data)
{
    Json frame;
    frame["event"] = event;
    if (channel)
        frame["channel"] = *channel;
    frame["data"] = data;
    return frame.dump();
}

// substr clamps to the text's length, so a text shorter than the prefix simply compares unequal.
// An empty prefix matches everything, which QueryChannels uses when no filter is given.
bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// At most `bytes` bytes of a UTF-8 text, never ending inside a character: a cut character would make the
// JSON writer refuse the whole frame.
std::string_view CutAtCharacter(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    // text[bytes] is the first byte left out. If it is a continuation byte (10xxxxxx), the cut
    // falls inside a character and moves back to that character's start. For "a" followed by a
    // two-byte character and a limit of 2, text[2] is a continuation byte, text[1] is a lead byte,
    // and the result is "a".
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

// A channel's name as a log line shows it: a push channel's name holds the device's token, which stays out of logs.
std::string LoggedChannel(std::string_view name)
{
    const auto pushPrefix = sdk::RelayPushService::ChannelFor("");
    return StartsWith(name, pushPrefix) ? pushPrefix + "(a device's token)" : std::string(name);
}

} // namespace

// An empty clock falls back to the steady clock, which does not jump when the system time is set.
// This clock only ages kept events; the events API compares its timestamps with the system clock,
// because those come from another process.
RealtimeHub::RealtimeHub(RealtimeCredentials credentials, std::shared_ptr<ILogger> log, Clock now)
    : _credentials(std::move(credentials))
    , _log(std::move(log))
    , _now(now ? std::move(now) : Clock([] { return std::chrono::steady_clock::now(); }))
{ }

// Signs "SOCKET:CHANNEL", or "SOCKET:CHANNEL:DATA" when channel data is given, and returns
// "KEY:HEX". Because the socket id is part of the message, a signature made for one connection
// does not fit another, and changed channel data no longer matches either.
std::string RealtimeHub::ChannelAuth(
    std::string_view socketId, std::string_view channel, std::optional<std::string_view> channelData) const
{
    std::string message = std::string(socketId) + ":" + std::string(channel);
    if (channelData)
        message += ":" + std::string(*channelData);
    return _credentials.Key + ":" + crypto::LowerHex(crypto::HmacSha256(_credentials.Secret, message));
}

// Accepts 1 to 164 characters from a fixed ASCII set. Two exclusions matter elsewhere: without ':'
// the parts of the message signed in ChannelAuth stay distinct, and without '/' QueryChannels can
// split a name from a following "/users".
bool RealtimeHub::IsValidChannelName(std::string_view name)
{
    if (name.empty() || name.size() > 164)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::string_view("_-=@,.;").find(c) != std::string_view::npos;
    });
}

// Accepts digits, one dot and digits, 40 characters at most, which is the form Connected produces.
// "12.345" passes; ".5" and "12." fail on the dot's position, and a second dot fails in the loop
// because only the first one is exempt.
bool RealtimeHub::IsValidSocketId(std::string_view socketId)
{
    const std::size_t dot = socketId.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= socketId.size() || socketId.size() > 40)
        return false;
    for (std::size_t i = 0; i < socketId.size(); ++i)
        if (i != dot && (socketId[i] < '0' || socketId[i] > '9'))
            return false;
    return true;
}

// Returns nothing when the connection may go ahead, otherwise a complete error frame for the
// caller to send. The key is checked before the protocol, so a target wrong in both ways is told
// about the key.
std::optional<std::string> RealtimeHub::CheckConnectTarget(std::string_view target) const
{
    const std::size_t mark = target.find('?');
    const std::string_view path = target.substr(0, mark);
    auto query = ParseQuery(mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1));
    auto error = [](int code, std::string_view message) {
        return Frame("pusher:error", std::nullopt, Json {{"code", code}, {"message", message}});
    };
    if (!StartsWith(path, "/app/") || path.substr(5) != _credentials.Key)
        return error(4001, "Application does not exist");
    std::optional<std::string> protocol;
    // A query that does not parse counts as one without parameters and so ends in the protocol
    // error. If "protocol" is repeated, the last value decides.
    for (const auto& [name, value] : query.value_or(std::vector<std::pair<std::string, std::string>> {}))
        if (name == "protocol")
            protocol = value;
    // Version 5 is this client's; the reference client says 7. Both speak the frames served here.
    if (!protocol || (*protocol != "5" && *protocol != "6" && *protocol != "7"))
        return error(4007, "Unsupported protocol version");
    return std::nullopt;
}

// Gives the socket its id and tells the client about it. The counter keeps ids distinct within
// this hub and the random part makes them hard to guess. The hub's map holds only a weak
// reference, so being listed there does not keep a socket alive.
void RealtimeHub::Connected(const std::shared_ptr<Socket>& socket)
{
    std::uint8_t random[4];
    crypto::FillSecureRandom(random);
    // The bytes are widened before shifting, since a plain byte would be promoted to a signed int
    // and a shift by 24 could reach its sign bit. The remainder limits the suffix to nine digits:
    // bytes 0, 0, 1, 2 give 258.
    const std::uint32_t suffix
        = (std::uint32_t(random[0]) << 24 | std::uint32_t(random[1]) << 16 | std::uint32_t(random[2]) << 8 | random[3])
        % 1000000000U;
    socket->SocketId = std::to_string(_nextSocket++) + "." + std::to_string(suffix);
    _sockets[socket->SocketId] = socket;
    const Json data {{"socket_id", socket->SocketId}, {"activity_timeout", ActivityTimeoutSeconds}};
    socket->SendText(Frame("pusher:connection_established", std::nullopt, data.dump()));
    _log->Debug("realtime: socket " + socket->SocketId + " connected");
}

void RealtimeHub::Disconnected(Socket& socket)
{
    // The names are collected first because Unsubscribe erases a channel that has become empty,
    // which would invalidate the iterator of a loop over _channels.
    std::vector<std::string> subscribed;
    for (const auto& [name, channel] : _channels)
        if (channel.Sockets.contains(&socket))
            subscribed.push_back(name);
    for (const auto& name : subscribed)
        Unsubscribe(socket, name, true);
    _sockets.erase(socket.SocketId);
    _log->Debug("realtime: socket " + socket.SocketId + " disconnected");
}

void RealtimeHub::SendError(Socket& socket, std::string_view message, std::optional<int> code)
{
    _log->Warn("realtime: socket " + socket.SocketId + ": " + std::string(message));
    Json data {{"message", message}};
    // The "code" key is present even when there is no code; it is null then.
    data["code"] = code ? Json(*code) : Json(nullptr);
    socket.SendText(Frame("pusher:error", std::nullopt, data));
}

void RealtimeHub::OnFrame(Socket& socket, std::string_view text)
{
    // A frame the hub cannot handle costs its sender an error frame, never the connection.
    try {
        HandleFrame(socket, text);
    } catch (const std::exception& e) {
        _log->Error("realtime: socket " + socket.SocketId + ": handling a frame failed: " + e.what());
        SendError(socket, "The frame could not be handled");
    }
}

void RealtimeHub::HandleFrame(Socket& socket, std::string_view text)
{
    if (text.size() > MaxFrameBytes) {
        SendError(socket, "Frame too large");
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value and is answered by
    // the check below. That check tests for an object and for the key before it reads the event.
    Json frame = Json::parse(text, nullptr, false);
    if (frame.is_discarded() || !frame.is_object() || !frame.contains("event") || !frame["event"].is_string()) {
        SendError(socket, "Malformed frame: expected a JSON object with an event name");
        return;
    }
    const std::string event = frame["event"].get<std::string>();
    // "data" is an object from most clients and a JSON text from some; both are accepted.
    Json data = frame.contains("data") ? frame["data"] : Json::object();
    // A text that does not hold a JSON object is left as a string, and a subscribe or unsubscribe
    // frame is then refused for having no channel.
    if (data.is_string()) {
        Json parsed = Json::parse(data.get<std::string>(), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object())
            data = std::move(parsed);
    }
    if (event == "pusher:ping") {
        socket.SendText(Frame("pusher:pong", std::nullopt, "{}"));
        return;
    }
    if (event == "pusher:pong")
        return;
    if (event == "pusher:subscribe" || event == "pusher:unsubscribe") {
        if (!data.is_object() || !data.contains("channel") || !data["channel"].is_string()) {
            SendError(socket, "Malformed " + event + ": no channel");
            return;
        }
        const std::string channel = data["channel"].get<std::string>();
        if (!IsValidChannelName(channel)) {
            SendError(socket, "Invalid channel name");
            return;
        }
        if (event == "pusher:unsubscribe") {
            Unsubscribe(socket, channel, true);
            return;
        }
        // A missing signature becomes an empty text. Subscribe ignores it for public channels and
        // refuses it for private and presence ones, where the expected value contains at least a
        // colon.
        const std::string auth
            = data.contains("auth") && data["auth"].is_string() ? data["auth"].get<std::string>() : "";
        std::optional<std::string> channelData;
        if (data.contains("channel_data") && data["channel_data"].is_string())
            channelData = data["channel_data"].get<std::string>();
        Subscribe(socket, channel, auth, channelData);
        return;
    }
    // Client events go straight from one subscriber to the others, without the HTTP API. The
    // sender has to be subscribed to the channel itself, and the channel has to be of a kind that
    // needs a signature to join.
    if (StartsWith(event, "client-")) {
        const std::string channel
            = frame.contains("channel") && frame["channel"].is_string() ? frame["channel"].get<std::string>() : "";
        auto found = _channels.find(channel);
        const bool allowed = StartsWith(channel, "private-") || StartsWith(channel, "presence-");
        if (!allowed || found == _channels.end() || !found->second.Sockets.contains(&socket)) {
            SendError(socket, "Client events need a subscribed private or presence channel", 4301);
            return;
        }
        // Receivers get "data" as a text: the object {"a":1} is serialized, while a string passes
        // unchanged. This reads frame["data"] and not the local data, because the latter may
        // already have been replaced by its parsed form.
        const std::string payload = frame.contains("data")
            ? (frame["data"].is_string() ? frame["data"].get<std::string>() : frame["data"].dump())
            : "{}";
        if (payload.size() > MaxEventDataBytes) {
            SendError(socket, "Event data too large");
            return;
        }
        Json out {{"event", event}, {"channel", channel}, {"data", payload}};
        // Only presence channels have members. The id comes from the channel data that was signed
        // at subscription, not from this frame, so a sender cannot speak under another user's id.
        if (auto member = found->second.Members.find(&socket); member != found->second.Members.end())
            out["user_id"] = member->second.UserId;
        const std::string text = out.dump();
        for (Socket* other : found->second.Sockets)
            if (other != &socket)
                other->SendText(text);
        return;
    }
    SendError(socket, "Unsupported event " + std::string(CutAtCharacter(event, 64)));
}

// Every check comes before the first change to the hub, so a refused subscription leaves no trace.
// The order is duplicate, signature, then presence data, which means the presence data is parsed
// only once its signature has matched.
void RealtimeHub::Subscribe(
    Socket& socket, const std::string& name, const std::string& auth, const std::optional<std::string>& channelData)
{
    const bool isPresence = StartsWith(name, "presence-");
    const bool isPrivate = StartsWith(name, "private-");
    if (auto found = _channels.find(name); found != _channels.end() && found->second.Sockets.contains(&socket)) {
        SendError(socket, "Existing subscription to channel " + LoggedChannel(name));
        return;
    }
    if (isPrivate || isPresence) {
        // For presence channels the signature covers the channel data as well. Missing data is
        // signed as an empty text, so the message for socket 1.2 then ends in a colon:
        // "1.2:presence-a:". Private channels are signed without it, even if the client sent some.
        const std::string expected = ChannelAuth(socket.SocketId, name,
            isPresence ? std::optional<std::string_view>(channelData.value_or("")) : std::nullopt);
        if (!ConstantTimeEquals(auth, expected)) {
            SendError(socket, "Invalid signature for channel " + LoggedChannel(name), 4009);
            return;
        }
    }
    Member member;
    if (isPresence) {
        Json parsed = Json::parse(channelData.value_or(""), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("user_id")
            || !(parsed["user_id"].is_string() || parsed["user_id"].is_number_integer())) {
            SendError(socket, "Presence channel data must hold a user_id");
            return;
        }
        // Both forms end up as the same text: "42" and 42 both give 42. A string is taken with get
        // because dump would add quotes, and the two would then count as different users.
        member.UserId = parsed["user_id"].is_string() ? parsed["user_id"].get<std::string>() : parsed["user_id"].dump();
        // Kept as JSON text, with "null" standing for a missing value, so that it can be parsed
        // again later without a special case.
        member.UserInfoJson = parsed.contains("user_info") ? parsed["user_info"].dump() : "null";
    }
    // Creates the channel if this is its first subscriber. Doing so before the checks would leave
    // an empty channel behind after a refusal, and QueryChannels would report it as occupied.
    Channel& channel = _channels[name];
    if (isPresence) {
        // A user may be present through several sockets, but only the first one is announced. If
        // user 7 is already here and joins from a second socket, the others get no member_added.
        // The search has to run before this socket's own entry is added, or it would find itself.
        bool alreadyThere = false;
        for (const auto& [other, existing] : channel.Members)
            alreadyThere = alreadyThere || existing.UserId == member.UserId;
        channel.Members[&socket] = member;
        channel.Sockets.insert(&socket);
        // Sent after the insertion, so the member list the newcomer receives includes the
        // newcomer.
        socket.SendText(Frame("pusher_internal:subscription_succeeded", name, PresenceData(channel)));
        if (!alreadyThere) {
            const Json added {{"user_id", member.UserId}, {"user_info", Json::parse(member.UserInfoJson)}};
            for (Socket* other : channel.Sockets)
                if (other != &socket)
                    other->SendText(Frame("pusher_internal:member_added", name, added.dump()));
        }
    } else {
        channel.Sockets.insert(&socket);
        socket.SendText(Frame("pusher_internal:subscription_succeeded", name, "{}"));
    }
    _log->Debug("realtime: socket " + socket.SocketId + " subscribed to " + LoggedChannel(name));
    // Kept events follow the success frame, so the client knows of its subscription before the
    // first one arrives. The whole list is then dropped, including events too old to send: the
    // first subscriber gets them, a later one does not.
    if (auto kept = _kept.find(name); kept != _kept.end()) {
        const auto oldest = _now() - KeptEventLife;
        std::size_t sent = 0;
        for (const auto& event : kept->second)
            if (event.At >= oldest) {
                socket.SendText(event.Frame);
                ++sent;
            }
        _kept.erase(kept);
        if (sent > 0)
            // Not the channel's name: a push channel's name holds the device's token.
            _log->Info("realtime: socket " + socket.SocketId + " got " + std::to_string(sent) + " kept events");
    }
}

// Does nothing if the socket is not subscribed, so a repeated unsubscribe is harmless.
void RealtimeHub::Unsubscribe(Socket& socket, const std::string& name, bool notify)
{
    auto found = _channels.find(name);
    if (found == _channels.end() || !found->second.Sockets.contains(&socket))
        return;
    Channel& channel = found->second;
    // The socket leaves the channel before anyone is notified, so it does not receive the news of
    // its own departure.
    channel.Sockets.erase(&socket);
    if (auto member = channel.Members.find(&socket); member != channel.Members.end()) {
        // Copied, because erasing the member destroys the text that is still needed for the
        // comparison and the frame.
        const std::string userId = member->second.UserId;
        channel.Members.erase(member);
        // The counterpart of the check in Subscribe: a user with two sockets here is reported as
        // gone only when the second one leaves.
        bool stillThere = false;
        for (const auto& [other, existing] : channel.Members)
            stillThere = stillThere || existing.UserId == userId;
        if (notify && !stillThere) {
            const std::string frame = Frame("pusher_internal:member_removed", name, Json {{"user_id", userId}}.dump());
            for (Socket* other : channel.Sockets)
                other->SendText(frame);
        }
    }
    // Has to come last, since erasing the channel ends the life of the reference used above.
    // Removing empty channels is what lets QueryChannels take a channel's mere existence as
    // "occupied".
    if (channel.Sockets.empty())
        _channels.erase(found);
}

// Lists each user once, however many sockets they hold: sockets of users 7, 7 and 9 give two ids
// and a count of 2. If a user's sockets carry different user_info, the first one met in the map is
// shown. The result is a JSON text, ready to be a frame's data.
std::string RealtimeHub::PresenceData(const Channel& channel) const
{
    Json ids = Json::array();
    Json hash = Json::object();
    for (const auto& [socket, member] : channel.Members) {
        if (hash.contains(member.UserId))
            continue;
        ids.push_back(member.UserId);
        hash[member.UserId] = Json::parse(member.UserInfoJson);
    }
    const std::size_t count = ids.size();
    return Json {{"presence", {{"ids", ids}, {"hash", hash}, {"count", count}}}}.dump();
}

// Returns how many sockets the event was sent to. An absent channel gives 0, and so does one whose
// only subscriber is the excluded socket.
std::size_t RealtimeHub::Publish(std::string_view channelName, std::string_view event, std::string_view data,
    std::optional<std::string_view> excludeSocketId)
{
    auto found = _channels.find(channelName);
    if (found == _channels.end())
        return 0;
    const std::string frame = Frame(event, channelName, data);
    std::size_t reached = 0;
    for (Socket* socket : found->second.Sockets) {
        if (excludeSocketId && socket->SocketId == *excludeSocketId)
            continue;
        socket->SendText(frame);
        ++reached;
    }
    return reached;
}

// Keeps an event only if Publish reached no one. It is stored as a finished frame, which Subscribe
// can send unchanged.
std::size_t RealtimeHub::PublishOrKeep(std::string_view channel, std::string_view event, std::string_view data)
{
    const std::size_t reached = Publish(channel, event, data);
    if (reached > 0)
        return reached;
    const auto now = _now();
    auto& kept = _kept[std::string(channel)];
    kept.push_back(KeptEvent {now, Frame(event, channel, data)});
    // Events are appended in time order, so the oldest is at the front and is the first to go,
    // whether for number or for age. An event exactly KeptEventLife old stays, in line with the
    // comparison in Subscribe.
    while (kept.size() > KeptEventsPerChannel || (!kept.empty() && kept.front().At < now - KeptEventLife))
        kept.pop_front();
    // Channels whose events have all grown old go, so that the map does not grow with every token ever used.
    std::erase_if(
        _kept, [&](const auto& entry) { return entry.second.empty() || entry.second.back().At < now - KeptEventLife; });
    _log->Debug("realtime: an event that reached nobody is kept for a while");
    return 0;
}

std::size_t RealtimeHub::SubscriberCount(std::string_view channel) const
{
    auto found = _channels.find(channel);
    return found == _channels.end() ? 0 : found->second.Sockets.size();
}

// Claims every route below "apps/", even for a foreign app id, which HandleEventsApi then answers
// with 404.
bool RealtimeHub::IsEventsApiRoute(const ApiRequest& request) const
{
    return StartsWith(request.Route, "apps/");
}

HttpResult RealtimeHub::EventsApiError(int status, std::string_view message)
{
    _log->Warn("events API: " + std::string(message));
    HttpResult result;
    result.Status = status;
    result.ContentType = "text/plain";
    result.Body.assign(message.begin(), message.end());
    return result;
}

// Works from the outside in: route and method, key, signature, timestamp, body digest, and only
// then the body's JSON. Queries branch off once the request is authenticated. Events are published
// at the very end, so a request refused at any step has sent nothing.
HttpResult RealtimeHub::HandleEventsApi(const ApiRequest& request)
{
    const std::string prefix = "apps/" + _credentials.AppId + "/";
    if (!StartsWith(request.Route, prefix))
        return EventsApiError(404, "Unknown app");
    const std::string action = request.Route.substr(prefix.size());
    const bool isTrigger = action == "events" || action == "batch_events";
    const bool isQuery = action == "channels" || StartsWith(action, "channels/");
    if (!isTrigger && !isQuery)
        return EventsApiError(404, "Unknown events API route");
    if (request.Method != (isTrigger ? "POST" : "GET"))
        return EventsApiError(405, isTrigger ? "Events are triggered with POST" : "Channels are queried with GET");

    // The signed query: every parameter but the signature, names sorted, "name=value" joined by "&".
    std::map<std::string, std::string> parameters;
    std::optional<std::string> signature;
    for (const auto& [name, value] : request.Query) {
        if (name == "auth_signature")
            signature = value;
        else
            parameters[name] = value;
    }
    auto parameter = [&](const char* name) -> std::string {
        auto found = parameters.find(name);
        return found == parameters.end() ? std::string() : found->second;
    };
    if (!signature || parameter("auth_key") != _credentials.Key || parameter("auth_version") != "1.0")
        return EventsApiError(401, "Missing or unknown auth_key, auth_version or auth_signature");
    // The route carries no leading slash, so it is added here, and the map supplies the sorted
    // order. A request might sign
    // "POST\n/apps/1/events\nauth_key=k&auth_timestamp=5&auth_version=1.0".
    std::string signed_ = request.Method + "\n/" + request.Route + "\n";
    bool first = true;
    for (const auto& [name, value] : parameters) {
        signed_ += (first ? "" : "&") + name + "=" + value;
        first = false;
    }
    const std::string expected = crypto::LowerHex(crypto::HmacSha256(_credentials.Secret, signed_));
    if (!ConstantTimeEquals(*signature, expected))
        return EventsApiError(401, "Invalid signature");
    const std::string timestampText = parameter("auth_timestamp");
    std::int64_t timestamp = 0;
    try {
        std::size_t used = 0;
        // stoll stops at the first character that is not part of the number, so "12x" would pass
        // as 12. Comparing the count used (2) with the length (3) catches that. Empty and
        // out-of-range texts make stoll itself throw, into the same handler.
        timestamp = std::stoll(timestampText, &used);
        if (used != timestampText.size())
            throw std::invalid_argument("trailing text");
    } catch (const std::exception&) {
        return EventsApiError(401, "Invalid auth_timestamp");
    }
    const auto now
        = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (std::abs(now - timestamp) > MaxClockSkewSeconds)
        return EventsApiError(401, "Timestamp expired");
    // The signature covers the query and not the body. The body is tied to it through body_md5,
    // which is one of the signed parameters.
    if (!request.Body.empty() && !ConstantTimeEquals(parameter("body_md5"), Md5Hex(request.Body)))
        return EventsApiError(401, "body_md5 does not match the body");
    // Passes on what follows "channels": nothing for the list, "/NAME" or "/NAME/users" for one
    // channel. The temporary strings behind the views live until the call has returned.
    if (isQuery)
        return QueryChannels(
            action.substr(std::string_view("channels").size()), parameter("info"), parameter("filter_by_prefix"));

    Json body = Json::parse(request.Body.begin(), request.Body.end(), nullptr, false);
    if (body.is_discarded() || !body.is_object())
        return EventsApiError(400, "Body is not a JSON object");

    // One event to publish. SocketId, when set, names the connection that is left out, usually the
    // one that caused the event.
    struct Event {
        std::vector<std::string> Channels;
        std::string Name;
        std::string Data;
        std::optional<std::string> SocketId;
    };
    // Returns the problem as a text, or nothing when the event is complete. After a problem the
    // event may be partly filled, and the callers drop it.
    auto readEvent = [](const Json& item, Event& event) -> std::optional<std::string> {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string())
            return "an event needs a name";
        event.Name = item["name"].get<std::string>();
        if (event.Name.empty() || event.Name.size() > 200)
            return "an event name has 1 to 200 characters";
        if (!item.contains("data"))
            return "an event needs data";
        // Data that is not a text is serialized first, and the size limit applies to the result.
        event.Data = item["data"].is_string() ? item["data"].get<std::string>() : item["data"].dump();
        if (event.Data.size() > MaxEventDataBytes)
            return "event data is larger than 10 KB";
        // A "channels" list takes precedence over "channel". An empty list is therefore refused
        // even if "channel" is given as well.
        if (item.contains("channels") && item["channels"].is_array()) {
            for (const auto& channel : item["channels"])
                if (channel.is_string())
                    event.Channels.push_back(channel.get<std::string>());
                else
                    return "channels must be texts";
        } else if (item.contains("channel") && item["channel"].is_string()) {
            event.Channels.push_back(item["channel"].get<std::string>());
        }
        if (event.Channels.empty() || event.Channels.size() > MaxChannelsPerTrigger)
            return "an event needs 1 to 100 channels";
        for (const auto& channel : event.Channels)
            if (!IsValidChannelName(channel))
                return "invalid channel name";
        if (item.contains("socket_id")) {
            if (!item["socket_id"].is_string() || !IsValidSocketId(item["socket_id"].get<std::string>()))
                return "invalid socket_id";
            event.SocketId = item["socket_id"].get<std::string>();
        }
        return std::nullopt;
    };

    // All events are read before one is published: if the third event of a batch is invalid, the
    // first two are not sent either.
    std::vector<Event> events;
    if (action == "events") {
        Event event;
        if (auto problem = readEvent(body, event))
            return EventsApiError(400, *problem);
        events.push_back(std::move(event));
    } else {
        // An empty batch is accepted and publishes nothing.
        if (!body.contains("batch") || !body["batch"].is_array() || body["batch"].size() > MaxBatchEvents)
            return EventsApiError(400, "batch must be a list of at most 10 events");
        for (const auto& item : body["batch"]) {
            Event event;
            if (auto problem = readEvent(item, event))
                return EventsApiError(400, *problem);
            events.push_back(std::move(event));
        }
    }
    // Uses Publish and not PublishOrKeep, so an event for a channel without subscribers is
    // dropped.
    for (const auto& event : events)
        for (const auto& channel : event.Channels)
            Publish(channel, event.Name, event.Data, event.SocketId);
    HttpResult result;
    const std::string reply = action == "events" ? "{}" : Json {{"batch", Json::array()}}.dump();
    result.Body.assign(reply.begin(), reply.end());
    return result;
}

// Counts people, not connections: a user with two sockets adds 1 here and 2 to the subscription
// count.
std::size_t RealtimeHub::UserCount(const Channel& channel)
{
    std::set<std::string> users;
    for (const auto& [socket, member] : channel.Members)
        users.insert(member.UserId);
    return users.size();
}

HttpResult RealtimeHub::QueryChannels(std::string_view rest, std::string_view info, std::string_view prefix)
{
    std::set<std::string, std::less<>> attributes;
    // Splits the comma-separated list. For "user_count,subscription_count" the comma is at 10, so
    // the first name is taken and 11 characters are removed. The last name has no comma; the
    // clamped position then equals the length and the list becomes empty. Empty entries are
    // skipped, and unknown names have no effect.
    for (std::string_view list = info; !list.empty();) {
        const std::size_t comma = std::min(list.find(','), list.size());
        if (comma > 0)
            attributes.emplace(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    const bool userCount = attributes.contains("user_count");
    const bool subscriptionCount = attributes.contains("subscription_count");
    const auto answer = [](const Json& body) {
        HttpResult result;
        const std::string text = body.dump();
        result.Body.assign(text.begin(), text.end());
        return result;
    };

    // GET channels: the occupied channels, by prefix.
    if (rest.empty()) {
        // Only presence channels record members, so the prefix has to confine the list to them
        // before users can be counted.
        if (userCount && !StartsWith(prefix, "presence-"))
            return EventsApiError(400, "user_count may only be requested for presence channels");
        Json channels = Json::object();
        for (const auto& [name, channel] : _channels) {
            if (!StartsWith(name, prefix))
                continue;
            Json attributesOf = Json::object();
            if (userCount)
                attributesOf["user_count"] = UserCount(channel);
            if (subscriptionCount)
                attributesOf["subscription_count"] = channel.Sockets.size();
            channels[name] = std::move(attributesOf);
        }
        return answer(Json {{"channels", std::move(channels)}});
    }

    // GET channels/NAME and GET channels/NAME/users.
    rest.remove_prefix(1);
    // For "presence-a/users" the name is "presence-a" and the tail "/users". A bare "channels/"
    // leaves an empty name, which the validity check refuses.
    const std::size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    if (!IsValidChannelName(name))
        return EventsApiError(400, "Invalid channel name");
    const bool isPresence = StartsWith(name, "presence-");
    const auto found = _channels.find(name);
    if (tail == "/users") {
        if (!isPresence)
            return EventsApiError(400, "Users may only be listed for presence channels");
        // The set removes duplicates from users with several sockets and sorts the ids. A channel
        // nobody is in gives an empty list, not an error.
        std::set<std::string> ids;
        if (found != _channels.end())
            for (const auto& [socket, member] : found->second.Members)
                ids.insert(member.UserId);
        Json users = Json::array();
        for (const auto& id : ids)
            users.push_back(Json {{"id", id}});
        return answer(Json {{"users", std::move(users)}});
    }
    if (!tail.empty())
        return EventsApiError(404, "Unknown events API route");
    if (userCount && !isPresence)
        return EventsApiError(400, "user_count may only be requested for presence channels");
    // A channel without subscribers is a valid question too: it is answered with occupied false
    // and counts of 0.
    Json body {{"occupied", found != _channels.end()}};
    if (userCount)
        body["user_count"] = found == _channels.end() ? 0 : UserCount(found->second);
    if (subscriptionCount)
        body["subscription_count"] = found == _channels.end() ? 0 : found->second.Sockets.size();
    return answer(body);
}

// Holds strong references to the live sockets before closing any, so that neither a closing
// socket's destruction nor a change to _sockets disturbs the loop. Entries whose socket is already
// gone are skipped and not counted. Subscriptions are not removed here; that is the work of
// Disconnected.
std::size_t RealtimeHub::CloseAll()
{
    std::vector<std::shared_ptr<Socket>> open;
    for (const auto& [id, weak] : _sockets)
        if (auto socket = weak.lock())
            open.push_back(std::move(socket));
    for (const auto& socket : open)
        socket->Close();
    _log->Info("realtime: closed " + std::to_string(open.size()) + " connections on request");
    return open.size();
}

} // namespace ruvo::devserver
