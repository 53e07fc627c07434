/*
 * Defines the wire support of one rejected action, key 253.
 */
#include "core/common/messages/actions/FailedClientActionInfo.h"

namespace ruvo {

RUVO_WIRE_DEFINE(253, FailedClientActionInfo);

} // namespace ruvo
