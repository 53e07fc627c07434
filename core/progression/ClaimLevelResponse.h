#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/progression/ProgressionDto.h"
#include "core/wire/Record.h"

#include <memory>

namespace ruvo {

// The reply to a level claim: the progression state and the inventory transaction.
struct ClaimLevelResponse {
    std::shared_ptr<ProgressionDto> Current;
    std::shared_ptr<InventoryTransactionResponse> Inventory;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClaimLevelResponse::Current), Field(2, &ClaimLevelResponse::Inventory));
    }
};
RUVO_WIRE_DECLARE(422, ClaimLevelResponse);
RUVO_WIRE_DECLARE(423, Response<ClaimLevelResponse>);

} // namespace ruvo
