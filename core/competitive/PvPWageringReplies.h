#pragma once

// The replies of the wagering friend look-ups. Carried empty until the competitive messages
// complete them.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The friends a player may challenge in one wagering tier (completed later).
struct PvPWageringPallosListResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(854, PvPWageringPallosListResponse);
RUVO_WIRE_DECLARE(855, Response<PvPWageringPallosListResponse>);

// One friend's wagering status (completed later).
struct PvPWageringPalloStatusResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(857, PvPWageringPalloStatusResponse);
RUVO_WIRE_DECLARE(858, Response<PvPWageringPalloStatusResponse>);

} // namespace ruvo
