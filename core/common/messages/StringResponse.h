#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The data of a reply whose data is a single text.
struct StringResponse {
    std::optional<std::string> Value;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &StringResponse::Value)); }
};
RUVO_WIRE_DECLARE(97, StringResponse);
RUVO_WIRE_DECLARE(98, Response<StringResponse>);

} // namespace ruvo
