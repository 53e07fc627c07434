/*
 * Defines the granted reward, inherited reward fields included, for the wire.
 */
#include "core/progression/GrantedRewardDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(110, GrantedRewardDto);

} // namespace ruvo
