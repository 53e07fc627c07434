#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The wagering tier of a wagering game. Completed by the competitive-mode messages; carried empty until then.
struct PvPWageringTierDto {
    // The tier's key. Memory only until the competitive-mode messages give the record its wire fields.
    std::optional<std::string> TierKey;

    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(862, PvPWageringTierDto);

} // namespace ruvo
