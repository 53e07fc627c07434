/*
 * Works out the geometry and score of a square bingo grid. The layout finds cells by id, category
 * or coordinates and lists the lines that can form a bingo; a Bingo holds one line and derives its
 * kind from the cells' positions. The game state adds the bonus for its bingos to the points of
 * its cells, and the star info calls its handlers on completion. Rows and columns count from zero.
 */
#include "game/boards/BingoBoard.h"

#include "core/common/LogManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace ruvo {

BingoGameLayout::BingoGameLayout(const std::shared_ptr<GameLayoutDto>& dto)
    : GameLayout(dto.get())
    , _gridLayout(dto ? dto->GridLayout : nullptr)
{ }

const std::vector<std::shared_ptr<GridGameCellDto>>* BingoGameLayout::Cells() const
{
    // A borrowed pointer into the grid that this layout keeps alive; null tells the callers that
    // there are no cells to read.
    return _gridLayout && _gridLayout->GameCells ? &*_gridLayout->GameCells : nullptr;
}

std::shared_ptr<const GameCellDto> BingoGameLayout::GetCellDtoById(int cellId) const
{
    if (const auto* cells = Cells()) {
        for (const auto& cell : *cells) {
            if (cell && cell->GameCellId == cellId) {
                return cell;
            }
        }
    }
    return nullptr;
}

std::optional<RollCategory> BingoGameLayout::GetRollCategoryByCellId(int cellId) const
{
    auto cell = GetCellDtoById(cellId);
    return cell ? std::optional<RollCategory>(cell->Category) : std::nullopt;
}

std::vector<std::shared_ptr<const GameCellDto>> BingoGameLayout::GetAllGameCellDtos() const
{
    std::vector<std::shared_ptr<const GameCellDto>> all;
    if (const auto* cells = Cells()) {
        // Null entries are kept here, unlike in the look-ups, so positions and size match the
        // grid's own list.
        all.assign(cells->begin(), cells->end());
    }
    return all;
}

std::vector<std::shared_ptr<const GameCellDto>> BingoGameLayout::GetCellsOfRollCategory(RollCategory category) const
{
    std::vector<std::shared_ptr<const GameCellDto>> found;
    if (const auto* cells = Cells()) {
        for (const auto& cell : *cells) {
            if (cell && cell->Category == category) {
                found.push_back(cell);
            }
        }
    }
    return found;
}

int BingoGameLayout::CellCount() const
{
    const auto* cells = Cells();
    return cells ? static_cast<int>(cells->size()) : 0;
}

std::optional<int> BingoGameLayout::BonusPoints() const
{
    return _gridLayout ? _gridLayout->BonusPoints : std::nullopt;
}

int BingoGameLayout::RowCount() const
{
    // Single precision and truncated, as the board screens and the tally have always counted it.
    return static_cast<int>(std::sqrt(static_cast<float>(CellCount())));
}

int BingoGameLayout::PossibleBingoCount() const
{
    // One line per row and per column plus the two diagonals: 25 cells give 5 rows, so 2 * 5 + 2 =
    // 12.
    return _gridLayout ? 2 * RowCount() + 2 : 0;
}

std::shared_ptr<const GridGameCellDto> BingoGameLayout::GetCellByCoordinates(int x, int y) const
{
    if (const auto* cells = Cells()) {
        for (const auto& cell : *cells) {
            // x is the column and y the row, the reverse of the row-first order used when the
            // lines are built.
            if (cell && cell->Column == x && cell->Row == y) {
                return cell;
            }
        }
    }
    return nullptr;
}

std::vector<std::vector<std::shared_ptr<const GridGameCellDto>>> BingoGameLayout::GetAllPossibleBingoCombos() const
{
    using Line = std::vector<std::shared_ptr<const GridGameCellDto>>;
    std::vector<Line> lines;
    if (!_gridLayout) {
        return lines;
    }
    // Rounded in double precision, unlike RowCount: the two disagree only for counts that are not squares.
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(CellCount()))));
    // A coordinate without a cell is left out, so a line can be shorter than the grid is wide.
    auto add = [this](Line& line, int row, int column) {
        if (auto cell = GetCellByCoordinates(column, row)) {
            line.push_back(std::move(cell));
        }
    };
    for (int i = 0; i < n; ++i) {
        // The next emplace_back may move the lines and invalidate this reference, so each line is
        // filled before another is added.
        Line& row = lines.emplace_back();
        for (int j = 0; j < n; ++j) {
            add(row, i, j);
        }
    }
    for (int i = 0; i < n; ++i) {
        Line& column = lines.emplace_back();
        for (int j = 0; j < n; ++j) {
            add(column, j, i);
        }
    }
    Line& falling = lines.emplace_back();
    for (int i = 0; i < n; ++i) {
        add(falling, i, i);
    }
    Line& rising = lines.emplace_back();
    for (int i = 0; i < n; ++i) {
        // For n = 5 the columns run 4, 3, 2, 1, 0 as the row rises, so row plus column stays 4,
        // which is what IsBottomLeftToTopRight tests.
        add(rising, i, n - 1 - i);
    }
    return lines;
}

