/*
 * Defines the wire support the header declares for CommodityCreditRequest under number 150.
 */
#include "core/economy/CommodityCreditRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(150, CommodityCreditRequest);

} // namespace ruvo
