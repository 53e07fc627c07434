#pragma once

#include "core/games/GameCellDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A grid of cells (bingo and survivor boards); on a bingo board BonusPoints is given per completed line.
struct GridGameLayoutDto {
    std::optional<std::vector<std::shared_ptr<GridGameCellDto>>> GameCells;
    std::optional<std::int32_t> BonusPoints;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GridGameLayoutDto::GameCells), Field(2, &GridGameLayoutDto::BonusPoints));
    }
};
RUVO_WIRE_DECLARE(760, GridGameLayoutDto);

// A solitaire board of stacked cells; BonusPoints is given to each stack.
struct SolitaireGameLayoutDto {
    std::optional<std::vector<std::shared_ptr<SolitaireGameCellDto>>> GameCells;
    std::optional<std::int32_t> BonusPoints;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &SolitaireGameLayoutDto::GameCells), Field(2, &SolitaireGameLayoutDto::BonusPoints));
    }
};
RUVO_WIRE_DECLARE(771, SolitaireGameLayoutDto);

// A stars board of reels. Entry i of ComboBonuses holds the points of a combo of i + 1 rows; the two
// image addresses are carried, not read.
struct StarsGameLayoutDto {
    std::optional<std::vector<std::shared_ptr<StarsGameCellDto>>> GameCells;
    std::optional<std::vector<std::int32_t>> ComboBonuses;
    std::optional<std::string> StampUrl;
    std::optional<std::string> InGameHeaderImageUrl;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = StarsGameLayoutDto;
        return Fields(Field(1, &R::GameCells), Field(2, &R::ComboBonuses), Field(3, &R::StampUrl),
            Field(4, &R::InGameHeaderImageUrl));
    }
};
RUVO_WIRE_DECLARE(774, StarsGameLayoutDto);

} // namespace ruvo