Bingo::Bingo(std::vector<std::shared_ptr<const GridGameCellDto>> cellList)
    : _cellList(std::move(cellList))
{
    // Row and Column are tested for having a value, so row 0 counts as a match. A line that fits
    // no kind is only logged; the object is still built with its cells.
    if (Row() || Column() || IsTopLeftToBottomRight() || IsBottomLeftToTopRight()) {
        return;
    }
    auto cells = nlohmann::json::array();
    for (const auto& cell : _cellList) {
        if (cell) {
            cells.push_back({{"GameCellId", cell->GameCellId}, {"Category", static_cast<int>(cell->Category)},
                {"Row", cell->Row}, {"Column", cell->Column}});
        }
    }
    LogManager::Instance().GetLogger()->Error("Invalid bingo: " + cells.dump());
}

namespace {
// Gives the value that all cells have in common, or none when the list is empty, a cell is null or
// one differs.
template<class Key> std::optional<int> Shared(const std::vector<std::shared_ptr<const GridGameCellDto>>& cells, Key key)
{
    if (cells.empty() || !cells.front()) {
        return std::nullopt;
    }
    const int value = key(*cells.front());
    for (const auto& cell : cells) {
        if (!cell || key(*cell) != value) {
            return std::nullopt;
        }
    }
    return value;
}
} // namespace

std::optional<int> Bingo::Row() const
{
    return Shared(_cellList, [](const GridGameCellDto& cell) { return cell.Row; });
}

std::optional<int> Bingo::Column() const
{
    return Shared(_cellList, [](const GridGameCellDto& cell) { return cell.Column; });
}

bool Bingo::IsTopLeftToBottomRight() const
{
    return std::all_of(
        _cellList.begin(), _cellList.end(), [](const auto& cell) { return cell && cell->Row == cell->Column; });
}

bool Bingo::IsBottomLeftToTopRight() const
{
    const auto count = static_cast<std::int64_t>(_cellList.size());
    // The line's own length stands for the grid's width: with 5 cells, row 1 and column 3 give 1 +
    // 3 + 1 = 5. The sum is taken in 64 bits so that large coordinates cannot overflow.
    return std::all_of(_cellList.begin(), _cellList.end(),
        [count](const auto& cell) { return cell && static_cast<std::int64_t>(cell->Row) + cell->Column + 1 == count; });
}

std::int64_t BingoGameState::Score() const
{
    const auto& state = ClientGameStateDto();
    if (!state || !state->Gameboard || !Layout()) {
        return 0;
    }
    std::int64_t score = 0;
    const auto* bingo = dynamic_cast<const BingoGameLayout*>(Layout().get());
    // Another kind of layout, or one without bonus points, still scores its cells.
    if (bingo && bingo->BonusPoints()) {
        score += static_cast<std::int64_t>(state->BingoCount) * *bingo->BonusPoints();
    }
    for (const auto& cell : *state->Gameboard) {
        // Negative points count as 0. With 2 bingos at 35 bonus points and cells of 10 and -1, the
        // score is 70 + 10 + 0 = 80.
        score += std::max(cell.Points, 0);
    }
    return score;
}

void BingoStarInfo::CompleteBingoStar()
{
    // Set before the handlers run, so they already see the star as completed. A handler added or
    // removed during the loop changes only later calls.
    IsCompleted = true;
    // A copy, so that a handler may remove itself.
    auto handlers = _onBingoStarCompleted;
    for (const auto& [id, handler] : handlers) {
        handler();
    }
}

int BingoStarInfo::AddOnBingoStarCompleted(std::function<void()> handler)
{
    _onBingoStarCompleted.emplace_back(_nextHandlerId, std::move(handler));
    // Returns the id just stored and then advances, so a removed handler's id is not handed out
    // again.
    return _nextHandlerId++;
}

void BingoStarInfo::RemoveOnBingoStarCompleted(int handlerId)
{
    std::erase_if(_onBingoStarCompleted, [handlerId](const auto& entry) { return entry.first == handlerId; });
}

} // namespace ruvo
