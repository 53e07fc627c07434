/*
 * Defines the registrations of the older entry and its envelope.
 */
#include "core/progression/RewardInboxEntryModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(194, RewardInboxEntryModel);
RUVO_WIRE_DEFINE(195, Response<RewardInboxEntryModel>);

} // namespace ruvo
