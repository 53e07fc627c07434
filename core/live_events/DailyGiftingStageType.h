/*
 * Defines the stage kinds and the strict table that the wire code uses to check them.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// What the box of a Daily Gifting stage holds.
enum class DailyGiftingStageType : std::int32_t {
    Unknown = 0,
    Bust = 1,
    Prize = 2,
    Jackpot = 3,
    SuperJackpot = 4,
};

// A new enumerator needs a row here as well, since strict mode refuses a value without one.
constexpr auto RuvoWireEnum(DailyGiftingStageType)
{
    using enum DailyGiftingStageType;
    return wire::MakeEnumTable<DailyGiftingStageType>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {Bust, "Bust"}, {Prize, "Prize"}, {Jackpot, "Jackpot"}, {SuperJackpot, "SuperJackpot"}});
}
RUVO_WIRE_DECLARE(1018, DailyGiftingStageType);

} // namespace ruvo
