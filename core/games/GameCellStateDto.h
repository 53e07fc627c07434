#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The state of one cell of a game-mode board. A cell is scored when its points are 0 or more; the
// points include the five-of-a-kind bonus when HasQuintaraBonus is set.
struct GameCellStateDto {
    std::int32_t GameCellId = 0;
    std::int32_t Points = 0;
    bool HasQuintaraBonus = false;
    bool HarvestFertilizerUsed = false;

    friend bool operator==(const GameCellStateDto&, const GameCellStateDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameCellStateDto;
        return Fields(Field(1, &R::GameCellId), Field(2, &R::Points), Field(3, &R::HasQuintaraBonus),
            Field(4, &R::HarvestFertilizerUsed));
    }
};
RUVO_WIRE_DECLARE(751, GameCellStateDto);

} // namespace ruvo
