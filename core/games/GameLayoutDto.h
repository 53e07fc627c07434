#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// The board layout of a server-driven game, one member per kind of board. Its members are completed
// with the board layout records; until then it is carried empty.
struct GameLayoutDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_KEY(753, GameLayoutDto);

} // namespace ruvo
