/*
 * Defines the wire support for the bare balance and its response envelope.
 */
#include "core/economy/PiggyBankBalanceResponse.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1026, PiggyBankBalanceResponse);
RUVO_WIRE_DEFINE(1027, Response<PiggyBankBalanceResponse>);

} // namespace ruvo
