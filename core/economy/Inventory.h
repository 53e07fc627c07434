#pragma once

// The inventory as the inventory service keeps it (also in its disk cache, in this wire form), and
// the reply that carries every commodity a user could own.

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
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

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &InventoryItem::Quantity), Field(6, &InventoryItem::CommodityKey),
            Field(7, &InventoryItem::ModifiedDate), Field(8, &InventoryItem::RechargeStartTime));
    }
};
RUVO_WIRE_KEY(572, InventoryItem);
RUVO_WIRE_KEY(1309, KeyValuePair<std::string, std::shared_ptr<InventoryItem>>);

// Commodity key to item.
struct Inventory {
    std::optional<std::map<std::string, std::shared_ptr<InventoryItem>>> InventoryItems;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &Inventory::InventoryItems)); }
};
RUVO_WIRE_KEY(571, Inventory);

// The reply of GET "inventory/all-possible-inventory". Its layout is not fixed by the server's
// catalogue of types (it has no key there): the one member travels as field 1.
struct GetAllPossibleInventoryResponse {
    std::shared_ptr<ruvo::Inventory> Inventory;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &GetAllPossibleInventoryResponse::Inventory));
    }
};

} // namespace ruvo
