/*
 * Defines the wire records of a player's subscription and of the list envelope.
 */
#include "core/economy/UserSubscriptionDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(376, UserSubscriptionDto);
RUVO_WIRE_DEFINE(377, Response<std::vector<std::shared_ptr<UserSubscriptionDto>>>);

} // namespace ruvo
