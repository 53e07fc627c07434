#pragma once

// Connection: one realtime connection to one URL, kept open with automatic reconnection.
//
// Owns: the current WebSocket (none between a close and the next attempt) and the pending
// reconnection timer.
//
// Threads: the connection's state is owned by the main thread: every change (the ones the socket's
// close and the "pusher:connection_established" frame cause included) is made there, after the
// socket thread has posted it through the scheduler. State may be read from any thread. On the
// socket thread the connection only reads frames: a frame that is not a protocol frame is logged and
// dropped, protocol messages ("pusher..." events) are posted to the main thread, and channel events
// go to OnChannelMessage right there. Nothing that a socket callback meets escapes it.
//
// Back-off: after a close that the connection did not ask for, it waits BackOffMillis on a
// main-thread timer (0 the first time), raises it by 1000 up to 10000 and connects again. The back-off
// of a connection object never goes down; Pusher::Connect makes a new object, which starts at 0.
// Disconnect and Dispose cancel a reconnection that is waiting, so a replaced or disconnected
// connection never opens a socket again.

#include "platform/net/WebSocket.h"
#include "services/realtime/ConnectionState.h"
#include "services/realtime/IPusherScheduler.h"
#include "services/realtime/PusherEvent.h"
#include "services/realtime/PusherException.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ruvo {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    static constexpr int MaxBackoffMillis = 10000;
    static constexpr int BackOffMillisIncrement = 1000;

    struct Handlers {
        std::function<void(const PusherException&)> OnError; // main thread
        std::function<void()> OnConnected; // main thread
        std::function<void(ConnectionState)> OnStateChanged; // main thread
        std::function<void(const PusherEvent&)> OnProtocolMessage; // main thread
        std::function<void(const PusherEvent&)> OnChannelMessage; // socket thread
    };

    Connection(
        std::string url, net::WebSocketOptions options, std::shared_ptr<IPusherScheduler> scheduler, Handlers handlers);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string URL;

    ConnectionState State() const { return _state.load(); }
    bool AllowReconnect() const { return _allowReconnect; }
    int BackOffMillis() const { return _backOffMillis; }
    const std::string& SocketId() const { return _socketId; }
    bool HasSocket() const { return _socket != nullptr; }

    // Main thread.
    void ConnectAsync();
    void Disconnect();
    void SendAsync(const std::string& text);
    // Ends the connection for good without reporting anything: cancels a waiting reconnection and
    // drops the socket. For a connection that is being replaced.
    void Dispose();

private:
    void SetState(ConnectionState state);
    void OnSocketMessage(std::uint64_t generation, std::string text); // socket thread
    void OnSocketClosed();
    void PostToMain(std::uint64_t generation, std::function<void(Connection&)> action);

    net::WebSocketOptions _options;
    std::shared_ptr<IPusherScheduler> _scheduler;
    Handlers _handlers;
    std::atomic<ConnectionState> _state {ConnectionState::Initialized};
    bool _allowReconnect = true;
    bool _disposed = false;
    int _backOffMillis = 0;
    std::string _socketId;
    // Which socket a posted report belongs to; reports of an earlier socket are ignored.
    std::uint64_t _generation = 0;
    std::shared_ptr<void> _reconnectTimer;
    // Last, so that it goes first: its thread is joined while everything it calls still exists.
    std::unique_ptr<net::WebSocket> _socket;
};

} // namespace ruvo
