/*
 * Defines the wire support of the batch reply and its Response form.
 */
#include "core/common/messages/actions/ClientActionsResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(251, ClientActionsResponse);
RUVO_WIRE_DEFINE(252, Response<ClientActionsResponse>);

} // namespace ruvo
