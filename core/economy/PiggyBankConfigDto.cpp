/*
 * Defines the wire support that the header declares for the settings record.
 */
#include "core/economy/PiggyBankConfigDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1028, PiggyBankConfigDto);

} // namespace ruvo
