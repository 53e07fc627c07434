/*
 * Drives the development server's realtime channels from outside: sockets speak protocol frames by
 * hand over TLS while signed HTTP clients create players, play turns and query the events API on
 * the same server. The tests then compare the frames a socket receives with what the HTTP calls
 * did. Reads block, so a test must take frames in the order they are sent: the connection frame,
 * the subscription's answer, then events. Private and presence subscriptions are signed over the
 * socket id, so a socket connects before it can be authorized. Keeping events for absent
 * subscribers is tested on a bare hub, with a recording socket and a hand-moved clock.
 */
#include "devserver/DevServerTestSupport.h"

#include "core/common/errors/Errors.h"
#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/events/PusherAuthRequest.h"
#include "core/common/messages/events/PusherAuthResponse.h"
#include "core/common/messages/events/ServerEventEnvelope.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/GameGetResponse.h"
#include "core/games/TurnCreateRequest.h"
#include "platform/crypto/HexDigit.h"
#include "platform/crypto/Hmac.h"
#include "platform/sdk/RelayPushService.h"
#include "testing/CapturedLog.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include <sqlite3.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <set>
#include <thread>

namespace ruvo::devserver {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Json = nlohmann::json;
using testsupport::SignedReply;

// A realtime socket speaking the protocol frames by hand, over TLS verified against the server's CA.
class RealtimeSocket {
public:
    // Connects layer by layer: TCP, then TLS, then the WebSocket upgrade. The Boost calls used
    // here throw on failure, so a constructed object is an open WebSocket.
    RealtimeSocket(std::uint16_t port, const std::string& caPem, const std::string& target)
        : _tls(asio::ssl::context::tls_client)
    {
        // The verify mode is copied into a TLS stream when the stream is created, so the context
        // is set up before _ws is made. That is also why _ws is built here and not in the
        // initializer list.
        _tls.add_certificate_authority(asio::buffer(caPem));
        _tls.set_verify_mode(asio::ssl::verify_peer);
        _ws = std::make_unique<websocket::stream<asio::ssl::stream<tcp::socket>>>(_io, _tls);
        // Neither the TLS nor the WebSocket layer opens a connection itself, so the TCP socket at
        // the bottom is connected directly.
        auto& socket = beast::get_lowest_layer(*_ws);
        socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        // A broken server ends the test instead of hanging it.
        timeval timeout {10, 0};
        ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        // The certificate must name the address connected to, besides being signed by the CA. The
        // callback has to be in place before the handshake, which is when it runs.
        _ws->next_layer().set_verify_callback(asio::ssl::rfc2818_verification("127.0.0.1"));
        _ws->next_layer().handshake(asio::ssl::stream_base::client);
        // The upgrade succeeds even when the key in the target is wrong; the refusal then comes as
        // the first frame.
        _ws->handshake("127.0.0.1:" + std::to_string(port), target);
    }

    void Send(const std::string& text) { _ws->write(asio::buffer(text)); }
    // Blocks until one whole message has arrived. Throws when the connection ends or when the
    // message is not valid JSON, which includes broken UTF-8.
    Json Read()
    {
        beast::flat_buffer buffer;
        _ws->read(buffer);
        return Json::parse(beast::buffers_to_string(buffer.data()));
    }

private:
    // Members are destroyed in reverse order, so the stream goes before the context and the
    // io_context it was built on.
    asio::io_context _io;
    asio::ssl::context _tls;
    std::unique_ptr<websocket::stream<asio::ssl::stream<tcp::socket>>> _ws;
};

class RealtimeChannel : public testsupport::ServerFixture {
protected:
    // The key is a parameter so that a test can also connect with a wrong one.
    std::string Target(const std::string& key) const { return "/app/" + key + "?protocol=5&client=ruvo&version=1.0.0"; }

    // Takes the connection frame off the socket, so the caller's first Read returns the answer to
    // what the caller sent. The id handed back through socketId is what channel signatures are
    // computed over.
    std::unique_ptr<RealtimeSocket> Connect(std::string& socketId)
    {
        auto socket = std::make_unique<RealtimeSocket>(
            Server->Port(), Server->CaCertificatePem(), Target(Server->Realtime().Key));
        const Json established = socket->Read();
        EXPECT_EQ(established["event"], "pusher:connection_established");
        // The frame's data is a string that holds JSON text, so it is parsed a second time.
        const Json data = Json::parse(established["data"].get<std::string>());
        socketId = data["socket_id"].get<std::string>();
        EXPECT_EQ(data["activity_timeout"], RealtimeHub::ActivityTimeoutSeconds);
        return socket;
    }

