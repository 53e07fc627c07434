/*
 * Gives content tests a scripted manifest reply and a fixture that prepares storage, settings and
 * a coroutine host around a downloadable content service. SetUp leaves the service unstarted, so a
 * test can first place files and HTTP replies and then call Start. FramesUntil drives the world
 * until a condition holds, and TearDown takes the service and storage down before the network
 * base. Several settings are process-wide statics, so they are set again for every test.
 */
#pragma once

// Shared support of the content tests (included by *Test.cpp only): manifest replies and a fixture with the network
// service on scripted HTTP, local storage, and a downloadable content service started on demand.

#include "services/content/DownloadableContentService.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace ruvo::contenttest {

using namespace nettest;

inline std::shared_ptr<ContentItem> Item(std::string name, std::string url, std::int32_t stamp = 1)
{
    auto item = std::make_shared<ContentItem>();
    item->Item = std::move(name);
    item->Url = std::move(url);
    item->TimeStamp = stamp;
    return item;
}

// Wraps the items in the response envelope and encodes it as protobuf, giving an answer that can
// be set for ManifestRoute.
inline testing::ScriptedHttp::Answer Manifest(std::string version, std::vector<std::shared_ptr<ContentItem>> items)
{
    Response<GetContentResponse> reply;
    reply.Data = std::make_shared<GetContentResponse>();
    reply.Data->Version = std::move(version);
    reply.Data->Content = std::move(items);
    return testing::ScriptedHttp::Protobuf(Encode(reply));
}

inline std::string ReadText(const std::filesystem::path& path)
{
    // Binary mode keeps line endings as they are on disk. A file that cannot be opened gives empty
    // text, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ContentFixture : public NetworkServiceFixture {
protected:
    static constexpr const char* ManifestRoute = "content/Smartphone/High";

    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        // Starts from a copy of the current settings, so only the mask differs from what the base
        // fixture left.
        DeploymentSettings scrambling = DeploymentSettings::Current();
        scrambling.ScrambleMask = 0xA7; // a throwaway test mask
        DeploymentSettings::Install(scrambling);
        OrvantaServices::IsFilePersistenceEnabled = true;
        // The world owns this component; the fixture keeps a plain pointer and passes it to
        // storage and, through handles, to the services.
        Host = &World().CreateGameObject("ContentHost").AddComponent<RoutineHost>();
        LocalStorage::Initialize(*Host);
        OrvantaServices::CoroutineRunner = engine::Handle<engine::Component>(Host);
        DownloadableContentService::PurgeDlcOnClientUpdates = false;
        DownloadableContentService::ExtractDlcOnMainThread = false;
        StepFrames(1);
        // The handler is kept because TearDown needs the same object to unregister it. It captures
        // the fixture, so it must not stay registered beyond the test.
        _ready = DomainEvents::RegisterDomainEventHandler<DownloadableContentReadyEvent>(
            [this](const DownloadableContentReadyEvent&) { ++ReadyEvents; });
    }

    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<DownloadableContentReadyEvent>(*_ready);
        // The factory and the fixture each hold a shared pointer to the service, so both must let
        // go. The frame after that gives pending work a chance to run before storage is shut down.
        CommonServiceFactory::Unregister<DownloadableContentService>();
        Service.reset();
        Frames(1);
        // Storage may still be writing in the background; shutting it down waits until that has
        // ended.
        while (LocalStorage::IsWriting())
            std::this_thread::yield();
        LocalStorage::ShutDown({});
        OrvantaServices::IsInitialized = false;
        OrvantaServices::CoroutineRunner = {};
        DownloadableContentService::PurgeDlcOnClientUpdates = true;
        NetworkServiceFixture::TearDown();
    }

    DownloadableContentService& Start()
    {
        Service = std::make_shared<DownloadableContentService>(engine::Handle<engine::Component>(Host));
        CommonServiceFactory::Register<DownloadableContentService>(Service);
        OrvantaServices::IsInitialized = true;
        return *Service;
    }

    // Gives up after 20 seconds of real time, so a condition that never comes true fails the test
    // and does not hang it. The condition is called once per round and again in the assertion, so
    // it must bear repeated calls. The assertion leaves only this method; the caller continues.
    // With a curl client, each round also polls it for up to 2 ms.
    void FramesUntil(const std::function<bool()>& done, net::CurlHttpClient* curl = nullptr)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            if (curl)
                curl->Poll(std::chrono::milliseconds(2));
            Frames(1);
        }
        ASSERT_TRUE(done());
    }

    static std::filesystem::path Folder(const std::string& item)
    {
        return std::filesystem::path(DownloadableContentService::ContentRoot()) / item;
    }

    RoutineHost* Host = nullptr;
    std::shared_ptr<DownloadableContentService> Service;
    // Counts events from SetUp on, including those raised before Start.
    int ReadyEvents = 0;

private:
    std::shared_ptr<GenericHandler<DownloadableContentReadyEvent>> _ready;
};

} // namespace ruvo::contenttest
