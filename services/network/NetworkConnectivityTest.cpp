/*
 * Checks how the online state, error classification and heartbeat of NetworkConnectivity react to
 * scripted replies and to a device reachability that each test sets. The fixture subscribes a
 * recorder that collects ConnectivityChangedEvent into Events, so a test can compare the calls it
 * makes with the events they raise. The connectivity state and the switches are static and outlive
 * a test, so the fixture resets them on both sides. Classification and envelope checks are tables
 * walked in a loop, while the heartbeat tests drive a coroutine by frames and simulated time.
 */
#include "services/network/NetworkConnectivity.h"

#include "core/common/errors/Errors.h"
#include "services/core/DomainEvents.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/ConnectivitySwitches.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace nettest;
using engine::NetworkReachability;

// Builds a scripted answer whose Content-Type is JSON even for an empty body or a failure status,
// so the heartbeat answers made with it differ only in status and body.
testing::ScriptedHttp::Answer Text(int status, std::string body)
{
    testing::ScriptedHttp::Answer answer;
    answer.StatusCode = status;
    answer.Headers = {{"Content-Type", "application/json"}};
    answer.Body.assign(body.begin(), body.end());
    return answer;
}

// Fixture that starts each test from the initial connectivity state with an empty event list. It
// sits on NetworkServiceFixture, so the base is set up first and torn down last.
class Connectivity : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        NetworkConnectivity::RestoreInitialState();
        // Subscribed after the reset, so that whatever the reset does cannot leave an event in the
        // list a test starts with.
        DomainEvents::RegisterDomainEventHandler<ConnectivityChangedEvent>(_recorder);
    }
    void TearDown() override
    {
        // The switches are plain statics: a test that leaves one on, as the ForceOffline table
        // does after its last row, would otherwise change the tests that run after it.
        ConnectivitySwitches::AlwaysOnline = false;
        ConnectivitySwitches::ForceOffline = false;
        NetworkConnectivity::RestoreInitialState();
        // The recorder fills this fixture's Events, so it has to leave the handler list before the
        // fixture is destroyed.
        DomainEvents::UnregisterDomainEventHandler<ConnectivityChangedEvent>(_recorder);
        NetworkServiceFixture::TearDown();
    }

    void Reachability(NetworkReachability value) { World().GetApplication().SetInternetReachability(value); }

    // A status of 0 stands for an exchange without an HTTP status. It can be built with or without
    // the NetworkError flag, and the classification table expects the same result for both.
    static net::HttpReply Reply(int status, bool networkError = false)
    {
        net::HttpReply reply;
        reply.StatusCode = status;
        reply.NetworkError = networkError;
        return reply;
    }

    // Declared before _recorder, which is built on it: members are constructed in declaration
    // order and destroyed in reverse, so the list outlives its recorder.
    std::vector<ConnectivityChangedEvent> Events;

private:
    EventRecorder<ConnectivityChangedEvent> _recorder {Events};
};

TEST_F(Connectivity, OnlyRealChangesRaiseAndTheFirstOfflineSwitchKeepsItsRequest)
{
    Outcome ignored;
    auto first = Plain("games/turn", ignored);
    auto second = Plain("games/list", ignored);
    // The initial state is already online, so this call changes nothing and must raise nothing.
    NetworkConnectivity::SetOnline();
    EXPECT_TRUE(Events.empty());

    NetworkConnectivity::SetOffline(first, NetworkConnectivity::OfflineReason::LostConnectionWhileConnecting);
    // Already offline: this call adds no event, and the one recorded still carries the first
    // request and reason, not Timeout.
    NetworkConnectivity::SetOffline(second, NetworkConnectivity::OfflineReason::Timeout);
    EXPECT_FALSE(NetworkConnectivity::IsOnline());
    ASSERT_EQ(Events.size(), 1U);
    EXPECT_FALSE(Events[0].IsOnline);
    EXPECT_EQ(Events[0].NetworkRequest, first);
    EXPECT_EQ(Events[0].OfflineReason, "LostConnectionWhileConnecting");

    // Only the first of the two calls is a change, which brings the count from one event to two.
    NetworkConnectivity::SetOnline();
    NetworkConnectivity::SetOnline();
    ASSERT_EQ(Events.size(), 2U);
    EXPECT_TRUE(Events[1].IsOnline);
    // Going online has no cause to report, so both the request and the reason are empty.
    EXPECT_FALSE(Events[1].NetworkRequest);
    EXPECT_FALSE(Events[1].OfflineReason);
}

