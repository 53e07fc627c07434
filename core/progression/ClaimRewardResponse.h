#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/progression/GrantedRewardDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply to the claim of one reward (a reward-inbox entry or a mail message's reward): the
// claimed id, what the claim granted and the inventory transaction of the grant.
struct ClaimRewardResponse {
    std::optional<std::string> RewardId;
    std::optional<std::vector<std::shared_ptr<GrantedRewardDto>>> RewardsReceived;
    std::shared_ptr<InventoryTransactionResponse> Inventory;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClaimRewardResponse::RewardId), Field(2, &ClaimRewardResponse::RewardsReceived),
            Field(3, &ClaimRewardResponse::Inventory));
    }
};
RUVO_WIRE_DECLARE(174, ClaimRewardResponse);
RUVO_WIRE_DECLARE(175, Response<ClaimRewardResponse>);

} // namespace ruvo
