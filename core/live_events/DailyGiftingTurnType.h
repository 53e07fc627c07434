/*
 * Defines the moves of a turn and the strict table that checks them on the wire.
 */
#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The kind of move of a Daily Gifting turn.
enum class DailyGiftingTurnType : std::int32_t {
    // The default of DailyGiftingTurnRequest::Type; it has a row in the table, so a fresh request
    // can be written.
    Unknown = 0,
    Claim = 1,
    ExitEarly = 2,
    PlayOn = 3,
    Bust = 4,
    Finish = 5,
    PlayOnFinish = 6,
    Lock = 7,
};

constexpr auto RuvoWireEnum(DailyGiftingTurnType)
{
    using enum DailyGiftingTurnType;
    return wire::MakeEnumTable<DailyGiftingTurnType>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {Claim, "Claim"}, {ExitEarly, "ExitEarly"}, {PlayOn, "PlayOn"}, {Bust, "Bust"},
            {Finish, "Finish"}, {PlayOnFinish, "PlayOnFinish"}, {Lock, "Lock"}});
}
RUVO_WIRE_DECLARE(1023, DailyGiftingTurnType);

} // namespace ruvo
