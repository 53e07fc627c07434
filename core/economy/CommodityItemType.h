#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// How an item of a commodity is held. Strict: only these two numbers are written or accepted (1 is
// not a member).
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
