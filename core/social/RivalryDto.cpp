/*
 * Registers the two rivalry records for the wire and counts the completed nodes of a track.
 */
#include "core/social/RivalryDto.h"

#include <algorithm>

namespace ruvo {

RUVO_WIRE_DEFINE(959, RivalryTrackDto);
RUVO_WIRE_DEFINE(951, RivalryDto);

std::int32_t CompletedGamesInTrack(const RivalryDto& rivalry)
{
    // Track is optional, so it is tested before its iterators are taken.
    if (!rivalry.Track)
        return 0;
    return static_cast<std::int32_t>(std::count_if(
        rivalry.Track->begin(), rivalry.Track->end(), [](const RivalryTrackDto& node) { return node.Completed; }));
}

} // namespace ruvo
