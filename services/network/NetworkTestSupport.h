#pragma once

// Shared support of the network tests (included by *Test.cpp only): a body record, reply encoders,
// a capturing logger, and a fixture that runs the queue frame by frame on the fake clock with the
// real background worker and the scripted HTTP exchange.

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "core/common/messages/BatchedRequest.h"
#include "core/common/messages/BatchedResponse.h"
#include "core/common/messages/StringResponse.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/net/CurlHttpClient.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/core/IDomainEventHandler.h"
#include "services/core/OrvantaServices.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkServiceFlusher.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/ScrambledValues.h"
#include "testing/ScriptedHttp.h"
#include "testing/ServerSignature.h"
#include "testing/TestCertificates.h"
#include "testing/TestSecrets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ruvo::nettest {

// A request body.
struct EchoRequest : Request {
    std::optional<std::string> Text;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &EchoRequest::Text)); }
};

// A body that cannot be written: a strict enumeration holding an undeclared value.
struct BrokenRequest : Request {
    HttpMethod Method = static_cast<HttpMethod>(99);
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &BrokenRequest::Method)); }
};

inline std::shared_ptr<EchoRequest> Echo(std::string text)
{
    auto body = std::make_shared<EchoRequest>();
    body->Text = std::move(text);
    return body;
}

inline const ProtobufSerializer& Protobuf()
{
    static const ClientProtobufSerializer serializer(std::make_shared<Serializers>());
    return serializer;
}

template<class T> Bytes Encode(const T& value)
{
    auto bytes = Protobuf().Serialize(value);
    EXPECT_TRUE(bytes.Ok()) << bytes.Error().Message;
    return bytes.Ok() ? std::move(bytes).Value() : Bytes {};
}

inline Bytes StringReply(std::string value)
{
    Response<StringResponse> reply;
    reply.Data = std::make_shared<StringResponse>();
    reply.Data->Value = std::move(value);
    return Encode(reply);
}

inline Bytes ErrorReply(int code, std::string message)
{
    return Encode(Response<>::Failure(std::make_shared<Error>(code, std::move(message), 400)));
}

inline Bytes BatchReply(std::vector<Bytes> slices)
{
    BatchedResponse reply;
    reply.Data = std::move(slices);
    return Encode(reply);
}

inline std::vector<BatchedRequest> DecodeBatchBody(const std::optional<Bytes>& body)
{
    if (!body)
        return {};
    auto entries = Protobuf().Deserialize<std::vector<BatchedRequest>>(*body);
    EXPECT_TRUE(entries.Ok()) << entries.Error().Message;
    return entries.Ok() ? std::move(entries).Value() : std::vector<BatchedRequest> {};
}

// The server's side of signing, for a request that reached the loopback server.
inline std::string ServerSignature(
    const testing::LoopbackHttpServer::Request& request, const std::vector<std::uint8_t>& body)
{
    return testing::ServerSignature(request.Method, request.Path(), request.Query(), request.Headers, body);
}

// A reply as the server sends it: Protocol Buffers, a Date header, and the reply's signature.
inline testing::LoopbackHttpServer::Reply Signed(
    const testing::LoopbackHttpServer::Request& request, int status, std::vector<std::uint8_t> body)
{
    testing::LoopbackHttpServer::Reply reply;
    reply.Status = status;
    reply.Headers = {{"Content-Type", "application/x-protobuf"}, {"Date", "Sun, 06 Nov 1994 08:49:37 GMT"},
        {"X-Orvanta-Signature", ServerSignature(request, body)}};
    reply.Body = std::move(body);
    return reply;
}

// What a caller received.
struct Outcome {
    int Calls = 0;
    ErrorPtr Error;
    bool Succeeded = false;
    std::optional<std::string> Value; // typed StringResponse data

    bool FailedWith(int code) const { return Calls == 1 && Error && Error->ErrorCode == code; }

    // A typed callback that records what reached it here.
    static std::function<void(const Response<StringResponse>&)> RecordTyped(Outcome& outcome)
    {
        return [&outcome](const Response<StringResponse>& response) {
            ++outcome.Calls;
            outcome.Error = response.Error;
            outcome.Succeeded = response.Succeeded();
            if (response.Data)
                outcome.Value = response.Data->Value;
        };
    }
};

// Records every event of one type into a caller's list while it is registered on the bus.
template<class Event> struct EventRecorder final : IDomainEventHandler<Event> {
    explicit EventRecorder(std::vector<Event>& events)
        : Events(events)
    { }
    void Handle(const Event& event) override { Events.push_back(event); }
    std::vector<Event>& Events;
};

class RoutineHost final : public engine::Component { };

class NetworkServiceFixture : public testing::EngineFixture {
protected:
    static constexpr const char* BaseUrl = "https://api.test.invalid";

