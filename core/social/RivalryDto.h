#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// The rivalry of two players. Completed by the social messages; carried empty until then.
struct RivalryDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(951, RivalryDto);

} // namespace ruvo
