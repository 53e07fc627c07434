/*
 * Declares a plain three-number record and its Response wrapper for the wire.
 */
#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// A player's state on one progression; carried only.
struct ProgressionDto {
    // These are plain numbers, not optionals, so a field missing from the message cannot be told
    // from one sent as 0.
    std::int64_t Points = 0;
    std::int64_t RequiredPoints = 0;
    std::int32_t Level = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ProgressionDto::Points), Field(2, &ProgressionDto::RequiredPoints),
            Field(3, &ProgressionDto::Level));
    }
};
RUVO_WIRE_DECLARE(426, ProgressionDto);
RUVO_WIRE_DECLARE(427, Response<ProgressionDto>);

} // namespace ruvo
