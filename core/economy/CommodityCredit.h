#pragma once

#include "core/economy/CommodityItemType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One credited commodity as the server reports it (club aid results, aid inbox entries, player
// awards), with its category and names. Field numbers 2 and 13 are not used.
struct CommodityCredit {
    CommodityItemType ItemType = CommodityItemType::Inventory;
    std::int32_t Quantity = 0;
    std::int32_t CommodityId = 0;
    std::optional<std::int32_t> MappedValue;
    std::optional<std::string> MappedType;
    std::optional<std::string> CommodityKey;
    std::optional<std::string> CategoryKey;
    std::int32_t CommodityCategoryId = 0;
    std::optional<std::string> CommodityCategoryName;
    std::optional<std::string> Name;
    std::optional<std::string> PluralName;
    bool IsConsumable = false;

    // The quantity and the name: the singular name for exactly one, else the plural when there is
    // a non-empty one ("3 Bonus Rolls").
    std::string FormatName() const;
    // A diagnostic text: "2 gifts of Stars" for a giftable credit, else "2 Stars" (quantity and key).
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using C = CommodityCredit;
        return Fields(Field(1, &C::ItemType), Field(3, &C::Quantity), Field(4, &C::CommodityId),
            Field(5, &C::MappedValue), Field(6, &C::MappedType), Field(7, &C::CommodityKey), Field(8, &C::CategoryKey),
            Field(9, &C::CommodityCategoryId), Field(10, &C::CommodityCategoryName), Field(11, &C::Name),
            Field(12, &C::PluralName), Field(14, &C::IsConsumable));
    }
};
RUVO_WIRE_DECLARE(149, CommodityCredit);

} // namespace ruvo