    // Registers a player and returns a client that carries the player's session, with the player's
    // id. The check is an EXPECT because ASSERT can leave only a function that returns void.
    std::pair<testsupport::TestClient, std::int32_t> SignUp(const std::string& name)
    {
        auto client = NewClient();
        UserCreateRequest request;
        request.Name = name;
        auto reply = client.Call<UserLoginResponse>("POST", "users", &request);
        EXPECT_TRUE(reply.Succeeded());
        client.SessionToken = reply.Data->SecretKey;
        return {std::move(client), reply.Data->Id};
    }
};

// Follows one turn across both transports: Alice posts it over HTTP and Bob's socket receives the
// resulting game. Bob subscribes before the game exists, so the event has a listener.
TEST_F(RealtimeChannel, TellsTheOpponentsPrivateChannelOfATurn)
{
    auto [alice, aliceId] = SignUp("alice");
    auto [bob, bobId] = SignUp("bob");
    std::string socketId;
    auto socket = Connect(socketId);

    // Bob's channel, authorized by the server's own route as the client does it.
    PusherAuthRequest auth;
    // A player's private channel is "private-" and the user id in decimal: id 42 listens on
    // "private-42".
    auth.ChannelName = "private-" + std::to_string(bobId);
    auth.SocketId = socketId;
    auto authorized = bob.Call<PusherAuthResponse>("POST", "pusher/authenticate", &auth);
    ASSERT_TRUE(authorized.Succeeded());
    // A private channel has no member data; a null channel_data is accepted as if it were absent.
    socket->Send(Json {{"event", "pusher:subscribe"},
        {"data", {{"channel", *auth.ChannelName}, {"auth", *authorized.Data->Auth}, {"channel_data", nullptr}}}}
                     .dump());
    const Json subscribed = socket->Read();
    EXPECT_EQ(subscribed["event"], "pusher_internal:subscription_succeeded");
    EXPECT_EQ(subscribed["channel"], *auth.ChannelName);

    DazuCreatePvPGameRequest create;
    create.OpponentUserId = bobId;
    auto game = alice.Call<GameGetResponse>("POST", "games/pvp", &create, true).Data->Game;
    const auto player = game->GetPlayer(aliceId);
    TurnCreateRequest turn;
    turn.GameId = game->GameId;
    turn.StateVersion = "0";
    // The turn gets its own copy of the state, so filling in the roll leaves the fetched game as
    // it was for the comparisons below.
    turn.State = std::make_shared<ClientGameState>(*player->State);
    std::vector<Roll> roll;
    int sum = 0;
    // Plays the first five dice of Alice's queue as a single roll and scores their sum under
    // Chance: dice 3, 5, 1, 6 and 2 would put 17 there.
    for (std::size_t i = 0; i < 5; ++i) {
        roll.push_back({(*player->RolledDazu)[i], true});
        sum += roll.back().Die;
    }
    turn.State->Rolls = std::vector<std::vector<Roll>> {roll};
    (*turn.State->GameBoard)[static_cast<std::size_t>(RollCategory::Chance)] = sum;
    ASSERT_TRUE(alice.Call<GameGetResponse>("POST", "games/turn", &turn, true).Succeeded());

    // A single frame is read and expected to be the turn's. Had the game's creation sent a game
    // event here, it would be read first and fail the check below that Bob is the current player.
    const Json event = socket->Read();
    EXPECT_EQ(event["channel"], *auth.ChannelName);
    std::string error;
    auto envelope = ServerEventEnvelope::Parse(event["data"].get<std::string>(), &error);
    ASSERT_TRUE(envelope) << error;
    EXPECT_EQ(envelope->Type, "GameGetResponse");
    EXPECT_TRUE(envelope->UniqueId);
    // The envelope's Body is serialized text again, in the format the HTTP replies use, so a
    // client's serializer decodes it.
    auto decoded = alice.Serializer.Deserialize<GameGetResponse>(envelope->Body);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.Value().Game->GameId, game->GameId);
    // The game is sent as Bob may see it: it is his turn, his dice queue is filled in and Alice's
    // is left out, although her request caused the event.
    EXPECT_EQ(decoded.Value().Game->CurrentPlayerId, bobId);
    EXPECT_TRUE(decoded.Value().Game->GetPlayer(bobId)->RolledDazu) << "Bob's own queue, for his turn";
    EXPECT_FALSE(decoded.Value().Game->GetPlayer(aliceId)->RolledDazu);
}

