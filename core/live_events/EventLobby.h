#pragma once

// The event lobby and head-to-head wagering. Completed by the live-event messages; carried empty until
// then.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The event lobby.
struct GetEventsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(188, GetEventsResponse);
RUVO_WIRE_DECLARE(189, Response<GetEventsResponse>);

// The configuration of head-to-head wagering.
struct PvPWageringConfigResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(860, PvPWageringConfigResponse);
RUVO_WIRE_DECLARE(861, Response<PvPWageringConfigResponse>);

} // namespace ruvo
