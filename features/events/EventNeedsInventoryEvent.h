#pragma once

// An event game needs more of a commodity than the player holds: what for (Context), which commodity, its price
// and how much is missing. Raised before the store opens for it.

#include <cstdint>
#include <string>

namespace ruvo::ui {

struct EventNeedsInventoryEvent {
    std::string Context;
    std::string CostKey;
    std::int32_t CostQuantity = 0;
    std::int32_t CostShortBy = 0;
};

} // namespace ruvo::ui
