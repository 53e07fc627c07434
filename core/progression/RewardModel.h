#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// One commodity reward. Completed by the progression messages; carried empty until then.
struct RewardModel {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(169, RewardModel);

} // namespace ruvo
