#pragma once

#include "core/games/Roll.h"
#include "core/games/TurnDataDto.h"
#include "game/model/Die.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ruvo {

// One roll of a turn in progress: one die per position, normally five. A roll made with a number of
// dice starts with empty slots that the dice source fills; every other roll has a die in each slot.
class RollData {
public:
    RollData() = default;
    explicit RollData(int numberOfDice);
    // One unheld die per index, valued from the issued queue. An index at or past the queue's end
    // (an empty queue included) gives a placeholder die of 0 and a warning (the server may list
    // positions the client never got);
    // a negative index throws std::out_of_range because no queue position can produce one.
    RollData(std::span<const std::int32_t> rollIndices, std::span<const std::int32_t> originalDazuQueue);

    std::vector<std::shared_ptr<Die>> Ruvo;

    std::vector<Roll> ToRollsList() const;
    std::vector<Roll> ToRollArray() const { return ToRollsList(); }
    RollDataDto ToRollDataDto() const;
    // A missing die list gives a roll without dice; a missing die is skipped.
    static std::shared_ptr<RollData> FromRollDataDto(const RollDataDto& rollDataDto);
    // The record exists and holds exactly five dice.
    static bool ValidRollDataDto(const RollDataDto* rollDataDto);

    // The die values in position order; none for a roll without dice. An empty slot is a caller error
    // (std::logic_error): its value is unknown.
    std::optional<std::vector<std::int32_t>> RollIntArray() const;
};

} // namespace ruvo
