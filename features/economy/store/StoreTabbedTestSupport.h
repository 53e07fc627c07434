#pragma once

// Shared support of the tabbed store's tests (included by *Test.cpp only): the store cells' fixture with game settings
// that arrive through the real download, storefronts that carry tab details, and a recorder of the tab events.

#include "features/economy/store/StoreCellTestSupport.h"
#include "features/economy/store/StoreTabEvents.h"
#include "features/economy/store/StoreTabbedScenes.h"
#include "services/core/OrvantaServices.h"
#include "services/settings/SettingsTestSupport.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui::tabbedtest {

using namespace storetest;

// A storefront with tab details (none: no display details at all).
inline std::shared_ptr<StoreFrontMappingDto> Tab(std::string name,
    std::vector<std::shared_ptr<StoreListingSkuDto>> listings, std::optional<Details> details = Details {})
{
    auto mapping = Front(std::move(name), std::move(listings));
    if (details)
        mapping->StoreFront->DisplayDetails = std::move(*details);
    return mapping;
}

class TabbedStoreFixture : public StoreCellFixture {
protected:
    void SetUp() override
    {
        StoreCellFixture::SetUp();
        StoreTabbedScenes::RegisterTypes(engine::TypeRegistry::Shared());
        Listen(Refreshes);
        Listen(TabChanges);
        Listen(SetUps);
    }
    void TearDown() override
    {
        if (Settings)
            World().Destroy(&Settings->GetGameObject());
        Frames(1);
        OrvantaServices::IsInitialized = false;
        StoreCellFixture::TearDown();
    }

    // The server's settings, through the real download.
    void LoadSettings(const nettest::SettingsTable& table)
    {
        Http->Set("config", ruvo::testing::ScriptedHttp::Protobuf(nettest::SettingsReply(table)));
        Settings = &World().CreateGameObject("GameSettings").AddComponent<ConfigManagerV2>();
        OrvantaServices::IsInitialized = true;
        Frames(10);
        ASSERT_TRUE(Settings->HasSettings());
    }

    ConfigManagerV2* Settings = nullptr;
    std::vector<StoreListingsRefreshEvent> Refreshes;
    std::vector<StoreTabChangeEvent> TabChanges;
    std::vector<StoreTabContentSetupEvent> SetUps;
};

} // namespace ruvo::ui::tabbedtest
