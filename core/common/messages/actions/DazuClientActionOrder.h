#pragma once

#include <cstdint>

namespace ruvo {

// The order of the game's own client-action subtype, which is also the root's field that nests it.
struct DazuClientActionOrder {
    static constexpr std::int32_t EquipVanityItem = 100;
};

} // namespace ruvo
