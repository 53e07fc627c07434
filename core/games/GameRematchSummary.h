#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// One past game with a friend: the wagering tier it was played at (null or empty for a plain game) and
// when it was last played.
struct GameRematchSummary {
    std::optional<std::string> TierKey;
    std::optional<DateTime> LastPlayedAt;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameRematchSummary::TierKey), Field(2, &GameRematchSummary::LastPlayedAt));
    }
};
RUVO_WIRE_DECLARE(612, GameRematchSummary);

} // namespace ruvo
