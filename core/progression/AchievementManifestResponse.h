#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/Achievement.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The achievement manifest without a version. The client never requests this form.
struct AchievementManifestResponse {
    std::optional<std::vector<std::shared_ptr<Achievement>>> Achievements;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &AchievementManifestResponse::Achievements));
    }
};
RUVO_WIRE_DECLARE(36, AchievementManifestResponse);
RUVO_WIRE_DECLARE(37, Response<AchievementManifestResponse>);

} // namespace ruvo
