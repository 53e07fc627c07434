/*
 * Checks the Pusher protocol client without the service on top of it. The first tests call the
 * frame, event, channel name and endpoint functions directly and need no server. The later ones
 * run a client against PusherTestServer, with an authorizer that holds its requests until the test
 * grants them, so a reply can be made to come after a socket change or an unsubscribe. The client
 * moves on only as frames are stepped, which StepUntil, ConnectedAs and Linger do. Connections are
 * numbered from 0 in the order they were made, and each has its own socket id.
 */
#include "services/realtime/Pusher.h"

#include "services/realtime/EnginePusherScheduler.h"
#include "services/realtime/RealtimeTestSupport.h"
#include "services/realtime/ServerEventUtilsExtensions.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using realtimetest::PusherTestServer;

// The frames are compared as text, so member order and spacing count, unlike a comparison of
// parsed JSON.
TEST(PusherFrames, AreWrittenCompactWithTheirMembersInProtocolOrder)
{
    EXPECT_EQ(PusherFrames::SubscribePublic("news"), R"({"event":"pusher:subscribe","data":{"channel":"news"}})");
    EXPECT_EQ(PusherFrames::SubscribeAuthorized("private-42", "key:sig", std::nullopt),
        R"({"event":"pusher:subscribe","data":{"channel":"private-42","auth":"key:sig","channel_data":null}})");
    // channel_data is JSON text carried as a string inside the frame, so its quotes come out
    // escaped. Without it the member is still written, as null.
    EXPECT_EQ(PusherFrames::SubscribeAuthorized("presence-r", "key:sig", R"({"user_id":"7"})"),
        R"({"event":"pusher:subscribe","data":{"channel":"presence-r","auth":"key:sig","channel_data":"{\"user_id\":\"7\"}"}})");
    EXPECT_EQ(
        PusherFrames::Unsubscribe("private-42"), R"({"event":"pusher:unsubscribe","data":{"channel":"private-42"}})");
    // The caller passes "typing"; the "client-" prefix is added while writing.
    EXPECT_EQ(PusherFrames::ClientEvent("presence-r", "typing", nlohmann::json::parse(R"({"a":1})")),
        R"({"event":"client-typing","channel":"presence-r","data":{"a":1}})");
    // This frame has a space after the colon, unlike the others, and the service test expects the
    // same text on the wire.
    EXPECT_EQ(PusherFrames::Ping, R"({"event": "pusher:ping"})");
}

TEST(PusherFrames, LogFormMasksTheChannelAuthorization)
{
    // channel_data is masked along with the auth, since it describes the user.
    EXPECT_EQ(PusherFrames::ForLog(PusherFrames::SubscribeAuthorized("presence-r", "key:sig", "{\"user_id\":\"7\"}")),
        R"({"event":"pusher:subscribe","data":{"channel":"presence-r","auth":"***","channel_data":"***"}})");
    // A null channel_data stays null, so the log still shows whether there was any.
    EXPECT_EQ(PusherFrames::ForLog(PusherFrames::SubscribeAuthorized("private-1", "key:sig", std::nullopt)),
        R"({"event":"pusher:subscribe","data":{"channel":"private-1","auth":"***","channel_data":null}})");
    // A frame without an authorization passes through unchanged.
    EXPECT_EQ(PusherFrames::ForLog(PusherFrames::Unsubscribe("private-1")), PusherFrames::Unsubscribe("private-1"));
}

