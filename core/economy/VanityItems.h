#pragma once

// Cosmetic (vanity) items: their types, the client's item, the equip body, the commodity list and
// the shiny dice configuration. The replies are completed by the economy messages and carried empty
// until then.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"
#include "core/wire/WireEnum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

enum class VanityItemType : std::int32_t { VanityDazu = 0, VanityFrames = 1, VanityGameboards = 2, None = 3 };

constexpr auto RuvoWireEnum(VanityItemType)
{
    using enum VanityItemType;
    return wire::MakeEnumTable<VanityItemType>(wire::EnumMode::PassThrough,
        {{VanityDazu, "VanityDazu"}, {VanityFrames, "VanityFrames"}, {VanityGameboards, "VanityGameboards"},
            {None, "None"}});
}

// A cosmetic item as the client holds it: its commodity key and its type.
struct VanityItem {
    std::string CommodityKey;
    VanityItemType VanityType = VanityItemType::None;
    // The copies the player owns.
    std::int32_t Quantity = 0;
};

// The body of the equip route: the item to equip (the route names its type).
struct DazuEquipVanityItemRequest : Request {
    std::optional<std::string> CommodityKey;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &DazuEquipVanityItemRequest::CommodityKey));
    }
};
RUVO_WIRE_DECLARE(914, DazuEquipVanityItemRequest);

// The shiny dice configurations.
struct VanityDazuConfigListResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1003, VanityDazuConfigListResponse);
RUVO_WIRE_DECLARE(1004, Response<VanityDazuConfigListResponse>);

// One shiny die's configuration.
struct VanityDazuConfigDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1001, VanityDazuConfigDto);
RUVO_WIRE_DECLARE(1002, Response<VanityDazuConfigDto>);

} // namespace ruvo
