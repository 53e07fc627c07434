#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// The wagering tier of a wagering game. Completed by the competitive-mode messages; carried empty until then.
struct PvPWageringTierDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(862, PvPWageringTierDto);

} // namespace ruvo
