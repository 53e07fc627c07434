#pragma once

#include "core/games/GamePlayerBaseDto.h"
#include "core/games/RollIndicesDto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

class GameLayout;

// One player's board as the client sees it: turns played, board size, whether a five of a kind was
// scored in its category, the score, and for game-mode boards the roll positions of the turn in
// progress and whether a bonus roll was used. Each kind of board has its own form.
class GameStateBase {
public:
    virtual ~GameStateBase() = default;

    // The state of one player of a game-mode game, of the first kind of board the layout names in
    // the order feast, bingo, stars, solitaire, harvest, timed jackpot, two-column or puzzle. Null,
    // with the warning "Unsupported GameState", for any other layout, for no layout, and for the
    // kinds whose boards this build does not have yet: every caller checks.
    static std::shared_ptr<GameStateBase> MakeGameState(
        std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> layout);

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
