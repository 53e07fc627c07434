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

    std::shared_ptr<InventoryItem> Clone() const { return std::make_shared<InventoryItem>(*this); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &InventoryItem::Quantity), Field(6, &InventoryItem::CommodityKey),
            Field(7, &InventoryItem::ModifiedDate), Field(8, &InventoryItem::RechargeStartTime));
    }
};
RUVO_WIRE_DECLARE(572, InventoryItem);
RUVO_WIRE_DECLARE(1309, KeyValuePair<std::string, std::shared_ptr<InventoryItem>>);

// Commodity key to item.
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
