#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <optional>
#include <vector>

namespace ruvo {

// The claim times of the daily login bonus to record.
struct UpdatedClaimTimeRequest : Request {
    std::optional<std::vector<DateTime>> ClaimTimes;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UpdatedClaimTimeRequest::ClaimTimes));
    }
};
RUVO_WIRE_DECLARE(495, UpdatedClaimTimeRequest);

} // namespace ruvo
