#pragma once

#include "core/games/GameCellStateDto.h"
#include "core/games/GamePlayerBaseDto.h"
#include "game/model/GameStateBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

class GameLayout;
class TwoColumnGameLayout;

// The state of one player on a cell board: cells by id, turns played, roll positions, bonus-roll use
// and the total with the column bonus, all read from the player's record. The cells are indexed once,
// at construction; the index holds the record's own cell objects, so points written into a cell (the
// turn submitter does so before the server answers) show at once. A missing record, state or list
// gives the fallbacks (0, -1, none, false).
class DefaultReusableGameModesGameState : public GameStateBase {
public:
    static constexpr std::int32_t QuintaraBonusScore = 50;

    DefaultReusableGameModesGameState(
        std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout);

    int TurnCount() const override;
    bool HasPlayedQuintara() const override;
    // The number of cell entries, scored or not.
    int GameboardSize() const override;
    std::optional<std::vector<RollIndicesDto>> RollIndicesList() const override;
    std::optional<bool> HasUsedBonusRollIfAvailable() const override;
    // Every cell's points (negative ones as 0) plus the column bonus on a two-column board: the left
    // column's points without their five-of-a-kind bonuses reaching the threshold earn it. 64-bit.
    std::int64_t Score() const override;

    const std::optional<std::vector<common::GameTurnDto>>* TurnsPlayed() const;
    const std::shared_ptr<ruvo::ClientGameStateDto>& ClientGameStateDto() const;
    // The cell's points; -1 when the board has no entry for it.
    int GetRawPointsByCellId(int cellId) const;
    bool HasQuintaraBonusInCell(int cellId) const;
    // The turn in which the cell was scored, from 0; -1 when it was not.
    int GetCellTurnPlayedIndex(int cellId) const;

protected:
    // The layout the state was made with; null when none was given.
    const std::shared_ptr<const GameLayout>& Layout() const { return _gameLayout; }

private:
    const GameCellStateDto* FindCell(int cellId) const;
    const std::vector<GameCellStateDto>* Cells() const;
    const TwoColumnGameLayout* TwoColumns() const;

    std::shared_ptr<GamePlayerBaseDto> _gamePlayerBaseDto;
    std::shared_ptr<const GameLayout> _gameLayout;
    // Cell id to its position in the record's board list (a later entry for an id wins). The list is
    // read through the record on every query and a position is used only while it still holds that
    // id, so a list that someone changed never leads outside it.
    std::map<std::int32_t, std::size_t> _gameCellStateDtoById;
};

} // namespace ruvo
