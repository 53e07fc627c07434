#pragma once

// Shared support of the economy tests (included by *Test.cpp only): the network fixture with the game's commodity
// service holding a manifest built from a few definitions, and builders of line items and listings.

#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "features/economy/commodities/CommoditySpriteHelper.h"
#include "services/core/DiskBasedCache.h"
#include "services/economy/CommodityService.h"
#include "services/network/NetworkTestSupport.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui::economytest {

using GameCommodityService = CommodityService<VuroDurirozazOzo>;

struct Definition {
    std::string Key;
    std::optional<std::string> Category;
    std::optional<std::string> Name = std::nullopt;
    std::optional<std::string> PluralName = std::nullopt;
    bool IsExternal = false;
};

inline std::shared_ptr<LineItemAdjustmentDto> Item(std::string key, std::int32_t quantity)
{
    auto item = std::make_shared<LineItemAdjustmentDto>();
    item->CommodityKey = std::move(key);
    item->Quantity = quantity;
    return item;
}

inline std::shared_ptr<InventoryAdjustmentDto> Adjustment(std::vector<std::shared_ptr<LineItemAdjustmentDto>> items)
{
    auto adjustment = std::make_shared<InventoryAdjustmentDto>();
    adjustment->Adjustments = std::move(items);
    return adjustment;
}

// A listing named after its product id that costs `price` of `currency` and grants the items.
inline StoreListingSkuDto Listing(std::string sku, std::string currency, std::int32_t price,
    std::vector<std::shared_ptr<LineItemAdjustmentDto>> credit)
{
    StoreListingSkuDto listing;
    listing.Name = sku + ".listing";
    listing.IapSku = std::move(sku);
    listing.Debit = Adjustment({Item(std::move(currency), price)});
    listing.Credit = Adjustment(std::move(credit));
    return listing;
}

// The sprite helper with the content service's readiness in the test's hands.
class TestSpriteHelper final : public CommoditySpriteHelper {
public:
    bool ContentReady = false;

protected:
    bool IsContentReady() const override { return ContentReady; }
};

class EconomyFixture : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OrvantaServices::IsFilePersistenceEnabled = false;
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<GameCommodityService>();
        CommodityServiceRegistry::ShutDownAll();
        BaseCommodityManifest::Clear();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
        NetworkServiceFixture::TearDown();
    }

    // The game's commodity service, registered, with a manifest of these definitions.
    static void Load(std::initializer_list<Definition> definitions)
    {
        auto service = std::make_shared<GameCommodityService>();
        auto table = std::make_shared<GameCommodityService::Manifest::Dictionary>();
        for (const auto& definition : definitions) {
            auto commodity = std::make_shared<VuroDurirozazOzo>();
            commodity->Key = definition.Key;
            commodity->CategoryKey = definition.Category;
            commodity->Name = definition.Name;
            commodity->PluralName = definition.PluralName;
            commodity->IsExternal = definition.IsExternal;
            (*table)[definition.Key] = commodity;
        }
        service->SetCommodityManifest(std::make_shared<GameCommodityService::Manifest>(table));
        CommonServiceFactory::Register<GameCommodityService>(service);
    }
};

} // namespace ruvo::ui::economytest
