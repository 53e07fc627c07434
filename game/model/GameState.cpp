/*
 * Reads a classic score sheet whose cells are indexed by category number, with a negative value
 * marking an open cell. The constructor makes sure that a sheet and a grid exist, which lets the
 * lookups dereference the grid directly.
 */
#include "game/model/GameState.h"

#include <stdexcept>
#include <string>

namespace ruvo {

GameState::GameState(std::shared_ptr<ruvo::ClientGameState> clientGameState)
    : _clientGameState(std::move(clientGameState))
{
    if (!_clientGameState) {
        _clientGameState = std::make_shared<ruvo::ClientGameState>();
    }
    // An existing grid is kept as it is, even if shorter than thirteen cells; the lookups check
    // the size instead.
    if (!_clientGameState->GameBoard) {
        CreateEmptyGameboard(*_clientGameState);
    }
}

void GameState::CreateEmptyGameboard(ruvo::ClientGameState& state)
{
    state.GameBoard = std::vector<std::int32_t>(13, -1);
}

int GameState::GetPlayerScoreRaw(RollCategory rollCategory) const
{
    int value = ToInt(rollCategory);
    if (value < 0) {
        throw std::out_of_range("Category " + std::to_string(value) + " has no score cell");
    }
    const auto& cells = *_clientGameState->GameBoard;
    return static_cast<std::size_t>(value) < cells.size() ? cells[static_cast<std::size_t>(value)] : -1;
}

bool GameState::HasPlayerScore(RollCategory rollCategory) const
{
    return GetPlayerScoreRaw(rollCategory) >= 0;
}

bool GameState::HasPlayedQuintara() const
{
    const auto& cells = *_clientGameState->GameBoard;
    // Needs more than 0: a cell filled with 0 has a score for HasPlayerScore but doesn't count
    // here.
    return cells.size() >= 12 && cells[ToInt(RollCategory::Quintara)] > 0;
}

int GameState::GameboardSize() const
{
    const auto& cells = _clientGameState->GameBoard;
    return cells ? static_cast<int>(cells->size()) : 0;
}

} // namespace ruvo