TEST(PusherEvent, ReadsFramesAndRefusesWhatIsNotOne)
{
    // The data member is a string that holds JSON; DataText gives back the inner text with the
    // escaping undone.
    auto event = PusherEvent::Parse(R"({"event":"e","channel":"c","data":"{\"x\":1}"})");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Event, "e");
    EXPECT_EQ(event->Channel, "c");
    EXPECT_EQ(event->DataText(), R"({"x":1})");
    // Here data is an object and not a string, and there is no channel. Both are valid.
    auto error = PusherEvent::Parse(R"({"event":"pusher:error","data":{"message":"m","code":4001}})");
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->Channel);
    const auto read = pusher::ErrorEvent::Read(error->Data);
    EXPECT_EQ(read.Message, "m");
    EXPECT_EQ(read.ErrorCode, ErrorCode::ApplicationDoesNotExist);
    // A missing code is read as Unknown rather than making the read fail.
    EXPECT_EQ(pusher::ErrorEvent::Read(nlohmann::json::parse(R"({"message":"m"})")).ErrorCode, ErrorCode::Unknown);

    // In turn: empty text, no JSON, an array, missing members, members of the wrong type, and data
    // that is nested too deeply though its members are right. Each refusal must also fill in a
    // reason.
    for (const char* bad : {"", "x", "[]", "{}", R"({"data":""})", R"({"event":"e"})", R"({"event":2,"data":""})",
             R"({"event":"e","data":"","channel":1})", R"({"event":"e","data":[[[[[[[[[[]]]]]]]]]]})"}) {
        std::string reason;
        EXPECT_FALSE(PusherEvent::Parse(bad, &reason)) << bad;
        EXPECT_FALSE(reason.empty()) << bad;
    }
}

TEST(PusherEvent, ReadsTheProtocolsOwnMessages)
{
    auto established = pusher::ConnectionEstablishedEvent::Read("{\"socket_id\":\"12.34\"}");
    ASSERT_TRUE(established);
    EXPECT_EQ(established->SocketId, "12.34");
    EXPECT_FALSE(pusher::ConnectionEstablishedEvent::Read("{}"));
    EXPECT_FALSE(pusher::ConnectionEstablishedEvent::Read("{\"socket_id\":5}"));

    // The id travels as a string but is kept as a 32-bit integer, so "17" becomes 17.
    EXPECT_EQ(pusher::PresenceMemberRemovedEvent::Read("{\"user_id\":\"17\"}")->UserId, 17);
    // Refused are text that is no number, a bare number instead of a string, a value above the
    // 32-bit limit of 2147483647, and a missing id.
    for (const char* bad : {"{\"user_id\":\"x\"}", "{\"user_id\":17}", "{\"user_id\":\"99999999999\"}", "{}"})
        EXPECT_FALSE(pusher::PresenceMemberRemovedEvent::Read(bad)) << bad;

    // The member "2" has null as its information and still counts, so two entries are expected.
    const auto presence = pusher::PresenceSubscriptionSucceededEvent::Read(
        R"({"presence":{"count":2,"hash":{"1":{"Name":"a"},"2":null}}})");
    ASSERT_EQ(presence.Presence.size(), 2U);
    EXPECT_EQ(presence.Presence[0].first, "1");
}

TEST(ServerEventUtilsExtensions, ClientNamesAreTheServerNamesWithoutPrivate)
{
    EXPECT_EQ(ServerEventUtilsExtensions::GetClientChannelName("Club", "9f3"), "Club-9f3");
    EXPECT_EQ(ServerEventUtilsExtensions::GetClientChannelName("LiveTournament", "SurvivorTournament_e1_3"),
        "LiveTournament-SurvivorTournament_e1_3");
    EXPECT_EQ(ServerEventUtilsExtensions::GetClientUserChannelName(42), "42");
    // The prefix is removed wherever it occurs, not only at the start, so a channel name that
    // contains "private-" further on loses that part too.
    EXPECT_EQ(ServerEventUtilsExtensions::RemovePrivate("private-a-private-b"), "a-b");
}

TEST(PusherEndpoint, PicksTheDefaultHostOrTheClustersHost)
{
    PusherEndpoint endpoint;
    endpoint.DefaultHost = "realtime.test";
    endpoint.ClusterHostFormat = "ws-{0}.realtime.test";
    EXPECT_EQ(endpoint.HostFor(std::nullopt), "realtime.test");
    EXPECT_EQ(endpoint.HostFor(""), "realtime.test");
    // "mt1" counts as the default cluster, so it gives the same host as no cluster or an empty
    // name.
    EXPECT_EQ(endpoint.HostFor("mt1"), "realtime.test");
    EXPECT_EQ(endpoint.HostFor("eu"), "ws-eu.realtime.test");
    EXPECT_EQ(endpoint.HostFor("ap-2"), "ws-ap-2.realtime.test");
    // The cluster's name is put into a host name, where a slash, dot, colon, blank or question
    // mark would change the address. Such a name gives no host at all.
    for (const char* unsafe : {"eu/../x", "evil.example:1", "a b", "eu?"})
        EXPECT_FALSE(endpoint.HostFor(std::string(unsafe))) << unsafe;
    // Without a format a named cluster has no host, and it does not fall back to the default one.
    endpoint.ClusterHostFormat.reset();
    EXPECT_FALSE(endpoint.HostFor("eu"));
}

