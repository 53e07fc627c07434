#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// Which part of a board a first load asks for; sent by name.
enum class LeaderboardLoadBehavior : std::int32_t { None = 0, Top = 1, TopAndAroundMe = 2 };

constexpr auto RuvoWireEnum(LeaderboardLoadBehavior)
{
    using enum LeaderboardLoadBehavior;
    return wire::MakeEnumTable<LeaderboardLoadBehavior>(
        wire::EnumMode::Strict, {{None, "None"}, {Top, "Top"}, {TopAndAroundMe, "TopAndAroundMe"}});
}
RUVO_WIRE_DECLARE(285, LeaderboardLoadBehavior);

} // namespace ruvo
