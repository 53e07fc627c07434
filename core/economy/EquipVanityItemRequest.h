#pragma once

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The services library's equip body: the kind of item and the item's commodity key. The client
// carries it and equips through DazuEquipVanityItemRequest.
struct EquipVanityItemRequest : Request {
    std::optional<std::string> VanityItem;
    std::optional<std::string> CommodityKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &EquipVanityItemRequest::VanityItem), Field(2, &EquipVanityItemRequest::CommodityKey));
    }
};
RUVO_WIRE_DECLARE(354, EquipVanityItemRequest);
RUVO_WIRE_DECLARE(355, Response<EquipVanityItemRequest>);

} // namespace ruvo
