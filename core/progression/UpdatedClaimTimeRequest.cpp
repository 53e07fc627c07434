/*
 * Defines record 495; the request has no enveloped form here.
 */
#include "core/progression/UpdatedClaimTimeRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(495, UpdatedClaimTimeRequest);

} // namespace ruvo
