#pragma once

#include <cstdint>
#include <string>

namespace ruvo {

// The presentation of a do-over (PreTripleReplayUsedEvent, TripleReplayUsedEvent and
// TripleReplayFailedEvent are in GameboardEvents.h): the dice-explosion animation has ended.
struct TripleReplaySequenceCompleteEvent { };
// The do-over banner has gone; carries the reward the server granted for the do-over.
struct TripleReplayFinishedEvent {
    std::int32_t Quantity = 0;
    std::string CommodityKey;
};

} // namespace ruvo
