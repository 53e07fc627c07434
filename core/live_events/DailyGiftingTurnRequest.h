#pragma once

#include "core/common/messages/Request.h"
#include "core/live_events/DailyGiftingTurnType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// The request body of one Daily Gifting turn: the index of the stage the move is made on, the move,
// the payment of a play-on and the message version the client predicts for the game after it.
struct DailyGiftingTurnRequest : Request {
    std::int32_t Stage = 0;
    DailyGiftingTurnType Type = DailyGiftingTurnType::Unknown;
    std::optional<std::int32_t> Payment;
    std::optional<std::int32_t> PredictedVersion;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DailyGiftingTurnRequest;
        return Fields(Field(1, &R::Stage), Field(2, &R::Type), Field(3, &R::Payment), Field(4, &R::PredictedVersion));
    }
};
RUVO_WIRE_DECLARE(1020, DailyGiftingTurnRequest);

} // namespace ruvo
