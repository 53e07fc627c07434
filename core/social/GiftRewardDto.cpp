/*
 * Defines wire record 989, which the header declares without fields.
 */
#include "core/social/GiftRewardDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(989, GiftRewardDto);

} // namespace ruvo
