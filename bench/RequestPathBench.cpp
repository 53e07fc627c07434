// One signed request through the whole client (queue, flush, serialization, building and signing,
// libcurl, the reply's signature check, parsing, the callback) against bare libcurl sending the
// very same POST (URL, headers and body recorded from the client's own request), both to a
// loopback server in a child process, so that the process CPU time measured here is the client's
// alone. The client's frames run back to back on the fake clock; before each frame the harness
// waits for the worker and for the socket (only waits: reading the socket is left to the frame's own
// poll), and the CPU that this waiting and its clock reads cost the main thread is left out
// (client_cpu_us: the process's CPU time less that), as a game's main thread would be idle until its
// next frame then; the worker's CPU is all counted. Prints the ratio of
// the CPU times and the frames from queueing to the callback, and exits non-zero when a request
// fails. The counters main_us and worker_us split the client's time between its two threads (run
// time by the kernel's count, the main thread's less the left-out waiting).
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/messages/StringResponse.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "platform/net/CurlHttpClient.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkServiceFlusher.h"
#include "testing/EngineFixture.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/ServerSignature.h"
#include "testing/TestSecrets.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <dirent.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace ruvo {
namespace {

std::atomic<std::int64_t> gFailures {0};
std::string gBaseUrl;

struct EchoRequest : Request {
    std::optional<std::string> Text;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &EchoRequest::Text)); }
};

// The server, in a child process: a signed Response<StringResponse> for every request.
[[noreturn]] void ServeForever(int portPipe)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    ClientProtobufSerializer serializer(std::make_shared<Serializers>());
    Response<StringResponse> ok;
    ok.Data = std::make_shared<StringResponse>();
    ok.Data->Value = "ok";
    const Bytes body = serializer.Serialize(ok).Value();
    testing::LoopbackHttpServer server(
        testing::LoopbackHttpServer::Security::Plain, [&body](const testing::LoopbackHttpServer::Request& request) {
            testing::LoopbackHttpServer::Reply reply;
            reply.Headers = {{"Content-Type", "application/x-protobuf"}, {"Date", "Sun, 06 Nov 1994 08:49:37 GMT"},
                {"X-Orvanta-Signature",
                    testing::ServerSignature(request.Method, request.Path(), request.Query(), request.Headers, body)}};
            reply.Body = body;
            return reply;
        });
    const std::string url = server.BaseUrl() + "\n";
    if (write(portPipe, url.data(), url.size()) != static_cast<ssize_t>(url.size()))
        _exit(1);
    for (;;)
        pause();
}

// Forwards to libcurl and keeps the first request it was handed (a copy made once, so that the
// recording costs the client's figure nothing per request).
class RecordingTransport final : public net::IHttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<net::CurlHttpClient> curl)
        : Curl(std::move(curl))
    { }
    std::shared_ptr<net::IHttpCall> Send(net::HttpRequestMessage request, Completion onDone) override
    {
        if (!Last)
            Last = request;
        return Curl->Send(std::move(request), std::move(onDone));
    }
    std::shared_ptr<net::CurlHttpClient> Curl;
    std::optional<net::HttpRequestMessage> Last;
};

std::optional<net::HttpRequestMessage> gRecorded;

class RoutineHost final : public engine::Component { };

// Nanoseconds each thread of the process has run (the kernel's schedstat), by the thread's name: the
// split of the client's CPU between the main thread and the worker, for the breakdown the counters
// show (they are not part of client_cpu_us).
std::map<std::string, double> ThreadRunNanoseconds()
{
    std::map<std::string, double> threads;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return threads;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string folder = std::string("/proc/self/task/") + entry->d_name;
        std::ifstream nameFile(folder + "/comm");
        std::string name;
        std::getline(nameFile, name);
        std::ifstream stat(folder + "/schedstat");
        double ran = 0;
        stat >> ran;
        threads[name] += ran;
    }
    closedir(tasks);
    return threads;
}

double CpuSeconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void ThroughTheClient(benchmark::State& state)
{
    const DeploymentSettings saved = DeploymentSettings::Current();
    DeploymentSettings signing = saved;
    signing.SigningSecret = testing::TestSecrets::SigningSecret;
    signing.DefaultSessionToken = testing::TestSecrets::DefaultSessionToken;
    DeploymentSettings::Install(signing);
    {
        testing::EngineHarness engine;
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        auto& services = engine.World().CreateGameObject("Services");
        auto& workerComponent = services.AddComponent<BackgroundWorkComponent>();
        auto worker = workerComponent.SharedWork();
        CommonServiceFactory::Register<BackgroundWork>(worker);
        auto curl = std::make_shared<net::CurlHttpClient>(net::CurlHttpClientOptions {});
        auto poll = curl->PollEachFrame(engine.World());
        auto transport = std::make_shared<RecordingTransport>(curl);
        CommonServiceFactory::Register<net::IHttpTransport>(transport);
        auto& host = services.AddComponent<RoutineHost>();
        NetworkService::RestoreInitialState();
        NetworkService::Initialize(
            gBaseUrl, engine::Handle<engine::Component>(&host), nullptr, 40, 3, false, true, false);
        services.AddComponent<NetworkServiceFlusher>();
        // The harness's own waiting between frames (for the worker, for the socket) is left out
        // of the client's CPU time: a game's main thread would be waiting for its next frame then.
        // Reading the thread's CPU clock is a system call of a few microseconds here; a wait reads it
        // twice, and about one read's worth falls outside the measured wait, so that much per wait is
        // left out as well (the fastest of a few hundred reads, taken now).
        double clockRead = 1.0;
        for (int i = 0; i < 400; ++i) {
            const double first = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            clockRead = std::min(clockRead, CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - first);
        }
        double waitingCpu = 0;
        auto frame = [&] {
            if (worker->HasWorkRemaining() || curl->ActiveCount() > 0) {
                const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                while (worker->HasWorkRemaining())
                    std::this_thread::yield();
                // Wait for the socket, and only wait: reading what arrived is the client's work, which
                // the frame's own poll does.
                curl->WaitForActivity(std::chrono::milliseconds(1));
                waitingCpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before + clockRead;
            }
            engine.StepFrames(1);
        };
        frame();

        auto body = std::make_shared<EchoRequest>();
        body->Text = "roll 3 3 5 6 1";
        std::int64_t frames = 0;
        waitingCpu = 0;
        const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto threadsBefore = ThreadRunNanoseconds();
        for (auto _ : state) {
            bool called = false;
            bool succeeded = false;
            NetworkService::QueueNetworkRequest(
                NetworkRequestFactory::CreateNetworkRequest<StringResponse>("games/turn", HttpMethod::Post, body,
                    std::function<void(const Response<StringResponse>&)>([&](const Response<StringResponse>& response) {
                        called = true;
                        succeeded = response.Succeeded();
                    }),
                    NetworkRequestPriority::High));
            int count = 0;
            while (!called && count < 1000) {
                frame();
                ++count;
            }
            frames += count;
            if (!succeeded) {
                ++gFailures;
                state.SkipWithError("a request failed");
                break;
            }
        }
        const double clientCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore - waitingCpu;
        auto ranUs = [&](const std::map<std::string, double>& after, std::string_view name) {
            const std::string key(name);
            const auto before = threadsBefore.find(key);
            const auto now = after.find(key);
            return now == after.end() ? 0.0
                                      : (now->second - (before == threadsBefore.end() ? 0 : before->second)) / 1e3;
        };
        const auto threadsAfter = ThreadRunNanoseconds();
        state.counters["worker_us"]
            = benchmark::Counter(ranUs(threadsAfter, BackgroundWork::OsThreadName), benchmark::Counter::kAvgIterations);
        // The main thread's run time less the harness's left-out waiting.
        char mainName[16] = {};
        pthread_getname_np(pthread_self(), mainName, sizeof(mainName));
        state.counters["main_us"]
            = benchmark::Counter(ranUs(threadsAfter, mainName) - waitingCpu * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
        state.counters["client_cpu_us"] = benchmark::Counter(clientCpu * 1e6, benchmark::Counter::kAvgIterations);
        gRecorded = transport->Last;
        NetworkService::RestoreInitialState();
        while (worker->HasWorkRemaining())
            std::this_thread::yield();
        engine.ShutDown();
        CommonServiceFactory::Unregister<net::IHttpTransport>();
        CommonServiceFactory::Unregister<BackgroundWork>();
        CommonServiceFactory::Unregister<ISerializer>();
    }
    DeploymentSettings::Install(saved);
}
BENCHMARK(ThroughTheClient)->Repetitions(5)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target)
{
    auto* body = static_cast<std::string*>(target);
    body->append(data, size * count);
    return size * count;
}

