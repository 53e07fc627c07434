/*
 * Keeps a relay connection open and hands the pushes of the token's channel to the main thread. A
 * supervisor thread connects, sends queued frames and, once the connection ends, waits and
 * connects afresh until the service is destroyed. The socket's callbacks run the protocol: an
 * established connection is answered with a subscribe frame and a ping with a pong, both through
 * the connection's outbox. One lock guards the outbox, the stop flag and the subscription state,
 * and a condition variable wakes the supervisor when there is something to act on.
 */
#include "platform/sdk/RelayPushService.h"

#include "platform/crypto/HexDigit.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Console.h"
#include "platform/net/WebSocket.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace ruvo::sdk {

struct RelayPushService::Connection {
    std::unique_ptr<net::WebSocket> Socket;
    // Guarded by the service's lock: frames for the supervisor to send (a socket's own thread may not send), and
    // whether the connection has ended.
    std::vector<std::string> Outbox;
    bool Closed = false;
};

// Accepts lowercase hex only, from the length NewToken produces (two digits per byte) up to 128
// characters.
bool RelayPushService::IsValidToken(std::string_view token)
{
    return token.size() >= 2 * TokenBytes && token.size() <= 128 && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

std::string RelayPushService::NewToken()
{
    std::array<std::uint8_t, TokenBytes> bytes {};
    crypto::FillSecureRandom(bytes);
    return crypto::LowerHex(bytes);
}

RelayPushService::RelayPushService(Options options, MainThreadPoster post, PushHandler onPush)
    : _options(std::move(options))
    , _post(std::move(post))
    , _onPush(std::move(onPush))
{ }

// The stop flag is set under the lock so that the supervisor cannot check it, miss the
// notification and then sleep on. Joining keeps the members alive until that thread has finished
// with them.
RelayPushService::~RelayPushService()
{
    *_alive = false;
    {
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _wake.notify_all();
    if (_supervisor.joinable())
        _supervisor.join();
}

// A repeated call does nothing, because the first thread stays joinable until the destructor joins
// it.
void RelayPushService::Start()
{
    if (!_supervisor.joinable())
        _supervisor = std::thread([this] { Supervise(); });
}

bool RelayPushService::IsSubscribed() const
{
    std::lock_guard lock(_lock);
    return _subscribed;
}

int RelayPushService::Subscriptions() const
{
    std::lock_guard lock(_lock);
    return _subscriptions;
}

void RelayPushService::Supervise()
{
    net::WebSocketOptions socketOptions;
    socketOptions.TrustedCertificatesPem = _options.TrustedCertificatesPem;
    auto wait = _options.FirstRetryWait;
    std::unique_lock lock(_lock);
    while (!_stopping) {
        Connection connection;
        // The count is compared rather than the flag, because OnClose has usually cleared the flag
        // by the time the connection is judged.
        const int subscribedBefore = _subscriptions;
        lock.unlock();
        net::WebSocketCallbacks callbacks;
        callbacks.OnMessage = [this, &connection](std::string text) { OnMessage(connection, text); };
        callbacks.OnClose = [this, &connection](std::uint16_t, std::string) {
            {
                std::lock_guard closed(_lock);
                connection.Closed = true;
                _subscribed = false;
            }
            _wake.notify_all();
        };
        connection.Socket = std::make_unique<net::WebSocket>(_options.Url, socketOptions, std::move(callbacks));
        connection.Socket->ConnectAsync();
        lock.lock();
        while (!_stopping && !connection.Closed) {
            _wake.wait(lock, [&] { return _stopping || connection.Closed || !connection.Outbox.empty(); });
            // Takes the whole outbox under the lock and sends without it, so callbacks can queue
            // more frames meanwhile.
            auto outbox = std::exchange(connection.Outbox, {});
            lock.unlock();
            for (auto& frame : outbox)
                connection.Socket->SendAsync(std::move(frame));
            lock.lock();
        }
        const bool stopping = _stopping;
        // A connection that reached its channel starts the waits over.
        if (_subscriptions != subscribedBefore)
            wait = _options.FirstRetryWait;
        lock.unlock();
        if (stopping)
            connection.Socket->CloseAsync();
        // The callbacks refer to this round's connection and take the lock, so the socket goes
        // first, while the outbox still exists and the lock is free.
        connection.Socket.reset();
        lock.lock();
        // Cleared here too, since a stop can end the loop above before OnClose has run.
        _subscribed = false;
        if (_stopping)
            break;
        engine::Console::Log(
            "push relay: the connection ended; connecting again in " + std::to_string(wait.count()) + " ms");
        // Only a stop cuts this wait short. With a first wait of 1000 ms and a maximum of 5000,
        // failed attempts wait 1000, 2000, 4000 and then 5000 ms.
        _wake.wait_for(lock, wait, [this] { return _stopping; });
        wait = std::min(wait * 2, _options.MaxRetryWait);
    }
}

void RelayPushService::OnMessage(Connection& connection, const std::string& text)
{
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so is ignored.
    auto frame = nlohmann::json::parse(text, nullptr, false);
    if (!frame.is_object() || !frame.contains("event") || !frame["event"].is_string())
        return;
    const auto event = frame["event"].get<std::string>();
    const std::string channel = ChannelFor(_options.Token);
    std::optional<std::string> reply;
    if (event == "pusher:connection_established") {
        reply = nlohmann::json {{"event", "pusher:subscribe"}, {"data", {{"channel", channel}}}}.dump();
    } else if (event == "pusher:ping") {
        reply = nlohmann::json {{"event", "pusher:pong"}, {"data", nlohmann::json::object()}}.dump();
    } else if (event == "pusher_internal:subscription_succeeded" && frame.value("channel", "") == channel) {
        std::lock_guard lock(_lock);
        _subscribed = true;
        ++_subscriptions;
    } else if (event == PushEventName && frame.value("channel", "") == channel && frame.contains("data")
        && frame["data"].is_string()) {
        // In arrival order onto the main thread; a payload that arrives as the service goes is dropped there.
        _post([alive = std::weak_ptr<bool>(_alive), this, payload = frame["data"].get<std::string>()] {
            // The flag is tested before any member is touched, as the service may be gone when
            // this runs.
            if (auto flag = alive.lock(); flag && *flag && _onPush)
                _onPush(payload);
        });
    }
    if (reply) {
        {
            std::lock_guard lock(_lock);
            connection.Outbox.push_back(std::move(*reply));
        }
        _wake.notify_all();
    }
}

} // namespace ruvo::sdk
