#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One owned commodity of a user's inventory.
struct UserInventoryLineItemDto {
    std::int32_t Count = 0;
    DateTime Modified;
    std::optional<DateTime> RechargeDate;
    std::optional<DateTime> Created;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserInventoryLineItemDto::Count), Field(2, &UserInventoryLineItemDto::Modified),
            Field(3, &UserInventoryLineItemDto::RechargeDate), Field(4, &UserInventoryLineItemDto::Created));
    }
};
RUVO_WIRE_DECLARE(118, UserInventoryLineItemDto);
RUVO_WIRE_DECLARE(1278, KeyValuePair<std::string, std::shared_ptr<UserInventoryLineItemDto>>);

// A user's whole inventory: commodity key to the owned line. A new record holds an empty table.
struct InventoryResponse {
    std::map<std::string, std::shared_ptr<UserInventoryLineItemDto>> OwnedItems;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &InventoryResponse::OwnedItems)); }
};
RUVO_WIRE_DECLARE(114, InventoryResponse);
RUVO_WIRE_DECLARE(115, Response<InventoryResponse>);

} // namespace ruvo
