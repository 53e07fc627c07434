#pragma once

// The domain events of the vanity items that other screens hear.

#include "core/economy/VanityItems.h"

#include <cstdint>
#include <string>

namespace ruvo::ui {

// The item equipped in the vanity details changed.
struct VanityDetailsItemEquipChangeEvent {
    VanityItem itemEquipped;
};

// The server confirmed that an item was equipped (the vanity items manager raises it): its commodity, how many items
// of its kind the player owns, whether it is the standard item, and its kind.
struct VanityItemEquippedEvent {
    std::string CommodityKey;
    std::int32_t CollectionSize = 0;
    bool IsStandard = false;
    VanityItemType VanityType = VanityItemType::None;
};

} // namespace ruvo::ui
