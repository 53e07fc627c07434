#pragma once

// Claiming several reward-inbox entries at once: the body that names them and the reply.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/progression/GrantedRewardDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The body of POST "reward-inbox/claim-all": the entries to claim.
struct BatchClaimRewardsRequest : Request {
    std::optional<std::vector<std::string>> RewardIds;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &BatchClaimRewardsRequest::RewardIds)); }
};
RUVO_WIRE_DECLARE(388, BatchClaimRewardsRequest);

// The claimed entries, what the batch granted and its inventory transaction.
struct BatchClaimRewardsResponse {
    std::optional<std::vector<std::string>> RewardIds;
    std::optional<std::vector<std::shared_ptr<GrantedRewardDto>>> RewardsReceived;
    std::shared_ptr<InventoryTransactionResponse> Inventory;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BatchClaimRewardsResponse::RewardIds),
            Field(2, &BatchClaimRewardsResponse::RewardsReceived), Field(3, &BatchClaimRewardsResponse::Inventory));
    }
};
RUVO_WIRE_DECLARE(389, BatchClaimRewardsResponse);
RUVO_WIRE_DECLARE(390, Response<BatchClaimRewardsResponse>);

} // namespace ruvo
