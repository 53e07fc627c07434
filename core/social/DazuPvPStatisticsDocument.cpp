/*
 * Defines record 910, whose header lists only some field numbers.
 */
#include "core/social/DazuPvPStatisticsDocument.h"

namespace ruvo {

RUVO_WIRE_DEFINE(910, DazuPvPStatisticsDocument);

} // namespace ruvo
