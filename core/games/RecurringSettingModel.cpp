/*
 * Defines the wire entries of the tower schedule and the ranking rule.
 */
#include "core/games/RecurringSettingModel.h"

namespace ruvo {

RUVO_WIRE_DEFINE(822, RecurringSettingModel);
RUVO_WIRE_DEFINE(895, ScoringParadigm);

} // namespace ruvo
