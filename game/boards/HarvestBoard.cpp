/*
 * Models a board of two columns, left and right, each a list of chunks: groups of cells with an
 * optional bonus. The layout finds chunks and cells in the DTO, and the game state walks the same
 * chunks to add their bonuses to the cell points. Cell infos listen for game data updates and keep
 * the newest DTO of their cell, from which the multiplier is taken on request. Column infos gather
 * the cell infos of one column and look them up by row. Lookups go through the left column before
 * the right, so the first match wins where an id occurs twice.
 */
#include "game/boards/HarvestBoard.h"

#include "core/common/LogManager.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/Gameboard.h"
#include "game/model/GameDataUpdateEvent.h"
#include "services/core/DomainEvents.h"

#include <algorithm>

namespace ruvo {

namespace {

// Adds up list sizes, so a null entry inside a cell list counts as well; a null chunk or an unset
// list adds nothing.
int CountCells(const HarvestGameLayout::ChunkList* chunks)
{
    int count = 0;
    if (chunks) {
        for (const auto& chunk : *chunks) {
            if (chunk && chunk->GameCells) {
                count += static_cast<int>(chunk->GameCells->size());
            }
        }
    }
    return count;
}

bool HasCell(const HarvestColumnDto& chunk, int cellId)
{
    if (!chunk.GameCells) {
        return false;
    }
    return std::any_of(chunk.GameCells->begin(), chunk.GameCells->end(),
        [cellId](const auto& cell) { return cell && cell->GameCellId == cellId; });
}

} // namespace

// A null dto is accepted and leaves a layout without columns. The count is taken in the body
// because both column accessors read _harvestLayout, which must be set first.
HarvestGameLayout::HarvestGameLayout(const std::shared_ptr<GameLayoutDto>& dto)
    : GameLayout(dto.get())
    , _harvestLayout(dto ? dto->HarvestLayout : nullptr)
{
    _cellCount = CountCells(LeftColumnsDto()) + CountCells(RightColumnsDto());
}

// The pointer leads into the DTO held by _harvestLayout, so it must not outlive this layout. Null
// means that the layout or its list is absent, which differs from an empty list.
const HarvestGameLayout::ChunkList* HarvestGameLayout::LeftColumnsDto() const
{
    return _harvestLayout && _harvestLayout->LeftColumns ? &*_harvestLayout->LeftColumns : nullptr;
}

const HarvestGameLayout::ChunkList* HarvestGameLayout::RightColumnsDto() const
{
    return _harvestLayout && _harvestLayout->RightColumns ? &*_harvestLayout->RightColumns : nullptr;
}

const HarvestGameLayout::ChunkList* HarvestGameLayout::ColumnsDto(int columnIndex) const
{
    if (columnIndex == LeftColumnIndex) {
        return LeftColumnsDto();
    }
    return columnIndex == RightColumnIndex ? RightColumnsDto() : nullptr;
}

// An unknown column index gives null silently, while a missing chunk in a known column is also
// logged as a warning. Callers that loop should take their bound from ColumnsDto to avoid the
// warning. The entry found may itself be null.
HarvestGameLayout::Chunk HarvestGameLayout::GetColumnChunk(int columnIndex, int columnChunkIndex) const
{
    if (columnIndex != LeftColumnIndex && columnIndex != RightColumnIndex) {
        return nullptr;
    }
    const auto* chunks = ColumnsDto(columnIndex);
    if (!chunks || columnChunkIndex < 0 || columnChunkIndex >= static_cast<int>(chunks->size())) {
        LogManager::Instance().GetLogger()->Warn(columnIndex == RightColumnIndex
                ? "Trying to get a right column chunk in harvest layout that doesn't exist"
                : "Trying to get a left column chunk in harvest layout that doesn't exist");
        return nullptr;
    }
    return (*chunks)[static_cast<std::size_t>(columnChunkIndex)];
}

// Finds the chunk that contains the cell. An unknown id gives null without a warning, unlike the
// lookup by index.
HarvestGameLayout::Chunk HarvestGameLayout::GetColumnChunk(int cellId) const
{
    for (const auto* chunks : {LeftColumnsDto(), RightColumnsDto()}) {
        if (!chunks) {
            continue;
        }
        for (const auto& chunk : *chunks) {
            if (chunk && HasCell(*chunk, cellId)) {
                return chunk;
            }
        }
    }
    return nullptr;
}

// Keeps the order of the cell list and skips null cells. A missing chunk gives an empty result,
// after the warning from GetColumnChunk.
std::vector<int> HarvestGameLayout::GetColumnChunkCellIds(int columnIndex, int columnChunkIndex) const
{
    std::vector<int> ids;
    auto chunk = GetColumnChunk(columnIndex, columnChunkIndex);
    if (chunk && chunk->GameCells) {
        for (const auto& cell : *chunk->GameCells) {
            if (cell) {
                ids.push_back(cell->GameCellId);
            }
        }
    }
    return ids;
}

// The other two overloads find a chunk and end here, so the rule for absent values sits in one
// place: no chunk, no bonus or no threshold all give an empty optional.
std::optional<std::int32_t> HarvestGameLayout::GetColumnChunkBonusThreshold(const HarvestColumnDto* chunk)
{
    return chunk && chunk->Bonus ? chunk->Bonus->BonusScoreThreshold : std::nullopt;
}

std::optional<std::int32_t> HarvestGameLayout::GetColumnChunkBonusThreshold(int cellId) const
{
    // The temporary shared pointer lives until the end of the full expression, so the raw pointer
    // stays valid during the call.
    return GetColumnChunkBonusThreshold(GetColumnChunk(cellId).get());
}

std::optional<std::int32_t> HarvestGameLayout::GetColumnChunkBonusThreshold(int columnIndex, int columnChunkIndex) const
{
    return GetColumnChunkBonusThreshold(GetColumnChunk(columnIndex, columnChunkIndex).get());
}

// Empty under the same conditions as the threshold. It reports the bonus on offer, not whether a
// player has earned it; HarvestGameState decides that.
std::optional<std::int32_t> HarvestGameLayout::GetColumnChunkBonusPoints(const HarvestColumnDto* chunk)
{
    return chunk && chunk->Bonus ? chunk->Bonus->BonusPoints : std::nullopt;
}

std::optional<std::int32_t> HarvestGameLayout::GetColumnChunkBonusPoints(int cellId) const
{
    return GetColumnChunkBonusPoints(GetColumnChunk(cellId).get());
}

std::optional<std::int32_t> HarvestGameLayout::GetColumnChunkBonusPoints(int columnIndex, int columnChunkIndex) const
{
    return GetColumnChunkBonusPoints(GetColumnChunk(columnIndex, columnChunkIndex).get());
}

// Visits the cells of the left column, then the right, in list order, skipping null chunks, lists
// and cells. The visitor returns true to stop the whole walk, not just the current chunk.
void HarvestGameLayout::ForEachCell(const std::function<bool(const std::shared_ptr<GameCellDto>&)>& visit) const
{
    for (const auto* chunks : {LeftColumnsDto(), RightColumnsDto()}) {
        if (!chunks) {
            continue;
        }
        for (const auto& chunk : *chunks) {
            if (!chunk || !chunk->GameCells) {
                continue;
            }
            for (const auto& cell : *chunk->GameCells) {
                if (cell && visit(cell)) {
                    return;
                }
            }
        }
    }
}

std::shared_ptr<const GameCellDto> HarvestGameLayout::GetCellDtoById(int cellId) const
{
    std::shared_ptr<const GameCellDto> found;
    ForEachCell([&](const auto& cell) {
        if (cell->GameCellId == cellId) {
            found = cell;
        }
        // Becomes true at the first match and ends the walk, so a later cell with the same id
        // cannot replace it.
        return found != nullptr;
    });
    return found;
}

std::optional<RollCategory> HarvestGameLayout::GetRollCategoryByCellId(int cellId) const
{
    auto cell = GetCellDtoById(cellId);
    return cell ? std::optional<RollCategory>(cell->Category) : std::nullopt;
}

std::vector<std::shared_ptr<const GameCellDto>> HarvestGameLayout::GetAllGameCellDtos() const
{
    std::vector<std::shared_ptr<const GameCellDto>> cells;
    ForEachCell([&](const auto& cell) {
        cells.push_back(cell);
        // False keeps the walk going, since every cell is wanted.
        return false;
    });
    return cells;
}

std::vector<std::shared_ptr<const GameCellDto>> HarvestGameLayout::GetCellsOfRollCategory(RollCategory category) const
{
    std::vector<std::shared_ptr<const GameCellDto>> cells;
    ForEachCell([&](const auto& cell) {
        if (cell->Category == category) {
            cells.push_back(cell);
        }
        return false;
    });
    return cells;
}

// The caller owns the new sheet; the gameboard pointer is handed on as it is.
std::unique_ptr<ScoreSheet> HarvestGameLayout::CreateScoreSheet(DynamicGameboard* gameboard) const
{
    return std::make_unique<HarvestScoreSheet>(gameboard);
}

// The base is told whether the game has a solo win score; a null game counts as having none. The
// pointer is copied rather than moved because the second argument reads it too, and the order in
// which arguments are evaluated is not fixed.
HarvestGameData::HarvestGameData(std::shared_ptr<ruvo::GameDtoV2> game)
    : DefaultReusableGameModesGameData(game, game && game->SoloWinConditionScore.has_value())
{ }

// The base is initialised before _player, so it must get a copy of the player pointer; only the
// last use may move it.
HarvestGameState::HarvestGameState(
    std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout)
    : DefaultReusableGameModesGameState(gamePlayerBaseDto, std::move(gameLayout))
    , _player(std::move(gamePlayerBaseDto))
{ }

// Gives the chunk's bonus once its cells reach the threshold, otherwise 0. For cells of 12, -1 and
// 20 points without a five-of-a-kind bonus, 32 is counted: a threshold of 32 is met, one of 33 is
// not.
int HarvestGameState::GetColumnChunkBonusPoints(
    const HarvestGameLayout& layout, int columnIndex, int columnChunkIndex) const
{
    std::int64_t counted = 0;
    for (int cellId : layout.GetColumnChunkCellIds(columnIndex, columnChunkIndex)) {
        std::int64_t points = GetRawPointsByCellId(cellId);
        // The extra points for a further five of a kind are part of the raw points but must not
        // help to reach the threshold. They come off before the clamp, so a cell never counts
        // below 0.
        if (HasQuintaraBonusInCell(cellId)) {
            points -= QuintaraBonusScore;
        }
        counted += std::max<std::int64_t>(0, points);
    }
    auto threshold = layout.GetColumnChunkBonusThreshold(columnIndex, columnChunkIndex);
    // An unset threshold means no bonus, not one that is met at once.
    if (!threshold || counted < *threshold) {
        return 0;
    }
    return layout.GetColumnChunkBonusPoints(columnIndex, columnChunkIndex).value_or(0);
}

// Adds the earned chunk bonuses to the points of every gameboard entry, negative ones as 0. The
// points are taken as stored, without the deduction made for the threshold. With a layout of
// another kind the bonuses are left out and the cells still count.
std::int64_t HarvestGameState::Score() const
{
    const auto& state = ClientGameStateDto();
    if (!_player || !state || !state->Gameboard) {
        return 0;
    }
    std::int64_t score = 0;
    if (const auto* layout = dynamic_cast<const HarvestGameLayout*>(Layout().get())) {
        for (int column : {HarvestGameLayout::LeftColumnIndex, HarvestGameLayout::RightColumnIndex}) {
            const auto* chunks = layout->ColumnsDto(column);
            // An absent column gives a count of 0, so GetColumnChunk is not called for it and logs
            // no warning.
            const int count = chunks ? static_cast<int>(chunks->size()) : 0;
            for (int chunk = 0; chunk < count; ++chunk) {
                score += GetColumnChunkBonusPoints(*layout, column, chunk);
            }
        }
    }
    for (const auto& cell : *state->Gameboard) {
        score += std::max<std::int32_t>(0, cell.Points);
    }
    return score;
}

// An absent player, state or gameboard, or a cell without an entry, reads as not used.
bool HarvestGameState::HarvestFertilizerUsedInCell(int cellId) const
{
    const auto& state = ClientGameStateDto();
    if (!_player || !state || !state->Gameboard) {
        return false;
    }
    // The first entry for the cell decides, as the cell index does for points.
    for (const auto& cell : *state->Gameboard) {
        if (cell.GameCellId == cellId) {
            return cell.HarvestFertilizerUsed;
        }
    }
    return false;
}

// Without a cell DTO the crop and the indices passed in are ignored and those fields keep their
// defaults. The update handler is registered either way.
HarvestCellInfo::HarvestCellInfo(const IGameboardScoring* gameboard, std::shared_ptr<const GameCellDto> cellDto,
    std::shared_ptr<HarvestCropDto> crop, int x, int y, int columnChunkIndex, int sectionIndex,
    bool isFirstCellFromGroup)
    : RegularCategoryCellInfo(gameboard, cellDto, x, y)
    , _record(cellDto)
{
    if (cellDto) {
        CellCrop = std::move(crop);
        ColumnChunkIndex = columnChunkIndex;
        SectionIndex = sectionIndex;
        IsFirstCellFromGroup = isFirstCellFromGroup;
    }
    // The handler captures this, so the object must stay at its address while registered, and the
    // destructor has to remove the handler.
    auto handle
        = DomainEvents::RegisterDomainEventHandler<GameDataUpdateEvent>(std::function<void(const GameDataUpdateEvent&)>(
            [this](const GameDataUpdateEvent& event) { OnGameDataUpdate(event); }));
    // Holds just the handle, not this, so the registration can be undone without reading other
    // members.
    _unsubscribe = [handle] { DomainEvents::UnregisterDomainEventHandler<GameDataUpdateEvent>(*handle); };
}

HarvestCellInfo::~HarvestCellInfo()
{
    // The exchange empties the member before the call, so the handler is removed at most once.
    // This runs before the members are destroyed, while the handler's target is still whole.
    if (auto unsubscribe = std::exchange(_unsubscribe, nullptr)) {
        unsubscribe();
    }
}

// Sets both flags together or neither: if one player's state is absent or of another kind, the
// earlier values stay.
void HarvestCellInfo::UpdateFertilizeUsed()
{
    // The member Gameboard hides the type of the same name, hence the word class. The cast gives
    // null for other scoring implementations, which have no player states to read.
    const auto* board = dynamic_cast<const class Gameboard*>(Gameboard);
    if (!board) {
        return;
    }
    auto device = std::dynamic_pointer_cast<HarvestGameState>(board->DevicePlayerState());
    auto opponent = std::dynamic_pointer_cast<HarvestGameState>(board->OpponentPlayerState());
    if (!device || !opponent) {
        return;
    }
    IsFertilizerUsed = device->HarvestFertilizerUsedInCell(CellIdInt());
    IsOpponentFertilizerUsed = opponent->HarvestFertilizerUsedInCell(CellIdInt());
}

void HarvestCellInfo::OnGameDataUpdate(const GameDataUpdateEvent& event)
{
    const auto* board = dynamic_cast<const class Gameboard*>(Gameboard);
    if (!board || !event.GameData || !event.GameData->GameLayout()) {
        return;
    }
    // Events reach the handlers of all boards, so those for another game are ignored. A missing id
    // is compared as an empty string.
    if (event.GameData->GameId().value_or(std::string()) != board->GameId()) {
        return;
    }
    // Each update may bring a new layout, so the cell is looked up again by id. This replaces just
    // the record; the multiplier shown changes when UpdateMultiplier is called.
    _record = event.GameData->GameLayout()->GetCellDtoById(CellIdInt());
}

void HarvestCellInfo::UpdateMultiplier()
{
    // The record is null if the cell had no DTO or the latest layout lacks its id; the current
    // multiplier then stays.
    if (_record) {
        SetMultiplier(_record->Multiplier);
    }
}

// Takes its crop and indices unconditionally, unlike HarvestCellInfo, and registers no update
// handler of its own.
HarvestBonusCategoryCellInfo::HarvestBonusCategoryCellInfo(const IGameboardScoring* gameboard,
    const std::shared_ptr<const ColumnBonusDto>& bonus, std::shared_ptr<HarvestCropDto> crop, int columnIndex,
    int rowIndex, int columnChunkIndex, int sectionIndex)
    : BonusSectionCategoryCellInfo(gameboard, bonus, columnIndex, rowIndex)
    , CellCrop(std::move(crop))
{
    ColumnChunkIndex = columnChunkIndex;
    SectionIndex = sectionIndex;
}

// The game id is copied once here; without a gameboard it keeps its default.
HarvestColumnInfo::HarvestColumnInfo(int index, const class Gameboard* gameboard)
    : Index(index)
    , _gameboard(gameboard)
{
    if (_gameboard) {
        GameId = _gameboard->GameId();
    }
}

// Null cells are ignored. The list takes every other cell in the order added, while emplace does
// not replace an entry already held for the same row.
void HarvestColumnInfo::AddHarvestCell(const std::shared_ptr<GameboardCategoryCellInfo>& cellInfo)
{
    if (!cellInfo) {
        return;
    }
    HarvestCellInfoList.push_back(cellInfo);
    _cellsByRow.emplace(cellInfo->Y, cellInfo);
}

std::shared_ptr<GameboardCategoryCellInfo> HarvestColumnInfo::CellAtRow(int row) const
{
    auto found = _cellsByRow.find(row);
    return found == _cellsByRow.end() ? nullptr : found->second;
}

// Orders columns by index, with null before any column. Index 0 against 1 gives -1, and equal
// indices give 0; comparing instead of subtracting cannot overflow.
int HarvestColumnInfo::CompareTo(const HarvestColumnInfo* other) const
{
    if (!other) {
        return 1;
    }
    return Index < other->Index ? -1 : (Index > other->Index ? 1 : 0);
}

} // namespace ruvo
