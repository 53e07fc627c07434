#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo::common {

// One turn already played by a player of a game-mode game: the cell scored, its points and the dice.
// It shares its name with the client's cached half-played turn, hence its own namespace.
struct GameTurnDto {
    std::int32_t GameCellId = 0;
    std::int32_t Points = 0;
    std::optional<std::vector<std::int32_t>> Ruvo;

    friend bool operator==(const GameTurnDto&, const GameTurnDto&) = default;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameTurnDto::GameCellId), Field(2, &GameTurnDto::Points), Field(3, &GameTurnDto::Ruvo));
    }
};
RUVO_WIRE_DECLARE(758, GameTurnDto);

} // namespace ruvo::common
