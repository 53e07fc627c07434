#pragma once

#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The rewards of one kind granted at the end of a game. Each kind is its own record that derives
// from this one and numbers its own fields from 101 in the same message.
struct BaseEndGameRewardDto {
    std::optional<std::vector<GrantedLineItemAdjustmentDto>> Rewards;
    // The reward-inbox entry that holds the reward, when it went to the inbox.
    std::optional<std::string> RewardInboxId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BaseEndGameRewardDto::Rewards), Field(2, &BaseEndGameRewardDto::RewardInboxId));
    }
};
RUVO_WIRE_DECLARE(705, BaseEndGameRewardDto);

} // namespace ruvo
