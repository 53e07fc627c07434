#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// When the player last nudged the opponent in one game (universal time). Kept per game id in a local
// file so that the next nudge can wait for its interval.
struct GameNudgeStatus {
    std::optional<std::string> GameId;
    DateTime LastNudgedTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameNudgeStatus::GameId), Field(2, &GameNudgeStatus::LastNudgedTime));
    }
};
RUVO_WIRE_DECLARE(586, GameNudgeStatus);

} // namespace ruvo
