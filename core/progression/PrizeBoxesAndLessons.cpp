/*
 * Defines the wire code of replies that carry no fields, each followed by its Response wrapper
 * under the next key, as 206 and 207.
 */
#include "core/progression/PrizeBoxesAndLessons.h"

namespace ruvo {

RUVO_WIRE_DEFINE(206, FtueLessonsResponse);
RUVO_WIRE_DEFINE(207, Response<FtueLessonsResponse>);
RUVO_WIRE_DEFINE(439, PrizeBoxesResponse);
RUVO_WIRE_DEFINE(440, Response<PrizeBoxesResponse>);
RUVO_WIRE_DEFINE(447, PrizeBoxTypesResponse);
RUVO_WIRE_DEFINE(448, Response<PrizeBoxTypesResponse>);
RUVO_WIRE_DEFINE(445, PrizeBoxTypeResponse);
RUVO_WIRE_DEFINE(446, Response<PrizeBoxTypeResponse>);

} // namespace ruvo
