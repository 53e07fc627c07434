#pragma once

#include "core/games/Roll.h"
#include "core/games/TurnDataDto.h"

#include <cstdint>
#include <memory>

namespace ruvo {

// One die of a roll in progress. Dice are held by std::shared_ptr because their identity matters: the
// dice source remembers, per die object, the position of its value in the issued dice queue, so two
// dice of equal value are still different dice.
class Die {
public:
    explicit Die(std::int32_t value)
        : Value(value)
    { }
    Die(const Die& other) = default;
    Die& operator=(const Die& other) = default;

    // 1 to 6; 0 for the placeholder die of a position the issued queue does not cover.
    std::int32_t Value = 0;
    bool isHeld = false;

    Roll ToRoll() const { return Roll {Value, isHeld}; }
    DieDto ToDieDto() const { return DieDto {Value, isHeld}; }
    static std::shared_ptr<Die> FromDieDto(const DieDto& dieDto)
    {
        auto die = std::make_shared<Die>(dieDto.value);
        die->isHeld = dieDto.isHeld;
        return die;
    }
};

} // namespace ruvo
