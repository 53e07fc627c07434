#pragma once

#include "core/economy/GrantedLineItemAdjustmentDto.h"
#include "core/games/BaseEndGameRewardDto.h"
#include "core/wire/Record.h"

#include <optional>
#include <vector>

namespace ruvo {

// The summary of every reward of a game with its bonuses.
struct EndGameRewardSummaryDto : BaseEndGameRewardDto {
    std::optional<std::vector<GrantedLineItemAdjustmentDto>> Bonuses;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(BaseEndGameRewardDto::WireFields(), Field(101, &EndGameRewardSummaryDto::Bonuses));
    }
};
RUVO_WIRE_DECLARE(724, EndGameRewardSummaryDto);

} // namespace ruvo
