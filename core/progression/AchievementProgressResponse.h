#pragma once

#include "core/common/messages/Response.h"
#include "core/progression/AchievementProgressDto.h"
#include "core/progression/UserAchievementsV4Dto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace ruvo {

// Progress by achievement id with the summary. Starts with an empty map (so a reply without entries
// reads back empty, not absent); the client requests it nowhere.
struct AchievementProgressResponse {
    // An entry whose value is absent writes only its key.
    std::optional<std::map<std::int32_t, std::shared_ptr<AchievementProgressDto>>> Progress
        = std::map<std::int32_t, std::shared_ptr<AchievementProgressDto>> {};
    std::shared_ptr<UserAchievementsV4Dto> UserAchievements;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &AchievementProgressResponse::Progress), Field(2, &AchievementProgressResponse::UserAchievements));
    }
};
RUVO_WIRE_DECLARE(41, AchievementProgressResponse);
RUVO_WIRE_DECLARE(42, Response<AchievementProgressResponse>);
RUVO_WIRE_DECLARE(1268, KeyValuePair<std::int32_t, std::shared_ptr<AchievementProgressDto>>);

} // namespace ruvo
