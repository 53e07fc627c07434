/*
 * Runs the realtime service against a Pusher test server, a scripted HTTP authorization route and
 * a fake clock that moves as frames are stepped. A typical test logs a user in with ConnectAs,
 * steps frames until a condition holds, then compares what the server received with what the
 * service reports. Pushed events travel through the service to a typed handler on the domain event
 * bus, which appends their numbers to Received. ReceiveTestEvents has to come before the first
 * push, because Settle waits on that same list. Settle marks the point where earlier events have
 * been handled, which is what lets a test assert that something did not arrive.
 */
#include "services/realtime/PusherService.h"

#include "core/common/messages/events/ServerTestEvent.h"
#include "services/realtime/PusherConnectionStateDomainEvent.h"
#include "services/realtime/RealtimeTestSupport.h"
#include "services/realtime/ServerEventUtilsExtensions.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using realtimetest::Envelope;
using realtimetest::PusherTestServer;

// An event is identified by its number alone. 999 is reserved for the marker that Settle pushes: a
// test event with that number would end the wait too early.
class PusherServiceTest : public realtimetest::RealtimeFixture {
protected:
    // Makes ServerTestEvent receivable (a typed handler on the bus) and records what arrives.
    void ReceiveTestEvents()
    {
        // The handler captures the fixture and is kept in a member, so a reference to it lives as
        // long as the list it writes to. Recording in arrival order lets one comparison check
        // order, losses and repeats together.
        _handler = DomainEvents::RegisterDomainEventHandler<ServerTestEvent>(
            [this](const ServerTestEvent& event) { Received.push_back(event.Number); });
    }

    static ServerTestEvent Numbered(int number)
    {
        ServerTestEvent event;
        event.Number = number;
        event.String = "event " + std::to_string(number);
        return event;
    }

    // Pushes on connection 0 only. After a reconnection a test has to call Server->Push with the
    // newer connection's index, as the pause test does with 1. A nullopt id makes an event that
    // the repeat filter leaves alone.
    void PushTestEvent(const std::string& channel, int number, std::optional<std::string> uniqueId)
    {
        Server->Push(0, channel, "server-event", Envelope("ServerTestEvent", Numbered(number), std::move(uniqueId)));
    }

    // Pushes a last event and waits for it, so that everything pushed before it has been handled.
    ::testing::AssertionResult Settle(const std::string& channel, int connection = 0)
    {
        // The marker carries no unique id, so it cannot be dropped as a repeat.
        Server->Push(connection, channel, "server-event", Envelope("ServerTestEvent", Numbered(999), std::nullopt));
        // Looks at the last element rather than the size, so the caller need not know how many
        // earlier events were let through.
        if (!StepUntil([&] { return !Received.empty() && Received.back() == 999; }))
            return ::testing::AssertionFailure() << "the last event never arrived";
        // Takes the marker out again, so that {5, 999} is compared by the test as {5}.
        Received.pop_back();
        return ::testing::AssertionSuccess();
    }

    std::vector<int> Received;

private:
    std::shared_ptr<GenericHandler<ServerTestEvent>> _handler;
};

