#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// The gift of one player of a gifting game. Completed by the social messages; carried empty until then.
struct GiftRewardDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(989, GiftRewardDto);

} // namespace ruvo
