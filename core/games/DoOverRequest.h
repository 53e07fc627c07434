#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The do-over (triple replay) of a head-to-head game: the units the client paid for it, 0 when free.
struct DoOverRequest : Request {
    std::int32_t BonusRollsSpent = 0;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &DoOverRequest::BonusRollsSpent)); }
};
RUVO_WIRE_KEY(640, DoOverRequest);

} // namespace ruvo
