// The execution of one request over real sockets: the client's libcurl adapter against a TLS server
// on 127.0.0.1, stepped frame by frame on the fake clock.

#include "services/network/RequestExecution.h"

#include "core/common/DeploymentSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/net/CurlHttpClient.h"
#include "services/core/DomainEvents.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/ServerDateTime.h"
#include "services/network/SlowNetworkStatusChangedEvent.h"
#include "services/network/TimeOutYieldInstruction.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TestCertificates.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <mutex>
#include <regex>

namespace ruvo {
namespace {

using nettest::Outcome;
using Server = testing::LoopbackHttpServer;

// Throwaway values of the deployed shape (the ones the server side of signing in NetworkTestSupport uses).
constexpr const char* TestSecret = testing::TestSecrets::SigningSecret;
constexpr const char* TestDefaultToken = testing::TestSecrets::DefaultSessionToken;
constexpr const char* SessionToken = testing::TestSecrets::SessionToken;
constexpr const char* DefaultQuery = "c_platform=android&c_version=1.0&c_store=2";

using nettest::ServerSignature;
using nettest::Signed;

// The headers and the first body byte go out, then the reply hangs. The client may already know
// status 200 when the attempt times out; SendAndFinish drops the reply on a time-out, so the
// outcome is still NetworkRequestTimedOut and not a success.
Server::Reply Stall(const Server::Request& request)
{
    Server::Reply reply = Signed(request, 200, nettest::StringReply("late"));
    reply.Behaviour = Server::Reply::Kind::Stall;
    reply.StallAfterBodyBytes = 1;
    return reply;
}

// Connectivity that reports the network as present on every question, so SendAndFinish never
// enters its wait before sending. The offline path is reached through the result of an exchange,
// and the three recorders show which way the routine went.
class FakeConnectivity final : public IRequestConnectivity {
public:
    bool HasNetworkConnectivityForRequest(const NetworkRequest<>&) const override { return true; }
    bool IsDeviceReachable() const override { return true; }
    void SetOffline(const std::shared_ptr<NetworkRequest<>>&, std::string_view reason) override
    {
        // The reason arrives as a view, so it is stored as a string of its own for comparison
        // after the routine has ended.
        OfflineReasons.emplace_back(reason);
    }
    void SetOnline() override { ++Online; }
    engine::Routine Reconnect() override
    {
        ++Reconnects;
        // The co_return is what makes this a coroutine; with nothing awaited in it, the resend
        // follows without a wait that would blur the measured arrival times.
        co_return; // the heartbeat answers at once
    }

    std::vector<std::string> OfflineReasons;
    int Online = 0;
    int Reconnects = 0;
};

// Runs SendAndFinish against a loopback TLS server. A test adjusts Settings, calls StartServer,
// then Execute, which returns once the caller has its Response. The server's handler notes the
// time and signature validity of each request under _mutex before the test's script chooses the
// reply.
class RequestExecutionTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Kept before Install overwrites the current settings, so that TearDown can put them back
        // for later tests.
        _saved = DeploymentSettings::Current();
        DeploymentSettings::Install({TestSecret, TestDefaultToken, 0x5A});
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        // The reset comes before the query string and the user are set, so that it cannot wipe
        // what the next lines prepare.
        RequestPreparation::RestoreInitialState();
        RequestPreparation::SetDefaultQueryString(DefaultQuery);
        DeviceUserDto user;
        // This key becomes the session token header of the requests, which is why the tests
        // compare that header with SessionToken.
        user.SecretKey = SessionToken;
        RequestPreparation::BuildDefaultQueryParameters(&user);
        TimeOutYieldInstruction::RestoreInitialState();
        // Starts the server clock at the device's time, so a year of 1994 later on shows that the
        // reply's Date header was taken over.
        ServerClock::Reset(ServerClock::DeviceUtcNow());
        net::CurlHttpClientOptions options;
        // The test authority is trusted, so the certificate rows of the failure table fail for
        // their host name or expiry and not for an unknown issuer.
        options.TrustedCertificatesPem = testing::TestCertificates::Get().CaCertificatePem;
        // The oversized case sends 8192 bytes to exceed this limit. It also lies below the
        // signature limit of 5000 set further down, so with these defaults a reply that fits is
        // short enough to need a signature.
        options.MaxReplyBytes = 4096;
        Http = std::make_unique<net::CurlHttpClient>(options);
        _poll = Http->PollEachFrame(World());
        Settings.NetworkTimeoutSeconds = 10;
        Settings.MaxSizeToCheckSignature = 5000;
        // Fixes the random part at its largest value, which makes the waits exact: 1.01 s for the
        // first back-off and 1.02 s for the second.
        Settings.BackoffRandom = [] { return 1.0F; };
    }

