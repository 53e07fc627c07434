/*
 * Holds the wire definitions for the record and its Response envelope.
 */
#include "core/economy/UserSubscriptionsDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(378, UserSubscriptionsDto);
RUVO_WIRE_DEFINE(379, Response<UserSubscriptionsDto>);

} // namespace ruvo
