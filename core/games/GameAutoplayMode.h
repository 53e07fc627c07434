#pragma once

#include "core/wire/WireEnum.h"

#include <cstdint>

namespace ruvo {

// How a game is to be finished without playing it (chosen on the gameboard; None: a normal turn).
enum class GameAutoplayMode : std::int32_t { None = 0, Win = 1, Lose = 2, Tie = 3 };

constexpr auto RuvoWireEnum(GameAutoplayMode)
{
    using enum GameAutoplayMode;
    return wire::MakeEnumTable<GameAutoplayMode>(
        wire::EnumMode::PassThrough, {{None, "None"}, {Win, "Win"}, {Lose, "Lose"}, {Tie, "Tie"}});
}

} // namespace ruvo
