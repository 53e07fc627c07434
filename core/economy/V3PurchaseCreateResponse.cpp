/*
 * Holds the wire definition that matches the header's declaration, number 173.
 */
#include "core/economy/V3PurchaseCreateResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(173, V3PurchaseCreateResponse);

} // namespace ruvo