// Plays a short game and collects the pushes after each step, then checks them together in one
// table. Between the steps the tokens are replaced, survive a restart and move to another player.
TEST_F(RealtimeChannel, SendsEachPushToTheRecipientsLatestTokenChannelOnly)
{
    auto [alice, aliceId] = SignUp("alice");
    auto [bob, bobId] = SignUp("bob");
    auto carol = SignUp("carol").first;
    const std::string aliceToken = sdk::RelayPushService::NewToken();
    const std::string bobToken = sdk::RelayPushService::NewToken();
    const auto open = [](testsupport::TestClient& client, std::string token) {
        OpenRequest request;
        request.PushToken = std::move(token);
        ASSERT_TRUE(client.Call<OpenResponse>("POST", "device/open", &request).Succeeded());
    };
    open(alice, aliceToken);
    // Opening with a malformed token still succeeds. The valid token that follows replaces it, and
    // the invite and turn pushes below must use that one.
    open(bob, "not-a-token");
    open(bob, bobToken);
    // The tokens are kept with the players: a restarted server still knows where to push.
    const auto sessions = std::array {alice.SessionToken, bob.SessionToken, carol.SessionToken};
    Restart();
    // New clients take the place of the old ones after the restart; the session tokens copied
    // beforehand make them the same players again.
    alice = NewClient();
    bob = NewClient();
    carol = NewClient();
    alice.SessionToken = sessions[0];
    bob.SessionToken = sessions[1];
    carol.SessionToken = sessions[2];

    // One socket listens on every token channel there is, and on a stray one: each frame names its channel.
    std::string socketId;
    // Opened after the restart, because a connection to the stopped server would be gone.
    auto socket = Connect(socketId);
    const std::string stray = sdk::RelayPushService::NewToken();
    // Push channels are subscribed without a signature, unlike private and presence ones. The
    // stray token belongs to no player, so a frame on its channel would show up as an unexpected
    // push.
    for (const auto& token : {aliceToken, bobToken, stray}) {
        socket->Send(Json {{"event", "pusher:subscribe"}, {"data", {{"channel", "push-" + token}}}}.dump());
        EXPECT_EQ(socket->Read()["event"], "pusher_internal:subscription_succeeded");
    }
    // The pushes a step sent come before the pong of a ping sent after its reply, in order.
    const auto pushesUntilPong = [&socket] {
        // A blocking read cannot show that nothing more is coming, so the pong serves as the end
        // marker. An empty list means that the step sent no push to the subscribed channels.
        socket->Send(R"({"event":"pusher:ping","data":{}})");
        std::vector<Json> pushes;
        for (Json frame = socket->Read(); frame["event"] != "pusher:pong"; frame = socket->Read())
            pushes.push_back(frame);
        return pushes;
    };

    DazuCreatePvPGameRequest create;
    create.OpponentUserId = bobId;
    auto game = alice.Call<GameGetResponse>("POST", "games/pvp", &create, true).Data->Game;
    auto invite = pushesUntilPong();
    const auto play = [&game](testsupport::TestClient& player, std::int32_t id) {
        // The game is fetched anew as the player who moves, because the turn is built from that
        // player's current view. The null request means a GET without a body.
        auto view = player.Call<GameGetResponse, int>("GET", "games/" + *game->GameId, nullptr, true).Data->Game;
        auto turn = testsupport::OneRollTurn(*view, id);
        ASSERT_TRUE(player.Call<GameGetResponse>("POST", "games/turn", &turn, true).Succeeded());
    };
    play(alice, aliceId);
    auto turn = pushesUntilPong();
    play(bob, bobId);
    auto answer = pushesUntilPong();
    // Carol's device open takes Bob's token over: Bob's pushes no longer go there (and carol has no game).
    open(carol, bobToken);
    // This move would notify Bob as the first one did, but his token now belongs to Carol, so
    // nothing may arrive.
    play(alice, aliceId);
    EXPECT_TRUE(pushesUntilPong().empty()) << "the token is carol's now";
    TurnCreateRequest resign;
    // A resignation needs the game's id and the flag, with no state or roll. Alice's token was not
    // touched, so she is still notified.
    resign.GameId = game->GameId;
    resign.Resigned = true;
    ASSERT_TRUE(bob.Call<GameGetResponse>("POST", "games/turn", &resign, true).Succeeded());
    auto forfeit = pushesUntilPong();

    // One row per step. Pushes and Token are references to the locals above, so the rows copy no
    // frames.
    struct Expected {
        const char* Step;
        std::vector<Json>& Pushes;
        const std::string& Token;
        int Type;
        std::int32_t Recipient;
        std::int32_t Sender;
        std::string Text;
    };
    // Shared by the four steps, so an id repeated between two of them is caught as well.
    std::set<std::string> pushIds;
    for (const Expected& expected : std::initializer_list<Expected> {
             {"invite", invite, bobToken, 101, bobId, aliceId, "alice challenged you to a game"},
             {"turn", turn, bobToken, 100, bobId, aliceId, "alice played a turn"},
             {"answer", answer, aliceToken, 100, aliceId, bobId, "bob played a turn"},
             {"forfeit", forfeit, aliceToken, 102, aliceId, bobId, "bob resigned"}}) {
        SCOPED_TRACE(expected.Step);
        // Must be an ASSERT: the row's first push is read right after it, and an empty list has
        // none.
        ASSERT_EQ(expected.Pushes.size(), 1U) << "exactly one push, to the recipient's channel";
        const Json& frame = expected.Pushes[0];
        EXPECT_EQ(frame["event"], "push");
        EXPECT_EQ(frame["channel"], "push-" + expected.Token);
        // JSON is nested three deep: the frame's data is text holding the payload, and the
        // payload's Message is text holding the message.
        const Json payload = Json::parse(frame["data"].get<std::string>());
        EXPECT_EQ(payload["notification_type"], "remote");
        const Json message = Json::parse(payload["Message"].get<std::string>());
        EXPECT_EQ(message["Type"], expected.Type);
        EXPECT_EQ(message["GameId"], *game->GameId);
        EXPECT_EQ(message["RecipientId"], expected.Recipient);
        EXPECT_EQ(message["SenderUserId"], expected.Sender);
        EXPECT_EQ(message["Text"], expected.Text);
        EXPECT_EQ(message["Params"]["NotificationGuid"], message["PushId"]);
        // insert reports false in second when the id was already in the set.
        EXPECT_TRUE(pushIds.insert(message["PushId"].get<std::string>()).second) << "each push has its own id";
    }
}

