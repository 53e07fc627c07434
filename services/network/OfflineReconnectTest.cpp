// The offline path end to end: the queue, the execution, the libcurl client and a loopback server.

#include "platform/net/CurlHttpClient.h"
#include "services/core/DomainEvents.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/NetworkConnectivity.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/OfflineResponseProvider.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TestCertificates.h"

#include <gtest/gtest.h>

#include <atomic>

namespace ruvo {
namespace {

using namespace nettest;
using Server = testing::LoopbackHttpServer;

// Runs requests through real sockets on the loopback interface and records each connectivity event
// in Events. Connectivity and offline answers are process-wide static state, so both set-up and
// tear-down reset them to keep tests independent.
class OfflineOverLoopback : public CurlServiceFixture {
protected:
    void SetUp() override
    {
        CurlServiceFixture::SetUp();
        // Reset before Install, so that a state left by an earlier test is not carried into this
        // one.
        NetworkConnectivity::RestoreInitialState();
        NetworkConnectivity::Install();
        OfflineResponseProvider::RestoreInitialState();
        // With signature checks on, the turn handler has to wrap its success in Signed; the
        // heartbeat reply goes out unsigned.
        NetworkService::DisableResponseSignatures = false;
        DomainEvents::RegisterDomainEventHandler<ConnectivityChangedEvent>(_recorder);
    }
    void TearDown() override
    {
        // The recorder stops listening before the connectivity state is reset, so nothing done
        // during the reset can reach Events.
        DomainEvents::UnregisterDomainEventHandler<ConnectivityChangedEvent>(_recorder);
        CommonServiceFactory::Unregister<IRequestConnectivity>();
        OfflineResponseProvider::RestoreInitialState();
        NetworkConnectivity::RestoreInitialState();
        CurlServiceFixture::TearDown();
    }

    bool RunUntil(const std::function<bool()>& condition) { return RunFramesUntil(*Curl, condition); }

    // Hangs up without any HTTP answer. The client sees a lost connection rather than an error
    // status, which is what sends the execution down its offline path.
    static Server::Reply Closed()
    {
        Server::Reply reply;
        reply.Behaviour = Server::Reply::Kind::Close;
        return reply;
    }

    // Declared before _recorder, because members are initialised in declaration order and the
    // recorder is built from this vector.
    std::vector<ConnectivityChangedEvent> Events;

private:
    EventRecorder<ConnectivityChangedEvent> _recorder {Events};
};

// The server sees this sequence: turn 1 is dropped, heartbeats 1 and 2 are dropped, heartbeat 3
// succeeds, turn 2 is accepted. The caller must notice none of it beyond the delay.
TEST_F(OfflineOverLoopback, ALostConnectionGoesOfflineHeartbeatsAndRetriesUntilItCompletesOnce)
{
    // Atomic, so the handler may count on another thread while the test reads the totals.
    std::atomic<int> turns {0};
    std::atomic<int> heartbeats {0};
    Server server(Server::Security::Tls, [&](const Server::Request& request) {
        if (request.Path() == "/heartbeat") {
            // The server is back from the third poll on; its JSON is spaced as it likes.
            if (++heartbeats < 3)
                return Closed();
            Server::Reply reply;
            reply.Headers = {{"Content-Type", "application/json"}};
            const std::string body = R"({ "Error": null, "IsSuccess": true })";
            reply.Body.assign(body.begin(), body.end());
            return reply;
        }
        if (++turns == 1)
            return Closed(); // the connection is lost
        return Signed(request, 200, StringReply("turn accepted"));
    });
    NetworkService::BaseUrl = server.BaseUrl();

    Outcome outcome;
    auto turn = Typed("games/turn", outcome, NetworkRequestPriority::High, Echo("turn"));
    NetworkService::QueueNetworkRequest(turn);
    ASSERT_TRUE(RunUntil([&] { return outcome.Calls > 0; }));
    // A few more frames after the first completion give a wrongly repeated callback time to show
    // up in Calls.
    Frames(3);

    EXPECT_EQ(outcome.Calls, 1);
    EXPECT_EQ(outcome.Value, "turn accepted") << (outcome.Error ? outcome.Error->ToString() : "");
    EXPECT_EQ(heartbeats.load(), 3);
    const auto seen = server.Requests();
    std::vector<Server::Request> sentTurns;
    for (const auto& request : seen)
        if (request.Path() == "/games/turn")
            sentTurns.push_back(request);
    ASSERT_EQ(sentTurns.size(), 2U);
    EXPECT_EQ(sentTurns[0].Target, sentTurns[1].Target) << "the retry carries the same nonce";
    // The signature is compared as well as the target: the retry repeats the request as it was
    // first signed.
    EXPECT_EQ(sentTurns[0].Header("X-Orvanta-Signature"), sentTurns[1].Header("X-Orvanta-Signature"));
    for (const auto& request : seen) {
        if (request.Path() == "/heartbeat") {
            // The heartbeat is a bare probe, without query, session token or signature, so it does
            // not depend on the player's session.
            EXPECT_EQ(request.Query(), "");
            EXPECT_FALSE(request.Header("X-Orvanta-SessionToken"));
            EXPECT_FALSE(request.Header("X-Orvanta-Signature"));
        }
    }
    // One event per change of state: the two failed heartbeats while already offline add none.
    ASSERT_EQ(Events.size(), 2U);
    EXPECT_FALSE(Events[0].IsOnline);
    EXPECT_EQ(Events[0].NetworkRequest, turn);
    EXPECT_EQ(Events[0].OfflineReason, "LostConnectionWhileConnecting");
    EXPECT_TRUE(Events[1].IsOnline);
    EXPECT_TRUE(NetworkConnectivity::IsOnline());
}

// Three stages share one server that never answers: a connection lost after sending, no
// reachability before sending, and the offline feature switched off. The call count stays at 1
// from the first stage on.
TEST_F(OfflineOverLoopback, AnInstalledOfflineResponseAnswersWhileTheServerIsUnreachable)
{
    std::atomic<int> calls {0};
    Server server(Server::Security::Tls, [&](const Server::Request&) {
        ++calls;
        return Closed();
    });
    NetworkService::BaseUrl = server.BaseUrl();
    OfflineResponseProvider::SetOfflineFeatureCheck([] { return true; });
    OfflineResponseProvider::InstallProvider<StringResponse>(
        "games/list", [](Response<StringResponse>& response, bool isReal) {
            // With no baked file the provider passes in an empty successful response, so the
            // decorator has to supply Data itself. Real replies are left as they are.
            if (!isReal) {
                response.Data = std::make_shared<StringResponse>();
                response.Data->Value = "from the device";
            }
        });

    Outcome lost;
    NetworkService::QueueNetworkRequest(Typed("games/list", lost));
    ASSERT_TRUE(RunUntil([&] { return lost.Calls > 0; }));
    EXPECT_EQ(lost.Value, "from the device");
    EXPECT_TRUE(lost.Succeeded);
    EXPECT_EQ(calls.load(), 1) << "answered after the lost connection, without a heartbeat";
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events[0].OfflineReason, "LostConnectionWhileConnecting");

