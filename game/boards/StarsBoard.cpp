/*
 * Turns the cell list of a stars layout record into lookups by id and by column and row, picks out
 * the cells on the window, recognises lines among them and totals a player's points. The
 * constructor fills the lookups, while the window list is built on first use and kept. Two row
 * numbers run side by side: Row is the place on the reel, VisibleRowIndex the place on the window,
 * and lines are judged on the second. On an update the old window is saved before the base class
 * takes the new record.
 */
#include "game/boards/StarsBoard.h"

#include "core/common/LogManager.h"
#include "core/wire/WireEnum.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ruvo {

StarsGameLayout::StarsGameLayout(const std::shared_ptr<GameLayoutDto>& dto)
    : GameLayout(dto.get())
    , _starsLayout(dto ? dto->StarsLayout : nullptr)
{
    // Both maps share the cell objects with the record's list. A repeated column and row keeps the
    // later cell, and null entries are skipped, so code that reads the maps need not test for
    // null.
    if (const auto* cells = Cells()) {
        for (const auto& cell : *cells) {
            if (cell) {
                _cellsById[cell->GameCellId] = cell;
                _cellsByColumn[cell->Column][cell->Row] = cell;
            }
        }
    }
}

std::shared_ptr<StarsGameLayout> StarsGameLayout::GetTestStarsGameLayout()
{
    return std::make_shared<StarsGameLayout>(ReadGameLayoutResource("StarsGameLayout", false));
}

const std::vector<std::shared_ptr<StarsGameCellDto>>* StarsGameLayout::Cells() const
{
    // The pointer reaches into the record held by _starsLayout and is valid only while that record
    // lives. Null means no record or no list, and callers test for it.
    return _starsLayout && _starsLayout->GameCells ? &*_starsLayout->GameCells : nullptr;
}

std::optional<RollCategory> StarsGameLayout::GetRollCategoryByCellId(int cellId) const
{
    auto cell = GetStarsGameCellDto(cellId);
    return cell ? std::optional<RollCategory>(cell->Category) : std::nullopt;
}

std::vector<std::shared_ptr<const GameCellDto>> StarsGameLayout::GetAllGameCellDtos() const
{
    std::vector<std::shared_ptr<const GameCellDto>> all;
    if (const auto* cells = Cells()) {
        for (const auto& cell : *cells) {
            if (cell) {
                all.push_back(cell);
            }
        }
    }
    return all;
}

std::vector<std::shared_ptr<const GameCellDto>> StarsGameLayout::GetCellsOfRollCategory(RollCategory category) const
{
    std::vector<std::shared_ptr<const GameCellDto>> found;
    for (auto& cell : GetAllGameCellDtos()) {
        if (cell->Category == category) {
            found.push_back(std::move(cell));
        }
    }
    return found;
}

std::shared_ptr<const GameCellDto> StarsGameLayout::GetCellDtoById(int cellId) const
{
    return GetStarsGameCellDto(cellId);
}

std::shared_ptr<const StarsGameCellDto> StarsGameLayout::GetStarsGameCellDto(int cellId) const
{
    auto found = _cellsById.find(cellId);
    return found == _cellsById.end() ? nullptr : found->second;
}

int StarsGameLayout::CellCount() const
{
    const auto* cells = Cells();
    return cells ? static_cast<int>(cells->size()) : 0;
}

const std::vector<std::shared_ptr<const StarsGameCellDto>>& StarsGameLayout::VisibleStarsCellDtos() const
{
    if (!_visibleCells) {
        // The list is created before the cells are looked at, so a missing record also leaves an
        // empty list to return.
        _visibleCells.emplace();
        if (const auto* cells = Cells()) {
            for (const auto& cell : *cells) {
                if (cell && cell->VisibleRowIndex != StarsCellInfo::InvisibleCellIndex) {
                    _visibleCells->push_back(cell);
                }
            }
        }
    }
    return *_visibleCells;
}