// Sends the bad frames over one socket, so each further answer also shows that the frame before it
// did not close the connection. The same socket then joins a presence channel.
TEST_F(RealtimeChannel, AnswersBadFramesWithAnErrorAndKeepsTheSocket)
{
    std::string socketId;
    auto socket = Connect(socketId);
    // An unknown event whose name is quoted back cut short: the cut falls inside a two-byte character.
    std::string accented = R"({"event":"a)";
    // The one-byte "a" puts the two-byte characters at odd offsets, so a cut after an even number
    // of bytes splits one: after 4 bytes there are "a", one whole character and half of the next.
    // Half a character is invalid UTF-8, which would make Read throw.
    for (int i = 0; i < 40; ++i)
        accented += "\xC3\xA9";
    accented += R"("})";
    // Pairs a frame with a part of the expected message. The cases stop at different checks: text
    // that is not JSON, JSON that is not an object, a missing channel, a bad name, a wrong
    // signature, a client event without a subscription and unknown events.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {accented, "Unsupported event a\xC3\xA9"},
        {"not json", "Malformed frame"},
        {R"([1,2])", "Malformed frame"},
        {R"({"event":"pusher:subscribe","data":{}})", "no channel"},
        {R"({"event":"pusher:subscribe","data":{"channel":"bad name!"}})", "Invalid channel name"},
        {R"({"event":"pusher:subscribe","data":{"channel":"private-1","auth":"x:00"}})", "Invalid signature"},
        {R"({"event":"client-hello","channel":"private-1","data":"{}"})", "Client events need"},
        {R"({"event":"pusher:unknown","data":{}})", "Unsupported event"},
    };
    for (const auto& [frame, reason] : bad) {
        socket->Send(frame);
        const Json reply = socket->Read();
        EXPECT_EQ(reply["event"], "pusher:error") << frame;
        // In an error frame data is a JSON object, not text holding JSON as in the connection
        // frame, so it is read without a second parse.
        EXPECT_NE(reply["data"]["message"].get<std::string>().find(reason), std::string::npos) << frame;
    }
    socket->Send(R"({"event":"pusher:ping","data":{}})");
    EXPECT_EQ(socket->Read()["event"], "pusher:pong");

    // Presence: the member list on subscription, the join announced to the others.
    std::string otherId;
    auto other = Connect(otherId);
    const std::string channel = "presence-room";
    const std::string data = R"({"user_id":"7","user_info":{"Name":"seven"}})";
    // This hub serves no sockets; it is there to sign. ChannelAuth depends on the credentials and
    // its arguments, so it gives the signature the server expects.
    const RealtimeHub hub(Server->Realtime(), LogManager::Instance().GetLogger());
    // The signature covers channel_data byte for byte, so the very string that was signed is sent.
    socket->Send(Json {{"event", "pusher:subscribe"},
        {"data", {{"channel", channel}, {"auth", hub.ChannelAuth(socketId, channel, data)}, {"channel_data", data}}}}
                     .dump());
    EXPECT_EQ(Json::parse(socket->Read()["data"].get<std::string>())["presence"]["count"], 1);
    const std::string data8 = R"({"user_id":"8"})";
    // Signed with the second socket's own id; a signature made for the first socket would not
    // match here.
    other->Send(Json {{"event", "pusher:subscribe"},
        {"data", {{"channel", channel}, {"auth", hub.ChannelAuth(otherId, channel, data8)}, {"channel_data", data8}}}}
                    .dump());
    // The count includes the member who is joining, so the second one sees 2.
    EXPECT_EQ(Json::parse(other->Read()["data"].get<std::string>())["presence"]["count"], 2);
    const Json added = socket->Read();
    EXPECT_EQ(added["event"], "pusher_internal:member_added");
    EXPECT_EQ(Json::parse(added["data"].get<std::string>())["user_id"], "8");
}

