#pragma once

// The development game server: one process serving the game API (GameApi) and the realtime channel
// (RealtimeHub, WebSocket at "/app/KEY" and the events API at "/apps/ID/...") on one loopback port,
// over TLS with a local certificate authority unless plain HTTP is asked for explicitly.
//
// Data folder (made on first start): "devserver.db" (SQLite), "ca.pem" (the authority clients
// trust), "server.pem" and "server-key.pem" (0600), and "realtime.json" (0600: app id, key and
// secret of the realtime channel, for tools that trigger events). Everything is kept across
// restarts.
//
// One I/O thread runs every connection, the realtime channel, the heartbeat and the events API; a
// database thread runs the requests that use the database, one at a time. At most a few hundred
// connections are served at once (more are closed as they come); a failed accept (out of
// descriptors, say) is logged and tried again after a short wait. Stop (or destruction) ends them,
// joins the threads and closes the database.

#include "core/common/ILogger.h"
#include "devserver/RealtimeHub.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace ruvo::devserver {

struct DevServerOptions {
    std::filesystem::path DataFolder;
    // 0 picks a free port.
    std::uint16_t Port = 0;
    bool PlainHttp = false;
    // How long a request waits for a database locked by another process before it is answered 503.
    std::chrono::milliseconds DatabaseBusyWait = std::chrono::milliseconds(1000);
    // Tests: the first this many accepts fail as they do when the process is out of descriptors. (Really
    // running out in a sanitized test process also starves the sanitizers, which need descriptors for
    // their own checks and then report errors that are not there.)
    int FailedAcceptsForTesting = 0;
};

class DevServer {
public:
    // Prepares the data folder, opens the database and binds the port. std::runtime_error (with the
    // reason) when any of that fails.
    DevServer(DevServerOptions options, std::shared_ptr<ILogger> log);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Starts serving on the server's own thread.
    void Start();
    // Closes every connection, joins the thread and closes the database. Idempotent.
    void Stop();
    // Closes every realtime connection (on the server's thread; returns at once). The clients are
    // expected to connect again.
    void DropRealtimeConnections();
    // The next request that commits a turn is not answered: its connection is closed and `stop` runs
    // (on the server's thread; it must return at once). The turn stays applied, as when a server goes
    // down between its commit and its reply. Returns at once.
    void StopAfterNextTurn(std::function<void()> stop);

    std::uint16_t Port() const;
    // "https://127.0.0.1:PORT" (or "http://..."), without a trailing slash.
    std::string BaseUrl() const;
    const std::string& CaCertificatePem() const;
    const RealtimeCredentials& Realtime() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace ruvo::devserver
