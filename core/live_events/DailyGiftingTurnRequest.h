#pragma once

#include "core/common/messages/Request.h"
#include "core/live_events/DailyGiftingTurnType.h"

#include <cstdint>

namespace ruvo {

// The request body of one Daily Gifting turn: the move and the index of the stage it is made on.
// Only the members that the game error catalogue reads are here so far; the record's other members
// and its field table belong with the rest of the Daily Gifting records.
struct DailyGiftingTurnRequest : Request {
    std::int32_t Stage = 0;
    DailyGiftingTurnType Type = DailyGiftingTurnType::Unknown;
};

} // namespace ruvo
