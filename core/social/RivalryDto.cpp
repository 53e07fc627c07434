#include "core/social/RivalryDto.h"

#include <algorithm>

namespace ruvo {

RUVO_WIRE_DEFINE(959, RivalryTrackDto);
RUVO_WIRE_DEFINE(951, RivalryDto);

int CompletedGamesInTrack(const RivalryDto& rivalry)
{
    if (!rivalry.Track)
        return 0;
    return static_cast<int>(std::count_if(rivalry.Track->begin(), rivalry.Track->end(),
        [](const std::shared_ptr<RivalryTrackDto>& node) { return node && node->Completed; }));
}

} // namespace ruvo
