#pragma once

// The domain events of the vanity items that other screens hear.

#include "core/economy/VanityItems.h"

namespace ruvo::ui {

// The item equipped in the vanity details changed.
struct VanityDetailsItemEquipChangeEvent {
    VanityItem itemEquipped;
};

} // namespace ruvo::ui
