#pragma once

// The awards (achievements): the completion body and the replies of the award routes. The replies
// are completed by the progression messages and carried empty until then.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The body of POST "me/achievements/complete": the achievements to complete, by id.
struct AchievementCompleteRequest : Request {
    std::optional<std::vector<std::int32_t>> Ids;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AchievementCompleteRequest::Ids)); }
};
RUVO_WIRE_DECLARE(30, AchievementCompleteRequest);

// The player's achievements.
struct AchievementGetResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(33, AchievementGetResponse);
RUVO_WIRE_DECLARE(34, Response<AchievementGetResponse>);

// The achievement definitions.
struct AchievementManifestResponseV2 {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(38, AchievementManifestResponseV2);
RUVO_WIRE_DECLARE(39, Response<AchievementManifestResponseV2>);

} // namespace ruvo
