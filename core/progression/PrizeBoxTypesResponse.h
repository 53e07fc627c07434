/*
 * Declares the reply that holds a list of box types, and its Response wrapper.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/PrizeBoxTypeDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// Every prize box type (GET "prize-box-types/").
struct PrizeBoxTypesResponse {
    // Stays absent when the reply has no field 1, so test it before going through the list.
    std::optional<std::vector<std::shared_ptr<PrizeBoxTypeDto>>> PrizeBoxTypes;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &PrizeBoxTypesResponse::PrizeBoxTypes)); }
};
RUVO_WIRE_DECLARE(447, PrizeBoxTypesResponse);
RUVO_WIRE_DECLARE(448, Response<PrizeBoxTypesResponse>);

} // namespace ruvo
