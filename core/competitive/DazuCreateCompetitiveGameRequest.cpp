/*
 * Defines the wire records of three game creation bodies, which number their own fields from 201
 * and list the shared base fields first.
 */
#include "core/competitive/DazuCreateCompetitiveGameRequest.h"

namespace ruvo {

RUVO_WIRE_DEFINE(714, DazuCreateTournamentGameRequest);
RUVO_WIRE_DEFINE(713, DazuCreateSitAndGoGameRequest);

RUVO_WIRE_DEFINE(710, DazuCreatePvPWageringGameRequest);

} // namespace ruvo
