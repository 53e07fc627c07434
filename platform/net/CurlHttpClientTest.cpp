/*
 * Runs the HTTP client against loopback servers whose replies are built by a handler in each test,
 * over plain sockets and over TLS with certificates made for testing. A typical test starts a
 * server, sends a request with a completion taken from an Outcome, and polls until that completion
 * has counted itself. It then compares the request the server recorded with the reply the Outcome
 * kept. Nothing completes without a poll, so a test that must see a state before completion checks
 * it between Send and the next Poll. Servers are declared before the clients that talk to them and
 * so outlive them.
 */
#include "platform/net/CurlHttpClient.h"

#include "testing/ClosedPort.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TestCertificates.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace ruvo::net {
namespace {

using testing::LoopbackHttpServer;
using testing::TestCertificates;
using Server = LoopbackHttpServer;

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    // Iterators do not convert to a byte, so the braces pick the range constructor: one element
    // per character, with no terminating NUL added.
    return {text.begin(), text.end()};
}

// The test servers' certificates come from a private authority, so a client on the system's trust
// store would refuse them. The default size repeats the one in CurlHttpClientOptions and has to be
// changed together with it.
CurlHttpClientOptions TrustTestCa(std::size_t maxReplyBytes = 32U * 1024U * 1024U)
{
    CurlHttpClientOptions options;
    options.TrustedCertificatesPem = TestCertificates::Get().CaCertificatePem;
    options.MaxReplyBytes = maxReplyBytes;
    return options;
}

// Polls until the condition holds; a real-time bound ends a broken test instead of hanging it.
bool PollUntil(CurlHttpClient& client, const std::function<bool()>& condition)
{
    // A steady clock keeps the bound at ten seconds even when the system time is adjusted during a
    // run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first poll, so one that already holds returns true
    // without driving any exchange.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // The short wait inside Poll keeps this loop from spinning, and socket activity can end it
        // early.
        client.Poll(std::chrono::milliseconds(5));
    }
    return true;
}

// Keeps the last reply together with the number of completions, so a test can tell "not yet" (0)
// from "once" (1) and from a completion that ran twice.
struct Outcome {
    std::optional<HttpReply> Reply;
    int Calls = 0;
    IHttpTransport::Completion Completion()
    {
        // The callback holds a plain pointer to this Outcome, which must therefore stay where it
        // is until the completion has run or the exchange was aborted.
        return [this](HttpReply reply) {
            ++Calls;
            Reply = std::move(reply);
        };
    }
};

TEST(CurlHttpClient, SendsVerbHeadersInOrderAndRawBodyOverVerifiedTls)
{
    Server server(Server::Security::Tls, [](const Server::Request&) {
        Server::Reply reply;
        reply.Status = 201;
        reply.Headers
            = {{"Content-Type", "application/x-protobuf"}, {"X-Orvanta-Signature", testing::TestSecrets::Signature}};
        reply.Body = Bytes("reply-bytes");
        return reply;
    });
    CurlHttpClient client(TrustTestCa());
    HttpRequestMessage request;
    request.Method = "PUT";
    // The query and the escaped space check that the target reaches the server byte for byte,
    // neither decoded nor escaped a second time.
    request.Url = server.BaseUrl() + "/games/turn?c_nonce=1&x=%20";
    request.Headers = {{"Accept", "application/x-protobuf"}, {"Content-Type", "application/x-protobuf"},
        {"X-Orvanta-SessionToken", testing::TestSecrets::SessionToken},
        {"X-Orvanta-Signature", testing::TestSecrets::Signature}};
    // Holds a NUL, a byte outside ASCII and a CR: handling the body as text would cut it after the
    // first byte or alter it.
    request.Body = std::vector<std::uint8_t> {0x0A, 0x00, 0xFF, 0x0D};

    Outcome outcome;
    auto call = client.Send(request, outcome.Completion());
    EXPECT_EQ(outcome.Calls, 0) << "the completion never runs inside Send";
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.Calls > 0; }));

    ASSERT_EQ(server.RequestCount(), 1U);
    const auto seen = server.Requests().front();
    EXPECT_EQ(seen.Method, "PUT");
    EXPECT_EQ(seen.Target, "/games/turn?c_nonce=1&x=%20");
    EXPECT_EQ(seen.Body, *request.Body);
    EXPECT_FALSE(seen.Header("Expect")) << "small bodies skip the handshake";
    // libcurl adds headers of its own, such as Host, so only the ones set above are collected.
    // Comparing them as a list also checks their order.
    std::vector<std::string> ours;
    for (const auto& [name, value] : seen.Headers)
        if (name.starts_with("X-Orvanta") || name == "Accept" || name == "Content-Type")
            ours.push_back(name + "=" + value);
    EXPECT_EQ(ours,
        (std::vector<std::string> {"Accept=application/x-protobuf", "Content-Type=application/x-protobuf",
            std::string("X-Orvanta-SessionToken=") + testing::TestSecrets::SessionToken,
            std::string("X-Orvanta-Signature=") + testing::TestSecrets::Signature}));

    // Reply is known to be filled here, because the assertion on the poll above leaves the test
    // otherwise.
    const HttpReply& reply = *outcome.Reply;
    EXPECT_FALSE(reply.NetworkError) << reply.ErrorText;
    EXPECT_EQ(reply.StatusCode, 201);
    EXPECT_EQ(reply.Body, Bytes("reply-bytes"));
    // Asked for in lower case although the server sent mixed case: header lookup must ignore case.
    EXPECT_EQ(reply.Header("x-orvanta-signature"), testing::TestSecrets::Signature);
    // Counts the four body bytes alone, without the request line and headers.
    EXPECT_EQ(reply.BytesSent, 4);
    EXPECT_TRUE(call->IsDone());
    // "reply-bytes" is 11 bytes long, so a larger count shows that the received total covers more
    // than the body.
    EXPECT_GT(call->BytesReceived(), 11);
    // One more poll after the end must not run the completion again.
    client.Poll();
    EXPECT_EQ(outcome.Calls, 1);
}

