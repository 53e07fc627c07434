#pragma once

// Shared support of the realtime tests (included by *Test.cpp only): a loopback server that speaks
// the realtime protocol, and a fixture that runs the realtime service on the fake clock with the
// request queue over the scripted HTTP exchange (for channel authorization).

#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/events/PusherAuthRequest.h"
#include "core/common/messages/events/PusherAuthResponse.h"
#include "services/core/DomainEvents.h"
#include "services/core/ServerEvents.h"
#include "services/network/NetworkTestSupport.h"
#include "services/realtime/PusherEndpoint.h"
#include "services/realtime/PusherService.h"
#include "testing/LoopbackWebSocketServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::realtimetest {

// The realtime service's side: every connection gets "pusher:connection_established" with the socket
// id "1000.<connection>"; a ping gets a pong; a public channel's subscription succeeds, a private or
// presence one only with the auth that the test said the game server would give (otherwise a
// "pusher:error"). The test pushes events and drops connections.
class PusherTestServer {
public:
    PusherTestServer()
        : Server({[this](int connection, const std::string&) { OnOpen(connection); },
            [this](int connection, const std::string& text) { OnMessage(connection, text); }})
    { }

    static std::string SocketIdOf(int connection) { return "1000." + std::to_string(connection); }

    void Accept(const std::string& channel, const std::string& auth)
    {
        std::lock_guard lock(_lock);
        _accepted[channel] = auth;
    }

    void Push(int connection, const std::string& channel, const std::string& event, const std::string& data)
    {
        nlohmann::ordered_json frame;
        frame["event"] = event;
        frame["channel"] = channel;
        frame["data"] = data;
        Server.Send(connection, frame.dump());
    }

    std::vector<nlohmann::json> Frames(int connection) const
    {
        std::vector<nlohmann::json> frames;
        for (const auto& text : Server.Received(connection))
            frames.push_back(nlohmann::json::parse(text, nullptr, false));
        return frames;
    }

    // The "data" of every received frame with that event.
    std::vector<nlohmann::json> Sent(int connection, const std::string& event) const
    {
        std::vector<nlohmann::json> data;
        for (const auto& frame : Frames(connection)) {
            if (frame.is_object() && frame.value("event", "") == event)
                data.push_back(frame.contains("data") ? frame["data"] : nlohmann::json());
        }
        return data;
    }

    std::vector<std::string> Subscribed(int connection) const
    {
        std::vector<std::string> channels;
        for (const auto& data : Sent(connection, "pusher:subscribe"))
            channels.push_back(data.value("channel", ""));
        return channels;
    }

    std::vector<std::string> Unsubscribed(int connection) const
    {
        std::vector<std::string> channels;
        for (const auto& data : Sent(connection, "pusher:unsubscribe"))
            channels.push_back(data.value("channel", ""));
        return channels;
    }

    PusherEndpoint Endpoint() const
    {
        PusherEndpoint endpoint;
        endpoint.DefaultHost = Server.HostAndPort();
        endpoint.TrustedCertificatesPem = testing::TestCertificates::Get().CaCertificatePem;
        return endpoint;
    }

private:
    void OnOpen(int connection)
    {
        nlohmann::ordered_json frame;
        frame["event"] = "pusher:connection_established";
        frame["data"] = "{\"socket_id\":\"" + SocketIdOf(connection) + "\",\"activity_timeout\":120}";
        Server.Send(connection, frame.dump());
    }

    void OnMessage(int connection, const std::string& text)
    {
        auto frame = nlohmann::json::parse(text, nullptr, false);
        if (!frame.is_object())
            return;
        const std::string event = frame.value("event", "");
        if (event == "pusher:ping") {
            Server.Send(connection, R"({"event":"pusher:pong","data":"{}"})");
            return;
        }
        if (event != "pusher:subscribe" || !frame["data"].is_object())
            return;
        const auto& data = frame["data"];
        const std::string channel = data.value("channel", "");
        bool accepted = channel.rfind("private-", 0) != 0 && channel.rfind("presence-", 0) != 0;
        if (!accepted && data.contains("auth") && data["auth"].is_string()) {
            std::lock_guard lock(_lock);
            auto found = _accepted.find(channel);
            accepted = found != _accepted.end() && found->second == data["auth"].get<std::string>();
        }
        nlohmann::ordered_json reply;
        if (accepted) {
            reply["event"] = "pusher_internal:subscription_succeeded";
            reply["channel"] = channel;
            reply["data"] = "{}";
        } else {
            reply["event"] = "pusher:error";
            reply["data"] = {{"message", "Invalid signature"}, {"code", 4009}};
        }
        Server.Send(connection, reply.dump());
    }