TEST_F(PusherServiceTest, ConnectsAuthorizesTheUserAndAFeatureChannelAndDeliversATypedServerEvent)
{
    // Recording starts before ConnectAs, otherwise the Connecting state would already have passed.
    std::vector<PusherConnectionStateDomainEvent> states;
    nettest::EventRecorder<PusherConnectionStateDomainEvent> recorder(states);
    DomainEvents::RegisterDomainEventHandler(recorder);
    ReceiveTestEvents();

    ConnectAs(42, testing::TestSecrets::Signature);
    EXPECT_EQ(Server->Server.Target(0), "/app/app-key?protocol=5&client=ruvo&version=1.0.0");
    const auto userSubscribe = Server->Sent(0, "pusher:subscribe");
    ASSERT_EQ(userSubscribe.size(), 1U);
    // Compared as parsed JSON, so the order of the members does not matter here. The auth is the
    // reply's own text, and channel_data is null for a private channel.
    EXPECT_EQ(userSubscribe[0],
        nlohmann::json::parse(R"({"channel":"private-42","auth":"c2lnbmF0dXJl","channel_data":null})"));

    // Gives "Club-9f3". The service is asked by this client name, while the server and the
    // protocol client know the channel as "private-Club-9f3".
    const std::string club = ServerEventUtilsExtensions::GetClientChannelName("Club", "9f3");
    // The server has to know which authorization to accept before the subscription reaches it.
    Server->Accept("private-Club-9f3", testing::TestSecrets::Signature);
    std::vector<ErrorPtr> outcomes;
    Service->SubscribeToChannel(club, [&](ErrorPtr error) { outcomes.push_back(error); });
    ASSERT_TRUE(StepUntil([&] { return Service->Client().GetChannel("private-Club-9f3")->IsSubscribed(); }));
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0], nullptr);
    // The service keys its channels by the client name, unlike GetChannel on the protocol client
    // above.
    EXPECT_EQ(Service->PrivateChannels().count(club), 1U);

    // Each authorization asked for its own channel and this connection's socket id.
    const auto asked = AuthRequests();
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[0].ChannelName, "private-42");
    EXPECT_EQ(asked[0].SocketId, PusherTestServer::SocketIdOf(0));
    EXPECT_EQ(asked[1].ChannelName, "private-Club-9f3");
    EXPECT_EQ(asked[1].SocketId, PusherTestServer::SocketIdOf(0));

    Server->Push(0, "private-Club-9f3", "server-event", Envelope("ServerTestEvent", Numbered(7), "u1"));
    ASSERT_TRUE(StepUntil([&] { return Received.size() == 1; }));
    EXPECT_EQ(Received, std::vector<int> {7});

    // Only the first two states are fixed; later changes may follow, hence at least two and not
    // exactly two.
    ASSERT_GE(states.size(), 2U);
    EXPECT_EQ(states[0].State, ConnectionState::Connecting);
    EXPECT_EQ(states[1].State, ConnectionState::Connected);
    // The recorder and the vector it fills are locals, so it is taken off the bus before they go
    // out of scope.
    DomainEvents::UnregisterDomainEventHandler(recorder);
}

TEST_F(PusherServiceTest, DropsRepeatsOfTheLastTwentyUniqueIdsOnAnyChannel)
{
    ReceiveTestEvents();
    ConnectAs(42, "auth");
    Server->Accept("private-Club-1", "auth");
    bool subscribed = false;
    Service->SubscribeToChannel("Club-1", [&](ErrorPtr) { subscribed = true; });
    // The subscription must be complete first, because event 2 below is pushed on this channel and
    // has to be dropped for its id, not for an unknown channel.
    ASSERT_TRUE(StepUntil([&] { return subscribed; }));

    PushTestEvent("private-42", 1, "first");
    PushTestEvent("private-Club-1", 2, "first"); // the same occurrence on another channel
    PushTestEvent("private-42", 3, "first"); // and again on the same one
    PushTestEvent("private-42", 4, std::nullopt); // without an id: never a repeat
    PushTestEvent("private-42", 5, std::nullopt);
    // Adds id0 to id18. With "first" that makes twenty remembered ids, so "first" is still known
    // when event 6 arrives. Events 4 and 5 take no place in the list; if they did, "first" would
    // already be gone.
    for (int i = 0; i < 19; ++i)
        PushTestEvent("private-42", 100 + i, "id" + std::to_string(i));
    PushTestEvent("private-42", 6, "first"); // still among the last twenty
    // The twenty-first distinct id pushes out the oldest one. Event 6 did not renew the place of
    // "first": had it done so, id0 would go instead and event 7 would be dropped.
    PushTestEvent("private-42", 200, "id19"); // the twentieth after "first": it is forgotten
    PushTestEvent("private-42", 7, "first");
    ASSERT_TRUE(Settle("private-42"));

    // Of the six events that carry "first", 2, 3 and 6 are dropped; 1 and 7 get through.
    std::vector<int> expected {1, 4, 5};
    for (int i = 0; i < 19; ++i)
        expected.push_back(100 + i);
    expected.push_back(200);
    expected.push_back(7);
    EXPECT_EQ(Received, expected);
}