// The connection itself opens, and the refusal is its first frame, with a code a client can tell
// apart. Connect cannot be used here because it expects the connection to be established.
TEST_F(RealtimeChannel, RefusesAnUnknownApplicationKey)
{
    RealtimeSocket socket(Server->Port(), Server->CaCertificatePem(), Target("not-the-key"));
    const Json refused = socket.Read();
    EXPECT_EQ(refused["event"], "pusher:error");
    EXPECT_EQ(refused["data"]["code"], 4001);
}

// Another process holds the database's write lock, as a tool inspecting it would.
class DatabaseLock {
public:
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write. The lock is therefore held when the constructor returns.
    explicit DatabaseLock(const std::filesystem::path& file)
    {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~DatabaseLock() { Release(); }
    // May be called twice: the handle is cleared after closing, so the destructor does nothing
    // after an explicit release.
    void Release()
    {
        if (_db) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(_db);
            _db = nullptr;
        }
    }

private:
    sqlite3* _db = nullptr;
};

// A request waits for a database that another process holds: meanwhile the realtime channel and the
// heartbeat are served, and the request goes through once the lock is gone.
TEST_F(RealtimeChannel, ALockedDatabaseHoldsNeitherTheRealtimeChannelNorTheHeartbeat)
{
    testing::CapturedLog log;
    // Much longer than the test should take, so an early answer cannot come from the wait running
    // out. It is set before the restart so that the new server starts with it.
    DatabaseBusyWait = std::chrono::seconds(60);
    Restart();
    std::string socketId;
    auto socket = Connect(socketId);
    DatabaseLock lock(Folder.Path() / "devserver.db");
    // Written by the request's thread while this one reads it, hence atomic. status can be a plain
    // int because it is read after the join.
    std::atomic<bool> answered {false};
    int status = 0;
    std::thread request([&] {
        auto client = NewClient();
        UserCreateRequest create;
        create.Name = "alice";
        status = client.Send("POST", "users", client.Serializer.Serialize(create).Value()).Http.StatusCode;
        answered = true;
    });
    // Waits until the request is known to be stuck on the lock. Without this the ping could be
    // answered before the request reached the database, and the test would prove nothing.
    ASSERT_TRUE(testsupport::WaitForLog(log, LogLevel::Warn, "the database is locked by another connection"));

    socket->Send(R"({"event":"pusher:ping","data":{}})");
    EXPECT_EQ(socket->Read()["event"], "pusher:pong");
    auto client = NewClient();
    // A separate client, since the first one belongs to the waiting thread.
    EXPECT_EQ(client.Raw({"GET", Server->BaseUrl() + "/heartbeat", {}, std::nullopt, false}).StatusCode, 200);
    EXPECT_FALSE(answered) << "the request still waits for the database";

    // The lock goes before the join; the other way round, the join would wait for a request that
    // is itself waiting for the lock.
    lock.Release();
    request.join();
    EXPECT_EQ(status, 200);
}