// The first exchange is there to open the connection and finish its TLS handshake. The second can
// then be written at once, which a new connection could not do without further polls.
TEST(CurlHttpClient, SendsOnAKeptAliveConnectionBeforeTheNextPoll)
{
    // A prompt reply must be there for the poll of the next frame, so the request leaves in Send.
    Server server(Server::Security::Tls, [](const Server::Request&) {
        Server::Reply reply;
        reply.Body = Bytes("ok");
        return reply;
    });
    CurlHttpClient client(TrustTestCa());
    HttpRequestMessage request;
    request.Method = "POST";
    request.Url = server.BaseUrl() + "/games/turn";
    request.Body = Bytes("body");
    Outcome first;
    // The returned call is dropped on purpose of brevity: the exchange goes on without the caller
    // holding it.
    client.Send(request, first.Completion());
    ASSERT_TRUE(PollUntil(client, [&] { return first.Calls > 0; }));

    Outcome second;
    client.Send(request, second.Completion());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Sleeps instead of polling, since a poll here would send a request that Send had left waiting
    // and the test would pass for the wrong reason.
    while (server.RequestCount() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(server.RequestCount(), 2U) << "the second request waited for a poll";
    EXPECT_EQ(second.Calls, 0) << "the completion never runs inside Send";
    ASSERT_TRUE(PollUntil(client, [&] { return second.Calls > 0; }));
    EXPECT_EQ(second.Reply->Body, Bytes("ok"));
}

TEST(CurlHttpClient, UsesExpectContinueOnlyWhenAskedForABody)
{
    // Answers with a default reply, which arrives as status 200.
    Server server(Server::Security::Plain, [](const Server::Request&) { return Server::Reply {}; });
    CurlHttpClient client;
    struct Case {
        bool ExpectContinue;
        bool WithBody;
        bool Expected;
    };
    // The flag counts only together with a body: both set gives the header, while a body without
    // the flag or the flag without a body gives none.
    for (const Case& test : {Case {true, true, true}, Case {false, true, false}, Case {true, false, false}}) {
        HttpRequestMessage request {"POST", server.BaseUrl() + "/upload", {}, std::nullopt, test.ExpectContinue};
        if (test.WithBody)
            request.Body = std::vector<std::uint8_t>(50000, 7);
        Outcome outcome;
        client.Send(request, outcome.Completion());
        ASSERT_TRUE(PollUntil(client, [&] { return outcome.Calls > 0; }));
        EXPECT_EQ(outcome.Reply->StatusCode, 200);
        // One server records the requests of all cases, so the latest entry is the one of this
        // case.
        const auto seen = server.Requests().back();
        EXPECT_EQ(seen.Header("Expect").has_value(), test.Expected) << test.ExpectContinue << test.WithBody;
        EXPECT_EQ(seen.Body.size(), test.WithBody ? 50000U : 0U);
        // libcurl labels a POST body as a URL-encoded form by default, so the client has to
        // suppress that header.
        EXPECT_FALSE(seen.Header("Content-Type")) << "a raw body is not labelled as a form";
    }
}

TEST(CurlHttpClient, RefusesUnsendableRequestsWithoutSendingThem)
{
    Server server(Server::Security::Plain, [](const Server::Request&) { return Server::Reply {}; });
    CurlHttpClient client;
    const std::string base = server.BaseUrl();
    // Each entry has one defect: CR LF, a lone LF or a NUL in a header value, a space in a header
    // name, a space in the URL, an unsupported verb, a scheme other than http and https. The NUL
    // value is built with its length, 8, because a plain literal would end at "nul".
    const std::vector<HttpRequestMessage> cases {
        {"GET", base + "/a", {{"X-Test", "one\r\nInjected: yes"}}, std::nullopt, false},
        {"GET", base + "/a", {{"X-Test", "line\nfeed"}}, std::nullopt, false},
        {"GET", base + "/a", {{"X-Test", std::string("nul\0byte", 8)}}, std::nullopt, false},
        {"GET", base + "/a", {{"Bad Name", "v"}}, std::nullopt, false},
        {"GET", base + "/a b", {}, std::nullopt, false},
        {"TRACE", base + "/a", {}, std::nullopt, false},
        {"GET", "file:///etc/passwd", {}, std::nullopt, false},
    };
    for (const auto& request : cases) {
        Outcome outcome;
        client.Send(request, outcome.Completion());
        // Even a refusal is reported from Poll, so callers never have their completion run while
        // they are still inside Send.
        EXPECT_EQ(outcome.Calls, 0);
        ASSERT_TRUE(PollUntil(client, [&] { return outcome.Calls > 0; }));
        EXPECT_TRUE(outcome.Reply->NetworkError) << request.Url;
        EXPECT_EQ(outcome.Reply->StatusCode, 0);
    }
    // Checked after the loop, so it covers every case at once.
    EXPECT_EQ(server.RequestCount(), 0U);
    // The counterpart to the refusals: the characters '+', '/' and '=' must remain allowed in a
    // value.
    EXPECT_TRUE(IsSafeHeader("X-Orvanta-Signature", "a+b/c=="));
}

TEST(CurlHttpClient, RefusesRepliesLargerThanTheBound)
{
    Server server(Server::Security::Plain, [](const Server::Request& request) {
        Server::Reply reply;
        // Against the bound of 2048 set below, "/big" is too large with 4096 bytes, while the 1000
        // bytes of the other paths would fit.
        reply.Body.assign(request.Path() == "/big" ? 4096 : 1000, 1);
        // Only the announced length breaks the bound here, so the refusal has to come from the
        // header and not from counting bytes.
        if (request.Path() == "/lies")
            reply.Headers = {{"Content-Length", "99999999999999"}}; // announces far more than it sends
        return reply;
    });
    CurlHttpClient client(CurlHttpClientOptions {std::nullopt, 2048});
    for (const std::string path : {"/big", "/lies"}) {
        Outcome outcome;
        client.Send({"GET", server.BaseUrl() + path, {}, std::nullopt, false}, outcome.Completion());
        ASSERT_TRUE(PollUntil(client, [&] { return outcome.Calls > 0; }));
        EXPECT_TRUE(IsReplyTooLarge(*outcome.Reply)) << path << ": " << outcome.Reply->ErrorText;
        EXPECT_TRUE(outcome.Reply->Body.empty());
    }
    // Sent through the same client, which shows that refused replies leave it usable.
    Outcome fits;
    client.Send({"GET", server.BaseUrl() + "/fits", {}, std::nullopt, false}, fits.Completion());
    ASSERT_TRUE(PollUntil(client, [&] { return fits.Calls > 0; }));
    EXPECT_FALSE(fits.Reply->NetworkError);
    EXPECT_EQ(fits.Reply->Body.size(), 1000U);
}

TEST(CurlHttpClient, FillsTheCallersReceiveBufferInChunks)
{
    // Neighbouring bytes differ, so lost, repeated or misplaced data shows up in the comparison.
    // For example, index 9 gives 279, stored as 23.
    std::vector<std::uint8_t> payload(300000);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(i * 31);
    Server server(Server::Security::Tls, [&payload](const Server::Request&) {
        Server::Reply reply;
        reply.Body = payload;
        return reply;
    });
    // Counts the calls and passes them on to a bounded buffer of 1 MiB, enough for the 300000
    // bytes. The inner buffer's answers are returned unchanged, so its verdict still reaches the
    // client.
    struct CountingBuffer : IReceiveBuffer {
        BoundedReceiveBuffer Inner {1U << 20};
        int Chunks = 0;
        std::uint64_t Announced = 0;
        bool ExpectLength(std::uint64_t length) override
        {
            Announced = length;
            return Inner.ExpectLength(length);
        }
        bool Append(std::span<const std::uint8_t> chunk) override
        {
            ++Chunks;
            return Inner.Append(chunk);
        }
    };
    // The client keeps just a weak hold on the receiver, so this pointer is what keeps the buffer
    // alive during the exchange.
    auto buffer = std::make_shared<CountingBuffer>();
    CurlHttpClient client(TrustTestCa());
    Outcome outcome;
    auto call
        = client.Start({"GET", server.BaseUrl() + "/content", {}, std::nullopt, false}, buffer, outcome.Completion());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.Calls > 0; }));
    EXPECT_FALSE(outcome.Reply->NetworkError) << outcome.Reply->ErrorText;
    EXPECT_TRUE(outcome.Reply->Body.empty()) << "the body went to the caller's buffer";
    EXPECT_EQ(buffer->Inner.Bytes(), payload);
    EXPECT_EQ(buffer->Announced, payload.size());
    // The exact number depends on how the data arrives, so the test asks for no more than proof
    // that the body was not gathered into one piece.
    EXPECT_GT(buffer->Chunks, 1);
    EXPECT_FLOAT_EQ(call->DownloadProgress(), 1.0F);
}

