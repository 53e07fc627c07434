#pragma once

#include "core/games/RollCategory.h"

#include <optional>

namespace ruvo::ClassicBoardCells {

// The classic board names its cells by category: Ones to Chance (0 to 12) are the cells 1 to 13.
constexpr std::optional<int> CellIdOfCategory(RollCategory category)
{
    int value = ToInt(category);
    return value >= ToInt(RollCategory::Ones) && value <= ToInt(RollCategory::Chance) ? std::optional<int>(value + 1)
                                                                                      : std::nullopt;
}

constexpr std::optional<RollCategory> CategoryOfCellId(int cellId)
{
    return cellId >= 1 && cellId <= 13 ? std::optional<RollCategory>(static_cast<RollCategory>(cellId - 1))
                                       : std::nullopt;
}

} // namespace ruvo::ClassicBoardCells