// A database held past the busy wait is answered 503 with a Retry-After, which the client backs off on.
TEST_F(RealtimeChannel, ADatabaseLockedPastTheBusyWaitIsAnswered503WithRetryAfter)
{
    // Short, so that the wait runs out while the lock below is still held.
    DatabaseBusyWait = std::chrono::milliseconds(100);
    Restart();
    auto client = NewClient();
    UserCreateRequest create;
    create.Name = "alice";
    {
        // The block limits the lock's life: its destructor frees the database before the last
        // call.
        DatabaseLock lock(Folder.Path() / "devserver.db");
        SignedReply raw;
        // The raw reply is asked for as well, because the status and the Retry-After header are
        // checked beside the decoded error.
        auto busy = client.Call<UserLoginResponse>("POST", "users", &create, false, std::nullopt, &raw);
        EXPECT_EQ(raw.Http.StatusCode, 503);
        EXPECT_EQ(raw.Http.Header("Retry-After"), "1");
        ASSERT_TRUE(busy.Error);
        EXPECT_EQ(busy.Error->ErrorCode, Errors::General::ServiceUnavailable()->ErrorCode);
    }
    // The same request succeeds once the lock is gone, which is what makes a retry by the client
    // worthwhile.
    EXPECT_TRUE(client.Call<UserLoginResponse>("POST", "users", &create).Succeeded());
}