TEST(PusherEndpoint, AMissingHostIsSaidOnceWithTheSettingToSet)
{
    testing::CapturedLog log;
    testing::EngineHarness engine;
    auto& host = engine.World().CreateGameObject("Realtime").AddComponent<nettest::RoutineHost>();
    // No authorizer is needed, since the empty endpoint has no host and the client never gets as
    // far as a channel.
    Pusher client(nullptr,
        std::make_shared<EnginePusherScheduler>(engine.World().MainThread(), engine::Handle<engine::Component>(&host)),
        PusherEndpoint {});
    // The watchdog asks again every few seconds.
    for (int i = 0; i < 3; ++i)
        client.Connect("key", std::nullopt);
    // Another cluster does not bring a second error. Its message is the third at debug level and
    // names the cluster setting instead of the host setting.
    client.Connect("key", "eu");
    EXPECT_EQ(log.Count(LogLevel::Error,
                  "No realtime host for cluster ; not connecting. Set RUVO_REALTIME_HOST (host "
                  "or host:port); until then the opponent's turns arrive only when the games "
                  "list is synchronised"),
        1U);
    // The shorter text matches the message for either cluster, so this counts the errors of all
    // four calls together.
    EXPECT_EQ(log.Count(LogLevel::Error, "No realtime host"), 1U);
    EXPECT_EQ(log.Count(LogLevel::Debug, "No realtime host"), 3U);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Set RUVO_REALTIME_CLUSTER_HOST (with {0} for the cluster's name)"), 1U);
    EXPECT_EQ(client.State(), ConnectionState::Disconnected) << "no connection was made";
}

// Holds every authorization request until the test answers it.
struct FakeAuthorizer final : IAuthorizer {
    // One pending request, with the socket id it was made for, so a test can check which
    // connection it belongs to.
    struct Asked {
        std::string Channel;
        std::string SocketId;
        CompletionHandler Done;
    };
    std::vector<Asked> Requests;

    void Authorize(const std::string& channel, const std::string& socketId, CompletionHandler done) override
    {
        // Only stores the handler and returns, so the client has to carry on while the answer is
        // outstanding.
        Requests.push_back({channel, socketId, std::move(done)});
    }
    // Answers with a reply and no error, which means success. The request stays in the list, so an
    // index keeps naming the same request, and at() throws if that request was never made.
    void Grant(std::size_t index, const std::string& auth)
    {
        auto reply = std::make_shared<PusherAuthResponse>();
        reply->Auth = auth;
        Requests.at(index).Done(reply, nullptr);
    }
};

class PusherClientTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Log capture starts before the client exists, so messages from its construction are
        // caught too.
        Logs = std::make_unique<testing::CapturedLog>();
        auto& host = World().CreateGameObject("Realtime").AddComponent<nettest::RoutineHost>();
        Server = std::make_unique<PusherTestServer>();
        // The client gets a plain pointer to the authorizer, so the fixture has to keep Authorizer
        // alive for as long as the client.
        Client = std::make_unique<Pusher>(&Authorizer,
            std::make_shared<EnginePusherScheduler>(World().MainThread(), engine::Handle<engine::Component>(&host)),
            Server->Endpoint());
    }
    void TearDown() override
    {
        // The client goes first: it is connected to the server and its scheduler refers to a
        // component in the engine's world, which the base class tears down last.
        Client.reset();
        Server.reset();
        Logs.reset();
        testing::EngineFixture::TearDown();
    }

    bool StepUntil(const std::function<bool()>& condition)
    {
        return realtimetest::StepUntil(condition, [this] { StepFrames(1); });
    }
    // For things that must not happen: it steps on for a while, so that an unwanted frame or
    // connection would have had time to show.
    void Linger()
    {
        realtimetest::Linger([this] { StepFrames(1); });
    }

    bool ConnectedAs(int connection)
    {
        // The state alone is not enough. Right after a drop the client may still report Connected
        // for the old socket, and the socket id tells the two apart.
        return StepUntil([&] {
            return Client->State() == ConnectionState::Connected
                && Client->SocketId() == PusherTestServer::SocketIdOf(connection);
        });
    }

    std::unique_ptr<testing::CapturedLog> Logs;
    FakeAuthorizer Authorizer;
    std::unique_ptr<PusherTestServer> Server;
    std::unique_ptr<Pusher> Client;
};

