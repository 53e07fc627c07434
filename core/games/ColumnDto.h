#pragma once

#include "core/games/GameCellDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The bonus rule of a column: the column total at which the bonus is earned, and its points. Either
// may be unset, which differs from 0.
struct ColumnBonusDto {
    std::optional<std::int32_t> BonusScoreThreshold;
    std::optional<std::int32_t> BonusPoints;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ColumnBonusDto::BonusScoreThreshold), Field(2, &ColumnBonusDto::BonusPoints));
    }
};
RUVO_WIRE_DECLARE(747, ColumnBonusDto);

// One column of cells from top to bottom, with its bonus rule when it has one. The harvest and
// family-feast columns derive from it and add fields from 101.
struct ColumnDto {
    ColumnDto() = default;
    ColumnDto(const ColumnDto&) = default;
    ColumnDto(ColumnDto&&) = default;
    ColumnDto& operator=(const ColumnDto&) = default;
    ColumnDto& operator=(ColumnDto&&) = default;
    virtual ~ColumnDto() = default;

    std::optional<std::vector<std::shared_ptr<GameCellDto>>> GameCells;
    std::shared_ptr<ColumnBonusDto> Bonus;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ColumnDto::GameCells), Field(2, &ColumnDto::Bonus));
    }
};
RUVO_WIRE_DECLARE(748, ColumnDto);

// A board of two columns: the left (upper section, which carries the section bonus) and the right.
struct ColumnGameLayoutDto {
    std::shared_ptr<ColumnDto> LeftColumn;
    std::shared_ptr<ColumnDto> RightColumn;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ColumnGameLayoutDto::LeftColumn), Field(2, &ColumnGameLayoutDto::RightColumn));
    }
};
RUVO_WIRE_DECLARE(749, ColumnGameLayoutDto);

} // namespace ruvo
