#pragma once

// A WebSocket server over TLS on 127.0.0.1, with the throwaway certificates of TestCertificates, for
// tests that drive a real WebSocket client over real sockets. It records every connection (the
// upgrade's target, the text frames received) and lets the test send text frames to a connection,
// close it with a closing handshake, or drop its TCP connection without one.
//
// The server runs on its own thread; the handler's callbacks run there too and may call Send. Every
// other member may be called from any thread. Destruction stops it at once (every connection is
// dropped) and joins the thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::testing {

class LoopbackWebSocketServer {
public:
    struct Handler {
        // A client completed the upgrade: its connection number (from 0, in order) and the target.
        std::function<void(int connection, const std::string& target)> OnOpen;
        std::function<void(int connection, const std::string& text)> OnMessage;
    };

    explicit LoopbackWebSocketServer(Handler handler);
    ~LoopbackWebSocketServer();
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    // "127.0.0.1:PORT".
    std::string HostAndPort() const;

    void Send(int connection, std::string text);
    void Close(int connection);
    void Drop(int connection);

    // Connections that completed the upgrade, and of those the ones still open.
    int ConnectionCount() const;
    int OpenConnectionCount() const;
    std::string Target(int connection) const;
    std::vector<std::string> Received(int connection) const;

    // Polls the condition until it holds or the real-time limit passes; answers whether it held.
    static bool WaitFor(
        const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace ruvo::testing
