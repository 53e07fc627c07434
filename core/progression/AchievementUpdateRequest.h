#pragma once

#include "core/common/messages/Request.h"
#include "core/progression/UserAchievementsV4Dto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <optional>

namespace ruvo {

// A progress report by achievement id. The client builds none; it is part of the model.
struct AchievementUpdateRequest : Request {
    std::optional<std::map<std::int32_t, std::int32_t>> Progress;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AchievementUpdateRequest::Progress)); }
};
RUVO_WIRE_DECLARE(51, AchievementUpdateRequest);

} // namespace ruvo
