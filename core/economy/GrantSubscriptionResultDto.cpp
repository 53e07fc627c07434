/*
 * Defines the wire support for the grant result and its response envelope.
 */
#include "core/economy/GrantSubscriptionResultDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(367, GrantSubscriptionResultDto);
RUVO_WIRE_DEFINE(368, Response<GrantSubscriptionResultDto>);

} // namespace ruvo
