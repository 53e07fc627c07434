/*
 * Runs one WebSocket at a time and turns its callbacks into state changes, protocol messages and
 * channel events. ConnectAsync opens a socket under a new generation number, the established frame
 * moves the state to Connected, and a close leads either to Disconnected or to a timer that calls
 * ConnectAsync again. Reports from the socket thread pass through PostToMain, except channel
 * events, which are handed over at once. The object must be owned by a shared_ptr, since posted
 * work and the timer hold only weak references to it.
 */
#include "services/realtime/Connection.h"

#include "core/common/LogManager.h"

#include <algorithm>

namespace ruvo {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("Pusher");
}

} // namespace

Connection::Connection(
    std::string url, net::WebSocketOptions options, std::shared_ptr<IPusherScheduler> scheduler, Handlers handlers)
    : URL(std::move(url))
    , _options(std::move(options))
    , _scheduler(std::move(scheduler))
    , _handlers(std::move(handlers))
{ }

Connection::~Connection()
{
    _reconnectTimer.reset();
    _socket.reset();
}

// Stored before the handler runs, so a handler that reads State sees the new value.
void Connection::SetState(ConnectionState state)
{
    _state.store(state);
    if (_handlers.OnStateChanged)
        _handlers.OnStateChanged(state);
}

// The checks run when the action is executed, not when it is posted, because the connection may
// have been disposed of or have opened another socket in between. For example, a close posted by
// socket 1 is ignored once the generation is 2.
void Connection::PostToMain(std::uint64_t generation, std::function<void(Connection&)> action)
{
    _scheduler->Post([weak = weak_from_this(), generation, action = std::move(action)] {
        auto self = weak.lock();
        if (!self || self->_disposed || self->_generation != generation)
            return;
        action(*self);
    });
}

void Connection::ConnectAsync()
{
    if (_disposed)
        return;
    Log()->Trace("Connecting to: " + URL);
    _reconnectTimer.reset();
    SetState(ConnectionState::Connecting);
    _allowReconnect = true;
    // The old socket goes before the number is raised; whatever it has already posted carries the
    // old number and is dropped.
    _socket.reset();
    const std::uint64_t generation = ++_generation;
    net::WebSocketCallbacks callbacks;
    callbacks.OnMessage = [this, generation](std::string text) { OnSocketMessage(generation, std::move(text)); };
    callbacks.OnOversizedMessage = [](std::size_t length) {
        Log()->Warn("Dropping a realtime frame of " + std::to_string(length) + " bytes: over the size limit");
    };
    callbacks.OnError = [this, generation](std::string message) {
        PostToMain(generation, [message = std::move(message)](Connection& self) {
            if (self._handlers.OnError)
                self._handlers.OnError(PusherException(message, ErrorCode::Unknown));
        });
    };
    callbacks.OnClose = [this, generation](std::uint16_t, std::string) {
        PostToMain(generation, [](Connection& self) { self.OnSocketClosed(); });
    };
    _socket = std::make_unique<net::WebSocket>(URL, _options, std::move(callbacks));
    _socket->ConnectAsync();
}

void Connection::OnSocketMessage(std::uint64_t generation, std::string text)
{
    try {
        std::string reason;
        auto event = PusherEvent::Parse(text, &reason);
        if (!event) {
            Log()->Warn("Dropping a realtime frame: " + reason);
            return;
        }
        // Tested before the general prefix, which this event's name matches too.
        if (event->Event == pusher::ConnectionEstablishedEvent::EventName) {
            auto established = pusher::ConnectionEstablishedEvent::Read(event->Data);
            if (!established) {
                Log()->Warn("Dropping a realtime frame: connection established without a socket id");
                return;
            }
            PostToMain(generation, [socketId = std::move(established->SocketId)](Connection& self) {
                // Disconnect may have been called while this was queued; the state is then
                // Disconnecting and must not jump to Connected.
                if (self.State() != ConnectionState::Connecting)
                    return;
                self._socketId = socketId;
                self.SetState(ConnectionState::Connected);
                if (self._handlers.OnConnected)
                    self._handlers.OnConnected();
            });
            return;
        }
        if (event->Event.starts_with(PusherEvent::PusherEventPrefix)) {
            PostToMain(generation, [event = std::move(*event)](Connection& self) {
                if (self._handlers.OnProtocolMessage)
                    self._handlers.OnProtocolMessage(event);
            });
            return;
        }
        // Not queued, so a channel event can reach its handler before a protocol message that
        // arrived earlier but still waits for the main thread.
        if (_handlers.OnChannelMessage)
            _handlers.OnChannelMessage(*event);
    } catch (const std::exception& e) {
        Log()->Warn(std::string("Dropping a realtime frame: ") + e.what());
    } catch (...) {
        Log()->Warn("Dropping a realtime frame: unknown exception");
    }
}

void Connection::OnSocketClosed()
{
    // The socket's thread has reported its last event; joining it here is quick.
    _socket.reset();
    _socketId.clear();
    SetState(ConnectionState::Disconnected);
    // Tested after Disconnected has been reported, so a handler that disposes of the connection
    // during that report also prevents the reconnection.
    if (!_allowReconnect || _disposed)
        return;
    SetState(ConnectionState::WaitingToReconnect);
    _reconnectTimer = _scheduler->After(std::chrono::milliseconds(_backOffMillis), [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self || self->_disposed || self->State() != ConnectionState::WaitingToReconnect)
            return;
        // Raised only when a wait has run out, so successive closes wait 0, 1000, 2000 and so on,
        // reaching 10000 ms at the eleventh. A cancelled wait leaves the value as it was.
        self->_backOffMillis = std::min(self->_backOffMillis + BackOffMillisIncrement, MaxBackoffMillis);
        self->ConnectAsync();
    });
}

void Connection::Disconnect()
{
    if (State() == ConnectionState::WaitingToReconnect) {
        // Nothing to close, but the reconnection that waits must not go ahead.
        _allowReconnect = false;
        _reconnectTimer.reset();
        SetState(ConnectionState::Disconnected);
        return;
    }
    if (!_socket || State() == ConnectionState::Disconnecting || State() == ConnectionState::Disconnected)
        return;
    // Cleared before closing so that OnSocketClosed stops at Disconnected. The state remains
    // Disconnecting until that report arrives.
    _allowReconnect = false;
    _socket->CloseAsync();
    SetState(ConnectionState::Disconnecting);
}

// Only the socket's existence is checked here, not whether the state is Connected.
void Connection::SendAsync(const std::string& text)
{
    if (text.empty()) {
        Log()->Warn("Ignoring attempt to send a null or empty message");
        return;
    }
    if (!_socket) {
        Log()->Warn("Ignoring attempt to send message " + PusherFrames::ForLog(text) + " while WebSocket is null");
        return;
    }
    _socket->SendAsync(text);
}

// Writes the state directly instead of through SetState, so no handler hears of it. The disposed
// flag makes actions already posted do nothing, and a later ConnectAsync returns at once.
void Connection::Dispose()
{
    _disposed = true;
    _allowReconnect = false;
    _reconnectTimer.reset();
    if (_socket)
        _socket->CloseAsync();
    _socket.reset();
    _socketId.clear();
    _state.store(ConnectionState::Disconnected);
}

} // namespace ruvo
