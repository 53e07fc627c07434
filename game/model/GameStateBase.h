#pragma once

#include "core/games/RollIndicesDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// One player's board as the client sees it: turns played, board size, whether a five of a kind was
// scored in its category, the score, and for game-mode boards the roll positions of the turn in
// progress and whether a bonus roll was used. Each kind of board has its own form.
class GameStateBase {
public:
    virtual ~GameStateBase() = default;

    virtual int TurnCount() const = 0;
    virtual bool HasPlayedQuintara() const = 0;
    virtual int GameboardSize() const = 0;
    // None unless the board tracks roll positions.
    virtual std::optional<std::vector<RollIndicesDto>> RollIndicesList() const { return std::nullopt; }
    virtual std::optional<bool> HasUsedBonusRollIfAvailable() const { return std::nullopt; }
    // 64-bit: summed from cells that the server sends.
    virtual std::int64_t Score() const = 0;
};

} // namespace ruvo
