/*
 * Defines the inbox addition request under the wire key its header declares.
 */
#include "core/progression/AddRewardInboxRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(257, AddRewardInboxRequest);

} // namespace ruvo
