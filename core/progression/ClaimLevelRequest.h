#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The claim of one level of a progression.
struct ClaimLevelRequest : Request {
    std::int32_t Level = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ClaimLevelRequest::Level));
    }
};
RUVO_WIRE_DECLARE(421, ClaimLevelRequest);

} // namespace ruvo