TEST(CurlHttpClient, RefusesAPeerThatTheTrustedAuthoritiesDidNotCertify)
{
    Server server(Server::Security::Tls, [](const Server::Request&) { return Server::Reply {}; });
    CurlHttpClientOptions options;
    // Replaces the system's store with an authority that did not sign the server's certificate.
    options.TrustedCertificatesPem = TestCertificates::UntrustedCaPem();
    CurlHttpClient client(options);
    Outcome outcome;
    client.Send({"GET", server.BaseUrl() + "/x", {}, std::nullopt, false}, outcome.Completion());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.Calls > 0; }));
    EXPECT_TRUE(outcome.Reply->NetworkError);
    EXPECT_EQ(outcome.Reply->StatusCode, 0);
    // The handshake fails before any HTTP is written, so the server never sees the request.
    EXPECT_EQ(server.RequestCount(), 0U);
}

// The kinds of failure the client explains to whoever runs it come out of the transport as such, over
// real sockets.
TEST(CurlHttpClient, TellsTheKindOfEachConnectionFailure)
{
    Server plain(Server::Security::Plain, [](const Server::Request&) { return Server::Reply {}; });
    Server tls(Server::Security::Tls, [](const Server::Request&) { return Server::Reply {}; });
    // Keeps everything from "://" on and puts the other scheme in front, so the client speaks the
    // wrong protocol to a live port. A URL without "://" would make substr throw.
    const auto withScheme
        = [](const std::string& url, const std::string& scheme) { return scheme + url.substr(url.find("://")) + "/x"; };
    struct Case {
        const char* What;
        std::string Url;
        std::optional<std::string> TrustedCa;
        NetworkFailure Expected;
    };
    // The last entry is the control: it shows that the same setup reports no failure when
    // authority and scheme are right.
    const std::vector<Case> cases {
        {"a port nothing listens on", "https://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/x",
            TestCertificates::Get().CaCertificatePem, NetworkFailure::Refused},
        {"https to a plain HTTP server", withScheme(plain.BaseUrl(), "https"), TestCertificates::Get().CaCertificatePem,
            NetworkFailure::TlsHandshake},
        {"http to an HTTPS server", withScheme(tls.BaseUrl(), "http"), TestCertificates::Get().CaCertificatePem,
            NetworkFailure::NoReply},
        {"a certificate of an authority not trusted", tls.BaseUrl() + "/x", TestCertificates::UntrustedCaPem(),
            NetworkFailure::UntrustedPeer},
        {"an exchange that works", tls.BaseUrl() + "/x", TestCertificates::Get().CaCertificatePem,
            NetworkFailure::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The trusted authority is fixed when a client is built, so each case needs its own.
        CurlHttpClientOptions options;
        options.TrustedCertificatesPem = c.TrustedCa;
        CurlHttpClient client(options);
        Outcome outcome;
        client.Send({"GET", c.Url, {}, std::nullopt, false}, outcome.Completion());
        ASSERT_TRUE(PollUntil(client, [&] { return outcome.Calls > 0; }));
        // The flag and the kind must agree: NetworkError is set exactly when a failure other than
        // None is expected.
        EXPECT_EQ(outcome.Reply->NetworkError, c.Expected != NetworkFailure::None) << outcome.Reply->ErrorText;
        EXPECT_EQ(outcome.Reply->Failure, c.Expected) << outcome.Reply->ErrorText;
    }
}

// As the idle waiter of a world whose frames wait for work, the client ends the wait when a reply comes in
// and when another thread posts work for the main thread.
TEST(CurlHttpClient, EndsTheWorldsWaitBetweenFramesOnAReplyAndOnAPost)
{
    Server server(Server::Security::Tls, [](const Server::Request&) {
        // Delays the reply so that the client has a real wait to be woken from.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Server::Reply reply;
        reply.Body = Bytes("late");
        return reply;
    });
    engine::WorldOptions worldOptions;
    worldOptions.Preferences = engine::Preferences::InMemory();
    engine::World world(std::move(worldOptions));
    CurlHttpClient client(TrustTestCa());
    // The client is the world's idle waiter only while this hook lives, so it has to be kept until
    // the end of the test.
    auto hook = client.PollEachFrame(world);
    // Returns how long one wait took. A wait that nothing ends lasts the full 30 seconds and fails
    // the 20-second limit, which leaves ample room for a slow machine.
    const auto waited = [&world] {
        const auto start = std::chrono::steady_clock::now();
        world.WaitBetweenFrames(std::chrono::seconds(30));
        return std::chrono::steady_clock::now() - start;
    };

    Outcome outcome;
    client.Send({"GET", server.BaseUrl() + "/slow", {}, std::nullopt, false}, outcome.Completion());
    // Connecting, the TLS handshake and the reply can each wake the loop, so several rounds may
    // pass before completion; 20 bounds them.
    for (int i = 0; i < 20 && outcome.Calls == 0; ++i) {
        EXPECT_LT(waited(), std::chrono::seconds(20)) << "socket activity ends the wait";
        // The wait does not read the sockets. Without this poll the exchange would make no
        // progress.
        client.Poll();
    }
    ASSERT_EQ(outcome.Calls, 1);
    EXPECT_EQ(outcome.Reply->Body, Bytes("late"));

    // No exchange is left by now, so no socket activity can be mistaken for the post.
    std::thread poster([&world] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        world.MainThread().Post([] {});
    });
    EXPECT_LT(waited(), std::chrono::seconds(20)) << "with no exchange, a post ends the wait";
    // Reached even when the check above fails, because EXPECT does not leave the test. Destroying
    // a thread that was not joined would terminate the process.
    poster.join();
    world.MainThread().Drain();
}