TEST_F(PusherServiceTest, MalformedFramesAndPayloadsAreDroppedAndTheConnectionStays)
{
    ReceiveTestEvents();
    ConnectAs(42, "auth");
    // The list works from the outside in: text that is no valid frame, protocol messages with
    // unusable data, a channel nobody joined, then envelopes whose type, payload or unique id is
    // wrong. The last entry is two mebibytes of blanks, which tests size and not content.
    const std::vector<std::string> frames {
        "not json",
        "[]",
        "{}",
        R"({"event":1,"data":""})",
        R"({"event":"server-event"})",
        R"({"event":"server-event","channel":7,"data":""})",
        std::string(200, '[') + std::string(200, ']'),
        R"({"event":"pusher:connection_established","data":"{}"})",
        R"({"event":"pusher:error","data":"not an object"})",
        R"({"event":"pusher_internal:member_added","channel":"private-42","data":"{\"user_id\":\"x\"}"})",
        R"({"event":"pusher_internal:subscription_succeeded","channel":"private-42","data":"{{{"})",
        R"({"event":"pusher:something","data":""})",
        R"({"event":"server-event","channel":"private-nobody","data":"{}"})",
        R"({"event":"server-event","channel":"private-42","data":"not json"})",
        R"({"event":"server-event","channel":"private-42","data":"[1,2]"})",
        R"({"event":"server-event","channel":"private-42","data":"{\"Type\":\"ServerTestEvent\"}"})",
        R"({"event":"server-event","channel":"private-42","data":"{\"Type\":5,\"Base64Data\":\"\"}"})",
        R"({"event":"server-event","channel":"private-42","data":"{\"Type\":\"ServerTestEvent\",\"Base64Data\":\"!!\"}"})",
        R"({"event":"server-event","channel":"private-42","data":"{\"Type\":\"ServerTestEvent\",\"Base64Data\":\"/w==\"}"})",
        R"({"event":"server-event","channel":"private-42","data":"{\"Type\":\"ServerTestEvent\",\"Base64Data\":\"\",\"UniqueId\":3}"})",
        R"({"event":"server-event","channel":"private-42","data":{"Type":"Unknown","Base64Data":""}})",
        std::string(2 * 1024 * 1024, ' '),
    };
    for (const auto& frame : frames)
        Server->Server.Send(0, frame);
    // Arrival of the marker shows both that the connection still delivers and that the frames
    // before it were dealt with.
    ASSERT_TRUE(Settle("private-42"));

    EXPECT_TRUE(Received.empty());
    EXPECT_TRUE(Service->IsConnected());
    // IsConnected alone would also hold after a quick reconnection; a total of one connection
    // rules that out.
    EXPECT_EQ(Server->Server.ConnectionCount(), 1) << "no frame ended the connection";
    // The exact count shows that just one of these frames fails while being forwarded as a
    // ServerTestEvent.
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Exception forwarding server event for eventName ServerTestEvent"), 1U);
}

TEST_F(PusherServiceTest, ReconnectsADroppedSocketAfterZeroOneAndTwoSecondsOnTheClock)
{
    ConnectAs(42, "auth");
    // Each drop leads to one new connection, so the loop counter is also the index of the
    // connection to drop. The waits grow from 0 to 1 to 2 seconds although every reconnection
    // succeeds, so a success in between does not reset the back-off.
    for (int drop = 0; drop < 3; ++drop) {
        Server->Server.Drop(drop);
        ASSERT_TRUE(StepUntil([&] { return Service->Client().State() == ConnectionState::WaitingToReconnect; }));
        const auto waitingSince = Clock().Monotonic();
        // One frame at a time, so that the measured wait overshoots by little more than a frame.
        while (Service->Client().State() == ConnectionState::WaitingToReconnect)
            StepFrames(1);
        const double waited = std::chrono::duration<double>(Clock().Monotonic() - waitingSince).count();
        // For drop 2 the wait must lie from 2.0 up to, but not including, 2.05 seconds.
        EXPECT_GE(waited, drop * 1.0) << "back-off after drop " << drop;
        EXPECT_LT(waited, drop * 1.0 + 0.05) << "back-off after drop " << drop;
        EXPECT_EQ(Service->Client().State(), ConnectionState::Connecting);

        // The new connection subscribes the user channel again, authorized for its own socket id.
        ASSERT_TRUE(StepUntil([&] { return Service->UserChannel()->IsSubscribed(); }));
        EXPECT_EQ(Server->Subscribed(drop + 1), std::vector<std::string> {"private-42"});
        EXPECT_EQ(AuthRequests().back().SocketId, PusherTestServer::SocketIdOf(drop + 1));
    }
    EXPECT_EQ(Server->Server.OpenConnectionCount(), 1);
}

