/*
 * Declares a plain record for one stocked commodity and registers it with the wire layer, alone
 * and as the value of a string-keyed entry. The entry may hold a null item, since its value is a
 * shared pointer.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One item of the inventory. Field numbers 2 to 5 are not used.
struct InventoryItem {
    std::int32_t Quantity = 0;
    std::optional<std::string> CommodityKey;
    std::optional<DateTime> ModifiedDate;
    std::optional<DateTime> RechargeStartTime;

    // Every member is held by value, so changing the clone leaves this item alone.
    std::shared_ptr<InventoryItem> Clone() const { return std::make_shared<InventoryItem>(*this); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        // Stored inventories are read back by these numbers, so a member must keep its number.
        return Fields(Field(1, &InventoryItem::Quantity), Field(6, &InventoryItem::CommodityKey),
            Field(7, &InventoryItem::ModifiedDate), Field(8, &InventoryItem::RechargeStartTime));
    }
};
RUVO_WIRE_DECLARE(572, InventoryItem);
RUVO_WIRE_DECLARE(1309, KeyValuePair<std::string, std::shared_ptr<InventoryItem>>);

} // namespace ruvo
