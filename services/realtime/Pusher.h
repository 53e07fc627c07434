#pragma once

// Pusher: the client side of the realtime protocol (version 5) over a secure WebSocket: one
// connection with automatic reconnection, a table of channels that is subscribed again at every
// established connection, authorization of private and presence channels, dispatch of received
// messages to their channel, pings and client events.
//
// Threads: everything but channel-event dispatch runs on the main thread: the connection reports its
// state, protocol messages and errors there (Connection), and the authorizer is called there, never
// under a lock. Channel events ("event" not beginning with "pusher") are dispatched on the socket
// thread: the channel is looked up under the table's lock and its listeners are called after the
// lock is released. The table's lock is never held while a socket is destroyed or a listener runs.
//
// Authorization replies are used only for what they were asked for: the channel object that is
// still in the table under that name, on the connection whose socket id was sent. Any other reply is
// dropped without sending anything.

#include "core/common/messages/Error.h"
#include "services/network/NetworkEvent.h"
#include "services/realtime/Channel.h"
#include "services/realtime/Connection.h"
#include "services/realtime/IAuthorizer.h"
#include "services/realtime/IPusherScheduler.h"
#include "services/realtime/PusherEndpoint.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class Pusher : public EventEmitter {
public:
    using SubscribeCallback = std::function<void(ErrorPtr error, const std::shared_ptr<Channel>& channel)>;

    // The authorizer may be null (then only public channels can be made); it must outlive the client.
    Pusher(IAuthorizer* authorizer, std::shared_ptr<IPusherScheduler> scheduler, PusherEndpoint endpoint);
    ~Pusher() override;

    void Connect(const std::optional<std::string>& applicationKey, const std::optional<std::string>& cluster);
    void Disconnect();
    // Disconnects and lets the connection go for good: no reconnection, no further reports, and the
    // socket thread is gone when this returns.
    void ShutDown();

    std::shared_ptr<Channel> CreateAndSubscribe(const std::string& channelName, SubscribeCallback callback = {});
    std::shared_ptr<Channel> CreateAndSubscribePrivateChannel(
        const std::string& channelName, SubscribeCallback callback = {});
    std::shared_ptr<Channel> CreateAndSubscribePresenceChannel(
        const std::string& channelName, SubscribeCallback callback = {});
    std::shared_ptr<Channel> Create(const std::string& channelName);
    std::shared_ptr<Channel> CreatePrivateChannel(const std::string& channelName);
    std::shared_ptr<Channel> CreatePresenceChannel(const std::string& channelName);

    std::shared_ptr<Channel> GetChannel(const std::string& name) const;
    std::vector<std::shared_ptr<Channel>> Channels() const;

    void SubscribeToChannel(const std::shared_ptr<Channel>& channel, SubscribeCallback callback = {});
    void Unsubscribe(Channel* channel, bool remove);
    // Unsubscribes every channel and empties the table, so that no later connection subscribes them.
    void RemoveAllChannels();
    void Send(const std::string& channelName, std::string_view eventName, const nlohmann::json& data);
    void SendPing();

    // The connection's socket id; none without a connection.
    std::optional<std::string> SocketId() const;
    // The connection's state; Disconnected without a connection. Main thread (the connection's own
    // State may be read anywhere).
    ConnectionState State() const;
    bool HasConnection() const { return _connection != nullptr; }
    const std::optional<std::string>& ApplicationKey() const { return _applicationKey; }
    const Connection* CurrentConnection() const { return _connection.get(); }

    NetworkEvent<PusherException> Error;
    NetworkEvent<std::string> Connected; // the socket id
    NetworkEvent<ConnectionState> ConnectionStateChanged;

private:
    std::shared_ptr<Channel> CreateChannel(ChannelType type, const std::string& channelName);
    std::shared_ptr<Channel> CreateAndSubscribeChannel(ChannelType type, const std::string& name, SubscribeCallback);
    void RemoveFromTable(const Channel* channel);
    bool HoldsChannel(const Channel* channel) const;
    void SendFrame(const std::string& frame);
    void OnStateChanged(ConnectionState state);
    void OnProtocolMessage(const PusherEvent& event);
    void OnChannelMessage(const PusherEvent& event); // socket thread

    IAuthorizer* _authorizer;
    std::shared_ptr<IPusherScheduler> _scheduler;
    PusherEndpoint _endpoint;
    std::optional<std::string> _applicationKey;
    // The missing host is said once: the watchdog asks to connect every few seconds.
    bool _missingHostReported = false;
    mutable std::mutex _channelsLock;
    std::map<std::string, std::shared_ptr<Channel>> _channels;
    // Authorization replies check it: a reply that arrives after the client is gone does nothing.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    // Last, so that it goes first: the socket thread is joined while the table still exists.
    std::shared_ptr<Connection> _connection;
};

} // namespace ruvo
