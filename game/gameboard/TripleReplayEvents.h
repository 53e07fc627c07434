#pragma once

#include <cstdint>
#include <string>

namespace ruvo {

// The events of a do-over (a triple replay, "restart turn" on the current board). The code that
// completes a do-over raises PreTripleReplayUsedEvent and then TripleReplayUsedEvent on success, and
// TripleReplayFailedEvent when the request failed.
struct PreTripleReplayUsedEvent { };
struct TripleReplayUsedEvent { };
struct TripleReplayFailedEvent { };
// The dice-explosion animation of a do-over has ended.
struct TripleReplaySequenceCompleteEvent { };
// The do-over banner has gone; carries the reward the server granted for the do-over.
struct TripleReplayFinishedEvent {
    std::int32_t Quantity = 0;
    std::string CommodityKey;
};

} // namespace ruvo
