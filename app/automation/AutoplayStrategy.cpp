#include "app/automation/AutoplayStrategy.h"

#include <stdexcept>

namespace ruvo::app {

AutoplayChoice ChooseAutoplayMove(const std::array<std::int32_t, 5>& dice, int rollsLeft,
    const std::vector<int>& openCells, const std::function<int(int cellId)>& scoreOf, int goodEnough)
{
    if (openCells.empty())
        throw std::invalid_argument("ChooseAutoplayMove: no open cell");
    int bestCell = openCells.front();
    int bestScore = -1;
    for (int cell : openCells) {
        const int score = scoreOf(cell);
        if (score > bestScore) {
            bestScore = score;
            bestCell = cell;
        }
    }
    AutoplayChoice choice;
    choice.CellId = bestCell;
    if (rollsLeft <= 0 || bestScore >= goodEnough)
        return choice;

    // Keep the most frequent value (the higher one on a tie); a roll of five different values keeps
    // nothing.
    std::array<int, 7> counts {};
    for (auto value : dice)
        if (value >= 1 && value <= 6)
            ++counts[static_cast<std::size_t>(value)];
    int keep = 0;
    for (int value = 6; value >= 1; --value)
        if (counts[static_cast<std::size_t>(value)] > counts[static_cast<std::size_t>(keep)])
            keep = value;
    if (keep != 0 && counts[static_cast<std::size_t>(keep)] == 5)
        return choice; // nothing to roll: five of a kind scores now
    std::array<bool, 5> hold {};
    if (keep != 0 && counts[static_cast<std::size_t>(keep)] >= 2)
        for (std::size_t i = 0; i < dice.size(); ++i)
            hold[i] = dice[i] == keep;
    choice.HoldAndRoll = hold;
    return choice;
}

} // namespace ruvo::app
