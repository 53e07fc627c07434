/*
 * Numbers the ways into a Survivor game and gives the wire layer a text name for each.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// How a player enters a Survivor game.
enum class SurvivorGameStartMode : std::int32_t {
    Join = 0,
    Continue = 1,
    BuyBack = 2,
};

constexpr auto RuvoWireEnum(SurvivorGameStartMode)
{
    using enum SurvivorGameStartMode;
    // The pairs are listed by hand, so a new enumerator needs one here too.
    return wire::MakeEnumTable<SurvivorGameStartMode>(
        wire::EnumMode::Strict, {{Join, "Join"}, {Continue, "Continue"}, {BuyBack, "BuyBack"}});
}
RUVO_WIRE_DECLARE(1070, SurvivorGameStartMode);

} // namespace ruvo
