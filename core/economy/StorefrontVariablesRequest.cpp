/*
 * Defines the wire record 170 that the header declares for StorefrontVariablesRequest.
 */
#include "core/economy/StorefrontVariablesRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(170, StorefrontVariablesRequest);

} // namespace ruvo
