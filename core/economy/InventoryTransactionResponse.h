#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/InventoryExtraData.h"
#include "core/economy/InventoryResponse.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The reply to a change of the inventory (redemptions, reward claims, adjustments, and inside
// purchase replies): the whole inventory after it, the changes applied and the extra data.
// Everything is absent on construction.
struct InventoryTransactionResponse {
    std::shared_ptr<InventoryResponse> Inventory;
    std::shared_ptr<InventoryAdjustmentDto> Adjustments;
    std::shared_ptr<InventoryExtraData> ExtraData;

    // The transaction's line items as granted records (key, quantity and metadata; tags are not
    // taken over), each with the instance ids listed for its key; none when the transaction holds
    // no list of line items.
    std::optional<std::vector<GrantedLineItemAdjustmentDto>> ToGrantedLineItemAdjustmentModels() const;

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
