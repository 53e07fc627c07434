/*
 * Defines wire record 369, under the number its header declares.
 */
#include "core/economy/SubscriptionDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(369, SubscriptionDto);

} // namespace ruvo
