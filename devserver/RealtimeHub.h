#pragma once

// The realtime channel server of the development server: the channel protocol (version 5 frames;
// the reference JavaScript client's version 7 speaks the same frames for what is used here), private
// channels authorized with "key:" + hex HMAC-SHA256 of "socket_id:channel" under the app secret
// (presence channels add ":channel_data"), ping and pong, presence members, client events on private
// and presence channels, and the HTTP events API that server libraries use to trigger events and to
// query channels (a query signed with the app secret, the body's MD5 in the query).
//
// Frames from sockets are outside input: each bad frame is answered with a "pusher:error" frame and a
// log line, never a crash; the socket stays open. Runs on the server's one I/O thread: no locks.

#include "core/common/ILogger.h"
#include "devserver/RequestReader.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::devserver {

struct RealtimeCredentials {
    std::string AppId;
    std::string Key;
    std::string Secret;
};

struct HttpResult {
    int Status = 200;
    std::string ContentType = "application/json";
    std::vector<std::uint8_t> Body;
    std::vector<std::pair<std::string, std::string>> Headers;
};

class RealtimeHub {
public:
    // One connected socket, as the server's WebSocket session shows it to the hub.
    class Socket {
    public:
        virtual ~Socket() = default;
        virtual void SendText(std::string frame) = 0;
        virtual void Close() = 0;
        std::string SocketId;
    };

    static constexpr int ActivityTimeoutSeconds = 120;
    static constexpr std::size_t MaxEventDataBytes = 10U * 1024U;
    // What PublishOrKeep keeps of a channel nobody is subscribed to: the latest events, each for a while.
    static constexpr std::size_t KeptEventsPerChannel = 16;
    static constexpr std::chrono::seconds KeptEventLife {60};

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `now` (the steady clock when none) tells the age of kept events.
    RealtimeHub(RealtimeCredentials credentials, std::shared_ptr<ILogger> log, Clock now = {});

    const RealtimeCredentials& Credentials() const { return _credentials; }

    // "key:" + hex HMAC-SHA256 of "socket_id:channel" (":channel_data" when given) under the secret.
    std::string ChannelAuth(std::string_view socketId, std::string_view channel,
        std::optional<std::string_view> channelData = std::nullopt) const;
    static bool IsValidChannelName(std::string_view name);
    static bool IsValidSocketId(std::string_view socketId);

    // The WebSocket's target ("/app/KEY?protocol=5..."): none when it may connect, else the error
    // frame to send before closing.
    std::optional<std::string> CheckConnectTarget(std::string_view target) const;
    // Registers the socket (giving it an id) and sends "pusher:connection_established".
    void Connected(const std::shared_ptr<Socket>& socket);
    void Disconnected(Socket& socket);
    void OnFrame(Socket& socket, std::string_view text);

    // Sends an event to every subscriber of the channel but the excluded socket; the count reached.
    std::size_t Publish(std::string_view channel, std::string_view event, std::string_view data,
        std::optional<std::string_view> excludeSocketId = std::nullopt);
    // Publish, but an event that reached nobody is kept for the channel (the latest KeptEventsPerChannel, each for
    // KeptEventLife) and sent to the next socket that subscribes it, after its subscription succeeded, in order,
    // once. For the channels that stand in for a phone's push service, which holds a notification while the device
    // is away (reconnecting, or its server just restarted) and hands it over when the device is back; a plain
    // channel event is lost when nobody listens.
    std::size_t PublishOrKeep(std::string_view channel, std::string_view event, std::string_view data);

    // POST /apps/{id}/events and /apps/{id}/batch_events; GET /apps/{id}/channels (the occupied
    // channels, "filter_by_prefix", "info" user_count for presence channels and subscription_count),
    // /apps/{id}/channels/{name} ("occupied" and the same counts) and /apps/{id}/channels/{name}/users
    // (presence channels: each user's id once).
    bool IsEventsApiRoute(const ApiRequest& request) const;
    HttpResult HandleEventsApi(const ApiRequest& request);

    std::size_t SubscriberCount(std::string_view channel) const;
    // Closes every open connection (a test of the clients' reconnection); the number closed.
    std::size_t CloseAll();

private:
    struct Member {
        std::string UserId;
        std::string UserInfoJson;
    };
    struct Channel {
        std::set<Socket*> Sockets;
        // Presence: member by socket.
        std::map<Socket*, Member> Members;
    };
    struct KeptEvent {
        std::chrono::steady_clock::time_point At;
        std::string Frame;
    };

    void HandleFrame(Socket& socket, std::string_view text);
    void SendError(Socket& socket, std::string_view message, std::optional<int> code = std::nullopt);
    void Subscribe(Socket& socket, const std::string& channel, const std::string& auth,
        const std::optional<std::string>& channelData);
    void Unsubscribe(Socket& socket, const std::string& channel, bool notify);
    std::string PresenceData(const Channel& channel) const;
    HttpResult EventsApiError(int status, std::string_view message);
    // `rest` is what follows "channels" in the route ("", "/NAME" or "/NAME/users").
    HttpResult QueryChannels(std::string_view rest, std::string_view info, std::string_view prefix);
    static std::size_t UserCount(const Channel& channel);

    RealtimeCredentials _credentials;
    std::shared_ptr<ILogger> _log;
    std::map<std::string, std::weak_ptr<Socket>, std::less<>> _sockets;
    std::map<std::string, Channel, std::less<>> _channels;
    // Events kept for channels nobody was subscribed to, oldest first.
    std::map<std::string, std::deque<KeptEvent>, std::less<>> _kept;
    Clock _now;
    std::uint64_t _nextSocket = 1;
};

} // namespace ruvo::devserver
