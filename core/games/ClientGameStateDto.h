#pragma once

#include "core/economy/LineItemAdjustmentDto.h"
#include "core/games/GameCellStateDto.h"
#include "core/games/RollIndicesDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// One player's board in a game-mode game: every cell's state, the turn and bingo counts, the rolls of
// a half-played turn as dice-queue positions, and the board-specific items. Nothing here is
// validated: the values are carried as the server sends them.
struct ClientGameStateDto {
    // One entry per cell of the board; unscored cells have negative points.
    std::optional<std::vector<GameCellStateDto>> Gameboard;
    // Carried, not read by the client.
    bool GameOver = false;
    // The next turn is submitted with this number.
    std::int32_t TurnCount = 0;
    std::int32_t BingoCount = 0;
    std::optional<std::vector<RollIndicesDto>> RollIndicesList;
    bool HasUsedBonusRoll = false;
    bool SolitaireOutOfMoves = false;
    // Column index to the price of clearing it; a column without an entry cannot be cleared.
    std::optional<std::map<std::int32_t, std::shared_ptr<LineItemAdjustmentDto>>> FamilyFeastColumnClearCosts;
    bool FamilyFeastIngredientCompletedOnLastTurn = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = ClientGameStateDto;
        return Fields(Field(1, &R::Gameboard), Field(2, &R::GameOver), Field(3, &R::TurnCount),
            Field(4, &R::BingoCount), Field(5, &R::RollIndicesList), Field(6, &R::HasUsedBonusRoll),
            Field(7, &R::SolitaireOutOfMoves), Field(8, &R::FamilyFeastColumnClearCosts),
            Field(9, &R::FamilyFeastIngredientCompletedOnLastTurn));
    }
};
RUVO_WIRE_DECLARE(746, ClientGameStateDto);

} // namespace ruvo
