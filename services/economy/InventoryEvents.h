#pragma once

// Announcements of the inventory: one item changed (after a local change, or in a full replacement in
// which its quantity differs), and the inventory as a whole was replaced or changed.

#include "core/economy/Inventory.h"

#include <cstdint>
#include <memory>

namespace ruvo {

struct InventoryItemUpdatedEvent {
    std::shared_ptr<ruvo::InventoryItem> InventoryItem;
    std::int32_t PreviousQuantity = 0;
    // True in a full replacement, false for a local change.
    bool EntireInventoryUpdated = false;
};

struct InventoryUpdatedEvent { };

} // namespace ruvo
