/*
 * Registers the transaction reply with the wire layer and turns its line items into granted
 * records. The conversion copies what it needs, so the result does not depend on the reply staying
 * alive.
 */
#include "core/economy/InventoryTransactionResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(116, InventoryTransactionResponse);
RUVO_WIRE_DEFINE(117, Response<InventoryTransactionResponse>);

std::optional<std::vector<GrantedLineItemAdjustmentDto>>
InventoryTransactionResponse::ToGrantedLineItemAdjustmentModels() const
{
    if (!Adjustments || !Adjustments->Adjustments)
        return std::nullopt;
    const auto& instanceIds = Adjustments->CommodityInstanceIds;
    std::vector<GrantedLineItemAdjustmentDto> granted;
    granted.reserve(Adjustments->Adjustments->size());
    for (const auto& item : *Adjustments->Adjustments) {
        // A list that was read never holds a null element; one built in code may.
        if (!item)
            continue;
        GrantedLineItemAdjustmentDto& model = granted.emplace_back();
        model.CommodityKey = item->CommodityKey;
        model.Quantity = item->Quantity;
        model.Metadata = item->Metadata;
        // Both the table of ids and the item's key may be absent. A key that is not listed, or
        // listed without ids, leaves the model's ids absent.
        if (instanceIds && item->CommodityKey) {
            if (auto found = instanceIds->find(*item->CommodityKey); found != instanceIds->end() && found->second)
                model.CommodityInstanceIds = found->second;
        }
    }
    return granted;
}

} // namespace ruvo