TEST_F(PusherServiceTest, LogoutLeavesEveryChannelAndTheNextUserAuthorizesOnlyItsOwn)
{
    // Asked for before the connection was up, so still waiting for a check when the user leaves.
    Service->SubscribeToChannel("Club-2");
    ConnectAs(42, "auth-42");
    Server->Accept("private-Club-1", "auth-42");
    bool subscribed = false;
    Service->SubscribeToChannel("Club-1", [&](ErrorPtr) { subscribed = true; });
    ASSERT_TRUE(StepUntil([&] { return subscribed; }));

    // Being connected is not enough to subscribe a waiting channel; that takes a watchdog check,
    // and none has come yet.
    ASSERT_EQ(Service->ChannelsToSubscribeToOnConnect(), std::vector<std::string> {"Club-2"});
    // The user is cleared before the event is raised, so whoever handles the logout already finds
    // nobody logged in.
    UserId.reset();
    DomainEvents::Raise(UserLoggedOutEvent {});
    EXPECT_TRUE(Service->ChannelsToSubscribeToOnConnect().empty());
    ASSERT_TRUE(StepUntil([&] { return Server->Server.OpenConnectionCount() == 0; }));
    auto left = Server->Unsubscribed(0);
    // The order in which channels are left is not part of the rule, so it is sorted away.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string> {"private-42", "private-Club-1"}));
    EXPECT_TRUE(Service->Client().Channels().empty());
    AdvanceTime(11); // two watchdog checks: nobody is logged in, so nothing reconnects
    EXPECT_EQ(Server->Server.ConnectionCount(), 1);

    // Taken before the second login, so that the difference counts only what the new user asks
    // for.
    const auto askedBefore = AuthRequests().size();
    ConnectAs(77, "auth-77");
    // A check is when waiting channels are subscribed, so a leftover Club-2 of the first user
    // would show up here.
    AdvanceTime(6); // a watchdog check while connected
    ASSERT_TRUE(StepUntil([&] { return Server->Server.ConnectionCount() == 2; }));
    EXPECT_EQ(Server->Subscribed(1), std::vector<std::string> {"private-77"});
    const auto asked = AuthRequests();
    ASSERT_EQ(asked.size(), askedBefore + 1);
    EXPECT_EQ(asked.back().ChannelName, "private-77");
}

TEST_F(PusherServiceTest, AChannelAskedForWhileDisconnectedIsSubscribedOnceAtTheNextCheck)
{
    Service->SubscribeToChannel("Club-1");
    Service->SubscribeToChannel("Club-1");
    // Two requests while disconnected leave one entry, so the next check subscribes the channel
    // once.
    EXPECT_EQ(Service->ChannelsToSubscribeToOnConnect(), std::vector<std::string> {"Club-1"});
    Server->Accept("private-Club-1", "auth");
    ConnectAs(42, "auth");
    EXPECT_TRUE(Server->Subscribed(0) == std::vector<std::string> {"private-42"});

    // Just past the five-second interval of the watchdog, which takes up the waiting channels.
    AdvanceTime(5.1);
    ASSERT_TRUE(StepUntil([&] { return Server->Subscribed(0).size() == 2; }));
    EXPECT_EQ(Server->Subscribed(0), (std::vector<std::string> {"private-42", "private-Club-1"}));
    EXPECT_TRUE(Service->ChannelsToSubscribeToOnConnect().empty());

    Service->SubscribeToChannel("Club-1");
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Already subscribed to channel Club-1"), 1U);
}

TEST_F(PusherServiceTest, ARefusedAuthorizationDropsTheChannelAndReportsTheError)
{
    ConnectAs(42, "auth");
    // Set after ConnectAs, so the user channel was authorized with the earlier reply and only
    // Club-1 is refused.
    Http->Set(AuthRoute, testing::ScriptedHttp::Protobuf(nettest::ErrorReply(403, "not a member")));
    std::vector<ErrorPtr> outcomes;
    Service->SubscribeToChannel("Club-1", [&](ErrorPtr error) { outcomes.push_back(error); });
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    ASSERT_NE(outcomes[0], nullptr);
    EXPECT_EQ(outcomes[0]->ErrorCode, 403);
    // Both the service and the protocol client have to forget the refused channel, and no
    // subscribe frame for it may reach the server.
    EXPECT_EQ(Service->PrivateChannels().count("Club-1"), 0U);
    EXPECT_EQ(Service->Client().GetChannel("private-Club-1"), nullptr);
    EXPECT_EQ(Server->Subscribed(0), std::vector<std::string> {"private-42"});
}

TEST_F(PusherServiceTest, PingsEveryHundredAndTenToHundredAndFifteenSeconds)
{
    ConnectAs(42, "auth");
    // 105 seconds is short of the earliest ping at 110.
    AdvanceTime(105);
    // The socket works in real time, not on the fake clock, so a ping sent too early gets a moment
    // to reach the server before its absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Server->Sent(0, "pusher:ping").empty());
    // Makes 116 seconds in total, past the latest ping at 115. The two frames expected next are
    // the user channel's subscription and one ping.
    AdvanceTime(11);
    ASSERT_TRUE(StepUntil([&] { return Server->Server.Received(0).size() == 2; }));
    EXPECT_EQ(Server->Server.Received(0).back(), R"({"event": "pusher:ping"})");
    EXPECT_TRUE(Service->IsConnected());
}