// The same POST with one kept-alive easy handle: what libcurl itself costs.
void BareLibcurl(benchmark::State& state)
{
    if (!gRecorded) {
        ++gFailures;
        state.SkipWithError("the client's request was not recorded (run ThroughTheClient first)");
        return;
    }
    const net::HttpRequestMessage& request = *gRecorded;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.Headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    headers = curl_slist_append(headers, "Expect:");
    std::string reply;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body ? request.Body->data() : nullptr);
    curl_easy_setopt(
        easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body ? request.Body->size() : 0));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        reply.clear();
        long status = 0;
        if (curl_easy_perform(easy) != CURLE_OK || curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK
            || status != 200 || reply.empty()) {
            ++gFailures;
            state.SkipWithError("a request failed");
            break;
        }
    }
    state.counters["client_cpu_us"] = benchmark::Counter(
        (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) * 1e6, benchmark::Counter::kAvgIterations);
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}
BENCHMARK(BareLibcurl)->Repetitions(5)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that a saved run reads as it printed.
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    { }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                const std::string name = run.run_name.function_name;
                const auto counter = run.counters.find("client_cpu_us");
                if (counter == run.counters.end())
                    continue;
                const double time = counter->second.value;
                auto [at, added] = Times.try_emplace(name, time);
                if (!added && time < at->second)
                    at->second = time;
            }
        }
    }
    std::map<std::string, double> Times;
};

} // namespace
} // namespace ruvo

int main(int argc, char** argv)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;
    const pid_t server = fork();
    if (server == 0) {
        close(pipeEnds[0]);
        ruvo::ServeForever(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    char buffer[128] = {};
    std::size_t got = 0;
    while (got < sizeof(buffer) - 1) {
        const ssize_t n = read(pipeEnds[0], buffer + got, 1);
        if (n <= 0 || buffer[got] == '\n')
            break;
        got += static_cast<std::size_t>(n);
    }
    buffer[got] = '\0';
    close(pipeEnds[0]);
    ruvo::gBaseUrl = buffer;

    benchmark::Initialize(&argc, argv);
    ruvo::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);

    const auto& times = reporter.Times;
    if (times.contains("ThroughTheClient") && times.contains("BareLibcurl") && times.at("BareLibcurl") > 0)
        std::printf("\nCPU per request (client_cpu_us), fastest repetition: client %.1f us, bare libcurl %.1f us, "
                    "client / libcurl %.2f\n",
            times.at("ThroughTheClient"), times.at("BareLibcurl"),
            times.at("ThroughTheClient") / times.at("BareLibcurl"));
    if (ruvo::gFailures > 0) {
        std::fprintf(stderr, "RequestPathBench: %lld requests failed; the figures above are not valid\n",
            static_cast<long long>(ruvo::gFailures.load()));
        return 1;
    }
    return 0;
}
