/*
 * Defines the nudge offer (772) and its int-keyed map entry (1326) for the wire.
 */
#include "core/games/StarsColumnNudgeStatusDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(772, StarsColumnNudgeStatusDto);
RUVO_WIRE_DEFINE(1326, KeyValuePair<std::int32_t, std::shared_ptr<StarsColumnNudgeStatusDto>>);

} // namespace ruvo