TEST_F(Connectivity, ForceOfflineHoldsBackEverythingButTheClientActionLog)
{
    Outcome ignored;
    auto actions = Plain("clientactions", ignored);
    auto other = Plain("games/turn", ignored);
    // Any is the answer without a particular request, Actions the one for "clientactions", Other
    // the one for an ordinary route. The fourth row is the one where they differ: forced offline
    // on a reachable device, only the action log passes. The fifth shows that the exception does
    // not override a device without a network.
    const struct {
        bool Force;
        NetworkReachability Device;
        bool Any, Actions, Other;
    } cases[] = {
        {false, NetworkReachability::ReachableViaLocalAreaNetwork, true, true, true},
        {false, NetworkReachability::ReachableViaCarrierDataNetwork, true, true, true},
        {false, NetworkReachability::NotReachable, false, false, false},
        {true, NetworkReachability::ReachableViaLocalAreaNetwork, false, true, false},
        {true, NetworkReachability::NotReachable, false, false, false},
    };
    for (const auto& c : cases) {
        ConnectivitySwitches::ForceOffline = c.Force;
        Reachability(c.Device);
        EXPECT_EQ(NetworkConnectivity::HasNetworkConnectivity(), c.Any);
        // A null request is allowed and gets the general answer.
        EXPECT_EQ(NetworkConnectivity::HasNetworkConnectivityForRequest(nullptr), c.Any);
        EXPECT_EQ(NetworkConnectivity::HasNetworkConnectivityForRequest(actions.get()), c.Actions);
        EXPECT_EQ(NetworkConnectivity::HasNetworkConnectivityForRequest(other.get()), c.Other);
    }
}

TEST_F(Connectivity, ClassifiesExchangesAndReconnectsOnlyForLostConnections)
{
    using namespace Errors::General;
    // A null error, expected where the exchange counts as answered. That includes 404, which is a
    // reply from the server and no connectivity problem.
    const ErrorPtr none;
    const struct {
        std::optional<net::HttpReply> Reply; // none: timed out
        NetworkReachability Device;
        ErrorPtr Expected;
        bool Reconnect;
    } cases[] = {
        {Reply(569), NetworkReachability::ReachableViaLocalAreaNetwork, Maintenance(), false},
        {Reply(500), NetworkReachability::ReachableViaLocalAreaNetwork, InternalServerError(), false},
        {Reply(502), NetworkReachability::ReachableViaLocalAreaNetwork, InternalServerError(), false},
        {Reply(403), NetworkReachability::ReachableViaLocalAreaNetwork, Unauthorized(), false},
        {Reply(404), NetworkReachability::ReachableViaLocalAreaNetwork, none, false},
        {Reply(0), NetworkReachability::ReachableViaLocalAreaNetwork, NetworkingError(), true},
        {Reply(0, true), NetworkReachability::ReachableViaLocalAreaNetwork, NetworkingError(), true},
        {std::nullopt, NetworkReachability::ReachableViaLocalAreaNetwork, NetworkRequestTimedOut(), true},
        // A 2xx reply did arrive: never a lost connection, so a turn is not sent twice.
        {Reply(200), NetworkReachability::NotReachable, none, false},
        {Reply(302), NetworkReachability::NotReachable, NetworkingError(), true},
    };
    for (const auto& c : cases) {
        Reachability(c.Device);
        // Points into the table's own entry, and is null for the timed-out case, which is how both
        // functions are told that no reply came.
        const net::HttpReply* reply = c.Reply ? &*c.Reply : nullptr;
        EXPECT_EQ(NetworkConnectivity::GetNetworkError(reply), c.Expected) << (reply ? reply->StatusCode : -1);
        ErrorPtr error;
        EXPECT_EQ(NetworkConnectivity::ShouldReconnect(reply, "https://x/y", error), c.Reconnect);
        EXPECT_EQ(error, c.Expected);

        // Either switch alone suppresses the reconnect, even for cases that would otherwise ask
        // for one. Both are put back inside the loop so that the next case is classified under
        // normal settings.
        ConnectivitySwitches::AlwaysOnline = true;
        EXPECT_FALSE(NetworkConnectivity::ShouldReconnect(reply, "https://x/y", error));
        ConnectivitySwitches::AlwaysOnline = false;
        NetworkService::OfflineIsError = true;
        EXPECT_FALSE(NetworkConnectivity::ShouldReconnect(reply, "https://x/y", error));
        NetworkService::OfflineIsError = false;
    }
    Reachability(NetworkReachability::NotReachable);
    ConnectivitySwitches::AlwaysOnline = true;
    // The last table row gave NetworkingError for the same status and reachability. With
    // AlwaysOnline set, the missing network no longer explains the redirect, and the error becomes
    // InvalidResponse.
    const auto redirect = Reply(302);
    // AlwaysOnline ignores reachability; a redirect that is not followed is still no success.
    EXPECT_EQ(NetworkConnectivity::GetNetworkError(&redirect), InvalidResponse());
    // A lost connection is said once with what to check (ConnectionDiagnosis); each call's own line is debug.
    EXPECT_EQ(Logs->Count(LogLevel::Debug, "Request to https://x/y timed out"), 2U);
    // The timed-out case makes three ShouldReconnect calls but leaves two lines, so one of the
    // three returns without logging.
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Request to https://x/y timed out"), 0U);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, " status code 500: "), 2U) << "a status is the server's answer, every time";
}

