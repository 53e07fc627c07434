#pragma once

// The daily team goal's reply.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The daily team goal. Completed by the club messages; carried empty until then.
struct DailyTeamGoalResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(616, DailyTeamGoalResponse);
RUVO_WIRE_DECLARE(617, Response<DailyTeamGoalResponse>);

} // namespace ruvo
