#pragma once

#include "core/games/RollCategory.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// One cell of a server-driven board: its id (scores, puzzle elements and submitted turns name cells by
// it), the category it scores (unchecked on the wire) and the factor applied to its score. The cells of
// grid, solitaire and stars boards derive from it; each writer accepts only its own exact kind, so a
// cell list holds exactly the cell kind of its layout (that is why the family is polymorphic).
struct GameCellDto {
    GameCellDto() = default;
    GameCellDto(const GameCellDto&) = default;
    GameCellDto(GameCellDto&&) = default;
    GameCellDto& operator=(const GameCellDto&) = default;
    GameCellDto& operator=(GameCellDto&&) = default;
    virtual ~GameCellDto() = default;

    std::int32_t GameCellId = 0;
    RollCategory Category = RollCategory::Ones;
    float Multiplier = 0.0F;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameCellDto;
        return Fields(Field(1, &R::GameCellId), Field(2, &R::Category), Field(3, &R::Multiplier));
    }
};
RUVO_WIRE_DECLARE(750, GameCellDto);

// A cell with a grid position, both counted from 0 at the top left.
struct GridGameCellDto : GameCellDto {
    std::int32_t Row = 0;
    std::int32_t Column = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            GameCellDto::WireFields(), Field(101, &GridGameCellDto::Row), Field(102, &GridGameCellDto::Column));
    }
};
RUVO_WIRE_DECLARE(759, GridGameCellDto);

// A solitaire cell: its place within the stack at its row and column.
struct SolitaireGameCellDto : GridGameCellDto {
    std::int32_t StackPosition = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(GridGameCellDto::WireFields(), Field(201, &SolitaireGameCellDto::StackPosition));
    }
};
RUVO_WIRE_DECLARE(770, SolitaireGameCellDto);

// A stars cell: the row at which it shows in its reel. IsVisible is carried, not read.
struct StarsGameCellDto : GridGameCellDto {
    bool IsVisible = false;
    std::int32_t VisibleRowIndex = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(GridGameCellDto::WireFields(), Field(201, &StarsGameCellDto::IsVisible),
            Field(202, &StarsGameCellDto::VisibleRowIndex));
    }
};
RUVO_WIRE_DECLARE(773, StarsGameCellDto);

} // namespace ruvo
