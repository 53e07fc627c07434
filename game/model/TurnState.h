#pragma once

#include "core/games/Roll.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ruvo {

// Checks a turn against the dice that were issued for it: a new roll is accepted only when its values
// are exactly the ones the issued sequence dictates (held dice keep theirs, every other position takes
// the next unused issued value, in position order). Only GameId and PlayerId travel on the wire.
class TurnState {
public:
    static constexpr int MaxRolls = 3;
    static constexpr int DazuPerRoll = 5;
    // The roll before the first: five unkept dice, so every position draws.
    static const std::vector<Roll>& FirstRoll();

    std::optional<std::string> GameId;
    std::int32_t PlayerId = 0;
    std::vector<std::vector<Roll>> Rolls;

    // At most three rolls of five dice showing 1..6, a game id and a player id of 0 or more.
    bool IsValid() const;
    // The issued values not yet used by the rolls so far.
    std::vector<std::int32_t> GetUnusedDazu(std::span<const std::int32_t> dazu) const;
    // The values the next roll must show. std::logic_error "This shouldn't happen." when the issued
    // values run out.
    std::vector<std::int32_t> GetCurrentDazu(std::span<const std::int32_t> dazu) const;
    // Appends newRoll when its values are the ones dictated (false, and no change, otherwise).
    // std::logic_error when three rolls were already made.
    bool TryUpdate(std::span<const std::int32_t> dazu, std::span<const Roll> newRoll);

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TurnState::GameId), Field(2, &TurnState::PlayerId));
    }
};
RUVO_WIRE_DECLARE(886, TurnState);

} // namespace ruvo
