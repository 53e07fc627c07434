#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// A game's result as the server reports it to the requesting player. Unknown is a game still running;
// every other value is a finished game. Unchecked on the wire.
enum class GameOutcome : std::int32_t {
    Won = 1,
    Lost = 2,
    Tied = 3,
    Resigned = 4,
    OpponentResigned = 5,
    Rejected = 6,
    Unknown = 7,
    Expired = 8,
};

constexpr auto RuvoWireEnum(GameOutcome)
{
    using enum GameOutcome;
    return wire::MakeEnumTable<GameOutcome>(wire::EnumMode::PassThrough,
        {{Won, "Won"}, {Lost, "Lost"}, {Tied, "Tied"}, {Resigned, "Resigned"}, {OpponentResigned, "OpponentResigned"},
            {Rejected, "Rejected"}, {Unknown, "Unknown"}, {Expired, "Expired"}});
}
RUVO_WIRE_DECLARE(212, GameOutcome);

} // namespace ruvo
