// 10 000 routines queueing for 3 slots, as requests queue for the request limiter: each waits for a slot, holds it
// for one frame and hands it to the next waiter. Frames run until every routine has finished. With the waiters
// parked on signalling wait objects a frame costs only the routines that resume (linear in N); with wait objects
// that must be polled, every frame asks every waiter (quadratic in N), which is how every wait used to cost.
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>

namespace ruvo::engine {
namespace {

class StillClock final : public IClock {
public:
    std::chrono::nanoseconds Monotonic() const override { return std::chrono::nanoseconds(_now.load()); }
    std::chrono::system_clock::time_point UtcNow() const override { return {}; }
    void SleepFor(std::chrono::nanoseconds duration) override { _now += duration.count(); }

private:
    std::atomic<std::int64_t> _now {0};
};

class Slot final : public WaitObject {
public:
    explicit Slot(bool signals)
    {
        if (signals)
            EnableSignals();
    }
    bool KeepWaiting() override { return !_open; }
    void Go()
    {
        _open = true;
        Signal();
    }

private:
    bool _open = false;
};

struct Limiter {
    int Free = 3;
    bool Signals = true;
    std::deque<std::shared_ptr<Slot>> Waiting;
};

Routine Request(Limiter& limiter, int& finished)
{
    std::shared_ptr<Slot> slot;
    if (limiter.Free > 0) {
        --limiter.Free;
    } else {
        slot = std::make_shared<Slot>(limiter.Signals);
        limiter.Waiting.push_back(slot);
        co_await *slot;
    }
    co_await WaitForNextFrame {};
    ++finished;
    if (limiter.Waiting.empty()) {
        ++limiter.Free;
    } else {
        auto next = std::move(limiter.Waiting.front());
        limiter.Waiting.pop_front();
        next->Go();
    }
}

class Host final : public Component { };

void QueueForSlots(benchmark::State& state, bool signals)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World world(WorldOptions {std::make_shared<StillClock>(), nullptr, {}});
        auto& host = world.CreateGameObject("Host").AddComponent<Host>();
        Limiter limiter;
        limiter.Signals = signals;
        int finished = 0;
        for (int i = 0; i < count; ++i)
            host.StartCoroutine(Request(limiter, finished));
        while (finished < count)
            world.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void SignalledWaiters(benchmark::State& state)
{
    QueueForSlots(state, true);
}
BENCHMARK(SignalledWaiters)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void PolledWaiters(benchmark::State& state)
{
    QueueForSlots(state, false);
}
BENCHMARK(PolledWaiters)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ruvo::engine
