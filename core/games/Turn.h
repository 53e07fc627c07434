#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// Who played a turn and when.
struct Turn {
    std::int32_t UserId = 0;
    DateTime Timestamp;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &Turn::UserId), Field(2, &Turn::Timestamp));
    }
};
RUVO_WIRE_DECLARE(742, Turn);

} // namespace ruvo
