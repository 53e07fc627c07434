/*
 * Defines the registration of the older inbox kind, number 196.
 */
#include "core/progression/RewardInboxItemType.h"

namespace ruvo {

RUVO_WIRE_DEFINE(196, RewardInboxItemType);

} // namespace ruvo
