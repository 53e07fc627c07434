#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// The ranked-play ante, win rewards and completion incentive of a player. Completed by the competitive-mode messages;
// carried empty until then.
struct RankedPlayAnteRewardData {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(867, RankedPlayAnteRewardData);

} // namespace ruvo
