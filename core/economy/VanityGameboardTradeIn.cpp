/*
 * Holds the wire definitions of the trade-in request, its reply and the reply's envelope.
 */
#include "core/economy/VanityGameboardTradeIn.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1053, VanityGameboardTradeInRequest);
RUVO_WIRE_DEFINE(1054, VanityGameboardTradeInResponse);
RUVO_WIRE_DEFINE(1055, Response<VanityGameboardTradeInResponse>);

} // namespace ruvo
