#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The device player's progress toward the game's objective, as the server counts it.
struct GameObjectiveStatusDto {
    bool IsComplete = false;
    std::int32_t CurrentCount = 0;
    std::int32_t TargetCount = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameObjectiveStatusDto;
        return Fields(Field(1, &R::IsComplete), Field(2, &R::CurrentCount), Field(3, &R::TargetCount));
    }
};
RUVO_WIRE_DECLARE(755, GameObjectiveStatusDto);

} // namespace ruvo
