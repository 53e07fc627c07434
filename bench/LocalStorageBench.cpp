// The main thread's wait on the disk while a large save runs on the worker. A delete (DeleteObject, here of
// another, missing file) takes the lock of the pending saves, which a save also takes; the figure is the longest
// single DeleteObject call while one save of N bytes is written, synced and renamed into place, with the main
// thread deleting in a tight loop all along. The save's own time is a counter beside it.
//
// Set up as the storage tests are: a temporary data folder (on the system's temporary directory, a real disk on
// the build machine), a throwaway scrambling mask, the default serializer, the worker on its own thread.
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "platform/engine/GameObject.h"
#include "services/core/BackgroundWork.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "testing/EngineFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace ruvo {
namespace {

class StorageHost final : public engine::Component { };

class StorageHarness {
public:
    StorageHarness()
    {
        _savedDeployment = DeploymentSettings::Current();
        DeploymentSettings settings = _savedDeployment;
        settings.ScrambleMask = 0xA7;
        DeploymentSettings::Install(settings);
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        OrvantaServices::IsFilePersistenceEnabled = true;
        BackgroundWork::SetUseThread(true);
        auto& host = _engine.World().CreateGameObject("StorageHost");
        LocalStorage::Initialize(host.AddComponent<StorageHost>());
        _engine.StepFrames(1); // starts the worker
    }
    ~StorageHarness()
    {
        LocalStorage::ShutDown({});
        _engine.ShutDown();
        CommonServiceFactory::Unregister<ISerializer>();
        DeploymentSettings::Install(_savedDeployment);
    }

    std::string PathOf(const std::string& name) const { return (_engine.DataFolder() / name).string(); }
    void Frame() { _engine.StepFrames(1); }

private:
    DeploymentSettings _savedDeployment;
    testing::EngineHarness _engine;
};

void DeleteWhileALargeSaveRuns(benchmark::State& state)
{
    StorageHarness harness;
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string large = harness.PathOf("Large-v1.dat");
    const std::string other = harness.PathOf("Other-v1.dat");
    double saveSeconds = 0;
    double longestOverall = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        bool saved = false;
        const auto queued = std::chrono::steady_clock::now();
        LocalStorage::SaveDataAsync(large, Bytes(size, 0x5A), [&saved] { saved = true; });
        double longest = 0;
        while (LocalStorage::IsWriting()) {
            const auto start = std::chrono::steady_clock::now();
            LocalStorage::DeleteObject(other);
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, waited.count());
            ++calls;
        }
        saveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - queued).count();
        while (!saved)
            harness.Frame();
        longestOverall = std::max(longestOverall, longest);
        state.SetIterationTime(longest);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["save ms"] = benchmark::Counter(saveSeconds * 1000 / iterations);
    state.counters["worst wait ms"] = benchmark::Counter(longestOverall * 1000);
    state.counters["deletes per save"] = benchmark::Counter(static_cast<double>(calls) / iterations);
}
// The time column is the longest wait of one DeleteObject during the save (mean over the iterations).
BENCHMARK(DeleteWhileALargeSaveRuns)
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ruvo
