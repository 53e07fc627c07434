/*
 * Defines wire record 565, the flag set as its own message.
 */
#include "core/economy/SubscriptionFlags.h"

namespace ruvo {

RUVO_WIRE_DEFINE(565, SubscriptionFlags);

} // namespace ruvo
