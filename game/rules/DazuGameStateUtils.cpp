/*
 * Finds the score cell that a turn filled by comparing two grids, and maps grid cells to
 * categories. A cell of -1 is open; other values count as scored, including 0. The Try form
 * answers nullopt when no cell was filled, and the Get form turns that into an exception
 * describing both states.
 */
#include "game/rules/DazuGameStateUtils.h"

#include <stdexcept>
#include <string>

namespace ruvo {

namespace {

std::string Describe(const ClientGameState* state)
{
    // Null states and missing grids are spelled out, so building an error message does not itself
    // fail.
    if (!state) {
        return "null";
    }
    std::string text = "ClientGameState{TurnCount=" + std::to_string(state->TurnCount) + ", GameBoard=";
    if (!state->GameBoard) {
        return text + "null}";
    }
    text += '[';
    for (std::size_t i = 0; i < state->GameBoard->size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string((*state->GameBoard)[i]);
    }
    return text + "]}";
}

} // namespace

const std::map<int, RollCategory>& DazuGameStateUtils::IndexToCategoryMapping()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. Index
    // and category value are equal, which puts Quintara at 11 and Chance at 12.
    static const std::map<int, RollCategory> mapping = [] {
        std::map<int, RollCategory> m;
        for (int index = 0; index < NumTurnsInGame; ++index) {
            m.emplace(index, static_cast<RollCategory>(index));
        }
        return m;
    }();
    return mapping;
}

std::optional<int> DazuGameStateUtils::TryGetIndexOfLastCategoryPlayed(
    const ClientGameState& newState, const ClientGameState* oldState)
{
    if (!newState.GameBoard) {
        return std::nullopt;
    }
    const auto& cells = *newState.GameBoard;
    // An old state without a grid counts as having no cells, so the first scored new cell throws.
    // A null old state instead makes that cell the answer.
    std::size_t oldSize = oldState && oldState->GameBoard ? oldState->GameBoard->size() : 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == -1) {
            continue;
        }
        if (!oldState) {
            return static_cast<int>(i);
        }
        // Open cells were skipped above, so a shorter old grid is reported only once a scored cell
        // lies beyond its end.
        if (i >= oldSize) {
            throw std::out_of_range("The old score sheet has " + std::to_string(oldSize) + " cells, the new one "
                + std::to_string(cells.size()));
        }
        // The first newly filled cell wins; later ones are not looked at.
        if ((*oldState->GameBoard)[i] == -1) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

int DazuGameStateUtils::GetIndexOfLastCategoryPlayed(const ClientGameState& newState, const ClientGameState* oldState)
{
    auto index = TryGetIndexOfLastCategoryPlayed(newState, oldState);
    if (!index) {
        throw std::invalid_argument(
            "Invalid Game State Transition from " + Describe(oldState) + " to " + Describe(&newState));
    }
    return *index;
}

RollCategory DazuGameStateUtils::GetRollCategoryForIndex(int gameBoardIndex)
{
    const auto& mapping = IndexToCategoryMapping();
    auto found = mapping.find(gameBoardIndex);
    if (found == mapping.end()) {
        throw std::out_of_range("Score grid index " + std::to_string(gameBoardIndex) + " is outside 0..12");
    }
    return found->second;
}

bool DazuGameStateUtils::ScoredPointsForACategory(RollCategory rollCategory, int score)
{
    // Covers both an open cell (-1) and a category scored with 0.
    if (score < 1) {
        return false;
    }
    return score != Multi5OfKindBonus || rollCategory == RollCategory::Quintara;
}

} // namespace ruvo
