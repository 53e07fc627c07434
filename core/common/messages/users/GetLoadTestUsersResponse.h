#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

// A list of user ids; no operation requests it.
struct GetLoadTestUsersResponse {
    std::optional<std::vector<std::int32_t>> UserIds;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &GetLoadTestUsersResponse::UserIds)); }
};
RUVO_WIRE_DECLARE(65, GetLoadTestUsersResponse);
RUVO_WIRE_DECLARE(66, Response<GetLoadTestUsersResponse>);

} // namespace ruvo
