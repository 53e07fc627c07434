#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The status of a head-to-head game. There is no value 0: a new record holds 0 until the server's
// status is read. Unchecked on the wire, so any number is carried unchanged.
// Won means the game ended with a winner, whoever won; the player's own result is its GameOutcome.
enum class GameStatus : std::int32_t {
    Requested = 1,
    Rejected = 2,
    Playing = 3,
    Won = 4,
    Tied = 5,
    Resigned = 6,
    Expired = 7,
    Searching = 8,
    Finalizing = 9,
};

constexpr auto RuvoWireEnum(GameStatus)
{
    using enum GameStatus;
    return wire::MakeEnumTable<GameStatus>(wire::EnumMode::PassThrough,
        {{Requested, "Requested"}, {Rejected, "Rejected"}, {Playing, "Playing"}, {Won, "Won"}, {Tied, "Tied"},
            {Resigned, "Resigned"}, {Expired, "Expired"}, {Searching, "Searching"}, {Finalizing, "Finalizing"}});
}
RUVO_WIRE_DECLARE(213, GameStatus);

} // namespace ruvo