std::shared_ptr<const StarsGameCellDto> StarsGameLayout::GetVisibleCellByCoordinates(int x, int y) const
{
    for (const auto& cell : VisibleStarsCellDtos()) {
        if (cell->Column == x && cell->VisibleRowIndex == y) {
            return cell;
        }
    }
    return nullptr;
}

int StarsGameLayout::GetCenterVisibleCellIndexInColumn(int column) const
{
    auto found = _cellsByColumn.find(column);
    if (found == _cellsByColumn.end() || found->second.empty()) {
        return 0;
    }
    const auto visible = std::count_if(found->second.begin(), found->second.end(),
        [](const auto& entry) { return entry.second->VisibleRowIndex >= 0; });
    // Three visible cells give 3 / 2 = 1, the middle of window rows 0 to 2. If reel rows 7, 8 and
    // 0 are shown there in that order, the answer is reel row 8. With no visible cell the target
    // is 0, nothing matches and the error is logged.
    const auto target = static_cast<int>(visible / 2);
    for (const auto& [row, cell] : found->second) {
        if (cell->VisibleRowIndex == target) {
            return row;
        }
    }
    LogManager::Instance().GetLogger()->Error(
        "Stars layout cannot find the center cell for the Column: " + std::to_string(column));
    return 0;
}

namespace {
template<class Key> int MaxOf(const std::vector<std::shared_ptr<StarsGameCellDto>>* cells, Key key)
{
    // Starting from the first cell's value instead of 0 keeps a maximum below zero correct: -3 and
    // -2 give -2. A list without cells gives 0.
    std::optional<int> max;
    if (cells) {
        for (const auto& cell : *cells) {
            if (cell) {
                max = std::max(max.value_or(key(*cell)), key(*cell));
            }
        }
    }
    return max.value_or(0);
}
} // namespace

int StarsGameLayout::MaxRowIndex() const
{
    // The namespace is spelled out because the class has a method called StarsGameCellDto, which
    // hides the type of that name here.
    return MaxOf(Cells(), [](const ruvo::StarsGameCellDto& cell) { return cell.Row; });
}

int StarsGameLayout::MaxColumnIndex() const
{
    return MaxOf(Cells(), [](const ruvo::StarsGameCellDto& cell) { return cell.Column; });
}

std::optional<std::vector<std::int32_t>> StarsGameLayout::ComboBonuses() const
{
    return _starsLayout ? _starsLayout->ComboBonuses : std::nullopt;
}

StarsCombo::StarsCombo(std::vector<std::shared_ptr<const StarsGameCellDto>> cellList)
    : _cellList(std::move(cellList))
{
    // Row() is tested for having a value, so window row 0 counts as a line too.
    if (Row() || IsTopLeftToBottomRight() || IsBottomLeftToTopRight()) {
        return;
    }
    // Starts as an array so that an empty list is written as [] and not as null.
    auto cells = nlohmann::json::array();
    for (const auto& cell : _cellList) {
        if (cell) {
            cells.push_back({{"GameCellId", cell->GameCellId}, {"Category", wire::EnumToString(cell->Category)},
                {"Column", cell->Column}, {"Row", cell->Row}, {"VisibleRowIndex", cell->VisibleRowIndex}});
        }
    }
    LogManager::Instance().GetLogger()->Info("Invalid Stars: " + cells.dump());
}

std::optional<int> StarsCombo::Row() const
{
    if (_cellList.empty() || !_cellList.front()) {
        return std::nullopt;
    }
    const int row = _cellList.front()->VisibleRowIndex;
    for (const auto& cell : _cellList) {
        if (!cell || cell->VisibleRowIndex != row) {
            return std::nullopt;
        }
    }
    return row;
}

bool StarsCombo::IsTopLeftToBottomRight() const
{
    return !_cellList.empty() && std::all_of(_cellList.begin(), _cellList.end(), [](const auto& cell) {
        return cell && cell->VisibleRowIndex == cell->Column;
    });
}