    void SetUp() override
    {
        Logs = std::make_unique<testing::CapturedLog>();
        // Every request is signed before it is sent; one that cannot be is never sent.
        _savedDeployment = DeploymentSettings::Current();
        DeploymentSettings signing = _savedDeployment;
        signing.SigningSecret = testing::TestSecrets::SigningSecret;
        signing.DefaultSessionToken = testing::TestSecrets::DefaultSessionToken;
        DeploymentSettings::Install(signing);
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        auto& services = World().CreateGameObject("Services");
        auto& worker = services.AddComponent<BackgroundWorkComponent>();
        CommonServiceFactory::Register<BackgroundWork>(worker.SharedWork());
        Http = std::make_shared<testing::ScriptedHttp>(World(), BaseUrl);
        CommonServiceFactory::Register<net::IHttpTransport>(Http);
        auto& host = services.AddComponent<RoutineHost>();
        NetworkService::RestoreInitialState();
        NetworkService::Initialize(
            BaseUrl, engine::Handle<engine::Component>(&host), nullptr, 40, 3, false, true, false);
        // Scripted replies carry no signature; the signed exchange is tested over real sockets.
        NetworkService::DisableResponseSignatures = true;
        services.AddComponent<NetworkServiceFlusher>();
        StepFrames(1); // components start: the worker runs, the flusher switches AutoFlush off
    }

    void TearDown() override
    {
        NetworkService::RestoreInitialState();
        OrvantaServices::IsShuttingDown = false;
        WaitForWorker();
        ShutDown();
        CommonServiceFactory::Unregister<net::IHttpTransport>();
        CommonServiceFactory::Unregister<BackgroundWork>();
        CommonServiceFactory::Unregister<ISerializer>();
        LogManager::Instance().SetFactory(nullptr);
        NetworkRequestFactory::GlobalErrorHandlers().clear();
        DeploymentSettings::Install(_savedDeployment);
    }

    // Jobs handed to the worker finish before the next frame, so that their completions run in it.
    void WaitForWorker()
    {
        auto* worker = CommonServiceFactory::GetServiceIfExists<BackgroundWork>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (worker && worker->HasWorkRemaining()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the worker never became idle";
            std::this_thread::yield();
        }
    }

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            WaitForWorker();
            StepFrames(1);
        }
    }

    // Frames with `curl`'s sockets served between them until the condition holds; false when a
    // real-time bound passes first, so that a broken test ends instead of hanging.
    bool RunFramesUntil(net::CurlHttpClient& curl, const std::function<bool()>& condition,
        std::chrono::seconds bound = std::chrono::seconds(30))
    {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            curl.Poll(std::chrono::milliseconds(2));
            Frames(1);
        }
        return true;
    }

    // Untyped request whose outcome lands in `outcome`.
    static NetworkService::Request Plain(std::string route, Outcome& outcome,
        NetworkRequestPriority priority = NetworkRequestPriority::High, RequestBody body = Echo("x"))
    {
        return NetworkRequestFactory::CreateNetworkRequest(
            std::move(route), HttpMethod::Post, std::move(body),
            [&outcome](const Response<>& response) {
                ++outcome.Calls;
                outcome.Error = response.Error;
                outcome.Succeeded = response.Succeeded();
            },
            priority);
    }

    static NetworkService::Request Typed(std::string route, Outcome& outcome,
        NetworkRequestPriority priority = NetworkRequestPriority::High, RequestBody body = Echo("x"))
    {
        return NetworkRequestFactory::CreateNetworkRequest<StringResponse>(
            std::move(route), HttpMethod::Post, std::move(body), Outcome::RecordTyped(outcome), priority);
    }

    std::unique_ptr<testing::CapturedLog> Logs;
    std::shared_ptr<testing::ScriptedHttp> Http;

private:
    // Replies carry records that hold their quantities scrambled: reading them needs a mask and a
    // random source.
    testing::ScrambledValues _scrambling;
    DeploymentSettings _savedDeployment;
};

// The same services, with the libcurl adapter as the transport (TLS trusting the test CA), for
// tests against testing::LoopbackHttpServer.
class CurlServiceFixture : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        net::CurlHttpClientOptions options;
        options.TrustedCertificatesPem = testing::TestCertificates::Get().CaCertificatePem;
        Curl = std::make_shared<net::CurlHttpClient>(options);
        _poll = Curl->PollEachFrame(World());
        CommonServiceFactory::Register<net::IHttpTransport>(Curl);
    }
    void TearDown() override
    {
        NetworkServiceFixture::TearDown();
        _poll.Disconnect();
        Curl.reset();
    }

    std::shared_ptr<net::CurlHttpClient> Curl;

private:
    engine::PhaseHook _poll;
};

} // namespace ruvo::nettest
