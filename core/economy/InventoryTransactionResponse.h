#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/InventoryResponse.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// Data the server attaches to a transaction; carried without being interpreted.
struct InventoryExtraData {
    std::optional<std::map<std::string, Bytes>> Data;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &InventoryExtraData::Data)); }
};
RUVO_WIRE_DECLARE(113, InventoryExtraData);

// The reply to a change of the inventory: the whole inventory after it, the changes applied and the
// extra data. Everything is absent on construction.
struct InventoryTransactionResponse {
    std::shared_ptr<InventoryResponse> Inventory;
    std::shared_ptr<InventoryAdjustmentDto> Adjustments;
    std::shared_ptr<InventoryExtraData> ExtraData;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &InventoryTransactionResponse::Inventory),
            Field(2, &InventoryTransactionResponse::Adjustments), Field(3, &InventoryTransactionResponse::ExtraData));
    }
};
RUVO_WIRE_DECLARE(116, InventoryTransactionResponse);
RUVO_WIRE_DECLARE(117, Response<InventoryTransactionResponse>);

} // namespace ruvo