    // No reachability at all: answered before anything is sent.
    World().GetApplication().SetInternetReachability(engine::NetworkReachability::NotReachable);
    Outcome unreachable;
    NetworkService::QueueNetworkRequest(Typed("games/list", unreachable));
    ASSERT_TRUE(RunUntil([&] { return unreachable.Calls > 0; }));
    EXPECT_EQ(unreachable.Value, "from the device");
    EXPECT_EQ(calls.load(), 1);

    // With the feature off, the same route waits for the server instead.
    OfflineResponseProvider::SetOfflineFeatureCheck([] { return false; });
    Outcome waiting;
    NetworkService::QueueNetworkRequest(Typed("games/list", waiting));
    // Nothing is expected to finish here, so there is no condition to wait for. A fixed 30 rounds
    // polls the client and steps the frames by hand, giving an unwanted send or answer the chance
    // to happen.
    for (int i = 0; i < 30; ++i) {
        Curl->Poll(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_EQ(waiting.Calls, 0);
    EXPECT_EQ(calls.load(), 1) << "no heartbeat while the device is unreachable";
}

} // namespace
} // namespace ruvo

namespace ruvo {
namespace {

using namespace nettest;

// Uses scripted HTTP answers and a clock the test moves itself, so time-outs and replies still in
// flight can be placed on exact frames.
class ExecutionWithConnectivity : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        NetworkConnectivity::Install();
        OrvantaAnalytics::TrackEventsWith([this](const std::string& name, const OrvantaAnalytics::Properties& props) {
            // Other analytics events are dropped, so the size of Tracked is the number of reported
            // requests.
            if (name == "sys.api_request")
                Tracked.push_back(props);
        });
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it is removed before the fixture goes away.
        OrvantaAnalytics::TrackEventsWith(nullptr);
        CommonServiceFactory::Unregister<IRequestConnectivity>();
        NetworkServiceFixture::TearDown();
    }
    // Lets an offline execution come back online on its first poll. The body is JSON, unlike the
    // Protobuf answers scripted for the turns.
    void HeartbeatAnswers()
    {
        testing::ScriptedHttp::Answer heartbeat;
        const std::string body = R"({"Error":null,"IsSuccess":true})";
        heartbeat.Body.assign(body.begin(), body.end());
        Http->Set("heartbeat", heartbeat);
    }
    std::vector<OrvantaAnalytics::Properties> Tracked;
};

TEST_F(ExecutionWithConnectivity, TheTrackerSpansEveryAttemptAndReportsOnce)
{
    NetworkService::Initialize(BaseUrl, NetworkService::RoutineHost(), nullptr, 40, 3, false, true, true);
    auto hang = testing::ScriptedHttp::Protobuf(StringReply("lost"));
    // This attempt never gets its answer; only the inactivity time-out can end it. The second
    // answer scripted for the route then serves the retry.
    hang.Hang = true;
    Http->On("games/turn", hang);
    Http->On("games/turn", testing::ScriptedHttp::Protobuf(StringReply("second try")));
    HeartbeatAnswers();

    Outcome outcome;
    NetworkService::QueueNetworkRequest(Typed("games/turn", outcome));
    // The request must be under way before the clock jumps. Otherwise the 41 seconds would count
    // as waiting in the queue and break the 0.2 limits on wait_duration and start_duration below.
    Frames(4);
    AdvanceTime(41); // silent for longer than the inactivity time-out
    Frames(10);

    EXPECT_EQ(outcome.Calls, 1);
    EXPECT_EQ(outcome.Value, "second try");
    EXPECT_EQ(Http->CountFor("games/turn"), 2U);
    EXPECT_EQ(Http->CountFor("heartbeat"), 1U);
    ASSERT_EQ(Tracked.size(), 1U);
    auto& props = Tracked[0];
    EXPECT_EQ(std::get<std::string>(props["path"]), "games/turn");
    EXPECT_EQ(std::get<std::int64_t>(props["status_code"]), 200);
    EXPECT_EQ(std::get<std::string>(props["status_code_type"]), "2xx");
    EXPECT_EQ(std::get<std::string>(props["failure_reason"]), "none");
    EXPECT_LT(std::get<double>(props["wait_duration"]), 0.2);
    EXPECT_LT(std::get<double>(props["start_duration"]), 0.2);
    EXPECT_GE(std::get<double>(props["start_duration"]), std::get<double>(props["wait_duration"]));
    // The lost attempt alone takes the 41 seconds of the jump, so a total above 40 shows the clock
    // was not restarted for the retry.
    EXPECT_GT(std::get<double>(props["total_duration"]), 40.0) << "both attempts";
}

TEST_F(ExecutionWithConnectivity, AReceivedSuccessIsNotSentAgainWhenTheDeviceReportsNoReachability)
{
    auto slow = testing::ScriptedHttp::Protobuf(StringReply("turn accepted"));
    // Holds the reply back for four frames, leaving room to drop reachability between sending and
    // receiving.
    slow.DelayFrames = 4;
    Http->Set("games/turn", slow);
    HeartbeatAnswers();
    Outcome outcome;
    NetworkService::QueueNetworkRequest(Typed("games/turn", outcome));
    // Steps one frame at a time and stops as soon as the request is sent, so reachability changes
    // while the reply is still delayed. The limit of 20 keeps a request that is never sent from
    // looping forever; the assertion below then fails.
    for (int i = 0; i < 20 && Http->Requests().empty(); ++i)
        Frames(1);
    ASSERT_EQ(Http->CountFor("games/turn"), 1U);
    World().GetApplication().SetInternetReachability(engine::NetworkReachability::NotReachable);
    Frames(10);
    EXPECT_EQ(outcome.Calls, 1);
    EXPECT_EQ(outcome.Value, "turn accepted");
    EXPECT_EQ(Http->CountFor("games/turn"), 1U) << "the turn travelled once";
    EXPECT_EQ(Http->CountFor("heartbeat"), 0U);
}

TEST_F(ExecutionWithConnectivity, ACannedReplyStandsInOnlyWithAStatusAndData)
{
    Http->Set("games/turn", testing::ScriptedHttp::Protobuf(StringReply("real")));
    // The injector captures this by reference, so each case changes what it returns without
    // installing it again.
    std::optional<MockResponse> canned;
    NetworkService::MockResponseInjector = [&canned](HttpMethod method, const std::string& route) {
        EXPECT_EQ(method, HttpMethod::Post);
        EXPECT_EQ(route, "games/turn");
        return canned;
    };
    // A canned reply needs both a non-zero status and a non-empty body. Status 0 or empty bytes
    // let the request go on to the scripted "real" answer.
    const std::pair<MockResponse, const char*> cases[] = {
        {MockResponse {StringReply("canned"), 200}, "canned"},
        {MockResponse {StringReply("ignored"), 0}, "real"},
        {MockResponse {Bytes {}, 200}, "real"},
    };
    for (const auto& [mock, expected] : cases) {
        canned = mock;
        Outcome outcome;
        NetworkService::QueueNetworkRequest(Typed("games/turn", outcome));
        Frames(8);
        EXPECT_EQ(outcome.Value, expected);
    }
}

} // namespace
} // namespace ruvo
