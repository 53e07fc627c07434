/*
 * Hands a settings table to a real ConfigManagerV2 component by scripting the HTTP reply it
 * downloads. SetUp prepares the storage, the test calls LoadSettings, and TearDown takes
 * everything down again. The OrvantaServices flags are static and outlive a fixture, so TearDown
 * has to put them back for the next test.
 */
#pragma once

// Test support: game settings that arrive as the server's table, through the real download.

#include "core/common/messages/device/SettingGetResponse.h"
#include "services/core/LocalStorage.h"
#include "services/core/OrvantaServices.h"
#include "services/network/NetworkTestSupport.h"
#include "services/settings/ConfigManagerV2.h"

#include <map>
#include <optional>
#include <string>

namespace ruvo::nettest {

using SettingsTable = std::map<std::string, std::optional<std::string>>;

inline Bytes SettingsReply(const SettingsTable& table)
{
    Response<SettingGetResponse> reply;
    reply.Data = std::make_shared<SettingGetResponse>();
    reply.Data->Settings = table;
    return Encode(reply);
}

// A network fixture whose ConfigManagerV2 downloads the given table (LoadSettings); nothing is written to disk.
class GameSettingsFixture : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OrvantaServices::IsFilePersistenceEnabled = false;
        LocalStorage::Initialize(World().CreateGameObject("StorageHost").AddComponent<RoutineHost>());
        StepFrames(1);
    }
    void TearDown() override
    {
        // Settings is still null when the test never called LoadSettings. The component goes
        // first, with a frame run after it, while the storage and the base fixture's world are
        // still there.
        if (Settings)
            World().Destroy(&Settings->GetGameObject());
        Frames(1);
        OrvantaServices::IsInitialized = false;
        LocalStorage::ShutDown({});
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }
    void LoadSettings(const SettingsTable& table)
    {
        // The reply is scripted before the component exists, so whatever it requests in the frames
        // below finds an answer.
        Http->Set("config", testing::ScriptedHttp::Protobuf(SettingsReply(table)));
        Settings = &World().CreateGameObject("GameSettings").AddComponent<ConfigManagerV2>();
        OrvantaServices::IsInitialized = true;
        Frames(10);
        // A failed ASSERT leaves only this method; the calling test goes on unless it checks for a
        // fatal failure.
        ASSERT_TRUE(Settings->HasSettings());
    }
    ConfigManagerV2* Settings = nullptr;
};

} // namespace ruvo::nettest