bool StarsCombo::IsBottomLeftToTopRight() const
{
    const auto count = static_cast<std::int64_t>(_cellList.size());
    // With three cells, column and window row must add up to 2, as in (0, 2), (1, 1), (2, 0). The
    // sum is taken in 64 bits so that large values cannot overflow an int.
    return !_cellList.empty() && std::all_of(_cellList.begin(), _cellList.end(), [count](const auto& cell) {
        return cell && static_cast<std::int64_t>(cell->VisibleRowIndex) + cell->Column + 1 == count;
    });
}

// The base class is initialised before _player, so it gets its copy of the pointer before the
// pointer is moved from.
StarsGameState::StarsGameState(
    std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout)
    : DefaultReusableGameModesGameState(gamePlayerBaseDto, std::move(gameLayout))
    , _player(std::move(gamePlayerBaseDto))
{ }

std::int64_t StarsGameState::Score() const
{
    const auto& state = ClientGameStateDto();
    // Without a state, gameboard or layout the total is 0, even when the player record has combo
    // points.
    if (!state || !state->Gameboard || !Layout()) {
        return 0;
    }
    std::int64_t score = 0;
    // Only the device player's full record carries the server's combo points.
    if (const auto* player = dynamic_cast<const GamePlayerDto*>(_player.get());
        player && player->StarsStatus && player->StarsStatus->ComboPoints > 0) {
        score += player->StarsStatus->ComboPoints;
    }
    for (const auto& cell : *state->Gameboard) {
        score += std::max(cell.Points, 0);
    }
    return score;
}

void StarsGameData::UpdateGameData(std::shared_ptr<ruvo::GameDtoV2> game)
{
    if (const auto* layout = dynamic_cast<const StarsGameLayout*>(GameLayout().get());
        layout && layout->IsStarsLayout()) {
        // Copies the list, so the saved window outlives the layout it came from. With a layout of
        // another kind the earlier window stays as it was.
        PreviousStarsVisibleCells = layout->VisibleStarsCellDtos();
    }
    ReusableGameModesGameData::UpdateGameData(std::move(game));
}

StarsCellInfo::StarsCellInfo(const IGameboardScoring* gameboard, const std::shared_ptr<const StarsGameCellDto>& cellDto)
    : StarsCellInfo(cellDto)
{
    if (cellDto) {
        Gameboard = gameboard;
    }
}

StarsCellInfo::StarsCellInfo(const std::shared_ptr<const StarsGameCellDto>& cellDto)
{
    UpdateCellInfo(cellDto);
}

void StarsCellInfo::UpdateCellInfo(const std::shared_ptr<const StarsGameCellDto>& cellDto)
{
    if (!cellDto) {
        return;
    }
    GameCellId = std::to_string(cellDto->GameCellId);
    X = cellDto->Column;
    Y = cellDto->Row;
    IsScoreCell = false;
    CellCategory = cellDto->Category;
    VisibleRowIndex = cellDto->VisibleRowIndex;
}

int StarsCellInfo::Evaluate(std::span<const std::int32_t> rolls) const
{
    return Gameboard ? Gameboard->ScoreRollForCategoryWithQuintara(rolls, CellCategory) : 0;
}

int StarsCellInfo::CompareTo(const GameboardCategoryCellInfo* other) const
{
    const auto* cell = dynamic_cast<const StarsCellInfo*>(other);
    // A null pointer and a cell of another type both fail the cast and end here.
    if (!cell) {
        return 1;
    }
    return Y < cell->Y ? -1 : (Y > cell->Y ? 1 : 0);
}

std::string StarsCellInfo::ToCellString() const
{
    return "CellId " + GameCellId.value_or("") + " Category " + wire::EnumToString(CellCategory) + " X "
        + std::to_string(X) + " Y " + std::to_string(Y) + " IsVisible " + (IsVisible() ? "True" : "False");
}

} // namespace ruvo
