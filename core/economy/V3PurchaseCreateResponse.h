#pragma once

#include "core/economy/CommodityInfoDto.h"
#include "core/economy/InventoryInfo.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The third-generation purchase reply: the gifts and inventory the purchase left, and what it bought (as priced
// entries and as the items received). Field 3 is not used. Every list is absent until read or set.
struct V3PurchaseCreateResponse {
    std::optional<std::vector<std::shared_ptr<InventoryInfo>>> Gifts;
    std::optional<std::vector<std::shared_ptr<InventoryInfo>>> Inventory;
    CommodityInfoList Purchases;
    CommodityInfoList PurchasedItems;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using V = V3PurchaseCreateResponse;
        return Fields(
            Field(1, &V::Gifts), Field(2, &V::Inventory), Field(4, &V::Purchases), Field(5, &V::PurchasedItems));
    }
};
RUVO_WIRE_DECLARE(173, V3PurchaseCreateResponse);

} // namespace ruvo
