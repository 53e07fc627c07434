/*
 * Defines the wire support that the header declares for product descriptions.
 */
#include "core/economy/ProductInfo.h"

namespace ruvo {

RUVO_WIRE_DEFINE(165, ProductInfo);

} // namespace ruvo
