// Queuing and flushing 10 000 requests through the request queue, the worker and a scripted HTTP
// exchange, until every caller has been completed: the whole client-side cost of a request (body
// serialization, batching, building the HTTP request, reading and splitting the batch reply) with
// no network. The fake clock makes each frame cost only its work; the worker is a real thread.
//
// Low requests travel in batches of the queue's batch size (a full queue flushes, so every tenth
// call sends a batch); Background requests travel one per HTTP call.
//
// Set up as the network tests are: the deployment's signing secrets are the test suite's, every
// request is signed, and every scripted reply carries the server's signature for the request it
// answers, so that the reply check runs too. A request that fails makes the program exit non-zero.
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/messages/BatchedResponse.h"
#include "core/common/messages/StringResponse.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkServiceFlusher.h"
#include "testing/EngineFixture.h"
#include "testing/ScriptedHttp.h"
#include "testing/ServerSignature.h"
#include "testing/TestSecrets.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ruvo {
namespace {

constexpr const char* BaseUrl = "https://api.bench.invalid";

// Requests that did not succeed, over every benchmark of the run.
std::atomic<std::int64_t> gFailedRequests {0};

struct EchoRequest : Request {
    std::optional<std::string> Text;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &EchoRequest::Text)); }
};

const ProtobufSerializer& Protobuf()
{
    static const ClientProtobufSerializer serializer(std::make_shared<Serializers>());
    return serializer;
}

template<class T> Bytes Encode(const T& value)
{
    auto bytes = Protobuf().Serialize(value);
    if (!bytes) {
        std::fprintf(stderr, "encode failed: %s\n", bytes.Error().Message.c_str());
        std::abort();
    }
    return std::move(bytes).Value();
}

Bytes StringReply()
{
    Response<StringResponse> reply;
    reply.Data = std::make_shared<StringResponse>();
    reply.Data->Value = "ok";
    return Encode(reply);
}

Bytes BatchReply(int entries)
{
    BatchedResponse reply;
    reply.Data = std::vector<Bytes>(static_cast<std::size_t>(entries), StringReply());
    return Encode(reply);
}

class RoutineHost final : public engine::Component { };

// The services a request needs, as start-up wires them, on a fake-clock world.
class QueueHarness {
public:
    QueueHarness()
    {
        _savedDeployment = DeploymentSettings::Current();
        DeploymentSettings signing = _savedDeployment;
        signing.SigningSecret = testing::TestSecrets::SigningSecret;
        signing.DefaultSessionToken = testing::TestSecrets::DefaultSessionToken;
        DeploymentSettings::Install(signing);
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        auto& services = _engine.World().CreateGameObject("Services");
        auto& worker = services.AddComponent<BackgroundWorkComponent>();
        _worker = worker.SharedWork();
        CommonServiceFactory::Register<BackgroundWork>(_worker);
        _http = std::make_shared<testing::ScriptedHttp>(_engine.World(), BaseUrl);
        _http->SetReplyHook([](const net::HttpRequestMessage& request, net::HttpReply& reply) {
            reply.Headers.emplace_back("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
            reply.Headers.emplace_back("X-Orvanta-Signature", testing::ServerSignature(request, reply.Body));
        });
        CommonServiceFactory::Register<net::IHttpTransport>(_http);
        auto& host = services.AddComponent<RoutineHost>();
        NetworkService::RestoreInitialState();
        NetworkService::Initialize(
            BaseUrl, engine::Handle<engine::Component>(&host), nullptr, 40, 3, false, true, false);
        services.AddComponent<NetworkServiceFlusher>();
        // A full queue travels as one batch of MaxNumberOfRequestsPerBatch entries.
        _http->On(
            "$batchparallel", testing::ScriptedHttp::Protobuf(BatchReply(NetworkService::MaxNumberOfRequestsPerBatch)));
        _http->On("games/turn", testing::ScriptedHttp::Protobuf(StringReply()));
        Frame();
    }
    ~QueueHarness()
    {
        NetworkService::RestoreInitialState();
        WaitForWorker();
        _engine.ShutDown();
        CommonServiceFactory::Unregister<net::IHttpTransport>();
        CommonServiceFactory::Unregister<BackgroundWork>();
        CommonServiceFactory::Unregister<ISerializer>();
        DeploymentSettings::Install(_savedDeployment);
    }

    void WaitForWorker()
    {
        while (_worker->HasWorkRemaining())
            std::this_thread::yield();
    }
    void Frame()
    {
        WaitForWorker();
        _engine.StepFrames(1);
    }
    std::size_t Sent() const { return _http->Requests().size(); }

private:
    DeploymentSettings _savedDeployment;
    testing::EngineHarness _engine;
    std::shared_ptr<BackgroundWork> _worker;
    std::shared_ptr<testing::ScriptedHttp> _http;
};

void QueueAndFlush(benchmark::State& state, NetworkRequestPriority priority)
{
    QueueHarness harness;
    auto body = std::make_shared<EchoRequest>();
    body->Text = "roll 3 3 5 6 1";
    const int requestCount = static_cast<int>(state.range(0));
    int completed = 0;
    int failed = 0;
    for (auto _ : state) {
        completed = 0;
        for (int i = 0; i < requestCount; ++i)
            NetworkService::QueueNetworkRequest(
                NetworkRequestFactory::CreateNetworkRequest<StringResponse>("games/turn", HttpMethod::Post, body,
                    std::function<void(const Response<StringResponse>&)>([&](const Response<StringResponse>& response) {
                        ++completed;
                        failed += response.Succeeded() ? 0 : 1;
                    }),
                    priority));
        while (completed < requestCount)
            harness.Frame();
    }
    if (failed != 0) {
        gFailedRequests += failed;
        state.SkipWithError("some requests failed");
    }
    state.counters["http calls"] = benchmark::Counter(static_cast<double>(harness.Sent()) / state.iterations());
    state.SetItemsProcessed(state.iterations() * requestCount);
}

void LowRequestsInBatchesOfTen(benchmark::State& state)
{
    QueueAndFlush(state, NetworkRequestPriority::Low);
}
BENCHMARK(LowRequestsInBatchesOfTen)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BackgroundRequestsOnePerCall(benchmark::State& state)
{
    QueueAndFlush(state, NetworkRequestPriority::Background);
}
// 1 000 as well, to show how the cost grows with the number of requests waiting at once.
BENCHMARK(BackgroundRequestsOnePerCall)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ruvo

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ruvo::gFailedRequests > 0) {
        std::fprintf(stderr, "NetworkQueueBench: %lld requests failed; the figures above are not valid\n",
            static_cast<long long>(ruvo::gFailedRequests.load()));
        return 1;
    }
    return 0;
}
