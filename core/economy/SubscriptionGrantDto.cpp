/*
 * Defines wire record 370, under the number its header declares.
 */
#include "core/economy/SubscriptionGrantDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(370, SubscriptionGrantDto);

} // namespace ruvo
