#pragma once

// Test support for the storage tests: a world with a temporary data folder, a throwaway scrambling mask,
// the default serializer, engine logging captured, and local storage initialised on a host object.
// Work runs inline unless the fixture sets WorkerThread in its constructor, so most tests need no waiting
// at all; with the thread, HoldWorker keeps jobs queued and FinishWork runs them to the end.

#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineLogger.h"
#include "core/common/LogManager.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "services/core/BackgroundWorkComponent.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/LocalCache.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::testing {

class StorageFixture : public EngineFixture {
protected:
    static constexpr std::uint8_t Mask = 0xA7; // a throwaway test mask

    struct ServicesHost final : engine::Component { };

    void SetUp() override
    {
        _savedSettings = DeploymentSettings::Current();
        DeploymentSettings settings = _savedSettings;
        settings.ScrambleMask = Mask;
        DeploymentSettings::Install(settings);
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        _savedLoggerFactory = LogManager::Instance().GetFactory();
        LogManager::Instance().SetFactory(std::make_shared<EngineLoggerFactory>());
        OrvantaServices::IsFilePersistenceEnabled = true;
        BackgroundWork::SetUseThread(WorkerThread);
        DiskBasedCache::ShutDown();
        DiskBasedCache::SetCacheVersionSuffix("v4");

        auto& host = World().CreateGameObject("ServicesHost");
        LocalStorage::Initialize(host.AddComponent<ServicesHost>());
        _worker = host.GetComponent<BackgroundWorkComponent>();
        StepFrames(1); // starts the worker component
    }

    void TearDown() override
    {
        LocalStorage::ShutDown({});
        DiskBasedCache::ShutDown();
        DiskBasedCache::SetCacheVersionSuffix("");
        BackgroundWork::SetUseThread(true);
        OrvantaServices::IsFilePersistenceEnabled = true;
        LogManager::Instance().SetFactory(_savedLoggerFactory);
        DeploymentSettings::Install(_savedSettings);
        EngineFixture::TearDown();
    }

    bool WorkerThread = false;

    BackgroundWork& Worker() { return _worker->Work(); }

    // Puts a job on the worker thread that holds it until the returned promise is set, so that the jobs
    // queued after it stay queued. Call before queuing them.
    std::promise<void> HoldWorker()
    {
        std::promise<void> release;
        auto gate = release.get_future().share();
        Worker().ScheduleBackgroundWork([gate] { gate.wait(); });
        return release;
    }

    // Lets the worker finish everything and runs the completions on this (main) thread.
    void FinishWork() { Worker().Drain(); }

    std::string PathOf(const std::string& name) const { return (DataFolder() / name).string(); }

    static std::vector<std::uint8_t> ReadRaw(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteRaw(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> Scrambled(std::vector<std::uint8_t> bytes)
    {
        for (auto& b : bytes) {
            b ^= Mask;
        }
        return bytes;
    }
    // Names of the entries of a folder, sorted.
    static std::vector<std::string> Entries(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    DeploymentSettings _savedSettings;
    std::shared_ptr<ILoggerFactory> _savedLoggerFactory;
    BackgroundWorkComponent* _worker = nullptr;
};

} // namespace ruvo::testing