TEST(CurlHttpClient, ReportsProgressOfAStalledReplyAndAbortsItSilently)
{
    Server server(Server::Security::Plain, [](const Server::Request&) {
        Server::Reply reply;
        reply.Headers = {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}};
        reply.Body.assign(100, 9);
        // Sends 50 of the 100 announced bytes and then falls silent, which holds the progress at
        // 0.5 and the exchange open.
        reply.Behaviour = Server::Reply::Kind::Stall;
        reply.StallAfterBodyBytes = 50;
        return reply;
    });
    CurlHttpClient client;
    Outcome outcome;
    auto buffer = std::make_shared<BoundedReceiveBuffer>(1000);
    auto call
        = client.Start({"GET", server.BaseUrl() + "/slow", {}, std::nullopt, false}, buffer, outcome.Completion());
    // Waits for the first half of the body, by which time the status line and headers have arrived
    // too.
    ASSERT_TRUE(PollUntil(client, [&] { return call->DownloadProgress() >= 0.5F; }));
    EXPECT_EQ(call->StatusCode(), 200);
    EXPECT_EQ(call->ResponseHeader("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_FALSE(call->IsDone());
    const auto received = call->BytesReceived();
    for (int i = 0; i < 5; ++i)
        client.Poll(std::chrono::milliseconds(2));
    EXPECT_EQ(call->BytesReceived(), received) << "a silent peer adds no progress";

    // Takes effect at once, without a poll: the call is done and no longer counted as active. The
    // poll after it shows that no completion was left queued.
    call->Abort();
    EXPECT_TRUE(call->IsDone());
    EXPECT_EQ(client.ActiveCount(), 0U);
    client.Poll();
    EXPECT_EQ(outcome.Calls, 0) << "an aborted exchange is never completed";
}

} // namespace
} // namespace ruvo::net
