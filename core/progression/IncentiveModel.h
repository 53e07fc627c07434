#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// An incentive offered after a game action. Completed by the progression messages; carried empty until then.
struct IncentiveModel {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(158, IncentiveModel);

} // namespace ruvo
