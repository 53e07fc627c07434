#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// A player's ranked-play rank. Completed by the competitive-mode messages; carried empty until then.
struct RankedPlayRankModel {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(869, RankedPlayRankModel);

} // namespace ruvo
