/*
 * Defines the wire support for the price list reply.
 */
#include "core/economy/IAPGetResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(157, IAPGetResponse);

} // namespace ruvo
