#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// A credited commodity. Completed by the economy messages; carried empty until then.
struct CommodityCredit {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(149, CommodityCredit);

} // namespace ruvo
