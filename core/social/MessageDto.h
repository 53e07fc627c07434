#pragma once

#include "core/wire/Record.h"

namespace ruvo {

// A chat message of a game. Completed by the social messages; carried empty until then.
struct MessageDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(732, MessageDto);

} // namespace ruvo
