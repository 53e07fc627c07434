#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

namespace ruvo {

// The claim of the day's daily login bonus, with the time of the claim.
struct ClaimRequest : Request {
    DateTime Now;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClaimRequest::Now));
    }
};
RUVO_WIRE_DECLARE(494, ClaimRequest);

} // namespace ruvo
