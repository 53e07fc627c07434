#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The cached form of a half-played turn, kept in the device's files so that a player who leaves in the
// middle of a turn finds the same dice again. Field names follow the stored format.

struct DieDto {
    std::int32_t value = 0;
    bool isHeld = false;

    DieDto() = default;
    DieDto(std::int32_t value, bool isHeld)
        : value(value)
        , isHeld(isHeld)
    { }
};

struct RollDataDto {
    // Null elements are possible in memory; the writer skips them.
    std::optional<std::vector<std::shared_ptr<DieDto>>> dieDtos;

    RollDataDto() = default;
    explicit RollDataDto(std::vector<std::shared_ptr<DieDto>> dice)
        : dieDtos(std::move(dice))
    { }
};

struct TurnDataDto {
    std::optional<std::vector<std::shared_ptr<RollDataDto>>> rollDataDtos;
    bool usedBonusRoll = false;

    TurnDataDto() = default;
    TurnDataDto(std::vector<std::shared_ptr<RollDataDto>> rolls, bool usedBonusRoll)
        : rollDataDtos(std::move(rolls))
        , usedBonusRoll(usedBonusRoll)
    { }
};

} // namespace ruvo
