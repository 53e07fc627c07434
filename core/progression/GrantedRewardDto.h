#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// A reward the server granted. Completed by the progression messages; carried empty until then.
struct GrantedRewardDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(110, GrantedRewardDto);

} // namespace ruvo
