/*
 * Declares the reply that holds a single box type, and the Response wrapper around it.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/PrizeBoxTypeDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// One prize box type (GET "prize-box-types/{0}").
struct PrizeBoxTypeResponse {
    // Null when the reply has no field 1; a null here writes no bytes.
    std::shared_ptr<PrizeBoxTypeDto> PrizeBoxType;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &PrizeBoxTypeResponse::PrizeBoxType)); }
};
RUVO_WIRE_DECLARE(445, PrizeBoxTypeResponse);
RUVO_WIRE_DECLARE(446, Response<PrizeBoxTypeResponse>);

} // namespace ruvo
