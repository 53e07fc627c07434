/*
 * Works out which queue positions a roll reveals and replaces by comparing it with the previous
 * roll die by die, and defines the request for the wire.
 */
#include "core/games/TrackIndicesRequest.h"

namespace ruvo {

void TrackIndicesRequest::SetIndices(
    std::span<const std::int32_t> current, std::optional<std::span<const std::int32_t>> previous)
{
    if (!previous || previous->size() != current.size()) {
        IndicesSeen = std::vector<std::int32_t>(current.begin(), current.end());
        IndicesBurned = std::nullopt;
        return;
    }
    // Both lists stay present even when nothing changed. From {0, 1, 2} to {0, 3, 2}, seen is {3}
    // and burned is {1}.
    IndicesSeen = std::vector<std::int32_t> {};
    IndicesBurned = std::vector<std::int32_t> {};
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (current[i] != (*previous)[i]) {
            IndicesSeen->push_back(current[i]);
            IndicesBurned->push_back((*previous)[i]);
        }
    }
}

RUVO_WIRE_DEFINE(777, TrackIndicesRequest);

} // namespace ruvo
