#pragma once

#include "core/games/LastRollDto.h"
#include "core/games/PlayedGameTurnDto.h"
#include "core/games/RollCategory.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ruvo {

class GameLayout;

// The last scored turn of a player: the cell, the points and the dice, with the layout that names the
// cell's category.
class SubmittedDazu {
public:
    SubmittedDazu(int cellId, std::shared_ptr<const GameLayout> layout, int points, std::vector<std::int32_t> dazu);
    virtual ~SubmittedDazu() = default;

    // The layout's category of the cell; Ones without a layout or when the layout does not know the cell.
    RollCategory Category() const;
    int CategoryOrdinal() const { return ToInt(Category()); }
    int GameCellId() const { return _cellId; }
    int Points() const { return _points; }
    const std::vector<std::int32_t>& Ruvo() const { return _dazu; }

private:
    int _cellId;
    std::shared_ptr<const GameLayout> _layout;
    int _points;
    std::vector<std::int32_t> _dazu;
};

// The last roll of a head-to-head game, with its own last-roll record (category, points and dice).
class LastRollDtoSubmittedDazu final : public SubmittedDazu {
public:
    LastRollDtoSubmittedDazu(
        int cellId, std::shared_ptr<const GameLayout> layout, int points, std::vector<std::int32_t> dazu);

    const std::shared_ptr<LastRollDto>& GetLastRollDto() const { return _lastRollDto; }

    // The record's roll on the classic board (its category's cell, the default layout). Null for a
    // missing record and for a category that has no classic cell (Evens, Odds, TwoPair and numbers
    // that name no category); the layout is null when the default layout cannot be had.
    static std::shared_ptr<LastRollDtoSubmittedDazu> FromLastRollDto(const LastRollDto* lastRollDto);

private:
    std::shared_ptr<LastRollDto> _lastRollDto;
};

// A turn played on a game-mode board, with its own played-turn record (cell id, points and dice).
class GameTurnDtoSubmittedDazu final : public SubmittedDazu {
public:
    GameTurnDtoSubmittedDazu(
        int cellId, std::shared_ptr<const GameLayout> layout, int points, std::vector<std::int32_t> dazu);

    const std::shared_ptr<common::GameTurnDto>& GetGameTurnDto() const { return _gameTurnDto; }

    // Null for a missing record or one without dice.
    static std::shared_ptr<GameTurnDtoSubmittedDazu> FromGameTurnDto(
        const common::GameTurnDto* gameTurnDto, std::shared_ptr<const GameLayout> layout);

private:
    std::shared_ptr<common::GameTurnDto> _gameTurnDto;
};

} // namespace ruvo
