// The service locator's look-up on one thread: a registered service (the hot path every manager
// takes at its point of use), an existence check, and a type that is created on first use.
#include "core/common/CommonServiceFactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class IRegisteredService {
public:
    virtual ~IRegisteredService() = default;
    virtual int Value() const = 0;
};

class RegisteredService final : public IRegisteredService {
public:
    int Value() const override { return 7; }
};

class CreatedOnFirstUse {
public:
    int Value() const { return 3; }
};

void GetServiceOfARegisteredInterface(benchmark::State& state)
{
    ruvo::CommonServiceFactory::Register<IRegisteredService>(std::make_shared<RegisteredService>());
    for (auto _ : state) {
        auto& service = ruvo::CommonServiceFactory::GetService<IRegisteredService>();
        benchmark::DoNotOptimize(&service);
        benchmark::ClobberMemory(); // the slot is read again in every iteration
    }
    ruvo::CommonServiceFactory::Unregister<IRegisteredService>();
}
BENCHMARK(GetServiceOfARegisteredInterface);

void GetServiceOfATypeCreatedOnFirstUse(benchmark::State& state)
{
    for (auto _ : state) {
        auto& service = ruvo::CommonServiceFactory::GetService<CreatedOnFirstUse>();
        benchmark::DoNotOptimize(&service);
        benchmark::ClobberMemory(); // the slot is read again in every iteration
    }
}
BENCHMARK(GetServiceOfATypeCreatedOnFirstUse);

void GetServiceIfExistsWhenNothingIsHeld(benchmark::State& state)
{
    ruvo::CommonServiceFactory::Unregister<IRegisteredService>();
    for (auto _ : state) {
        auto* service = ruvo::CommonServiceFactory::GetServiceIfExists<IRegisteredService>();
        benchmark::DoNotOptimize(service);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GetServiceIfExistsWhenNothingIsHeld);

} // namespace
