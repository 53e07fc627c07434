/*
 * Defines the registrations of the inbox entry and its envelope.
 */
#include "core/progression/RewardInboxEntryDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(258, RewardInboxEntryDto);
RUVO_WIRE_DEFINE(259, Response<RewardInboxEntryDto>);

} // namespace ruvo
