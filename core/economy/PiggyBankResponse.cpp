/*
 * Defines the wire support for the full state and its response envelope.
 */
#include "core/economy/PiggyBankResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1029, PiggyBankResponse);
RUVO_WIRE_DEFINE(1030, Response<PiggyBankResponse>);

} // namespace ruvo
