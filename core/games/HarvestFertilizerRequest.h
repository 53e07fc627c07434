#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// Applies fertilizer to one cell of the harvest board.
struct HarvestFertilizerRequest : Request {
    std::int32_t GameCellId = 0;

    HarvestFertilizerRequest() = default;
    explicit HarvestFertilizerRequest(std::int32_t gameCellId)
        : GameCellId(gameCellId)
    { }

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &HarvestFertilizerRequest::GameCellId)); }
};
RUVO_WIRE_DECLARE(763, HarvestFertilizerRequest);

} // namespace ruvo