// The channel queries of the events API, signed as server libraries sign them.
TEST_F(RealtimeChannel, EventsApiAnswersTheChannelQueries)
{
    const auto& realtime = Server->Realtime();
    const RealtimeHub hub(realtime, LogManager::Instance().GetLogger());
    std::vector<std::unique_ptr<RealtimeSocket>> sockets;
    // Opens one more connection and subscribes it, as a presence member when a user id is given,
    // otherwise by a plain channel signature. The sockets stay in the vector because closing one
    // would end its subscription and lower the counts.
    const auto subscribe = [&](const std::string& channel, std::optional<std::string> userId) {
        std::string socketId;
        sockets.push_back(Connect(socketId));
        Json data {{"channel", channel}};
        if (userId) {
            const std::string member = Json {{"user_id", *userId}}.dump();
            data["auth"] = hub.ChannelAuth(socketId, channel, member);
            data["channel_data"] = member;
        } else {
            data["auth"] = hub.ChannelAuth(socketId, channel);
        }
        sockets.back()->Send(Json {{"event", "pusher:subscribe"}, {"data", data}}.dump());
        EXPECT_EQ(sockets.back()->Read()["event"], "pusher_internal:subscription_succeeded");
    };
    // Three connections but two users, as user 7 joins twice: user_count must be 2 and
    // subscription_count 3.
    subscribe("presence-room", "7");
    subscribe("presence-room", "7");
    subscribe("presence-room", "8");
    subscribe("private-42", std::nullopt);

    auto client = NewClient();
    // Signs a query and sends it. The signed text is the method, the route and the query joined by
    // newlines, and the signature is appended afterwards, so it does not cover itself.
    const auto get = [&](const std::string& path, std::map<std::string, std::string> parameters,
                         const std::string& method = "GET") -> std::pair<int, Json> {
        parameters["auth_key"] = realtime.Key;
        parameters["auth_timestamp"] = std::to_string(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        parameters["auth_version"] = "1.0";
        std::string query;
        // The map yields the parameters sorted by name, the order they are signed in: auth_key,
        // auth_timestamp, auth_version, then for instance info.
        for (const auto& [name, value] : parameters)
            query += (query.empty() ? "" : "&") + name + "=" + value;
        const std::string route = "/apps/" + realtime.AppId + path;
        query += "&auth_signature="
            + crypto::LowerHex(crypto::HmacSha256(realtime.Secret, method + "\n" + route + "\n" + query));
        const auto reply = client.Raw({method, Server->BaseUrl() + route + "?" + query, {}, std::nullopt, false});
        const std::string body(reply.Body.begin(), reply.Body.end());
        // Parsing without exceptions gives a discarded value for a body that is not JSON, so a
        // refusal can still be checked by its status.
        return {reply.StatusCode, Json::parse(body, nullptr, false)};
    };

    EXPECT_EQ(get("/channels", {}).second, Json::parse(R"({"channels":{"presence-room":{},"private-42":{}}})"));
    // user_count is accepted because the prefix leaves just presence channels; the same request
    // without the prefix is refused with 400 below.
    EXPECT_EQ(get("/channels", {{"filter_by_prefix", "presence-"}, {"info", "user_count"}}).second,
        Json::parse(R"({"channels":{"presence-room":{"user_count":2}}})"));
    EXPECT_EQ(get("/channels/presence-room", {{"info", "user_count,subscription_count"}}).second,
        Json::parse(R"({"occupied":true,"user_count":2,"subscription_count":3})"));
    EXPECT_EQ(get("/channels/private-42", {{"info", "subscription_count"}}).second,
        Json::parse(R"({"occupied":true,"subscription_count":1})"));
    // A channel without subscribers is a normal answer, not a 404.
    EXPECT_EQ(get("/channels/private-7", {}).second, Json::parse(R"({"occupied":false})"));
    EXPECT_EQ(get("/channels/presence-room/users", {}).second, Json::parse(R"({"users":[{"id":"7"},{"id":"8"}]})"));

    struct Refusal {
        std::string Path;
        std::map<std::string, std::string> Parameters;
        int Status;
    };
    // A query that does not fit the channel or its name gives 400, while an unknown sub-route
    // gives 404. They are signed correctly, so the status does not come from the signature check.
    const std::vector<Refusal> refused = {
        {"/channels", {{"info", "user_count"}}, 400},
        {"/channels/private-42", {{"info", "user_count"}}, 400},
        {"/channels/private-42/users", {}, 400},
        {"/channels/bad!name", {}, 400},
        {"/channels/presence-room/members", {}, 404},
    };
    for (const auto& r : refused)
        EXPECT_EQ(get(r.Path, r.Parameters).first, r.Status) << r.Path;
    // The method is part of the signed text, so this request is validly signed as a POST and is
    // refused for its method alone.
    EXPECT_EQ(get("/channels", {}, "POST").first, 405);
    EXPECT_EQ(client.Raw({"GET", Server->BaseUrl() + "/apps/" + realtime.AppId + "/channels", {}, std::nullopt, false})
                  .StatusCode,
        401);
}

TEST_F(RealtimeChannel, EventsApiRefusesAnUnsignedOrStaleTrigger)
{
    auto client = NewClient();
    const auto& realtime = Server->Realtime();
    const std::string body = R"({"name":"e","channels":["private-1"],"data":"{}"})";
    // The queries have a bad signature with a timestamp of 1970, a wrong key, and nothing at all.
    // The explicit std::string is needed because the elements of a braced list in a range-for must
    // have one type.
    for (const std::string& query :
        {"auth_key=" + realtime.Key + "&auth_timestamp=1&auth_version=1.0&auth_signature=00",
            std::string("auth_key=wrong&auth_version=1.0&auth_signature=00"), std::string()}) {
        net::HttpRequestMessage request {"POST", Server->BaseUrl() + "/apps/" + realtime.AppId + "/events?" + query,
            {{"Content-Type", "application/json"}}, std::vector<std::uint8_t>(body.begin(), body.end()), false};
        EXPECT_EQ(client.Raw(request).StatusCode, 401) << query;
    }
}

// A socket as the hub sees it, keeping what it was sent.
struct RecordingSocket final : RealtimeHub::Socket {
    // Parsing here makes a frame that is not valid JSON fail at the moment it is sent.
    void SendText(std::string frame) override { Frames.push_back(Json::parse(frame)); }
    void Close() override { }
    // The events of the frames sent, "event:data" for those with data that is a plain text.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        // The prefix covers both "pusher:" and "pusher_internal:" frames. An event named "push" is
        // kept, because it is shorter than the prefix.
        for (const auto& frame : Frames)
            if (!frame["event"].get<std::string>().starts_with("pusher"))
                events.push_back(frame["event"].get<std::string>() + ":" + frame["data"].get<std::string>());
        return events;
    }
    std::vector<Json> Frames;
};