TEST_F(Connectivity, HeartbeatSuccessIsTheJsonSuccessEnvelopeHoweverSpaced)
{
    // Valid JSON needs a null Error and a boolean true: a missing Error or the string "true"
    // fails. The third row is not JSON and passes only because it contains both exact texts. The
    // deeply nested and the broken body must give false rather than an exception.
    const struct {
        std::string Body;
        bool Success;
    } cases[] = {
        {R"({"Error":null,"IsSuccess":true})", true},
        {R"({ "Trace": "x", "Error" : null,
              "IsSuccess" : true })",
            true},
        {R"(xx "Error":null "IsSuccess":true xx)", true}, // the exact texts, as before
        {R"({"Error":null,"IsSuccess":false})", false},
        {R"({"Error":{"ErrorCode":1},"IsSuccess":true})", false},
        {R"({"IsSuccess":true})", false},
        {R"({"Error":null,"IsSuccess":"true"})", false},
        {"", false},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
            false},
        {"{not json", false},
    };
    for (const auto& c : cases) {
        const std::span body(reinterpret_cast<const std::uint8_t*>(c.Body.data()), c.Body.size());
        EXPECT_EQ(NetworkConnectivity::IsHeartbeatSuccess(body), c.Success) << c.Body;
    }
}

TEST_F(Connectivity, HeartbeatPollsAfterAPauseUntilTheServerAnswersWithSuccess)
{
    const std::string success = R"({"Error": null, "IsSuccess": true})";
    // Six answers, served in order. The first five each fail for a different reason: no envelope,
    // IsSuccess false, 403 and 500 despite a success envelope, and a transport failure.
    Http->On("heartbeat", Text(200, ""));
    Http->On("heartbeat", Text(200, R"({"Error":null,"IsSuccess":false})"));
    Http->On("heartbeat", Text(403, success));
    Http->On("heartbeat", Text(500, success));
    Http->On("heartbeat", testing::ScriptedHttp::TransportFailure());
    Http->On("heartbeat", Text(404, success));

    Reachability(NetworkReachability::NotReachable);
    auto heartbeat = World().StartCoroutine(NetworkConnectivity::Reconnect());
    Frames(30);
    EXPECT_EQ(Http->CountFor("heartbeat"), 0U) << "each poll first waits for reachability";
    Reachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(2);
    EXPECT_EQ(Http->CountFor("heartbeat"), 1U);

    // 0.9 s stays inside the pause. The next 0.2 s brings the total to 1.1 s, and the second poll
    // goes out.
    AdvanceTime(0.9);
    EXPECT_EQ(Http->CountFor("heartbeat"), 1U) << "a failed poll is followed by a 1 s pause";
    AdvanceTime(0.2);
    EXPECT_EQ(Http->CountFor("heartbeat"), 2U);
    // Four polls remain and each round of 1.1 s outlasts one pause, so six rounds leave some slack
    // while still bounding the loop if the coroutine does not end.
    for (int i = 0; i < 6 && heartbeat.IsRunning(); ++i)
        AdvanceTime(1.1);
    EXPECT_FALSE(heartbeat.IsRunning());
    EXPECT_EQ(Http->CountFor("heartbeat"), 6U) << "404 with the success envelope ends it";
    const auto& sent = Http->Requests().back().Request;
    EXPECT_EQ(sent.Method, "GET");
    EXPECT_EQ(sent.Url, std::string(BaseUrl) + "/heartbeat");
    EXPECT_TRUE(sent.Headers.empty());
    EXPECT_TRUE(NetworkConnectivity::IsOnline()) << "the heartbeat itself switches nothing";
    EXPECT_TRUE(Events.empty());
}

TEST_F(Connectivity, HeartbeatEndsAtOnceWhileAlwaysOnline)
{
    ConnectivitySwitches::AlwaysOnline = true;
    auto heartbeat = World().StartCoroutine(NetworkConnectivity::Reconnect());
    // No frame is run before this check, so the coroutine has to finish inside StartCoroutine.
    EXPECT_FALSE(heartbeat.IsRunning());
    EXPECT_EQ(Http->CountFor("heartbeat"), 0U);
}

} // namespace
} // namespace ruvo
