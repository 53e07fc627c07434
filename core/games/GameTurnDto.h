#pragma once

#include "core/games/TurnDataDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A half-played turn as the games manager caches it by game id: the turn and the values still waiting
// in the dice queue after its last roll. (Not the played-turn record of common::GameTurnDto.) The turn
// data is written only when present; a record without it restores no turn.
struct GameTurnDto {
    std::optional<std::string> gameId;
    std::shared_ptr<TurnDataDto> turnDataDto;
    std::vector<std::int32_t> rolledDazuLeft;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameTurnDto::gameId), Field(2, &GameTurnDto::turnDataDto),
            Field(3, &GameTurnDto::rolledDazuLeft));
    }
};
RUVO_WIRE_DECLARE(580, GameTurnDto);

} // namespace ruvo
