#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The solitaire board's card-draw offer for the device player. While a free draw is left the offer
// shows no price.
struct SolitaireDrawStatusDto {
    bool DrawAvailable = false;
    std::optional<std::string> CostCommodityKey;
    std::int32_t CostQuantity = 0;
    std::int32_t FreeDrawsCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = SolitaireDrawStatusDto;
        return Fields(Field(1, &R::DrawAvailable), Field(2, &R::CostCommodityKey), Field(3, &R::CostQuantity),
            Field(4, &R::FreeDrawsCount));
    }
};
RUVO_WIRE_DECLARE(769, SolitaireDrawStatusDto);

} // namespace ruvo
