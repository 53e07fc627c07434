#pragma once

#include "core/games/BaseEndGameRewardDto.h"
#include "core/wire/Record.h"

namespace ruvo {

// The rivalry rewards of a game. Its own fields (101 to 104: rivalry, badges earned, opponent stats,
// wins) are completed by the social messages; until then it carries the base fields only.
struct RivalryEndGameRewardDto : BaseEndGameRewardDto {
    static constexpr auto WireFields() { return wire::Fields(BaseEndGameRewardDto::WireFields()); }
};
RUVO_WIRE_DECLARE(953, RivalryEndGameRewardDto);

} // namespace ruvo