    void TearDown() override
    {
        ShutDown();
        // The hook polls the client on every frame, so it is disconnected before the client is
        // destroyed.
        _poll.Disconnect();
        Http.reset();
        // This switch and the threshold below are process-wide and changed by single tests;
        // restoring them here also covers a test that left early through a failed ASSERT.
        ConnectivitySwitches::AlwaysOnline = false;
        OrvantaServices::SlowNetworkWarningThresholdSeconds = 5;
        TimeOutYieldInstruction::RestoreInitialState();
        RequestPreparation::RestoreInitialState();
        CommonServiceFactory::Unregister<ISerializer>();
        DeploymentSettings::Install(_saved);
    }

    void StartServer(std::function<Server::Reply(const Server::Request&, int index)> script,
        Server::Certificate certificate = Server::Certificate::Valid)
    {
        // A second call replaces the server, so RequestCount starts at 0 again, but Arrivals is
        // kept: in a table of cases the second row's first request gets index 1. Scripts that
        // choose by index therefore belong in tests that start one server.
        _server = std::make_unique<Server>(
            Server::Security::Tls,
            [this, script](const Server::Request& request) {
                // The index is the number of requests that arrived before this one. It is read and
                // the arrival appended under one lock, so two requests cannot get the same index.
                int index = 0;
                {
                    std::lock_guard lock(_mutex);
                    index = static_cast<int>(Arrivals.size());
                    // Taken from the fixture's clock, not from real time, so the gaps between
                    // arrivals can be compared with the waits the routine asked for.
                    Arrivals.push_back(Clock().Monotonic());
                    // The signature is worked out again from the request as it arrived, so a
                    // change to the signed parts on the way would show as false.
                    SignatureValid.push_back(
                        request.Header("X-Orvanta-Signature") == ServerSignature(request, request.Body));
                }
                // The script runs after the lock is released, so a slow script does not hold up a
                // test that reads the arrivals.
                return script(request, index);
            },
            certificate);
    }

    // Runs the execution of a typed request until its caller has its Response (or the test's real-time
    // bound ends it).
    void Execute(std::shared_ptr<NetworkRequest<>> request, Outcome& outcome,
        const std::optional<std::string>& baseUrl = std::nullopt)
    {
        // The body is serialized before Prepare, because the signature made there covers the body
        // bytes. A failed ASSERT in this method ends the method and not the calling test, which
        // goes on to its own checks.
        if (request->Body()) {
            ASSERT_TRUE(request->SerializeRequest().Ok());
        }
        // The argument of value_or is evaluated even when baseUrl is given, so a server must have
        // been started in either case, including for the refused connection.
        auto prepared = RequestPreparation::Prepare(
            *request, {baseUrl.value_or(_server->BaseUrl()), "application/x-protobuf", {}});
        ASSERT_TRUE(prepared);
        // Settings and the prepared request are copied into the routine, so changes to Settings
        // must come before this call. The client and Connectivity are passed by reference and must
        // outlive the routine.
        World().StartCoroutine(RequestExecution::SendAndFinish(request, *prepared, *Http, Connectivity, Settings));
        // The bound is in real time, since the fake clock moves with the frames and could not end
        // a loop whose exchange hangs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (outcome.Calls == 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the request never completed";
            // Waiting for socket activity keeps fake time from racing ahead of a busy exchange.
            Http->Poll(std::chrono::milliseconds(5));
            StepFrames(1);
        }
        StepFrames(2); // the routine sees its finish report back and ends
    }

    // Makes a POST with a small body whose result is recorded in outcome. The query parameters are
    // set before the request is prepared, since the signed URL is built from them.
    static std::shared_ptr<NetworkRequest<>> Typed(
        std::string route, Outcome& outcome, std::optional<StringMap> query = std::nullopt)
    {
        auto request = NetworkRequestFactory::CreateNetworkRequest<StringResponse>(std::move(route), HttpMethod::Post,
            RequestBody(nettest::Echo("body")), Outcome::RecordTyped(outcome), NetworkRequestPriority::High);
        request->QueryParams = std::move(query);
        return request;
    }

    // Gives fake-clock seconds from the first arrival to the second, by zero-based arrival order.
    // The lock is needed because the server's handler appends to the same vector, and at() throws
    // if a request never arrived.
    double SecondsBetweenArrivals(std::size_t first, std::size_t second)
    {
        std::lock_guard lock(_mutex);
        return std::chrono::duration<double>(Arrivals.at(second) - Arrivals.at(first)).count();
    }

    std::unique_ptr<net::CurlHttpClient> Http;
    FakeConnectivity Connectivity;
    RequestExecutionSettings Settings;
    std::mutex _mutex;
    std::vector<std::chrono::nanoseconds> Arrivals;
    std::vector<bool> SignatureValid;
    // Declared after the mutex and the vectors, so it is destroyed before them: its handler
    // captures the fixture and writes to them.
    std::unique_ptr<Server> _server;

private:
    DeploymentSettings _saved;
    engine::PhaseHook _poll;
};

