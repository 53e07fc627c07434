/*
 * Lays a harvest layout out as one flat list of score sheet items and answers, chunk by chunk, how
 * far a player is toward a bonus. PopulateCategoryCells() stores the layout, then adds the left
 * side and the right, each chunk's cells followed at once by its bonus, with fillers under the
 * shorter side. The ad check leans on that order: from a cell id it walks forward to the chunk's
 * bonus item and compares the device player's points with the threshold. Scores and thresholds are
 * read when asked for, while the reached mark is kept on the bonus item.
 */
#include "game/boards/HarvestScoreSheet.h"

#include "game/gameboard/DynamicGameboard.h"
#include <cstdint>
#include <limits>

#include <algorithm>

namespace ruvo {

namespace {

// Rows a side is taken to need: one per chunk plus its cells, so chunks of 3 and 2 cells give 2 +
// 5 = 7. A missing side is 0.
int Height(const HarvestGameLayout::ChunkList* chunks)
{
    if (!chunks) {
        return 0;
    }
    int height = static_cast<int>(chunks->size());
    for (const auto& chunk : *chunks) {
        if (chunk && chunk->GameCells) {
            height += static_cast<int>(chunk->GameCells->size());
        }
    }
    return height;
}

int CellsIn(const HarvestColumnDto& chunk)
{
    return chunk.GameCells ? static_cast<int>(chunk.GameCells->size()) : 0;
}

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

} // namespace

bool HarvestScoreSheet::ShouldDisableMenuButton() const
{
    const auto* board = DynamicGameboard();
    return board && (board->IsSubmittingTurn() || board->IsGameOver());
}

// Unlike the menu button this ignores a turn being submitted; the back button is hidden then
// anyway.
bool HarvestScoreSheet::ShouldDisableBackButton() const
{
    const auto* board = DynamicGameboard();
    return board && board->IsGameOver();
}

bool HarvestScoreSheet::ShouldHideBackButton() const
{
    return ShouldDisableMenuButton();
}

void HarvestScoreSheet::PopulateCategoryCells(const GameLayout& layout, ruvo::DynamicGameboard* gameboard)
{
    if (!layout.IsHarvestLayout()) {
        return;
    }
    // The old items go before the cast, so a layout of another class leaves the sheet empty and
    // not with stale cells.
    SetScoreSheetItems({});
    const auto* harvest = dynamic_cast<const HarvestGameLayout*>(&layout);
    if (!harvest) {
        _layout.reset();
        return;
    }
    // Keep the layout alive with its game data's ownership when it is the board's own; a layout
    // handed in from elsewhere is its caller's to keep.
    if (gameboard && gameboard->GameLayout().get() == harvest) {
        _layout = std::static_pointer_cast<const HarvestGameLayout>(gameboard->GameLayout());
    } else {
        _layout = std::shared_ptr<const HarvestGameLayout>(harvest, [](const HarvestGameLayout*) {});
    }
    const auto* left = harvest->LeftColumnsDto();
    const auto* right = harvest->RightColumnsDto();
    const int leftHeight = Height(left);
    const int rightHeight = Height(right);
    const int leftChunks = left ? static_cast<int>(left->size()) : 0;
    std::optional<std::string> skin;
    if (gameboard && gameboard->GameData() && gameboard->GameData()->VanityGameboardCommodityKey) {
        skin = LowerCase(*gameboard->GameData()->VanityGameboardCommodityKey);
    }

    std::vector<std::shared_ptr<IScoreSheetItem>> items;
    auto addColumn = [&](const HarvestGameLayout::ChunkList* chunks, int column, int sectionOffset, int fillTo) {
        int row = 0;
        const int count = chunks ? static_cast<int>(chunks->size()) : 0;
        for (int index = 0; index < count; ++index) {
            const auto& chunk = (*chunks)[static_cast<std::size_t>(index)];
            if (!chunk) {
                continue;
            }
            if (skin && chunk->Crop) {
                chunk->Crop->DlcKey = *skin;
            }
            // _layout must be set by now. Marking a bonus as reached compares score with threshold
            // through it, and without it both read 0, so every bonus would start as reached.
            AddChunkItems(*chunk, column, row, index, sectionOffset + index, items);
            row += CellsIn(*chunk) + (chunk->Bonus ? 1 : 0);
        }
        // Fillers level this column with the other; the heights count a row for every chunk.
        const int ownHeight = column == HarvestGameLayout::LeftColumnIndex ? leftHeight : rightHeight;
        // Runs only for the shorter side: with heights 7 and 5 the right column gets 2 fillers,
        // and the left gets 5 - 7 = -2, which is none.
        for (int filler = 0; filler < fillTo - ownHeight; ++filler) {
            items.push_back(std::make_shared<HarvestEmptyCellInfo>(column, row + filler));
        }
    };
    addColumn(left, HarvestGameLayout::LeftColumnIndex, 0, rightHeight);
    addColumn(right, HarvestGameLayout::RightColumnIndex, leftChunks, leftHeight);
    SetScoreSheetItems(std::move(items));
}

// The bonus has to come directly after its cells, because GetNearestBonusCell() searches forward
// from a cell and stops at the first bonus it meets.
void HarvestScoreSheet::AddChunkItems(const HarvestColumnDto& chunk, int column, int firstRow, int chunkIndex,
    int sectionIndex, std::vector<std::shared_ptr<IScoreSheetItem>>& items)
{
    const auto* board = DynamicGameboard();
    const int cells = CellsIn(chunk);
    for (int m = 0; m < cells; ++m) {
        items.push_back(std::make_shared<HarvestCellInfo>(board, (*chunk.GameCells)[static_cast<std::size_t>(m)],
            chunk.Crop, column, firstRow + m, chunkIndex, sectionIndex, m == 0));
    }
    if (chunk.Bonus) {
        auto bonus = std::make_shared<HarvestBonusCategoryCellInfo>(
            board, chunk.Bonus, chunk.Crop, column, firstRow + cells, chunkIndex, sectionIndex);
        // A game reopened after the threshold was passed shows the bonus reached without celebrating it.
        InitBonusSectionReached(*bonus);
        items.push_back(std::move(bonus));
    }
}

void HarvestScoreSheet::AssignCellIdToCellInfo(
    std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>>& cellInfoById)
{
    for (const auto& item : ScoreSheetItems()) {
        auto cell = std::dynamic_pointer_cast<GameboardCategoryCellInfo>(item);
        if (cell && cell->GameCellId) {
            cellInfoById[*cell->GameCellId] = cell;
        }
    }
}

bool HarvestScoreSheet::ShouldSkipAds(const GameCellDto* cell) const
{
    return cell && IsMaxBonusThresholdReached(cell->GameCellId);
}

// The score argument picks the player, so both players' sums share one loop. Without a layout,
// chunk, cell list or board the answer is 0.
int HarvestScoreSheet::ColumnChunkScore(
    const HarvestColumnDto* chunk, std::int64_t (Gameboard::*score)(int cellId) const) const
{
    const auto* board = DynamicGameboard();
    if (!_layout || !chunk || !chunk->GameCells || !board) {
        return 0;
    }
    std::int64_t sum = 0;
    for (const auto& cell : *chunk->GameCells) {
        if (cell) {
            sum += (board->*score)(cell->GameCellId);
        }
    }
    // The sum is built in 64 bits and held to the 32-bit range, so a huge total stops at the limit
    // and doesn't wrap to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

int HarvestScoreSheet::DevicePlayerColumnChunkScore(const HarvestColumnDto* chunk) const
{
    return ColumnChunkScore(chunk, &Gameboard::GetDevicePlayerScore);
}

int HarvestScoreSheet::DevicePlayerColumnChunkScore(int cellId) const
{
    return DevicePlayerColumnChunkScore(GetColumnChunk(cellId).get());
}

int HarvestScoreSheet::DevicePlayerColumnChunkScore(int columnIndex, int columnChunkIndex) const
{
    return DevicePlayerColumnChunkScore(GetColumnChunk(columnIndex, columnChunkIndex).get());
}

int HarvestScoreSheet::OpponentColumnChunkScore(const HarvestColumnDto* chunk) const
{
    return ColumnChunkScore(chunk, &Gameboard::GetOpponentPlayerScore);
}

int HarvestScoreSheet::OpponentColumnChunkScore(int columnIndex, int columnChunkIndex) const
{
    return OpponentColumnChunkScore(GetColumnChunk(columnIndex, columnChunkIndex).get());
}

// An unknown cell, a chunk without a bonus and a bonus without a threshold all read as 0.
int HarvestScoreSheet::ColumnChunkMaxBonusThreshold(int cellId) const
{
    return _layout ? _layout->GetColumnChunkBonusThreshold(cellId).value_or(0) : 0;
}

int HarvestScoreSheet::ColumnChunkMaxBonusThreshold(int columnIndex, int columnChunkIndex) const
{
    return _layout ? _layout->GetColumnChunkBonusThreshold(columnIndex, columnChunkIndex).value_or(0) : 0;
}

HarvestGameLayout::Chunk HarvestScoreSheet::GetColumnChunk(int cellId) const
{
    return _layout ? _layout->GetColumnChunk(cellId) : nullptr;
}

HarvestGameLayout::Chunk HarvestScoreSheet::GetColumnChunk(int columnIndex, int columnChunkIndex) const
{
    return _layout ? _layout->GetColumnChunk(columnIndex, columnChunkIndex) : nullptr;
}

// Item ids are text, so the number is compared as text. The left side comes first in the list, so
// an id on both sides resolves to the left, as it does in the layout.
std::shared_ptr<HarvestBonusCategoryCellInfo> HarvestScoreSheet::GetNearestBonusCell(int cellId) const
{
    const std::string id = std::to_string(cellId);
    const auto& items = ScoreSheetItems();
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
        const auto* cell = dynamic_cast<const GameboardCategoryCellInfo*>(item.get());
        return cell && cell->GameCellId == id;
    });
    if (found == items.end()) {
        return nullptr;
    }
    if (auto bonus = std::dynamic_pointer_cast<HarvestBonusCategoryCellInfo>(*found)) {
        return bonus;
    }
    const auto* cell = dynamic_cast<const HarvestCellInfo*>(found->get());
    if (!cell) {
        return nullptr;
    }
    // Only the cell's own chunk counts: the bonus item that follows must belong to the same side and
    // chunk, or a chunk without a bonus would be judged by the next chunk's threshold.
    for (auto next = std::next(found); next != items.end(); ++next) {
        if (auto bonus = std::dynamic_pointer_cast<HarvestBonusCategoryCellInfo>(*next)) {
            // The side has to match too, since chunk numbers restart at 0 on the right: a left
            // chunk 0 without a bonus would otherwise take the bonus of right chunk 0.
            return bonus->X == cell->X && bonus->ColumnChunkIndex == cell->ColumnChunkIndex ? bonus : nullptr;
        }
    }
    return nullptr;
}

