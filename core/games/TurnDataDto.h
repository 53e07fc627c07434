#pragma once

#include "core/wire/NullSkippingArray.h"
#include "core/wire/Record.h"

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

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DieDto::value), Field(2, &DieDto::isHeld));
    }
};
RUVO_WIRE_DECLARE(579, DieDto);

struct RollDataDto {
    // Null elements are possible in memory; the writer skips them, so the dice after one move up a
    // position when the record is read back.
    std::optional<std::vector<std::shared_ptr<DieDto>>> dieDtos;

    RollDataDto() = default;
    explicit RollDataDto(std::vector<std::shared_ptr<DieDto>> dice)
        : dieDtos(std::move(dice))
    { }

    wire::NullSkippingArray<DieDto> DiceOnWire() const { return {dieDtos}; }
    void SetDiceFromWire(wire::NullSkippingArray<DieDto> dice) { dieDtos = std::move(dice.Elements); }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Property(1, &RollDataDto::DiceOnWire, &RollDataDto::SetDiceFromWire));
    }
};
RUVO_WIRE_DECLARE(581, RollDataDto);

struct TurnDataDto {
    std::optional<std::vector<std::shared_ptr<RollDataDto>>> rollDataDtos;
    bool usedBonusRoll = false;

    TurnDataDto() = default;
    TurnDataDto(std::vector<std::shared_ptr<RollDataDto>> rolls, bool usedBonusRoll)
        : rollDataDtos(std::move(rolls))
        , usedBonusRoll(usedBonusRoll)
    { }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TurnDataDto::rollDataDtos), Field(2, &TurnDataDto::usedBonusRoll));
    }
};
RUVO_WIRE_DECLARE(582, TurnDataDto);

} // namespace ruvo