TEST_F(PusherClientTest, APrivateChannelAskedForBeforeTheConnectionIsAuthorizedWhenItIsEstablished)
{
    int calls = 0;
    auto channel = Client->CreateAndSubscribePrivateChannel("42", [&](ErrorPtr, const auto&) { ++calls; });
    EXPECT_EQ(channel->Name, "private-42");
    // An authorization is bound to a socket id, and there is none before the connection is
    // established, so nothing can be asked yet.
    EXPECT_TRUE(Authorizer.Requests.empty());

    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(0));
    ASSERT_EQ(Authorizer.Requests.size(), 1U);
    EXPECT_EQ(Authorizer.Requests[0].Channel, "private-42");
    EXPECT_EQ(Authorizer.Requests[0].SocketId, PusherTestServer::SocketIdOf(0));
    // The server must know the accepted auth before Grant makes the client send its subscription.
    Server->Accept("private-42", "key:sig");
    Authorizer.Grant(0, "key:sig");
    ASSERT_TRUE(StepUntil([&] { return channel->IsSubscribed(); }));
    EXPECT_EQ(calls, 0) << "the request made while not connected is never answered";
    EXPECT_EQ(Client->CreateAndSubscribePrivateChannel("42"), channel) << "an existing channel is reused";
}

TEST_F(PusherClientTest, AnAuthorizationIsUsedOnlyForTheChannelAndSocketItWasAskedFor)
{
    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(0));
    auto first = Client->CreateAndSubscribePrivateChannel("a");
    ASSERT_EQ(Authorizer.Requests.size(), 1U);

    // The socket is lost while the authorization is on its way; the new one asks again.
    Server->Server.Drop(0);
    ASSERT_TRUE(ConnectedAs(1));
    // The channel outlives its socket, so the client asks again without a new call from the test.
    ASSERT_EQ(Authorizer.Requests.size(), 2U);
    EXPECT_EQ(Authorizer.Requests[1].SocketId, PusherTestServer::SocketIdOf(1));
    // Answers the first request late. Its auth belongs to the lost socket, so it must not be sent
    // on connection 1.
    Authorizer.Grant(0, "for-the-old-socket");
    Linger();
    EXPECT_TRUE(Server->Subscribed(1).empty());
    Authorizer.Grant(1, "for-the-new-socket");
    ASSERT_TRUE(StepUntil([&] { return Server->Subscribed(1).size() == 1; }));
    EXPECT_EQ(Server->Sent(1, "pusher:subscribe")[0]["auth"], "for-the-new-socket");

    // A channel left while its authorization is on its way is not subscribed by it.
    std::vector<ErrorPtr> outcomes;
    auto second = Client->CreateAndSubscribePrivateChannel(
        "b", [&](ErrorPtr error, const auto&) { outcomes.push_back(error); });
    ASSERT_EQ(Authorizer.Requests.size(), 3U);
    // The request is still held by the authorizer at this point; only the channel is given up.
    second->Unsubscribe(true);
    Authorizer.Grant(2, "too-late");
    Linger();
    EXPECT_EQ(Server->Subscribed(1), std::vector<std::string> {"private-a"});
    // The caller still gets one answer, an error, rather than being left waiting.
    ASSERT_EQ(outcomes.size(), 1U);
    ASSERT_NE(outcomes[0], nullptr);
    EXPECT_EQ(outcomes[0]->ErrorCode, static_cast<int>(ErrorCode::SubscriptionError));
    EXPECT_EQ(Client->GetChannel("private-b"), nullptr);
}