TEST_F(RequestExecutionTest, SendsASignedRequestThatTheServerVerifiesAndAcceptsItsSignedReply)
{
    StartServer([](const Server::Request& request, int) { return Signed(request, 200, nettest::StringReply("ok")); });
    Outcome outcome;
    // The request's own c_store=3 replaces the default's 2 at the same place in the query, while
    // page is new and follows the nonce with its space written as %20.
    Execute(Typed("games/turn", outcome, StringMap {{"c_store", "3"}, {"page", "a b"}}), outcome);

    EXPECT_TRUE(outcome.Succeeded) << (outcome.Error ? outcome.Error->Message.value_or("") : "");
    EXPECT_EQ(outcome.Value, "ok");
    ASSERT_EQ(_server->RequestCount(), 1U);
    const auto seen = _server->Requests().front();
    EXPECT_TRUE(SignatureValid.front());
    EXPECT_EQ(seen.Method, "POST");
    EXPECT_TRUE(std::regex_match(seen.Target,
        std::regex("/games/turn\\?c_platform=android&c_version=1\\.0&c_store=3"
                   "&c_nonce=[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}&page=a%20b")))
        << seen.Target;
    // The client library adds headers of its own, so the comparison keeps those that the
    // preparation is answerable for. Their order is checked as well, with the signature last.
    std::vector<std::string> ours;
    for (const auto& [name, value] : seen.Headers)
        if (name.starts_with("X-Orvanta") || name == "Accept" || name == "Content-Type")
            ours.push_back(name);
    EXPECT_EQ(
        ours, (std::vector<std::string> {"Accept", "Content-Type", "X-Orvanta-SessionToken", "X-Orvanta-Signature"}));
    EXPECT_EQ(seen.Header("X-Orvanta-SessionToken"), SessionToken);
    // The body is far below the 40960 bytes from which the expect-continue handshake is used.
    EXPECT_FALSE(seen.Header("Expect"));

    // SetOnline is reached by an attempt that goes on to read its reply, so one count stands for
    // one completed attempt.
    EXPECT_EQ(Connectivity.Online, 1);
    EXPECT_TRUE(Connectivity.OfflineReasons.empty());
    const DateTime serverNow = ServerClock::ApproximateServerTime().UtcNow();
    EXPECT_EQ(serverNow.Year(), 1994) << "the reply's Date header sets the server clock";
}

// A login can land while an earlier request is in flight: the server signs that request's reply with the token the
// request carried, so the reply is checked with that token, not with the one the client holds by then.
TEST_F(RequestExecutionTest, AReplyIsCheckedWithTheSessionTokenItsRequestWasSentWith)
{
    StartServer([](const Server::Request& request, int) {
        DeviceUserDto loggedIn;
        loggedIn.SecretKey = "a-token-from-a-login-that-landed-meanwhile";
        // The client's current token changes before the reply is signed, while the request still
        // carries the old one. SendAndFinish reads the token from the prepared headers; a check
        // with the current token would end in ResponseSignatureValidationFailed.
        RequestPreparation::BuildDefaultQueryParameters(&loggedIn);
        return Signed(request, 200, nettest::StringReply("ok"));
    });
    Outcome outcome;
    Execute(Typed("config", outcome), outcome);

    EXPECT_TRUE(outcome.Succeeded) << (outcome.Error ? outcome.Error->Message.value_or("") : "");
    EXPECT_EQ(outcome.Value, "ok");
    ASSERT_EQ(_server->RequestCount(), 1U);
    EXPECT_EQ(_server->Requests().front().Header("X-Orvanta-SessionToken"), SessionToken);
}

TEST_F(RequestExecutionTest, BacksOffOn429And503WithBoundedWaitsThenFinishes)
{
    StartServer([](const Server::Request& request, int index) {
        if (index == 0)
            return Signed(request, 429, {});
        // The 503 continues the count begun by the 429, as either status leaves
        // numberOfBackoffRetries standing. The waits are thus 1 + 0.01 × 2^0 and 1 + 0.01 × 2^1
        // seconds.
        if (index == 1)
            return Signed(request, 503, {});
        return Signed(request, 200, nettest::StringReply("third time"));
    });
    Outcome outcome;
    Execute(Typed("games/mine", outcome), outcome);

    EXPECT_EQ(outcome.Value, "third time");
    ASSERT_EQ(_server->RequestCount(), 3U);
    // With the random part at its largest: 1 + 0.01 s, then 1 + 0.02 s (plus a few frames of exchange).
    EXPECT_GE(SecondsBetweenArrivals(0, 1), 1.01);
    // The quarter second leaves room for the frames the exchange itself takes, yet would still
    // expose a back-off that waited a second time.
    EXPECT_LT(SecondsBetweenArrivals(0, 1), 1.01 + 0.25);
    EXPECT_GE(SecondsBetweenArrivals(1, 2), 1.02);
    EXPECT_LT(SecondsBetweenArrivals(1, 2), 1.02 + 0.25);
    const auto requests = _server->Requests();
    EXPECT_EQ(requests[0].Target, requests[2].Target) << "retries resend the same URL and nonce";
    // The request is prepared once and each attempt is built from that result, so the nonce and
    // the signature made over it stay the same.
    EXPECT_EQ(requests[0].Header("X-Orvanta-Signature"), requests[2].Header("X-Orvanta-Signature"));
    EXPECT_TRUE(Connectivity.OfflineReasons.empty());
}

