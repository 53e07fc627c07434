#pragma once

#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/StoreListingSkuDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The reply of a restore: one inventory transaction and one listing per restored purchase. The
// client carries the record and receives none.
struct RestoreResponse {
    std::optional<std::vector<std::shared_ptr<InventoryTransactionResponse>>> TransactionResponses;
    std::optional<std::vector<std::shared_ptr<StoreListingSkuDto>>> RestoredStoreListings;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &RestoreResponse::TransactionResponses), Field(2, &RestoreResponse::RestoredStoreListings));
    }
};
RUVO_WIRE_DECLARE(131, RestoreResponse);

} // namespace ruvo