TEST_F(PusherClientTest, ANewConnectCancelsAConnectionThatWaitsToReconnect)
{
    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(0));
    Server->Server.Drop(0);
    ASSERT_TRUE(ConnectedAs(1)); // the first reconnection is immediate
    Server->Server.Drop(1);
    ASSERT_TRUE(StepUntil([&] { return Client->State() == ConnectionState::WaitingToReconnect; }));

    // A waiting connection gives way to a new Connect, whereas one that is still connecting makes
    // the client ignore it.
    Client->Connect("other-key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(2));
    AdvanceTime(3); // past the replaced connection's one-second back-off
    Linger();
    // Connections 0, 1 and 2. A fourth would mean that the replaced one had woken up after its
    // back-off and connected as well.
    EXPECT_EQ(Server->Server.ConnectionCount(), 3);
    EXPECT_EQ(Server->Server.OpenConnectionCount(), 1);
    EXPECT_EQ(Server->Server.Target(2), "/app/other-key?protocol=5&client=ruvo&version=1.0.0");
}

TEST_F(PusherClientTest, DisconnectCancelsAReconnectionThatWaits)
{
    std::vector<ConnectionState> states;
    auto connection = Client->ConnectionStateChanged.Subscribe([&](const ConnectionState& s) { states.push_back(s); });
    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(0));
    Server->Server.Drop(0);
    ASSERT_TRUE(ConnectedAs(1));
    Server->Server.Drop(1);
    ASSERT_TRUE(StepUntil([&] { return Client->State() == ConnectionState::WaitingToReconnect; }));
    Client->Disconnect();
    // Holds as soon as Disconnect returns, without stepping a frame.
    EXPECT_EQ(Client->State(), ConnectionState::Disconnected);
    AdvanceTime(3);
    Linger();
    EXPECT_EQ(Server->Server.ConnectionCount(), 2);
    // Each drop gives Disconnected and then WaitingToReconnect, even the first one, whose wait is
    // zero. The final Disconnected comes from the call to Disconnect, and no Connecting may follow
    // it.
    EXPECT_EQ(states,
        (std::vector<ConnectionState> {ConnectionState::Connecting, ConnectionState::Connected,
            ConnectionState::Disconnected, ConnectionState::WaitingToReconnect, ConnectionState::Connecting,
            ConnectionState::Connected, ConnectionState::Disconnected, ConnectionState::WaitingToReconnect,
            ConnectionState::Disconnected}));
}

TEST_F(PusherClientTest, ASecondConnectWhileConnectingIsIgnored)
{
    Client->Connect("key", std::nullopt);
    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(0));
    Linger();
    EXPECT_EQ(Server->Server.ConnectionCount(), 1);
    // The message names the state found by the second call, so the first had already moved the
    // client to Connecting.
    EXPECT_EQ(Logs->Count(LogLevel::Warn,
                  "Attempt to connect when connection is already in 'Connecting' state. New attempt has been ignored."),
        1U);
}

TEST_F(PusherClientTest, ProtocolErrorsAreReportedAndLoggedExceptExistingSubscriptions)
{
    std::vector<std::string> errors;
    auto connection = Client->Error.Subscribe([&](const PusherException& e) { errors.push_back(e.Message); });
    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(0));
    Server->Server.Send(
        0, R"({"event":"pusher:error","data":{"message":"Existing subscription to private-1","code":4000}})");
    Server->Server.Send(0, R"({"event":"pusher:error","data":{"message":"Over quota","code":4004}})");
    // Both errors reach the subscriber; the existing subscription is left out only of the error
    // log.
    ASSERT_TRUE(StepUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Existing subscription"), 0U);
    EXPECT_EQ(Logs->Count(LogLevel::Error, "Over quota errorCode:ApplicationOverConnectionQuota"), 1U);
    // A protocol error by itself does not end the connection.
    EXPECT_EQ(Client->State(), ConnectionState::Connected);
}

