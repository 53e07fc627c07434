#pragma once

// The replies of the prize box and first-time-experience lesson routes. Carried empty until the
// progression messages complete them.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The first-time-experience lessons (completed later).
struct FtueLessonsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(206, FtueLessonsResponse);
RUVO_WIRE_DECLARE(207, Response<FtueLessonsResponse>);

// The player's prize boxes (completed later).
struct PrizeBoxesResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(439, PrizeBoxesResponse);
RUVO_WIRE_DECLARE(440, Response<PrizeBoxesResponse>);

// Every prize box type (completed later).
struct PrizeBoxTypesResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(447, PrizeBoxTypesResponse);
RUVO_WIRE_DECLARE(448, Response<PrizeBoxTypesResponse>);

// One prize box type (completed later).
struct PrizeBoxTypeResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(445, PrizeBoxTypeResponse);
RUVO_WIRE_DECLARE(446, Response<PrizeBoxTypeResponse>);

} // namespace ruvo
