#pragma once

#include "core/games/BaseEndGameRewardDto.h"
#include "core/wire/Record.h"

namespace ruvo {

// The maze currency earned in a game. Its own field (101, the maze id) is completed by the live-event
// messages; until then it carries the base fields only.
struct MazeCurrencyEndGameRewardDto : BaseEndGameRewardDto {
    static constexpr auto WireFields() { return wire::Fields(BaseEndGameRewardDto::WireFields()); }
};
RUVO_WIRE_DECLARE(969, MazeCurrencyEndGameRewardDto);

} // namespace ruvo