TEST_F(PusherClientTest, ChannelEventsReachGeneralListenersFirstAndClientEventsTheirOwn)
{
    // The lock guards the list, so the test does not depend on the thread on which the listeners
    // are called.
    std::mutex lock;
    std::vector<std::string> heard;
    auto news = Client->CreateAndSubscribe("news");
    news->BindAll([&](const std::string& event, const nlohmann::json&) {
        std::lock_guard guard(lock);
        heard.push_back("all:" + event);
    });
    news->Bind("typing", [&](const nlohmann::json& data) {
        std::lock_guard guard(lock);
        heard.push_back("typing:" + data.get<std::string>());
    });
    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return news->IsSubscribed(); }));
    // Reaches the general listener under its full name, then the "typing" listener, which is bound
    // without the "client-" prefix.
    Server->Push(0, "news", "client-typing", "t");
    // Without the prefix it is no client event, so the "typing" listener is not called although
    // the name matches.
    Server->Push(0, "news", "typing", "u");
    // Nobody subscribed to this channel, so it must not be heard. The event after it closes the
    // sequence and makes the fourth entry.
    Server->Push(0, "elsewhere", "client-typing", "v");
    Server->Push(0, "news", "last", "w");
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard guard(lock);
        return heard.size() == 4;
    }));
    std::lock_guard guard(lock);
    EXPECT_EQ(heard, (std::vector<std::string> {"all:client-typing", "typing:t", "all:typing", "all:last"}));
}

TEST_F(PusherClientTest, PresenceChannelsKeepTheirMembers)
{
    Client->Connect("key", std::nullopt);
    ASSERT_TRUE(ConnectedAs(0));
    // The call returns the general channel type, so a cast is needed to reach the members and
    // their events.
    auto channel = std::dynamic_pointer_cast<PresenceChannel>(Client->CreateAndSubscribePresenceChannel("room"));
    ASSERT_TRUE(channel);
    std::vector<std::int32_t> added;
    std::vector<std::int32_t> removed;
    auto onAdded = channel->MemberAdded.Subscribe([&](const Member& m) { added.push_back(m.Id); });
    auto onRemoved = channel->MemberRemoved.Subscribe([&](const std::int32_t& id) { removed.push_back(id); });
    // Pushed by hand instead of through Accept, so that the test decides the first member list.
    // Member 2 has no details and is still a member.
    Server->Push(0, "presence-room", "pusher_internal:subscription_succeeded",
        R"({"presence":{"hash":{"1":{"Name":"ann","DisplayName":"Ann","PictureSmall":"s.png","PlayerType":1},"2":{}}}})");
    Server->Push(0, "presence-room", "pusher_internal:member_added", R"({"user_id":"3","user_info":{"Name":"cy"}})");
    // The absent member comes before the present one, so by the time the removal of 2 is seen this
    // frame has already been handled.
    Server->Push(0, "presence-room", "pusher_internal:member_removed", R"({"user_id":"9"})");
    Server->Push(0, "presence-room", "pusher_internal:member_removed", R"({"user_id":"2"})");
    ASSERT_TRUE(StepUntil([&] { return !removed.empty(); }));

    EXPECT_TRUE(channel->IsSubscribed());
    // Starts as 1 and 2, gains 3 and loses 2.
    EXPECT_EQ(channel->Ids(), (std::vector<std::int32_t> {1, 3}));
    const Member& ann = channel->Members().at(1);
    EXPECT_EQ(ann.DisplayName, "Ann");
    ASSERT_TRUE(ann.UserPicture);
    EXPECT_EQ(ann.UserPicture->Small, "s.png");
    EXPECT_EQ(ann.PlayerType, PlayerType::Bot);
    // The members of the first list raise no MemberAdded; only the one who joined afterwards does.
    EXPECT_EQ(added, std::vector<std::int32_t> {3});
    EXPECT_EQ(removed, std::vector<std::int32_t> {2}) << "removing an absent member raises nothing";
}

} // namespace
} // namespace ruvo
