#pragma once

#include "core/games/RollCategory.h"

#include <map>

namespace ruvo {

// Where a category sits on the classic score grid. Only the thirteen classic categories have a cell;
// Evens, Odds and TwoPair belong to game-mode boards.
struct RollCategoryExtensions {
    static const std::map<RollCategory, int>& CategoryToIndexMapping();

    // std::out_of_range for a category without a classic cell.
    static int GetGameBoardIndex(RollCategory category);
    // The value, taken as signed, is below 6: a negative value read from the wire counts as upper.
    static bool IsUpperCategory(RollCategory category);
};

} // namespace ruvo
