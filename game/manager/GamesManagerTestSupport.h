#pragma once

// Shared support of the games manager tests (included by *Test.cpp only): the manager on its own object
// over the scripted HTTP exchange, real local storage in the test's data folder, a signed-in user, the
// route catalogue, and summaries and replies to script with. A "restart" destroys the manager and
// makes a new one over the same files and preferences.

#include "core/common/CommonServiceFactory.h"
#include "core/common/EngineRandomImpl.h"
#include "core/common/IRandom.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameListRequest.h"
#include "game/manager/GamesManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "services/account/UserService.h"
#include "services/core/DomainEvents.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/network/BanHandling.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::gamestest {

using testing::ScriptedHttp;

constexpr std::int32_t DeviceUserId = 4242;
constexpr std::int32_t OpponentId = 77;

// A server summary of a head-to-head game.
inline GameInfoDto ServerSummary(std::string id, GameStatus status, bool yourTurn, std::uint64_t version = 1)
{
    GameInfoDto summary;
    summary.GameId = std::move(id);
    summary.Status = status;
    summary.IsYourTurn = yourTurn;
    summary.Version = version;
    summary.OpponentUserId = OpponentId;
    summary.OpponentName = "opponent";
    return summary;
}

inline ScriptedHttp::Answer GamesReply(std::vector<GameInfoDto> show, std::vector<GameInfoDto> hide = {})
{
    Response<GameListResponse> reply;
    reply.Data = std::make_shared<GameListResponse>();
    reply.Data->ShowGames = std::move(show);
    reply.Data->HideGames = std::move(hide);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

inline ScriptedHttp::Answer RefusedReply(int code)
{
    return ScriptedHttp::Protobuf(nettest::ErrorReply(code, "refused"));
}

// The managers the lists consult, with switches the tests set.
struct FakeEventManager final : IEventManager {
    bool Updating = false;
    std::vector<std::string> Unclaimed;
    bool AreRewardsUpdating() const override { return Updating; }
    bool IsUnclaimedGame(const std::string& id) const override
    {
        return std::find(Unclaimed.begin(), Unclaimed.end(), id) != Unclaimed.end();
    }
};

struct FakeWageringManager final : IPVPWageringManager {
    bool Ready = true;
    bool IsPvpWageringReady() const override { return Ready; }
};

struct FakeTreeClimbManager final : ITreeClimbManager {
    bool IsUnfinalizedTreeClimbGame(const GameInfoDto& game) const override
    {
        return game.Status == GameStatus::Finalizing;
    }
};

class GamesManagerFixture : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        auto settings = DeploymentSettings::Current();
        settings.ScrambleMask = 0x5C; // a throwaway test mask
        DeploymentSettings::Install(settings);
        auto& storage = World().CreateGameObject("Storage").AddComponent<nettest::RoutineHost>();
        LocalStorage::Initialize(storage);
        CommonServiceFactory::Register<DuriRazorevAvireveDezuzev>(std::make_shared<DuriRazorevAvireveDezuzev>());
        CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());
        // The user record is held in memory only: these tests are about the games manager's files.
        OrvantaServices::IsFilePersistenceEnabled = false;
        auto user = std::make_shared<DeviceUserDto>();
        user->Id = DeviceUserId;
        user->Name = "device";
        user->DisplayName = "Device User";
        user->SecretKey = "session";
        UserService::Instance().Initialize(user, [] {});
        OrvantaServices::IsFilePersistenceEnabled = true;
        GamesManager::IsReadyToPlay = [this] { return ReadyToPlay; };
        GamesManager::AreServicesInitialized = [] { return true; };
        Http->SetDefault(GamesReply({}));
        Step(1);
    }

    void TearDown() override
    {
        DestroyManager();
        GamesManager::IsReadyToPlay = nullptr;
        GamesManager::AreServicesInitialized = nullptr;
        CommonServiceFactory::Unregister<IEventManager>();
        CommonServiceFactory::Unregister<IPVPWageringManager>();
        CommonServiceFactory::Unregister<ITreeClimbManager>();
        CommonServiceFactory::Unregister<IVanityItemManager>();
        CommonServiceFactory::Unregister<DuriRazorevAvireveDezuzev>();
        CommonServiceFactory::Unregister<IRandom>();
        CommonServiceFactory::Unregister<UserService>();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IBanHandling>();
        NetworkService::HandleReceivedGuestUser = nullptr;
        Step(2);
        LocalStorage::ShutDown(nullptr);
        DomainEvents::ShutDown();
        NetworkServiceFixture::TearDown();
    }

    // Frames, each after the workers (requests' and storage's) are idle.
    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            while (LocalStorage::IsWriting()) {
                std::this_thread::yield();
            }
            Frames(1);
        }
    }

    // The harness's clock advance, but each frame after the workers are idle: a reply that the request
    // worker is still reading must not be outrun by the fake clock when the machine is busy.
    void AdvanceTime(double seconds)
    {
        const auto target = Clock().Monotonic() + std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9));
        while (Clock().Monotonic() < target) {
            Step(1);
        }
    }

    // Runs frames until every request has been answered and its completions have run.
    void Settle()
    {
        for (int round = 0; round < 3; ++round) {
            Step(2);
            for (int i = 0; i < 30 && Http->InFlight() > 0; ++i) {
                Step(1);
            }
            Step(8);
        }
    }

    // The manager of the given class (the current generation's subclass too).
    template<class Manager = GamesManager> Manager& StartManager()
    {
        _managerObject = engine::Handle<engine::GameObject>(&World().CreateGameObject("Singletons"));
        auto& manager = _managerObject->AddComponent<Manager>();
        _listener = manager.OnPropertyChanged.Subscribe([this](const std::string& name) { Announced.push_back(name); });
        return manager;
    }

    void DestroyManager()
    {
        if (auto* object = _managerObject.Get()) {
            World().Destroy(object);
            Step(1);
        }
        _managerObject = {};
    }

    template<class Manager = GamesManager> Manager& Restart()
    {
        DestroyManager();
        return StartManager<Manager>();
    }

    GamesManager& Manager() { return CommonServiceFactory::GetService<GamesManager>(); }

    std::filesystem::path FileOf(const char* name) const { return DataFolder() / name; }

    // Flips one byte in the middle of a stored file, so that its digest no longer vouches for it.
    void Damage(const char* name)
    {
        std::fstream file(FileOf(name), std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(file.good()) << name;
        file.seekg(0, std::ios::end);
        const auto size = static_cast<std::streamoff>(file.tellg());
        ASSERT_GT(size, 0);
        file.seekg(size / 2);
        char byte = 0;
        file.read(&byte, 1);
        file.seekp(size / 2);
        byte = static_cast<char>(byte ^ 0x5A);
        file.write(&byte, 1);
    }

    std::vector<std::string> IdsOf(const GamesManager::SummaryList& games) const
    {
        std::vector<std::string> ids;
        for (const auto& game : games) {
            ids.push_back(game->GameId.value_or("?"));
        }
        return ids;
    }

    // The games the last request to "games" said the client holds.
    std::vector<GameVersionDto> LastKnownGames()
    {
        const ScriptedHttp::Sent* last = nullptr;
        for (const auto& sent : Http->Requests()) {
            if (sent.Route == "games") {
                last = &sent;
            }
        }
        if (!last || !last->Request.Body) {
            ADD_FAILURE() << "no games-list request";
            return {};
        }
        auto body = nettest::Protobuf().Deserialize<GameListRequest>(*last->Request.Body);
        EXPECT_TRUE(body.Ok());
        return body.Ok() ? body.Value().ExistingGames.value_or(std::vector<GameVersionDto> {})
                         : std::vector<GameVersionDto> {};
    }

    bool ReadyToPlay = true;
    std::vector<std::string> Announced;

private:
    engine::Handle<engine::GameObject> _managerObject;
    std::uint64_t _listener = 0;
};

} // namespace ruvo::gamestest
