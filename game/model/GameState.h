#pragma once

#include "core/games/ClientGameState.h"
#include "core/games/RollCategory.h"
#include "game/model/GameStateBase.h"

#include <memory>

namespace ruvo {

// The game state of a classic board, over the player's score sheet. The sheet is shared with the
// player record that carries it (the turn submitters write into it), and is never null here.
class GameState final : public GameStateBase {
public:
    // A missing sheet becomes a new empty one; a sheet without a grid gets thirteen open cells.
    explicit GameState(std::shared_ptr<ruvo::ClientGameState> clientGameState);

    const std::shared_ptr<ruvo::ClientGameState>& ClientGameState() const { return _clientGameState; }

    // The category's cell; -1 when the grid has no such cell. A negative category (the enumeration is
    // unchecked on the wire) throws std::out_of_range.
    int GetPlayerScoreRaw(RollCategory rollCategory) const;
    bool HasPlayerScore(RollCategory rollCategory) const;

    int TurnCount() const override { return _clientGameState->TurnCount; }
    bool HasPlayedQuintara() const override;
    int GameboardSize() const override;
    std::int64_t Score() const override { return _clientGameState->GetScore(); }

private:
    static void CreateEmptyGameboard(ruvo::ClientGameState& state);

    std::shared_ptr<ruvo::ClientGameState> _clientGameState;
};

} // namespace ruvo
