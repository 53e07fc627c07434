#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// Nudges one reel of the stars board, by its column index.
struct StarsNudgeRequest : Request {
    std::int32_t Column = 0;

    StarsNudgeRequest() = default;
    explicit StarsNudgeRequest(std::int32_t column)
        : Column(column)
    { }

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &StarsNudgeRequest::Column)); }
};
RUVO_WIRE_DECLARE(775, StarsNudgeRequest);

} // namespace ruvo
