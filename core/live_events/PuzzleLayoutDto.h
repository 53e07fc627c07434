#pragma once

#include "core/games/ColumnDto.h"
#include "core/games/RollCategory.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

// Whether a puzzle element is still in play. Checked on the wire.
enum class PuzzleElementStatus : std::int32_t {
    Active = 0,
    Inactive = 1,
};

constexpr auto RuvoWireEnum(PuzzleElementStatus)
{
    using enum PuzzleElementStatus;
    return wire::MakeEnumTable<PuzzleElementStatus>(
        wire::EnumMode::Strict, {{Active, "Active"}, {Inactive, "Inactive"}});
}
RUVO_WIRE_DECLARE(1090, PuzzleElementStatus);

// The kinds of puzzle element, as PuzzleElementDto::PuzzleType names them. Any other text passes the wire.
namespace PuzzleType {
inline constexpr std::string_view FlyingMultiplier = "flying_multiplier";
inline constexpr std::string_view LoopingCategory = "looping_category";
inline constexpr std::string_view Ice = "ice";
inline constexpr std::string_view LoopingMultiplier = "looping_multiplier";
inline constexpr std::string_view MultiplierBubble = "multiplier_bubble";
inline constexpr std::string_view MultiplierBubbleMultiplier = "multiplier_bubble_multiplier";
inline constexpr std::string_view StaticMultiplier = "static_multiplier";
} // namespace PuzzleType

// One puzzle element on a score-sheet cell. The categories are unchecked; the status is checked.
struct PuzzleElementDto {
    std::optional<std::string> PuzzleType;
    std::int32_t CellId = 0;
    PuzzleElementStatus Status = PuzzleElementStatus::Active;
    std::optional<float> Multiplier;
    std::optional<RollCategory> Category;
    // Carried; the server refuses a turn on a blocked cell.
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
        using R = PuzzleElementDto;
        return Fields(Field(1, &R::PuzzleType), Field(2, &R::CellId), Field(3, &R::Status), Field(4, &R::Multiplier),
            Field(5, &R::Category), Field(6, &R::BlocksCell), Field(7, &R::PuzzleElementId),
            Field(8, &R::DisplayMultiplier), Field(9, &R::NextCategory), Field(10, &R::NextMultiplier),
            Field(11, &R::DisplayCellId), Field(12, &R::TurnPlayedOn), Field(13, &R::CreatedByCellId));
    }
};
RUVO_WIRE_DECLARE(1089, PuzzleElementDto);

// The puzzle board of one game: the two columns and the elements on each player's cells.
struct PuzzleLayoutDto {
    std::optional<std::vector<std::shared_ptr<PuzzleElementDto>>> PuzzleElements;
    std::shared_ptr<ColumnDto> LeftColumn;
    std::shared_ptr<ColumnDto> RightColumn;
    std::optional<std::vector<std::shared_ptr<PuzzleElementDto>>> OpponentPuzzleElements;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PuzzleLayoutDto;
        return Fields(Field(1, &R::PuzzleElements), Field(2, &R::LeftColumn), Field(3, &R::RightColumn),
            Field(4, &R::OpponentPuzzleElements));
    }
};
RUVO_WIRE_DECLARE(1091, PuzzleLayoutDto);

} // namespace ruvo