// True only while the bonus is reached and not yet marked, so marking it ends the answer. Meeting
// the threshold exactly is enough: 20 of 20 counts.
bool HarvestScoreSheet::IsMaxBonusThresholdReached(const HarvestBonusCategoryCellInfo* bonusCell) const
{
    if (!bonusCell || bonusCell->BonusSectionReached) {
        return false;
    }
    return DevicePlayerColumnChunkScore(bonusCell->X, bonusCell->ColumnChunkIndex)
        >= ColumnChunkMaxBonusThreshold(bonusCell->X, bonusCell->ColumnChunkIndex);
}

// A cell whose chunk has no bonus finds no bonus cell and so answers false; going by the threshold
// alone, it would read 0 and pass even without points.
bool HarvestScoreSheet::IsMaxBonusThresholdReached(int cellId) const
{
    return IsMaxBonusThresholdReached(GetNearestBonusCell(cellId).get());
}

// Sets the mark and never clears it. It looks at the device player alone, so the opponent's mark
// isn't touched.
void HarvestScoreSheet::InitBonusSectionReached(HarvestBonusCategoryCellInfo& bonusCell) const
{
    if (IsMaxBonusThresholdReached(&bonusCell)) {
        bonusCell.BonusSectionReached = true;
    }
}

} // namespace ruvo
