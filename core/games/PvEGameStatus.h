#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The status of every game against the house (game-mode, showdown tower and computer-opponent games).
// Checked on the wire: only these five numbers are written or read.
enum class PvEGameStatus : std::int32_t {
    NotStarted = 0,
    Playing = 3,
    Won = 4,
    Tied = 5,
    Lost = 9,
};

constexpr auto RuvoWireEnum(PvEGameStatus)
{
    using enum PvEGameStatus;
    return wire::MakeEnumTable<PvEGameStatus>(wire::EnumMode::Strict,
        {{NotStarted, "NotStarted"}, {Playing, "Playing"}, {Won, "Won"}, {Tied, "Tied"}, {Lost, "Lost"}});
}
RUVO_WIRE_DECLARE(847, PvEGameStatus);

} // namespace ruvo
