/*
 * Defines wire record 988, which carries only its base's fields.
 */
#include "core/social/GiftingGameEndGameRewardDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(988, GiftingGameEndGameRewardDto);

} // namespace ruvo