TEST(RequestExecution, BuildsEachAttemptWithoutHeadersThatCannotBeSent)
{
    auto request
        = std::make_shared<NetworkRequest<>>("games/turn", NetworkRequest<>::CompletionCallback {}, HttpMethod::Post);
    // Of the four pairs two survive, in their order: X-Empty has no value, and X-Split contains a
    // line break that would start a further header line.
    RequestPreparation::PreparedRequest prepared {"q", "https://api.test/games/turn?q",
        {{"Accept", "m"}, {"X-Empty", ""}, {"X-Split", "a\r\nX-Injected: 1"}, {"X-Orvanta-Signature", "s"}}};
    struct Case {
        std::optional<Bytes> Content;
        bool HasBody;
        bool ExpectContinue;
    };
    // A missing and an empty content both give a message without a body. The last two cases sit on
    // either side of ExpectContinueThreshold: 40959 bytes go without the handshake, 40960 with it.
    for (const Case& test : {Case {std::nullopt, false, false}, Case {Bytes {}, false, false},
             Case {Bytes(40959, 1), true, false}, Case {Bytes(40960, 1), true, true}}) {
        request->Content = test.Content;
        const auto message = RequestExecution::BuildHttpRequestMessage(*request, prepared);
        EXPECT_EQ(message.Method, "POST");
        EXPECT_EQ(message.Url, prepared.UrlString);
        EXPECT_EQ(message.Headers, (net::HttpHeaderList {{"Accept", "m"}, {"X-Orvanta-Signature", "s"}}));
        EXPECT_EQ(message.Body.has_value(), test.HasBody);
        EXPECT_EQ(message.ExpectContinue, test.ExpectContinue) << (test.Content ? test.Content->size() : 0);
    }
}

TEST(RequestExecution, CapsTheBackoffAtThreeSeconds)
{
    struct Case {
        int Retry;
        float Random;
        float Seconds;
    };
    // For retry 8 the fixed part is 0.01 × 256 = 2.56 s, and adding 0.5 gives 3.06, cut to 3.
    // Retry 9 would be 5.12 s. Retry 500 shows that a long run of refusals keeps the cap, with the
    // exponent held at 30.
    for (const Case& test : {Case {0, 0.0F, 0.01F}, Case {1, 1.0F, 1.02F}, Case {8, 0.0F, 2.56F}, Case {8, 0.5F, 3.0F},
             Case {9, 0.0F, 3.0F}, Case {500, 0.0F, 3.0F}})
        EXPECT_FLOAT_EQ(RequestExecution::BackoffSeconds(test.Retry, test.Random), test.Seconds) << test.Retry;
}

TEST_F(RequestExecutionTest, AStallPastTheInactivityTimeoutGoesOfflineAndResendsTheSameRequest)
{
    Settings.NetworkTimeoutSeconds = 0.5F;
    // Lower than the time-out of 0.5 s, so the slow-network warning is raised before the attempt
    // is given up.
    OrvantaServices::SlowNetworkWarningThresholdSeconds = 0.2F;
    std::vector<bool> slowSignals;
    auto handler = DomainEvents::RegisterDomainEventHandler<SlowNetworkStatusChangedEvent>(
        std::function<void(const SlowNetworkStatusChangedEvent&)>(
            [&slowSignals](
                const SlowNetworkStatusChangedEvent& event) { slowSignals.push_back(event.IsNetworkSlow); }));
    StartServer([](const Server::Request& request, int index) {
        return index == 0 ? Stall(request) : Signed(request, 200, nettest::StringReply("after reconnect"));
    });
    Outcome outcome;
    Execute(Typed("games/mine", outcome), outcome);
    // The handler holds a reference to the local slowSignals, so it is removed before that vector
    // goes out of scope.
    DomainEvents::UnregisterDomainEventHandler<SlowNetworkStatusChangedEvent>(*handler);

    EXPECT_EQ(outcome.Value, "after reconnect");
    // With AlwaysOnline off, a time-out goes to the reconnect branch, which comes before the
    // counting of time-outs. That is why the reason is the lost connection and not "Timeout".
    EXPECT_EQ(Connectivity.OfflineReasons, std::vector<std::string> {"LostConnectionWhileConnecting"});
    EXPECT_EQ(Connectivity.Reconnects, 1);
    // The first attempt leaves through the reconnect branch before SetOnline, so the one call
    // comes from the second attempt.
    EXPECT_EQ(Connectivity.Online, 1);
    ASSERT_EQ(_server->RequestCount(), 2U);
    EXPECT_GE(SecondsBetweenArrivals(0, 1), 0.5) << "the stall ended by the time-out, not earlier";
    const auto requests = _server->Requests();
    EXPECT_EQ(requests[0].Target, requests[1].Target);
    EXPECT_EQ(requests[0].Header("X-Orvanta-Signature"), requests[1].Header("X-Orvanta-Signature"));
    EXPECT_EQ(slowSignals, (std::vector<bool> {true, false})) << "the warning, then the all-clear";
    EXPECT_EQ(TimeOutYieldInstruction::ActiveCount(), 0U);
}

