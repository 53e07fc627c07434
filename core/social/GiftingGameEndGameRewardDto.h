#pragma once

#include "core/games/BaseEndGameRewardDto.h"
#include "core/wire/Record.h"

namespace ruvo {

// The rewards of a gifting game. Its own field (101, the gift) is completed by the social messages;
// until then it carries the base fields only.
struct GiftingGameEndGameRewardDto : BaseEndGameRewardDto {
    static constexpr auto WireFields() { return wire::Fields(BaseEndGameRewardDto::WireFields()); }
};
RUVO_WIRE_DECLARE(988, GiftingGameEndGameRewardDto);

} // namespace ruvo
