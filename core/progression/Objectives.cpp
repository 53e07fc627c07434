/*
 * Defines the wire records of the objectives, with the same numbers as the header's declarations.
 */
#include "core/progression/Objectives.h"

namespace ruvo {

RUVO_WIRE_DEFINE(461, Objective);
// The second number is the kind's field.
RUVO_WIRE_DEFINE_SUBTYPE(15, 100000, UnknownObjective);
RUVO_WIRE_DEFINE_SUBTYPE(13, 100001, CommodityObjective);
RUVO_WIRE_DEFINE_SUBTYPE(12, 100002, ActiveCommodityObjective);
RUVO_WIRE_DEFINE_SUBTYPE(14, 100003, QuestGroupCompletedObjective);
RUVO_WIRE_DEFINE(462, ObjectivesDto);

} // namespace ruvo
