#pragma once

// The inventory as the inventory service keeps it (also in its disk cache, in this wire form), and
// the reply that carries every commodity a user could own.

#include "core/economy/InventoryItem.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// Commodity key to item; a new inventory holds an empty table.
struct Inventory {
    using Items = std::map<std::string, std::shared_ptr<InventoryItem>>;

    Inventory()
        : InventoryItems(Items {})
    { }

    std::optional<Items> InventoryItems;

    std::shared_ptr<InventoryItem> Get(const std::string& key) const
    {
        if (!InventoryItems)
            return nullptr;
        auto found = InventoryItems->find(key);
        return found == InventoryItems->end() ? nullptr : found->second;
    }
    // A new item with quantity 0 (the key is not held yet).
    std::shared_ptr<InventoryItem> Create(const std::string& key)
    {
        auto item = std::make_shared<InventoryItem>();
        item->CommodityKey = key;
        if (!InventoryItems)
            InventoryItems.emplace();
        InventoryItems->insert_or_assign(key, item);
        return item;
    }
    std::int32_t GetQuantity(const std::string& key) const
    {
        auto item = Get(key);
        return item ? item->Quantity : 0;
    }
    // The same key-to-item pairs; the items are shared, not copied.
    Items ToDictionary() const { return InventoryItems.value_or(Items {}); }

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &Inventory::InventoryItems)); }
};
RUVO_WIRE_DECLARE(571, Inventory);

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
