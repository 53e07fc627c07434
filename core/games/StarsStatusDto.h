#pragma once

#include "core/games/StarsColumnNudgeStatusDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The stars board status of the device player: turns left, combos, the nudge offer of each reel and
// the price of more turns.
struct StarsStatusDto {
    std::int32_t TurnsRemaining = 0;
    std::int32_t CompletedCombos = 0;
    // Keyed by the reel's column index; a reel without an entry has no nudge offer.
    std::optional<std::map<std::int32_t, std::shared_ptr<StarsColumnNudgeStatusDto>>> ColumnNudgeStatus;
    std::optional<std::string> OutOfTurnsCostCommodityKey;
    std::int32_t OutOfTurnsCostQuantity = 0;
    // Carried, not read by the client.
    bool CanBuyMoreTurns = false;
    // Added to the board's cell points when above 0.
    std::int32_t ComboPoints = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = StarsStatusDto;
        return Fields(Field(1, &R::TurnsRemaining), Field(2, &R::CompletedCombos), Field(3, &R::ColumnNudgeStatus),
            Field(4, &R::OutOfTurnsCostCommodityKey), Field(5, &R::OutOfTurnsCostQuantity),
            Field(6, &R::CanBuyMoreTurns), Field(7, &R::ComboPoints));
    }
};
RUVO_WIRE_DECLARE(776, StarsStatusDto);

} // namespace ruvo
