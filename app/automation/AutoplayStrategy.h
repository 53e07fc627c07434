#pragma once

// The scripted player's fixed way of playing a turn, apart from the board so that it can be checked on
// its own: after each roll it either keeps the dice of its most frequent value and rolls again, or
// scores the open cell worth the most. Deterministic: the same dice and sheet give the same choice.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ruvo::app {

struct AutoplayChoice {
    // Roll again holding these dice (indices 0 to 4); empty when the turn is scored now.
    std::optional<std::array<bool, 5>> HoldAndRoll;
    // The cell to score; set when HoldAndRoll is empty.
    int CellId = 0;
};

// dice: the five values on the table; rollsLeft: rolls the turn still has; openCells: the cells the
// device player has not scored, in board order; scoreOf: what a cell would score with these dice.
// Scoring now when a cell is worth at least `goodEnough` points or when no roll is left; a tie between
// cells goes to the first in board order. openCells must not be empty.
AutoplayChoice ChooseAutoplayMove(const std::array<std::int32_t, 5>& dice, int rollsLeft,
    const std::vector<int>& openCells, const std::function<int(int cellId)>& scoreOf, int goodEnough = 25);

} // namespace ruvo::app
