#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/UserInventoryLineItemDto.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <string>

namespace ruvo {

// A user's whole inventory: commodity key to the owned line (the data of "inventory/me/inventory").
// A new record holds an empty table, so a reply without field 1 is an empty inventory; reading adds
// to the table held, and a key that is already there fails the read.
struct InventoryResponse {
    using OwnedItemsMap = std::map<std::string, std::shared_ptr<UserInventoryLineItemDto>>;

    OwnedItemsMap OwnedItems;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &InventoryResponse::OwnedItems)); }
};
RUVO_WIRE_DECLARE(114, InventoryResponse);
RUVO_WIRE_DECLARE(115, Response<InventoryResponse>);
// The same table as a whole message of its own: written and read as an InventoryResponse is.
RUVO_WIRE_DECLARE(119, InventoryResponse::OwnedItemsMap);

} // namespace ruvo
