// The frame-rate throttler and the performance reporter run in every frame of the engine's loop, so their
// cost is a per-frame tax. BM_ReporterRecordFrame is the reporter's bookkeeping alone (one timestamp in, the
// oldest out, a sample once a second) with a full one-second window at 60 frames a second; BM_FrameLoop
// steps a world whose only components are the throttler and the reporter (Arg 1) or none (Arg 0), so the
// difference is what the two add to a frame. The clock is still: each frame advances it by 1/60 s.
#include "core/common/CommonServiceFactory.h"
#include "platform/engine/World.h"
#include "services/device/PerformanceReporter.h"
#include "services/device/PerformanceThrottler.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

namespace ruvo {
namespace {

class StillClock final : public engine::IClock {
public:
    std::chrono::nanoseconds Monotonic() const override { return std::chrono::nanoseconds(_now.load()); }
    std::chrono::system_clock::time_point UtcNow() const override { return {}; }
    void SleepFor(std::chrono::nanoseconds duration) override { _now += duration.count(); }

private:
    std::atomic<std::int64_t> _now {0};
};

constexpr double Frame = 1.0 / 60.0;

void BM_ReporterRecordFrame(benchmark::State& state)
{
    engine::WorldOptions options;
    options.Clock = std::make_shared<StillClock>();
    engine::World world(std::move(options));
    auto& reporter = world.CreateGameObject("Singletons").AddComponent<PerformanceReporter>();
    double now = 0;
    for (int i = 0; i < 120; ++i)
        reporter.RecordFrame(now += Frame, Frame);
    for (auto _ : state) {
        reporter.RecordFrame(now += Frame, Frame);
        benchmark::DoNotOptimize(reporter.LastSecondAverageFps());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReporterRecordFrame);

void BM_FrameLoop(benchmark::State& state)
{
    auto clock = std::make_shared<StillClock>();
    engine::WorldOptions options;
    options.Clock = clock;
    engine::World world(std::move(options));
    if (state.range(0) == 1) {
        auto& singletons = world.CreateGameObject("Singletons");
        singletons.AddComponent<PerformanceThrottler>();
        singletons.AddComponent<PerformanceReporter>();
    }
    const auto step = std::chrono::nanoseconds(16'666'667);
    for (int i = 0; i < 120; ++i) {
        clock->SleepFor(step);
        world.Step();
    }
    for (auto _ : state) {
        clock->SleepFor(step);
        world.Step();
    }
    state.SetItemsProcessed(state.iterations());
    CommonServiceFactory::Unregister<PerformanceThrottler>();
    CommonServiceFactory::Unregister<PerformanceReporter>();
}
BENCHMARK(BM_FrameLoop)->Arg(0)->Arg(1);

} // namespace
} // namespace ruvo
