// What a host without a display costs while it has nothing to do: the CPU it uses per second of wall
// time.
//
// IdleHeadlessHost starts the real `ruvo --headless` (this build's, or the program named by
// RUVO_IDLE_HOST, to compare another build) with a server URL that nothing answers, so that after
// start-up its services only retry the heartbeat now and then, and reads the process's CPU time from
// /proc over three seconds that begin one second after the start (start-up left out). IdleWorldFrames
// runs a world of this process on the real clock with no pacing: one component's Update, one routine
// waiting for the next frame and one waiting half a second of real time, for one second. Both report
// cpu_ms_per_s (CPU milliseconds per second of wall time) and frames_per_s (the world only).
#include "platform/engine/World.h"
#include "testing/ClosedPort.h"
#include "testing/TestSecrets.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ruvo {
namespace {

// The time every thread of a process has run so far, from the kernel's schedstat of each task (nanoseconds,
// where /proc/PID/stat counts in clock ticks).
double ProcessCpuSeconds(pid_t pid)
{
    double nanoseconds = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double ran = 0;
        if (stat >> ran)
            nanoseconds += ran;
    }
    return nanoseconds * 1e-9;
}

void IdleHeadlessHost(benchmark::State& state)
{
    const char* chosen = std::getenv("RUVO_IDLE_HOST");
    const std::string program = chosen && *chosen ? chosen : RUVO_HOST_PROGRAM;
    const auto data = std::filesystem::temp_directory_path() / ("ruvo-idle-" + std::to_string(::getpid()));
    std::vector<std::string> arguments {program, "--headless", "--log-level", "error", "--data", data.string(),
        "--server", "https://127.0.0.1:" + std::to_string(testing::ClosedPort())};
    std::vector<std::string> environment {std::string("RUVO_SIGNING_SECRET=") + testing::TestSecrets::SigningSecret,
        std::string("RUVO_DEFAULT_SESSION_TOKEN=") + testing::TestSecrets::DefaultSessionToken,
        "RUVO_SCRAMBLE_MASK=90"};
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("RUVO_"))
            environment.emplace_back(*entry);
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (auto& text : strings)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    double cpuPerSecond = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError(("cannot start " + program).c_str());
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double cpuBefore = ProcessCpuSeconds(pid);
        const auto wallBefore = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double cpu = ProcessCpuSeconds(pid) - cpuBefore;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the host did not end cleanly on SIGTERM");
        cpuPerSecond = cpu / wall;
        state.SetIterationTime(wall);
    }
    std::filesystem::remove_all(data);
    state.counters["cpu_ms_per_s"] = cpuPerSecond * 1000;
}
BENCHMARK(IdleHeadlessHost)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

class Idler final : public engine::Component {
public:
    void Update() override { ++Updates; }
    std::int64_t Updates = 0;
};

engine::Routine EveryFrame(std::int64_t& passes)
{
    for (;;) {
        ++passes;
        co_await engine::WaitForNextFrame {};
    }
}

engine::Routine Timer(engine::World& world, int& ticks)
{
    for (;;) {
        co_await engine::WaitForSecondsRealtime {0.5};
        if (++ticks == 2)
            world.GetApplication().Quit();
    }
}

double ThreadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void IdleWorldFrames(benchmark::State& state)
{
    double cpuPerSecond = 0, framesPerSecond = 0;
    for (auto _ : state) {
        engine::WorldOptions options;
        options.Preferences = engine::Preferences::InMemory();
        options.Facts.TargetFrameRate = 0;
        options.Facts.HasDisplay = false;
        engine::World world(std::move(options));
        auto& idler = world.CreateGameObject("Idle").AddComponent<Idler>();
        std::int64_t passes = 0;
        int ticks = 0;
        idler.StartCoroutine(EveryFrame(passes));
        idler.StartCoroutine(Timer(world, ticks));
        const double cpuBefore = ThreadCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        const auto result = world.Run();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        cpuPerSecond = (ThreadCpuSeconds() - cpuBefore) / wall;
        framesPerSecond = static_cast<double>(result.Frames) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_ms_per_s"] = cpuPerSecond * 1000;
    state.counters["frames_per_s"] = framesPerSecond;
}
BENCHMARK(IdleWorldFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace ruvo