TEST_F(RequestExecutionTest, AConnectionClosedWithoutAReplyGoesOfflineAndResends)
{
    StartServer([](const Server::Request& request, int index) {
        if (index == 0) {
            Server::Reply closed;
            // A close without a reply gives no usable status, so the exchange counts as a
            // NetworkingError and takes the same reconnect path as a stall.
            closed.Behaviour = Server::Reply::Kind::Close;
            return closed;
        }
        return Signed(request, 200, nettest::StringReply("second try"));
    });
    Outcome outcome;
    Execute(Typed("games/mine", outcome), outcome);
    EXPECT_EQ(outcome.Value, "second try");
    EXPECT_EQ(Connectivity.OfflineReasons, std::vector<std::string> {"LostConnectionWhileConnecting"});
    EXPECT_EQ(Connectivity.Reconnects, 1);
    EXPECT_EQ(_server->RequestCount(), 2U);
}

TEST_F(RequestExecutionTest, AlwaysOnlineGivesUpAfterFourTimedOutSends)
{
    // Switches off the reconnect branch, so time-outs are counted instead. After the first three,
    // ++numTimeouts is at most MaxTimeoutRetries and the request is sent again; the fourth makes
    // it 4 and the error goes to the caller.
    ConnectivitySwitches::AlwaysOnline = true;
    Settings.NetworkTimeoutSeconds = 0.25F;
    StartServer([](const Server::Request& request, int) { return Stall(request); });
    Outcome outcome;
    Execute(Typed("games/mine", outcome), outcome);

    EXPECT_TRUE(outcome.FailedWith(Errors::General::NetworkRequestTimedOut()->ErrorCode));
    EXPECT_EQ(_server->RequestCount(), 4U);
    // The reason is reported before the retry count is looked at, so the last attempt adds an
    // entry too: four sends, four reasons.
    EXPECT_EQ(Connectivity.OfflineReasons, std::vector<std::string>(4, "Timeout"));
    EXPECT_EQ(Connectivity.Reconnects, 0);
}

TEST_F(RequestExecutionTest, GivesTheCallerTheErrorOfABadReply)
{
    using namespace Errors::General;
    struct Case {
        const char* Name;
        std::function<Server::Reply(const Server::Request&)> Reply;
        int Code;
    };
    // These errors are the server's answer and not a lost connection, so none leads to a
    // reconnect. Maintenance depends on 569 being tested before the general 500-or-more rule, and
    // the oversized reply on its size being tested before its status.
    const std::vector<Case> cases {
        {"malformed body",
            [](const auto& request) {
                // The signature over these bytes is valid, so the reply passes that check and
                // fails later, when it is read as a message.
                return Signed(request, 200, {0xFF, 0xFF, 0xFF});
            },
            SerializationError()->ErrorCode},
        {"wrong signature",
            [](const auto& request) {
                auto reply = Signed(request, 200, nettest::StringReply("forged"));
                // Relies on Signed putting the signature header last. The new value has the form
                // of a real signature but was not made from this reply.
                reply.Headers.back().second = crypto::Base64Encode(crypto::HmacSha256("wrong", "key"));
                return reply;
            },
            ResponseSignatureValidationFailed()->ErrorCode},
        {"missing signature",
            [](const auto& request) {
                auto reply = Signed(request, 200, nettest::StringReply("unsigned"));
                // Removes the signature header. The body is shorter than MaxSizeToCheckSignature,
                // so a missing signature is an error here, unlike for the large reply in the
                // failure table.
                reply.Headers.pop_back();
                return reply;
            },
            ResponseSignatureValidationFailed()->ErrorCode},
        {"maintenance", [](const auto& request) { return Signed(request, 569, {}); }, Maintenance()->ErrorCode},
        {"oversized", [](const auto& request) { return Signed(request, 200, std::vector<std::uint8_t>(8192, 1)); },
            InvalidResponse()->ErrorCode},
    };
    for (const auto& test : cases) {
        StartServer([&test](const Server::Request& request, int) { return test.Reply(request); });
        Outcome outcome;
        Execute(Typed("games/mine", outcome), outcome);
        EXPECT_TRUE(outcome.FailedWith(test.Code))
            << test.Name << ": " << (outcome.Error ? outcome.Error->ErrorCode : 0);
        EXPECT_EQ(_server->RequestCount(), 1U) << test.Name << " is not retried";
    }
}

