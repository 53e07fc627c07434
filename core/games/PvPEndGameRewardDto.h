#pragma once

#include "core/games/BaseEndGameRewardDto.h"
#include "core/wire/Record.h"

namespace ruvo {

// The rewards of the head-to-head game itself; nothing beyond the base.
struct PvPEndGameRewardDto : BaseEndGameRewardDto {
    static constexpr auto WireFields() { return wire::Fields(BaseEndGameRewardDto::WireFields()); }
};
RUVO_WIRE_DECLARE(738, PvPEndGameRewardDto);

} // namespace ruvo
