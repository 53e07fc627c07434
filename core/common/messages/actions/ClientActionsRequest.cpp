/*
 * Defines the wire support of the action batch, key 250.
 */
#include "core/common/messages/actions/ClientActionsRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(250, ClientActionsRequest);

} // namespace ruvo
