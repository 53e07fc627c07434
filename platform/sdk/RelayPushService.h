#pragma once

// RelayPushService: this machine's stand-in for a phone's push service. A phone's operating system gives the app a
// push token and wakes it with the payloads that the game server sends to that token; here the development server
// relays them instead, over its realtime hub: the device subscribes the public channel "push-<token>" and every
// "push" event on it is one payload (the JSON text a platform SDK would hand over). The token is the capability:
// 128 random bits, unguessable, known only to the device and to the server it was given to at device open.
//
// Owns: a supervisor thread that keeps one WebSocket to the hub open: it connects, subscribes, and after a drop or a
// failed attempt waits (FirstRetryWait, doubling up to MaxRetryWait, back to the first once subscribed again) and
// connects anew. It sleeps on a condition variable between attempts; nothing polls.
//
// Threads: construct, Start and destroy on the main thread. Payloads are read on the socket thread and handed, in
// arrival order, to the poster (the world's main-thread queue in the host), whose actions call OnPush unless the
// service has been destroyed meanwhile. The destructor closes the connection and joins the supervisor thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace ruvo::sdk {

class RelayPushService {
public:
    // The deployment setting that turns the stand-in on: the hub's WebSocket URL
    // ("wss://host:port/app/KEY?protocol=7"). The development server writes it into its client settings.
    static constexpr const char* UrlVariable = "RUVO_PUSH_RELAY_URL";
    // Where the host keeps the device's token, so that it stays the same for the life of the data folder.
    static constexpr const char* TokenPreferenceKey = "RelayPush.Token";
    static constexpr const char* PushEventName = "push";
    static constexpr std::size_t TokenBytes = 16;

    // A token as NewToken makes them and the server accepts them: 32 to 128 lower-case hex digits.
    static bool IsValidToken(std::string_view token);
    static std::string NewToken();
    static std::string ChannelFor(std::string_view token) { return "push-" + std::string(token); }

    struct Options {
        std::string Url;
        std::string Token; // IsValidToken
        // Trust anchors in PEM form in place of the system's store (the development server's own CA).
        std::optional<std::string> TrustedCertificatesPem;
        std::chrono::milliseconds FirstRetryWait {250};
        std::chrono::milliseconds MaxRetryWait {4000};
    };
    using MainThreadPoster = std::function<void(std::function<void()>)>;
    using PushHandler = std::function<void(const std::string& payloadJson)>;

    RelayPushService(Options options, MainThreadPoster post, PushHandler onPush);
    ~RelayPushService();
    RelayPushService(const RelayPushService&) = delete;
    RelayPushService& operator=(const RelayPushService&) = delete;

    const std::string& Token() const { return _options.Token; }
    // Starts the supervisor once; later calls do nothing.
    void Start();

    // Any thread: whether the channel is subscribed now, and how many subscriptions have succeeded so far.
    bool IsSubscribed() const;
    int Subscriptions() const;

private:
    struct Connection;
    void Supervise();
    void OnMessage(Connection& connection, const std::string& text); // socket thread

    Options _options;
    MainThreadPoster _post;
    PushHandler _onPush;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    mutable std::mutex _lock;
    std::condition_variable _wake;
    bool _stopping = false;
    bool _subscribed = false;
    int _subscriptions = 0;
    std::thread _supervisor;
};

} // namespace ruvo::sdk
