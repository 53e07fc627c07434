#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The nudge offer of one reel of the stars board.
struct StarsColumnNudgeStatusDto {
    // Carried; the client looks the reel up by its map key.
    std::int32_t Column = 0;
    bool NudgeAvailable = false;
    std::optional<std::string> CostCommodityKey;
    std::int32_t CostQuantity = 0;
    std::int32_t FreeNudgesCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = StarsColumnNudgeStatusDto;
        return Fields(Field(1, &R::Column), Field(2, &R::NudgeAvailable), Field(3, &R::CostCommodityKey),
            Field(4, &R::CostQuantity), Field(5, &R::FreeNudgesCount));
    }
};
RUVO_WIRE_DECLARE(772, StarsColumnNudgeStatusDto);
RUVO_WIRE_DECLARE(1326, KeyValuePair<std::int32_t, std::shared_ptr<StarsColumnNudgeStatusDto>>);

} // namespace ruvo
