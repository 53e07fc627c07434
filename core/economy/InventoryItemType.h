#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The stock a credit changes: the player's own or the giftable one. Strict: only these numbers are
// written or accepted, as a field and as a whole message (field 1).
enum class InventoryItemType : std::int32_t {
    Own = 0,
    Giftable = 1,
};

constexpr auto RuvoWireEnum(InventoryItemType)
{
    using enum InventoryItemType;
    return wire::MakeEnumTable<InventoryItemType>(wire::EnumMode::Strict, {{Own, "Own"}, {Giftable, "Giftable"}});
}
RUVO_WIRE_DECLARE(162, InventoryItemType);

} // namespace ruvo
