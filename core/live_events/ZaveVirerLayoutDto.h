#pragma once

#include "core/games/ColumnDto.h"
#include "core/games/RollCategory.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The vora-duduv board's own element status, with the values of the puzzle element status. Checked.
enum class DwPuzzleElementStatus : std::int32_t {
    Active = 0,
    Inactive = 1,
};

constexpr auto RuvoWireEnum(DwPuzzleElementStatus)
{
    using enum DwPuzzleElementStatus;
    return wire::MakeEnumTable<DwPuzzleElementStatus>(
        wire::EnumMode::Strict, {{Active, "Active"}, {Inactive, "Inactive"}});
}
RUVO_WIRE_DECLARE(1204, DwPuzzleElementStatus);

// A puzzle element of the vora-duduv board: field for field the puzzle element, with its own status.
struct DwPuzzleElementDto {
    std::optional<std::string> PuzzleType;
    std::int32_t CellId = 0;
    DwPuzzleElementStatus Status = DwPuzzleElementStatus::Active;
    std::optional<float> Multiplier;
    std::optional<RollCategory> Category;
    bool BlocksCell = false;
    std::int32_t PuzzleElementId = 0;
    std::optional<float> DisplayMultiplier;
    std::optional<RollCategory> NextCategory;
    std::optional<float> NextMultiplier;
    std::int32_t DisplayCellId = 0;
    std::optional<std::int32_t> TurnPlayedOn;
    std::optional<std::int32_t> CreatedByCellId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DwPuzzleElementDto;
        return Fields(Field(1, &R::PuzzleType), Field(2, &R::CellId), Field(3, &R::Status), Field(4, &R::Multiplier),
            Field(5, &R::Category), Field(6, &R::BlocksCell), Field(7, &R::PuzzleElementId),
            Field(8, &R::DisplayMultiplier), Field(9, &R::NextCategory), Field(10, &R::NextMultiplier),
            Field(11, &R::DisplayCellId), Field(12, &R::TurnPlayedOn), Field(13, &R::CreatedByCellId));
    }
};
RUVO_WIRE_DECLARE(1203, DwPuzzleElementDto);

// The vora-duduv board layout, carried in a game's layout; the client builds no board from it. Its
// numbers are one above the puzzle layout's because field 1 names the tutorial's puzzle type.
struct ZaveVirerLayoutDto {
    std::optional<std::string> TutorialForPuzzleElement;
    std::optional<std::vector<std::shared_ptr<DwPuzzleElementDto>>> PuzzleElements;
    std::shared_ptr<ColumnDto> LeftColumn;
    std::shared_ptr<ColumnDto> RightColumn;
    std::optional<std::vector<std::shared_ptr<DwPuzzleElementDto>>> OpponentPuzzleElements;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = ZaveVirerLayoutDto;
        return Fields(Field(1, &R::TutorialForPuzzleElement), Field(2, &R::PuzzleElements), Field(3, &R::LeftColumn),
            Field(4, &R::RightColumn), Field(5, &R::OpponentPuzzleElements));
    }
};
RUVO_WIRE_DECLARE(1175, ZaveVirerLayoutDto);

} // namespace ruvo
