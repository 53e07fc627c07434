// The event bus's raise with 0, 1 and 8 handlers: the per-raise snapshot of the handler list plus
// one call per handler. Raising is main-thread only, so this measures one thread.
#include "services/core/DomainEvents.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct ScoreChanged {
    std::int64_t Score = 0;
};

void RaiseWithHandlers(benchmark::State& state)
{
    using ruvo::DomainEvents;
    DomainEvents::RemoveAllHandlers();
    std::int64_t total = 0;
    std::vector<std::shared_ptr<ruvo::GenericHandler<ScoreChanged>>> handlers;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        handlers.push_back(DomainEvents::RegisterDomainEventHandler<ScoreChanged>(
            [&total](const ScoreChanged& e) { total += e.Score; }));
    ScoreChanged event {3};
    DomainEvents::Raise(event); // the first raise of a class takes a different path once
    for (auto _ : state) {
        DomainEvents::Raise(event);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations());
    DomainEvents::RemoveAllHandlers();
}
BENCHMARK(RaiseWithHandlers)->Arg(0)->Arg(1)->Arg(8);

} // namespace