TEST_F(PusherServiceTest, APauseClosesTheConnectionOnlyWhileTheSwitchIsSet)
{
    ConnectAs(42, "auth");
    Service->DisconnectOnApplicationPause = false;
    Service->HandleApplicationPaused();
    EXPECT_TRUE(Service->IsConnected());

    Service->DisconnectOnApplicationPause = true;
    Service->HandleApplicationPaused();
    ASSERT_TRUE(StepUntil([&] { return Server->Server.OpenConnectionCount() == 0; }));
    Service->HandleApplicationUnpaused();
    // The server sees the socket close before the client need have noticed, so the time is taken
    // only once the client itself is disconnected.
    ASSERT_TRUE(StepUntil([&] { return Service->Client().State() == ConnectionState::Disconnected; }));
    const auto closedAt = Clock().Monotonic();
    ASSERT_TRUE(StepUntil([&] { return Service->IsConnected(); }));
    // The frames that pass while the connection is made move the fake clock too, as many as a busy
    // machine needs; what must hold is that the watchdog's next check (5 s on) reconnects, not a later one.
    EXPECT_LT(std::chrono::duration<double>(Clock().Monotonic() - closedAt).count(), 10.0)
        << "the watchdog reconnects at its next check";
    EXPECT_EQ(Server->Server.ConnectionCount(), 2);

    // The reconnection reused the user channel; it still has one listener, so an event without an id
    // arrives once.
    ReceiveTestEvents();
    ASSERT_TRUE(StepUntil([&] { return Service->UserChannel()->IsSubscribed(); }));
    Server->Push(1, "private-42", "server-event", Envelope("ServerTestEvent", Numbered(5), std::nullopt));
    ASSERT_TRUE(Settle("private-42", 1));
    EXPECT_EQ(Received, std::vector<int> {5});
}

TEST_F(PusherServiceTest, AFeatureChannelDroppedByAFailedReauthorizationCanBeSubscribedAgain)
{
    ConnectAs(42, "auth");
    Server->Accept("private-Club-1", "auth");
    bool subscribed = false;
    Service->SubscribeToChannel("Club-1", [&](ErrorPtr) { subscribed = true; });
    ASSERT_TRUE(StepUntil([&] { return subscribed; }));

    // On the next connection every authorization fails, so the protocol client drops both channels.
    Http->Set(AuthRoute, testing::ScriptedHttp::Protobuf(nettest::ErrorReply(403, "refused")));
    Server->Server.Drop(0);
    ASSERT_TRUE(StepUntil([&] { return Service->Client().Channels().empty(); }));

    // The route grants again, so the outcome depends only on whether the service let go of the
    // dropped channel. Had it kept Club-1, the call would log the warning and not subscribe.
    Http->Set(AuthRoute, realtimetest::AuthReply("auth"));
    std::vector<ErrorPtr> outcomes;
    Service->SubscribeToChannel("Club-1", [&](ErrorPtr error) { outcomes.push_back(error); });
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes[0], nullptr);
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Already subscribed to channel Club-1"), 0U);
    // Only Club-1 is there: the user channel lost its authorization on this connection and sent no
    // subscription.
    ASSERT_TRUE(StepUntil([&] { return Server->Subscribed(1) == std::vector<std::string> {"private-Club-1"}; }));
}

TEST_F(PusherServiceTest, AfterShutDownTheConnectionIsClosedAndNeverComesBack)
{
    ConnectAs(42, "auth");
    Service->ShutDown();
    // The client lets go of its connection at once, while the server sees the close some frames
    // later.
    EXPECT_FALSE(Service->Client().HasConnection());
    ASSERT_TRUE(StepUntil([&] { return Server->Server.OpenConnectionCount() == 0; }));
    AdvanceTime(11); // two watchdog checks with the user still logged in
    // Even an explicit request must not reconnect after the shutdown, not only the watchdog's.
    Service->Connect();
    Linger();
    // ConnectionCount includes closed connections, so one means that no second was ever made, even
    // briefly.
    EXPECT_EQ(Server->Server.ConnectionCount(), 1);
}

} // namespace
} // namespace ruvo
