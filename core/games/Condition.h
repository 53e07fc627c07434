#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// When a custom statistic is recorded. Checked on the wire.
enum class Condition : std::int32_t {
    GameOver = 0,
    GameComplete = 1,
    Win = 2,
    TurnOver = 3,
};

constexpr auto RuvoWireEnum(Condition)
{
    using enum Condition;
    return wire::MakeEnumTable<Condition>(wire::EnumMode::Strict,
        {{GameOver, "GameOver"}, {GameComplete, "GameComplete"}, {Win, "Win"}, {TurnOver, "TurnOver"}});
}
RUVO_WIRE_DECLARE(217, Condition);

} // namespace ruvo
