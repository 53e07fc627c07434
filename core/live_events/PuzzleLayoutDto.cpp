/*
 * Defines the puzzle layout's wire records under their header's numbers.
 */
#include "core/live_events/PuzzleLayoutDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1090, PuzzleElementStatus);
RUVO_WIRE_DEFINE(1089, PuzzleElementDto);
RUVO_WIRE_DEFINE(1091, PuzzleLayoutDto);

} // namespace ruvo
