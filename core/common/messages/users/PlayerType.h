#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// What kind of player a user is. Held in a signed 8-bit integer; any number passes the wire.
enum class PlayerType : std::int8_t { Human = 0, Bot = 1, Supernatural = 2, LoadTesting = 3 };

constexpr auto RuvoWireEnum(PlayerType)
{
    using enum PlayerType;
    return wire::MakeEnumTable<PlayerType>(wire::EnumMode::PassThrough,
        {{Human, "Human"}, {Bot, "Bot"}, {Supernatural, "Supernatural"}, {LoadTesting, "LoadTesting"}});
}
RUVO_WIRE_DECLARE(335, PlayerType);

} // namespace ruvo
