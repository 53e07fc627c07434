#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// What a priced offer or a credit adds to: the player's inventory or the giftable stock. Strict:
// only these two numbers (1 is not one of them) are written or accepted, as a field and as a whole
// message (field 1).
enum class CommodityItemType : std::int32_t {
    Inventory = 0,
    Giftable = 2,
};

constexpr auto RuvoWireEnum(CommodityItemType)
{
    using enum CommodityItemType;
    return wire::MakeEnumTable<CommodityItemType>(
        wire::EnumMode::Strict, {{Inventory, "Inventory"}, {Giftable, "Giftable"}});
}
RUVO_WIRE_DECLARE(152, CommodityItemType);

} // namespace ruvo
