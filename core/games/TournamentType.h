#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The kind of tournament a game belongs to. Checked on the wire: a number outside 0..5 fails the write
// and the read.
enum class TournamentType : std::int32_t {
    Unknown = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Leveled = 4,
    Premium = 5,
};

constexpr auto RuvoWireEnum(TournamentType)
{
    using enum TournamentType;
    return wire::MakeEnumTable<TournamentType>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {Daily, "Daily"}, {Weekly, "Weekly"}, {Monthly, "Monthly"}, {Leveled, "Leveled"},
            {Premium, "Premium"}});
}
RUVO_WIRE_DECLARE(303, TournamentType);

} // namespace ruvo
