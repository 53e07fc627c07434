/*
 * Defines the wire records of the prerequisites; numbers must agree with the header.
 */
#include "core/progression/Prerequisites.h"

namespace ruvo {

RUVO_WIRE_DEFINE(451, Prerequisite);
// The second number orders the kinds on the wire, not the first.
RUVO_WIRE_DEFINE_SUBTYPE(11, 100000, UnknownPrerequisite);
RUVO_WIRE_DEFINE_SUBTYPE(8, 100001, QuestCompletedPrerequisite);
RUVO_WIRE_DEFINE_SUBTYPE(7, 100002, CommodityOwnedPrerequisite);
RUVO_WIRE_DEFINE_SUBTYPE(9, 100003, QuestGroupCompletedPrerequisite);
RUVO_WIRE_DEFINE_SUBTYPE(10, 100004, RandomIntervalPrerequisite);

} // namespace ruvo
