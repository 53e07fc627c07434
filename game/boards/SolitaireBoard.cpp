/*
 * Reads solitaire layout records, scores dice on single cards and adds up a player's total with
 * the bonus for cleared stacks. SolitaireGameLayout holds the record and an id index built once in
 * its constructor; the category lookup uses the index, while the other queries walk the record's
 * list. Cards and stacks ask the gameboard for scores as they stand at the moment of the call.
 * SolitaireGameState instead works out the total from the points in the saved state, using the
 * layout to group cells into stacks.
 */
#include "game/boards/SolitaireBoard.h"

#include "core/common/LogManager.h"

#include <algorithm>
#include <utility>

namespace ruvo {

SolitaireGameLayout::SolitaireGameLayout(const std::shared_ptr<GameLayoutDto>& dto)
    : GameLayout(dto.get())
    , _solitaireLayout(dto ? dto->SolitaireLayout : nullptr)
{
    // The index is filled once. A cell added to the record's list afterwards shows up in the list
    // searches but not in the category lookup.
    if (const auto* cells = Cells()) {
        for (const auto& cell : *cells) {
            if (cell) {
                _cellsById[cell->GameCellId] = cell;
            }
        }
    }
}

std::shared_ptr<SolitaireGameLayout> SolitaireGameLayout::GetTestSolitaireGameLayout()
{
    return std::make_shared<SolitaireGameLayout>(ReadGameLayoutResource("SolitaireGameLayout", true));
}

// Points into the record held by this layout, so it must not outlive the layout. Null means no
// record or no list, and callers check for it; an empty list still gives a valid pointer.
const std::vector<std::shared_ptr<SolitaireGameCellDto>>* SolitaireGameLayout::Cells() const
{
    return _solitaireLayout && _solitaireLayout->GameCells ? &*_solitaireLayout->GameCells : nullptr;
}

std::optional<RollCategory> SolitaireGameLayout::GetRollCategoryByCellId(int cellId) const
{
    auto found = _cellsById.find(cellId);
    return found == _cellsById.end() ? std::nullopt : std::optional<RollCategory>(found->second->Category);
}

// Keeps the list's order and leaves out null entries, so the result can be shorter than CellCount.
std::vector<std::shared_ptr<const GameCellDto>> SolitaireGameLayout::GetAllGameCellDtos() const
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

std::vector<std::shared_ptr<const GameCellDto>> SolitaireGameLayout::GetCellsOfRollCategory(RollCategory category) const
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

std::shared_ptr<const GameCellDto> SolitaireGameLayout::GetCellDtoById(int cellId) const
{
    return GetSolitaireGameCellDto(cellId);
}

std::shared_ptr<const SolitaireGameCellDto> SolitaireGameLayout::GetSolitaireGameCellDto(int cellId) const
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

int SolitaireGameLayout::CellCount() const
{
    // Counts list entries as they are, null entries and repeated ids included.
    const auto* cells = Cells();
    return cells ? static_cast<int>(cells->size()) : 0;
}

namespace {
// The first cell sets the starting maximum, not 0, so values of -3 and -1 would give -1. With no
// cells the result is 0, which cannot be told apart from a real maximum of 0.
template<class Key> int MaxOf(const std::vector<std::shared_ptr<SolitaireGameCellDto>>* cells, Key key)
{
    int max = 0;
    bool any = false;
    if (cells) {
        for (const auto& cell : *cells) {
            if (cell) {
                max = any ? std::max(max, key(*cell)) : key(*cell);
                any = true;
            }
        }
    }
    return max;
}
} // namespace

int SolitaireGameLayout::MaxRowIndex() const
{
    return MaxOf(Cells(), [](const SolitaireGameCellDto& cell) { return cell.Row; });
}

int SolitaireGameLayout::MaxColumnIndex() const
{
    return MaxOf(Cells(), [](const SolitaireGameCellDto& cell) { return cell.Column; });
}

int SolitaireGameLayout::BonusPoints() const
{
    return _solitaireLayout && _solitaireLayout->BonusPoints ? *_solitaireLayout->BonusPoints : 0;
}

SolitaireCellInfo::SolitaireCellInfo(const IGameboardScoring* gameboard,
    const std::shared_ptr<const SolitaireGameCellDto>& cellDto, int maxRows, int maxColumns)
{
    // Leaves the card at its defaults: category Ones and stack position 0.
    if (!cellDto) {
        return;
    }
    Gameboard = gameboard;
    // The id is kept as text; SolitaireStack reads it back as a number through CellIdInt.
    GameCellId = std::to_string(cellDto->GameCellId);
    X = cellDto->Column;
    Y = cellDto->Row;
    Z = cellDto->StackPosition;
    IsScoreCell = false;
    MaxRows = maxRows;
    CellCategory = cellDto->Category;
    MaxColumns = maxColumns;
}

int SolitaireCellInfo::Evaluate(std::span<const std::int32_t> rolls) const
{
    return Gameboard ? Gameboard->ScoreRollForCategoryWithQuintara(rolls, CellCategory) : 0;
}

int SolitaireCellInfo::CompareTo(const GameboardCategoryCellInfo* other) const
{
    // The cast fails for null and for a card of another kind alike, and both give 1. Cards at the
    // same stack position compare as equal.
    const auto* card = dynamic_cast<const SolitaireCellInfo*>(other);
    if (!card) {
        return 1;
    }
    return Z < card->Z ? -1 : (Z > card->Z ? 1 : 0);
}

// Cards stay in the order they are added and are not sorted by stack position here, so that order
// decides which card RemoveCellInfo takes. Dropping null here lets IsStackCleared dereference the
// cards it was given.
void SolitaireStack::AddCellInfo(std::shared_ptr<SolitaireCellInfo> cellInfo)
{
    if (!cellInfo) {
        return;
    }
    if (!SolitaireCellInfoList) {
        SolitaireCellInfoList.emplace();
    }
    SolitaireCellInfoList->push_back(std::move(cellInfo));
}

void SolitaireStack::RemoveCellInfo()
{
    if (SolitaireCellInfoList && !SolitaireCellInfoList->empty()) {
        SolitaireCellInfoList->erase(SolitaireCellInfoList->begin());
    }
}

bool SolitaireStack::IsStackCleared() const
{
    if (!SolitaireCellInfoList || SolitaireCellInfoList->empty()) {
        return true;
    }
    bool cleared = true;
    // Every card is visited, so each bad id is reported.
    for (const auto& card : *SolitaireCellInfoList) {
        const int cellId = card->CellIdInt();
        // An id text that is not a number reads as the unknown id. A text that really is "-1"
        // reads the same but is no parse failure, so it is not reported and goes on to the score
        // check.
        if (cellId == GameboardCategoryCellInfo::UnknownScoreCellId && card->GameCellId != "-1") {
            LogManager::Instance().GetLogger()->Warn(
                "Parsing solitaire stack completion, but the cell id's are invalid");
            cleared = false;
        } else if (!card->Gameboard || !card->Gameboard->HasDevicePlayerScore(cellId)
            || card->Gameboard->GetDevicePlayerScoreWithQuintaraBonus(cellId) == 0) {
            // A missing score and a score of 0 both keep the stack open. The first is asked before
            // the second, so the value is read when there is one.
            cleared = false;
        }
    }
    return cleared;
}

int SolitaireStack::CompareTo(const SolitaireStack* other) const
{
    if (!other) {
        return 1;
    }
    // Rows are not compared: two stacks in the same column but different rows count as equal.
    return ColumnIndex < other->ColumnIndex ? -1 : (ColumnIndex > other->ColumnIndex ? 1 : 0);
}

// Appends a stack to this row; the list is created with the first one, and null is ignored.
void SolitaireRow::AddRow(std::shared_ptr<SolitaireStack> stack)
{
    if (!stack) {
        return;
    }
    if (!SolitaireStacks) {
        SolitaireStacks.emplace();
    }
    SolitaireStacks->push_back(std::move(stack));
}

int SolitaireRow::CompareTo(const SolitaireRow* other) const
{
    if (!other) {
        return 1;
    }
    return Index < other->Index ? -1 : (Index > other->Index ? 1 : 0);
}

// Recomputed from the saved state on each call. Without a state, a cell list or a layout the total
// is 0, even if points are present.
std::int64_t SolitaireGameState::Score() const
{
    const auto& state = ClientGameStateDto();
    if (!state || !state->Gameboard || !Layout()) {
        return 0;
    }
    std::int64_t score = 0;
    // With a layout of another kind there are no stacks to group, and the plain points still
    // count.
    if (const auto* solitaire = dynamic_cast<const SolitaireGameLayout*>(Layout().get())) {
        // Position (column, row) to whether every cell state placed there holds points above 0.
        std::map<std::pair<int, int>, bool> stacks;
        for (const auto& cell : *state->Gameboard) {
            auto card = solitaire->GetSolitaireGameCellDto(cell.GameCellId);
            if (!card) {
                continue;
            }
            auto [entry, added] = stacks.try_emplace({card->Column, card->Row}, true);
            // A position starts as cleared, and one cell without points above 0 turns it off for
            // good. Cells with 40 and 60 leave it on; 50 and 0 turn it off, in either order.
            entry->second = entry->second && cell.Points > 0;
        }
        const auto cleared
            = std::count_if(stacks.begin(), stacks.end(), [](const auto& entry) { return entry.second; });
        // Widened before multiplying, so the product is formed in 64 bits. Two cleared stacks at
        // 25 add 50.
        score += static_cast<std::int64_t>(cleared) * solitaire->BonusPoints();
    }
    // A separate pass, because cells without a card in the layout were skipped above but still add
    // their points. Unplayed cells at -1 count as 0.
    for (const auto& cell : *state->Gameboard) {
        score += std::max(cell.Points, 0);
    }
    return score;
}

} // namespace ruvo