// A gzip member holding the bytes uncompressed (one stored deflate block): what a proxy that compresses
// on its own would send.
std::vector<std::uint8_t> Gzip(const std::vector<std::uint8_t>& plain)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::uint8_t byte : plain) {
        crc ^= byte;
        // Handles one bit per round: when the lowest bit is set, 0 - 1 wraps to all ones and lets
        // the polynomial through; otherwise the mask is 0 and the round is a plain shift.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    crc = ~crc;
    // A stored block has a 16-bit length, so the input must be at most 65535 bytes; the test
    // bodies are a little over 200.
    const auto size = static_cast<std::uint16_t>(plain.size());
    // The length is written low byte first and then again with its bits inverted, as a stored
    // block requires: 200 bytes give C8 00 and then 37 FF.
    std::vector<std::uint8_t> out {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0xFF, 0x01, static_cast<std::uint8_t>(size),
        static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(~size), static_cast<std::uint8_t>(~size >> 8)};
    out.insert(out.end(), plain.begin(), plain.end());
    // The trailer is the checksum and then the length of the plain data, four bytes each, lowest
    // byte first.
    for (std::uint32_t value : {crc, static_cast<std::uint32_t>(plain.size())})
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<std::uint8_t>(value >> shift));
    return out;
}

// A port on which nothing listens: bound once and released.
std::string RefusingBaseUrl()
{
    namespace asio = boost::asio;
    asio::io_context io;
    // Port 0 lets the system pick a free port. It has to be read from the acceptor before the
    // close below, after which connecting to it is refused.
    asio::ip::tcp::acceptor probe(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const auto port = probe.local_endpoint().port();
    probe.close();
    return "https://127.0.0.1:" + std::to_string(port);
}

// The loopback failure table: each way a server or the network can fail one exchange, carried by the
// libcurl adapter over real sockets, ends with the caller told once, with the error it should get. Lost
// connections and time-outs are reported at once here (OfflineIsError), so every row ends in one attempt.
TEST_F(RequestExecutionTest, TheLoopbackFailureTableEndsEachExchangeWithTheCallerToldOnce)
{
    using namespace Errors::General;
    using Kind = Server::Reply::Kind;
    Settings.OfflineIsError = true;
    // The two limits differ so that both can be told apart: a silent server ends at 2 s without
    // traffic, while a trickle keeps resetting that limit and is ended by the overall deadline at
    // 3 s.
    Settings.NetworkTimeoutSeconds = 2;
    Settings.MaxExchangeSeconds = 3;
    Settings.MaxSizeToCheckSignature = 100; // every reply body below is larger
    const auto body = nettest::StringReply(std::string(200, 'v'));
    // Takes the reply by value and changes how it is delivered. The signature stays valid, so a
    // failure in these rows comes from the delivery. A part of 50 falls inside the body, which is
    // longer than 200 bytes.
    auto behave = [](Server::Reply reply, Kind kind, std::size_t part = 0) {
        reply.Behaviour = kind;
        reply.StallAfterBodyBytes = part;
        return reply;
    };
    struct Row {
        const char* Name;
        std::function<Server::Reply(const Server::Request&)> Reply;
        int Code; // 0: success
        // Stays 0 where the exchange ends before any HTTP is sent: a refused connection, or a
        // certificate the client rejects during the TLS handshake.
        std::size_t Requests = 1; // that the server read
        Server::Certificate Certificate = Server::Certificate::Valid;
        // Sends the request to a port without a listener. The row's Reply may then be null, since
        // the started server gets no request that would call it.
        bool Refused = false;
    };
    // The reset and the cut-off body arrive after a 200 status, yet count as failures, because
    // GetNetworkError accepts a 2xx only when the exchange had no network error.
    const std::vector<Row> rows {
        {"reset in the middle of the body",
            [&](const auto& request) { return behave(Signed(request, 200, body), Kind::Reset, 50); },
            NetworkingError()->ErrorCode},
        {"body cut short by a close",
            [&](const auto& request) { return behave(Signed(request, 200, body), Kind::Truncate, 50); },
            NetworkingError()->ErrorCode},
        {"body that trickles past the overall deadline",
            [&](const auto& request) { return behave(Signed(request, 200, body), Kind::Trickle); },
            NetworkRequestTimedOut()->ErrorCode},
        {"accepts and never answers",
            [&](const auto& request) { return behave(Signed(request, 200, body), Kind::Silent); },
            NetworkRequestTimedOut()->ErrorCode},
        {"connection refused", nullptr, NetworkingError()->ErrorCode, 0, Server::Certificate::Valid, true},
        {"certificate for another host name", [&](const auto& request) { return Signed(request, 200, body); },
            NetworkingError()->ErrorCode, 0, Server::Certificate::OtherHost},
        {"expired certificate", [&](const auto& request) { return Signed(request, 200, body); },
            NetworkingError()->ErrorCode, 0, Server::Certificate::Expired},
        // A few chunks, not dozens: the overall deadline of this table runs on the fake clock, which a busy
        // machine would let a trickle of tiny chunks outrun.
        {"chunked reply",
            [&](const auto& request) {
                // The signature covers the joined body, so success shows that the chunks were put
                // together before the check.
                auto reply = behave(Signed(request, 200, body), Kind::Chunked);
                reply.ChunkBytes = 64;
                return reply;
            },
            0},
        {"compressed reply the client did not ask for",
            [&](const auto& request) {
                auto reply = Signed(request, 200, body);
                reply.Headers.emplace_back("Content-Encoding", "gzip");
                // The body is replaced after signing. The client did not ask for compression and
                // checks the bytes as they came, which differ from the plain ones that were
                // signed.
                reply.Body = Gzip(reply.Body);
                return reply;
            },
            ResponseSignatureValidationFailed()->ErrorCode},
        {"Content-Length shorter than the body",
            [&](const auto& request) {
                auto reply = Signed(request, 200, body);
                // The client stops reading five bytes early, so the signature, made over the whole
                // body, no longer matches what it holds.
                reply.Headers.emplace_back("Content-Length", std::to_string(body.size() - 5));
                return reply;
            },
            ResponseSignatureValidationFailed()->ErrorCode},
        {"large reply without a signature (the server need not sign it)",
            [&](const auto& request) {
                auto reply = Signed(request, 200, body);
                // Above the limit of 100 and without a signature header, the reply skips the check
                // and is read as it is.
                reply.Headers.pop_back();
                return reply;
            },
            0},
        {"large reply with a forged signature",
            [&](const auto& request) {
                auto reply = Signed(request, 200, body);
                // Also above the limit, but a signature header is present, so the check runs and
                // the reply is dropped.
                reply.Headers.back().second = crypto::Base64Encode(crypto::HmacSha256("wrong", "key"));
                return reply;
            },
            ResponseSignatureValidationFailed()->ErrorCode},
        {"signed redirect carrying a reply",
            [&](const auto& request) {
                // The redirect is classed as InvalidResponse before the signature check, whose
                // worker job returns at once when an error already stands. The valid signature
                // therefore changes nothing.
                auto reply = Signed(request, 302, body);
                reply.Headers.emplace_back("Location", "https://127.0.0.1:1/elsewhere");
                return reply;
            },
            InvalidResponse()->ErrorCode},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        StartServer([&row](const Server::Request& request, int) { return row.Reply(request); }, row.Certificate);
        Outcome outcome;
        Execute(Typed("games/mine", outcome), outcome,
            row.Refused ? std::optional<std::string>(RefusingBaseUrl()) : std::nullopt);
        // Further frames give a wrong second completion the chance to happen before Calls is
        // compared with 1.
        StepFrames(10);
        EXPECT_EQ(outcome.Calls, 1);
        if (row.Code == 0) {
            EXPECT_TRUE(outcome.Succeeded) << (outcome.Error ? outcome.Error->ErrorCode : 0);
            EXPECT_EQ(outcome.Value, std::string(200, 'v'));
        } else {
            EXPECT_TRUE(outcome.FailedWith(row.Code)) << (outcome.Error ? outcome.Error->ErrorCode : 0);
        }
        EXPECT_EQ(_server->RequestCount(), row.Requests);
        for (const auto& request : _server->Requests())
            EXPECT_FALSE(request.Header("Accept-Encoding")) << "replies are asked for uncompressed";
        // Calls that a time-out aborted must be gone from the client too, not just those that
        // finished.
        EXPECT_EQ(Http->ActiveCount(), 0U);
    }
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

// The queue's batch call, carried by the libcurl adapter to a loopback server.
class CurlBatchTest : public nettest::CurlServiceFixture { };

TEST_F(CurlBatchTest, SendsTwoRequestsAsOneBatchCallAndAnswersEachCaller)
{
    // Each answer names the route of its own entry, so two answers handed to the wrong callers
    // would be noticed.
    Server server(Server::Security::Tls, [](const Server::Request& request) {
        const auto entries = nettest::DecodeBatchBody(request.Body);
        std::vector<Bytes> slices;
        for (const auto& entry : entries)
            slices.push_back(nettest::StringReply("reply to " + entry.MethodName.value_or("?")));
        Server::Reply reply;
        reply.Headers = {{"Content-Type", "application/x-protobuf"}};
        reply.Body = nettest::BatchReply(std::move(slices));
        return reply;
    });
    NetworkService::BaseUrl = server.BaseUrl();
    Outcome first;
    Outcome second;
    // Both requests are queued before a frame is stepped, so the queue finds them together and can
    // put them into one call.
    NetworkService::QueueNetworkRequest(Typed("games/one", first));
    NetworkService::QueueNetworkRequest(Typed("games/two", second));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (first.Calls == 0 || second.Calls == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the batch never completed";
        Curl->Poll(std::chrono::milliseconds(5));
        Frames(1);
    }
    ASSERT_EQ(server.RequestCount(), 1U) << "one call carried both";
    const auto seen = server.Requests().front();
    EXPECT_EQ(seen.Method, "POST");
    EXPECT_TRUE(seen.Path().starts_with("/$batch")) << seen.Path();
    EXPECT_EQ(first.Value, "reply to games/one");
    EXPECT_EQ(second.Value, "reply to games/two");
}

TEST_F(CurlBatchTest, AQueuedRequestIsSignedSentAnsweredAndCompletesItsCallerOnce)
{
    // Written by the server's handler and read by the test, hence atomic.
    std::atomic<bool> requestSignatureValid {false};
    Server server(Server::Security::Tls, [&](const Server::Request& request) {
        requestSignatureValid = request.Header("X-Orvanta-Signature") == ServerSignature(request, request.Body);
        return Signed(request, 200, nettest::StringReply("over the wire"));
    });
    NetworkService::BaseUrl = server.BaseUrl();
    // Turns the reply check on for this test, so that success also means the reply's signature
    // matched.
    NetworkService::DisableResponseSignatures = false;
    RequestPreparation::SetDefaultQueryString("c_platform=test");

    Outcome outcome;
    NetworkService::QueueNetworkRequest(
        Typed("games/turn", outcome, NetworkRequestPriority::High, nettest::Echo("hello")));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (outcome.Calls == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the request never completed";
        Curl->Poll(std::chrono::milliseconds(5));
        Frames(1);
    }
    Frames(3); // the routine sees its finishing report back and ends

    EXPECT_EQ(outcome.Calls, 1);
    EXPECT_TRUE(outcome.Succeeded) << (outcome.Error ? outcome.Error->ToString() : "no error");
    EXPECT_EQ(outcome.Value, "over the wire") << "the reply's signature was accepted";
    ASSERT_EQ(server.RequestCount(), 1U);
    const auto sent = server.Requests().front();
    EXPECT_EQ(sent.Method, "POST");
    EXPECT_EQ(sent.Path(), "/games/turn") << "a lone batchable request travels without an envelope";
    EXPECT_TRUE(std::regex_match(sent.Query(), std::regex("c_platform=test&c_nonce=[0-9a-f-]{36}"))) << sent.Query();
    // The body is the bare encoded message, with no batch wrapping around it.
    EXPECT_EQ(sent.Body, nettest::Encode(*nettest::Echo("hello")));
    EXPECT_TRUE(requestSignatureValid) << "the server verifies the request's signature";
    // Both counts return to 0 once the routine has ended, which the three extra frames above allow
    // for; a count left over would take up room meant for later requests.
    EXPECT_EQ(NetworkService::NumberOfConcurrentApiRequests(), 0);
    EXPECT_EQ(NetworkService::ActiveRequestCount(), 0U);
}

TEST_F(CurlBatchTest, EveryRequestCarriesTheDeviceFactsFromTheServicesStartUp)
{
    Server server(Server::Security::Tls,
        [](const Server::Request& request) { return Signed(request, 200, nettest::StringReply("ok")); });
    auto device = std::make_shared<DeviceInfo>();
    device->Platform = Platform::Android;
    device->SetVersion("2.31.0");
    device->Locale = "de DE";
    // The device is installed before Initialize, so that its facts are there when the services
    // start and the query string is put together.
    DeviceInfo::SetInstance(device);
    NetworkService::Initialize(server.BaseUrl(), NetworkService::RoutineHost(), nullptr, 40, 3, false, true, false);

    Outcome outcome;
    NetworkService::QueueNetworkRequest(Typed("games/turn", outcome));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (outcome.Calls == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the request never completed";
        Curl->Poll(std::chrono::milliseconds(5));
        Frames(1);
    }
    // Clears the shared instance before the checks, so a failing one does not leave this device to
    // later tests. The local pointer keeps the object alive for ToQueryString below.
    DeviceInfo::SetInstance(nullptr);

    ASSERT_EQ(server.RequestCount(), 1U);
    const std::string query = server.Requests().front().Query();
    const std::string facts = device->ToQueryString();
    EXPECT_TRUE(facts.starts_with("c_platform=android&c_version=2.31.0&")) << facts;
    EXPECT_TRUE(query.starts_with(facts + "&c_nonce=")) << query;
    // The prefix check above would accept trailing parameters; the exact length, with 36
    // characters for the nonce, rules them out.
    EXPECT_EQ(query.size(), facts.size() + std::string("&c_nonce=").size() + 36) << query;
}

} // namespace
} // namespace ruvo
