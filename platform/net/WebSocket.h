#pragma once

// WebSocket: one client connection over TLS ("wss://host[:port]/path?query"), text frames only.
//
// Owns: its own socket thread (an I/O loop started by ConnectAsync), the TLS stream and the queue of
// frames waiting to be written.
//
// Threads: ConnectAsync, SendAsync, CloseAsync and the destructor may be called from any thread but
// the socket thread; ReadyState from any thread. Every callback runs on the socket thread, one at a
// time, and never after the destructor has returned. The destructor stops the loop at once (an open
// connection is dropped without a closing handshake; call CloseAsync first for a clean close) and
// joins the thread, so it must not run inside a callback nor while holding a lock a callback takes.
// After CloseAsync it first waits up to GracefulCloseWait for the closing handshake to end.
//
// Guarantees:
// - The peer's certificate chain and host name are always verified (against the system's trust store,
//   or against the PEM bundle of the options instead); a failed check ends the attempt with OnError
//   and OnClose. Only "wss" URLs are accepted.
// - A message longer than MaxMessageBytes is read through and dropped (OnOversizedMessage), and the
//   connection stays open; no message larger than the limit is ever held in memory.
// - A failed or lost connection always ends with exactly one OnClose; OnError, when it comes, comes
//   before it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::net {

enum class WebSocketState { Connecting, Open, Closing, Closed };

struct WebSocketOptions {
    // Trust anchors in PEM form used in place of the system's trust store (a test's own CA).
    std::optional<std::string> TrustedCertificatesPem;
    std::size_t MaxMessageBytes = 1024U * 1024U;
    // Time allowed for name resolution, TCP, TLS and the upgrade together.
    std::chrono::seconds HandshakeTimeout {30};
};

struct WebSocketCallbacks {
    std::function<void()> OnOpen;
    std::function<void(std::string text)> OnMessage;
    // A message over the size limit was skipped; its length as far as it was read.
    std::function<void(std::size_t length)> OnOversizedMessage;
    std::function<void(std::string message)> OnError;
    // The peer's close code (1006 when the connection was lost without one) and reason.
    std::function<void(std::uint16_t code, std::string reason)> OnClose;
};

// The parts of a "wss" URL, or none when it is not one.
struct WebSocketUrl {
    std::string Host;
    std::string Port;
    std::string Target; // path and query, "/" at least

    static std::optional<WebSocketUrl> Parse(std::string_view url);
};

class WebSocket {
public:
    static constexpr std::chrono::milliseconds GracefulCloseWait {250};

    WebSocket(std::string url, WebSocketOptions options, WebSocketCallbacks callbacks);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    const std::string& Url() const { return _url; }
    WebSocketState ReadyState() const;

    // Starts the connection once; later calls do nothing. A URL that is not "wss" ends at once (on the
    // socket thread) with OnError and OnClose.
    void ConnectAsync();
    // Queues a text frame; ignored unless the connection is open.
    void SendAsync(std::string text);
    // Starts the closing handshake (code 1000); OnClose follows. Does nothing once closing or closed.
    void CloseAsync();

private:
    struct Impl;
    std::string _url;
    std::shared_ptr<Impl> _impl;
};

} // namespace ruvo::net
