#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

namespace ruvo {

// A prize box (what a scratcher or a batch of legacy scratchers opens into). Completed by the
// progression messages; carried empty until then.
struct PrizeBoxDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(436, PrizeBoxDto);
RUVO_WIRE_DECLARE(437, Response<PrizeBoxDto>);

} // namespace ruvo
