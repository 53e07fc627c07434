#pragma once

#include "core/games/TurnDataDto.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A half-played turn as the games manager caches it by game id: the turn and the values still waiting
// in the dice queue after its last roll. (Not the played-turn record of common::GameTurnDto.)
struct GameTurnDto {
    std::optional<std::string> gameId;
    TurnDataDto turnDataDto;
    std::vector<std::int32_t> rolledDazuLeft;
};

} // namespace ruvo