// Events published to a channel nobody listens on: kept for the next subscriber (after its subscription succeeded,
// in order, once) when published to be kept, the latest 16 for a minute; plain events are lost as before.
TEST(RealtimeHubKeeping, HandsKeptEventsToTheNextSubscriberOnceTheLatestAndOnlyForAWhile)
{
    testing::CapturedLog log;
    // Just differences between times matter. The hub's clock reads this variable by reference, so
    // moving it ages the kept events without waiting.
    auto now = std::chrono::steady_clock::time_point {} + std::chrono::hours(1);
    RealtimeHub hub({"1", "key", "secret"}, LogManager::Instance().GetLogger(), [&now] { return now; });
    // Frame 0 is the connection's and frame 1 the subscription's answer; kept events follow. The
    // hub calls the socket directly, so the frames are there when OnFrame returns. The hub
    // registers sockets by weak_ptr, so the caller must hold the result for as long as it should
    // receive events.
    const auto subscriber = [&hub](const std::string& channel) {
        auto socket = std::make_shared<RecordingSocket>();
        hub.Connected(socket);
        hub.OnFrame(*socket, Json {{"event", "pusher:subscribe"}, {"data", {{"channel", channel}}}}.dump());
        return socket;
    };

    EXPECT_EQ(hub.PublishOrKeep("push-a", "push", "1"), 0U);
    EXPECT_EQ(hub.Publish("push-a", "push", "lost"), 0U);
    // Event 1 is 30 seconds old and event 2 new when the first subscriber comes, so both are
    // within the minute.
    now += std::chrono::seconds(30);
    EXPECT_EQ(hub.PublishOrKeep("push-a", "push", "2"), 0U);
    EXPECT_EQ(hub.PublishOrKeep("push-b", "push", "b"), 0U);
    const auto first = subscriber("push-a");
    ASSERT_GE(first->Frames.size(), 2U);
    EXPECT_EQ(first->Frames[1]["event"], "pusher_internal:subscription_succeeded");
    EXPECT_EQ(first->Events(), (std::vector<std::string> {"push:1", "push:2"}));
    // Handed over once: a later subscriber gets only what comes next, and what reaches a listener is not kept.
    const auto second = subscriber("push-a");
    EXPECT_TRUE(second->Events().empty());
    // Both subscribers receive it, so it is not kept; the new subscriber after they disconnect
    // must find nothing.
    EXPECT_EQ(hub.PublishOrKeep("push-a", "push", "3"), 2U);
    hub.Disconnected(*first);
    hub.Disconnected(*second);
    EXPECT_TRUE(subscriber("push-a")->Events().empty());

    // Only the latest sixteen, and none older than a minute.
    for (int i = 0; i < 20; ++i)
        hub.PublishOrKeep("push-c", "push", std::to_string(i));
    std::vector<std::string> latest;
    // Of the events 0 to 19, the first four are pushed out by the limit of 16, leaving 4 to 19.
    for (int i = 4; i < 20; ++i)
        latest.push_back("push:" + std::to_string(i));
    EXPECT_EQ(subscriber("push-c")->Events(), latest);
    // The event for push-b was published before this step and is now 61 seconds old, one past its
    // life.
    now += std::chrono::seconds(61);
    EXPECT_TRUE(subscriber("push-b")->Events().empty());
    hub.PublishOrKeep("push-d", "push", "old");
    // The events of one channel age separately: at the subscription "old" is 59 + 2 = 61 seconds
    // old and dropped, while "new" is 2 seconds old and delivered.
    now += std::chrono::seconds(59);
    hub.PublishOrKeep("push-d", "push", "new");
    now += std::chrono::seconds(2);
    EXPECT_EQ(subscriber("push-d")->Events(), (std::vector<std::string> {"push:new"}));

    // A push channel's name holds the device's token: no log line shows it.
    EXPECT_GT(log.Count(LogLevel::Debug, "subscribed to push-"), 0U);
    // The count above shows that subscriptions were logged up to the "push-" prefix; without it
    // this loop would also pass on a log that has no such lines.
    for (const auto& [level, text] : log.Entries())
        EXPECT_EQ(text.find("push-a"), std::string::npos) << text;
}

} // namespace

} // namespace ruvo::devserver
