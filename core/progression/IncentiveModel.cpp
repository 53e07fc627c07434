/*
 * Defines the incentive record for the wire, under key 158.
 */
#include "core/progression/IncentiveModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(158, IncentiveModel);

} // namespace ruvo
