#include "platform/net/WebSocket.h"

#include "testing/LoopbackWebSocketServer.h"
#include "testing/TestCertificates.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace ruvo::net {
namespace {

using testing::LoopbackWebSocketServer;

// What the socket thread reported, read by the test thread.
struct Journal {
    std::mutex Lock;
    std::vector<std::string> Messages;
    std::vector<std::string> Errors;
    std::vector<std::size_t> Oversized;
    int Opens = 0;
    int Closes = 0;

    WebSocketCallbacks Callbacks()
    {
        WebSocketCallbacks callbacks;
        callbacks.OnOpen = [this] {
            std::lock_guard lock(Lock);
            ++Opens;
        };
        callbacks.OnMessage = [this](std::string text) {
            std::lock_guard lock(Lock);
            Messages.push_back(std::move(text));
        };
        callbacks.OnOversizedMessage = [this](std::size_t length) {
            std::lock_guard lock(Lock);
            Oversized.push_back(length);
        };
        callbacks.OnError = [this](std::string message) {
            std::lock_guard lock(Lock);
            Errors.push_back(std::move(message));
        };
        callbacks.OnClose = [this](std::uint16_t, std::string) {
            std::lock_guard lock(Lock);
            ++Closes;
        };
        return callbacks;
    }
    template<class F> auto Read(F read)
    {
        std::lock_guard lock(Lock);
        return read(*this);
    }
};

WebSocketOptions TrustingTestCa()
{
    WebSocketOptions options;
    options.TrustedCertificatesPem = testing::TestCertificates::Get().CaCertificatePem;
    return options;
}

TEST(WebSocket, ExchangesTextFramesOverVerifiedTlsAndClosesOnce)
{
    LoopbackWebSocketServer server({{}, {}});
    Journal journal;
    WebSocket socket("wss://" + server.HostAndPort() + "/app/key?protocol=5", TrustingTestCa(), journal.Callbacks());
    socket.ConnectAsync();
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Opens; }) == 1; }));
    EXPECT_EQ(socket.ReadyState(), WebSocketState::Open);
    EXPECT_EQ(server.Target(0), "/app/key?protocol=5");

    socket.SendAsync("hello");
    socket.SendAsync("again");
    server.Send(0, "from server");
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return server.Received(0).size() == 2; }));
    EXPECT_EQ(server.Received(0), (std::vector<std::string> {"hello", "again"}));
    ASSERT_TRUE(
        LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Messages.size(); }) == 1; }));

    socket.CloseAsync();
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Closes; }) == 1; }));
    EXPECT_EQ(socket.ReadyState(), WebSocketState::Closed);
    EXPECT_TRUE(journal.Read([](auto& j) { return j.Errors.empty(); }));
    EXPECT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return server.OpenConnectionCount() == 0; }));
}

TEST(WebSocket, RefusesAServerItsTrustAnchorsDoNotVouchFor)
{
    LoopbackWebSocketServer server({{}, {}});
    Journal journal;
    WebSocketOptions options;
    options.TrustedCertificatesPem = testing::TestCertificates::UntrustedCaPem();
    WebSocket socket("wss://" + server.HostAndPort() + "/", options, journal.Callbacks());
    socket.ConnectAsync();
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Closes; }) == 1; }));
    EXPECT_EQ(journal.Read([](auto& j) { return j.Errors.size(); }), 1U);
    EXPECT_EQ(journal.Read([](auto& j) { return j.Opens; }), 0);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST(WebSocket, SkipsAMessageOverTheLimitAndStaysOpen)
{
    LoopbackWebSocketServer server({{}, {}});
    Journal journal;
    auto options = TrustingTestCa();
    options.MaxMessageBytes = 1000;
    WebSocket socket("wss://" + server.HostAndPort() + "/", options, journal.Callbacks());
    socket.ConnectAsync();
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Opens; }) == 1; }));

    server.Send(0, std::string(100'000, 'x'));
    server.Send(0, "small");
    ASSERT_TRUE(
        LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Messages.size(); }) == 1; }));
    EXPECT_EQ(journal.Read([](auto& j) { return j.Messages.front(); }), "small");
    EXPECT_EQ(journal.Read([](auto& j) { return j.Oversized; }), std::vector<std::size_t> {100'000});
    EXPECT_EQ(socket.ReadyState(), WebSocketState::Open);
    EXPECT_EQ(journal.Read([](auto& j) { return j.Closes; }), 0);
}

TEST(WebSocket, ADroppedConnectionIsReportedAsAnErrorThenOneClose)
{
    LoopbackWebSocketServer server({{}, {}});
    Journal journal;
    WebSocket socket("wss://" + server.HostAndPort() + "/", TrustingTestCa(), journal.Callbacks());
    socket.ConnectAsync();
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Opens; }) == 1; }));
    server.Drop(0);
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Closes; }) == 1; }));
    EXPECT_EQ(journal.Read([](auto& j) { return j.Errors.size(); }), 1U);
    EXPECT_EQ(socket.ReadyState(), WebSocketState::Closed);
}

TEST(WebSocket, AcceptsOnlySecureUrls)
{
    struct Case {
        const char* Url;
        bool Accepted;
    };
    for (const Case& c : {Case {"wss://host/app/k?x=1", true}, Case {"wss://host:8443", true},
             Case {"ws://host/app", false}, Case {"https://host/", false}, Case {"wss://", false},
             Case {"wss://user@host/", false}, Case {"wss://host:port/", false}, Case {"wss://ho st/", false}}) {
        EXPECT_EQ(WebSocketUrl::Parse(c.Url).has_value(), c.Accepted) << c.Url;
    }
    const auto parts = WebSocketUrl::Parse("wss://host?q=1");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->Port, "443");
    EXPECT_EQ(parts->Target, "/?q=1");

    Journal journal;
    WebSocket socket("ws://127.0.0.1:1/", {}, journal.Callbacks());
    socket.ConnectAsync();
    ASSERT_TRUE(LoopbackWebSocketServer::WaitFor([&] { return journal.Read([](auto& j) { return j.Closes; }) == 1; }));
    EXPECT_EQ(journal.Read([](auto& j) { return j.Errors; }), std::vector<std::string> {"not a wss URL"});
}

} // namespace
} // namespace ruvo::net
