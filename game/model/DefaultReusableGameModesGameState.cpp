/*
 * Answers questions about one player's score, cells and turns from the player's shared record.
 * Construction notes the position of each cell id; later queries fetch the board list again
 * through Cells, and FindCell joins the two. Lookups by id go through FindCell, while the size,
 * the quintara test and the sum of all points walk the list itself. Changed points therefore show
 * at once, but a cell added or moved after construction is not found by its id.
 */
#include "game/model/DefaultReusableGameModesGameState.h"

#include "game/model/GameLayout.h"

#include <algorithm>

namespace ruvo {

// Without a record the layout is not kept either, so Layout is null and every query gives its
// fallback.
DefaultReusableGameModesGameState::DefaultReusableGameModesGameState(
    std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout)
{
    if (!gamePlayerBaseDto) {
        return;
    }
    _gamePlayerBaseDto = std::move(gamePlayerBaseDto);
    _gameLayout = std::move(gameLayout);
    if (const auto* cells = Cells()) {
        for (std::size_t position = 0; position < cells->size(); ++position) {
            _gameCellStateDtoById[(*cells)[position].GameCellId] = position;
        }
    }
}

// Null means that there is no board list, which differs from an empty one. The pointer leads into
// the record, so it is fetched for each query and not stored.
const std::vector<GameCellStateDto>* DefaultReusableGameModesGameState::Cells() const
{
    if (!_gamePlayerBaseDto || !_gamePlayerBaseDto->State || !_gamePlayerBaseDto->State->Gameboard) {
        return nullptr;
    }
    return &*_gamePlayerBaseDto->State->Gameboard;
}

// The range check covers a list that has shrunk since construction, and the id comparison one that
// was reordered or replaced.
const GameCellStateDto* DefaultReusableGameModesGameState::FindCell(int cellId) const
{
    const auto* cells = Cells();
    auto found = _gameCellStateDtoById.find(cellId);
    if (!cells || found == _gameCellStateDtoById.end() || found->second >= cells->size()) {
        return nullptr;
    }
    const auto& cell = (*cells)[found->second];
    return cell.GameCellId == cellId ? &cell : nullptr;
}

// Null for any other kind of layout, or for none; Score then adds no column bonus.
const TwoColumnGameLayout* DefaultReusableGameModesGameState::TwoColumns() const
{
    return dynamic_cast<const TwoColumnGameLayout*>(_gameLayout.get());
}

int DefaultReusableGameModesGameState::TurnCount() const
{
    return _gamePlayerBaseDto && _gamePlayerBaseDto->State ? _gamePlayerBaseDto->State->TurnCount : 0;
}

int DefaultReusableGameModesGameState::GameboardSize() const
{
    const auto* cells = Cells();
    return cells ? static_cast<int>(cells->size()) : 0;
}

std::optional<std::vector<RollIndicesDto>> DefaultReusableGameModesGameState::RollIndicesList() const
{
    if (!_gamePlayerBaseDto || !_gamePlayerBaseDto->State) {
        return std::nullopt;
    }
    return _gamePlayerBaseDto->State->RollIndicesList;
}

std::optional<bool> DefaultReusableGameModesGameState::HasUsedBonusRollIfAvailable() const
{
    if (!_gamePlayerBaseDto || !_gamePlayerBaseDto->State) {
        return std::nullopt;
    }
    return _gamePlayerBaseDto->State->HasUsedBonusRoll;
}

// A quintara cell scored with 0 points does not count as played.
bool DefaultReusableGameModesGameState::HasPlayedQuintara() const
{
    const auto* cells = Cells();
    if (!cells || !_gameLayout) {
        return false;
    }
    return std::any_of(cells->begin(), cells->end(), [this](const GameCellStateDto& cell) {
        return cell.Points > 0 && _gameLayout->GetRollCategoryByCellId(cell.GameCellId) == RollCategory::Quintara;
    });
}

// A cell's points already include its quintara bonus. If the left column holds 80 with that bonus
// and 30 without, 60 counts towards the threshold, but 110 goes into the total.
std::int64_t DefaultReusableGameModesGameState::Score() const
{
    const auto* cells = Cells();
    if (!cells || !_gameLayout) {
        return 0;
    }
    std::int64_t bonus = 0;
    if (const auto* columns = TwoColumns()) {
        std::int64_t upper = 0;
        for (int cellId : columns->LeftColumnCellIds().value_or(std::vector<int> {})) {
            std::int64_t points = GetRawPointsByCellId(cellId);
            if (HasQuintaraBonusInCell(cellId)) {
                points -= QuintaraBonusScore;
            }
            // A column cell missing from the board reads as -1 and must not lower the sum.
            upper += std::max<std::int64_t>(points, 0);
        }
        // Reaching the threshold exactly is enough. A layout without a threshold gives no bonus.
        auto threshold = columns->LeftColumnBonusThreshhold();
        if (threshold && upper >= *threshold) {
            bonus = columns->LeftColumnBonusPoints().value_or(0);
        }
    }
    std::int64_t total = bonus;
    // Walks the entries and not the index, so two entries with the same id would both be added.
    for (const auto& cell : *cells) {
        total += std::max<std::int64_t>(cell.Points, 0);
    }
    return total;
}

// Null means no record; a pointer to an empty optional means a record without a turn list.
const std::optional<std::vector<common::GameTurnDto>>* DefaultReusableGameModesGameState::TurnsPlayed() const
{
    return _gamePlayerBaseDto ? &_gamePlayerBaseDto->TurnsPlayed : nullptr;
}

// The static empty pointer gives the returned reference something to refer to when there is no
// record.
const std::shared_ptr<ruvo::ClientGameStateDto>& DefaultReusableGameModesGameState::ClientGameStateDto() const
{
    static const std::shared_ptr<ruvo::ClientGameStateDto> none;
    return _gamePlayerBaseDto ? _gamePlayerBaseDto->State : none;
}

int DefaultReusableGameModesGameState::GetRawPointsByCellId(int cellId) const
{
    const auto* cell = FindCell(cellId);
    return cell ? cell->Points : -1;
}

bool DefaultReusableGameModesGameState::HasQuintaraBonusInCell(int cellId) const
{
    const auto* cell = FindCell(cellId);
    return cell && cell->HasQuintaraBonus;
}

// The position in the turn list is the turn number; if a cell occurs twice, the earlier turn is
// returned.
int DefaultReusableGameModesGameState::GetCellTurnPlayedIndex(int cellId) const
{
    if (!_gamePlayerBaseDto || !_gamePlayerBaseDto->TurnsPlayed) {
        return -1;
    }
    const auto& turns = *_gamePlayerBaseDto->TurnsPlayed;
    for (std::size_t index = 0; index < turns.size(); ++index) {
        if (turns[index].GameCellId == cellId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace ruvo