    std::mutex _lock;
    std::map<std::string, std::string> _accepted;

public:
    // Last, so that its thread (which runs the handlers above) stops first.
    testing::LoopbackWebSocketServer Server;
};

// The envelope of a server event as the game server sends it.
template<class T> std::string Envelope(const std::string& type, const T& body, std::optional<std::string> uniqueId)
{
    nlohmann::ordered_json envelope;
    envelope["Type"] = type;
    envelope["Base64Data"] = crypto::Base64Encode(nettest::Encode(body));
    if (uniqueId)
        envelope["UniqueId"] = *uniqueId;
    return envelope.dump();
}

inline testing::ScriptedHttp::Answer AuthReply(const std::string& auth)
{
    Response<PusherAuthResponse> reply;
    reply.Data = std::make_shared<PusherAuthResponse>();
    reply.Data->Auth = auth;
    return testing::ScriptedHttp::Protobuf(nettest::Encode(reply));
}

// Steps frames (each after a short real pause, since the socket works in real time) until the
// condition holds; gives up after ten seconds of real time.
inline bool StepUntil(const std::function<bool()>& condition, const std::function<void()>& stepFrame)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stepFrame();
    }
    return true;
}

// Steps frames over a little real time, so that a frame or connection that should not come would have.
inline void Linger(const std::function<void()>& stepFrame)
{
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        stepFrame();
    }
}

class RealtimeFixture : public nettest::NetworkServiceFixture {
protected:
    static constexpr const char* AuthRoute = "pusher/authenticate";

    void SetUp() override
    {
        nettest::NetworkServiceFixture::SetUp();
        CommonServiceFactory::Register<IServerEventsSerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        auto& host = World().CreateGameObject("Realtime").AddComponent<nettest::RoutineHost>();
        Host = engine::Handle<engine::Component>(&host);
        Server = std::make_unique<PusherTestServer>();
        Service = std::make_unique<PusherService>(Host, Server->Endpoint());
        Service->LoggedInUserId = [this] { return UserId; };
    }

    void TearDown() override
    {
        Service.reset();
        Server.reset();
        ServerEvents::Clear();
        DomainEvents::RemoveAllHandlers();
        CommonServiceFactory::Unregister<IServerEventsSerializer>();
        nettest::NetworkServiceFixture::TearDown();
    }

    bool StepUntil(const std::function<bool()>& condition)
    {
        return realtimetest::StepUntil(condition, [this] { Frames(1); });
    }
    void Linger()
    {
        realtimetest::Linger([this] { Frames(1); });
    }

    // The device open of user `userId` with the realtime key of the reply.
    void OpenSession(std::int32_t userId, std::string key = "app-key")
    {
        UserId = userId;
        auto reply = std::make_shared<OpenResponse>();
        reply->PusherKey = std::move(key);
        DomainEvents::Raise(AppOpenEvent(reply));
    }

    // Opens the session and waits for the user channel's subscription to succeed.
    void ConnectAs(std::int32_t userId, const std::string& auth)
    {
        Server->Accept("private-" + std::to_string(userId), auth);
        Http->Set(AuthRoute, AuthReply(auth));
        OpenSession(userId);
        ASSERT_TRUE(StepUntil([&] { return Service->UserChannel() && Service->UserChannel()->IsSubscribed(); }));
    }

    // The bodies of the authorization requests sent so far.
    std::vector<PusherAuthRequest> AuthRequests() const
    {
        std::vector<PusherAuthRequest> requests;
        for (const auto& sent : Http->Requests()) {
            if (sent.Route != AuthRoute || !sent.Request.Body)
                continue;
            auto read = nettest::Protobuf().Deserialize<PusherAuthRequest>(*sent.Request.Body);
            if (read.Ok())
                requests.push_back(std::move(read).Value());
        }
        return requests;
    }

    std::optional<std::int32_t> UserId;
    engine::Handle<engine::Component> Host;
    std::unique_ptr<PusherTestServer> Server;
    std::unique_ptr<PusherService> Service;
};

} // namespace ruvo::realtimetest
