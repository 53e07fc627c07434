/*
 * Defines wire record 566, the grant flags as their own message.
 */
#include "core/economy/SubscriptionGrantFlags.h"

namespace ruvo {

RUVO_WIRE_DEFINE(566, SubscriptionGrantFlags);

} // namespace ruvo
