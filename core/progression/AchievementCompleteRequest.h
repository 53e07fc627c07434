#pragma once

#include "core/common/messages/Request.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruvo {

// The body of POST "me/achievements/complete": the achievements claimed, by id, in the order of the
// claimed list (repeats kept). Written unpacked, read packed too.
struct AchievementCompleteRequest : Request {
    std::optional<std::vector<std::int32_t>> Ids;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AchievementCompleteRequest::Ids)); }
};
RUVO_WIRE_DECLARE(30, AchievementCompleteRequest);

} // namespace ruvo
