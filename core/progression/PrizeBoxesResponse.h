/*
 * Declares the reply that holds a player's boxes, and its Response wrapper.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/PrizeBoxDto.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The prize boxes the player received (GET "me/prize-boxes").
struct PrizeBoxesResponse {
    // A message of no bytes leaves this absent rather than an empty list, so test it before use.
    std::optional<std::vector<std::shared_ptr<PrizeBoxDto>>> PrizeBoxes;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &PrizeBoxesResponse::PrizeBoxes)); }
};
RUVO_WIRE_DECLARE(439, PrizeBoxesResponse);
RUVO_WIRE_DECLARE(440, Response<PrizeBoxesResponse>);

} // namespace ruvo
