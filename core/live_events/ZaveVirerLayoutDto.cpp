/*
 * Defines this layout's wire records, numbered separately from PuzzleLayoutDto's.
 */
#include "core/live_events/ZaveVirerLayoutDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(1204, DwPuzzleElementStatus);
RUVO_WIRE_DEFINE(1203, DwPuzzleElementDto);
RUVO_WIRE_DEFINE(1175, ZaveVirerLayoutDto);

} // namespace ruvo
